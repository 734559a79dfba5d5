#pragma once
// The season's windows, registered with a window host (the main menu's) by their form
// names: the schedule editor, the autoplay window and the playoff bracket. The main menu
// enables their commands at its next RefreshCommands.

#include "core/data/state.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterSeasonWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
