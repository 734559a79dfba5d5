// What a booked play reports and limits: milestone live reports, the usage-penalty
// levels, and counters that stop at the end of their field.
#include <gtest/gtest.h>

#include <limits>

#include "core/data/counters.hpp"
#include "core/results/play_stats.hpp"
#include "support/play_fixture.hpp"

namespace tolvane {
namespace {

constexpr int kReportRunner = 1, kReportReceiver = 3, kReportQuarterback = 6;
constexpr int kReportTackle = 3, kReportCorner = 8;

using Reports = std::vector<std::string>;

struct MilestoneTest : ::testing::Test, test::PlayFixture {
  void Run(int yards, bool touchdown = false) {
    Snap(1, 10, 80, 600);
    RunPlay("DIVE", kReportRunner, yards, kReportTackle);
    s.lastPlay.TouchdownFlag = touchdown;
    UpdatePlayStats(s);
  }
  void Catch(int yards) {
    Snap(1, 10, 80, 600);
    PassPlay("LONG", "C", kReportReceiver, yards);
    s.lastPlay.Tackler = kReportCorner;
    UpdatePlayStats(s);
  }
  void Interception() {
    Snap(1, 10, 80, 600);
    PassPlay("SHORT", "I", kReportReceiver, 0);
    s.lastPlay.Interceptor = kReportCorner;
    UpdatePlayStats(s);
  }
};

TEST_F(MilestoneTest, RunnerIsReportedAtEachHundredYardsPassed) {
  Game(1, kReportRunner).RushYards = 95;
  Game(1, kReportRunner).RushAttempts = 10;
  Run(40);
  EXPECT_EQ(reports.live, Reports{"VIS Runner 11-135 rushing"});
  Run(5);
  EXPECT_EQ(reports.live.size(), 1u);

  // One long run past two marks sends two reports; touchdowns show in the line.
  Game(1, kReportRunner).RushYards = 95;
  Game(1, kReportRunner).RushTouchdowns = 2;
  reports.live.clear();
  Run(110);
  EXPECT_EQ(reports.live, (Reports{"VIS Runner 13-205 2 Td rushing", "VIS Runner 13-205 2 Td rushing"}));
}

// The first and last marks are reached by a play that ends on them, and by no play
// that starts on or past them or falls back below them.
TEST_F(MilestoneTest, RunnerReachesTheFirstAndLastMarksOnlyFromBelow) {
  struct Case {
    int before, yards;
    std::size_t reports;
  };
  const Case cases[] = {{99, 1, 1}, {100, 5, 0}, {299, 1, 1}, {300, 5, 0}, {305, -10, 0}, {105, -10, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.before) + " + " + std::to_string(c.yards));
    Game(1, kReportRunner).RushYards = c.before;
    reports.live.clear();
    Run(c.yards);
    EXPECT_EQ(reports.live.size(), c.reports);
  }
}

TEST_F(MilestoneTest, TouchdownPlaysSendNoMilestone) {
  Game(1, kReportRunner).RushYards = 95;
  Run(10, true);
  EXPECT_TRUE(reports.live.empty());
  EXPECT_EQ(s.stats.LiveUpdateText, "VIS TD Runner 10 yd run");
}

TEST_F(MilestoneTest, CatchReportsPasserAndReceiver) {
  StatLineRecord& passer = Game(1, kReportQuarterback);
  passer.PassAttempts = 20;
  passer.PassCompletions = 11;
  passer.PassYards = 180;
  passer.PassTouchdowns = 2;
  passer.InterceptionsThrown = 1;
  StatLineRecord& receiver = Game(1, kReportReceiver);
  receiver.Receptions = 5;
  receiver.ReceivingYards = 150;
  Catch(60);
  EXPECT_EQ(reports.live, (Reports{"VIS Quarterback 21-12-240 2 Td 1 Int", "VIS Receiverman 6-210 receiving"}));

  // 240 to 250 and 210 to 220 pass no mark.
  Catch(10);
  EXPECT_EQ(reports.live.size(), 2u);
}

TEST_F(MilestoneTest, PasserIsReportedFromHisThirdInterception) {
  Interception();
  Interception();
  EXPECT_TRUE(reports.live.empty());
  Interception();
  EXPECT_EQ(reports.live, Reports{"VIS Quarterback 3 Ints"});
  Interception();
  EXPECT_EQ(reports.live, (Reports{"VIS Quarterback 3 Ints", "VIS Quarterback 4 Ints"}));
}

struct UsageTest : ::testing::Test, test::PlayFixture {
  UsageTest() {
    RulesRecord& rules = s.rules.LeagueRules;
    rules.SeasonUsageLevels[1] = 1;  // thresholds 1.05, 1.10, 1.15 of the real season's use
    rules.SeasonUsageLevels[2] = 2;
    rules.SeasonUsageLevels[3] = 3;
    rules.GameUsageLevels[1] = 1;  // thresholds 0.15, 0.20, 0.25 of a real game's share
    rules.GameUsageLevels[2] = 2;
    rules.GameUsageLevels[3] = 3;
  }
  StatLineRecord& Line(StatKind kind, int player) { return s.teamSlots.PlayerStats(kind, 1, player); }
  Byte& RushLevel() { return s.teamSlots.RushingUsagePenalties(1, kReportRunner); }
  void Run() {
    Snap(1, 10, 80, 600);
    RunPlay("DIVE", kReportRunner, 3, kReportTackle);
    UpdatePlayStats(s);
  }
  void Complete() {
    Snap(1, 10, 80, 600);
    PassPlay("SHORT", "C", kReportReceiver, 7);
    UpdatePlayStats(s);
  }
};

struct SeasonUsageCase {
  int real, season;
  double ratio;
  int before, after;
};

TEST_F(UsageTest, SeasonUseRaisesTheRushingLevelByThresholds) {
  s.rules.SeasonUsagePenaltiesRule = true;
  const SeasonUsageCase cases[] = {
      {100, 104, 1.0, 0, 0},  // 105 carries against 101: below 1.05
      {100, 106, 1.0, 0, 1},
      {100, 111, 1.0, 0, 2},
      {100, 116, 1.0, 0, 3},
      {100, 220, 2.0, 0, 1},  // a season twice as long as the real one
      {9, 0, 1.0, 0, 3},      // hardly any real carries
      {100, 106, 1.0, 2, 2},  // never lower than before the play
  };
  for (const SeasonUsageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.real) + "/" + std::to_string(c.season));
    Line(StatKind::RealLife, kReportRunner).RushAttempts = static_cast<Integer>(c.real);
    Line(StatKind::Season, kReportRunner).RushAttempts = static_cast<Integer>(c.season);
    Line(StatKind::Game, kReportRunner).RushAttempts = 0;
    s.teamSlots.SeasonLengthRatios[1] = c.ratio;
    RushLevel() = static_cast<Byte>(c.before);
    Run();
    EXPECT_EQ(RushLevel(), c.after);
  }
}

