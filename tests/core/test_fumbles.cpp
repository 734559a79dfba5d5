// Fumbles: the fumble check with its overrides, and the recovery of a loose ball with its
// return, score, narration and next phase.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "core/data/lineups.hpp"
#include "core/resolution/fumbles.hpp"
#include "support/formula_fixture.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct FumblesTest : ::testing::Test, test::FormulaFixture {
  int runner = 0;

  FumblesTest() {
    MakeAverageDefence(2);
    runner = Off(1);
    s.calls.BallCarrier = runner;
    s.calls.PlayKind = 1;
    s.calls.PlayCall = OffenseCall::Dive;
    s.lastPlay.PlayYards = 3;
    s.lastPlay.FieldGoalResult = FieldGoal::None;
  }

  Fumble Check() {
    const StatLineRecord& r = Real(1, runner);
    return CheckFumble(s, s.rules, s.rng, r.Fumbles, r.RushAttempts, r.Receptions, r.PuntReturns, r.KickReturns, r.TimesSacked);
  }

  std::string Line(int n) const { return s.narration.PlayTextLines[n]; }
};

TEST_F(FumblesTest, IncompleteOrInterceptedPassNeverFumbles) {
  s.calls.PlayKind = 2;
  for (const char* outcome : {"X", "I"}) {
    s.lastPlay.PassOutcome = test::PassOf(outcome);
    const auto before = s.rng.DrawCount();
    EXPECT_EQ(Check(), Fumble::None);
    EXPECT_EQ(s.rng.DrawCount(), before);  // decided before any draw
  }
}

TEST_F(FumblesTest, SureHandedCarrierFumblesAboutThreeTimesInAThousandTouches) {
  // No real-life fumbles in 100 touches: the weight starts at 0 and is raised to 1, so the
  // fumble needs RandomNumber(3000) to come out at 3000 / 1001 rounded = 3 or less.
  StatLineRecord& r = Real(1, runner);
  r.Fumbles = 0;
  r.RushAttempts = 90;
  r.Receptions = 10;
  r.PuntReturns = r.KickReturns = r.TimesSacked = 0;
  for (const auto& [draw, result] : {std::pair{3L, Fumble::Loose}, std::pair{4L, Fumble::None}}) {
    s.switches.RedrawLineups = false;
    s.rng.ScriptNumber(1, 25);  // 100 touches are not below 1: the weight stays 0
    s.rng.ScriptNumber(1, 10);
    s.rng.ScriptNumber(draw, 3000);
    if (result == Fumble::None) s.rng.ScriptNumber(2, 1000);  // nor the one in a thousand
    EXPECT_EQ(Check(), result);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(s.switches.RedrawLineups, result == Fumble::Loose);
  }
  EXPECT_DOUBLE_EQ(s.odds.FumbleChanceByPlay[1], 0);
}

// Three defences famous for taking the ball away raise the odds by half: the season and
// the city (blanks around it left out) must both be theirs.
TEST_F(FumblesTest, FamousBallHawkingDefencesRaiseTheOdds) {
  Real(1, runner).Fumbles = 4;  // no draw before the odds are set
  struct Case {
    int year;
    const char* city;
    double factor;
  };
  const Case cases[] = {
      {1963, "Chicago", 1.5}, {1985, "  Chicago  ", 1.5}, {1962, "GreenBay", 1.5}, {1962, "Chicago", 1},
      {1985, "Chicago Heights", 1}, {1986, "Chicago", 1},  {1962, "Green Bay", 1}, {1963, "", 1},
  };
  auto chance = [&](int year, const char* city) {
    s.teamSlots.SlotTeams[2].BaseYear = year;
    s.teamSlots.SlotTeams[2].City = city;
    s.rng.Seed(1);
    Check();
    return s.odds.FumbleChanceByPlay[1];
  };
  const double plain = chance(1970, "Denver");
  ASSERT_GT(plain, 0);
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(chance(c.year, c.city), plain * c.factor) << c.year << " " << c.city;
}

