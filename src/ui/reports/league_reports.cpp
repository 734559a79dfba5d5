#include "ui/reports/league_reports.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>

#include "core/reports/awards_report.hpp"
#include "core/reports/league_lists_report.hpp"
#include "core/reports/records_report.hpp"
#include "core/reports/standings_report.hpp"
#include "core/reports/team_compare.hpp"
#include "ui/common/waits.hpp"
#include "ui/reports/report_filter_window.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/team_compare_window.hpp"

namespace tolvane::ui {

void RegisterLeagueReportWindows(WindowHost& host, ProgramState& state) {
  WindowHost* windows = &host;
  host.Register("FBREPORTVALID", [&state](QWidget* parent) { return new ReportFilterWindow(state, parent); });
  host.Register("TEAMCOMPAREFORM",
                [&state, windows](QWidget* parent) { return new TeamCompareWindow(state, *windows, parent); });
}

ReportLoadProgress::ReportLoadProgress(QWidget* parent, const QString& title)
    : dialog_(new QProgressDialog(title, QString(), 0, 1, parent)) {
  dialog_->setObjectName("ReportProgress");
  dialog_->setWindowTitle(title);
  dialog_->setAccessibleName(title);
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setMinimumDuration(300);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
}

ReportLoadProgress::~ReportLoadProgress() { delete dialog_; }

ReportProgress ReportLoadProgress::Callback() {
  return [dialog = dialog_](int done, int total) {
    dialog->setMaximum(total > 0 ? total : 1);
    dialog->setValue(done);
    dialog->setLabelText(QString("Team %1 of %2").arg(done).arg(total));
    // The windows are drawn again meanwhile; they take no input until the report is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
}

void ShowStandingsReport(WindowHost& windows, ProgramState& state) {
  std::vector<std::string> lines;
  {
    HourglassPointer hourglass;
    lines = BuildStandings(state);
  }
  ShowReportLines(windows, state, lines, kStandingsKind, "Standings");
}

void ShowRecordsReport(WindowHost& windows, ProgramState& state) {
  std::vector<std::string> lines;
  {
    HourglassPointer hourglass;
    lines = BuildRecords(state);
  }
  ShowReportLines(windows, state, lines, kRecordsKind, "Records");
}

void ShowPowerRankings(WindowHost& windows, ProgramState& state) {
  std::vector<std::string> lines;
  {
    HourglassPointer hourglass;
    lines = BuildPowerRankings(state);
  }
  ShowReportLines(windows, state, lines, kPowerKind, "Power Rankings");
}

void ShowSalaryCapReport(WindowHost& windows, ProgramState& state, QWidget* parent) {
  if (!state.rules.UseSalaryCap) {
    state.messages->MessageBox(kSalaryCapOffText, kSalaryCapOffTitle, MessageIcon::None);
    return;
  }
  std::optional<std::vector<std::string>> lines;
  {
    ReportLoadProgress progress(parent, "Salary Cap");
    lines = BuildSalaryCapReport(state, progress.Callback());
  }
  if (lines) ShowReportLines(windows, state, *lines, kSalaryKind, "Salary Cap");
}

void ShowDirectoryReport(WindowHost& windows, ProgramState& state) {
  std::vector<std::string> lines;
  {
    HourglassPointer hourglass;
    lines = BuildDirectory(state);
  }
  ShowReportLines(windows, state, lines, kDirectoryKind, "Directory");
}

void ShowInjuryReport(WindowHost& windows, ProgramState& state, QWidget* parent) {
  std::vector<std::string> lines;
  {
    ReportLoadProgress progress(parent, "Injuries");
    lines = BuildInjuryReport(state, progress.Callback());
  }
  ShowReportLines(windows, state, lines, kInjuriesKind, "Injuries");
}

void ShowAwardsReport(WindowHost& windows, ProgramState& state, QWidget* parent) {
  windows.Open("FBREPORTVALID", Modality::Modal);
  std::vector<std::string> lines;
  {
    ReportLoadProgress progress(parent, "Awards");
    lines = BuildAwardsReport(state, state.rng, progress.Callback());
  }
  ShowReportLines(windows, state, lines, kAwardsKind, "Awards");
}

}  // namespace tolvane::ui
