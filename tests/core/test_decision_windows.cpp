// What the decision windows of a play show and allow, and which decisions the other
// machine of a network game may send: penalty signal and texts, the forced decisions, the
// pause; challenge questions and statements, countdown and buttons; the clock window's
// enablement matrix, run-down question and labels; the pace window's frames.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/gamescreen/decision_windows.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "support/game_doubles.hpp"
#include "support/penalty_words.hpp"

namespace tolvane::test {
namespace {

// Which machine the code under test believes it runs on. Local leaves both network flags false, so
// the rows of a table can set it beside Host and Client without a separate setup.
enum class Role { Local, Host, Client };

// Builds the switches as one machine of a network game sees them. The two slots add up to 3, so 3
// - ownSlot is the other machine's slot: a host in slot 1 puts the client in slot 2. For Local
// neither slot is written and ownSlot is ignored, which is why those rows pass 0.
GameSwitches Switches(Role role, int ownSlot) {
  GameSwitches w;
  w.InternetHost = role == Role::Host;
  w.InternetClient = role == Role::Client;
  if (role == Role::Host) {
    w.HostSlot = ownSlot;
    w.ClientSlot = 3 - ownSlot;
  } else if (role == Role::Client) {
    w.ClientSlot = ownSlot;
    w.HostSlot = 3 - ownSlot;
  }
  return w;
}

TEST(PenaltyWindow, TheSignalFollowsTheNameInAnyCaseAndAnUnknownNameKeepsThePicture) {
  struct Case {
    const char* name;
    PenaltySignal signal;
  };
  // Several rows pin the matching itself. Capitals and small letters give the same signal, and
  // "Delay" and "delay of game" are both accepted. "Defense Holding - Smith" yields None, so text
  // added after a foul's name must not be skipped to find a partial match.
  const std::vector<Case> cases = {
      {"Offense False Start", PenaltySignal::FalseStart},
      {"DEFENSE PASS INTERFERENCE", PenaltySignal::Interference},
      {"Offense-Illegal Block", PenaltySignal::Holding},
      {"Illegal Block-Receiving Team", PenaltySignal::Holding},
      {"Offense 12 Men On Field", PenaltySignal::IllegalShift},
      {"Defense Tripping", PenaltySignal::Tripping},
      {"Defense Encroachment", PenaltySignal::Offside},
      {"Offense Ineligible Man Downfield", PenaltySignal::IneligibleReceiver},
      {"Defense Grasping Facemask", PenaltySignal::Facemask},
      {"Delay", PenaltySignal::Delay},
      {"delay of game", PenaltySignal::Delay},
      {"Offense Passer Over The Line", PenaltySignal::PasserOverLine},
      {"Intentional Grounding", PenaltySignal::IntentionalGrounding},
      {"Offense Unsportsmanlike", PenaltySignal::Unsportsmanlike},
      {"Roughing Kicker", PenaltySignal::RoughingPasser},
      {"Defense Piling On", PenaltySignal::RoughingPasser},
      {"Offsetting Penalties", PenaltySignal::Decline},
      // Fouls the tables call that once kept the previous foul's picture.
      {"Offense Illegal Motion", PenaltySignal::IllegalShift},
      {"Defense 12 Men On Field", PenaltySignal::IllegalShift},
      {"Offense Ineligble Downfield", PenaltySignal::IneligibleReceiver},
      {"Defense Roughing Kicker", PenaltySignal::RoughingPasser},
      {"Defense Spearing", PenaltySignal::PersonalFoul},
      {"Defense Roughness", PenaltySignal::PersonalFoul},
      // Not in the table, or with the offender's name: no picture at all, never a stale one.
      {"Defense Holding - Smith", PenaltySignal::None},
      {"Kick out of bounds", PenaltySignal::None},
      {"", PenaltySignal::None},
  };
  for (const Case& c : cases) EXPECT_EQ(SignalForPenalty(c.name), c.signal) << c.name;
  // One signal on each side of the answer: Unsportsmanlike is placed at the left edge, Holding is
  // not.
  EXPECT_TRUE(SignalAtLeftEdge(PenaltySignal::Unsportsmanlike));
  EXPECT_FALSE(SignalAtLeftEdge(PenaltySignal::Holding));
}

TEST(PenaltyWindow, TheSituationAndEnforcementLines) {
  Situation s;
  s.Down = 3;
  s.YardsToGo = 7;
  s.DisplayYardLine = 35;
  LastPlay p;
  p.PlayYards = -2;
  // PlayCallMode has not been set yet, so this also pins that a fresh Situation shows the down.
  // The gain keeps its minus sign, unlike the penalty yards checked further below.
  EXPECT_EQ(PenaltySituationLine(s, p), "Down: 3  To Go: 7  Ball On: 35  Play Gain: -2");
  // A kickoff or a try has no down to tell.
  for (PlayPhase phase : {PlayPhase::Kickoff, PlayPhase::KickReturn, PlayPhase::ExtraPoint,
                          PlayPhase::ExtraPointOffense, PlayPhase::ExtraPointDefense}) {
    s.PlayCallMode = phase;
    EXPECT_EQ(PenaltySituationLine(s, p), "Ball On: 35  Play Gain: -2");
  }
  // Going back to Offense on the same Situation brings the down and distance back, so their
  // absence above depends on the phase alone and not on a change to Down or YardsToGo.
  s.PlayCallMode = PlayPhase::Offense;
  EXPECT_EQ(PenaltySituationLine(s, p), "Down: 3  To Go: 7  Ball On: 35  Play Gain: -2");

  struct Case {
    int yards;
    bool lossOfDown, added, firstDown;
    const char* line;
  };
  // The yards are shown without their sign, so -5 reads " 5 yards ". The additions have a fixed
  // order: loss of down, added to play, automatic first down. The blanks belong to the expected
  // text; the number's trailing blank and the leading one of " plus" make two in a row.
  const std::vector<Case> cases = {
      {-5, false, false, false, " 5 yards "},
      {15, false, false, true, " 15 yards /automatic first down"},
      {-5, true, false, false, " 5 yards  plus loss of down"},
      {15, false, true, false, " 15 yards /added to play"},
      {15, true, true, true, " 15 yards  plus loss of down/added to play/automatic first down"},
      {0, false, false, false, " 0 yards "},
  };
  for (const Case& c : cases) {
    // The same LastPlay serves each row, so all four penalty fields are written every time;
    // leaving one out would carry the previous row's flag into the next line of text.
    p.PenaltyYards = c.yards;
    p.PenaltyLossOfDown = c.lossOfDown;
    p.PenaltyAddedToPlay = c.added;
    p.PenaltyAutoFirstDown = c.firstDown;
    EXPECT_EQ(PenaltyEnforcementLine(p), c.line);
  }
}

TEST(PenaltyWindow, AForcedDecisionOverridesTheButtonAndIsAnnounced) {
  constexpr PenaltyChoice kAccept = PenaltyChoice::Accept, kDecline = PenaltyChoice::Decline;
  struct Case {
    bool autoAccept, autoDecline;
    PenaltyChoice accept;   // what Accept records
    PenaltyChoice decline;  // what Decline records
    const char* notice;
  };
  // With one flag set both buttons record the same choice: under automatic decline, pressing
  // Accept still records Decline. With neither flag the button decides, and the notice is a single
  // blank, not an empty string.
  const std::vector<Case> cases = {
      {false, false, kAccept, kDecline, " "},
      {false, true, kDecline, kDecline, "This penalty will be automatically declined."},
      {true, false, kAccept, kAccept, "This penalty will be automatically accepted."},
      {true, true, kDecline, kAccept, "This penalty will be automatically accepted."},
  };
  for (const Case& c : cases) {
    LastPlay p;
    p.PenaltyAutoAccept = c.autoAccept;
    p.PenaltyAutoDecline = c.autoDecline;
    // The first argument tells which button was pressed, true for Accept and false for Decline.
    // The result is what gets recorded, which may be the opposite.
    EXPECT_EQ(PenaltyButtonChoice(true, p), c.accept);
    EXPECT_EQ(PenaltyButtonChoice(false, p), c.decline);
    EXPECT_EQ(PenaltyNotice(p), c.notice);
  }
}

TEST(PenaltyWindow, ThePauseNeedsThePreferenceAndAHumanCoach) {
  struct Case {
    int preference;
    const char* visitor;
    const char* home;
    bool pause;
  };
  // One human coach on either side is enough, so H/C and C/H both pause. Two computer coaches
  // never pause, and a preference of 0 switches the pause off even for two humans.
  const std::vector<Case> cases = {
      {1, "H", "H", true}, {1, "H", "C", true},  {1, "C", "H", true},
      {1, "C", "C", false}, {0, "H", "H", false}, {0, "C", "H", false},
  };
  for (const Case& c : cases) {
    SettingsRecord settings;
    settings.PenaltyDisplayPause = static_cast<Byte>(c.preference);
    Situation s;
    s.CoachTypes[1] = ParseCoachKind(c.visitor);
    s.CoachTypes[2] = ParseCoachKind(c.home);
    EXPECT_EQ(PenaltyPauses(settings, s), c.pause) << c.preference << c.visitor << c.home;
  }
}

// Common starting position for the window tests: two human coaches, slot 1 with the ball, slot 2
// defending. A test changes only the fields its table is about, and since the fixture is built
// anew for each test, nothing carries over from one test to another.
class PlayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state = TwoTeamState();
    Situation& s = state->situation;
    s.OffenseSlot = 1;
    s.DefenseSlot = 2;
    s.CoachTypes[1] = CoachKind::Human;
    s.CoachTypes[2] = CoachKind::Human;
    // The passer's number shows up in the sack-fumble caption as "Last6's arm", so changing it
    // here means changing that expected text too.
    state->calls.Passer = 6;
    // The interceptor and the ball carrier get different names, so a caption that picks the wrong
    // one of the two cannot pass.
    LastPlay& p = state->lastPlay;
    p.InterceptorName = "Hawk";
    p.BallCarrierName = "Runner";
    p.ChallengeReversalChance = 40;
    // Both sides start with timeouts in hand, so a disabled timeout button in a test comes from
    // the coach, the role or a count the row lowers itself.
    s.TimeoutsLeft[1] = 3;
    s.TimeoutsLeft[2] = 3;
  }
  std::unique_ptr<ProgramState> state;
};