// The defence's knack for the ball: the real-life forced fumbles of the players at the places
// of its platoon in use, each up to 25, scale the odds by a sum of 7 to 35 over 11; any other
// sum gives way to the fumbles recovered, each up to 20, from a sum of 5. The sums are
// checked against the lines of DefensePlayerAt's players, over many defences, every platoon
// and an empty place.
TEST_F(FumblesTest, TheDefencesKnackForTheBallScalesTheOdds) {
  Real(1, runner).Fumbles = 4;  // no draw before the odds are set
  for (int p = 1; p <= kMaxPlayers; ++p) Real(2, p).ForcedFumbles = Real(2, p).FumblesRecovered = 0;
  auto chance = [&] {
    s.rng.Seed(1);
    Check();
    return s.odds.FumbleChanceByPlay[1];
  };
  const double plain = chance();
  ASSERT_GT(plain, 0);
  std::mt19937 gen(7);
  int scaledByForced = 0, scaledByRecovered = 0, unscaled = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const int platoon = 1 + trial % kLineups;
    s.situation.DefenseLineupNumber = platoon;
    for (int p = 1; p <= kMaxPlayers; ++p) {
      Real(2, p).ForcedFumbles = static_cast<Byte>(gen() % 4 == 0 ? 20 + gen() % 10 : gen() % 6);
      Real(2, p).FumblesRecovered = static_cast<Byte>(gen() % 4 == 0 ? 15 + gen() % 10 : gen() % 3);
    }
    Byte& seat = s.teamSlots.DefenseLineups(platoon, 1 + trial % kLineupPlaces, 2);
    const Byte kept = seat;
    if (trial % 5 == 0) seat = 0;  // an empty place counts nothing
    int forced = 0, recovered = 0;
    for (int place = 1; place <= kLineupPlaces; ++place) {
      const StatLineRecord& line = LineOf(s, StatKind::RealLife, 2, DefensePlayerAt(s, place));
      if (line.ForcedFumbles <= 25) forced += line.ForcedFumbles;
      if (line.FumblesRecovered <= 20) recovered += line.FumblesRecovered;
    }
    double factor = 1;
    if (forced >= 7 && forced <= 35) {
      factor = forced / 11.0;
      ++scaledByForced;
    } else if (recovered >= 5) {
      factor = recovered / 11.0;
      ++scaledByRecovered;
    } else {
      ++unscaled;
    }
    EXPECT_NEAR(chance(), plain * factor, 1e-12 * plain * factor)
        << "platoon " << platoon << ", forced " << forced << ", recovered " << recovered;
    seat = kept;
  }
  EXPECT_GT(scaledByForced, 0);
  EXPECT_GT(scaledByRecovered, 0);
}

TEST_F(FumblesTest, CallsThatAlwaysOrNeverFumble) {
  int badSnaps = 0;
  for (int seed = 1; seed <= 500; ++seed) {
    s.rng.Seed(seed);
    for (const char* call : {"QBKNEEL", "TAKESAFETY"}) {
      s.calls.PlayCall = test::CallOf(call);
      EXPECT_EQ(Check(), Fumble::None) << call;
    }
    s.calls.PlayCall = OffenseCall::BadSnap;
    badSnaps += Check() == Fumble::Loose;
    s.calls.PlayCall = OffenseCall::Dive;
    s.lastPlay.PlayYards = s.situation.YardsToGoal;  // a run that reaches the goal line
    EXPECT_EQ(Check(), Fumble::None);
    s.lastPlay.PlayYards = 3;
  }
  EXPECT_EQ(badSnaps, 500);
}

TEST_F(FumblesTest, FumbledPitchBehindTheLine) {
  s.calls.PlayCall = OffenseCall::Pitch;
  s.lastPlay.PlayYards = -2;
  s.rng.ScriptNumber(1, 3000);  // the fumble
  s.rng.ScriptNumber(1, 3);     // and it was the pitch
  EXPECT_EQ(Check(), Fumble::Loose);
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_TRUE(s.lastPlay.PitchFumbled);

  // The defence has the ball, and the line says so.
  s.lastPlay.PassOutcome = Pass::None;
  ResolveFumble(s, s.rules, s.phrases, s.rng);
  EXPECT_EQ(s.lastPlay.FumbleResult, Fumble::Lost);
  EXPECT_EQ(s.lastPlay.FumbleRecoverySlot, 2);
  bool caught = false;
  for (int n = 1; n <= s.narration.PbpLineCount; ++n)
    caught = caught || Line(n).find(" caught the pitch!") != std::string::npos;
  EXPECT_TRUE(caught);
}

TEST_F(FumblesTest, IncompletionOnlyClearsTheFumble) {
  s.lastPlay.PassOutcome = Pass::Incomplete;
  s.lastPlay.FumbleResult = Fumble::Loose;
  ResolveFumble(s, s.rules, s.phrases, s.rng);
  EXPECT_EQ(s.lastPlay.FumbleResult, Fumble::None);
  EXPECT_EQ(s.narration.PbpLineCount, 0);
}

TEST_F(FumblesTest, BlockedPuntIsTheDefencesBallWithAReturnLine) {
  s.calls.PlayKind = 3;
  s.lastPlay.PuntResult = Punt::Blocked;
  for (int seed = 1; seed <= 200; ++seed) {
    s.rng.Seed(seed);
    s.narration.PbpLineCount = 0;
    s.lastPlay.TouchdownFlag = false;
    ResolveFumble(s, s.rules, s.phrases, s.rng);
    EXPECT_EQ(s.lastPlay.FumbleResult, Fumble::Lost);
    EXPECT_TRUE(s.lastPlay.KickBlocked);
    EXPECT_EQ(s.lastPlay.FumbleReturnYards, s.lastPlay.TouchdownFlag ? s.lastPlay.FumbleReturnYards : 0);
    // No exclamation, then the recovery line and always a return line.
    EXPECT_GE(s.narration.PbpLineCount, 2);
    const std::string last = Line(s.narration.PbpLineCount);
    EXPECT_TRUE(last == "Touchdown!" || last.find("return") != std::string::npos) << last;
  }
}

