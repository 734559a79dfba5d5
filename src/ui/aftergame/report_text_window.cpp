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

ReportTextWindow::ReportTextWindow(const ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("REPORTTEXT");
  setWindowTitle("Report");
  setAccessibleName("Report");
  text_ = BuildReportPage(*this, "ReportText", "Report text");
  resize(820, 600);
}

void ReportTextWindow::Load() {
  const Bytes bytes = ReadWholeFile(state_.setup.ProgramFolder / kReportFileName);
  text_->setPlainText(FromFileText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
                          .replace("\r\n", "\n"));
  setWindowTitle(QString::fromStdString(state_.context.ReportKind));
}

QString ReportTextWindow::Text() const { return text_->toPlainText(); }

void ReportTextWindow::hideEvent(QHideEvent* e) {
  // The hand-off file is scratch: the report is gone once the window closes.
  std::error_code ec;
  std::filesystem::remove(state_.setup.ProgramFolder / kReportFileName, ec);
  QDialog::hideEvent(e);
}

void ShowHandedOffReport(WindowHost& windows) {
  if (windows.Has("STATREPORT")) {
    windows.Open("STATREPORT", Modality::Modal);
    return;
  }
  if (auto* w = qobject_cast<ReportTextWindow*>(windows.Load("REPORTTEXT"))) w->Load();
  windows.Open("REPORTTEXT", Modality::Modal);
}

}  // namespace tolvane::ui
