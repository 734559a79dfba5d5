// The league leaders window over a sample league of 32 teams: opened from the main menu's
// "Leaders", its grids by real-life and by league lines, the choices kept in the settings
// from one opening to the next, and the leaders report shown in the report viewer.
#include <QAction>
#include <QListWidget>
#include <QtTest>
#include <condition_variable>
#include <mutex>

#include "core/data/files.hpp"
#include "core/data/player_records.hpp"
#include "core/data/setup.hpp"
#include "core/reports/report_handoff.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/reports/leaders_window.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_leaders_window {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using ui::LeadersWindow;

struct Fixture {
  test::SampleLeague league{32, 3};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};

  Fixture() {
    SaveSetup(s);
    messages.SetScript([](const ui::MessageRequest&) { return QMessageBox::Ok; });
    s.messages = &messages;
    ui::RegisterReportWindows(host, s);
    ui::RegisterLeaderWindows(host, s);
    // A league season for the even team numbers only: their players' real lines.
    for (int t = 2; t <= 32; t += 2) {
      const fs::path file = s.LeagueFile("FB3." + std::to_string(t));
      Bytes roster = ReadWholeFile(file);
      Bytes out;
      for (int p = 1; static_cast<std::size_t>(p) * kEntryBytes <= roster.size(); ++p) {
        PlayerEntry e = EntryAt(roster, p);
        e.SeasonLine = e.RealLine;
        AppendEntry(out, e);
      }
      WriteWholeFile(file, out);
    }
  }
  ~Fixture() { s.messages = &s.silentMessages; }
};

// Waits until the window's players are loaded (the load runs on its worker).
bool Loaded(const LeadersWindow& w, int timeout = 20000) {
  return QTest::qWaitFor([&] { return !w.Loading(); }, timeout);
}

// Counts the paint events of a window and its controls.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      if (auto* w = qobject_cast<QWidget*>(o); w != nullptr && w->window() == window_) ++paints;
    return false;
  }

 private:
  QWidget* window_;
};

// The teams of a grid's rows, by their letters.
QStringList GridColumn(QTableView* grid, int column) {
  QStringList out;
  for (int r = 0; r < grid->model()->rowCount(); ++r) out << grid->model()->index(r, column).data().toString();
  return out;
}

// The letters of the teams a filter may show.
QStringList LettersOf(const LeaderSet& set, std::initializer_list<std::pair<int, int>> ranges) {
  QStringList out;
  for (auto [first, last] : ranges)
    for (int t = first; t <= last; ++t) out << QString::fromStdString(set.teamAbbrevs[t]);
  return out;
}

}  // namespace

class LeadersWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensTheLeadersAfresh() {
    Fixture f;
    ui::MainMenuWindow menu(f.s, &f.host);
    menu.RefreshCommands();
    QVERIFY(menu.Command("LEAGUELEADERS")->isEnabled());
    QStringList seen;
    f.host.SetModalScript([&](QWidget* w) {
      seen << w->objectName();
      auto* leaders = qobject_cast<LeadersWindow*>(w);
      QVERIFY(leaders != nullptr);
      QVERIFY(Loaded(*leaders));
      QCOMPARE(leaders->windowTitle(), QString("Tolvane Football League Leaders"));
      QCOMPARE(test::UnnamedOrRichControl(*leaders), QString());
      QVERIFY(leaders->width() <= 1024 && leaders->height() <= 768);
      QCOMPARE(leaders->RushGrid()->model()->rowCount(), 100);
      QCOMPARE(leaders->CatchGrid()->model()->rowCount(), 100);
      QCOMPARE(leaders->PassGrid()->model()->rowCount(), 50);
      QCOMPARE(leaders->PassGrid()->model()->columnCount(), 14);
      // Widths in twips, scaled by the window's width over 14,400.
      QCOMPARE(leaders->RushGrid()->columnWidth(1), static_cast<int>(std::lround(1250.0 * leaders->width() / 14400)));
      QCOMPARE(GridColumn(leaders->RushGrid(), 0).first(), QString("1"));
      QVERIFY(test::SaveScreenshot(*leaders, "LEADERFORM_real_statistics"));
      test::Click(leaders, "Command2");
    });
    menu.Command("LEAGUELEADERS")->trigger();
    QCOMPARE(seen, QStringList{"LEADERFORM"});
    // Released when it closed: the next opening makes it again.
    QVERIFY(f.host.Find("LEADERFORM") == nullptr);
    QVERIFY(test::ShownTexts(f.messages).isEmpty());
  }

  void ANewLeaguesFirstReportHasLeadersWithoutAMessage() {
    Fixture f;  // settings that never kept a count
    QCOMPARE(f.s.setup.Settings.LeaderCounts[1], 0);
    LeadersWindow w(f.s, f.host);
    w.show();
    QVERIFY(w.width() <= 1024 && w.height() <= 768);
    for (int k = 1; k <= kLeaderCategories; ++k) {
      QCOMPARE(w.PrimaryCount(k)->text(), QString("40"));
      QCOMPARE(w.SecondaryCount(k)->text(), QString("10"));
    }
    // Every choice and both Default buttons whole in the window, none under another.
    QList<QWidget*> controls;
    for (const char* name : {"Command1", "Command3", "Command4", "Command5", "VIEWCommand", "Command6", "Command2",
                             "PRIMARYText", "SECONDARYTEXT", "LeaderZlist", "ConferenceList"})
      controls << w.findChild<QWidget*>(name);
    for (int k = 1; k <= kLeaderCategories; ++k)
      controls << w.CategoryCheck(k) << w.PrimaryCount(k) << w.SecondaryCount(k);
    QList<QRect> places;
    for (QWidget* c : controls) {
      QVERIFY(c != nullptr);
      QVERIFY2(c->isVisible(), qPrintable(c->objectName()));
      const QRect place(c->mapTo(&w, QPoint(0, 0)), c->size());
      QVERIFY2(w.rect().contains(place), qPrintable(c->objectName()));
      for (const QRect& other : places) QVERIFY2(!other.intersects(place), qPrintable(c->objectName()));
      places << place;
    }
    QVERIFY(test::SaveScreenshot(w, "LEADERFORM_new_league"));
    // Each grid shows its last column whole.
    for (QTableView* grid : {w.RushGrid(), w.CatchGrid(), w.PassGrid()}) {
      int columns = 0;
      for (int c = 0; c < grid->model()->columnCount(); ++c) columns += grid->columnWidth(c);
      QVERIFY2(columns <= grid->viewport()->width(),
               qPrintable(QString("%1: %2 > %3").arg(grid->objectName()).arg(columns).arg(grid->viewport()->width())));
    }

    // "Select All Categories", then "Build/View Report": every category with its leaders,
    // once the league's players are loaded.
    QVERIFY(test::WorkDone(w));
    std::vector<std::string> shown;
    f.host.SetModalScript([&](QWidget* v) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(v);
      QVERIFY(viewer != nullptr);
      shown = viewer->Lines();
      viewer->resize(1024, 768);
      QVERIFY(test::SaveScreenshot(*viewer, "STATREPORT_new_league_leaders"));
      viewer->ExitReport();
    });
    test::Click(&w, "Command4");
    test::Click(&w, "VIEWCommand");
    QVERIFY(test::ShownTexts(f.messages).isEmpty());
    int titles = 0;
    for (const std::string& line : shown)
      if (line.rfind("  League Leaders:", 0) == 0) ++titles;
    QCOMPARE(titles, 12);
    QVERIFY(shown.size() > 12 * 20);
    w.hide();
  }

  void ChoicesKeptFromOneOpeningToTheNext() {
    Fixture f;
    std::vector<QStringList> before;
    {
      LeadersWindow w(f.s, f.host);
      w.resize(1000, 720);
      w.show();
      QVERIFY(Loaded(w));
      const QStringList allNames = GridColumn(w.RushGrid(), 1);
      QCOMPARE(allNames.size(), 100);
      // Choosing only records the choice: nothing changes on screen until Refresh.
      w.SourceList()->setCurrentRow(1);
      w.TeamList()->setCurrentRow(1);
      QCOMPARE(GridColumn(w.RushGrid(), 1), allNames);
      QCOMPARE(f.s.setup.Settings.LeaderSource, 1);
      QCOMPARE(f.s.setup.Settings.LeaderTeamFilter, 1);
      test::Click(&w, "Command5");  // clear every category
      w.CategoryCheck(3)->setChecked(true);
      w.CategoryCheck(12)->setChecked(true);
      w.PrimaryDefault()->setText("25");
      test::Click(&w, "Command1");
      w.SecondaryCount(12)->setText("7");
      w.PrimaryCount(5)->setText("abc");  // not a number: 0
      test::Click(&w, "Command6");        // Refresh
      QVERIFY(Loaded(w));
      // League lines of conference 1's even teams only.
      const QStringList allowed = LettersOf(w.Leaders(), {{2, 2}, {4, 4}, {6, 6}, {8, 8}, {18, 18}, {20, 20},
                                                          {22, 22}, {24, 24}});
      const QStringList teams = GridColumn(w.RushGrid(), 2);
      QVERIFY(!teams.isEmpty());
      QVERIFY(teams.size() < 100);
      for (const QString& t : teams) QVERIFY2(allowed.contains(t), qPrintable(t));
      QCOMPARE(w.RushGrid()->model()->rowCount(), static_cast<int>(w.Leaders().Candidates(LeaderCategory::Rushing).size()));
      QVERIFY(test::SaveScreenshot(w, "LEADERFORM_computer_statistics"));
      test::Click(&w, "Command2");  // Exit stores the boxes
    }
    // A new program reads the saved settings.
    LoadSetup(f.s);
    LeadersWindow again(f.s, f.host);
    QCOMPARE(again.SourceList()->currentRow(), 1);
    QCOMPARE(again.TeamList()->currentRow(), 1);
    for (int k = 1; k <= kLeaderCategories; ++k) {
      QCOMPARE(again.CategoryCheck(k)->isChecked(), k == 3 || k == 12);
      QCOMPARE(again.PrimaryCount(k)->text(), QString(k == 5 ? "0" : "25"));
    }
    QCOMPARE(again.SecondaryCount(12)->text(), QString("7"));
  }

  void BuildViewReportTwiceGivesTheSameReport() {
    Fixture f;
    LeadersWindow w(f.s, f.host);
    w.resize(1000, 720);
    QVERIFY(Loaded(w));
    test::Click(&w, "Command4");  // every category
    w.PrimaryDefault()->setText("12");
    test::Click(&w, "Command1");
    w.SecondaryDefault()->setText("5");
    test::Click(&w, "Command3");
    std::vector<std::vector<std::string>> shown;
    f.host.SetModalScript([&](QWidget* v) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(v);
      QVERIFY(viewer != nullptr);
      shown.push_back(viewer->Lines());
      if (shown.size() == 1) {
        viewer->resize(1024, 768);
        QVERIFY(test::SaveScreenshot(*viewer, "STATREPORT_leaders"));
      }
      viewer->ExitReport();
    });
    test::Click(&w, "VIEWCommand");
    test::Click(&w, "VIEWCommand");
    QCOMPARE(shown.size(), std::size_t{2});
    QCOMPARE(shown[0], shown[1]);
    QVERIFY(shown[0].size() > 100);
    int titles = 0;
    for (const std::string& line : shown[0])
      if (line.rfind("  League Leaders:", 0) == 0) ++titles;
    QCOMPARE(titles, 12);
    // The report the website asks for: the saved choices, every category.
    w.PrimaryCount(1)->setText("12");
    test::Click(&w, "Command6");
    QVERIFY(Loaded(w));
    std::vector<std::string> problems;
    f.s.setup.Settings.LeaderCategoryChecks.fill(0);
    QCOMPARE(SavedLeadersReport(f.s, problems), shown[0]);
    QVERIFY(problems.empty());
  }

  void WindowDrawsAndRefusesCommandsWhileManyTeamsLoad() {
    test::SampleLeague league{192, 5};
    ProgramState& s = *league.state;
    SaveSetup(s);
    ui::MessageService messages;
    messages.SetScript([](const ui::MessageRequest&) { return QMessageBox::Ok; });
    s.messages = &messages;
    QWidget owner;
    ui::WindowHost host{&owner};
    {
      LeadersWindow w(s, host);
      w.resize(1000, 720);
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      QVERIFY(Loaded(w, 120000));
      // The next load is held on its worker after its first team until the test lets it go.
      std::mutex mutex;
      std::condition_variable wake;
      bool held = false;
      bool release = false;
      int steps = 0;
      w.SetLoadStep([&](int done) {
        std::unique_lock lock(mutex);
        ++steps;
        if (done != 1) return;
        held = true;
        wake.wait(lock, [&] { return release; });
      });
      struct Release {
        std::mutex& mutex;
        std::condition_variable& wake;
        bool& release;
        ~Release() {
          const std::lock_guard lock(mutex);
          release = true;
          wake.notify_all();
        }
      } letGo{mutex, wake, release};
      PaintCounter counter(&w);
      test::Click(&w, "Command6");  // Refresh
      QVERIFY(w.Loading());
      QVERIFY(QTest::qWaitFor([&] {
        const std::lock_guard lock(mutex);
        return held;
      }, 120000));
      // The window thread is free: the window is drawn again while the load waits.
      const int before = counter.paints;
      w.update();
      QVERIFY(QTest::qWaitFor([&] { return counter.paints > before; }));
      QVERIFY(w.Loading());
      QVERIFY(!test::Child<QPushButton>(&w, "Command6")->isEnabled());
      // A second Refresh and the Exit wait for the load: nothing runs inside it.
      w.Command6_Click();
      w.Command2_Click();
      QVERIFY(w.isVisible());
      {
        const std::lock_guard lock(mutex);
        release = true;
        wake.notify_all();
      }
      QVERIFY(Loaded(w, 120000));
      QCOMPARE(steps, 192);
      QVERIFY(test::Child<QPushButton>(&w, "Command6")->isEnabled());
      QCOMPARE(w.RushGrid()->model()->rowCount(), 100);
      QVERIFY(test::ShownTexts(messages).isEmpty());
      test::Click(&w, "Command2");
      QVERIFY(!w.isVisible());
    }
    s.messages = &s.silentMessages;
  }
};

TOLVANE_GUI_SUITE(LeadersWindowTest)

}  // namespace gui_leaders_window

#include "test_leaders_window.moc"
