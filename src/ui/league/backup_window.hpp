#pragma once
// The league backup (form BACKUPLEAGUEFORM): the current league's files copied into an
// existing folder the user picks.

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "core/data/state.hpp"
#include "ui/common/window_worker.hpp"
#include "ui/league/folder_browser.hpp"

namespace tolvane::ui {

class BackupWindow : public QDialog {
  Q_OBJECT
 public:
  explicit BackupWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();   // "Please wait..." emptied
  void Command2_Click();  // "Begin Backup"
  void Command1_Click();  // "Cancel"

  FolderBrowser* Browser() const { return browser_; }
  QLabel* PleaseWait() const { return pleaseWait_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* Button(const QString& control) const;
  // The backup is running (on the worker).
  bool Busy() const { return worker_->Running(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc and the close box: "Cancel"

 private:
  ProgramState& state_;
  FolderBrowser* browser_ = nullptr;
  QLabel* pleaseWait_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* begin_ = nullptr;
  QPushButton* cancel_ = nullptr;
  WindowWorker* worker_ = nullptr;
};

}  // namespace tolvane::ui
