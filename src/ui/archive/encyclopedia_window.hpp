#pragma once
// The encyclopedia (form FBENCYCLOPEDIA, "Tolvane Football Encyclopedia"): past
// player-seasons of the encyclopedia file searched by a filter of 23 boxes and listed as one
// of 13 reports, with the real-life or the league-season line of each entry. Column titles
// sort the grid; "View/Print" lists it in the report viewer; the Tools menu adds a season
// folder or erases the file. The window is hidden, not closed, when the user leaves it, so
// its filter, choices and grid wait for the next opening.

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <array>

#include "core/archive/encyclopedia_search.hpp"
#include "core/data/state.hpp"
#include "core/season/player_database.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/database_grid_model.hpp"

namespace tolvane::ui {

class EncyclopediaWindow : public QDialog {
  Q_OBJECT
 public:
  // `database`: the player list the search fills (the main menu's); `windows` opens the
  // season add and the report viewer.
  EncyclopediaWindow(ProgramState& state, WindowHost* windows, PlayerDatabase& database, QWidget* parent = nullptr);

  void Zlist_Click(int index);       // the statistics line: "Real" or "Computer"
  void SEARCHVIEWCommand_Click();    // "&Refresh"
  void CLEARCOMMAND_Click();         // "&Clear Filter"
  void OKCommand_Click();            // "E&xit": hidden
  void Command1_Click();             // "View/Print"
  void ADDTOENCY_Click();            // "&Add Data To Encyclopedia"
  void ERASEENCY_Click();            // "&Erase Current Encyclopedia"
  // The search with the filter as typed, and the grid of the chosen report.
  void DisplayGrid();

  // The filter as the boxes hold it.
  EncyclopediaFilter Filter() const;
  QLineEdit* Box(EncyclopediaBox box) const { return boxes_[static_cast<int>(box)]; }
  QComboBox* Zlist() const { return zlist_; }
  QComboBox* ReportList() const { return reportList_; }
  QPushButton* Button(const QString& control) const;
  QAction* ToolsCommand(const QString& name) const;
  DatabaseGridModel* GridModel() const { return model_; }
  QTableView* Grid() const { return grid_; }
  QLabel* Notice() const { return notice_; }
  EncyclopediaLine StatKind() const { return statKind_; }

 private:
  ProgramState& state_;
  WindowHost* windows_;
  PlayerDatabase& database_;
  std::array<QLineEdit*, kEncyclopediaBoxes> boxes_{};
  QComboBox* zlist_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QPushButton* refresh_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* viewPrint_ = nullptr;
  QPushButton* exit_ = nullptr;
  QAction* addData_ = nullptr;
  QAction* erase_ = nullptr;
  DatabaseGridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLabel* notice_ = nullptr;
  EncyclopediaLine statKind_ = EncyclopediaLine::RealLife;
};

}  // namespace tolvane::ui