TEST_F(PlayWindowTest, EachSituationAsksTheHumanCoachAndStatesTheComputersChallenge) {
  struct Case {
    Review situation;
    int slot;
    const char* question;
    const char* statement;
  };
  // The slot is the side that gains if the ruling falls. With slot 1 on offence, the defence in
  // slot 2 disputes an incompletion that may have been an interception, while the offence disputes
  // a possible trap by the interceptor. The texts do not share one pattern: the question for
  // CatchNotTrapped leaves the team's name out, though its statement has it.
  const std::vector<Case> cases = {
      {Review::PossibleInterception, 2,
       "Hawk may have intercepted the pass. Beta challenge the ruling of an incomplete pass?",
       "Hawk may have intercepted the pass. Beta is challenging the ruling of an incomplete pass."},
      {Review::InterceptionTrapped, 1,
       "The pass may have touched the ground before being secured by Hawk. Alpha challenge the ruling of an "
       "intercepted pass?",
       "The pass may have touched the ground before being secured by Hawk. Alpha is challenging the ruling of an "
       "intercepted pass."},
      {Review::CatchNotTrapped, 1, "The pass may have been caught by Runner. Challenge the ruling of an incomplete pass?",
       "The pass may have been caught by Runner. Alpha is challenging the ruling of an incomplete pass."},
      {Review::CatchTrapped, 2,
       "The pass may have touched the ground before being secured by Runner. Beta challenge the ruling of a "
       "completed pass?",
       "The pass may have touched the ground before being secured by Runner. Beta is challenging the ruling of a "
       "completed pass."},
      {Review::RunShortOfTouchdown, 1,
       "The ball may have crossed the goal line. Alpha challenge the ruling that the ball was short of the endzone?",
       "The ball may have crossed the goal line. Alpha is challenging the ruling that the ball was short of the "
       "endzone."},
      {Review::RunBarelyTouchdown, 2,
       "The ball may not have crossed the goal line. Beta challenge the ruling of a touchdown?",
       "The ball may not have crossed the goal line. Beta is challenging the ruling of a touchdown."},
      {Review::FirstDownSpot, 2, "Beta challenge the spot of the ball?", "Beta is challenging the spot of the ball."},
      {Review::FumbleLost, 1,
       "Runner may have been down by contact. Alpha challenge the ruling of a fumble?",
       "Runner may have been down by contact. Alpha is challenging the ruling of a fumble."},
      {Review::SackFumble, 1,
       "Last6's arm may have been going forward. Alpha challenge the ruling of a fumble?",
       "Last6's arm may have been going forward. Alpha is challenging the ruling of a fumble."},
  };
  LastPlay& p = state->lastPlay;
  for (const Case& c : cases) {
    p.ChallengeSituation = c.situation;
    p.ChallengingSlot = c.slot;
    // Only the coach of the challenging side is switched, first human and then computer. The same
    // review must then turn from a question into a statement, with nothing else in the state
    // changed.
    state->situation.CoachTypes[c.slot] = CoachKind::Human;
    // A missing caption becomes "?", which matches no expected text, so the row fails with its
    // situation number and the loop goes on to the next.
    EXPECT_EQ(ChallengeCaption(*state).value_or("?"), c.question) << static_cast<int>(c.situation);
    state->situation.CoachTypes[c.slot] = CoachKind::Computer;
    // The waiting text is the same for all computer challenges, so it is appended here and the
    // table holds just the part that differs.
    EXPECT_EQ(ChallengeCaption(*state).value_or("?"), std::string(c.statement) + " Please wait..") << static_cast<int>(c.situation);
    state->situation.CoachTypes[c.slot] = CoachKind::Human;
  }
  // Without a review there is no caption at all, which is an empty optional and not an empty
  // string.
  p.ChallengeSituation = Review::None;
  EXPECT_FALSE(ChallengeCaption(*state).has_value());
  p.ChallengeSituation = Review::CatchTrapped;
  // The booth takes precedence: the situation is still CatchTrapped and the challenging coach is
  // human, yet the caption neither asks nor names a team.
  p.BoothReview = true;
  EXPECT_EQ(ChallengeCaption(*state).value_or("?"), "The replay booth is reviewing the last play, please wait..");
}

