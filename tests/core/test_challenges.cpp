// Replay review after a scrimmage play: which rulings may be reviewed, booth reviews and
// coach's challenges, the computer coach's decision, the reversal of a ruling with its
// counting, and the booking of the play and the challenge's row afterwards.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/data/lineups.hpp"
#include "core/game/challenges.hpp"
#include "support/game_doubles.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane::test {
namespace {

// Stands in for the routines the play calls. Its booking only counts, so a test can prove that
// ReviewAndBookPlay books a play once whatever the review did. The counter runs on from play to
// play: Snap does not clear it, so a test either sets it to 0 or compares with the value before.
class CountingRoutines : public StandInRoutines {
 public:
  void UpdatePlayStats(ProgramState&) override { ++booked; }
  int booked = 0;
};

// The challenge window: counts its showings, answers with `throwFlag` and, when asked to,
// scripts the review's draw of 1..100 that follows it on the game's generator.
class ChallengeWindow : public SilentGameDecisions {
 public:
  explicit ChallengeWindow(Random& rng) : rng_(rng) {}
  // The review's number is scripted only once the window is shown, which puts it behind the draws
  // ScriptCheck has queued for the check itself. With `reviewDraw` at 0 nothing is scripted, and a
  // review would draw from the seeded generator.
  bool ReplayChallenge(Game&) override {
    ++shown;
    if (reviewDraw > 0) rng_.ScriptNumber(reviewDraw, 100);
    return throwFlag;
  }
  // Answers None, so the clock window itself asks for nothing; the count alone tells a test that
  // it was shown.
  ClockAction ClockManagement(Game&) override {
    ++clockShown;
    return ClockAction::None;
  }
  int shown = 0;
  int clockShown = 0;
  bool throwFlag = true;
  long reviewDraw = 0;

 private:
  // Must be the same generator the game draws from, or the scripted review number would never be
  // met. The fixture passes the generator of its own state.
  Random& rng_;
};

// Situations in the order the review check tests them.
enum Reviewable {
  // The values double as indexes into the odds table of ScriptCheck, so a new kind or a new order
  // has to be made in both places.
  kSpot,
  kFumbleLost,
  kSackFumble,
  kBarelyTouchdown,
  kShortOfTouchdown,
  kCatchTrapped,
  kCatchNotTrapped,
  kInterceptionTrapped,
  kPossibleInterception,
};

// Scripts the draws of CheckChallengeablePlay for a play that only the situation `hit` fits:
// its draw comes up (a close touchdown run's second draw is `barelyDraw`), then, for a
// ruling that can be reviewed, the reversal chance: a fumble situation's own from
// `fumbleChance` (no wide draw), any other's as three draws of 1..33 (no wide draw, and at
// the goal line no draw of 1..35).
void ScriptCheck(const Game& game, Random& rng, std::array<long, 3> chance, int hit, long barelyDraw = 10,
                 std::array<long, 3> fumbleChance = {3, 3, 3}, bool reviewable = true) {
  // One entry for each Reviewable, in its order: the situation comes up when a draw of 1..odds
  // gives 1. For kCatchTrapped, index 5, a 1 out of 7 is scripted; kPossibleInterception needs a 1
  // out of 150. The same odds stand in the reference check further down.
  const long odds[] = {4, 3, 3, 4, 4, 7, 14, 11, 150};
  rng.ScriptNumber(1, odds[hit]);
  // The second draw is held against the gain: the run is questioned when the draw is at least the
  // yards gained. The default of 10 therefore passes for gains up to 10 yards.
  if (hit == kBarelyTouchdown) rng.ScriptNumber(barelyDraw, 10);
  // Three times 33 makes a reach of 99, and the run is questioned when its gain is below the
  // reach, so the highest draws let it through.
  if (hit == kShortOfTouchdown)
    for (int j = 0; j < 3; ++j) rng.ScriptNumber(33, 33);
  // A ruling that cannot be reviewed gets no reversal chance, so no further draw is expected.
  // Numbers scripted beyond this point would stay queued and fail the tests that want ScriptedLeft
  // to be 0.
  if (!reviewable) return;
  // A fumble situation draws its own chance and none of the general one, so `chance` is ignored
  // here. The default {3, 3, 3} gives 9. The 2 that follows refuses the wide draw, which only a 1
  // would bring, out of 5 for a lost fumble and out of 3 for a sack's.
  if (hit == kFumbleLost || hit == kSackFumble) {
    for (long c : fumbleChance) rng.ScriptNumber(c, 25);
    rng.ScriptNumber(2, hit == kFumbleLost ? 5 : 3);
    return;
  }
  const LastPlay& p = game.lastPlay;
  // The goal-line draw exists only for a touchdown or a play that ended at the one, and it is
  // scripted ahead of the others. A 12-yard catch from 60 yards out leaves 48, so the script for
  // it starts with the 2 out of 3.
  if (p.TouchdownFlag || game.situation.YardsToGoal - p.PlayYards == 1) rng.ScriptNumber(2, 2);
  rng.ScriptNumber(2, 3);
  // The chance is the sum of the three: {10, 10, 10} is a reversal chance of 30 in 100.
  for (long c : chance) rng.ScriptNumber(c, 33);
}

// Runs the review on a two-team state in which slot 1 attacks and slot 2 defends. Both coaches are
// the computer unless a test sets CoachTypes. A test usually calls Snap, then shapes the play,
// then scripts the check and lets ReviewAndBookPlay run; in another order Snap would wipe the play
// again.
class ChallengeTest : public ::testing::Test {
 protected:
  // The order of these members matters: they are built from top to bottom, and `window` binds to
  // the generator inside the state that `owner` holds.
  std::unique_ptr<ProgramState> owner = TwoTeamState();
  ProgramState& s = *owner;
  CountingRoutines routines;
  ChallengeWindow window{s.rng};

  // The state gets plain pointers to the fixture's own doubles, so it must not be used after them.
  // Two challenges in the rules are needed because 0 turns reviews off altogether. Display is off
  // by default; the test of the clock window turns it on.
  void SetUp() override {
    s.playRoutines = &routines;
    s.decisions = &window;
    s.rules.LeagueRules.ReplayChallenges = 2;
    s.switches.NoDisplayMode = true;
    s.switches.GameInProgress = true;
  }

