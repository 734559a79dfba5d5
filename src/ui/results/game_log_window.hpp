#pragma once
// The player game-log window (form FBGAMELOG, "Game Logs"): the user picks a team and one
// of its players, and a grid lists his line of each game the team has played this
// season, read from the games' box files, with his season line last. Four tabs choose
// running, receiving, passing or defence. It changes nothing in the league files.

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <vector>

#include "core/data/game_score_record.hpp"
#include "core/data/state.hpp"
#include "core/results/game_log.hpp"

namespace tolvane::ui {

class GameLogWindow : public QDialog {
  Q_OBJECT
 public:
  explicit GameLogWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();
  void TeamList_Click(int entry);
  void PlayerList_Click(int entry);
  void SSTab1_Click(int tab);
  void CancelCommand_Click();
  void LoadGameScores();
  void DisplayPlayer();

  // The list entry of a team or a player (by index in slot 1); -1 when not listed.
  int EntryOfTeam(int team) const;
  int EntryOfPlayer(int player) const;
  QTableWidget* Grid() const { return grid_; }
  QString GridText(int row, int column) const;
  QLabel* TeamLabel() const { return teamLabel_; }
  QLabel* PlayerLabel() const { return playerLabel_; }
  QTabBar* Tabs() const { return tabs_; }
  int SelectedPlayer() const { return selectedPlayer_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  void SetRowTitles(int games);

  ProgramState& state_;
  int team_ = 0;
  int selectedPlayer_ = 0;
  std::vector<int> teams_;    // team number of each team entry
  std::vector<int> players_;  // player index of each player entry
  std::vector<GameScoreRecord> games_;
  QListWidget* teamList_ = nullptr;
  QListWidget* playerList_ = nullptr;
  QLabel* teamLabel_ = nullptr;
  QLabel* playerLabel_ = nullptr;
  QTabBar* tabs_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

}  // namespace tolvane::ui
