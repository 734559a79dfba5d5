// The play-call dispatcher: offensive and defensive choices, refusals, and the check of an
// offensive call against its ball carrier.
#include <gtest/gtest.h>

#include <functional>

#include "core/game/dispatcher.hpp"
#include "core/game/playbox.hpp"
#include "support/game_doubles.hpp"
#include "support/phase_words.hpp"
#include "support/temp_folder.hpp"
#include "support/defense_words.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Each test starts from a new two-team state with human coaches on both sides and the offence to
// call. Call() sends a menu choice through PlayCalled, and the tests then read the calls it set,
// the phase it moved to, the play counters of the test routines and the recorded messages. No play
// is simulated here.
struct DispatcherTest : ::testing::Test {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
  // This reference points into *state, and members are initialised in declaration order, so it has
  // to stay below state.
  SilentMessages& shown = state->silentMessages;
  DispatcherTest() {
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    // The state holds only a pointer to the routines, so a test that puts its own in place must
    // keep them alive for as long as it makes calls.
    state->playRoutines = &routines;
    state->situation.CoachTypes[1] = CoachKind::Human;
    state->situation.CoachTypes[2] = CoachKind::Human;
    state->switches.GameInProgress = true;
    state->switches.GameStarted = true;
    state->situation.PlayCallMode = PlayPhase::Offense;
    // From 60 yards out the deep calls clear their limits of 10 and 20 yards, while the fade and
    // the safety would be refused. Tests of those limits set their own distance.
    state->situation.YardsToGoal = 60;
    state->calls.StrongSide = FieldSide::Left;
  }
  // The number is read according to the current phase: 1 is a random run in Offense, a ball
  // carrier in OffensePlayer and the kick in ExtraPoint. Call() does not set the phase, and an
  // accepted choice moves it on, so a test making several separate calls has to set it back
  // itself.
  void Call(int choice) {
    state->situation.PlayChoice = choice;
    PlayCalled(*state);
  }
  // With no message recorded this gives an empty text, so a missing refusal fails as a plain
  // mismatch instead of calling back() on an empty list.
  std::string LastMessage() const { return shown.shown.empty() ? "" : shown.shown.back().text; }
};

// Calls are written as words and turned into enum values by the test helpers. An empty route is
// still compared, as no route; only an empty side is skipped.
struct OffenceCase {
  int choice;
  const char* call;
  const char* route;
  const char* side;  // "" = not checked
};

