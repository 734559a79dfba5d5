#pragma once
// The player usage window (form USAGEFORM): every player of the team in the slot its opener names
// with his active status and his rushing, receiving and passing usage levels, each
// changed by a click. Changes stay in memory until the roster window saves the team.

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>
#include <optional>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::ui {

class UsageWindow : public QDialog {
  Q_OBJECT
 public:
  explicit UsageWindow(ProgramState& state, QWidget* parent = nullptr);

  // The slot shown from the next showing on.
  void SetSlot(int slot);
  int Slot() const { return slot_; }
  // From the next showing on, only these players are listed (the roster screen's players of
  // its position tab, in their order); ListAll() lists the whole roster again.
  void ListOnly(std::vector<int> players) { only_ = std::move(players); }
  void ListAll() { only_.reset(); }

  void Form_Activate();
  void displaySTATUS();
  // A click on data row 1.. and column 0..5 of the grid.
  void StatusList_Click(int row, int column);
  void Command1_Click();  // "&Ok"
  void Command2_Click();  // "Set &All Active"
  void setreal_Click();   // "&Set All To Real Usage"

  QTableWidget* Grid() const { return grid_; }
  // The player index shown on data row 1..
  int PlayerOnRow(int row) const;
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  ProgramState& state_;
  int slot_ = 1;
  std::optional<std::vector<int>> only_;
  std::vector<int> players_;  // by name
  QTableWidget* grid_ = nullptr;
  QPushButton* setReal_ = nullptr;
  QPushButton* allActive_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace tolvane::ui