TEST_F(UsageTest, SeasonUseCountsOnlyInLeagueGames) {
  s.rules.SeasonUsagePenaltiesRule = true;
  s.switches.GameType = GameKind::Exhibition;
  Line(StatKind::RealLife, kReportRunner).RushAttempts = 9;
  Run();
  EXPECT_EQ(RushLevel(), 0);
}

struct GameUsageCase {
  int realGames, realCarries, carriesAfter, after;
};

TEST_F(UsageTest, GameUseRaisesTheRushingLevelByThresholds) {
  s.rules.GameUsagePenaltiesRule = true;
  s.switches.GameType = GameKind::Exhibition;
  const GameUsageCase cases[] = {
      {16, 99, 15, 0},   // 15 of 100: not above 0.15
      {16, 99, 16, 1},
      {16, 99, 21, 2},
      {16, 99, 26, 3},
      {32, 99, 16, 1},   // a full real season counts as one
      {4, 99, 80, 1},    // a quarter season: 0.25 x 80 / 100 = 0.20, not above 0.20
      {0, 99, 100, 0},   // no real games: held at 0.06 a game
      {16, 9, 1, 3},     // hardly any real carries
  };
  for (const GameUsageCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.realGames) + "/" + std::to_string(c.carriesAfter));
    Line(StatKind::RealLife, kReportRunner).Games = static_cast<Byte>(c.realGames);
    Line(StatKind::RealLife, kReportRunner).RushAttempts = static_cast<Integer>(c.realCarries);
    Line(StatKind::Game, kReportRunner).RushAttempts = static_cast<Integer>(c.carriesAfter - 1);
    RushLevel() = 0;
    Run();
    EXPECT_EQ(RushLevel(), c.after);
  }
}

