/*
 * Gives the window host one factory per analysis form name; each call builds a new window under
 * the given parent, and the factories hold state by reference, so it must outlive their use.
 */
#include "ui/game/analysis_windows.hpp"

#include "ui/common/window_host.hpp"
#include "ui/game/play_analysis_window.hpp"
#include "ui/game/team_analysis_windows.hpp"

namespace tolvane::ui {

void RegisterAnalysisWindows(WindowHost& host, ProgramState& state) {
  host.Register("FBGAMEBOARD", [&state](QWidget* parent) { return new PlayAnalysisWindow(state, parent); });
  host.Register("OFFENSIVEANALYSIS",
                [&state](QWidget* parent) { return new OffensiveAnalysisWindow(state, parent); });
  host.Register("DEFENSIVEANALYSIS",
                [&state](QWidget* parent) { return new DefensiveAnalysisWindow(state, parent); });
}

}  // namespace tolvane::ui
