// Completion yards: the floors of the long calls, the fade, the deflections, the own end
// zone, the hook and lateral, and the split into air yards and yards after the catch.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/resolution/completion_yards.hpp"
#include "support/formula_fixture.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct CompletionYardsTest : ::testing::Test, test::FormulaFixture {
  CompletionYardsTest() {
    MakeAverageDefence(2);
    s.lastPlay.PassOutcome = Pass::Complete;
  }

  // The gain of a completion; `perCatch` is the passer's yards per completion, his real
  // one when not given.
  int Gain(const std::string& call, const std::string& route = "", double perCatch = 0) {
    s.calls.PlayCall = test::CallOf(call);
    s.calls.PassRoute = test::RouteOf(route);
    s.lastPlay.TouchdownFlag = false;
    const StatLineRecord& real = Real(1, s.calls.Passer);
    if (perCatch == 0) perCatch = static_cast<double>(real.PassYards) / real.PassCompletions;
    return ComputePassGain(s, s.rng, perCatch, 0);
  }

  // Every draw of the play gives the same uniform value u.
  void ScriptConstant(double u) {
    for (int i = 0; i < 2000; ++i) s.rng.ScriptValue(u);
  }

  // A receiver who catches short balls and never broke one long.
  void MakeDinkReceiver(int target) {
    StatLineRecord& r = Real(1, target);
    r.Receptions = 30;
    r.ReceivingYards = 150;
    r.ReceivingLong = 12;
    r.ReceivingTouchdowns = 0;
    s.calls.BallCarrier = target;
  }
};

TEST_F(CompletionYardsTest, LongCallsGainAtLeastTheirFloor) {
  // A dink-and-dunk passer and receiver: drawn short, each deep call is lifted to its floor.
  MakeDinkReceiver(Off(3));
  struct Case {
    const char* call;
    int floor;
  };
  for (const Case& c : {Case{"MEDIUM", 7}, Case{"LONG", 15}, Case{"BOMB", 25}}) {
    SCOPED_TRACE(c.call);
    ScriptConstant(0.3);
    EXPECT_EQ(Gain(c.call, "CROSS", 5), c.floor);
    s.rng.ClearScript();
  }
  ScriptConstant(0.3);
  EXPECT_EQ(Gain("HAILMARY", "", 5), 40 + 4);  // below 40 it becomes 40 + RandomNumber(10)
  s.rng.ClearScript();

  // Whatever the draws: a short passer throwing to a receiver with a deep average (whose
  // deep catches the receiver's cap leaves alone).
  s.calls.BallCarrier = Off(3);
  Real(1, Off(3)).Receptions = 92;
  Real(1, Off(3)).ReceivingYards = 1310;
  Real(1, Off(3)).ReceivingLong = 71;
  struct Floor {
    const char* call;
    const char* route;
    int floor;
  };
  const Floor floors[] = {{"MEDIUM", "CROSS", 7}, {"LONG", "POST", 15}, {"BOMB", "FLY", 25}, {"HAILMARY", "", 40},
                          {"SHORT", "FLAT", 0},   {"SHORT", "SLANT", 3}, {"SHORT", "HITCH", 3}};
  for (const Floor& f : floors) {
    SCOPED_TRACE(f.call + std::string(" ") + f.route);
    int atFloor = 0;
    for (int seed = 1; seed <= 2000; ++seed) {
      s.rng.Seed(seed);
      const int gain = Gain(f.call, f.route, 5);
      if (s.calls.PlayCall != test::CallOf(f.call)) continue;  // a hook and lateral
      EXPECT_GE(gain, f.floor);
      EXPECT_LE(gain, s.situation.YardsToGoal);
      atFloor += gain == f.floor;
      EXPECT_EQ(s.lastPlay.AirYards + s.lastPlay.YardsAfterCatch, gain);
      EXPECT_LE(s.lastPlay.AirYards, gain);
    }
    if (f.floor > 0 && f.floor < 40) {
      EXPECT_GT(atFloor, 0);  // the floor is reached, not just never undercut
    }
  }
}

