// The start window under the offscreen platform: start-up on a league, the news panels
// against the team files, the commands in and out of a game, activation and exit.
#include <QAction>
#include <QDialog>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "support/gui_suite.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"
#include "support/screenshots.hpp"
#include "ui/common/message_service.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_mainmenu {

using namespace tolvane;

namespace {

// One team's season line, in the order the standings print it, so that a call can give it as a
// braced list: {10, 5, 1, 320, 200} is 10 wins, 5 losses, 1 tie, 320 points for and 200 against.
struct Record {
  int wins, losses, ties, pointsFor, pointsAgainst;
};

// A program folder that is also the league: two divisions of teams with a season played.
struct LeagueFixture {
  // Declared before the state so that it is destroyed after it: members go in reverse order, and
  // the folder outlives the state that points into it.
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = std::make_unique<ProgramState>();

  // Writes a blank city entry for each team number from 1 to kMaxTeams. Team() later overwrites
  // the entries of the teams a test wants, and the rest stay nameless, which is how an empty
  // league is made.
  LeagueFixture() {
    state->setup.ProgramFolder = dir.path();
    InstallShippedFiles(dir.path());
    for (int n = 1; n <= kMaxTeams; ++n) test::WriteCity(dir.path(), n, "");
  }
  // A settled team (loading and saving it changes nothing) with its season figures.
  void Team(int number, const std::string& name, Record r, int rushYards = 0, int passYards = 0) {
    // The attempts are derived from the yards at 4 a rush and 7 a pass by integer division, so the
    // yards per play can be worked out by hand. 1600 and 3500 yards give 400 + 500 = 900 plays.
    // Opponents get the same number of rushes for half the yards, which is 2.0 a rush.
    test::TestTeam t = test::MakeTestTeam(number, name);
    t.team.Wins = static_cast<Byte>(r.wins);
    t.team.Losses = static_cast<Byte>(r.losses);
    t.team.Ties = static_cast<Byte>(r.ties);
    t.team.PointsFor = static_cast<Integer>(r.pointsFor);
    t.team.PointsAgainst = static_cast<Integer>(r.pointsAgainst);
    t.team.RushAttempts = static_cast<Integer>(rushYards / 4);
    t.team.RushYards = static_cast<Integer>(rushYards);
    t.team.PassAttempts = static_cast<Integer>(passYards / 7);
    t.team.PassYards = static_cast<Integer>(passYards);
    t.team.OppRushAttempts = t.team.RushAttempts;
    t.team.OppRushYards = static_cast<Integer>(rushYards / 2);
    test::WriteTeam(dir.path(), t);
    test::WriteCity(dir.path(), number, name);
  }
  // Three teams share the first division and one is alone in the second, so two blocks appear in
  // the standings. Charlie has played no game: it must be listed in the standings but get no rank.
  // Several tests compare exact lines built from these figures.
  void Standard() {
    Team(1, "Alphaville", {10, 6, 0, 300, 250}, 1600, 3500);
    Team(2, "Bravo City", {10, 5, 1, 320, 200}, 2000, 2800);
    Team(3, "Charlie", {0, 0, 0, 0, 0});
    Team(9, "Delta Town", {4, 12, 0, 180, 390}, 1200, 2100);
  }
};

// Rows without an item are left out, not returned as empty strings, so an index in the list equals
// the table row just as long as no earlier row lacks its item.
QStringList ColumnTexts(const QTableWidget* table, int column) {
  QStringList texts;
  for (int r = 0; r < table->rowCount(); ++r) {
    const QTableWidgetItem* item = table->item(r, column);
    if (item != nullptr) texts << item->text();
  }
  return texts;
}

// Makes a shown window the active one, as a window manager would on a click.
bool Activate(QWidget& w) {
  // Activation is only a request and takes effect through the event loop, so the result has to be
  // waited for. The wait also delivers the activation events the main menu reacts to. False means
  // the window did not become active within Qt's default time limit.
  w.activateWindow();
  return QTest::qWaitFor([&] { return w.isActiveWindow(); });
}

}  // namespace

