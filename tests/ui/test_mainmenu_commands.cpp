// Every command of the main menu and its buttons, against stand-in windows: the window it
// opens (or that it stays disabled), modal or not, and what it set before; the activation
// in and out of a game; the header labels; the hidden buttons; the window at two sizes.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "platform/program_module.hpp"
#include "support/gui_suite.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"
#include "ui/common/media.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_mainmenu_commands {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// What a window found when it opened.
struct Seen {
  QString form;
  // These members are copies taken while the command is still running. A row's check therefore
  // sees the switches as they stood at the opening, even if the command changes them again before
  // it returns.
  ui::Modality modality;
  GameSwitches switches;
  PerSlot<CoachKind> coachTypes;
  Byte receiveLiveUpdates = 0;
  int databaseCount = -1;
  bool zipMarker = false;
  QPointer<QWidget> window;  // a released window is gone once closed
};

// Every window the main menu can open, as a stand-in that only records.
const QStringList& AllForms() {
  // Built once and shared. The names are kept in their mixed case because the tests compare the
  // reported form name exactly, so "FBdraft" and "FBDRAFT" would be different windows to them.
  static const QStringList forms = {
      "GAMETEAMS",         "FBPLAYOFFS",        "AUTOPLAYSKED",      "GAMEFORM",          "TEAMMENU",
      "FBLEAGUETOOLS",     "SCHEDULEMENU",      "RULESMENU",         "FBdraft",           "FBDRAFTORDER",
      "FBDRAFTGENERALMANAGERS", "FBENCYCLOPEDIA", "searchform",      "FBEDITRECORDS",     "FBCAREERTOOLS",
      "FBMODEL",           "FBLEAGUENOTEBOOK",  "GAMESETUP",         "INSTALLSEASONForm", "SETUPFORM",
      "DESCRIP",           "PARKFORM",          "STATREPORT",        "BIGGAMEFORM",       "TEAMCOMPAREFORM",
      "FBREPORTVALID",     "TEAMREPORTS",       "LEADERFORM",        "FBWEEKREPORTS",     "FBGAMELOG",
      "OFFENSIVEANALYSIS", "DEFENSIVEANALYSIS", "FBDATABASE",        "FBGAMEBOARD",       "FBGAMEFILMS",
      "FBInternetSettings", "FbInternetHost",   "FbInternetClient",  "FbInternetChat",    "FBInternetLiveUpdates",
      "FBADDRESSBOOK",     "FBCREATEWEBSITE",   "BACKUPLEAGUEFORM",  "EXPORTGAMESFORM",   "IMPORTGAMESFORM",
      "EXPORTCOACHESFORM", "IMPORTCOACHESFORM", "BLANKLEAGUE",       "FBCOPYDATABASE",    "FBZIPLEAGUEFILES",
      "REFEREE",           "RESUMECHOICES"};
  return forms;
}

// A fresh program in its own folder for one test. Members are destroyed in reverse order, so the
// window, which is built on the state and the host, has to be declared after both, and the owner
// before the host that points to it.
struct Fixture {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();
  QWidget owner;
  ui::WindowHost host{&owner};
  std::unique_ptr<ui::MainMenuWindow> window;
  std::vector<Seen> seen;
  std::map<QString, int> made;

