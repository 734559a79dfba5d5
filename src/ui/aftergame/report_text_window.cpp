/*
 * Shows a handed-off report as text and removes its file when the window hides.
 * ShowHandedOffReport picks the window; for this one, Load must come before opening, and file_
 * carries the path from Load to hideEvent.
 */
#include "ui/aftergame/report_text_window.hpp"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>
#include <system_error>

#include "core/data/files.hpp"
#include "core/reports/report_handoff.hpp"
#include "ui/common/report_page.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

ReportTextWindow::ReportTextWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("REPORTTEXT");
  setWindowTitle("Report");
  setAccessibleName("Report");
  text_ = BuildReportPage(*this, "ReportText", "Report text");
  resize(820, 600);
}

void ReportTextWindow::Load(const HandedOffReport& report) {
  file_ = report.file;
  const Bytes bytes = ReadWholeFile(file_);
  // Line ends are reduced to a single newline before the text is set.
  text_->setPlainText(FromFileText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
                          .replace("\r\n", "\n"));
  setWindowTitle(QString::fromStdString(report.kind.value_or("")));
}

QString ReportTextWindow::Text() const { return text_->toPlainText(); }

void ReportTextWindow::hideEvent(QHideEvent* e) {
  // The hand-off file is scratch: the report is gone once the window closes.
  std::error_code ec;
  // The error_code form does not throw if the file is already gone or cannot be removed.
  if (!file_.empty()) std::filesystem::remove(file_, ec);
  QDialog::hideEvent(e);
}

void ShowHandedOffReport(WindowHost& windows, const HandedOffReport& report) {
  if (windows.Has("STATREPORT")) {
    windows.Open("STATREPORT", Modality::Modal);
    return;
  }
  // The cast gives null if the host has no such window, and loading is then skipped.
  if (auto* w = qobject_cast<ReportTextWindow*>(windows.Load("REPORTTEXT"))) w->Load(report);
  windows.Open("REPORTTEXT", Modality::Modal);
}

}  // namespace tolvane::ui