  // A new play at the given time: second and 8 at the opponent's 40 (the offence is slot 1),
  // the play's own log row with its calls, the per-play values cleared.
  void Snap(int quarter, int clock) {
    tolvane::Situation& sit = s.situation;
    sit.Quarter = quarter;
    sit.QuarterClock = clock;
    sit.Down = 2;
    sit.YardsToGo = 8;
    sit.YardsToGoal = 60;
    sit.OffenseSlot = 1;
    sit.DefenseSlot = 2;
    // Every Snap restores three timeouts and two challenges, so each case starts with a team that
    // can pay. The counts of challenges made and won are not touched here; tests that compare them
    // across several cases clear them themselves.
    sit.TimeoutsLeft.fill(3);
    sit.ChallengesLeft.fill(2);
    s.lastPlay = LastPlay{};
    s.lastPlay.MeasurementResult = Measurement::None;
    // 2 is a pass and 1 a run, as the check reads it. A test of a run has to overwrite this after
    // calling Snap.
    s.calls.PlayKind = 2;
    s.calls.PlayCall = OffenseCall::Short;
    s.narration.PbpLineCount = 0;
    // Clearing the log first makes this play's row number 1, so that a row 2 can only have come
    // from the review.
    routines.log.clear();
    routines.StartPlayLogEntry(s);
    // The four calls are filled in so that a test can tell the play's row, which keeps them, from
    // the challenge's row, where they must be empty.
    routines.SetPlayLogText(s, 1, PlayLogColumn::OffensiveCall, "SHORT");
    routines.SetPlayLogText(s, 1, PlayLogColumn::DefensiveCall, "BASIC");
    routines.SetPlayLogText(s, 1, PlayLogColumn::OffensiveFormation, "B1");
    routines.SetPlayLogText(s, 1, PlayLogColumn::DefensiveFormation, "B1 Z");
  }

  // A completion on an off-target throw: the defence (slot 2) may say it was trapped.
  void Catch() {
    // The check asks for a completion, an off-target throw and no fumble. The 12 yards are chosen
    // clear of other situations: they differ from the 8 to go, so no ball spot is in question, and
    // they end far from the goal line.
    s.lastPlay.PassOutcome = Pass::Complete;
    s.lastPlay.OffTargetThrow = 1;
    s.lastPlay.PlayYards = 12;
    s.lastPlay.AirYards = 8;
  }
  // An interception 15 yards downfield: the offence (slot 1) may say it was trapped.
  void Interception() {
    s.lastPlay.PassOutcome = Pass::Intercepted;
    // An interception can be called trapped only when the ball travelled more than 10 yards in the
    // air, so 15 qualifies.
    s.lastPlay.AirYards = 15;
    s.lastPlay.InterceptionSpot = 15;
  }

  TeamMiscRecord& Misc(int slot) { return s.teamSlots.TeamMiscs[slot]; }
  // The line count is also the index of the newest line, so lines are numbered from 1. After Snap
  // the count is 0, and the result means something only once a line has been written.
  std::string LastLine() const { return s.narration.PlayTextLines[s.narration.PbpLineCount]; }
  std::string LogText(int row, PlayLogColumn column) const { return routines.PlayLogText(s, row, column); }
};

TEST_F(ChallengeTest, BetweenComputerCoachesAReversalChanceOf30WinsAbout30In100) {
  // Chance 30 is above anything the computer's threshold (11..25) can reach, so every
  // play is challenged; the wins follow the chance. 2000 reviews: sd = sqrt(2000 * 0.3 *
  // 0.7) = 20.5, and 4 sd either side of 600 is allowed.
  s.rng.Seed(2024);
  const int trials = 2000;
  int won = 0;
  for (int k = 0; k < trials; ++k) {
    Snap(1, 600);
    Catch();
    // Only the check's draws are scripted. The coach's threshold and the review's draw still come
    // from the seeded generator, and those are what this test samples.
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    // ASSERT leaves the test at the first failure, which keeps one wrong play from being reported
    // up to 2000 times.
    ASSERT_EQ(s.lastPlay.ChallengeReversalChance, 30);
    ASSERT_NE(s.lastPlay.ChallengeOutcome, Challenge::None) << "trial " << k;
    if (s.lastPlay.ChallengeOutcome == Challenge::Won) ++won;
  }
  EXPECT_NEAR(won, 600, 82);
  EXPECT_EQ(routines.booked, trials);  // every play booked exactly once
  EXPECT_EQ(window.shown, 0);          // no window between two computer coaches
  EXPECT_EQ(s.tallies.ChallengeablePlayCount, trials);
}

TEST_F(ChallengeTest, ASafetyWhoseResultAPenaltyReplacedIsGivenItsSackerBeforeTheBooking) {
  // The booking only books: the man credited with such a safety is drawn by the play, from
  // the defence's line-up in use; any other safety keeps the credits the play gave.
  struct Case {
    const char* outcome;
    bool safety;
    bool drawn;
  };
  // Only the blank outcome together with a safety has a sacker drawn. The second case shows that
  // the blank alone is not enough, and the last two that a safety with another outcome keeps its
  // Sacker of 0.
  const Case cases[] = {{" ", true, true}, {" ", false, false}, {"K", true, false}, {"C", true, false}};
  for (int p = 1; p <= s.teamSlots.PlayerCounts[2]; ++p) s.teamSlots.Players(2, p).TeamNumber = 2;
  s.situation.DefenseLineupNumber = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outcome '" << c.outcome << "', safety " << c.safety);
    Snap(2, 600);
    s.lastPlay.PassOutcome = test::PassOf(c.outcome);
    s.lastPlay.SafetyFlag = c.safety;
    s.lastPlay.PlayStands = true;
    // Starting from 0 makes a drawn player visible: the number can be above 0 afterwards only if
    // the play put one in.
    s.lastPlay.Sacker = 0;
    const int booked = routines.booked;
    ReviewAndBookPlay(s);
    EXPECT_EQ(routines.booked, booked + 1);
    if (!c.drawn) {
      EXPECT_EQ(s.lastPlay.Sacker, 0);
      continue;
    }
    bool inLineup = false;
    // Places count from 1. Being found in the line-up is not enough by itself, since a place that
    // gave 0 would match an undrawn sacker; hence the separate check that the number is above 0.
    for (int place = 1; place <= kLineupPlaces; ++place)
      inLineup = inLineup || DefensePlayerAt(s, place) == s.lastPlay.Sacker;
    EXPECT_GT(s.lastPlay.Sacker, 0);
    EXPECT_TRUE(inLineup) << s.lastPlay.Sacker;
  }
}

