// The computer coach's rules draw a number only while the situation leaves their outcome
// open. Each routine drawn that way is checked against its earlier way of drawing, kept
// here as the reference: on situations that reach its branches, both are drawn many
// times from seeded generators and every outcome must come out equally often within
// sampling error, while the new way uses fewer numbers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/coach/call_support.hpp"
#include "core/coach/offense_calls.hpp"
#include "core/data/numbers.hpp"
#include "support/coach_game.hpp"
#include "support/draw_comparison.hpp"

namespace tolvane {
namespace {

using coach::All;
using coach::DrawAtLeast;
using coach::DrawAtMost;
using coach::LineOf;

// The run share as it was drawn before: every rule's number drawn whatever the situation.
double EarlierRunShare(Game& state, Random& rng, const OffenseCallWork& work) {
  const Situation& sit = state.situation;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const CoachProgramRecord& program = state.teamSlots.CoachPrograms[off];
  auto rnd = [&](long n) { return static_cast<int>(rng.RandomNumber(n)); };
  const int s = work.situationIndex;
  const int year = work.seasonYear;
  const int margin = sit.ScoreMargin;
  const int gameLeft = sit.GameSecondsLeft;
  const int toGoal = sit.YardsToGoal;
  const int toGo = sit.YardsToGo;
  const int down = sit.Down;
  const int quarter = sit.Quarter;
  const bool firstHalf = quarter == 1 || quarter == 2;

  // 1. The program's weights for the situation.
  double runs = 0;
  double passes = 0;
  for (int play = 0; play < 3; ++play) runs += program.OffensePlayWeights[play * 45 + s];
  for (int play = 3; play <= 7; ++play) passes += program.OffensePlayWeights[play * 45 + s];
  double total = runs + passes;
  if (total < 1) {
    total = 100;
    runs = 45;
    passes = 55;
  }
  double h = static_cast<double>(Int(0.5 + 100.0 * runs / total));
  h *= 0.985;

  // 2. Near the goal.
  if (rnd(7) >= toGoal) h *= 1.08;
  if (All({year <= rnd(20) + 1965, rnd(9) >= toGoal})) h *= 0.8;

  // 3. The era.
  if (year <= 1929) {
    h *= 0.98;
    if (toGoal < rnd(10)) h *= 1.8;
  } else if (year <= 1939) {
    h *= 1.35;
  } else if (year <= 1949) {
    h *= 1.22;
  } else if (year <= 1959) {
    h *= 1.18;
  } else if (year <= 1970) {
    h *= 1.11;
  } else if (year <= 1980) {
    h *= 1.05;
  } else if (year <= 1986) {
    h *= 1.03;
  }

  // 4. Players behind or ahead of their real-life pace.
  for (int place = 1; place <= 6; ++place) {
    const int p = OffensePlayerAt(state, place);
    if (p == 0) continue;
    const coach::CodeSet position = coach::CallPosition(OffenseCode(state, off, p), place);
    const StatLineRecord& real = LineOf(state, StatKind::RealLife, off, p);
    const StatLineRecord& league = LineOf(state, StatKind::Season, off, p);
    const StatLineRecord& game = LineOf(state, StatKind::Game, off, p);
    const bool bothPlayed = real.Games > 0 && league.Games > 0;
    if (coach::In(position, coach::Codes({"WR", "TE"}))) {
      if (rnd(10) + 5 < real.Receptions && bothPlayed) {
        const double a1 = static_cast<double>(real.Receptions) / real.Games;
        const double a2 = static_cast<double>(league.Receptions) / league.Games;
        if (a2 < a1) h *= 0.8;
        if (a2 > a1) h *= 1.1;
        if (game.Receptions > a1) h *= 1.1;
        if (firstHalf && game.Receptions > 0.5 * a1) h *= 1.1;
      }
    } else if (position == coach::Codes({"QB"})) {
      const int level = state.teamSlots.PassingUsagePenalties(off, p);
      if (level > 0) h *= 1 + 0.1 * level;
      if (rnd(50) + 50 < real.PassAttempts && bothPlayed) {
        const double a1 = static_cast<double>(real.PassAttempts) / real.Games;
        const double a2 = static_cast<double>(league.PassAttempts) / league.Games;
        if (a2 < a1) h *= 0.8;
        if (a2 > a1) h *= 1.1;
        if (game.PassAttempts > a1) h *= 1.1;
        if (firstHalf && game.PassAttempts > 0.5 * a1) h *= 1.1;
      }
    } else if (position == coach::Codes({"RB"})) {
      if (rnd(25) + 10 < real.RushAttempts && bothPlayed) {
        const double a1 = static_cast<double>(real.RushAttempts) / real.Games;
        const double a2 = static_cast<double>(league.RushAttempts) / league.Games;
        if (a2 < a1) h *= 1.2;
        if (a2 > a1) h *= 0.8;
        if (game.RushAttempts > a1) h *= 0.8;
        if (firstHalf && game.RushAttempts > 0.5 * a1) h *= 0.9;
      }
    }
  }

  // 5. The program's adjustment for the time and score.
  const int special = program.OffenseSpecialPlays[work.specialIndex];
  switch (special) {
    case 1: case 2: case 3: h += 10.0 * special; break;
    case 4: case 5: case 6: h -= 10.0 * (special - 3); break;
    case 7: h = 100; break;
    case 8: h = 90; break;
    case 9: h = 80; break;
    case 10: h = 0; break;
    case 11: h = 10; break;
    case 12: h = 20; break;
    default: break;
  }

  // 6. What a human defence has been showing this game.
  if (sit.CoachTypes[def] == CoachKind::Human) {
    const TeamMiscRecord& defense = state.teamSlots.TeamMiscs[def];
    const double passPlatoons = defense.DefensiveFormationUse(3, StatKind::Game) +
                                defense.DefensiveFormationUse(4, StatKind::Game) +
                                defense.DefensiveFormationUse(5, StatKind::Game);
    double shown = 1;
    for (int platoon = 1; platoon <= kLineups; ++platoon)
      shown += defense.DefensiveFormationUse(platoon, StatKind::Game);
    if (gameLeft > 300 && down < 4 && toGo * down < 15 && std::abs(margin) < 14 && shown > 10) {
      const double f = passPlatoons / shown;
      if (f > 0.51)
        h *= 1.7;
      else if (f > 0.35)
        h *= 1.5;
      else if (f > 0.21)
        h *= 1.2;
    }
  }

  // 7. Down and distance.
  if (All({down > 2, toGo >= rnd(3) + 3})) h *= 0.8;
  if (All({down > 2, toGo >= rnd(3) + 5})) h *= 0.8;
  if (down < 3 && toGo > 10) h *= 0.8;

  // 8. A quarterback who seldom threw.
  if (const int qb = OffensePlayerAt(state, 6); qb != 0) {
    const StatLineRecord& real = LineOf(state, StatKind::RealLife, off, qb);
    if (real.Games > 2) {
      if (real.PassAttempts < rnd(30) + 30) h *= 1.25;
      if (real.PassAttempts < rnd(30)) h *= 1.5;
    }
  }

  // 9. Inches to go.
  if (toGo <= 1) h *= 1.05;

  // 10. The modern game.
  if (year > rnd(10) + 1940) {
    if (toGo * down > 26) h *= 0.5;
    if (toGo * down > 36) h *= 0.5;
    if (quarter == 2 && sit.QuarterClock < 120 && toGoal >= 11 && toGoal <= 59) h -= 20;
    if (gameLeft < 60 && margin == 0 && toGoal >= 26 && toGoal <= 49) h -= 40;
  }

  // 11. Backed up to the own goal line.
  if (toGoal >= rnd(5) + 95) h += 5;

  // 12. Protecting a lead.
  if (quarter == 3 && margin > 19) h *= 1.5;
  if (quarter == 4 && margin > 13) h *= 1.3;
  if (gameLeft < 400 && margin > 14) h *= 1.3;

  // 13. The end of the game.
  const int defenseTimeouts = sit.TimeoutsLeft[def];
  if (All({gameLeft < rnd(90) + 90, margin > 7})) h = 100;
  if (gameLeft < 180 && margin > 0 && down < 3) h = 100;
  if (gameLeft < 120 && toGoal > 5 && margin < -3) h = 0;
  if (All({gameLeft < rnd(60) + 120, margin < -7})) h = 0;
  if (All({gameLeft < rnd(60) + 240, margin < -14})) h = 0;
  if (gameLeft < 60 && margin > 0 && defenseTimeouts == 0) h = 100;
  if (gameLeft < 60 && toGoal > 35 && margin < 0) h = 0;

  // 14. A lost game still runs now and then.
  if (quarter >= 4 && margin < -30 && h < 35) h = 35;

  // 15. The end of the half, far from the goal.
  if (quarter == 2 && toGoal > 70 && sit.QuarterClock < 30) h = 99;
  if (quarter == 2 && toGoal > 65 && down > 2 && toGo > 4 && sit.QuarterClock < 50) h = 99;

  // 16. Passing for the tie or the lead.
  if (gameLeft < 20 && margin <= 0 && toGoal >= 21 && toGoal <= 64) h = 0;
  if (All({down == 4, toGo >= rnd(5) + 5, margin <= 0})) h = 0;

  // 17.
  h = std::clamp(h, 0.0, 100.0);

  // 18. Nobody in the backfield to hand the ball to.
  if (sit.SpecialFormation == 2) h *= 0.25;
  return h;
}

TEST(OpenDraws, ANumberIsDrawnOnlyWhileTheOutcomeIsOpen) {
  for (long n : {1L, 3L, 7L, 30L}) {
    for (long t = -2; t <= n + 2; ++t) {
      // Every value the draw can give, scripted: the rule holds exactly for those it names.
      for (long k = 1; k <= n; ++k) {
        Random rng(1);
        rng.ScriptNumber(k, n);
        EXPECT_EQ(DrawAtLeast(rng, n, t), k >= t) << n << " " << t << " " << k;
        EXPECT_EQ(rng.ScriptedLeft(), t > 1 && t <= n ? 0u : 1u) << "at least " << t << " of " << n;
        Random other(1);
        other.ScriptNumber(k, n);
        EXPECT_EQ(DrawAtMost(other, n, t), k <= t) << n << " " << t << " " << k;
        EXPECT_EQ(other.ScriptedLeft(), t >= 1 && t < n ? 0u : 1u) << "at most " << t << " of " << n;
      }
    }
  }
  // A draw among no numbers gives 1, as RandomNumber does, and uses none.
  for (long n : {0L, -3L}) {
    for (long t = -1; t <= 2; ++t) {
      Random rng(1);
      EXPECT_EQ(DrawAtLeast(rng, n, t), 1 >= t) << n << " " << t;
      EXPECT_EQ(DrawAtMost(rng, n, t), 1 <= t) << n << " " << t;
      EXPECT_EQ(rng.DrawCount(), 0u);
    }
  }
}

// A weighted draw compares the rounded running sum with the number drawn; the comparison
// without the rounding must agree with the rounding on every kind of sum, the halves
// (which go to the even neighbour) and the values just beside them above all.
TEST(WeightedDraws, TheRunningSumIsReadAsItsRounding) {
  std::vector<double> sums = {0.0, -0.0, -1.5, -0.5, 0.25, 1e-300, 1e300, 9.3e18, -9.3e18,
                              std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (int whole = 0; whole <= 40; ++whole) {
    for (double part : {-0.75, -0.5, -0.25, 0.0, 0.1, 0.25, 0.5, 0.75}) {
      const double v = whole + part;
      sums.push_back(v);
      sums.push_back(std::nextafter(v, HUGE_VAL));
      sums.push_back(std::nextafter(v, -HUGE_VAL));
    }
  }
  // Sums of weights as the pass target draw adds them.
  Random rng(11);
  for (int i = 0; i < 2000; ++i) {
    double sum = 0;
    for (int place = 0; place < 5; ++place) sum += rng.Uniform() * rng.RandomNumber(40) * (rng.RandomNumber(4) == 1 ? 0.05 : 1);
    sums.push_back(sum);
  }
  for (int x : {1, 2, 3, 4, 7, 8, 39, 40, 41, 1000, 2147483647})
    for (double sum : sums)
      EXPECT_EQ(coach::RoundsToAtLeast(sum, x), RoundHalfEven(sum) >= x) << sum << " against " << x;
}

struct ShareCase {
  const char* what;
  int year;
  int quarter, clock, down, toGo, toGoal, margin;
  int qbPassAttempts;  // the quarterback's real-life attempts; 0: the sample's own
};

class RunShareDraws : public ::testing::Test, public test::CoachCallGame {
 protected:
  void SetUp() override { Load(test::SampleRoster(1), test::SampleRoster(2)); }

  // A season under way: the players at the backfield and receiver places have played,
  // with real-life lines close to the bounds the rules draw against.
  void SeasonUnderWay(const ShareCase& c) {
    s.teamSlots.SlotTeams[1].BaseYear = static_cast<Integer>(c.year);
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
    // The clock values the play caller sets before it weighs run against pass.
    s.situation.ScoreMargin = c.margin;
    s.situation.GameSecondsLeft = c.quarter >= 4 ? c.clock : 901;
    for (int place = 1; place <= 6; ++place) {
      const int p = OffensePlayer(place);
      if (p == 0) continue;
      StatLineRecord& real = s.teamSlots.PlayerStats(StatKind::RealLife, 1, p);
      StatLineRecord& season = s.teamSlots.PlayerStats(StatKind::Season, 1, p);
      season.Games = 6;
      season.Receptions = 20;
      season.PassAttempts = 150;
      season.RushAttempts = 40;
      real.Receptions = static_cast<Byte>(8 + place);
      real.RushAttempts = static_cast<Integer>(18 + place);
      if (place == 6 && c.qbPassAttempts != 0) real.PassAttempts = static_cast<Integer>(c.qbPassAttempts);
      if (place == 6 && c.qbPassAttempts == 0) real.PassAttempts = 75;
      if (real.Games == 0) real.Games = 16;
    }
  }
};

TEST_F(RunShareDraws, EveryShareComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const ShareCase cases[] = {
      {"near the goal, third and long, in 1975", 1975, 1, 900, 3, 4, 5, 0, 0},
      {"in 1930 inside the ten", 1930, 2, 600, 1, 6, 6, 0, 0},
      {"fourth down, behind late", 2004, 4, 150, 4, 7, 60, -10, 0},
      {"behind late on second down", 2004, 4, 150, 2, 10, 60, -10, 0},
      {"far behind at the end", 2004, 4, 270, 2, 10, 70, -17, 0},
      {"ahead late on third down", 2004, 4, 120, 3, 5, 45, 10, 0},
      {"backed up, a quarterback who seldom threw", 2004, 3, 500, 3, 6, 97, 0, 40},
      {"a quarterback who hardly threw, 1945", 1945, 1, 800, 3, 3, 35, 0, 10},
  };
  const int trials = 100000;
  for (const ShareCase& c : cases) {
    SeasonUnderWay(c);
    OffenseCallWork work;
    work.seasonYear = coach::SeasonYear(s, 1);
    SetOffenseSituationClasses(s, work);
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    // Shares are told apart to a millionth.
    const auto earlier = test::DrawnOutcomes(
        [&](Random& rng) { return std::llround(EarlierRunShare(s, rng, work) * 1e6); }, 11, trials, earlierNumbers);
    const auto now = test::DrawnOutcomes([&](Random& rng) { return std::llround(RunShare(s, rng, work) * 1e6); }, 29,
                                         trials, newNumbers);
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the share to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    EXPECT_LT(newNumbers, earlierNumbers) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
