/*
 * Proposes a folder, lets the user edit its path and asks CreateBlankLeague to make a league
 * there. The browser feeds the text box through FolderChanged, and the text box alone decides
 * which path is used. The dialog is accepted when the creation succeeds.
 */
#include "ui/league/blank_league_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/league_folders.hpp"
#include "ui/common/fonts.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

BlankLeagueWindow::BlankLeagueWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "BLANKLEAGUE", "Create Blank League");
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(LeagueLabel(this, "Label1", "Enter a folder to create a blank league in."));
  text1_ = LeagueText(this, "Text1", "Folder of the new league");
  text1_->setMinimumWidth(360);
  layout->addWidget(text1_);
  browser_ = new FolderBrowser("Drive1", "Dir1", this);
  layout->addWidget(browser_, 1);
  auto* buttons = new QHBoxLayout;
  create_ = LeagueButton(this, "Command2", "C&reate Directory");
  cancel_ = LeagueButton(this, "Command1", "&Cancel");
  buttons->addWidget(create_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);

  // The trailing slash lets the user type a new folder name straight after the path: "/leagues"
  // becomes "/leagues/", while the root "/" stays as it is. Each choice in the browser replaces
  // whatever was typed before.
  connect(browser_, &FolderBrowser::FolderChanged, this,
          [this](const QString& folder) { text1_->setText(folder.endsWith('/') ? folder : folder + "/"); });
  connect(create_, &QPushButton::clicked, this, &BlankLeagueWindow::Command2_Click);
  connect(cancel_, &QPushButton::clicked, this, &BlankLeagueWindow::Command1_Click);
}

QPushButton* BlankLeagueWindow::Button(const QString& control) const {
  if (control == "Command2") return create_;
  if (control == "Command1") return cancel_;
  return nullptr;
}

void BlankLeagueWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, for example on restoring a minimised
  // window. Skipping them keeps the typed path from being reset.
  if (!e->spontaneous()) Form_Activate();
}

// SetFolder emits FolderChanged even for an unchanged folder, so this also refills the text box on
// each opening.
void BlankLeagueWindow::Form_Activate() { browser_->SetFolder(PathText(state_.setup.ProgramFolder)); }

void BlankLeagueWindow::Command2_Click() {
  // When the creation returns false the dialog stays open with its text, so the path can be
  // corrected.
  if (CreateBlankLeague(state_, state_, text1_->text().toStdString())) accept();
}

void BlankLeagueWindow::Command1_Click() { reject(); }

}  // namespace tolvane::ui
