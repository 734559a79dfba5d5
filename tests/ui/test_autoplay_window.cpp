// The autoplay window over a sample league: marking, the chain on the window's ticks with
// stand-in plays and the real end of game, the hand-over of a game that needs a window,
// pause, the messages, the grid and standings, the box score; and a whole season played
// from the window by the engine.
#include <QApplication>
#include <QHeaderView>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>

#include "core/data/season_files.hpp"
#include "core/data/setup.hpp"
#include "core/season/game_pool.hpp"
#include "core/data/text.hpp"
#include "core/results/end_of_game.hpp"
#include "core/season/autoplay_display.hpp"
#include "support/game_doubles.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/autoplay_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_autoplay_window {

using namespace tolvane;

namespace {

// Stand-in plays that end each game with the real end of game (the entry marked played,
// the league saved) and remember the entries in the order played.
class ChainRoutines : public test::StandInRoutines {
 public:
  void FinishGame(ProgramState& state) override {
    ++finishCalls;
    const FinishGameResult r = tolvane::FinishGame(state, "09-12-2004");
    if (r.processed) played.push_back(state.switches.ScheduleGameIndex);
  }
  std::vector<int> played;
};

struct Fixture {
  test::SampleLeague league{4, 3};  // one division of four: 12 games in weeks 1..6
  ProgramState& s = *league.state;
  ChainRoutines routines;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};
  std::unique_ptr<ui::AutoplayWindow> window;

  explicit Fixture(bool fakePlays = true) {
    if (fakePlays) s.playRoutines = &routines;
    s.setup.ComputerGameSpeed = GameSpeed::Instant;
    s.leagueRng.SetFixedSeed(true);
    s.rules.TickerRule = false;
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    s.messages = &messages;
    // The schedule as the program keeps it, sorted by week, so entries keep their places.
    LoadSchedule(s);
    SaveSchedule(s);
    LoadSchedule(s);
    ui::RegisterReportWindows(host, s);
    window = std::make_unique<ui::AutoplayWindow>(s, &host);
  }
  // The box score of the grid cell (row, column) as the report viewer holds it, each line
  // without its trailing blanks.
  QString BoxScoreShown(int row, int column, const QString& screenshot) {
    QString shown;
    host.SetModalScript([&](QWidget* w) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w);
      QVERIFY(viewer != nullptr);
      QCOMPARE(viewer->Kind(), std::string("BOXSCORE"));
      QStringList lines;
      for (const std::string& line : viewer->Lines()) lines << ui::FromFileText(TrimRight(line));
      shown = lines.join('\n');
      test::SaveScreenshot(*viewer, screenshot);
      viewer->ExitReport();
    });
    window->Grid_Click(row, column);
    host.SetModalScript({});
    return shown;
  }
  // Opens the window; the test then ticks by hand instead of the clock.
  void Show() {
    window->show();
    window->Timer()->stop();
  }
  ~Fixture() { s.messages = &s.silentMessages; }
  ScheduleGameRecord& Game(int entry) { return s.league.Schedule[entry]; }
  int EntryOfWeek(int week, int nth = 0) {
    for (int g = 1; g <= s.league.Schedule.size(); ++g)
      if (Game(g).Week == week && nth-- == 0) return g;
    return 0;
  }
  // Marks entries in the saved schedule, which the window reads when it opens.
  void MarkSaved(std::initializer_list<int> entries, CoachKind coach = CoachKind::Computer) {
    LoadSchedule(s);
    for (int e : entries) {
      Game(e).Status = ScheduleStatus::Next;
      Game(e).VisitorCoach = coach;
    }
    SaveSchedule(s);
  }
  List1<ScheduleGameRecord> Saved() { return test::SavedSchedule(s); }
  QStringList Texts() { return test::ShownTexts(messages); }
  QString Cell(int row, int col) {
    QTableWidgetItem* item = window->Grid()->item(row, col);
    return item ? item->text() : QString();
  }
};

}  // namespace

class AutoplayWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void TwoMarkedGamesRunOnConsecutiveTicks() {
    Fixture f;
    const int week3 = f.EntryOfWeek(3), week5 = f.EntryOfWeek(5);
    f.MarkSaved({week5});
    f.MarkSaved({week3});
    f.Show();
    QCOMPARE(f.window->WeekLabel()->text(), QString("Week: 1"));  // the earliest week still to play
    f.window->Button("Command4")->click();
    f.window->Button("Command4")->click();
    QCOMPARE(f.Cell(0, 0), QString("Play Next"));

    f.window->Play();  // the first game is played at once
    QCOMPARE(f.routines.played, std::vector<int>{week3});
    QCOMPARE(f.window->WeekLabel()->text(), QString("Week: 3"));
    QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::GamePlayed);
    QVERIFY(f.window->Progress()->isVisible());
    QCOMPARE(f.window->ProgressLabel()->text(), QString("Played 1 of 2 games"));
    f.window->Timer1_Timer();
    QCOMPARE(f.routines.played, (std::vector<int>{week3, week5}));
    QCOMPARE(f.window->WeekLabel()->text(), QString("Week: 5"));
    QVERIFY(f.Cell(0, 0).startsWith("Played "));
    QVERIFY(f.Texts().isEmpty());

    // The next tick finds no marked game: the chain ends with its message.
    f.window->Timer1_Timer();
    QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::AllPlayed);
    QCOMPARE(f.Texts(), QStringList{"All requested games have been played."});
    QCOMPARE(f.messages.History()[0].title, QString("All requested games have been played."));
    QVERIFY(!f.window->Progress()->isVisible());
    // The standings show the two results.
    int figures = 0;  // wins and half the ties
    for (int r = 1; r < f.window->StandList()->rowCount(); ++r)
      if (auto* w = f.window->StandList()->item(r, 1))
        figures += 2 * w->text().toInt() + f.window->StandList()->item(r, 3)->text().toInt();
    QCOMPARE(figures, 4);
    test::SaveScreenshot(*f.window, "autoplay_after_chain");
  }

  void PlayWithNothingMarkedAndPauseThenPlay() {
    Fixture f;
    f.Show();
    f.window->Play();
    QCOMPARE(f.Texts(), QStringList{"No games are marked to play"});
    QCOMPARE(f.messages.History()[0].title, QString("No games are marked to play"));
    QVERIFY(!f.s.switches.GameInProgress);

    // Three marked games: the two of week 1 played side by side, then a pause; the clock
    // starts nothing; Play goes on with week 2.
    f.messages.ClearHistory();
    f.window->Button("Command2")->click();  // Select Week (week 1: two games)
    f.window->Button("Command4")->click();  // Next Week
    f.window->Grid_Click(0, 0);             // one game of week 2
    f.window->Button("Command7")->click();
    QCOMPARE(f.routines.played.size(), 2u);
    f.window->Button("Command1")->click();
    QVERIFY(f.window->Paused());
    f.window->Timer1_Timer();
    QCOMPARE(f.routines.played.size(), 2u);
    int marked = 0;
    for (const auto& g : f.Saved()) marked += g.Status == ScheduleStatus::Next;
    QCOMPARE(marked, 1);  // the pause saved the marks and the games played
    f.window->Button("Command7")->click();
    QCOMPARE(f.routines.played.size(), 3u);
    QCOMPARE(f.routines.played, (std::vector<int>{f.EntryOfWeek(1), f.EntryOfWeek(1, 1), f.EntryOfWeek(2)}));
    QVERIFY(f.Texts().isEmpty());
  }

  void HumanCoachHandsOverAndKeepsTheOtherMarks() {
    // Without the game windows the game is not started and stays marked, as do the others.
    {
      Fixture f;
      const int human = f.EntryOfWeek(3), later = f.EntryOfWeek(5);
      f.MarkSaved({later});
      f.MarkSaved({human}, CoachKind::Human);
      f.Show();
      f.window->Play();
      QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::HandedOver);
      QVERIFY(f.routines.played.empty());
      QCOMPARE(f.Texts().size(), 1);
      QVERIFY(f.Texts()[0].contains("needs the game window"));
      QVERIFY(f.window->isVisible());
      QVERIFY(!f.s.switches.GameInProgress);
      const auto saved = f.Saved();
      QCOMPARE(saved[human].Status, ScheduleStatus::Next);
      QCOMPARE(saved[later].Status, ScheduleStatus::Next);
    }
    // With them: the set-up window modal, the autoplay window hidden, then the game window.
    Fixture f;
    const int human = f.EntryOfWeek(3), later = f.EntryOfWeek(5);
    f.MarkSaved({later});
    f.MarkSaved({human}, CoachKind::Human);
    QStringList opened;
    test::StandInForms(f.host, {"GAMESETUP", "GAMEFORM"}, opened);
    f.Show();
    f.window->Play();
    QCOMPARE(opened, QStringList{"GAMESETUP"});
    QCOMPARE(f.host.Openings().size(), 2u);
    QCOMPARE(f.host.Openings()[1].form, QString("GAMEFORM"));
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.s.switches.GameInProgress);
    QCOMPARE(f.s.switches.ScheduleGameIndex, human);
    QVERIFY(f.Saved()[later].Status == ScheduleStatus::Next);
    QVERIFY(f.Texts().isEmpty());
  }

  // On a linked host the handed-over game goes through the choice of the caller's team.
  void AHandedOverGameOnALinkedHostOffersTheCallerATeam() {
    Fixture f;
    f.MarkSaved({f.EntryOfWeek(3)}, CoachKind::Human);
    f.s.switches.InternetHost = true;
    QStringList opened;
    test::StandInForms(f.host, {"FBINTERNETCALL", "GAMESETUP", "GAMEFORM"}, opened);
    f.Show();
    f.window->Play();
    QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::HandedOver);
    QCOMPARE(opened, (QStringList{"FBINTERNETCALL", "GAMESETUP"}));
    QCOMPARE(f.host.Openings().back().form, QString("GAMEFORM"));
  }

  void ComputerCoachesAtRegularSpeedAreHandedOver() {
    Fixture f;
    f.s.setup.ComputerGameSpeed = GameSpeed::Regular;
    f.MarkSaved({f.EntryOfWeek(2)});
    f.Show();
    f.window->Play();
    QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::HandedOver);
    QVERIFY(f.routines.played.empty());
    QVERIFY(!f.s.switches.AutoplayContinue);
    f.window->Timer1_Timer();  // the chain has stopped
    QVERIFY(f.routines.played.empty());
  }

  void GridTickerAndBoxScore() {
    Fixture f;
    LoadSchedule(f.s);
    const int a = f.EntryOfWeek(2), b = f.EntryOfWeek(2, 1);
    f.Game(a).Status = ScheduleStatus::Played;
    f.Game(a).Score = "21-17";
    f.Game(a).RushingLeaderLine = "ASH Ames 18-87";
    f.Game(a).BoxNumber = 0;
    f.Game(b).Status = ScheduleStatus::Played;
    f.Game(b).Score = " 3-0 ";
    f.Game(b).BoxNumber = 7;
    SaveSchedule(f.s);
    {
      // Box 7 of the old format: records 36.. up to the first line beginning "GAME".
      std::ofstream box(f.s.LeagueFile("BOX7.BOX"), std::ios::binary);
      for (int r = 1; r <= 60; ++r) {
        std::string line = r < 36 ? "HEADER" : r == 40 ? "Game stats follow" : "Line " + std::to_string(r);
        line.resize(80, ' ');
        box << line;
      }
    }
    f.Show();
    f.Game(b).FormatVersion = 2001;  // a game of an older season file: 80-character records
    f.window->Button("Command5")->click();  // back to week 2 (the window opens on week 1)
    f.window->Button("Command4")->click();
    f.window->Button("Command4")->click();
    f.window->Button("Command5")->click();
    QCOMPARE(f.window->WeekLabel()->text(), QString("Week: 2"));

    QTableWidget* grid = f.window->Grid();
    const QStringList headings = {"Status", "Visitor", "", "Home", "", "Rushing", "Receiving", "Passing", "Misc"};
    const double shares[9] = {9, 10, 1.5, 10, 1.5, 16, 15, 20, 18};
    for (int c = 0; c < 9; ++c) {
      QCOMPARE(grid->horizontalHeaderItem(c)->text(), headings[c]);
      QVERIFY(std::abs(grid->columnWidth(c) - grid->viewport()->width() * shares[c] / 100) <= 1);
    }
    QCOMPARE(f.Cell(0, 0), QString("Played 21-17"));
    QCOMPARE(f.Cell(0, 5), QString("ASH Ames 18-87"));
    QCOMPARE(f.Cell(1, 0), QString("Played 3-0"));
    f.window->TickerCheck()->click();
    QVERIFY(f.s.rules.TickerRule);
    QCOMPARE(f.Cell(0, 0), QString("Played"));
    for (int c = 5; c <= 8; ++c) QCOMPARE(f.Cell(0, c), QString(29, '*'));
    // The standings keep their names but hide the figures.
    QVERIFY(!f.window->StandList()->item(1, 0)->text().isEmpty());
    QCOMPARE(f.window->StandList()->item(1, 1)->text(), QString());
    f.window->TickerCheck()->click();
    QCOMPARE(f.Cell(0, 0), QString("Played 21-17"));

    // Box scores: box 0, an unplayed game, a played game marked again, an older box file.
    f.window->Grid_Click(0, 5);
    f.window->Button("Command4")->click();
    f.window->Grid_Click(0, 1);
    f.window->Button("Command5")->click();
    f.window->Grid_Click(0, 0);
    QCOMPARE(f.Texts(), (QStringList{"Unable to find box score file!", "This game has not been played!",
                                     "This game has already been played!"}));
    QCOMPARE(f.messages.History()[2].title, QString("Game Played"));
    QCOMPARE(f.BoxScoreShown(1, 3, "autoplay_box_score"), QString("Line 36\nLine 37\nLine 38\nLine 39"));

    // Coach letters: a click swaps them on a game still to play, not on a played one.
    f.window->Button("Command4")->click();
    const QString before = f.Cell(0, 4);
    f.window->Grid_Click(0, 4);
    QCOMPARE(f.Cell(0, 4), QString(before == "C" ? "H" : "C"));
  }

  void StandingsTabs() {
    Fixture f;
    f.Show();
    QTabWidget* tabs = f.window->StandTab();
    QCOMPARE(tabs->count(), 4);
    QCOMPARE(tabs->tabText(2), QString("Divisions 11-16"));
    QCOMPARE(tabs->tabText(3), QString("Divisions 17-18"));
    QTableWidget* list = f.window->StandList();
    QCOMPARE(list->item(0, 1)->text(), QString("  W"));
    QVERIFY(list->item(0, 0)->text().endsWith("  "));
    QCOMPARE(list->rowCount(), 5);
    tabs->setCurrentIndex(3);
    QCOMPARE(list->parentWidget(), tabs->widget(3));
    QVERIFY(list->item(0, 0) == nullptr);  // no team in divisions 17 and 18
    tabs->setCurrentIndex(0);
    f.window->Button("Command3")->click();  // every game marked
    f.window->close();                      // the close box keeps the marks
    QVERIFY(!f.window->isVisible());
    for (const auto& g : f.Saved()) QCOMPARE(g.Status, ScheduleStatus::Next);
    f.Show();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);  // Esc is Cancel
    QVERIFY(!f.window->isVisible());
    f.Show();
    f.window->Button("Command3")->click();
    f.window->Button("Command6")->click();  // Cancel hides and unmarks every week, and saves
    QVERIFY(!f.window->isVisible());
    QVERIFY(!f.window->Timer()->isActive());
    for (const auto& g : f.s.league.Schedule) QCOMPARE(g.Status, ScheduleStatus::Unplayed);
    for (const auto& g : f.Saved()) QCOMPARE(g.Status, ScheduleStatus::Unplayed);
  }

  void JobsPreferenceIsKeptAndChangesNoResult();
  void WholeSeasonByTheEngine() {
    Fixture f(false);
    f.window->show();
    QVERIFY(f.window->Timer()->isActive());
    f.window->Button("Command3")->click();  // Select All Games
    f.window->Button("Command7")->click();
    QVERIFY(f.s.playRoutines == nullptr);  // the window's own engine only while it plays
    QTRY_VERIFY_WITH_TIMEOUT(f.window->LastStep().outcome != AutoplayOutcome::GamePlayed, 100000);
    QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::AllPlayed);
    QCOMPARE(f.Texts(), QStringList{"All requested games have been played."});
    for (const auto& g : f.Saved()) QCOMPARE(g.Status, ScheduleStatus::Played);
    QCOMPARE(f.window->WeekLabel()->text(), QString("Week: 6"));
    test::SaveScreenshot(*f.window, "autoplay_season_end");
    // The box score of a game the engine played.
    const QString shown = f.BoxScoreShown(0, 6, "autoplay_engine_box_score");
    QVERIFY(shown.contains(f.Cell(0, 1)));
    QVERIFY(!shown.split('\n').last().startsWith("GAME", Qt::CaseInsensitive));
    f.window->StandTab()->setCurrentIndex(0);
    int wins = 0, losses = 0, ties = 0;
    for (int r = 1; r < f.window->StandList()->rowCount(); ++r) {
      wins += f.window->StandList()->item(r, 1)->text().toInt();
      losses += f.window->StandList()->item(r, 2)->text().toInt();
      ties += f.window->StandList()->item(r, 3)->text().toInt();
    }
    QCOMPARE(wins + ties / 2, 12);
    QCOMPARE(losses + ties / 2, 12);
  }
};

