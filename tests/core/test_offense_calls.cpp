// The computer's offensive coach: kicks and go-for-it decisions by field position, era
// and score, the clock plays at the end of halves and games, the rest check, and the
// invariants every call keeps.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/coach/call_support.hpp"
#include "core/coach/formations.hpp"
#include "core/coach/offense_kicks.hpp"
#include "core/coach/pass_calls.hpp"
#include "core/coach/usage.hpp"
#include "support/coach_game.hpp"
#include "support/fresh_ratings.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

using CoachGame = test::CoachCallGame;

enum class Expect { FieldGoal, Punt, Go, Kneel, NoKneel, DeepPass, HailMary };

const char* Name(Expect e) {
  switch (e) {
    case Expect::FieldGoal: return "field goal";
    case Expect::Punt: return "punt";
    case Expect::Go: return "go";
    case Expect::Kneel: return "kneel";
    case Expect::NoKneel: return "no kneel";
    case Expect::DeepPass: return "deep pass";
    case Expect::HailMary: return "hail mary";
  }
  return "";
}

struct Scenario {
  const char* what;
  int year;
  LeagueKind league;
  int quarter, clock, down, toGo, toGoal, margin;
  int defenseTimeouts;
  int kickerLong;  // 0: the sample kicker's own
  Expect expect;
};

class OffenseCalls : public ::testing::Test, public CoachGame {
 protected:
  void SetUp() override { Load(test::SampleRoster(1), test::SampleRoster(2)); }

  void Apply(const Scenario& c) {
    s.teamSlots.SlotTeams[1].BaseYear = static_cast<Integer>(c.year);
    s.rules.LeagueType = c.league;
    s.situation.TimeoutsLeft[2] = c.defenseTimeouts;
    s.situation.OffenseLineupNumber = 1;
    if (c.kickerLong != 0) {
      const int kicker = s.teamSlots.FieldGoalKickers[1];
      s.teamSlots.PlayerStats(StatKind::RealLife, 1, kicker).FieldGoalLong = static_cast<Byte>(c.kickerLong);
    }
    Ball(c.quarter, c.clock, c.down, c.toGo, c.toGoal, c.margin);
  }

  // Whether the call just made is what the scenario expects; `why` says what came out.
  bool Meets(Expect e, std::string& why) const {
    const Calls& k = s.calls;
    why = std::string(OffenseCallWord(k.PlayCall)) + " " + std::string(RouteWord(k.PassRoute)) + " mode " + std::string(PlayPhaseWord(s.situation.PlayCallMode));
    const bool kick = k.PlayCall == OffenseCall::Punt || k.PlayCall == OffenseCall::FieldGoal;
    switch (e) {
      case Expect::FieldGoal:
        return k.PlayCall == OffenseCall::FieldGoal && s.situation.PlayCallMode == PlayPhase::FieldGoalReturn;
      case Expect::Punt: return k.PlayCall == OffenseCall::Punt && s.situation.PlayCallMode == PlayPhase::PuntReturn;
      case Expect::Go: return !kick && s.situation.PlayCallMode == PlayPhase::Offense;
      case Expect::Kneel:
        return k.PlayCall == OffenseCall::QbKneel && k.PlayKind == 1 && k.BallCarrier == OffensePlayer(6) &&
               !k.StayInBoundsOption;
      case Expect::NoKneel: return !kick && k.PlayCall != OffenseCall::QbKneel;
      case Expect::DeepPass:
        return k.PlayCall == OffenseCall::Bomb && k.PlayKind == 2 &&
               (k.PassRoute == Route::Fly || k.PassRoute == Route::Post
                || k.PassRoute == Route::Out) && k.NoDumpOffOption;
      case Expect::HailMary: return k.PlayCall == OffenseCall::HailMary && k.PlayKind == 2;
    }
    return false;
  }
};

