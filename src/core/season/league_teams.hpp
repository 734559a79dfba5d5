#pragma once
// The occupied team numbers of the league as the season windows list them.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// A team number 1..192 whose directory name is not blank.
bool TeamIsOccupied(const League& state, int team);
// The directory name of a team number; empty for a free or impossible number (file data
// can hold any byte).
std::string CityName(const League& state, int team);
// Occupied team numbers in ascending order of their names (plain character order);
// equal names keep team-number order.
std::vector<int> TeamsByName(const League& state);
// Occupied team numbers in ascending number order.
std::vector<int> OccupiedTeams(const League& state);

// The two teams of a game as its set-up has them: for slot 1 (visitor) then slot 2 (home),
// team SlotTeamNumbers(slot) loaded from the league, its line-ups built and the empty
// places filled. Leaves slot 1 current and the line-up editor on offence. Throws
// FileError when a team cannot be loaded or has no players.
void LoadGameTeams(League& league, Game& game);

}  // namespace tolvane