TEST_F(PlayWindowTest, OnlyAHumanCoachsOwnChallengeIsAnsweredAndCountedDown) {
  struct Case {
    Role role;
    int ownSlot;
    const char* coach;
    bool booth;
    bool answered;  // countdown and buttons
  };
  // The challenge belongs to slot 2 throughout. It is answered here if that coach is human, no
  // booth review is running and, in a network game, this machine plays slot 2. The host in slot 2
  // gets the buttons; the host in slot 1 does not.
  const std::vector<Case> cases = {
      {Role::Local, 0, "H", false, true},  {Role::Local, 0, "C", false, false}, {Role::Local, 0, "H", true, false},
      {Role::Host, 2, "H", false, true},   {Role::Host, 1, "H", false, false},  {Role::Client, 2, "H", false, true},
      {Role::Client, 1, "H", false, false}, {Role::Host, 2, "H", true, false},
  };
  LastPlay& p = state->lastPlay;
  p.ChallengeSituation = Review::CatchTrapped;
  p.ChallengingSlot = 2;
  for (const Case& c : cases) {
    state->switches = Switches(c.role, c.ownSlot);
    state->situation.CoachTypes[2] = ParseCoachKind(c.coach);
    p.BoothReview = c.booth;
    // Countdown and buttons are checked against the same expectation, so a change that lets one
    // run without the other shows up here.
    EXPECT_EQ(ChallengeCountdownRuns(*state), c.answered) << static_cast<int>(c.role) << c.ownSlot << c.coach;
    EXPECT_EQ(ChallengeButtonsEnabled(*state), c.answered) << static_cast<int>(c.role) << c.ownSlot << c.coach;
    // This answer ignores the network role. A host in slot 1 facing a human's challenge from slot
    // 2 therefore gets false both here and for the buttons: the review needs an answer, but this
    // machine may not give it.
    EXPECT_EQ(ChallengeReviewedWithoutAnswer(*state), c.booth || std::string(c.coach) == "C");
  }
}

