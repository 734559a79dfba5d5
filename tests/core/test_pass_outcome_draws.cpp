// The outcome of a pass is drawn at once from the chances of the cycles of tries that once
// drew it. The earlier way of drawing it, a loop of tries until one passed, is kept here
// as the reference: on weights and calls that reach its branches, both are drawn many
// times and every outcome comes out equally often; the give-up after the last cycle and
// the clearing of the yards by a failed try are checked by their exact chances.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <utility>

#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/resolution/completion_yards.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/play_common.hpp"
#include "support/draw_comparison.hpp"
#include "support/formula_fixture.hpp"

namespace tolvane {
namespace {

using namespace resolution;

// The pass outcome as it was drawn before: cycles of one try each until one passed.
Pass EarlierDrawPassOutcome(Game& state, Random& rng, PassWeights& weights, OffenseCall& call) {
  const Situation& sit = state.situation;
  LastPlay& play = state.lastPlay;
  PlayOdds& odds = state.odds;
  const int off = sit.OffenseSlot;
  const int def = sit.DefenseSlot;
  const int target = state.calls.BallCarrier;
  const int passer = state.calls.Passer;
  const StatLineRecord& passerReal = RealLine(state, off, passer);
  const StatLineRecord& targetReal = RealLine(state, off, target);
  double& A = weights.A;
  double& C = weights.C;
  double& I = weights.I;
  double& K = weights.K;
  double& R = weights.R;
  double& S = weights.S;
  double& W = weights.W;
  double& X = weights.X;

  if (!state.switches.NoDisplayMode) {  // the odds record the play analysis shows
    const int n = OddsPlay(state);
    const double V = std::max(A + S + R + K, 1.0);
    double E = 0;
    const TeamType kind = state.teamSlots.SlotTeams[off].TeamKind;
    if (call != OffenseCall::Secondary && (kind == TeamType::Pro || kind == TeamType::College) &&
        play.BaselineReceptions > 0) {
      const double seasonGames = state.teamSlots.SeasonGames[off];
      const double pace = targetReal.Receptions * (seasonGames + 0.1) / (targetReal.Games + 0.1);
      E = 0.08 * (pace / play.BaselineReceptions - 1) * C;
    }
    double complete = (C + E) / V * 100;
    const double intercepted = I / V * 100;
    const double sacked = std::max(K / V * 100, 0.2);
    const double run = R / V * 100;
    const double dumpoff = S / V * 100;
    double incomplete = 100 - complete - intercepted - sacked - run - dumpoff;
    if (incomplete < 1) {
      incomplete = 1;
      complete -= 1;
    }
    const double sum = complete + intercepted + sacked + run + dumpoff + incomplete;
    if (sum > 100) complete -= sum - 100;
    if (sum < 0) complete = 0;
    ByPlay(odds.CompletionChanceByPlay, n) = complete;
    ByPlay(odds.IncompletionChanceByPlay, n) = incomplete;
    ByPlay(odds.InterceptionChanceByPlay, n) = intercepted;
    ByPlay(odds.SackChanceByPlay, n) = sacked;
    ByPlay(odds.QbRunChanceByPlay, n) = run;
    ByPlay(odds.DumpoffChanceByPlay, n) = dumpoff;

    // The mean gain of a completion, worked out by the completion-yards formula on the
    // side; only its mean is kept.
    play.PassOutcome = Pass::Complete;
    const double m = passerReal.PassCompletions > 0
                         ? static_cast<double>(passerReal.PassYards) / passerReal.PassCompletions
                         : 7.0;
    play.CalcResult = m;
    const double longGain = std::min<double>(targetReal.ReceivingLong, passerReal.PassLong);
    play.SavedPlayCall = state.calls.PlayCall;
    ComputePassGain(state, rng, m, longGain);
    state.calls.PlayCall = play.SavedPlayCall;
    play.FumbleResult = Fumble::None;
    play.TouchdownFlag = false;
    play.PlayYards = 0;
    play.PassOutcome = Pass::None;
    ByPlay(odds.PassAverageGainByPlay, n) = play.PassMeanGain;
  }

  const double c = A != 0 ? C / A : 0;  // the completion rate before the game's own corrections

  {  // a winning team's passing is cut back, a losing team's helped
    const TeamRecord& team = state.teamSlots.SlotTeams[off];
    const int decided = team.Wins + team.Losses;
    const bool played = decided >= rng.RandomNumber(4) + 3;
    const bool busy = rng.RandomNumber(30) + 30 < SeasonLine(state, off, passer).PassAttempts;
    if (played && busy) {
      const double q = static_cast<double>(team.Wins) / decided;
      if (q > 0.5 + 0.5 * rng.Uniform()) {
        C -= 0.02 * A;
        I += 0.005 * A;
      } else if (q < 0.5 * rng.Uniform()) {
        C += 0.02 * A;
        I -= 0.005 * A;
      }
    }
  }

  {  // the passer's game so far
    const StatLineRecord& game = GameLine(state, off, passer);
    const double a = game.PassAttempts;
    const double h = game.PassCompletions;
    if (rng.RandomNumber(7) + 7 < a && h / a > 0.7 && c < 0.95) C -= 0.05 * A;
    if (rng.RandomNumber(7) + 7 < a && h / a < 0.25 && c > 0.1) C += 0.05 * A;
  }

  C *= state.flow.LeagueCompletionFactor;  // the league's passing level
  I *= state.flow.LeagueInterceptionFactor;
  K *= state.flow.LeagueSackFactor;

  {  // a passer picked off as often as the quarter's number is spared one more half the time
    const bool pickedOff = GameLine(state, off, passer).InterceptionsThrown >= sit.Quarter;
    if (rng.RandomNumber(2) == 1 && pickedOff) I = 0;
    I = std::max(I, 1.0);
    K = std::max(K, 0.01 * W);
    R = std::max(R, 0.0);
  }

  // The draw. Each outcome is accepted with a chance in proportion to its weight.
  Pass outcome = Pass::None;
  for (int cycle = 0; outcome == Pass::None; ++cycle) {
    if (cycle == kMaxDrawCycles) {  // no weight ever passed its test: the pass falls incomplete
      outcome = Pass::Incomplete;
      play.PlayYards = 0;
      break;
    }
    X = W - K - R - C - I - S;
    if (call == OffenseCall::Secondary) {
      X = W - C - I;
      S = 0;
      R = 0;
    }
    if (call == OffenseCall::HailMary) R = 0;
    X = std::max(X, 0.0);
    const long n = Yards16(Int(W + 0.5));
    const double T = rng.RandomNumber(n) * 1.2;
    const long k = rng.RandomNumber(6);
    switch (k) {
      case 1:
        if (C >= T) outcome = Pass::Complete;
        break;
      case 2:
        if (S >= T) outcome = Pass::DumpOff;
        if (IsOneOf(call, {OffenseCall::OddPass, OffenseCall::Secondary, OffenseCall::HailMary, OffenseCall::RbPass,
                           OffenseCall::WrPass})) outcome = Pass::None;
        break;
      case 3:
        if (I >= T) outcome = Pass::Intercepted;
        if (sit.TryState == Try::TwoPoint) outcome = Pass::Incomplete;  // a two-point pass is never run back
        play.PlayYards = 0;
        break;
      case 4:
        if (K >= T) outcome = Pass::Sack;
        if (call == OffenseCall::Secondary) outcome = Pass::None;
        break;
      case 5:
        if (R >= T) outcome = Pass::Scramble;
        if (IsOneOf(call, {OffenseCall::Secondary, OffenseCall::TrickPass, OffenseCall::RbPass, OffenseCall::WrPass,
                           OffenseCall::HailMary})) outcome = Pass::None;
        break;
      default:
        if (X >= T) outcome = Pass::Incomplete;
        play.PlayYards = 0;
        break;
    }
  }

  if (outcome == Pass::DumpOff) call = OffenseCall::Secondary;  // the dump-off is thrown to the outlet receiver
  // The ball is dead in the air or changes hands.
  if (outcome == Pass::Incomplete || outcome == Pass::Intercepted) {
    play.ClockStops = true;
    play.SafetyFlag = false;
  }
  // A deflected pass is caught or falls, whatever was drawn.
  if (call == OffenseCall::TippedToLineman || call == OffenseCall::TippedToPasser)
    outcome = rng.RandomNumber(2) == 1 ? Pass::Complete : Pass::Incomplete;

  {  // air yards by the call as it now stands
    const Route& route = state.calls.PassRoute;
    const int ytg = sit.YardsToGoal;
    int air = 0;
    if (call == OffenseCall::Screen) {
      air = static_cast<int>(2 - rng.RandomNumber(3));
    } else if (call == OffenseCall::Short) {
      if (route == Route::Flat) {
        air = static_cast<int>(-rng.RandomNumber(3) - 3);
        if (ytg > 95) air = 1;
      } else if (route == Route::Out) {
        air = static_cast<int>(rng.RandomNumber(3) + 1);
      } else {
        air = static_cast<int>(rng.RandomNumber(3) + 7);
        if (route == Route::Shovel) air = static_cast<int>(-rng.RandomNumber(3) - 2);
      }
    } else if (call == OffenseCall::Long || call == OffenseCall::FleaFlicker) {
      air = static_cast<int>(rng.RandomNumber(4) + 19);
    } else if (call == OffenseCall::Bomb) {
      air = static_cast<int>(rng.RandomNumber(7) + 35);
    } else if (call == OffenseCall::HailMary) {
      air = static_cast<int>(rng.RandomNumber(7) + 43);
    } else if (call == OffenseCall::Secondary) {
      air = OffenseCode(state, off, target) == coach::Codes({"WR"}) ? static_cast<int>(rng.RandomNumber(3) + 8)
                                                                : static_cast<int>(rng.RandomNumber(3) + 5);
    } else {
      air = static_cast<int>(rng.RandomNumber(5) + 9);
    }
    if (air > ytg + 5) air = static_cast<int>(ytg + rng.RandomNumber(3) + 3);
    play.AirYards = air;
  }

  if (outcome == Pass::Incomplete) play.PlayYards = 0;

  if (state.teamSlots.SlotGamesPlayed[off] > rng.RandomNumber(5) + 3) {  // a defender ahead of his pace
    const int cover = target >= 1 && target <= kMaxPlayers ? state.calls.CoverageAssignments[target] : 0;
    const StatLineRecord& real = RealLine(state, def, cover);
    const StatLineRecord& season = SeasonLine(state, def, cover);
    const double realRate = real.Games > 0 ? static_cast<double>(real.Interceptions) / real.Games : 0;
    const double seasonRate = season.Games > 0 ? static_cast<double>(season.Interceptions) / season.Games : 0;
    const double ratio = realRate == 0 ? 1 : seasonRate / realRate;
    const int chance = ratio > 1.25 ? 9 : ratio > 1.15 ? 6 : ratio > 1.05 ? 3 : 0;
    if (chance > 0 && rng.RandomNumber(10) < chance && outcome == Pass::Intercepted) outcome = Pass::Incomplete;
  }
  return outcome;
}


// The tries as the earlier loop made them, with a chance instead of a bar: cycles of one
// try each, all six as likely, until one passes or kMaxDrawCycles have failed; the first
// cycle makes the tries of `first`.
PassTryDraw EarlierDrawPassTry(Random& rng, const std::array<PassTry, 6>& first, const std::array<PassTry, 6>& later) {
  PassTryDraw drawn;
  for (int cycle = 0; cycle < kMaxDrawCycles; ++cycle) {
    const std::array<PassTry, 6>& tries = cycle == 0 ? first : later;
    const PassTry& t = tries[static_cast<std::size_t>(rng.RandomNumber(6) - 1)];
    if (t.clearsYards) drawn.yardsCleared = true;
    if (rng.Uniform() < t.passes) {
      drawn.tried = static_cast<int>(&t - tries.data()) + 1;
      return drawn;
    }
  }
  drawn.yardsCleared = true;
  return drawn;
}

std::array<PassTry, 6> Tries(double c, double s, double i, double k, double r, double x) {
  return {{{Pass::Complete, c, false},
           {Pass::DumpOff, s, false},
           {Pass::Intercepted, i, true},
           {Pass::Sack, k, false},
           {Pass::Scramble, r, false},
           {Pass::Incomplete, x, true}}};
}

TEST(PassTries, TheFirstTryToPassComesAsOftenAsCyclesOfTriesGaveIt) {
  // The tries of the first cycle and of the later ones.
  const std::array<std::pair<std::array<PassTry, 6>, std::array<PassTry, 6>>, 5> cases = {{
      {Tries(0.5, 0.1, 0.05, 0.1, 0.05, 0.3), Tries(0.5, 0.1, 0.05, 0.1, 0.05, 0.3)},  // an ordinary pass
      {Tries(0.02, 0, 0.01, 0, 0.005, 0.01), Tries(0.02, 0, 0.01, 0, 0.005, 0.01)},    // many cycles
      {Tries(0, 0.3, 0, 0, 0, 0), Tries(0, 0.3, 0, 0, 0, 0)},                          // only the dump-off
      {Tries(1, 0, 0, 0, 0, 0.002), Tries(1, 0, 0, 0, 0, 0.002)},                      // a certain completion
      {Tries(0.2, 0, 0.1, 0.05, 0.1, 0.1), Tries(0.2, 0, 0.1, 0.05, 0, 0.3)},          // the first cycle apart
  }};
  const int trials = 60000;
  for (std::size_t c = 0; c < cases.size(); ++c) {
    for (bool yardsToClear : {false, true}) {
      const std::string what = "case " + std::to_string(c + 1) + (yardsToClear ? " with yards" : "");
      // The try and whether the yards were cleared, as one number.
      std::uint64_t earlierNumbers = 0, newNumbers = 0;
      const auto earlier = test::DrawnOutcomes(
          [&](Random& rng) {
            const PassTryDraw d = EarlierDrawPassTry(rng, cases[c].first, cases[c].second);
            return d.tried * 2 + (yardsToClear && d.yardsCleared ? 1 : 0);
          },
          11, trials, earlierNumbers);
      const auto now = test::DrawnOutcomes(
          [&](Random& rng) {
            const PassTryDraw d = DrawPassTry(rng, cases[c].first, cases[c].second, yardsToClear);
            return d.tried * 2 + (yardsToClear && d.yardsCleared ? 1 : 0);
          },
          29, trials, newNumbers);
      test::ExpectSameDistribution(earlier, now, trials, what);
      EXPECT_LE(newNumbers, 2u * trials) << what;
    }
  }
}

TEST(PassTries, OneSetOfTriesForEveryCycleDrawsAsTwoEqualSets) {
  // The outcome draw hands the same tries for the first cycle and the later ones when they
  // agree; the draw must come out as with two equal sets, number for number.
  const std::array<std::array<PassTry, 6>, 4> cases = {{
      Tries(0.5, 0.1, 0.05, 0.1, 0.05, 0.3),    // an ordinary pass
      Tries(0.02, 0, 0.01, 0, 0.005, 0.01),     // many cycles, the yards mostly cleared
      Tries(0, 0.3, 0, 0, 0, 0),                // only the dump-off
      Tries(1e-4, 0, 0, 0, 0, 0),               // the draw mostly given up
  }};
  for (std::size_t c = 0; c < cases.size(); ++c) {
    const std::array<PassTry, 6> copy = cases[c];
    for (const bool yardsToClear : {false, true}) {
      Random one(c + 7), two(c + 7);
      for (int trial = 0; trial < 2000; ++trial) {
        const PassTryDraw a = DrawPassTry(one, cases[c], cases[c], yardsToClear);
        const PassTryDraw b = DrawPassTry(two, cases[c], copy, yardsToClear);
        ASSERT_EQ(a.tried, b.tried) << "case " << c + 1 << ", trial " << trial;
        ASSERT_EQ(a.yardsCleared, b.yardsCleared) << "case " << c + 1 << ", trial " << trial;
      }
      EXPECT_EQ(one.DrawCount(), two.DrawCount()) << "case " << c + 1;
    }
  }
}

// The closed-form draw as it was first written: the chances of failing a cycle without
// clearing the yards summed for every draw, the first cycle's chances copied when they are
// those of the later cycles.
PassTryDraw DrawPassTryAsFirstWritten(Random& rng, const std::array<PassTry, 6>& first,
                                      const std::array<PassTry, 6>& later, bool yardsToClear) {
  auto cyclePower = [](double r, int m) { return r < 0.995 ? 0 : std::pow(r, m); };
  auto geometricSum = [&](double r, int m) { return r == 1 ? m : (1 - cyclePower(r, m)) / (1 - r); };
  std::array<double, 6> a{}, p{};
  double q1 = 0, y1 = 0, q = 0, y = 0;
  for (std::size_t k = 0; k < later.size(); ++k) {
    p[k] = later[k].passes / 6;
    q += p[k];
    if (!later[k].clearsYards) y += (1 - later[k].passes) / 6;
  }
  if (&first == &later) {
    a = p;
    q1 = q;
    y1 = y;
  } else {
    for (std::size_t k = 0; k < first.size(); ++k) {
      a[k] = first[k].passes / 6;
      q1 += a[k];
      if (!first[k].clearsYards) y1 += (1 - first[k].passes) / 6;
    }
  }
  const int laterCycles = kMaxDrawCycles - 1;
  const double laterPass = (1 - q1) * geometricSum(1 - q, laterCycles);
  std::array<double, 6> chance{};
  double passes = 0;
  for (std::size_t k = 0; k < chance.size(); ++k) {
    chance[k] = a[k] + p[k] * laterPass;
    passes += chance[k];
  }
  if (passes <= 0) return {0, true};
  const double givesUp = (1 - q1) * cyclePower(1 - q, laterCycles);
  const double u = rng.Uniform();
  if (u < givesUp) return {0, true};
  double x = (u - givesUp) / (1 - givesUp) * passes;
  int tried = 0;
  for (std::size_t k = 0; k < chance.size(); ++k) {
    if (chance[k] <= 0) continue;
    tried = static_cast<int>(k) + 1;
    x -= chance[k];
    if (x < 0) break;
  }
  const std::size_t t = static_cast<std::size_t>(tried - 1);
  if (first[t].clearsYards || later[t].clearsYards || !yardsToClear) return {tried, first[t].clearsYards};
  const double kept = (a[t] + y1 * p[t] * geometricSum(y, laterCycles)) / chance[t];
  return {tried, rng.Uniform() >= kept};
}

TEST(PassTries, TheDrawIsTheOneFirstWrittenNumberForNumber) {
  // The chances of failing a cycle without clearing the yards are summed only when a draw
  // needs them; every draw must still come out as the first written form drew it, from the
  // same numbers. Tries of every kind: nought, tiny, near certain, the first cycle apart,
  // any tries clearing the yards.
  std::mt19937 gen(31);
  auto chanceOf = [&] {
    switch (std::uniform_int_distribution<int>(0, 5)(gen)) {
      case 0: return 0.0;
      case 1: return std::uniform_real_distribution<double>(0, 1e-4)(gen);
      case 2: return 1.0;
      case 3: return std::uniform_real_distribution<double>(0.99, 1)(gen);
      default: return std::uniform_real_distribution<double>(0, 1)(gen);
    }
  };
  auto triesOf = [&] {
    std::array<PassTry, 6> tries = Tries(chanceOf(), chanceOf(), chanceOf(), chanceOf(), chanceOf(), chanceOf());
    if (std::uniform_int_distribution<int>(0, 3)(gen) == 0)
      for (PassTry& one : tries) one.clearsYards = std::uniform_int_distribution<int>(0, 1)(gen) == 1;
    return tries;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::array<PassTry, 6> later = triesOf();
    std::array<PassTry, 6> first = later;
    const bool apart = std::uniform_int_distribution<int>(0, 2)(gen) == 0;
    if (apart) first = triesOf();
    const bool yardsToClear = std::uniform_int_distribution<int>(0, 1)(gen) == 1;
    const std::array<PassTry, 6>& firstTries = apart ? first : later;
    Random now(static_cast<std::uint32_t>(round)), before(static_cast<std::uint32_t>(round));
    for (int draw = 0; draw < 5; ++draw) {
      const PassTryDraw a = DrawPassTry(now, firstTries, later, yardsToClear);
      const PassTryDraw b = DrawPassTryAsFirstWritten(before, firstTries, later, yardsToClear);
      ASSERT_EQ(a.tried, b.tried) << "round " << round << ", draw " << draw;
      ASSERT_EQ(a.yardsCleared, b.yardsCleared) << "round " << round << ", draw " << draw;
      ASSERT_EQ(now.DrawCount(), before.DrawCount()) << "round " << round << ", draw " << draw;
    }
  }
}

TEST(PassTries, NoTryPassingInEveryCycleEndsTheDrawByItsExactChance) {
  // One try in 10,000 passes, and only the completion: a cycle passes with the chance
  // q = 1 / 60,000, and none of the cycles does with the chance (1 - q)^kMaxDrawCycles.
  const auto tries = Tries(1e-4, 0, 0, 0, 0, 0);
  const double q = 1e-4 / 6;
  const double givesUp = std::pow(1 - q, kMaxDrawCycles);
  ASSERT_GT(givesUp, 0.8);
  ASSERT_LT(givesUp, 0.9);
  for (const double u : {0.0, givesUp - 1e-9}) {
    Random rng(1);
    rng.ScriptValue(u);
    const PassTryDraw d = DrawPassTry(rng, tries, tries, true);
    EXPECT_EQ(d.tried, 0) << u;
    EXPECT_TRUE(d.yardsCleared);
  }
  for (const double u : {givesUp + 1e-9, 0.999999}) {
    Random rng(1);
    rng.ScriptValue(u);
    // The completion passed. The interception's and the incompletion's tries never pass
    // but clear the yards when made: the cycles before the completion's made none of them
    // with the chance sum(y^j) / sum((1 - q)^j).
    const double y = 4.0 / 6 - q;  // a failed try that does not clear the yards
    double keptSum = 0, passSum = 0;
    for (int j = 0; j < kMaxDrawCycles; ++j) {
      keptSum += std::pow(y, j);
      passSum += std::pow(1 - q, j);
    }
    const double kept = keptSum / passSum;
    rng.ScriptValue(kept - 1e-9);
    PassTryDraw d = DrawPassTry(rng, tries, tries, true);
    EXPECT_EQ(d.tried, 1) << u;
    EXPECT_FALSE(d.yardsCleared) << "just below the chance of no clearing try";
    rng.ScriptValue(u);
    rng.ScriptValue(kept + 1e-9);
    d = DrawPassTry(rng, tries, tries, true);
    EXPECT_EQ(d.tried, 1) << u;
    EXPECT_TRUE(d.yardsCleared) << "just above it";
  }
  // Tries that never pass end the draw without a number.
  Random rng(1);
  const PassTryDraw none = DrawPassTry(rng, Tries(0, 0, 0, 0, 0, 0), Tries(0, 0, 0, 0, 0, 0), false);
  EXPECT_EQ(none.tried, 0);
  EXPECT_EQ(rng.DrawCount(), 0u);
}

struct OutcomeCase {
  const char* what;
  PassWeights weights;
  OffenseCall call;
  Try tryState;
  int yardsBefore;  // the play's yards when the draw starts
  bool seasonUnderWay;  // decided games, and a passer with attempts and an interception this game
};

struct PassOutcomeDraws : ::testing::Test, test::FormulaFixture {
  PassOutcomeDraws() { MakeAverageDefence(2); }

