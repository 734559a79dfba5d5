// Kick distances and results and the sack loss, with scripted draws: the reliable kicker,
// the small-sample and range penalties, blocks against a defence watching for fakes, bad
// snaps and holds, the coffin corner and the sack in the end zone.
#include <gtest/gtest.h>

#include <string>

#include "core/resolution/kick_formulas.hpp"
#include "support/formula_fixture.hpp"
#include "support/kick_words.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct KickFormulasTest : ::testing::Test, test::FormulaFixture {
  int kicker = 0;

  KickFormulasTest() {
    kicker = s.teamSlots.FieldGoalKickers[1];
    s.calls.FieldGoalDefenseCall = FieldGoalDefense::Block;
    s.situation.Quarter = 1;  // slot 1 won the toss: the wind is in its face
  }

  void SetKicker(int attempts, int made, int longest) {
    Real(1, kicker).FieldGoalAttempts = static_cast<Byte>(attempts);
    Real(1, kicker).FieldGoalsMade = static_cast<Byte>(made);
    Real(1, kicker).FieldGoalLong = static_cast<Byte>(longest);
  }
  // A field goal from `distance` yards (goal posts on the end line: 17 more than the spot).
  double ChanceFrom(int distance, double rate, double range) {
    s.situation.YardsToGoal = distance - 17;
    KickFieldGoal(s, s.rules, s.rng, rate, range);
    return s.odds.FieldGoalChanceByPlay[1];
  }
};

TEST_F(KickFormulasTest, ReliableKickerMakesTheShortOnesWhateverTheWind) {
  SetKicker(20, 20, 53);
  s.weather.WindSpeed = 30;
  EXPECT_NEAR(ChanceFrom(30, 1.0, 53), 99.9, 1e-9);
  EXPECT_NEAR(ChanceFrom(42, 1.0, 53), 99.0, 1e-9);
  EXPECT_LT(ChanceFrom(50, 1.0, 53), 50.0);  // longer kicks keep the wind and the distance
  EXPECT_EQ(s.odds.PlayKindByPlay[1], 4);
  EXPECT_EQ(s.flow.FieldGoalDistance, 50);
  s.rules.GoalPostRule = GoalPostLine::GoalLine;
  ChanceFrom(50, 1.0, 53);
  EXPECT_EQ(s.flow.FieldGoalDistance, 40);
}

TEST_F(KickFormulasTest, PerfectRecordOnFewKicksIsDiscounted) {
  SetKicker(4, 4, 50);
  // 1.0 - 0.2 for the small sample, times 1.07 from 35 yards in still air.
  EXPECT_NEAR(ChanceFrom(35, 1.0, 50), 0.8 * 1.07 * 100, 1e-9);
  SetKicker(8, 8, 50);
  EXPECT_NEAR(ChanceFrom(35, 1.0, 50), 0.9 * 1.07 * 100, 1e-9);
  // Against a defence watching for fakes the kicker gets a fifth more, up to the cap.
  s.calls.FieldGoalDefenseCall = FieldGoalDefense::WatchFakes;
  EXPECT_NEAR(ChanceFrom(35, 0.5, 50), 0.6 * 1.07 * 100, 1e-9);
}

TEST_F(KickFormulasTest, KicksBeyondTheKickersRangeLoseATenthAYard) {
  SetKicker(30, 24, 50);
  const double inRange = ChanceFrom(50, 0.8, 50);
  const double beyond = ChanceFrom(50, 0.8, 45);
  EXPECT_NEAR(inRange - beyond, 50.0, 1e-9);
  EXPECT_NEAR(inRange, (0.8 - 15 * 0.015) * 1.07 * 100, 1e-9);
  // A range below 35 counts as 35.
  EXPECT_NEAR(ChanceFrom(36, 0.8, 20), ChanceFrom(36, 0.8, 35), 1e-9);
}

TEST_F(KickFormulasTest, MissIsBlockedOnlyWhenTheDefenceGoesForTheBlock) {
  SetKicker(30, 24, 50);
  for (const FieldGoalDefense defence : {FieldGoalDefense::Block, FieldGoalDefense::WatchFakes}) {
    s.calls.FieldGoalDefenseCall = defence;
    s.situation.YardsToGoal = 20;
    s.rng.ScriptNumber(1000, 1000);  // a miss
    s.rng.ScriptNumber(1, 20);       // the one miss in twenty that is blocked
    s.rng.ScriptNumber(100, 100);    // a clean snap
    EXPECT_EQ(KickFieldGoal(s, s.rules, s.rng, 0.8, 50),
              defence == FieldGoalDefense::Block ? FieldGoal::Blocked : FieldGoal::Missed)
        << FieldGoalDefenseWord(defence);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  }
}

