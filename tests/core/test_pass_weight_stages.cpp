// The stages of the pass weights, each fed with only the figures it reads.
#include <gtest/gtest.h>

#include <string>

#include "core/data/random.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

constexpr double kTight = 1e-9;

TEST(PassWeightStages, CoverageByFieldZoneTightensNearTheGoal) {
  // Without attempts the additive corrections vanish, so the completions show the
  // coverage factor alone.
  struct Case {
    bool man;
    bool assigned;
    int ytg;
    double factor;
  };
  const Case cases[] = {
      {false, false, 30, 1.08}, {false, false, 15, 0.95}, {false, false, 5, 0.88},       // zone rated 40
      {true, true, 30, 1.0495}, {true, true, 15, 0.9325}, {true, true, 5, 0.8875},       // cover man rated 9
      {true, false, 30, 0.99},  {true, false, 15, 1.07},  {true, false, 5, 1.14},        // man without a cover man
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "man " << c.man << " assigned " << c.assigned << " ytg " << c.ytg);
    PassWeightInputs in;
    in.Man = c.man;
    in.CoverAssigned = c.assigned;
    in.CoverRating = 9;
    in.PassRating = 40;
    in.YardsToGoal = c.ytg;
    const PassWeights w = StartFromPasserLine(in, {0, 50, 10, 20, 30});
    EXPECT_NEAR(w.C, 50 * c.factor, kTight);
    EXPECT_NEAR(w.I, 9.7, kTight);
    EXPECT_NEAR(w.K, 27.3, kTight);
  }
}

TEST(PassWeightStages, AnUnratedQuarterbackPlaysToTheNormOfHisEra) {
  struct Case {
    int year;
    double completions, interceptions;
  };
  for (const Case& c : {Case{1930, 30, 12}, Case{1950, 38, 10}, Case{1970, 42, 10}, Case{2004, 45, 8}}) {
    SCOPED_TRACE(c.year);
    PassWeightInputs in;
    in.OffenseYear = c.year;
    in.YardsToGoal = 20;  // neither the red zone nor the open field
    in.QuarterbackUnrated = true;
    const PassWeights w = StartFromPasserLine(in, {420, 250, 14, 30, 25});
    EXPECT_EQ(w.A, 100);
    EXPECT_EQ(w.K, 15);
    EXPECT_EQ(w.C, c.completions);
    EXPECT_EQ(w.I, c.interceptions);
  }
}

TEST(PassWeightStages, RushFactorByOptionsAndProtection) {
  struct Case {
    const char* what;
    int blitzers;
    bool shotgun, rollout, maxProtect, rated;
    const char* call;
    int protection;
    double factor;
  };
  const Case cases[] = {
      {"no blitz", 0, false, false, false, false, "MEDIUM", 0, 0},
      {"plain blitz", 2, false, false, false, false, "MEDIUM", 0, 0.02},
      {"shotgun and rollout", 2, true, true, false, false, "MEDIUM", 0, 0.0162},
      {"max protect on a screen", 1, false, false, true, false, "SCREEN", 0, 0.007},
      {"a strong line", 3, false, false, false, true, "MEDIUM", 45, 0.017},
      {"an average line", 3, false, false, false, true, "MEDIUM", 30, 0.02},
      {"a weak line", 3, false, false, false, true, "MEDIUM", 10, 0.023},
      {"a weak line not weighed", 3, false, false, false, false, "MEDIUM", 10, 0.02},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PassWeightInputs in;
    in.BlitzerCount = c.blitzers;
    in.Shotgun = c.shotgun;
    in.Rollout = c.rollout;
    in.MaxProtect = c.maxProtect;
    in.RateProtection = c.rated;
    in.Call = test::CallOf(c.call);
    in.OffensePassRating = c.protection;
    EXPECT_NEAR(RushFactor(in), c.factor, kTight);
  }
}

TEST(PassWeightStages, ScalingKeepsTheRatesAndAShortLineTakesFixedShares) {
  PassWeightInputs in;
  in.Call = test::CallOf("SHORT");
  in.YardsToGoal = 50;
  in.TargetReceptions = 30;
  in.TargetReceivingYards = 310;
  in.TargetPosition = positions::Codes({"WR"});
  in.PasserRushAttempts = 20;
  PassWeights w;
  w.A = 400;
  w.C = 250;
  w.I = 0;
  w.K = 20;
  w.R = 10;
  ScaleAndBound(in, w);
  EXPECT_EQ(w.A, 4000);
  EXPECT_NEAR(w.c0, 0.625, kTight);
  EXPECT_NEAR(w.i0, 0.005, kTight);  // a line without interceptions still throws some
  EXPECT_NEAR(w.R, 84, kTight);      // raised to 3% of the attempts, then the scramble share

  // Nine attempts say little: picks and sacks take set shares of the attempts.
  w = PassWeights{};
  w.A = 9;
  w.C = 5;
  w.R = 1;
  ScaleAndBound(in, w);
  EXPECT_EQ(w.A, 900);
  EXPECT_NEAR(w.I, 135, kTight);
  EXPECT_NEAR(w.K, 227.25, kTight);

  // A passer who never carried the ball never scrambles.
  in.PasserRushAttempts = 0;
  w = PassWeights{};
  w.A = 400;
  w.C = 250;
  w.R = 10;
  ScaleAndBound(in, w);
  EXPECT_EQ(w.R, 0);
}