// Each situation is called with every draw scripted lowest, with every draw scripted
// highest, and with many seeds: the rules make these outcomes certain whatever the draws.
TEST_F(OffenseCalls, KicksAndClockPlaysBySituation) {
  const Scenario table[] = {
      // Field position.
      {"4th and 2 at the 20, in range", 2004, LeagueKind::Pro, 1, 900, 4, 2, 20, 0, 3, 0, Expect::FieldGoal},
      {"4th and 5 at the own 20", 2004, LeagueKind::Pro, 1, 900, 4, 5, 80, 0, 3, 0, Expect::Punt},
      {"4th and 1 at the own 20", 2004, LeagueKind::Pro, 1, 900, 4, 1, 80, 0, 3, 0, Expect::Punt},
      {"4th and 5 at the 30, out of range", 2004, LeagueKind::Pro, 1, 900, 4, 5, 30, 0, 3, 40, Expect::Go},
      // Era.
      {"4th and 5 at the 30, out of range, 1925", 1925, LeagueKind::Pro, 1, 900, 4, 5, 30, 0, 3, 40, Expect::Go},
      {"3rd and 8 at the own 40, 1925: quick kick", 1925, LeagueKind::Pro, 1, 900, 3, 8, 60, 0, 3, 0, Expect::Punt},
      {"3rd and 8 at the own 40, 2004", 2004, LeagueKind::Pro, 1, 900, 3, 8, 60, 0, 3, 0, Expect::Go},
      // Score.
      {"4th and 8 at the own 35, 2:50 left, down 14", 2004, LeagueKind::Pro, 4, 170, 4, 8, 65, -14, 3, 0, Expect::Go},
      {"4th and 8 at the own 35, 2:50 left, up 14", 2004, LeagueKind::Pro, 4, 170, 4, 8, 65, 14, 3, 0, Expect::Punt},
      {"4th and 2 at the 20, down 20 late: no field goal", 2004, LeagueKind::Pro, 4, 400, 4, 2, 20, -20, 3, 0, Expect::Go},
      // Overtime.
      {"pro overtime, 4th and 8 at the 25", 2004, LeagueKind::Pro, 5, 600, 4, 8, 25, 0, 3, 0, Expect::FieldGoal},
      {"college overtime, 4th and 8 at the own 20", 2004, LeagueKind::College, 5, 900, 4, 8, 80, 0, 3, 0, Expect::Go},
      {"college overtime, 4th and 8 at the 20, tied", 2004, LeagueKind::College, 5, 900, 4, 8, 20, 0, 3, 0, Expect::FieldGoal},
      {"college overtime, 4th and 8 at the 20, down 7", 2004, LeagueKind::College, 5, 900, 4, 8, 20, -7, 3, 0, Expect::Go},
      {"college overtime, 3rd and 8 at the 20, tied", 2004, LeagueKind::College, 5, 900, 3, 8, 20, 0, 3, 0, Expect::Go},
      // Running out the clock.
      {"leading with 0:50 left, no defence timeouts", 2004, LeagueKind::Pro, 4, 50, 2, 10, 60, 3, 0, 0, Expect::Kneel},
      {"leading with 0:50 left, a defence timeout", 2004, LeagueKind::Pro, 4, 50, 2, 10, 60, 3, 1, 0, Expect::NoKneel},
      {"leading with 0:50 left, 3rd down", 2004, LeagueKind::Pro, 4, 50, 3, 10, 60, 3, 0, 0, Expect::Kneel},
      // Throwing for the tie.
      {"down 7 with 0:20 left at the own 45", 2004, LeagueKind::Pro, 4, 20, 1, 10, 55, -7, 3, 0, Expect::DeepPass},
      {"down 7 with 0:05 left at the own 45", 2004, LeagueKind::Pro, 4, 5, 1, 10, 55, -7, 3, 0, Expect::HailMary},
      {"last play of the half at the own 20", 2004, LeagueKind::Pro, 2, 3, 1, 10, 80, 0, 0, 0, Expect::HailMary},
  };
  for (const Scenario& c : table) {
    std::string why;
    for (double u : {0.0, 0.9999999}) {
      SetUp();
      s.rng.ClearScript();
      for (int i = 0; i < 20000; ++i) s.rng.ScriptValue(u);
      Apply(c);
      CallOffense();
      EXPECT_TRUE(Meets(c.expect, why)) << c.what << " with every draw " << (u == 0 ? "lowest" : "highest")
                                        << ": expected " << Name(c.expect) << ", got " << why;
      s.rng.ClearScript();
    }
    int failures = 0;
    for (int seed = 1; seed <= 150 && failures == 0; ++seed) {
      SetUp();
      s.rng.Seed(static_cast<std::uint64_t>(seed));
      Apply(c);
      CallOffense();
      if (!Meets(c.expect, why)) {
        ++failures;
        ADD_FAILURE() << c.what << ": expected " << Name(c.expect) << ", got " << why << " (seed " << seed << ")";
      }
    }
  }
}

