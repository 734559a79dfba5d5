// The stages of a run's expected gain, each fed with only the figures it reads.
#include <gtest/gtest.h>

#include <string>

#include "core/data/random.hpp"
#include "core/resolution/run_formula.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

constexpr double kTight = 1e-9;

// A back at midfield behind a full set of blockers, against a defence of no note.
RunInputs PlainRun(const char* call = "DIVE") {
  RunInputs in;
  in.Call = test::CallOf(call);
  in.Average = 4.0;
  in.Longest = 40;
  in.RealRushLong = 25;
  in.YardsToGoal = 20;
  in.Position = positions::Codes({"RB"});
  in.RunningBacks = 2;
  in.TightEnds = 1;
  in.DefenseTotal = 60;
  in.DefenseRun = 28;
  in.DefenseCall = DefensivePlay::Basic;
  in.CoverageDepth = CoverDepth::Normal;
  in.LineShading = Shade::Normal;
  in.ToStrongSide = true;
  in.RunnerSeason = 2000;
  in.OffenseYear = 2000;
  in.DefenseYear = 2000;
  return in;
}

TEST(RunStages, TheFirstSeasonsAverageIsRaisedByTheEra) {
  struct Case {
    int year;
    double bonus;
  };
  const Case cases[] = {{1919, 0},   {1920, 1.1},  {1921, 1}, {1922, 1},    {1923, 2.2}, {1924, 1.5},
                        {1925, 1.6}, {1926, 0.8}, {1927, 0.8}, {1928, 1.35}, {1929, 0},  {2004, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    RunInputs in = PlainRun();
    in.OffenseYear = c.year;
    const RunExpectation run = BaseRunExpectation(in);
    EXPECT_NEAR(run.M, 4.49 + c.bonus + 0.011, kTight);
    EXPECT_EQ(run.B, 40);
  }
  // A modern college line counts sacks as runs: they come out of the average again.
  RunInputs in = PlainRun();
  in.College = true;
  in.OffenseYear = in.DefenseYear = 2004;
  in.RealRushAttempts = 120;
  in.RealTimesSacked = 20;
  in.RealRushYards = 300;
  EXPECT_NEAR(BaseRunExpectation(in).M, 4.4, kTight);
}

TEST(RunStages, AnOverUsedCarrierLosesHisGainAndHisLongRun) {
  struct Case {
    const char* position;
    int usage, carries;
    double startM, M, B;
  };
  const Case cases[] = {
      {"WR", 1, 5, 4, 0.74, 20},   // a short line caps the gain
      {"WR", 2, 100, 4, -0.9, 0.75},  // a receiver who would still gain is stopped
      {"RB", 3, 30, 6, 2.6, 10},   // a back who had a good gain keeps some of it
      {"RB", 0, 30, 4, 4.1, 40},   // not over-used: only the strong side counts
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position << " usage " << c.usage);
    RunInputs in = PlainRun();
    in.Position = positions::CodeOf(c.position);
    in.Usage = c.usage;
    in.RealRushAttempts = c.carries;
    RunExpectation run;
    run.M = c.startM;
    run.B = 40;
    Random rng(1);
    rng.ScriptValue(0.5);  // the cut of the longest run
    WeighRunMatchup(in, run, rng);
    EXPECT_NEAR(run.M, c.M, kTight);
    EXPECT_NEAR(run.B, c.B, kTight);
    EXPECT_EQ(rng.ScriptedLeft(), c.usage > 0 ? 0u : 1u);
  }
}

TEST(RunStages, StopAndLongRunChancesByRunnerDepthAndPlatoon) {
  struct Case {
    int shortYardage;
    const char* depth;
    int platoon;
    double L, K;
  };
  const Case cases[] = {
      {5, "NORMAL", 1, 4, 5.4},  {4, "NORMAL", 1, 8, 5.4},   {3, "NORMAL", 1, 12, 5.4},
      {2, "NORMAL", 1, 16, 5.4}, {1, "NORMAL", 1, 20, 5.4},  {0, "NORMAL", 1, 24, 5.4},
      {0, "TIGHT", 1, 28.8, 6.48}, {0, "DEEP", 4, 13.44, 2.16}, {0, "VERYDEEP", 7, 20.16, 5.67},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shortYardage << " " << c.depth << " " << c.platoon);
    RunInputs in = PlainRun();
    in.DefenseTotal = 65;  // the norm: neither chance is scaled
    in.Breakaway = 2;
    in.ShortYardage = c.shortYardage;
    in.CoverageDepth = test::DepthOf(c.depth);
    in.Platoon = c.platoon;
    RunExpectation run;
    LongRunAndStopChances(in, run);
    EXPECT_NEAR(run.L, c.L, 1e-9);
    EXPECT_NEAR(run.K, c.K, 1e-9);
  }
}

