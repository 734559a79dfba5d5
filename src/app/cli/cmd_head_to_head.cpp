// host-game and join-game: a head-to-head game between two programs over TCP, each side
// coached by its computer. The host plays the game of its league; the client sends its
// calls, shows nothing and writes nothing to its league. Both print the final score and
// can write the game's box score to a file; a way to try a connection, too.
#include <CLI/CLI.hpp>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstdint>
#include <deque>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "app/cli/cli_context.hpp"
#include "app/cli/team_list.hpp"
#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "core/gamescreen/head_to_head_client.hpp"
#include "core/gamescreen/head_to_head_host.hpp"
#include "core/gamescreen/internet_game_setup.hpp"
#include "core/network/game_links.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/game_leaders.hpp"
#include "platform/network/qt_network.hpp"

namespace tolvane::cli {

namespace {

using Clock = std::chrono::steady_clock;

// The event loop the sockets need, made once for the program.
void EnsureEventLoop() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "tolvane-cli";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
}

// The game's steps run from the event loop, never inside a socket's own event: a step that
// waits for the other machine runs the loop again, and a socket does not report new data
// while its report is still running.
void Later(std::function<void()> step) { QTimer::singleShot(0, QCoreApplication::instance(), std::move(step)); }

// Runs the sockets' events until `done` holds or `limit` has passed; false on the limit.
bool RunUntil(const std::function<bool()>& done, Clock::duration limit, const std::function<void()>& tick) {
  const Clock::time_point end = Clock::now() + limit;
  while (!done()) {
    if (Clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    tick();
  }
  return true;
}

// The messages of the other machine waiting for the game, handed to it from the event loop
// in order. At most kMostWaitingMessages wait: past that the other machine sends faster
// than any game of this program takes, and the link ends.
class WaitingMessages {
 public:
  // False when `frame` is one too many.
  bool Add(const Frame& frame, std::function<void(const Frame&)> handle) {
    if (frames_.size() >= kMostWaitingMessages) return false;
    frames_.push_back(frame);
    if (!posted_) {
      posted_ = true;
      Later([this, handle = std::move(handle)] {
        posted_ = false;
        // A step may run the loop again (a wait for the other machine): what comes then is
        // handled there, in order, by a run of its own.
        while (!frames_.empty()) {
          const Frame next = std::move(frames_.front());
          frames_.pop_front();
          handle(next);
        }
      });
    }
    return true;
  }
  void Clear() { frames_.clear(); }

 private:
  std::deque<Frame> frames_;
  bool posted_ = false;
};

bool WriteLines(const std::string& file, const std::vector<std::string>& lines) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << TrimRight(line) << "\n";
  out.close();
  if (!out) {
    std::cerr << "The box score could not be written to " << file << ".\n";
    return false;
  }
  return true;
}

std::string FinalLine(const Game& game) {
  const SlotState& t = game.teamSlots;
  return "Final: " + TerminalText(TrimRight(t.SlotTeams[1].City)) + " " + std::to_string(game.situation.ScoreBySlot[1]) +
         ", " + TerminalText(TrimRight(t.SlotTeams[2].City)) + " " + std::to_string(game.situation.ScoreBySlot[2]);
}

BoxScoreStyle BoxStyleOf(const ProgramState& state) {
  return state.setup.BoxStyle == BoxScoreStyle::Unset ? BoxScoreStyle::Traditional : state.setup.BoxStyle;
}

constexpr auto kWholeGame = std::chrono::minutes(10);

// --quit-at-play: once the game has shown play `play` the program ends at once, saving and
// closing nothing, as a killed one would (status 3); the other program is left with a link
// that broke mid-game.
constexpr int kQuitStatus = 3;
void QuitAtPlay(const Game& game, int play) {
  if (play <= 0 || game.situation.PlayCount < play) return;
  std::cout << "Quit at play " << game.situation.PlayCount << std::endl;
  std::_Exit(kQuitStatus);
}

// ---- host-game ------------------------------------------------------------------------

struct HostOptions {
  std::string visitor;
  std::string home;
  int clientSlot = 2;
  bool league = false;
  std::optional<std::uint64_t> seed;
  int port = kGamePort;
  std::string address;
  std::string box;
  std::string date;
  int waitSeconds = 120;
  int quitAtPlay = 0;
  bool hostDecides = false;
};

// The host's coach when it is to decide all it can, so that the caller sees each of the
// host's decisions: every ruling against it challenged, a timeout on defence whenever the
// clock window opens and one is left.
class DecidingHostCoach : public SilentGameDecisions {
 public:
  bool ReplayChallenge(Game&) override { return true; }
  ClockAction ClockManagement(Game& game) override {
    const int slot = game.switches.HostSlot;
    if (slot == game.situation.DefenseSlot && game.situation.TimeoutsLeft[slot] > 0) return TimeoutAction(slot, false);
    return ClockAction::None;
  }
};

// The host's game window without a window: it keeps the box score the game-over window
// would show, and the final score, before the end of the game lets the teams go.
class GameOverKeeper : public SilentGameDisplay {
 public:
  explicit GameOverKeeper(std::string date) : date_(std::move(date)) {}
  void ShowGameOverWindow(Game& game) override {
    box = BoxScoreLines(game, BoxStyleFor(game), date_);
    final = FinalLine(game);
  }
  BoxScoreStyle style = BoxScoreStyle::Traditional;
  std::vector<std::string> box;
  std::string final;

