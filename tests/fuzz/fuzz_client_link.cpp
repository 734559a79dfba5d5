// Fuzz target: whatever a host sends the client, in pieces of any size: the client's
// receiver and state machine, and the game set-up it reads from a GAME-COMING.
#include "core/network/game_links.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/network/memory_network.hpp"
#include "fuzz_input.hpp"
#include "link_seeds.hpp"

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  Bytes accepted = MakeMessage(MessageKind::IdRequest);
  const Bytes yes = MakeMessage(MessageKind::CallAccepted);
  accepted.insert(accepted.end(), yes.begin(), yes.end());
  std::vector<Bytes> seeds = EveryKindSeeds(accepted);
  const Bytes blanks(7, ' ');
  Bytes stray = accepted;
  stray.insert(stray.end(), blanks.begin(), blanks.end());
  const Bytes chat = ChatMessage("after blanks");
  stray.insert(stray.end(), chat.begin(), chat.end());
  seeds.push_back(stray);
  seeds.push_back(Bytes{});
  // The host's messages in the middle of the game, each after the acceptance, and all.
  Bytes all = accepted;
  for (const Bytes& m : HostGameMessages()) {
    Bytes one = accepted;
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

// The client of a game in progress: what the host sends after the acceptance goes to the
// game, whose computer coach answers.
struct Client : ClientLinkEvents, ClientGameOutput {
  ClientLink* link = nullptr;
  ClientGame* game = nullptr;
  void Send(std::span<const Byte> message) override {
    if (link != nullptr) link->Send(message);
  }
  void Unreadable(const std::string&) override {
    if (link != nullptr) link->Cancel();
  }
  void CallFailed(const std::string&) override {}
  void CallAccepted() override {}
  void CallDeclined() override {}
  void GameComing(const Frame& frame) override {
    std::string error;
    (void)ReadGameSetupMessage(frame.bytes, error);
  }
  void LinkLost(const std::string&) override {}
  void MessageReceived(const Frame& frame) override {
    if (frame.kind == MessageKind::Chat) (void)ChatTextOf(frame.bytes);
    if (game != nullptr) game->Handle(frame);
  }
};

struct FakeHost : ListenerEvents, ConnectionEvents {
  std::unique_ptr<Connection> connection;
  void ConnectionRequested(std::unique_ptr<Connection> c) override {
    connection = std::move(c);
    connection->SetEvents(this);
  }
  void DataArrived(std::span<const Byte>) override {}
  void ConnectionClosed() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MemoryNetwork net;
  FakeHost host;
  std::string error;
  const auto listener = net.Listen("", 0, host, error);
  if (!listener) return 0;
  Client events;
  ClientLink client(net, events);
  std::unique_ptr<ProgramState> state = fuzz::CopyOfGame(fuzz::MidGameClient());
  ClientGame game(*state, events, true);
  events.link = &client;
  events.game = &game;
  client.Call("127.0.0.1", listener->Port(), "Fuzz");
  net.Pump();
  if (!host.connection) return 0;
  std::uint32_t draw = static_cast<std::uint32_t>(size) * 2654435761u + 7;
  for (std::size_t at = 0; at < size;) {
    draw = draw * 1664525u + 1013904223u;
    const std::size_t n = std::min<std::size_t>(1 + (draw >> 20) % 4096, size - at);
    host.connection->Send(std::span<const Byte>(data + at, n));
    at += n;
    net.Pump();
  }
  net.Advance(std::chrono::seconds(61));
  client.Tick();
  net.Pump();
  return 0;
}
