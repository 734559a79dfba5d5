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
  // The client's calls in the middle of the game, each after the name, and all of them.
  Bytes all = HereIsMyNameMessage("Pat");
  for (const Bytes& m : ClientGameMessages()) {
    Bytes one = HereIsMyNameMessage("Pat");
    one.insert(one.end(), m.begin(), m.end());
    seeds.push_back(one);
    all.insert(all.end(), m.begin(), m.end());
  }
  seeds.push_back(all);
  return seeds;
}

}  // namespace tolvane::fuzz

namespace {

using namespace tolvane;

// The host of a game in progress: what the accepted caller sends goes to the game.
struct AcceptingHost : HostLinkEvents {
  HostLink* link = nullptr;
  HostGame* game = nullptr;
  void CallerNamed(const std::string&) override { link->Accept(); }
  void CallerLeft(const std::string&) override {}
  void OpponentLost(const std::string&) override {
    if (game != nullptr) game->LinkLost();
  }
  void GameReady() override {}
  void MessageReceived(const Frame& frame) override {
    if (frame.kind == MessageKind::Chat) (void)ChatTextOf(frame.bytes);
    if (game != nullptr) game->Handle(frame);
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
  std::unique_ptr<ProgramState> state = fuzz::CopyOfGame(fuzz::MidGameHost());
  fuzz::SilentHostOutput output;
  HostGame game(*state, output, state->silentDecisions);
  game.Install();
  events.game = &game;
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
