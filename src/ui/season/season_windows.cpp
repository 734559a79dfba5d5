/*
 * Ties three form names to factories that build the matching window on request, under the parent
 * given at that moment.
 */
#include "ui/season/season_windows.hpp"

#include "ui/season/autoplay_window.hpp"
#include "ui/season/playoff_window.hpp"
#include "ui/season/schedule_window.hpp"

namespace tolvane::ui {

void RegisterSeasonWindows(WindowHost& host, ProgramState& state) {
  // The factories keep this pointer and a reference to the state, so both objects must outlive
  // them.
  WindowHost* windows = &host;
  host.Register("SCHEDULEMENU",
                [&state, windows](QWidget* parent) { return new ScheduleWindow(state, windows, parent); });
  host.Register("AUTOPLAYSKED",
                [&state, windows](QWidget* parent) { return new AutoplayWindow(state, windows, parent); });
  host.Register("FBPLAYOFFS", [&state, windows](QWidget* parent) { return new PlayoffWindow(state, windows, parent); });
}

}  // namespace tolvane::ui