TEST_F(ChallengeTest, NothingIsReviewedInTheLast45SecondsOfAQuarterOrInOvertime) {
  struct Case {
    int quarter, clock;
    bool reviewed;
  };
  // 45 seconds is the first time at which a review is possible and 44 the last at which it is not.
  // Quarters 5 and 6 are overtime and are refused with plenty of time on the clock.
  const Case cases[] = {{1, 44, false}, {2, 44, false}, {3, 44, false}, {4, 44, false}, {5, 600, false},
                        {6, 200, false}, {1, 45, true},  {3, 45, true},  {4, 45, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quarter) + " " + std::to_string(c.clock));
    // Seeding again gives each case the same generator start, so its result does not hang on the
    // cases before it.
    s.rng.Seed(7);
    routines.booked = 0;
    Misc(2).ChallengesMade.fill(0);
    Snap(c.quarter, c.clock);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome != Challenge::None, c.reviewed);
    EXPECT_EQ(routines.booked, 1);
    // A play that is not reviewed must come out as it was called: no pending situation, no second
    // log row, no challenge used or counted, and the catch still complete.
    if (!c.reviewed) {
      EXPECT_EQ(s.lastPlay.ChallengeSituation, Review::None);
      EXPECT_EQ(routines.PlayLogCount(s), 1);
      EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
      EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 0);
      EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Complete);
    }
  }
}

TEST_F(ChallengeTest, TheBoothReviewsTheLastTwoMinutesOfEachHalfAndCoachesChallengeOtherwise) {
  struct Case {
    int quarter, clock;
    bool booth;
  };
  // The limit of 120 seconds belongs to the booth and 121 to the coaches. Quarters 1 and 3 stay
  // with the coaches at 100 seconds because they do not end a half.
  const Case cases[] = {{2, 100, true}, {2, 120, true}, {2, 121, false}, {1, 100, false},
                        {3, 100, false}, {4, 100, true}, {4, 121, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quarter) + " " + std::to_string(c.clock));
    s.rng.Seed(11);
    // Both counters add up from one case to the next and Snap leaves them alone, while the check
    // for exactly 1 below counts on a start from 0.
    Misc(2).ChallengesMade.fill(0);
    Misc(2).ChallengesWon.fill(0);
    Snap(c.quarter, c.clock);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    ASSERT_NE(s.lastPlay.ChallengeOutcome, Challenge::None);
    EXPECT_EQ(s.lastPlay.BoothReview, c.booth);
    // The review's draw is not scripted, so either result may come. What is charged is worked out
    // from the result: a lost challenge takes the team from 3 timeouts to 2, a won one leaves 3,
    // and both use up one challenge.
    const bool lost = s.lastPlay.ChallengeOutcome == Challenge::Lost;
    if (c.booth) {  // nothing is counted or charged
      EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 0);
      EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
      EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
    } else {
      EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 1);
      EXPECT_EQ(s.situation.ChallengesLeft[2], 1);
      EXPECT_EQ(s.situation.TimeoutsLeft[2], lost ? 2 : 3);
    }
  }
}

