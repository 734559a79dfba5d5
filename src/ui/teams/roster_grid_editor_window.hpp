#pragma once
// The roster grid editor (form FBEDITGRID, "Edit Roster"): the roster screen's players on
// seven pages of a spreadsheet. A cell is edited in a box laid over it; Enter moves to the
// next cell. A page is stored into the team slot when another tab is chosen (also the one
// chosen as the window opens) and on "&Save Changes"; "&Cancel" drops only the page shown.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <vector>

#include "core/data/state.hpp"
#include "core/teams/roster_grid_editor.hpp"

namespace tolvane::ui {

class RosterGridEditorWindow : public QDialog {
  Q_OBJECT
 public:
  RosterGridEditorWindow(ProgramState& state, QWidget* parent = nullptr);

  // The roster screen's list: the slot, its players in the order shown, the caption of its
  // position tab, and the page to open on.
  void Edit(int slot, std::vector<int> players, const QString& rosterTab, GridPage page);

  void DisplayGrid();
  void SAVESTATS();
  // A click on a tab: the page left is stored, the new one shown.
  void SSTab1_Click(int tab);
  // A click on a cell (row 1.., column 1..): the edit box over it.
  void Grid_Click(int row, int column);
  // Enter in the edit box.
  void EditBox_Enter();
  void SAVECommand_Click();
  void CANCELCommand_Click();

  GridPage Page() const { return page_; }
  QTabBar* Tabs() const { return tabs_; }
  QTableView* Grid() const { return grid_; }
  QStandardItemModel* Cells() const { return model_; }
  QLineEdit* EditBox() const { return editBox_; }
  QLabel* EditLabel() const { return editLabel_; }
  QLabel* RosterLabel() const { return rosterLabel_; }
  // The cell under the edit box (row, column from 1).
  int EditRow() const { return editRow_; }
  int EditColumn() const { return editColumn_; }
  QString CellText(int row, int column) const;

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void PlaceEditBox();
  void HideEditBox();

  ProgramState& state_;
  int slot_ = 1;
  std::vector<int> players_;
  GridPage page_ = GridPage::General;
  bool changingTab_ = false;
  int editRow_ = 0, editColumn_ = 0;
  QTabBar* tabs_ = nullptr;
  QTableView* grid_ = nullptr;
  QStandardItemModel* model_ = nullptr;
  QLineEdit* editBox_ = nullptr;
  QLabel* editLabel_ = nullptr;
  QLabel* rosterLabel_ = nullptr;
};

}  // namespace tolvane::ui