TEST_F(DispatcherTest, OffensiveChoicesSetTheirCalls) {
  const OffenceCase cases[] = {
      {2, "DIVE", "", ""},           {3, "DRAW", "", ""},           {4, "TRAP", "", "L"},
      {5, "TRAP", "", "R"},          {6, "OFFTACKLE", "", "L"},     {7, "OFFTACKLE", "", "R"},
      {9, "SWEEP", "", "L"},         {10, "SWEEP", "", "R"},        {11, "PITCH", "", "L"},
      {12, "PITCH", "", "R"},        {13, "STRETCH", "", "L"},      {14, "BOOTLEG", "", ""},
      {16, "SHORT", "CROSS", ""},    {17, "SHORT", "SLANT", ""},    {18, "SHORT", "HITCH", ""},
      {19, "SHORT", "OUT", ""},      {20, "SHORT", "FLAT", ""},     {21, "SCREEN", "", ""},
      {23, "MEDIUM", "CROSS", ""},   {24, "MEDIUM", "SLANT", ""},   {25, "MEDIUM", "HITCH", ""},
      {26, "MEDIUM", "OUT", ""},     {27, "MEDIUM", "STRAIGHT", ""}, {28, "MEDIUM", "SEAM", ""},
      {29, "MEDIUM", "ISOLATE", ""}, {31, "LONG", "CROSS", ""},     {32, "LONG", "SLANT", ""},
      {33, "LONG", "HITCH", ""},     {34, "LONG", "OUT", ""},       {35, "LONG", "STRAIGHT", ""},
      {36, "BOMB", "POST", ""},      {37, "BOMB", "FLY", ""},       {39, "HAILMARY", "", ""},
      {40, "FLEAFLKR", "", ""},      {41, "ENDAROUND", "", ""},     {42, "REVERSE", "", ""},
      {43, "OVERTOP", "", ""},       {44, "QBKNEEL", "", ""},       {45, "DELAYDRAW", "", ""},
      {46, "DOUBLEREV", "", ""},     {47, "TRICKPASS", "", ""},     {49, "SHORT", "SHOVEL", ""},
      {50, "MEDIUM", "LADDER", ""},  {51, "DIRECTSNAP", "", ""},
  };
  for (const auto& c : cases) {
    // The case before left the phase at OffensePlayer, where this choice would be taken as the
    // number of a ball carrier.
    state->situation.PlayCallMode = PlayPhase::Offense;
    // Without clearing call and route, a choice that sets nothing could pass on the values of the
    // case before: after 23 the call is already MEDIUM, which is also what 24 expects.
    state->calls.PlayCall = OffenseCall::None;
    state->calls.PassRoute = Route::None;
    Call(c.choice);
    SCOPED_TRACE(c.choice);
    EXPECT_EQ(state->calls.PlayCall, test::CallOf(c.call));
    EXPECT_EQ(state->calls.PassRoute, test::RouteOf(c.route));
    if (*c.side) {
      EXPECT_EQ(state->calls.RunSide, test::SideOf(c.side));
    }
    // An offensive choice only opens the carrier menu. The play runs after the defence has chosen
    // too, so the play count must still be 0.
    EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::OffensePlayer);
    EXPECT_EQ(routines.plays, 0);
  }
}

TEST_F(DispatcherTest, RandomChoicesFollowTheirDraws) {
  // Choice 1: 1..2 dive, 3..4 trap, 5 draw, else off tackle; then the side.
  const std::pair<int, const char*> runs[] = {{2, "DIVE"}, {3, "TRAP"}, {5, "DRAW"}, {6, "OFFTACKLE"}};
  for (const auto& [draw, call] : runs) {
    state->situation.PlayCallMode = PlayPhase::Offense;
    // The scripted draws must stand in the order the dispatcher makes them: first the play out of
    // 10, then the side out of 2, where 1 is left and 2 is right.
    state->rng.ScriptNumber(draw, 10);
    state->rng.ScriptNumber(1, 2);
    Call(1);
    EXPECT_EQ(state->calls.PlayCall, test::CallOf(call));
    EXPECT_EQ(state->calls.RunSide, FieldSide::Left);
  }
  state->situation.PlayCallMode = PlayPhase::Offense;
  state->rng.ScriptNumber(4, 10);
  state->rng.ScriptNumber(2, 2);
  Call(8);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Pitch);
  EXPECT_EQ(state->calls.RunSide, FieldSide::Right);
  // Choice 15: a short route, and one time in twenty a screen.
  state->situation.PlayCallMode = PlayPhase::Offense;
  // The draw does not follow the menu order: 4 out of 5 gives the flat route, which is the fifth
  // short route in the menu (choices 16 to 20).
  state->rng.ScriptNumber(4, 5);
  state->rng.ScriptNumber(2, 20);
  Call(15);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Short);
  EXPECT_EQ(state->calls.PassRoute, Route::Flat);
  state->situation.PlayCallMode = PlayPhase::Offense;
  state->rng.ScriptNumber(4, 5);
  // The route draw is the same 4 as before, but a 1 out of 20 turns the call into a screen, and
  // the route already drawn must be dropped again.
  state->rng.ScriptNumber(1, 20);
  Call(15);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Screen);
  EXPECT_EQ(state->calls.PassRoute, Route::None);
  // Choice 30: a long pass on a drawn route.
  state->situation.PlayCallMode = PlayPhase::Offense;
  // Ten numbers are shared among the long routes, so the draw is not a route's menu position: 7
  // gives the out, which is the fourth long route in the menu.
  state->rng.ScriptNumber(7, 10);
  Call(30);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Long);
  EXPECT_EQ(state->calls.PassRoute, Route::Out);
  // Choice 48: the quarterback option.
  state->situation.PlayCallMode = PlayPhase::Offense;
  state->rng.ScriptNumber(2, 2);
  Call(48);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Pitch);
  // The option is called as a pitch, just like choices 11 and 12; only this flag tells them apart.
  EXPECT_TRUE(state->calls.QbOptionPlay);
}