// The very first draw of a call decides the side of the run.
TEST_F(OffenseCalls, RunSideFollowsTheStrongSideUnlessTheDrawSaysWeak) {
  s.teamSlots.CoachPrograms[1].RunWeakPct = 50;
  const struct {
    const char* strong;
    int draw;
    const char* side;
  } cases[] = {{"L", 1, "R"}, {"L", 49, "R"}, {"L", 50, "L"}, {"R", 1, "L"}, {"R", 100, "R"}, {"", 100, "R"}};
  for (const auto& c : cases) {
    s.calls.StrongSide = test::SideOf(c.strong);
    s.rng.ClearScript();
    s.rng.ScriptNumber(c.draw, 100);
    CallOffense();
    if (s.calls.PlayCall == OffenseCall::Punt || s.calls.PlayCall == OffenseCall::FieldGoal) continue;
    EXPECT_EQ(s.calls.RunSide, test::SideOf(c.side)) << "strong " << c.strong << ", draw " << c.draw;
  }
}

// Kicker figures and goal posts: the distance and the range the kick rules compare.
TEST_F(OffenseCalls, FieldGoalDistanceAndRange) {
  OffenseCallWork work;
  Ball(1, 900, 4, 2, 20, 0);
  s.rng.ScriptNumber(2, 3);  // + 2
  s.rng.ScriptNumber(3, 3);  // - 3
  MeasureFieldGoal(s, s.rules, s.rng, work);
  EXPECT_EQ(work.kickDistance, 37);
  EXPECT_EQ(work.kickerRange, 52 - 1);
  EXPECT_NEAR(work.kickerAccuracy, 26.0 / 32.0, 1e-9);

  s.rules.GoalPostRule = GoalPostLine::GoalLine;
  MeasureFieldGoal(s, s.rules, s.rng, work);
  EXPECT_EQ(work.kickDistance, 27);

  // A kicker who never made one is trusted with a chip shot only.
  const int kicker = s.teamSlots.FieldGoalKickers[1];
  s.teamSlots.PlayerStats(StatKind::RealLife, 1, kicker).FieldGoalsMade = 0;
  s.rng.ScriptNumber(1, 3);
  s.rng.ScriptNumber(1, 3);
  s.rng.ScriptNumber(15, 15);
  MeasureFieldGoal(s, s.rules, s.rng, work);
  EXPECT_EQ(work.kickerRange, 20);
}

TEST_F(OffenseCalls, PaceByQuarterAndMargin) {
  const struct {
    int quarter, clock, margin, pace;
  } cases[] = {{1, 900, 21, 4},  {1, 900, 20, 0},  {3, 600, 15, 4}, {3, 499, 8, 3}, {3, 600, 8, 0},
               {3, 600, -15, 1}, {3, 359, -8, 1},  {4, 600, 14, 4}, {4, 600, 8, 3}, {4, 600, -8, 1},
               {4, 559, 9, 4},   {4, 559, 1, 3},   {4, 559, -8, 2}, {4, 559, -1, 1}, {4, 559, 0, 0},
               {5, 300, 10, 0},  {5, 300, 22, 4}};
  for (const auto& c : cases) {
    Ball(c.quarter, c.clock, 1, 10, 75, c.margin);
    s.situation.ScoreMargin = c.margin;
    SetOffensePace(s);
    EXPECT_EQ(s.flow.OffensePaces[1], c.pace) << "quarter " << c.quarter << " clock " << c.clock << " margin " << c.margin;
  }
}

// Leading by 21 with 5:00 left and a quarterback over his passing use: the check runs on
// every call and takes the whole backfield and the receivers out.
TEST_F(OffenseCalls, RestCheckTakesTheStartersOutOfADecidedGame) {
  Ball(4, 300, 1, 10, 75, 21);
  CountPersonnel();
  Arr<int, 1, 6> starters;
  for (int place = 1; place <= 6; ++place) starters[place] = OffensePlayer(place);
  s.teamSlots.PassingUsagePenalties(1, starters[6]) = 1;
  s.switches.HurryUpRequested = false;
  s.situation.ScoreMargin = 21;
  s.situation.GameSecondsLeft = 300;
  OffenseCallWork work;
  work.seasonYear = 2004;
  RestCheck(s, s.rules, s.rng, work);
  EXPECT_TRUE(s.lastPlay.StartersRested);
  EXPECT_TRUE(s.switches.RedrawLineups);
  for (int place = 1; place <= 6; ++place) {
    EXPECT_EQ(s.teamSlots.RestedPlayers(1, starters[place]), 1) << "place " << place;
    for (int platoon = 1; platoon <= kLineups; ++platoon)
      for (int spot = 1; spot <= 6; ++spot)
        EXPECT_NE(s.teamSlots.OffenseLineups(platoon, spot, 1), starters[place]) << "platoon " << platoon;
  }
  // The refill leaves no hole in the backfield.
  for (int place = 1; place <= 6; ++place) EXPECT_NE(OffensePlayer(place), 0) << "place " << place;
}

