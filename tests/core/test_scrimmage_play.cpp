// The scrimmage play from snap to whistle: the ends before the snap, the phase after the
// play, the narration shown line by line, and real plays between computer coaches over
// many random situations.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/game/dispatcher.hpp"
#include "core/game/scrimmage_play.hpp"
#include "core/data/word_lists.hpp"
#include "core/narration/narration.hpp"
#include "support/coach_game.hpp"
#include "support/engine_routines.hpp"
#include "support/phase_words.hpp"
#include "support/sample_league.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct ShownLine {
  std::string text;
  int sound;
  bool flag;
};

class RecordingDisplay : public SilentGameDisplay {
 public:
  void ShowNarrationLine(int, const std::string& text, int soundCode, bool flag) override {
    lines.push_back({text, soundCode, flag});
  }
  void AnimatePlay(const Game&) override { ++animations; }
  std::vector<ShownLine> lines;
  int animations = 0;
};

class ScrimmagePlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Load(test::SampleRoster(1), test::SampleRoster(2));
    ProgramState& s = game.s;
    s.playRoutines = &routines;
    s.display = &display;
    s.rules.RulesYear = 2004;
    s.rules.LeagueRules.QuarterMinutes = 15;
    s.stats.PlayLogCount = 1;
    s.rng.Seed(99);
  }

  // A call of the offence's own choosing, with a basic defence.
  void Call(const std::string& call, int carrierPlace) {
    game.ClearOffense();
    game.ClearDefense();
    Calls& c = game.s.calls;
    c.PlayCall = test::CallOf(call);
    c.PlayKind = 1;
    c.BallCarrier = game.OffensePlayer(carrierPlace);
    c.DefenseCall = DefensivePlay::Basic;
    c.CoverageType = Coverage::Zone;
    game.s.situation.PlayCallMode = PlayPhase::Defense;
  }
  void Script(long k, long n) { game.s.rng.ScriptNumber(k, n); }

  test::CoachGame game;
  test::WatchedEngineRoutines routines;
  RecordingDisplay display;
};

TEST_F(ScrimmagePlayTest, ForcedTimeoutCancelsTheSnap) {
  ProgramState& s = game.s;
  s.switches.NoDisplayMode = false;
  s.situation.CoachTypes[1] = CoachKind::Human;
  game.Ball(1, 600, 2, 7, 55, 0);
  Call("DIVE", 1);
  Script(2, 1000);  // no wrong-way run
  Script(2, 250);
  Script(1, 100);   // the offence is made to call time
  Script(700, 700);
  Script(5, 10);
  RunPlay(s);
  EXPECT_EQ(s.situation.TimeoutsLeft[1], 2);
  EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s.flow.GameMessageText, "Hollis will have to call a timeout!");
  EXPECT_EQ(s.stats.PlayLogCount, 1);  // no row for a play that never was
  EXPECT_EQ(s.situation.Down, 2);
  EXPECT_EQ(s.situation.YardsToGo, 7);
  EXPECT_EQ(s.situation.YardsToGoal, 55);
  EXPECT_EQ(s.situation.QuarterClock, 600);
  EXPECT_EQ(routines.statsBooked, 0);
  EXPECT_EQ(s.lastPlay.MeasurementResult, Measurement::Short);  // the per-play reset has run
  EXPECT_EQ(s.situation.OffenseSlot, 1);
}

TEST_F(ScrimmagePlayTest, DelayOfGameIsAFoulAndNoPlay) {
  ProgramState& s = game.s;
  game.Ball(2, 400, 3, 4, 60, 0);
  Call("DELAY", 1);
  s.calls.PlayKind = 2;
  s.calls.DefenseCall = DefensivePlay::Delay;
  const int penalties = s.stats.PenaltiesBySlot[1];
  RunPlay(s);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s.situation.YardsToGoal, 65);  // five yards back
  EXPECT_EQ(s.situation.Down, 3);
  EXPECT_EQ(s.situation.YardsToGo, 9);
  EXPECT_EQ(s.situation.QuarterClock, 400);
  EXPECT_EQ(s.stats.PenaltiesBySlot[1], penalties + 1);
  EXPECT_EQ(routines.statsBooked, 0);
  // The play's row keeps its calls; the driver writes no penalty text for a delay.
  ASSERT_EQ(s.stats.PlayLogCount, 2);
  EXPECT_EQ(s.stats.PlayLog[2].ResultText, "");
}