TEST(RunStages, EachCallHasItsOwnShape) {
  struct Case {
    const char* call;
    const char* position;
    double F, K, L;
  };
  const Case cases[] = {
      {"DIVE", "RB", 1, 8, 14},          {"DRAW", "RB", -1, 11, 22},       {"DELAYDRAW", "RB", -4.5, 12, 26},
      {"DELAYDRAW", "WR", -8, 15.6, 78}, {"STRETCH", "RB", -1.6, 10, 21},  {"SWEEP", "RB", -2, 10, 22},
      {"PITCH", "RB", -3, 12, 24},       {"ENDAROUND", "WR", -5, 12.5, 35},
      {"BOOTLEG", "QB", -3, 10, 27},     {"OFFTACKLE", "RB", -0.5, 8.5, 20}, {"OVERTOP", "RB", 1, 0, 5},
      {"TRAP", "RB", -0.5, 10, 20},      {"REVERSE", "WR", -4, 12, 38},    {"DOUBLEREV", "WR", -6, 13, 50},
      {"SCRAMBLE", "QB", -1, 10, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call + std::string(" by ") + c.position);
    RunInputs in = PlainRun(c.call);
    in.Position = positions::CodeOf(c.position);
    RunExpectation run;
    run.K = 10;  // the long-run chance as the runner and the defence left it
    run.L = 20;
    WeighCallAgainstDefence(in, run);
    EXPECT_NEAR(run.F, c.F, 1e-9);
    EXPECT_NEAR(run.K, c.K, 1e-9);
    EXPECT_NEAR(run.L, c.L, 1e-9);
  }
}

TEST(RunStages, AKeyedOverUsedCarriersLongRunFollowsHisGainUnlessTheDrawSparesIt) {
  RunInputs in = PlainRun();
  in.Keyed = true;
  in.KeyedCarrier = true;
  in.Usage = 1;
  in.RealRushAttempts = 200;
  in.BackfieldRushAttempts = 200;
  in.CarrierInBackfield = true;
  in.RunningBacks = 1;
  for (const auto& [draw, longest] : {std::pair{10L, 40.0}, std::pair{3L, 2.9}}) {
    SCOPED_TRACE(draw);
    RunExpectation run;
    run.M = 5;
    run.B = 40;
    run.L = 10;
    run.K = 8;
    Random rng(1);
    rng.ScriptNumber(draw, 10);
    WeighShadingAndKeys(in, run, rng);
    EXPECT_NEAR(run.M, 2.9, kTight);  // +0.2 for carrying nearly all, -1.3 keyed, -1 over-used
    EXPECT_NEAR(run.e, run.M, kTight);
    EXPECT_NEAR(run.B, longest, kTight);
    EXPECT_NEAR(run.L, 13.75, kTight);
    EXPECT_NEAR(run.K, 2, kTight);
    EXPECT_EQ(rng.ScriptedLeft(), 0u);
  }
  // Keying someone else frees the carrier, and nothing is drawn.
  in.KeyedCarrier = false;
  RunExpectation run;
  run.M = 5;
  run.B = 40;
  run.L = 10;
  run.K = 8;
  Random rng(1);
  rng.ScriptNumber(3, 10);
  WeighShadingAndKeys(in, run, rng);
  EXPECT_NEAR(run.M, 6.81, kTight);
  EXPECT_NEAR(run.L, 5, kTight);
  EXPECT_NEAR(run.K, 12, kTight);
  EXPECT_EQ(rng.ScriptedLeft(), 1u);
}

TEST(RunStages, TheGainChanceHoldsTheLongRunChanceUnderIt) {
  struct Case {
    bool keyed;
    double e, L, K, P, cappedK;
  };
  const Case cases[] = {
      {false, 4, 60, 20, 10, 3},   // P floors at 10 for a good expected gain
      {true, 0.5, 60, 20, 5, 1.5},  // keyed: 10 - 30, floored at 5
      {false, -1, 80, 20, 0, 0},   // a losing run has no gain chance and no long run
      {false, 8, 4, 20, 94, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "e " << c.e << " L " << c.L);
    RunInputs in = PlainRun();
    in.KeyedCarrier = c.keyed;
    RunExpectation run;
    run.e = c.e;
    run.L = c.L;
    run.K = c.K;
    ChanceOfGain(in, run);
    EXPECT_NEAR(run.P, c.P, kTight);
    EXPECT_NEAR(run.K, c.cappedK, kTight);
  }
}

TEST(RunStages, TheOddsRecordOfARun) {
  struct Case {
    const char* call;
    int realLong;
    double M, K, L, F, P;
    RunOddsLine odds;
  };
  const Case cases[] = {
      {"DIVE", 40, 3, 10, 30, -2, 55, {3, 55, 10, 3, -6}},
      {"DIVE", 20, 3, 10, 30, -2, 55, {3, 55, 10, 0, -6}},         // never ran 27 yards
      {"DIVE", 40, -6, 10, 30, -1, 0, {-6, 0, 0, 0, -9}},          // a losing run breaks nothing
      {"OVERTOP", 40, 1, 0, 60, 1, 10, {0.44, 10, 0, 0, 0}},       // the plunge: its chance of a yard
      {"QBKNEEL", 40, 3, 10, 30, -2, 55, {-1, 0, 0, 0, -3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    RunInputs in = PlainRun(c.call);
    in.RealRushLong = c.realLong;
    RunExpectation run;
    run.M = c.M;
    run.K = c.K;
    run.L = c.L;
    run.F = c.F;
    run.P = c.P;
    const RunOddsLine odds = RunOdds(in, run);
    EXPECT_NEAR(odds.AverageGain, c.odds.AverageGain, kTight);
    EXPECT_EQ(odds.GainChance, c.odds.GainChance);
    EXPECT_NEAR(odds.Gain10Chance, c.odds.Gain10Chance, kTight);
    EXPECT_NEAR(odds.Gain30Chance, c.odds.Gain30Chance, kTight);
    EXPECT_EQ(odds.WorstGain, c.odds.WorstGain);
  }
}

}  // namespace
}  // namespace tolvane