struct DistanceCase {
  int choice;
  int yardsToGoal;
  const char* phase;
  bool refused;
};

TEST_F(DispatcherTest, DistanceRulesRefuseDeepCallsNearTheGoal) {
  // The rows sit on both sides of each limit. A long pass is allowed at 10 and refused at 9, a
  // bomb allowed at 20 and refused at 19. The fade runs the other way: refused at 20, allowed at
  // 19. On a two-point try from the 2 the long pass is refused as well.
  const DistanceCase cases[] = {
      {31, 10, "OFFENSE", false},          {31, 9, "OFFENSE", true},  {36, 20, "OFFENSE", false},
      {36, 19, "OFFENSE", true},           {39, 19, "OFFENSE", true}, {40, 19, "OFFENSE", true},
      {31, 2, "EXTRAPOINTOFFENSE", true},  {38, 20, "OFFENSE", true}, {38, 19, "OFFENSE", false},
  };
  for (const auto& c : cases) {
    // Choice and distance in one number: 31009 is choice 31 from 9 yards.
    SCOPED_TRACE(c.choice * 1000 + c.yardsToGoal);
    // The check below takes an empty list to mean an accepted call, so messages of earlier cases
    // must be gone.
    shown.shown.clear();
    state->situation.PlayCallMode = test::PhaseOf(c.phase);
    state->situation.YardsToGoal = c.yardsToGoal;
    Call(c.choice);
    const std::string expected = std::string(c.phase) == "OFFENSE" ? "OFFPLAYER" : "EXTRAPOINTOFFPLAYER";
    // A refusal leaves the phase as it was, so the coach can choose again. An accepted call goes
    // to the carrier menu of its own kind, which for a two-point try is a separate phase.
    EXPECT_EQ(state->situation.PlayCallMode, test::PhaseOf(c.refused ? std::string(c.phase) : expected));
    EXPECT_EQ(shown.shown.empty(), !c.refused);
    if (c.choice == 38 && c.refused) {
      EXPECT_EQ(LastMessage(), "You must be inside the 20 for the fade!");
    }
    if (c.choice == 31 && c.refused) {
      EXPECT_EQ(LastMessage(), "You must be outside the 10 for a 'long' pass!");
    }
  }
}

TEST_F(DispatcherTest, SafetyIsOfferedOnlyFromTheOwnTwenty) {
  // With 79 yards to go the ball is on the own 21, one yard too far; 80 is the own 20 and the
  // first spot where the safety is offered.
  state->situation.YardsToGoal = 79;
  Call(52);
  EXPECT_EQ(LastMessage(), "Not available past the 20!");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  state->situation.YardsToGoal = 80;
  Call(52);
  // The question is recorded like any other message and needs no person to answer it; the call
  // then goes through.
  EXPECT_EQ(shown.shown.back().title, "Take Safety?");
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::TakeSafety);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::OffensePlayer);
}