// Everything the dump-off stage shifts between attempts, sacks and dump-offs.
PassWeights SplitWith(const PassWeightInputs& in) {
  PassWeights w;
  w.A = 5000;
  w.K = 300;
  w.R = 200;
  SplitOffDumpOffsAndScrambles(in, w);
  return w;
}

PassWeightInputs NeutralCoverage(const char* call) {
  PassWeightInputs in;
  in.Call = test::CallOf(call);
  in.CoverRating = 5;  // with the zone's small weight the cover man moves little
  in.TargetReceptions = 40;
  in.BaselineReceptions = 40;
  return in;
}

TEST(PassWeightStages, ABlitzShiftsWeightButNeverMakesOrLosesAny) {
  for (const char* call : {"SHORT", "MEDIUM", "LONG", "BOMB", "SCREEN"}) {
    SCOPED_TRACE(call);
    const PassWeights calm = SplitWith(NeutralCoverage(call));
    PassWeightInputs in = NeutralCoverage(call);
    in.BlitzerCount = 3;
    in.BlitzUnits = 3;
    in.BlitzStrength = 12;
    in.CornerBlitz = true;
    in.SafetyBlitz = true;
    const PassWeights blitz = SplitWith(in);
    EXPECT_NEAR(blitz.A + blitz.K + blitz.R + blitz.S, calm.A + calm.K + calm.R + calm.S, 1e-6);
    EXPECT_GT(blitz.K, calm.K);
    // Backs kept in to block turn dump-offs and sacks back into throws.
    in.MaxProtect = true;
    const PassWeights kept = SplitWith(in);
    EXPECT_LT(kept.K, blitz.K);
    EXPECT_LE(kept.S, blitz.S);  // a screen has no dump-off to give up
    EXPECT_GT(kept.A, blitz.A);
  }
}

TEST(PassWeightStages, TheOutletThrowHasNoDumpOffOfItsOwn) {
  PassWeightInputs in = NeutralCoverage("SECONDARY");
  in.BlitzerCount = 2;
  in.BlitzUnits = 2;
  in.Man = true;
  in.CoverRating = 9;
  in.FirstDouble = 4;
  const PassWeights w = SplitWith(in);
  EXPECT_EQ(w.S, 0);
  EXPECT_EQ(w.A, 5000);
  EXPECT_EQ(w.W, 5500);

  in.NoScramble = true;  // the scramble weight goes back to the attempts
  const PassWeights held = SplitWith(in);
  EXPECT_EQ(held.R, 0);
  EXPECT_EQ(held.A, 5200);
}

TEST(PassWeightStages, RushersWhoDropIntoCoverageTakeTheirSacksToTheAttempts) {
  for (const auto& [rush, kept] : {std::pair{1, 0.75}, std::pair{2, 0.65}, std::pair{3, 0.55}, std::pair{4, 0.45}}) {
    SCOPED_TRACE(rush);
    PassWeightInputs in;
    in.Call = test::CallOf("MEDIUM");
    in.PasserPassAttempts = 99;
    in.PasserTimesSacked = 10;  // sacked often enough to keep his sack weight
    in.RushersInCoverage = {rush};
    PassWeights w;
    w.A = 1000;
    w.K = 100;
    SettleSackWeight(in, w);
    EXPECT_NEAR(w.K, 100 * kept, kTight);
    EXPECT_NEAR(w.A + w.K, 1100, kTight);
  }
  // A receiver's or a back's pass is neither a sack nor a scramble.
  for (const char* call : {"WRPASS", "RBPASS"}) {
    PassWeightInputs in;
    in.Call = test::CallOf(call);
    in.PasserPassAttempts = 99;
    in.PasserTimesSacked = 10;
    PassWeights w;
    w.A = 1000;
    w.K = 100;
    w.R = 50;
    SettleSackWeight(in, w);
    EXPECT_EQ(w.R, 0) << call;
    EXPECT_EQ(w.K, 1) << call;
    EXPECT_EQ(w.A, 1150) << call;
  }
}

TEST(PassWeightStages, CompletionsAndInterceptionsAreRebuiltByTheDepthOfTheCall) {
  struct Case {
    const char* call;
    const char* target;
    double completions, interceptions;
  };
  const Case cases[] = {
      {"SCREEN", "RB", 907.2, 3},   {"SHORT", "WR", 706.2, 12},  {"MEDIUM", "WR", 516, 30},
      {"LONG", "WR", 267.3, 63},    {"BOMB", "WR", 174.96, 87},  {"HAILMARY", "WR", 90, 120},
      {"SECONDARY", "RB", 739.2, 30}, {"SECONDARY", "WR", 604.8, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call + std::string(" to ") + c.target);
    PassWeightInputs in;
    in.Call = test::CallOf(c.call);
    in.TargetPosition = positions::CodeOf(c.target);
    in.DefenseCall = DefensivePlay::Basic;
    PassWeights w;
    w.A = 1000;
    w.K = 50;
    w.R = 20;
    w.S = 100;
    w.c0 = 0.6;
    w.i0 = 0.03;
    RebuildCompletionsAndInterceptions(in, w);
    EXPECT_NEAR(w.C, c.completions, 1e-6);
    EXPECT_NEAR(w.I, c.interceptions, 1e-6);
    EXPECT_EQ(w.W, 1070);  // the dump-off weight stands outside the total from here on
    EXPECT_EQ(w.K0, 50);
  }
}