  // The folder is filled before the window is built and before any startup runs. With withWindows
  // false the host knows no form at all, which is how the tests reach commands and labels that
  // must work or be disabled without one.
  explicit Fixture(bool withWindows = true) {
    state->setup.ProgramFolder = dir.path();
    InstallShippedFiles(dir.path());
    // Team writes the city of its own number again, so this loop has to come first for the team
    // names to be the last ones written.
    for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(dir.path(), n, "");
    Team(1, "Alphaville", 10, 6);
    Team(9, "Delta Town", 4, 12);
    if (withWindows)
      for (const QString& form : AllForms())
        host.Register(form, [this, form](QWidget* parent) {
          // The count goes up inside the factory, so opening a window that the host still holds
          // leaves it unchanged.
          ++made[form];
          auto* w = new QWidget(parent);
          w->resize(200, 100);
          return w;
        });
    window = std::make_unique<ui::MainMenuWindow>(*state, &host);
    // Questions are answered Yes without waiting for a user. A test that needs another answer
    // replaces the script, as the disconnect test does.
    window->Messages().SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    // Recorded from the opening signal rather than after the command, because a modal window is
    // already closed by then and a released one no longer exists.
    QObject::connect(&host, &ui::WindowHost::WindowOpening, [this](const QString& form, QWidget* w, ui::Modality m) {
      Seen s{form, m, state->switches, state->situation.CoachTypes,
             state->setup.Settings.ReceiveLiveUpdates, window->Database().Count(),
             fs::exists(dir.path() / "GAMEPSECS"), w};
      seen.push_back(s);
    });
    host.SetModalScript([](QWidget* w) { w->close(); });
  }
  // Derives plausible totals from the record. With 10 wins and 6 losses a team has 20*10+10 = 210
  // points for, 15*6+7 = 97 against, and over 16 games 1760 rushing yards on 432 attempts. A team
  // at 0-0 keeps 10 and 7 points but has no yards and no attempts, so averages over it meet a zero
  // divisor.
  void Team(int number, const std::string& name, int wins, int losses) {
    test::TestTeam t = test::MakeTestTeam(number, name);
    t.AddPlayer("Runner," + name, "RB");
    t.team.Wins = static_cast<Byte>(wins);
    t.team.Losses = static_cast<Byte>(losses);
    t.team.PointsFor = static_cast<Integer>(20 * wins + 10);
    t.team.PointsAgainst = static_cast<Integer>(15 * losses + 7);
    t.team.RushYards = static_cast<Integer>(110 * (wins + losses));
    t.team.RushAttempts = static_cast<Integer>(27 * (wins + losses));
    t.team.PassYards = static_cast<Integer>(190 * (wins + losses));
    t.team.PassAttempts = static_cast<Integer>(30 * (wins + losses));
    t.team.OppRushYards = static_cast<Integer>(100 * (wins + losses));
    t.team.OppRushAttempts = t.team.RushAttempts;
    test::WriteTeam(dir.path(), t);
    test::WriteCity(dir.path(), number, name);
  }
  // Form_Activate is called directly, so the first activation does not depend on the desktop
  // giving the window the focus. The result is false when startup fails, and the window is then
  // not shown; callers check it before going on.
  bool Start() {
    if (!window->RunStartup()) return false;
    window->show();
    window->Form_Activate();
    return true;
  }
  // Back to the main menu with no game in progress, the list of openings emptied.
  void Idle() {
    // The switches are set before the activation because it reads them: a set NoDisplayMode would
    // make it do nothing and leave the menus as the last row left them. The network switches are
    // not touched here.
    state->switches.GameInProgress = false;
    state->switches.GameOver = false;
    state->switches.NoDisplayMode = false;
    window->Form_Activate();
    seen.clear();
  }
};

using Check = std::function<void(const Seen&, Fixture&)>;

// One command and what it must do. The table test calls before after Idle and ahead of the
// trigger, and check afterwards with the last window opened.
struct Row {
  const char* control;
  std::vector<std::pair<const char*, ui::Modality>> opens;  // in order; empty: disabled
  // Called without a test for emptiness whenever a window opened, so each such row needs a real
  // function; an empty std::function would throw. Rows with nothing to check pass none.
  Check check;
  // May be left empty, since the loop tests it before calling.
  std::function<void(Fixture&)> before;
};

constexpr auto Modal = ui::Modality::Modal;
constexpr auto Modeless = ui::Modality::Modeless;

