// Returns: squib kicks, the capped returner, kicks fielded deep, short punts, punts fielded
// at the goal line, interceptions in the end zone and fumbles that are not run back.
#include <gtest/gtest.h>

#include <string>

#include "core/resolution/returns.hpp"
#include "support/formula_fixture.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct ReturnsTest : ::testing::Test, test::FormulaFixture {
  int kickReturner = 0;
  int puntReturner = 0;

  ReturnsTest() {
    // No gunners on either side: the averages are the returners' own.
    for (int slot = 1; slot <= 2; ++slot)
      for (int k = 1; k <= 2; ++k) s.teamSlots.SpecialTeamers(k, slot) = 0;
    kickReturner = Find(1, "Okafor");
    puntReturner = Find(2, "Booker");
    s.teamSlots.PuntReturners[2] = puntReturner;
  }

  int KickReturn(const std::string& kick) {
    s.calls.PlayCall = test::CallOf(kick);
    s.calls.BallCarrier = kickReturner;
    const StatLineRecord& r = Real(1, kickReturner);
    return ComputeKickoffReturn(s, s.rules, s.rng, static_cast<double>(r.KickReturnYards) / r.KickReturns, r.KickReturns,
                                r.KickReturnTouchdowns, r.KickReturnLong);
  }
  int PuntReturn(double average) {
    const StatLineRecord& r = Real(2, puntReturner);
    s.lastPlay.TouchdownFlag = false;
    return ComputePuntReturn(s, s.rules, s.rng, average, r.PuntReturns, r.PuntReturnTouchdowns, r.PuntReturnLong);
  }
};

TEST_F(ReturnsTest, SquibKickIsReturnedShort) {
  s.situation.YardsToGoal = 75;
  KickReturn("KICKSQUIB");
  // The average (905 / 38 + 1.9) is cut to 35 per cent.
  EXPECT_NEAR(s.odds.KickReturnAverageByPlay[1], (905.0 / 38 + 1.9) * 0.35, 1e-9);
  Real(1, kickReturner).KickReturnTouchdowns = 3;
  double total = 0;
  int long_ = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    s.rng.Seed(seed);
    const int yards = KickReturn("KICKSQUIB");
    total += yards;
    long_ += yards > 40;
  }
  EXPECT_LT(total / 2000, 12.0);
  EXPECT_LT(long_, 20);  // the touchdown chance is gone 99 times in 100
}

TEST_F(ReturnsTest, ModestReturnerNeverGoesFarBeyondHisLongest) {
  StatLineRecord& r = Real(1, kickReturner);
  r.KickReturnLong = 45;
  r.KickReturnTouchdowns = 2;
  s.situation.YardsToGoal = 100;
  // A touchdown-class draw: RandomNumber(38) is within his two touchdowns.
  s.rng.ScriptNumber(7, 7);  // his touchdown count stands
  s.rng.ScriptNumber(5, 10);
  s.rng.ScriptNumber(1, 38);
  EXPECT_EQ(KickReturn("KICKDEEP"), 48);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    EXPECT_LE(KickReturn("KICKDEEP"), 50);
  }
}

TEST_F(ReturnsTest, KickFieldedDeepInTheEndZoneComesOutAtLeastToTheOne) {
  s.situation.YardsToGoal = 106;
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    const int yards = KickReturn(seed % 2 ? "KICKDEEP" : "KICKANGLE");
    EXPECT_GE(yards, 7);
    EXPECT_LE(yards, 106);
  }
  // A returner who can go the distance from the 5 is stopped at the goal line for the caller.
  Real(1, kickReturner).KickReturnTouchdowns = 2;
  s.situation.YardsToGoal = 95;
  int atGoal = 0;
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    const int yards = KickReturn("KICKDEEP");
    EXPECT_LE(yards, 95);
    atGoal += yards == 95;
  }
  EXPECT_GT(atGoal, 0);
}

TEST_F(ReturnsTest, ShortPuntIsNeverReturned) {
  s.situation.YardsToGoal = 50;
  s.lastPlay.PuntDistance = 15;
  Real(2, puntReturner).PuntReturnTouchdowns = 5;
  for (int seed = 1; seed <= 1000; ++seed) {
    s.rng.Seed(seed);
    EXPECT_EQ(PuntReturn(10), 0);
    EXPECT_FALSE(s.lastPlay.TouchdownFlag);
  }
  EXPECT_EQ(s.calls.BallCarrier, puntReturner);
}

