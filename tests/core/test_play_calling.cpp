// The game window's play calling without the window: the choice number behind every
// button and typed code, the frames by phase, typed codes driving the dispatcher, the
// keyed or doubled player step, the play clock, timeouts, the injury report and the start
// of a game from the window.
#include <gtest/gtest.h>

#include <set>

#include "core/game/play_clock.hpp"
#include "core/game/play_options.hpp"
#include "core/gamescreen/play_calling.hpp"
#include "support/game_doubles.hpp"
#include "support/phase_words.hpp"
#include "support/temp_folder.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Answers every question with `yes` and keeps what it was told.
class AnsweringMessages : public Messages {
 public:
  // Text and title are joined with a bar, so a test can check both with one comparison. The icon
  // is ignored.
  void MessageBox(const std::string& text, const std::string& title, MessageIcon) override {
    shown.push_back(text + "|" + title);
  }
  // The question is recorded before it is answered, in the same form as a plain message, so
  // LastMessage also shows which question was asked. The last argument is ignored; the answer
  // comes from `yes` alone.
  bool AskYesNo(const std::string& text, const std::string& title, bool) override {
    shown.push_back(text + "|" + title);
    return yes;
  }
  // A test sets this to false to take the "No" path. It stays false until changed, so later
  // questions in the same test get the same answer.
  bool yes = true;
  // Nothing here clears the list. A test shows that nothing was said by finding it empty, or by
  // comparing its size before and after a call.
  std::vector<std::string> shown;
};

// The starting point is a running game between two human coaches, with the offence about to call a
// play on first down, 60 yards from the goal. Tests change only what their case needs, and
// googletest builds a new fixture for each one, so nothing carries over.
struct PlayCallingTest : ::testing::Test {
  // Declared before the state, so it is destroyed after it; the state uses its path as both
  // program and league folder.
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
  AnsweringMessages answers;
  // Holds the first key of a two-key code between calls of PlayCodeKey. Because it outlives a call
  // of Type, a code may be split: Type("2") and then Type("1") give "21".
  std::string firstKey;
  PlayCallingTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    state->playRoutines = &routines;
    state->messages = &answers;
    state->situation.CoachTypes[1] = CoachKind::Human;
    state->situation.CoachTypes[2] = CoachKind::Human;
    state->switches.GameInProgress = true;
    state->switches.GameStarted = true;
    state->situation.PlayCallMode = PlayPhase::Offense;
    state->situation.YardsToGoal = 60;
    state->situation.Down = 1;
  }
  // Sends the keys one at a time, as a keyboard would, and drops the follow-up result. Tests that
  // check the follow-up call PlayCodeKey themselves.
  void Type(const std::string& keys) {
    for (char k : keys) PlayCodeKey(*state, firstKey, k);
  }
  // With nothing shown yet the answer is an empty string, because back() on an empty vector is
  // undefined.
  std::string LastMessage() const { return answers.shown.empty() ? "" : answers.shown.back(); }
};

TEST(PlayCallingButtons, EveryButtonGivesItsChoiceNumber) {
  // Offence buttons in screen order, then the quick buttons and the special plays.
  const int offence[kOffenseButtons] = {2,  3,  4,  5,  6,  7,  9,  10, 11, 12, 13, 14, 16, 17, 18, 19,
                                        20, 21, 23, 24, 25, 26, 27, 28, 29, 31, 32, 33, 34, 35, 36, 37};
  // Collects the numbers so that a value given to two buttons shows up as a set smaller than the
  // button count.
  std::set<int> seen;
  for (int k = 1; k <= kOffenseButtons; ++k) {
    EXPECT_EQ(OffenseButtonChoice(k), offence[k - 1]) << "button " << k;
    seen.insert(OffenseButtonChoice(k));
  }
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kOffenseButtons));
  // The quick numbers are exactly the gaps in the table above: 2 to 37 without 8, 15, 22 and 30,
  // with 1 in front. Together the two groups cover 1 to 37 once each.
  for (int quick : {1, 8, 15, 22, 30}) EXPECT_EQ(seen.count(quick), 0u) << quick;
  const int quick[kQuickButtons] = {1, 8, 15, 22, 30};
  for (int k = 1; k <= kQuickButtons; ++k) EXPECT_EQ(QuickButtonChoice(k), quick[k - 1]);
  // Special plays carry on where the buttons stop at 37: play 1 is 38 and play 15 is 38 + 14 = 52.
  // One past the end gives 0, meaning no choice.
  EXPECT_EQ(SpecialPlayChoice(1), 38);   // 48 Corner Fade
  EXPECT_EQ(SpecialPlayChoice(15), 52);  // 81 Take Safety
  EXPECT_EQ(SpecialPlayChoice(16), 0);
}