// Built anew on each call. The names are string literals, so the pointers in a row stay valid
// after the table itself is gone.
std::vector<Row> Rows() {
  const Check none = [](const Seen&, Fixture&) {};
  // Makes the check for a game between two human coaches. The letter is compared as text, so a
  // failure prints both kinds, and the scenario flag is the one thing that separates EXHIBITION
  // from SCENARIOGAME.
  const auto humanGame = [](const char* type, bool scenario) {
    return [type, scenario](const Seen& s, Fixture&) {
      QVERIFY(s.switches.GameInProgress);
      QCOMPARE(GameKindLetter(s.switches.GameType), std::string(type));
      QCOMPARE(s.switches.ScenarioGame, scenario);
      QVERIFY(s.coachTypes[1] == CoachKind::Human && s.coachTypes[2] == CoachKind::Human);
      QVERIFY(!s.switches.PlayoffGame);
    };
  };
  return {
      {"EXHIBITION", {{"GAMETEAMS", Modal}}, humanGame("E", false), {}},
      {"SCENARIOGAME", {{"GAMETEAMS", Modal}}, humanGame("E", true), {}},
      {"PLAYOFFMENU", {{"FBPLAYOFFS", Modal}},
       [](const Seen& s, Fixture&) {
         QVERIFY(s.switches.PlayoffGame && s.switches.GameInProgress);
         QVERIFY(s.switches.GameType == GameKind::Exhibition);
       },
       {}},
      {"League", {{"GAMETEAMS", Modal}}, humanGame("L", false), {}},
      {"AUTOPLAYGAME", {{"AUTOPLAYSKED", Modal}},
       [](const Seen& s, Fixture&) {
         // Idle cleared the switch just before, so it is still false unless the command itself
         // started a game.
         QVERIFY(!s.switches.GameInProgress);  // left as it was
         QVERIFY(!s.switches.NoDisplayMode && !s.switches.BothOffensesComputer && !s.switches.BothDefensesComputer);
         // A new game: nothing of the last one's coaches; the schedule decides, game by game.
         QCOMPARE(s.coachTypes[1], CoachKind::Unset);
       },
       [](Fixture& f) { f.state->situation.CoachTypes[1] = CoachKind::Computer; }},
      // Nothing picked among the halted games: no game window.
      {"RESUME", {{"RESUMECHOICES", Modal}}, none, {}},
      {"TEAMS", {{"TEAMMENU", Modal}}, none, {}},
      {"LEAGUETOOLS", {{"FBLEAGUETOOLS", Modal}}, none, {}},
      {"SCHEDULELEAGUE", {{"SCHEDULEMENU", Modal}}, none, {}},
      {"RULES", {{"RULESMENU", Modal}}, none, {}},
      {"DraftPlayers", {{"FBdraft", Modal}},
       // The pool is read again at the board's next opening.
       [](const Seen&, Fixture& f) { QVERIFY(!f.state->agents.AgentsLoaded); },
       [](Fixture& f) { f.state->agents.AgentsLoaded = true; }},
      {"ModifyDraftOrder", {{"FBDRAFTORDER", Modal}}, none, {}},
      {"ModifyGeneralManagersMenu", {{"FBDRAFTGENERALMANAGERS", Modal}}, none, {}},
      {"ENCYCLOPEDIA", {{"FBENCYCLOPEDIA", Modal}}, [](const Seen& s, Fixture&) { QCOMPARE(s.databaseCount, 0); },
       [](Fixture& f) { f.window->Database().Entries.resize(3); }},
      {"PLAYERSEARCH", {{"searchform", Modal}}, none, {}},
      {"EDITRECORDS", {{"FBEDITRECORDS", Modal}}, none, {}},
      {"CAREERTOOLS", {{"FBCAREERTOOLS", Modal}}, none, {}},
      {"MODELLEAGUE", {{"FBMODEL", Modal}}, none, {}},
      {"LEAGUENOTEBOOK", {{"FBLEAGUENOTEBOOK", Modal}}, none, {}},
      {"GAMEPREFERENCES", {{"GAMESETUP", Modal}}, none, {}},
      {"INSTALLSEASON", {{"INSTALLSEASONForm", Modal}}, none, {}},
      {"ACTIVESEASON", {{"SETUPFORM", Modal}}, none, {}},
      {"PLAYBYPLAY", {{"DESCRIP", Modal}}, none, {}},
      {"PARKS", {{"PARKFORM", Modal}}, none, {}},
      // The league reports open the viewer itself, which the stand-in is not: their own test.
      {"STANDINGS", {}, none, {}},
      {"POWERRANKINGS", {}, none, {}},
      {"INJURIES", {}, none, {}},
      {"SALARYCAP", {}, none, {}},
      {"DIRECTORY", {}, none, {}},
      {"RECORDS", {}, none, {}},
      {"BIGGAMES", {{"BIGGAMEFORM", Modeless}}, none, {}},
      {"TEAMCOMPARE", {{"FBREPORTVALID", Modal}, {"TEAMCOMPAREFORM", Modal}}, none, {}},
      {"AWARDS", {{"FBREPORTVALID", Modal}}, none, {}},
      {"TEAMSTATS", {{"TEAMREPORTS", Modal}}, none, {}},
      {"LEAGUELEADERS", {{"LEADERFORM", Modal}}, none, {}},
      {"WEEKREPORTS", {{"FBWEEKREPORTS", Modal}},
       [](const Seen& s, Fixture&) { QVERIFY(!s.switches.AutoplayContinue); },
       [](Fixture& f) { f.state->switches.AutoplayContinue = true; }},
      {"PLAYERGAMELOGS", {{"FBGAMELOG", Modal}}, none, {}},
      {"OFFENSIVEANAL", {{"FBREPORTVALID", Modal}, {"OFFENSIVEANALYSIS", Modeless}}, none, {}},
      {"DEFENSIVEANAL", {{"FBREPORTVALID", Modal}, {"DEFENSIVEANALYSIS", Modeless}}, none, {}},
      {"VIEWDATABASE", {{"FBDATABASE", Modal}}, [](const Seen& s, Fixture&) { QCOMPARE(s.databaseCount, 2); }, {}},
      {"GAMEBOARDANAL", {{"FBGAMEBOARD", Modal}}, none, {}},
      {"GAMEFILMS", {{"FBGAMEFILMS", Modal}}, none, {}},
      {"InternetSetup", {{"FBInternetSettings", Modeless}}, none, {}},
      {"HostGameSession", {{"FbInternetHost", Modeless}}, none, {}},
      {"JoinGameSession", {{"FbInternetClient", Modeless}}, none, {}},
      {"InternetDisconnect", {}, none, {}},  // opens none: its own test below
      {"InternetChat", {{"FbInternetChat", Modeless}}, none,
       [](Fixture& f) {
         // Chat is there only in a network game; the network windows enable it.
         f.state->switches.InternetHost = true;
         // Setting the switch alone does not enable the command: its state was settled by the
         // activation in Idle, and trigger() on a disabled action is ignored.
         f.window->RefreshCommands();
       }},
      {"InternetGameReports", {{"FBInternetLiveUpdates", Modeless}},
       [](const Seen& s, Fixture&) { QCOMPARE(s.receiveLiveUpdates, Byte(1)); }, {}},
      {"FindIpAddress2006", {}, none, {}},  // opens none: its own test below
      {"LeagueAddressBook", {{"FBADDRESSBOOK", Modeless}}, none, {}},
      {"CREATEWEBSITEMENU", {{"FBCREATEWEBSITE", Modal}}, none, {}},
      {"BACKUPLEAGUE", {{"BACKUPLEAGUEFORM", Modeless}}, none, {}},
      {"EXPORTGAMES", {{"EXPORTGAMESFORM", Modal}}, none,
       [](Fixture& f) { WriteWholeFile(f.dir.path() / "SCORES", std::string(40, '\0')); }},
      {"IMPORTGAMES", {{"IMPORTGAMESFORM", Modal}}, none, {}},
      {"EXPORTCOACHES", {{"EXPORTCOACHESFORM", Modal}}, none, {}},
      {"IMPORTCOACHES", {{"IMPORTCOACHESFORM", Modal}}, none, {}},
      {"CREATEBLANKLEAGUE", {{"BLANKLEAGUE", Modal}}, none, {}},
      {"COPYDATABASEMENU", {{"FBCOPYDATABASE", Modal}}, none, {}},
      {"ZIPLEAGUEFILES", {{"FBZIPLEAGUEFILES", Modal}}, [](const Seen& s, Fixture&) { QVERIFY(s.zipMarker); }, {}},
  };
}

