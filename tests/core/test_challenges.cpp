// Replay review after a scrimmage play: which rulings may be reviewed, booth reviews and
// coach's challenges, the computer coach's decision, the reversal of a ruling with its
// counting, and the booking of the play and the challenge's row afterwards.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/data/lineups.hpp"
#include "core/game/challenges.hpp"
#include "support/game_doubles.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane::test {
namespace {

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
  bool ReplayChallenge(Game&) override {
    ++shown;
    if (reviewDraw > 0) rng_.ScriptNumber(reviewDraw, 100);
    return throwFlag;
  }
  ClockAction ClockManagement(Game&) override {
    ++clockShown;
    return ClockAction::None;
  }
  int shown = 0;
  int clockShown = 0;
  bool throwFlag = true;
  long reviewDraw = 0;

 private:
  Random& rng_;
};

// Situations in the order the review check tests them.
enum Reviewable {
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

// Scripts the draws of CheckChallengeablePlay: the reversal chance as three draws of 1..33
// (no wide draw, no goal-line draw), then one draw per situation of which only `hit` comes
// up. A fumble situation that applies takes its own chance from `fumbleChance`.
void ScriptCheck(Random& rng, std::array<long, 3> chance, int hit, long barelyDraw = 10,
                 std::array<long, 3> fumbleChance = {3, 3, 3}) {
  for (long c : chance) rng.ScriptNumber(c, 33);
  rng.ScriptNumber(2, 3);
  rng.ScriptNumber(2, 2);
  const long odds[] = {4, 3, 3, 4, 4, 7, 14, 11, 150};
  for (int k = kSpot; k <= kPossibleInterception; ++k) {
    rng.ScriptNumber(k == hit ? 1 : 2, odds[k]);
    if ((k == kFumbleLost || k == kSackFumble) && k == hit) {
      for (long c : fumbleChance) rng.ScriptNumber(c, 25);
      rng.ScriptNumber(2, k == kFumbleLost ? 5 : 3);
    }
    if (k == kBarelyTouchdown) rng.ScriptNumber(barelyDraw, 10);
    if (k == kShortOfTouchdown)
      for (int j = 0; j < 3; ++j) rng.ScriptNumber(33, 33);
  }
}

class ChallengeTest : public ::testing::Test {
 protected:
  std::unique_ptr<ProgramState> owner = TwoTeamState();
  ProgramState& s = *owner;
  CountingRoutines routines;
  ChallengeWindow window{s.rng};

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
    sit.TimeoutsLeft.fill(3);
    sit.ChallengesLeft.fill(2);
    s.lastPlay = LastPlay{};
    s.lastPlay.MeasurementResult = Measurement::None;
    s.calls.PlayKind = 2;
    s.calls.PlayCall = OffenseCall::Short;
    s.narration.PbpLineCount = 0;
    routines.log.clear();
    routines.StartPlayLogEntry(s);
    routines.SetPlayLogText(s, 1, PlayLogColumn::OffensiveCall, "SHORT");
    routines.SetPlayLogText(s, 1, PlayLogColumn::DefensiveCall, "BASIC");
    routines.SetPlayLogText(s, 1, PlayLogColumn::OffensiveFormation, "B1");
    routines.SetPlayLogText(s, 1, PlayLogColumn::DefensiveFormation, "B1 Z");
  }

  // A completion on an off-target throw: the defence (slot 2) may say it was trapped.
  void Catch() {
    s.lastPlay.PassOutcome = Pass::Complete;
    s.lastPlay.OffTargetThrow = 1;
    s.lastPlay.PlayYards = 12;
    s.lastPlay.AirYards = 8;
  }
  // An interception 15 yards downfield: the offence (slot 1) may say it was trapped.
  void Interception() {
    s.lastPlay.PassOutcome = Pass::Intercepted;
    s.lastPlay.AirYards = 15;
    s.lastPlay.InterceptionSpot = 15;
  }

