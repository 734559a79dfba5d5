// A head-to-head game between two programs on an in-memory link: the host runs the game,
// the client's computer coach calls for its team, and both end with the same game. Then
// the host's checks on what a client sends, one hostile message at a time. The leagues
// are given the stadium table from the engine, so that the file also runs outside the
// build folder (`make fuzz` runs it under AddressSanitizer and UBSan).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/directory.hpp"
#include "core/data/game_score_record.hpp"
#include "core/data/team_records.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/game/engine_routines.hpp"
#include "core/gamescreen/head_to_head_client.hpp"
#include "core/gamescreen/head_to_head_host.hpp"
#include "core/gamescreen/quick_substitution.hpp"
#include "core/coach/position_codes.hpp"
#include "core/gamescreen/internet_game_setup.hpp"
#include "core/league/game_exchange.hpp"
#include "core/network/call_messages.hpp"
#include "core/network/game_links.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/network/host_messages.hpp"
#include "core/network/memory_network.hpp"
#include "core/results/box_file.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/game_leaders.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

// A coach whose answers the test sets, counting what it was asked; unset, it answers as
// the silent windows do.
struct ScriptedDecisions : SilentGameDecisions {
  std::optional<bool> receive;  // the toss: receive or kick
  std::optional<bool> accept;   // a penalty: accept or decline
  bool challenge = false;
  ClockAction clock = ClockAction::None;
  int tosses = 0;
  int challenges = 0;
  int clocks = 0;
  std::vector<int> penaltySlots;  // the deciding team of each penalty asked about
  std::vector<std::string>* log = nullptr;  // "decide penalty", when set

  void CoinToss(Game& game) override {
    ++tosses;
    if (!receive) return SilentGameDecisions::CoinToss(game);
    const int chooser = game.flow.TossChooserSlot;
    game.situation.OffenseSlot = *receive ? chooser : 3 - chooser;
    game.situation.DefenseSlot = 3 - game.situation.OffenseSlot;
    game.flow.OpeningKickerSlot = game.situation.DefenseSlot;
    game.flow.OpeningReceiverSlot = game.situation.OffenseSlot;
  }
  void PenaltyDecision(Game& game) override {
    penaltySlots.push_back(game.lastPlay.PenaltyDecidingSlot);
    if (log != nullptr) log->push_back("decide penalty");
    if (!accept) return SilentGameDecisions::PenaltyDecision(game);
    game.lastPlay.PenaltyDecision = *accept ? PenaltyChoice::Accept : PenaltyChoice::Decline;
  }
  bool ReplayChallenge(Game&) override {
    ++challenges;
    return challenge;
  }
  ClockAction ClockManagement(Game&) override {
    ++clocks;
    return clock;
  }
};

struct HostSide : HostLinkEvents, HostGameOutput {
  MemoryNetwork& net;
  ProgramState& state;
  HostLink link;
  ScriptedDecisions own;
  std::unique_ptr<HostGame> game;
  std::vector<std::string> refused;
  std::vector<Bytes> sent;
  bool lost = false;
  bool record = false;
  bool pieces = false;  // the stream cut into pieces of 1 to 7 bytes, as a relay might
  int tossWinner = 0;  // drawn
  bool tossWindow = false;  // the host's computer coach chooses at the toss window

  HostSide(MemoryNetwork& n, ProgramState& s) : net(n), state(s), link(n, *this) {}

  void CallerNamed(const std::string&) override { link.Accept(); }
  void CallerLeft(const std::string&) override {}
  void OpponentLost(const std::string&) override {
    lost = true;
    if (game) game->LinkLost();
  }
  void GameReady() override { KickOffHostGame(state, tossWinner, tossWindow); }
  void MessageReceived(const Frame& frame) override {
    if (game) game->Handle(frame);
  }
  void Send(std::span<const Byte> message) override {
    if (record) sent.emplace_back(message.begin(), message.end());
    if (!pieces) {
      link.Send(message);
      return;
    }
    for (std::size_t at = 0, n = 1; at < message.size(); at += n, n = n % 7 + 1)
      link.Send(message.subspan(at, std::min(n, message.size() - at)));
  }
  void Refused(const std::string& text) override { refused.push_back(text); }
  bool WaitFor(const std::function<bool()>& answered) override {
    while (!answered()) {
      if (lost || net.Pump(1) == 0) return false;
    }
    return true;
  }
};

struct ClientSide : ClientLinkEvents, ClientGameOutput {
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& state = *owned;
  ClientLink link;
  ClientGame game;
  ScriptedDecisions coach;
  std::vector<std::string> chat;
  std::string unreadable;
  bool done = false;
  bool lost = false;
  bool pieces = false;
  bool tooMuch = false;
  int strayBeforeCall = 0;  // before this call (1 = the first), a stray call goes to the host
  int calls = 0;

  explicit ClientSide(MemoryNetwork& n) : link(n, *this), game(state, *this, true) {
    state.run.OwnRoutines = std::make_shared<EngineRoutines>();
    state.decisions = &coach;
  }

  void CallFailed(const std::string&) override {}
  void CallAccepted() override {}
  void CallDeclined() override {}
  void GameComing(const Frame& frame) override {
    std::string error;
    const std::unique_ptr<GameSetupMessage> setup = ReadGameSetupMessage(frame.bytes, error);
    ASSERT_TRUE(setup) << error;
    IntGameSetup(state, *setup);
    link.SendGameReady();
  }
  void LinkLost(const std::string&) override { lost = true; }
  void MessageReceived(const Frame& frame) override {
    handling = frame.kind;
    game.Handle(frame);
  }
  void Send(std::span<const Byte> message) override {
    const std::string kind(message.begin(), message.begin() + std::min<std::size_t>(7, message.size()));
    if ((kind == "OFFENSE" || kind == "DEFENSE") && ++calls == strayBeforeCall)
      link.Send(KickCallMessage(state, PlayPhase::Kickoff));
    if (!pieces) {
      link.Send(message);
      return;
    }
    for (std::size_t at = 0, n = 3; at < message.size(); at += n, n = n % 7 + 1)
      link.Send(message.subspan(at, std::min(n, message.size() - at)));
  }
  void Unreadable(const std::string& what) override {
    unreadable = what;
    link.Cancel();
  }
  void SentTooMuch() override {
    tooMuch = true;
    link.Cancel();
  }
  void GameDone() override { done = true; }
  void Chat(const std::string& line) override { chat.push_back(line); }

