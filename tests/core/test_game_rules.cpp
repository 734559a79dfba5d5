// The rules between the plays: per-play reset, downs and distance, the game clock, and
// quarters, halves and overtime.
#include <gtest/gtest.h>

#include <utility>

#include "core/game/downs.hpp"
#include "core/game/game_clock.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/quarters.hpp"
#include "support/game_doubles.hpp"
#include "support/kick_words.hpp"
#include "support/pass_letters.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

// Sets up the state as a play would leave it, calls one rule function and checks what that
// function writes back. ResetPlayFlags, UpdateDownAndDistance, RunGameClock and CheckEndOfQuarter
// share the ProgramState: they read the last play, the calls and the switches, and change the
// situation. The fixture starts in the 1st quarter with 600 seconds left, slot 1 on offence and
// the display off, and its routines object keeps the play log and the team totals for checking.
// Tables and second scenarios often build a fresh state, because the rules change the one they are
// given. The references s and p point into state, which must be declared before them.
struct GameRulesTest : ::testing::Test {
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  test::StandInRoutines routines;
  Situation& s = state->situation;
  LastPlay& p = state->lastPlay;
  GameRulesTest() {
    state->playRoutines = &routines;
    state->switches.NoDisplayMode = true;
    s.Quarter = 1;
    s.QuarterClock = 600;
    s.OffenseSlot = 1;
    s.DefenseSlot = 2;
  }
};

// ---- per-play reset ------------------------------------------------------------------

TEST(LopsidedTest, MarginsOneAboveTheLimitDecideTheGame) {
  // The margin must exceed a limit that shrinks with the time left: 35 in the 3rd quarter, 28 in
  // the 4th, 21 from 299 seconds and 16 at 119. At exactly 300 seconds a margin of 22 is still not
  // enough. In the 2nd quarter even 50 points decide nothing, and the sign is ignored, so -17
  // counts as 17.
  struct Case {
    int quarter, clock, margin;
    bool lopsided;
  } cases[] = {{3, 600, 35, false}, {3, 600, 36, true},  {2, 600, 50, false}, {4, 600, 28, false},
               {4, 600, 29, true},  {4, 299, 21, false}, {4, 299, 22, true},  {4, 300, 22, false},
               {4, 119, 16, false}, {4, 119, 17, true},  {5, 600, 29, true},  {4, 119, -17, true}};
  for (const auto& c : cases) EXPECT_EQ(IsLopsided(c.quarter, c.clock, c.margin), c.lopsided) << c.quarter << " " << c.margin;
}

TEST_F(GameRulesTest, ResetClearsThePlayAndKeepsWhatCarriesOver) {
  s.Quarter = 4;
  s.ScoreBySlot[1] = 30;
  s.LopsidedGame = true;  // a close game again is no longer decided
  p.ClockStops = true;
  p.MeasurementResult = Measurement::Good;
  p.FieldGoalResult = FieldGoal::Good;
  p.TimeoutRequests[1] = true;
  state->switches.HurryUpRequested = true;
  state->calls.StrongSide = FieldSide::Left;
  state->calls.PlayCall = OffenseCall::Dive;
  state->calls.KeyedPlayer = 999;
  ResetPlayFlags(*state);
  EXPECT_TRUE(s.LopsidedGame);  // 30 points in the 4th quarter
  // The margin drops to 30 - 14 = 16, below the 4th-quarter limit of 28. The flag is worked out
  // anew at each reset, so it can fall again as well as rise.
  s.ScoreBySlot[2] = 14;
  ResetPlayFlags(*state);
  EXPECT_FALSE(s.LopsidedGame);
  EXPECT_EQ(p.MeasurementResult, Measurement::Short);
  EXPECT_EQ(p.FieldGoalResult, FieldGoal::None);
  EXPECT_FALSE(p.TimeoutRequests[1]);
  // The request is dropped because the first reset found ClockStops set; after a play that let the
  // clock run it would have stayed.
  EXPECT_FALSE(state->switches.HurryUpRequested);
  EXPECT_FALSE(p.ClockStops);
  // The strong side and the play call outlive the reset, while the keyed player goes back to 0.
  EXPECT_EQ(state->calls.StrongSide, FieldSide::Left);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::Dive);
  EXPECT_EQ(state->calls.KeyedPlayer, 0);
  EXPECT_EQ(state->calls.LineShading, Shade::Normal);
}