TEST_F(DispatcherTest, ShotgunRefusesInsideRunsBeforeTheCarrierMenu) {
  state->calls.ShotgunOption = true;
  Call(2);
  EXPECT_EQ(LastMessage(), "Illegal play from the shotgun!");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  // The refusal rejects the play, not the option: the shotgun stays chosen for the next call.
  EXPECT_TRUE(state->calls.ShotgunOption);
  // A sweep passes the dispatcher; the check turns the shotgun off.
  Call(9);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::OffensePlayer);
  // Set again so that the check below shows the carrier step turning it off, whatever the sweep
  // call itself did to it.
  state->calls.ShotgunOption = true;
  Call(1);  // ball carrier: the back in place 1
  EXPECT_FALSE(state->calls.ShotgunOption);
  EXPECT_FALSE(state->calls.IllegalPlayCall);
  // A legal carrier completes the offensive call and hands the choice to the defence.
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Defense);
}

TEST_F(DispatcherTest, PuntAsksOffFourthDownAndNotInCollegeOvertime) {
  state->situation.Down = 4;
  Call(53);
  EXPECT_TRUE(shown.shown.empty());
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Punt);
  state->situation.PlayCallMode = PlayPhase::Offense;
  state->situation.Down = 3;
  // Off fourth down the punt is only questioned, not forbidden: the message appears and the phase
  // still moves to Punt.
  Call(53);
  EXPECT_EQ(shown.shown.back().text, "Punt, it's not 4th down?");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Punt);
  state->situation.PlayCallMode = PlayPhase::Offense;
  state->rules.LeagueType = LeagueKind::College;
  // The fifth quarter is overtime. With the college rules the punt is then refused and the phase
  // stays at Offense.
  state->situation.Quarter = 5;
  Call(53);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
}

TEST_F(DispatcherTest, FieldGoalRangeFollowsTheKickerAndTheRulesYear) {
  state->situation.Down = 4;
  state->situation.YardsToGoal = 40;
  state->teamSlots.PlayerStats(StatKind::RealLife, 1, 11).FieldGoalLong = 50;  // range 55
  Call(54);
  // The kick is 17 yards longer than the distance to the goal line: 40 + 17 = 57, beyond the range
  // of 50 + 5 = 55.
  EXPECT_EQ(state->flow.FieldGoalDistance, 57);
  EXPECT_EQ(LastMessage(), "Last11 is out of range - maximum of 55 yards.");
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  state->rules.RulesYear = 1973;
  Call(54);
  // Under the 1973 rules only 7 yards are added, 40 + 7 = 47, so the same kicker is now within his
  // 55.
  EXPECT_EQ(state->flow.FieldGoalDistance, 47);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::FieldGoal);
  state->teamSlots.PlayerStats(StatKind::RealLife, 1, 11).FieldGoalLong = 30;
  state->situation.PlayCallMode = PlayPhase::Offense;
  Call(54);
  // A longest kick of 30 would give 30 + 5 = 35 by the same sum, but the range does not drop below
  // 49 here.
  EXPECT_EQ(state->flow.KickerRange, 49);
}

// Records the calls as the play sees them, before the per-play reset clears them.
class CaptureRoutines : public test::StandInRoutines {
 public:
  // Called in the middle of PlayCalled, so it can copy values that are no longer there once Call()
  // returns.
  std::function<void(ProgramState&)> onPlay;
  void RunPlay(ProgramState& s) override {
    ++plays;
    // The hook is optional; calling an empty std::function would throw.
    if (onPlay) onPlay(s);
    // Leaving the Defense phase here tells a play that ran from a refused call, which stays in
    // Defense.
    s.situation.PlayCallMode = PlayPhase::Offense;
  }
};

// The platoon is the defensive line-up on the field, and it decides whether a choice is allowed:
// RUN is fine with platoon 6 and refused with 3. In refused rows the depth is empty and not
// compared, since no play sees it.
struct DefenceCase {
  int choice;
  int platoon;
  const char* call;
  const char* depth;
  bool refused;
};

