#pragma once
// The player search (form searchform, "Player Search"): the players of every team whose name
// and position codes begin with the filter's texts, in any case, listed as the team's
// abbreviation and the full name; a double click opens the player's card. The teams are
// read one by one between the window's other events, with the progress shown, and the
// window's inputs wait until the search is done.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QStringListModel>
#include <memory>
#include <vector>

#include "core/data/state.hpp"
#include "core/teams/player_search.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

class PlayerSearchWindow : public QDialog {
  Q_OBJECT
 public:
  PlayerSearchWindow(ProgramState& state, WindowHost& windows, QWidget* parent = nullptr);

  // Starts the search; the list fills as the teams are read.
  void SearchCommand_Click();
  void ClearFilter_Click();
  void CancelCommand_Click();
  // Opens the card of the player on list line `line` (0-based); nothing without a line.
  void List_DblClick(int line);

  bool Searching() const { return scratch_ != nullptr; }
  const std::vector<PlayerSearchHit>& Hits() const { return hits_; }
  QLineEdit* NameFilter() const { return name_; }
  QLineEdit* OffenseFilter() const { return offense_; }
  QLineEdit* DefenseFilter() const { return defense_; }
  QLineEdit* SpecialFilter() const { return special_; }
  QListView* List() const { return list_; }
  QLabel* FoundLabel() const { return found_; }
  QProgressBar* Progress() const { return progress_; }

 Q_SIGNALS:
  // The last team has been read.
  void SearchFinished();

 protected:
  void reject() override;

 private:
  void SearchNextTeam();
  void FinishSearch(const QString& failure);
  void SetInputsEnabled(bool enabled);

  ProgramState& state_;
  WindowHost& windows_;
  QLineEdit* name_ = nullptr;
  QLineEdit* offense_ = nullptr;
  QLineEdit* defense_ = nullptr;
  QLineEdit* special_ = nullptr;
  QListView* list_ = nullptr;
  QStringListModel* model_ = nullptr;
  QLabel* found_ = nullptr;
  QProgressBar* progress_ = nullptr;
  QPushButton* search_ = nullptr;
  QPushButton* clear_ = nullptr;
  QPushButton* cancel_ = nullptr;

  PlayerSearchFilter filter_;
  std::vector<int> teams_;  // the teams still to read, in order
  std::size_t nextTeam_ = 0;
  std::unique_ptr<Game> scratch_;  // the slot the teams are read into while searching
  std::vector<PlayerSearchHit> hits_;
};

}  // namespace tolvane::ui