// "Games at once" is a preference: kept in the preferences file, taken by the chain when
// the window opens (0 for one per processor), and a season played one game at a time ends
// with the same league files as one played three at a time.
void AutoplayWindowTest::JobsPreferenceIsKeptAndChangesNoResult() {
  std::map<std::string, Bytes> seasons[2];
  const int jobs[2] = {1, 3};
  for (int k = 0; k < 2; ++k) {
    Fixture f(false);
    f.s.leagueRng.Seed(17);
    f.window->show();
    QCOMPARE(f.window->JobsBox()->value(), 0);
    QCOMPARE(f.window->JobsBox()->text(), QString("All processors"));
    QCOMPARE(f.window->Jobs(), AllCoresJobs());
    f.window->JobsBox()->setValue(jobs[k]);
    QCOMPARE(f.window->Jobs(), jobs[k]);
    auto fresh = std::make_unique<ProgramState>();
    fresh->setup.ProgramFolder = f.s.setup.ProgramFolder;
    LoadSetup(*fresh);
    QCOMPARE(int(fresh->setup.Settings.AutoplayJobs), jobs[k]);
    f.window->Button("Command3")->click();  // Select All Games
    f.window->Button("Command7")->click();
    QTRY_VERIFY_WITH_TIMEOUT(f.window->LastStep().outcome != AutoplayOutcome::GamePlayed, 100000);
    QCOMPARE(f.window->LastStep().outcome, AutoplayOutcome::AllPlayed);
    for (const auto& e : fs::directory_iterator(f.s.setup.LeagueFolder))
      if (e.is_regular_file()) seasons[k][e.path().filename().string()] = ReadWholeFile(e.path());
    // Opened again, the window keeps the preference.
    f.window->hide();
    f.window->show();
    QCOMPARE(f.window->JobsBox()->value(), jobs[k]);
    QCOMPARE(f.window->Jobs(), jobs[k]);
  }
  QVERIFY(!seasons[0].empty());
  QVERIFY(seasons[0] == seasons[1]);
}

TOLVANE_GUI_SUITE(AutoplayWindowTest)

}  // namespace gui_autoplay_window

#include "test_autoplay_window.moc"