 private:
  BoxScoreStyle BoxStyleFor(const Game&) const { return style; }
  std::string date_;
};

class HostRun : public HostLinkEvents, public HostGameOutput {
 public:
  HostRun(ProgramState& state, Network& net, int quitAtPlay) : state_(state), link_(net, *this), quitAtPlay_(quitAtPlay) {}
  // The link's timers, between the events of the loop.
  void Tick() {
    link_.Tick();
    QuitAtPlay(state_, quitAtPlay_);
  }

  HostLink& Link() { return link_; }
  void SetGame(HostGame* game) { game_ = game; }
  bool lost = false;
  bool ready = false;
  int callers = 0;  // callers given the game
  int tossWinner = 0;  // the slot given the toss, or 0 for a drawn one
  bool tossWindow = false;  // this program's coach chooses at the toss window

  void CallerNamed(const std::string& name) override {
    std::cout << "Caller: " << TerminalText(name) << "\n";
    link_.Accept();
    ++callers;
    link_.SendGame(BuildGameSetupMessage(state_, state_.rules.TwoPointRule));
  }
  void CallerLeft(const std::string& message) override {
    if (!message.empty()) std::cerr << TerminalText(message) << "\n";
  }
  void OpponentLost(const std::string& message) override {
    if (!ready) {
      // A caller that left or never set the game up: the host waits for the next.
      std::cerr << TerminalText(message) << "\n";
      waiting_.Clear();
      return;
    }
    if (!(state_.switches.GameOver && state_.switches.GameDoneProcessed)) std::cerr << TerminalText(message) << "\n";
    lost = true;
    waiting_.Clear();
    if (game_ != nullptr) game_->LinkLost();
  }
  void GameReady() override {
    ready = true;
    Later([this] { KickOffHostGame(state_, tossWinner, tossWindow); });
  }
  void MessageReceived(const Frame& frame) override {
    if (!waiting_.Add(frame, [this](const Frame& f) {
          if (game_ != nullptr && !lost) game_->Handle(f);
        }))
      link_.Drop(kPeerSentTooMuch);
  }
  void Send(std::span<const Byte> message) override { link_.Send(message); }
  void Refused(const std::string& text) override { std::cerr << TerminalText(text) << "\n"; }
  bool WaitFor(const std::function<bool()>& answered) override {
    return RunUntil([&] { return answered() || lost; }, kWholeGame, [this] { Tick(); }) && !lost;
  }

