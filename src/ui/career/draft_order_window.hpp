#pragma once
// The draft order (form FBDRAFTORDER): the number of rounds, the order style, and which
// team drafts at each pick of each round, entered by hand or at random; the picks already
// made show their texts and can be cancelled.

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDialog>
#include <QRadioButton>
#include <QTableView>
#include <memory>
#include <vector>

#include "core/data/state.hpp"
#include "ui/career/draft_session.hpp"

namespace tolvane::ui {

// The order: a row per pick of the league's teams, a column per round.
class DraftOrderModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  DraftOrderModel(const DraftSession& session, const LeagueTables& tables, QObject* parent)
      : QAbstractTableModel(parent), session_(session), tables_(tables) {}
  void Reset(int teamCount);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const DraftSession& session_;
  const LeagueTables& tables_;
  int teamCount_ = 0;
};

class DraftOrderWindow : public QDialog {
  Q_OBJECT
 public:
  DraftOrderWindow(ProgramState& state, std::shared_ptr<DraftSession> session, QWidget* parent = nullptr);

  // What the main menu's "Modify Draft Order" does first: the draft log read.
  void PrepareFromMainMenu();

  void Form_Activate();
  void DisplayGrid();
  void TeamList_Click(int index);
  void RoundsList_Click(int index);
  void DraftStyle_Click(int style);
  void Grid_Click(int round, int pick);
  void ClearDraftOrder_Click();
  void SetRandomDraftOrder_Click();
  void Ok_Click();

  int TeamCount() const { return static_cast<int>(teams_.size()); }
  QComboBox* List(const QString& control) const;
  QRadioButton* Style(int style) const;
  QTableView* Grid() const { return grid_; }
  QAction* Action(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc: "&Ok"
  void closeEvent(QCloseEvent* e) override;  // the close box writes nothing

 private:
  bool WriteRecord();

  ProgramState& state_;
  std::shared_ptr<DraftSession> session_;
  std::vector<int> teams_;
  int selectedTeam_ = 0;
  bool filling_ = false;
  bool closing_ = false;
  DraftOrderModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
};

}  // namespace tolvane::ui
