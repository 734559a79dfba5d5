// Penalties: the flags before the snap and after the play, the foul tables, half the
// distance to the goal, the accept-or-decline decisions and the booking of a penalty.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/data/numbers.hpp"
#include "core/game/downs.hpp"
#include "core/game/penalties.hpp"
#include "core/game/personnel.hpp"
#include "support/game_doubles.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"
#include "support/penalty_words.hpp"

namespace tolvane {
namespace {

// A game at first and ten from midfield, computer against computer without display.
// Offence slot 1 (players 1..11 at places 1..11), defence slot 2 (players 12..22).
struct PenaltyGame {
  std::unique_ptr<ProgramState> owned = test::TwoTeamState();
  ProgramState& state = *owned;
  test::StandInRoutines routines;
  Situation& s = state.situation;
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  Random& rng = state.rng;

  PenaltyGame() {
    state.playRoutines = &routines;
    state.switches.NoDisplayMode = true;
    s.OffenseSlot = 1;
    s.DefenseSlot = 2;
    s.QuarterClock = 600;
    s.GameSecondsLeft = 3000;
    s.YardsToGoal = 60;
    c.CoverageType = Coverage::Man;
    c.Passer = 6;
    RunPlay(0);
  }

  // The offender candidates drawn in the plainest way: the lineman at place 6 + `lineman`,
  // no match-ups, the first back, and the first defensive lineman, linebacker and back.
  void ScriptCandidates(long lineman = 1) {
    rng.ScriptNumber(lineman, 5);
    rng.ScriptNumber(10, 10);  // not drawn again
    rng.ScriptNumber(2, 3);    // no match-ups
    rng.ScriptNumber(1, 5);    // back
    for (int i = 0; i < 3; ++i) {
      rng.ScriptNumber(1, 4);  // defensive lineman, linebacker, defensive back
      rng.ScriptNumber(2, 2);  // not drawn again
    }
  }

  void Call(FoulKind kind) {
    p.PenaltyKind = kind;
    CallPenalty(state);
  }