TEST_F(ChallengeTest, OnlyRulingsThatStandAndATeamThatCanPayAreReviewable) {
  struct Case {
    const char* name;
    int quarter, clock;
    void (*prepare)(ProgramState&);
    bool reviewable;
  };
  // The two timeout cases differ only in the quarter. With 100 seconds left in the first quarter a
  // coach must pay, so having no timeout rules the review out; in the second quarter the booth
  // reviews and the same lack does not matter.
  const Case cases[] = {
      {"plain", 1, 600, [](ProgramState&) {}, true},
      {"flag", 1, 600, [](ProgramState& st) { st.lastPlay.FlagOnPlay = true; }, false},
      {"safety", 1, 600, [](ProgramState& st) { st.lastPlay.SafetyFlag = true; }, false},
      {"wiped out", 1, 600, [](ProgramState& st) { st.lastPlay.PlayStands = false; }, false},
      {"no challenges in the rules", 1, 600,
       [](ProgramState& st) { st.rules.LeagueRules.ReplayChallenges = 0; }, false},
      {"no challenges left", 1, 600, [](ProgramState& st) { st.situation.ChallengesLeft[2] = 0; }, false},
      {"no timeouts left", 1, 100, [](ProgramState& st) { st.situation.TimeoutsLeft[2] = 0; }, false},
      {"no timeouts, booth", 2, 100, [](ProgramState& st) { st.situation.TimeoutsLeft[2] = 0; }, true},
      {"no challenges, booth", 4, 60, [](ProgramState& st) { st.situation.ChallengesLeft[2] = 0; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One case sets this rule to 0, and Snap does not restore rules, so it has to be put back
    // before each case.
    s.rules.LeagueRules.ReplayChallenges = 2;
    Snap(c.quarter, c.clock);
    Catch();
    // Runs after Snap and Catch, because both write the fields that a case wants to change.
    c.prepare(s);
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped, 10, {3, 3, 3}, c.reviewable);
    // The check is called directly, without the coach's decision or the booking, so the situation
    // it leaves can be read before anything else acts on it.
    CheckChallengeablePlay(s, s.rules, s.rng);
    // Nothing left in the script means the check took each scripted draw, including the reversal
    // chance where the ruling can be reviewed.
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(s.lastPlay.ChallengeSituation, c.reviewable ? Review::CatchTrapped : Review::None);
    if (c.reviewable) {
      EXPECT_EQ(s.lastPlay.ChallengingSlot, 2);
    }
  }
}

TEST_F(ChallengeTest, ATouchdownRunIsCalledIntoQuestionTheCloserItWas) {
  // A 1-yard run always passes the draw of 1..10; a 9-yard one only with 9 or 10.
  struct Case {
    int gain;
    long draw;
    bool questioned;
  };
  for (const Case& c : {Case{1, 1, true}, Case{9, 8, false}, Case{9, 9, true}}) {
    SCOPED_TRACE(c.gain);
    Snap(1, 600);
    // Distance to the goal and to the first down both equal the gain, so the run just scores. The
    // ball spot does not come into play although the gain matches the yards to go, because a
    // touchdown is not measured.
    s.situation.YardsToGoal = c.gain;
    s.situation.YardsToGo = c.gain;
    s.calls.PlayKind = 1;
    s.lastPlay.PlayYards = c.gain;
    s.lastPlay.TouchdownFlag = true;
    ScriptCheck(s, s.rng, {10, 10, 10}, kBarelyTouchdown, c.draw, {3, 3, 3}, c.questioned);
    CheckChallengeablePlay(s, s.rules, s.rng);
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(s.lastPlay.ChallengeSituation, c.questioned ? Review::RunBarelyTouchdown : Review::None);
  }
}

TEST_F(ChallengeTest, AComputerCoachChallengesByTheChanceUnlessItLostTheBall) {
  // Its threshold is a draw of 11..25: a chance of 9 never reaches it, 25 always does;
  // an offence that lost the ball on a fumble or an interception challenges anyway.
  struct Case {
    const char* name;
    int situation;
    std::array<long, 3> chance;
    bool challenged;
  };
  // Three draws of 3 make 9, below the lowest threshold of 11; 9 + 8 + 8 makes 25, the highest.
  // The last case loses a fumble too, but on fourth down and short of the line, where the ball
  // would have gone over anyway, so the low chance decides and no flag is thrown.
  const Case cases[] = {
      {"trapped catch at 9", kCatchTrapped, {3, 3, 3}, false},
      {"trapped catch at 25", kCatchTrapped, {9, 8, 8}, true},
      {"own interception at 9", kInterceptionTrapped, {3, 3, 3}, true},
      {"own lost fumble on second down at 9", kFumbleLost, {3, 3, 3}, true},
      {"sack fumble on fourth down short at 9", kSackFumble, {3, 3, 3}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.rng.Seed(99);
    routines.booked = 0;
    Snap(1, 600);
    switch (c.situation) {
      case kCatchTrapped: Catch(); break;
      case kInterceptionTrapped: Interception(); break;
      case kFumbleLost:
        s.calls.PlayKind = 1;
        s.calls.PlayCall = OffenseCall::Dive;
        s.lastPlay.PlayYards = 3;
        s.lastPlay.FumbleResult = Fumble::Lost;
        break;
      case kSackFumble:
        // Fourth down and 5 with a loss of 7 also rules out the ordinary lost-fumble situation,
        // which leaves the sack's fumble as the only one that fits.
        s.situation.Down = 4;
        s.situation.YardsToGo = 5;
        s.lastPlay.PassOutcome = Pass::Sack;
        s.lastPlay.PlayYards = -7;
        s.lastPlay.FumbleResult = Fumble::Lost;
        break;
    }
    std::array<long, 3> chance = c.chance;
    std::array<long, 3> fumbleChance = {3, 3, 3};
    // For a fumble the script reads `fumbleChance` and not this array, so the 9 of those cases
    // comes from the three 3s above.
    if (c.situation == kFumbleLost || c.situation == kSackFumble) chance = {10, 10, 10};
    ScriptCheck(s, s.rng, chance, c.situation, 10, fumbleChance);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome != Challenge::None, c.challenged);
    EXPECT_EQ(routines.booked, 1);
    if (!c.challenged) {
      // A coach who lets the play go also clears the pending situation, so nothing later can take
      // it for an open review.
      EXPECT_EQ(s.lastPlay.ChallengeSituation, Review::None);
      EXPECT_EQ(Misc(1).ChallengesMade[StatKind::Game] + Misc(2).ChallengesMade[StatKind::Game], 0);
      EXPECT_EQ(routines.PlayLogCount(s), 1);
    }
    // The counters are cleared at the end of each case, since the sum above must be 0 for a play
    // that was not challenged, whatever the case before it counted.
    Misc(1).ChallengesMade.fill(0);
    Misc(2).ChallengesMade.fill(0);
    Misc(1).ChallengesWon.fill(0);
    Misc(2).ChallengesWon.fill(0);
  }
}

TEST_F(ChallengeTest, AWonChallengeLeavesThePlaysRowAndAChallengeRowWithoutCalls) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  // A review is won when its draw of 1..100 does not exceed the chance, so 1 wins against the 30
  // scripted below.
  window.reviewDraw = 1;
  Snap(1, 600);
  Catch();
  ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
  ReviewAndBookPlay(s);

  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
  EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Incomplete);  // the catch was trapped
  // The 12 yards of the catch are taken back along with the completion.
  EXPECT_EQ(s.lastPlay.PlayYards, 0);
  ASSERT_EQ(routines.PlayLogCount(s), 2);
  EXPECT_EQ(LogText(1, PlayLogColumn::OffensiveCall), "SHORT");
  EXPECT_EQ(LogText(1, PlayLogColumn::DefensiveCall), "BASIC");
  for (PlayLogColumn column : {PlayLogColumn::OffensiveCall, PlayLogColumn::DefensiveCall,
                               PlayLogColumn::OffensiveFormation, PlayLogColumn::DefensiveFormation})
    EXPECT_EQ(LogText(2, column), "");
  // The log row names the team by its abbreviation and the play-by-play line by its name, so the
  // two texts are checked apart.
  EXPECT_EQ(LogText(2, PlayLogColumn::ResultText), "BET Wins Challenge");
  EXPECT_EQ(LastLine(), "Beta Wins Challenge");
  EXPECT_EQ(routines.booked, 1);
  // One challenge used, no timeout.
  EXPECT_EQ(s.situation.ChallengesLeft[2], 1);
  EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
  EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 1);
  EXPECT_EQ(Misc(2).ChallengesWon[StatKind::Game], 1);
  // The two blanks before "Beta" belong to the text: the ruling's sentence ends with one and the
  // timeout sentence begins with one. A booth review gives the ruling's sentence alone.
  EXPECT_EQ(s.lastPlay.ChallengeResultText,
            "The ball touched the ground. The pass is incomplete.  Beta will not be charged a timeout. ");
}

TEST_F(ChallengeTest, ALostChallengeCostsATimeoutAndADeclinedOneNothing) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  {
    SCOPED_TRACE("lost");
    window.reviewDraw = 31;  // above the chance of 30
    Snap(1, 600);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Lost);
    EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Complete);
    ASSERT_EQ(routines.PlayLogCount(s), 2);
    EXPECT_EQ(LogText(2, PlayLogColumn::ResultText), "BET Loses Challenge");
    EXPECT_EQ(LastLine(), "Beta Loses Challenge");
    // A lost challenge uses up one of the two just as a won one does. The timeout, down from 3 to
    // 2, is the extra price of losing.
    EXPECT_EQ(s.situation.ChallengesLeft[2], 1);
    EXPECT_EQ(s.situation.TimeoutsLeft[2], 2);
    EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 1);
    EXPECT_EQ(Misc(2).ChallengesWon[StatKind::Game], 0);
  }
  {
    SCOPED_TRACE("the boundary: a draw equal to the chance wins");
    window.reviewDraw = 30;
    Snap(1, 600);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
  }
  {
    SCOPED_TRACE("declined after a won challenge");
    window.throwFlag = false;
    // With 0 the window scripts no review number, since a declined challenge has no review to use
    // it and it would stay queued.
    window.reviewDraw = 0;
    routines.booked = 0;
    Snap(1, 600);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    // Taken after Snap and before the review, so an equal count afterwards shows that the declined
    // challenge wrote no line.
    const int lines = s.narration.PbpLineCount;
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::None);
    EXPECT_EQ(routines.PlayLogCount(s), 1);
    EXPECT_EQ(s.narration.PbpLineCount, lines);
    EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
    EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
    EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Complete);
    EXPECT_EQ(routines.booked, 1);
  }
}