TEST(PassWeightStages, APlainLinebackersSideIsACoinOnlyAgainstAZone) {
  PassWeightInputs in;
  in.Call = test::CallOf("SHORT");
  in.Route = Route::Slant;
  in.TargetPosition = positions::Codes({"WR"});
  in.BlitzerCount = 1;
  in.BlitzUnits = 1;
  in.EitherSideBlitzers = 1;
  struct Case {
    long coin;
    double completions, interceptions;
  };
  // Coming from inside he leaves the slant open; from outside only the empty middle helps.
  for (const Case& c : {Case{1, 780, 5}, Case{2, 630, 7.5}}) {
    SCOPED_TRACE(c.coin);
    Random rng(1);
    rng.ScriptNumber(c.coin, 2);
    PassWeights w;
    w.A = 1000;
    w.C = 500;
    w.I = 20;
    WeighFadeAndBlitz(in, w, rng);
    EXPECT_NEAR(w.C, c.completions, kTight);
    EXPECT_NEAR(w.I, c.interceptions, kTight);
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
  }
  in.Man = true;  // man coverage: no linebacker's side matters, and nothing is drawn
  Random rng(1);
  rng.ScriptNumber(1, 2);
  PassWeights w;
  w.A = 1000;
  w.C = 500;
  w.I = 20;
  WeighFadeAndBlitz(in, w, rng);
  EXPECT_EQ(rng.ScriptedLeft(), 1u);
}

TEST(PassWeightStages, ADoubledTargetIsHarderToHitTheFewerBallsHeCatches) {
  struct Case {
    int receptions;
    double baseline, factor;
  };
  for (const Case& c : {Case{0, 40, 0.3}, Case{60, 39, 0.6}, Case{200, 40, 0.7}}) {
    SCOPED_TRACE(c.receptions);
    PassWeightInputs in;
    in.TargetDoubled = true;
    in.FirstDouble = 5;
    in.TargetReceptions = c.receptions;
    in.BaselineReceptions = c.baseline;
    PassWeights w;
    w.C = 100;
    w.I = 10;
    WeighExtraCoverage(in, w);
    EXPECT_NEAR(w.C, 100 * c.factor, kTight);
    EXPECT_NEAR(w.I, 10 / c.factor, kTight);
  }
}

TEST(PassWeightStages, CoverageDepthTradesCompletionsForInterceptions) {
  for (const char* call : {"SCREEN", "SHORT", "LONG", "BOMB"}) {
    for (const char* depth : {"TIGHT", "SHORT", "DEEP", "VERYDEEP"}) {
      SCOPED_TRACE(std::string(call) + " against " + depth);
      PassWeightInputs in;
      in.Call = test::CallOf(call);
      in.CoverageDepth = test::DepthOf(depth);
      PassWeights w;
      w.C = 400;
      w.I = 20;
      WeighDefensiveCall(in, w);
      EXPECT_NEAR(w.C * w.I, 8000, 1e-6);
      const bool close = std::string(depth) == "TIGHT" || std::string(depth) == "SHORT";
      const bool underneath = std::string(call) == "SCREEN" || std::string(call) == "SHORT";
      // Close coverage stops the short game and is beaten deep, and the other way round.
      if (close == underneath) EXPECT_LT(w.C, 400);
      else EXPECT_GT(w.C, 400);
    }
  }
}

TEST(PassWeightStages, FinalBoundsByTheCall) {
  struct Case {
    const char* call;
    double minI;
  };
  for (const Case& c : {Case{"SCREEN", 5}, Case{"SHORT", 15}, Case{"MEDIUM", 15}, Case{"LONG", 25}, Case{"BOMB", 35}}) {
    SCOPED_TRACE(c.call);
    PassWeightInputs in;
    in.Call = test::CallOf(c.call);
    PassWeights w;
    w.A = 1000;
    w.K0 = 100;
    w.K = 1000;
    w.C = 2000;
    w.I = 0;
    w.R = -4;
    BoundFinalWeights(in, w);
    EXPECT_EQ(w.K, 400);
    EXPECT_EQ(w.C, 950);
    EXPECT_EQ(w.I, c.minI);
    EXPECT_EQ(w.R, 0);
    w.K = 1;
    w.C = 1;
    BoundFinalWeights(in, w);
    EXPECT_EQ(w.K, 10);
    EXPECT_EQ(w.C, 3);
  }
}

}  // namespace
}  // namespace tolvane