// A rest rates again only the line-ups it changed; every rating is still what rating all
// fourteen afresh gives, whether the emptied places are refilled or left empty.
TEST_F(OffenseCalls, RestCheckLeavesTheRatingsOfAFreshRating) {
  const SlotState before = s.teamSlots;
  for (const bool skipFill : {false, true}) {
    SCOPED_TRACE(skipFill ? "places left empty" : "places refilled");
    s.teamSlots = before;
    Ball(4, 300, 1, 10, 75, 21);
    CountPersonnel();
    s.teamSlots.PassingUsagePenalties(1, OffensePlayer(6)) = 1;
    s.switches.HurryUpRequested = false;
    s.switches.SkipLineupFill = skipFill;
    s.situation.ScoreMargin = 21;
    s.situation.GameSecondsLeft = 300;
    OffenseCallWork work;
    work.seasonYear = 2004;
    RestCheck(s, s.rules, s.rng, work);
    ASSERT_TRUE(s.lastPlay.StartersRested);

    test::ExpectFreshRatings(s, 1);
  }
}

// A quarterback who never tires, taken out for the passes he has thrown in a decided game,
// leaves every line-up with his flag clear; the fill puts him back in each, so the line-ups
// stand as before with the ratings they had.
TEST_F(OffenseCalls, RestCheckThatPutsTheQuarterbackBackKeepsLineupsAndRatings) {
  Ball(3, 100, 1, 10, 75, 21);
  CountPersonnel();
  const int qb = OffensePlayer(6);
  s.teamSlots.Players(1, qb).Durability = 5;
  s.teamSlots.PlayerStats(StatKind::Game, 1, qb).PassAttempts = 400;
  s.switches.HurryUpRequested = false;
  s.situation.ScoreMargin = 21;
  s.situation.GameSecondsLeft = 290;
  const auto lineups = s.teamSlots.OffenseLineups;
  s.rng.ScriptNumber(1, 3);  // the check is made
  OffenseCallWork work;
  work.seasonYear = 2004;
  RestCheck(s, s.rules, s.rng, work);
  ASSERT_TRUE(s.lastPlay.StartersRested);
  EXPECT_EQ(s.teamSlots.RestedPlayers(1, qb), 0);

  EXPECT_TRUE(s.teamSlots.OffenseLineups == lineups);
  test::ExpectFreshRatings(s, 1);
}

// The check reads the usage table of a starter's role at his place: the quarterback's at
// place 6 whatever his position, the receiver's for an RB-WR past place 2 and for a TE-WR,
// the runner's for everyone else in the backfield places (a wide receiver too).
TEST_F(OffenseCalls, RestCheckReadsTheUsageTableOfEachPlacesRole) {
  enum Table { Rushing, Receiving, Passing };
  struct Case {
    int place;
    const char* position;
    Table table;  // the only table with a penalty for him
    bool rested;
  };
  const Case cases[] = {
      {1, "RB-WR", Rushing, true},   {1, "RB-WR", Receiving, false}, {3, "RB-WR", Receiving, true},
      {3, "RB-WR", Rushing, false},  {5, "TE-WR", Receiving, true},  {5, "TE-WR", Rushing, false},
      {4, "WR", Rushing, true},      {4, "WR", Receiving, false},    {2, "TE", Rushing, true},
      {6, "RB", Passing, true},      {6, "RB", Rushing, false},
  };
  SlotState& ts = s.teamSlots;
  const auto lineups = ts.OffenseLineups;  // each case starts from the filled line-ups
  const auto lineupSlots = ts.OffenseLineupSlots;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.position) + " at place " + std::to_string(c.place));
    ts.OffenseLineups = lineups;
    ts.OffenseLineupSlots = lineupSlots;
    Ball(2, 600, 1, 10, 75, 0);
    CountPersonnel();
    const int p = OffensePlayer(c.place);
    ASSERT_GT(p, 0);
    const std::string ownPosition = ts.Players(1, p).OffensePosition;
    ts.Players(1, p).OffensePosition = c.position;
    ReadPositionCodes(ts, 1, p);
    ts.Players(1, p).Durability = 3;
    ts.RushingUsagePenalties.fill(0);
    ts.ReceivingUsagePenalties.fill(0);
    ts.PassingUsagePenalties.fill(0);
    (c.table == Rushing ? ts.RushingUsagePenalties : c.table == Receiving ? ts.ReceivingUsagePenalties
                                                                          : ts.PassingUsagePenalties)(1, p) = 1;
    s.switches.SkipLineupFill = true;
    s.rng.ScriptValue(0);  // the check is made
    OffenseCallWork work;
    work.seasonYear = 2004;
    RestCheck(s, s.rules, s.rng, work);
    EXPECT_EQ(ts.RestedPlayers(1, p), c.rested ? 1 : 0);
    ts.Players(1, p).OffensePosition = ownPosition;
    ReadPositionCodes(ts, 1, p);
  }
}