TEST_F(ChallengeTest, TheBoothReviewsEvenWhenTheCoachWouldNotAndCountsNothing) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  // The window would answer no throughout this test, so a review that takes place cannot be owed
  // to the coach's flag.
  window.throwFlag = false;
  {
    SCOPED_TRACE("reversed");
    window.reviewDraw = 1;
    Snap(2, 100);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_TRUE(s.lastPlay.BoothReview);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
    ASSERT_EQ(routines.PlayLogCount(s), 2);
    // The four leading blanks are part of the text; they are as wide as a three-letter
    // abbreviation and its space in a coach's row such as "BET Wins Challenge".
    EXPECT_EQ(LogText(2, PlayLogColumn::ResultText), "    Booth Reverses Call");
    EXPECT_EQ(LastLine(), "Replay Booth Reverses Call");
    EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
    EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 0);
    EXPECT_EQ(s.lastPlay.ChallengeResultText, "The ball touched the ground. The pass is incomplete. ");
  }
  {
    SCOPED_TRACE("upheld");
    // 100 lies above the chance of 30, so the call stands.
    window.reviewDraw = 100;
    Snap(2, 100);
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Lost);
    // A call upheld by the booth adds no row of its own, unlike a coach's lost challenge, which
    // does.
    EXPECT_EQ(routines.PlayLogCount(s), 1);
    EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
    EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
  }
}

TEST_F(ChallengeTest, ATeamThatWinsItsFirstTwoChallengesGetsAThird) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  window.reviewDraw = 1;
  // Called once, ahead of the loop: another Snap would set the challenges back to two and hide
  // what the first win used up. Inside the loop only the play's values and its field position are
  // renewed.
  Snap(1, 600);
  for (int k = 1; k <= 2; ++k) {
    const int left = s.situation.ChallengesLeft[2];
    s.lastPlay = LastPlay{};
    s.situation.Down = 2;
    s.situation.YardsToGo = 8;
    s.situation.YardsToGoal = 60;
    Catch();
    ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    ASSERT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
    // The first win takes the count from 2 to 1. The second would leave 0, but the additional
    // challenge brings it back to 1.
    EXPECT_EQ(s.situation.ChallengesLeft[2], k == 1 ? left - 1 : 1);
  }
  EXPECT_EQ(Misc(2).ChallengesWon[StatKind::Game], 2);
}

TEST_F(ChallengeTest, TheClockWindowAfterThePlayDropsAPendingReview) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  // The clock window needs the display on as well as the human's flag below; the fixture starts
  // with the display off.
  s.switches.NoDisplayMode = false;
  s.flow.ShowClockFlags[2] = true;  // the human wants the clock window after every play
  Snap(1, 600);
  Catch();
  ScriptCheck(s, s.rng, {10, 10, 10}, kCatchTrapped);
  ReviewAndBookPlay(s);
  EXPECT_EQ(window.clockShown, 1);
  EXPECT_EQ(window.shown, 0);
  // Once the clock window has been shown the situation is cleared, so the challenge window stays
  // closed although the check had found a trapped catch. The play is still booked once, as it was
  // called.
  EXPECT_EQ(s.lastPlay.ChallengeSituation, Review::None);
  EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::None);
  EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Complete);
  EXPECT_EQ(routines.booked, 1);
  EXPECT_EQ(routines.PlayLogCount(s), 1);
}