  TeamMiscRecord& Misc(int slot) { return s.teamSlots.TeamMiscs[slot]; }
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
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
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
  const Case cases[] = {{" ", true, true}, {" ", false, false}, {"K", true, false}, {"C", true, false}};
  for (int p = 1; p <= s.teamSlots.PlayerCounts[2]; ++p) s.teamSlots.Players(2, p).TeamNumber = 2;
  s.situation.DefenseLineupNumber = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "outcome '" << c.outcome << "', safety " << c.safety);
    Snap(2, 600);
    s.lastPlay.PassOutcome = test::PassOf(c.outcome);
    s.lastPlay.SafetyFlag = c.safety;
    s.lastPlay.PlayStands = true;
    s.lastPlay.Sacker = 0;
    const int booked = routines.booked;
    ReviewAndBookPlay(s);
    EXPECT_EQ(routines.booked, booked + 1);
    if (!c.drawn) {
      EXPECT_EQ(s.lastPlay.Sacker, 0);
      continue;
    }
    bool inLineup = false;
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
  const Case cases[] = {{1, 44, false}, {2, 44, false}, {3, 44, false}, {4, 44, false}, {5, 600, false},
                        {6, 200, false}, {1, 45, true},  {3, 45, true},  {4, 45, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quarter) + " " + std::to_string(c.clock));
    s.rng.Seed(7);
    routines.booked = 0;
    Misc(2).ChallengesMade.fill(0);
    Snap(c.quarter, c.clock);
    Catch();
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome != Challenge::None, c.reviewed);
    EXPECT_EQ(routines.booked, 1);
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
  const Case cases[] = {{2, 100, true}, {2, 120, true}, {2, 121, false}, {1, 100, false},
                        {3, 100, false}, {4, 100, true}, {4, 121, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.quarter) + " " + std::to_string(c.clock));
    s.rng.Seed(11);
    Misc(2).ChallengesMade.fill(0);
    Misc(2).ChallengesWon.fill(0);
    Snap(c.quarter, c.clock);
    Catch();
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    ASSERT_NE(s.lastPlay.ChallengeOutcome, Challenge::None);
    EXPECT_EQ(s.lastPlay.BoothReview, c.booth);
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
    s.rules.LeagueRules.ReplayChallenges = 2;
    Snap(c.quarter, c.clock);
    Catch();
    c.prepare(s);
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    CheckChallengeablePlay(s, s.rules, s.rng);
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
    s.situation.YardsToGoal = c.gain;
    s.situation.YardsToGo = c.gain;
    s.calls.PlayKind = 1;
    s.lastPlay.PlayYards = c.gain;
    s.lastPlay.TouchdownFlag = true;
    ScriptCheck(s.rng, {10, 10, 10}, kBarelyTouchdown, c.draw);
    CheckChallengeablePlay(s, s.rules, s.rng);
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
        s.situation.Down = 4;
        s.situation.YardsToGo = 5;
        s.lastPlay.PassOutcome = Pass::Sack;
        s.lastPlay.PlayYards = -7;
        s.lastPlay.FumbleResult = Fumble::Lost;
        break;
    }
    std::array<long, 3> chance = c.chance;
    std::array<long, 3> fumbleChance = {3, 3, 3};
    if (c.situation == kFumbleLost || c.situation == kSackFumble) chance = {10, 10, 10};
    ScriptCheck(s.rng, chance, c.situation, 10, fumbleChance);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome != Challenge::None, c.challenged);
    EXPECT_EQ(routines.booked, 1);
    if (!c.challenged) {
      EXPECT_EQ(s.lastPlay.ChallengeSituation, Review::None);
      EXPECT_EQ(Misc(1).ChallengesMade[StatKind::Game] + Misc(2).ChallengesMade[StatKind::Game], 0);
      EXPECT_EQ(routines.PlayLogCount(s), 1);
    }
    Misc(1).ChallengesMade.fill(0);
    Misc(2).ChallengesMade.fill(0);
    Misc(1).ChallengesWon.fill(0);
    Misc(2).ChallengesWon.fill(0);
  }
}

