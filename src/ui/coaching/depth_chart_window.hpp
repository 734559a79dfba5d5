#pragma once
// The depth-chart window (form FBCoachDepthChart): the computer coach's five depth charts
// of the team in the slot its opener names, ten deep. The user highlights a player in the list and
// clicks a row of a chart to put him there; "Computer" builds the charts from the real-life
// figures and "Clear" empties them. The charts live with the team; nothing is saved here.

#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::ui {

class DepthChartWindow : public QDialog {
  Q_OBJECT
 public:
  explicit DepthChartWindow(ProgramState& state, QWidget* parent = nullptr);

  // The slot shown from the next showing on; `team` stands in for the slot's team number
  // while the slot holds none (a team being edited before a game).
  void SetSlot(int slot, int team = 0);
  int Slot() const { return slot_; }
  // From the next showing on, only these players are listed (the roster screen's players of
  // its position tab, in their order); ListAll() lists the whole roster again.
  void ListOnly(std::vector<int> players) { only_ = std::move(players); }
  void ListAll() { only_.reset(); }

  void Form_Activate();
  void DisplayDepth();
  void PlayerList_Click(int item);        // item 0.. of the list
  void Grid_Click(int row, int column);   // row 0 and column 0 are the titles
  void Command3_Click();  // "Computer"
  void Command2_Click();  // "Clear"
  void Command1_Click();  // "&Ok"

  // The highlighted player, 0 for none; the window opens with none.
  int PlayerIndex() const { return playerIndex_; }
  void SetPlayerIndex(int player) { playerIndex_ = player; }
  // The list item of a player; -1 when not listed.
  int ItemOfPlayer(int player) const;
  QTableWidget* Grid() const { return grid_; }
  QListWidget* PlayerList() const { return playerList_; }
  QString ChartText(int row, int column) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;

 private:
  ProgramState& state_;
  int slot_ = 1;
  std::optional<std::vector<int>> only_;
  int fallbackTeam_ = 0;
  int playerIndex_ = 0;
  std::vector<int> listed_;  // the player index of each list item
  QTableWidget* grid_ = nullptr;
  QListWidget* playerList_ = nullptr;
};

}  // namespace tolvane::ui
