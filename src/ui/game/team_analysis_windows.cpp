/*
 * Lists the chosen teams in a grid, one platoon at a time, for either the offence or the defence.
 * Activating the window runs Gather, which reloads teams_ and calls Display; changing the tab or
 * clicking a cell calls Display alone, on the figures already held. Display sorts teams_ in place
 * by the current column and rebuilds the whole grid, headings included. side_ picks the column
 * table, the sort and the row texts, which have to agree with one another.
 */
#include "ui/game/team_analysis_windows.hpp"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

// A heading with the least width of its column.
struct Column {
  const char* heading;
  int twips;
};

// Display indexes these tables up to the analysis column counts, so each needs an entry for every
// column, in the order of the texts its row function returns.
const Column kOffenseColumns[] = {{"Offense", 1200}, {"Run", 450}, {"Pass", 450}, {"Passing", 650}, {"Rush", 500},
                                  {"Ave", 500},      {"Rec", 500}, {"Ave", 500},  {"Star Offensive Linemen", 3800}};
const Column kDefenseColumns[] = {{"Defense", 1200}, {"Tot", 500}, {"Run", 500}, {"Pass", 500},
                                  {"Rush", 500},     {"Int", 500}, {"Sk", 500},  {"Star Defensive Players", 4300}};

}  // namespace

TeamAnalysisWindow::TeamAnalysisWindow(ProgramState& state, Side side, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), side_(side) {
  const bool offense = side == Side::Offense;
  setObjectName(offense ? "OFFENSIVEANALYSIS" : "DEFENSIVEANALYSIS");
  setWindowTitle(offense ? "Offensive Analysis" : "Defensive Anaylsis");
  setAccessibleName(offense ? "Offensive analysis" : "Defensive analysis");
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabBar(this);
  tabs_->setObjectName(offense ? "OFFtab" : "DEFtab");
  tabs_->setAccessibleName("Platoon");
  const char* const offenseTabs[] = {"Basic 1", "Basic 2", "Basic 3", "Pass 1", "Pass 2", "Run 1", "Run 2"};
  const char* const defenseTabs[] = {"Basic 1", "Basic 2", "Nickel", "Dime", "Quarter", "Run 1", "Run 2"};
  // Both name arrays hold seven entries, so kLineups must not go beyond 7.
  for (int i = 0; i < kLineups; ++i) tabs_->addTab(offense ? offenseTabs[i] : defenseTabs[i]);
  grid_ = new QTableWidget(1, offense ? kOffenseAnalysisColumns : kDefenseAnalysisColumns, this);
  grid_->setObjectName(offense ? "OFFgrid" : "DEFgrid");
  grid_->setAccessibleName(offense ? "Offensive platoons" : "Defensive platoons");
  // The headings are ordinary cells in grid row 0, so a click on one sorts like a click on any
  // other cell.
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(tabs_);
  layout->addWidget(grid_, 1);
  resize(offense ? 620 : 600, 420);
  // Connected after the tabs are added: the first addTab already changes the current tab, and
  // Display would then run before the grid exists. Tabs count from 0 and platoons from 1, so tab
  // 2, "Basic 3", is platoon 3.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    platoon_ = tab + 1;
    Display();
  });
  // Pressing the mouse has already made the cell current, so Display finds the new sort column
  // there.
  connect(grid_, &QTableWidget::cellClicked, this, [this] { Display(); });
}

void TeamAnalysisWindow::changeEvent(QEvent* event) {
  // Qt sends this event on losing activation too; only gaining it reloads.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Gather();
  QWidget::changeEvent(event);
}

void TeamAnalysisWindow::Gather() {
  std::vector<int> chosen;
  // Team numbers start at 1, so entry 0 is not looked at.
  for (int n = 1; n <= kMaxTeams; ++n)
    if (state_.reportFilter.SelectedTeams[n] == 1) chosen.push_back(n);
  try {
    teams_ = GatherTeamAnalyses(state_, chosen);
  } catch (const std::exception& e) {
    // Leaves only the heading row after a failure, not figures from an earlier load.
    teams_.clear();
    state_.messages->MessageBox(e.what(), ToFileText(windowTitle()), MessageIcon::Exclamation);
  }
  // The tables are shown for the tab still selected.
  platoon_ = tabs_->currentIndex() + 1;
  Display();
}

void TeamAnalysisWindow::Display() {
  // Override cursors stack, so a return added further down would have to restore this one as well.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool offense = side_ == Side::Offense;
  // Column and row are taken before the grid is rebuilt, which can move the current cell. With no
  // current cell both are -1.
  const int column = grid_->currentColumn();
  if (offense)
    SortOffenseAnalyses(teams_, platoon_, column);
  else
    SortDefenseAnalyses(teams_, platoon_, column);
  const int columns = offense ? kOffenseAnalysisColumns : kDefenseAnalysisColumns;
  const int row = grid_->currentRow();
  grid_->clearContents();
  // One row more than there are teams, for the headings: 3 teams make 4 rows, and teams_[r] stands
  // in row r + 1.
  grid_->setRowCount(static_cast<int>(teams_.size()) + 1);
  for (int c = 0; c < columns; ++c) {
    const Column& heading = offense ? kOffenseColumns[c] : kDefenseColumns[c];
    auto* item = new QTableWidgetItem(heading.heading);
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    grid_->setItem(0, c, item);
  }
  for (int r = 0; r < static_cast<int>(teams_.size()); ++r) {
    const std::vector<std::string> texts =
        offense ? OffenseAnalysisRow(teams_[r], platoon_) : DefenseAnalysisRow(teams_[r], platoon_);
    for (int c = 0; c < columns; ++c) {
      auto* item = new QTableWidgetItem(FromFileText(texts[c]));
      // The first and last columns hold running text and stay left-aligned; the figures between
      // them line up on the right.
      if (c > 0 && c < columns - 1) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(r + 1, c, item);
    }
  }
  // The designed widths, widened where the texts need more room.
  for (int c = 0; c < columns; ++c) {
    const Column& heading = offense ? kOffenseColumns[c] : kDefenseColumns[c];
    // Fitting to the contents comes first, because the next line compares with that width. If the
    // design gives 30 pixels and the text needs 42, the column gets 42.
    grid_->resizeColumnToContents(c);
    grid_->setColumnWidth(c, std::max(TwipsToPixels(heading.twips), grid_->columnWidth(c)));
  }
  // Puts the current cell back so the next Display sorts by the same column. The row is capped:
  // row 5 in a grid of 4 rows becomes 3. It is the position that is kept, so after sorting another
  // team may stand there. This does not emit cellClicked, so Display is not entered again.
  if (column >= 0 && row >= 0) grid_->setCurrentCell(std::min(row, grid_->rowCount() - 1), column);
  QApplication::restoreOverrideCursor();
}

OffensiveAnalysisWindow::OffensiveAnalysisWindow(ProgramState& state, QWidget* parent)
    : TeamAnalysisWindow(state, Side::Offense, parent) {}

DefensiveAnalysisWindow::DefensiveAnalysisWindow(ProgramState& state, QWidget* parent)
    : TeamAnalysisWindow(state, Side::Defense, parent) {}

}  // namespace tolvane::ui