TEST_F(PlayWindowTest, TheEnablementMatrix) {
  struct Case {
    const char* name;
    const char* visitor;   // coach of the offence (slot 1)
    const char* home;      // coach of the defence (slot 2)
    int timeouts1, timeouts2;
    int year;              // the offence's season
    Role role;
    int ownSlot;
    bool t1, t2, hurry, spike, slow;
  };
  // Each row differs from the first in the few fields its name tells. Timeouts follow their own
  // side's coach and count, while hurry-up, spike and slow-down follow the coach with the ball. In
  // a network game a machine gets only its own side's buttons, and slow-down is off for both
  // machines, even the one with the ball.
  const std::vector<Case> cases = {
      {"two humans", "H", "H", 3, 3, 2000, Role::Local, 0, true, true, true, true, true},
      {"computer defence", "H", "C", 3, 3, 2000, Role::Local, 0, true, false, true, true, true},
      {"computer offence", "C", "H", 3, 3, 2000, Role::Local, 0, false, true, false, false, false},
      {"no timeouts left", "H", "H", 0, 3, 2000, Role::Local, 0, false, true, true, true, true},
      {"season 1984: no spike", "H", "H", 3, 3, 1984, Role::Local, 0, true, true, true, false, true},
      {"season 1985: spike", "H", "H", 3, 3, 1985, Role::Local, 0, true, true, true, true, true},
      {"host with the ball", "H", "H", 3, 3, 2000, Role::Host, 1, true, false, true, true, false},
      {"host on defence", "H", "H", 3, 3, 2000, Role::Host, 2, false, true, false, false, false},
      {"client with the ball", "H", "H", 3, 3, 2000, Role::Client, 1, true, false, true, true, false},
      {"client on defence", "H", "H", 3, 0, 2000, Role::Client, 2, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    Situation& s = state->situation;
    s.CoachTypes[1] = ParseCoachKind(c.visitor);
    s.CoachTypes[2] = ParseCoachKind(c.home);
    s.TimeoutsLeft[1] = c.timeouts1;
    s.TimeoutsLeft[2] = c.timeouts2;
    // The year is set for slot 1 only, because the spike depends on the season of the team with
    // the ball. Between the rows for 1984 and 1985 nothing but the spike changes.
    state->teamSlots.SlotTeams[1].BaseYear = c.year;
    state->switches = Switches(c.role, c.ownSlot);
    // The buttons are computed afresh from the state on each call, so all the fields above must be
    // set before it.
    const ClockButtons b = ClockManagementButtons(*state);
    EXPECT_EQ(b.timeout[1], c.t1) << c.name;
    EXPECT_EQ(b.timeout[2], c.t2) << c.name;
    EXPECT_EQ(b.hurryUp, c.hurry) << c.name;
    EXPECT_EQ(b.spike, c.spike) << c.name;
    EXPECT_EQ(b.slowDown, c.slow) << c.name;
  }
}

TEST_F(PlayWindowTest, TheRunDownIsOfferedToTheSideWithTheBallUnder30Seconds) {
  struct Case {
    int seconds;
    int slot;
    bool offered;
  };
  // The limit is strict: 29 seconds qualifies, 30 does not, and an expired clock of 0 still does.
  // The last row repeats 29 seconds for slot 2, which is refused because slot 1 has the ball.
  for (const Case& c : std::vector<Case>{{29, 1, true}, {30, 1, false}, {0, 1, true}, {29, 2, false}}) {
    state->situation.QuarterClock = c.seconds;
    EXPECT_EQ(RunDownOffered(state->situation, c.slot), c.offered) << c.seconds << " " << c.slot;
  }
  // The second argument tells whether the clock is run down first. It must select a separate
  // action for each slot, since the action alone carries both the team and the run-down.
  EXPECT_EQ(TimeoutAction(1, false), ClockAction::Timeout1);
  EXPECT_EQ(TimeoutAction(2, false), ClockAction::Timeout2);
  EXPECT_EQ(TimeoutAction(1, true), ClockAction::RunDownTimeout1);
  EXPECT_EQ(TimeoutAction(2, true), ClockAction::RunDownTimeout2);
  // Fourth down refuses the spike, third down does not. This is a check of its own: the button
  // matrix above never sets a down.
  state->situation.Down = 4;
  EXPECT_TRUE(SpikeRefused(state->situation));
  state->situation.Down = 3;
  EXPECT_FALSE(SpikeRefused(state->situation));
}

TEST_F(PlayWindowTest, TheLabels) {
  Situation& s = state->situation;
  s.Down = 3;
  s.YardsToGo = 7;
  s.Quarter = 4;
  // The city is padded with blanks on purpose. The caption must trim them, or the count would
  // stand far from the name.
  state->teamSlots.SlotTeams[1].City = "Alpha     ";
  s.TimeoutsLeft[1] = 2;
  // The two blanks after the ordinal are part of the label.
  EXPECT_EQ(ClockDownText(s), "3rd  and 7");
  EXPECT_EQ(ClockQuarterText(s), "Quarter:4");
  EXPECT_EQ(TimeoutCaption(state->teamSlots, s, 1), "Timeout:Alpha(2 left)");
  struct Case {
    int seconds;
    const char* text;
  };
  // Seconds are filled to two digits and minutes are not, with one blank in front. For example 125
  // is 2 x 60 + 5 and reads " 2:05", while 9 reads " 0:09".
  for (const Case& c : std::vector<Case>{{125, " 2:05"}, {600, " 10:00"}, {9, " 0:09"}, {0, " 0:00"}})
    EXPECT_EQ(ClockTimeText(c.seconds), c.text);
}

TEST_F(PlayWindowTest, ThePaceWindowOffersOnlyTheChosenHumanSide) {
  struct Case {
    const char* name;
    int editSlot;
    const char* visitor;
    const char* home;
    Role role;
    int ownSlot;
    bool frame1, frame2;
  };
  // An edit slot of 0 offers both frames, 1 or 2 only that side's, and a computer's frame stays
  // off either way. In a network game the machine's own slot replaces the choice: the host in slot
  // 2 gets frame 2 although slot 1 was chosen.
  const std::vector<Case> cases = {
      {"no side chosen", 0, "H", "H", Role::Local, 0, true, true},
      {"visitor chosen", 1, "H", "H", Role::Local, 0, true, false},
      {"home chosen", 2, "H", "H", Role::Local, 0, false, true},
      {"computer home", 2, "H", "C", Role::Local, 0, false, false},
      {"computer visitor", 0, "C", "H", Role::Local, 0, false, true},
      {"network host", 1, "H", "H", Role::Host, 2, false, true},
      {"network client", 0, "H", "H", Role::Client, 1, true, false},
  };
  for (const Case& c : cases) {
    state->flow.PaceEditSlot = c.editSlot;
    state->situation.CoachTypes[1] = ParseCoachKind(c.visitor);
    state->situation.CoachTypes[2] = ParseCoachKind(c.home);
    state->switches = Switches(c.role, c.ownSlot);
    // The result is indexed by slot, 1 for the visitor and 2 for the home side, like the coach
    // types set above.
    const PerSlot<bool> on = PaceFramesEnabled(*state);
    EXPECT_EQ(on[1], c.frame1) << c.name;
    EXPECT_EQ(on[2], c.frame2) << c.name;
  }
  // An enabled frame is not yet an editable one. With no side chosen the first row above enables
  // both frames, but neither slot may be edited until the edit slot names it.
  state->flow.PaceEditSlot = 0;
  EXPECT_FALSE(PaceEditable(state->flow, 1));
  EXPECT_FALSE(PaceEditable(state->flow, 2));
}

// The other machine's decisions: only into the window that waits for it, only for what
// that machine's coach owns.
TEST(PeerDecisions, APenaltyOrChallengeComesOnlyFromTheMachineThatOwnsIt) {
  struct Case {
    const char* name;
    Role role;
    int ownSlot;
    WaitingWindow waiting;
    int ownerSlot;
    bool booth;
    bool penalty, challenge;
  };
  // This machine plays ownSlot, so the peer plays the other one. A host in slot 1 accepts a
  // penalty decision for slot 2, but not one for its own slot 1. An owner of 0 belongs to neither
  // machine and is refused. A booth review blocks the challenge answer even when the client's side
  // owns it.
  const std::vector<Case> cases = {
      {"host, client owns it", Role::Host, 1, WaitingWindow::Penalty, 2, false, true, false},
      {"host, own decision", Role::Host, 1, WaitingWindow::Penalty, 1, false, false, false},
      {"client, host owns it", Role::Client, 2, WaitingWindow::Penalty, 1, false, true, false},
      {"no window waits", Role::Host, 1, WaitingWindow::None, 2, false, false, false},
      {"another window waits", Role::Host, 1, WaitingWindow::Clock, 2, false, false, false},
      {"not a network game", Role::Local, 0, WaitingWindow::Penalty, 2, false, false, false},
      {"challenge by the client", Role::Host, 1, WaitingWindow::Challenge, 2, false, false, true},
      {"challenge by the host's side", Role::Host, 1, WaitingWindow::Challenge, 1, false, false, false},
      {"booth review", Role::Host, 1, WaitingWindow::Challenge, 2, true, false, false},
      {"no owner", Role::Host, 1, WaitingWindow::Penalty, 0, false, false, false},
  };
  for (const Case& c : cases) {
    const GameSwitches w = Switches(c.role, c.ownSlot);
    // Both questions are put to every row, so a waiting penalty window is also shown not to let a
    // challenge answer through, and the other way round.
    EXPECT_EQ(PeerMayDecidePenalty(w, c.waiting, c.ownerSlot), c.penalty) << c.name;
    EXPECT_EQ(PeerMayAnswerChallenge(w, c.waiting, c.ownerSlot, c.booth), c.challenge) << c.name;
  }
}

// The codes the two machines exchange keep their letters, and a stray code names no action.
TEST(PeerDecisions, ClockActionsTravelAsTheirOneLetterCodes) {
  // Both machines must read these letters alike, so changing one breaks play between two machines
  // that do not share the change.
  const std::pair<ClockAction, char> codes[] = {
      {ClockAction::None, 'N'},  {ClockAction::Timeout1, '1'},        {ClockAction::Timeout2, '2'},
      {ClockAction::HurryUp, '3'}, {ClockAction::RunDownTimeout1, '8'}, {ClockAction::RunDownTimeout2, '9'},
      {ClockAction::Spike, '4'},   {ClockAction::SlowDown, '5'},        {ClockAction::Ask, 'T'},
  };
  for (const auto& [action, code] : codes) {
    // Checked in both directions, which also shows that no two actions share a letter: a shared
    // one could be turned back into only one of them.
    EXPECT_EQ(ClockActionCode(action), code);
    EXPECT_EQ(ClockActionOfCode(std::string(1, code)), action) << code;
  }
  // "22" and "N " begin with a valid code, so the whole text has to be compared and not its first
  // character. Small "n" is no substitute for "N", and the empty text must be handled before any
  // character is read.
  for (const char* stray : {"", "7", "n", "22", "N "}) EXPECT_EQ(ClockActionOfCode(stray), std::nullopt) << stray;
}

TEST(PeerDecisions, ClockCodesOnlyForTheOtherMachinesOwnTimeoutsAndBall) {
  struct Case {
    const char* name;
    int peerSlot;  // the slot the other machine plays (this machine is the host)
    int offense;
    int peerTimeouts;
    WaitingWindow waiting;
    const char* code;
    bool allowed;
  };
  // Take a peer in slot 2. On defence it may send "2" while it has a timeout left, but not "1",
  // which names the other team's. The run-down "9" also needs the ball, and "8" stays refused even
  // with it. "5" and "T" are valid codes for real actions and are still refused from a peer, so
  // decoding a code is not the same as allowing it.
  const std::vector<Case> cases = {
      {"nothing", 2, 1, 3, WaitingWindow::Clock, "N", true},
      {"own timeout on defence", 2, 1, 3, WaitingWindow::Clock, "2", true},
      {"the other team's timeout", 2, 1, 3, WaitingWindow::Clock, "1", false},
      {"own timeout, none left", 2, 1, 0, WaitingWindow::Clock, "2", false},
      {"run-down without the ball", 2, 1, 3, WaitingWindow::Clock, "9", false},
      {"run-down with the ball", 2, 2, 3, WaitingWindow::Clock, "9", true},
      {"run-down for the other team", 2, 2, 3, WaitingWindow::Clock, "8", false},
      {"hurry-up with the ball", 2, 2, 3, WaitingWindow::Clock, "3", true},
      {"hurry-up without the ball", 2, 1, 3, WaitingWindow::Clock, "3", false},
      {"spike with the ball", 1, 1, 3, WaitingWindow::Clock, "4", true},
      {"spike without the ball", 1, 2, 3, WaitingWindow::Clock, "4", false},
      {"slow-down is not offered", 2, 2, 3, WaitingWindow::Clock, "5", false},
      {"the window's own request", 2, 2, 3, WaitingWindow::Clock, "T", false},
      {"unknown code", 2, 2, 3, WaitingWindow::Clock, "7", false},
      {"two characters", 2, 2, 3, WaitingWindow::Clock, "22", false},
      {"empty", 2, 2, 3, WaitingWindow::Clock, "", false},
      {"window not waiting", 2, 1, 3, WaitingWindow::None, "2", false},
      {"penalty window waiting", 2, 1, 3, WaitingWindow::Penalty, "N", false},
  };
  for (const Case& c : cases) {
    // The host takes the slot the peer does not have: for peerSlot 2 it plays slot 1 and the
    // client slot 2.
    const GameSwitches w = Switches(Role::Host, 3 - c.peerSlot);
    Situation s;
    s.OffenseSlot = c.offense;
    s.DefenseSlot = 3 - c.offense;
    s.TimeoutsLeft[c.peerSlot] = c.peerTimeouts;
    // The host's own side always has timeouts here, so a refused "1" is refused for belonging to
    // the wrong team and not for want of a timeout.
    s.TimeoutsLeft[3 - c.peerSlot] = 3;
    const std::optional<ClockAction> action = AllowedPeerClockAction(w, c.waiting, c.code, s);
    EXPECT_EQ(action.has_value(), c.allowed) << c.name;
    // An allowed code must come back as the action it names, not merely as some action. The check
    // on the optional comes first because reading an empty one is undefined.
    if (action) { EXPECT_EQ(ClockActionCode(*action), c.code[0]) << c.name; }
  }
  // Outside a network game nothing comes from another machine.
  Situation s;
  s.TimeoutsLeft[1] = 3;
  // "N" is accepted from a peer in the first row above, so the refusal here comes from the
  // switches, which name neither a host nor a client.
  EXPECT_FALSE(AllowedPeerClockAction(GameSwitches{}, WaitingWindow::Clock, "N", s));
}

}  // namespace
}  // namespace tolvane::test