TEST_F(UsageTest, GameRuleOverridesTheSeasonRuleButNoLevelFalls) {
  s.rules.SeasonUsagePenaltiesRule = true;
  s.rules.GameUsagePenaltiesRule = true;
  Line(StatKind::RealLife, kReportRunner).Games = 16;
  Line(StatKind::RealLife, kReportRunner).RushAttempts = 99;
  Line(StatKind::Season, kReportRunner).RushAttempts = 130;  // the season alone would say 3
  Line(StatKind::Game, kReportRunner).RushAttempts = 15;   // the game says 1
  Run();
  EXPECT_EQ(RushLevel(), 1);

  // Through a game the level only climbs, whatever each play's figures say.
  Line(StatKind::Game, kReportRunner).RushAttempts = 25;
  Run();
  EXPECT_EQ(RushLevel(), 3);
  Line(StatKind::Game, kReportRunner).RushAttempts = 0;
  Line(StatKind::Season, kReportRunner).RushAttempts = 0;
  Run();
  EXPECT_EQ(RushLevel(), 3);
}

TEST_F(UsageTest, CompletionRaisesReceivingAndPassingLevels) {
  s.rules.GameUsagePenaltiesRule = true;
  s.switches.GameType = GameKind::Exhibition;
  Line(StatKind::RealLife, kReportReceiver).Games = 16;
  Line(StatKind::RealLife, kReportReceiver).Receptions = 4;  // hardly any real catches
  Line(StatKind::RealLife, kReportQuarterback).Games = 16;
  Line(StatKind::RealLife, kReportQuarterback).PassAttempts = 5;
  // Without the quarterback rule the passer is left alone.
  Complete();
  EXPECT_EQ(s.teamSlots.ReceivingUsagePenalties(1, kReportReceiver), 3);
  EXPECT_EQ(s.teamSlots.PassingUsagePenalties(1, kReportQuarterback), 0);

  // With it: 1 attempt against 6 is above 0.15; the quarterback in place 6 is spared the
  // level kept for passers with hardly any real attempts.
  s.rules.LeagueRules.QuarterbackUsagePenalties = 1;
  Line(StatKind::Game, kReportQuarterback).PassAttempts = 0;
  Complete();
  EXPECT_EQ(s.teamSlots.PassingUsagePenalties(1, kReportQuarterback), 1);

  // Another passer is not.
  s.teamSlots.OffenseLineups(1, 6, 1) = 2;
  Complete();
  EXPECT_EQ(s.teamSlots.PassingUsagePenalties(1, kReportQuarterback), 3);
}

TEST_F(UsageTest, SeasonRuleOnACompletion) {
  s.rules.SeasonUsagePenaltiesRule = true;
  Line(StatKind::RealLife, kReportReceiver).Receptions = 50;
  Line(StatKind::Season, kReportReceiver).Receptions = 59;  // 0.9801 x 60 / 51 = 1.153: above 1.15
  Line(StatKind::RealLife, kReportQuarterback).PassAttempts = 400;
  Line(StatKind::Season, kReportQuarterback).PassAttempts = 420;  // 0.9901 x 421 / 401 = 1.0395: below 1.05
  Complete();
  EXPECT_EQ(s.teamSlots.ReceivingUsagePenalties(1, kReportReceiver), 3);
  EXPECT_EQ(s.teamSlots.PassingUsagePenalties(1, kReportQuarterback), 0);
}

TEST(CounterTest, CountersStopAtTheEndsOfTheirFields) {
  Byte b = 250;
  AddToCounter(b, 10);
  EXPECT_EQ(b, 255);
  AddToCounter(b, 1);
  EXPECT_EQ(b, 255);
  b = 3;
  AddToCounter(b, -10);
  EXPECT_EQ(b, 0);
  b = 249;
  AddToCounter(b, 5, 250);
  EXPECT_EQ(b, 250);
  Integer i = 32760;
  AddToCounter(i, 100);
  EXPECT_EQ(i, 32767);
  i = -32760;
  AddToCounter(i, -100);
  EXPECT_EQ(i, -32768);
  Integer longest = 12;
  KeepLarger(longest, 9);
  EXPECT_EQ(longest, 12);
  KeepLarger(longest, 40000);
  EXPECT_EQ(longest, 32767);
}

