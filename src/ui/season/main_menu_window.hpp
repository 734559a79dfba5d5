#pragma once
// The program's start window (form MAINMENU): it loads the league, shows the standings and
// team rankings, and reaches every other window through its menus and its row of buttons.
// While a game is in progress its commands (but the Internet menu) stay disabled.
//
// Every command names the window it opens. A window is opened through the window host,
// so a command whose window is not part of the program yet stays listed but disabled.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/season/game_launchers.hpp"
#include "core/season/player_database.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/network/internet_role.hpp"

class QAction;
class QMenu;
class QWindow;

namespace tolvane::ui {

class ClickableLabel;
class SeasonDataTools;

class MainMenuWindow : public QMainWindow {
  Q_OBJECT
 public:
  // One menu command: where it sits, the window it opens and how, what it sets first.
  struct MenuCommand {
    const char* menu;     // control name of its menu on the menu bar
    const char* submenu;  // caption of its submenu, or nullptr
    const char* control;
    const char* caption;
    const char* form;     // the window it opens, nullptr when it opens none
    Modality modality;
    Lifetime lifetime;
    void (MainMenuWindow::*run)();  // the command's own steps; nullptr: just open `form`
    const char* firstForm;          // a window shown modal before `form`, or nullptr
    // False while a step of its own that the command needs is not part of the program.
    bool ready;
  };
  struct ButtonCommand {
    const char* control;
    const char* caption;
    const char* runs;  // control name of the menu command it runs; nullptr for Exit
  };
  static const std::vector<MenuCommand>& MenuCommands();
  static const std::vector<ButtonCommand>& ButtonCommands();

  // `windows`: where the other windows come from; the window makes its own when none.
  explicit MainMenuWindow(ProgramState& state, WindowHost* windows = nullptr, QWidget* parent = nullptr);
  ~MainMenuWindow() override;

  // Creation, then loading, then one message naming the files the loaders could not use
  // (none when all went well); false after the fatal stop (the program must end).
  bool RunStartup();
  // The first start of a program folder whose league has no team: one question offers the
  // sample league, which is made and opened on Yes. True when it was.
  bool OfferSampleLeague();
  bool Form_Initialize();
  bool Form_Load();
  // Runs whenever the window becomes active again from another window of the program.
  void Form_Activate();
  // A game window's game ended, however it ended: the menu comes back, enabled and with
  // its panels rebuilt on what the game left in the league.
  Q_SLOT void GameEnded();

  // The news panels: SetNews repaints them and, outside a game and when league data
  // changed, rebuilds them from the team files first.
  void SetNews();
  void PaintNews();
  void BuildMainMenuStandings();
  void BuildLeaders();

  void ExitLabel_Click();
  // The header labels of the panels: the preferences, where the panels' font and order
  // are chosen; the panels are rebuilt on return.
  void NewsHeader_Click();

  // Re-reads which windows exist: a command is enabled when its window can be opened.
  void RefreshCommands();
  // Whether a command (by control name) can run at all, game in progress aside.
  bool CommandReady(const QString& control) const;

  // The command of a menu or button by its control name ("EXHIBITION", "Label5", ...).
  QAction* Command(const QString& control) const;
  QPushButton* Button(const QString& control) const;
  QMenu* Menu(const QString& control) const;

  // The network link's role changed: the message label reads "Internet Host" or "Internet
  // Client", the host and join commands wait for the link to end, chat needs a link, and a
  // client's menus and buttons stay locked while it is one.
  void ShowInternetRole(InternetRole role);
  // The link's owner (the network session) hears OpponentDisconnected and lets the link's
  // switches go itself, on the game's own thread while a game works there. Without one the
  // menu lets them go.
  void SetLinkOwned(bool owned) { linkOwned_ = owned; }

  WindowHost& Windows() { return *windows_; }
  MessageService& Messages() { return messages_; }
  // The player list shared by the database and encyclopedia windows.
  PlayerDatabase& Database() { return database_; }
  // The picture other windows show for a team without a logo of its own.
  QPixmap PlaceholderLogo() const;

  const std::vector<std::string>& NewsStandingsLines() const { return newsStandingsLines_; }
  const std::vector<std::string>& NewsRankingLines() const { return newsRankingLines_; }

 Q_SIGNALS:
  // The window was closed or Exit chosen: the program ends.
  void ProgramEnds();
  // "Disconnect From Internet Opponent" was confirmed: the network windows close their
  // sockets (and, with SetLinkOwned, let the link's switches go).
  void OpponentDisconnected();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void ShowStartupProblems();
  void BuildMenus();
  QWidget* BuildButtons();
  QWidget* BuildPanel(const QString& title, const QString& headerName, QTableWidget*& table, const QString& name);
  QLabel* BuildPicture(const QString& name, const QString& art, const QString& accessibleName);
  void BuildHiddenButtons(QWidget* parent);
  void SetCommandsEnabled(bool enabled);
  bool ButtonReady(const ButtonCommand& b) const;
  void RunCommand(const MenuCommand& c);
  void NoteFocusWindow(QWindow* focus);

  // The commands with steps of their own.
  void Exhibition();
  void UnscheduledLeague();
  void ScenarioGame();
  void Playoffs();
  void ScheduledLeague();
  void Resume();
  void Launch(GameLauncher launcher);
  void Schedule();
  void Rules();
  void Encyclopedia();
  // The draft windows, with the draft log read first.
  void DraftPlayers();
  void ModifyDraftOrder();
  void ModifyGeneralManagers();
  void TeamReports();
  void WeekReports();
  void ViewDatabase();
  // The league reports.
  void Standings();
  void Records();
  void PowerRankings();
  void SalaryCap();
  void Directory();
  void Injuries();
  void Awards();
  void LiveGameReports();
  void FindIpAddress();
  void InternetDisconnect();
  void ExportGames();
  void ZipLeagueFiles();
  void OpenCommandForm();

  ProgramState& state_;
  WindowHost* windows_;
  MessageService messages_;
  PlayerDatabase database_;
  const MenuCommand* running_ = nullptr;  // the command being run
  std::vector<std::string> newsStandingsLines_;
  std::vector<std::string> newsRankingLines_;
  QTableWidget* picture1_ = nullptr;  // standings
  QTableWidget* picture2_ = nullptr;  // rankings
  ClickableLabel* label1_ = nullptr;  // "Standings"
  ClickableLabel* label6_ = nullptr;  // "Leaders"
  QLabel* currentLabel_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  QLabel* dummyImage_ = nullptr;
  std::vector<QLabel*> decorations_;
  QPushButton* command1_ = nullptr;
  QPushButton* projectionCommand_ = nullptr;
  SeasonDataTools* seasonTools_ = nullptr;  // behind the hidden buttons
  std::vector<QMenu*> gameMenus_;  // the menus a game in progress disables
  bool commandsEnabled_ = true;
  bool linkOwned_ = false;
  bool viewingOnly_ = false;  // the current league as the commands were last refreshed for
  bool repaintPending_ = false;
  bool activating_ = false;
  bool activatedOnce_ = false;
  bool returnFromWindow_ = false;      // another window of the program had the focus since
  bool returnFromMessageBox_ = false;  // ... and the last one was a message box
};

}  // namespace tolvane::ui
