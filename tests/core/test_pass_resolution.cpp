// The pass branch of the scrimmage play: the formula's inputs, the dump-off receiver, and
// what each outcome leaves behind (scramble, dump-off, interception, sack, catch).

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/data/text.hpp"
#include "core/game/pass_resolution.hpp"
#include "core/game/play_options.hpp"
#include "support/coach_game.hpp"
#include "support/game_doubles.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Sample roster indices used below.
constexpr int kQuarterback = 1, kBanner = 3, kOkafor = 4, kCarrow = 7, kRidley = 8, kStroud = 12;

class PassResolutionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Load(test::SampleRoster(1), test::SampleRoster(2));
    game.s.playRoutines = &routines;
    game.s.rng.Seed(4242);
    // Backs, receivers, tight end and quarterback of the first platoon.
    const int places[] = {kBanner, kOkafor, kCarrow, kRidley, kStroud, kQuarterback};
    for (int place = 1; place <= 6; ++place)
      game.s.teamSlots.OffenseLineups(1, place, 1) = static_cast<Byte>(places[place - 1]);
    Call("MEDIUM", "SLANT", kCarrow);
  }

  void Call(const std::string& call, const std::string& route, int target) {
    Calls& c = game.s.calls;
    c.PlayKind = 2;
    c.PlayCall = test::CallOf(call);
    c.PassRoute = test::RouteOf(route);
    c.BallCarrier = target;
    c.Passer = 0;
    c.DefenseCall = DefensivePlay::Basic;
    c.CoverageType = Coverage::Zone;
    c.CoverageDepth = CoverDepth::Normal;
    AssignPassCoverage(game.s);
  }
  // The per-play values as the driver leaves them before the resolution, and the play's row.
  void Snap() {
    game.s.lastPlay = LastPlay{};
    routines.StartPlayLogEntry(game.s);
  }
  StatLineRecord& Real(int slot, int p) { return game.s.teamSlots.PlayerStats(StatKind::RealLife, slot, p); }
  void Script(long k, long n) { game.s.rng.ScriptNumber(k, n); }

  test::CoachGame game;
  test::StandInRoutines routines;
};

TEST(PassBaselineTest, ErasOfReceiversAndDefences) {
  const std::map<int, double> receptions = {{1940, 15},   {1950, 30}, {1966, 31}, {1967, 32}, {1972, 34},
                                            {1976, 35},   {1980, 38}, {1982, 25}, {1984, 40}, {1987, 35},
                                            {1989, 40},   {1991, 43}, {1992, 41}, {1993, 43.5}, {1995, 46},
                                            {1996, 44},   {1998, 43}, {2002, 46}, {2003, 45}, {2010, 43}};
  for (const auto& [season, baseline] : receptions) EXPECT_EQ(ReceptionsBaseline(season), baseline) << season;
  EXPECT_EQ(InterceptionsBaseline(1987, TeamType::Pro), 12.25);
  EXPECT_EQ(InterceptionsBaseline(1982, TeamType::Pro), 12.25);
  EXPECT_DOUBLE_EQ(InterceptionsBaseline(1995, TeamType::College), 8.4);
  EXPECT_EQ(InterceptionsBaseline(1995, TeamType::Draft), 15);
  EXPECT_EQ(InterceptionsBaseline(1944, TeamType::Pro), 16);
  EXPECT_EQ(InterceptionsBaseline(1959, TeamType::Pro), 21);
  EXPECT_EQ(InterceptionsBaseline(1966, TeamType::Pro), 20);
  EXPECT_EQ(InterceptionsBaseline(1984, TeamType::Pro), 18);
  EXPECT_EQ(InterceptionsBaseline(1991, TeamType::Pro), 16);
}

TEST_F(PassResolutionTest, ManCoverageWeighsTheCoverMan) {
  Call("LONG", "SLANT", kCarrow);
  game.s.calls.CoverageType = Coverage::Man;
  game.s.lastPlay.PassDepthLevel = 7;
  const int cover = game.DefensePlayer(8);
  game.s.calls.CoverageAssignments[kCarrow] = cover;
  game.s.teamSlots.Players(2, cover).PassDefense = 5;
  game.s.teamSlots.DefensePassRatings(game.s.situation.DefenseLineupNumber, 2) = 40;
  const PassCoverage c = CoverageOfTarget(game.s);
  // I = 30 + 0.3 x 7 = 32.1; C = (8 x 32.1 + 2 x 40) / 10 = 33.68.
  EXPECT_NEAR(c.completion, -0.0095 * 3.68, 1e-9);
  EXPECT_NEAR(c.yards, -0.13 * 3.68, 1e-9);
}

