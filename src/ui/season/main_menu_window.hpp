#pragma once
// The program's start window: it loads the league, shows the standings and team rankings,
// and reaches every other window through its menus and its row of buttons. While a game
// is in progress its commands (but the Internet menu) stay disabled.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QTableWidget>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "ui/common/qt_messages.hpp"

class QAction;
class QMenu;
class QWindow;

namespace tolvane::ui {

class MAINMENU : public QMainWindow {
  Q_OBJECT
 public:
  explicit MAINMENU(ProgramState& state, QWidget* parent = nullptr);
  ~MAINMENU() override;

  // Creation, then loading; false after the fatal stop (the program must end).
  bool RunStartup();
  bool Form_Initialize();
  bool Form_Load();
  // Runs whenever the window becomes active again from another window of the program.
  void Form_Activate();

  // The news panels: SetNews repaints them and, outside a game and when league data
  // changed, rebuilds them from the team files first.
  void SetNews();
  void PaintNews();
  void BuildMainMenuStandings();
  void BuildLeaders();

  void ExitLabel_Click();

  // The command of a menu or button by its control name ("EXHIBITION", "Label5", ...).
  QAction* Command(const QString& control) const;
  QPushButton* Button(const QString& control) const;
  QMenu* Menu(const QString& control) const;

  const std::vector<std::string>& NewsStandingsLines() const { return newsStandingsLines_; }
  const std::vector<std::string>& NewsRankingLines() const { return newsRankingLines_; }

 Q_SIGNALS:
  // The window was closed or Exit chosen: the program ends.
  void ProgramEnds();

 protected:
  bool event(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // One menu command. A command whose window is not part of the program yet has no
  // handler: it is listed with its caption and stays disabled.
  struct MenuCommand {
    const char* menu;     // control name of its menu on the menu bar
    const char* submenu;  // caption of its submenu, or nullptr
    const char* control;
    const char* caption;
    void (MAINMENU::*handler)();
  };
  struct ButtonCommand {
    const char* control;
    const char* caption;
    const char* runs;  // control name of the menu command it runs
  };
  static const std::vector<MenuCommand>& MenuCommands();
  static const std::vector<ButtonCommand>& ButtonCommands();

  void BuildMenus();
  QWidget* BuildButtons();
  QWidget* BuildPanel(const QString& title, const QString& headerName, QTableWidget*& table, const QString& name);
  void SetCommandsEnabled(bool enabled);
  bool ButtonAvailable(const QString& control) const;
  void NoteFocusWindow(QWindow* focus);

  ProgramState& state_;
  QtMessages messages_;
  std::vector<std::string> newsStandingsLines_;
  std::vector<std::string> newsRankingLines_;
  QTableWidget* picture1_ = nullptr;  // standings
  QTableWidget* picture2_ = nullptr;  // rankings
  QLabel* currentLabel_ = nullptr;
  QLabel* messageLabel_ = nullptr;
  std::vector<QMenu*> gameMenus_;  // the menus a game in progress disables
  bool activating_ = false;
  bool activatedOnce_ = false;
  bool returnFromWindow_ = false;      // another window of the program had the focus since
  bool returnFromMessageBox_ = false;  // ... and the last one was a message box
};

}  // namespace tolvane::ui