// Activation is only a request to the window system and completes later. The wait runs the event
// loop until it takes effect, and gives false if the time runs out.
bool Activate(QWidget& w) {
  w.activateWindow();
  return QTest::qWaitFor([&] { return w.isActiveWindow(); });
}

}  // namespace

class TestMainMenuCommands : public QObject {
  Q_OBJECT
 private slots:
  // Takes the rows one after another in a single window, so each row must leave it as the next
  // expects: Idle resets the game switches, and the end of the loop closes what stayed open and
  // clears the host switch.
  void everyCommandOpensItsWindowWithItsContext() {
    Fixture f;
    QVERIFY(f.Start());
    // Every command of the six menus is in the table, once.
    int listed = 0;
    // Actions that carry a submenu are the menu titles, and unnamed ones cannot be looked up by
    // Command; neither is counted. A command added to the menus without a row makes the two counts
    // differ.
    for (QAction* a : f.window->findChildren<QAction*>())
      if (a->menu() == nullptr && !a->objectName().isEmpty()) ++listed;
    QCOMPARE(listed, int(Rows().size()));

    for (const Row& row : Rows()) {
      f.Idle();
      if (row.before) row.before(f);
      QAction* action = f.window->Command(row.control);
      // The control name goes into the message because all rows share one test function, and the
      // line alone would not tell which failed.
      QVERIFY2(action != nullptr, row.control);
      const bool opensNone =
          QStringList{"InternetDisconnect", "FindIpAddress2006", "STANDINGS", "POWERRANKINGS", "INJURIES", "SALARYCAP",
                      "DIRECTORY", "RECORDS"}
              .contains(row.control);
      QVERIFY2(action->isEnabled() == (!row.opens.empty() || opensNone), row.control);
      action->trigger();  // a disabled command does nothing
      // trigger() runs the command before it returns, so all openings are recorded here.
      // TEAMCOMPARE, for instance, must have left exactly two: FBREPORTVALID, then
      // TEAMCOMPAREFORM. The equal sizes also keep the index below in range.
      QCOMPARE(f.seen.size(), row.opens.size());
      for (std::size_t k = 0; k < row.opens.size(); ++k) {
        QCOMPARE(f.seen[k].form, QString(row.opens[k].first));
        QVERIFY2(f.seen[k].modality == row.opens[k].second, row.control);
      }
      if (!f.seen.empty()) {
        // Only the last opening is checked, so in a row with two windows the context is that of
        // the second.
        row.check(f.seen.back(), f);
        // A failed QVERIFY inside the check returns only from that function, so the failure has to
        // be picked up here to end the test and name the row.
        if (QTest::currentTestFailed()) QFAIL(row.control);
        // A modal window is closed again when the command returns; a modeless one stays up.
        QCOMPARE(f.seen.back().window != nullptr && f.seen.back().window->isVisible(),
                 f.seen.back().modality == Modeless);
        if (f.seen.back().window != nullptr) f.seen.back().window->close();
      }
      // Set by the InternetChat row and not reset by Idle, so later rows would run as if hosting a
      // network game.
      f.state->switches.InternetHost = false;
    }
  }

