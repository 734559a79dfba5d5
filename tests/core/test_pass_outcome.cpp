// The pass outcome: the weights a passer's line becomes, and the draw with its scripted
// branches (two-point tries, dump-offs, secondary receivers, deflections, air yards).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/play_common.hpp"
#include "support/formula_fixture.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

struct PassOutcomeTest : ::testing::Test, test::FormulaFixture {
  PassOutcomeTest() {
    MakeAverageDefence(2);
    s.calls.PlayCall = OffenseCall::Medium;
  }

  static std::string ResolveOn(test::FormulaInputs& state, OffenseCall& call) {
    const StatLineRecord& real = state.teamSlots.PlayerStats(StatKind::RealLife, 1, state.calls.Passer);
    return test::PassLetter(ResolvePassPlay(state, state.rules, state.rng, real.PassAttempts, real.PassCompletions,
                                            real.InterceptionsThrown, real.RushAttempts, real.TimesSacked, call,
                                            OffenseVenue::FromGame));
  }
  std::string Resolve(OffenseCall& call) { return ResolveOn(s, call); }

  // No draw comes before the outcome here: with no game decided, no pass thrown this game
  // and no interception, the season trend, the passer's game and the picked-off passer
  // are settled without a number.

  // The lowest value of the outcome draw that gives `letter`, found by drawing the outcome
  // on copies of the play, with `after` scripting the draws that follow it.
  double OutcomeValue(OffenseCall call, const std::string& letter, const std::function<void(Random&)>& after) {
    for (int i = 0; i < 1000; ++i) {
      const double u = (i + 0.5) / 1000;
      auto copy = std::make_unique<test::FormulaInputs>(s);
      copy->rng.ScriptValue(u);
      after(copy->rng);
      OffenseCall drawn = call;
      if (ResolveOn(*copy, drawn) == letter) return u;
    }
    ADD_FAILURE() << "no value of the outcome draw gives " << letter;
    return 0;
  }
  // The pace test of the covering defender, which fails while no games are played.
  void ScriptPaceTest() { s.rng.ScriptNumber(1, 5); }
};

// Blitzers counted by side from their positions, and the pass rush of the defenders
// of places 4 to 11 who neither play on the line nor blitz; padding does not change a
// position.
TEST_F(PassOutcomeTest, BlitzersAndRushersInCoverageByPosition) {
  // The candidates: places 1 to 3, the linebacker and the corner of the places below.
  const char* blitzers[] = {"ILB", " OLB", "DE-LB "};
  for (int place = 1; place <= 3; ++place) Player(2, Def(place)).DefensePosition = blitzers[place - 1];
  const int candidates[] = {Def(1), Def(2), Def(3), Def(9), Def(8), 0, 0, 0};
  for (int k = 1; k <= 8; ++k) s.flow.BlitzCandidates[k] = candidates[k - 1];
  s.calls.BlitzingPlayers.fill(0);
  const char* coverage[] = {"DT", " DE", "DL  ", "S", "CB", "LB", "de", "DB"};
  for (int place = 4; place <= kLineupPlaces; ++place) {
    PlayerRecord& r = Player(2, Def(place));
    r.DefensePosition = coverage[place - 4];
    r.PassRush = static_cast<Byte>(place);
  }
  s.calls.BlitzingPlayers[Def(8)] = 1;  // the corner blitzes
  s.calls.BlitzerCount = 1;
  Player(2, Def(9)).PassRush = 0;        // the linebacker has no rush
  ReadCodes();

  const PassWeightInputs in = ReadPassWeightInputs(s, s.rules, OffenseCall::Medium, OffenseVenue::FromGame);
  EXPECT_EQ(in.InsideBlitzers, 1);
  EXPECT_EQ(in.OutsideBlitzers, 2);
  EXPECT_EQ(in.EitherSideBlitzers, 1);
  EXPECT_EQ(in.RushersInCoverage, (std::vector<int>{7, 10, 11}));

  // Without a blitz the weights never ask for the candidates' sides: they stay at nought.
  s.calls.BlitzerCount = 0;
  const PassWeightInputs calm = ReadPassWeightInputs(s, s.rules, OffenseCall::Medium, OffenseVenue::FromGame);
  EXPECT_EQ(calm.InsideBlitzers + calm.OutsideBlitzers + calm.EitherSideBlitzers, 0);
  EXPECT_EQ(calm.RushersInCoverage, in.RushersInCoverage);
}