TEST_F(OffenseCalls, ADurableQuarterbackIsTakenOutButNotFlagged) {
  Ball(4, 300, 1, 10, 75, 21);
  CountPersonnel();
  const int qb = OffensePlayer(6);
  s.teamSlots.Players(1, qb).Durability = 5;
  s.teamSlots.PassingUsagePenalties(1, qb) = 1;
  s.situation.ScoreMargin = 21;
  s.situation.GameSecondsLeft = 300;
  s.switches.SkipLineupFill = true;  // see the places as the check leaves them
  OffenseCallWork work;
  work.seasonYear = 2004;
  RestCheck(s, s.rules, s.rng, work);
  EXPECT_TRUE(s.lastPlay.StartersRested);
  EXPECT_EQ(s.teamSlots.RestedPlayers(1, qb), 0);
  for (int platoon = 1; platoon <= kLineups; ++platoon) EXPECT_EQ(s.teamSlots.OffenseLineupSlots(platoon, 1, qb), 0);
  EXPECT_EQ(OffensePlayer(6), 0);
}

TEST_F(OffenseCalls, TheHurryUpKeepsThePlatoonAndSkipsTheRest) {
  for (int seed = 1; seed <= 60; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    Ball(2, 100, 1, 10, 60, -3);
    s.situation.OffenseLineupNumber = 3;
    s.switches.HurryUpRequested = true;
    s.switches.ClockWasStopped = false;
    CallOffense();
    if (s.calls.PlayCall == OffenseCall::Punt || s.calls.PlayCall == OffenseCall::FieldGoal) continue;
    EXPECT_EQ(s.situation.OffenseLineupNumber, 3) << "seed " << seed;
    EXPECT_FALSE(s.lastPlay.StartersRested) << "seed " << seed;
  }
}

TEST_F(OffenseCalls, AHumanSidesAudiblesAndTimeoutsStayHis) {
  s.situation.CoachTypes[1] = CoachKind::Human;
  for (int look = 1; look <= kAudibleLooks; ++look) s.flow.AudiblesByLook(1, look) = 4;
  for (int seed = 1; seed <= 40; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    Ball(4, 100, 1, 10, 60, -3);
    CallOffense();
    for (int look = 1; look <= kAudibleLooks; ++look) EXPECT_EQ(s.flow.AudiblesByLook(1, look), 4);
    EXPECT_FALSE(s.lastPlay.TimeoutRequests[1]);
  }
}

// The receivers' weights: a receiver whose real season has catches but no games does not
// break the call, and nobody throws to himself.
TEST_F(OffenseCalls, TargetOfAReceiverWithCatchesAndNoGames) {
  CountPersonnel();
  for (int place = 1; place <= 5; ++place) {
    const int p = OffensePlayer(place);
    s.teamSlots.PlayerStats(StatKind::RealLife, 1, p).Games = 0;
    s.teamSlots.PlayerStats(StatKind::RealLife, 1, p).Receptions = 60;
    s.teamSlots.PlayerStats(StatKind::Season, 1, p).Receptions = 20;
    s.teamSlots.PlayerStats(StatKind::Season, 1, p).Games = 4;
  }
  s.teamSlots.SlotGamesPlayed[1] = 10;
  OffenseCallWork work;
  work.seasonYear = 2004;
  for (int seed = 1; seed <= 50; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    s.calls.PlayCall = OffenseCall::Short;
    s.calls.Passer = OffensePlayer(6);
    s.calls.BallCarrier = 0;
    ChoosePassTarget(s, s.rng, work);
    bool atPlace = false;
    for (int place = 1; place <= 5; ++place) atPlace = atPlace || s.calls.BallCarrier == OffensePlayer(place);
    EXPECT_TRUE(atPlace) << "seed " << seed;
  }
}

