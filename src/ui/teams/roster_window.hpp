#pragma once
// The roster screen (form ROSTERFORM): the team of one slot by position tab, its seven
// offensive and seven defensive line-ups with the kicking and return jobs ("Lineups"), the
// computer coach's depth charts ("Depth"), and the team's reports, coach windows and
// password. Opened from the team menu (the team is saved when it closes) or from the game
// window's line-up buttons (nothing saved; both teams' line-ups are filled on closing and,
// in a network game, this machine's sent). The slot and the context come from the game's
// switches (RosterSlot, FormCallerMode), set by the opener.
//
// The players of the current tab are RosterTabModel: the windows opened from here list
// those players in that order.

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>

#include "core/data/state.hpp"
#include "core/teams/roster.hpp"
#include "core/teams/roster_grid_editor.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/teams/roster_tab_model.hpp"

namespace tolvane::ui {

class ClickableLabel;
class SlotPickerWindow;
class TeamEditorWindow;

class RosterWindow : public QDialog {
  Q_OBJECT
 public:
  RosterWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent = nullptr);

  // Every showing, and after each window opened from here closes.
  void Form_Activate();
  void DisplayRosterGrid();
  void DisplayLineupList();
  void RedoToolTips();
  void DisplayDepthChartGrid();
  void ShowRosterCountAndPayroll();

  // Tabs and lists.
  void ROSTERTAB_Click(int tab);              // 0..9
  void MasterTab_Click(int page);             // 0 "Lineups", 1 "Depth"
  void SSTab1_Click(int tab);                 // 0 "Offense", 1 "Defense", 2 "Special"
  void OffenseList_Click(int item);           // 0..6
  void DefenseList_Click(int item);           // 0..6
  void List9_DblClick(int item);              // 0..10: place or job item + 1
  void DepthTab_Click(int chart);             // 0..4
  void DepthGrid_Click(int row, int column);  // row 0 and column 0 are titles
  // Highlights the grid row of `row` (0..), as a click does; -1 = none.
  void Grid_Click(int row);
  void Grid_DblClick(int row);

  // Commands.
  void AutofillLineups_Click();
  void EraseLineups_Click();
  void ComputerDepth_Click();  // Command1
  void ClearDepth_Click();     // Command2
  void InjuryReport_Click();
  void SalaryReport_Click();
  void ScoutReport_Click(StatKind kind);  // Season or Game
  void Notebook_Click();
  void TeamStatistics_Click();
  void DepthCharts_Click();
  void ProgramEditor_Click(bool offense);
  void PlayerUsage_Click();
  void Password_Click();
  void AlterTeam_Click();
  void ViewPlayer_Click();
  // The player and roster commands, the edit pages and the photos (roster_player_commands.cpp).
  void CreatePlayer_Click();
  void ModifyPlayer_Click();
  void TradePlayer_Click();
  void ReleasePlayer_Click();
  void ErasePlayer_Click();
  void ReleaseAllPlayers_Click();
  // The draft board for this team; the team is read again from its files after it.
  void DraftPlayer_Click();
  void WeekOff_Click();
  void ResetSalaries_Click();
  void ResetStats_Click();
  void PlayerPhotos_Click();
  void PrintCards_Click();  // "Print Player Cards"
  void EditRoster_Click(GridPage page);
  // The slot picker of the last trade, or null.
  SlotPickerWindow* TradePicker() const { return tradePicker_; }
  void DefaultRatings_Click();  // "Set D&efault Ratings"
  // "&Ok", "E&xit", Escape and the close box.
  void PLAYGAME_Click();
  // Hides the screen without its closing steps: a game routine that needs the game window.
  void HideOverGame();

  int Slot() const { return slot_; }
  int SelectedPlayer() const { return selectedPlayer_; }
  RosterTabModel* Model() const { return model_; }
  QTableView* Grid() const { return grid_; }
  QTabBar* RosterTabs() const { return rosterTabs_; }
  QTabWidget* MasterTab() const { return masterTab_; }
  QTabBar* LineupTabs() const { return ssTab_; }
  QListWidget* OffenseList() const { return offenseList_; }
  QListWidget* DefenseList() const { return defenseList_; }
  QListWidget* LineupList() const { return list9_; }
  QLabel* OffenseRatingLabel() const { return offenseRating_; }
  QLabel* DefenseRatingLabel() const { return defenseRating_; }
  QTabBar* DepthTabs() const { return depthTab_; }
  QTableWidget* DepthGrid() const { return depthGrid_; }
  QLabel* PlayerCountLabel() const { return countLabel_; }
  QLabel* SalaryLabel() const { return salaryLabel_; }
  QLabel* TeamButton() const;
  QPushButton* OkButton() const { return ok_; }
  // A menu command by its control name ("INJURYREPORT", "CREATEPLAYER", ...).
  QAction* Action(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;

 private:
  void BuildMenus(QMenuBar* bar);
  void BuildLineupPage(QWidget* page);
  void BuildDepthPage(QWidget* page);
  bool InGameContext() const { return IsGameContext(state_.switches.FormCallerMode); }
  int TeamOfSlot() const;
  void ShowTeamName();
  void ShowLogo();
  void SizeGridColumns();
  void Refresh();  // the grid, the line-up list and the labels again
  // Opens a coach window of the host on this slot and activates this window again after it.
  void OpenModal(const QString& form);
  bool PasswordAccepted();
  void ConnectPlayerCommands();
  void EnablePlayerCommands(bool game);
  QString PlayerName(int player) const;  // his short name, trimmed
  QAction* AddAction(QMenu* menu, const char* control, const QString& caption, void (RosterWindow::*run)());

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  int slot_ = 1;
  int selectedPlayer_ = 0;
  bool activating_ = false;
  RosterTabModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QTabBar* rosterTabs_ = nullptr;
  QTabWidget* masterTab_ = nullptr;
  QTabBar* ssTab_ = nullptr;
  QStackedWidget* platoonLists_ = nullptr;
  QListWidget* offenseList_ = nullptr;
  QListWidget* defenseList_ = nullptr;
  QLabel* offenseRating_ = nullptr;
  QLabel* defenseRating_ = nullptr;
  QListWidget* list9_ = nullptr;
  QTabBar* depthTab_ = nullptr;
  QTableWidget* depthGrid_ = nullptr;
  QFrame* teamFrame_ = nullptr;
  ClickableLabel* teamButton_ = nullptr;
  ClickableLabel* logo_ = nullptr;
  QLabel* countLabel_ = nullptr;
  QLabel* salaryLabel_ = nullptr;
  QPushButton* ok_ = nullptr;
  QMenu* playerMenu_ = nullptr;
  TeamEditorWindow* editor_ = nullptr;
  SlotPickerWindow* tradePicker_ = nullptr;
  QHash<QString, QAction*> actions_;
};

// Registers the roster screen (ROSTERFORM) and the two password windows (PASSWORDCHANGE,
// PASSWORDCHECK) with the host.
void RegisterRosterWindows(WindowHost& host, ProgramState& state, MessageService& messages);
// Registers the player editor (MODIFYPLAYER), the roster grid editor (FBEDITGRID) and the
// photo window (FBPHOTOS).
void RegisterPlayerMaintenanceWindows(WindowHost& host, ProgramState& state, MessageService& messages);

}  // namespace tolvane::ui
