#pragma once
// The five ways of starting a game from the main menu: each puts the game switches into
// the state its kind of game needs, empties the game slots' rosters and names the window
// that chooses the teams. The caller then opens that window, modal.

#include <string_view>

#include "core/data/state.hpp"

namespace tolvane {

enum class GameLauncher { Exhibition, UnscheduledLeague, Scenario, Playoffs, ScheduledLeague };

// The form name of the window a launcher opens: "GAMETEAMS", "FBPLAYOFFS" or "AUTOPLAYSKED".
std::string_view LauncherWindow(GameLauncher launcher);

// Sets the switches of the launcher's kind of game (a switch it has no value for is left
// as it was) and empties the slot tables.
void PrepareGameLaunch(ProgramState& state, GameLauncher launcher);

}  // namespace tolvane
