// Fuzz target: whatever a caller sends the host, in pieces of any size, before and after
// its call is accepted: the host's receiver and its state machine.
#include "core/network/game_links.hpp"
#include "core/network/memory_network.hpp"
#include "fuzz_input.hpp"
#include "link_seeds.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds = EveryKindSeeds(HereIsMyNameMessage("Pat"));
  seeds.push_back(Bytes{});
  return seeds;
}

}  // namespace tolvane::fuzz

namespace {

using namespace tolvane;

struct AcceptingHost : HostLinkEvents {
  HostLink* link = nullptr;
  void CallerNamed(const std::string&) override { link->Accept(); }
  void CallerLeft(const std::string&) override {}
  void OpponentLost(const std::string&) override {}
  void GameReady() override {}
  void MessageReceived(const Frame& frame) override {
    if (frame.kind == MessageKind::Chat) (void)ChatTextOf(frame.bytes);
  }
};

struct Caller : ConnectEvents, ConnectionEvents {
  std::unique_ptr<Connection> connection;
  void Connected(std::unique_ptr<Connection> c) override {
    connection = std::move(c);
    connection->SetEvents(this);
  }
  void ConnectFailed(ConnectFailure) override {}
  void DataArrived(std::span<const Byte>) override {}
  void ConnectionClosed() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryNetwork net;
  AcceptingHost events;
  HostLink host(net, events);
  events.link = &host;
  std::string error;
  if (!host.Listen("", 0, error)) return 0;
  Caller caller;
  auto pending = net.Connect("127.0.0.1", host.Port(), caller);
  net.Pump();
  if (!caller.connection) return 0;
  // The input arrives in pieces of 1 to 4096 bytes, their sizes drawn from the input's size.
  std::uint32_t draw = static_cast<std::uint32_t>(size) * 2654435761u + 1;
  for (std::size_t at = 0; at < size;) {
    draw = draw * 1664525u + 1013904223u;
    const std::size_t n = std::min<std::size_t>(1 + (draw >> 20) % 4096, size - at);
    caller.connection->Send(std::span<const Byte>(data + at, n));
    at += n;
    net.Pump();
  }
  net.Advance(std::chrono::seconds(61));
  host.Tick();
  net.Pump();
  return 0;
}
