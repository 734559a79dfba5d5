// Made-up players across the real range, through each formula their rates pass: a 55 %
// and a 70 % passer, a 1.6 % and a 3.6 % interception thrower, a 3.5 and a 5.5
// yards-a-carry back, a back and a wide receiver with the same yards per catch, a 70 % and
// a 90 % kicker, all against a neutral defence (an average "Basic 1" platoon in a zone,
// normal depth, no blitz, no double coverage, no key). Each table works the expected
// figures out by the formula's own steps, written out here for the neutral case, and holds
// the code to them; then it shows what the formula makes of the two players: how far
// apart it keeps them (the slope of the formula's rate on the real one), which is the
// part of a replayed player's pull to the middle that the formula itself gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "core/resolution/completion_yards.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/run_formula.hpp"
#include "support/formula_fixture.hpp"
#include "support/offense_words.hpp"
#include "support/pass_letters.hpp"

namespace tolvane {
namespace {

struct RateTables : ::testing::Test, test::FormulaFixture {
  RateTables() {
    MakeAverageDefence(2);
    CountPersonnel();
    PairCoverage();
    s.calls.PassRoute = Route::None;
    s.weather.WindSpeed = 0;
    s.weather.FieldConditionFactor = 0;
  }
  int Cover(int target) const { return s.calls.CoverageAssignments[target]; }
};

// ---- the pass outcome ---------------------------------------------------------------

// A passer's season as the play driver hands it on: attempts, completions, interceptions,
// rushing attempts and times sacked.
struct Passer {
  double attempts, completions, interceptions, runs, sacked;
};

// The call's rows of the weight tables, neutral case.
struct PassCallRow {
  const char* call;
  double share;       // of a season's passes, as the computer coaches call them
  double r, k, s, a;  // step 21: R and K added (times A), S (times A), A's factor
  double fC, fI;      // step 39
  double second;      // step 40
  double zone;        // step 63: the zone rating's factor (short zone but on medium)
  bool mediumZone;
  double minI, g;     // step 83
};
constexpr PassCallRow kPassCalls[] = {
    {"SCREEN", 0.06, -0.03, -0.03, 0, 1.06, 1.4, 0.1, 1.08, 0.02, false, 5, 0.1},
    {"SHORT", 0.38, -0.01, -0.01, 0.04, 0.98, 1.1, 0.4, 1.07, 0.01, false, 15, 0.2},
    {"MEDIUM", 0.32, 0, 0, 0.15, 0.85, 1, 1, 0.86, 0.01, true, 15, 0.3},
    {"LONG", 0.17, 0.02, 0.02, 0.25, 0.71, 0.55, 2.1, 0.81, 0.01, false, 25, 0.4},
    {"BOMB", 0.07, 0.03, 0.03, 0.3, 0.64, 0.36, 2.9, 0.81, 0.02, false, 35, 0.5},
};

// The weights of a pass to a wide receiver in the open field (between the 20s) against the
// neutral defence, step by step: n and y are the receiver's catches and yards, d the
// covering man's pass defence, p the platoon's pass rating, z the zone rating of the call,
// B the era's baseline of catches.
PassWeights PassWeightsByTheSteps(const PassCallRow& row, const Passer& line, double n, double y, double d, double p,
                                  double z, double B) {
  double A = line.attempts, C = line.completions, I = line.interceptions, K = line.sacked, R = line.runs, S = 0;
  I *= 0.97;  // 1
  K *= 0.91;
  C += 0.048 * A;
  C *= 1 + 0.008 * (p - 30);  // 5: zone, deep
  C += 0.012 * A;             // 8: between the 20s
  A *= 10;                    // 13
  C *= 10;
  I *= 10;
  C = std::min(C, 0.8 * A);
  R *= 9;
  K *= 10;
  R = std::max(std::min(R, 0.25 * A), 0.03 * A);
  K = std::max(std::min(K, 0.25 * A), 0.03 * A);
  R *= 0.7;        // 15
  K *= 1.01;       // 19
  const double c0 = C / A, i0 = std::max(I / A, 0.005);  // 20
  R += row.r * A;  // 21
  K += row.k * A;
  S = row.s * A;
  A *= row.a;
  double W = A + K + R + S;  // 23
  (void)W;
  R = std::min(R, 0.2 * A);  // 24
  auto fromA = [&](double f) {  // 25: the covering man, then the target's load
    A -= S * (f - 1);
    S *= f;
  };
  fromA(1 + (d - 5.5) * 0.03);
  fromA(2 * B / (n + B));
  K = std::max(K, 1.0);  // 33
  C = c0 * A * row.fC;   // 39
  I = i0 * A * row.fI;
  C *= row.second;  // 40
  W = A + K + R;    // 45
  if (std::string(row.call) == "SCREEN") C -= 0.1 * A;  // 61: a screen to a receiver
  C -= z * row.zone;                                     // 63
  C = std::max(C, 3.0);                                  // 83
  I = std::max(I, row.minI);
  I = std::max(I, i0 * A * row.g);
  C = std::min(C, 0.95 * A);
  (void)y;
  PassWeights w;
  w.A = A, w.C = C, w.I = I, w.K = K, w.R = R, w.S = S, w.W = W;
  return w;
}

TEST_F(RateTables, PassWeightsFollowTheStepsAcrossTheRealRange) {
  const int target = Off(3);
  StatLineRecord& catcher = Real(1, target);
  catcher.Receptions = 43;
  catcher.ReceivingYards = 560;
  const double d = Player(2, Cover(target)).PassDefense;
  const double p = s.teamSlots.DefensePassRatings(1, 2);
  const Passer passers[] = {{500, 275, 8, 30, 32}, {500, 350, 8, 30, 32}, {500, 315, 18, 30, 32}};
  double mixSlope = 0;
  for (const PassCallRow& row : kPassCalls) {
    const double z = row.mediumZone ? s.teamSlots.MediumZoneRatings(1, 2) : s.teamSlots.ShortZoneRatings(1, 2);
    // The completion and interception shares of the throws to the target (C or I over
    // C + I + X = A - S) for the 55 % and the 70 % passer, and the 1.6 % and 3.6 % thrower
    // of 63 %.
    double share[3][2];
    for (int k = 0; k < 3; ++k) {
      const Passer& line = passers[k];
      SCOPED_TRACE(std::string(row.call) + ", passer " + std::to_string(k));
      s.calls.BallCarrier = target;
      s.calls.PlayCall = test::CallOf(row.call);
      s.lastPlay.BaselineReceptions = 43;
      const PassWeights code = BuildPassWeights(s, s.rules, s.rng, line.attempts, line.completions,
                                                line.interceptions, line.runs, line.sacked, s.calls.PlayCall,
                                                OffenseVenue::FromGame);
      const PassWeights steps = PassWeightsByTheSteps(row, line, 43, 560, d, p, z, 43);
      for (auto [got, want] : {std::pair{code.A, steps.A}, {code.C, steps.C}, {code.I, steps.I}, {code.K, steps.K},
                               {code.R, steps.R}, {code.S, steps.S}, {code.W, steps.W}})
        EXPECT_NEAR(got, want, 1e-9 * std::max(1.0, std::abs(want)));
      share[k][0] = steps.C / (steps.A - steps.S);
      share[k][1] = steps.I / (steps.A - steps.S);
    }
    // Each call scales the passer's rate by its own factors (a bomb keeps a third of it, a
    // short pass a little more than all of it), up to the cap of 95 % of the attempt weight
    // that a screen of the better passer reaches; the interceptions keep their ratio.
    const double completionSlope = (share[1][0] - share[0][0]) / 0.15;
    mixSlope += row.share * completionSlope;
    EXPECT_NEAR(share[2][1] / share[0][1], 18.0 / 8.0, 0.01) << row.call;
  }
  // Over the calls as a season mixes them the formula keeps the passers' whole spread:
  // 15 points apart in real life, 15 apart in the target's catches.
  EXPECT_NEAR(mixSlope, 1.0, 0.05);
}

// A team's receivers catch as often as its passer completes: a 70 % passer's targets have
// more catches than a 55 % passer's. The target's load sends the ball to the outlet
// receiver the less often the more his catches stand above the era's baseline, and a
// dump-off to a back is completed far more often than a medium pass: so the better
// passer dumps off less and completes less of what he gains on his targets. On a medium
// call, per attempt with the dump-off thrown again to the back, the 15 points between the
// two passers come out as 16 with receivers of the league's usual catches and 14 with the
// catches that go with each passer (slopes of 1.08 and 0.95).
TEST_F(RateTables, ReceiversCatchesFollowingThePasserPullHimToTheMiddle) {
  const int target = Off(3), back = Off(1);
  Real(1, target).ReceivingYards = 560;
  Real(1, back).ReceivingYards = 300;
  auto perAttempt = [&](double completions, double catchesFactor) {
    Real(1, target).Receptions = static_cast<Byte>(std::lround(43 * catchesFactor));
    Real(1, back).Receptions = static_cast<Byte>(std::lround(40 * catchesFactor));
    s.lastPlay.BaselineReceptions = 43;
    s.calls.BallCarrier = target;
    s.calls.PlayCall = OffenseCall::Medium;
    const PassWeights w = BuildPassWeights(s, s.rules, s.rng, 500, completions, 12, 30, 32, s.calls.PlayCall,
                                           OffenseVenue::FromGame);
    s.calls.BallCarrier = back;
    s.calls.PlayCall = OffenseCall::Secondary;
    const PassWeights outlet = BuildPassWeights(s, s.rules, s.rng, 500, completions, 12, 30, 32, s.calls.PlayCall,
                                                OffenseVenue::FromGame);
    // Every outcome but the sack and the scramble is one attempt; a dump-off is one more
    // pass, which is neither sacked nor dumped off again.
    return (w.C + w.S * outlet.C / outlet.W) / w.A;
  };
  const double usual = (perAttempt(350, 1) - perAttempt(275, 1)) / 0.15;
  const double own = (perAttempt(350, 350.0 / 315) - perAttempt(275, 275.0 / 315)) / 0.15;
  EXPECT_NEAR(usual, 1.08, 0.01);
  EXPECT_NEAR(own, 0.95, 0.01);
}

// The share of draws that end in `outcome`, over many draws from one set of weights, with
// the passer's game line as the caller left it.
struct PassDraws : RateTables {
  static constexpr int kDraws = 200000;
  PassDraws() {
    s.calls.Passer = Off(6);
    s.calls.BallCarrier = Off(3);
    s.calls.PlayCall = OffenseCall::Medium;
  }
  StatLineRecord& Game() { return s.teamSlots.PlayerStats(StatKind::Game, 1, Off(6)); }
  PassWeights Weights(double interceptions) {
    return BuildPassWeights(s, s.rules, s.rng, 500, 315, interceptions, 30, 32, s.calls.PlayCall,
                            OffenseVenue::FromGame);
  }
  double ShareOf(Pass outcome, const PassWeights& w) {
    int count = 0;
    for (int i = 0; i < kDraws; ++i) {
      PassWeights copy = w;
      OffenseCall call = s.calls.PlayCall;
      count += DrawPassOutcome(s, s.rng, copy, call) == outcome;
    }
    return static_cast<double>(count) / kDraws;
  }
};

// The passer's game so far: above 70 % in the game after his first throws he loses 0.05 A
// of completion weight, below 25 % he gains it. The draw takes each outcome in proportion
// to its weight, so a 70 % passer on a hot day completes fewer, and a cold one more: the
// rule pulls every passer's day toward the middle, and a 70 % passer has more hot days.
TEST_F(PassDraws, PassersGameSoFarPullsTheirDaysToTheMiddle) {
  s.rng.Seed(5);
  const PassWeights w = Weights(12);
  auto completionShare = [&](int attempts, int completions) {
    Game().PassAttempts = static_cast<Integer>(attempts);
    Game().PassCompletions = static_cast<Integer>(completions);
    return ShareOf(Pass::Complete, w);
  };
  const double neutral = completionShare(20, 12);  // 60 %: no change
  const double hot = completionShare(20, 15);      // 75 %
  const double cold = completionShare(20, 4);      // 20 %
  const double se = std::sqrt(neutral * (1 - neutral) / kDraws);
  EXPECT_NEAR(neutral, w.C / w.W, 4 * se);
  EXPECT_NEAR(hot, (w.C - 0.05 * w.A) / w.W, 4 * se);
  EXPECT_NEAR(cold, (w.C + 0.05 * w.A) / w.W, 4 * se);
}

// A passer picked off as often in the game as the quarter's number has his interception
// weight taken to the floor of 1 half of the time: the thrower of many interceptions has
// more such games, and loses more of his picks to the rule.
TEST_F(PassDraws, PassersPicksSoFarSpareHimHalfTheRest) {
  s.situation.Quarter = 2;
  Game().PassAttempts = 6;  // too few for the game's completion rate to count
  Game().PassCompletions = 4;
  s.rng.Seed(9);
  const PassWeights w = Weights(18);
  Game().InterceptionsThrown = 1;
  const double clean = ShareOf(Pass::Intercepted, w);
  Game().InterceptionsThrown = 2;
  const double spared = ShareOf(Pass::Intercepted, w);
  const double se = std::sqrt(clean / kDraws);
  EXPECT_NEAR(clean, w.I / w.W, 4 * se);
  EXPECT_NEAR(spared, (0.5 * w.I + 0.5 * 1) / w.W, 4 * se);
}

// ---- the run ------------------------------------------------------------------------

// The expected gain, long-run, stop and loss figures of a run against the neutral
// defence, step by step, for a back with short yardage 3, breakaway 3, both ways, run
// blocking 1, a longest run of 40.
RunExpectation RunByTheSteps(const char* call, double average, double middleEdge, double sideEdge, bool toStrongSide,
                             double defenceRun, double defenceTotal, bool twoBacksUnled) {
  const std::string c = call;
  RunExpectation x;
  double& M = x.M;
  M = average + 0.49;     // 2
  M -= 0.1;               // 3: a longest run of 31 to 50
  if (defenceTotal > 66) M += 0.002 * (defenceTotal - 66);  // 6: deep in the field
  M += 0.011;             // 8: beyond the 19
  M -= 0.1 * 1;           // 18: his run blocking
  M += 0.13 * (28 - defenceRun);  // 19
  M += toStrongSide ? 0.1 : -0.2;  // 23
  if (c == "DIVE") M += 0.05 * middleEdge;  // 29
  else if (c == "OFFTACKLE") M += 0.03 * middleEdge + 0.04 * sideEdge;
  else if (c == "SWEEP") M += 0.05 * sideEdge;
  double X = 3.5 * 3 - 1;  // 33
  X *= 0.9;
  double Y = std::max(X * std::pow(66 / (defenceTotal + 1), 1.3), 1.0);
  double L = 12;  // 34
  if (twoBacksUnled) L = 1.2 * (L + 2);
  L = std::max(L * std::pow((defenceTotal + 1) / 66, 1.2), 1.0);
  M += c == "SWEEP" ? 0.4 : -0.25;  // 38
  if (c == "DIVE") { x.F = 1; x.K = 0.8 * Y; L *= 0.7; }  // 39
  else if (c == "OFFTACKLE") { x.F = -0.5; x.K = 0.85 * Y; }
  else { x.F = -2; x.K = Y; L *= 1.1; }
  M += 0.2;  // 45: a basic defence
  x.e = M;
  x.L = std::clamp(L, 1.0, 99.0);  // 56
  x.K = std::clamp(x.K, 0.0, 50.0);
  x.F = std::min(x.F, -0.25);
  double P = std::max(100 - 1.5 * x.L, 0.0);  // 58
  if (x.e > 5) P = std::max(P, 15.0);
  else if (x.e > 3) P = std::max(P, 10.0);
  x.K = std::min(x.K, 0.3 * P);
  x.P = std::min(P, 99.0);
  return x;
}

struct RunTable : RateTables {
  int runner = 0;
  RunTable() {
    runner = Off(1);
    PlayerRecord& r = Player(1, runner);
    r.ShortYardage = 3;
    r.Breakaway = 3;
    r.RushingStyle = "B";
    r.RunBlock = 1;
    CountPersonnel();
  }
  void SetAverage(double average) {
    StatLineRecord& real = Real(1, runner);
    real.RushAttempts = 250;
    real.RushYards = static_cast<Integer>(std::lround(average * 250));
    real.RushLong = 40;
    real.RushTouchdowns = 8;
  }
};

TEST_F(RunTable, ExpectedGainFollowsTheStepsAcrossTheRealRange) {
  const SlotState& t = s.teamSlots;
  const double defenceRun = t.DefenseRunRatings(1, 2);
  const double defenceTotal = t.DefenseTotalRatings(1, 2);
  for (double average : {3.5, 5.5}) {
    SetAverage(average);
    struct Case {
      const char* call;
      FieldSide side;
    };
    for (const Case& c : {Case{"DIVE", FieldSide::None}, Case{"OFFTACKLE", FieldSide::Left},
                          Case{"OFFTACKLE", FieldSide::Right}, Case{"SWEEP", FieldSide::Right}}) {
      SCOPED_TRACE(std::string(c.call) + " at " + std::to_string(average));
      s.calls.PlayCall = test::CallOf(c.call);
      s.calls.RunSide = c.side;
      s.calls.BallCarrier = runner;
      const double middle = t.RunBlockMiddleRatings(1, 1) - t.RunStopMiddleRatings(1, 2);
      const double side = c.side == FieldSide::Left    ? t.RunBlockLeftRatings(1, 1) - t.RunStopLeftRatings(1, 2)
                          : c.side == FieldSide::Right ? t.RunBlockRightRatings(1, 1) - t.RunStopRightRatings(1, 2)
                                                       : 0;
      const bool unled = s.flow.RunningBackCount >= 2 && s.flow.LeadBlocker == 0;
      const RunExpectation want =
          RunByTheSteps(c.call, average, middle, side, c.side == s.calls.StrongSide, defenceRun, defenceTotal, unled);
      const RunExpectation got =
          ComputeRunExpectation(s, s.rules, s.rng, Real(1, runner).RushYards / 250.0, 40, OffenseVenue::FromGame);
      EXPECT_NEAR(got.M, want.M, 1e-9);
      EXPECT_NEAR(got.K, want.K, 1e-9);
      EXPECT_NEAR(got.L, want.L, 1e-9);
      EXPECT_NEAR(got.F, want.F, 1e-9);
      EXPECT_NEAR(got.P, want.P, 1e-9);
    }
  }
}

// Through the draw and its finishing rules the expected gain keeps its 2 yards between
// the backs only in the bands: the third-down stop turns long gains on third down into
// stops short of the marker, and a middle-band gain beyond the play's longest run (mostly
// a shaped run of 9 to 18 yards, or the expected gain itself when the shape came out
// below it) is cut back to it. Both take more from the better back. Over downs, distances
// and field positions of a game, with the coach's mix of inside, outside and draw runs,
// the 5.5 back ends about 1.75 yards ahead of the 3.5 back, not 2: a slope of 0.87.
TEST_F(RunTable, TheDrawKeepsMostOfTheBacksDifference) {
  const char* calls[] = {"DIVE", "DIVE", "OFFTACKLE", "OFFTACKLE", "TRAP", "SWEEP", "SWEEP", "PITCH", "DRAW", "OFFTACKLE"};
  auto meanGain = [&](double average) {
    SetAverage(average);
    std::mt19937 situations(7);
    const int runs = 60000;
    double sum = 0, squares = 0;
    for (int i = 0; i < runs; ++i) {
      s.rng.Seed(static_cast<std::uint64_t>(i) + 1);
      s.lastPlay = LastPlay{};
      s.situation.Down = 1 + static_cast<int>(situations() % 3);
      s.situation.YardsToGo = s.situation.Down == 1 ? 10 : 1 + static_cast<int>(situations() % 10);
      s.situation.YardsToGoal = 5 + static_cast<int>(situations() % 90);
      const std::string call = calls[situations() % 10];
      s.calls.PlayCall = test::CallOf(call.c_str());
      s.calls.RunSide = call == "DIVE" || call == "DRAW" ? FieldSide::None
                        : situations() % 2 ? FieldSide::Left : FieldSide::Right;
      s.calls.BallCarrier = runner;
      const double yards = ComputeRunYards(s, s.rules, s.rng, Real(1, runner).RushYards / 250.0, 40);
      sum += yards;
      squares += yards * yards;
    }
    const double mean = sum / runs;
    return std::pair{mean, std::sqrt((squares / runs - mean * mean) / runs)};
  };
  const auto [slow, slowError] = meanGain(3.5);
  const auto [fast, fastError] = meanGain(5.5);
  const double slope = (fast - slow) / 2;
  const double slopeError = std::hypot(slowError, fastError) / 2;
  EXPECT_NEAR(slope, 0.87, 4 * slopeError + 0.02) << "3.5 -> " << slow << ", 5.5 -> " << fast;
  // The middle of the range, where the league is, comes back as it went in.
  EXPECT_NEAR((slow + fast) / 2, 4.5, 0.15);
}

// ---- completion yards ---------------------------------------------------------------

// The mean gain of a completion, step by step for the neutral case, to a target of
// `perCatch` real yards a catch from a passer of m yards a completion.
double MeanGainByTheSteps(const std::string& call, bool back, double m, double perCatch) {
  double M = m - 0.13;  // 2: a modern offence
  if (call == "SCREEN") M += back ? -0.5 : 0.5;  // 8
  const double g = perCatch * 1.059272;          // 11: the 2004 era
  if (call == "SCREEN") M = std::max(0.47 * M + (g - 9) / 10.5, 3.0);  // 12
  else if (call == "SHORT") M = 0.65 * M + (g - 9) / 8.5;
  else if (call == "SECONDARY") M = 0.5 * M + (g - 11) / 6 + (back ? -0.5 : 3.5);
  else M = 1.09 * M + (g - 13) / 3;
  return M;
}

// A back and a wide receiver who both gained 9 yards a catch: the passer's average weighs
// far more than the receiver's own, and on a screen and a dump-off the back is set below
// the receiver by the call itself (a yard on a screen, four on a dump-off). Backs catch
// mostly screens, short passes and dump-offs, so a back's replayed yards a catch fall
// below his real ones while a receiver's, caught deeper, do not.
TEST_F(RateTables, BackAndReceiverWithTheSameAverageGainByTheirCalls) {
  const int back = Off(1), receiver = Off(3);
  for (int p : {back, receiver}) {
    Real(1, p).Receptions = 40;
    Real(1, p).ReceivingYards = 360;
    Real(1, p).ReceivingLong = 30;
  }
  ASSERT_EQ(Trim(Player(1, back).OffensePosition), "RB");
  ASSERT_EQ(Trim(Player(1, receiver).OffensePosition), "WR");
  const double m = 11.0;
  s.lastPlay.BaselineReceptions = 43;
  double gap[4] = {0, 0, 0, 0};
  int k = 0;
  for (const char* call : {"SCREEN", "SHORT", "MEDIUM", "SECONDARY"}) {
    for (int p : {back, receiver}) {
      s.calls.PlayCall = test::CallOf(call);
      s.calls.BallCarrier = p;
      ComputePassGain(s, s.rng, m, 30);
      EXPECT_NEAR(s.lastPlay.PassMeanGain, MeanGainByTheSteps(call, p == back, m, 9.0), 1e-9) << call;
    }
    gap[k++] = MeanGainByTheSteps(call, false, m, 9.0) - MeanGainByTheSteps(call, true, m, 9.0);
  }
  EXPECT_NEAR(gap[0], 0.47, 1e-9);  // screen
  EXPECT_NEAR(gap[1], 0, 1e-9);     // short
  EXPECT_NEAR(gap[2], 0, 1e-9);     // medium
  EXPECT_NEAR(gap[3], 4, 1e-9);     // dump-off
  // The receiver's own average moves a medium pass by a third of a yard a yard, a short
  // one by an eighth: what a target gains is mostly what his passer's completions gain.
  EXPECT_NEAR(MeanGainByTheSteps("MEDIUM", false, m, 12) - MeanGainByTheSteps("MEDIUM", false, m, 9), 1.059272, 1e-9);
  EXPECT_NEAR(MeanGainByTheSteps("SHORT", false, m, 12) - MeanGainByTheSteps("SHORT", false, m, 9),
              3 * 1.059272 / 8.5, 1e-9);
}

// ---- field goals --------------------------------------------------------------------

// The chance of a field goal against the computer's defence, which always goes for the
// block, step by step: a kicker of rate v with more than 15 real-life tries, a longest
// kick of 53, in still air, holder and snapper the team's specialists.
double FieldGoalChanceByTheSteps(double v, int distance) {
  double p = v;                     // 2: against the block, no fifth more
  p += (35 - distance) * 0.015;     // 8
  p *= 1.07;                        // 9
  if (distance > 53) p -= (distance - 53) * 0.1;  // 11
  if (v >= 0.99) {                  // 12: the reliable kicker
    if (distance <= 37) p = 0.999;
    else if (distance <= 45) p = 0.99;
  } else if (v >= 0.95) {
    if (distance <= 30) p = 0.999;
    else if (distance <= 35) p = 0.99;
  }
  return std::clamp(p, 0.0, 0.999);
}

struct FieldGoalTable : RateTables {
  FieldGoalTable() {
    s.calls.FieldGoalDefenseCall = FieldGoalDefense::Block;
    s.situation.Quarter = 1;
    const int kicker = s.teamSlots.FieldGoalKickers[1];
    Real(1, kicker).FieldGoalAttempts = 30;
    Real(1, kicker).FieldGoalLong = 53;
    // The punter holds and a long-snapping centre snaps: no risk but the least.
    Player(1, s.teamSlots.Holders[1]).HoldSpecialist = 1;
    Player(1, s.teamSlots.LongSnappers[1]).LongSnapSpecialist = 1;
  }
  double Chance(double v, int distance) {
    s.situation.YardsToGoal = distance - 17;
    KickFieldGoal(s, s.rules, s.rng, v, 53);
    return s.odds.FieldGoalChanceByPlay[1] / 100;
  }
};

// A 70 % and a 90 % kicker from every distance, and over the mix of distances of a season
// (the sample league's: 55 % of the tries under 40 yards, 32 % in the forties, 13 % from
// 50 and beyond): the formula keeps them 20 points apart where the short kicks of the
// better one are not yet at the cap; the cap of 99.9 % and the reliable kicker's rule for
// a rate of 95 % and more hold a great kicker's short ones at 99 to 99.9 %, so between a
// 90 % and a 97 % kicker the formula keeps less than the 7 points between them.
TEST_F(FieldGoalTable, KickersChancesFollowTheStepsAcrossTheRealRange) {
  ASSERT_EQ(SnapAndHoldRisk(s), 1);
  for (double v : {0.7, 0.8, 0.9, 0.95, 0.97})
    for (int distance = 18; distance <= 58; ++distance)
      EXPECT_NEAR(Chance(v, distance), FieldGoalChanceByTheSteps(v, distance), 1e-9) << v << " from " << distance;
  auto season = [&](double v) {
    double made = 0;
    for (int distance = 20; distance <= 39; ++distance) made += 0.55 / 20 * FieldGoalChanceByTheSteps(v, distance);
    for (int distance = 40; distance <= 49; ++distance) made += 0.32 / 10 * FieldGoalChanceByTheSteps(v, distance);
    for (int distance = 50; distance <= 54; ++distance) made += 0.13 / 5 * FieldGoalChanceByTheSteps(v, distance);
    return made;
  };
  // 71.1 % and 88.6 %: without the cap the 90 % kicker would stand 1.07 x 20 points above
  // the 70 % one, at 92.5 %; the cap holds 3.9 points of his short kicks back, a slope of
  // 0.88. From 90 % to 97 % only half the difference is kept.
  EXPECT_NEAR(season(0.7), 0.711, 0.001);
  EXPECT_NEAR(season(0.9), 0.886, 0.001);
  EXPECT_NEAR((season(0.97) - season(0.9)) / 0.07, 0.5, 0.1);
}

}  // namespace
}  // namespace tolvane
