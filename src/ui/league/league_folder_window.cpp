/*
 * Lets the user browse to a league folder and makes it the current one. Form_Activate reloads the
 * setup and moves the browser to the stored folder; the browser's signal then writes the folder
 * into the label, and saving reads it back from there. The dialog is accepted when
 * ChooseLeagueFolder succeeds.
 */
#include "ui/league/league_folder_window.hpp"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/data/setup.hpp"
#include "core/league/league_folders.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

LeagueFolderWindow::LeagueFolderWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "SETUPFORM", "Tolvane Football Setup");
  setFont(ArialFont(8.25));
  auto* layout = new QGridLayout(this);

  auto* season = LeagueLabel(this, "SEASONLABEL", "Active Season:");
  season->setFont(ArialFont(9.75, true));
  layout->addWidget(season, 0, 0, 1, 2);
  seasonDir_ = LeagueLabel(this, "SEASONDIRLABEL", "");
  seasonDir_->setAccessibleName("Folder of the active season");
  seasonDir_->setStyleSheet("QLabel { background: white; border: 1px solid gray; padding: 2px; }");
  seasonDir_->setMinimumWidth(360);
  layout->addWidget(seasonDir_, 1, 0, 1, 2);

  browser_ = new FolderBrowser("Drive1", "Dir2", this);
  layout->addWidget(browser_, 2, 0);
  auto* image = new QLabel(this);
  image->setObjectName("Image1");
  image->setAccessibleName("Helmet");
  image->setPixmap(ArtPicture("menu-helmet"));
  layout->addWidget(image, 2, 1, Qt::AlignTop | Qt::AlignHCenter);

  auto* buttons = new QHBoxLayout;
  save_ = LeagueButton(this, "SAVECHANGES", "&Save Changes");
  cancel_ = LeagueButton(this, "Command1", "&Cancel");
  buttons->addWidget(save_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons, 3, 0, 1, 2);

  // This connection is what fills the label, both for user choices and for SetFolder. Since saving
  // uses the label's text, anything else written to it would become the league folder.
  connect(browser_, &FolderBrowser::FolderChanged, seasonDir_, &QLabel::setText);
  connect(save_, &QPushButton::clicked, this, &LeagueFolderWindow::SaveChanges_Click);
  connect(cancel_, &QPushButton::clicked, this, &LeagueFolderWindow::Command1_Click);
}

QPushButton* LeagueFolderWindow::Button(const QString& control) const {
  if (control == "SAVECHANGES") return save_;
  if (control == "Command1") return cancel_;
  return nullptr;
}

void LeagueFolderWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Reacting to the window system's own show events would reload the setup and throw away a folder
  // picked but not yet saved.
  if (!e->spontaneous()) Form_Activate();
}

void LeagueFolderWindow::Form_Activate() {
  // Must come before the next line, which uses the league folder from the state as the reload
  // leaves it.
  LoadSetup(state_);
  // If the stored folder is gone, the browser climbs to the nearest one above: "/leagues/old" is
  // then shown as "/leagues".
  browser_->SetFolder(PathText(state_.setup.LeagueFolder));
}

void LeagueFolderWindow::SaveChanges_Click() {
  // A folder that cannot be opened is refused with a message; the user picks another.
  if (ChooseLeagueFolder(state_, state_, TextPath(seasonDir_->text()))) accept();
}

// Cancelling drops the picked folder, since nothing is written to the state before saving.
void LeagueFolderWindow::Command1_Click() { reject(); }

}  // namespace tolvane::ui