  // The windows shown for the host's side: "show <window>" and "close <window> <message
  // being handled>", in order.
  static std::string Name(WatchedWindow w) {
    switch (w) {
      case WatchedWindow::CoinToss: return "toss";
      case WatchedWindow::Penalty: return "penalty";
      case WatchedWindow::Challenge: return "challenge";
      case WatchedWindow::Clock: return "clock";
    }
    return "?";
  }
  void ShowWatch(WatchedWindow w) override {
    watchLog.push_back("show " + Name(w));
    up[static_cast<std::size_t>(w)] = true;
  }
  bool WatchShown(WatchedWindow w) override { return up[static_cast<std::size_t>(w)]; }
  void CloseWatch(WatchedWindow w) override {
    EXPECT_TRUE(up[static_cast<std::size_t>(w)]) << Name(w) << " closed twice";
    watchLog.push_back("close " + Name(w) + " " + std::string(KindInfo(handling).name));
    up[static_cast<std::size_t>(w)] = false;
  }
  void ShowChallengeFinding() override {
    findings.push_back(state.lastPlay.ChallengeResultText);
    up[static_cast<std::size_t>(WatchedWindow::Challenge)] = true;
  }
  void CloseUserWindows() override { ++userWindowsClosed; }
  void HidePlayByPlay() override { watchLog.push_back("pbp hide"); }
  MessageKind handling = MessageKind::Chat;
  std::vector<std::string> watchLog;
  std::vector<std::string> findings;
  std::array<bool, 4> up{};
  int userWindowsClosed = 0;
};

// The call list is away from each flag until its decision, and back after it; a review's
// closing puts the play-by-play panel away.
void ExpectCallListAwayWhilePenaltiesWait(const std::vector<std::string>& log) {
  bool away = false;
  for (std::size_t i = 0; i < log.size(); ++i) {
    const std::string& entry = log[i];
    const std::string before = i > 0 ? log[i - 1] : "";
    const std::string after = i + 1 < log.size() ? log[i + 1] : "";
    if (entry == "list hide") away = true;
    if (entry == "list show") away = false;
    if (entry == "show penalty" || entry == "decide penalty") {
      EXPECT_TRUE(away) << entry << " at " << i;
    }
    if (entry == "decide penalty") {
      EXPECT_EQ(after, "list show") << i;
    }
    if (entry.rfind("close penalty", 0) == 0) {
      EXPECT_EQ(before, "list show") << i;
    }
    if (entry == "close challenge REPLAY-NO-CHALLENGE") {
      EXPECT_EQ(after, "pbp hide") << i;
    }
    if (entry == "close challenge CHALLENGE-RESULTS") {
      EXPECT_EQ(before, "pbp hide") << i;
    }
  }
  EXPECT_FALSE(away) << "the call list stayed hidden";
}

constexpr const char* kBoxDate = "Sunday, January 4, 2026";
// Where a box file keeps the first line of its box score, which begins with the date.
constexpr std::size_t kBoxBannerAt = 34 * 100;

// The host's engine, counting the ends of games.
struct CountingRoutines : EngineRoutines {
  void FinishGame(ProgramState& state) override {
    ++finishes;
    EngineRoutines::FinishGame(state);
  }
  int finishes = 0;
};

// A game window, keeping the box score its game-over window shows, and whether the game
// window had given way to it.
struct GameOverDisplay : SilentGameDisplay {
  void HideGameWindow() override { hidden = true; }
  // The call list: "list hide", "list show".
  void ShowCallList(bool shown) override {
    if (log != nullptr) log->push_back(shown ? "list show" : "list hide");
  }
  std::vector<std::string>* log = nullptr;
  void ShowGameOverWindow(Game& game) override {
    box = BoxScoreLines(game, BoxScoreStyle::Traditional, kBoxDate);
    ++shown;
    shownOverHiddenGame = hidden;
  }
  std::vector<std::string> box;
  int shown = 0;
  bool hidden = false;
  bool shownOverHiddenGame = false;
};

// Two programs: the host's sample league, and a client that calls it.
struct TwoPrograms {
  test::TempFolder folder;
  std::unique_ptr<ProgramState> hostOwned;
  ProgramState& host;
  CountingRoutines routines;
  GameOverDisplay display;
  GameOverDisplay clientDisplay;
  MemoryNetwork net;
  HostSide hostSide;
  ClientSide client;

  explicit TwoPrograms(int clientSlot, std::uint64_t seed = 5)
      : hostOwned((WriteShippedParks(folder.path()), test::OpenSampleLeague(folder.path(), 2, 3))),
        host(*hostOwned),
        hostSide(net, host),
        client(net) {
    host.leagueRng.Seed(seed);
    host.leagueRng.SetFixedSeed(true);
    host.playRoutines = &routines;
    host.display = &display;
    client.state.rules = host.rules;
    client.state.display = &clientDisplay;
    clientDisplay.log = &client.watchLog;
    client.coach.log = &client.watchLog;
    client.state.leagueRng.Seed(seed + 1);
    client.state.leagueRng.SetFixedSeed(true);
    const std::string refusal = PrepareHostGame(host, {1, 2, clientSlot, true});
    EXPECT_EQ(refusal, "");
    hostSide.game = std::make_unique<HostGame>(host, hostSide, hostSide.own);
    hostSide.game->Install();
    std::string error;
    EXPECT_TRUE(hostSide.link.Listen("", 0, error)) << error;
    client.link.Call("127.0.0.1", hostSide.link.Port(), "Caller");
    net.Pump();
    EXPECT_TRUE(client.link.Accepted());
  }

  // The game goes to the client; both sides then run until the link is quiet.
  void Play() {
    hostSide.link.SendGame(BuildGameSetupMessage(host, host.rules.TwoPointRule));
    net.Pump();
  }
};

