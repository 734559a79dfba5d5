#pragma once
// The league leaders (form LEADERFORM, "Tolvane Football League Leaders"): the rushing,
// receiving and passing leaders of the current league in three grids, and the leaders
// report of up to twelve categories, shown in the report viewer.
//
// The statistics source (real-life or league lines) and the team filter (all teams, a
// conference, a division) only take effect at "Refresh", which also stores the category
// boxes and counts in the settings; "Exit", Escape and the close box store them too. The
// main menu makes the window afresh at each opening, so the saved choices are restored.

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <array>
#include <functional>

#include "core/data/state.hpp"
#include "core/reports/leaders.hpp"
#include "ui/common/window_host.hpp"
#include "ui/common/window_worker.hpp"

namespace tolvane::ui {

// The rows of one leaders grid: its heading and its ranked rows, as texts.
class LeaderGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  explicit LeaderGridModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetRows(QStringList heading, std::vector<QStringList> rows);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  QStringList heading_;
  std::vector<QStringList> rows_;
};

class LeadersWindow : public QDialog {
  Q_OBJECT
 public:
  LeadersWindow(ProgramState& state, WindowHost& windows, QWidget* parent = nullptr);

  void LeaderZlist_Click(int index);     // the statistics source
  void ConferenceList_Click(int index);  // the team filter
  void Command6_Click();                 // "Refresh"
  void Command2_Click();                 // "Exit"
  void Command1_Click();                 // "Default" of the primary counts
  void Command3_Click();                 // "Default" of the secondary counts
  void Command5_Click();                 // "Clear Choices"
  void Command4_Click();                 // "Select All Categories"
  void VIEWCommand_Click();              // "Build/View Report"

  // The report of the checked categories as the window's boxes ask for it.
  std::vector<std::string> ViewCommandRoutine();

  QListWidget* SourceList() const { return source_; }
  QListWidget* TeamList() const { return teams_; }
  QCheckBox* CategoryCheck(int k) const { return checks_[static_cast<std::size_t>(k - 1)]; }
  QLineEdit* PrimaryCount(int k) const { return primary_[static_cast<std::size_t>(k - 1)]; }
  QLineEdit* SecondaryCount(int k) const { return secondary_[static_cast<std::size_t>(k - 1)]; }
  QLineEdit* PrimaryDefault() const { return primaryDefault_; }
  QLineEdit* SecondaryDefault() const { return secondaryDefault_; }
  QTableView* RushGrid() const { return grids_[0]; }
  QTableView* CatchGrid() const { return grids_[1]; }
  QTableView* PassGrid() const { return grids_[2]; }
  const LeaderSet& Leaders() const { return set_; }
  // The players are being loaded (on the worker): the commands wait for the load.
  bool Loading() const;
  // For tests: called on the worker after each team loaded, with the count loaded so far.
  void SetLoadStep(std::function<void(int done)> step) { loadStep_ = std::move(step); }

 protected:
  void reject() override;  // Escape and the close box: "Exit"
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildControls();
  // The choices of the settings into the boxes, the chosen teams' players loaded on the
  // worker and then shown in the grids. Refused while a load runs.
  void LoadLeaders();
  // The loaded players taken in: the problems told, the grids filled.
  void TakeLoaded(LeaderSet loaded);
  // The three grids from the loaded players.
  void DisplayLeaders();
  // The commands enabled, or not while a load runs.
  void EnableCommands(bool enabled);
  // The boxes and counts into the settings, saved; false when they could not be saved.
  bool StoreWindow();
  // Saves the preferences; when they cannot be saved that is told, and they are kept for
  // this run. False then.
  bool SavePreferences();
  LeaderChoices ChoicesFromBoxes() const;
  void ScaleGridColumns();

  ProgramState& state_;
  WindowHost& windows_;
  LeaderSet set_;
  QListWidget* source_ = nullptr;
  QListWidget* teams_ = nullptr;
  std::array<QCheckBox*, kLeaderCategories> checks_{};
  std::array<QLineEdit*, kLeaderCategories> primary_{};
  std::array<QLineEdit*, kLeaderCategories> secondary_{};
  QLineEdit* primaryDefault_ = nullptr;
  QLineEdit* secondaryDefault_ = nullptr;
  std::array<QTableView*, 3> grids_{};
  std::array<LeaderGridModel*, 3> models_{};
  QProgressBar* progress_ = nullptr;
  WindowWorker* loader_ = nullptr;
  std::function<void(int)> loadStep_;
  bool filling_ = false;
};

// Registers LEADERFORM with the host.
void RegisterLeaderWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
