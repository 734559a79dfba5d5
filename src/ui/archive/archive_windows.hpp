#pragma once
// The encyclopedia's windows, the search (FBENCYCLOPEDIA) and the season add
// (ADDENCYCLOPEDIA), and the league website's (FBCREATEWEBSITE).

#include "core/data/state.hpp"
#include "core/season/player_database.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

// `database`: the player list the search fills, the main menu's.
void RegisterArchiveWindows(WindowHost& host, ProgramState& state, PlayerDatabase& database);

}  // namespace tolvane::ui
