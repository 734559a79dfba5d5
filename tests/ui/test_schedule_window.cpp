// The schedule window over a sample league: the week's grid, coach toggles, adding and
// removing games (and the refusals), one team's season, the favourite team, the tools,
// the print-out to a PDF file, the scheduler, save and cancel.
#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QtTest>
#include <memory>

#include "core/data/season_files.hpp"
#include "core/season/league_teams.hpp"
#include "core/season/schedule_editor.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/schedule_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_schedule_window {

using namespace tolvane;

namespace {

// Opens the schedule window on a fresh sample league and answers its message boxes by script.
// `s.league.Schedule` is the copy being edited, while Saved() gives the stored one, and most
// checks turn on the difference.
struct Fixture {
  // Twelve games over six weeks make two games a week, the row count the tests start from, and six
  // games for each team.
  test::SampleLeague league{4, 3};  // one division of four: 12 games in weeks 1..6
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QMessageBox::StandardButton answer = QMessageBox::Yes;
  std::unique_ptr<ui::ScheduleWindow> window;

  Fixture() {
    // A box that offers Yes gets the current `answer`, any other gets OK. Capturing `this` lets a
    // test switch between Yes and No from one question to the next.
    messages.SetScript([this](const ui::MessageRequest& r) {
      return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
    });
    s.messages = &messages;
    // With the ticker rule on, the score column shows "Played" instead of the result, so the tests
    // start with it off.
    s.rules.TickerRule = false;
    // As the main menu opens it.
    LoadSchedule(s);
    window = std::make_unique<ui::ScheduleWindow>(s);
    window->show();
  }
  // `messages` is destroyed before the league that owns the state, so the state is handed back its
  // own silent service first.
  ~Fixture() { s.messages = &s.silentMessages; }
  List1<ScheduleGameRecord> Saved() { return test::SavedSchedule(s); }
  QStringList Texts() { return test::ShownTexts(messages); }
  QString Cell(int row, int col) {
    // A table widget returns null for a cell that was never filled or lies outside the grid; both
    // read as empty text here.
    QTableWidgetItem* item = window->SkedGrid()->item(row, col);
    return item ? item->text() : QString();
  }
  // The list position of a team in the name-sorted lists.
  int Position(int team) {
    // The lists are sorted by name, so a team number has to be looked up. An unknown team gives
    // -1, which as a current row means no selection.
    for (int p = 0; p < window->RoadList()->count(); ++p)
      if (window->TeamAt(p) == team) return p;
    return -1;
  }
  void Choose(int visitor, int home) {
    window->RoadList()->setCurrentRow(Position(visitor));
    window->HomeList()->setCurrentRow(Position(home));
  }
};

// The week numbers in stored order, used to test the sorting, to count the games of a week and to
// compare two schedules briefly.
std::vector<int> Weeks(const List1<ScheduleGameRecord>& schedule) {
  std::vector<int> weeks;
  for (const auto& g : schedule) weeks.push_back(g.Week);
  return weeks;
}

}  // namespace

class ScheduleWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void WeekGridAndCoachToggles() {
    Fixture f;
    QTableWidget* grid = f.window->SkedGrid();
    QCOMPARE(f.window->WeekNumber()->text(), QString("1"));
    QCOMPARE(f.window->GameCount()->text(), QString(" 12 Games"));
    QCOMPARE(grid->rowCount(), 2);
    // At 96 dots per inch a pixel is 15 twips: 820 / 15 is 54.7, rounded to 55, and 580 / 15 is
    // 38.7, rounded to 39. The coach columns may be wider when the font needs it, hence the lower
    // bounds.
    QVERIFY(grid->columnWidth(1) >= 55);  // 820 twips, or as wide as "Computer"
    QVERIFY(grid->columnWidth(1) >= grid->fontMetrics().horizontalAdvance("Computer"));
    QCOMPARE(grid->columnWidth(3), grid->columnWidth(1));
    QCOMPARE(grid->columnWidth(4), 39);  // 580 twips
    QStringList headings;
    for (int c = 0; c < 5; ++c) headings << grid->horizontalHeaderItem(c)->text();
    QCOMPARE(headings, (QStringList{"Visitor", "Coach", "Home", "Coach", "Score"}));
    // WeekGames gives indexes into the schedule in grid order, so row 0 is `week1[0]` and row 1 is
    // `week1[1]`.
    const std::vector<int> week1 = WeekGames(f.s, 1);
    // A reference, so the coach checks below read the record the clicks have changed.
    const ScheduleGameRecord& g = f.s.league.Schedule[week1[0]];
    QCOMPARE(f.Cell(0, 0).toStdString(), CityName(f.s, g.VisitorTeam));
    QCOMPARE(f.Cell(0, 1), QString("Computer"));

