#pragma once
// Unattended play of scheduled games between computer coaches.

#include "core/data/state.hpp"

namespace tolvane {

// Plays the game of the two teams already loaded into the slots to its end without a
// window: computer coaches on both sides, no display, as a scheduled game. Needs the play
// routines installed in the state.
void QuickAutoLoadAndPlay(ProgramState& state);

}  // namespace tolvane
