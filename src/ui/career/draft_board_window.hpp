#pragma once
// The draft board (form FBdraft): a league's current draft. In "Manual Draft" the user
// gives any team as many free agents as wanted; in "Round-By-Round" the board walks the
// draft order, the computer general managers pick by themselves, every human pick stops
// the walk, and each pick is recorded in the draft log. The list of available free agents
// is filtered by position and sorted; the draft order and the general managers are edited
// in their own windows.

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <memory>
#include <vector>

#include "core/career/draft_board.hpp"
#include "core/career/draft_list.hpp"
#include "core/data/state.hpp"
#include "ui/career/draft_session.hpp"

namespace tolvane::ui {

class WindowHost;

// The free agents of the list as one text column under the list's heading.
class AgentListModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  using QAbstractTableModel::QAbstractTableModel;
  void SetList(AgentList list);
  const AgentList& List() const { return list_; }
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  AgentList list_;
};

class DraftBoardWindow : public QDialog {
  Q_OBJECT
 public:
  DraftBoardWindow(ProgramState& state, WindowHost& windows, std::shared_ptr<DraftSession> session,
                   QWidget* parent = nullptr);

  // What the main menu's "Draft Players" and a roster screen's "&Draft Player" do before
  // they open the board: the log read, and the drafting team and the roster's team set
  // (0 from the main menu; a roster screen's team is held in slot 1 and saved first).
  void PrepareFromMainMenu();
  void PrepareFromRoster(int team);

  void Form_Activate();
  void SortAgents();
  void DisplayPlayer();
  void TeamList_Click(int index);
  void DraftOption_Click(int option);  // 1 manual, 2 round by round
  void PauseOption_Click(int option);
  void Grid_Click(int row);            // 0 = the first agent row
  void ViewPlayer_Click();
  void ModifyDraftOrder_Click();
  void GeneralManagers_Click();
  void ComputerSuggest_Click();
  void ContinueDraft_Click();
  void DraftPlayer_Click();
  void ViewPrint_Click();
  void ViewPrintAll_Click();
  void ViewDraftPicks_Click(int index);
  void Exit_Click();

  DraftSession& Session() { return *session_; }
  int SelectedPlayer() const { return selectedPlayer_; }
  QPushButton* Button(const QString& control) const;
  QRadioButton* Option(const QString& control) const;
  QComboBox* List(const QString& control) const;
  QLabel* Label(const QString& control) const;
  QGroupBox* PlayerFrame() const { return playerFrame_; }
  QTableView* Grid() const { return grid_; }
  const AgentList& ListShown() const { return model_->List(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc: Exit
  void closeEvent(QCloseEvent* e) override;  // the close box: hidden, nothing saved

 private:
  bool RoundByRound() const;
  void ShowClock();
  void ClearPlayer();
  bool SaveLog();  // false when it was not written (the loop draft's log kept)
  // A pick of agent `agent` for the drafting team, in the board's mode; false when none
  // was made (the user has been told why).
  bool Place(int agent);
  QString TeamName(int team) const;

  ProgramState& state_;
  WindowHost& windows_;
  std::shared_ptr<DraftSession> session_;
  std::vector<int> teams_;  // DraftTeamList
  int selectedPlayer_ = 0;
  AgentSort sort_ = AgentSort::Rating;
  bool filling_ = false;  // lists being filled: their signals do nothing
  bool closing_ = false;  // the close box: no Exit
  AgentListModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QGroupBox* playerFrame_ = nullptr;
};

}  // namespace tolvane::ui
