#pragma once
// Saving the team of a slot back to its files, and the default salary of a player.

#include "core/data/folder_check.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Writes slot `slot` as team number `team` (0: nothing is saved): COACHES always;
// TEAMMISC and TEAMS unless a playoff game runs whose bracket keeps no season
// statistics; the roster FB3.<n> whole, in the seven-record layout,
// replaced only once it is completely written. During a league game each save heals one
// game of every injury; outside a game the line-up places and kicking roles of the slot
// go back into the player records. Throws FileError.
void SaveTeam(const League& league, Game& game, int slot, int team);
// The same, the league folder made sure of through `leagueFolder`: the saves at the end of
// a game share one look at it.
void SaveTeam(const League& league, Game& game, int slot, int team, FolderCheck& leagueFolder);

// The default salary (thousands) of player `playerIndex` of slot `teamSlot` from his
// real-life line, his ratings and his team's era; set in memory only. Nothing happens
// when either number is 0.
void CalculateSalary(Game& state, int teamSlot, int playerIndex);

// The default salary (thousands) of a player from his record and real-life line, at the
// salary level of the season `eraYear`.
Long DefaultSalary(const PlayerRecord& player, const StatLineRecord& realLine, int eraYear);

}  // namespace tolvane