  // Runs each command twice and compares the builds: 2 means the first window was released on
  // closing, 1 that it was reused. TEAMCOMPARE shows both at once, as its form is made twice but
  // the validity window in front of it once.
  void releasedWindowsStartAfresh() {
    Fixture f;
    QVERIFY(f.Start());
    for (const char* control : {"LEAGUELEADERS", "PARKS", "IMPORTCOACHES", "TEAMCOMPARE", "RULES"}) {
      f.Idle();
      f.window->Command(control)->trigger();
      f.window->Command(control)->trigger();
    }
    QCOMPARE(f.made["LEADERFORM"], 2);
    QCOMPARE(f.made["PARKFORM"], 2);
    QCOMPARE(f.made["IMPORTCOACHESFORM"], 2);
    QCOMPARE(f.made["TEAMCOMPAREFORM"], 2);
    QCOMPARE(f.made["FBREPORTVALID"], 1);  // kept between uses
    QCOMPARE(f.made["RULESMENU"], 1);
    // The penalty window was made at loading, hidden, at its size.
    QWidget* referee = f.host.Find("REFEREE");
    // No command of this test opens it, so finding it proves that it was built beforehand.
    QVERIFY(referee != nullptr && !referee->isVisible());
    QCOMPARE(referee->size(), QSize(553, 267));
  }

  void buttonsRunTheirCommands() {
    Fixture f;
    QVERIFY(f.Start());
    struct Case {
      const char* button;
      const char* form;  // nullptr: disabled
    };
    for (Case c : {Case{"Label5", "AUTOPLAYSKED"}, Case{"ROSTERLABEL", "TEAMMENU"}, Case{"DataBaseLabel", "FBDATABASE"},
                   Case{"TeamStatsLabel", "TEAMREPORTS"},
                   Case{"LeagueToolsLabel", "FBLEAGUETOOLS"}, Case{"SetupLabel", "SETUPFORM"}}) {
      f.Idle();
      QPushButton* button = f.window->Button(c.button);
      QCOMPARE(button->isEnabled(), c.form != nullptr);
      // A real click, unlike calling the command, also proves that the button is wired to it and
      // takes the mouse.
      QTest::mouseClick(button, Qt::LeftButton);
      QCOMPARE(f.seen.size(), std::size_t(c.form != nullptr ? 1 : 0));
      // With no opening recorded, seen[0] below would be out of range.
      if (c.form == nullptr) continue;
      QCOMPARE(f.seen[0].form, QString(c.form));
      QCOMPARE(f.seen[0].modality, Modal);
    }
  }