  void RunPlay(int gain, int tackler = 16) {
    c.PlayKind = 1;
    c.PlayCall = OffenseCall::Dive;
    c.BallCarrier = 1;
    p.PassOutcome = Pass::None;
    p.PlayYards = gain;
    p.Tackler = tackler;
  }
  void PassPlay(const std::string& outcome, int gain, int airYards) {
    c.PlayKind = 2;
    c.PlayCall = OffenseCall::Medium;
    c.BallCarrier = 3;
    p.PassOutcome = test::PassOf(outcome);
    p.PlayYards = gain;
    p.AirYards = airYards;
    p.Tackler = 19;
  }
};

struct PenaltyTest : ::testing::Test, PenaltyGame {};

// ---- half the distance ------------------------------------------------------------------------

TEST_F(PenaltyTest, HalfTheDistanceNearEitherGoal) {
  struct Case {
    int toGoal, gain, yards;
    bool added, pilingOn;
    int expected;
  } defence[] = {
      {1, 0, 5, false, false, 0},  // at the 1 the ball does not move
      {1, 0, 15, true, false, 0},
      {8, 0, 5, false, false, 4},  // 5 inside the 10
      {10, 0, 5, false, false, 5},
      {15, 0, 10, false, false, 8},   // 10 inside the 20
      {20, 0, 15, false, false, 10},  // 15 at the 20 becomes 10
      {29, 0, 15, false, false, 15},
      {60, 0, 15, false, false, 15},
      {40, 15, 15, true, false, 13},  // added: from the end of the play, 25 to go
      {20, 19, 15, true, false, 0},   // added at the 1: nothing left to give
      {20, -5, 15, true, false, 10},  // after a loss: from the spot
      {10, -8, 15, false, true, 15},  // piling on after a sack
      {5, -3, 15, false, true, 4},
  };
  for (const Case& k : defence) {
    s.YardsToGoal = k.toGoal;
    p.PlayYards = k.gain;
    EXPECT_EQ(DefensiveFoulYards(state, k.yards, k.added, k.pilingOn), k.expected)
        << "defence at " << k.toGoal << ", gain " << k.gain << ", yards " << k.yards;
  }
  struct OffenceCase {
    int toGoal, yards, expected;
  } offence[] = {
      {98, -10, -1},   // at the offence's own 2: half the distance
      {99, -10, 0},    // at its own 1: nothing
      {96, -5, -2},    // the yards would reach the goal line
      {85, -10, -8},   // 10 inside its own 20
      {75, -15, -13},  // 15 inside its own 30
      {50, -10, -10},
      {50, -15, -15},
      {80, -10, -10},
  };
  for (const OffenceCase& k : offence) {
    s.YardsToGoal = k.toGoal;
    EXPECT_EQ(OffensiveFoulYards(state, k.yards), k.expected) << "offence at " << k.toGoal << ", yards " << k.yards;
  }
}

// ---- enforcement through the call -----------------------------------------------------------

TEST_F(PenaltyTest, DefensiveFoulAtTheOneMovesNothingAndReplaysTheDown) {
  s.YardsToGoal = 1;
  s.YardsToGo = 1;
  s.Down = 3;
  ScriptCandidates();
  rng.ScriptNumber(11, 1000);  // 12 men on the field
  Call(FoulKind::Defense);
  EXPECT_EQ(p.PenaltyText, "Team - Defense 12 Men On Field");
  EXPECT_EQ(p.FlaggedPenaltyName, "Defense 12 Men On Field");
  EXPECT_EQ(p.PenaltyDecidingSlot, 1);
  EXPECT_EQ(p.PenaltyDecision, PenaltyChoice::Accept);
  EXPECT_TRUE(p.PenaltyEnforced);
  EXPECT_TRUE(p.ClockStops);
  EXPECT_EQ(p.PenaltyYards, 0);
  EXPECT_EQ(state.stats.PenaltiesBySlot[2], 1);
  EXPECT_EQ(state.stats.PenaltyYardsBySlot[2], 0);
  UpdateDownAndDistance(state);
  EXPECT_EQ(s.YardsToGoal, 1);
  EXPECT_EQ(s.Down, 3);
}

TEST_F(PenaltyTest, FifteenYardsAddedAtTheTwentyBecomeTen) {
  s.YardsToGoal = 20;
  ScriptCandidates();
  rng.ScriptNumber(56, 1000);  // unsportsmanlike
  Call(FoulKind::Defense);
  EXPECT_EQ(p.PenaltyText, "Last12 - Defense Unsportsmanlike");
  EXPECT_EQ(p.PenaltyYards, 10);
  EXPECT_TRUE(p.PenaltyAddedToPlay);
  EXPECT_TRUE(p.PenaltyAutoFirstDown);
  EXPECT_EQ(state.stats.PenaltyYardsBySlot[2], 10);
  UpdateDownAndDistance(state);
  EXPECT_EQ(s.YardsToGoal, 10);
  EXPECT_EQ(s.Down, 1);
  EXPECT_EQ(s.YardsToGo, 10);
}

TEST(PenaltyEnforcement, OffensiveHoldingNearItsOwnGoalIsHalfTheDistance) {
  for (auto [toGoal, yards] : {std::pair{98, -1}, std::pair{99, 0}, std::pair{50, -10}}) {
    PenaltyGame g;
    g.s.YardsToGoal = toGoal;
    g.s.Down = 2;
    g.RunPlay(4);
    g.ScriptCandidates();
    g.rng.ScriptNumber(1, 1000);  // holding
    g.Call(FoulKind::Offense);
    EXPECT_EQ(g.p.PenaltyText, "Last7 - Offense Holding") << toGoal;
    EXPECT_EQ(g.p.PenaltyYards, yards) << toGoal;
    EXPECT_EQ(g.p.PenaltyDecidingSlot, 2);
    EXPECT_EQ(g.p.PenaltyDecision, PenaltyChoice::Accept) << toGoal;
    EXPECT_FALSE(g.p.PlayStands);
    EXPECT_EQ(g.p.PlayYards, 0);
    EXPECT_EQ(g.state.stats.PenaltiesBySlot[1], 1);
    EXPECT_EQ(g.state.stats.PenaltyYardsBySlot[1], -yards);
    UpdateDownAndDistance(g.state);
    EXPECT_EQ(g.s.YardsToGoal, toGoal - yards) << toGoal;
    EXPECT_EQ(g.s.Down, 2) << toGoal;  // the down is played again
  }
}

TEST_F(PenaltyTest, OffsettingFoulsCarryNoYardsAndReplayTheDown) {
  s.Down = 2;
  s.YardsToGo = 7;
  PassPlay("C", 12, 8);
  p.OffsettingFouls = true;
  Call(FoulKind::Defense);
  EXPECT_EQ(p.PenaltyText, "Offsetting Penalties");
  EXPECT_EQ(p.PenaltyOffenderName, "");
  EXPECT_EQ(p.PenaltyYards, 0);
  EXPECT_TRUE(p.PenaltyAutoAccept);
  EXPECT_EQ(p.PenaltyDecision, PenaltyChoice::Accept);
  EXPECT_FALSE(p.PlayStands);
  EXPECT_EQ(p.PlayYards, 0);
  EXPECT_FALSE(p.OffsettingFouls);  // they belong to this flag only
  UpdateDownAndDistance(state);
  EXPECT_EQ(s.Down, 2);
  EXPECT_EQ(s.YardsToGo, 7);
  EXPECT_EQ(s.YardsToGoal, 60);

  // The next penalty, as a kick play would call it, is an ordinary one again.
  s.Down = 1;
  RunPlay(2);
  ScriptCandidates();
  rng.ScriptNumber(11, 1000);
  Call(FoulKind::Defense);
  EXPECT_EQ(p.FlaggedPenaltyName, "Defense 12 Men On Field");
}

TEST_F(PenaltyTest, DefensiveFoulOnAnInterceptionIsAcceptedAndUndoesIt) {
  PassPlay("I", 0, 20);
  p.InterceptionSpot = 45;
  p.InterceptionReturnYards = 30;
  p.Interceptor = 20;
  p.Tackler = 0;
  s.CoachTypes[1] = CoachKind::Human;  // no computer coach's choice: the rule itself accepts
  ScriptCandidates();
  rng.ScriptNumber(1, 5);      // nobody tackled: the defensive lineman may be named
  rng.ScriptNumber(11, 1000);  // 12 men
  Call(FoulKind::Defense);
  EXPECT_TRUE(p.PenaltyAutoAccept);
  EXPECT_EQ(p.PenaltyDecision, PenaltyChoice::Accept);
  EXPECT_TRUE(p.PenaltyEnforced);
  EXPECT_NE(p.PassOutcome, Pass::Intercepted);
  EXPECT_FALSE(p.PlayStands);
  UpdateDownAndDistance(state);
  EXPECT_EQ(s.OffenseSlot, 1);  // the offence keeps the ball
  EXPECT_EQ(s.YardsToGoal, 55);
  EXPECT_EQ(s.Down, 1);
  EXPECT_EQ(s.YardsToGo, 5);
}

TEST_F(PenaltyTest, PreSnapFoulsAreEnforcedAtOnceWithoutPlayStatistics) {
  // Delay of game at the offence's own 4: half the distance, 2 yards; the down stays.
  s.YardsToGoal = 96;
  s.Down = 3;
  s.YardsToGo = 4;
  s.DriveYards = 10;
  c.PlayCall = OffenseCall::Delay;
  ScriptCandidates();
  EXPECT_TRUE(CheckPreSnapFlag(state));
  EXPECT_EQ(p.PenaltyKind, FoulKind::OffensePreSnap);
  EXPECT_EQ(p.PenaltyText, "Team - Offense Delay Of Game");
  EXPECT_EQ(p.PenaltyYards, 2);
  EXPECT_TRUE(p.PenaltyAutoAccept);
  EXPECT_FALSE(p.FlagOnPlay);
  EXPECT_EQ(s.YardsToGoal, 98);
  EXPECT_EQ(s.YardsToGo, 6);
  EXPECT_EQ(s.Down, 3);
  EXPECT_EQ(s.DriveYards, 8);
  EXPECT_EQ(state.stats.PenaltiesBySlot[1], 1);
  EXPECT_EQ(state.stats.PenaltyYardsBySlot[1], 2);
  EXPECT_TRUE(routines.totals.empty());

  // At its own 1 it costs nothing.
  s.YardsToGoal = 99;
  EXPECT_TRUE(CheckPreSnapFlag(state));
  EXPECT_EQ(p.PenaltyYards, 0);
  EXPECT_EQ(s.YardsToGoal, 99);

  // Encroachment at the 7 is 4 yards and a first down with 4 to go: goal to go at the 3.
  c.PlayCall = OffenseCall::Dive;
  s.YardsToGoal = 7;
  s.YardsToGo = 4;
  s.Down = 3;
  rng.ScriptNumber(15, 656);
  ScriptCandidates();
  rng.ScriptNumber(50, 100);  // by the defensive lineman
  EXPECT_TRUE(CheckPreSnapFlag(state));
  EXPECT_EQ(p.PenaltyText, "Last12 - Defense Encroachment");
  EXPECT_EQ(p.PenaltyYards, 4);
  EXPECT_EQ(s.YardsToGoal, 3);
  EXPECT_EQ(s.Down, 1);
  EXPECT_EQ(s.YardsToGo, 3);
  EXPECT_EQ(state.stats.PenaltiesBySlot[2], 1);
  EXPECT_EQ((routines.totals[{TeamGameTotal::FirstDowns, 1}]), 1);
  EXPECT_EQ(state.teamSlots.TeamMiscs[1].PenaltyFirstDowns[StatKind::Game], 1);

  // At the 1 encroachment moves nothing.
  s.YardsToGoal = 1;
  s.YardsToGo = 1;
  rng.ScriptNumber(15, 656);
  EXPECT_TRUE(CheckPreSnapFlag(state));
  EXPECT_EQ(p.PenaltyYards, 0);
  EXPECT_EQ(s.YardsToGoal, 1);
}

TEST(PreSnapFlag, DrawnKindsAndTheirConditions) {
  struct Case {
    const char* name;
    long draw;
    std::function<void(PenaltyGame&)> set;
    FoulKind kind;  // None: no foul
  } cases[] = {
      {"offence's band", 5, {}, FoulKind::OffensePreSnap},
      {"defence's band", 15, {}, FoulKind::DefensePreSnap},
      {"no foul", 400, {}, FoulKind::None},
      {"hurry-up not asked for", 25, {}, FoulKind::None},
      {"hurry-up asked for", 25, [](PenaltyGame& g) { g.state.switches.HurryUpRequested = true; }, FoulKind::OffensePreSnap},
      {"fast pace", 60, [](PenaltyGame& g) { g.state.flow.OffensePaces[1] = 1; }, FoulKind::OffensePreSnap},
      {"normal pace", 60, {}, FoulKind::None},
      {"audible", 200, [](PenaltyGame& g) { g.p.AudibleCalled = true; }, FoulKind::OffensePreSnap},
      {"fourth and short, but the clock is nearly out", 100,
       [](PenaltyGame& g) {
         g.s.Down = 4;
         g.s.YardsToGo = 3;
         g.s.YardsToGoal = 30;
         g.s.GameSecondsLeft = 100;
       },
       FoulKind::None},
  };
  for (const Case& k : cases) {
    PenaltyGame g;
    if (k.set) k.set(g);
    g.rng.ScriptNumber(k.draw, 656);
    const bool foul = k.kind != FoulKind::None;
    EXPECT_EQ(CheckPreSnapFlag(g.state), foul) << k.name;
    if (foul) {
      EXPECT_EQ(g.p.PenaltyKind, k.kind) << k.name;
    }
  }
}

TEST_F(PenaltyTest, NoPreSnapDrawOnAKneelATwoPointTryOrInCollegeOvertime) {
  auto noDraw = [&](const char* what) {
    const auto before = rng.DrawCount();
    EXPECT_FALSE(CheckPreSnapFlag(state)) << what;
    EXPECT_EQ(rng.DrawCount(), before) << what;
  };
  c.PlayCall = OffenseCall::QbKneel;
  noDraw("kneel");
  c.PlayCall = OffenseCall::Dive;
  s.TryState = Try::TwoPoint;
  noDraw("two-point try");
  s.TryState = Try::None;
  state.rules.LeagueType = LeagueKind::College;
  s.Quarter = 5;
  noDraw("college overtime");
  // The play clock ran out: a delay of game even there, never a play.
  c.PlayCall = OffenseCall::Delay;
  EXPECT_TRUE(CheckPreSnapFlag(state));
  EXPECT_EQ(p.FlaggedPenaltyName, "Offense Delay Of Game");
}

// ---- the computer's decisions ------------------------------------------------------------------

TEST_F(PenaltyTest, InterferenceOnACompletionThatGainedMoreIsDeclined) {
  PassPlay("C", 25, 12);
  ScriptCandidates();
  rng.ScriptNumber(200, 1000);  // by the play
  rng.ScriptNumber(50, 100);    // not roughing the passer
  rng.ScriptNumber(3, 3);       // no blitz got there
  rng.ScriptNumber(5, 10);      // 15 yards, cut to the air yards
  rng.ScriptNumber(50, 100);    // by the cover man
  rng.ScriptNumber(8, 10);      // stays interference
  rng.ScriptNumber(1, 5);       // the receiver is no match for his man
  Call(FoulKind::Defense);
  EXPECT_EQ(p.FlaggedPenaltyName, "Defense Pass Interference");
  EXPECT_EQ(p.PenaltyOffenderName, "Last22");  // no man assigned: the deep safety
  EXPECT_TRUE(p.PenaltyAutoDecline);
  EXPECT_EQ(p.PenaltyDecision, PenaltyChoice::Decline);
  EXPECT_EQ(p.PenaltyYards, 0);
  EXPECT_FALSE(p.PenaltyAutoFirstDown);
  EXPECT_TRUE(p.PlayStands);
  EXPECT_EQ(p.PlayYards, 25);
  EXPECT_EQ(state.stats.PenaltiesBySlot[2], 0);
  EXPECT_EQ(rng.ScriptedLeft(), 0u);
}

TEST_F(PenaltyTest, InterferenceGivesTheBallAtTheOneAtMost) {
  s.YardsToGoal = 12;
  s.YardsToGo = 10;
  PassPlay("X", 0, 12);
  ScriptCandidates();
  rng.ScriptNumber(200, 1000);  // by the play
  rng.ScriptNumber(50, 100);    // not roughing the passer
  rng.ScriptNumber(3, 3);       // no blitz got there
  rng.ScriptNumber(5, 10);      // 15 yards, cut to the air yards
  rng.ScriptNumber(50, 100);    // by the cover man
  rng.ScriptNumber(1, 5);       // the receiver is no match for his man
  Call(FoulKind::Defense);
  EXPECT_EQ(p.FlaggedPenaltyName, "Defense Pass Interference");
  EXPECT_EQ(p.PenaltyYards, 11);
  EXPECT_TRUE(p.PenaltyAutoAccept);
  EXPECT_EQ(rng.ScriptedLeft(), 0u);
  UpdateDownAndDistance(state);
  EXPECT_EQ(s.YardsToGoal, 1);
  EXPECT_EQ(s.Down, 1);
  EXPECT_EQ(s.YardsToGo, 1);
}

TEST(PenaltyDecisions, ComputerCoachesByWhatThePlayDid) {
  struct Case {
    const char* name;
    FoulKind kind;
    std::function<void(PenaltyGame&)> play;  // sets the play and scripts the foul's draws
    bool accepted;
  } cases[] = {
      // The offence keeps its touchdown, even against a foul added to the play.
      {"offence scored, defence fouled", FoulKind::Defense,
       [](PenaltyGame& g) {
         g.s.YardsToGoal = 20;
         g.RunPlay(20);
         g.p.TouchdownFlag = true;
         g.rng.ScriptNumber(56, 1000);
       },
       false},
      {"defence recovered a fumble, defence fouled", FoulKind::Defense,
       [](PenaltyGame& g) {
         g.RunPlay(3);
         g.p.FumbleResult = Fumble::Lost;
         g.rng.ScriptNumber(11, 1000);
       },
       true},
      // A good field goal in overtime ends the game: the defence's offside is declined.
      {"good field goal in overtime", FoulKind::Defense,
       [](PenaltyGame& g) {
         g.s.Quarter = 5;
         g.c.PlayKind = 4;
         g.c.PlayCall = OffenseCall::FieldGoal;
         g.p.FieldGoalResult = FieldGoal::Good;
         g.rng.ScriptNumber(11, 1000);
       },
       false},
      // The defence keeps its interception and its fumble recovery.
      {"offence fouled on an interception", FoulKind::Offense,
       [](PenaltyGame& g) {
         g.PassPlay("I", 0, 20);
         g.rng.ScriptNumber(1, 1000);
       },
       false},
      {"offence fouled, defence recovered a fumble", FoulKind::Offense,
       [](PenaltyGame& g) {
         g.RunPlay(3);
         g.p.FumbleResult = Fumble::Lost;
         g.rng.ScriptNumber(1, 1000);
       },
       false},
      // A third-down stop is kept, unless the offence could kick a field goal from there.
      {"third down short", FoulKind::Offense,
       [](PenaltyGame& g) {
         g.s.Down = 3;
         g.RunPlay(2);
         g.rng.ScriptNumber(1, 1000);
       },
       false},
      {"third down short in field-goal range", FoulKind::Offense,
       [](PenaltyGame& g) {
         g.s.Down = 3;
         g.s.YardsToGoal = 30;
         g.state.teamSlots.PlayerStats(StatKind::RealLife, 1, 11).FieldGoalLong = 50;
         g.RunPlay(2);
         g.rng.ScriptNumber(1, 1000);
       },
       true},
      {"offence scored, offence fouled", FoulKind::Offense,
       [](PenaltyGame& g) {
         g.s.YardsToGoal = 20;
         g.RunPlay(20);
         g.p.TouchdownFlag = true;
         g.rng.ScriptNumber(1, 1000);
       },
       true},
      {"first down, short of the sticks", FoulKind::Offense,
       [](PenaltyGame& g) {
         g.RunPlay(3);
         g.rng.ScriptNumber(1, 1000);
       },
       true},
  };
  for (const Case& k : cases) {
    PenaltyGame g;
    g.ScriptCandidates();
    k.play(g);
    const bool touchdown = g.p.TouchdownFlag;
    g.Call(k.kind);
    EXPECT_EQ(g.p.PenaltyDecision, k.accepted ? PenaltyChoice::Accept : PenaltyChoice::Decline) << k.name;
    EXPECT_EQ(g.p.PenaltyEnforced, k.accepted) << k.name;
    EXPECT_EQ(g.state.stats.PenaltiesBySlot[k.kind == FoulKind::Offense ? 1 : 2], k.accepted ? 1 : 0) << k.name;
    if (!k.accepted) {
      EXPECT_EQ(g.p.PenaltyYards, 0) << k.name;
    }
    if (touchdown) {
      EXPECT_EQ(g.p.TouchdownFlag, !k.accepted) << k.name;
    }
    EXPECT_EQ(g.rng.ScriptedLeft(), 0u) << k.name;
  }
}

// A window that records that it was asked, and answers as the silent one does.
struct CountingDecisions : SilentGameDecisions {
  void PenaltyDecision(Game& game) override {
    ++asked;
    SilentGameDecisions::PenaltyDecision(game);
  }
  int asked = 0;
};

TEST(PenaltyDecisions, TheWindowPressesTheComputersButton) {
  PenaltyGame g;
  SilentGameDecisions window;
  LastPlay& p = g.p;
  auto answer = [&](PenaltyChoice computed, bool autoAccept, bool autoDecline) {
    p.PenaltyDecision = computed;
    p.PenaltyAutoAccept = autoAccept;
    p.PenaltyAutoDecline = autoDecline;
    window.PenaltyDecision(g.state);
    return p.PenaltyDecision;
  };
  constexpr PenaltyChoice accept = PenaltyChoice::Accept, decline = PenaltyChoice::Decline;
  constexpr PenaltyChoice none = PenaltyChoice::Undecided;
  p.PenaltyDecidingSlot = 1;
  // Two computer coaches: Accept is pressed, and a forced decline turns it into a decline.
  EXPECT_EQ(answer(decline, false, false), accept);
  EXPECT_EQ(answer(none, false, true), decline);
  // A computer coach against a human: the computer's choice, the forced one winning.
  g.s.CoachTypes[2] = CoachKind::Human;
  EXPECT_EQ(answer(decline, false, false), decline);
  EXPECT_EQ(answer(decline, true, false), accept);
  EXPECT_EQ(answer(accept, false, true), decline);
  // Nobody chose: Accept.
  p.PenaltyDecidingSlot = 2;
  EXPECT_EQ(answer(none, false, false), accept);
  EXPECT_EQ(answer(none, false, true), decline);

  // The call asks the window only while the game is shown.
  CountingDecisions counting;
  PenaltyGame shown;
  shown.state.decisions = &counting;
  shown.c.PlayCall = OffenseCall::Delay;
  EXPECT_TRUE(CheckPreSnapFlag(shown.state));
  EXPECT_EQ(counting.asked, 0);
  shown.state.switches.NoDisplayMode = false;
  EXPECT_TRUE(CheckPreSnapFlag(shown.state));
  EXPECT_EQ(counting.asked, 1);
  EXPECT_EQ(shown.p.PenaltyDecision, PenaltyChoice::Accept);
}

// ---- forced fouls and bounded redraws --------------------------------------------------------

TEST(ForcedFouls, RoughingThePasserKeepsTheNameTheFlagLineKnows) {
  PenaltyGame g;
  g.state.switches.NoDisplayMode = false;
  g.PassPlay("C", 8, 8);
  g.p.NarrationPenalty = ForcedFoul::RoughingThePasser;
  g.p.FlagOnPlay = true;
  g.ScriptCandidates();
  g.rng.ScriptNumber(11, 1000);
  g.rng.ScriptNumber(1, 5);  // the receiver is no match for his man
  g.Call(FoulKind::Defense);
  EXPECT_EQ(g.p.FlaggedPenaltyName, "Defense Roughing The Passer");
  EXPECT_EQ(g.p.PenaltyText, "Last12 - Defense Roughing The Passer");
  EXPECT_EQ(g.p.PenaltyYards, 15);
  EXPECT_TRUE(g.p.PenaltyAddedToPlay);
  EXPECT_EQ(g.p.PenaltyDecision, PenaltyChoice::Accept);
  EXPECT_TRUE(g.p.PlayStands);
  EXPECT_EQ(g.p.PlayYards, 8);
  // A personal foul shows its flag on the last line of the narration.
  g.state.narration.PbpLineCount = 8;
  g.p.PenaltyFlagLine = 0;
  SetPenaltyFlagLine(g.state, g.state.rng);
  EXPECT_EQ(g.p.PenaltyFlagLine, 8);
}

TEST(ForcedFouls, AForcedFoulThatCannotFitThePlayEndsInADrawnOne) {
  for (int seed = 1; seed <= 40; ++seed) {
    for (ForcedFoul forced : {ForcedFoul::TwistingFacemask, ForcedFoul::GraspingFacemask}) {
      PenaltyGame g;
      g.rng.Seed(static_cast<std::uint64_t>(seed));
      g.state.switches.NoDisplayMode = false;
      g.state.teamSlots.SlotTeams[1].BaseYear = 1940;  // no facemask fouls yet
      g.RunPlay(4);
      g.p.NarrationPenalty = forced;
      g.Call(FoulKind::Defense);
      EXPECT_EQ(g.p.NarrationPenalty, ForcedFoul::None) << seed;
      EXPECT_EQ(g.p.FlaggedPenaltyName.find("Facemask"), std::string::npos) << seed << " " << g.p.FlaggedPenaltyName;
    }
    PenaltyGame g;  // holding needs a pass
    g.rng.Seed(static_cast<std::uint64_t>(seed));
    g.state.switches.NoDisplayMode = false;
    g.RunPlay(4);
    g.p.NarrationPenalty = ForcedFoul::DefenseHolding;
    g.Call(FoulKind::Defense);
    EXPECT_NE(g.p.FlaggedPenaltyName, "Defense Holding") << seed;
  }
}

TEST_F(PenaltyTest, RedrawsEndAfterTheirBound) {
  // A foul that never fits: every draw falls to the play, and a run takes none of those.
  ScriptCandidates();
  for (int i = 0; i < 1000; ++i) rng.ScriptNumber(500, 1000);
  Call(FoulKind::Defense);
  EXPECT_EQ(p.PenaltyText, "Last12 - Defense Offside");
  EXPECT_EQ(p.PenaltyYards, 5);
  EXPECT_EQ(rng.ScriptedLeft(), 0u);

  // Linemen that always block well enough to be drawn again.
  for (int player = 7; player <= 11; ++player) state.teamSlots.Players(1, player).RunBlock = 9;
  rng.ScriptNumber(1, 5);
  for (int i = 0; i < 100; ++i) {
    rng.ScriptNumber(1, 10);
    rng.ScriptNumber(1, 7);
    rng.ScriptNumber(5, 5);
  }
  rng.ScriptNumber(2, 3);
  rng.ScriptNumber(1, 5);
  for (int i = 0; i < 3; ++i) rng.ScriptNumber(1, 4), rng.ScriptNumber(2, 2);
  rng.ScriptNumber(1, 1000);  // holding by the lineman
  Call(FoulKind::Offense);
  EXPECT_EQ(p.PenaltyText, "Last11 - Offense Holding");
  EXPECT_EQ(rng.ScriptedLeft(), 0u);
}

// ---- kick fouls ---------------------------------------------------------------------------------

TEST_F(PenaltyTest, KickoffOutOfBoundsIsChargedToTheKickingTeam) {
  // At a kickoff the receiving team is the offence.
  c.PlayKind = 5;
  state.teamSlots.KickoffKickers[2] = 22;
  s.DriveYards = 12;
  Call(FoulKind::KickoffOutOfBounds);
  EXPECT_EQ(p.PenaltyText, "Last22 - Kick out of bounds");
  EXPECT_EQ(p.PenaltyYards, 0);
  EXPECT_EQ(p.PenaltyDecidingSlot, 1);
  EXPECT_EQ(state.stats.PenaltiesBySlot[2], 1);
  EXPECT_EQ(state.stats.PenaltyYardsBySlot[2], 0);
  EXPECT_EQ(s.Down, 1);
  EXPECT_EQ(s.YardsToGo, 10);
  EXPECT_EQ(s.DriveYards, 0);
  EXPECT_FALSE(p.FlagOnPlay);
}

TEST(KickReturnFoul, KickoffAndPunt) {
  {  // A kickoff returned 30 yards from the goal line: the receiving team is pushed back.
    PenaltyGame g;
    g.c.PlayKind = 5;
    g.s.YardsToGoal = 100;
    g.p.PlayYards = 30;
    g.Call(FoulKind::KickReturn);
    EXPECT_TRUE(g.p.ReturnTeamFoul);
    EXPECT_EQ(g.p.PenaltyDecision, PenaltyChoice::Accept);
    EXPECT_TRUE(g.p.PenaltyEnforced);
    EXPECT_LT(g.p.PenaltyYards, 0);
    EXPECT_LE(g.p.PlayYards, 10);
    EXPECT_GE(g.s.YardsToGoal, 81);
    EXPECT_LE(g.s.YardsToGoal, 90);
    EXPECT_EQ(g.state.stats.PenaltiesBySlot[1], 1);
  }
  {  // The kicking team recovered the returner's fumble: it keeps the ball.
    PenaltyGame g;
    g.c.PlayKind = 5;
    g.s.YardsToGoal = 100;
    g.p.PlayYards = 30;
    g.p.FumbleResult = Fumble::Lost;
    g.Call(FoulKind::KickReturn);
    EXPECT_EQ(g.p.PenaltyDecision, PenaltyChoice::Decline);
    EXPECT_EQ(g.p.PenaltyYards, 0);
    EXPECT_EQ(g.p.FumbleResult, Fumble::Lost);
    EXPECT_EQ(g.state.stats.PenaltiesBySlot[1], 0);
  }
  {  // A punt returned 20 yards: the return ends where the foul was, 15 yards the other way.
    PenaltyGame g;
    g.c.PlayKind = 3;
    g.s.YardsToGoal = 80;
    g.p.PuntResult = Punt::Returned;
    g.p.PuntDistance = 40;
    g.p.PuntReturnYards = 20;
    g.Call(FoulKind::KickReturn);
    EXPECT_EQ(g.p.PenaltyDecidingSlot, 1);
    EXPECT_EQ(g.p.PenaltyDecision, PenaltyChoice::Accept);
    EXPECT_EQ(g.p.PenaltyYards, 15);
    EXPECT_EQ(g.p.PuntReturnYards, g.p.ReturnFoulSpot);
    EXPECT_LT(g.p.PuntReturnYards, 20);
    EXPECT_EQ(g.state.stats.PenaltiesBySlot[2], 1);
    EXPECT_TRUE(g.p.PenaltyText == g.p.PenaltyOffenderName + " - Holding-Receiving Team" ||
                g.p.PenaltyText == g.p.PenaltyOffenderName + " - Illegal Block-Receiving Team");
  }
}

// ---- the flag after the play ---------------------------------------------------------------------

// How many of `tries` games throw a flag on a play set up by `set`: a 3-yard run on first and
// ten by two teams so often penalised that the flag is always up before the filters.
int FlagsThrown(const std::function<void(PenaltyGame&)>& set, int tries = 150) {
  int flags = 0;
  for (int seed = 1; seed <= tries; ++seed) {
    PenaltyGame g;
    g.rng.Seed(static_cast<std::uint64_t>(seed));
    g.state.teamSlots.SlotTeams[1].PenaltyRating = 200;
    g.state.teamSlots.SlotTeams[2].PenaltyRating = 200;
    g.state.teamSlots.SeasonGames[1] = 16;
    g.RunPlay(3);
    g.state.narration.PbpLineCount = 6;
    if (set) set(g);
    DecidePostPlayFlag(g.state, g.state.rules, g.state.rng);
    FinishPostPlayFlag(g.state, g.state.rules, g.state.rng);
    if (g.p.FlagOnPlay) {
      ++flags;
      EXPECT_TRUE(g.p.PenaltyKind == FoulKind::Offense || g.p.PenaltyKind == FoulKind::Defense);
      EXPECT_GE(g.p.PenaltyFlagLine, 1);
    } else {
      EXPECT_EQ(g.p.PenaltyFlagLine, 0);
      EXPECT_EQ(g.p.NarrationPenalty, ForcedFoul::None);
    }
  }
  return flags;
}

// The rates of steps 1-7 as the rule writes them, each scaling rounded half to even, for
// every era, both teams' ratings (past the small rates too), either slot on offence, the
// calls that add to them, the downs, the late clock and the playoffs.
TEST(PostPlayFlag, RatesAreScaledAsTheRuleWritesThem) {
  PenaltyGame g;
  g.rng.Seed(5);
  g.state.teamSlots.SeasonGames[1] = g.state.teamSlots.SeasonGames[2] = 16;  // the season goes on
  auto scaled = [](int rate, double factor) { return static_cast<int>(RoundHalfEven(rate * factor)); };
  const int ratings[] = {0, 1, 3, 5, 7, 9, 42, 200};
  for (const int year : {1950, 1979, 2004, 2005})
    for (const int offenceRating : ratings)
      for (const int defenceRating : ratings)
        for (const int offenceSlot : {1, 2})
          for (const OffenseCall call : {OffenseCall::Dive, OffenseCall::Medium, OffenseCall::Long, OffenseCall::Bomb})
            for (int down = 1; down <= 4; ++down)
              for (const bool late : {false, true})
                for (const bool playoff : {false, true}) {
                  const int o = offenceSlot, d = 3 - offenceSlot;
                  g.s.OffenseSlot = o;
                  g.s.DefenseSlot = d;
                  g.state.teamSlots.SlotTeams[o].BaseYear = static_cast<Integer>(year);
                  g.state.teamSlots.SlotTeams[o].PenaltyRating = static_cast<Byte>(offenceRating);
                  g.state.teamSlots.SlotTeams[d].PenaltyRating = static_cast<Byte>(defenceRating);
                  g.state.switches.PlayoffGame = playoff;
                  g.RunPlay(3);
                  const bool pass = call != OffenseCall::Dive;
                  if (pass) g.c.PlayKind = 2;
                  g.c.PlayCall = call;
                  g.s.Down = down;
                  g.s.Quarter = late ? 4 : 1;
                  g.s.QuarterClock = late ? 0 : 600;  // at the end of the game the clock factor is certain
                  DecidePostPlayFlag(g.state, g.state.rules, g.rng);

                  const int era = year == 2005 ? 8 : year > 2003 ? 9 : year >= 1979 ? 0 : -3;
                  int offence = era + 6 * offenceRating + 39 + (o == 1 ? 3 : -3);
                  int play = offence + era + 6 * defenceRating + 4;
                  if (pass) {
                    offence += 5;
                    play += 6 + (call == OffenseCall::Long ? 3 : call == OffenseCall::Bomb ? 5 : 0);
                  }
                  if (playoff) offence = scaled(scaled(offence, 0.8), 0.8);
                  const double downFactor = down <= 2 ? 1.1 : 0.7, clockFactor = late ? 0.7 : 1.03;
                  offence = scaled(scaled(offence, downFactor), clockFactor);
                  play = scaled(scaled(play, downFactor), clockFactor);
                  EXPECT_EQ(g.p.OffensePenaltyRate, offence)
                      << year << " " << offenceRating << " " << defenceRating << " slot " << o << " down " << down;
                  EXPECT_EQ(g.p.PlayPenaltyRate, play)
                      << year << " " << offenceRating << " " << defenceRating << " slot " << o << " down " << down;
                }
}

TEST(PostPlayFlag, NeverThrownWhereTheRulesForbidIt) {
  EXPECT_GT(FlagsThrown({}), 100);  // the ordinary play is flagged
  EXPECT_GT(FlagsThrown([](PenaltyGame& g) {
              g.s.Quarter = 5;
              g.s.CoachTypes[1] = CoachKind::Human;
            }),
            100);  // overtime with a human coach
  struct Case {
    const char* name;
    std::function<void(PenaltyGame&)> set;
  } cases[] = {
      {"kneel", [](PenaltyGame& g) { g.c.PlayCall = OffenseCall::QbKneel; }},
      {"two-point try", [](PenaltyGame& g) { g.s.TryState = Try::TwoPoint; }},
      {"blocked punt", [](PenaltyGame& g) { g.p.PuntResult = Punt::Blocked; }},
      {"safety", [](PenaltyGame& g) { g.p.SafetyFlag = true; }},
      {"gain exactly the yards to go", [](PenaltyGame& g) { g.s.YardsToGo = 3; }},
      {"last 30 seconds of the half", [](PenaltyGame& g) { g.s.Quarter = 2, g.s.QuarterClock = 30; }},
      {"last 30 seconds of the game", [](PenaltyGame& g) { g.s.Quarter = 4, g.s.QuarterClock = 12; }},
      {"overtime between computers", [](PenaltyGame& g) { g.s.Quarter = 5; }},
      {"college overtime", [](PenaltyGame& g) {
         g.s.Quarter = 5;
         g.s.CoachTypes[1] = CoachKind::Human;
         g.state.rules.LeagueType = LeagueKind::College;
       }},
  };
  for (const Case& k : cases) EXPECT_EQ(FlagsThrown(k.set), 0) << k.name;
}

TEST(PostPlayFlag, TheNarrationsFoulIsCalledAndBalancingFavoursTheLessPenalised) {
  // Holding the narration told of is the defence's foul, however often the defence has been
  // flagged already.
  int holding = 0;
  int defence = 0, offence = 0;
  for (int seed = 1; seed <= 150; ++seed) {
    for (bool told : {true, false}) {
      PenaltyGame g;
      g.rng.Seed(static_cast<std::uint64_t>(seed));
      g.state.teamSlots.SlotTeams[1].PenaltyRating = 200;
      g.state.teamSlots.SlotTeams[2].PenaltyRating = 200;
      g.s.Quarter = 4;
      g.PassPlay("X", 0, 12);
      g.state.narration.PbpLineCount = 6;
      if (told) g.state.stats.PenaltiesBySlot[2] = 5;
      else g.state.stats.PenaltiesBySlot[1] = 9;  // the offence has been flagged far more often
      DecidePostPlayFlag(g.state, g.state.rules, g.state.rng);
      if (told) g.p.NarrationPenalty = ForcedFoul::DefenseHolding;  // the narration, built in between, told of it
      FinishPostPlayFlag(g.state, g.state.rules, g.state.rng);
      if (!g.p.FlagOnPlay) continue;
      if (told) {
        EXPECT_EQ(g.p.PenaltyKind, FoulKind::Defense) << seed;
        ++holding;
      } else {
        (g.p.PenaltyKind == FoulKind::Defense ? defence : offence) += 1;
      }
    }
  }
  EXPECT_GT(holding, 120);
  EXPECT_GT(defence, 2 * offence);
}

}  // namespace
}  // namespace tolvane