// The booking counts one more with CountOne: the same as adding one, for every value a
// one- or two-byte field holds and at both ends of a four-byte one.
TEST(CounterTest, CountOneAddsOneAsAddToCounterDoes) {
  auto same = [](auto value) {
    auto counted = value, added = value;
    CountOne(counted);
    AddToCounter(added, 1);
    EXPECT_EQ(counted, added) << +value;
  };
  for (int v = std::numeric_limits<Byte>::min(); v <= std::numeric_limits<Byte>::max(); ++v) same(static_cast<Byte>(v));
  for (int v = std::numeric_limits<Integer>::min(); v <= std::numeric_limits<Integer>::max(); ++v)
    same(static_cast<Integer>(v));
  for (const Long v : {std::numeric_limits<Long>::min(), std::numeric_limits<Long>::min() + 1, Long{-1}, Long{0},
                       std::numeric_limits<Long>::max() - 1, std::numeric_limits<Long>::max()})
    same(v);
}

TEST_F(MilestoneTest, OneByteCountersOfAPlayStopAtTheirLimit) {
  StatLineRecord& runner = Game(1, kReportRunner);
  runner.Rushes10Plus = 255;
  runner.RushYards = 32760;
  Game(2, kReportTackle).Tackles = 250;
  s.teamSlots.RushReceiveSplits(StatKind::Season, 1, kReportRunner).RushAttempts[1] = 255;
  s.teamSlots.RushReceiveSplits(StatKind::Season, 1, kReportRunner).RushGains[1] = 255;
  Run(12);
  EXPECT_EQ(runner.Rushes10Plus, 255);
  EXPECT_EQ(runner.RushYards, 32767);
  EXPECT_EQ(runner.RushAttempts, 1);
  EXPECT_EQ(Game(2, kReportTackle).Tackles, 250);
  EXPECT_EQ(s.teamSlots.RushReceiveSplits(StatKind::Season, 1, kReportRunner).RushAttempts[1], 255);
  EXPECT_EQ(s.teamSlots.RushReceiveSplits(StatKind::Season, 1, kReportRunner).RushGains[1], 255);
  EXPECT_EQ(s.teamSlots.RushReceiveSplits(StatKind::Season, 1, kReportRunner).RushYards[1], 12);
  EXPECT_EQ(s.teamSlots.RushReceiveSplits(StatKind::Game, 1, kReportRunner).RushAttempts[1], 1);

  StatLineRecord& receiver = Game(1, kReportReceiver);
  receiver.Receptions = 255;
  receiver.Targets = 300;
  s.teamSlots.RushReceiveSplits(StatKind::Game, 1, kReportReceiver).Receptions[4] = 255;
  Game(1, kReportQuarterback).Passes25Plus = 255;
  Catch(30);
  EXPECT_EQ(receiver.Receptions, 255);
  EXPECT_EQ(receiver.Targets, 301);
  EXPECT_EQ(s.teamSlots.RushReceiveSplits(StatKind::Game, 1, kReportReceiver).Receptions[4], 255);
  EXPECT_EQ(Game(1, kReportQuarterback).Passes25Plus, 255);
  EXPECT_EQ(Game(1, kReportQuarterback).PassCompletions, 1);

  // A sack by a player already at the top of the sack and tackle counts.
  Game(2, kReportTackle).Sacks = 255;
  Snap(2, 10, 70, 500);
  PassPlay("SHORT", "K", kReportReceiver, -6);
  s.lastPlay.Sacker = kReportTackle;
  UpdatePlayStats(s);
  EXPECT_EQ(Game(2, kReportTackle).Sacks, 255);
  EXPECT_EQ(Game(2, kReportTackle).Tackles, 250);
  EXPECT_EQ(Game(2, kReportTackle).SackYards, 6);
}

}  // namespace
}  // namespace tolvane
