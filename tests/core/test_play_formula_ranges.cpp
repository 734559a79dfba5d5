// Every formula over many random situations: any call, route, defence, formation and
// spot on the field. The results stay within the ranges the plays rely on.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/resolution/completion_yards.hpp"
#include "core/resolution/defender_selection.hpp"
#include "core/resolution/fumbles.hpp"
#include "core/resolution/kick_formulas.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/returns.hpp"
#include "core/resolution/run_formula.hpp"
#include "support/formula_fixture.hpp"
#include "support/kick_words.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Picks one item by remainder. The list must not be empty, since that would divide by zero. The
// result refers into `items`, so with a braced list it is valid only until the end of the calling
// statement; the callers here copy or use it at once.
template <class T>
const T& Any(std::mt19937& g, const std::vector<T>& items) {
  return items[g() % items.size()];
}

// Joins the googletest fixture to the formula fixture, which supplies the state `s` and the lineup
// lookups used below.
struct FormulaRangesTest : ::testing::Test, test::FormulaFixture {
  // The fixed seed gives the same situations on every run. It is separate from `s.rng`, which the
  // formulas draw from, so a formula that takes more random numbers does not change the
  // situations.
  std::mt19937 g{7};

  // Redraws the situation and calls for one play. The order of the draws matters: one added in the
  // middle shifts everything drawn after it, in this play and the later ones.
  void RandomSituation() {
    Situation& sit = s.situation;
    Calls& c = s.calls;
    sit.YardsToGoal = 1 + static_cast<int>(g() % 99);
    // The distance to go is capped by the goal: 5 yards out, a draw of 12 becomes 5.
    sit.YardsToGo = std::min(sit.YardsToGoal, 1 + static_cast<int>(g() % 15));
    sit.Down = 1 + static_cast<int>(g() % 4);
    sit.Quarter = 1 + static_cast<int>(g() % 5);
    sit.DefenseLineupNumber = 1 + static_cast<int>(g() % 7);
    sit.OffenseLineupNumber = 1 + static_cast<int>(g() % 7);
    sit.SpecialFormation = static_cast<int>(g() % 6);
    s.weather.WindSpeed = static_cast<int>(g() % 25);
    // Gives 0, -0.5 or -1. The cast comes before the minus sign because g() is unsigned, and
    // negating it directly would wrap to a huge number.
    s.weather.FieldConditionFactor = -static_cast<double>(g() % 3) / 2;
    s.switches.NoDisplayMode = g() % 2;
    s.teamSlots.SlotTeams[1].BaseYear = Any<Integer>(g, {1923, 1950, 1965, 1985, 2004});
    s.teamSlots.SlotTeams[2].BaseYear = Any<Integer>(g, {1940, 1965, 1990, 2004});
    c.DefenseCall = Any<DefensivePlay>(g, {DefensivePlay::Basic, DefensivePlay::Run, DefensivePlay::RunStuff,
                                           DefensivePlay::Pass, DefensivePlay::GoalLine, DefensivePlay::Prevent});
    c.CoverageType = Any<Coverage>(g, {Coverage::Zone, Coverage::Man});
    c.CoverageDepth =
        Any<CoverDepth>(g, {CoverDepth::Normal, CoverDepth::Tight, CoverDepth::Short, CoverDepth::Deep, CoverDepth::VeryDeep});
    c.PassSpread = Any<Spread>(g, {Spread::Normal, Spread::Out, Spread::In});
    c.LineShading = Any<Shade>(g, {Shade::Normal, Shade::Inside, Shade::Outside, Shade::Left, Shade::Right});
    c.DefenseStyle = Any<Aggression>(g, {Aggression::Normal, Aggression::Aggressive, Aggression::Conservative});
    using enum Route;
    c.PassRoute = Any<Route>(g, {None, Slant, Cross, Out, Fly, Flat, In, Hitch, Straight, Post, Seam, Isolate, Fade,
                                 Ladder, Shovel});
    c.RunSide = Any<FieldSide>(g, {FieldSide::None, FieldSide::Left, FieldSide::Right});
    // The repeated zeros are weights: half of the draws key nobody. In the same way each double is
    // left out two times in three and the triple three times in four.
    c.KeyedPlayer = Any<int>(g, {0, 0, Off(1), Off(3)});
    c.DoubledReceivers[1] = Any<int>(g, {0, 0, Off(3)});
    c.DoubledReceivers[2] = Any<int>(g, {0, 0, Off(4)});
    c.TripleCoveredReceiver = Any<int>(g, {0, 0, 0, Off(5)});
    c.QBSpies[2] = Any<int>(g, {0, 0, Def(5)});
    // Blitzers of the previous play are cleared first, so that the count below matches the marks
    // exactly.
    for (int p = 1; p <= kMaxPlayers; ++p) c.BlitzingPlayers[p] = 0;
    c.BlitzerCount = 0;
    for (int place = 4; place <= kLineupPlaces; ++place) {
      // Empty lineup places are skipped, as they have no player to mark. Each filled one blitzes
      // about one time in six.
      if (Def(place) > 0 && g() % 6 == 0) {
        c.BlitzingPlayers[Def(place)] = 1;
        ++c.BlitzerCount;
      }
    }
    // Candidate 1 is place 4, the same place the blitz loop starts from.
    for (int k = 1; k <= 8; ++k) s.flow.BlitzCandidates[k] = Def(k + 3);
    c.ShotgunOption = g() % 2;
    c.RolloutOption = g() % 3 == 0;
    c.MaxProtectOption = g() % 4 == 0;
    c.PlayFakeOption = g() % 4 == 0;
    c.RunSafeOption = g() % 5 == 0;
    c.NoScrambleOption = g() % 5 == 0;
    c.HeadOutOfBoundsOption = g() % 5 == 0;
    c.RunCounterOption = g() % 5 == 0;
    c.RbWideFlags[1] = g() % 6 == 0;
    c.RbWidePlayers[1] = Off(1);
    // The reset must come before the next two assignments, which it would otherwise erase.
    s.lastPlay = LastPlay{};
    s.lastPlay.BaselineReceptions = 43;
    s.lastPlay.AudibleCalled = g() % 8 == 0;
    // These helpers come after the lineups, blitzers and doubles have been drawn, so they work on
    // the new play and not on the last one.
    CountPersonnel();
    PairCoverage();
    c.Passer = Off(6);
  }
};

