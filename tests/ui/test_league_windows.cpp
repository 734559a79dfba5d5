// The league windows over a sample league: the main menu's commands open each of them;
// the rules window (invalid year, a season of 0 games, lists refilled, Cancel discarding,
// Save storing); the record-book editor (navigation, what the boxes store, Cancel leaving
// the file as it was); the notebook's pages; the league tools with their question,
// progress and failures; choosing, creating, installing, copying and backing up a league.
#include <QAbstractItemView>
#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QtTest>
#include <map>
#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/setup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/league/notebook.hpp"
#include "platform/zip_archive.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"
#include "support/window_fixture.hpp"
#include "support/window_controls.hpp"
#include "ui/common/message_service.hpp"
#include "ui/league/backup_window.hpp"
#include "ui/league/blank_league_window.hpp"
#include "ui/league/copy_league_window.hpp"
#include "ui/league/install_season_window.hpp"
#include "ui/league/league_folder_window.hpp"
#include "ui/league/league_tools_window.hpp"
#include "ui/league/league_windows.hpp"
#include "ui/league/notebook_window.hpp"
#include "ui/league/record_book_window.hpp"
#include "ui/league/rules_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_league_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// A sample league of two teams; boxes and questions answered by `answer`.
struct Fixture {
  // Members are built in the order written, so the league comes first: `s` refers into it and
  // `folder` reads its setup.
  test::SampleLeague league{2, 4};
  ProgramState& s = *league.state;
  // A copy, not a reference: tests that switch the league still have the first folder to compare
  // with `s.setup.LeagueFolder`.
  fs::path folder = s.setup.LeagueFolder;
  ui::MessageService messages;
  // Read anew at each question, so a test can change the reply between two clicks on the same
  // window.
  QMessageBox::StandardButton answer = QMessageBox::Yes;

  Fixture() {
    SaveSetup(s);
    // A box that offers Yes is a question and gets `answer`; every other box gets Ok. The script
    // holds `this`, so the fixture must stay where it was built.
    messages.SetScript([this](const ui::MessageRequest& r) {
      return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
    });
    s.messages = &messages;
  }
  // The state outlives `messages`, which is destroyed before `league`; without this it would keep
  // a pointer to a dead service during its own teardown.
  ~Fixture() { s.messages = &s.silentMessages; }
  QStringList Texts() const { return test::ShownTexts(messages); }
  // The whole file as bytes, zero bytes included, so comparing two results tells whether a file
  // changed at all.
  std::string File(const fs::path& file) const {
    const Bytes b = ReadWholeFile(file);
    return std::string(b.begin(), b.end());
  }
  std::string LeagueFile(const std::string& name) const { return File(s.LeagueFile(name)); }
};

// Every control a user reaches has an accessible name, and every label shows plain text.
void CheckControls(QWidget& window) {
  for (QWidget* w : window.findChildren<QWidget*>()) {
    // Unnamed widgets and those Qt names "qt_..." are inner parts of other controls, such as the
    // viewport of a scroll area, which a user does not meet as controls of their own.
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_")) continue;
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
                         qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QProgressBar*>(w);
    if (control && w->accessibleName().isEmpty())
      QFAIL(qPrintable(window.objectName() + ": " + w->objectName() + " has no accessible name"));
  }
  // A label's default format is AutoText, which would render a folder or team name that looks like
  // markup, so each text label has to set PlainText itself. Labels showing a picture are exempt.
  for (QLabel* l : window.findChildren<QLabel*>())
    if (l->pixmap().isNull() && l->textFormat() != Qt::PlainText)
      QFAIL(qPrintable(window.objectName() + ": " + l->objectName() + " is not plain text"));
}