  // All eight combinations of the three switches, each with its own name, such as "game 1 over 0
  // unattended 1".
  void activationFollowsTheGameInProgress_data() {
    QTest::addColumn<bool>("inProgress");
    QTest::addColumn<bool>("over");
    QTest::addColumn<bool>("noDisplay");
    for (bool inProgress : {false, true})
      for (bool over : {false, true})
        for (bool noDisplay : {false, true})
          QTest::addRow("game %d over %d unattended %d", inProgress, over, noDisplay) << inProgress << over << noDisplay;
  }
  // Starts from disabled menus, so finding them enabled proves that the second activation did it.
  // It also explains the unattended case: that activation changes nothing, so the menus stay
  // disabled even with no game in progress.
  void activationFollowsTheGameInProgress() {
    QFETCH(bool, inProgress);
    QFETCH(bool, over);
    QFETCH(bool, noDisplay);
    Fixture f;
    QVERIFY(f.Start());
    // From a window left with its commands disabled by an earlier activation in a game.
    f.state->switches.GameInProgress = true;
    f.window->Form_Activate();
    f.state->switches.GameInProgress = inProgress;
    f.state->switches.GameOver = over;
    f.state->switches.NoDisplayMode = noDisplay;
    // Both switches are set beforehand so that the activation has something to clear.
    f.state->switches.AutoplayContinue = true;
    f.state->switches.RefreshNews = true;
    f.window->Form_Activate();

    // An unattended game: nothing at all happens.
    const bool enabled = !noDisplay && (!inProgress || over);
    for (const char* menu : {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS", "UTILITIES"})
      QCOMPARE(f.window->Menu(menu)->menuAction()->isEnabled(), enabled);
    // The internet menu is outside the rule and stays usable in all eight cases.
    QVERIFY(f.window->Menu("InternetTools")->menuAction()->isEnabled());
    QVERIFY(f.window->Command("FindIpAddress2006")->isEnabled());
    for (const char* button : {"Label5", "ROSTERLABEL", "DataBaseLabel", "ExitLabel"})
      QCOMPARE(f.window->Button(button)->isEnabled(), enabled);
    QCOMPARE(f.window->Button("Label3")->isEnabled(), enabled);
    // With a game in progress and over, the activation clears the switch itself; unattended, the
    // same pair stays true.
    QCOMPARE(f.state->switches.GameInProgress, noDisplay ? inProgress : inProgress && !over);
    // Cleared by each activation that is not unattended, in a game or not.
    QCOMPARE(f.state->switches.AutoplayContinue, noDisplay);
    // The panels are rebuilt only outside a game.
    QCOMPARE(f.state->switches.RefreshNews, noDisplay || (inProgress && !over));
    QVERIFY(!f.window->Command("InternetChat")->isEnabled());
  }

  // Runs startup without Start, to look at the window between loading and its first activation.
  void decorationsAndHiddenButtons() {
    Fixture f;
    QVERIFY(f.window->RunStartup());
    const QStringList pictures = {"Image1", "Image2", "Image3", "Image5", "OldPlayerImage"};
    for (const QString& name : pictures) {
      // isHidden is asked here because the window is not shown yet: isVisible would be false for
      // every child, whether hidden on purpose or not.
      auto* picture = f.window->findChild<QLabel*>(name);
      QVERIFY2(picture != nullptr && picture->isHidden() && !picture->pixmap().isNull(), qPrintable(name));
    }
    f.window->show();
    f.window->Form_Activate();
    for (const QString& name : pictures) QVERIFY(f.window->findChild<QLabel*>(name)->isVisible());
    auto* dummy = f.window->findChild<QLabel*>("DummyImage");
    QVERIFY(dummy != nullptr && !dummy->isVisible());
    // Compared as images, since QPixmap offers no comparison of its own.
    QCOMPARE(f.window->PlaceholderLogo().toImage(), ui::ArtPicture("logo-placeholder").toImage());

    // The statistics check sits off screen, shown but out of sight, reached only by Alt+L;
    // the other three never show. Each runs its season-data tool.
    QPushButton* command1 = f.window->Button("Command1");
    QVERIFY(command1->isVisible());
    // Positions count from the left edge of the parent, so a negative right edge puts the whole
    // button outside. Qt still calls it visible, which keeps its shortcut working.
    QVERIFY(command1->geometry().right() < 0);
    // The ampersand before the L is what makes Alt+L press the button.
    QCOMPARE(command1->text(), QString("&League Stat Check Disabled After Testing..WILL BE DISPLAYED OFF SCREEN"));
    QVERIFY(command1->isEnabled());
    for (const char* hidden : {"Command2", "CONVERSIONCommand", "ProjectionCommand"}) {
      QVERIFY(f.window->Button(hidden)->isHidden());
      QVERIFY(f.window->Button(hidden)->isEnabled());
    }
  }

  void headerLabelsOpenThePreferences() {
    {
      // Without a registered preferences window the label is disabled, and the click must open
      // nothing.
      Fixture without(false);
      QVERIFY(without.Start());
      auto* label = without.window->findChild<QLabel*>("Label1");
      QVERIFY(!label->isEnabled());
      QTest::mouseClick(label, Qt::LeftButton);
      QVERIFY(without.host.Openings().empty());
    }
    Fixture f;
    QVERIFY(f.Start());
    for (const char* header : {"Label1", "Label6"}) {
      f.Idle();
      auto* label = f.window->findChild<QLabel*>(header);
      QVERIFY(label->isEnabled());
      // Plain text keeps Qt from reading characters such as < in the label as markup.
      QCOMPARE(label->textFormat(), Qt::PlainText);
      QTest::mouseClick(label, Qt::LeftButton);
      QCOMPARE(f.seen.size(), std::size_t(1));
      QCOMPARE(f.seen[0].form, QString("GAMESETUP"));
      QCOMPARE(f.seen[0].modality, Modal);
      // Taken from the copy made at the opening, so the switch was already set before the
      // preferences appeared.
      QVERIFY(f.seen[0].switches.RefreshNews);  // the panels are rebuilt on return
    }
  }

  void commandsWithoutAWindow() {
    Fixture f(false);
    QVERIFY(f.Start());
    auto& messages = f.window->Messages();

    // The own address.
    messages.ClearHistory();
    f.window->Command("FindIpAddress2006")->trigger();
    QCOMPARE(messages.History().size(), std::size_t(1));
    QCOMPARE(messages.History()[0].title, QString("Current IP Address"));
    QVERIFY(messages.History()[0].text.startsWith("Your current IP address is "));
    // Without the network module the address cannot be found, and the message names it.
    {
      test::TempFolder empty;
      const std::filesystem::path modules = ProgramModuleFolder();
      SetProgramModuleFolder(empty.path());
      messages.ClearHistory();
      f.window->Command("FindIpAddress2006")->trigger();
      // Put back before the checks: the folder is set for the whole program, and a failing check
      // leaves the function at once, which would carry the empty folder into later tests.
      SetProgramModuleFolder(modules);
      QCOMPARE(messages.History().size(), std::size_t(1));
      QVERIFY2(messages.History()[0].text.contains("libtolvane_network.so"), qPrintable(messages.History()[0].text));
    }

    // Disconnecting: not connected; connected but "No"; connected and "Yes".
    QSignalSpy disconnected(f.window.get(), &ui::MainMenuWindow::OpponentDisconnected);
    messages.ClearHistory();
    f.window->Command("InternetDisconnect")->trigger();
    QCOMPARE(messages.History().size(), std::size_t(1));
    QCOMPARE(messages.History()[0].text, QString("You are not connected to an internet opponent!"));
    QCOMPARE(messages.History()[0].title, QString("You are not connected to an internet opponent!"));

    // A reference, not a copy, so the changes below reach the window's own state and its changes
    // are seen here.
    GameSwitches& sw = f.state->switches;
    sw.InternetClient = true;
    sw.ClientSlot = 2;
    sw.GameInProgress = true;
    f.window->Form_Activate();  // a network game on: the game menus are disabled
    QVERIFY(!f.window->Menu("PLAYGAME")->menuAction()->isEnabled());
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::No));
    messages.ClearHistory();
    f.window->Command("InternetDisconnect")->trigger();
    QCOMPARE(messages.History().size(), std::size_t(1));
    QCOMPARE(messages.History()[0].text, QString("Disconnect from the internet?"));
    QCOMPARE(messages.History()[0].icon, MessageIcon::Critical);
    // After "No" the connection stands and no signal has gone out.
    QVERIFY(sw.InternetClient);
    QCOMPARE(disconnected.count(), 0);

    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    f.window->Command("InternetDisconnect")->trigger();
    QVERIFY(!sw.InternetClient && !sw.InternetHost);
    QCOMPARE(sw.ClientSlot, 0);
    QVERIFY(f.state->flow.MyTurnToCall);
    // The spy counts from its creation, so a single signal covers all three attempts.
    QCOMPARE(disconnected.count(), 1);
    // Enabled at once, also during the game; the next activation applies the game rule again.
    QVERIFY(f.window->Menu("PLAYGAME")->menuAction()->isEnabled());
    QVERIFY(f.window->Button("ExitLabel")->isEnabled());
    // GameInProgress is still true after disconnecting, so this activation disables the menus
    // again.
    f.window->Form_Activate();
    QVERIFY(!f.window->Menu("PLAYGAME")->menuAction()->isEnabled());
  }

