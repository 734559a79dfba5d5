/*
 * Turns league data into report lines and hands them to the viewer along two paths. Standings,
 * records, power rankings and the directory are built directly under an hourglass; salary cap,
 * injuries and awards go through a worker and reach the viewer from its finish callback. The
 * worker is a named child of the parent window, so each parent has its own and can be asked
 * whether it is busy. The window host and league captured by reference must outlive the build.
 */
#include "ui/reports/league_reports.hpp"

#include <QPointer>
#include <QProgressBar>
#include <QProgressDialog>

#include "core/reports/awards_report.hpp"
#include "core/reports/league_lists_report.hpp"
#include "core/reports/records_report.hpp"
#include "core/reports/standings_report.hpp"
#include "core/reports/team_compare.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_worker.hpp"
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

namespace {

constexpr const char* kReportWorker = "ReportWorker";

// Creates the worker on first request and finds it by object name afterwards; as a Qt child it is
// destroyed with the parent. Searching direct children only keeps a nested window's worker from
// being taken for this one's.
WindowWorker* ReportWorker(QWidget* parent) {
  auto* worker = parent->findChild<WindowWorker*>(kReportWorker, Qt::FindDirectChildrenOnly);
  if (worker == nullptr) {
    worker = new WindowWorker(parent);
    worker->setObjectName(kReportWorker);
  }
  return worker;
}

void TellReportFailure(League& league, const QString& failure, const std::string& title) {
  league.messages->MessageBox("The report could not be built: " + ToFileText(failure), title,
                              MessageIcon::Exclamation);
}

}  // namespace

// Only looks the worker up and never creates one, so a window that has built no report yet answers
// false.
bool BuildingReport(const QWidget* parent) {
  const auto* worker = parent->findChild<WindowWorker*>(kReportWorker, Qt::FindDirectChildrenOnly);
  return worker != nullptr && worker->Running();
}

bool BuildReportWithProgress(QWidget* parent, const QString& title,
                             std::function<void(const ReportProgress& progress)> build,
                             std::function<void(const QString& failure)> then) {
  WindowWorker* worker = ReportWorker(parent);
  if (worker->Running()) return false;
  auto* dialog = new QProgressDialog(title, QString(), 0, 1, parent);
  dialog->setObjectName("ReportProgress");
  dialog->setWindowTitle(title);
  dialog->setAccessibleName(title);
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  // The bar is set directly: the modal dialog's own setValue would run the event loop.
  auto* bar = new QProgressBar(dialog);
  bar->setRange(0, 1);
  bar->setValue(0);
  dialog->setBar(bar);
  dialog->setMinimumDuration(300);
  // This pointer turns null if the dialog is destroyed early, for instance with its parent. The
  // bar is the dialog's child, so testing the dialog covers both.
  QPointer<QProgressDialog> shown = dialog;
  ReportProgress progress = [worker, shown, bar](int done, int total) {
    worker->Report([shown, bar, done, total] {
      if (shown == nullptr) return;
      // A total of 0 would give the range 0 to 0, which Qt draws as an endless busy bar, so the
      // maximum becomes 1. With done 5 and total 28 the bar stands at 5 of 28.
      bar->setMaximum(total > 0 ? total : 1);
      bar->setValue(done);
      shown->setLabelText(QString("Team %1 of %2").arg(done).arg(total));
    });
  };
  auto work = [build = std::move(build), progress = std::move(progress)] { build(progress); };
  auto done = [shown, then = std::move(then)](const QString& failure) {
    // The dialog goes first, so that a viewer or message opened by the continuation does not
    // compete with a window-modal progress window. Deleting null does nothing if it is already
    // gone.
    delete shown.data();
    then(failure);
  };
  if (worker->Start(std::move(work), std::move(done))) return true;
  // The finish callback that would delete the dialog does not run for a refused start, so it is
  // removed here.
  delete dialog;
  return false;
}

void ShowStandingsReport(WindowHost& windows, ProgramState& state) {
  std::vector<std::string> lines;
  {
    // The inner block ends the hourglass before the viewer opens; the other directly built reports
    // do the same.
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
  using Lines = std::optional<std::vector<std::string>>;
  // The optional tells a build that gave no report from one with empty lines: without a value
  // nothing opens. Failure is tested first, because the result is then still default-constructed.
  BuildReportWithProgress<Lines>(
      parent, "Salary Cap", [&state](const ReportProgress& progress) { return BuildSalaryCapReport(state, progress); },
      [&windows, &state](Lines lines, const QString& failure) {
        if (!failure.isEmpty()) return TellReportFailure(state, failure, "Salary Cap");
        if (lines) ShowReportLines(windows, state, *lines, kSalaryKind, "Salary Cap");
      });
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
  using Lines = std::vector<std::string>;
  BuildReportWithProgress<Lines>(
      parent, "Injuries", [&state](const ReportProgress& progress) { return BuildInjuryReport(state, progress); },
      [&windows, &state](Lines lines, const QString& failure) {
        if (!failure.isEmpty()) return TellReportFailure(state, failure, "Injuries");
        ShowReportLines(windows, state, lines, kInjuriesKind, "Injuries");
      });
}

void ShowAwardsReport(WindowHost& windows, ProgramState& state, QWidget* parent) {
  // The filter comes before the build because the awards cover the teams it marks. Its outcome is
  // not tested, so leaving it by the close box still builds, with the earlier team marks.
  windows.Open("FBREPORTVALID", Modality::Modal);
  using Lines = std::vector<std::string>;
  BuildReportWithProgress<Lines>(
      parent, "Awards",
      [&state](const ReportProgress& progress) { return BuildAwardsReport(state, state.rng, progress); },
      [&windows, &state](Lines lines, const QString& failure) {
        if (!failure.isEmpty()) return TellReportFailure(state, failure, "Awards");
        ShowReportLines(windows, state, lines, kAwardsKind, "Awards");
      });
}

}  // namespace tolvane::ui