TEST(PlayCallingButtons, EachPhaseHasOneFrame) {
  // The offence and defence sides of a try share the ordinary frames. The plain EXTRAPOINT phase
  // instead goes with the kicks to the special teams frame.
  const std::pair<const char*, CallFrame> cases[] = {
      {"OFFENSE", CallFrame::Offense},         {"EXTRAPOINTOFFENSE", CallFrame::Offense},
      {"OFFPLAYER", CallFrame::OffPlayer},     {"EXTRAPOINTOFFPLAYER", CallFrame::OffPlayer},
      {"DEFENSE", CallFrame::Defense},         {"EXTRAPOINTDEFENSE", CallFrame::Defense},
      {"KICKOFF", CallFrame::SpecialTeams},    {"KICKRETURN", CallFrame::SpecialTeams},
      {"PUNT", CallFrame::SpecialTeams},       {"PUNTRETURN", CallFrame::SpecialTeams},
      {"FIELDGOAL", CallFrame::SpecialTeams},  {"FIELDGOALRETURN", CallFrame::SpecialTeams},
      {"EXTRAPOINT", CallFrame::SpecialTeams}, {"", CallFrame::None},
  };
  for (const auto& [phase, frame] : cases) EXPECT_EQ(FrameOfPhase(test::PhaseOf(phase)), frame) << phase;
}

TEST(PlayCallingCodes, OffenceCodes) {
  using K = CodeKind;
  // The numbers do not simply follow the digits. "10" to "16" run from 1 to 7, but "48" jumps to
  // 38, the first special play. Some codes are doubles: "27" and "30" both give 15, "65" and "70"
  // both give 41. Incomplete means a second key is awaited, while Discard means the keys lead
  // nowhere.
  const std::pair<const char*, PlayCode> cases[] = {
      {"10", {K::Choice, 1}},  {"11", {K::Choice, 2}},   {"16", {K::Choice, 7}},   {"20", {K::Choice, 8}},
      {"21", {K::Choice, 9}},  {"26", {K::Choice, 14}},  {"27", {K::Choice, 15}},  {"30", {K::Choice, 15}},
      {"36", {K::Choice, 21}}, {"40", {K::Choice, 22}},  {"47", {K::Choice, 29}},  {"48", {K::Choice, 38}},
      {"50", {K::Choice, 30}}, {"55", {K::Choice, 35}},  {"61", {K::Choice, 36}},  {"62", {K::Choice, 37}},
      {"63", {K::Choice, 39}}, {"64", {K::Choice, 40}},  {"65", {K::Choice, 41}},  {"70", {K::Choice, 41}},
      {"66", {K::Choice, 42}}, {"71", {K::Choice, 42}},  {"72", {K::Choice, 43}},  {"79", {K::Choice, 50}},
      {"80", {K::Choice, 51}}, {"81", {K::Choice, 52}},  {"88", {K::Punt, 0}},     {"99", {K::FieldGoal, 0}},
      {"00", {K::Option, 0}},  {"04", {K::Option, 4}},   {"09", {K::Option, 9}},   {"P3", {K::Platoon, 3}},
      {"p7", {K::Platoon, 7}}, {"*1", {K::Platoon, 1}},  {"P8", {K::Discard, 0}},  {"P0", {K::Discard, 0}},
      {"17", {K::Discard, 0}}, {"56", {K::Discard, 0}},  {"82", {K::Discard, 0}},  {"98", {K::Discard, 0}},
      {"1X", {K::Discard, 0}}, {"2", {K::Incomplete, 0}}, {"P", {K::Incomplete, 0}}, {"X", {K::Discard, 0}},
  };
  // Both parts are compared, so kinds that carry no number must also come back with value 0.
  for (const auto& [keys, code] : cases) {
    const PlayCode got = OffenseCode(keys);
    EXPECT_EQ(got.kind, code.kind) << keys;
    EXPECT_EQ(got.value, code.value) << keys;
  }
}

