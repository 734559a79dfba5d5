/*
 * Picks game files from a browsed folder and passes their names to ImportGames in the order they
 * were picked. A folder change refills the available list, and both ways of choosing go through
 * File1_DblClick, which extends chosen_ and chosenNames_ together so that the list on screen and
 * the list imported stay in step. Buttons hide the window rather than destroy it, so each fresh
 * show starts by clearing the picks.
 */
#include "ui/exchange/import_games_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/league/game_exchange.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/waits.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

ImportGamesWindow::ImportGamesWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "IMPORTGAMESFORM", "Import Games");
  setFont(ArialFont(8.25));
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  browser_ = FramedBrowser(this, left, "Import Source Directory");
  left->addWidget(LeagueLabel(this, "Label1", "Available Games:"));
  files_ = ExchangeList(this, "File1", "Available Games");
  left->addWidget(files_, 1);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  right->addWidget(LeagueLabel(this, "Label2", "Chosen For Import"));
  chosen_ = ExchangeList(this, "List1", "Chosen For Import");
  chosen_->setMinimumWidth(240);
  right->addWidget(chosen_, 1);
  QPushButton* all = LeagueButton(this, "ALLCommand", "Select &All Games");
  QPushButton* begin = LeagueButton(this, "Command1", "&Begin Import");
  QPushButton* cancel = LeagueButton(this, "CANCELCOMMAND", "&Cancel");
  right->addWidget(all);
  right->addWidget(begin);
  right->addWidget(cancel);
  layout->addLayout(right, 1);

  connect(browser_, &FolderBrowser::FolderChanged, this, [this] { Dir1_Change(); });
  connect(files_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { File1_DblClick(files_->row(item)); });
  connect(all, &QPushButton::clicked, this, &ImportGamesWindow::ALLCommand_Click);
  connect(begin, &QPushButton::clicked, this, &ImportGamesWindow::Command1_Click);
  connect(cancel, &QPushButton::clicked, this, &ImportGamesWindow::CANCELCOMMAND_Click);
}

// Looks the button up by object name among all descendants; an unknown name gives null.
QPushButton* ImportGamesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ImportGamesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, such as a restore after minimising, and
  // must not wipe the picks.
  if (!e->spontaneous()) Form_Activate();
}

void ImportGamesWindow::Form_Activate() {
  chosenNames_.clear();
  chosen_->clear();
  if (browser_->Folder().isEmpty())
    browser_->SetFolder(PathText(state_.setup.ProgramFolder));
  else
    Dir1_Change();
}

void ImportGamesWindow::Dir1_Change() {
  // Marks are row numbers, so they mean nothing once the list is refilled.
  marked_.clear();
  files_->clear();
  for (const std::string& name : GameFilesIn(TextPath(browser_->Folder())))
    files_->addItem(QString::fromStdString(name));
}

void ImportGamesWindow::File1_DblClick(int row) {
  if (row < 0 || row >= files_->count() || marked_.contains(row)) return;
  marked_.insert(row);
  chosenNames_.push_back(files_->item(row)->text().toStdString());
  chosen_->addItem(files_->item(row)->text());
}

void ImportGamesWindow::ALLCommand_Click() {
  chosenNames_.clear();
  chosen_->clear();
  // The marks must go before the loop: with row 2 of four still marked, File1_DblClick would skip
  // it and only rows 0, 1 and 3 would be chosen.
  marked_.clear();
  for (int row = 0; row < files_->count(); ++row) File1_DblClick(row);
}

void ImportGamesWindow::Command1_Click() {
  GameImportOutcome out;
  {
    HourglassPointer hourglass;
    out = ImportGames(state_, TextPath(browser_->Folder()), chosenNames_);
  }
  // With nothing chosen, or an outcome not held, the window stays open and the picks are kept.
  if (chosenNames_.empty() || !out.held) return;
  state_.switches.RefreshNews = true;
  Dir1_Change();
  chosenNames_.clear();
  chosen_->clear();
  hide();
}

void ImportGamesWindow::CANCELCOMMAND_Click() { hide(); }

}  // namespace tolvane::ui
