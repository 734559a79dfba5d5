// The game on its own thread, offscreen: a human-coached exhibition and a computer game at
// the regular speed while the window's accessible interfaces are read and the window is
// resized every 50 ms; the window keeps repainting during a play; every decision window
// is a child of the game window; however a game ends the main menu comes back enabled and
// refreshed; and no nested event loop is left on a game's path in the sources.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMessageBox>
#include <QTabBar>
#include <QAccessible>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QMenuBar>
#include <QScrollArea>
#include <QRegularExpression>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/data/setup.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_setup.hpp"
#include "core/season/sample_league.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/step_failures.hpp"
#include "support/text_fit.hpp"
#include "support/temp_folder.hpp"
#include "ui/common/game_thread.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/common/waits.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/game/game_teams_window.hpp"
#include "ui/game/game_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/field/side_tabs.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/team_menu_window.hpp"
#include "core/narration/play_by_play.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_game_thread {

using namespace tolvane;

namespace {

template <typename T>
T* Child(QWidget* w, const QString& name) {
  T* child = w->findChild<T*>(name);
  if (child == nullptr) qFatal("no control %s in %s", qPrintable(name), qPrintable(w->objectName()));
  return child;
}

void Click(QWidget* w, const QString& name) { Child<QAbstractButton>(w, name)->click(); }

// Accepts a penalty as a user would: once its foul is revealed (the buttons wait for it).
void AcceptOnceRevealed(QWidget* w) {
  if (!w->isVisible()) return;
  if (!Child<QWidget>(w, "Label4")->isVisible()) {
    QTimer::singleShot(30, w, [w] { AcceptOnceRevealed(w); });
    return;
  }
  Click(w, "ACCEPT");
}


// The program on a four-team sample league with the set-up windows and the game window,
// the games on their thread; modal windows are handed to the test's steps, and the parent
// of every window opened over the game is noted.
struct Program {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::OpenSampleLeague(dir.path(), 4, 5);
  QWidget owner;
  ui::WindowHost host{&owner};
  std::unique_ptr<ui::MainMenuWindow> menu;
  std::unique_ptr<ui::GameSetupWindows> setup;
  std::map<QString, std::function<void(QWidget*)>> steps;
  std::map<QString, int> openings;
  std::map<QString, int> openingsInGame;  // opened while the game window is up
  std::map<QString, int> overTheGame;  // opened as a child window of the game window
  QPointer<QWidget> gameWindow;
  QMessageBox::StandardButton answer = QMessageBox::Yes;
  // Shown each window as it opens, before the test's step answers it.
  std::function<void(QWidget*)> looking;
  unsigned long long seed = 0;

  Program() {
    SaveSetup(*state);
    menu = std::make_unique<ui::MainMenuWindow>(*state, &host);
    setup = std::make_unique<ui::GameSetupWindows>(*state, host, menu->Messages());
    ui::RegisterGameWindow(host, *state, menu->Messages());
    host.Register("GAMEDONEFORM", [](QWidget* parent) {
      auto* w = new QDialog(parent);
      w->setObjectName("GAMEDONEFORM");
      return w;
    });
    menu->RefreshCommands();
    menu->Messages().SetScript([this](const ui::MessageRequest& r) {
      return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
    });
    host.SetModalScript([this](QWidget* w) {
      const QString form = w->objectName();
      ++openings[form];
      if (gameWindow != nullptr && gameWindow->isVisible()) ++openingsInGame[form];
      if (gameWindow != nullptr && w->parentWidget() == gameWindow.data() && w->isWindow() &&
          w->windowHandle() != nullptr && w->windowHandle()->transientParent() == gameWindow->windowHandle())
        ++overTheGame[form];
      if (looking) looking(w);
      auto step = steps.find(form);
      if (step != steps.end()) step->second(w);
      if (w->isVisible() && form == "COINTOSS") w->findChild<QAbstractButton*>("RECEIVECommand")->click();
      if (w->isVisible() && form == "REFEREE") {
        AcceptOnceRevealed(w);
        return;
      }
      if (w->isVisible() && form == "FBReplayChallenge") w->findChild<QAbstractButton*>("CancelCommand")->click();
      if (w->isVisible() && form == "CLOCKMANAGEMENT") w->findChild<QAbstractButton*>("CANCELCommand")->click();
      if (w->isVisible()) w->close();
    });
  }

