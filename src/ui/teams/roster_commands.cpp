// The roster screen's commands that open other windows (reports, coach windows, the
// password, the team editor) and its closing.
#include <exception>

#include "core/data/startup.hpp"
#include "core/data/team_password.hpp"
#include "core/data/text.hpp"
#include "core/coach/lineups.hpp"
#include "core/reports/scouting_report.hpp"
#include "core/results/play_reports.hpp"
#include "core/teams/roster_reports.hpp"
#include "ui/coaching/coach_program_window.hpp"
#include "ui/coaching/depth_chart_window.hpp"
#include "ui/coaching/usage_window.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/team_reports_window.hpp"
#include "ui/teams/password_windows.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/team_data_windows.hpp"
#include "ui/teams/team_editor_window.hpp"

namespace tolvane::ui {

void RosterWindow::OpenModal(const QString& form) {
  windows_.Open(form, Modality::Modal);
  Form_Activate();
}

// ---- reports -------------------------------------------------------------------------------

void RosterWindow::InjuryReport_Click() {
  ShowReportLines(windows_, state_, InjuryReportLines(state_.teamSlots, slot_), kInjuryReportKind, "Injuries");
}

void RosterWindow::SalaryReport_Click() {
  if (!state_.rules.UseSalaryCap) {
    messages_.Inform(kSalaryCapNotInUse, kSalaryCapNotInUseTitle);
    return;
  }
  ShowReportLines(windows_, state_, SalaryReportLines(state_.teamSlots, slot_), kSalaryReportKind, "Salaries");
}

void RosterWindow::ScoutReport_Click(StatKind kind) {
  SlotState& ts = state_.teamSlots;
  ts.ReportStatKind = kind == StatKind::Season ? StatKind::Season : StatKind::Game;
  try {
    HandedOffReport report = WriteScoutingReport(ts, state_, slot_);
    report.kind = kScoutingReportKind;
    ShowHandedOffReport(windows_, report, this);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The scouting report could not be written: ") + e.what()), "Scout");
  }
}

void RosterWindow::TeamStatistics_Click() {
  if (InGameContext()) return;
  if (auto* reports = qobject_cast<TeamReportsWindow*>(windows_.Load("TEAMREPORTS"))) reports->OpenForTeam(slot_);
  windows_.Open("TEAMREPORTS", Modality::Modal, Lifetime::Kept, this);
  Form_Activate();
}

void RosterWindow::Notebook_Click() {
  if (windows_.Has("FBLEAGUENOTEBOOK")) OpenModal("FBLEAGUENOTEBOOK");
}

// ---- the computer coach --------------------------------------------------------------------

void RosterWindow::DepthCharts_Click() {
  auto* depth = qobject_cast<DepthChartWindow*>(windows_.Load("FBCoachDepthChart"));
  if (depth == nullptr) return;
  depth->SetSlot(slot_);
  depth->ListOnly(model_->Players());
  depth->SetPlayerIndex(0);
  OpenModal("FBCoachDepthChart");
  depth->ListAll();
}

bool RosterWindow::PasswordAccepted() {
  auto* check = qobject_cast<PasswordCheckWindow*>(windows_.Load("PASSWORDCHECK"));
  if (check == nullptr) return false;
  check->SetSlot(slot_);
  windows_.Open("PASSWORDCHECK", Modality::Modal);
  return check->PasswordAccepted();
}

void RosterWindow::ProgramEditor_Click(bool offense) {
  const QString form = offense ? "PROGRAMOFFENSE" : "PROGRAMDEFENSE";
  auto* editor = qobject_cast<CoachProgramWindow*>(windows_.Load(form));
  if (editor == nullptr) return;
  if (TeamProtected(state_.teamSlots.CoachPrograms[slot_]) && !PasswordAccepted()) return;
  editor->SetSlot(slot_);
  OpenModal(form);
}

void RosterWindow::PlayerUsage_Click() {
  if (state_.teamSlots.PlayerCounts[slot_] <= 0) {
    messages_.Inform("There are no players on this team!", "No Players!");
    return;
  }
  auto* usage = qobject_cast<UsageWindow*>(windows_.Load("USAGEFORM"));
  if (usage == nullptr) return;
  usage->SetSlot(slot_);
  usage->ListOnly(model_->Players());
  OpenModal("USAGEFORM");
  usage->ListAll();
}

void RosterWindow::Password_Click() {
  auto* change = qobject_cast<PasswordChangeWindow*>(windows_.Load("PASSWORDCHANGE"));
  if (change == nullptr) return;
  // A protected team's password is changed or removed only by who knows it.
  if (TeamProtected(state_.teamSlots.CoachPrograms[slot_]) && !PasswordAccepted()) return;
  change->SetSlot(slot_);
  OpenModal("PASSWORDCHANGE");
}

void RosterWindow::AlterTeam_Click() {
  // Also over a game: the team's names and colours change in the slot, and reach the disk
  // with the game's save of the team.
  editor_->Edit(state_, slot_, TeamOfSlot(), TeamEditorMode::Edit);
}

// ---- closing -------------------------------------------------------------------------------

void RosterWindow::PLAYGAME_Click() {
  GameSwitches& sw = state_.switches;
  // 1. In a network game this machine's own line-ups go to the other machine.
  if (sw.InternetHost && sw.HostSlot == slot_) SendSlotLineup(state_, state_.playReports, slot_);
  if (sw.InternetClient && sw.ClientSlot == slot_) SendSlotLineup(state_, state_.playReports, slot_);
  if (!InGameContext()) {
    // 2.
    // A save that fails is told (a league held by another program tells itself); the
    // window closes all the same, or it could never be left.
    try {
      // A league open for viewing only keeps its files as they are.
      if (!ViewingOnly(state_)) SaveRosterTeam(state_, state_, slot_);
    } catch (const std::exception& e) {
      messages_.Inform(FromFileText(std::string("The team could not be saved: ") + e.what()), "Roster",
                       MessageIcon::Critical);
    }
    state_.switches.RefreshNews = true;
    hide();
    return;
  }
  // 3. Over a game: nothing is saved; no place of either team stays empty.
  sw.LineupsEdited = true;
  for (int slot = 1; slot <= kSlots; ++slot) FillLineups(state_, state_.rules, state_.rng, slot);
  hide();
  sw.FormCallerMode = WindowContext::Game;
}

void RosterWindow::HideOverGame() { hide(); }

void RegisterRosterWindows(WindowHost& host, ProgramState& state, MessageService& messages) {
  host.Register("ROSTERFORM", [&host, &state, &messages](QWidget* parent) {
    return new RosterWindow(state, host, messages, parent);
  });
  RegisterPlayerMaintenanceWindows(host, state, messages);
  host.Register("PASSWORDCHANGE",
                [&state, &messages](QWidget* parent) { return new PasswordChangeWindow(state, messages, parent); });
  host.Register("PASSWORDCHECK",
                [&state, &messages](QWidget* parent) { return new PasswordCheckWindow(state, messages, parent); });
  RegisterTeamDataWindows(host, state, messages);
}

}  // namespace tolvane::ui
