// Aging of the players: the building blocks with scripted draws, and one player at a time
// with the draws that decide the case scripted and the rest left to the generator, over
// many seeds, for the rules that hold whatever the other draws give.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/career/aging.hpp"

namespace tolvane {
namespace career_aging_test {

// A generator whose next draws give these whole numbers (R(n) = k for each {k, n}) or, for
// n = 0, this uniform value.
struct Draw {
  // A double because it holds either a whole result, such as 5, or a uniform value such as
  // 0.9999999; Script casts it to long for the whole ones.
  double k;
  long n;
};
// Queues the draws in list order, so a list has to follow the order in which the tested code asks
// for them, with each n being the range asked for at that point.
void Script(Random& rng, const std::vector<Draw>& draws) {
  for (const Draw& d : draws) {
    if (d.n == 0) rng.ScriptValue(d.k);
    else rng.ScriptNumber(static_cast<long>(d.k), d.n);
  }
}

TEST(AgingBlocks, EachBlockWithScriptedDraws) {
  struct Case {
    const char* what;
    std::vector<Draw> draws;
    // One signature for blocks that take different arguments: each lambda fixes its block's own
    // arguments, and a whole result converts to double for the comparison.
    std::function<double(CareerDice&)> block;
    double expected;
  };
  // Stands for the top of a uniform draw, which stays below 1. On a base of 100 the result misses
  // its limit by a few millionths, well inside the 1e-4 allowed below.
  const double nearOne = 0.9999999;
  // A jitter adds its first draw and takes off its second, so the small count becomes 4 + 5 - 1 =
  // 8. The long play of 45 becomes 45 + 20 - 1 = 64, the better trend adds 20 for 84, and as that
  // is over 80 it is replaced by 79 + 7 = 86. The second argument of ScoringCount works as a
  // percentage that sets the range of the first draw: 4.5 percent of 200 gives R(9), and 8 percent
  // of 60 is 4.8, cut to R(4).
  const std::vector<Case> cases = {
      {"scale 150 tackles from 8 games to 16", {}, [](CareerDice&) { return ScaleByGames(150, 16, 8); }, 300},
      {"better trend at its top", {{nearOne, 0}, {0, 0}},
       [](CareerDice& d) { return TrendScale(100, AgingTrend::Better, d); }, 125},
      {"better trend at its bottom", {{0, 0}, {nearOne, 0}},
       [](CareerDice& d) { return TrendScale(100, AgingTrend::Better, d); }, 87.5},
      {"worse trend at its bottom", {{0, 0}, {nearOne, 0}},
       [](CareerDice& d) { return TrendScale(100, AgingTrend::Worse, d); }, 75},
      {"worse trend at its top", {{nearOne, 0}, {0, 0}},
       [](CareerDice& d) { return TrendScale(100, AgingTrend::Worse, d); }, 112.5},
      {"no trend draws nothing", {}, [](CareerDice& d) { return TrendScale(100, AgingTrend::None, d); }, 100},
      {"small count below 10 jittered", {{5, 5}, {1, 5}, {2, 4}},
       [](CareerDice& d) { return SmallCountBelow(4, 10, d); }, 8},
      {"small count below 10 wiped out", {{5, 5}, {1, 5}, {1, 4}},
       [](CareerDice& d) { return SmallCountBelow(4, 10, d); }, 0},
      {"small count at its limit unchanged", {}, [](CareerDice& d) { return SmallCountBelow(10, 10, d); }, 10},
      {"long play over 50 drawn afresh", {{10, 25}, {5, 25}},
       [](CareerDice& d) { return LongPlay(60, 20, AgingTrend::None, d); }, 64},
      {"long play over 30 jittered by 20, better adds R(a)", {{20, 20}, {1, 20}, {1, 3}, {20, 20}},
       [](CareerDice& d) { return LongPlay(35, 20, AgingTrend::Better, d); }, 74},
      {"long play over 80 drawn from 80 to 99", {{20, 20}, {1, 20}, {1, 3}, {20, 20}, {7, 20}},
       [](CareerDice& d) { return LongPlay(45, 20, AgingTrend::Better, d); }, 86},
      {"long play up to 10 jittered by 5, worse takes R(10), not below 0", {{1, 5}, {5, 5}, {1, 3}, {10, 10}},
       [](CareerDice& d) { return LongPlay(5, 10, AgingTrend::Worse, d); }, 0},
      {"long play rounds halves to even", {{2, 5}, {2, 5}},
       [](CareerDice& d) { return LongPlay(2.5, 10, AgingTrend::None, d); }, 2},
      {"scoring count at the limit jittered by 5", {{7, 9}, {5, 5}, {1, 5}},
       [](CareerDice& d) { return ScoringCount(200, 4.5, 101, d); }, 11},
      {"scoring count over 50 below the limit jittered by 4", {{3, 4}, {1, 4}, {4, 4}},
       [](CareerDice& d) { return ScoringCount(60, 8, 81, d); }, 0},
      {"scoring count of 10 or fewer unchanged", {{1, 1}}, [](CareerDice& d) { return ScoringCount(10, 12, 81, d); },
       1},
      {"scoring count over 15 drawn around 10", {{16, 16}, {3, 5}, {3, 5}, {9, 10}, {2, 10}},
       [](CareerDice& d) { return ScoringCount(200, 8, 101, d); }, 17},
      {"defensive band over 10", {{5, 5}, {2, 5}}, [](CareerDice& d) { return DefensiveBands(12, 0, d); }, 15},
      {"defensive band over 5", {{1, 3}, {3, 3}}, [](CareerDice& d) { return DefensiveBands(6, 0, d); }, 4},
      {"defensive band up to 5 drawn", {{4, 5}}, [](CareerDice& d) { return DefensiveBands(1, 0, d); }, 4},
      {"hurries of 1 or none are none", {}, [](CareerDice& d) { return DefensiveBands(1, 1, d); }, 0},
  };
  for (const Case& c : cases) {
    // Each case gets its own generator, so draws that one block leaves in the queue cannot reach
    // the next case.
    Random rng(1);
    Script(rng, c.draws);
    CareerDice d(rng);
    EXPECT_NEAR(c.block(d), c.expected, 1e-4) << c.what;
    // A value can come out right by another path; a draw left over shows that the block took fewer
    // draws than the case lists.
    EXPECT_EQ(rng.ScriptedLeft(), 0u) << c.what << ": draws left over";
  }
}

TEST(AgingBlocks, TrendAndGamesByTheirDraws) {
  struct TrendCase {
    int age;
    std::vector<Draw> draws;
    AgingTrend trend;
  };
  // R(7) = 1, 2 and 4 settle the trend at once in these cases, as better, worse and none, while 6
  // takes one R(6) more and 7 takes two. The follow-up draws have to be listed too, or they would
  // come from the seed.
  const TrendCase trends[] = {
      {40, {{1, 7}}, AgingTrend::Better},           {20, {{2, 7}}, AgingTrend::Worse},
      {30, {{4, 7}}, AgingTrend::None},             {25, {{6, 7}, {1, 6}}, AgingTrend::Better},
      {31, {{7, 7}, {4, 6}, {2, 6}}, AgingTrend::Worse}, {29, {{7, 7}, {1, 6}, {1, 6}}, AgingTrend::None},
  };
  for (const TrendCase& c : trends) {
    Random rng(1);
    Script(rng, c.draws);
    CareerDice d(rng);
    EXPECT_EQ(DrawTrend(c.age, d), c.trend) << c.age;
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
  }
  // Durability, then the fewest and the most games it may give, both included. Durability 5 leaves
  // no spread, and the ranges for 3 and 2 share 11 games.
  const std::pair<int, std::pair<int, int>> games[] = {{5, {16, 16}}, {4, {14, 16}}, {3, {11, 13}}, {2, {9, 11}},
                                                        {1, {6, 8}}};
  // Nothing is scripted from here on: one seeded generator serves all 250 draws, 50 for each
  // durability.
  Random rng(3);
  CareerDice d(rng);
  for (const auto& [durability, range] : games)
    for (int i = 0; i < 50; ++i) {
      const int g = GamesFromDurability(durability, d);
      EXPECT_GE(g, range.first) << durability;
      EXPECT_LE(g, range.second) << durability;
    }
}

// A player with an unremarkable line; each case changes what it is about.
struct Aged {
  PlayerRecord player;
  StatLineRecord line;
};
Aged Player(int age, int durability) {
  Aged a;
  // The highest age passed in is 254, which still leaves room in the Byte for the year that aging
  // adds.
  a.player.Age = static_cast<Byte>(age);
  a.player.Durability = static_cast<Byte>(durability);
  // Counts are scaled from the old games to the new ones, so with 16 old games a season of 16 new
  // ones leaves them level before trend and jitter. A case about scaling sets fewer.
  a.line.Games = 16;
  return a;
}

// Durability 4 at 22 (23 after his birthday, so he gains one: 5), stored, no injury-plagued
// season, so 16 new games; then the trend of the R(7) given.
void ScriptSixteenGames(Random& rng, long trendDraw) {
  // The order is part of the setup: the durability change, the draw that stores it, the injury
  // check on R(40) and then the trend. It fits only a player who comes in at 22 with durability 4;
  // another age can take a different number of R(3) draws and shift the rest.
  Script(rng, {{1, 3}, {1, 3}, {2, 40}, {static_cast<double>(trendDraw), 7}});
}

TEST(AgePlayer, AgeDurabilityAndGames) {
  // Ages, whatever the draws.
  const std::pair<int, int> ages[] = {{18, 22}, {19, 20}, {0, 22}, {33, 34}, {254, 255}};
  // Ages 18 and 0 jump to 22, while 19 takes the ordinary step to 20. The pair 254 and 255 covers
  // the last step that a Byte can hold.
  for (const auto& [before, after] : ages)
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Random rng(seed);
      CareerDice d(rng);
      Aged a = Player(before, 3);
      AgePlayer(a.player, a.line, d);
      EXPECT_EQ(a.player.Age, after) << before;
    }
  // Young (23 after the birthday) and old (34) players gain durability before the clamp.
  struct Gain {
    int age;
    int durability;
    std::vector<Draw> draws;  // up to the draw that stores the durability
    int stored;
  };
  // The ages are those before the birthday. At 22 one R(3) comes before the draw that stores the
  // durability, at 33 two do, which is why those lists are longer. Durability 5 stays 5 because
  // the gain is clamped.
  const Gain gains[] = {
      {22, 3, {{3, 3}, {1, 3}}, 4},
      {33, 3, {{3, 3}, {3, 3}, {1, 3}}, 4},
      {22, 5, {{3, 3}, {1, 3}}, 5},
      {33, 1, {{3, 3}, {3, 3}, {1, 3}}, 2},
  };
  for (const Gain& g : gains) {
    Random rng(7);
    Script(rng, g.draws);
    CareerDice d(rng);
    Aged a = Player(g.age, g.durability);
    // Draws after the stored durability come from the seed, so the durability is the one figure
    // checked here.
    AgePlayer(a.player, a.line, d);
    EXPECT_EQ(a.player.Durability, g.stored) << g.age << "/" << g.durability;
  }
  // Durability 5 for the season: 16 games.
  Random rng(9);
  ScriptSixteenGames(rng, 3);
  CareerDice d(rng);
  Aged a = Player(22, 4);
  // An old season of 3 games shows that the new count comes from the durability and not from the
  // games he played before.
  a.line.Games = 3;
  AgePlayer(a.player, a.line, d);
  EXPECT_EQ(a.player.Durability, 5);
  EXPECT_EQ(a.line.Games, 16);
}

// Runs `make` through aging under many seeds and hands each result to `check`.
void OverSeeds(const std::function<Aged()>& make, const std::function<void(const Aged& before, const Aged& after)>& check,
               int seeds = 300) {
  for (int seed = 1; seed <= seeds; ++seed) {
    Random rng(static_cast<std::uint64_t>(seed));
    CareerDice d(rng);
    // Built anew for each seed and kept unchanged, because AgePlayer writes into the records it is
    // given and the check needs both states.
    const Aged before = make();
    Aged after = before;
    AgePlayer(after.player, after.line, d);
    check(before, after);
  }
}

TEST(AgePlayer, FiguresEachFamilyLeavesAlone) {
  // No rushing attempts: the rushing figures stay, odd as they are.
  OverSeeds(
      [] {
        Aged a = Player(27, 3);
        // RushAttempts stays at 0, the condition under test. The other rushing figures are nonzero
        // so that any rescaling or redrawing of them would show.
        a.line.RushYards = 12;
        a.line.RushLong = 7;
        a.line.RushTouchdowns = 1;
        return a;
      },
      [](const Aged& b, const Aged& a) {
        EXPECT_EQ(a.line.RushAttempts, 0);
        EXPECT_EQ(a.line.RushYards, b.line.RushYards);
        EXPECT_EQ(a.line.RushLong, b.line.RushLong);
        EXPECT_EQ(a.line.RushTouchdowns, b.line.RushTouchdowns);
      });
  // No completions: every passing figure stays, interceptions and sacks too.
  OverSeeds(
      [] {
        Aged a = Player(27, 3);
        a.player.OffensePosition = "QB";
        // Attempts are set while completions stay at 0, so the case shows that completions decide
        // whether the passing figures are aged.
        a.line.PassAttempts = 12;
        a.line.PassYards = 0;
        a.line.InterceptionsThrown = 3;
        a.line.TimesSacked = 4;
        a.line.PassTouchdowns = 0;
        a.line.PassLong = 0;
        return a;
      },
      [](const Aged& b, const Aged& a) {
        EXPECT_EQ(a.line.PassAttempts, b.line.PassAttempts);
        EXPECT_EQ(a.line.PassCompletions, 0);
        EXPECT_EQ(a.line.InterceptionsThrown, b.line.InterceptionsThrown);
        EXPECT_EQ(a.line.TimesSacked, b.line.TimesSacked);
      });
  // A punter whose punts were never returned keeps every punting figure; so does one with
  // returns allowed but no punts (no rate to draw from).
  for (const int punts : {70, 0})
    OverSeeds(
        [punts] {
          Aged a = Player(29, 3);
          a.player.SpecialPosition = "P";
          a.line.Punts = static_cast<Byte>(punts);
          a.line.PuntYards = static_cast<Integer>(punts * 42);
          a.line.PuntLong = 61;
          a.line.PuntTouchbacks = 6;
          a.line.PuntsInside20 = 20;
          a.line.PuntsBlocked = 1;
          // The two runs meet the two conditions one at a time: 70 punts with no returns, then no
          // punts with 5 returns for 40 yards.
          a.line.PuntReturnsAllowed = punts == 0 ? 5 : 0;
          a.line.PuntReturnYardsAllowed = punts == 0 ? 40 : 0;
          return a;
        },
        [](const Aged& b, const Aged& a) {
          EXPECT_EQ(a.line.Punts, b.line.Punts);
          EXPECT_EQ(a.line.PuntYards, b.line.PuntYards);
          EXPECT_EQ(a.line.PuntLong, b.line.PuntLong);
          EXPECT_EQ(a.line.PuntTouchbacks, b.line.PuntTouchbacks);
          EXPECT_EQ(a.line.PuntsInside20, b.line.PuntsInside20);
          EXPECT_EQ(a.line.PuntsBlocked, b.line.PuntsBlocked);
          EXPECT_EQ(a.line.PuntReturnsAllowed, b.line.PuntReturnsAllowed);
          EXPECT_EQ(a.line.PuntReturnYardsAllowed, b.line.PuntReturnYardsAllowed);
        });
  // A kicker's field goals, extra points and kickoff distance never change.
  OverSeeds(
      [] {
        Aged a = Player(31, 4);
        a.player.SpecialPosition = "K";
        a.player.KickoffDistance = 63;
        a.line.FieldGoalAttempts = 30;
        a.line.FieldGoalsMade = 25;
        a.line.FieldGoalLong = 53;
        a.line.FieldGoalAttempts50Plus = 4;
        a.line.FieldGoalsMade50Plus = 2;
        a.line.ExtraPointAttempts = 40;
        a.line.ExtraPointsMade = 39;
        return a;
      },
      [](const Aged& b, const Aged& a) {
        // Checked by itself because the distance belongs to the player record, which the
        // comparison of stat lines below does not cover.
        EXPECT_EQ(a.player.KickoffDistance, 63);
        // Games and fumbles may change for a kicker, so both are set back to their old values in a
        // copy. Comparing the whole record then catches a change in any other field, not just the
        // kicking ones.
        StatLineRecord kicking = a.line;
        kicking.Games = b.line.Games;
        kicking.Fumbles = b.line.Fumbles;
        EXPECT_EQ(kicking, b.line);
      });
}

TEST(AgePlayer, ReturnTouchdownsAndDefenders) {
  // A returner who keeps a return touchdown has a long return of 91 to 105 yards.
  int kept = 0;
  OverSeeds(
      [] {
        Aged a = Player(25, 4);
        a.player.SpecialPosition = "KR";
        a.line.KickReturns = 40;
        a.line.KickReturnYards = 1100;
        a.line.KickReturnLong = 98;
        a.line.KickReturnTouchdowns = 2;
        a.line.PuntReturns = 30;
        a.line.PuntReturnYards = 400;
        a.line.PuntReturnLong = 85;
        a.line.PuntReturnTouchdowns = 1;
        return a;
      },
      [&kept](const Aged&, const Aged& a) {
        // The range for the long return depends on the touchdowns left after aging, not on the 2
        // he started with; a returner who loses them all falls under the limit of 99 instead.
        if (a.line.KickReturnTouchdowns > 0) {
          ++kept;
          EXPECT_GE(a.line.KickReturnLong, 91);
          EXPECT_LE(a.line.KickReturnLong, 105);
        } else {
          EXPECT_LE(a.line.KickReturnLong, 99);
        }
        if (a.line.PuntReturnTouchdowns > 0) {
          EXPECT_GE(a.line.PuntReturnLong, 91);
          EXPECT_LE(a.line.PuntReturnLong, 105);
        }
        EXPECT_LE(a.line.KickReturnTouchdowns, 3);
      });
  // Guards the branch above: unless more than 30 of the 300 seeds keep a touchdown, the range of
  // 91 to 105 would hardly have been tested.
  EXPECT_GT(kept, 30);

  // "LB-S" keeps his ratings while his counts change.
  int countsChanged = 0;
  OverSeeds(
      [] {
        Aged a = Player(28, 3);
        a.player.DefensePosition = "LB-S";
        a.player.RunDefense = 3;
        a.player.PassDefense = 2;
        a.player.PassRush = 1;
        a.line.Tackles = 80;
        a.line.Sacks = 3;
        a.line.Deflections = 6;
        return a;
      },
      [&countsChanged](const Aged& b, const Aged& a) {
        EXPECT_EQ(a.player.RunDefense, 3);
        EXPECT_EQ(a.player.PassDefense, 2);
        EXPECT_EQ(a.player.PassRush, 1);
        if (a.line.Tackles != b.line.Tackles) ++countsChanged;
      });
  // The threshold is below 300 because the new tackle count may happen to equal the old one.
  EXPECT_GT(countsChanged, 200);

  // Ratings of the positions that have them add up to 3..10 and split by position.
  OverSeeds(
      [] {
        Aged a = Player(26, 4);
        a.player.DefensePosition = "DE";
        a.player.RunDefense = 4;
        a.player.PassRush = 2;
        a.line.Sacks = 9;
        a.line.Tackles = 40;
        return a;
      },
      [](const Aged&, const Aged& a) {
        EXPECT_EQ(a.player.PassDefense, 0);
        const int total = a.player.RunDefense + a.player.PassRush;
        EXPECT_GE(total, 3);
        EXPECT_LE(total, 10);
        // The pass rush rating follows the aged sacks, one point for every three, rounded to the
        // nearest: 9 sacks give 3.5, cut to 3, and 4 sacks give 1.83, cut to 1.
        const int rush = static_cast<int>(a.line.Sacks / 3.0 + 0.5);
        // With a total of 3, a rush rating above 2 is held to 2, which leaves 1 point for run
        // defense.
        EXPECT_EQ(a.player.PassRush, rush > 2 && total == 3 ? 2 : rush);
      });
}

TEST(AgePlayer, CountsTooBigForTheirFieldStoreItsLargest) {
  // 150 tackles in 8 games become 300 over 16, jittered by 35 at most: the byte holds 255.
  Random rng(11);
  ScriptSixteenGames(rng, 3);
  CareerDice d(rng);
  Aged a = Player(22, 4);
  a.player.DefensePosition = "ILB";
  a.line.Games = 8;
  a.line.Tackles = 150;
  AgePlayer(a.player, a.line, d);
  EXPECT_EQ(a.line.Games, 16);
  // The result does not hang on the jitter: even 300 - 35 = 265 is over 255. A plain cast to a
  // byte would wrap 265 to 9, so this also tells clamping from wrapping.
  EXPECT_EQ(a.line.Tackles, 255);
}

TEST(AgeTeam, SeasonYearAndCoachProgram) {
  auto game = std::make_unique<Game>();
  SlotState& ts = game->teamSlots;
  ts.SlotTeams[1].BaseYear = 2005;
  // Set to the valid mark first, so that the 0 expected after aging is a real change and not the
  // default.
  ts.CoachPrograms[1].ValidMark = kCoachValidMark;
  // Players are numbered from 1, and this count has to cover both rows filled in below.
  ts.PlayerCounts[1] = 2;
  ts.Players(1, 1).Age = 30;
  ts.Players(1, 2).Age = 18;
  Random rng(5);
  CareerDice d(rng);
  AgeTeam(ts, 1, d);
  EXPECT_EQ(ts.SlotTeams[1].BaseYear, 2006);
  EXPECT_EQ(ts.CoachPrograms[1].ValidMark, 0);
  EXPECT_EQ(ts.Players(1, 1).Age, 31);
  EXPECT_EQ(ts.Players(1, 2).Age, 22);
}

}  // namespace career_aging_test
}  // namespace tolvane