  // An exhibition of a human visitor against the computer, or of two computer coaches at
  // the regular speed; returns once the window is up (the game runs on).
  ui::GameWindow* StartGame(bool computers = false, bool homeHuman = false) {
    if (!menu->RunStartup()) return nullptr;
    const std::vector<int> teams = SampleTeamNumbers(4);
    steps["GAMETEAMS"] = [teams](QWidget* w) {
      for (int side = 0; side < 2; ++side)
        for (int list = 1; list <= kTeamLists; ++list)
          for (int row = 0; row < TeamListRows(0, list); ++row) {
            if (TeamAtRow(0, list, row) != teams[side]) continue;
            QListWidget* l = Child<QListWidget>(w, QString("TeamList%1").arg(list));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
            Click(w, side == 0 ? "Command1" : "Command2");
          }
      Click(w, "Command4");
    };
    steps["GAMESETUP"] = [this, computers, homeHuman](QWidget* w) {
      Click(w, computers ? "VISITORCOMPUTER" : "VISITORHUMAN");
      Click(w, homeHuman ? "HOMEHUMAN" : "HOMECOMPUTER");
      if (computers) Click(w, "REGULAROPTION");
      Click(w, "Command2");
      state->rng.Seed(seed);  // the same game on every run
      state->rng.SetFixedSeed(true);
    };
    menu->Command("EXHIBITION")->trigger();
    auto* game = qobject_cast<ui::GameWindow*>(host.Find("GAMEFORM"));
    gameWindow = game;
    return game;
  }
};

// Serves the window thread until `done` holds, without sleeping between events (the game
// thread hands the window thousands of calls a game); false after `timeoutMs`.
template <typename F>
bool WaitUntil(F done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  QTimer tick;
  tick.start(5);  // wakes the loop to look again
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return true;
}

// Lets the game thread work until the window waits for a call (or the game is over).
bool Settle(ui::GameWindow* game, ProgramState& s, int timeoutMs = 60000) {
  QPointer<ui::GameWindow> alive(game);
  return WaitUntil(
      [&] {
        if (alive == nullptr || !alive->isVisible()) return true;
        return !alive->GameWorking() && !alive->Busy() && (!alive->ShownFrame().isEmpty() || s.switches.GameOver);
      },
      timeoutMs);
}

// Reads every widget's accessible interface and resizes the window, every 50 ms, while
// counting the field's paints and how soon each follows a resize during a play.
class Prodder : public QObject {
 public:
  Prodder(ui::GameWindow* game, QWidget* field) : game_(game), field_(field) {
    field->installEventFilter(this);
    connect(&timer_, &QTimer::timeout, this, [this] { Prod(); });
    timer_.start(50);
  }
  int Queries() const { return queries_; }
  int PaintsDuringPlays() const { return paintsDuringPlays_; }
  int ResizesDuringPlays() const { return resizesDuringPlays_; }
  int PaintsAfterResize() const { return paintsAfterResize_; }
  qint64 SlowestRepaintMs() const { return slowest_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == field_ && e->type() == QEvent::Paint && game_ != nullptr && game_->GameWorking()) {
      ++paintsDuringPlays_;
      if (resized_.isValid()) {
        slowest_ = std::max(slowest_, resized_.elapsed());
        resized_.invalidate();
        ++paintsAfterResize_;
      }
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  void Prod() {
    if (game_ == nullptr || !game_->isVisible()) return;
    for (QWidget* w : game_->findChildren<QWidget*>()) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      if (a == nullptr) continue;
      (void)a->text(QAccessible::Name);
      (void)a->text(QAccessible::Value);
      (void)a->role();
      (void)a->state();
      for (int k = 0; k < a->childCount(); ++k)
        if (QAccessibleInterface* child = a->child(k)) (void)child->text(QAccessible::Name);
      ++queries_;
    }
    big_ = !big_;
    game_->resize(big_ ? QSize(1000, 740) : QSize(960, 700));
    if (game_->GameWorking()) {
      ++resizesDuringPlays_;
      if (!resized_.isValid()) resized_.start();
    }
  }

  QPointer<ui::GameWindow> game_;
  QPointer<QWidget> field_;
  QTimer timer_;
  int queries_ = 0;
  bool big_ = false;
  int paintsDuringPlays_ = 0;
  int resizesDuringPlays_ = 0;
  int paintsAfterResize_ = 0;
  qint64 slowest_ = 0;
  QElapsedTimer resized_;
};

QWidget* FieldOf(ui::GameWindow* game) { return Child<QWidget>(game, "FieldPicture"); }

// One call of a human coach in the frame on show; false when no frame asks.
bool CallAPlay(ui::GameWindow* game, ProgramState& s, int& offence, int actions) {
  const QString frame = game->ShownFrame();
  QListWidget* list = game->CallList();
  if (frame == "OffenseFrame") {
    if (s.situation.Down == 4) {
      auto* fg = Child<QPushButton>(game, "FgCommand");
      Click(game, fg->isEnabled() && s.situation.YardsToGoal <= 35 ? "FgCommand" : "PuntCommand");
      return true;
    }
    switch (offence++ % 4) {
      case 0: Click(game, "OffCommand1"); break;
      case 1: QTest::keyClicks(list, "21"); break;
      case 2: Click(game, "QuickCommand3"); break;
      default: Click(game, "OffenseComputerCommand"); break;
    }
  } else if (frame == "OffPlayerFrame") {
    Click(game, "OffPlayerCommand1");
  } else if (frame == "DefenseFrame") {
    if (actions % 2 == 0) QTest::keyClicks(list, "1");
    else Click(game, "DefenseComputerCommand");
  } else if (frame == "DefPlayerFrame") {
    Click(game, "KeyDoubleCommand7");
  } else if (frame == "SpecialTeamsFrame") {
    Click(game, "SpecialCommand1");
  } else if (frame == "SpecialOffenseFrame") {
    Click(game, "CancellSpecialCommand");
  } else {
    return false;
  }
  return true;
}

// A call typed as a user types it, to whatever has the keyboard: a run in the offence's
// frame, the basic defence in the defence's; the other frames are clicked. False when no
// frame asks.
bool TypeACall(ui::GameWindow* game, ProgramState& s, int& offence, int actions) {
  const QString frame = game->ShownFrame();
  QWidget* keys = QApplication::focusWidget();
  if (frame == "OffenseFrame" && s.situation.Down != 4 && keys != nullptr) {
    QTest::keyClicks(keys, "21");
    return true;
  }
  if (frame == "DefenseFrame" && keys != nullptr) {
    QTest::keyClicks(keys, "1");
    return true;
  }
  return CallAPlay(game, s, offence, actions);
}

// Whether the game took the call just made: it works on it, or another frame asks.
bool CallTaken(ui::GameWindow* game, const QString& frameBefore, int playsBefore, ProgramState& s) {
  return WaitUntil(
      [&] {
        return game->GameWorking() || game->ShownFrame() != frameBefore || s.situation.PlayCount != playsBefore ||
               s.switches.GameOver;
      },
      3000);
}

// Closes every message box that comes up (with the Enter key, as a user would), noting its
// text and the window it belongs to.
class BoxCloser : public QObject {
 public:
  BoxCloser() {
    connect(&timer_, &QTimer::timeout, this, [this] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (box == nullptr || !box->isVisible()) return;
      texts << box->text();
      owners.push_back(box->parentWidget());
      QTest::keyClick(box, Qt::Key_Return);
    });
    timer_.start(20);
  }
  QStringList texts;
  std::vector<QPointer<QWidget>> owners;