  void Prepare(const OutcomeCase& c) {
    s.situation.TryState = c.tryState;
    s.calls.PlayCall = c.call;
    const int passer = s.calls.Passer;
    if (c.seasonUnderWay) {
      s.teamSlots.SlotTeams[1].Wins = 3;
      s.teamSlots.SlotTeams[1].Losses = 2;
      s.teamSlots.PlayerStats(StatKind::Season, 1, passer).PassAttempts = 45;
      StatLineRecord& game = s.teamSlots.PlayerStats(StatKind::Game, 1, passer);
      game.PassAttempts = 10;
      game.PassCompletions = 8;
      game.InterceptionsThrown = 2;
      s.teamSlots.SlotGamesPlayed[1] = 6;
    }
  }

  // The outcome and everything the draw leaves on the play, as one number.
  long long Draw(Pass (*draw)(Game&, Random&, PassWeights&, OffenseCall&), const OutcomeCase& c, Random& rng) {
    PassWeights w = c.weights;
    OffenseCall call = c.call;
    LastPlay& play = s.lastPlay;
    play.PlayYards = c.yardsBefore;
    play.AirYards = 0;
    play.ClockStops = false;
    play.SafetyFlag = true;
    const Pass outcome = draw(s, rng, w, call);
    long long key = static_cast<long long>(outcome);
    key = key * 256 + static_cast<long long>(call);
    key = key * 256 + (play.PlayYards + 128);
    key = key * 256 + (play.AirYards + 128);
    return (key * 2 + (play.ClockStops ? 1 : 0)) * 2 + (play.SafetyFlag ? 1 : 0);
  }
};

PassWeights Weights(double a, double c, double i, double k, double r, double s, double w) {
  PassWeights p;
  p.A = a;
  p.C = c;
  p.I = i;
  p.K = k;
  p.R = r;
  p.S = s;
  p.W = w;
  return p;
}

TEST_F(PassOutcomeDraws, EveryOutcomeComesAsOftenAsTheEarlierWayOfDrawingGaveIt) {
  const OutcomeCase cases[] = {
      {"an ordinary pass", Weights(100, 55, 3, 6, 3, 8, 100), OffenseCall::Medium, Try::None, 0, false},
      {"an ordinary pass with yards on the play", Weights(100, 55, 3, 6, 3, 8, 100), OffenseCall::Short, Try::None, 7,
       false},
      {"a season under way", Weights(100, 55, 3, 6, 3, 8, 100), OffenseCall::Long, Try::None, 0, true},
      {"to the outlet receiver", Weights(100, 60, 2, 6, 3, 8, 100), OffenseCall::Secondary, Try::None, 4, false},
      {"a hail mary", Weights(100, 20, 15, 5, 10, 5, 100), OffenseCall::HailMary, Try::None, 0, false},
      {"a two-point try", Weights(100, 45, 5, 6, 3, 8, 100), OffenseCall::Short, Try::TwoPoint, 3, false},
      {"a halfback's pass", Weights(40, 14, 4, 2, 3, 6, 40), OffenseCall::RbPass, Try::None, 0, false},
      {"weights of a few yards", Weights(3, 1.3, 0.5, 0.2, 0, 1.25, 3), OffenseCall::Screen, Try::None, 5, false},
  };
  const int trials = 40000;
  for (const OutcomeCase& c : cases) {
    Prepare(c);
    std::uint64_t earlierNumbers = 0, newNumbers = 0;
    const auto earlier = test::DrawnOutcomes([&](Random& rng) { return Draw(EarlierDrawPassOutcome, c, rng); }, 11,
                                             trials, earlierNumbers);
    const auto now =
        test::DrawnOutcomes([&](Random& rng) { return Draw(DrawPassOutcome, c, rng); }, 29, trials, newNumbers);
    EXPECT_GT(earlier.size(), 1u) << c.what << ": the case should leave the outcome to chance";
    test::ExpectSameDistribution(earlier, now, trials, c.what);
    // The outcome alone, where a small change of its chance shows best.
    const long long below = 256LL * 256 * 256 * 4;
    test::ExpectSameDistribution(test::PartOf(earlier, below, 256), test::PartOf(now, below, 256), trials,
                                 std::string(c.what) + ", outcome");
    EXPECT_LT(newNumbers, earlierNumbers) << c.what;
  }
}

}  // namespace
}  // namespace tolvane
