#pragma once
// The play-analysis board (form FBGAMEBOARD): two league teams, one snap put together on
// the "Offense" and "Defense" frames, and after every change the engine's odds for that
// snap in the result grid, or the red "Invalid Play Call Combination!" box. The board
// works on a state of its own: nothing of the program or of a game changes.

#include <QDialog>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "core/data/state.hpp"
#include "core/gamescreen/play_analysis.hpp"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tolvane::ui {

class PlayAnalysisWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PlayAnalysisWindow(ProgramState& state, QWidget* parent = nullptr);
  ~PlayAnalysisWindow() override;

  // The result grid from the choices as they stand.
  void DisplayGrid();
  PlayAnalysisBoard& Board() { return *board_; }

  QComboBox* OffenseTeams() const { return teamOffense_; }
  QComboBox* DefenseTeams() const { return teamDefense_; }
  QListWidget* OffensePlatoons() const { return oplat_; }
  QListWidget* DefensePlatoons() const { return dplat_; }
  QListWidget* BallCarriers() const { return oplayers_; }
  QListWidget* OffenseCalls() const { return offenseList_; }
  QListWidget* DefenseCalls() const { return defenseList_; }
  QListWidget* Coverage() const { return coverage_; }
  QListWidget* CoverageMatchups() const { return coverList_; }
  QComboBox* Temperature() const { return temperature_; }
  QComboBox* Precipitation() const { return precipitation_; }
  QComboBox* YardsToGoal() const { return yardsToGoal_; }
  QTableWidget* Grid() const { return grid_; }
  QLabel* InvalidPicture() const { return invalid_; }
  QCheckBox* OptionBox(AnalysisOption option) const { return options_[static_cast<int>(option)]; }
  QCheckBox* BlitzBox(int k) const { return blitz_[k - 1]; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  void StartAfresh();
  void RefreshOffenseLists();
  void RefreshBlitzBoxes();
  void RefreshCoverage();
  void RefreshOptionBoxes();
  void Guarded(const std::function<void()>& step);

  ProgramState& state_;
  std::unique_ptr<PlayAnalysisBoard> board_;
  std::vector<int> teamOrder_;
  bool filling_ = false;

  QComboBox* teamOffense_ = nullptr;
  QComboBox* teamDefense_ = nullptr;
  QListWidget* oplat_ = nullptr;
  QListWidget* dplat_ = nullptr;
  QListWidget* oplayers_ = nullptr;
  QListWidget* offenseList_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QListWidget* coverList_ = nullptr;
  QListWidget* coverage_ = nullptr;
  QComboBox* temperature_ = nullptr;
  QComboBox* precipitation_ = nullptr;
  QComboBox* wind_ = nullptr;
  QComboBox* yardsToGoal_ = nullptr;
  QComboBox* formations_ = nullptr;
  QComboBox* depth_ = nullptr;
  QComboBox* spread_ = nullptr;
  QComboBox* line_ = nullptr;
  QComboBox* style_ = nullptr;
  QComboBox* key_ = nullptr;
  std::array<QComboBox*, 2> doubles_{};
  std::array<QCheckBox*, kAnalysisOptions> options_{};
  std::array<QCheckBox*, 2> rbWide_{};
  std::array<QCheckBox*, kBlitzBoxes> blitz_{};
  QCheckBox* swapCorners_ = nullptr;
  QCheckBox* home_ = nullptr;
  QPushButton* strong_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLabel* invalid_ = nullptr;
};

}  // namespace tolvane::ui