 private:
  QTimer timer_;
};

// The score of a computer game at the regular speed from `seed`, with or without the prodding.
std::optional<std::array<int, 3>> ComputerGameScore(unsigned long long seed, bool prod, int* queries = nullptr) {
  Program p;
  p.seed = seed;
  ui::GameWindow* game = p.StartGame(true);
  if (game == nullptr) return std::nullopt;
  std::unique_ptr<Prodder> prodder;
  if (prod) prodder = std::make_unique<Prodder>(game, FieldOf(game));
  QPointer<ui::GameWindow> alive(game);
  if (!WaitUntil([&] { return alive == nullptr || (p.state->switches.GameDoneProcessed && !alive->GameWorking()); },
                 240000))
    return std::nullopt;
  if (queries != nullptr && prodder) *queries = prodder->Queries();
  // The stand-in game-over window drops nothing: the game's score is still there.
  std::array<int, 3> score{};
  score[1] = p.state->situation.ScoreBySlot[1];
  score[2] = p.state->situation.ScoreBySlot[2];
  return score;
}

}  // namespace

class TestGameThread : public QObject {
  Q_OBJECT

 private slots:
  void init() { ui::SetProgramClock(&clock_); }
  void cleanup() { ui::SetProgramClock(nullptr); }

  // A whole exhibition coached by clicks and keys, the game on its thread while the
  // window is read and resized: the game ends once, every decision window opened over the
  // game window, and the window repainted during plays.
  void HumanCoachedGameWhileTheWindowIsReadAndResized() {
    Program p;
    p.seed = 7;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    QVERIFY(game->Thread() != nullptr);
    ProgramState& s = *p.state;
    Prodder prodder(game, FieldOf(game));
    QPointer<ui::GameWindow> alive(game);
    int actions = 0, offence = 0;
    bool shotMidPlay = false;
    while (alive && alive->isVisible() && !s.switches.GameOver && actions < 6000) {
      QVERIFY2(Settle(game, s), "the game thread did not come back to the window");
      if (!alive || !alive->isVisible() || s.switches.GameOver) break;
      ++actions;
      QVERIFY2(CallAPlay(game, s, offence, actions), "no call frame while the game waits for a call");
      if (!shotMidPlay && game->GameWorking() && s.situation.PlayCount > 30) {
        QTest::qWait(20);
        QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-thread-mid-play"));
        shotMidPlay = true;
      }
    }
    QVERIFY(WaitUntil([&] { return alive == nullptr || !alive->GameWorking(); }, 60000));
    QVERIFY2(s.switches.GameOver || p.openings["GAMEDONEFORM"] == 1,
             qPrintable(QString("game not over after %1 actions").arg(actions)));
    QCOMPARE(p.openings["GAMEDONEFORM"], 1);
    QCOMPARE(p.overTheGame["GAMEDONEFORM"], 1);
    // Every decision window of the game was a child window of the game window.
    // (The team window, the preferences and the coin toss come before the game window.)
    for (const auto& [form, count] : p.openingsInGame)
      QVERIFY2(p.overTheGame[form] == count, qPrintable(form + " not over the game window"));
    QVERIFY(p.openings["MSGZORL"] >= 3);  // the ends of the quarters
    QVERIFY(prodder.Queries() > 0);
    QVERIFY(prodder.ResizesDuringPlays() > 0);
    QVERIFY(prodder.PaintsDuringPlays() > 0);
    QVERIFY(prodder.PaintsAfterResize() > 0);
    qInfo("slowest repaint after a resize during a play: %lld ms", prodder.SlowestRepaintMs());
    QCOMPARE(RecordedStepFailures(), test::AcceptedStepFailures());
    // The main menu is back, enabled and refreshed (once the window has heard the end).
    QVERIFY(WaitUntil([&] { return !s.switches.GameInProgress; }, 5000));
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
  }