TEST_F(PassResolutionTest, FixedLinesForPassersWhoNeverThrew) {
  TeamRecord& offence = game.s.teamSlots.SlotTeams[1];
  offence.TeamKind = TeamType::Pro;
  Real(1, kCarrow).Receptions = 42;  // a catch rate that leaves the interceptions as they are
  Real(1, kQuarterback).PassAttempts = 0;
  game.s.calls.Passer = kQuarterback;
  PassInputs in = PreparePassInputs(game.s, PassCoverage{0.05, 0});
  EXPECT_EQ(in.attempts, 100);
  EXPECT_EQ(in.completions, 35);  // no coverage adjustment without a line of his own

  game.s.calls.Passer = kBanner;
  in = PreparePassInputs(game.s, PassCoverage{0.05, 0});
  EXPECT_EQ(in.attempts, 100);
  EXPECT_EQ(in.completions, 20);
  EXPECT_EQ(in.runs, Real(1, kBanner).RushAttempts);

  // A passer with a line of his own gets the coverage adjustment per attempt.
  game.s.calls.Passer = game.s.teamSlots.OffenseLineups(1, 6, 1);
  Real(1, kQuarterback).PassAttempts = 400;
  Real(1, kQuarterback).PassCompletions = 240;
  in = PreparePassInputs(game.s, PassCoverage{0.05, 0});
  EXPECT_DOUBLE_EQ(in.completions, 240 + 0.05 * 400);
}

TEST_F(PassResolutionTest, TheDefencesHandsAndTheReceiversPace) {
  Real(1, kCarrow).Receptions = 42;  // with the 2004 baseline of 43 the catch rate leaves T alone
  Real(1, kQuarterback).PassAttempts = 0;
  game.s.calls.Passer = kQuarterback;
  for (int p = 1; p <= kMaxPlayers; ++p) Real(2, p).Interceptions = 0;
  // Same era: a defence without interceptions intercepts nothing.
  EXPECT_EQ(PreparePassInputs(game.s, {}).interceptions, 0);
  // Another era: its hands are held at a quarter of its baseline at least (1990: 16 -> 4).
  game.s.teamSlots.SlotTeams[2].BaseYear = 1990;
  EXPECT_DOUBLE_EQ(PreparePassInputs(game.s, {}).interceptions, 10.0 * 4 / 16);

  // A draft offence's receiver on twice his era's pace adds 7 catches in 100 on a medium pass.
  game.s.teamSlots.SlotTeams[1].TeamKind = TeamType::Draft;
  Real(1, kCarrow).Receptions = 86;
  Real(1, kCarrow).Games = 16;
  game.s.lastPlay.PassDepthLevel = 5;
  EXPECT_DOUBLE_EQ(PreparePassInputs(game.s, {}).completions, 35 + 7);
}

TEST_F(PassResolutionTest, DumpOffReceiverIsABackOrTightEndWhoCatches) {
  Script(3, 5);     // the target himself
  Script(1, 10);
  Script(50, 100);
  Script(2, 1000);
  Script(5, 5);     // the tight end, passed over seven times in ten
  Script(1, 10);
  Script(70, 100);
  Script(2, 1000);
  Script(1, 5);     // the back with 41 catches
  Script(5, 10);
  Script(2, 1000);
  game.s.calls.Passer = kQuarterback;
  EXPECT_EQ(ChooseDumpOffReceiver(game.s, game.s.rng), kBanner);
  EXPECT_EQ(game.s.rng.ScriptedLeft(), 0u);
}

TEST_F(PassResolutionTest, DumpOffOnAPlatoonOfOneReceiverEnds) {
  for (int place = 1; place <= 5; ++place) game.s.teamSlots.OffenseLineups(1, place, 1) = kCarrow;
  game.s.calls.Passer = kQuarterback;
  EXPECT_EQ(ChooseDumpOffReceiver(game.s, game.s.rng), 0);
}

