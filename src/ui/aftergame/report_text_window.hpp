#pragma once
// A report handed off in TEMPQVF.TXT, shown as plain read-only text until the report
// viewer is part of the program. Like the viewer it reads the hand-off file and deletes
// it when it closes.

#include <QDialog>
#include <QString>

#include "core/data/state.hpp"

class QPlainTextEdit;

namespace tolvane::ui {

class WindowHost;

class ReportTextWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReportTextWindow(const ProgramState& state, QWidget* parent = nullptr);

  // Reads the hand-off file of the program folder into the window.
  void Load();
  QString Text() const;

 protected:
  void hideEvent(QHideEvent* e) override;

 private:
  const ProgramState& state_;
  QPlainTextEdit* text_ = nullptr;
};

// Shows the report just handed off: in the report viewer (STATREPORT) when there is one,
// otherwise in the plain text window (REPORTTEXT). Both modal.
void ShowHandedOffReport(WindowHost& windows);

}  // namespace tolvane::ui