// The box's text replaced as a user types it.
void Retype(QLineEdit* box, const char* text) {
  // Goes through key events, so `textEdited` fires as it does for a user, which `setText` would
  // not cause. Delete comes before the typing so that an empty `text` still empties the box.
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

QString Folder(const fs::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

// QtTest runs each private slot as a test. Each one builds its own Fixture, so no league, file or
// message carries over from one test to the next.
class LeagueWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  // Follows the commands from disabled, through registration and a refresh, to a window opened by
  // each. Nine commands are triggered; eight windows arrive through the modal script and the
  // backup is looked up on the host.
  void MainMenuCommandsOpenEveryLeagueWindow() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(f.s, &host);
    const std::map<QString, QString> forms = {
        {"ACTIVESEASON", "SETUPFORM"},         {"CREATEBLANKLEAGUE", "BLANKLEAGUE"},
        {"INSTALLSEASON", "INSTALLSEASONForm"}, {"COPYDATABASEMENU", "FBCOPYDATABASE"},
        {"BACKUPLEAGUE", "BACKUPLEAGUEFORM"},  {"EDITRECORDS", "FBEDITRECORDS"},
        {"LEAGUENOTEBOOK", "FBLEAGUENOTEBOOK"}, {"RULES", "RULESMENU"},
        {"LEAGUETOOLS", "FBLEAGUETOOLS"}};
    // The menu was built before the league windows were registered, so each command starts
    // disabled. `RefreshCommands` below is what makes the menu look again.
    for (const auto& [command, form] : forms) QVERIFY2(!menu.Command(command)->isEnabled(), qPrintable(command));
    ui::RegisterLeagueWindows(host, f.s);
    menu.RefreshCommands();
    QStringList opened;
    // Called for each modal window in place of a user, so it has to close the window itself before
    // the menu command can return.
    host.SetModalScript([&](QWidget* w) {
      opened << w->objectName();
      w->resize(w->sizeHint());
      CheckControls(*w);
      QVERIFY(test::SaveScreenshot(*w, w->objectName()));
      w->close();
    });
    for (const auto& [command, form] : forms) {
      QVERIFY2(menu.Command(command)->isEnabled(), qPrintable(command));
      menu.Command(command)->trigger();
    }
    // The backup is the one window the menu leaves open beside it.
    QWidget* backup = host.Find("BACKUPLEAGUEFORM");
    QVERIFY(backup != nullptr && backup->isVisible());
    CheckControls(*backup);
    QVERIFY(test::SaveScreenshot(*backup, "BACKUPLEAGUEFORM"));
    backup->close();
    // The map runs in order of the command names, not of the form names, so the list is sorted
    // before it is compared.
    opened.sort();
    QCOMPARE(opened, (QStringList{"BLANKLEAGUE", "FBCOPYDATABASE", "FBEDITRECORDS", "FBLEAGUENOTEBOOK",
                                  "FBLEAGUETOOLS", "INSTALLSEASONForm", "RULESMENU", "SETUPFORM"}));
    // The buttons of the menu's row reach the tools and the chooser too.
    QVERIFY(menu.Button("LeagueToolsLabel")->isEnabled());
    QVERIFY(menu.Button("SetupLabel")->isEnabled());
    QVERIFY(f.Texts().isEmpty());
  }

  // Each refused year must give exactly one message, leave the window open and leave the RULES
  // file byte for byte as it was. Each accepted year must close the window without a message.
  void RulesWindowRefusesAnInvalidYear() {
    Fixture f;
    ui::RulesWindow w(f.s);
    w.show();
    const std::string rules = f.LeagueFile("RULES");
    // Two years below the range, one above it, an empty box, a letter among digits and a negative
    // number: range and format are refused with the same message.
    for (const char* year : {"1918", "1919", "2021", "", "19a4", "-1990"}) {
      f.messages.ClearHistory();
      w.Text("Text1")->setText(year);
      w.Button("Command2")->click();
      QCOMPARE(f.Texts(), QStringList{"You must select a valid year!"});
      QCOMPARE(f.messages.History().back().title, QString("Invalid year!"));
      QVERIFY2(w.isVisible(), year);
      QCOMPARE(f.LeagueFile("RULES"), rules);
    }
    // The first and last years the rules file keeps are taken and read back as given.
    const std::pair<const char*, long> taken[] = {{"1920", 1920}, {"2020", 2020}, {" 1975", 1975}};
    for (const auto& [year, stored] : taken) {
      // A successful save hides the window, so each pass has to show it again. The third year has
      // a leading space, which is accepted and stored as 1975.
      w.show();
      f.messages.ClearHistory();
      w.Text("Text1")->setText(year);
      w.Button("Command2")->click();
      QVERIFY2(f.Texts().isEmpty(), year);
      QVERIFY(!w.isVisible());
      QCOMPARE(f.s.rules.RulesYear, stored);
    }
  }

  // Sets the controls, saves, then checks the result twice: as a new state loads it from disk, and
  // as the same window shows it when reopened.
  void RulesWindowSavesWhatTheControlsHold() {
    Fixture f;
    ui::RulesWindow w(f.s);
    w.show();
    w.Text("Text1")->setText("1960");
    w.Text("Text2")->setText("0");  // stored as 1, which reads back as the default 16
    w.Check("TICKERCHECK")->setChecked(true);
    w.Check("AudibleCheck")->setChecked(false);
    w.Check("SalaryCapCheck")->setChecked(true);
    w.Text("SALARYTEXT")->setText("85000");
    // The row is stored as it is for the home field and the challenges: row 3 gives 3 and row 0
    // gives 0. The minutes and injury lists start at 1, so row 9 is stored as 10 and row 4 as 5.
    w.List("HomefieldList")->setCurrentIndex(3);
    w.List("ChallengeList")->setCurrentIndex(0);
    w.List("MinuteList")->setCurrentIndex(9);
    w.List("InjuryList")->setCurrentIndex(4);
    w.Option("GOALLINEOPTION")->click();
    w.Option("YARD20OPTION")->click();
    w.Option("Option40")->click();
    w.Option("DRAFTOPTION")->click();
    w.Button("Command3")->click();  // default usage penalties
    // The defaults go into the lists first; the rules file gets them when Command2 saves. The
    // middle season level, stored as 4, reads 120%, and the last game level, also stored as 4,
    // reads 30%, so the two groups use different scales.
    QCOMPARE(w.List("SeasonList2")->currentText(), QString("120% Of Real Life Usage"));
    QCOMPARE(w.List("GameList3")->currentText(), QString("30% Of Real Life Usage"));
    w.Button("Command2")->click();
    QVERIFY(!w.isVisible());

    // As a program started afresh reads them.
    ProgramState fresh;
    // Just the folders are handed over, so every rule checked below must have come from the files.
    fresh.setup = f.s.setup;
    LoadRules(fresh);
    const RulesState& r = fresh.rules;
    QCOMPARE(r.RulesYear, 1960L);
    QCOMPARE(r.LeagueSeasonGames, 16L);
    QVERIFY(r.TickerRule);
    QVERIFY(r.UseSalaryCap);
    QCOMPARE(r.SalaryCapAmount, 85000L);
    QVERIFY(r.GoalPostRule == GoalPostLine::GoalLine);
    QVERIFY(r.MissedFieldGoalSpotRule == MissSpot::TwentyYardLine);
    QCOMPARE(r.KickoffYardLine, 40L);
    QVERIFY(r.LeagueType == LeagueKind::Draft);
    // No control set above stands for this flag; the saved rules still have to give it as "NO".
    QCOMPARE(r.ReservedRuleFlag, std::string("NO"));
    const RulesRecord& rec = r.LeagueRules;
    QCOMPARE(int(rec.AllowAudibles), 0);
    QCOMPARE(int(rec.HomeFieldOverride), 3);
    QCOMPARE(int(rec.ReplayChallenges), 0);
    QCOMPARE(int(rec.QuarterMinutes), 10);
    QCOMPARE(int(rec.InjuryFrequency), 5);
    // Usage levels are counted from 1, matching the numbers in the list names, so the checks read
    // elements 1 to 3.
    QCOMPARE((std::vector<int>{rec.SeasonUsageLevels[1], rec.SeasonUsageLevels[2], rec.SeasonUsageLevels[3]}),
             (std::vector<int>{2, 4, 8}));
    QCOMPARE((std::vector<int>{rec.GameUsageLevels[1], rec.GameUsageLevels[2], rec.GameUsageLevels[3]}),
             (std::vector<int>{0, 2, 4}));

    // Reopened, the window shows the saved rules, and its lists are not doubled.
    w.show();
    QCOMPARE(w.Text("Text2")->text(), QString("16"));
    QVERIFY(w.Option("GOALLINEOPTION")->isChecked());
    QVERIFY(!w.Option("ENDLINEOPTION")->isChecked());
    // The window has been shown twice by now. Filling without clearing first would give 40 rows in
    // the minutes list instead of 20.
    const std::pair<const char*, int> counts[] = {{"HomefieldList", 6}, {"ChallengeList", 10}, {"MinuteList", 20},
                                                  {"InjuryList", 5},    {"SeasonList1", 21},   {"SeasonList3", 21},
                                                  {"GameList1", 9},     {"GameList3", 9}};
    for (const auto& [list, count] : counts) QCOMPARE(w.List(list)->count(), count);
    QCOMPARE(w.List("MinuteList")->currentText(), QString("10 minutes"));
    QCOMPARE(w.FolderLabel()->text(), Folder(f.folder));
  }

  void RulesWindowCancelDiscardsEveryChange() {
    Fixture f;
    // The rules are spread over two files, and a cancel must leave both untouched.
    const std::string rules = f.LeagueFile("RULES"), record = f.LeagueFile("RULES2001");
    // A copy of the rules in memory, since a cancel has to leave these alone as well as the files.
    const RulesState before = f.s.rules;
    ui::RulesWindow w(f.s);
    w.show();
    const QString year = w.Text("Text1")->text();
    w.Text("Text1")->setText("1950");
    // Flipped from whatever it shows, so it is a real change whichever way the sample league
    // starts.
    w.Check("INJURYRULECHECK")->setChecked(!w.Check("INJURYRULECHECK")->isChecked());
    w.List("GameList1")->setCurrentIndex(7);
    w.Button("Command3")->click();
    w.Option("Option35")->click();
    w.Button("Command1")->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.LeagueFile("RULES"), rules);
    QCOMPARE(f.LeagueFile("RULES2001"), record);
    QCOMPARE(f.s.rules.RulesYear, before.RulesYear);
    QCOMPARE(f.s.rules.InjuriesRule, before.InjuriesRule);
    QCOMPARE(f.s.rules.KickoffYardLine, before.KickoffYardLine);
    QVERIFY(f.s.rules.LeagueRules.GameUsageLevels == before.LeagueRules.GameUsageLevels);
    // Escape is Cancel too.
    w.show();
    // Showing the window loads the controls again, so the 1950 left by the cancelled visit is
    // gone.
    QCOMPARE(w.Text("Text1")->text(), year);
    w.Text("Text1")->setText("1950");
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(f.s.rules.RulesYear, before.RulesYear);
  }

  // Covers moving through entries 1 to 200, where 1 to 100 are game records and 101 to 200 season
  // records, then what the boxes accept and what Save writes.
  void RecordBookNavigationAndBoxes() {
    Fixture f;
    f.s.league.LeagueRecords[1] = LeagueRecordEntry{212, "SMITH", "AAA", "10/12/2003"};
    SaveRecords(f.s);
    ui::RecordBookWindow w(f.s);
    w.show();
    QCOMPARE(w.Entry(), 1);
    QCOMPARE(w.Frame()->title(), QString("Rushing Att/Game"));
    QCOMPARE(w.Text("STATText")->text(), QString("212"));
    QCOMPARE(w.Text("HOLDERText")->text(), QString("SMITH"));
    QCOMPARE(w.Text("DATEtext")->maxLength(), 12);

    // Where each button leads, from where.
    struct Step {
      const char* button;
      int entry;
      const char* heading;
    };
    // Each step starts where the last one ended. Back from entry 1 stays at 1; the season button
    // goes to 101; back crosses into the game half at 100; forward returns to 101; the game button
    // goes to 1. Entry 100 has no name of its own, so its heading is just "/Game".
    const Step steps[] = {{"Command1", 1, "Rushing Att/Game"}, {"Command5", 101, "Rushing Att/Season"},
                          {"Command1", 100, "/Game"},          {"Command2", 101, "Rushing Att/Season"},
                          {"Command6", 1, "Rushing Att/Game"}};
    for (const Step& s : steps) {
      w.Button(s.button)->click();
      QCOMPARE(w.Entry(), s.entry);
      QCOMPARE(w.Frame()->title(), QString(s.heading));
    }
    // 199 clicks lead from entry 1 to 200; the other 51 must neither pass the end nor wrap round.
    for (int i = 0; i < 250; ++i) w.Button("Command2")->click();
    QCOMPARE(w.Entry(), 200);
    QCOMPARE(w.Frame()->title(), QString("/Season"));
    QVERIFY(test::SaveScreenshot(w, "FBEDITRECORDS-last-entry"));

    // Typed texts; the figure is taken even when a button is pressed while its box has
    // the focus.
    w.Button("Command6")->click();
    w.Button("Command2")->click();  // entry 2, "Rushing Yards"
    struct Typed {
      const char* figure;
      const char* team;
      int value;
      const char* stored;
    };
    // The figure is read up to the first character that is not part of a number: "12ab" gives 12,
    // "x5" gives 0, and a minus sign counts. The team is cut to three letters, and an empty box
    // clears it.
    const Typed typed[] = {{"12ab", "ABCDE", 12, "ABC"}, {"x5", "Q", 0, "Q"}, {"-40", "", -40, ""}};
    for (const Typed& t : typed) {
      Retype(w.Text("STATText"), t.figure);
      Retype(w.Text("ABBREVText"), t.team);
      // One entry forward and one back, so the boxes are filled again from what entry 2 stored and
      // not from what was typed.
      w.Button("Command2")->click();
      w.Button("Command1")->click();
      QCOMPARE(w.Text("STATText")->text(), QString::number(t.value));
      QCOMPARE(w.Text("ABBREVText")->text(), QString(t.stored));
    }
    // Sixteen letters typed, ten kept. Save follows at once with no move between entries, so it
    // must take the boxes of the current entry itself.
    Retype(w.Text("HOLDERText"), "JONESWORTHINGTON");
    w.Button("Command4")->click();  // Save
    QVERIFY(!w.isVisible());
    League fresh;
    fresh.setup = f.s.setup;
    LoadRecords(fresh);
    // The last of the typed cases is the one that stays in entry 2, while entry 1, never edited,
    // must come through the save unchanged.
    QCOMPARE(int(fresh.league.LeagueRecords[2].Value), -40);
    QCOMPARE(TrimRight(fresh.league.LeagueRecords[2].Holder), std::string("JONESWORTH"));
    QCOMPARE(int(fresh.league.LeagueRecords[1].Value), 212);
  }

  void RecordBookCancelLeavesTheFileAsItWas() {
    Fixture f;
    f.s.league.LeagueRecords[5] = LeagueRecordEntry{9, "OLDHOLDER", "OLD", "1999"};
    SaveRecords(f.s);
    const std::string records = f.LeagueFile("RECORDS");
    ui::RecordBookWindow w(f.s);
    // One pass cancels with the button and the other with Escape; both must end the same way.
    for (const bool escape : {false, true}) {
      w.show();
      // Four steps from entry 1 lead to entry 5, the one given a known holder above.
      for (int i = 1; i < 5; ++i) w.Button("Command2")->click();
      QTest::keyClicks(w.Text("STATText"), "77");
      QTest::keyClicks(w.Text("HOLDERText"), "NEW");
      // Leaving entry 5 makes the window take its texts. The date typed next stays in the boxes of
      // entry 6, so the cancel has to drop both kinds of change.
      w.Button("Command2")->click();
      QTest::keyClicks(w.Text("DATEtext"), "2026");
      if (escape)
        QTest::keyClick(&w, Qt::Key_Escape);
      else
        w.Button("Command3")->click();
      QVERIFY(!w.isVisible());
      QCOMPARE(f.LeagueFile("RECORDS"), records);
      QCOMPARE(int(f.s.league.LeagueRecords[5].Value), 9);
      QCOMPARE(TrimRight(f.s.league.LeagueRecords[5].Holder), std::string("OLDHOLDER"));
    }
  }

  // Notes are kept per page. Choosing another page writes the one being left, and the two ways of
  // closing write the current one; an emptied page is where the two differ.
  void NotebookPages() {
    Fixture f;
    test::WriteCity(f.folder, 7, "aardvark");
    LoadCities(f.s);
    ui::NotebookWindow w(f.s);
    w.show();
    QCOMPARE(w.TeamList()->itemText(0), QString("League Notes"));
    // The league page, the two teams of the sample league and city 7 added above.
    QCOMPARE(w.TeamList()->count(), 4);
    QCOMPARE(w.TeamList()->itemText(1), QString("aardvark"));  // letters sorted without regard to case
    QCOMPARE(w.Page(), 0);

    // Text with quotes and lines, kept when another page is chosen.
    const QString league = "Trade deadline \"week 9\"\nsecond line";
    w.NotesText()->setPlainText(league);
    w.TeamList_Click(1);
    // A page is known by its team number, not by its row: row 1 holds city 7, so the page is 7.
    QCOMPARE(w.Page(), 7);
    QCOMPARE(QString::fromStdString(ReadNotes(f.s, kLeaguePage)), league);
    QVERIFY(w.NotesText()->toPlainText().isEmpty());
    w.NotesText()->setPlainText("watch the kicker");
    w.TeamList_Click(0);
    QCOMPARE(w.NotesText()->toPlainText(), league);

    // An emptied page keeps its notes when another page is chosen; "Ok" clears them.
    w.TeamList_Click(1);
    QCOMPARE(w.NotesText()->toPlainText(), QString("watch the kicker"));
    w.NotesText()->clear();
    w.TeamList_Click(0);
    QCOMPARE(ReadNotes(f.s, 7), std::string("watch the kicker"));
    QVERIFY(test::SaveScreenshot(w, "FBLEAGUENOTEBOOK-league-page"));
    w.TeamList_Click(1);
    w.NotesText()->clear();
    w.OkButton()->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(ReadNotes(f.s, 7), std::string());

    // Reopened on the league page; Escape keeps the page like "Ok".
    w.show();
    QCOMPARE(w.Page(), 0);
    QCOMPARE(w.NotesText()->toPlainText(), league);
    w.NotesText()->setPlainText("changed");
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(ReadNotes(f.s, kLeaguePage), std::string("changed"));
    QVERIFY(f.Texts().isEmpty());
  }

  // A failed write brings up a question: No stays on the page with its text, Yes leaves and gives
  // the text up.
  void NotebookPageThatCannotBeSavedStaysOnTheScreen() {
    Fixture f;
    ui::NotebookWindow w(f.s);
    w.show();
    // A folder in the place of the league page's file: the page cannot be written.
    fs::remove(f.folder / "Notes LEAGUE.TXT");
    fs::create_directories(f.folder / "Notes LEAGUE.TXT");
    w.NotesText()->setPlainText("keep me");
    f.answer = QMessageBox::No;
    w.OkButton()->click();
    QVERIFY(w.isVisible());
    QCOMPARE(w.NotesText()->toPlainText(), QString("keep me"));
    QVERIFY(f.Texts().first().startsWith("The notes could not be saved"));
    w.TeamList_Click(1);  // choosing another page keeps this one on the screen too
    QCOMPARE(w.Page(), 0);
    // The list must agree with the page still on screen, or the text would appear to belong to
    // another team.
    QCOMPARE(w.TeamList()->currentIndex(), 0);
    QCOMPARE(w.NotesText()->toPlainText(), QString("keep me"));
    f.answer = QMessageBox::Yes;  // leave without saving
    w.OkButton()->click();
    QVERIFY(!w.isVisible());
  }

  // Each button asks its own question before it runs. The work goes on in the background, so
  // results are read after `WorkDone`.
  void LeagueToolsAskRunWithProgressAndReportFailures() {
    Fixture f;
    // Puts an injury of 12 games on the first player of team 1, through the files. Used twice,
    // since the first run heals it.
    auto injure = [&] {
      LoadTeam(f.s, f.s, 1, 1);
      f.s.teamSlots.Players(1, 1).InjuryGames = 12;
      SaveTeam(f.s, f.s, 1, 1);
    };
    injure();
    WriteWholeFile(f.folder / "GAME1.HAL", std::string("halted"));
    ui::LeagueToolsWindow w(f.s);
    w.show();
    QCOMPARE(w.WeeksOffText()->text(), QString("0"));

    // "No" changes nothing and keeps the window.
    f.answer = QMessageBox::No;
    w.WeeksOffText()->setText("99");
    w.Button("Command2")->click();
    // The question is the one text shown: after No there is neither a run nor a report.
    QCOMPARE(f.Texts(), QStringList{QString::fromStdString(StatisticsTasksQuestion(f.s))});
    QVERIFY(w.isVisible());
    QCOMPARE(int(test::ReadRoster(f.folder, 1)[0].Player.InjuryGames), 12);
    QVERIFY(fs::exists(f.folder / "GAME1.HAL"));

    // "Yes": 99 weeks off heal every injury, the halted game goes, progress was shown.
    f.answer = QMessageBox::Yes;
    // Cleared beforehand, so finding it set afterwards shows that the run asked for the news to be
    // refreshed.
    f.s.switches.RefreshNews = false;
    w.Button("Command2")->click();
    QVERIFY(test::WorkDone(w));
    QVERIFY(!w.isVisible());
    // 99 weeks against an injury of 12 games stops at 0 and does not go negative.
    QCOMPARE(int(test::ReadRoster(f.folder, 1)[0].Player.InjuryGames), 0);
    QVERIFY(!fs::exists(f.folder / "GAME1.HAL"));
    QVERIFY(w.ProgressSteps() >= 2);
    QVERIFY(f.s.switches.RefreshNews);
    // The history was not cleared, so these are the question answered No and the one answered Yes,
    // with no failure report.
    QCOMPARE(f.Texts().size(), 2);

    // Reopened, every box is cleared; a team that cannot be loaded is reported, and the
    // other teams are still done.
    injure();
    // Ticked while the window is hidden, so that showing it has something to clear.
    w.Check("RESETCheck")->setChecked(true);
    w.show();
    QVERIFY(!w.Check("RESETCheck")->isChecked());
    QCOMPARE(w.WeeksOffText()->text(), QString("0"));
    // A roster far longer than a team can hold cannot be loaded.
    WriteWholeFile(f.s.LeagueFile("FB3.2"), std::string(2'000'000, '\0'));
    w.Check("ACTIVECheck")->setChecked(true);
    w.Check("USAGECheck")->setChecked(true);
    f.messages.ClearHistory();
    w.Button("Command3")->click();
    QVERIFY(test::WorkDone(w));
    QCOMPARE(f.Texts().size(), 2);
    QCOMPARE(f.Texts()[0], QString::fromStdString(RosterTasksQuestion(f.s)));
    QVERIFY(f.Texts()[1].startsWith("Not everything could be done:"));
    QCOMPARE(f.messages.History().back().title, QString("Tolvane Football League Tools"));
    // Team 2 is the one with the unreadable roster; team 1 must still have received both tasks,
    // status 0 and usage 3.
    for (const PlayerEntry& e : test::ReadRoster(f.folder, 1)) {
      QCOMPARE(int(e.Player.Status), 0);
      QCOMPARE(int(e.Player.RushingUsage), 3);
    }
  }

  // Two runs of the same button: the first empties both rosters and leaves players in the AGENTS
  // file, the second removes the TEAMS file without changing the length of AGENTS.
  void LeagueToolsDraftTasks() {
    Fixture f;
    ui::LeagueToolsWindow w(f.s);
    w.show();
    w.Check("RELEASEPLAYERSCheck")->setChecked(true);
    w.Button("Command4")->click();
    QVERIFY(test::WorkDone(w));
    QCOMPARE(f.Texts().front(), QString::fromStdString(DraftTasksQuestion(f.s)));
    QVERIFY(test::ReadRoster(f.folder, 1).empty());
    QVERIFY(test::ReadRoster(f.folder, 2).empty());
    QVERIFY(FileLength(f.s.LeagueFile("AGENTS")) > 0);
    w.show();
    w.Check("EraseTeamsCheck")->setChecked(true);
    // Measured after the release and before the erasure, so any difference would come from the
    // second run.
    const std::uintmax_t agents = FileLength(f.s.LeagueFile("AGENTS"));
    w.Button("Command4")->click();
    QVERIFY(test::WorkDone(w));
    QVERIFY(!fs::exists(f.s.LeagueFile("TEAMS")));
    QCOMPARE(FileLength(f.s.LeagueFile("AGENTS")), agents);
    QCOMPARE(f.Texts().size(), 2);  // the two questions, no failure
  }

  // Browsing changes just the label; the league in memory and the preferences file change on Save.
  void ChooserMakesTheChosenFolderTheLeague() {
    Fixture f;
    const fs::path other = f.league.folder.path() / "Other League";
    fs::create_directories(other);
    ui::LeagueFolderWindow w(f.s);
    w.show();
    const std::string setup = f.File(f.s.setup.ProgramFolder / "SETWINFB.DAT");
    QCOMPARE(w.SeasonDirLabel()->text(), Folder(f.folder));

    // Cancel after browsing leaves the league and the preferences.
    w.Browser()->SetFolder(Folder(other));
    QCOMPARE(w.SeasonDirLabel()->text(), Folder(other));
    w.Button("Command1")->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.s.setup.LeagueFolder, f.folder);
    QCOMPARE(f.File(f.s.setup.ProgramFolder / "SETWINFB.DAT"), setup);

    // Save: the folder becomes the league, its loaders seed it.
    w.show();
    // Opened again, the label is back on the current league and does not remember the cancelled
    // browsing.
    QCOMPARE(w.SeasonDirLabel()->text(), Folder(f.folder));
    w.Browser()->SetFolder(Folder(other));
    w.Button("SAVECHANGES")->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.s.setup.LeagueFolder, other);
    QVERIFY(f.s.switches.RefreshNews);
    // The folder was created empty, so this file shows that taking it as the league also fills in
    // what is missing.
    QVERIFY(fs::exists(other / "RULES"));
    League fresh;
    // Given the program folder alone, the new state can learn the league folder only from the
    // saved preferences.
    fresh.setup.ProgramFolder = f.s.setup.ProgramFolder;
    LoadSetup(fresh);
    QCOMPARE(fresh.setup.LeagueFolder, other);
    QVERIFY(f.Texts().isEmpty());
  }

  void BlankLeagueCreatesAndRefusesAnExistingFolder() {
    Fixture f;
    ui::BlankLeagueWindow w(f.s);
    w.show();
    QCOMPARE(w.FolderText()->text(), Folder(f.s.setup.ProgramFolder) + "/");
    // The folder list fills the box.
    w.Browser()->SetFolder(Folder(f.folder));
    QCOMPARE(w.FolderText()->text(), Folder(f.folder) + "/");
    w.Button("Command2")->click();
    // The message repeats the box as it stands, closing slash included. The refusal leaves the
    // window open and the current league in place.
    QCOMPARE(f.Texts(), QStringList{Folder(f.folder) + "/ already exists!"});
    QVERIFY(w.isVisible());
    QCOMPARE(f.s.setup.LeagueFolder, f.folder);

    const fs::path blank = f.league.folder.path() / "Blank";
    // This folder does not exist yet; the window creates it, makes it the current league and seeds
    // its first files.
    w.FolderText()->setText(Folder(blank));
    w.Button("Command2")->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.s.setup.LeagueFolder, blank);
    for (const char* file : {"RULES", "DIVISION", "CITY"}) QVERIFY2(fs::exists(blank / file), file);
  }

  void InstallUnpacksTheArchiveIntoTheNewLeague() {
    Fixture f;
    // The loose files and the archive lie in separate folders. The install is pointed at `source`,
    // so the roster and statistics can reach the league only out of the archive.
    test::TempFolder source, packed;
    WriteWholeFile(packed.path() / "Fb3.5", std::string("roster"));
    WriteWholeFile(packed.path() / "stat2000", std::string("statistics"));
    WriteWholeFile(packed.path() / "BOX1.BOX", std::string("box"));
    LibzipService zip;
    const std::vector<fs::path> members = {packed.path() / "Fb3.5", packed.path() / "stat2000",
                                           packed.path() / "BOX1.BOX"};
    zip.CreateArchive(source.path() / "LeagueFile.zip", members);
    WriteWholeFile(source.path() / "SKED", std::string("schedule"));

    ui::InstallSeasonWindow w(f.s, std::make_unique<LibzipService>());
    w.show();
    QCOMPARE(w.InstallText()->text(), Folder(f.s.setup.ProgramFolder / "NewFolder"));
    // Blanks count as no folder at all.
    w.InstallText()->setText("   ");
    w.Button("Command1")->click();
    QCOMPARE(f.Texts(), QStringList{"You must specify a folder for installation!"});
    QVERIFY(w.isVisible());

    const fs::path target = f.league.folder.path() / "Installed";
    w.Browser()->SetFolder(Folder(source.path()));
    w.InstallText()->setText(Folder(target));
    w.Button("Command1")->click();
    // The last message, because the history still holds the earlier refusal.
    QCOMPARE(f.Texts().back(), QString("Installation Complete!"));
    QVERIFY(!w.isVisible());
    QCOMPARE(f.s.setup.LeagueFolder, target);
    // Packed as "Fb3.5" and "stat2000": `FindFile` matches names whatever their case, so the test
    // does not depend on how the install writes them.
    QCOMPARE(f.File(FindFile(target, "FB3.5")), std::string("roster"));
    QCOMPARE(f.File(FindFile(target, "STAT2000")), std::string("statistics"));
    QCOMPARE(f.File(target / "SKED"), std::string("schedule"));
    QVERIFY(fs::exists(target / "LeagueFile.zip"));
    // The box file was in the archive too, but is not carried into the new league.
    QVERIFY(!fs::exists(FindFile(target, "BOX1.BOX")));
  }

  // A copy is checked straight after the click, while a backup runs in the background and needs
  // `WorkDone`. Neither makes the new folder the current league.
  void CopyAndBackup() {
    Fixture f;
    ui::CopyLeagueWindow copy(f.s);
    copy.show();
    QCOMPARE(copy.CurrentFolder()->text(), Folder(f.folder));
    // The suggested target is the league folder with a "b" added, so the copy lands beside the
    // original.
    QCOMPARE(copy.TargetText()->text(), Folder(f.folder) + "b");
    copy.Button("Command2")->click();
    QVERIFY(!copy.isVisible());
    const fs::path copied = fs::path(f.folder.string() + "b");
    QCOMPARE(f.File(copied / "RULES"), f.LeagueFile("RULES"));
    QCOMPARE(f.File(FindFile(copied, "FB3.1")), f.LeagueFile("FB3.1"));
    QCOMPARE(f.s.setup.LeagueFolder, f.folder);
    QVERIFY(f.Texts().isEmpty());

    test::TempFolder target;
    ui::BackupWindow backup(f.s);
    backup.show();
    QVERIFY(backup.PleaseWait()->text().isEmpty());
    backup.Browser()->SetFolder(Folder(target.path()));
    backup.Button("Command2")->click();
    QVERIFY(test::WorkDone(backup));
    QCOMPARE(f.Texts(), QStringList{"Backup Complete!"});
    QVERIFY(!backup.isVisible());
    // The waiting text has to be cleared again, or the next showing would open as if a backup were
    // running.
    QVERIFY(backup.PleaseWait()->text().isEmpty());
    for (const char* file : {"FB3.1", "FB3.2", "TEAMS", "RULES", "SKED", "DRAFT.TXT"})
      QVERIFY2(fs::exists(FindFile(target.path(), file)), file);
    QCOMPARE(f.File(FindFile(target.path(), "TEAMS")), f.LeagueFile("TEAMS"));
  }
};

TOLVANE_GUI_SUITE(LeagueWindowsTest)

}  // namespace gui_league_windows

#include "test_league_windows.moc"