TEST_F(ChallengeTest, AWonReviewReversesEachKindOfRuling) {
  // `situation` only labels a failure; `review` is what the game is given. `play` builds the
  // ruling on the field and `check` reads what the reversal made of it.
  struct Case {
    const char* situation;
    Review review;
    int challenger;
    void (*play)(ProgramState&);
    void (*check)(const ProgramState&);
    const char* text;
  };
  const Case cases[] = {
      {"CATCH-NOT-TRAPPED", Review::CatchNotTrapped, 1,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Incomplete;
         // 65 yards in the air from 60 yards out carry past the goal line, so the reversal gives a
         // touchdown as well as a catch. The yards stay at 65 and are not cut to 60.
         st.lastPlay.AirYards = 65;
         st.lastPlay.FumbleResult = Fumble::Loose;
       },
       [](const ProgramState& st) {
         EXPECT_EQ(st.lastPlay.PassOutcome, Pass::Complete);
         EXPECT_EQ(st.lastPlay.PlayYards, 65);
         EXPECT_TRUE(st.lastPlay.TouchdownFlag);
         EXPECT_EQ(st.lastPlay.FumbleResult, Fumble::None);
       },
       "The receiver caught the ball. The pass is complete. Touchdown. "},
      {"RUN-SHORT-OF-TOUCHDOWN", Review::RunShortOfTouchdown, 1, [](ProgramState& st) { st.lastPlay.PlayYards = 59; },
       [](const ProgramState& st) {
         // One yard is added to the 59, just enough for the 60 to the goal. The opposite case
         // takes one away, and its 59 yards still cover the 8 to go, hence "First down" in its
         // text.
         EXPECT_EQ(st.lastPlay.PlayYards, 60);
         EXPECT_TRUE(st.lastPlay.TouchdownFlag);
       },
       "The ball crossed the plain of the goal line. Touchdown. "},
      {"RUN-BARELY-TOUCHDOWN", Review::RunBarelyTouchdown, 2,
       [](ProgramState& st) {
         st.lastPlay.PlayYards = 60;
         st.lastPlay.TouchdownFlag = true;
       },
       [](const ProgramState& st) {
         EXPECT_EQ(st.lastPlay.PlayYards, 59);
         EXPECT_FALSE(st.lastPlay.TouchdownFlag);
       },
       "The runner was stopped short of the endzone. First down. "},
      {"FUMBLE-OFFENSE-LOST", Review::FumbleLost, 1,
       [](ProgramState& st) {
         st.lastPlay.FumbleResult = Fumble::Lost;
         st.lastPlay.FumbleRecoverySlot = 2;
         st.lastPlay.FumbleRecoveredBy = 14;
         st.lastPlay.FumbleReturnYards = 20;
       },
       [](const ProgramState& st) {
         // Recovery slot, recovering player and return yards must go along with the fumble, or the
         // booking would be handed a recovery of a ball that was never lost.
         EXPECT_EQ(st.lastPlay.FumbleResult, Fumble::None);
         EXPECT_EQ(st.lastPlay.FumbleRecoverySlot, 0);
         EXPECT_EQ(st.lastPlay.FumbleRecoveredBy, 0);
         EXPECT_EQ(st.lastPlay.FumbleReturnYards, 0);
       },
       "The runner was down by contact. Alpha will retain possession. "},
      {"FUMBLE-SACK-INCOMPLETE", Review::SackFumble, 1,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Sack;
         st.lastPlay.PlayYards = -8;
         st.lastPlay.FumbleResult = Fumble::Lost;
       },
       [](const ProgramState& st) {
         EXPECT_EQ(st.lastPlay.PassOutcome, Pass::Incomplete);
         EXPECT_EQ(st.lastPlay.PlayYards, 0);
         EXPECT_EQ(st.lastPlay.FumbleResult, Fumble::None);
       },
       "The passer's arm was coming forward. Incomplete pass. "},
      {"INTERCEPTION-TRAPPED", Review::InterceptionTrapped, 1,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Intercepted;
         st.lastPlay.TouchdownFlag = true;
         st.lastPlay.InterceptionReturnYards = 40;
       },
       [](const ProgramState& st) {
         EXPECT_EQ(st.lastPlay.PassOutcome, Pass::Incomplete);
         EXPECT_EQ(st.lastPlay.InterceptionReturnYards, 0);
         EXPECT_FALSE(st.lastPlay.TouchdownFlag);
       },
       "The pass touched the ground before being secured. The pass is incomplete. "},
      {"FIRSTDOWN-BALL-SPOT", Review::FirstDownSpot, 1, [](ProgramState& st) { st.lastPlay.MeasurementResult = Measurement::Short; },
       [](const ProgramState& st) { EXPECT_EQ(st.lastPlay.MeasurementResult, Measurement::Good); },
       "The runner reached the first down marker. "},
      {"FIRSTDOWN-BALL-SPOT", Review::FirstDownSpot, 2, [](ProgramState& st) { st.lastPlay.MeasurementResult = Measurement::Good; },
       [](const ProgramState& st) { EXPECT_EQ(st.lastPlay.MeasurementResult, Measurement::Short); },
       "The runner was short of the first down. Third down."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.situation) + " by " + std::to_string(c.challenger));
    Snap(3, 600);
    s.lastPlay.BoothReview = true;  // no counting and no timeout sentence
    s.lastPlay.ChallengeSituation = c.review;
    s.lastPlay.ChallengingSlot = c.challenger;
    c.play(s);
    // The reversal is called directly, without check, coach or review draw, so situation and
    // challenger have to be set by hand beforehand.
    ChallengeWin(s, s.rng);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
    c.check(s);
    EXPECT_EQ(s.lastPlay.ChallengeResultText, c.text);
  }
  {
    // Stands apart from the table because this reversal draws numbers, which must be scripted.
    // BoothReview stays false here, so the timeout sentence is part of the expected text.
    SCOPED_TRACE("POSSIBLE-INTERCEPTION");
    Snap(3, 600);
    s.lastPlay.ChallengeSituation = Review::PossibleInterception;
    s.lastPlay.ChallengingSlot = 2;
    s.lastPlay.PassOutcome = Pass::Incomplete;
    s.lastPlay.AirYards = 18;
    s.lastPlay.InterceptorName = "Last20";
    // With 4 and 1 drawn from 1..5 the interception is spotted at 21, which is 3 yards beyond the
    // 18 the ball travelled in the air.
    s.rng.ScriptNumber(4, 5);
    s.rng.ScriptNumber(1, 5);
    ChallengeWin(s, s.rng);
    EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Intercepted);
    EXPECT_EQ(s.lastPlay.InterceptionSpot, 21);
    EXPECT_EQ(s.lastPlay.InterceptionReturnYards, 0);
    EXPECT_EQ(s.lastPlay.ChallengeResultText,
              "Last20 secured the ball before it hit the ground. Interception. First down Beta.  Beta will not "
              "be charged a timeout. ");
  }
}

// ---- The odds of the review check against its earlier way of drawing ----

namespace earlier {

bool Pending(const Game& state) { return state.lastPlay.ChallengeSituation != Review::None; }
// Unlike the quarter test for reviews as a whole, this one also holds in overtime, as it asks for
// quarter 4 or later.
bool BoothTime(const Situation& s) { return s.QuarterClock <= 120 && (s.Quarter == 2 || s.Quarter >= 4); }
// True when the play gained exactly the yards to go without scoring: 8 yards on second and 8
// qualifies, 7 or 9 do not. Incompletions, interceptions, fouls before the snap and two-point
// tries are left out.
bool Measured(const Game& state) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  return p.PlayYards == s.YardsToGo && p.PlayYards < s.YardsToGoal && !p.TouchdownFlag &&
         p.PassOutcome != Pass::Incomplete && p.PassOutcome != Pass::Intercepted &&
         p.PenaltyKind != FoulKind::OffensePreSnap && p.PenaltyKind != FoulKind::DefensePreSnap &&
         s.TryState != Try::TwoPoint;
}
int FumbleChance(Random& rng, long wideOdds) {
  // Gives 3..75. The wide draw then replaces the sum instead of adding to it, which is the only
  // way to a chance above 75.
  int chance = static_cast<int>(rng.RandomNumber(25) + rng.RandomNumber(25) + rng.RandomNumber(25));
  if (rng.RandomNumber(wideOdds) == 1) chance = static_cast<int>(rng.RandomNumber(99));
  return chance;
}

