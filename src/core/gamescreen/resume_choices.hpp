#pragma once
// The halted games of the league folder that a game can be resumed from: the autosave of
// each game watched on the screen ("<visitor> @ <home>.HAL"), "Previous Play.HAL" and the
// per-quarter copies. Listed, picked, deleted one at a time or all together.

#include <filesystem>
#include <string>
#include <vector>

namespace tolvane {

struct League;
struct Game;

// The halted games of the league folder (names holding ".HAL", any case), sorted by name.
std::vector<std::string> ListHaltedGames(const std::filesystem::path& leagueFolder);

// A double click on a listed game: it becomes the game to resume (state.box.GameFileName).
// False, and nothing changes, when `name` is not a halted game of the league folder.
bool PickHaltedGame(Game& state, const std::filesystem::path& leagueFolder, const std::string& name);

// The right button on the highlighted game: asks "Delete <name>" and deletes it on Yes.
// Nothing happens with none highlighted (an empty name). Returns true when deleted.
// Throws FileError when the file cannot be removed.
bool DeleteHaltedGame(League& state, const std::string& name);

// "&Clear All Saved Games": asks "Clear All Saved Games?" and, unless answered No, deletes
// every listed game in list order. Returns the number deleted.
int ClearHaltedGames(League& state);

}  // namespace tolvane
