#pragma once
// Downs and distance after a scrimmage play, punt or field goal: the gain and accepted
// penalty yards, turnovers, first downs, touchbacks, and the third- and fourth-down and
// first-down counts of the game.

#include "core/data/state.hpp"

namespace tolvane {

void UpdateDownAndDistance(ProgramState& state);

}  // namespace tolvane