TEST_F(KickFormulasTest, BadSnapsAndHolds) {
  struct Case {
    int season;
    const char* holder;         // offensive position; "P" a punter, "CB" a corner
    bool holdSpecialist;
    const char* snapper;        // offensive position
    int snapperBlocks;          // run + pass blocking
    bool snapSpecialist;
    int risk;
    int odds;
  };
  const Case cases[] = {
      {2000, "QB", false, "C", 14, false, 1, 100},  // nothing to fear
      {2004, "QB", false, "C", 14, false, 2, 50},   // no specialists in an age of specialists
      {2004, "P", true, "C", 14, true, 1, 100},
      {2000, "WR", false, "C", 14, false, 2, 50},
      {2000, "CB", false, "C", 14, false, 2, 50},
      {2000, "T", false, "C", 14, false, 5, 20},
      {2000, "P", false, "C", 14, false, 1, 100},
      {2000, "QB", false, "TE", 14, false, 3, 33},
      {2000, "QB", false, "C", 2, false, 3, 33},
      {2004, "T", false, "TE", 2, false, 13, 8},
  };
  const int holder = s.teamSlots.Holders[1];
  const int snapper = s.teamSlots.LongSnappers[1];
  ASSERT_GT(holder, 0);
  ASSERT_GT(snapper, 0);
  SetKicker(30, 24, 50);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.season) + " " + c.holder + " " + c.snapper);
    s.teamSlots.SlotTeams[1].BaseYear = static_cast<Integer>(c.season);
    PlayerRecord& h = Player(1, holder);
    h.OffensePosition = h.SpecialPosition = h.DefensePosition = "";
    if (std::string(c.holder) == "P") h.SpecialPosition = "P";
    else if (std::string(c.holder) == "CB") h.DefensePosition = "CB";
    else h.OffensePosition = c.holder;
    h.HoldSpecialist = c.holdSpecialist ? 1 : 0;
    PlayerRecord& sn = Player(1, snapper);
    sn.OffensePosition = c.snapper;
    sn.RunBlock = static_cast<Byte>(c.snapperBlocks / 2);
    sn.PassBlock = static_cast<Byte>(c.snapperBlocks - c.snapperBlocks / 2);
    sn.LongSnapSpecialist = c.snapSpecialist ? 1 : 0;
    ReadCodes();
    EXPECT_EQ(SnapAndHoldRisk(s), c.risk);
    s.situation.YardsToGoal = 10;
    s.rng.ScriptNumber(1, 1000);     // good,
    s.rng.ScriptNumber(c.risk, 100);  // but the snap or the hold is fumbled
    EXPECT_EQ(KickFieldGoal(s, s.rules, s.rng, 0.8, 50), FieldGoal::Fumbled);
    EXPECT_EQ(s.calls.BadSnapOdds, c.odds);
    // The try after a touchdown is a point more forgiving.
    s.rng.ScriptNumber(1, 1000);
    s.rng.ScriptNumber(c.risk, 100);
    EXPECT_EQ(KickExtraPoint(s, s.rng, 0.95), FieldGoal::Good);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  }
}

TEST_F(KickFormulasTest, TryKickerWithoutAttemptsKicksAtSeventyPercent) {
  for (const auto& [x, result] : {std::pair{700L, FieldGoal::Good}, std::pair{701L, FieldGoal::Missed}}) {
    s.rng.ScriptNumber(x, 1000);
    s.rng.ScriptNumber(2, 3);  // a miss not blocked
    s.rng.ScriptNumber(100, 100);
    EXPECT_EQ(KickExtraPoint(s, s.rng, 0), result);
    s.rng.ClearScript();
  }
}

TEST_F(KickFormulasTest, SackNearTheOwnGoalLine) {
  struct Case {
    int yardsToGoal;
    std::vector<std::pair<long, long>> draws;
    int loss;
    bool safety;
  };
  const Case cases[] = {
      {70, {{3, 6}, {4, 6}}, -7, false},
      {95, {{3, 6}, {4, 6}, {9, 10}}, -4, false},  // down at the 1 nine times in ten
      {95, {{3, 6}, {4, 6}, {10, 10}}, -5, true},  // the tenth time a safety
      {99, {{1, 6}, {1, 6}}, -1, true},            // from the 1 every sack is a safety
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yardsToGoal);
    s.situation.YardsToGoal = c.yardsToGoal;
    s.lastPlay.SafetyFlag = false;
    for (const auto& [k, n] : c.draws) s.rng.ScriptNumber(k, n);
    EXPECT_EQ(ComputeSackLoss(s, s.rng, OffenseCall::Medium), c.loss);
    EXPECT_EQ(s.lastPlay.SafetyFlag, c.safety);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  }
  // Deep drops lose more, one time in a hundred a great deal more.
  s.situation.YardsToGoal = 60;
  s.rng.ScriptNumber(7, 7);
  s.rng.ScriptNumber(7, 7);
  s.rng.ScriptNumber(1, 100);
  s.rng.ScriptNumber(15, 15);
  s.rng.ScriptNumber(15, 15);
  EXPECT_EQ(ComputeSackLoss(s, s.rng, OffenseCall::Bomb), -30);
}