  void exportWithoutGamesOnlyTells() {
    Fixture f;
    QVERIFY(f.Start());
    f.Idle();
    // One byte less than the EXPORTGAMES row writes. The 40 bytes there open the export window,
    // while 39 count as no game, so the two tests hold the limit from both sides.
    WriteWholeFile(f.dir.path() / "SCORES", std::string(39, '\0'));
    f.window->Messages().ClearHistory();
    f.window->Command("EXPORTGAMES")->trigger();
    QVERIFY(f.seen.empty());
    QCOMPARE(f.window->Messages().History().size(), std::size_t(1));
    QCOMPARE(f.window->Messages().History()[0].text, QString("There are no games to export!"));
    QCOMPARE(f.window->Messages().History()[0].title, QString("No games available!"));
  }

  void escapeEndsTheProgramOnceAGameIsOver() {
    Fixture f;
    QVERIFY(f.Start());
    // Qt shortcuts act only in the active window, so this comes before any key is sent.
    QVERIFY(Activate(*f.window));
    f.state->switches.GameInProgress = true;
    f.window->Form_Activate();
    QSignalSpy ends(f.window.get(), &ui::MainMenuWindow::ProgramEnds);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    // During a game Escape must not end the program.
    QCOMPARE(ends.count(), 0);
    f.state->switches.GameOver = true;
    // This activation finds the game over, clears GameInProgress and enables the commands again,
    // after which the same key ends the program.
    f.window->Form_Activate();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!f.window->isVisible());
  }

  void screenshotsAtTwoSizes() {
    Fixture f;
    // A fuller league: four divisions.
    const char* names[] = {"Ashford", "Brighton", "Carlow", "Dunmore", "Easton", "Fairview", "Glenwood", "Hartley",
                           "Ironton", "Jasper", "Kingsley", "Lorain"};
    // The fixture has already used 1 and 9. Together they give the runs 1 to 4, 9 to 11, 17 to 19
    // and 25 to 28, fourteen teams in all.
    const int numbers[] = {2, 3, 4, 10, 11, 17, 18, 19, 25, 26, 27, 28};
    // Mixes the records without chance, so each run draws the same picture. Wins are 0, 7, 1, 8
    // and so on, different for all twelve; the first team stands at 0-0, the last at 12-0. They
    // are written before Start so that startup finds them.
    for (int k = 0; k < 12; ++k) f.Team(numbers[k], names[k], (k * 7) % 13, (k * 5) % 11);
    QVERIFY(f.Start());
    for (QSize size : {QSize(1024, 700), QSize(1600, 1000)}) {
      f.window->resize(size);
      // Lets the resize and the new layout take effect before the picture is taken and the columns
      // are measured.
      QCoreApplication::processEvents();
      QVERIFY(test::SaveScreenshot(*f.window, QString("mainmenu-%1x%2").arg(size.width()).arg(size.height())));
      // No panel cuts its lines off.
      for (const char* panel : {"Picture1", "Picture2"}) {
        auto* table = f.window->findChild<QTableWidget*>(panel);
        int content = 0;
        for (int c = 0; c < table->columnCount(); ++c) content += table->columnWidth(c);
        // The viewport is the table without its frame and scroll bars, so columns that fit into it
        // need no sideways scrolling. This is measured at both sizes, as the narrow window can
        // fail where the wide one passes.
        QVERIFY2(content <= table->viewport()->width(), panel);
      }
    }
  }
};

TOLVANE_GUI_SUITE(TestMainMenuCommands)

}  // namespace gui_mainmenu_commands

#include "test_mainmenu_commands.moc"
