/*
 * Tells the window host how to make the report windows and puts reports into the viewer. The
 * viewer reads its file when it is shown, so both show functions set the report first and open the
 * window after. ShowReportLines adds a step before that, writing the lines to the hand-off file.
 */
#include "ui/reports/report_viewer.hpp"

#include <memory>

#include "core/data/files.hpp"
#include "ui/reports/game_redraw.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/reports/team_reports_window.hpp"
#include "ui/reports/week_reports_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kViewerForm = "STATREPORT";

// Gives null when the host's window is not a ReportViewerWindow; the callers then show nothing.
ReportViewerWindow* LoadedViewer(WindowHost& windows, const HandedOffReport& report) {
  auto* viewer = qobject_cast<ReportViewerWindow*>(windows.Load(kViewerForm));
  if (viewer != nullptr) viewer->SetReport(report);
  return viewer;
}

}  // namespace

void RegisterReportWindows(WindowHost& host, ProgramState& state, std::function<std::unique_ptr<MailSender>()> mail) {
  // The factory runs later and refers to `state` itself but holds its own copy of `mail`, so
  // `state` must outlive the registration.
  host.Register(kViewerForm, [&state, mail](QWidget* parent) {
    return new ReportViewerWindow(state, std::make_unique<StateGameRedraw>(state), mail, parent);
  });
  WindowHost* windows = &host;
  host.Register("FBWEEKREPORTS", [&state, windows](QWidget* parent) {
    return new WeekReportsWindow(state, *windows, parent);
  });
  host.Register("TEAMREPORTS", [&state, windows](QWidget* parent) {
    return new TeamReportsWindow(state, *windows, parent);
  });
}

void ShowHandedOffReport(WindowHost& windows, const HandedOffReport& report, QWidget* over) {
  ReportViewerWindow* viewer = LoadedViewer(windows, report);
  if (viewer == nullptr) return;
  viewer->setWindowState(Qt::WindowMaximized);
  windows.Open(kViewerForm, Modality::Modal, Lifetime::Kept, over);
}

void ShowHandedOffReportOverGame(WindowHost& windows, const HandedOffReport& report, QWidget* game) {
  ReportViewerWindow* viewer = LoadedViewer(windows, report);
  if (viewer == nullptr) return;
  // Shown again while it is up, it reads the new report.
  viewer->hide();
  // Undoes the maximized state that an earlier modal showing or HideReport left on the viewer.
  viewer->setWindowState(Qt::WindowNoState);
  windows.Open(kViewerForm, Modality::Modeless, Lifetime::Kept, game);
}

bool ShowReportLines(WindowHost& windows, League& league, const std::vector<std::string>& lines,
                     std::optional<std::string_view> kind, const std::string& title, Modality modality,
                     QWidget* game) {
  HandedOffReport report;
  try {
    report = HandOffReport(league, lines, kind);
  } catch (const FileError& e) {
    league.messages->MessageBox(std::string("The report cannot be written: ") + e.what(), title,
                                MessageIcon::Exclamation);
    // The viewer has not been touched at this point, so it still holds its former report.
    return false;
  }
  if (modality == Modality::Modal)
    ShowHandedOffReport(windows, report);
  else
    ShowHandedOffReportOverGame(windows, report, game);
  return true;
}

}  // namespace tolvane::ui