TEST(HeadToHead, BothProgramsPlayTheSameGameToItsEnd) {
  for (int clientSlot : {1, 2}) {
    SCOPED_TRACE(clientSlot == 1 ? "client visitor" : "client home");
    TwoPrograms p(clientSlot);
    p.Play();
    const ProgramState& h = p.host;
    const ProgramState& c = p.client.state;
    ASSERT_TRUE(h.switches.GameOver);
    EXPECT_TRUE(h.switches.GameDoneProcessed);
    EXPECT_TRUE(p.client.done);
    EXPECT_EQ(p.client.unreadable, "");
    EXPECT_TRUE(p.hostSide.refused.empty()) << p.hostSide.refused.front();
    EXPECT_EQ(h.stats.StepFailures, std::vector<std::string>{});
    for (int slot = 1; slot <= 2; ++slot) {
      EXPECT_EQ(c.situation.ScoreBySlot[slot], h.situation.ScoreBySlot[slot]);
      EXPECT_EQ(c.stats.RushYardsBySlot[slot], h.stats.RushYardsBySlot[slot]);
      EXPECT_EQ(c.stats.PassYardsBySlot[slot], h.stats.PassYardsBySlot[slot]);
      EXPECT_EQ(c.stats.FirstDownsBySlot[slot], h.stats.FirstDownsBySlot[slot]);
      EXPECT_EQ(c.stats.PuntsBySlot[slot], h.stats.PuntsBySlot[slot]);
    }
    EXPECT_EQ(c.stats.PlayLogCount, h.stats.PlayLogCount);
    EXPECT_GT(c.situation.PlayCount, 100);
    // The game is saved once, and the client's game-over window, in place of its game
    // window, shows the host's box score.
    EXPECT_EQ(p.routines.finishes, 1);
    EXPECT_EQ(p.clientDisplay.shown, 1);
    EXPECT_TRUE(p.clientDisplay.shownOverHiddenGame);
    const std::vector<std::string>& hostBox = p.display.box;
    const std::vector<std::string>& clientBox = p.clientDisplay.box;
    ASSERT_FALSE(hostBox.empty());
    EXPECT_EQ(clientBox.size(), hostBox.size());
    for (std::size_t i = 0; i < std::min(clientBox.size(), hostBox.size()); ++i)
      EXPECT_EQ(clientBox[i], hostBox[i]) << "line " << i + 1;
    EXPECT_EQ(c.situation.PlayCount, h.situation.PlayCount);
    // What comes after the end of the game changes nothing of it.
    p.host.situation.ScoreBySlot[1] += 7;
    p.client.game.Handle({MessageKind::Scoreboard, ScoreboardMessage(p.host)});
    EXPECT_EQ(c.situation.ScoreBySlot[1], h.situation.ScoreBySlot[1] - 7);
    p.host.situation.ScoreBySlot[1] -= 7;
    // The host's game messages reach the client's chat.
    for (const char* message : {"End Of The Quarter.", "End Of The 1st Half."})
      EXPECT_NE(std::find(p.client.chat.begin(), p.client.chat.end(), message), p.client.chat.end()) << message;

    // Through a relay that cuts both streams into pieces of 1 to 7 bytes: the same game.
    TwoPrograms relayed(clientSlot);
    relayed.hostSide.pieces = true;
    relayed.client.pieces = true;
    relayed.Play();
    ASSERT_TRUE(relayed.client.done);
    for (int slot = 1; slot <= 2; ++slot)
      EXPECT_EQ(relayed.client.state.situation.ScoreBySlot[slot], h.situation.ScoreBySlot[slot]);
    EXPECT_EQ(relayed.host.stats.PlayLogCount, h.stats.PlayLogCount);
    EXPECT_EQ(relayed.client.state.stats.PassYardsBySlot[1], h.stats.PassYardsBySlot[1]);
  }
}

TEST(HeadToHead, AStrayCallIsRefusedUnansweredAndBothMachinesPlayTheGameWithoutIt) {
  TwoPrograms plain(2, 7);
  plain.Play();
  ASSERT_TRUE(plain.client.done);
  for (int stray : {5, 40}) {
    SCOPED_TRACE("stray before call " + std::to_string(stray));
    TwoPrograms p(2, 7);
    p.client.strayBeforeCall = stray;
    p.Play();
    ASSERT_TRUE(p.client.done);
    ASSERT_GE(p.client.calls, stray);
    // Refused once, answered with nothing: no call is made again, the same game follows.
    ASSERT_EQ(p.hostSide.refused.size(), 1u);
    EXPECT_NE(p.hostSide.refused[0].find("KICKOFF"), std::string::npos) << p.hostSide.refused[0];
    EXPECT_EQ(p.client.calls, plain.client.calls);
    EXPECT_EQ(p.display.box, plain.display.box);
    EXPECT_EQ(p.clientDisplay.box, plain.clientDisplay.box);
    EXPECT_EQ(p.clientDisplay.box, p.display.box);
  }
}

TEST(HeadToHead, TheClientHoldsAFewHundredMessagesAtMostWhileAPlayIsShown) {
  MemoryNetwork net;
  ClientSide client(net);
  client.state.narration.PbpShowing = true;
  const Frame box{MessageKind::PlayBox, MakeMessage(MessageKind::PlayBox)};
  for (std::size_t k = 0; k < kMostWaitingMessages; ++k) client.game.Handle(box);
  EXPECT_FALSE(client.tooMuch);
  client.game.Handle(box);
  EXPECT_TRUE(client.tooMuch);
}

// A game waiting for the client's call of phase `wanted`: the client's computer coach
// calls until the host waits for that call.
struct MidGame : TwoPrograms {
  explicit MidGame(PlayPhase wanted, int clientSlot = 2, std::uint64_t seed = 11) : TwoPrograms(clientSlot, seed) {
    client.game.SetComputerCoach(false);
    Play();
    for (int calls = 0; calls < 3000; ++calls) {
      const Situation& s = host.situation;
      if (host.switches.GameOver) break;
      if (s.PlayCallMode == wanted && DecidingSlot(s) == clientSlot && s.PlayCount >= 3 && host.flow.EngineBusy == 0)
        return;
      client.game.ComputerCall();
      net.Pump();
    }
    ADD_FAILURE() << "the game never waited for " << PlayPhaseWord(wanted);
  }

  // What a hostile message may not change.
  std::string Digest() {
    const Bytes board = ScoreboardMessage(host);
    const Bytes a = LineupMessage(host, 1);
    const Bytes b = LineupMessage(host, 2);
    std::string d(board.begin(), board.end());
    d.append(a.begin(), a.end());
    d.append(b.begin(), b.end());
    d += std::to_string(host.situation.PlayCount) + "/" + std::string(PlayPhaseWord(host.situation.PlayCallMode)) +
         "/" + std::to_string(host.stats.PlayLogCount) + "/" + std::to_string(host.situation.OffenseSlot);
    return d;
  }