TEST(PlayCallingCodes, DefenceCodesAndSpecialTeamsDigits) {
  using K = CodeKind;
  // On defence "1" to "7" are complete after one key, while 0, 8, 9 and P wait for a second. The
  // second digit alone is the value for "04" (4) and "81" (blitzer 1), but codes in the nineties
  // keep both digits, so "91" stays 91.
  const std::pair<const char*, PlayCode> cases[] = {
      {"1", {K::Choice, 1}},    {"7", {K::Choice, 7}},    {"0", {K::Incomplete, 0}}, {"8", {K::Incomplete, 0}},
      {"9", {K::Incomplete, 0}}, {"P", {K::Incomplete, 0}}, {"X", {K::Discard, 0}},   {"00", {K::Option, 0}},
      {"04", {K::Option, 4}},   {"08", {K::Option, 8}},   {"91", {K::Option, 91}},   {"99", {K::Option, 99}},
      {"90", {K::Discard, 0}},  {"81", {K::Blitzer, 1}},  {"88", {K::Blitzer, 8}},   {"89", {K::Discard, 0}},
      {"P5", {K::Platoon, 5}},  {"*7", {K::Platoon, 7}},  {"P9", {K::Discard, 0}},
  };
  for (const auto& [keys, code] : cases) {
    const PlayCode got = DefenseCode(keys);
    EXPECT_EQ(got.kind, code.kind) << keys;
    EXPECT_EQ(got.value, code.value) << keys;
  }
  // A `choice` of 0 means the digit is not offered in that phase.
  struct Digit {
    const char* phase;
    int digit;
    bool twoPoint;
    int choice;
  };
  // Pairs such as KICKOFF 4 and 5 sit on either side of the last valid digit. For EXTRAPOINT the
  // rule decides: with two-point tries 2 stays 2 and 3 is refused, without them both 2 and 9 turn
  // into 1, the kick.
  const Digit digits[] = {
      {"KICKOFF", 4, true, 4},         {"KICKOFF", 5, true, 0},     {"KICKRETURN", 2, true, 2},
      {"KICKRETURN", 3, true, 0},      {"PUNT", 5, true, 5},        {"PUNTRETURN", 5, true, 0},
      {"FIELDGOAL", 5, true, 5},       {"FIELDGOALRETURN", 4, true, 4}, {"OFFPLAYER", 6, true, 6},
      {"OFFPLAYER", 7, true, 0},       {"EXTRAPOINT", 2, true, 2},  {"EXTRAPOINT", 3, true, 0},
      {"EXTRAPOINT", 2, false, 1},     {"EXTRAPOINT", 9, false, 1}, {"KICKOFF", 0, true, 0},
  };
  for (const Digit& d : digits)
    EXPECT_EQ(SpecialTeamsDigit(test::PhaseOf(d.phase), d.digit, d.twoPoint), d.choice) << d.phase << " " << d.digit;
}

