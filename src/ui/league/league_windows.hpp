#pragma once
// The league's windows, registered with a window host (the main menu's) by their form
// names: the league-folder chooser, a blank league, the season installation, the league
// copy, the backup, the record-book editor, the notebook, the rules and the league tools.
// The main menu enables their commands at its next RefreshCommands.

#include "core/data/state.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterLeagueWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
