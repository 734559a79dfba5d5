/*
 * Links form names to factories, so that a window host can create the coaching, narration and game
 * log windows by name.
 */
#include "ui/coaching/coaching_windows.hpp"

#include "ui/coaching/coach_program_window.hpp"
#include "ui/coaching/depth_chart_window.hpp"
#include "ui/coaching/usage_window.hpp"
#include "ui/narration/phrase_editor_window.hpp"
#include "ui/results/game_log_window.hpp"

namespace tolvane::ui {

// The factories keep a reference to state, which must outlive the host's use of them. They return
// plain new objects under the parent the host passes in, and nothing is built at registration.
void RegisterCoachingWindows(WindowHost& host, ProgramState& state) {
  host.Register("PROGRAMOFFENSE", [&state](QWidget* parent) { return new OffenseProgramWindow(state, parent); });
  host.Register("PROGRAMDEFENSE", [&state](QWidget* parent) { return new DefenseProgramWindow(state, parent); });
  host.Register("USAGEFORM", [&state](QWidget* parent) { return new UsageWindow(state, parent); });
  host.Register("FBCoachDepthChart", [&state](QWidget* parent) { return new DepthChartWindow(state, parent); });
  host.Register("DESCRIP", [&state](QWidget* parent) { return new PhraseEditorWindow(state, parent); });
  host.Register("FBGAMELOG", [&state](QWidget* parent) { return new GameLogWindow(state, parent); });
}

}  // namespace tolvane::ui