  // A human-coached game of at least 20 calls with the play-by-play on both side tabs: each
  // new play's narration lines are on the tabs; "<" and ">" page through the plays told
  // (no further than the first and the newest), a click on the picture keeps the play, a
  // tab chosen moves one play on; both tabs are shot mid-game.
  void SideTabsShowThePlayByPlay() {
    Program p;
    p.seed = 5;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    const NarrationState& n = s.narration;
    auto* tab1 = Child<ui::SideTabWidget>(game, "LineupTab1");
    auto* tab2 = Child<ui::SideTabWidget>(game, "LineupTab2");
    // The play's film lines as the tabs print them, without the summary kept below them.
    auto told = [&](int play) {
      QStringList lines;
      for (const std::string& line : TabPlayLines(n, play)) lines << ui::FromFileText(line);
      const int separator = lines.indexOf(" .....");
      return separator < 0 ? lines : lines.mid(0, separator);
    };
    auto shows = [&](int play) {
      QStringList lines;
      for (const std::string& line : TabPlayLines(n, play)) lines << ui::FromFileText(line);
      return tab1->PbpLines() == lines && tab2->PbpLines() == lines && n.PbpShownPlay == play;
    };
    int calls = 0, actions = 0, offence = 0;
    bool paged = false;
    while (!s.switches.GameOver && actions < 400 && !paged) {
      QVERIFY2(Settle(game, s), "the game thread did not come back to the window");
      if (s.switches.GameOver) break;
      const int plays = s.situation.PlayCount;
      if (plays >= 1 && n.PbpShownPlay == plays) {
        // The newest play: its lines, then the defence's summary below an empty line.
        const QStringList lines = told(plays);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(tab1->PbpLines().mid(0, lines.size()), lines);
        QCOMPARE(tab2->PbpLines(), tab1->PbpLines());
        QCOMPARE(tab1->PbpLines().size(), lines.size() + 2);
        QVERIFY(tab1->PbpLines()[lines.size()].isEmpty());
      }
      if (calls >= 20 && plays >= 3 && game->ShownFrame() == "OffenseFrame") {
        game->PauseClockCommand();  // the play clock waits while the tabs are read
        for (ui::SideTabWidget* tab : {tab1, tab2}) {
          QTest::mouseClick(tab->tabBar(), Qt::LeftButton, {}, tab->tabBar()->tabRect(1).center());
          QCOMPARE(tab->currentIndex(), 1);
        }
        QCOMPARE(n.PbpShownPlay, plays);  // already the newest: a tab chosen stays on it
        QVERIFY(test::SaveScreenshot(*tab1, "LineupTab1-play-by-play"));
        QVERIFY(test::SaveScreenshot(*tab2, "LineupTab2-play-by-play"));
        QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-side-tab-play-by-play"));
        auto press = [&](ui::SideTabWidget* tab, const char* name) {
          QTest::mouseClick(Child<QPushButton>(tab, QString("%1%2").arg(name).arg(tab->Slot())), Qt::LeftButton);
        };
        press(tab1, "PbpPrevCommand");
        QVERIFY(shows(plays - 1));
        QCOMPARE(game->AnalysisText(static_cast<int>(AnalyzePlay(s, plays - 1).rows.size()), 1),
                 ui::FromFileText(AnalyzePlay(s, plays - 1).result));
        press(tab2, "PbpPrevCommand");
        QVERIFY(shows(plays - 2));
        QVERIFY(test::SaveScreenshot(*tab2, "LineupTab2-play-by-play-paged"));
        // A click on the picture shows the same play again.
        QTest::mouseClick(Child<QWidget>(tab1, "LineupPbpPicture1"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(shows(plays - 2));
        // A tab chosen moves one play on.
        QTest::mouseClick(tab1->tabBar(), Qt::LeftButton, {}, tab1->tabBar()->tabRect(0).center());
        QVERIFY(shows(plays - 1));
        QTest::mouseClick(tab1->tabBar(), Qt::LeftButton, {}, tab1->tabBar()->tabRect(1).center());
        QVERIFY(shows(plays));
        press(tab1, "PbpNextCommand");
        QVERIFY(shows(plays));  // no further than the newest
        for (int k = 0; k < plays + 2; ++k) press(tab2, "PbpPrevCommand");
        QVERIFY(shows(1));  // no further back than the first
        press(tab2, "PbpNextCommand");
        QVERIFY(shows(2));
        // The film and the game stay as they were; the next call is taken.
        QCOMPARE(s.situation.PlayCount, plays);
        paged = true;
      }
      ++actions;
      if (game->ShownFrame() == "OffenseFrame" || game->ShownFrame() == "DefenseFrame") ++calls;
      QVERIFY2(CallAPlay(game, s, offence, actions), "no call frame while the game waits for a call");
    }
    QVERIFY2(paged, qPrintable(QString("no offence call after %1 calls").arg(calls)));
    QVERIFY(calls >= 20);
    QVERIFY(Settle(game, s));
    p.answer = QMessageBox::Yes;
    game->close();
  }

  // Every window and message a game command opens stands over the game window; once it is
  // closed (by a click, a key or by itself) the game window is the active window again with
  // the keyboard on the call list, so that the next typed code is taken.
  void EveryWindowOfAGameGivesTheKeyboardBack() {
    Program p;
    p.seed = 3;
    ProgramState& s = *p.state;
    ui::RegisterTeamWindows(p.host, s, p.menu->Messages());
    ui::RegisterReportWindows(p.host, s, {});
    ui::GameWindow* game = p.StartGame(false, true);
    QVERIFY(game != nullptr);
    p.steps.erase("GAMESETUP");  // the preferences opened from the game are only closed
    QPointer<ui::GameWindow> alive(game);
    int actions = 0, offence = 0;
    // Past the opening kickoff, to the offence's call.
    while (!(game->ShownFrame() == "OffenseFrame" && s.situation.PlayCount >= 2 && s.situation.Down != 4) &&
           actions < 200) {
      QVERIFY(Settle(game, s));
      if (game->ShownFrame() == "OffenseFrame" && s.situation.PlayCount >= 2 && s.situation.Down != 4) break;
      QVERIFY(CallAPlay(game, s, offence, ++actions));
    }
    QCOMPARE(game->ShownFrame(), QString("OffenseFrame"));
    game->PauseClockCommand();
    game->activateWindow();
    game->CallList()->setFocus();
    auto back = [&](const QString& what) {
      const bool ok = WaitUntil(
          [&] {
            return !game->GameWorking() && QApplication::activeModalWidget() == nullptr &&
                   QApplication::activeWindow() == game && QApplication::focusWidget() == game->CallList();
          },
          5000);
      if (!ok)
        qWarning("after %s: active %s, focus %s", qPrintable(what),
                 QApplication::activeWindow() ? qPrintable(QApplication::activeWindow()->objectName()) : "none",
                 QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "none");
      return ok;
    };
    QVERIFY(back("the start"));
    auto trigger = [&](const char* action) { Child<QAction>(game, action)->trigger(); };
    // Windows opened modal over the game: the script closes them.
    const std::pair<const char*, const char*> modal[] = {
        {"VisitorLineup", "ROSTERFORM"}, {"HomeLineup", "ROSTERFORM"}, {"GamePrefCommand", "GAMESETUP"}};
    for (const auto& [action, form] : modal) {
      const int before = p.overTheGame[form];
      const int opened = p.openings[form];
      trigger(action);
      QTRY_COMPARE(p.openings[form], opened + 1);  // the preferences open without a loop of their own
      QCOMPARE(p.overTheGame[form], before + 1);
      QVERIFY2(back(action), action);
      QVERIFY(Settle(game, s));
      game->PauseClockCommand();
    }
    QCOMPARE(Child<QAction>(game, "VisitorLineup")->text(), QString("Visitor Lineup"));
    QCOMPARE(Child<QAction>(game, "HomeLineup")->text(), QString("Home Lineup"));
    // The team names on the scoreboard open the line-ups too.
    auto* board = Child<ui::ScoreboardWidget>(game, "Scoreboard");
    for (int slot : {1, 2}) {
      const int before = p.overTheGame["ROSTERFORM"];
      QTest::mouseClick(board, Qt::LeftButton, {}, board->NameRoom(slot).center().toPoint());
      QCOMPARE(p.overTheGame["ROSTERFORM"], before + 1);
      QVERIFY(back(QString("the name of slot %1").arg(slot)));
    }
    // The pace window from the offence's pace label.
    {
      const int before = p.overTheGame["PACEFORM"];
      QTest::mouseClick(Child<QWidget>(game, "PaceLabel2"), Qt::LeftButton, {}, QPoint(3, 3));
      QTRY_COMPARE(p.overTheGame["PACEFORM"], before + 1);  // opened without a loop of its own
      QVERIFY(back("the pace window"));
    }
    // Windows beside the game: a report viewer and the player card, closed by the user.
    const std::pair<const char*, const char*> beside[] = {
        {"BoxScoreReport", "STATREPORT"}, {"ScoutReport", "STATREPORT"}, {"GameInjuryReport", "STATREPORT"}};
    for (const auto& [action, form] : beside) {
      trigger(action);
      QWidget* w = p.host.Find(form);
      QVERIFY2(w != nullptr && w->isVisible(), action);
      QCOMPARE(w->parentWidget(), static_cast<QWidget*>(game));
      w->close();
      QVERIFY2(back(action), action);
    }
    {
      auto* grid = Child<QTableWidget>(game, "LineupGrid1");
      QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(1, 1)).center());
      QWidget* card = p.host.Find("PLAYERFORM");
      QVERIFY(card != nullptr && card->isVisible());
      QCOMPARE(card->parentWidget(), static_cast<QWidget*>(game));
      card->close();
      QVERIFY(back("the player card"));
    }

    // Messages, as boxes on the screen this time.
    BoxCloser boxes;
    p.menu->Messages().SetScript({});
    s.rules.LeagueRules.AllowAudibles = 0;
    trigger("AudibleOptions");
    QCOMPARE(boxes.texts.value(0), QString("Audibles are not allowed in this league"));
    QCOMPARE(boxes.owners.at(0).data(), static_cast<QWidget*>(game));
    QVERIFY(back("the audibles refused"));
    // The quick substitutions refused: the defence's markers during the offence's call, and
    // a side the computer coaches.
    QWidget* field = nullptr;
    std::function<QPointF(bool)> centre;
    QList<QWidget*> views = FieldOf(game)->findChildren<QWidget*>();
    views << FieldOf(game);
    for (QWidget* w : views) {
      if (auto* v = dynamic_cast<ui::VerticalFieldView*>(w)) {
        field = v;
        centre = [v](bool offense) { return v->MarkerCentre(offense, 1); };
      } else if (auto* h = dynamic_cast<ui::HorizontalFieldView*>(w)) {
        field = h;
        centre = [h](bool offense) { return h->MarkerCentre(offense, 1); };
      }
    }
    QVERIFY(field != nullptr);
    auto clickMarker = [&](bool offense) {
      QTest::mouseClick(field, Qt::LeftButton, {}, centre(offense).toPoint());
    };
    clickMarker(false);
    QCOMPARE(boxes.texts.value(1), QString("You can't change the defense now"));
    QCOMPARE(boxes.owners.at(1).data(), static_cast<QWidget*>(game));
    QVERIFY(back("the defence refused"));
    QString frame = game->ShownFrame();
    int plays = s.situation.PlayCount;
    QVERIFY(TypeACall(game, s, offence, ++actions));
    QVERIFY2(CallTaken(game, frame, plays, s), "the call typed after the defence refused");
    for (int k = 0; k < 10 && game->ShownFrame() != "DefenseFrame"; ++k) {
      QVERIFY(Settle(game, s));
      if (game->ShownFrame() != "DefenseFrame") QVERIFY(CallAPlay(game, s, offence, ++actions));
    }
    QCOMPARE(game->ShownFrame(), QString("DefenseFrame"));
    game->PauseClockCommand();
    const int offenceSlot = s.situation.OffenseSlot;
    s.situation.CoachTypes[offenceSlot] = CoachKind::Computer;
    clickMarker(true);
    s.situation.CoachTypes[offenceSlot] = CoachKind::Human;
    QCOMPARE(boxes.texts.value(2), QString("You can only change your team!"));
    QCOMPARE(boxes.owners.at(2).data(), static_cast<QWidget*>(game));
    QVERIFY(back("the other side refused"));
    frame = game->ShownFrame();
    plays = s.situation.PlayCount;
    QVERIFY(TypeACall(game, s, offence, ++actions));
    QVERIFY2(CallTaken(game, frame, plays, s), "the call typed after the other side refused");
    p.menu->Messages().SetScript([&p](const ui::MessageRequest& r) {
      return r.buttons.testFlag(QMessageBox::Yes) ? p.answer : QMessageBox::Ok;
    });

    // The game typed on until a penalty window has come and gone: every call typed after a
    // window of the game closed (a penalty, the end of a quarter) is taken.
    const int penaltiesBefore = p.openings["REFEREE"];
    bool typedAfterPenalty = false;
    while (alive && !s.switches.GameOver && !typedAfterPenalty && actions < 600) {
      QVERIFY(Settle(game, s));
      if (!alive || s.switches.GameOver) break;
      frame = game->ShownFrame();
      const bool typed = frame == "OffenseFrame" || frame == "DefenseFrame";
      if (typed) QVERIFY2(back(QString("play %1").arg(s.situation.PlayCount)), "the keyboard was not given back");
      typedAfterPenalty = typed && p.openings["REFEREE"] > penaltiesBefore;
      plays = s.situation.PlayCount;
      QVERIFY(TypeACall(game, s, offence, ++actions));
      QVERIFY2(CallTaken(game, frame, plays, s), qPrintable(QString("a call at play %1 was not taken").arg(plays)));
    }
    QVERIFY2(typedAfterPenalty, "no penalty came");
    QVERIFY(Settle(game, s));
    p.answer = QMessageBox::Yes;
    if (alive) game->close();
  }

