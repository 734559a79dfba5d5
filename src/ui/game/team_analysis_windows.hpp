#pragma once
// The team analyses (forms OFFENSIVEANALYSIS and DEFENSIVEANALYSIS): one row per team the
// report filter (FBREPORTVALID) marked, for the platoon of the selected tab: its sums,
// averages and stars, sorted by the grid's current column. Every activation gathers the
// figures again from the team files.

#include <QWidget>
#include <vector>

#include "core/data/state.hpp"
#include "core/gamescreen/team_analyses.hpp"

class QTabBar;
class QTableWidget;

namespace tolvane::ui {

class TeamAnalysisWindow : public QWidget {
  Q_OBJECT
 public:
  enum class Side { Offense, Defense };

  // Gathers the figures again (every activation does), of the named teams the report
  // filter marked.
  void Gather();
  // Sorts by the current column and fills the grid for the current platoon.
  void Display();
  int Platoon() const { return platoon_; }
  QTabBar* Tabs() const { return tabs_; }
  QTableWidget* Grid() const { return grid_; }
  const std::vector<TeamAnalysis>& Teams() const { return teams_; }

 protected:
  TeamAnalysisWindow(ProgramState& state, Side side, QWidget* parent);
  void changeEvent(QEvent* event) override;

 private:
  ProgramState& state_;
  Side side_;
  std::vector<TeamAnalysis> teams_;
  int platoon_ = 1;
  QTabBar* tabs_ = nullptr;
  QTableWidget* grid_ = nullptr;
};

class OffensiveAnalysisWindow : public TeamAnalysisWindow {
  Q_OBJECT
 public:
  explicit OffensiveAnalysisWindow(ProgramState& state, QWidget* parent = nullptr);
};

class DefensiveAnalysisWindow : public TeamAnalysisWindow {
  Q_OBJECT
 public:
  explicit DefensiveAnalysisWindow(ProgramState& state, QWidget* parent = nullptr);
};

}  // namespace tolvane::ui
