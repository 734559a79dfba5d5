// The player-by-player comparison of replayed seasons with the real-life lines: who is a
// regular of which rate, the pooled rate and its spread from the seasons, the shares
// within one and two spreads, the slope of replayed on real and the rows furthest off.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/season/player_rates.hpp"

namespace tolvane {
namespace {

TEST(PlayerRates, RegularsByTheirRealLines) {
  StatLineRecord line;
  line.PassAttempts = 199;
  line.RushAttempts = 99;
  line.Receptions = 39;
  line.FieldGoalAttempts = 14;
  for (const PlayerRateRule& rule : PlayerRateRules()) EXPECT_FALSE(IsRegular(rule.rate, line)) << rule.name;
  line.PassAttempts = 200;
  line.RushAttempts = 100;
  line.Receptions = 40;
  line.FieldGoalAttempts = 15;
  for (const PlayerRateRule& rule : PlayerRateRules()) EXPECT_TRUE(IsRegular(rule.rate, line)) << rule.name;
}

TEST(PlayerRates, PartsOfEveryRate) {
  StatLineRecord l;
  l.PassAttempts = 500;
  l.PassCompletions = 320;
  l.PassYards = 3600;
  l.InterceptionsThrown = 12;
  l.TimesSacked = 30;
  l.RushAttempts = 250;
  l.RushYards = 1100;
  l.Receptions = 60;
  l.ReceivingYards = 780;
  l.FieldGoalAttempts = 30;
  l.FieldGoalsMade = 26;
  struct Case {
    PlayerRate rate;
    double made, tried;
  };
  const Case cases[] = {{PlayerRate::Completion, 320, 500},   {PlayerRate::YardsPerAttempt, 3600, 500},
                        {PlayerRate::Interception, 12, 500},  {PlayerRate::Sack, 30, 530},
                        {PlayerRate::YardsPerCarry, 1100, 250}, {PlayerRate::YardsPerCatch, 780, 60},
                        {PlayerRate::FieldGoal, 26, 30}};
  for (const Case& c : cases) {
    const RateParts parts = PartsOf(c.rate, l);
    EXPECT_EQ(parts.made, c.made);
    EXPECT_EQ(parts.tried, c.tried);
  }
}

TEST(PlayerRates, PooledRateAndItsSpreadFromTheSeasons) {
  // Two seasons of 10 of 20 and 15 of 20: 25 of 40; the seasons lie 2.5 made off the
  // pooled rate each way: sqrt(2 / 1 * (6.25 + 6.25)) / 40 = 0.125.
  const PooledRate two = PoolSeasons({{10, 20}, {15, 20}});
  EXPECT_DOUBLE_EQ(two.rate, 25.0 / 40);
  EXPECT_NEAR(two.spread, 0.125, 1e-12);
  // One season has no spread; nothing tried has no rate.
  EXPECT_LT(PoolSeasons({{10, 20}}).spread, 0);
  const PooledRate none = PoolSeasons({{0, 0}, {0, 0}});
  EXPECT_EQ(none.rate, 0);
  EXPECT_LT(none.spread, 0);
  // Equal seasons do not spread.
  EXPECT_EQ(PoolSeasons({{5, 10}, {5, 10}, {5, 10}}).spread, 0);
}

TEST(PlayerRates, SlopeOfReplayedOnReal) {
  EXPECT_DOUBLE_EQ(Slope({1, 2, 3}, {2, 4, 6}), 2);
  EXPECT_NEAR(Slope({0.55, 0.60, 0.65, 0.70}, {0.58, 0.61, 0.64, 0.67}), 0.6, 1e-12);
  EXPECT_EQ(Slope({5, 5, 5}, {1, 2, 3}), 0);
  EXPECT_EQ(Slope({5}, {1}), 0);
}

PlayerLines Kicker(int team, int player, const char* name, int realMade, int realTried) {
  PlayerLines p;
  p.Team = team;
  p.Player = player;
  p.TeamAbbreviation = "T" + std::to_string(team);
  p.Name = name;
  p.Real.FieldGoalAttempts = static_cast<Byte>(realTried);
  p.Real.FieldGoalsMade = static_cast<Byte>(realMade);
  return p;
}

TEST(PlayerRates, TallyJudgesEachRegularAgainstHisSeasons) {
  // Three kickers over two seasons and a backup who is no regular: one kicks as in real
  // life, one far below, one never plays.
  std::vector<PlayerLines> first = {Kicker(1, 1, "True,Kick", 27, 30), Kicker(1, 2, "Backup,Kick", 1, 2),
                                    Kicker(2, 1, "Off,Kick", 27, 30), Kicker(3, 1, "Hurt,Kick", 20, 25)};
  std::vector<PlayerLines> second = first;
  auto season = [](PlayerLines& p, int made, int tried) {
    p.Season.FieldGoalsMade = static_cast<Byte>(made);
    p.Season.FieldGoalAttempts = static_cast<Byte>(tried);
  };
  season(first[0], 26, 30);
  season(second[0], 28, 30);
  season(first[2], 20, 30);
  season(second[2], 21, 30);
  PlayerReplayTally tally;
  tally.AddSeason(first);
  tally.AddSeason(second);
  EXPECT_EQ(tally.Seasons(), 2);
  const PlayerReplayReport report = tally.Report(1);
  EXPECT_EQ(report.seasons, 2);
  EXPECT_EQ(report.regulars, 3);  // the backup is no regular; the one who never played still is
  ASSERT_EQ(report.rows.size(), 2u);
  EXPECT_EQ(report.rows[0].Name, "True,Kick");
  EXPECT_DOUBLE_EQ(report.rows[0].real, 0.9);
  EXPECT_DOUBLE_EQ(report.rows[0].replay, 0.9);
  EXPECT_TRUE(report.rows[0].judged);
  EXPECT_EQ(report.rows[0].z, 0);
  EXPECT_DOUBLE_EQ(report.rows[1].replay, 41.0 / 60);
  EXPECT_LT(report.rows[1].z, -2);
  const PlayerRateSummary& kicks = report.summaries.back();
  EXPECT_EQ(kicks.rate, PlayerRate::FieldGoal);
  EXPECT_EQ(kicks.players, 2);
  EXPECT_DOUBLE_EQ(kicks.within1, 0.5);
  EXPECT_DOUBLE_EQ(kicks.within2, 0.5);
  EXPECT_DOUBLE_EQ(kicks.real, 0.9);
  EXPECT_DOUBLE_EQ(kicks.replay, (54.0 + 41) / 120);
  EXPECT_DOUBLE_EQ(report.all.within1, 0.5);
  ASSERT_EQ(report.furthest.size(), 1u);
  EXPECT_EQ(report.furthest[0].Name, "Off,Kick");

  // A season of another league is refused.
  std::vector<PlayerLines> other = first;
  other[1].Name = "Someone,Else";
  EXPECT_THROW(tally.AddSeason(other), std::invalid_argument);
  other.pop_back();
  EXPECT_THROW(tally.AddSeason(other), std::invalid_argument);
}

}  // namespace
}  // namespace tolvane