TEST_F(ScrimmagePlayTest, PreSnapFoulEndsThePlayWithoutStatisticsOrClock) {
  ProgramState& s = game.s;
  int fouls = 0;
  for (int seed = 1; seed <= 3000 && fouls < 5; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    game.Ball(1, 600, 2, 6, 50, 0);
    Call("OFFTACKLE", 1);
    s.calls.RunSide = FieldSide::Right;
    const int booked = routines.statsBooked;
    const int rows = s.stats.PlayLogCount;
    routines.preSnapFoulSeen = false;
    RunPlay(s);
    if (!routines.preSnapFoulSeen) continue;
    ++fouls;
    SCOPED_TRACE(seed);
    EXPECT_EQ(routines.statsBooked, booked);
    EXPECT_EQ(s.situation.QuarterClock, 600);
    EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
    ASSERT_EQ(s.stats.PlayLogCount, rows + 1);
    const std::string result = s.stats.PlayLog[rows + 1].ResultText.str();
    EXPECT_TRUE(result.rfind("TOL Pen", 0) == 0) << result;
    EXPECT_LE(s.situation.Down, 2);  // the down is played again from the new spot, or a first down
    EXPECT_NE(s.situation.YardsToGoal, 50);
  }
  EXPECT_EQ(fouls, 5);
}

TEST_F(ScrimmagePlayTest, SafetyInRegulationGivesTheFreeKick) {
  ProgramState& s = game.s;
  bool safety = false;
  for (int seed = 1; seed <= 20 && !safety; ++seed) {
    SetUp();
    s.rng.Seed(seed);
    game.Ball(2, 600, 1, 10, 95, 0);
    Call("TAKESAFETY", 6);
    const int before = s.situation.ScoreBySlot[2];
    RunPlay(s);
    if (s.situation.PlayCallMode != PlayPhase::Punt) continue;  // a busted snap now and then
    safety = true;
    EXPECT_EQ(s.situation.YardsToGoal, 80);
    EXPECT_EQ(s.situation.OffenseSlot, 1);  // the side scored on kicks from its own 20
    EXPECT_EQ(s.situation.DefenseSlot, 2);
    EXPECT_EQ(s.situation.ScoreBySlot[2], before + 2);
    EXPECT_FALSE(s.switches.GameOver);
  }
  EXPECT_TRUE(safety);
}

TEST_F(ScrimmagePlayTest, SafetyInOvertimeEndsTheGameAtOnce) {
  ProgramState& s = game.s;
  bool safety = false;
  for (int seed = 1; seed <= 20 && !safety; ++seed) {
    SetUp();
    s.rng.Seed(seed);
    s.switches.GameOver = false;
    game.Ball(5, 600, 1, 10, 95, 0);
    Call("TAKESAFETY", 6);
    RunPlay(s);
    if (!s.switches.GameOver) continue;
    safety = true;
    // Over at once: no next phase, and the play's values are still there.
    EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Defense);
    EXPECT_TRUE(s.lastPlay.SafetyFlag);
  }
  EXPECT_TRUE(safety);
}