TEST_F(GameRulesTest, ResetRemembersWhetherThePlayStoppedTheClock) {
  p.ClockStops = true;
  ResetPlayFlags(*state);
  // The reset has to copy ClockStops into ClockWasStopped before clearing it, or the next step
  // could not tell how the play ended.
  EXPECT_TRUE(state->switches.ClockWasStopped);
  EXPECT_FALSE(p.ClockStops);
  // A hurry-up asked for before a play that ran the clock stays asked for.
  state->switches.HurryUpRequested = true;
  ResetPlayFlags(*state);
  EXPECT_FALSE(state->switches.ClockWasStopped);
  EXPECT_TRUE(state->switches.HurryUpRequested);
  // A missing strong side is filled in as Right; a side already chosen, such as Left in the test
  // above, is kept.
  state->calls.StrongSide = FieldSide::None;
  ResetPlayFlags(*state);
  EXPECT_EQ(state->calls.StrongSide, FieldSide::Right);
}

// ---- downs and distance ---------------------------------------------------------------

struct DownCase {
  const char* name;
  // The spot is the distance to the goal the offence attacks, so a gain makes it smaller.
  int down, togo, spot;  // before the play
  const char* outcome;   // PassOutcome
  int yards;
  // Matters when the gain equals the distance exactly: 3 yards on 3rd and 3 is 4th and 0 if short,
  // and a first down if good.
  Measurement measurement;
  bool enforced;
  // Positive yards move the ball towards the goal and negative ones back: from 50, -5 gives 55 and
  // 5 gives 45.
  int penaltyYards;
  bool autoFirst;
  // The new spot is seen from the side that then has the ball. A failed 4th down at 70 with a gain
  // of 2 leaves 68, which is 100 - 68 = 32 for the other side.
  int newDown, newTogo, newSpot, offence;
  bool firstDown;
};