TEST_F(FumblesTest, ALadderFumbleDrawsHowFarTheLateralManMustHaveCarried) {
  // The distance is drawn with the fumble, evenly over 11 to 14 yards, and only on a
  // ladder: the statistics book it without a draw of their own.
  s.calls.PlayKind = 2;
  s.lastPlay.PassOutcome = Pass::Complete;
  std::map<int, int> seen;
  for (const char* route : {"LADDER", "SLANT"}) {
    s.calls.PlayCall = OffenseCall::Medium;
    s.calls.PassRoute = test::RouteOf(route);
    for (int seed = 1; seed <= 800; ++seed) {
      s.rng.Seed(seed);
      s.lastPlay.TouchdownFlag = s.lastPlay.SafetyFlag = false;
      s.lastPlay.LateralFumbleYards = 0;
      s.narration.PbpLineCount = 0;
      ResolveFumble(s, s.rules, s.phrases, s.rng);
      if (std::string(route) == "LADDER") ++seen[s.lastPlay.LateralFumbleYards];
      else EXPECT_EQ(s.lastPlay.LateralFumbleYards, 0);
    }
  }
  ASSERT_EQ(seen.size(), 4u);
  for (const auto& [yards, count] : seen) {
    EXPECT_GE(yards, 11);
    EXPECT_LE(yards, 14);
    EXPECT_NEAR(count, 200, 60) << yards;  // 800 draws of 1 in 4: sd about 12
  }
}

TEST_F(FumblesTest, RecoveryScoresAtEitherEnd) {
  // The ball is knocked loose in the offence's end zone: an offensive recovery there is a
  // safety, a defensive one a touchdown.
  s.situation.YardsToGoal = 98;
  s.lastPlay.PlayYards = -3;
  int touchdowns = 0, safeties = 0;
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    s.lastPlay.TouchdownFlag = s.lastPlay.SafetyFlag = false;
    s.narration.PbpLineCount = 0;
    ResolveFumble(s, s.rules, s.phrases, s.rng);
    if (s.lastPlay.TouchdownFlag) {
      ++touchdowns;
      EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::ExtraPoint);
      EXPECT_EQ(s.lastPlay.FumbleResult, Fumble::Lost);
      EXPECT_EQ(s.lastPlay.FumbleReturnYards, -3 - 98 + 101);
    } else {
      EXPECT_EQ(s.situation.PlayCallMode, PlayPhase::Offense);
    }
    if (s.lastPlay.FumbleResult == Fumble::Lost) {
      EXPECT_TRUE(s.lastPlay.TouchdownFlag);
    }
    safeties += s.lastPlay.SafetyFlag;
    const int recoverer = s.lastPlay.FumbleRecoveredBy;
    ASSERT_GT(recoverer, 0);
    EXPECT_NE(Player(s.lastPlay.FumbleRecoverySlot, recoverer).TeamNumber, 0);
  }
  EXPECT_GT(touchdowns, 0);
  EXPECT_GT(safeties, 0);
}

TEST_F(FumblesTest, FourthDownRecoveryShortOfTheMarkerKeepsNoPossessionLine) {
  s.situation.Down = 4;
  s.situation.YardsToGo = 5;
  s.lastPlay.PlayYards = 2;
  int offenceRecoveries = 0;
  for (int seed = 1; seed <= 300; ++seed) {
    s.rng.Seed(seed);
    s.narration.PbpLineCount = 0;
    s.lastPlay.TouchdownFlag = false;
    ResolveFumble(s, s.rules, s.phrases, s.rng);
    if (s.lastPlay.FumbleResult != Fumble::Kept) continue;
    ++offenceRecoveries;
    const std::string last = Line(s.narration.PbpLineCount);
    EXPECT_EQ(last.find("possession"), std::string::npos) << last;
    EXPECT_EQ(last.find("keeps the ball"), std::string::npos) << last;
  }
  EXPECT_GT(offenceRecoveries, 0);
}

TEST_F(FumblesTest, RecoveryOnALineupWithEmptyPlacesEnds) {
  for (int place = 1; place <= kLineupPlaces; ++place) {
    s.teamSlots.DefenseLineups(1, place, 2) = 0;
    s.teamSlots.OffenseLineups(1, place, 1) = 0;
  }
  ResolveFumble(s, s.rules, s.phrases, s.rng);
  EXPECT_EQ(s.lastPlay.FumbleRecoveredBy, 0);
}

}  // namespace
}  // namespace tolvane