TEST_F(ChallengeTest, AWonChallengeLeavesThePlaysRowAndAChallengeRowWithoutCalls) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  window.reviewDraw = 1;
  Snap(1, 600);
  Catch();
  ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
  ReviewAndBookPlay(s);

  EXPECT_EQ(window.shown, 1);
  EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
  EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Incomplete);  // the catch was trapped
  EXPECT_EQ(s.lastPlay.PlayYards, 0);
  ASSERT_EQ(routines.PlayLogCount(s), 2);
  EXPECT_EQ(LogText(1, PlayLogColumn::OffensiveCall), "SHORT");
  EXPECT_EQ(LogText(1, PlayLogColumn::DefensiveCall), "BASIC");
  for (PlayLogColumn column : {PlayLogColumn::OffensiveCall, PlayLogColumn::DefensiveCall,
                               PlayLogColumn::OffensiveFormation, PlayLogColumn::DefensiveFormation})
    EXPECT_EQ(LogText(2, column), "");
  EXPECT_EQ(LogText(2, PlayLogColumn::ResultText), "BET Wins Challenge");
  EXPECT_EQ(LastLine(), "Beta Wins Challenge");
  EXPECT_EQ(routines.booked, 1);
  // One challenge used, no timeout.
  EXPECT_EQ(s.situation.ChallengesLeft[2], 1);
  EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
  EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 1);
  EXPECT_EQ(Misc(2).ChallengesWon[StatKind::Game], 1);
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
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Lost);
    EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Complete);
    ASSERT_EQ(routines.PlayLogCount(s), 2);
    EXPECT_EQ(LogText(2, PlayLogColumn::ResultText), "BET Loses Challenge");
    EXPECT_EQ(LastLine(), "Beta Loses Challenge");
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
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
  }
  {
    SCOPED_TRACE("declined after a won challenge");
    window.throwFlag = false;
    window.reviewDraw = 0;
    routines.booked = 0;
    Snap(1, 600);
    Catch();
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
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
  window.throwFlag = false;
  {
    SCOPED_TRACE("reversed");
    window.reviewDraw = 1;
    Snap(2, 100);
    Catch();
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_TRUE(s.lastPlay.BoothReview);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
    ASSERT_EQ(routines.PlayLogCount(s), 2);
    EXPECT_EQ(LogText(2, PlayLogColumn::ResultText), "    Booth Reverses Call");
    EXPECT_EQ(LastLine(), "Replay Booth Reverses Call");
    EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
    EXPECT_EQ(Misc(2).ChallengesMade[StatKind::Game], 0);
    EXPECT_EQ(s.lastPlay.ChallengeResultText, "The ball touched the ground. The pass is incomplete. ");
  }
  {
    SCOPED_TRACE("upheld");
    window.reviewDraw = 100;
    Snap(2, 100);
    Catch();
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Lost);
    EXPECT_EQ(routines.PlayLogCount(s), 1);
    EXPECT_EQ(s.situation.TimeoutsLeft[2], 3);
    EXPECT_EQ(s.situation.ChallengesLeft[2], 2);
  }
}

TEST_F(ChallengeTest, ATeamThatWinsItsFirstTwoChallengesGetsAThird) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  window.reviewDraw = 1;
  Snap(1, 600);
  for (int k = 1; k <= 2; ++k) {
    const int left = s.situation.ChallengesLeft[2];
    s.lastPlay = LastPlay{};
    s.situation.Down = 2;
    s.situation.YardsToGo = 8;
    s.situation.YardsToGoal = 60;
    Catch();
    ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
    ReviewAndBookPlay(s);
    ASSERT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
    EXPECT_EQ(s.situation.ChallengesLeft[2], k == 1 ? left - 1 : 1);
  }
  EXPECT_EQ(Misc(2).ChallengesWon[StatKind::Game], 2);
}

TEST_F(ChallengeTest, TheClockWindowAfterThePlayDropsAPendingReview) {
  s.situation.CoachTypes[2] = CoachKind::Human;
  s.switches.NoDisplayMode = false;
  s.flow.ShowClockFlags[2] = true;  // the human wants the clock window after every play
  Snap(1, 600);
  Catch();
  ScriptCheck(s.rng, {10, 10, 10}, kCatchTrapped);
  ReviewAndBookPlay(s);
  EXPECT_EQ(window.clockShown, 1);
  EXPECT_EQ(window.shown, 0);
  EXPECT_EQ(s.lastPlay.ChallengeSituation, Review::None);
  EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::None);
  EXPECT_EQ(s.lastPlay.PassOutcome, Pass::Complete);
  EXPECT_EQ(routines.booked, 1);
  EXPECT_EQ(routines.PlayLogCount(s), 1);
}

TEST_F(ChallengeTest, AWonReviewReversesEachKindOfRuling) {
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
    ChallengeWin(s, s.rng);
    EXPECT_EQ(s.lastPlay.ChallengeOutcome, Challenge::Won);
    c.check(s);
    EXPECT_EQ(s.lastPlay.ChallengeResultText, c.text);
  }
  {
    SCOPED_TRACE("POSSIBLE-INTERCEPTION");
    Snap(3, 600);
    s.lastPlay.ChallengeSituation = Review::PossibleInterception;
    s.lastPlay.ChallengingSlot = 2;
    s.lastPlay.PassOutcome = Pass::Incomplete;
    s.lastPlay.AirYards = 18;
    s.lastPlay.InterceptorName = "Last20";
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

}  // namespace
}  // namespace tolvane::test