TEST_F(KickFormulasTest, DeepPuntAtTheGoalLineIsPulledBackOrCarriesIntoTheEndZone) {
  s.calls.PlayCall = OffenseCall::PuntDeep;
  s.situation.YardsToGoal = 40;
  auto punt = [&](long coffin, long endZone) {
    s.rng.ScriptNumber(50, 100);  // the usual band
    s.rng.ScriptValue(0.0);       // 43 + 2 yards, not rounded up
    s.rng.ScriptNumber(3, 8);
    s.rng.ScriptNumber(3, 8);     // 45 yards: 5 past the goal line
    s.rng.ScriptNumber(1, 10);    // within 11 yards of it
    s.rng.ScriptNumber(coffin, 3);
    if (coffin == 1) s.rng.ScriptNumber(7, 15);
    s.rng.ScriptNumber(1, 5);
    s.rng.ScriptNumber(endZone, 3);
    const int distance = ComputePuntDistance(s, s.rules, s.rng, 43);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    return distance;
  };
  EXPECT_EQ(punt(1, 3), 33);  // aimed for the corner: downed at the 7
  EXPECT_EQ(punt(2, 1), 40);  // into the end zone
  EXPECT_EQ(s.lastPlay.FormulaYards, 40);
  EXPECT_DOUBLE_EQ(s.odds.PuntAverageByPlay[1], 45);
  EXPECT_EQ(s.odds.PlayKindByPlay[1], 3);
  EXPECT_FALSE(s.lastPlay.PuntBouncedBack);
}

TEST_F(KickFormulasTest, PuntStaysBetweenTheLineAndTheGoalLine) {
  for (const char* call : {"PUNTDEEP", "PUNTSIDELINE"}) {
    s.calls.PlayCall = test::CallOf(call);
    for (int seed = 1; seed <= 1000; ++seed) {
      s.rng.Seed(seed);
      s.situation.YardsToGoal = 30 + seed % 70;
      s.calls.ReturnTeamCall = seed % 3 == 0 ? ReturnCall::LetRoll : ReturnCall::Return;
      const int distance = ComputePuntDistance(s, s.rules, s.rng, 44);
      EXPECT_GE(distance, 0);
      EXPECT_LE(distance, s.situation.YardsToGoal);
    }
  }
}

TEST_F(KickFormulasTest, KickoffDistance) {
  s.situation.QuarterClock = 880;  // not the opening seconds: no reseed
  s.flow.KickoffLine = 35;
  auto kick = [&](long h, long g) {
    s.rng.ScriptNumber(1, 7);
    s.rng.ScriptNumber(2, 3);     // no early-era boost
    s.rng.ScriptNumber(50, 100);  // the narrow spread
    s.rng.ScriptNumber(4, 6);
    s.rng.ScriptNumber(2, 6);
    s.rng.ScriptNumber(g, 10);
    s.rng.ScriptNumber(h, 10);
    if (h < 8) s.rng.ScriptNumber(10, 15);
    const int distance = ComputeKickoffDistance(s, s.rng, 66);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    return distance;
  };
  // 66 - 1 for a receiving team after 2003: 65, then 4 - 2 of spread.
  EXPECT_EQ(kick(9, 1), 67);
  EXPECT_DOUBLE_EQ(s.odds.KickoffDistanceByPlay[1], 65);
  EXPECT_EQ(s.odds.PlayKindByPlay[1], 5);
  EXPECT_EQ(kick(1, 1), 75);  // a booming kick: 65 + 10
  s.teamSlots.SlotTeams[2].TeamKind = TeamType::College;  // a college kicking team kicks 6 shorter and never booms
  s.rng.ScriptNumber(1, 7);
  s.rng.ScriptNumber(2, 3);
  s.rng.ScriptNumber(50, 100);
  s.rng.ScriptNumber(4, 6);
  s.rng.ScriptNumber(2, 6);
  s.rng.ScriptNumber(1, 10);
  s.rng.ScriptNumber(1, 10);
  EXPECT_EQ(ComputeKickoffDistance(s, s.rng, 66), 61);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
}

}  // namespace
}  // namespace tolvane