TEST_F(DispatcherTest, DefensiveChoicesAndPlatoonRefusals) {
  const DefenceCase cases[] = {
      {1, 1, "BASIC", "NORMAL", false},     {2, 1, "KEY", "NORMAL", false},      {3, 1, "DOUBLE", "NORMAL", false},
      {4, 6, "RUN", "NORMAL", false},       {4, 3, "RUN", "", true},             {5, 3, "PASS", "NORMAL", false},
      {5, 6, "PASS", "", true},             {6, 6, "GOALLINE", "TIGHT", false},  {6, 3, "GOALLINE", "", true},
      {7, 4, "PREVENT", "VERYDEEP", false}, {7, 7, "PREVENT", "", true},         {10, 1, "PASS", "TIGHT", false},
      {11, 1, "PASS", "SHORT", false},      {12, 1, "PASS", "DEEP", false},      {13, 5, "PASS", "VERYDEEP", false},
      {13, 6, "PASS", "", true},            {14, 1, "RUN", "NORMAL", false},     {15, 5, "RUN", "", true},
      {99, 1, "BASIC", "NORMAL", false},
  };
  CaptureRoutines capture;
  std::string seenDepth;
  // The depth has to be read during the play, because the reset after it clears the per-play
  // calls.
  capture.onPlay = [&](ProgramState& s) { seenDepth = CoverDepthWord(s.calls.CoverageDepth); };
  state->playRoutines = &capture;
  for (const auto& c : cases) {
    // Choice and platoon in one number: 135 is choice 13 with platoon 5.
    SCOPED_TRACE(c.choice * 10 + c.platoon);
    shown.shown.clear();
    capture.plays = 0;
    seenDepth.clear();
    state->situation.PlayCallMode = PlayPhase::Defense;
    state->situation.DefenseLineupNumber = c.platoon;
    // Put back so that a depth chosen in an earlier row, such as TIGHT from the goal-line defence,
    // cannot carry over into a row that expects NORMAL.
    state->calls.CoverageDepth = CoverDepth::Normal;
    // An accepted defensive choice runs the play at once, so an offensive call has to be in place
    // before it.
    state->calls.PlayCall = OffenseCall::Dive;
    Call(c.choice);
    // The call is set even when it is refused, so a refusal shows in the message, the phase and
    // the play count, not in an empty call. The unknown choice 99 falls back to BASIC.
    EXPECT_EQ(state->calls.DefenseCall, test::PlayOf(c.call));
    if (c.refused) {
      ASSERT_FALSE(shown.shown.empty());
      EXPECT_EQ(shown.shown.back().title, "Illegal Defense!");
      EXPECT_EQ(capture.plays, 0);
      EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Defense);
    } else {
      EXPECT_EQ(capture.plays, 1);
      EXPECT_EQ(seenDepth, c.depth);
    }
  }
}

TEST_F(DispatcherTest, GoalLineClearsBlitzersAndBlitzChoicesMarkOne) {
  CaptureRoutines capture;
  // Starting at -1 makes the test fail if the play never ran; a start at 0 would look like cleared
  // blitzers.
  int blitzers = -1, marked = -1;
  capture.onPlay = [&](ProgramState& s) {
    blitzers = s.calls.BlitzerCount;
    marked = s.calls.BlitzingPlayers[17];
  };
  state->playRoutines = &capture;
  state->situation.PlayCallMode = PlayPhase::Defense;
  state->situation.DefenseLineupNumber = 6;
  state->calls.BlitzingPlayers[16] = 1;
  // Marks and count are set together, since a coach who picked blitzers by hand leaves both behind
  // before he turns to the goal-line defence.
  state->calls.BlitzerCount = 1;
  Call(6);
  EXPECT_EQ(blitzers, 0);
  state->situation.PlayCallMode = PlayPhase::Defense;
  state->situation.DefenseLineupNumber = 1;
  // Choice 8 sends the best blitzer, so he is named beforehand; the play must then see exactly him
  // marked and a count of 1.
  state->calls.BestBlitzer = 17;
  Call(8);
  EXPECT_EQ(blitzers, 1);
  EXPECT_EQ(marked, 1);
}

