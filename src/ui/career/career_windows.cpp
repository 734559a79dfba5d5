#include "ui/career/career_windows.hpp"

#include <memory>

#include "ui/career/career_tools_window.hpp"
#include "ui/career/draft_board_window.hpp"
#include "ui/career/draft_order_window.hpp"
#include "ui/career/general_managers_window.hpp"
#include "ui/career/loop_draft_window.hpp"

namespace tolvane::ui {

void RegisterCareerWindows(WindowHost& host, ProgramState& state) {
  WindowHost* windows = &host;
  host.Register("FBCAREERTOOLS", [&state, windows](QWidget* parent) {
    return new CareerToolsWindow(state, windows, CareerEncyclopediaAppend(), parent);
  });
  // The three draft windows work on one draft log in memory, made when the first of them
  // opens (its tables take a while to set up, and the start of the program need not wait).
  auto held = std::make_shared<std::shared_ptr<DraftSession>>();
  auto session = [held] {
    if (!*held) *held = std::make_shared<DraftSession>();
    return *held;
  };
  host.Register("FBdraft", [&state, windows, session](QWidget* parent) {
    return new DraftBoardWindow(state, *windows, session(), parent);
  });
  host.Register("FBDRAFTORDER",
                [&state, session](QWidget* parent) { return new DraftOrderWindow(state, session(), parent); });
  host.Register("FBDRAFTGENERALMANAGERS",
                [&state, session](QWidget* parent) { return new GeneralManagersWindow(state, session(), parent); });
  // The loop draft after the rollover keeps its state while the program runs.
  auto loopDraft = std::make_shared<LoopDraftState>();
  auto pool = std::make_shared<SharedDraftPool>();
  host.Register("DRAFTFORM", [&state, windows, loopDraft, pool](QWidget* parent) {
    return new LoopDraftWindow(state, *windows, *pool, *loopDraft, parent);
  });
}

}  // namespace tolvane::ui
