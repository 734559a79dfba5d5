#pragma once
// The team statistics desk (form TEAMREPORTS, "Team Reports"): one team's league-season
// statistics on ten tabs, its finished games, each of which opens its box score, and the
// team report of up to eight sections for that team or every team of the league, shown in
// the report viewer.
//
// Opened from the main menu for any team of the league (OpenForLeague), or from the roster
// screen for the team it shows (OpenForTeam): then the team list and the choice of all
// teams are disabled.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <vector>

#include "core/data/state.hpp"
#include "core/results/team_stat_tabs.hpp"
#include "core/season/team_report.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

class TeamReportsWindow : public QDialog {
  Q_OBJECT
 public:
  TeamReportsWindow(ProgramState& state, WindowHost& windows, QWidget* parent = nullptr);

  // League mode: no team chosen yet, the whole league to choose from.
  void OpenForLeague();
  // One-team mode: the team loaded in `slot`.
  void OpenForTeam(int slot);

  void Form_Activate();
  void TEAMLIST_Click(int entry);
  void BOXSCORELIST_Click(int entry);
  void DisplayTeam();
  void LoadGameScores();
  void LOADTEAMDATA();
  void Command4_Click();
  void Command1_Click();

  // What the window holds, for its callers and tests.
  bool LeagueMode() const { return leagueMode_; }
  int Team() const { return team_; }
  const TeamGames& Games() const { return games_; }
  TeamReportChoice Choice() const;
  void SetChoice(const TeamReportChoice& choice);
  void SetAllTeams(bool all);
  QListWidget* TeamList() const { return teamList_; }
  QListWidget* BoxScoreList() const { return boxScoreList_; }
  QListWidget* StatGrid() const { return statGrid_; }
  QTabBar* StatTabs() const { return statTab_; }
  QLabel* TeamCaption() const { return label1_; }
  QGroupBox* ViewFrame() const { return frame3_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  // The report built shown in the viewer, then the window as it opens.
  void ShowBuiltReport(const std::vector<std::string>& lines, const std::optional<std::string>& kind);
  ProgramState& state_;
  WindowHost& windows_;
  int slot_ = 1;
  int team_ = 0;
  bool leagueMode_ = true;
  std::vector<int> teams_;  // team number of each TEAMLIST entry
  TeamGames games_;
  QListWidget* teamList_ = nullptr;
  QLabel* label1_ = nullptr;
  QLabel* image1_ = nullptr;
  QListWidget* boxScoreList_ = nullptr;
  QTabBar* statTab_ = nullptr;
  QListWidget* statGrid_ = nullptr;
  QRadioButton* option1_ = nullptr;  // "Real"
  QRadioButton* option2_ = nullptr;  // "Computer"
  std::array<QCheckBox*, kTeamReportSections> sections_{};
  QGroupBox* frame3_ = nullptr;
  QRadioButton* viewOne_ = nullptr;
  QRadioButton* viewAll_ = nullptr;
};

}  // namespace tolvane::ui