TEST_F(FormulaRangesTest, PassesRunsKicksAndReturnsStayInRange) {
  const std::vector<std::string> passCalls = {"SCREEN", "SHORT", "MEDIUM", "LONG", "BOMB", "HAILMARY", "FLEAFLKR",
                                              "WRPASS", "RBPASS", "DOUBLEPASS", "FAKEPASS", "DEFLECTL", "DEFLECTQB"};
  const std::vector<std::string> runCalls = {"DIVE", "DRAW", "DELAYDRAW", "DIRECTSNAP", "TRAP", "OFFTACKLE",
                                             "SWEEP", "PITCH", "STRETCH", "ENDAROUND", "REVERSE", "DOUBLEREV",
                                             "BOOTLEG", "OVERTOP", "SCRAMBLE", "QBKNEEL", "FAKERUN", "BADSNAP"};
  for (int play = 1; play <= 4000; ++play) {
    // The formulas are reseeded for each play, but `g` is not. To repeat play 500 alone, the
    // situations before it must still be drawn.
    s.rng.Seed(play);
    RandomSituation();
    // Copied once, so the limits below hold to the spot where the play began.
    const int ytg = s.situation.YardsToGoal;
    SCOPED_TRACE(play);

    s.calls.PlayKind = 2;
    s.calls.PlayCall = test::CallOf(Any(g, passCalls));
    s.calls.BallCarrier = Off(1 + static_cast<int>(g() % 5));
    const StatLineRecord& passer = Real(1, s.calls.Passer);
    // The call is handed over in a variable of its own and written back afterwards, so if the
    // resolver changes it, the later formulas work with the changed one.
    OffenseCall call = s.calls.PlayCall;
    const std::string outcome = test::PassLetter(ResolvePassPlay(s, s.rules, s.rng, passer.PassAttempts, passer.PassCompletions,
                                                                 passer.InterceptionsThrown, passer.RushAttempts,
                                                                 passer.TimesSacked, call, OffenseVenue::FromGame));
    // The check is fatal because the branches below depend on the letter. R and S have no further
    // formula here.
    ASSERT_NE(std::string("CXIKRS").find(outcome), std::string::npos) << outcome;
    s.calls.PlayCall = call;
    s.lastPlay.PassOutcome = test::PassOf(outcome);
    if (outcome == "C") {
      s.lastPlay.TouchdownFlag = false;
      const int gain = ComputePassGain(s, s.rng, 11.8, 40);
      EXPECT_GE(gain, -3);
      EXPECT_LE(gain, ytg);
      FindTackler(s, s.rng);
    } else if (outcome == "K") {
      const int loss = ComputeSackLoss(s, s.rng, call);
      EXPECT_LT(loss, 0);
      // The limit is the offence's own goal line: with 60 yards to goal it is 40 yards behind the
      // ball, so a sack loses at most 40.
      EXPECT_GE(loss, ytg - 100);
      FindSacker(s, s.rng);
    } else if (outcome == "I") {
      // The catch is placed 2 yards beyond the air yards, but no deeper than 9 yards into the end
      // zone.
      s.lastPlay.InterceptionSpot = std::min(s.lastPlay.AirYards + 2, ytg + 9);
      FindInterceptor(s, s.rng);
      if (Real(2, s.lastPlay.Interceptor).Interceptions > 0) {
        double average = 10;
        const int back = ComputeInterceptionReturn(s, s.rng, average);
        EXPECT_GE(back, 0);
        // The longest return ends at the offence's goal line. A ball caught 20 yards downfield
        // with 60 to goal leaves 20 - 60 + 100 = 60 yards.
        EXPECT_LE(back, s.lastPlay.InterceptionSpot - ytg + 100);
      }
    } else if (outcome == "X") {
      FindPassDefender(s, s.rng);
    }

    // Wiped so that flags from the pass do not reach the run formulas.
    s.lastPlay = LastPlay{};
    s.calls.PlayKind = 1;
    s.calls.PlayCall = test::CallOf(Any(g, runCalls));
    s.calls.BallCarrier = Off(1 + static_cast<int>(g() % 2));
    const StatLineRecord& runner = Real(1, s.calls.BallCarrier);
    const Fumble fumble = CheckFumble(s, s.rules, s.rng, runner.Fumbles, runner.RushAttempts, runner.Receptions,
                                      runner.PuntReturns, runner.KickReturns, runner.TimesSacked);
    // A runner without attempts gets an average of 0 instead of a division by zero; the cast keeps
    // the fraction.
    const int gain = ComputeRunYards(s, s.rules, s.rng, runner.RushAttempts > 0 ? double(runner.RushYards) / runner.RushAttempts : 0,
                                     runner.RushLong);
    EXPECT_GE(gain, ytg - 100);
    EXPECT_LE(gain, ytg);
    // The flag must be set exactly when the loss reaches the own goal line: at 97 yards to goal
    // that is a gain of -3, and -2 is no safety.
    EXPECT_EQ(s.lastPlay.SafetyFlag, gain == ytg - 100);
    s.lastPlay.PlayYards = gain;
    FindTackler(s, s.rng);
    // A touchdown or safety ends the play first, so only other loose balls are resolved, and those
    // must end as kept or lost.
    if (fumble == Fumble::Loose && !s.lastPlay.TouchdownFlag && !s.lastPlay.SafetyFlag) {
      ResolveFumble(s, s.rules, s.phrases, s.rng);
      EXPECT_TRUE(s.lastPlay.FumbleResult == Fumble::Kept || s.lastPlay.FumbleResult == Fumble::Lost);
    }

    s.lastPlay = LastPlay{};
    s.calls.PlayKind = 3;
    s.calls.PlayCall = test::CallOf(Any<std::string>(g, {"PUNTDEEP", "PUNTSIDELINE"}));
    s.calls.ReturnTeamCall =
        Any<ReturnCall>(g, {ReturnCall::Return, ReturnCall::Block, ReturnCall::LetRoll, ReturnCall::FairCatch});
    const int punt = ComputePuntDistance(s, s.rules, s.rng, 30 + static_cast<int>(g() % 20));
    EXPECT_GE(punt, 0);
    EXPECT_LE(punt, ytg);
    s.lastPlay.PuntDistance = punt;
    const StatLineRecord& pr = Real(2, s.teamSlots.PuntReturners[2]);
    double average = pr.PuntReturns > 0 ? double(pr.PuntReturnYards) / pr.PuntReturns : 0;
    const int back = ComputePuntReturn(s, s.rules, s.rng, average, pr.PuntReturns, pr.PuntReturnTouchdowns, pr.PuntReturnLong);
    // After a punt of 19 yards or less the return may not lose ground; after a longer one it may
    // lose up to 5.
    EXPECT_GE(back, punt <= 19 ? 0 : -5);
    EXPECT_LE(back, punt - ytg + 100);

    s.calls.PlayKind = 4;
    // The spot is not limited to sensible kicking range, so even from 99 yards the result must be
    // one of these four.
    const FieldGoal kick = KickFieldGoal(s, s.rules, s.rng, 0.8, 50);
    EXPECT_TRUE(kick == FieldGoal::Good || kick == FieldGoal::Missed || kick == FieldGoal::Blocked ||
                kick == FieldGoal::Fumbled)
        << test::FieldGoalWord(kick);
  }
}

}  // namespace
}  // namespace tolvane