class TestMainMenu : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test runs the slots in the order they are declared, so a missing font is reported ahead of
  // the tests that take screenshots.
  void fontsAreInstalled() {
    // Without fonts every text renders as boxes, yet Qt reports nothing wrong.
    QVERIFY2(!QFontInfo(QApplication::font()).family().isEmpty(), "install fonts-dejavu-core");
  }

  void showsTheStandingsAndRankingsOfTheTeamFiles() {
    LeagueFixture league;
    league.Standard();
    ui::MainMenuWindow window(*league.state);
    // This must come after the window is built, because the window puts its own message boxes into
    // the state. With those left in place, a start-up message would open a modal box and the test
    // would hang.
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QVERIFY(Activate(window));
    // RefreshNews is cleared when an activation has rebuilt the panels, so waiting for it makes
    // sure that the tables below are filled.
    QTRY_VERIFY(!league.state->switches.RefreshNews);

    QCOMPARE(window.windowTitle(), QString("Tolvane Football"));
    const auto* standings = window.findChild<QTableWidget*>("Picture1");
    const auto* rankings = window.findChild<QTableWidget*>("Picture2");
    QVERIFY(standings != nullptr && rankings != nullptr);
    // Teams 1..8 play in division 1 ("East" by default), 9..16 in division 4 (also "East").
    QCOMPARE(ColumnTexts(standings, 0), QStringList({
                                            " ",
                                            " ",
                                            "  East         W  L  T Pts Opp",
                                            " Bravo City   10  5  1 320 200",
                                            " Alphaville   10  6  0 300 250",
                                            " Charlie       0  0  0   0   0",
                                            " ",
                                            "  East         W  L  T Pts Opp",
                                            " Delta Town    4 12  0 180 390",
                                        }));
    // A row is one preformatted text, not a cell per figure. The columns line up by padding alone,
    // so the spaces in the expected strings count.
    QCOMPARE(standings->columnCount(), 1);
    const QStringList ranks = ColumnTexts(rankings, 0);
    QCOMPARE(ranks.size(), 25);
    QCOMPARE(ranks[2], QString("    Offense          Pts    Run   Pass  Total   To  Play"));
    // Yards per play first: Alphaville 5100 yards on 900 plays, Bravo 4800 on 900, Delta 3300 on 600.
    QCOMPARE(ranks[3], QString("  1 Alphaville      18.8  100.0  218.8  318.8    0   5.7"));
    QCOMPARE(ranks[4], QString("  2 Delta Town      11.3   75.0  131.3  206.3    0   5.5"));
    QCOMPARE(ranks[5], QString("  3 Bravo City      20.0  125.0  175.0  300.0    0   5.3"));
    // Charlie has no plays and is left out, so the fourth rank is empty. Unused ranks still keep
    // their rows: the defense heading stays at row 14 although just three teams are ranked.
    QCOMPARE(ranks[6], QString(""));
    QCOMPARE(ranks[14], QString("    Defense          Pts    Run   Pass  Total   To  Play"));
    // Alphaville over 16 games: 250 points allowed is 15.6 a game and 1600 / 2 = 800 rushing yards
    // is 50.0. Over 400 opposing rushes that makes 2.0 a play. Bravo City and Delta Town also
    // allow 2.0, so this line also fixes who comes first in a tie.
    QCOMPARE(ranks[15], QString("  1 Alphaville      15.6   50.0    0.0   50.0    0   2.0"));

    const auto* current = window.findChild<QLabel*>("CurrentLabel");
    QCOMPARE(current->text(), "Current League " + QString::fromStdString(league.dir.path().string()));
    QVERIFY(std::filesystem::is_directory(league.dir.path() / "PlayerPhotos"));
    QVERIFY(std::filesystem::is_directory(league.dir.path() / "TeamLogos"));
    QCOMPARE(league.state->setup.LogoFolder, league.dir.path() / "TeamLogos");

    window.resize(1100, 640);
    QVERIFY(test::SaveScreenshot(window, "mainmenu"));
  }

  void leagueTextsCrossIntoTheWindowsAsTheyAre() {
    // Team names are Windows-1252 bytes in the league files; the panels show them in Unicode.
    LeagueFixture league;
    // The literal is split after \xE9 because a hex escape takes in as many hex digits as follow,
    // and the "a" of "al" is one. Joined up, it would be read as a single escape too large for a
    // char.
    league.Team(1, "Montr\xE9" "al", {3, 1, 0, 90, 40}, 500, 700);
    ui::MainMenuWindow window(*league.state);
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QVERIFY(Activate(window));
    QTRY_VERIFY(!league.state->switches.RefreshNews);
    const auto* standings = window.findChild<QTableWidget*>("Picture1");
    QVERIFY(ColumnTexts(standings, 0).contains(QString::fromUtf8(" Montr\u00e9al      3  1  0  90  40")));
    const auto* rankings = window.findChild<QTableWidget*>("Picture2");
    QVERIFY(ColumnTexts(rankings, 0)[3].startsWith(QString::fromUtf8("  1 Montr\u00e9al")));

    // The engine's questions and messages become modal boxes that show their text as plain text.
    ui::MessageService messages(&window);
    QString seenText, seenTitle;
    // Starts with a value the test does not expect, so the check for PlainText at the end passes
    // only if the callback really read a box.
    Qt::TextFormat seenFormat = Qt::RichText;
    // Has to be called before the question, because the question blocks until its box is closed.
    // The timer fires inside the box's own event loop and clicks there. One call answers one box,
    // and the button must be one the box offers, as button() returns null otherwise. The button is
    // captured by value since the parameter is gone when the timer fires.
    auto answerWith = [&](QMessageBox::StandardButton button) {
      QTimer::singleShot(0, [&, button] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) return;
        seenText = box->text();
        seenTitle = box->windowTitle();
        seenFormat = box->textFormat();
        box->button(button)->click();
      });
    };
    answerWith(QMessageBox::Yes);
    // In both questions the third argument is the opposite of the expected result, so a service
    // that handed the argument back instead of the clicked answer would fail.
    QVERIFY(messages.AskYesNo("Overtime?", "OVERTIME", false));
    QCOMPARE(seenText, QString("Overtime?"));
    QCOMPARE(seenTitle, QString("OVERTIME"));
    answerWith(QMessageBox::No);
    QVERIFY(!messages.AskYesNo("Overtime?", "OVERTIME", true));
    answerWith(QMessageBox::Ok);
    // The tags are there on purpose: with automatic text format Qt would take them for markup and
    // show the name in bold. They must arrive unchanged in a box set to plain text.
    messages.MessageBox("<b>Montr\xE9" "al</b> could not be saved", "Note", MessageIcon::Exclamation);
    QCOMPARE(seenText, QString::fromUtf8("<b>Montr\u00e9al</b> could not be saved"));
    QCOMPARE(seenFormat, Qt::PlainText);
  }

  void commandsAreDisabledDuringAGame() {
    LeagueFixture league;
    league.Standard();
    ui::MainMenuWindow window(*league.state);
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QVERIFY(Activate(window));
    QTRY_VERIFY(!league.state->switches.RefreshNews);

    // Every command is listed; without windows only the two that open none can run.
    const QStringList menus = {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS", "InternetTools", "UTILITIES"};
    QStringList titles;
    for (QAction* a : window.menuBar()->actions()) titles << a->text();
    QCOMPARE(titles, QStringList({"&Play", "&Organize", "&Setup", "&Reports", "&Internet", "&Utilities"}));
    QCOMPARE(window.Command("EXHIBITION")->text(), QString("&Exhibition Game"));
    QCOMPARE(window.Command("TEAMS")->text(), QString("&Teams "));
    QCOMPARE(window.Command("AUTOPLAYGAME")->text(), QString("Scheduled &League Game(s)"));
    QCOMPARE(window.Command("OFFENSIVEANAL")->text(), QString("&Offense"));
    QCOMPARE(window.Command("InternetDisconnect")->text(), QString("Disconnect From Internet Opponent"));
    QCOMPARE(window.Command("ZIPLEAGUEFILES")->text(), QString("&Zip League Files"));
    int commands = 0;
    for (QAction* a : window.findChildren<QAction*>()) {
      // Passes over the actions that merely open a menu and those without an object name, such as
      // separators, so that just real commands are counted.
      if (a->menu() != nullptr || a->objectName().isEmpty()) continue;
      ++commands;
      const bool opensNoWindow = a->objectName() == "FindIpAddress2006" || a->objectName() == "InternetDisconnect";
      // Compares for equality, so it fails both when a command without its window is enabled and
      // when one of the two that need no window is disabled.
      QVERIFY2(a->isEnabled() == opensNoWindow && a->isVisible(), qPrintable(a->objectName()));
    }
    // Guards against a command getting lost from the menus. The number has to be changed together
    // with them.
    QCOMPARE(commands, 59);
    for (const QString& m : menus) QVERIFY2(window.Menu(m)->menuAction()->isEnabled(), qPrintable(m));
    QVERIFY(window.Button("ExitLabel")->isEnabled());
    QVERIFY(!window.Button("Label5")->isEnabled());
    QCOMPARE(window.Button("SetupLabel")->text(), QString("Active Season"));

    // A game starts; a result is saved meanwhile. The panels keep the figures from before.
    const std::vector<std::string> before = window.NewsStandingsLines();
    // Charlie's file now differs from what the panels show. Without this change, a rebuild during
    // the game would produce the same lines and go unnoticed.
    league.Team(3, "Charlie", {1, 0, 0, 24, 3}, 100, 100);
    league.state->switches.GameInProgress = true;
    league.state->switches.RefreshNews = true;
    // Called directly instead of through a window change, so the switches set just above are acted
    // on at once and in a known order.
    window.Form_Activate();
    for (const QString& m : menus)
      QCOMPARE(window.Menu(m)->menuAction()->isEnabled(), m == "InternetTools");
    QVERIFY(!window.Button("ExitLabel")->isEnabled());
    QCOMPARE(window.NewsStandingsLines(), before);
    // The request stays pending during the game. Were it cleared here, the result saved meanwhile
    // would not reach the panels when the game ends.
    QVERIFY(league.state->switches.RefreshNews);
    QSignalSpy ends(&window, &ui::MainMenuWindow::ProgramEnds);
    QTest::keyClick(&window, Qt::Key_Escape);  // Exit is disabled, and so is Esc
    QCOMPARE(ends.count(), 0);
    QVERIFY(window.isVisible());

    // An unattended game: activation does nothing at all.
    league.state->switches.NoDisplayMode = true;
    league.state->switches.GameOver = true;
    window.Form_Activate();
    QVERIFY(league.state->switches.GameInProgress);
    QVERIFY(!window.Menu("PLAYGAME")->menuAction()->isEnabled());

    // The game is over: the next activation enables the commands and rebuilds the panels.
    league.state->switches.NoDisplayMode = false;
    // Set so that the check below can show that the activation after a game clears it.
    league.state->switches.AutoplayContinue = true;
    window.Form_Activate();
    QVERIFY(!league.state->switches.GameInProgress);
    QVERIFY(!league.state->switches.RefreshNews);
    QVERIFY(!league.state->switches.AutoplayContinue);
    for (const QString& m : menus) QVERIFY(window.Menu(m)->menuAction()->isEnabled());
    QVERIFY(window.Button("ExitLabel")->isEnabled());
    // Charlie, at 1-0, now stands above Bravo City at 10-5-1, so the order does not follow the
    // number of wins. Index 2 is the first team because these lines start one row later than the
    // table and lack its leading space.
    QCOMPARE(window.NewsStandingsLines()[2], std::string("Charlie       1  0  0  24   3"));
  }

  void returningFromAWindowActivatesButNotFromAMessageBox() {
    LeagueFixture league;
    league.Standard();
    ui::MainMenuWindow window(*league.state);
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QVERIFY(Activate(window));
    QTRY_VERIFY(!league.state->switches.RefreshNews);

    // A message box closes: no return to the main menu, nothing is rebuilt.
    league.Team(3, "Charlie", {2, 0, 0, 30, 10});
    league.state->switches.RefreshNews = true;
    {
      QMessageBox box(QMessageBox::Information, "Note", "Note", QMessageBox::Ok, &window);
      box.show();
      QVERIFY(Activate(box));
      box.close();
      QVERIFY(Activate(window));
    }
    // Gives a rebuild that was merely queued the time to run. Checked at once, the flag would
    // still be set even if the message box had wrongly triggered one.
    QTest::qWait(20);
    QVERIFY(league.state->switches.RefreshNews);
    QCOMPARE(window.NewsStandingsLines()[2], std::string("Bravo City   10  5  1 320 200"));

    // Another window of the program closes: the main menu is back and rebuilds its panels.
    {
      // A QMessageBox is itself a QDialog, so the window has to tell the two apart by the more
      // specific type. A plain dialog stands here for any other window of the program.
      QDialog other(&window);
      other.show();
      QVERIFY(Activate(other));
      other.close();
      QVERIFY(Activate(window));
    }
    QTRY_VERIFY(!league.state->switches.RefreshNews);
    QCOMPARE(window.NewsStandingsLines()[2], std::string("Charlie       2  0  0  30  10"));
  }

  void escapeEndsTheProgram() {
    LeagueFixture league;
    ui::MainMenuWindow window(*league.state);
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QVERIFY(Activate(window));
    // The spy must be connected before the key is pressed, as it records just the signals sent
    // after its creation.
    QSignalSpy ends(&window, &ui::MainMenuWindow::ProgramEnds);
    QTest::keyClick(&window, Qt::Key_Escape);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!window.isVisible());
    // An empty league: no standings, ranking headings with empty ranks.
    QVERIFY(window.NewsStandingsLines().empty());
    // The ranking has a fixed layout, so its 23 lines are there even with no team to rank, while
    // the standings have no lines at all.
    QCOMPARE(window.NewsRankingLines().size(), size_t(23));
  }

  void exitButtonEndsTheProgram() {
    LeagueFixture league;
    ui::MainMenuWindow window(*league.state);
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QSignalSpy ends(&window, &ui::MainMenuWindow::ProgramEnds);
    // The click is sent straight to the button, so this test does not need to activate the window
    // first.
    QTest::mouseClick(window.Button("ExitLabel"), Qt::LeftButton);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!window.isVisible());
  }

  void missingLeagueFolderRunsOnTheProgramFolder() {
    LeagueFixture league;
    league.Standard();
    // This path is named in the settings but never created.
    const auto gone = league.dir.path() / "gone";
    {
      // The first field names the league folder. The stream is a temporary, so the file is closed
      // at the end of this statement and complete before the start-up reads it.
      std::ofstream(league.dir.path() / "SETWINFB.DAT") << "\"" << gone.string() << "\",0,\"\",5,\"\",\"\",\"\"\r\n";
    }
    ui::MainMenuWindow window(*league.state);
    league.state->messages = &league.state->silentMessages;
    QVERIFY(window.RunStartup());
    window.show();
    QVERIFY(Activate(window));
    QTRY_VERIFY(!league.state->switches.RefreshNews);
    QCOMPARE(league.state->silentMessages.shown.size(), size_t(1));  // told once
    QCOMPARE(league.state->setup.LeagueFolder, league.dir.path());
    QCOMPARE(window.findChild<QLabel*>("CurrentLabel")->text(),
             "Current League " + QString::fromStdString(league.dir.path().string()));
    // Shows that the teams were really loaded from the program folder, not just that the path was
    // replaced.
    QCOMPARE(window.NewsStandingsLines()[2], std::string("Bravo City   10  5  1 320 200"));
  }

  void firstStartWithoutALeagueOffersTheSampleLeague() {
    // The refusal and the acceptance each get a new folder and state, so a league made in one
    // round cannot influence the other.
    for (const bool yes : {false, true}) {
      test::TempFolder dir;
      auto state = std::make_unique<ProgramState>();
      state->setup.ProgramFolder = dir.path();
      InstallShippedFiles(dir.path());
      ui::MessageService messages;
      QStringList asked;
      // With a script the service answers without opening a box, and each text it was asked to
      // show is kept for the checks.
      messages.SetScript([&](const ui::MessageRequest& r) {
        asked << r.text;
        return yes ? QMessageBox::Yes : QMessageBox::No;
      });
      ui::MainMenuWindow window(*state);
      state->messages = &messages;  // in place of the window's own boxes
      QVERIFY(window.RunStartup());
      QCOMPARE(window.OfferSampleLeague(), yes);
      // The count also covers the start-up, so it must not have asked anything of its own before
      // the offer.
      QCOMPARE(asked.size(), 1);
      QVERIFY(asked[0].contains("sample league"));
      if (!yes) {
        QCOMPARE(state->setup.LeagueFolder, dir.path());
        // The service is declared after the state and destroyed before it, so the state is pointed
        // back to its own silent service and does not keep a dangling pointer.
        state->messages = &state->silentMessages;
        continue;
      }
      // One click: the sample league is made, current and kept in the preferences.
      QCOMPARE(state->setup.LeagueFolder, dir.path() / "Sample League");
      int teams = 0;
      // Adds 1 for each team whose name is not blank. The names are trimmed first, since one made
      // of spaces alone would otherwise count.
      for (int n = 1; n <= kMaxTeams; ++n) teams += !TrimRight(state->league.TeamCities[n]).empty();
      QCOMPARE(teams, 32);
      window.resize(1024, 768);
      window.show();
      QVERIFY(Activate(window));
      QTRY_VERIFY(!window.NewsStandingsLines().empty());
      QVERIFY(test::SaveScreenshot(window, "MAINMENU-first-start-sample-league"));
      // A league with teams is not offered another.
      QVERIFY(!window.OfferSampleLeague());
      // Still one question: the second offer was turned down by the window itself, without asking
      // the user.
      QCOMPARE(asked.size(), 1);
      window.hide();
      state->messages = &state->silentMessages;
    }
  }

  void tellsOnceTheFilesTheStartUpCouldNotUse() {
    for (const bool damaged : {false, true}) {
      LeagueFixture league;
      league.Standard();
      const fs::path rules = league.dir.path() / "RULES";
      // A folder takes the place of the rules file, so reading it as a file fails whatever rights
      // the test runs with.
      if (damaged) fs::create_directory(rules);  // a file that cannot be read
      ui::MainMenuWindow window(*league.state);
      league.state->messages = &league.state->silentMessages;
      QVERIFY(window.RunStartup());
      int told = 0;
      for (const SilentMessages::Shown& shown : league.state->silentMessages.shown) {
        // Other messages are passed over, so the count is of this one report. The round without
        // damage is the control and expects none.
        if (shown.title != "Start-up problems") continue;
        ++told;
        QVERIFY2(shown.text.find(rules.string() + ":\n") != std::string::npos, shown.text.c_str());
        QVERIFY2(shown.text.find("the league plays by the default rules") != std::string::npos, shown.text.c_str());
      }
      QCOMPARE(told, damaged ? 1 : 0);
    }
  }

  void foreignStadiumTableStops() {
    // The usual fixture is not used here: the folder gets no shipped files, just the stadium table
    // written below, which is 130 bytes of one letter.
    test::TempFolder dir;
    auto state = std::make_unique<ProgramState>();
    state->setup.ProgramFolder = dir.path();
    {
      std::ofstream(dir.path() / "FBPARKS") << std::string(130, 'x');
    }
    ui::MainMenuWindow window(*state);
    state->messages = &state->silentMessages;  // no modal box in a test
    // A false result tells the caller not to go on, so the window is never shown here. The user
    // must be told exactly once why.
    QVERIFY(!window.RunStartup());
    QCOMPARE(state->silentMessages.shown.size(), size_t(1));
  }
};

TOLVANE_GUI_SUITE(TestMainMenu)

}  // namespace gui_mainmenu

#include "test_mainmenu.moc"