  void Deliver(const Bytes& message) {
    client.link.Send(message);
    net.Pump();
  }
};

Bytes WithByte(Bytes m, std::size_t at, Byte v) {
  m[at] = v;
  return m;
}

TEST(HeadToHead, AHostileClientChangesNothingAndEachRefusalIsNamedOnce) {
  MidGame g(PlayPhase::Offense);
  ProgramState& c = g.client.state;
  c.calls.PlayCall = OffenseCall::Dive;
  c.calls.BallCarrier = c.teamSlots.OffenseLineups(c.situation.OffenseLineupNumber, 1, 2);
  const Bytes offence = OffenseCallMessage(c, false);
  c.calls.DefenseCall = DefensivePlay::Basic;
  const Bytes defence = DefenseCallMessage(c);
  Bytes fullLineup = LineupMessage(c, 2);
  std::fill(fullLineup.begin() + 20, fullLineup.begin() + 225, Byte{255});
  struct Case {
    const char* what;
    Bytes message;
  };
  const std::vector<Case> cases = {
      {"DEFENSE while the host defends", defence},
      {"a kickoff call", KickCallMessage(c, PlayPhase::Kickoff)},
      {"a punt return", KickCallMessage(c, PlayPhase::PuntReturn)},
      {"CHALLENGE-YES with none pending", MakeMessage(MessageKind::ChallengeYes)},
      {"a penalty decision nobody asked for", PenaltyMessage(true)},
      {"a clock choice with no clock window", ClockChoiceMessage('1')},
      {"CLIENTCOIN-KICK after the start", MakeMessage(MessageKind::ClientCoinKick)},
      {"ball carrier 200", WithByte(offence, 48, 200)},
      {"platoon 0", WithByte(offence, 50, 0)},
      {"platoon 9", WithByte(offence, 50, 9)},
      {"split-wide slot 17", WithByte(offence, 82, 17)},
      {"a line-up of 255s", fullLineup},
  };
  for (const Case& k : cases) {
    const std::string before = g.Digest();
    const std::size_t told = g.hostSide.refused.size();
    g.Deliver(k.message);
    EXPECT_EQ(g.Digest(), before) << k.what;
    EXPECT_EQ(g.hostSide.refused.size(), told + 1) << k.what;
    EXPECT_FALSE(g.hostSide.lost) << k.what;
  }
  // The next valid call plays.
  const int plays = g.host.situation.PlayCount;
  g.Deliver(offence);
  EXPECT_GT(g.host.situation.PlayCount, plays);
}

TEST(HeadToHead, AFieldGoalCallGoesToTheReturnTeamAndATimeoutAlwaysRestartsTheOffence) {
  {
    MidGame g(PlayPhase::Offense);
    ProgramState& c = g.client.state;
    c.calls.PlayCall = OffenseCall::FieldGoal;
    g.host.situation.YardsToGoal = 15;  // in range
    const int attempts = g.host.stats.FieldGoalAttemptsBySlot[2];
    g.Deliver(OffenseCallMessage(c, false));
    EXPECT_TRUE(g.hostSide.refused.empty()) << g.hostSide.refused.front();
    EXPECT_EQ(g.host.stats.FieldGoalAttemptsBySlot[2], attempts + 1);
  }
  for (int left : {0, 2}) {
    MidGame g(PlayPhase::Offense);
    g.host.situation.TimeoutsLeft[2] = left;
    g.host.switches.HurryUpRequested = true;
    g.hostSide.record = true;
    const int plays = g.host.situation.PlayCount;
    g.Deliver(MakeMessage(MessageKind::Timeout));
    EXPECT_EQ(g.host.situation.TimeoutsLeft[2], std::max(left - 1, 0));
    EXPECT_FALSE(g.host.switches.HurryUpRequested);
    EXPECT_EQ(g.host.situation.PlayCount, plays);
    ASSERT_FALSE(g.hostSide.sent.empty());
    const Bytes& box = g.hostSide.sent.back();
    EXPECT_EQ(std::string(box.begin(), box.begin() + 7), "PLAYBOX");
    EXPECT_EQ(std::string(box.begin() + 20, box.begin() + 27), "OFFENSE");
  }
}

TEST(HeadToHead, AnEmptyDefenceRunsNoPlayAndATimeoutAtAKickoffIsRefused) {
  {
    MidGame g(PlayPhase::Defense, 1);
    ProgramState& c = g.client.state;
    c.situation.PlayCallMode = PlayPhase::Defense;
    c.calls.DefenseCall = DefensivePlay::None;
    const int plays = g.host.situation.PlayCount;
    g.Deliver(DefenseCallMessage(c));
    EXPECT_EQ(g.host.situation.PlayCount, plays);
    EXPECT_EQ(g.host.situation.PlayCallMode, PlayPhase::Defense);
  }
  {
    MidGame g(PlayPhase::Kickoff);
    const std::string before = g.Digest();
    g.Deliver(MakeMessage(MessageKind::Timeout));
    EXPECT_EQ(g.Digest(), before);
    EXPECT_EQ(g.hostSide.refused.size(), 1u);
  }
}

TEST(HeadToHead, AClientLineupTakesItsPlacesAndItsPlatoon) {
  MidGame g(PlayPhase::Offense);
  ProgramState& c = g.client.state;
  SlotState& t = c.teamSlots;
  const Byte moved = t.OffenseLineups(3, 3, 2);
  const Byte displaced = t.OffenseLineups(3, 5, 2);
  t.OffenseLineups(3, 5, 2) = moved;
  t.OffenseLineups(3, 3, 2) = displaced;
  c.situation.OffenseLineupNumber = 3;
  g.Deliver(LineupMessage(c, 2));
  const SlotState& h = g.host.teamSlots;
  EXPECT_EQ(h.OffenseLineupSlots(3, 2, moved), 5);
  EXPECT_EQ(h.OffenseLineupSlots(3, 2, displaced), 3);
  EXPECT_EQ(g.host.situation.OffenseLineupNumber, 3);
  EXPECT_TRUE(g.hostSide.refused.empty());
}

TEST(HeadToHead, AfterTheFinalWhistleNoPlayboxOrScoreboardLeaves) {
  MidGame g(PlayPhase::Offense);
  g.hostSide.record = true;
  g.host.switches.GameOver = true;
  SendPlaybox(g.host, g.host.playReports);
  SendScoreboard(g.host, g.host.playReports);
  EXPECT_TRUE(g.hostSide.sent.empty());
  g.host.switches.GameOver = false;
  SendScoreboard(g.host, g.host.playReports);
  EXPECT_EQ(g.hostSide.sent.size(), 1u);
}

