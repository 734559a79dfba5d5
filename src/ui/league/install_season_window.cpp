/*
 * Takes a source folder from the browser and a target path from the text box, and passes both to
 * InstallSeason together with the zip service. The two inputs are independent: browsing for a
 * source never changes the target. The installation runs within the click handler, and the dialog
 * is accepted once the outcome reports success.
 */
#include "ui/league/install_season_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/league_folders.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

// The window takes ownership of the zip service. It must not be null, because the installation
// dereferences it without a check.
InstallSeasonWindow::InstallSeasonWindow(ProgramState& state, std::unique_ptr<ZipService> zip, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), zip_(std::move(zip)) {
  PrepareLeagueDialog(*this, "INSTALLSEASONForm", "Install Season");
  setFont(ArialFont(8.25));
  auto* layout = new QGridLayout(this);

  auto* from = new QGroupBox("Install From:", this);
  from->setObjectName("Frame1");
  auto* fromLayout = new QVBoxLayout(from);
  browser_ = new FolderBrowser("Drive1", "Dir1", from);
  fromLayout->addWidget(browser_);
  layout->addWidget(from, 0, 0, 1, 2);
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  image->setAccessibleName("Football");
  image->setPixmap(ArtPicture("menu-football"));
  layout->addWidget(image, 0, 2, Qt::AlignTop | Qt::AlignHCenter);

  layout->addWidget(LeagueLabel(this, "Label1", "Install To:"), 1, 0);
  // Folder paths are often longer than 50 characters, so the box takes any length.
  installText_ = LeagueText(this, "INSTALLTEXT", "Install to folder");
  installText_->setMinimumWidth(360);
  layout->addWidget(installText_, 1, 1, 1, 2);

  auto* warning = LeagueLabel(this, "Label2", "Be sure to specify correct 'install from' drive!");
  warning->setStyleSheet("QLabel { color: red; }");
  layout->addWidget(warning, 2, 0, 1, 3);

  auto* buttons = new QHBoxLayout;
  install_ = LeagueButton(this, "Command1", "Begin &Installation");
  cancel_ = LeagueButton(this, "Command2", "&Cancel");
  buttons->addWidget(install_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons, 3, 0, 1, 3);

  connect(install_, &QPushButton::clicked, this, &InstallSeasonWindow::Command1_Click);
  connect(cancel_, &QPushButton::clicked, this, &InstallSeasonWindow::Command2_Click);
}

QPushButton* InstallSeasonWindow::Button(const QString& control) const {
  // Here Command1 starts the work and Command2 cancels, the reverse of the backup, blank-league
  // and copy windows, so callers must not carry the names over.
  if (control == "Command1") return install_;
  if (control == "Command2") return cancel_;
  return nullptr;
}

void InstallSeasonWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void InstallSeasonWindow::Form_Activate() {
  // The target is proposed afresh on each opening: a program folder "/games/fb" gives
  // "/games/fb/NewFolder".
  installText_->setText(PathText(state_.setup.ProgramFolder / "NewFolder"));
  // The source is set just once, while nothing is chosen yet, so a later opening returns to the
  // folder used last.
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(state_.setup.ProgramFolder));
}

void InstallSeasonWindow::Command1_Click() {
  InstallOutcome outcome;
  {
    // The inner block ends the hourglass before the dialog is closed.
    HourglassPointer hourglass;
    outcome = InstallSeason(state_, state_, TextPath(browser_->Folder()), installText_->text().toStdString(), *zip_);
  }
  // Without a successful installation the window stays, with both folders as the user left them.
  if (outcome.installed) accept();
}

void InstallSeasonWindow::Command2_Click() { reject(); }

}  // namespace tolvane::ui
