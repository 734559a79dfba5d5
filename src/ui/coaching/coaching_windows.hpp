#pragma once
// The windows used between games, registered with a window host by their form names: the
// two coach-program editors, the usage levels, the depth charts, the phrase editor and the
// player game logs. The main menu enables the commands that open them at its next
// RefreshCommands; the roster window opens the team's ones. The scouting report is a report
// of the viewer: WriteScoutingReport, then ShowHandedOffReport.

#include "core/data/state.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterCoachingWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
