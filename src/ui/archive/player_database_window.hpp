#pragma once
// The player database (form FBDATABASE, "Tolvane Football Data Base"): every player of the
// league, and the free agents when asked, one row each in one of fourteen reports, chosen
// by statistics line, report, minimum, position group and team, with optional position,
// age, fumbles and value columns. Every choice is kept in the preferences at once; the grid
// changes only on "&Refresh" (or Enter); a column title sorts it; "&Print/Disk" lists it in
// the report viewer. "&Cancel" (or Escape) keeps the window for the next opening with its
// grid; the close box drops it without keeping the check boxes.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTableView>
#include <vector>

#include "core/archive/player_database_grid.hpp"
#include "core/data/state.hpp"
#include "core/season/player_database.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/database_grid_model.hpp"

namespace tolvane::ui {

class PlayerDatabaseWindow : public QDialog {
  Q_OBJECT
 public:
  // `database`: the player list the main menu's command builds before each opening.
  PlayerDatabaseWindow(ProgramState& state, WindowHost* windows, const PlayerDatabase& database,
                       QWidget* parent = nullptr);

  // Refills the grid from the list and the choices as the controls hold them.
  void DisplayGrid();
  // Each time the window comes up: the team list rebuilt, the saved choices restored.
  void Activate();

  void Zlist_Click(int index);
  void ReportList_Click(int index);
  void MinList_Click(int index);
  void PositionList_Click(int index);
  void TeamList_Click(int index);
  void RefreshCommand_Click();
  void Command1_Click();  // "&Cancel"
  void PrintDiskCommand_Click();
  void Grid_Click(int column);  // a click on a column title

  QComboBox* Zlist() const { return zlist_; }
  QComboBox* ReportList() const { return reportList_; }
  QComboBox* MinList() const { return minList_; }
  QComboBox* PositionList() const { return positionList_; }
  QComboBox* TeamList() const { return teamList_; }
  QComboBox* PrintDiskMax() const { return printDiskMax_; }
  QCheckBox* Check(const QString& control) const;
  QPushButton* Button(const QString& control) const;
  DatabaseGridModel* GridModel() const { return model_; }
  QTableView* Grid() const { return grid_; }
  StatKind CurrentStatKind() const { return statKind_; }
  // The choices as DisplayGrid reads them.
  DatabaseChoices Choices() const;

  void reject() override;  // Escape: as "&Cancel"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool SavePreferences();
  // The choices of the check boxes and lists that Print/Disk and Cancel keep.
  void StoreCommonChoices();
  void FillMinimums(int report);
  void ShowColumnWidths();

  ProgramState& state_;
  WindowHost* windows_;
  const PlayerDatabase& database_;
  QComboBox* zlist_ = nullptr;
  QComboBox* reportList_ = nullptr;
  QComboBox* minList_ = nullptr;
  QComboBox* positionList_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QComboBox* printDiskMax_ = nullptr;
  QCheckBox* positionCheck_ = nullptr;
  QCheckBox* ageCheck_ = nullptr;
  QCheckBox* fumbleCheck_ = nullptr;
  QCheckBox* freeAgentCheck_ = nullptr;
  QCheckBox* valueCheck_ = nullptr;
  QPushButton* printDisk_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* refresh_ = nullptr;
  DatabaseGridModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  std::vector<int> teamListNumbers_;
  StatKind statKind_ = StatKind::RealLife;
  int lastSortColumn_ = -1;
  int lastSortOrder_ = 0;
  DatabaseChoices shownChoices_;  // the choices the grid was filled with
  bool activated_ = false;        // the first showing fills the grid with the restored choices
};

}  // namespace tolvane::ui
