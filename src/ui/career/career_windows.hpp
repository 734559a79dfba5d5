#pragma once
// The career windows, registered with a window host (the main menu's) by their form names:
// the career tools and the three draft windows (the draft board, the draft order and the
// general managers, which share one draft log in memory), and the loop draft (DRAFTFORM)
// that the career tools hand over to. The main menu enables their commands at its next
// RefreshCommands.

#include "core/data/state.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterCareerWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