TEST_F(OffenseCalls, AHalfbackPasserIsNeverHisOwnTarget) {
  CountPersonnel();
  OffenseCallWork work;
  work.seasonYear = 2004;
  // Nobody but the passer has any catches: the random fallback picks somebody else.
  for (int place = 1; place <= 6; ++place)
    s.teamSlots.PlayerStats(StatKind::RealLife, 1, OffensePlayer(place)).Receptions = 0;
  for (int seed = 1; seed <= 100; ++seed) {
    s.rng.Seed(static_cast<std::uint64_t>(seed));
    s.calls.PlayCall = OffenseCall::RbPass;
    s.calls.Passer = OffensePlayer(1);
    ChoosePassTarget(s, s.rng, work);
    EXPECT_NE(s.calls.BallCarrier, OffensePlayer(1)) << "seed " << seed;
    EXPECT_NE(s.calls.BallCarrier, 0) << "seed " << seed;
  }
}

// The coach's runs are the runs less the three a call never names: every call word, from
// the first to the last of the list, is checked against that.
TEST(CoachRunCalls, AreTheRunsLessTheBustedPlayTheKneelAndTheSafety) {
  int runs = 0;
  for (int i = static_cast<int>(OffenseCall::None); i <= static_cast<int>(OffenseCall::Delay); ++i) {
    const auto call = static_cast<OffenseCall>(i);
    const bool expected = IsRunCall(call) && call != OffenseCall::Busted && call != OffenseCall::QbKneel &&
                          call != OffenseCall::TakeSafety;
    EXPECT_EQ(IsCoachRunCall(call), expected) << call;
    runs += expected ? 1 : 0;
  }
  EXPECT_EQ(runs, 14);
}

// The coach's draws with a whole bound hold when the draws with the same real bound hold,
// and draw a number exactly when those do: bounds below, inside and above 1..n, and the
// empty draw of n < 1, each from the same generator state.
TEST(CoachDraws, AWholeBoundDrawsAsTheSameRealBound) {
  for (long n : {-1L, 0L, 1L, 2L, 3L, 5L, 10L, 30L, 100L})
    for (int t = -5; t <= 110; ++t)
      for (std::uint64_t seed : {1u, 2u, 3u}) {
        const auto same = [&](auto whole, auto real, const char* what) {
          Random a(seed), b(seed);
          EXPECT_EQ(whole(a), real(b)) << what << " n " << n << " t " << t << " seed " << seed;
          EXPECT_EQ(a.DrawCount(), b.DrawCount()) << what << " n " << n << " t " << t;
          EXPECT_EQ(a.Uniform(), b.Uniform()) << what << " n " << n << " t " << t;
        };
        const double x = t;
        same([&](Random& r) { return coach::DrawAtLeast(r, n, t); },
             [&](Random& r) { return tolvane::DrawAtLeast(r, n, x); }, "at least");
        same([&](Random& r) { return coach::DrawAtMost(r, n, t); },
             [&](Random& r) { return tolvane::DrawAtMost(r, n, x); }, "at most");
        same([&](Random& r) { return coach::DrawBelow(r, n, t); },
             [&](Random& r) { return tolvane::DrawBelow(r, n, x); }, "below");
        same([&](Random& r) { return coach::DrawAbove(r, n, t); },
             [&](Random& r) { return tolvane::DrawAbove(r, n, x); }, "above");
      }
}

TEST(UsageLevels, LabelsAndFactors) {
  EXPECT_EQ(UsageLevelLabel(0), "Don't use");
  EXPECT_EQ(UsageLevelLabel(3), "Real life");
  EXPECT_EQ(UsageLevelLabel(9), "200% more");
  EXPECT_EQ(UsageLevelLabel(12), "200% more");
  EXPECT_DOUBLE_EQ(UsageFactor(0), 0);
  EXPECT_DOUBLE_EQ(UsageFactor(3), 1);
  EXPECT_DOUBLE_EQ(UsageFactor(9), 3);
  // Looked up, every level a record's byte can hold (and any other) is the plain quotient.
  for (int level = -3; level <= 300; ++level)
    ASSERT_EQ(UsageFactor(level), static_cast<double>(level) / 3.0) << level;
}

}  // namespace
}  // namespace tolvane