// The marks of a blitz and its strength: a blitzing safety or corner of places 4 to 11
// marks the play, the man at place 3 adds his rush to the strength but marks nothing, and
// without a blitzer count the strength is left as it was. Every man's rush is his place.
TEST_F(PassOutcomeTest, BlitzMarksAndStrengthByPlace) {
  const char* positions[] = {"S", "DT", "DE", "LB", "S", "CB", "S", "CB", "S"};  // places 3 to 11
  for (int place = 3; place <= kLineupPlaces; ++place) {
    PlayerRecord& r = Player(2, Def(place));
    r.DefensePosition = positions[place - 3];
    r.PassRush = static_cast<Byte>(place);
  }
  ReadCodes();
  struct Case {
    const char* name;
    std::vector<int> blitzing;  // places
    int count;                  // the blitzer count called
    bool safety, corner, deepSafety;
    int strength;
  };
  const Case cases[] = {
      {"a safety at place 3", {3}, 1, false, false, false, 4},
      {"a safety and a corner", {7, 8}, 2, true, true, false, 17},
      {"the deep safety with a lineman", {4, 11}, 2, true, false, true, 17},
      {"a corner beside the place-3 man", {3, 10}, 2, false, true, false, 15},
      {"marks without a blitzer count", {9, 11}, 0, true, false, true, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.calls.BlitzingPlayers.fill(0);
    for (const int place : c.blitzing) s.calls.BlitzingPlayers[Def(place)] = 1;
    s.calls.BlitzerCount = c.count;
    s.flow.BlitzStrength = 99;
    const PassWeightInputs in = ReadPassWeightInputs(s, s.rules, OffenseCall::Medium, OffenseVenue::FromGame);
    EXPECT_EQ(s.lastPlay.SafetyBlitzing, c.safety);
    EXPECT_EQ(s.lastPlay.CornerBlitzing, c.corner);
    EXPECT_EQ(in.SafetyBlitz, c.safety);
    EXPECT_EQ(in.CornerBlitz, c.corner);
    EXPECT_EQ(in.DeepSafetyBlitzes, c.deepSafety);
    EXPECT_EQ(s.flow.BlitzStrength, c.strength);
    EXPECT_EQ(in.BlitzStrength, c.strength);
    // A blitzer is no rusher in coverage; the linemen never are.
    std::vector<int> rushers;
    for (int place = 4; place <= kLineupPlaces; ++place) {
      const bool blitzes = std::find(c.blitzing.begin(), c.blitzing.end(), place) != c.blitzing.end();
      if (!blitzes && place != 4 && place != 5) rushers.push_back(place);
    }
    EXPECT_EQ(in.RushersInCoverage, rushers);
  }
}

TEST_F(PassOutcomeTest, TwoPointPassIsNeverIntercepted) {
  for (const Try tryState : {Try::None, Try::TwoPoint}) {
    SCOPED_TRACE(tryState == Try::None ? "no try" : "two-point try");
    s.situation.TryState = tryState;
    OffenseCall call = OffenseCall::Medium;
    // The interception's try is drawn: the first draw that is neither a completion nor a
    // dump-off; on a two-point try it passes whatever its bar.
    const double u = OutcomeValue(call, tryState == Try::None ? "I" : "X", [this](Random& rng) {
      rng.ScriptNumber(2, 5);
      rng.ScriptNumber(1, 5);
    });
    s.rng.ScriptValue(u);
    s.rng.ScriptNumber(2, 5);       // air yards 11
    ScriptPaceTest();
    EXPECT_EQ(Resolve(call), tryState == Try::None ? "I" : "X");
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(s.lastPlay.AirYards, 11);
  }
  // Whatever the draws, a two-point bomb comes down incomplete rather than intercepted.
  s.situation.TryState = Try::TwoPoint;
  std::map<std::string, int> seen;
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    OffenseCall call = OffenseCall::Bomb;
    ++seen[Resolve(call)];
  }
  EXPECT_EQ(seen["I"], 0);
  EXPECT_GT(seen["X"], 0);
  EXPECT_GT(seen["C"], 0);
}

