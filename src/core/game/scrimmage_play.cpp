/*
 * Plays one scrimmage down from the calls already chosen to the phase that follows it. RunPlay is
 * a fixed list of numbered steps that share no return values; each reads and writes the calls, the
 * situation and the last play in the program state, so moving a step changes what later ones see.
 * SetNextPhase then picks the next kind of play and checks the clock, and EndScrimmagePlay tidies
 * up for it. A step that throws is logged and the remaining steps still run.
 */
#include "core/game/scrimmage_play.hpp"

#include <exception>
#include <utility>

#include "core/game/audibles.hpp"
#include "core/game/autosave.hpp"
#include "core/game/challenges.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/game_common.hpp"
#include "core/game/injuries.hpp"
#include "core/game/pass_resolution.hpp"
#include "core/game/penalties.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/play_log_texts.hpp"
#include "core/game/play_options.hpp"
#include "core/game/pre_snap.hpp"
#include "core/game/quarters.hpp"
#include "core/game/run_resolution.hpp"
#include "core/narration/narration.hpp"
#include "core/resolution/fumbles.hpp"
#include "core/resolution/play_common.hpp"
#include "core/results/play_reports.hpp"

namespace tolvane {

namespace {

constexpr double kHostWaitSeconds = 0.25;

// The network host lets the client catch up: the hourglass for a quarter of a second.
void HostWait(ProgramState& state) {
  if (!state.switches.InternetHost || !Shown(state)) return;
  state.waits->Hourglass(true);
  state.waits->Pause(kHostWaitSeconds);
  state.waits->Hourglass(false);
}

// Step 2 and the start values of step 4: what every play starts from.
void StartValues(Game& state) {
  LastPlay& p = state.lastPlay;
  Calls& c = state.calls;
  p.ChallengeSituation = Review::None;
  c.DefenseJumpedOffside = false;
  state.narration.OffsideLine = 1;
  p.QuarterbackAudible = false;
  p.InjuryOnPlay = false;
  state.switches.GameInProgress = true;
  // Kinds below 3 are the downs this driver resolves as a run or a pass; other kinds get odds of
  // 0.
  p.BustedPlayOdds = c.PlayKind < 3 ? 600 : 0;
  p.AudibleCalled = false;
  p.KickBlocked = false;
  p.FieldGoalResult = FieldGoal::None;
  p.PuntResult = Punt::None;
  p.FumbleResult = Fumble::None;
}

void RemainingStartValues(Game& state) {
  LastPlay& p = state.lastPlay;
  Calls& c = state.calls;
  state.flow.PlayClockSeconds = 999;
  // The originals are copied before the computer's adjustment and the audible check, so a later
  // change of call leaves them as first chosen.
  p.OriginalPlayCall = c.PlayCall;
  p.OriginalPassRoute = c.PassRoute;
  p.OriginalBallCarrier = c.BallCarrier;
  p.PlayYards = 0;
  p.TouchdownFlag = false;
  p.FumbleResult = Fumble::None;
  p.FlagOnPlay = false;
  p.PassOutcome = Pass::None;
  p.PuntResult = Punt::None;
  c.ReturnTeamCall = ReturnCall::None;
  p.FumbleReturnYards = 0;
  p.PuntDistance = 0;
  p.PuntReturnYards = 0;
  resolution::MarkBlitzingBacks(state);
  p.ClockStops = false;
  p.PenaltyYards = 0;
  p.KickoffPenaltyShift = 0;
  p.PenaltyKind = FoulKind::None;
  p.PenaltyEnforced = false;
}

// Step 12, once a foul was called before the snap: its log row and the redrawn field.
void AfterPreSnapFoul(ProgramState& state) {
  // The log row is written with or without display, so it comes before the Shown test.
  LogPreSnapPenalty(state);
  if (!Shown(state)) return;
  state.display->DrawOffenseFormation(state);
  state.display->DrawDefenseFormation(state);
  if (BothComputer(state.situation)) UpdateGameDisplay(state, *state.display);
}

// Step 15: the run or the pass. A call that reaches the driver without its kind is told by
// its word, so that it is played rather than left without a result.
void Resolve(ProgramState& state) {
  Calls& c = state.calls;
  // The kind is written back, not just used here: a Sweep arriving with kind 0 becomes 1, and
  // later tests of PlayKind see it.
  if (c.PlayKind != 1 && c.PlayKind != 2)
    c.PlayKind = IsRunCall(c.PlayCall) || IsFakeRun(c.PlayCall) ? 1 : 2;
  if (c.PlayKind == 1)
    ResolveRun(state, state.rules, state.rng);
  else
    ResolvePass(state);
}

// Step 18.
void CleanUps(Game& state) {
  // Removes combinations that cannot stand together. After this a touchdown, safety or kneel has
  // neither a fumble nor an out of bounds, and a loose ball is still in play.
  LastPlay& p = state.lastPlay;
  if (p.SafetyFlag || state.calls.PlayCall == OffenseCall::QbKneel) {
    p.OutOfBounds = false;
    p.FumbleResult = Fumble::None;
  }
  if (p.FumbleResult == Fumble::Loose) p.OutOfBounds = false;
  if (p.TouchdownFlag) {
    p.OutOfBounds = false;
    p.FumbleResult = Fumble::None;
  }
}

// Step 20.
void LooseBall(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  // Crossing the goal line comes before any recovery: a gain of 12 from the 10 drops the fumble.
  // The test below reads the corrected value, but a blocked punt or field goal still goes to
  // recovery without any fumble.
  if (p.PlayYards >= state.situation.YardsToGoal || p.TouchdownFlag || p.SafetyFlag) p.FumbleResult = Fumble::None;
  if (p.FumbleResult == Fumble::Loose || p.PuntResult == Punt::Blocked || p.FieldGoalResult == FieldGoal::Blocked)
    ResolveFumble(state, state.rules, state.phrases, state.rng);
}

// Step 32: the player hurt on the play leaves the line-ups.
void RemoveHurtPlayer(ProgramState& state) {
  LastPlay& p = state.lastPlay;
  // Both the flag and a player number above 0 are needed. All three fields are cleared afterwards,
  // so the same injury is not handled twice, and the host sends the stats once the line-up has
  // changed.
  if (p.InjuryOnPlay && p.InjuredPlayer > 0) {
    RemoveInjuredPlayer(state, state.rules, state.rng, state.playReports, p.InjuredPlayerSlot, p.InjuredPlayer);
    RedrawGame(state, *state.display);
    if (state.switches.InternetHost) SendStatsUpdate(state, state.playReports);
    p.InjuryOnPlay = false;
    p.InjuredPlayer = 0;
    p.InjuredPlayerSlot = 0;
  }
}

}  // namespace

// Sets the phase in layers, each overriding the one before: safety or call, then touchdown, then
// whatever the quarter check decides, then the overtime kickoff. It returns false only for a
// safety in overtime, which ends the game at once, and both callers then skip EndScrimmagePlay.
bool SetNextPhase(ProgramState& state) {
  Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  GameFlow& f = state.flow;
  const OffenseCall& call = state.calls.PlayCall;
  if (p.SafetyFlag && s.Quarter > 4) {
    state.switches.GameOver = true;
    return false;
  }
  if (p.SafetyFlag) {
    s.YardsToGoal = 80;  // the side scored on kicks from its own 20
    s.PlayCallMode = PlayPhase::Punt;
  } else {
    s.PlayCallMode = call == OffenseCall::StartHalf ? PlayPhase::Kickoff
                     : call == OffenseCall::Kickoff ? PlayPhase::KickReturn
                                         : PlayPhase::Offense;
    // A fake kick is followed by a scrimmage down; a safety on one still means the free kick.
    if (IsFakeKick(call)) s.PlayCallMode = PlayPhase::Offense;
  }
  // Set before the quarter check, because in college overtime that check reads the extra-point
  // phase to hold back its verdict until the try.
  if (p.TouchdownFlag) s.PlayCallMode = PlayPhase::ExtraPoint;
  // Below 150 covers both the two-minute window and an expired clock. After a touchdown in
  // regulation the check is put off, so the try comes before the quarter can end.
  if (!p.TouchdownFlag && s.QuarterClock < 150) CheckEndOfQuarter(state);
  // In overtime a touchdown may decide the game, so it is checked at once. With time left in the
  // period this ends the game outside the college leagues, while a college game still gets its
  // try.
  if (p.TouchdownFlag && s.Quarter > 4 && s.QuarterClock < QuarterSeconds(state.rules)) CheckEndOfQuarter(state);
  // Needed because the phase chosen from the last call may not be a kickoff. From the second
  // overtime on, the phase stays as it was, and clearing the flag below makes this happen once per
  // overtime start.
  if (f.OvertimeBegun && !IsCollegeLeague(state.rules) && s.Quarter < 6) s.PlayCallMode = PlayPhase::Kickoff;
  f.OvertimeBegun = false;
  f.PhaseChangeMark = true;
  return true;
}

void EndScrimmagePlay(ProgramState& state) {
  Situation& s = state.situation;
  // The two sides always differ, whatever a step left behind.
  if (!ValidSlot(s.DefenseSlot)) s.DefenseSlot = ValidSlot(s.OffenseSlot) ? OtherSlot(s.OffenseSlot) : 2;
  // The offense is derived from the defense slot, which is therefore the one to trust when the two
  // disagree. With neither valid, the defense becomes 2 and the offense 1.
  s.OffenseSlot = OtherSlot(s.DefenseSlot);
  ResetPlayFlags(state);
  if (Shown(state)) SaveHaltedGame(state);
  if (Shown(state) && BothComputer(state.situation)) {
    state.display->DrawOffenseFormation(state);
    state.display->DrawDefenseFormation(state);
    if (s.QuarterClock > 850) UpdateGameDisplay(state, *state.display);
  }
  // A college overtime possession has no kickoff, so a kickoff phase left by the steps above is
  // turned into the start of a possession.
  if (IsCollegeOvertime(state, state.rules) && s.PlayCallMode == PlayPhase::Kickoff) StartCollegeOvertimePossession(s);
}

namespace {

// A step that fails is recorded and skipped; the play goes on with the values it has.
// Written out in the play itself, each step is called directly by its name, without a
// frame of its own for the guard around it: a play takes some twenty steps.
template <typename Run>
[[gnu::always_inline]] inline void RunStep(Game& state, Run run) {
  // Values a step wrote before it threw are kept; nothing is rolled back. Only exceptions derived
  // from std::exception are caught, others leave the play.
  try {
    run();
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Scrimmage play", e.what());
  }
}
// A step takes the whole state, or the game with the parts of the league it reads.
[[gnu::always_inline]] inline void Step(ProgramState& state, void (*step)(ProgramState&)) {
  RunStep(state, [&] { step(state); });
}
// The overload is picked from the signature of the step, so a step whose parameters fit none of
// these forms does not compile. Steps that take a generator get the game's, not the narration's.
[[gnu::always_inline]] inline void Step(ProgramState& state, void (*step)(Game&)) {
  RunStep(state, [&] { step(state); });
}
[[gnu::always_inline]] inline void Step(ProgramState& state, void (*step)(Game&, Random&)) {
  RunStep(state, [&] { step(state, state.rng); });
}
[[gnu::always_inline]] inline void Step(ProgramState& state, void (*step)(Game&, const RulesState&, Random&)) {
  RunStep(state, [&] { step(state, state.rules, state.rng); });
}
[[gnu::always_inline]] inline void Step(ProgramState& state, void (*step)(Game&, const RulesState&, const SettingsRecord&, Random&)) {
  RunStep(state, [&] { step(state, state.rules, state.setup.Settings, state.rng); });
}

// A check that fails counts as "no", so the play goes on as if there were no timeout or foul.
bool Check(ProgramState& state, bool (*check)(ProgramState&)) {
  try {
    return check(state);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Scrimmage play check", e.what());
    return false;
  }
}

}  // namespace

// Needs the calls and the computer or human coaches to be set. It can stop early in four places: a
// forced timeout, a foul before the snap, the game ending while the play is booked, and a safety
// in overtime.
void RunPlay(ProgramState& state) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  LastPlay& p = state.lastPlay;
  // Repaired before the first step, since the steps below index per-side data by these slots.
  if (!ValidSlot(s.DefenseSlot)) s.DefenseSlot = ValidSlot(s.OffenseSlot) ? OtherSlot(s.OffenseSlot) : 2;
  s.OffenseSlot = OtherSlot(s.DefenseSlot);