TEST_F(GameRulesTest, DownAndDistanceTable) {
  // An incomplete pass ignores its 15 yards. A penalty without a first down keeps the down and
  // adds its loss to the distance, 8 + 5 = 13. An automatic first down needs no distance: 5 yards
  // are enough on 3rd and 12. After a first down the distance is 10, or the spot itself when that
  // is nearer, as with 12 - 6 = 6.
  const DownCase cases[] = {
      {"gain short of the line", 1, 10, 60, "", 4, Measurement::Short, false, 0, false, 2, 6, 56, 1, false},
      {"gain past the line", 2, 6, 56, "", 8, Measurement::Short, false, 0, false, 1, 10, 48, 1, true},
      {"exact gain, short measure", 3, 3, 40, "", 3, Measurement::Short, false, 0, false, 4, 0, 37, 1, false},
      {"exact gain, good measure", 3, 3, 40, "", 3, Measurement::Good, false, 0, false, 1, 10, 37, 1, true},
      {"incomplete", 2, 7, 50, "X", 15, Measurement::Short, false, 0, false, 3, 7, 50, 1, false},
      {"goal to go", 3, 5, 12, "", 6, Measurement::Short, false, 0, false, 1, 6, 6, 1, true},
      {"fourth down short", 4, 5, 70, "", 2, Measurement::Short, false, 0, false, 1, 10, 32, 2, false},
      {"penalty replays the down", 2, 8, 50, "", 0, Measurement::Short, true, -5, false, 2, 13, 55, 1, false},
      {"automatic first down", 3, 12, 50, "X", 0, Measurement::Short, true, 5, true, 1, 10, 45, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The new state must give slot 1 the ball, as the offence column counts on it and the loop
    // does not set it.
    auto fresh = test::TwoTeamState();
    ProgramState& st = *fresh;
    st.switches.NoDisplayMode = true;
    st.situation.Down = c.down;
    st.situation.YardsToGo = c.togo;
    st.situation.YardsToGoal = c.spot;
    st.lastPlay.PassOutcome = test::PassOf(c.outcome);
    st.lastPlay.PlayYards = c.yards;
    st.lastPlay.MeasurementResult = c.measurement;
    st.lastPlay.PenaltyEnforced = c.enforced;
    st.lastPlay.PenaltyYards = c.penaltyYards;
    st.lastPlay.PenaltyAutoFirstDown = c.autoFirst;
    st.calls.PlayKind = 1;
    UpdateDownAndDistance(st);
    EXPECT_EQ(st.situation.Down, c.newDown);
    EXPECT_EQ(st.situation.YardsToGo, c.newTogo);
    EXPECT_EQ(st.situation.YardsToGoal, c.newSpot);
    EXPECT_EQ(st.situation.OffenseSlot, c.offence);
    // A change of possession has to swap both slots together, or one side would play against
    // itself.
    EXPECT_EQ(st.situation.DefenseSlot, OtherSlot(c.offence));
    EXPECT_EQ(st.lastPlay.FirstDownMade, c.firstDown);
  }
}

TEST_F(GameRulesTest, TurnoversChangeSidesAndSpotTheBall) {
  // An interception in the end zone that is not returned is a touchback.
  s.YardsToGoal = 30;
  p.PassOutcome = Pass::Intercepted;
  // With 30 yards to the goal, an interception 35 yards on lies five yards deep in the end zone.
  // The new offence starts 80 yards from its goal.
  p.InterceptionSpot = 35;
  UpdateDownAndDistance(*state);
  EXPECT_EQ(s.OffenseSlot, 2);
  EXPECT_EQ(s.YardsToGoal, 80);
  EXPECT_EQ(s.Down, 1);
  EXPECT_TRUE(p.PossessionChanged);

  // A fumble returned past the goal line scores for the defence, which keeps its side.
  auto fresh = test::TwoTeamState();
  ProgramState& st = *fresh;
  st.switches.NoDisplayMode = true;
  st.situation.YardsToGoal = 90;
  st.lastPlay.PlayYards = 2;
  st.lastPlay.FumbleResult = Fumble::Lost;
  // The gain of 2 leaves 88 yards to go, so the defence is 12 yards from the goal it attacks and a
  // return of 20 scores. OffenseSlot stays 1 although slot 2 has the touchdown.
  st.lastPlay.FumbleReturnYards = 20;
  UpdateDownAndDistance(st);
  EXPECT_TRUE(st.lastPlay.TouchdownFlag);
  EXPECT_EQ(st.situation.YardsToGoal, 0);
  EXPECT_EQ(st.situation.OffenseSlot, 1);
  EXPECT_TRUE(st.lastPlay.ClockStops);
}

TEST_F(GameRulesTest, ConversionsAreCountedOnceAndCollegeOvertimeRespots) {
  s.Down = 3;
  s.YardsToGo = 4;
  s.YardsToGoal = 40;
  p.PlayYards = 4;
  p.MeasurementResult = Measurement::Good;
  state->calls.PlayKind = 1;
  state->calls.BallCarrier = 1;
  UpdateDownAndDistance(*state);
  using T = TeamGameTotal;
  // One play must count once in each total: an attempt, a conversion and a first down. The extra
  // parentheses keep the macro from splitting its arguments at the comma inside the braces.
  EXPECT_EQ((routines.totals[{T::ThirdDownAttempts, 1}]), 1);
  EXPECT_EQ((routines.totals[{T::ThirdDownConversions, 1}]), 1);
  EXPECT_EQ((routines.totals[{T::FirstDowns, 1}]), 1);
  // The same first down is credited to the ball carrier and to the team's rushing.
  EXPECT_EQ(state->teamSlots.PlayerStats(StatKind::Game, 1, 1).RushFirstDowns, 1);
  EXPECT_EQ(state->teamSlots.TeamMiscs[1].RushFirstDowns[StatKind::Game], 1);

  // In college overtime every change of possession starts from the 25.
  state->rules.LeagueType = LeagueKind::College;
  s.Quarter = 5;
  s.Down = 4;
  s.YardsToGo = 8;
  s.YardsToGoal = 20;
  // Assigning through the reference clears the last play inside the state, so the good measurement
  // from the first half cannot carry over.
  p = LastPlay{};
  p.PlayYards = 1;
  UpdateDownAndDistance(*state);
  // One yard on 4th and 8 gives the ball away at 19, which would be 81 for the other side without
  // the overtime rule. The possession is counted for slot 1, which has just finished its turn.
  EXPECT_EQ(s.OffenseSlot, 2);
  EXPECT_EQ(s.YardsToGoal, 25);
  EXPECT_EQ(s.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(s.OvertimePossessions[1], 1);
}

// ---- game clock ----------------------------------------------------------------------

TEST(ClockTableTest, PaceAndEra) {
  // The pace numbers are not ordered by speed: 2 is the quickest with 7 seconds, 4 the slowest
  // with 39.
  EXPECT_EQ(PaceSeconds(0), 27);
  EXPECT_EQ(PaceSeconds(1), 19);
  EXPECT_EQ(PaceSeconds(2), 7);
  EXPECT_EQ(PaceSeconds(3), 34);
  EXPECT_EQ(PaceSeconds(4), 39);
  // The factor shrinks from 2.7 in 1926 to 1.16 in 1965 and reaches 1 in 1992. The years 2004 and
  // 2005 lie slightly above 1, each with its own value, between years of exactly 1.
  EXPECT_DOUBLE_EQ(EraClockFactor(1926), 2.7);
  EXPECT_DOUBLE_EQ(EraClockFactor(1929), 2.2);
  EXPECT_DOUBLE_EQ(EraClockFactor(1965), 1.16);
  EXPECT_DOUBLE_EQ(EraClockFactor(1995), 1);
  EXPECT_DOUBLE_EQ(EraClockFactor(2005), 1.007);
  EXPECT_DOUBLE_EQ(EraClockFactor(2010), 1);
  // The years at the edges of the plain clock, each year by itself.
  const std::pair<int, double> edges[] = {{1991, 1.04}, {1992, 1}, {2003, 1}, {2004, 1.01}, {2006, 1}};
  for (const auto& [year, factor] : edges) EXPECT_DOUBLE_EQ(EraClockFactor(year), factor) << year;
}

TEST_F(GameRulesTest, RunningClockTakesPlayTimeAndThePaceBetweenSnaps) {
  // A 1990s team at normal pace on a short run: play time 3..5 + 4..6, then 27 + 1..9.
  s.QuarterClock = 800;
  state->calls.PlayKind = 1;
  p.PlayYards = 3;
  // The scripted draws make the result exact: 3 + 4 for the play and 27 + 5 between the snaps come
  // to 39 seconds, leaving 761. The 27 is PaceSeconds(0).
  state->rng.ScriptNumber(1, 3);   // play time 1 + 2
  state->rng.ScriptNumber(1, 3);   // run 1 + 3
  state->rng.ScriptNumber(20, 20); // era draw: no old-time second
  state->rng.ScriptNumber(5, 9);   // between the snaps
  RunGameClock(*state);
  EXPECT_EQ(s.QuarterClock, 800 - 3 - 4 - 27 - 5);
  // The time between the snaps counts as possession too, so the offence gets all 39 seconds.
  EXPECT_DOUBLE_EQ(state->teamSlots.TeamMiscs[1].PossessionSeconds[StatKind::Game], 39);
}

struct OutOfBoundsCase {
  int quarter, clock;
  long rulesYear;
  bool stops;
};

TEST_F(GameRulesTest, OutOfBoundsStopsTheClockByEraAndTimeLeft) {
  // Under 1985 and 1989 rules the clock stops in each case tried. Under 1995 rules it stops at 240
  // seconds but not 360 in the 4th quarter, at 110 but not 130 in the 2nd, and not in the 1st.
  const OutOfBoundsCase cases[] = {{4, 240, 1995, true},  {4, 360, 1995, false}, {4, 360, 1985, true},
                                   {2, 110, 1995, true},  {2, 130, 1995, false}, {1, 110, 1995, false},
                                   {1, 110, 1989, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quarter * 10000 + c.clock);
    auto fresh = test::TwoTeamState();
    ProgramState& st = *fresh;
    st.switches.NoDisplayMode = true;
    st.situation.CoachTypes[1] = st.situation.CoachTypes[2] = CoachKind::Human;
    st.situation.Quarter = c.quarter;
    st.situation.QuarterClock = c.clock;
    st.rules.RulesYear = c.rulesYear;
    st.calls.PlayKind = 1;
    st.lastPlay.PlayYards = 5;
    st.lastPlay.OutOfBounds = true;
    RunGameClock(st);
    // The draws are not scripted here, so the seconds used are checked by bounds. At most 12
    // against at least 15 leaves a gap that keeps the two outcomes apart.
    const int used = c.clock - st.situation.QuarterClock;
    // A stopped clock runs only the play's own seconds, never the time between snaps.
    if (c.stops)
      EXPECT_LE(used, 12);
    else
      EXPECT_GE(used, 3 + 12);
  }
}

TEST_F(GameRulesTest, TimeoutsStopTheClockAndCostOne) {
  s.CoachTypes[1] = s.CoachTypes[2] = CoachKind::Human;
  p.TimeoutRequests[1] = true;
  s.TimeoutsLeft[1] = 2;
  s.TimeoutsLeft[2] = 0;
  p.TimeoutRequests[2] = true;  // none left: ignored
  state->calls.PlayKind = 1;
  p.PlayYards = 2;
  // The log needs its row and call text before the clock runs, because the timeout is noted by
  // adding "/to" to that call.
  routines.AddPlayLogRow(*state);
  routines.SetPlayLogText(*state, 1, PlayLogColumn::OffensiveCall, "Dive");
  RunGameClock(*state);
  EXPECT_EQ(s.TimeoutsLeft[1], 1);
  EXPECT_EQ(s.TimeoutsLeft[2], 0);
  EXPECT_TRUE(p.ClockStops);
  EXPECT_EQ(routines.PlayLogText(*state, 1, PlayLogColumn::OffensiveCall), "Dive/to");
  EXPECT_GE(s.QuarterClock, 600 - 12);
}

TEST_F(GameRulesTest, LastSecondsKeepAnUntimedDownAndTheTry) {
  // A touchdown on the last play of the 4th quarter leaves a second for the try.
  s.Quarter = 4;
  // The clock is held at 1 because CheckEndOfQuarter takes 0 for the end of the quarter, which
  // would come before the try.
  s.QuarterClock = 3;
  p.TouchdownFlag = true;
  state->calls.PlayKind = 1;
  p.PlayYards = 20;
  RunGameClock(*state);
  EXPECT_EQ(s.QuarterClock, 1);
  // Time expires on a defensive foul at the end of the half: one untimed down.
  auto fresh = test::TwoTeamState();
  ProgramState& st = *fresh;
  st.switches.NoDisplayMode = true;
  st.situation.Quarter = 2;
  st.situation.QuarterClock = 4;
  // Positive penalty yards are a foul by the defence, and that is what earns the extra second.
  st.lastPlay.PenaltyYards = 5;
  st.lastPlay.ClockStops = true;
  st.calls.PlayKind = 2;
  st.lastPlay.PassOutcome = Pass::Incomplete;
  RunGameClock(st);
  EXPECT_EQ(st.situation.QuarterClock, 1);
  // Without a foul the clock reads 0.
  st.situation.QuarterClock = 4;
  // The foul is taken away and the clock set back to 4, so the same play now runs out the quarter.
  st.lastPlay.PenaltyYards = 0;
  RunGameClock(st);
  EXPECT_EQ(st.situation.QuarterClock, 0);
}

TEST_F(GameRulesTest, CollegeOvertimeHoldsTheClockAndEndsOnEqualPossessions) {
  state->rules.LeagueType = LeagueKind::College;
  s.Quarter = 5;
  s.QuarterClock = 250;
  s.ScoreBySlot[1] = 21;
  s.ScoreBySlot[2] = 24;
  s.OvertimePossessions[1] = 1;
  s.OvertimePossessions[2] = 1;
  RunGameClock(*state);
  // The clock is put back to 300 whatever it read. With one possession each and a score of 21 to
  // 24, RunGameClock itself ends the game.
  EXPECT_EQ(s.QuarterClock, 300);
  EXPECT_TRUE(state->switches.GameOver);
  // Not while a try is pending.
  state->switches.GameOver = false;
  s.PlayCallMode = PlayPhase::ExtraPoint;
  RunGameClock(*state);
  EXPECT_FALSE(state->switches.GameOver);
}

// ---- quarters, halves and overtime -----------------------------------------------------

TEST_F(GameRulesTest, QuarterEndsAddTheirHeadings) {
  // With one row already in the log, the heading must arrive as a new row 2, leaving the last
  // play's row alone.
  routines.AddPlayLogRow(*state);
  s.QuarterClock = 0;
  CheckEndOfQuarter(*state);
  EXPECT_EQ(s.Quarter, 2);
  EXPECT_EQ(s.QuarterClock, 900);
  EXPECT_EQ(routines.PlayLogText(*state, 2, PlayLogColumn::ResultText), "2nd Quarter");
}

TEST_F(GameRulesTest, HalfTimeGivesTheBallToTheOpeningKicker) {
  // Slot 1 kicked off to open the game, so it receives now. During a kickoff OffenseSlot names the
  // receiving side.
  state->flow.OpeningKickerSlot = 1;
  state->flow.OpeningReceiverSlot = 2;
  s.OffenseSlot = 2;
  s.DefenseSlot = 1;
  s.Quarter = 2;
  s.QuarterClock = 0;
  // Emptied first, so that the 3 timeouts seen later are a refill and not what was left over.
  s.TimeoutsLeft.fill(0);
  CheckEndOfQuarter(*state);
  EXPECT_EQ(s.Quarter, 3);
  EXPECT_EQ(s.OffenseSlot, 1);  // receives the second-half kickoff
  EXPECT_EQ(s.DefenseSlot, 2);
  EXPECT_EQ(s.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_EQ(state->calls.PlayCall, OffenseCall::StartHalf);
  EXPECT_EQ(s.TimeoutsLeft[1], 3);
  EXPECT_EQ(s.TimeoutsLeft[2], 3);
  EXPECT_EQ(s.YardsToGoal, 65);
}

TEST_F(GameRulesTest, TwoMinuteWarningOncePerHalf) {
  state->switches.NoDisplayMode = false;
  s.CoachTypes[1] = s.CoachTypes[2] = CoachKind::Human;
  s.Quarter = 4;
  s.QuarterClock = 110;  // the play started at 2:10 and ended at 1:50
  s.OffenseSlot = 1;
  s.DrivePlays = 1;
  // So few seconds let the floor be reached. If the clock goes back from 110 to 118, 4 - 8 is
  // below nothing and the drive keeps 0; at 112 it keeps 2.
  s.DriveSeconds = 4;  // the drive's first play, before the warning, was not counted
  p.TimeoutRequests[2] = true;
  s.TimeoutsLeft[2] = 1;
  CheckEndOfQuarter(*state);
  EXPECT_TRUE(state->flow.TwoMinuteWarningsGiven[4]);
  EXPECT_GE(s.QuarterClock, 100);
  EXPECT_LE(s.QuarterClock, 120);
  // The time put back comes off the drive, which never lasts less than nothing.
  EXPECT_EQ(s.DriveSeconds, std::max(0, 4 - (s.QuarterClock - 110)));
  EXPECT_EQ(s.TimeoutsLeft[2], 2);  // the timeout called on that play is given back
  EXPECT_EQ(state->silentDecisions.messages.back(), "Two Minute Warning!");
  // Not a second time in the same quarter.
  const std::size_t messages = state->silentDecisions.messages.size();
  // The flag for the 4th quarter is already set, so neither the clock nor the message count may
  // change.
  s.QuarterClock = 70;
  CheckEndOfQuarter(*state);
  EXPECT_EQ(s.QuarterClock, 70);
  EXPECT_EQ(state->silentDecisions.messages.size(), messages);
  // Never in a college league.
  state->rules.LeagueType = LeagueKind::College;
  // The 2nd quarter has had no warning yet, so its flag stays clear because of the league kind and
  // not because of the one given in the 4th.
  s.Quarter = 2;
  s.QuarterClock = 100;
  CheckEndOfQuarter(*state);
  EXPECT_FALSE(state->flow.TwoMinuteWarningsGiven[2]);
}

struct OvertimeCase {
  const char* name;
  long rulesYear;
  bool playoff;
  // A 5 means that the first overtime itself ended in a tie, so the question is whether another
  // one follows.
  int endingQuarter;
  bool overtime;
};

TEST_F(GameRulesTest, TiedGamesWithoutDisplayGoToOvertimeByTheRules) {
  // A tied 4th quarter goes on from the 1974 rules. A tie after the first overtime stands, except
  // in a playoff game, which goes on even under 1960 rules.
  const OvertimeCase cases[] = {
      {"from 1974", 1974, false, 4, true},
      {"before 1974", 1973, false, 4, false},
      {"scoreless first overtime", 2000, false, 5, false},
      {"playoff game", 1960, true, 5, true},
  };
  for (const char* kind : {"L", "E"}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind) + " " + c.name);
      auto fresh = test::TwoTeamState();
      ProgramState& st = *fresh;
      test::StandInRoutines r;
      st.playRoutines = &r;
      st.switches.NoDisplayMode = true;
      st.switches.GameType = ParseGameKind(kind);
      st.switches.PlayoffGame = c.playoff;
      st.rules.RulesYear = c.rulesYear;
      st.situation.Quarter = c.endingQuarter;
      st.situation.QuarterClock = 0;
      st.situation.ScoreBySlot.fill(17);
      CheckEndOfQuarter(st);
      EXPECT_EQ(st.switches.GameOver, !c.overtime);
      EXPECT_TRUE(st.silentMessages.shown.empty());  // nobody is asked without display
      if (c.overtime) {
        EXPECT_TRUE(st.flow.OvertimeBegun);
        // Overtime allows 2 timeouts, against the 3 given for a half.
        EXPECT_EQ(st.situation.TimeoutsLeft[1], 2);
      }
    }
  }
}