TEST_F(PassOutcomeTest, SecondaryReceiverIsNeverSackedRunOrDumpedOff) {
  OffenseCall call = OffenseCall::Secondary;
  s.calls.BallCarrier = Off(3);  // a wide receiver
  // The sack, the scramble and the dump-off have no chance; the lowest draw is the
  // completion's.
  s.rng.ScriptValue(0.0);
  s.rng.ScriptNumber(3, 3);  // air yards to a wide receiver: 8 + 3
  ScriptPaceTest();
  EXPECT_EQ(Resolve(call), "C");
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(call, OffenseCall::Secondary);
  EXPECT_EQ(s.lastPlay.AirYards, 11);

  std::map<std::string, int> seen;
  for (int seed = 1; seed <= 3000; ++seed) {
    s.rng.Seed(seed);
    OffenseCall again = OffenseCall::Secondary;
    ++seen[Resolve(again)];
    EXPECT_EQ(again, OffenseCall::Secondary);
  }
  EXPECT_EQ(seen["K"] + seen["R"] + seen["S"], 0);
  EXPECT_GT(seen["C"] + seen["X"] + seen["I"], 0);
}

TEST_F(PassOutcomeTest, DumpOffTurnsTheCallIntoASecondaryPass) {
  OffenseCall call = OffenseCall::Long;
  s.calls.BallCarrier = Off(5);  // the tight end
  s.rng.ScriptValue(OutcomeValue(call, "S", [this](Random& rng) {
    rng.ScriptNumber(1, 3);
    rng.ScriptNumber(1, 5);
  }));
  s.rng.ScriptNumber(1, 3);  // air yards to a non-receiver: 5 + 1
  ScriptPaceTest();
  EXPECT_EQ(Resolve(call), "S");
  EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  EXPECT_EQ(call, OffenseCall::Secondary);
  EXPECT_EQ(s.lastPlay.AirYards, 6);
}