    // Column 1 is the visitor's coach and column 3 the home team's. A click switches between the
    // two kinds, and a second click switches back.
    f.window->SkedGrid_Click(0, 1);
    QCOMPARE(g.VisitorCoach, CoachKind::Human);
    QCOMPARE(f.Cell(0, 1), QString("Human"));
    f.window->SkedGrid_Click(0, 1);
    QCOMPARE(f.Cell(0, 1), QString("Computer"));
    f.window->SkedGrid_Click(1, 3);
    QCOMPARE(f.s.league.Schedule[week1[1]].HomeCoach, CoachKind::Human);

    // Played games show their score, or "Played" under the ticker; the weeks stop at 1 and 50.
    f.s.league.Schedule[week1[0]].Status = ScheduleStatus::Played;
    f.s.league.Schedule[week1[0]].Score = "24-10";
    // The record was changed behind the window's back, so the grid has to be redrawn before its
    // cells are read.
    f.window->DisplaySked();
    QCOMPARE(f.Cell(0, 4), QString("24-10"));
    f.s.rules.TickerRule = true;
    f.window->DisplaySked();
    QCOMPARE(f.Cell(0, 4), QString("Played"));
    f.window->Button("PREVIOUSWEEK")->click();
    QCOMPARE(f.window->WeekNumber()->text(), QString("1"));
    // Sixty steps from week 1 would end at 61, so reading 50 shows that the button stops there.
    for (int i = 0; i < 60; ++i) f.window->Button("NEXTWEEK")->click();
    QCOMPARE(f.window->WeekNumber()->text(), QString("50"));
    QCOMPARE(grid->rowCount(), 0);
    f.window->Button("REMOVEGAME")->click();  // nothing to remove: no question
    QVERIFY(f.Texts().isEmpty());
    // Opened again, the window starts at the first week.
    f.window->hide();
    f.window->show();
    QCOMPARE(f.window->WeekNumber()->text(), QString("1"));
  }

  void AddingAndRemovingGames() {
    Fixture f;
    f.window->Button("ADDCommand")->click();
    f.Choose(1, 1);
    f.window->Button("ADDCommand")->click();
    // Thirty steps from week 1 lead to week 31, the first one refused. The window can show weeks
    // up to 50, so the limit is enforced when adding.
    for (int i = 0; i < 30; ++i) f.window->NextWeek();  // week 31: beyond what the file keeps
    f.Choose(1, 2);
    f.window->Button("ADDCommand")->click();
    QCOMPARE(f.Texts(), (QStringList{"You must select both home and road teams!",
                                     "Home and Visiting teams must be different!",
                                     "Games can only be scheduled in weeks 1 to 30!"}));
    QCOMPARE(f.messages.History()[0].title, QString("Schedule Menu"));
    // None of the three refused attempts has left a record behind.
    QCOMPARE(f.s.league.Schedule.size(), 12);

    // A game added in week 3, a game of week 1 removed; Save keeps the file sorted by week.
    f.messages.ClearHistory();
    while (f.window->WeekNumber()->text() != "3") f.window->PreviousWeek();
    f.Choose(4, 2);
    f.window->Button("ADDCommand")->click();
    QCOMPARE(f.s.league.Schedule.size(), 13);
    // Two sample games and the added one make three rows, with the new game in row 2 and a
    // computer coach by default.
    QCOMPARE(f.window->SkedGrid()->rowCount(), 3);
    QCOMPARE(f.Cell(2, 1), QString("Computer"));
    while (f.window->WeekNumber()->text() != "1") f.window->PreviousWeek();
    // The index is taken before the removal and stays valid after it, because removing a game
    // marks its record and does not take it out of the list.
    const int removed = WeekGames(f.s, 1)[0];
    // No is tried first: the question appears, but both rows must remain.
    f.answer = QMessageBox::No;
    f.window->SkedGrid()->selectRow(0);
    f.window->Button("REMOVEGAME")->click();
    QCOMPARE(f.window->SkedGrid()->rowCount(), 2);
    f.answer = QMessageBox::Yes;
    f.window->SkedGrid()->selectRow(0);
    f.window->Button("REMOVEGAME")->click();
    QCOMPARE(f.messages.History()[0].title, QString("Remove Game?"));
    QCOMPARE(f.Texts()[0].toStdString(), "Remove " + CityName(f.s, f.s.league.Schedule[removed].VisitorTeam) +
                                             " @ " + CityName(f.s, f.s.league.Schedule[removed].HomeTeam) + "?");
    QCOMPARE(f.s.league.Schedule[removed].Status, ScheduleStatus::Erased);
    QCOMPARE(f.window->SkedGrid()->rowCount(), 1);
    // The list still has 13 records, but the erased one is not counted.
    QCOMPARE(f.window->GameCount()->text(), QString(" 12 Games"));

    f.window->Button("SAVESKED")->click();
    QVERIFY(!f.window->isVisible());
    const auto saved = f.Saved();
    // Saving drops the erased record: 12 games at the start, one added and one removed leave 12.
    QCOMPARE(saved.size(), 12);
    for (const auto& g : saved) QVERIFY(g.Status != ScheduleStatus::Erased);
    const std::vector<int> weeks = Weeks(saved);
    QVERIFY(std::is_sorted(weeks.begin(), weeks.end()));
    // Week 3 has its two games and the added one, week 1 has lost one of two. The literals are
    // long because std::count returns a signed type of that width here and QCOMPARE wants matching
    // types.
    QCOMPARE(std::count(weeks.begin(), weeks.end(), 3), 3l);
    QCOMPARE(std::count(weeks.begin(), weeks.end(), 1), 1l);
  }

  // Tries each way out that must not save: the restore tool inside the window, then the close box,
  // Esc and the cancel button. The stored schedule is compared with the one read at the start.
  void CancelAndRestoreThrowAwayTheEdits() {
    Fixture f;
    const auto before = f.Saved();
    f.Choose(4, 2);
    f.window->AddGame();  // week 1, appended at the end
    // Adds a second kind of edit, so that restoring must undo changed coaches as well as an extra
    // game.
    f.window->Tool("ALLHUMAN")->trigger();
    QCOMPARE(f.Cell(0, 3), QString("Human"));
    f.window->Tool("RESTORE")->trigger();
    QCOMPARE(f.s.league.Schedule.size(), 12);
    QCOMPARE(f.Cell(0, 3), QString("Computer"));

    // The close box saves nothing; Esc is Cancel.
    f.window->AddGame();
    f.window->Tool("ALLHUMAN")->trigger();
    f.window->close();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.Saved().size(), before.size());
    for (const auto& g : f.Saved()) QCOMPARE(g.HomeCoach, CoachKind::Computer);
    f.window->show();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.s.league.Schedule.size(), 12);  // read again by Cancel
    f.window->show();
    f.window->AddGame();
    f.window->Button("CANCELSKED")->click();
    QVERIFY(!f.window->isVisible());
    const auto after = f.Saved();
    QCOMPARE(after.size(), before.size());
    const std::vector<int> weeks = Weeks(after);
    QVERIFY(std::is_sorted(weeks.begin(), weeks.end()));
    // Equal week lists mean that neither the number of games nor the order of their weeks has
    // changed in the file.
    QCOMPARE(Weeks(after), Weeks(before));
  }

  void ToolsTeamSeasonAndFavourite() {
    Fixture f;
    auto& schedule = f.s.league.Schedule;
    // Three records are put by hand into the states Played, Erased and Next, so the erase tool has
    // something to reset in each of them.
    schedule[1].Status = ScheduleStatus::Played;
    schedule[1].Score = "21-17";
    schedule[1].BoxNumber = 4;
    schedule[2].Status = ScheduleStatus::Erased;
    schedule[3].Status = ScheduleStatus::Next;
    f.answer = QMessageBox::No;
    f.window->Tool("ERASESCORES")->trigger();
    QCOMPARE(schedule[1].Status, ScheduleStatus::Played);
    f.answer = QMessageBox::Yes;
    f.window->Tool("ERASESCORES")->trigger();
    QCOMPARE(f.messages.History().back().title, QString("Erase Scores"));
    // Every game comes back as unplayed, the erased one included. The score passes whether it is
    // empty or filled with blanks.
    for (const auto& g : schedule) {
      QCOMPARE(g.Status, ScheduleStatus::Unplayed);
      QVERIFY(g.Score.find_first_not_of(' ') == std::string::npos);
    }
    // The box number is left alone; only the status and the score are cleared.
    QCOMPARE(schedule[1].BoxNumber, 4);

    // One team's season: weeks in order, "@" away, four blanks at home.
    f.window->ViewList()->setCurrentRow(f.Position(2));
    QTableWidget* view = f.window->ViewGrid();
    const std::vector<TeamSeasonRow> season = TeamSeasonRows(f.s, 2);
    QCOMPARE(season.size(), 6u);
    // The grid keeps 20 rows although the season has six games, so from row 6 on the cells hold no
    // item at all.
    QCOMPARE(view->rowCount(), 20);
    for (int r = 0; r < 6; ++r) {
      QCOMPARE(view->item(r, 0)->text(), QString::number(season[r].Week));
      QCOMPARE(view->item(r, 1)->text().toStdString(), season[r].Opponent);
    }
    QVERIFY(view->item(6, 0) == nullptr);

    // The favourite team gets a human coach on its side of every game.
    f.window->ChooseFavoriteTeam(1);  // team 2 in number order
    // Both sides of every game are checked: in a game of team 4 at team 2, the visitor has a
    // computer coach and the home team a human one.
    for (const auto& g : schedule) {
      QCOMPARE(g.VisitorCoach, g.VisitorTeam == 2 ? CoachKind::Human : CoachKind::Computer);
      QCOMPARE(g.HomeCoach, g.HomeTeam == 2 ? CoachKind::Human : CoachKind::Computer);
    }
    f.window->Tool("ALLCOMPUTER")->trigger();
    for (const auto& g : schedule) QVERIFY(g.VisitorCoach == CoachKind::Computer && g.HomeCoach == CoachKind::Computer);
    test::SaveScreenshot(*f.window, "schedule_window");

    f.window->Tool("REMOVEALL")->trigger();
    QCOMPARE(f.messages.History().back().title, QString("Remove All Games"));
    // Removing all games empties the list itself, whereas removing a single game leaves a marked
    // record until Save.
    QCOMPARE(schedule.size(), 0);
    QCOMPARE(f.window->GameCount()->text(), QString(" 0 Games"));
  }

  // "&Print Schedule" opens the schedule as a "SCHEDULE" report in the viewer, which prints it.
  void PrintOut() {
    Fixture f;
    const std::vector<std::string> lines = ScheduleReportLines(f.s);
    // The header, an empty line, then 50 week blocks each closed by an empty line.
    QCOMPARE(static_cast<int>(std::count(lines.begin(), lines.end(), std::string())), 51);
    // The header and its empty line, one line for each game and one closing line for each week: 2
    // + 12 + 50 = 64. Weeks without games add just their empty line.
    QCOMPARE(lines.size(), 2u + 12u + 50u);

    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    // A second window, built with a host, because the fixture's own window has none through which
    // to open the viewer.
    ui::ScheduleWindow window(f.s, &host);
    window.show();
    const QString pdf = test::ScreenshotFolder() + "/schedule_print.pdf";
    // Deletes the file of an earlier run, which could otherwise pass for this run's print-out.
    QFile::remove(pdf);
    std::vector<std::string> shown;
    std::string kind;
    bool printed = false;
    // Plays the user while the viewer is open: copies what it shows, prints to a PDF without a
    // printer dialog, then leaves the viewer so that the tool's call can return.
    host.SetModalScript([&](QWidget* w) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w);
      shown = viewer->Lines();
      kind = viewer->Kind();
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      printed = viewer->PrintReportTo(printer);
      viewer->ExitReport();
    });
    window.Tool("PRINTSKED")->trigger();
    QCOMPARE(kind, std::string("SCHEDULE"));
    QCOMPARE(shown, lines);
    QVERIFY(printed);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    QProcess text;
    // Needs the pdftotext program on the search path; without it the wait fails and so does the
    // test. The final "-" sends the text to standard output.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    // The layout option pads columns with blanks, so runs of blanks are reduced to one before the
    // lines are looked for.
    const QString out = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY(out.contains(QString::fromStdString(lines[0])));
    QVERIFY(out.contains(QString::fromStdString(lines[2]).simplified()));
    QVERIFY(out.contains(QString::fromStdString(lines[lines.size() - 8]).simplified()));
  }

  void Scheduler() {
    Fixture f;
    QCOMPARE(f.window->GamesText()->text(), QString("16"));
    QCOMPARE(f.window->WeeksText()->text(), QString("17"));
    QCOMPARE(f.window->DivisionText()->text(), QString("2"));
    QCOMPARE(f.window->DivisionText()->maxLength(), 1);
    const auto before = Weeks(f.Saved());
    // Four teams with six games each make 4 * 6 / 2 = 12 games, the size expected below, spread
    // over at most eight weeks.
    f.window->GamesText()->setText("6");
    f.window->WeeksText()->setText("8");
    f.window->Button("GENERATECommand")->click();
    QCOMPARE(f.messages.History().back().title, QString("Complete Schedule"));
    QCOMPARE(f.Texts().back(), QString("Schedule complete"));
    QCOMPARE(f.s.league.Schedule.size(), 12);
    // Nothing is written until Save.
    QCOMPARE(Weeks(f.Saved()), before);
  }
};

TOLVANE_GUI_SUITE(ScheduleWindowTest)

}  // namespace gui_schedule_window

#include "test_schedule_window.moc"