  // A computer game at the regular speed runs to its end on its thread while the window
  // is read and resized.
  void ComputerGameRunsToItsEndWhileTheWindowIsProdded() {
    int queries = 0;
    const auto score = ComputerGameScore(11, true, &queries);
    QVERIFY(score.has_value());
    QVERIFY(queries > 0);
  }

  // However the game ends, the main menu gets its commands back and rebuilds its panels.
  void EveryEndOfAGameBringsTheMainMenuBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close box") << "close";
    QTest::newRow("game over exit") << "gameover";
    QTest::newRow("failure on the game thread") << "failure";
  }
  void EveryEndOfAGameBringsTheMainMenuBack() {
    QFETCH(QString, how);
    Program p;
    ProgramState& s = *p.state;
    ui::GameWindow* game = p.StartGame(how == "gameover");
    QVERIFY(game != nullptr);
    QPointer<ui::GameWindow> alive(game);
    int ended = 0;
    connect(game, &ui::GameWindow::gameEnded, this, [&ended] { ++ended; });
    if (how == "close") {
      QVERIFY(Settle(game, s));
      p.answer = QMessageBox::Yes;
      game->close();
    }
    if (how == "failure") {
      // The engine records and survives a failing step of a play; what fails on the game
      // thread beyond that ends the game.
      QVERIFY(Settle(game, s));
      QVERIFY(game->Thread()->Post([] { throw std::runtime_error("the play could not be played"); }));
    }
    QVERIFY(WaitUntil([&] { return ended > 0 || alive == nullptr; }, 240000));
    QTRY_VERIFY_WITH_TIMEOUT(alive == nullptr || !alive->isVisible(), 5000);
    QCOMPARE(ended, 1);
    QVERIFY(!s.switches.GameInProgress);
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
    QVERIFY(!s.switches.RefreshNews);  // the panels were rebuilt
    if (how == "failure") {
      bool told = false;
      for (const ui::MessageRequest& r : p.menu->Messages().History())
        told = told || r.text.contains("the play could not be played");
      QVERIFY(told);
      QVERIFY(RecordedStepFailures() > 0);
      test::AcceptStepFailures();
    }
    if (how == "gameover") QCOMPARE(p.openings["GAMEDONEFORM"], 1);
  }

  // The coach holding the second-half choice receives or kicks off; Esc receives; the close
  // box keeps the kickoff the end of the half set.
  void SecondHalfChoiceOfAHumanCoach_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("receiving");
    QTest::newRow("receive") << "RECEIVECommand" << 2;
    QTest::newRow("kickoff") << "KICKCommand" << 1;
    QTest::newRow("escape") << "escape" << 2;
    QTest::newRow("close box") << "close" << 1;
  }
  void SecondHalfChoiceOfAHumanCoach() {
    QFETCH(QString, answer);
    QFETCH(int, receiving);
    Program p;
    ProgramState& s = *p.state;
    test::LoadLeagueTeam(s, 1, SampleTeamNumbers(4)[0]);
    test::LoadLeagueTeam(s, 2, SampleTeamNumbers(4)[1]);
    s.flow.SecondHalfChooserSlot = 2;
    s.situation.OffenseSlot = 1;  // as the end of the half left it: the opening kicker receives
    s.situation.DefenseSlot = 2;
    QString caption;
    p.steps["SECONDHALF"] = [&](QWidget* w) {
      caption = Child<QLabel>(w, "Label1")->text();
      QVERIFY(test::SaveScreenshot(*w, "SECONDHALF"));
      if (answer == "escape") QTest::keyClick(w, Qt::Key_Escape);
      else if (answer == "close") w->close();
      else Click(w, answer);
    };
    p.setup->SecondHalfChoice(s);
    QCOMPARE(p.openings["SECONDHALF"], 1);
    QVERIFY(caption.endsWith(" make second half choice."));
    QCOMPARE(s.situation.OffenseSlot, receiving);
    QCOMPARE(s.situation.DefenseSlot, 3 - receiving);
  }

  // Closing the window while the game thread is in the middle of a play stops it at its
  // next wait; the window goes and the program goes on.
  void ClosingDuringAPlayStopsTheGameThread() {
    Program p;
    ProgramState& s = *p.state;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    QVERIFY(Settle(game, s));
    QPointer<ui::GameWindow> alive(game);
    int offence = 0;
    QVERIFY(CallAPlay(game, s, offence, 0));
    // Whatever the thread is doing now, the close stops it.
    p.answer = QMessageBox::Yes;
    game->close();
    QTRY_VERIFY_WITH_TIMEOUT(alive == nullptr, 5000);
    QVERIFY(!s.switches.GameInProgress);
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
    QCOMPARE(s.display, static_cast<GameDisplay*>(&s.silentDisplay));
  }

  // Every window of a game lies wholly on the screen and shows every text whole: the team
  // selection, the preferences, the coin toss, the game window in each call frame (at the
  // screen's size and at its least), each window opened over the game, and the second-half
  // choice. ctest runs it on a 1024 by 768 and on a 1280 by 1024 screen.
  void EveryWindowOfAGameFitsTheScreen() {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    if (screen.width() < 1024 || screen.height() < 768)
      QSKIP("needs a screen of 1024 by 768 or more (QT_QPA_PLATFORM=offscreen:configfile=...)");
    const QString size = QString("%1x%2").arg(screen.width()).arg(screen.height());
    Program p;
    ProgramState& s = *p.state;
    QStringList faults;
    QStringList looked;
    // A window as it stands: on the screen, each text whole, and a picture of it.
    auto look = [&](QWidget* w, const QString& name) {
      if (w->layout() != nullptr) w->layout()->activate();
      QCoreApplication::processEvents();
      if (!test::OnScreen(*w, screen))
        faults << QString("%1 lies at %2,%3 %4 x %5, off the screen")
                      .arg(name)
                      .arg(w->frameGeometry().x())
                      .arg(w->frameGeometry().y())
                      .arg(w->frameGeometry().width())
                      .arg(w->frameGeometry().height());
      for (const QString& cut : test::CutTexts(*w)) faults << name + ": " + cut;
      if (!looked.contains(name)) {
        looked << name;
        QVERIFY(test::SaveScreenshot(*w, name + "-" + size));
      }
    };
    bool ownFoul = false;  // the penalty window opened below, on the test's own foul
    p.looking = [&](QWidget* w) {
      // The penalty window shows its signal, foul and yards a moment after it opens (after
      // the pause where the preference asks for one): it is pictured with them.
      // (A computer's decision during the game closes it at once.)
      if (w->objectName() == "REFEREE") {
        QTRY_VERIFY_WITH_TIMEOUT(Child<QLabel>(w, "Label3")->isVisible() || !w->isVisible(), 5000);
        if (!ownFoul) return;
        QVERIFY(Child<QLabel>(w, "Label3")->isVisible());
        QCOMPARE(Child<QLabel>(w, "Label3")->text(), QString("Defense Holding - Last14"));
        QVERIFY(Child<QLabel>(w, "Label4")->text().contains(" 5 yards"));
        QVERIFY(Child<QLabel>(w, "RefereeImage")->isVisible());
        QVERIFY(!Child<QLabel>(w, "RefereeImage")->pixmap().isNull());
      }
      look(w, w->objectName());
      // The penalty window is read beside the narration: a picture of both.
      if (w->objectName() == "REFEREE" && p.gameWindow != nullptr) {
        QPixmap both = p.gameWindow->grab();
        QPainter painter(&both);
        painter.drawPixmap(w->geometry().topLeft() - p.gameWindow->geometry().topLeft(), w->grab());
        painter.end();
        QVERIFY(both.save(test::ScreenshotFolder() + "/REFEREE-over-GAMEFORM-" + size + ".png"));
      }
    };
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    QVERIFY(Settle(game, s));
    // The window as it opens, before anyone sizes it: wholly on the screen, and its least
    // size within it, so that it can be made smaller.
    look(game, "GAMEFORM-as-opened");
    // The main menu behind it likewise (the program maximises it, which only a window
    // manager carries out).
    if (!test::OnScreen(*p.menu, screen))
      faults << QString("the main menu is %1 x %2, past the screen").arg(p.menu->width()).arg(p.menu->height());
    if (game->minimumSize().width() > screen.width() || game->minimumSize().height() > screen.height())
      faults << QString("GAMEFORM cannot be made smaller than %1 x %2")
                    .arg(game->minimumSize().width())
                    .arg(game->minimumSize().height());
    // The window takes the screen it is given, less its frame and a title bar, and keeps it
    // through every frame; the frames share one stack.
    const QMargins frame = game->windowHandle()->frameMargins();
    const QSize usable(screen.width() - frame.left() - frame.right(),
                       screen.height() - frame.top() - frame.bottom() - 40);
    game->resize(usable);
    game->move(screen.topLeft());
    look(game, "GAMEFORM");  // laid out at that size before the first call
    int offence = 0;
    QStringList frames;
    bool special = false;
    for (int action = 0; action < 60 && frames.size() < 6 && !s.switches.GameOver; ++action) {
      QVERIFY(Settle(game, s));
      QCOMPARE(game->size(), usable);
      QString frame = game->ShownFrame();
      if (frame == "OffenseFrame" && !special) {
        // The special plays, once.
        look(game, "GAMEFORM-OffenseFrame");
        Click(game, "TrickCommand");
        special = true;
        frame = game->ShownFrame();
      }
      if (frame == "DefenseFrame" && !frames.contains("DefPlayerFrame")) {
        // The keyed player's step, once.
        look(game, "GAMEFORM-DefenseFrame");
        frames << frame;
        Click(game, "DefCommand2");
        frame = game->ShownFrame();
      }
      if (!frames.contains(frame)) frames << frame;
      look(game, "GAMEFORM-" + frame);
      // The least size the window's content asks fits the screen without scrolling.
      const QSize needed = Child<QScrollArea>(game, "GameScroll")->widget()->minimumSizeHint();
      if (needed.width() > usable.width() || needed.height() + game->menuBar()->sizeHint().height() > usable.height())
        faults << QString("GAMEFORM-%1 needs %2 x %3").arg(frame).arg(needed.width()).arg(needed.height());
      QVERIFY(NoMarkersOverlap(game, frame));
      QVERIFY(CallAPlay(game, s, offence, action));
    }
    QVERIFY2(frames.size() == 6, qPrintable(frames.join(", ")));
    // Each window the game window opens, over the game.
    QVERIFY(Settle(game, s));
    LastPlay& last = s.lastPlay;  // a catch the defence may challenge
    last.ChallengeSituation = Review::CatchTrapped;
    last.ChallengingSlot = 1;
    last.ChallengeReversalChance = 40;
    last.BoothReview = false;
    last.ChallengeOutcome = Challenge::None;
    last.BallCarrierName = "Catcher";
    for (const char* form : {"FBMATCH", "FBAUDIBLE", "PACEFORM", "QUICKSUB", "CLOCKMANAGEMENT", "FBReplayChallenge"}) {
      if (!p.host.Has(form)) continue;
      p.host.Open(form, ui::Modality::Modal);
      QVERIFY2(looked.contains(form), form);
    }
    // The penalty window over the game, on a holding call the human coach decides.
    {
      LastPlay& flagged = s.lastPlay;
      flagged.FlaggedPenaltyName = "Defense Holding";
      flagged.PenaltyText = "Defense Holding - Last14";
      flagged.PenaltyYards = 5;
      flagged.PenaltyDecidingSlot = 1;
      flagged.PenaltyDecision = PenaltyChoice::Undecided;
      flagged.PenaltyAutoAccept = false;
      flagged.PenaltyAutoDecline = false;
      // With the pause of the preferences: the signal and the foul come after it.
      s.setup.Settings.PenaltyDisplayPause = 1;
      ownFoul = true;
      p.host.Open("REFEREE", ui::Modality::Modal);
      QVERIFY(looked.contains("REFEREE"));
      QVERIFY(Child<QWidget>(game, "MainPbpPicture")->isVisible());
    }
    // The second-half choice of a human coach.
    s.flow.SecondHalfChooserSlot = 1;
    p.setup->SecondHalfChoice(s);
    QVERIFY(looked.contains("SECONDHALF"));
    for (const char* form : {"GAMETEAMS", "GAMESETUP"}) QVERIFY2(looked.contains(form), form);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    p.answer = QMessageBox::Yes;
    game->close();
  }

  // No two markers of the vertical field overlap.
  static bool NoMarkersOverlap(ui::GameWindow* game, const QString& where) {
    auto* field = game->findChild<ui::VerticalFieldView*>("VerticalField");
    if (field == nullptr || !field->isVisible()) return true;
    std::vector<QRectF> frames;
    for (const bool offense : {true, false})
      for (int place = 1; place <= 11; ++place) frames.push_back(field->MarkerFrame(offense, place));
    bool apart = true;
    for (std::size_t a = 0; a < frames.size(); ++a)
      for (std::size_t b = a + 1; b < frames.size(); ++b) {
        const QRectF overlap = frames[a].intersected(frames[b]);
        // A frame that lies wholly on another is an empty place drawn at the same spot.
        const bool same =
            std::abs(frames[a].left() - frames[b].left()) < 1 && std::abs(frames[a].top() - frames[b].top()) < 1;
        if (!same && overlap.width() > 1 && overlap.height() > 1) {
          qWarning("%s: markers %zu and %zu overlap", qPrintable(where), a, b);
          apart = false;
        }
      }
    return apart;
  }

  // The windows of a game's path hold no event loop of their own; the few loops the
  // program keeps (the message boxes and modal windows of the menus, the test clock) are
  // listed here.
  void NoNestedEventLoopOnAGamePath() {
    const QDir root(QStringLiteral(TOLVANE_SOURCE_DIR));
    const QRegularExpression loop(R"(QEventLoop|processEvents|\bexec\s*\()");
    const QStringList allowed{
        "src/ui/common/waits.cpp",           // the window thread's own pauses and the test clock
        "src/ui/common/window_host.cpp",     // the one modal run: the menus' modal windows and boxes
        "src/app/main.cpp",                  // the start-up messages and the main loop
        "src/app/cli/cmd_head_to_head.cpp",  // the headless head-to-head programs' main loop
    };
    QStringList found;
    for (const QString& folder : {QString("src/ui"), QString("src/app")}) {
      QDirIterator it(root.filePath(folder), {"*.cpp", "*.hpp"}, QDir::Files, QDirIterator::Subdirectories);
      while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString relative = root.relativeFilePath(path);
        int number = 0;
        for (const QByteArray& line : file.readAll().split('\n')) {
          ++number;
          const QString text = QString::fromUtf8(line).trimmed();
          if (text.startsWith("//") || !loop.match(text).hasMatch()) continue;
          if (!allowed.contains(relative)) found << QString("%1:%2: %3").arg(relative).arg(number).arg(text);
        }
      }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    // The game's windows do not pause the window thread either.
    for (const QString& folder : {QString("src/ui/game"), QString("src/ui/field"), QString("src/ui/aftergame")}) {
      QDirIterator it(root.filePath(folder), {"*.cpp"}, QDir::Files);
      while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(!file.readAll().contains("ProgramClock().Pause"), qPrintable(path));
      }
    }
  }

 private:
  ui::ManualClock clock_;
};

TOLVANE_GUI_SUITE(TestGameThread)

}  // namespace gui_game_thread

#include "test_game_thread.moc"