TEST_F(DispatcherTest, NoneMarkersAreClearedWhenTheDefenceIsTaken) {
  CaptureRoutines capture;
  DefensivePlay seenCall = DefensivePlay::None;
  int seenKey = -1, seenDouble = -1, seenTriple = -1;
  capture.onPlay = [&](ProgramState& s) {
    seenCall = s.calls.DefenseCall;
    seenKey = s.calls.KeyedPlayer;
    seenDouble = s.calls.DoubledReceivers[2];
    seenTriple = s.calls.TripleCoveredReceiver;
  };
  state->playRoutines = &capture;
  state->situation.PlayCallMode = PlayPhase::Defense;
  // A delay by the offence overrides the defence: the choice below is the key, yet the play sees
  // Delay.
  state->calls.PlayCall = OffenseCall::Delay;
  state->calls.KeyedPlayer = 999;
  state->calls.DoubledReceivers[1] = 999;
  // The second doubled receiver is a real player, but with 999 in the first place he is dropped
  // too and arrives as 0.
  state->calls.DoubledReceivers[2] = 4;
  state->calls.TripleCoveredReceiver = 999;
  Call(2);
  EXPECT_EQ(seenCall, DefensivePlay::Delay);
  EXPECT_EQ(seenKey, 0);
  EXPECT_EQ(seenDouble, 0);
  EXPECT_EQ(seenTriple, 0);
}

TEST_F(DispatcherTest, KickingPhasesAdvanceAndRunTheirPlays) {
  state->situation.PlayCallMode = PlayPhase::Kickoff;
  // Kicks take two choices: the kicking side's call moves to the return phase, and the return
  // side's choice then runs the play.
  Call(4);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::KickOnside);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::KickReturn);
  Call(2);
  EXPECT_TRUE(state->calls.WatchOnsideCall);
  EXPECT_EQ(routines.kickoffs, 1);

  state->situation.PlayCallMode = PlayPhase::Punt;
  // Choice 5 in the punt menu goes back to the offensive menu without punting. The same number in
  // the return phase below is a return choice and runs the punt.
  Call(5);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Offense);
  state->situation.PlayCallMode = PlayPhase::Punt;
  Call(2);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::PuntSideline);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::PuntReturn);
  Call(5);
  EXPECT_EQ(routines.punts, 1);

  state->situation.PlayCallMode = PlayPhase::FieldGoal;
  Call(1);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::FieldGoalReturn);
  Call(1);
  EXPECT_EQ(state->calls.FieldGoalDefenseCall, FieldGoalDefense::Block);
  EXPECT_EQ(routines.fieldGoals, 1);
  // A fake runs as a scrimmage play.
  state->situation.PlayCallMode = PlayPhase::FieldGoal;
  Call(3);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::FakeRunKicker);
  // The defence still answers in the field-goal phase, but the fake goes through RunPlay: plays
  // rises to 1 while fieldGoals stays at the 1 from the real kick above.
  Call(2);
  EXPECT_EQ(routines.plays, 1);
  EXPECT_EQ(routines.fieldGoals, 1);
}

TEST_F(DispatcherTest, TryChoicesKickOrGoForTwo) {
  state->situation.PlayCallMode = PlayPhase::ExtraPoint;
  Call(2);
  EXPECT_EQ(state->situation.TryState, Try::TwoPoint);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::ExtraPointOffense);
  // Going for two also moves the ball to the 2 and makes the distance to gain equal to it.
  EXPECT_EQ(state->situation.YardsToGoal, 2);
  EXPECT_EQ(state->situation.YardsToGo, 2);

  state->situation.PlayCallMode = PlayPhase::ExtraPoint;
  Call(1);
  // The kicked try has no return phase: it runs straight away and the kickoff follows.
  EXPECT_EQ(routines.tries, 1);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::Kickoff);

  // From the third college overtime possession on, the kick is taken as a try for two.
  state->rules.LeagueType = LeagueKind::College;
  state->situation.Quarter = 6;
  state->situation.PlayCallMode = PlayPhase::ExtraPoint;
  state->situation.OvertimePossessions[state->situation.OffenseSlot] = 3;
  Call(1);
  EXPECT_EQ(state->situation.PlayCallMode, PlayPhase::ExtraPointOffense);
}

