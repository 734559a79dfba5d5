#pragma once
// The team menu (form TEAMMENU, "Organize Teams and Rosters"): the 192 team numbers under
// their divisions in nine lists on two pages, the league and division names, and the
// commands that view, modify, create, erase, move and import teams. A click (already the
// mouse press) on a list chooses a number, a free one too; changing the page drops the
// choice. Every return from a window it opened shows the lists afresh. "Exit", Escape and
// the close box save the league name, the division names and the directory.
//
// The roster screen opens from here through the window host: when a window is registered
// as "ROSTERFORM", "View Roster" is enabled and a double-click on a team opens it on the
// team, loaded into slot 1 of the program's game (TEAMCHOSEN). "Import Team" opens the
// window registered as "IMPORTTEAMFORM" the same way.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <array>

#include "core/data/state.hpp"
#include "core/teams/team_menu.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/teams/slot_picker_window.hpp"
#include "ui/teams/team_editor_window.hpp"

namespace tolvane::ui {

class TeamSlotModel;

class TeamMenuWindow : public QDialog {
  Q_OBJECT
 public:
  TeamMenuWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent = nullptr);

  void Form_Activate();
  // The nine lists and the division name boxes of the page shown.
  void RemakeTeamList();
  // Chooses the number of row `row` (from 0) of list `list` (1..9) of the page shown.
  void TeamList_Click(int list, int row);
  // A double-click: the number chosen, then its roster screen.
  void TeamList_DblClick(int list, int row);
  void SetPage(int page);  // the tab strip: 0 "Divisions 1-9", 1 "Divisions 10-18"
  void TEAMCHOSEN();       // the roster screen of the chosen team

  void TEAMROSTER_Click();    // "View Roster"
  void MODIFYTEAM_Click();    // "Modify Team"
  void CREATETEAM_Click();    // "Create New Team"
  void ERASETEAM_Click();     // "Erase Team"
  void RELOCATETEAM_Click();  // "Relocate Team"
  void IMPORTCommand_Click(); // "Import Team"
  void EXITTEAMMENU_Click();  // "Exit"

  int ChosenTeam() const { return team_; }
  int Page() const { return page_; }
  QListView* TeamList(int list) const { return lists_[static_cast<std::size_t>(list - 1)]; }
  QLineEdit* DivisionBox(int division) const { return divisionBoxes_[static_cast<std::size_t>(division - 1)]; }
  QLineEdit* LeagueNameBox() const { return leagueName_; }
  QLabel* FolderLabel() const { return folder_; }
  QTabBar* Tabs() const { return tabs_; }
  QPushButton* Button(const QString& control) const;
  SlotPickerWindow* Picker() const { return picker_; }
  TeamEditorWindow* Editor() const { return editor_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Escape and the close box: "Exit"

 private:
  // Tells the refusal of `command` for the chosen number; true when it was refused.
  bool Refused(TeamMenuCommand command);
  void Tell(const std::string& text, const std::string& title);
  bool SaveNames();
  void EditorClosed();
  void PickerClosed();
  // The choice is dropped and the lists shown afresh: after a team left its number.
  void ForgetChoice();

  ProgramState& state_;
  WindowHost& windows_;
  MessageService& messages_;
  int page_ = 0;
  int team_ = 0;  // the chosen number; 0 = none
  bool rebuilding_ = false;
  bool moved_ = false;  // the last showing of the picker moved the team
  std::array<QListView*, kTeamMenuLists> lists_{};
  std::array<TeamSlotModel*, kTeamMenuLists> models_{};
  std::array<QLineEdit*, kDivisions> divisionBoxes_{};
  QLineEdit* leagueName_ = nullptr;
  QLabel* folder_ = nullptr;
  QTabBar* tabs_ = nullptr;
  SlotPickerWindow* picker_ = nullptr;
  TeamEditorWindow* editor_ = nullptr;
};

// Registers the team menu with the window host as "TEAMMENU", and the roster screen with
// its password windows.
void RegisterTeamWindows(WindowHost& host, ProgramState& state, MessageService& messages);

}  // namespace tolvane::ui
