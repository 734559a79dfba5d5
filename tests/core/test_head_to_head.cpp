// A head-to-head game between two programs on an in-memory link: the host runs the game,
// the client's computer coach calls for its team, and both end with the same game. Then
// the host's checks on what a client sends, one hostile message at a time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/game/engine_routines.hpp"
#include "core/gamescreen/head_to_head_client.hpp"
#include "core/gamescreen/head_to_head_host.hpp"
#include "core/gamescreen/internet_game_setup.hpp"
#include "core/network/call_messages.hpp"
#include "core/network/game_links.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/network/host_messages.hpp"
#include "core/network/memory_network.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/game_leaders.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

struct HostSide : HostLinkEvents, HostGameOutput {
  MemoryNetwork& net;
  ProgramState& state;
  HostLink link;
  SilentGameDecisions own;
  std::unique_ptr<HostGame> game;
  std::vector<std::string> refused;
  std::vector<Bytes> sent;
  bool lost = false;
  bool record = false;
  bool pieces = false;  // the stream cut into pieces of 1 to 7 bytes, as a relay might

  HostSide(MemoryNetwork& n, ProgramState& s) : net(n), state(s), link(n, *this) {}

  void CallerNamed(const std::string&) override { link.Accept(); }
  void CallerLeft(const std::string&) override {}
  void OpponentLost(const std::string&) override {
    lost = true;
    if (game) game->LinkLost();
  }
  void GameReady() override { KickOffHostGame(state); }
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
  std::string unreadable;
  bool done = false;
  bool lost = false;
  bool pieces = false;

  explicit ClientSide(MemoryNetwork& n) : link(n, *this), game(state, *this, true) {
    state.run.OwnRoutines = std::make_shared<EngineRoutines>();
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
  void MessageReceived(const Frame& frame) override { game.Handle(frame); }
  void Send(std::span<const Byte> message) override {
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
  void GameDone() override { done = true; }
};

constexpr const char* kBoxDate = "Sunday, January 4, 2026";

// The host's engine, counting the ends of games.
struct CountingRoutines : EngineRoutines {
  void FinishGame(ProgramState& state) override {
    ++finishes;
    EngineRoutines::FinishGame(state);
  }
  int finishes = 0;
};

// The host's game window, keeping the box score its game-over window shows.
struct GameOverDisplay : SilentGameDisplay {
  void ShowGameOverWindow(Game& game) override { box = BoxScoreLines(game, BoxScoreStyle::Traditional, kBoxDate); }
  std::vector<std::string> box;
};

// Two programs: the host's sample league, and a client that calls it.
struct TwoPrograms {
  test::TempFolder folder;
  std::unique_ptr<ProgramState> hostOwned;
  ProgramState& host;
  CountingRoutines routines;
  GameOverDisplay display;
  MemoryNetwork net;
  HostSide hostSide;
  ClientSide client;

  explicit TwoPrograms(int clientSlot, std::uint64_t seed = 5)
      : hostOwned(test::OpenSampleLeague(folder.path(), 2, 3)), host(*hostOwned), hostSide(net, host), client(net) {
    host.leagueRng.Seed(seed);
    host.leagueRng.SetFixedSeed(true);
    host.playRoutines = &routines;
    host.display = &display;
    client.state.rules = host.rules;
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
    // The game is saved once, and the client's box score is the host's.
    EXPECT_EQ(p.routines.finishes, 1);
    const std::vector<std::string>& hostBox = p.display.box;
    const std::vector<std::string> clientBox = BoxScoreLines(p.client.state, BoxScoreStyle::Traditional, kBoxDate);
    // The heading, the scoring summary and the team statistics are the host's line for line.
    // (Still apart: the teams' records after the game, the last period's column, the
    // challenge line and the order of the injuries.)
    ASSERT_FALSE(hostBox.empty());
    EXPECT_EQ(clientBox.front(), hostBox.front());
    for (const std::string& line : hostBox) {
      const bool scoring = line.size() > 2 && line[0] >= '1' && line[0] <= '7' && line[1] == ' ';
      const bool totals = line.rfind("First Downs", 0) == 0 || line.rfind("Rushes", 0) == 0 ||
                          line.rfind("Passes", 0) == 0 || line.rfind("Sacked", 0) == 0 ||
                          line.rfind("Penalties", 0) == 0 || line.rfind("Turnovers", 0) == 0 ||
                          line.rfind("Time", 0) == 0 || line.rfind("Third Down", 0) == 0 ||
                          line.rfind("Fourth Down", 0) == 0 || line.rfind("Net Offense", 0) == 0;
      if (scoring || totals)
        EXPECT_NE(std::find(clientBox.begin(), clientBox.end(), line), clientBox.end()) << line;
    }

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

}  // namespace
}  // namespace tolvane