TEST(HeadToHead, UnreadableDataClosesTheLinkAndTheHostPlaysTheGameToItsEndAlone) {
  MidGame g(PlayPhase::Offense);
  Bytes junk(40, Byte{'#'});
  g.client.link.Send(junk);
  g.net.Pump();
  EXPECT_TRUE(g.hostSide.lost);
  EXPECT_TRUE(g.host.switches.GameOver);
  EXPECT_TRUE(g.host.switches.GameDoneProcessed);
  EXPECT_TRUE(g.client.lost);
  EXPECT_FALSE(g.client.done);
}

TEST(HeadToHead, AnInjuredQuarterbackLeavesTheClientsPlatoonsAndAnotherTakesHisPlace) {
  MidGame g(PlayPhase::Offense);
  ProgramState& h = g.host;
  const int platoon = h.situation.OffenseLineupNumber;
  const int quarterback = h.teamSlots.OffenseLineups(platoon, 6, 1);
  ASSERT_NE(quarterback, 0);
  h.teamSlots.Players(1, quarterback).InjuryGames = 2;
  g.client.game.Handle({MessageKind::Update, StatsUpdateMessageOf(h, 0, true)});
  const SlotState& t = g.client.state.teamSlots;
  for (int k = 1; k <= kLineups; ++k) {
    for (int place = 1; place <= kLineupPlaces; ++place)
      EXPECT_NE(t.OffenseLineups(k, place, 1), quarterback) << "platoon " << k;
    EXPECT_NE(t.OffenseLineups(k, 6, 1), 0) << "platoon " << k;
  }
}

// The client's coach answers whatever the client calls next; the link then runs until it
// is quiet (the game's end, when nothing waits).
void PlayOn(TwoPrograms& p) {
  p.client.game.SetComputerCoach(true);
  if (p.client.state.flow.MyTurnToCall) p.client.game.ComputerCall();
  p.net.Pump();
}

TEST(HeadToHead, TheClientsTossChoiceOpensTheGameEitherWay) {
  for (const bool receive : {true, false}) {
    SCOPED_TRACE(receive ? "receive" : "kick");
    bool tried = false;
    for (std::uint64_t seed = 1; seed <= 40 && !tried; ++seed) {
      TwoPrograms p(2, seed);
      p.client.coach.receive = receive;
      p.client.game.SetComputerCoach(false);
      p.Play();
      if (p.host.flow.TossChooserSlot != 2) continue;
      tried = true;
      EXPECT_EQ(p.client.coach.tosses, 1);
      EXPECT_EQ(p.hostSide.own.tosses, 0);
      EXPECT_EQ(p.host.flow.OpeningReceiverSlot, receive ? 2 : 1);
      EXPECT_EQ(p.host.flow.OpeningKickerSlot, receive ? 1 : 2);
      PlayOn(p);
      EXPECT_TRUE(p.host.switches.GameOver);
      EXPECT_TRUE(p.client.done);
      EXPECT_TRUE(p.hostSide.refused.empty()) << p.hostSide.refused.front();
      // The team that received first kicks off the second half.
      EXPECT_EQ(p.host.flow.OpeningReceiverSlot, receive ? 2 : 1);
    }
    EXPECT_TRUE(tried) << "no seed gave the client the toss";
  }
}

TEST(HeadToHead, TheClientDecidesItsPenaltiesAndItsChallengesWinOrLose) {
  int asked = 0;
  int won = 0;
  int lost = 0;
  for (std::uint64_t seed = 5; seed < 25 && (asked == 0 || won == 0 || lost == 0); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TwoPrograms p(2, seed);
    p.client.coach.accept = seed % 2 == 0;
    p.client.coach.challenge = true;
    p.Play();
    ASSERT_TRUE(p.client.done) << p.client.unreadable;
    EXPECT_TRUE(p.hostSide.refused.empty()) << p.hostSide.refused.front();
    ExpectCallListAwayWhilePenaltiesWait(p.client.watchLog);
    // Every penalty of the client's team was the client's to decide, none the host's.
    for (int slot : p.client.coach.penaltySlots) EXPECT_EQ(slot, 2);
    for (int slot : p.hostSide.own.penaltySlots) EXPECT_NE(slot, 2);
    asked += static_cast<int>(p.client.coach.penaltySlots.size());
    const TeamMiscRecord& host = p.host.teamSlots.TeamMiscs[2];
    const TeamMiscRecord& client = p.client.state.teamSlots.TeamMiscs[2];
    EXPECT_EQ(client.ChallengesMade[StatKind::Game], host.ChallengesMade[StatKind::Game]);
    EXPECT_EQ(client.ChallengesWon[StatKind::Game], host.ChallengesWon[StatKind::Game]);
    won += host.ChallengesWon[StatKind::Game];
    lost += host.ChallengesMade[StatKind::Game] - host.ChallengesWon[StatKind::Game];
  }
  EXPECT_GT(asked, 0);
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
}

TEST(HeadToHead, ClockManagementGoesFromTheDefenceToTheOffence) {
  struct Case {
    const char* what;
    PlayPhase wanted;  // Offense: the client has the ball; Defense: the host has it
    ClockAction host;
    ClockAction client;
    ClockAction result;
    int hostAsked;
    int clientAsked;
  };
  const std::vector<Case> cases = {
      {"the host's defence calls its timeout", PlayPhase::Offense, ClockAction::Timeout1, ClockAction::HurryUp,
       ClockAction::Timeout1, 1, 0},
      {"the host's defence passes, the client hurries up", PlayPhase::Offense, ClockAction::None, ClockAction::HurryUp,
       ClockAction::HurryUp, 1, 1},
      {"both pass", PlayPhase::Offense, ClockAction::None, ClockAction::None, ClockAction::None, 1, 1},
      {"the client's defence calls its timeout", PlayPhase::Defense, ClockAction::Spike, ClockAction::Timeout2,
       ClockAction::Timeout2, 0, 1},
      {"the client's defence passes, the host spikes", PlayPhase::Defense, ClockAction::Spike, ClockAction::None,
       ClockAction::Spike, 1, 1},
      {"the client's defence may not take the host's timeout", PlayPhase::Defense, ClockAction::None,
       ClockAction::Timeout1, ClockAction::None, 1, 1},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MidGame g(k.wanted);
    g.hostSide.own.clock = k.host;
    g.client.coach.clock = k.client;
    g.hostSide.record = true;
    const ClockAction action = g.host.decisions->ClockManagement(g.host);
    EXPECT_EQ(action, k.result);
    EXPECT_EQ(g.hostSide.own.clocks, k.hostAsked);
    EXPECT_EQ(g.client.coach.clocks, k.clientAsked);
    ASSERT_FALSE(g.hostSide.sent.empty());
    const Bytes& last = g.hostSide.sent.back();
    EXPECT_EQ(std::string(last.begin(), last.begin() + 9), "CLOCKDONE");
    EXPECT_EQ(g.hostSide.refused.size(), k.client == ClockAction::Timeout1 ? 1u : 0u);
  }
}

