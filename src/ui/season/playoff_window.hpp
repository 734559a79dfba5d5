#pragma once
// The playoff window (form FBPLAYOFFS): two halves of up to eight seeded teams and fifteen
// games drawn as a bracket. The user seeds the teams, sets the pairings and starts each
// game from its button; the end of each game enters its score and moves the winner on.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QScrollArea>
#include <vector>

#include "core/data/state.hpp"
#include "core/season/playoff_bracket.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

class PlayoffWindow : public QDialog {
  Q_OBJECT
 public:
  // The bracket lives in the league; starting a game loads its teams for the game windows,
  // which `windows` opens.
  PlayoffWindow(ProgramState& state, WindowHost* windows, QWidget* parent = nullptr);

  void Form_Load();      // the bracket read from the league
  void Form_Activate();  // each showing: the seed lists refilled, the games shown
  void DisplayGames();

  // The commands, as the user runs them.
  void TeamList_Click(int seed, int item);  // item 0 is the empty choice
  void PairingsCommand_Click();
  void Command2_Click();  // "Clear Playoffs"
  void GameCommand_Click(int game);
  void Command1_Click();  // "E&xit"

  QComboBox* TeamList(int seed) const { return teamLists_[seed]; }
  QPushButton* GameCommand(int game) const { return gameCommands_[game]; }
  QPushButton* Button(const QString& control) const;
  QCheckBox* UpdateCheck() const { return updateCheck_; }
  // The list item (1..) of a team in the seed lists; 0 when it is not listed.
  int ItemOfTeam(int team) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;  // Esc is Exit

 private:
  void FillSeedList(int seed);
  void FitToScreen(QScrollArea* area, QWidget* bracket);

  ProgramState& state_;
  WindowHost* windows_;
  std::vector<int> teams_;  // the teams by name, as the lists show them after the empty item
  QComboBox* teamLists_[kPlayoffSeeds + 1] = {};
  QPushButton* gameCommands_[kPlayoffGames + 1] = {};
  QPushButton* pairings_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* exit_ = nullptr;
  QCheckBox* updateCheck_ = nullptr;
  bool filling_ = false;
  bool closing_ = false;
};

}  // namespace tolvane::ui
