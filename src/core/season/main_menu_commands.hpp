#pragma once
// Main-menu commands that do work of their own before, or instead of, opening a window.

#include <filesystem>
#include <string>

#include "core/data/state.hpp"

namespace tolvane {

namespace fs = std::filesystem;

inline constexpr const char* kNoGamesText = "There are no games to export!";
inline constexpr const char* kNoGamesTitle = "No games available!";
inline constexpr const char* kNotConnectedText = "You are not connected to an internet opponent!";
inline constexpr const char* kDisconnectQuestion = "Disconnect from the internet?";

// Game export: only a league whose SCORES file holds at least one whole game record.
bool LeagueHasGamesToExport(const fs::path& leagueFolder);

// The zip command's marker file GAMEPSECS in the program folder, made when missing (an
// existing one is left as it is). False when it cannot be made.
bool EnsureZipMarker(const fs::path& programFolder);

// Whether this machine is the host or the client of a network game.
bool ConnectedToOpponent(const GameSwitches& sw);
// Drops the network game: this machine calls its own plays again.
void DisconnectFromOpponent(GameSwitches& sw, GameFlow& flow);

// "Your current IP address is " and the address.
std::string OwnAddressText(const std::string& address);

}  // namespace tolvane
