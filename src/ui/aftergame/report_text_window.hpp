#pragma once
// A report handed off in TEMPQVF.TXT, shown as plain read-only text until the report
// viewer is part of the program. Like the viewer it reads the hand-off file, takes the
// report's kind as its title and deletes the file when it closes.

#include <QDialog>
#include <QString>

#include "core/reports/report_handoff.hpp"

class QPlainTextEdit;

namespace tolvane::ui {

class WindowHost;

class ReportTextWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReportTextWindow(QWidget* parent = nullptr);

  // Reads the report's file into the window.
  void Load(const HandedOffReport& report);
  QString Text() const;

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  std::filesystem::path file_;  // the hand-off file shown; removed on closing
  QPlainTextEdit* text_ = nullptr;
};

// Shows the report just handed off: in the report viewer (STATREPORT) when there is one,
// otherwise in the plain text window (REPORTTEXT). Both modal.
void ShowHandedOffReport(WindowHost& windows, const HandedOffReport& report);

}  // namespace tolvane::ui