TEST_F(PlayCallingTest, TypedCodesReachTheDispatcher) {
  // "2" waits for its second key; "1" completes Sweep left.
  EXPECT_EQ(PlayCodeKey(*state, firstKey, '2'), KeyFollowUp::Waiting);
  // Half a code must have no effect: the key is kept and the phase has not moved.
  EXPECT_EQ(firstKey, "2");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  Type("1");
  // "21" is choice 9 in the code table, and the dispatcher turns that choice into a sweep to the
  // left.
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Sweep);
  EXPECT_EQ(state->calls.RunSide, FieldSide::Left);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::OffensePlayer);
  // If the used key stayed behind, the ball carrier's "1" below would be joined to it instead of
  // being read alone.
  EXPECT_TRUE(firstKey.empty());
  // The ball carrier is one digit.
  Type("1");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Defense);
  // "04" is a coverage depth, then "5" the pass call in zone coverage runs the play.
  state->calls.CoverageType = Coverage::Zone;
  // The first two keys make option 4 and leave the defence calling; the "5" is then complete by
  // itself. A count of one play shows that the option did not run a play too.
  Type("045");
  EXPECT_EQ(routines.plays, 1);
}

TEST_F(PlayCallingTest, RefusedCodesLeaveNothingPending) {
  // "99" goes through the field-goal call: its range check refuses a 50-yard kick.
  state->situation.Down = 4;
  // On fourth down no question comes first, so the range check is what stops the kick. The
  // distance adds 17 yards to the 33, giving 50 against a limit of 49.
  state->situation.YardsToGoal = 33;
  Type("99");
  EXPECT_EQ(LastMessage(), "Last11 is out of range - maximum of 49 yards.|Out Of Range");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  // A refused code still uses up its keys, otherwise the next code would begin with a stale 9.
  EXPECT_TRUE(firstKey.empty());
  // Before fourth down it asks first; "No" keeps the offence calling.
  state->situation.Down = 3;
  // From 20 yards the kick would be 37 yards and in range, so only the "No" can be what keeps the
  // phase at Offense.
  state->situation.YardsToGoal = 20;
  answers.yes = false;
  Type("99");
  EXPECT_EQ(LastMessage(), "Try a Field Goal, it's not 4th down?|Field Goal Decision");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  // A platoon during the hurry-up is refused; the next code still works.
  state->switches.HurryUpActive = true;
  Type("P3");
  EXPECT_EQ(LastMessage(), "Invalid choice!|Lineups can't be changed while in a hurry up");
  EXPECT_EQ(state->situation.OffenseLineupNumber, 1);
  // Had the refused "P" stayed pending, the "1" would have completed a platoon code. Reaching Draw
  // shows that it did not.
  Type("12");
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Draw);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::OffensePlayer);
}

TEST_F(PlayCallingTest, PlatoonAndPuntCodes) {
  EXPECT_EQ(PlayCodeKey(*state, firstKey, 'p'), KeyFollowUp::Waiting);
  // The follow-up tells the caller that the lineup changed, which a plain play code does not
  // report this way. The lowercase p works like the capital.
  EXPECT_EQ(PlayCodeKey(*state, firstKey, '3'), KeyFollowUp::PlatoonChanged);
  EXPECT_EQ(state->situation.OffenseLineupNumber, 3);
  // "88" punts without asking, even before fourth down.
  Type("88");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Punt);
  // It is still first down here, where "99" would have asked for confirmation; the empty list
  // shows that "88" did not.
  EXPECT_TRUE(answers.shown.empty());
  // On defence "83" with two blitz candidates does nothing.
  state->situation.PlayCallMode = PlayPhase::Defense;
  // Only boxes 1 and 2 get a text. "83" is a valid code for blitzer 3, but with no candidate in
  // that box the check stays 0, while "82" finds "OLB" and sets its check to 1.
  state->flow.BlitzBoxTexts[1] = "ILB";
  state->flow.BlitzBoxTexts[2] = "OLB";
  EXPECT_EQ(PlayCodeKey(*state, firstKey, '8'), KeyFollowUp::Waiting);
  EXPECT_EQ(PlayCodeKey(*state, firstKey, '3'), KeyFollowUp::None);
  EXPECT_EQ(state->flow.BlitzCandidateChecks[3], 0);
  Type("8");
  EXPECT_EQ(PlayCodeKey(*state, firstKey, '2'), KeyFollowUp::BlitzerChecked);
  EXPECT_EQ(state->flow.BlitzCandidateChecks[2], 1);
}