// The review check as it drew before: the reversal chance and every situation's draw on
// every play, in the order the procedure names them. The reference the present check's
// odds are held to.
void CheckChallengeablePlay(Game& state, const RulesState& rules, Random& rng) {
  auto R = [&rng](long n) { return rng.RandomNumber(n); };
  const Situation& s = state.situation;
  const Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  const int o = s.OffenseSlot;
  const int d = s.DefenseSlot;
  const bool run = c.PlayKind == 1;
  const bool pass = c.PlayKind == 2;
  const bool noFumble = p.FumbleResult == Fumble::None;
  const bool atTheOne = s.YardsToGoal - p.PlayYards == 1;
  // Only the situation is reset; the challenging slot keeps its old value. A caller that compares
  // outcomes therefore has to restore the whole play before each check.
  p.ChallengeSituation = Review::None;
  // Three draws give 3..99, mostly near the middle. Each of the next two lines may replace that
  // chance, so their order counts: a goal-line draw of 1..35 overrides the wide one.
  int chance = static_cast<int>(R(33) + R(33) + R(33));
  if (R(3) == 1) chance = static_cast<int>(R(50) + R(49));
  if (R(2) == 1 && (p.TouchdownFlag || atTheOne)) chance = static_cast<int>(R(35));
  p.ChallengeReversalChance = chance;
  // Overwrites whatever was proposed before, so when several situations come up on one play the
  // last one tested wins. The shares in the test below follow from this order.
  auto propose = [&](Review situation, int slot) {
    p.ChallengeSituation = situation;
    p.ChallengingSlot = slot;
  };
  // Here and in the tests that follow the draw stands first in the condition, so it is taken on
  // every play, even one the situation does not fit. Moving it behind the other terms would change
  // how many numbers a check uses.
  if (R(4) == 1 && Measured(state) && noFumble && !(s.Quarter == 1 && s.YardsToGoal > 30))
    propose(Review::FirstDownSpot, p.MeasurementResult == Measurement::Good ? d : o);
  if (R(3) == 1 && p.FumbleResult == Fumble::Lost && (run || pass) && !p.TouchdownFlag &&
      !(s.Down == 4 && p.PlayYards < s.YardsToGo)) {
    propose(Review::FumbleLost, o);
    // This chance stays even if a later situation takes the play over. An interception fumbled
    // away on the return can end as InterceptionTrapped while keeping the chance drawn here.
    p.ChallengeReversalChance = FumbleChance(rng, 5);
  }
  if (R(3) == 1 && pass && p.PassOutcome == Pass::Sack && p.FumbleResult == Fumble::Lost) {
    propose(Review::SackFumble, o);
    p.ChallengeReversalChance = FumbleChance(rng, 3);
  }
  {
    const bool drawn = R(4) == 1;
    // Drawn into a variable so that it is taken whether or not the first draw came up. A gain of 4
    // passes with 4..10, seven times in ten.
    const bool close = R(10) >= p.PlayYards;
    if (drawn && run && !p.BigHoleRun && p.PlayYards >= s.YardsToGoal && noFumble && close)
      propose(Review::RunBarelyTouchdown, d);
  }
  {
    const bool drawn = R(4) == 1;
    // The reach runs from 3 to 99. A gain of 5 fails only at a reach of 3, 4 or 5, which is 1 + 3
    // + 6 = 10 of the 35,937 combinations.
    const long reach = R(33) + R(33) + R(33);
    if (drawn && run && atTheOne && noFumble && p.PlayYards < reach) propose(Review::RunShortOfTouchdown, o);
  }
  if (R(7) == 1 && p.PassOutcome == Pass::Complete && p.OffTargetThrow == 1 && noFumble) propose(Review::CatchTrapped, d);
  if (R(14) == 1 && p.PassOutcome == Pass::Incomplete && p.OffTargetThrow == 1 && !p.PassThrownAway &&
      !p.PassTippedAtLine)
    propose(Review::CatchNotTrapped, o);
  if (R(11) == 1 && p.PassOutcome == Pass::Intercepted && p.AirYards > 10) propose(Review::InterceptionTrapped, o);
  if (R(150) == 1 && p.PassOutcome == Pass::Incomplete && state.narration.UncatchablePass == 0)
    propose(Review::PossibleInterception, d);
  if (p.SafetyFlag || p.FlagOnPlay) p.ChallengeSituation = Review::None;
  // Set even when nothing is pending, and needed before the payment test below, which spares a
  // booth review the cost.
  p.BoothReview = BoothTime(s);
  if (!Pending(state)) return;
  const int slot = p.ChallengingSlot;
  // The slot is tested before it is used as an index, so the order of these terms matters. A coach
  // needs both a challenge and a timeout left. Dropping the review clears only the situation; the
  // slot proposed stays.
  if (rules.LeagueRules.ReplayChallenges == 0 || !p.PlayStands || !ValidSlot(slot) ||
      (!p.BoothReview && (s.ChallengesLeft[slot] <= 0 || s.TimeoutsLeft[slot] <= 0)))
    p.ChallengeSituation = Review::None;
}

}  // namespace earlier

// What a check decides: the ruling, the side it went against and, for a ruling that can be
// reviewed, the chance of reversing it; and whether the booth reviews.
long CheckOutcome(const Game& game) {
  const LastPlay& p = game.lastPlay;
  const bool pending = p.ChallengeSituation != Review::None;
  // Packs the result into one number that serves as a map key. For situation code n, slot 2,
  // chance 30 and a booth review it is ((n * 10 + 2) * 1000 + 30) * 2 + 1 = 20000n + 4061. The 999
  // replaces the chance where nothing is pending, because the reference draws one even then.
  return ((static_cast<long>(p.ChallengeSituation) * 10 + p.ChallengingSlot) * 1000 +
          (pending ? p.ChallengeReversalChance : 999)) * 2 + (p.BoothReview ? 1 : 0);
}

