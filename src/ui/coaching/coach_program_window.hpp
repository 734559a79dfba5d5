#pragma once
// The coach-program editors: PROGRAMOFFENSE and PROGRAMDEFENSE edit one half of the coach
// program of the team in the slot its opener names, situation by situation. Every change goes
// straight into the program in memory; the roster window saves it with the team. The two
// windows are twins and differ only in their side of the program.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <vector>

#include "core/coach/program_editing.hpp"
#include "core/data/coach_program.hpp"
#include "core/data/state.hpp"

namespace tolvane::ui {

class CoachProgramWindow : public QDialog {
  Q_OBJECT
 public:
  CoachProgramWindow(ProgramState& state, ProgramSide side, QWidget* parent = nullptr);

  // The slot whose program is edited from the next showing on.
  void SetSlot(int slot);
  int Slot() const { return slot_; }

  void Form_Activate();  // each showing: lists refilled, the first situation shown
  void ResetSituation();
  void RESETSPECIAL();

  // The controls' handlers, as the user runs them.
  void DOWNLIST_Click(int row);
  void TOGOLIST_Click(int row);
  void YARDLINELIST_Click(int row);
  void TIMELIST_Click(int row);
  void SCORELIST_Click(int row);
  void PLATOONLIST_Click(int row);
  void PLATOONADJUST_Click(int row);
  void RUNADJUST_Click(int row);
  void PLAYSCROLL_Change(int play, int value);
  void OPTIONSCROLL_Change(int option, int value);
  void PlusCommand_Click(int item);
  void MinusCommand_Click(int item);
  void Command2_Click();  // the default half
  void TeamList_Click(int entry);
  void Command1_Click();  // "&Ok"

  ProgramSide Side() const { return side_; }
  int SelectedSituation() const { return SituationIndexOf(down_, toGo_, zone_); }
  int SelectedSpecial() const { return SpecialIndexOf(time_, score_); }
  QSlider* PlayScroll(int play) const { return playBars_[static_cast<std::size_t>(play)]; }
  QLabel* PctLabel(int play) const { return pctLabels_[static_cast<std::size_t>(play)]; }
  // Offence: option 0..5; defence: option 1..8.
  QSlider* OptionScroll(int option) const;
  QLabel* OptionLabel(int option) const;
  QLabel* RunLabel() const { return runLabel_; }
  QLabel* PassLabel() const { return passLabel_; }
  QListWidget* List(const QString& name) const;
  QComboBox* TeamList() const { return teamList_; }
  // The entry of a team in the import list; -1 when it is not listed.
  int EntryOfTeam(int team) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc is "&Ok"

 private:
  CoachProgramRecord& Program();
  void ShowShares();
  void Select(QListWidget* list, int row);

  ProgramState& state_;
  const ProgramSide side_;
  int slot_ = 1;
  int down_ = 0, toGo_ = 3, zone_ = 0, time_ = 0, score_ = 0;
  bool filling_ = false;
  std::vector<int> teams_;  // the team number of each import entry
  QListWidget* downList_ = nullptr;
  QListWidget* toGoList_ = nullptr;
  QListWidget* yardLineList_ = nullptr;
  QListWidget* platoonList_ = nullptr;
  QListWidget* timeList_ = nullptr;
  QListWidget* scoreList_ = nullptr;
  QListWidget* platoonAdjust_ = nullptr;
  QListWidget* runAdjust_ = nullptr;
  std::vector<QSlider*> playBars_;
  std::vector<QLabel*> pctLabels_;
  std::vector<QSlider*> optionBars_;  // in the side's option order
  std::vector<QLabel*> optionLabels_;
  QLabel* runLabel_ = nullptr;
  QLabel* passLabel_ = nullptr;
  QComboBox* teamList_ = nullptr;
  QPushButton* defaults_ = nullptr;
  QPushButton* ok_ = nullptr;
};

class OffenseProgramWindow : public CoachProgramWindow {
 public:
  explicit OffenseProgramWindow(ProgramState& state, QWidget* parent = nullptr)
      : CoachProgramWindow(state, ProgramSide::Offense, parent) {}
};

class DefenseProgramWindow : public CoachProgramWindow {
 public:
  explicit DefenseProgramWindow(ProgramState& state, QWidget* parent = nullptr)
      : CoachProgramWindow(state, ProgramSide::Defense, parent) {}
};

}  // namespace tolvane::ui
