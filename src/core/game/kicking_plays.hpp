#pragma once
// The kicking plays: the kickoff (and the onside kick), the punt (and the free kick after a
// safety), the field goal and the try after a touchdown. Each plays one snap from the calls
// of both sides to the next phase: the kick and its formulas, returns, blocks, bad snaps,
// fakes (handed to the scrimmage play), flags, scores, statistics, the play log, the
// clock, the end of the quarter, the per-play reset and the autosave of a watched game.
// Everything they read and write is in the game state.

#include "core/data/state.hpp"

namespace tolvane {

// The kicking team is DefenseSlot, the receiving team OffenseSlot; PlayCall holds the
// kind of kick (KickDeep, KickAngle, KickSquib, KickOnside) and WatchOnsideCall
// the return team's answer.
void RunKickoff(ProgramState& state);

// The punting team is OffenseSlot; PlayCall PuntDeep, PuntSideline, FakeRun or FakePass,
// ReturnTeamCall and WatchFakeCall the return team's answer. A SafetyFlag set
// on entry makes it the free kick after a safety.
void RunPunt(ProgramState& state);

// The kicking team is OffenseSlot; PlayCall FieldGoal or one of the fakes FakeRunHolder,
// FakeRunKicker, FakePassHolder, FieldGoalDefenseCall Block or WatchFakes. A kick beyond
// the kicker's reach is refused: the offence calls again.
void RunFieldGoal(ProgramState& state);

// The scoring team is OffenseSlot; TryState Kick kicks, TwoPoint runs or passes from
// the 2 with the call's PlayKind and BallCarrier. In professional overtime the touchdown
// has ended the game and nothing is tried.
void RunExtraPointTry(ProgramState& state);

}  // namespace tolvane