TEST_F(PlayCallingTest, TryWithoutTwoPointConversionsKicksOnAnyDigit) {
  // With the rule off, the typed 2 becomes choice 1, so the kick is tried at once. With the rule
  // on, the same key would stay choice 2.
  state->rules.TwoPointRule = false;
  state->situation.PlayCallMode = PlayPhase::ExtraPoint;
  Type("2");
  EXPECT_EQ(routines.tries, 1);
  // A finished try must clear its own state as well as move on to the kickoff.
  EXPECT_EQ(state->situation.TryState, Try::None);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Kickoff);
}

TEST_F(PlayCallingTest, KeyedAndDoubledPlayerStep) {
  state->situation.PlayCallMode = PlayPhase::Defense;
  // The caller keeps this between answers and hands the same variable to each call, since "Double
  // 2" needs two answers to finish.
  int doubles = 0;
  // Keyed runner: place 1 is keyed; run stuff is refused from a pass platoon.
  state->calls.DefenseCall = DefensivePlay::Run;
  KeyDoubleStep step = KeyDoubleOptions(*state);
  EXPECT_EQ(step.captions[1], " 1 ALP1  RB");
  EXPECT_EQ(step.captions[7], " 7 No Keys/Doubles");
  EXPECT_TRUE(step.button8Shown);
  EXPECT_EQ(step.option1, "Key Runner");
  state->situation.DefenseLineupNumber = 4;
  // A refusal leaves the step open to another answer: place 1 is accepted right after it from the
  // same platoon.
  EXPECT_EQ(KeyDoubleAnswer(*state, answers, 8, KeyDoubleMode::Double1, doubles), KeyDoubleOutcome::Refused);
  EXPECT_EQ(LastMessage(), "You may not call Run-Stuff from a pass platoon!|Illegal Defense!");
  EXPECT_EQ(KeyDoubleAnswer(*state, answers, 1, KeyDoubleMode::Double1, doubles), KeyDoubleOutcome::Complete);
  EXPECT_EQ(state->calls.KeyedPlayer, 1);
  EXPECT_EQ(state->situation.PlayChoice, 4);

  // "Double 2" takes two picks; three blitzers refuse a receiver but not "no doubles".
  state->calls.DefenseCall = DefensivePlay::Double;
  state->situation.DefenseLineupNumber = 1;
  // The first pick goes into slot 1 and the step stays open; the second goes into slot 2 and
  // completes it. Receivers 3 and 4 must be stored in the order they were picked.
  EXPECT_EQ(KeyDoubleAnswer(*state, answers, 3, KeyDoubleMode::Double2, doubles), KeyDoubleOutcome::StaysOpen);
  EXPECT_EQ(KeyDoubleAnswer(*state, answers, 4, KeyDoubleMode::Double2, doubles), KeyDoubleOutcome::Complete);
  EXPECT_EQ(state->calls.DoubledReceivers[1], 3);
  EXPECT_EQ(state->calls.DoubledReceivers[2], 4);
  EXPECT_TRUE(state->lastPlay.SecondDoubleChosen);
  // The earlier doubles are wiped so that the triple coverage below starts without them.
  ClearKeyDouble(*state);
  EXPECT_EQ(state->calls.DoubledReceivers[1], 0);
  state->calls.BlitzerCount = 3;
  EXPECT_EQ(KeyDoubleAnswer(*state, answers, 2, KeyDoubleMode::Triple1, doubles), KeyDoubleOutcome::Refused);
  EXPECT_EQ(KeyDoubleAnswer(*state, answers, 7, KeyDoubleMode::Triple1, doubles), KeyDoubleOutcome::Complete);
  // Declining the triple stores 999 here, not 0, so a nonzero value does not by itself mean that a
  // receiver was picked.
  EXPECT_EQ(state->calls.TripleCoveredReceiver, 999);

  // The "Run 1" platoon offers only "Double 1".
  state->situation.DefenseLineupNumber = 6;
  // The options are asked for again because they depend on the lineup, and the earlier `step` is
  // only a snapshot of platoon 1.
  step = KeyDoubleOptions(*state);
  EXPECT_EQ(step.option1, "Double 1");
  EXPECT_FALSE(step.option2Shown);
  EXPECT_FALSE(step.button8Shown);
}