// Every outcome of the check comes as often as it did when every number was drawn. Each
// play below fits situations of several kinds, so the draws left out and the chance drawn
// last are all at work; 100,000 checks of each way, every outcome's share within 4.5
// standard errors of the difference of two shares, and the chi-square of all of them
// within 4.5 of its standard deviations. The situations' own shares are held to their
// exact odds as well.
TEST_F(ChallengeTest, TheCheckGivesEveryRulingAndChanceItsEarlierOdds) {
  struct Fixture {
    const char* name;
    int quarter, clock;
    void (*prepare)(ProgramState&);
    std::vector<std::pair<Review, double>> exact;  // a situation's exact share
  };
  // The shares follow from the order of the tests. A sack's fumble is tested after the lost fumble
  // and takes 1/3; the lost fumble keeps its own 1/3 only when the later one fails, 1/3 * 2/3 =
  // 2/9. In the same way the ball spot gets 1/4 * 6/7 behind the trapped catch.
  const std::vector<Fixture> fixtures = {
      {"a touchdown run of 4 yards", 1, 600,
       [](ProgramState& st) {
         st.calls.PlayKind = 1;
         st.calls.PlayCall = OffenseCall::Dive;
         st.situation.YardsToGoal = 4;
         st.situation.YardsToGo = 4;
         st.lastPlay.PlayYards = 4;
         st.lastPlay.TouchdownFlag = true;
       },
       {{Review::RunBarelyTouchdown, 0.25 * 0.7}}},
      {"a run stopped at the one", 3, 600, [](ProgramState& st) {
         st.calls.PlayKind = 1;
         st.calls.PlayCall = OffenseCall::Dive;
         st.situation.YardsToGoal = 6;
         st.situation.YardsToGo = 10;
         st.lastPlay.PlayYards = 5;
       },
       {}},
      {"a sack fumble lost on second down", 1, 600,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Sack;
         st.lastPlay.PlayYards = -7;
         st.lastPlay.FumbleResult = Fumble::Lost;
       },
       {{Review::SackFumble, 1.0 / 3}, {Review::FumbleLost, 2.0 / 9}}},
      {"an interception fumbled away on the return", 1, 600,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Intercepted;
         st.lastPlay.AirYards = 15;
         st.lastPlay.FumbleResult = Fumble::Lost;
       },
       {{Review::InterceptionTrapped, 1.0 / 11}, {Review::FumbleLost, 10.0 / 11 / 3}}},
      {"a trapped catch for the line to gain, booth time", 2, 100,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Complete;
         st.lastPlay.OffTargetThrow = 1;
         st.lastPlay.PlayYards = 8;
         st.lastPlay.AirYards = 5;
         st.lastPlay.MeasurementResult = Measurement::Good;
       },
       {{Review::CatchTrapped, 1.0 / 7}, {Review::FirstDownSpot, 6.0 / 7 / 4}}},
      {"an off-target incompletion, the offence out of challenges", 4, 500,
       [](ProgramState& st) {
         st.lastPlay.PassOutcome = Pass::Incomplete;
         st.lastPlay.OffTargetThrow = 1;
         // Outside booth time an offence without a challenge cannot pay, so the catch ruling is
         // found but dropped and its share is exactly 0. The possible interception belongs to the
         // defence, which can still pay.
         st.situation.ChallengesLeft[1] = 0;
       },
       {{Review::PossibleInterception, 1.0 / 150}, {Review::CatchNotTrapped, 0.0}}},
  };
  constexpr int kChecks = 100000;
  for (const Fixture& f : fixtures) {
    SCOPED_TRACE(f.name);
    Snap(f.quarter, f.clock);
    s.lastPlay.PlayStands = true;
    f.prepare(s);
    // A copy of the prepared play. Both checks write into the play, so it is put back before each
    // call, or a slot left by one would show up in the outcome of the next.
    const LastPlay play = s.lastPlay;
    // Index 0 counts the reference and index 1 the present check. A new outcome starts with both
    // at 0, so one that only a single side produces is compared as well.
    std::map<long, std::array<int, 2>> counts;
    std::map<Review, int> situations;
    // Two generators with different seeds keep the samples apart, as the error of a difference of
    // two shares assumes. The two ways also take different numbers of draws, so a shared sequence
    // could not stay in step.
    Random before(11), now(12);
    for (int k = 0; k < kChecks; ++k) {
      s.lastPlay = play;
      earlier::CheckChallengeablePlay(s, s.rules, before);
      ++counts[CheckOutcome(s)][0];
      s.lastPlay = play;
      CheckChallengeablePlay(s, s.rules, now);
      ++counts[CheckOutcome(s)][1];
      ++situations[s.lastPlay.ChallengeSituation];
    }
    // Outcome by outcome, and all of them at once: the chi-square of the two samples, as
    // many standard deviations above its degrees of freedom.
    double chiSquare = 0;
    for (const auto& [outcome, n] : counts) {
      const double a = static_cast<double>(n[0]) / kChecks, b = static_cast<double>(n[1]) / kChecks;
      const double pooled = (a + b) / 2;
      // For a pooled share of 0.175 the standard error is sqrt(0.175 * 0.825 * 2 / 100000) =
      // 0.0017, which allows a difference of about 0.0076. The 1e-12 leaves room for rounding
      // where the share is 0 or 1 and the error vanishes.
      EXPECT_LE(std::abs(a - b), 4.5 * std::sqrt(pooled * (1 - pooled) * 2 / kChecks) + 1e-12)
          << "outcome " << outcome << ": " << n[0] << " before, " << n[1] << " now";
      // This short form of the chi-square holds because both samples have the same size. The
      // divisor cannot be 0, since an outcome enters the map only by being counted.
      chiSquare += static_cast<double>(n[0] - n[1]) * (n[0] - n[1]) / (n[0] + n[1]);
    }
    const double freedom = static_cast<double>(counts.size()) - 1;
    // A chi-square has its degrees of freedom as mean and twice that as variance, hence the square
    // root. With a single outcome there is no freedom left and the division would be by 0.
    if (freedom > 0) { EXPECT_LE((chiSquare - freedom) / std::sqrt(2 * freedom), 4.5) << counts.size() << " outcomes"; }
    for (const auto& [situation, share] : f.exact) {
      // Looking up a situation that never came up adds it with a count of 0, which is the share
      // expected of a ruling that is dropped each time.
      const double seen = static_cast<double>(situations[situation]) / kChecks;
      EXPECT_NEAR(seen, share, 4.5 * std::sqrt(share * (1 - share) / kChecks) + 1e-12)
          << "situation " << static_cast<int>(situation);
    }
  }
}

// A fumble situation's chance: three draws of 1..25, or after its wide draw (one time in
// five on a run's lost fumble, one in three on a sack's) a draw of 1..99. Only the wide draw
// reaches above 75; scripted, each way of drawing gives the same chance from the same
// numbers, and the wide draw's exact share is what the sampled shares above hold.
TEST_F(ChallengeTest, AFumblesWideChanceComesFromItsOwnDraws) {
  Snap(1, 600);
  s.lastPlay.PlayStands = true;
  s.lastPlay.PassOutcome = Pass::Sack;
  s.lastPlay.PlayYards = -7;
  s.lastPlay.FumbleResult = Fumble::Lost;
  s.situation.Down = 4;  // short of the line: only the sack's fumble can be reviewed
  s.situation.YardsToGo = 5;
  for (const long wide : {1L, 2L}) {
    SCOPED_TRACE(wide);
    s.rng.ScriptNumber(1, 3);  // the sack's fumble comes up
    for (int j = 0; j < 3; ++j) s.rng.ScriptNumber(20, 25);
    // The wide draw follows the three of 1..25. A 2 leaves their sum of 60; a 1 discards it for
    // the 90 scripted next, a value the sum could not reach.
    s.rng.ScriptNumber(wide, 3);
    if (wide == 1) s.rng.ScriptNumber(90, 99);
    CheckChallengeablePlay(s, s.rules, s.rng);
    // With a 2 nothing was scripted for 1..99, and with a 1 one number was. An empty script shows
    // that the further draw was used when it was due.
    EXPECT_EQ(s.rng.ScriptedLeft(), 0u);
    EXPECT_EQ(s.lastPlay.ChallengeSituation, Review::SackFumble);
    EXPECT_EQ(s.lastPlay.ChallengeReversalChance, wide == 1 ? 90 : 60);
  }
}

}  // namespace
}  // namespace tolvane::test