TEST_F(PassResolutionTest, WhatEachOutcomeLeavesBehind) {
  const char* const calls[] = {"SHORT", "MEDIUM", "LONG", "BOMB", "SCREEN"};
  const char* const routes[] = {"OUT", "SLANT", "POST", "FLY", ""};
  const int spots[] = {5, 15, 40, 75};
  std::map<std::string, int> seen;
  Real(1, kQuarterback).RushAttempts = 120;  // a passer who runs
  for (int n = 0; n < 4000; ++n) {
    Call(calls[n % 5], routes[n % 5], n % 3 == 0 ? kRidley : kCarrow);
    game.s.situation.YardsToGoal = spots[(n / 5) % 4];
    game.s.situation.YardsToGo = std::min(10, game.s.situation.YardsToGoal);
    const int target = game.s.calls.BallCarrier;
    Snap();
    ResolvePass(game.s);
    const LastPlay& p = game.s.lastPlay;
    const Calls& c = game.s.calls;
    const Situation& s = game.s.situation;
    SCOPED_TRACE(std::to_string(n) + " " + test::PassLetter(p.PassOutcome) + " " + std::string(OffenseCallWord(c.PlayCall)));
    ASSERT_EQ(c.Passer, kQuarterback);
    ++seen[test::PassLetter(p.PassOutcome)];
    if (c.PlayCall == OffenseCall::Secondary) {
      ++seen["dump"];
      ASSERT_NE(c.BallCarrier, target);
      ASSERT_EQ(c.BallCarrier, p.DumpOffReceiver);
      const std::string row =
          routines.PlayLogText(game.s, routines.PlayLogCount(game.s), PlayLogColumn::OffensiveCall);
      ASSERT_EQ(row.substr(row.size() - 5), "/Dump");
    }
    if (p.PassOutcome == Pass::Scramble) {
      ASSERT_EQ(c.PlayKind, 1);
      // The passer runs, unless the run formula's rare busted play hands the ball to a lineman.
      ASSERT_TRUE(c.PlayCall == OffenseCall::Scramble || c.PlayCall == OffenseCall::Busted
                  || c.PlayCall == OffenseCall::BustedLateral);
      if (c.PlayCall != OffenseCall::BustedLateral) {
        ASSERT_EQ(c.BallCarrier, kQuarterback);
      }
    } else {
      ASSERT_EQ(c.PlayKind, 2);
    }
    if (p.PassOutcome == Pass::Intercepted) {
      ASSERT_NE(p.Interceptor, 0);
      ASSERT_EQ(p.InterceptorName, TrimRight(game.s.teamSlots.PlayerLastNames(2, p.Interceptor)));
      ASSERT_LE(p.InterceptionSpot, s.YardsToGoal + 9);
      if (p.InterceptionSpot - s.YardsToGoal >= p.InterceptionReturnYards) {
        ASSERT_EQ(p.InterceptionReturnYards, 0);
      }
      ASSERT_FALSE(p.SafetyFlag);
      if (p.InterceptionSpot > s.YardsToGoal) ++seen["end zone pick"];
    }
    if (p.PassOutcome == Pass::Sack) {
      ASSERT_LT(p.PlayYards, 0);
      ASSERT_NE(p.Sacker, 0);
    }
    if (p.PassOutcome == Pass::Incomplete) {
      ASSERT_EQ(p.PlayYards, 0);
    }
    if (p.PassOutcome == Pass::Complete) {
      ASSERT_LE(p.PlayYards, s.YardsToGoal);
      if (p.PlayYards >= s.YardsToGoal) {
        ASSERT_TRUE(p.TouchdownFlag);
        ASSERT_EQ(p.FumbleResult, Fumble::None);  // a catch in the end zone is never fumbled
        ++seen["touchdown"];
      }
    }
    if (p.PassBrokenUp == 1) {
      ASSERT_FALSE(p.DroppedPass);
    }
    if (p.DroppedPass) {
      ASSERT_FALSE(p.PassThrownAway);
    }
  }
  for (const char* what : {"C", "X", "I", "K", "R", "dump", "touchdown", "end zone pick"})
    EXPECT_GT(seen[what], 0) << what;
}

}  // namespace
}  // namespace tolvane
