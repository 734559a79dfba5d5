#pragma once
// The scrimmage play from the moment its call is complete to the moment the next phase is
// known: runs and passes, and the fakes and bad snaps the kicking plays hand over.

#include "core/data/state.hpp"

namespace tolvane {

// Runs the play in the game's fixed order: personnel and per-play set-up, the pre-snap
// decisions, audibles, the play log, coverage, the pre-snap flag, the bad snap, the run or
// pass, the flag after the whistle, out of bounds, narration, the loose ball, the
// measurement, injuries, the penalty, statistics, down and distance and the clock, the
// injured player's removal and the next phase. A forced timeout or a pre-snap foul ends the
// play before the snap, without statistics or clock. Leaves the next phase in PlayCallMode,
// the per-play values reset and, for a watched game, the autosave written.
void RunPlay(ProgramState& state);

// The phase after the play: the free kick after a safety, the try after a touchdown, the
// end of a period. Returns false when a safety has ended an overtime game: the play is over
// at once.
bool SetNextPhase(ProgramState& state);

// The last step of every play: the two sides set apart, the per-play reset, the autosave
// of a watched game, and the first and ten at the 25 that starts a college overtime
// possession instead of a kickoff.
void EndScrimmagePlay(ProgramState& state);

}  // namespace tolvane