TEST_F(ScrimmagePlayTest, NextPhaseAfterThePlay) {
  ProgramState& s = game.s;
  LastPlay& p = s.lastPlay;
  Calls& c = s.calls;
  struct Case {
    const char* call;
    bool touchdown;
    bool safety;
    const char* phase;
  };
  const Case cases[] = {
      {"DIVE", false, false, "OFFENSE"},          {"DIVE", true, false, "EXTRAPOINT"},
      {"FAKERUN-HOLDER", true, false, "EXTRAPOINT"}, {"FAKEPASS", false, false, "OFFENSE"},
      {"STARTHALF", false, false, "KICKOFF"},      {"KICKOFF", false, false, "KICKRETURN"},
      {"DIVE", false, true, "PUNT"},
      // A safety on a fake kick is still followed by the free kick.
      {"FAKERUN", false, true, "PUNT"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.call) + (k.touchdown ? " touchdown" : "") + (k.safety ? " safety" : ""));
    game.Ball(1, 600, 2, 5, 40, 0);
    c.PlayCall = test::CallOf(k.call);
    p.TouchdownFlag = k.touchdown;
    p.SafetyFlag = k.safety;
    EXPECT_TRUE(SetNextPhase(s));
    EXPECT_EQ(s.situation.PlayCallMode, test::PhaseOf(k.phase));
    EXPECT_EQ(s.situation.YardsToGoal, k.safety ? 80 : 40);
    EXPECT_TRUE(s.flow.PhaseChangeMark);
  }

  // Overtime has begun: a pro league kicks off, a college league does not.
  p.TouchdownFlag = p.SafetyFlag = false;
  c.PlayCall = OffenseCall::Dive;
  game.Ball(5, 900, 1, 10, 40, 0);
  s.flow.OvertimeBegun = true;
  EXPECT_TRUE(SetNextPhase(s));
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_FALSE(s.flow.OvertimeBegun);
  s.rules.LeagueType = LeagueKind::College;
  s.flow.OvertimeBegun = true;
  EXPECT_TRUE(SetNextPhase(s));
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);

  // A safety in overtime ends the game.
  p.SafetyFlag = true;
  s.situation.PlayCallMode = PlayPhase::Defense;
  EXPECT_FALSE(SetNextPhase(s));
  EXPECT_TRUE(s.switches.GameOver);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Defense);
}

TEST_F(ScrimmagePlayTest, CollegeOvertimePossessionsStartAtThe25) {
  ProgramState& s = game.s;
  s.rules.LeagueType = LeagueKind::College;
  game.Ball(5, 700, 3, 4, 60, 0);
  s.situation.PlayCallMode = PlayPhase::Kickoff;
  EndScrimmagePlay(s);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s.situation.Down, 1);
  EXPECT_EQ(s.situation.YardsToGo, 10);
  EXPECT_EQ(s.situation.YardsToGoal, 25);

  // The last play of a tied fourth quarter starts the overtime with the first possession.
  s.switches.GameOver = false;
  s.situation.OvertimePossessions.fill(0);
  game.Ball(4, 2, 1, 10, 60, 0);
  s.situation.ScoreBySlot.fill(17);
  Call("QBKNEEL", 6);
  RunPlay(s);
  EXPECT_FALSE(s.switches.GameOver);
  EXPECT_EQ(s.situation.Quarter, 5);
  EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s.situation.Down, 1);
  EXPECT_EQ(s.situation.YardsToGo, 10);
  EXPECT_EQ(s.situation.YardsToGoal, 25);
  EXPECT_NE(s.situation.OffenseSlot, s.situation.DefenseSlot);
}

TEST_F(ScrimmagePlayTest, TheTwoSidesAlwaysDiffer) {
  ProgramState& s = game.s;
  s.situation.OffenseSlot = 2;
  s.situation.DefenseSlot = 2;
  EndScrimmagePlay(s);
  EXPECT_EQ(s.situation.OffenseSlot, 1);
  EXPECT_EQ(s.situation.DefenseSlot, 2);

  s.situation.OffenseSlot = 1;
  s.situation.DefenseSlot = 0;
  EndScrimmagePlay(s);
  EXPECT_EQ(s.situation.OffenseSlot, 1);
  EXPECT_EQ(s.situation.DefenseSlot, 2);

  // A play that starts with both sides the same is played by the side the defence is not.
  game.Ball(1, 600, 1, 10, 60, 0);
  Call("DIVE", 1);
  s.situation.OffenseSlot = 2;
  s.situation.DefenseSlot = 2;
  RunPlay(s);
  EXPECT_NE(s.situation.OffenseSlot, s.situation.DefenseSlot);
}