TEST_F(PassOutcomeTest, CallsThatNeverScrambleOrDumpOff) {
  struct Case {
    const char* call;
    std::vector<std::string> never;
  };
  const Case cases[] = {{"HAILMARY", {"R", "S"}}, {"RBPASS", {"R", "S"}}, {"WRPASS", {"R", "S"}},
                        {"ODDPASS", {"S"}},       {"TRICKPASS", {"R"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    std::map<std::string, int> seen;
    for (int seed = 1; seed <= 1500; ++seed) {
      s.rng.Seed(seed);
      OffenseCall call = test::CallOf(c.call);
      ++seen[Resolve(call)];
    }
    for (const std::string& letter : c.never) EXPECT_EQ(seen[letter], 0) << letter;
  }
}

TEST_F(PassOutcomeTest, AirYardsByCallAndRoute) {
  struct Case {
    const char* call;
    const char* route;
    int yardsToGoal;
    std::vector<std::pair<long, long>> draws;  // (k, n): RandomNumber(n) gives k
    int air;
  };
  const Case cases[] = {
      {"SCREEN", "", 70, {{1, 3}}, 1},
      {"SCREEN", "", 70, {{3, 3}}, -1},
      {"SHORT", "FLAT", 70, {{2, 3}}, -5},
      {"SHORT", "FLAT", 97, {{2, 3}}, 1},  // from inside the own 5 the flat pass goes 1 yard
      {"SHORT", "OUT", 70, {{3, 3}}, 4},
      {"SHORT", "SLANT", 70, {{1, 3}}, 8},
      {"SHORT", "SHOVEL", 70, {{1, 3}, {3, 3}}, -5},
      {"LONG", "POST", 70, {{4, 4}}, 23},
      {"FLEAFLKR", "", 70, {{1, 4}}, 20},
      {"BOMB", "FLY", 70, {{1, 7}}, 36},
      {"HAILMARY", "", 70, {{7, 7}}, 50},
      {"MEDIUM", "CROSS", 70, {{5, 5}}, 14},
      {"MEDIUM", "CROSS", 5, {{5, 5}, {3, 3}}, 11},  // 14 yards would land past the end zone: 5 + 3 + 3
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + c.route + " " + std::to_string(c.yardsToGoal));
    s.situation.YardsToGoal = c.yardsToGoal;
    s.situation.YardsToGo = std::min(10, c.yardsToGoal);
    s.calls.PassRoute = test::RouteOf(c.route);
    s.calls.BallCarrier = Off(3);
    OffenseCall call = test::CallOf(c.call);
    s.rng.ScriptValue(0.0);  // the completion
    for (const auto& [k, n] : c.draws) s.rng.ScriptNumber(k, n);
    ScriptPaceTest();
    EXPECT_EQ(Resolve(call), "C");
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(s.lastPlay.AirYards, c.air);
  }
}

TEST_F(PassOutcomeTest, DeflectedPassIsACoinBetweenCatchAndIncompletion) {
  for (int coin : {1, 2}) {
    OffenseCall call = OffenseCall::TippedToPasser;
    s.rng.ScriptValue(0.5);  // whatever was drawn
    s.rng.ScriptNumber(coin, 2);
    s.rng.ScriptNumber(1, 5);
    ScriptPaceTest();
    EXPECT_EQ(Resolve(call), coin == 1 ? "C" : "X");
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  }
}

TEST_F(PassOutcomeTest, InterceptionByADefenderFarAheadOfHisPaceComesBackIncomplete) {
  const int cover = s.calls.CoverageAssignments[s.calls.BallCarrier];
  ASSERT_GT(cover, 0);
  Real(2, cover).Games = 16;
  Real(2, cover).Interceptions = 2;
  s.teamSlots.PlayerStats(StatKind::Season, 2, cover).Games = 4;
  s.teamSlots.PlayerStats(StatKind::Season, 2, cover).Interceptions = 2;  // four times his real pace
  s.teamSlots.SlotGamesPlayed[1] = 9;
  const double interception = OutcomeValue(OffenseCall::Medium, "I", [this](Random& rng) {
    rng.ScriptNumber(1, 5);
    rng.ScriptNumber(1, 5);
    rng.ScriptNumber(9, 10);
  });
  for (int tenth : {8, 9}) {
    OffenseCall call = OffenseCall::Medium;
    s.rng.ScriptValue(interception);
    s.rng.ScriptNumber(1, 5);      // air yards
    s.rng.ScriptNumber(1, 5);      // 9 games are more than 1 + 3
    s.rng.ScriptNumber(tenth, 10);  // 8 in 10 come back
    EXPECT_EQ(Resolve(call), tenth == 8 ? "X" : "I");
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
  }
}

TEST_F(PassOutcomeTest, DrawThatFindsNoOutcomeEndsIncomplete) {
  PassWeights nothing;  // every weight 0: no test can pass
  OffenseCall call = OffenseCall::Medium;
  EXPECT_EQ(DrawPassOutcome(s, s.rng, nothing, call), Pass::Incomplete);
  EXPECT_EQ(s.lastPlay.PlayYards, 0);
}

TEST_F(PassOutcomeTest, OddsRecordOfADisplayedPlay) {
  s.switches.NoDisplayMode = false;
  s.situation.PlayCount = 11;
  s.calls.PlayCall = OffenseCall::Short;
  OffenseCall call = OffenseCall::Short;
  Resolve(call);
  const PlayOdds& odds = s.odds;
  const double complete = odds.CompletionChanceByPlay[12];
  const double incomplete = odds.IncompletionChanceByPlay[12];
  const double sacked = odds.SackChanceByPlay[12];
  const double total = complete + incomplete + odds.InterceptionChanceByPlay[12] + sacked +
                       odds.QbRunChanceByPlay[12] + odds.DumpoffChanceByPlay[12];
  EXPECT_LE(total, 100.0 + 1e-9);
  EXPECT_GE(sacked, 0.2);
  EXPECT_GE(incomplete, 1.0);
  EXPECT_GT(complete, 50.0);
  EXPECT_DOUBLE_EQ(odds.PassAverageGainByPlay[12], s.lastPlay.PassMeanGain);
  EXPECT_GT(odds.PassAverageGainByPlay[12], 0.0);
  // The side computation of the mean leaves the call and the outcome as they were.
  EXPECT_EQ(s.calls.PlayCall, OffenseCall::Short);
  EXPECT_FALSE(s.lastPlay.TouchdownFlag);
  EXPECT_EQ(s.lastPlay.FumbleResult, Fumble::None);
}

TEST_F(PassOutcomeTest, UnprovenQuarterbackThrowsTheGenericLine) {
  const int qb = Off(6);
  auto weightsWith = [&](int attempts, int completions) {
    Real(1, qb).PassAttempts = static_cast<Integer>(attempts);
    Real(1, qb).PassCompletions = static_cast<Integer>(completions);
    return BuildPassWeights(s, s.rules, s.rng, attempts, completions, 1, 5, 2, OffenseCall::Medium, OffenseVenue::FromGame);
  };
  const PassWeights a = weightsWith(29, 25);
  const PassWeights b = weightsWith(12, 3);
  EXPECT_DOUBLE_EQ(a.C, b.C);
  EXPECT_DOUBLE_EQ(a.c0, b.c0);
  const PassWeights c = weightsWith(30, 25);
  EXPECT_NE(a.c0, c.c0);
}

TEST_F(PassOutcomeTest, WeightsStayWithinTheirBounds) {
  using enum OffenseCall;
  for (const OffenseCall call : {Screen, Short, Medium, Long, Bomb, HailMary, Secondary}) {
    SCOPED_TRACE(OffenseCallWord(call));
    const PassWeights w = BuildPassWeights(s, s.rules, s.rng, 520, 331, 12, 38, 31, call, OffenseVenue::FromGame);
    EXPECT_GE(w.C, std::min(3.0, 0.95 * w.A));
    EXPECT_LE(w.C, 0.95 * w.A);
    EXPECT_GE(w.K, 0.1 * w.K0 - 1e-9);
    EXPECT_LE(w.K, 4 * w.K0 + 1e-9);
    EXPECT_GE(w.R, 0.0);
    EXPECT_GE(w.i0, 0.005);
  }
}

TEST(BlitzUnits, EachFurtherBlitzerCountsLess) {
  // With the pass and run step of 0.08 eight blitzers count as seven; with the 0.1 step of
  // the completion yards seven and eight count as six.
  const int passAndRun[] = {0, 1, 2, 3, 4, 5, 6, 7, 7, 7};
  const int completion[] = {0, 1, 2, 3, 4, 5, 6, 6, 6, 6};
  for (int blitzers = 0; blitzers <= 9; ++blitzers) {
    EXPECT_EQ(resolution::CountBlitzUnits(blitzers, 0.08), passAndRun[blitzers]) << blitzers;
    EXPECT_EQ(resolution::CountBlitzUnits(blitzers, 0.1), completion[blitzers]) << blitzers;
  }
}

}  // namespace
}  // namespace tolvane