TEST_F(CompletionYardsTest, FloorsNeverCarryPastTheGoalLine) {
  s.situation.YardsToGoal = 12;
  s.situation.YardsToGo = 10;
  for (int seed = 1; seed <= 500; ++seed) {
    s.rng.Seed(seed);
    const int gain = Gain("BOMB", "FLY");
    EXPECT_EQ(gain, 12);
    EXPECT_TRUE(s.lastPlay.TouchdownFlag);
  }
}

TEST_F(CompletionYardsTest, CompletedFadeScores) {
  for (bool suppressed : {false, true}) {
    s.lastPlay.SuppressTouchdown = suppressed;
    for (int seed = 1; seed <= 200; ++seed) {
      s.rng.Seed(seed);
      s.situation.YardsToGoal = 8 + seed % 40;
      const int gain = Gain("MEDIUM", "FADE");
      EXPECT_EQ(gain, s.situation.YardsToGoal);
      EXPECT_EQ(s.lastPlay.TouchdownFlag, !suppressed);
      EXPECT_EQ(s.lastPlay.AirYards, gain);
      EXPECT_EQ(s.lastPlay.YardsAfterCatch, 0);
    }
  }
}

TEST_F(CompletionYardsTest, DeflectionsStayInTheirRange) {
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    const int low = Gain("DEFLECTL");
    EXPECT_TRUE((low >= -8 && low <= 14) || (low >= 1 && low <= 70)) << low;
    s.rng.Seed(seed);
    const int quick = Gain("DEFLECTQB");
    EXPECT_TRUE((quick >= -9 && quick <= 9) || (quick >= 1 && quick <= 70)) << quick;
  }
}

TEST_F(CompletionYardsTest, NoLossFromInsideTheOwnTen) {
  s.calls.BallCarrier = Off(1);  // screens to a back may lose up to 3 elsewhere
  s.situation.YardsToGoal = 95;
  int negativeElsewhere = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    s.rng.Seed(seed);
    s.situation.YardsToGoal = 95;
    EXPECT_GE(Gain("SCREEN"), 0);
    s.rng.Seed(seed);
    s.situation.YardsToGoal = 60;
    const int gain = Gain("SCREEN");
    EXPECT_GE(gain, -3);
    negativeElsewhere += gain < 0;
  }
  EXPECT_GT(negativeElsewhere, 0);
}

TEST_F(CompletionYardsTest, OneLongPassInTwoHundredBecomesAHookAndLateral) {
  int laterals = 0;
  const int target = s.calls.BallCarrier;
  for (int seed = 1; seed <= 4000; ++seed) {
    s.rng.Seed(seed);
    Gain("LONG", "POST");
    if (s.calls.PlayCall != OffenseCall::HookAndLadder) continue;
    ++laterals;
    const int place = s.lastPlay.LineupSlotIndex;
    ASSERT_GE(place, 1);
    ASSERT_LE(place, 4);
    const int expected = Off(place) == target ? Off(5) : Off(place);
    EXPECT_EQ(s.calls.LateralReceiver, expected);
    EXPECT_NE(s.calls.LateralReceiver, target);
  }
  EXPECT_GT(laterals, 5);
  EXPECT_LT(laterals, 45);
}

TEST_F(CompletionYardsTest, ReceiverWithAShortAverageIsCappedOnMediumPasses) {
  MakeDinkReceiver(Off(3));
  Real(1, Off(3)).ReceivingYards = 150;  // 150 / 31 = 4.8 yards a catch
  Real(1, Off(3)).ReceivingLong = 60;
  for (int seed = 1; seed <= 2000; ++seed) {
    s.rng.Seed(seed);
    EXPECT_LE(Gain("MEDIUM", "CROSS"), 17);
  }
}

}  // namespace
}  // namespace tolvane