// ---- ValidatePlayCall ----------------------------------------------------------------

struct CheckCase {
  const char* call;
  const char* route;
  // A place in the line-up, not a player number; the test looks up who stands there.
  int carrierPlace;
  const char* carrierPosition;  // position given to the carrier; "" = as in the line-up
  int formation;
  bool illegal;
  // 1 for a run, 2 for a pass. Illegal rows hold 0, which is not compared.
  int kind;
};

TEST_F(DispatcherTest, PlayCallCheckByCarrierAndFormation) {
  // Legality hangs on call, place, position and formation together. A reverse by place 1 is
  // illegal in formation 0 but legal in 2; a pitch to place 3 is illegal in 0 but legal in 5. A
  // dual position counts by its place: an RB-WR may take a dive at place 2 but not at place 4.
  const CheckCase cases[] = {
      {"SHORT", "SHOVEL", 1, "", 0, false, 2},     {"SHORT", "SHOVEL", 3, "", 0, true, 0},
      {"DOUBLEREV", "", 3, "", 0, false, 1},       {"DOUBLEREV", "", 1, "", 0, true, 0},
      {"DOUBLEREV", "", 1, "QB-RB", 0, true, 0},   {"REVERSE", "", 3, "", 0, false, 1},
      {"REVERSE", "", 1, "", 0, true, 0},          {"REVERSE", "", 1, "", 2, false, 1},
      {"ENDAROUND", "", 3, "QB-RB", 0, true, 0},   {"DRAW", "", 3, "", 0, true, 0},
      {"DRAW", "", 5, "TE-WR", 0, true, 0},        {"DRAW", "", 1, "", 0, false, 1},
      {"DIRECTSNAP", "", 1, "", 0, false, 1},      {"DIRECTSNAP", "", 3, "", 0, true, 0},
      {"PITCH", "", 3, "", 0, true, 0},            {"PITCH", "", 3, "", 5, false, 1},
      {"PITCH", "", 6, "", 0, true, 0},            {"DIVE", "", 4, "RB-WR", 0, true, 0},
      {"DIVE", "", 2, "RB-WR", 0, false, 1},       {"SWEEP", "", 5, "", 0, true, 0},
      {"SHORT", "SLANT", 6, "", 0, true, 0},       {"SHORT", "SLANT", 3, "", 0, false, 2},
      {"SHORT", "SLANT", 1, "", 5, true, 0},       {"DIVE", "", 1, "", 2, true, 0},
      {"DIVE", "", 6, "", 2, false, 1},            {"PITCH", "", 1, "", 5, true, 0},
      {"QBKNEEL", "", 3, "", 0, false, 1},         {"DELAYDRAW", "", 3, "", 0, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.carrierPlace) + " " + c.carrierPosition);
    // A new state per row, because a position given to a carrier would otherwise stay: the QB-RB
    // put at place 1 for a double reverse would still be there for the plain reverse rows that
    // follow.
    auto fresh = test::TwoTeamState();
    ProgramState& s = *fresh;
    s.playRoutines = &routines;
    const int carrier = OffensePlayerAt(s, c.carrierPlace);
    if (*c.carrierPosition) s.teamSlots.Players(1, carrier).OffensePosition = c.carrierPosition;
    // The check works from codes read out of the position texts, so they must be read again after
    // the text changes and before ValidatePlayCall.
    ReadPositionCodes(s.teamSlots, 1, carrier);
    s.calls.PlayCall = test::CallOf(c.call);
    s.calls.PassRoute = test::RouteOf(c.route);
    s.calls.BallCarrier = carrier;
    s.situation.SpecialFormation = c.formation;
    ValidatePlayCall(s);
    EXPECT_EQ(s.calls.IllegalPlayCall, c.illegal);
    if (!c.illegal) {
      EXPECT_EQ(s.calls.PlayKind, c.kind);
    }
  }
}

