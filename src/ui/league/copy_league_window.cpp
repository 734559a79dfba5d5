/*
 * Shows the current league folder, proposes a neighbouring folder as the target and copies the
 * league when asked. The target box stays editable, and its text at the moment of the click is
 * what CopyLeague receives. The copy runs inside the click handler, without a worker, and the
 * dialog closes as accepted once the outcome says it was installed.
 */
#include "ui/league/copy_league_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>

#include "core/league/league_folders.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

CopyLeagueWindow::CopyLeagueWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "FBCOPYDATABASE", "Copy Data Base");
  setFont(ArialFont(8.25));
  auto* layout = new QGridLayout(this);
  auto* heading = LeagueLabel(this, "Label4", "Copy current data base.");
  heading->setFont(ArialFont(9.75, true));
  layout->addWidget(heading, 0, 0, 1, 2);
  layout->addWidget(LeagueLabel(this, "Label2", "Current Folder:"), 1, 0);
  current_ = LeagueLabel(this, "Label1", "");
  current_->setAccessibleName("Current league folder");
  current_->setStyleSheet("QLabel { color: white; background: red; padding: 2px; }");
  current_->setMinimumWidth(360);
  layout->addWidget(current_, 1, 1);
  layout->addWidget(LeagueLabel(this, "Label3", "Copy To:"), 2, 0);
  text1_ = LeagueText(this, "Text1", "Copy to folder");
  layout->addWidget(text1_, 2, 1);
  auto* buttons = new QHBoxLayout;
  copy_ = LeagueButton(this, "Command2", "Copy &Data Base");
  cancel_ = LeagueButton(this, "Command1", "&Cancel");
  buttons->addWidget(copy_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons, 3, 0, 1, 2);
  connect(copy_, &QPushButton::clicked, this, &CopyLeagueWindow::Command2_Click);
  connect(cancel_, &QPushButton::clicked, this, &CopyLeagueWindow::Command1_Click);
}

QPushButton* CopyLeagueWindow::Button(const QString& control) const {
  if (control == "Command2") return copy_;
  if (control == "Command1") return cancel_;
  return nullptr;
}

void CopyLeagueWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show event sent by the window system is ignored here, since Form_Activate would overwrite a
  // target the user has typed.
  if (!e->spontaneous()) Form_Activate();
}

void CopyLeagueWindow::Form_Activate() {
  QString folder = PathText(state_.setup.LeagueFolder).trimmed();
  // The label gets the folder before its trailing separators are cut, so it shows the setting as
  // stored apart from outer blanks.
  current_->setText(folder);
  // The proposal sits next to the league folder, never inside it.
  while (folder.size() > 1 && (folder.endsWith('/') || folder.endsWith('\\'))) folder.chop(1);
  // With the separators gone, "/data/league/" gives "/data/leagueb"; had the slash stayed, the
  // result would be "/data/league/b", a folder within the league being copied.
  text1_->setText(folder + "b");
}

void CopyLeagueWindow::Command2_Click() {
  InstallOutcome outcome;
  {
    // The hourglass lives in this inner block so that it ends before the dialog closes; the
    // outcome is declared outside because it is tested afterwards.
    HourglassPointer hourglass;
    outcome = CopyLeague(state_, text1_->text().toStdString());
  }
  if (outcome.installed) accept();
}

void CopyLeagueWindow::Command1_Click() { reject(); }

}  // namespace tolvane::ui