 private:
  ProgramState& state_;
  HostLink link_;
  int quitAtPlay_;
  HostGame* game_ = nullptr;
  WaitingMessages waiting_;
};

int CmdHostGame(Context& ctx, const HostOptions& options) {
  if (!ctx.Start(LeagueAccess::Write)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  if (options.seed) {
    state.leagueRng.Seed(*options.seed);
    state.leagueRng.SetFixedSeed(true);
  }
  const TeamChoice visitor = FindTeam(state, options.visitor);
  const TeamChoice home = FindTeam(state, options.home);
  for (const TeamChoice& choice : {visitor, home}) {
    if (choice.team == 0) {
      std::cerr << choice.problem << "\n";
      return kWorkFailed;
    }
  }
  const std::string refusal = PrepareHostGame(state, {visitor.team, home.team, options.clientSlot, options.league});
  if (!refusal.empty()) {
    std::cerr << TerminalText(refusal) << "\n";
    return kWorkFailed;
  }
  EnsureEventLoop();
  QtNetwork net;
  GameOverKeeper keeper(options.date.empty() ? TodayText() : options.date);
  keeper.style = BoxStyleOf(state);
  state.display = &keeper;
  struct DisplayBack {
    ProgramState& s;
    ~DisplayBack() { s.display = &s.silentDisplay; }
  } displayBack{state};
  DecidingHostCoach decidingCoach;
  HostRun run(state, net, options.quitAtPlay);
  // The host's team wins the toss and chooses at its window, which the caller sees.
  if (options.hostDecides) {
    run.tossWinner = 3 - options.clientSlot;
    run.tossWindow = true;
  }
  HostGame game(state, run, options.hostDecides ? static_cast<GameDecisions&>(decidingCoach) : state.silentDecisions);
  game.Install();
  run.SetGame(&game);
  std::string error;
  if (!run.Link().Listen(options.address, static_cast<std::uint16_t>(options.port), error)) {
    std::cerr << "No game session can be opened on port " << options.port << ": " << error << "\n";
    return kWorkFailed;
  }
  std::cout << "Listening on port " << run.Link().Port() << "\n" << std::flush;
  const bool called = RunUntil([&] { return run.ready || run.lost; }, std::chrono::seconds(options.waitSeconds),
                               [&] { run.Tick(); });
  if (!called) {
    if (run.callers == 0)
      std::cerr << "Nobody called within " << options.waitSeconds << " seconds.\n";
    else
      std::cerr << "No caller set up the game within " << options.waitSeconds << " seconds.\n";
    return kWorkFailed;
  }
  const GameSwitches& w = state.switches;
  RunUntil([&] { return w.GameOver && w.GameDoneProcessed; }, kWholeGame, [&] { run.Tick(); });
  if (!(w.GameOver && w.GameDoneProcessed)) {
    std::cerr << "The game did not reach its end.\n";
    return kWorkFailed;
  }
  std::cout << keeper.final << "\n";
  if (game.Refusals() > 0) std::cout << game.Refusals() << " messages of the opponent were ignored\n";
  if (!options.box.empty() && !WriteLines(options.box, keeper.box)) return kWorkFailed;
  // Let the last messages leave before the link closes.
  RunUntil([] { return false; }, std::chrono::milliseconds(300), [] {});
  run.Link().Close();
  return state.stats.FinishGameFailures.empty() ? kDone : kWorkFailed;
}

// ---- join-game ------------------------------------------------------------------------

struct JoinOptions {
  std::string address;
  std::string name = "Tolvane client";
  std::optional<std::uint64_t> seed;
  int port = kGamePort;
  std::string box;
  std::string date;
  int waitSeconds = 30;
  int quitAtPlay = 0;
};

class JoinRun : public ClientLinkEvents, public ClientGameOutput {
 public:
  JoinRun(ProgramState& state, Network& net) : state_(state), link_(net, *this), game_(state, *this, true) {}

  ClientLink& Link() { return link_; }
  bool failed = false;
  bool lost = false;
  bool declined = false;
  bool done = false;
  std::string problem;

  // Whether the call has come to an end, one way or the other.
  bool CallSettled() { return failed || lost || declined || link_.Accepted(); }

  void CallFailed(const std::string& message) override {
    failed = true;
    problem = message;
  }
  void CallAccepted() override { std::cout << "Call accepted\n"; }
  void CallDeclined() override {
    declined = true;
    problem = "Call declined!";
  }
  void HostBusy() override {
    declined = true;
    problem = kHostBusy;
  }
  void GameComing(const Frame& frame) override {
    std::string error;
    const std::unique_ptr<GameSetupMessage> setup = ReadGameSetupMessage(frame.bytes, error);
    if (!setup) {
      Unreadable(error);
      return;
    }
    IntGameSetup(state_, *setup);
    link_.SendGameReady();
  }
  void LinkLost(const std::string& message) override {
    if (done) return;
    lost = true;
    problem = message;
  }
  void MessageReceived(const Frame& frame) override {
    if (!waiting_.Add(frame, [this](const Frame& f) {
          if (!lost) game_.Handle(f);
        })) {
      link_.Drop(kPeerSentTooMuch);
      waiting_.Clear();
    }
  }
  void Send(std::span<const Byte> message) override { link_.Send(message); }
  void Unreadable(const std::string& what) override {
    problem = std::string(kUnreadableData) + " (" + what + ")";
    lost = true;
    link_.Cancel();
  }
  void SentTooMuch() override {
    problem = kPeerSentTooMuch;
    lost = true;
    link_.Cancel();
    waiting_.Clear();
  }
  void GameDone() override { done = true; }
  void Chat(const std::string& line) override { std::cout << "Chat: " << TerminalText(line) << "\n"; }

 private:
  ProgramState& state_;
  ClientLink link_;
  ClientGame game_;
  WaitingMessages waiting_;
};

int CmdJoinGame(Context& ctx, const JoinOptions& options) {
  // The client plays the host's game: nothing of its league is written.
  if (!ctx.Start(LeagueAccess::View)) return kWorkFailed;
  ProgramState& state = *ctx.state;
  state.NewGame();
  state.run.OwnRoutines = std::make_shared<EngineRoutines>();
  // The game's generators are drawn from the league's when the game arrives.
  if (options.seed) {
    state.leagueRng.Seed(*options.seed);
    state.leagueRng.SetFixedSeed(true);
  }
  EnsureEventLoop();
  QtNetwork net;
  JoinRun run(state, net);
  // The host may not listen yet: a refused call is made again for a while.
  const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(options.waitSeconds);
  while (true) {
    run.failed = false;
    run.Link().Call(options.address, static_cast<std::uint16_t>(options.port), options.name);
    RunUntil([&] { return run.CallSettled(); }, std::chrono::seconds(options.waitSeconds), [&] { run.Link().Tick(); });
    if (run.Link().Accepted()) break;
    // A host that answered and then said no, or ended the link, is not called again.
    if (Clock::now() > giveUp || run.declined || run.lost) {
      std::string problem = run.problem;
      if (problem.empty() && run.Link().state() != ClientLink::State::Idle)
        problem = "The host at " + options.address + " did not answer the call within " +
                  std::to_string(options.waitSeconds) + " seconds.";
      if (problem.empty()) problem = UnreachableMessage(options.address);
      std::cerr << TerminalText(problem) << "\n";
      return kWorkFailed;
    }
    RunUntil([] { return false; }, std::chrono::milliseconds(200), [] {});
  }
  RunUntil([&] { return run.done || run.lost; }, kWholeGame, [&] {
    run.Link().Tick();
    QuitAtPlay(state, options.quitAtPlay);
  });
  if (!run.done) {
    std::cerr << TerminalText(run.problem.empty() ? std::string("The game did not reach its end.") : run.problem)
              << "\n";
    return kWorkFailed;
  }
  std::cout << FinalLine(state) << "\n";
  run.Link().Cancel();
  if (!options.box.empty() &&
      !WriteLines(options.box, BoxScoreLines(state, BoxStyleOf(state), options.date.empty() ? TodayText() : options.date)))
    return kWorkFailed;
  return kDone;
}

}  // namespace

void AddHeadToHeadCommands(CLI::App& app, Context& ctx) {
  auto host = std::make_shared<HostOptions>();
  auto* h = app.add_subcommand("host-game",
                               "Host a head-to-head game of two teams of the current league; a caller coaches one team, "
                               "this program's computer the other");
  h->add_option("visitor", host->visitor, "The visiting team: its number, name or abbreviation")->required();
  h->add_option("home", host->home, "The home team: its number, name or abbreviation")->required();
  h->add_option("--client-slot", host->clientSlot, "The caller's team: 1 the visitor, 2 the home team")
      ->required()
      ->check(WholeNumber(1, 2));
  h->add_flag("--league", host->league, "Play it as a league game: results, standings, team files and box file are saved");
  h->add_option("--seed", host->seed, "Seed for a repeatable game")->check(SeedNumber());
  h->add_option("--port", host->port, "The port to listen on (default 1451)")->check(WholeNumber(0, 65535));
  h->add_option("--address", host->address, "Listen on this address only (default: every address)");
  h->add_option("--box", host->box, "Write the game's box score to this file");
  h->add_option("--date", host->date, "The date the box score shows (default: today)");
  h->add_option("--wait", host->waitSeconds, "Seconds to wait for a caller (default 120)")->check(WholeNumber(1, 3600));
  h->add_option("--quit-at-play", host->quitAtPlay, "End at once, as if killed, at this play (to try a lost link)")
      ->check(WholeNumber(1, 10000))
      ->group("");
  h->add_flag("--host-decides", host->hostDecides,
              "This program's team wins the toss and chooses at its window, challenges every ruling and takes its "
              "timeouts on defence (to try the caller's windows)")
      ->group("");
  h->callback([&ctx, host] { ctx.result = CmdHostGame(ctx, *host); });

  auto join = std::make_shared<JoinOptions>();
  auto* j = app.add_subcommand("join-game",
                               "Call a host's head-to-head game and coach the team it gives with this program's computer");
  j->add_option("address", join->address, "The host's address")->required();
  j->add_option("--name", join->name, "The name the host is given (default \"Tolvane client\")");
  j->add_option("--seed", join->seed, "Seed of this side's computer coach")->check(SeedNumber());
  j->add_option("--port", join->port, "The host's port (default 1451)")->check(WholeNumber(1, 65535));
  j->add_option("--box", join->box, "Write the game's box score to this file");
  j->add_option("--date", join->date, "The date the box score shows (default: today)");
  j->add_option("--wait", join->waitSeconds, "Seconds to keep calling a host that does not answer (default 30)")
      ->check(WholeNumber(1, 3600));
  j->add_option("--quit-at-play", join->quitAtPlay, "End at once, as if killed, at this play (to try a lost link)")
      ->check(WholeNumber(1, 10000))
      ->group("");
  j->callback([&ctx, join] { ctx.result = CmdJoinGame(ctx, *join); });
}

}  // namespace tolvane::cli