TEST(HeadToHead, TheClientsCopyOfTheLeagueImportsTheHostsGame) {
  TwoPrograms p(1);
  p.Play();
  ASSERT_TRUE(p.client.done);
  test::TempFolder copyFolder;
  test::TempFolder exchange;
  WriteShippedParks(copyFolder.path());
  std::unique_ptr<ProgramState> copy = test::OpenSampleLeague(copyFolder.path(), 2, 3);
  const ExportOutcome exported = ExportGames(p.host, {1}, exchange.path());
  ASSERT_TRUE(exported.ok()) << exported.failure;
  const GameImportOutcome imported =
      ImportGames(*copy, exchange.path(), {exported.written.front().filename().string()});
  ASSERT_EQ(imported.games.size(), 1u);
  ASSERT_EQ(imported.games[0].status, GameImportStatus::Imported) << imported.games[0].message << imported.games[0].detail;
  // The game's box file shows the same box score in both leagues.
  ProgramState hostBox;
  ProgramState copyBox;
  ASSERT_TRUE(LoadBoxScore(hostBox, p.host.LeagueFile("BOX1.BOX")).ok);
  ASSERT_TRUE(LoadBoxScore(copyBox, copy->LeagueFile("BOX1.BOX")).ok);
  EXPECT_EQ(BoxScoreLines(copyBox, BoxScoreStyle::Expanded, kBoxDate),
            BoxScoreLines(hostBox, BoxScoreStyle::Expanded, kBoxDate));
  // Every file of the league is the same in both, byte for byte, but for three things
  // named below. The host's saved positions of its game (".HAL") are its own.
  const std::vector<std::string> apartByDesign = {"SCORES", "TEAMMISC"};
  std::vector<std::string> apart;
  for (const auto& entry : std::filesystem::directory_iterator(p.host.setup.LeagueFolder)) {
    const std::string name = entry.path().filename().string();
    const std::filesystem::path other = copy->setup.LeagueFolder / name;
    if (!entry.is_regular_file() || entry.path().extension() == ".HAL" ||
        std::find(apartByDesign.begin(), apartByDesign.end(), name) != apartByDesign.end())
      continue;
    Bytes mine = ReadWholeFile(entry.path());
    Bytes theirs = std::filesystem::exists(other) ? ReadWholeFile(other) : Bytes{};
    // The box score's banner is dated the day each file was written: the same day, unless
    // midnight fell between the game and the import.
    if (name == "BOX1.BOX" && mine.size() == theirs.size() && mine.size() > kBoxBannerAt + 10)
      std::copy_n(mine.begin() + kBoxBannerAt, 10, theirs.begin() + kBoxBannerAt);
    if (mine != theirs) apart.push_back(name);
  }
  EXPECT_EQ(apart, std::vector<std::string>{});
  // 1. The score records mark the game imported.
  const Bytes hostScores = ReadWholeFile(p.host.LeagueFile("SCORES"));
  const Bytes copyScores = ReadWholeFile(copy->LeagueFile("SCORES"));
  ASSERT_EQ(copyScores.size(), hostScores.size());
  for (long k = 1; k <= 2; ++k) {
    const GameScoreRecord host = RecordAt<GameScoreRecord>(hostScores, kScoresRecordLength, k);
    GameScoreRecord imported = RecordAt<GameScoreRecord>(copyScores, kScoresRecordLength, k);
    EXPECT_NE(host.ImportedMark, "Y");
    EXPECT_EQ(imported.ImportedMark, "Y");
    imported.ImportedMark = host.ImportedMark;
    EXPECT_EQ(imported, host) << "score record " << k;
  }
  // 2, 3. The teams' extras keep a copy of the players' injury games and of who left the
  // game as the host's last save of its game in progress found them; the league reads
  // neither there (the rosters hold the injuries, and they are the same files), and the
  // box file holds the game's own.
  const Bytes hostMiscs = ReadWholeFile(p.host.LeagueFile("TEAMMISC"));
  const Bytes copyMiscs = ReadWholeFile(copy->LeagueFile("TEAMMISC"));
  ASSERT_EQ(copyMiscs.size(), hostMiscs.size());
  for (long team = 1; team <= static_cast<long>(hostMiscs.size() / kTeamMiscRecordLength); ++team) {
    TeamMiscRecord host = RecordAt<TeamMiscRecord>(hostMiscs, kTeamMiscRecordLength, team);
    TeamMiscRecord imported = RecordAt<TeamMiscRecord>(copyMiscs, kTeamMiscRecordLength, team);
    host.PlayerInjuryWeeks = imported.PlayerInjuryWeeks;
    host.PlayerInjuredInGame = imported.PlayerInjuredInGame;
    EXPECT_TRUE(imported == host) << "team " << team;
    EXPECT_EQ(EncodeRecord(imported, kTeamMiscRecordLength), EncodeRecord(host, kTeamMiscRecordLength))
        << "team " << team;
  }
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

// Each window shown for the host's side closes on its own closing message, once.
void ExpectWatchesClosedByTheirNotices(const std::vector<std::string>& log, std::map<std::string, int>& shown) {
  const std::map<std::string, std::vector<std::string>> closers = {
      {"toss", {"COINFORMHIDE"}},
      {"penalty", {"PENALTY"}},
      {"challenge", {"REPLAY-NO-CHALLENGE", "CHALLENGE-RESULTS"}},
      // CLOCKENABLED: the host's defence passed, the client's own window takes over.
      {"clock", {"CLOCKDONE", "CLOCKENABLED"}}};
  std::map<std::string, bool> open;
  for (const std::string& entry : log) {
    const std::size_t space = entry.find(' ');
    const std::string verb = entry.substr(0, space);
    if (verb != "show" && verb != "close") continue;
    std::string rest = entry.substr(space + 1);
    const std::string window = rest.substr(0, rest.find(' '));
    if (verb == "show") {
      EXPECT_FALSE(open[window]) << window << " shown twice";
      open[window] = true;
      ++shown[window];
      continue;
    }
    const std::string by = rest.substr(rest.find(' ') + 1);
    const std::vector<std::string>& allowed = closers.at(window);
    EXPECT_NE(std::find(allowed.begin(), allowed.end(), by), allowed.end()) << window << " closed by " << by;
    open[window] = false;
  }
  for (const auto& [window, up] : open) EXPECT_FALSE(up) << window << " left open";
}

}  // namespace

