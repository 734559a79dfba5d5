#pragma once
// The autoplay window (form AUTOPLAYSKED): the user marks the scheduled games to play week
// by week and sets who coaches each side, then presses Play. Games between two computer
// coaches are played to their end one per tick of the window's timer, without display,
// while the window stays responsive and shows each result as it comes; the first game that
// needs a human coach or a display is handed to the game set-up window and the chain stops.
// The grid shows the week's games with their leaders; the tabs below show the standings.

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QCheckBox>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <memory>

#include "core/data/state.hpp"
#include "core/game/engine_routines.hpp"
#include "core/season/unattended_play.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

class AutoplayWindow : public QDialog {
  Q_OBJECT
 public:
  // The chain plays whole games, so it works on the program's state; `windows` opens the
  // game set-up and game windows for a game handed over, and the box-score viewer.
  AutoplayWindow(ProgramState& state, WindowHost* windows, QWidget* parent = nullptr);

  // Runs each time the window is shown: the schedule read again, the earliest week still
  // to play, the standings.
  void Form_Activate();
  void DisplaySked();
  void DisplayAutoplayStandings();

  // The buttons and the timer, as the user and the clock run them.
  void Play();          // "&Play"
  void Pause();         // "Pa&use"
  void Cancel();        // "&Cancel"
  void Timer1_Timer();  // one tick of the chain
  // A click on a cell of the week's grid (row 0 is the heading row).
  void Grid_Click(int row, int column);

  QTableWidget* Grid() const { return grid_; }
  QTableWidget* StandList() const { return standList_; }
  QTabWidget* StandTab() const { return standTab_; }
  QLabel* WeekLabel() const { return label1_; }
  QLabel* ProgressLabel() const { return progressLabel_; }
  QProgressBar* Progress() const { return progress_; }
  QPushButton* Button(const QString& control) const;
  QCheckBox* TickerCheck() const { return tickerCheck_; }
  // "Games at once": the preference for how many games of a week are played side by side
  // (0, shown as "All processors", for one per processor).
  QSpinBox* JobsBox() const { return jobsBox_; }
  int Jobs() const { return chain_.Jobs(); }
  QTimer* Timer() const { return timer1_; }
  // The last step the chain took, for the caller.
  AutoplayStep LastStep() const { return lastStep_; }
  bool Paused() const { return chain_.Paused(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void reject() override;  // Esc is Cancel
  void closeEvent(QCloseEvent* e) override;

 private:
  void RunStep(AutoplayStep step);
  // Puts the games played since the last save on disk and ends the run's saves; false when
  // the save failed (the user has been told).
  bool EndSaves();
  void HandOver();
  void SetColumnWidths();
  void ShowProgress();
  // The preference changed in its box: taken by the chain and saved with the preferences.
  void JobsChanged(int jobs);
  void ShowBoxScore(const std::vector<std::string>& lines);
  QPushButton* AddButton(const char* control, const char* caption, void (AutoplayWindow::*run)());
  void SelectWeek();
  void SelectAll();
  void UnselectWeek();
  void UnselectAll();
  void NextWeek();
  void PreviousWeek();

  ProgramState& state_;
  WindowHost* windows_;
  AutoplayChain chain_;
  // The saves of a run of the chain: its games go to disk together, every few seconds and
  // when the chain ends, pauses or hands a game over. None between runs.
  std::unique_ptr<AutoplaySaves> saves_;
  EngineRoutines engine_;  // the play routines when none are installed
  AutoplayStep lastStep_;
  bool linkedHost_ = false;  // a linked host's mark, kept through the chain's games
  std::vector<int> rows_;  // the schedule entry of each data row (the grid's row 1..)
  int runTotal_ = 0;       // games marked when the run began
  int runPlayed_ = 0;
  bool closing_ = false;
  QLabel* label1_ = nullptr;
  QLabel* progressLabel_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QTableWidget* standList_ = nullptr;
  QTabWidget* standTab_ = nullptr;
  QCheckBox* tickerCheck_ = nullptr;
  QSpinBox* jobsBox_ = nullptr;
  QTimer* timer1_ = nullptr;
  QHash<QString, QPushButton*> buttons_;
};

}  // namespace tolvane::ui