  Step(state, CountOffensePersonnel);                                                // 1
  StartValues(state);                                                                // 2
  Step(state, SetFakeKickCarrier);                                                   // 3
  // Comes after the fake kick's carrier is set, so that the original carrier it stores is already
  // the right one.
  RemainingStartValues(state);                                                       // 4
  // Adjustment is left out when both coaches are computers, when a human has the ball, and in the
  // last 120 seconds.
  if (s.CoachTypes[s.OffenseSlot] == CoachKind::Computer && s.CoachTypes[s.DefenseSlot] == CoachKind::Human &&
      s.GameSecondsLeft > 120)
    Step(state, AdjustComputerOffense);                                              // 5
  Step(state, CheckTrickOutcomes);                                                   // 6
  p.FumbleResult = Fumble::None;                                                     // 7
  p.MeasurementResult = Measurement::None;
  // The lines of the play and their ball marks are started afresh below (step 10); nothing
  // before reads the marks. A play that ends here in a timeout clears the marks alone.
  if (Check(state, ChargeForcedTimeout)) {
    ClearLineBallMarks(state.narration);
    EndScrimmagePlay(state);
    return;
  }
  Step(state, CheckAudibles);                                                        // 8
  Step(state, RecordPlayCalls);                                                      // 9
  // Must be cleared before the foul check, because SetNextPhase also runs on that path and would
  // take an old safety for a new one.
  p.SafetyFlag = false;                                                              // 10
  // Seen from the offense: 14 against 17 gives -3.
  s.ScoreMargin = s.ScoreBySlot[s.OffenseSlot] - s.ScoreBySlot[s.DefenseSlot];
  StartPlayLines(state.narration);
  Step(state, AssignPassCoverage);                                                   // 11
  // Changed only after coverage has been assigned from the real call; the steps from here on see a
  // basic defense.
  if (c.DefenseCall == DefensivePlay::Key || c.DefenseCall == DefensivePlay::Double)
    c.DefenseCall = DefensivePlay::Basic;
  // The foul replaces the play, so nothing is resolved, but the next phase is still chosen because
  // the quarter may need closing.
  if (Check(state, CheckPreSnapFlag)) {                                              // 12
    Step(state, AfterPreSnapFoul);
    if (SetNextPhase(state)) EndScrimmagePlay(state);
    return;
  }
  Step(state, CheckBadSnap);                                                         // 13
  // Without this a side left from an earlier call would reach the resolution of a run that has
  // none.
  if (!IsSidedRun(c.PlayCall))
    c.RunSide = FieldSide::None;                                                               // 14
  Step(state, Resolve);                                                              // 15
  Step(state, DecidePostPlayFlag);                                                   // 16
  Step(state, CheckOutOfBounds);                                                     // 17
  CleanUps(state);                                                                   // 18
  // Described before the loose ball is settled, so a fumble can still read as loose here. It draws
  // from the narration's generator, so showing the game does not change its results.
  if (Shown(state))                                                                  // 19
    RunStep(state, [&] { BuildPlayDescription(state, state.rules, state.setup.Settings, state.phrases, state.narrationRng); });
  Step(state, LooseBall);                                                            // 20
  Step(state, MeasureFirstDown);                                                     // 21
  // Placed after the recovery and the measurement, so it sees the final fumble result.
  if (Shown(state) && p.FumbleResult == Fumble::None && c.PlayKind < 3)
    Step(state, AddMilestoneCommentary);                                             // 22
  // Cleared right before the injury check, so that step 32 acts on an injury from this play alone.
  p.InjuryOnPlay = false;                                                            // 23
  Step(state, CheckInjuriesAndBreathers);
  Step(state, CheckPlayerReturns);
  Step(state, FinishPostPlayFlag);                                                   // 24
  if (state.switches.InternetHost) SendPlayByPlay(state, state.playReports);         // 25
  state.narration.PbpReplaying = false;                                              // 26
  if (Shown(state)) Step(state, ShowPlayByPlay);
  // The penalty is called after the play has been shown, and the clock is stopped before it is
  // worked out.
  if (p.FlagOnPlay) {                                                                // 27
    p.ClockStops = true;
    HostWait(state);
    Step(state, CallPenalty);
  }
  HostWait(state);                                                                   // 28
  Step(state, LogPostPlayMarks);                                                     // 29
  Step(state, ReviewAndBookPlay);                                                    // 30
  // Tested after the play is booked, so the last play still counts. No next phase is needed, and a
  // hurt player is not taken out.
  if (state.switches.GameOver) {                                                     // 31
    EndScrimmagePlay(state);
    return;
  }
  // Must come before the two calls below, which take the sides as they stand. Swapped slots still
  // differ, so EndScrimmagePlay keeps them.
  if (p.SafetyFlag && p.PuntResult == Punt::Blocked) std::swap(s.OffenseSlot, s.DefenseSlot);
  Step(state, RemoveHurtPlayer);                                                     // 32
  if (!SetNextPhase(state)) return;                                                  // 33
  EndScrimmagePlay(state);                                                           // 34
}

}  // namespace tolvane
