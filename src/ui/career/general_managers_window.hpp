#pragma once
// The general managers (form FBDRAFTGENERALMANAGERS): for every team, whether a human or
// the computer makes its picks in a round-by-round draft.

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QRadioButton>
#include <QStringListModel>
#include <memory>
#include <vector>

#include "core/data/state.hpp"
#include "ui/career/draft_session.hpp"

namespace tolvane::ui {

class GeneralManagersWindow : public QDialog {
  Q_OBJECT
 public:
  GeneralManagersWindow(ProgramState& state, std::shared_ptr<DraftSession> session, QWidget* parent = nullptr);

  // What the main menu's "Modify General Managers" does first: the draft log read.
  void PrepareFromMainMenu();

  void Form_Activate();
  void DisplayTeam();
  void TeamList_Click(int index);
  void GMOption_Click(int option);  // 1 human, 2 computer
  void AllManagers_Click(Byte kind);
  void Ok_Click();

  int SelectedTeam() const { return selectedTeam_; }
  QListView* TeamList() const { return teamList_; }
  QRadioButton* Option(int option) const;
  QLabel* TeamLabel() const { return teamLabel_; }
  QGroupBox* ManagersFrame() const { return managersFrame_; }
  QAction* Action(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc: "&Ok"
  void closeEvent(QCloseEvent* e) override;  // the close box writes nothing

 private:
  ProgramState& state_;
  std::shared_ptr<DraftSession> session_;
  std::vector<int> teams_;
  int selectedTeam_ = 0;
  bool closing_ = false;
  QStringListModel* model_ = nullptr;
  QListView* teamList_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QGroupBox* managersFrame_ = nullptr;
};

}  // namespace tolvane::ui