TEST_F(ScrimmagePlayTest, NarrationShownLineByLineWithTheFlag) {
  ProgramState& s = game.s;
  s.switches.NoDisplayMode = false;
  NarrationState& n = s.narration;
  StartPlayLines(n);
  n.PbpLineCount = 3;
  n.PlayTextLines[1] = "  Hollis drops back ";
  n.PlayTextLines[2] = "he throws";
  n.PlayTextLines[3] = "caught!";
  n.LineSoundCodes[2] = kSoundPass;
  s.lastPlay.PenaltyFlagLine = 2;
  s.situation.YardsToGoal = 40;
  s.lastPlay.PlayYards = 12;

  ShowPlayByPlay(s);
  ASSERT_EQ(display.lines.size(), 3u);
  EXPECT_EQ(display.lines[0].text, "Hollis drops back");
  EXPECT_FALSE(display.lines[0].flag);
  EXPECT_TRUE(display.lines[1].flag);
  EXPECT_EQ(display.lines[1].sound, kSoundNone);  // sound effects are off
  EXPECT_EQ(display.animations, 0);

  display.lines.clear();
  s.setup.Settings.SoundEffects = 1;
  s.setup.Settings.ShowVideo = 1;
  n.LineSoundCodes[2] = kSoundPass;
  s.lastPlay.PenaltyFlagLine = 0;
  ShowPlayByPlay(s);
  ASSERT_EQ(display.lines.size(), 3u);
  EXPECT_EQ(display.lines[1].sound, kSoundPass);
  EXPECT_TRUE(std::none_of(display.lines.begin(), display.lines.end(), [](const ShownLine& l) { return l.flag; }));
  EXPECT_EQ(display.animations, 1);
  EXPECT_FALSE(n.PbpReplaying);

  // Nothing is shown in a game without display.
  display.lines.clear();
  s.switches.NoDisplayMode = true;
  ShowPlayByPlay(s);
  EXPECT_TRUE(display.lines.empty());
}

TEST_F(ScrimmagePlayTest, AShownPlayIsNarratedAndShown) {
  ProgramState& s = game.s;
  s.switches.NoDisplayMode = false;
  int shownPlays = 0;
  for (int n = 0; n < 40; ++n) {
    game.Ball(1, 800, 1, 10, 70, 0);
    game.CallOffense();
    if (s.situation.PlayCallMode != PlayPhase::Offense) continue;  // the coach went for a kick
    game.CallDefense();
    display.lines.clear();
    const int rows = s.stats.PlayLogCount;
    routines.preSnapFoulSeen = false;
    RunPlay(s);
    // A forced timeout or a foul before the snap: no play to tell.
    if (s.stats.PlayLogCount == rows || routines.preSnapFoulSeen) continue;
    ++shownPlays;
    EXPECT_FALSE(display.lines.empty());
    EXPECT_LE(static_cast<int>(display.lines.size()), s.narration.PbpLineCount);
  }
  EXPECT_GT(shownPlays, 30);
}