TEST_F(DispatcherTest, ReverseBySplitWideBackIsLegal) {
  state->calls.PlayCall = OffenseCall::Reverse;
  state->calls.BallCarrier = 1;
  // In the table above a reverse by the back in place 1 is illegal; being marked as split wide is
  // what makes him eligible here.
  state->calls.RbWideFlags[1] = 1;
  state->calls.RbWidePlayers[1] = 1;
  ValidatePlayCall(*state);
  EXPECT_FALSE(state->calls.IllegalPlayCall);
  // ... but a split-wide back may not run from an empty backfield.
  state->calls.PlayCall = OffenseCall::Sweep;
  state->situation.SpecialFormation = 2;
  ValidatePlayCall(*state);
  EXPECT_TRUE(state->calls.IllegalPlayCall);
  // The refusal says why.
  EXPECT_EQ(LastMessage(), "Illegal play for this player\n\nFrom this formation only the quarterback runs with the ball.");
}

TEST_F(DispatcherTest, TrickPassIsNamedByItsThrowerAndNeverThrownToHim) {
  const std::pair<int, const char*> cases[] = {{6, "DOUBLEPASS"}, {1, "RBPASS"}, {3, "WRPASS"}};
  for (const auto& [place, call] : cases) {
    state->situation.PlayCallMode = PlayPhase::Offense;
    Call(47);
    // For places 1 and 3 the redraw is not scripted, so the test can only ask that the receiver
    // differs from the passer, not who he is.
    state->rng.ScriptNumber(place == 6 ? 1 : place, 5);  // first draw hits the passer when he stands in 1..5
    // In the trick pass menu this second choice names the thrower instead of a ball carrier; the
    // receiver is drawn by the check.
    Call(place);
    EXPECT_EQ(state->calls.PlayCall, test::CallOf(call));
    EXPECT_EQ(state->calls.Passer, place);
    EXPECT_NE(state->calls.BallCarrier, state->calls.Passer);
  }
  // A quarterback standing outside place 6 throws as a back.
  state->teamSlots.Players(1, 2).OffensePosition = "QB";
  ReadPositionCodes(state->teamSlots, 1, 2);
  state->calls.PlayCall = OffenseCall::TrickPass;
  state->calls.Passer = 2;
  ValidatePlayCall(*state);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::RbPass);
}

TEST_F(DispatcherTest, ReceiverRedrawEndsEvenWhenEveryPlaceHoldsThePasser) {
  // With player 3 in all five receiving places no draw can find anyone else. The redraw has to
  // give up and leave 0; without a limit this test would hang rather than fail.
  for (int place = 1; place <= 5; ++place) state->teamSlots.OffenseLineups(1, place, 1) = 3;
  state->calls.PlayCall = OffenseCall::TrickPass;
  state->calls.Passer = 3;
  ValidatePlayCall(*state);
  EXPECT_EQ(state->calls.BallCarrier, 0);
  state->calls.PlayCall = OffenseCall::Medium;
  // The ladder needs a second man to take the lateral, drawn so that he is not the ball carrier,
  // and the same dead end applies to him.
  state->calls.PassRoute = Route::Ladder;
  state->calls.BallCarrier = 3;
  ValidatePlayCall(*state);
  EXPECT_EQ(state->calls.LateralReceiver, 0);
}

}  // namespace
}  // namespace tolvane
