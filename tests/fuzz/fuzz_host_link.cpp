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
  bool gameTouched = false;  // a message or the loss of the link reached the game
  void CallerNamed(const std::string&) override { link->Accept(); }
  void CallerLeft(const std::string&) override {}
  void OpponentLost(const std::string&) override {
    if (game == nullptr) return;
    // Losing the caller before any message reached the game makes the host play on from
    // the same game every time, the same play with the same dice: played on the first
    // input that does it, and not again, as most inputs end that way.
    static bool untouchedLossPlayed = false;
    if (!gameTouched && untouchedLossPlayed) return;
    if (!gameTouched) untouchedLossPlayed = true;
    gameTouched = true;
    game->LinkLost();
  }
  void GameReady() override {}
  void MessageReceived(const Frame& frame) override {
    if (frame.kind == MessageKind::Chat) (void)ChatTextOf(frame.bytes);
    if (game == nullptr) return;
    // The session's own kinds pass the game by; any other may change it.
    const MessageKind k = frame.kind;
    if (k != MessageKind::Chat && k != MessageKind::HereIsMyName && k != MessageKind::GameReady) gameTouched = true;
    game->Handle(frame);
  }
};

// The host's program for the whole run, as the game was before the first input: put back
// after an input that reached the game, and left as it is after one that did not.
ProgramState& HostState(bool& changed) {
  static const std::unique_ptr<ProgramState> state = fuzz::CopyOfGame(fuzz::MidGameHost());
  if (changed) fuzz::RestoreGame(*state, fuzz::MidGameHost());
  changed = false;
  return *state;
}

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
  static bool gameChanged = false;
  ProgramState* const state = &HostState(gameChanged);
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
  gameChanged = events.gameTouched;
  return 0;
}
