/*
 * Lets the user pick a folder and copies the current league there on a worker, so the window keeps
 * running meanwhile. A click on the begin button hands RunTool two functions: one does the copy,
 * the other takes its report and restores the window. While Busy() is true, both ways of closing
 * are refused, because the finishing function still writes to this window's widgets.
 */
#include "ui/league/backup_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/league_folders.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"
#include "ui/league/tool_progress_bar.hpp"

namespace tolvane::ui {

BackupWindow::BackupWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "BACKUPLEAGUEFORM", "Backup League");
  // Busy() reads worker_ without a null check, so it must be set before anything can try to close
  // the window.
  worker_ = new WindowWorker(this);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  auto* heading = LeagueLabel(this, "Label1", "Choose Backup Location:");
  heading->setFont(ArialFont(9.75, true));
  layout->addWidget(heading);
  browser_ = new FolderBrowser("Drive1", "Dir1", this);
  browser_->setMinimumWidth(360);
  layout->addWidget(browser_, 1);
  pleaseWait_ = LeagueLabel(this, "PLEASEWAIT", "");
  // LeagueLabel falls back to the control name when the text is empty, so a readable name is set
  // here.
  pleaseWait_->setAccessibleName("Backup progress");
  pleaseWait_->setFont(ArialFont(13.5, true));
  pleaseWait_->setAlignment(Qt::AlignCenter);
  layout->addWidget(pleaseWait_);
  progress_ = new QProgressBar(this);
  progress_->setObjectName("BackupProgress");
  progress_->setAccessibleName("Files copied");
  progress_->setVisible(false);
  layout->addWidget(progress_);
  auto* buttons = new QHBoxLayout;
  begin_ = LeagueButton(this, "Command2", "&Begin Backup");
  cancel_ = LeagueButton(this, "Command1", "&Cancel");
  buttons->addWidget(begin_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(begin_, &QPushButton::clicked, this, &BackupWindow::Command2_Click);
  connect(cancel_, &QPushButton::clicked, this, &BackupWindow::Command1_Click);
}

QPushButton* BackupWindow::Button(const QString& control) const {
  if (control == "Command2") return begin_;
  if (control == "Command1") return cancel_;
  return nullptr;
}

void BackupWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void BackupWindow::Form_Activate() {
  pleaseWait_->clear();
  progress_->setVisible(false);
  // Folder() is empty until the first choice, so the program folder is proposed once and later
  // openings keep the folder last chosen.
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(state_.setup.ProgramFolder));
}

void BackupWindow::Command2_Click() {
  pleaseWait_->setText("Please wait...");
  RunTool<ToolReport>(
      *this, *worker_, progress_,
      [&state = state_, target = TextPath(browser_->Folder())](ToolProgress& progress) {
        return BackupLeague(state, target, progress);
      },
      [this](ToolReport report, const QString& failure, int) {
        pleaseWait_->clear();
        progress_->setVisible(false);
        if (!failure.isEmpty())
          state_.messages->MessageBox("The backup stopped: " + ToFileText(failure), "Backup League",
                                      MessageIcon::Exclamation);
        // After a failed backup the window stays, so another folder can be tried.
        if (failure.isEmpty() && report.ok()) hide();
      });
}

void BackupWindow::Command1_Click() {
  // hide() leaves the window object and its chosen folder in place for the next opening.
  if (!Busy()) hide();
}

void BackupWindow::reject() {
  if (!Busy()) QDialog::reject();
}

}  // namespace tolvane::ui