TEST_F(PlayCallingTest, PlayClockCountsDownAndAnswersForTheSide) {
  // Single digits are padded to two places, so 9 reads ":09".
  const std::pair<int, const char*> labels[] = {{25, ":25"}, {10, ":10"}, {9, ":09"}, {0, ":00"}};
  for (const auto& [seconds, text] : labels) EXPECT_EQ(PlayClockText(seconds), text);

  state->flow.PlayClockOn = true;
  // From 2 the first tick gives 1 and no expiry; the second reaches 0 and reports the delay.
  state->flow.PlayClockSeconds = 2;
  EXPECT_EQ(PlayClockTick(*state), ClockExpiry::None);
  EXPECT_EQ(state->flow.PlayClockText, ":01");
  // A play chosen but its ball carrier not yet picked: the delay replaces it.
  state->situation.PlayCallMode = PlayPhase::OffensePlayer;
  state->calls.PlayCall = OffenseCall::Sweep;
  const ClockExpiry delay = PlayClockTick(*state);
  EXPECT_EQ(delay, ClockExpiry::DelayOfGame);
  // The tick only reports which penalty or default is due. The play runs in this separate call.
  AnswerExpiredClock(*state, delay);
  EXPECT_EQ(routines.plays, 1);  // the stand-in play sees the delay as the call

  state->situation.PlayCallMode = PlayPhase::Defense;
  state->flow.PlayClockSeconds = 1;
  EXPECT_EQ(PlayClockTick(*state), ClockExpiry::BasicDefense);
  // On a kickoff the clock running from 1 to 0 has no consequence, unlike in the defence phase
  // just before.
  state->situation.PlayCallMode = PlayPhase::Kickoff;
  state->flow.PlayClockSeconds = 1;
  EXPECT_EQ(PlayClockTick(*state), ClockExpiry::None);
}

TEST_F(PlayCallingTest, TimeoutsOfEitherSide) {
  // The phase decides who is asking: during Offense it is Alpha with the ball, during Defense it
  // is Beta. With none left the refusal comes instead of a question.
  state->situation.TimeoutsLeft[1] = 0;
  state->situation.TimeoutsLeft[2] = 2;
  CallTimeout(*state);
  EXPECT_EQ(LastMessage(), "No timeouts remaining for Alpha|No timeouts remaining!");
  state->situation.PlayCallMode = PlayPhase::Defense;
  state->switches.HurryUpActive = true;
  state->setup.Settings.UsePlayClock = 1;
  // The clock after the accepted timeout is expected at 25, not at this 20.
  state->setup.Settings.OffensePlayClock = 20;
  CallTimeout(*state);
  EXPECT_EQ(LastMessage(), "Beta call timeout?|Timeout?");
  EXPECT_EQ(state->situation.TimeoutsLeft[2], 1);
  EXPECT_FALSE(state->switches.HurryUpActive);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(state->flow.PlayClockSeconds, 25);  // the offence's clock starts again in full
  // "No" changes nothing; other phases have no timeouts.
  answers.yes = false;
  // The accepted timeout moved the phase back to Offense, so the defence must be set again before
  // trying "No".
  state->situation.PlayCallMode = PlayPhase::Defense;
  CallTimeout(*state);
  EXPECT_EQ(state->situation.TimeoutsLeft[2], 1);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Defense);
  state->situation.PlayCallMode = PlayPhase::Kickoff;
  // The list still holds the earlier messages, so only an unchanged size shows that this phase
  // neither asks nor refuses.
  const std::size_t told = answers.shown.size();
  CallTimeout(*state);
  EXPECT_EQ(answers.shown.size(), told);
}

