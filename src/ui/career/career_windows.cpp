#include "ui/career/career_windows.hpp"

#include "ui/career/career_tools_window.hpp"

namespace tolvane::ui {

void RegisterCareerWindows(WindowHost& host, ProgramState& state) {
  WindowHost* windows = &host;
  // The encyclopedia's season add is not there yet.
  host.Register("FBCAREERTOOLS",
                [&state, windows](QWidget* parent) { return new CareerToolsWindow(state, windows, {}, parent); });
}

}  // namespace tolvane::ui