TEST_F(GameRulesTest, ShownGamesAskAboutOvertime) {
  state->switches.NoDisplayMode = false;
  state->switches.GameType = GameKind::Exhibition;
  s.Quarter = 4;
  s.QuarterClock = 0;
  s.ScoreBySlot.fill(10);
  CheckEndOfQuarter(*state);
  // Stops the test if nothing was asked, since shown[0] would then be read from an empty list.
  ASSERT_EQ(state->silentMessages.shown.size(), 1u);
  EXPECT_EQ(state->silentMessages.shown[0].text, "Overtime?");
  EXPECT_EQ(state->silentMessages.shown[0].title, "OVERTIME");
  // The game went on to a 5th quarter, so the silent message box must have answered yes.
  EXPECT_EQ(s.Quarter, 5);
  EXPECT_EQ(s.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_EQ(s.YardsToGoal, 65);
  EXPECT_EQ(routines.PlayLogText(*state, routines.PlayLogCount(*state), PlayLogColumn::ResultText), "Overtime");
}

TEST_F(GameRulesTest, FirstScoreWinsInProOvertime) {
  s.Quarter = 5;
  s.QuarterClock = 400;
  // A lead is enough to end it, even with 400 seconds still on the clock.
  s.ScoreBySlot[1] = 23;
  s.ScoreBySlot[2] = 20;
  CheckEndOfQuarter(*state);
  EXPECT_TRUE(state->switches.GameOver);
  // College: not before both sides have had the ball.
  auto fresh = test::TwoTeamState();
  ProgramState& st = *fresh;
  st.switches.NoDisplayMode = true;
  st.rules.LeagueType = LeagueKind::College;
  st.situation.Quarter = 5;
  st.situation.QuarterClock = 300;
  st.situation.ScoreBySlot[1] = 23;
  st.situation.ScoreBySlot[2] = 20;
  // Slot 1 leads after its possession, but slot 2 has not had one, so the first check must leave
  // the game open. Raising the other count to 1 is all that changes before the second.
  st.situation.OvertimePossessions[1] = 1;
  CheckEndOfQuarter(st);
  EXPECT_FALSE(st.switches.GameOver);
  st.situation.OvertimePossessions[2] = 1;
  CheckEndOfQuarter(st);
  EXPECT_TRUE(st.switches.GameOver);
}

TEST_F(GameRulesTest, GameOverTextCountsTheGameJustEnded) {
  // The records are those from before this game. Alpha wins 21 to 14, so 4-3 reads 5-3, and Beta's
  // 3-4-1 reads 3-5-1. Ties are shown for the team that has some and left out for the other.
  state->teamSlots.SlotTeams[1].Wins = 4;
  state->teamSlots.SlotTeams[1].Losses = 3;
  state->teamSlots.SlotTeams[2].Wins = 3;
  state->teamSlots.SlotTeams[2].Losses = 4;
  state->teamSlots.SlotTeams[2].Ties = 1;
  s.Quarter = 4;
  s.QuarterClock = 0;
  s.ScoreBySlot[1] = 21;
  s.ScoreBySlot[2] = 14;
  CheckEndOfQuarter(*state);
  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_EQ(state->stats.LiveUpdateText, "Game Over: Alpha 5-3, Beta 3-5-1");
}

}  // namespace
}  // namespace tolvane
