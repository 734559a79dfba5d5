#pragma once
// A new season for the same league: every player's league-season line and splits, every
// team's season and game counters and standings back to zero, the files of the finished
// season deleted and every scheduled game unplayed again. Rosters, real-life lines,
// ratings, line-ups, coach programs, salaries, injuries, the record book and halted games
// stay as they are.

#include "core/league/team_batch.hpp"

namespace tolvane {

// Works on the current league folder and the team directory in memory; each team passes
// through a game of the reset's own. Throws FileError, having changed nothing, when the
// league folder cannot be opened; from then on a step that fails is recorded and the
// reset goes on.
ToolReport ResetStats(League& state, ToolProgress& progress);

}  // namespace tolvane
