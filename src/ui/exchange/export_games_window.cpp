/*
 * Lists the finished games, lets the user mark some and hands their numbers to ExportGames.
 * Opening the window reads the games afresh in Form_Activate; the mark handlers then change marks_
 * and call DISPLAYGAMELIST to redraw. games_, marks_ and the list's rows run in parallel, so one
 * index serves all three, and marks_ must be resized whenever games_ changes.
 */
#include "ui/exchange/export_games_window.hpp"

#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/exchange/exchange_controls.hpp"
#include "ui/league/league_paths.hpp"

namespace tolvane::ui {

ExportGamesWindow::ExportGamesWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state) {
  PrepareLeagueDialog(*this, "EXPORTGAMESFORM", "Export Games");
  setFont(ArialFont(8.25));
  const ExportControls c = BuildExportControls(
      this, {.listLabel = "Mark Games For Export:",
             .listName = "Mark Games For Export",
             .listWidth = 280,
             .allName = "Command1",
             .noneName = "Command2",
             .beginName = "Command3",
             .cancelName = "Command4",
             .beginCaption = "&Begin Export",
             .folderCaption = "Export Folder:",
             .note = "Note: For each game selected for export a file with the XBX extension will be sent to "
                     "the 'export folder'. These files should be zipped when sent via email."});
  list_ = c.list;
  browser_ = c.browser;

  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1_DblClick(list_->row(item)); });
  connect(c.all, &QPushButton::clicked, this, &ExportGamesWindow::Command1_Click);
  connect(c.none, &QPushButton::clicked, this, &ExportGamesWindow::Command2_Click);
  connect(c.begin, &QPushButton::clicked, this, &ExportGamesWindow::Command3_Click);
  connect(c.cancel, &QPushButton::clicked, this, &ExportGamesWindow::Command4_Click);
}

QPushButton* ExportGamesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ExportGamesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only a show made by the program rereads the games; one from the window system, such as a
  // restore from minimized, leaves the marks alone.
  if (!e->spontaneous()) Form_Activate();
}

void ExportGamesWindow::Form_Activate() {
  try {
    games_ = FinishedGames(state_);
  } catch (const std::exception& e) {
    // An unreadable league leaves an empty list instead of the games of an earlier opening. The
    // steps below still run, so the window opens with nothing to mark.
    games_.clear();
    TellFailure(state_, "The league's games cannot be read!", e.what());
  }
  // Follows the reading of the games, because DISPLAYGAMELIST indexes marks_ by each position in
  // games_.
  marks_.assign(games_.size(), false);
  current_ = 1;
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(state_.setup.ProgramFolder));
  DISPLAYGAMELIST();
}

void ExportGamesWindow::DISPLAYGAMELIST() {
  list_->clear();
  for (std::size_t g = 0; g < games_.size(); ++g)
    list_->addItem((marks_[g] ? "* " : "  ") + FromFileText(ExportListLine(state_, games_[g])));
  // current_ counts from 1: a value of 3 selects row 2. With no games the count is 0, the test
  // fails for the starting value 1, and nothing is selected.
  if (current_ >= 1 && current_ <= list_->count()) list_->setCurrentRow(current_ - 1);
}

void ExportGamesWindow::List1_DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return;
  marks_[static_cast<std::size_t>(row)] = !marks_[static_cast<std::size_t>(row)];
  // Remembered because the rebuild clears the list's own selection; DISPLAYGAMELIST selects this
  // line again.
  current_ = row + 1;
  DISPLAYGAMELIST();
}

void ExportGamesWindow::Command1_Click() {
  marks_.assign(games_.size(), true);
  DISPLAYGAMELIST();
}

void ExportGamesWindow::Command2_Click() {
  marks_.assign(games_.size(), false);
  DISPLAYGAMELIST();
}

void ExportGamesWindow::Command3_Click() {
  std::vector<int> marked;
  // ExportGames is given the games' own numbers, not their rows: marking only the first line, for
  // a game numbered 12, passes {12}.
  for (std::size_t g = 0; g < games_.size(); ++g)
    if (marks_[g]) marked.push_back(games_[g].number);
  if (marked.empty()) {
    state_.messages->MessageBox("There are no boxes marked for export!", "No boxes selected!", MessageIcon::Exclamation);
    return;
  }
  ExportOutcome out;
  {
    // Scoped to the export alone, so the pointer object is gone before a message box waits for the
    // user.
    HourglassPointer hourglass;
    out = ExportGames(state_, marked, TextPath(browser_->Folder()));
  }
  if (!out.ok()) {
    // The window stays, so another folder can be tried.
    TellFailure(state_, "Files corrupted, unable to export!", out.failure);
    return;
  }
  state_.messages->MessageBox("Export Complete", "Export Complete", MessageIcon::Information);
  Command4_Click();
}

// Also the last step of a successful export. The list widget keeps its old lines while hidden; the
// next opening rebuilds them from newly read games.
void ExportGamesWindow::Command4_Click() {
  games_.clear();
  marks_.clear();
  hide();
}

}  // namespace tolvane::ui