TEST_F(PlayCallingTest, InjuryReport) {
  // With nobody hurt the report is still one line, the heading.
  EXPECT_EQ(GameInjuryReport(*state), std::vector<std::string>{"Alpha @ Beta Injury Report"});
  // The trailing blank is deliberate: "Al " and "Bo" must both end up one space away from the last
  // name. The two injury lengths cover "1 game" and "3 games".
  state->teamSlots.PlayerFirstNames(1, 2) = "Al ";
  state->teamSlots.Players(1, 2).InjuryGames = 1;
  state->teamSlots.PlayerFirstNames(2, 5) = "Bo";
  state->teamSlots.Players(2, 5).InjuryGames = 3;
  EXPECT_EQ(GameInjuryReport(*state), (std::vector<std::string>{"Alpha @ Beta Injury Report",
                                                                "Al Last2 (ALP)1 game", "Bo Last5 (BET)3 games"}));
}

TEST_F(PlayCallingTest, ActivationZoomsOnlyBeforeItsTarget) {
  struct Case {
    Zoom target;
    int quarter;
    int clock;
    bool zoom;
  };
  // The rows sit around the target. The fourth quarter is already past the end of the third, so
  // nothing happens, while 121 seconds is one second before the two-minute mark and still zooms.
  const Case cases[] = {{Zoom::EndThirdQuarter, 4, 900, false},
                        {Zoom::EndThirdQuarter, 3, 900, true},
                        {Zoom::None, 1, 900, false},
                        {Zoom::TwoMinutesFourthQuarter, 4, 121, true}};
  for (const Case& c : cases) {
    // A zoom hands both sides to the computer and turns the display off. Without this reset a row
    // would start from the result of the one before it.
    state->situation.CoachTypes[1] = CoachKind::Human;
    state->situation.CoachTypes[2] = CoachKind::Human;
    state->switches.NoDisplayMode = false;
    state->switches.ZoomTarget = c.target;
    state->situation.Quarter = c.quarter;
    state->situation.QuarterClock = c.clock;
    ActivateGame(*state);
    EXPECT_EQ(BothComputer(state->situation), c.zoom) << ZoomSecondsLeft(c.target) << " q" << c.quarter;
    EXPECT_EQ(state->switches.NoDisplayMode, c.zoom) << ZoomSecondsLeft(c.target);
    EXPECT_TRUE(state->switches.GameInProgress);
  }
}

TEST_F(PlayCallingTest, ActivationStartsAComputerGameThatRunsToItsEnd) {
  state->situation.CoachTypes[1] = CoachKind::Computer;
  state->situation.CoachTypes[2] = CoachKind::Computer;
  state->setup.ComputerGameSpeed = GameSpeed::Instant;
  // The fixture marks the game as started, so this must be undone for the activation to start it.
  state->switches.GameStarted = false;
  state->situation.PlayCallMode = PlayPhase::Kickoff;
  ActivateGame(*state);
  // The game is over as soon as the call returns, so the whole computer game was played inside
  // ActivateGame.
  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_EQ(routines.finishedGames, 1);
  ActivateGame(*state);  // a later activation starts nothing
  EXPECT_EQ(routines.finishedGames, 1);
  AbandonGame(*state);
  EXPECT_FALSE(state->switches.GameInProgress);
  EXPECT_TRUE(state->switches.RefreshNews);
  EXPECT_EQ(state->teamSlots.SlotTeams[1].City, "");
}

// A linked game abandoned at the close box: the host's link mark stays for its next game
// (which goes to the caller through the call window); the slots of the game are let go.
TEST_F(PlayCallingTest, AbandoningALinkedGameKeepsTheHostsLinkForTheNextGame) {
  GameSwitches& w = state->switches;
  w.InternetHost = true;
  w.HostSlot = 1;
  w.ClientSlot = 2;
  w.GameInProgress = true;
  AbandonGame(*state);
  // Only the host mark survives. The slots must go back to 0, because they belong to the game that
  // was given up.
  EXPECT_TRUE(w.InternetHost);
  EXPECT_FALSE(w.InternetClient);
  EXPECT_EQ(w.HostSlot, 0);
  EXPECT_EQ(w.ClientSlot, 0);
  EXPECT_FALSE(w.GameInProgress);
}

}  // namespace
}  // namespace tolvane
