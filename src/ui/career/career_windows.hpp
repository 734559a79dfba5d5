#pragma once
// The career windows, registered with a window host (the main menu's) by their form names:
// the career tools. The main menu enables "&Career Tools" at its next RefreshCommands.

#include "core/data/state.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterCareerWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
