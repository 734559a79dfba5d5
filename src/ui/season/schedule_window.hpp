#pragma once
// The schedule window (form SCHEDULEMENU): the league schedule one week at a time. The
// user steps through the weeks, adds and removes games, chooses who coaches each side,
// looks at one team's season, gives a favourite team a human coach, opens the schedule as a report,
// runs the whole-schedule tools and the computer scheduler, then saves or cancels. Every
// edit changes the schedule in memory; Save, Cancel and Restore write the file.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::ui {

class WindowHost;

class ScheduleWindow : public QDialog {
  Q_OBJECT
 public:
  // The editor works on the schedule in memory and the league's teams and rules; the
  // printed schedule opens in the report viewer of `windows` (none: nothing is shown).
  explicit ScheduleWindow(ProgramState& state, WindowHost* windows = nullptr, QWidget* parent = nullptr);

  // Runs each time the window is shown: the team lists refilled, the week shown.
  void Form_Activate();
  void DisplaySked();
  void TeamSchedule();

  // The commands, as the user runs them.
  void SkedGrid_Click(int row, int column);  // row 0 is the first game
  void AddGame();
  void RemoveGame();
  void NextWeek();
  void PreviousWeek();
  void ChooseFavoriteTeam(int position);
  void SaveSked();
  void CancelSked();
  void GenerateSchedule();
  // "&Print Schedule": the schedule as a report, in the report viewer.
  void PrintSchedule();

  QTableWidget* SkedGrid() const { return skedGrid_; }
  QTableWidget* ViewGrid() const { return viewGrid_; }
  QListWidget* RoadList() const { return roadList_; }
  QListWidget* HomeList() const { return homeList_; }
  QListWidget* ViewList() const { return viewList_; }
  QComboBox* FavoriteTeam() const { return favoriteTeam_; }
  QLabel* WeekNumber() const { return label2_; }
  QLabel* GameCount() const { return gameCtLabel_; }
  QLineEdit* GamesText() const { return gameText_; }
  QLineEdit* WeeksText() const { return weekText_; }
  QLineEdit* DivisionText() const { return divisionText_; }
  QPushButton* Button(const QString& control) const;
  QAction* Tool(const QString& control) const;
  // The team number at a position of the name-sorted lists.
  int TeamAt(int position) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc is Cancel
  void closeEvent(QCloseEvent* e) override;

 private:
  QPushButton* AddButton(const QString& control, const QString& caption, void (ScheduleWindow::*run)());
  void AddTool(QMenu* menu, const QString& control, const QString& caption, void (ScheduleWindow::*run)());
  void SetAllComputer();
  void SetAllHuman();
  void RemoveAll();
  void EraseScores();
  void RestoreOriginal();
  // Saving and loading tell the user what went wrong; false then.
  bool Save();
  bool Load();

  ProgramState& state_;
  WindowHost* windows_;
  int week_ = 1;                  // the week shown, 1..50
  std::vector<int> rows_;         // the schedule entry of each grid row
  std::vector<int> sortedTeams_;  // the teams by name: ROADList, HOMEList, ViewList
  std::vector<int> numberedTeams_;  // the teams by number: FavoriteTeam
  QMenuBar* menuBar_ = nullptr;
  QLabel* label2_ = nullptr;
  QLabel* gameCtLabel_ = nullptr;
  QTableWidget* skedGrid_ = nullptr;
  QTableWidget* viewGrid_ = nullptr;
  QListWidget* roadList_ = nullptr;
  QListWidget* homeList_ = nullptr;
  QListWidget* viewList_ = nullptr;
  QComboBox* favoriteTeam_ = nullptr;
  QLineEdit* gameText_ = nullptr;
  QLineEdit* weekText_ = nullptr;
  QLineEdit* divisionText_ = nullptr;
  QHash<QString, QPushButton*> buttons_;
  QHash<QString, QAction*> tools_;
  bool filling_ = false;
  bool closing_ = false;
};

}  // namespace tolvane::ui
