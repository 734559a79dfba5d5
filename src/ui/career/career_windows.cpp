#include "ui/career/career_windows.hpp"

#include "ui/career/career_tools_window.hpp"

namespace tolvane::ui {

void RegisterCareerWindows(WindowHost& host, ProgramState& state) {
  WindowHost* windows = &host;
  host.Register("FBCAREERTOOLS", [&state, windows](QWidget* parent) {
    return new CareerToolsWindow(state, windows, CareerEncyclopediaAppend(), parent);
  });
}

}  // namespace tolvane::ui
