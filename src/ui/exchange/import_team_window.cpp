/*
 * Copies one team from a browsed folder into the team number held in target_. A folder change
 * refills listed_ and the visible list together, a click turns the row into a team number in
 * chosen_, and the import button passes that number on. SetImportTarget has to be called before
 * the import, since nothing here sets target_ otherwise. A successful import leaves through
 * CANCEL_Click, so both ways out do the same closing work.
 */
#include "ui/exchange/import_team_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/data/directory.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

ImportTeamWindow::ImportTeamWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "IMPORTTEAMFORM", "Import Team");
  setFont(ArialFont(8.25));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  browser_ = FramedBrowser(this, left, "Import Team");
  layout->addLayout(left, 1);
  auto* right = new QVBoxLayout;
  right->addWidget(LeagueLabel(this, "Label1", "Available Teams:"));
  teams_ = ExchangeList(this, "TEAMLIST", "Available Teams");
  teams_->setMinimumWidth(200);
  right->addWidget(teams_, 1);
  QPushButton* import = LeagueButton(this, "IMPORTCommand", "&Import Team");
  QPushButton* cancel = LeagueButton(this, "CANCEL", "&Cancel");
  right->addWidget(import);
  right->addWidget(cancel);
  layout->addLayout(right, 1);
  connect(browser_, &FolderBrowser::FolderChanged, this, [this] { FILLTEAMLIST(); });
  connect(teams_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { TEAMLIST_Click(teams_->row(item)); });
  connect(import, &QPushButton::clicked, this, &ImportTeamWindow::IMPORTCommand_Click);
  connect(cancel, &QPushButton::clicked, this, &ImportTeamWindow::CANCEL_Click);
}

QPushButton* ImportTeamWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ImportTeamWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A show caused by the window system keeps the present choice; a show by the program starts with
  // none.
  if (e->spontaneous()) return;
  chosen_ = 0;
  if (browser_->Folder().isEmpty())
    browser_->SetFolder(PathText(state_.setup.ProgramFolder));
  else
    FILLTEAMLIST();
}

void ImportTeamWindow::FILLTEAMLIST() {
  teams_->clear();
  // listed_ keeps the order of the visible rows, which lets TEAMLIST_Click use a row as its index.
  listed_ = TeamsInFolder(state_, TextPath(browser_->Folder()));
  for (const FolderTeam& t : listed_) teams_->addItem(FromFileText(t.name));
  chosen_ = 0;
}

void ImportTeamWindow::TEAMLIST_Click(int row) {
  // 0 means no team. With listed numbers 4 and 9, row 1 gives 9, while row 2 or row -1 gives 0.
  chosen_ = row >= 0 && row < static_cast<int>(listed_.size()) ? listed_[static_cast<std::size_t>(row)].number : 0;
}

void ImportTeamWindow::IMPORTCommand_Click() {
  if (chosen_ == 0) {
    state_.messages->MessageBox(kNoTeamChosenText, "No team selected!", MessageIcon::Exclamation);
    return;
  }
  TeamImportOutcome out;
  {
    HourglassPointer hourglass;
    out = ImportTeam(state_, TextPath(browser_->Folder()), chosen_, target_);
  }
  // After a failure the window stays open with folder and choice unchanged, so another attempt can
  // follow.
  if (!out.imported) {
    state_.messages->MessageBox(out.failure, "Import Team", MessageIcon::Exclamation);
    return;
  }
  CANCEL_Click();
}

void ImportTeamWindow::CANCEL_Click() {
  LoadCities(state_);
  state_.switches.RefreshNews = true;
  hide();
}

}  // namespace tolvane::ui
