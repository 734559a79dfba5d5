#include "ui/teams/team_data_windows.hpp"

#include "ui/teams/default_ratings_window.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/verify_team_data_window.hpp"

namespace tolvane::ui {

void RegisterTeamDataWindows(WindowHost& host, ProgramState& state, MessageService& messages) {
  host.Register("FBRATINGSFORM",
                [&state, &messages](QWidget* parent) { return new DefaultRatingsWindow(state, messages, parent); });
  host.Register("FbVerifyTeamDataForm",
                [&state, &messages](QWidget* parent) { return new VerifyTeamDataWindow(state, messages, parent); });
}

// The calculator rates the roster screen's slot in memory; the screen saves the team when
// it closes.
void RosterWindow::DefaultRatings_Click() {
  if (InGameContext()) return;
  auto* ratings = qobject_cast<DefaultRatingsWindow*>(windows_.Load("FBRATINGSFORM"));
  if (ratings == nullptr) return;
  ratings->SetSlot(slot_);
  OpenModal("FBRATINGSFORM");
}

}  // namespace tolvane::ui
