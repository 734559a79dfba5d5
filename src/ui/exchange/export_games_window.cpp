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
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(LeagueLabel(this, "Label1", "Mark Games For Export:"));
  list_ = ExchangeList(this, "List1", "Mark Games For Export");
  list_->setMinimumSize(280, 260);
  left->addWidget(list_, 1);
  auto* marks = new QHBoxLayout;
  QPushButton* all = LeagueButton(this, "Command1", "Export &All");
  QPushButton* none = LeagueButton(this, "Command2", "Export &None");
  marks->addWidget(all);
  marks->addWidget(none);
  left->addLayout(marks);
  layout->addLayout(left, 1);

  auto* right = new QVBoxLayout;
  browser_ = FramedBrowser(this, right, "Export Folder:");
  QLabel* note = LeagueLabel(this, "Label2",
                             "Note: For each game selected for export a file with the XBX extension will be sent to "
                             "the 'export folder'. These files should be zipped when sent via email.");
  note->setWordWrap(true);
  right->addWidget(note);
  auto* buttons = new QHBoxLayout;
  QPushButton* begin = LeagueButton(this, "Command3", "&Begin Export");
  QPushButton* cancel = LeagueButton(this, "Command4", "&Cancel");
  buttons->addWidget(begin);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  layout->addLayout(right, 1);

  connect(list_, &QListWidget::itemDoubleClicked, this,
          [this](QListWidgetItem* item) { List1_DblClick(list_->row(item)); });
  connect(all, &QPushButton::clicked, this, &ExportGamesWindow::Command1_Click);
  connect(none, &QPushButton::clicked, this, &ExportGamesWindow::Command2_Click);
  connect(begin, &QPushButton::clicked, this, &ExportGamesWindow::Command3_Click);
  connect(cancel, &QPushButton::clicked, this, &ExportGamesWindow::Command4_Click);
}

QPushButton* ExportGamesWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

void ExportGamesWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void ExportGamesWindow::Form_Activate() {
  try {
    games_ = FinishedGames(state_);
  } catch (const std::exception& e) {
    games_.clear();
    TellFailure(state_, "The league's games cannot be read!", e.what());
  }
  marks_.assign(games_.size(), false);
  current_ = 1;
  if (browser_->Folder().isEmpty()) browser_->SetFolder(PathText(state_.setup.ProgramFolder));
  DISPLAYGAMELIST();
}

void ExportGamesWindow::DISPLAYGAMELIST() {
  list_->clear();
  for (std::size_t g = 0; g < games_.size(); ++g)
    list_->addItem((marks_[g] ? "* " : "  ") + FromFileText(ExportListLine(state_, games_[g])));
  if (current_ >= 1 && current_ <= list_->count()) list_->setCurrentRow(current_ - 1);
}

void ExportGamesWindow::List1_DblClick(int row) {
  if (row < 0 || row >= static_cast<int>(marks_.size())) return;
  marks_[static_cast<std::size_t>(row)] = !marks_[static_cast<std::size_t>(row)];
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
  for (std::size_t g = 0; g < games_.size(); ++g)
    if (marks_[g]) marked.push_back(games_[g].number);
  if (marked.empty()) {
    state_.messages->MessageBox("There are no boxes marked for export!", "No boxes selected!", MessageIcon::Exclamation);
    return;
  }
  ExportOutcome out;
  {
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

void ExportGamesWindow::Command4_Click() {
  games_.clear();
  marks_.clear();
  hide();
}

}  // namespace tolvane::ui