// Real plays called by the computer coaches of two sample-league teams, in random
// situations, shown and not shown.
TEST(ScrimmagePlayPropertyTest, PlaysAlwaysEndInAValidSituation) {
  test::SampleLeague league(2, 17);
  ProgramState& s = *league.state;
  test::LoadLeagueTeam(s, 1, 1);
  test::LoadLeagueTeam(s, 2, 2);
  test::WatchedEngineRoutines routines;
  s.playRoutines = &routines;
  s.rules.RulesYear = 2004;
  s.rules.LeagueRules.AllowAudibles = 1;
  s.switches.GameInProgress = true;
  s.switches.GameStarted = true;
  s.switches.GameType = GameKind::League;
  s.stats.PlayLogCount = 1;
  s.rng.SetFixedSeed(true);

  int plays = 0, kneels = 0, passes = 0, runs = 0, flagged = 0;
  for (int seed = 1; seed <= 1500; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    Situation& sit = s.situation;
    s.switches.GameOver = false;
    s.switches.NoDisplayMode = seed % 3 != 0;
    sit.CoachTypes[1] = CoachKind::Computer;
    sit.CoachTypes[2] = seed % 5 == 0 ? CoachKind::Human : CoachKind::Computer;
    sit.OffenseSlot = static_cast<int>(s.RandomNumber(2));
    sit.DefenseSlot = 3 - sit.OffenseSlot;
    sit.Quarter = static_cast<int>(s.RandomNumber(5));
    sit.QuarterClock = static_cast<int>(s.RandomNumber(900));
    sit.GameSecondsLeft = sit.Quarter >= 4 ? sit.QuarterClock : 900 * (4 - sit.Quarter) + sit.QuarterClock;
    sit.Down = static_cast<int>(s.RandomNumber(4));
    sit.YardsToGoal = static_cast<int>(s.RandomNumber(99));
    sit.YardsToGo = std::min(static_cast<int>(s.RandomNumber(20)), sit.YardsToGoal);
    sit.ScoreBySlot[1] = static_cast<int>(s.RandomNumber(40)) - 1;
    sit.ScoreBySlot[2] = static_cast<int>(s.RandomNumber(40)) - 1;
    sit.TimeoutsLeft[1] = static_cast<int>(s.RandomNumber(4)) - 1;
    sit.TimeoutsLeft[2] = static_cast<int>(s.RandomNumber(4)) - 1;
    sit.DrivePlays = static_cast<int>(s.RandomNumber(12)) - 1;
    sit.TryState = Try::None;
    s.rules.LeagueType = seed % 7 == 0 ? LeagueKind::College : LeagueKind::Pro;
    s.weather.FieldConditionFactor = seed % 4 == 0 ? -0.8 : 0.1;

    // The calls as the play box gets them from the computer coaches.
    sit.PlayCallMode = PlayPhase::Offense;
    s.calls.PlayCall = OffenseCall::None;
    s.calls.PlayKind = 0;
    routines.CallOffensePlay(s, s.rules, s.rng);
    const OffenseCall call = s.calls.PlayCall;
    if (IsOneOf(call, {OffenseCall::Punt, OffenseCall::FieldGoalTry, OffenseCall::FieldGoal})
        || sit.PlayCallMode != PlayPhase::Offense) continue;
    sit.PlayCallMode = PlayPhase::Defense;
    routines.CallDefensePlay(s, s.rng);

    SCOPED_TRACE("seed " + std::to_string(seed) + " call " + std::string(OffenseCallWord(call)));
    routines.flagSeen = false;
    RunPlay(s);
    ++plays;
    if (call == OffenseCall::QbKneel) ++kneels;
    if (IsRunCall(call)) ++runs;
    else ++passes;

    ASSERT_TRUE(ValidSlot(sit.OffenseSlot));
    ASSERT_TRUE(ValidSlot(sit.DefenseSlot));
    ASSERT_NE(sit.OffenseSlot, sit.DefenseSlot);
    ASSERT_GE(sit.YardsToGoal, 0);
    ASSERT_LE(sit.YardsToGoal, 100);
    if (!s.switches.GameOver) {
      ASSERT_GE(sit.Down, 1);
      // A touchdown ends the series as it stands: one scored on fourth down with a gain
      // of exactly the yards to go that the chains measure short leaves the fifth down
      // until the try and the kickoff after it.
      ASSERT_LE(sit.Down, sit.PlayCallMode == PlayPhase::ExtraPoint ? 5 : 4);
    }
    ASSERT_FALSE(sit.PlayCallMode == PlayPhase::None);
    if (call == OffenseCall::QbKneel) {
      ASSERT_FALSE(routines.flagSeen);
    }
    if (routines.flagSeen) ++flagged;
    ASSERT_FALSE(routines.flagOnBlockedPunt);
  }
  EXPECT_GT(plays, 1000);
  EXPECT_GT(kneels, 0);
  // Both kinds of play in numbers: the random situations give about 300 runs and 850
  // passes among them.
  EXPECT_GT(passes, 300);
  EXPECT_GT(runs, 250);
  EXPECT_GT(flagged, 20);
}

}  // namespace
}  // namespace tolvane