TEST(HeadToHead, TheHostsDecisionsAreShownOnTheClientAndClosedByTheirNotices) {
  std::map<std::string, int> shown;
  int won = 0;
  int lost = 0;
  int flags = 0;
  for (std::uint64_t seed = 5; seed < 25 && (shown["penalty"] == 0 || won == 0 || lost == 0);
       ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TwoPrograms p(2, seed);
    p.hostSide.own.accept = seed % 2 == 0;
    p.hostSide.own.challenge = true;
    // The host's team wins the toss and chooses at its window.
    p.hostSide.tossWinner = 1;
    p.hostSide.tossWindow = true;
    p.Play();
    ASSERT_TRUE(p.client.done) << p.client.unreadable;
    EXPECT_TRUE(p.hostSide.refused.empty()) << p.hostSide.refused.front();
    ExpectWatchesClosedByTheirNotices(p.client.watchLog, shown);
    // The toss: the host's coach chose, the client watched the host's team win it.
    EXPECT_EQ(p.hostSide.own.tosses, 1);
    EXPECT_EQ(p.client.coach.tosses, 0);
    EXPECT_EQ(p.client.state.flow.CoinTossWinnerSlot, 1);
    ASSERT_GE(p.client.watchLog.size(), 2u);
    EXPECT_EQ(p.client.watchLog[0], "show toss");
    EXPECT_EQ(p.client.watchLog[1], "close toss COINFORMHIDE");
    ExpectCallListAwayWhilePenaltiesWait(p.client.watchLog);
    flags += p.client.userWindowsClosed;
    for (const std::string& finding : p.client.findings)
      ++(finding.rfind("The ruling on the field stands.", 0) == 0 ? lost : won);
    // The host's challenges counted alike on both machines.
    const TeamMiscRecord& host = p.host.teamSlots.TeamMiscs[1];
    const TeamMiscRecord& client = p.client.state.teamSlots.TeamMiscs[1];
    EXPECT_EQ(client.ChallengesMade[StatKind::Game], host.ChallengesMade[StatKind::Game]);
    EXPECT_EQ(client.ChallengesWon[StatKind::Game], host.ChallengesWon[StatKind::Game]);
  }
  EXPECT_GT(shown["toss"], 0);
  EXPECT_GT(shown["penalty"], 0);
  EXPECT_GT(shown["challenge"], 0);
  EXPECT_GT(won, 0);
  EXPECT_GT(lost, 0);
  EXPECT_GT(flags, 0);

  // The clock: the host's defence decides while the client's window waits red; the host's
  // offence decides after the client's defence passed.
  struct Case {
    const char* what;
    PlayPhase wanted;
    ClockAction host;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"the host's defence calls its timeout", PlayPhase::Offense, ClockAction::Timeout1,
       {"show clock", "close clock CLOCKDONE"}},
      {"the host's defence passes", PlayPhase::Offense, ClockAction::None, {"show clock", "close clock CLOCKENABLED"}},
      {"the client's defence passes, the host spikes", PlayPhase::Defense, ClockAction::Spike,
       {"show clock", "close clock CLOCKDONE"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MidGame g(k.wanted);
    g.hostSide.own.clock = k.host;
    g.client.watchLog.clear();
    g.host.decisions->ClockManagement(g.host);
    g.net.Pump();
    EXPECT_EQ(g.client.watchLog, k.log);
  }

  // A closing notice for a window already closed changes nothing.
  MidGame g(PlayPhase::Offense);
  g.client.watchLog.clear();
  for (MessageKind k : {MessageKind::CoinFormHide, MessageKind::Penalty, MessageKind::ReplayNoChallenge,
                        MessageKind::ClockDone}) {
    Bytes m = MakeMessage(k);
    if (k == MessageKind::Penalty) m = PenaltyMessage(true);
    g.hostSide.link.Send(m);
    g.net.Pump();
  }
  EXPECT_EQ(g.client.watchLog, std::vector<std::string>{});
  EXPECT_EQ(g.client.unreadable, "");
}

// A flag takes the client's call list away until it is decided, on either machine; a
// coach letting a ruling stand, on either machine, or the host's review's finding, puts
// the play-by-play panel away unless the user keeps it until he clicks.
TEST(HeadToHead, TheClientsCallListWaitsForEachPenaltyAndAReviewPutsThePanelAway) {
  enum class Step { Flag, HostDecides, Challenge, NoChallenge, Finding, LinkEnds };
  struct Case {
    const char* what;
    int decidingSlot;  // of the penalty and the challenge
    bool keepPanel;
    std::vector<Step> steps;
    std::vector<std::string> log;
  };
  const std::vector<Case> cases = {
      {"the host decides its penalty", 1, false, {Step::Flag, Step::HostDecides},
       {"list hide", "show penalty", "list show", "close penalty PENALTY"}},
      {"a second flag before the first is decided", 1, false, {Step::Flag, Step::Flag, Step::HostDecides},
       {"list hide", "show penalty", "list show", "close penalty PENALTY"}},
      {"the client decides its penalty", 2, false, {Step::Flag}, {"list hide", "decide penalty", "list show"}},
      {"the link ends while the host decides", 1, false, {Step::Flag, Step::LinkEnds},
       {"list hide", "show penalty", "list show"}},
      {"the host lets the ruling stand", 1, false, {Step::Challenge, Step::NoChallenge},
       {"show challenge", "close challenge REPLAY-NO-CHALLENGE", "pbp hide"}},
      {"the host lets the ruling stand, the panel kept", 1, true, {Step::Challenge, Step::NoChallenge},
       {"show challenge", "close challenge REPLAY-NO-CHALLENGE"}},
      {"the host's review", 1, false, {Step::Challenge, Step::Finding},
       {"show challenge", "pbp hide", "close challenge CHALLENGE-RESULTS"}},
      {"the host's review, the panel kept", 1, true, {Step::Challenge, Step::Finding},
       {"show challenge", "close challenge CHALLENGE-RESULTS"}},
      {"the client lets the ruling stand", 2, false, {Step::Challenge}, {"pbp hide"}},
      {"the client lets the ruling stand, the panel kept", 2, true, {Step::Challenge}, {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    MidGame g(PlayPhase::Offense);
    g.client.state.setup.Settings.AlwaysClickToHidePbp = k.keepPanel ? 1 : 0;
    g.host.lastPlay.PenaltyDecidingSlot = k.decidingSlot;
    g.host.lastPlay.ChallengingSlot = k.decidingSlot;
    g.host.lastPlay.BoothReview = false;
    g.client.watchLog.clear();
    for (Step step : k.steps) {
      switch (step) {
        case Step::Flag: g.hostSide.link.Send(RefereeMessage(g.host)); break;
        case Step::HostDecides: g.hostSide.link.Send(PenaltyMessage(true)); break;
        case Step::Challenge: g.hostSide.link.Send(DisplayChallengeMessage(g.host, "Pass complete.")); break;
        case Step::NoChallenge: g.hostSide.link.Send(MakeMessage(MessageKind::ReplayNoChallenge)); break;
        case Step::Finding:
          g.hostSide.link.Send(ChallengeResultsMessage("The ruling on the field stands."));
          break;
        case Step::LinkEnds: g.client.game.LinkEnded(); break;
      }
      g.net.Pump();
    }
    EXPECT_EQ(g.client.watchLog, k.log);
    EXPECT_EQ(g.client.unreadable, "");
  }
}

}  // namespace tolvane

namespace tolvane {

// The client's quarterback replaced on the game window's markers: the host has the new
// line-up before the next snap, its next play is his, and both box scores still agree.
TEST(HeadToHead, AQuickSubstitutionOnTheClientReachesTheHostBeforeTheNextSnap) {
  MidGame g(PlayPhase::Offense);
  ProgramState& c = g.client.state;
  const Situation& s = c.situation;
  const int slot = c.switches.ClientSlot;
  ASSERT_EQ(s.OffenseSlot, slot);
  // The quarterback's place and a quarterback who may take it.
  SubstitutionPlace at{slot, LineupSide::Offense, 0};
  int backup = 0;
  for (int place = 1; place <= 11 && backup == 0; ++place) {
    at.place = place;
    const int holder = PlaceHolder(c, at);
    if (holder == 0 || !coach::In(c.teamSlots.PositionCodes(slot, holder).offense, coach::kQuarterbacks)) continue;
    for (const SubstituteEntry& e : SubstituteCandidates(c, at))
      if (e.player != holder && coach::In(c.teamSlots.PositionCodes(slot, e.player).offense, coach::kQuarterbacks))
        backup = e.player;
  }
  ASSERT_NE(backup, 0) << "no second quarterback";
  const std::string name = TrimRight(c.teamSlots.Players(slot, backup).ShortName);
  g.hostSide.record = false;
  Substitute(c, at, backup);
  AfterQuickSub(c, c.rules, c.rng, *c.display, LineupSide::Offense);
  g.client.game.Install();
  SendSubstitutedLineup(c, c.playReports, LineupSide::Offense);
  g.net.Pump();
  // The host plays the client's team as the client now has it.
  const int number = g.host.situation.OffenseLineupNumber;
  EXPECT_EQ(g.host.teamSlots.OffenseLineups(number, at.place, slot), backup);
  EXPECT_EQ(LineupMessage(g.host, slot), LineupMessage(c, slot));
  // A pass: the new quarterback throws it.
  c.calls.PlayCall = OffenseCall::Short;
  g.client.game.SendCall(PlayPhase::Offense);
  g.net.Pump();
  EXPECT_EQ(g.host.calls.Passer, backup);
  bool named = false;
  for (const std::string& line : c.narration.PlayTextLines) named = named || line.find(name) != std::string::npos;
  EXPECT_TRUE(named) << name;
  PlayOn(g);
  ASSERT_TRUE(g.client.done);
  EXPECT_TRUE(g.hostSide.refused.empty()) << g.hostSide.refused.front();
  ASSERT_FALSE(g.display.box.empty());
  EXPECT_EQ(g.clientDisplay.box, g.display.box);
}

}  // namespace tolvane

namespace tolvane {

// The host's own side kicking at the toss: the client's window closes, and a moment later,
// the pointer busy meanwhile, the first play box follows. Receiving, it follows at once.
TEST(HeadToHead, TheHostsKickAtTheTossWaitsAMomentBeforeTheFirstPlayBox) {
  struct Waits : GameWaits {
    std::vector<Bytes>* sent = nullptr;
    std::vector<std::string> log;  // what was last sent when each wait came
    void Pause(double seconds) override {
      const std::string last = sent->empty() ? "" : std::string(sent->back().begin(), sent->back().begin() + 20);
      log.push_back("pause " + std::to_string(seconds).substr(0, 3) + " after " + TrimRight(last));
    }
    void Hourglass(bool on) override { log.push_back(on ? "busy" : "not busy"); }
  };
  for (bool receive : {true, false}) {
    SCOPED_TRACE(receive ? "receive" : "kick");
    TwoPrograms p(2);
    Waits waits;
    waits.sent = &p.hostSide.sent;
    p.host.waits = &waits;
    p.hostSide.record = true;
    p.hostSide.tossWinner = 1;
    p.hostSide.tossWindow = true;
    p.hostSide.own.receive = receive;
    p.Play();
    p.host.waits = &p.host.silentWaits;
    ASSERT_TRUE(p.client.done);
    const auto at = std::find(waits.log.begin(), waits.log.end(), "pause 1.5 after COINFORMHIDE");
    if (receive) {
      EXPECT_EQ(at, waits.log.end());
      continue;
    }
    ASSERT_NE(at, waits.log.end());
    ASSERT_NE(at, waits.log.begin());
    EXPECT_EQ(*(at - 1), "busy");
    ASSERT_NE(at + 1, waits.log.end());
    EXPECT_EQ(*(at + 1), "not busy");
  }
}

}  // namespace tolvane