TEST_F(ReturnsTest, PuntFieldedAtTheThreeIsNeverBroughtBackBehindTheGoalLine) {
  s.situation.YardsToGoal = 50;
  s.lastPlay.PuntDistance = 47;  // caught at the receiving team's 3
  s.calls.ReturnTeamCall = ReturnCall::Return;
  s.rng.ScriptNumber(1, 10);
  s.rng.ScriptNumber(2, 40);
  s.rng.ScriptNumber(1, 34);  // no touchdown return (he has none)
  s.rng.ScriptNumber(5, 100);
  s.rng.ScriptValue(0.99);
  s.rng.ScriptValue(0.99);  // 0.8 - 9.9: a loss of 5 at most, which would be a safety
  EXPECT_EQ(PuntReturn(1), 1);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_FALSE(s.lastPlay.TouchdownFlag);
}

TEST_F(ReturnsTest, BlockOrWatchHalvesThePuntReturn) {
  s.situation.YardsToGoal = 60;
  s.lastPlay.PuntDistance = 45;
  double watched = 0, returned = 0;
  for (int seed = 1; seed <= 2000; ++seed) {
    s.calls.ReturnTeamCall = ReturnCall::Return;
    s.rng.Seed(seed);
    returned += PuntReturn(10.5);
    s.calls.ReturnTeamCall = ReturnCall::Block;
    s.rng.Seed(seed);
    watched += PuntReturn(10.5);
  }
  EXPECT_LT(watched, 0.7 * returned);
  s.calls.WatchFakeCall = true;
  s.calls.ReturnTeamCall = ReturnCall::Return;
  PuntReturn(10.5);
  EXPECT_EQ(s.calls.ReturnTeamCall, ReturnCall::WatchFakes);
}

TEST_F(ReturnsTest, InterceptionInTheEndZoneIsUsuallyDowned) {
  const int interceptor = Find(2, "Lamont");
  s.lastPlay.Interceptor = interceptor;
  s.situation.YardsToGoal = 10;
  auto zeros = [&](int spot) {
    int downed = 0;
    for (int seed = 1; seed <= 2000; ++seed) {
      s.rng.Seed(seed);
      s.lastPlay.InterceptionSpot = spot;
      s.lastPlay.TouchdownFlag = false;
      const StatLineRecord& r = Real(2, interceptor);
      double average = static_cast<double>(r.InterceptionYards) / r.Interceptions;
      const int yards = ComputeInterceptionReturn(s, s.rng, average);
      EXPECT_GE(yards, 0);
      EXPECT_LE(yards, spot - 10 + 100);
      EXPECT_EQ(s.lastPlay.TouchdownFlag, yards == spot - 10 + 100);
      downed += yards == 0;
    }
    return downed;
  };
  const int inEndZone = zeros(14);
  const int inField = zeros(6);
  EXPECT_GT(inEndZone, 2000 * 8 / 10);
  EXPECT_LT(inField, inEndZone - 2000 / 2);
}

TEST_F(ReturnsTest, FumblesThatAreNotRunBack) {
  const int recoverer = Def(1);
  s.lastPlay.FumbleRecoverySlot = 2;
  s.lastPlay.FumbleRecoveredBy = recoverer;
  s.lastPlay.FumbleResult = Fumble::Lost;
  s.calls.PlayKind = 1;
  auto run = [&] {
    s.rng.ScriptNumber(95, 100);
    s.rng.ScriptValue(0.5);       // 50 yards
    s.rng.ScriptNumber(2, 2);     // a lineman is not drawn again
    s.rng.ScriptNumber(10, 10);   // nor taken all the way
    const int yards = ComputeFumbleReturn(s, s.rules, s.rng);
    s.rng.ClearScript();
    return yards;
  };
  s.situation.QuarterClock = 600;
  EXPECT_EQ(run(), 50);
  s.calls.PlayKind = 3;  // any kick
  EXPECT_EQ(run(), 0);
  s.calls.PlayKind = 1;
  s.situation.QuarterClock = 18;
  EXPECT_EQ(run(), 0);
  s.situation.QuarterClock = 600;
  s.rules.LeagueType = LeagueKind::College;
  s.rules.RulesYear = 1965;
  EXPECT_EQ(run(), 0);
  s.rules.LeagueType = LeagueKind::Pro;
  s.lastPlay.FumbleResult = Fumble::Kept;  // the offence falls on it; a lineman without carries never runs
  s.lastPlay.FumbleRecoverySlot = 1;
  s.lastPlay.FumbleRecoveredBy = Off(9);
  EXPECT_EQ(run(), 0);
}

}  // namespace
}  // namespace tolvane
