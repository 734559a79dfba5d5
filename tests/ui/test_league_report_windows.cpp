// The league reports as a user reaches them, offscreen on a sample league of twelve teams
// with a season on its records: the report filter (FBREPORTVALID) and the marks it leaves,
// the team comparison charts (TEAMCOMPAREFORM) on both sides, and every league report in
// the viewer, whose text is the engine's report line for line.
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/reports/awards_report.hpp"
#include "core/reports/league_lists_report.hpp"
#include "core/reports/records_report.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/reports/standings_report.hpp"
#include "core/reports/team_compare.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_controls.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/analysis_windows.hpp"
#include "ui/game/team_analysis_windows.hpp"
#include "ui/reports/league_reports.hpp"
#include "ui/reports/report_filter_window.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/reports/team_compare_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_league_report_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

struct Fixture {
  test::SampleLeague league{12};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};
  std::vector<int> teams;  // the sample league's team numbers

  Fixture() {
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
    s.messages = &messages;
    s.setup.ReportFolder = league.folder.path() / "reports";
    fs::create_directories(s.setup.ReportFolder);
    ui::RegisterReportWindows(host, s);
    ui::RegisterLeagueReportWindows(host, s);
    ui::RegisterAnalysisWindows(host, s);
    for (int n = 1; n <= kMaxTeams; ++n)
      if (!s.league.TeamCities[n].empty()) teams.push_back(n);
    PlaySeason();
  }
  ~Fixture() { s.messages = &s.silentMessages; }

  // A season on the team records: every team a different record and different figures;
  // two players of the first team injured.
  void PlaySeason() {
    RecordFile file(s.LeagueFile("TEAMS"), kTeamsRecordLength);
    for (const int t : teams) {
      TeamRecord r = file.read<TeamRecord>(t);
      const int k = t % 13;
      r.Wins = static_cast<Byte>(3 + k % 11);
      r.Ties = static_cast<Byte>(k % 4 == 0 ? 1 : 0);
      r.Losses = static_cast<Byte>(16 - r.Wins - r.Ties);
      r.PointsFor = static_cast<Integer>(250 + 11 * k);
      r.PointsAgainst = static_cast<Integer>(330 - 7 * k);
      r.RushAttempts = static_cast<Integer>(420 + 5 * k);
      r.RushYards = static_cast<Integer>(1650 + 41 * k);
      r.RushTouchdowns = static_cast<Integer>(10 + k % 6);
      r.PassAttempts = static_cast<Integer>(520 - 3 * k);
      r.PassCompletions = static_cast<Integer>(300 + 2 * k);
      r.PassYards = static_cast<Integer>(3400 + 67 * k);
      r.SackYardsLost = static_cast<Integer>(220 - 4 * k);
      r.TimesSacked = static_cast<Integer>(38 - k);
      r.InterceptionsThrown = static_cast<Integer>(12 + k % 5);
      r.PassTouchdowns = static_cast<Integer>(18 + k % 7);
      r.FirstDowns = static_cast<Integer>(290 + 3 * k);
      r.Fumbles = static_cast<Integer>(22 - k % 4);
      r.Penalties = static_cast<Integer>(95 + k);
      r.OppRushAttempts = static_cast<Integer>(440 - 4 * k);
      r.OppRushYards = static_cast<Integer>(1900 - 29 * k);
      r.OppRushTouchdowns = static_cast<Integer>(14 - k % 5);
      r.OppPassAttempts = static_cast<Integer>(510 + 2 * k);
      r.OppPassCompletions = static_cast<Integer>(320 - k);
      r.OppPassYards = static_cast<Integer>(3700 - 45 * k);
      r.OppSackYardsLost = static_cast<Integer>(180 + 6 * k);
      r.OppTimesSacked = static_cast<Integer>(28 + k);
      r.OppInterceptionsThrown = static_cast<Integer>(10 + k % 6);
      r.OppPassTouchdowns = static_cast<Integer>(24 - k % 8);
      r.OppFirstDowns = static_cast<Integer>(320 - 2 * k);
      r.OppFumbles = static_cast<Integer>(18 + k % 5);
      r.OppPenalties = static_cast<Integer>(100 - k);
      file.write(t, r);
    }
    auto scratch = std::make_unique<Game>();
    LoadTeam(s, *scratch, 1, teams.front());
    scratch->teamSlots.Players(1, 2).InjuryGames = 3;
    scratch->teamSlots.Players(1, 5).InjuryGames = 1;
    SaveTeam(s, *scratch, 1, teams.front());
  }

  // Runs `show` and returns what the viewer showed (its lines and kind), with a picture
  // of it at 1024 x 768 when `screenshot` is named; the report filter is answered by
  // `filter` when the command shows it.
  struct Shown {
    std::vector<std::string> lines;
    std::string kind;
    int viewers = 0;
    int filters = 0;
  };
  Shown Run(const std::function<void()>& show, const QString& screenshot = {},
            const std::function<void(ui::ReportFilterWindow&)>& filter = {}) {
    Shown shown;
    host.SetModalScript([&](QWidget* w) {
      if (auto* f = qobject_cast<ui::ReportFilterWindow*>(w)) {
        ++shown.filters;
        if (filter) filter(*f);
        f->Ok();
        return;
      }
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w);
      QVERIFY(viewer != nullptr);
      ++shown.viewers;
      shown.lines = viewer->Lines();
      shown.kind = viewer->Kind();
      if (!screenshot.isEmpty()) {
        viewer->setWindowState(Qt::WindowNoState);
        viewer->resize(1024, 768);
        QVERIFY(test::SaveScreenshot(*viewer, screenshot));
      }
      viewer->Command("EXITFILE")->trigger();
    });
    show();
    // A report that loads every team is built on a worker: the viewer opens once it is built.
    test::WorkDone(owner);
    host.SetModalScript({});
    return shown;
  }
};

QStringList Markers(const ui::ReportFilterWindow& w) {
  QStringList markers;
  for (const QString& entry : w.Entries()) markers << (entry.startsWith(" > ") ? ">" : "");
  return markers;
}

void ClickEntry(ui::ReportFilterWindow& w, int row) {
  QListView* list = w.List();
  const QRect place = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

std::vector<int> MarkedTeams(const ProgramState& s) {
  std::vector<int> marked;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (s.reportFilter.SelectedTeams[n] == 1) marked.push_back(n);
  return marked;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> r;
  for (int n = first; n <= last; ++n) r.push_back(n);
  return r;
}

}  // namespace

class LeagueReportWindowsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void reportFilterMarksTheTeamsOfItsDivisions() {
    Fixture f;
    auto* w = qobject_cast<ui::ReportFilterWindow*>(f.host.Load("FBREPORTVALID"));
    QVERIFY(w != nullptr);
    QCOMPARE(w->windowTitle(), QString("Choose conferences for this report,"));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->Entries().size(), 18);
    QCOMPARE(w->Entries()[0], "    " + QString::fromStdString(f.s.league.DivisionNames[1]));
    QCOMPARE(w->Entries()[17], QString("    ---"));

    // Only division 4: team numbers 9..16 and no other.
    ClickEntry(*w, 3);
    QVERIFY(w->Entries()[3].startsWith(" > "));
    QTest::mouseClick(w->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QVERIFY(!w->isVisible());
    QCOMPARE(MarkedTeams(f.s), Range(9, 16));

    // The marks stay for the next showing; a division clicked twice is as it was.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QStringList expected(18, QString());
    expected[3] = ">";
    QCOMPARE(Markers(*w), expected);
    ClickEntry(*w, 0);
    ClickEntry(*w, 0);
    QCOMPARE(Markers(*w), expected);
    ClickEntry(*w, 0);
    expected[0] = ">";
    QCOMPARE(Markers(*w), expected);
    QVERIFY(test::SaveScreenshot(*w, "report_filter"));

    // The close box leaves the team marks as they were.
    QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QCOMPARE(Markers(*w), QStringList(18, QString()));
    w->close();
    QVERIFY(!w->isVisible());
    QCOMPARE(MarkedTeams(f.s), Range(9, 16));

    // Esc and Enter both confirm.
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->findChild<QPushButton*>("Command2"), Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    QCOMPARE(MarkedTeams(f.s), Range(1, 192));
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(!w->isVisible());
    QVERIFY(MarkedTeams(f.s).empty());

    // The team-rating analyses take the same marks.
    f.s.reportFilter.SelectedDivisions.fill(0);
    f.s.reportFilter.SelectedDivisions[4] = 1;
    w->Ok();
    auto* analysis = qobject_cast<ui::TeamAnalysisWindow*>(f.host.Load("OFFENSIVEANALYSIS"));
    QVERIFY(analysis != nullptr);
    analysis->Gather();
    QVERIFY(!analysis->Teams().empty());
    for (const TeamAnalysis& team : analysis->Teams()) QVERIFY(team.teamNumber >= 9 && team.teamNumber <= 16);
  }

  void teamCompareShowsBothSidesAndItsReport() {
    Fixture f;
    f.s.reportFilter.SelectedDivisions.fill(1);
    MarkTeamsOfChosenDivisions(f.s.reportFilter);
    auto window = std::make_unique<ui::TeamCompareWindow>(f.s, f.host, &f.owner);
    window->setWindowFlag(Qt::Window, true);
    QCOMPARE(window->objectName(), QString("TEAMCOMPAREFORM"));
    QCOMPARE(window->Comparison().Count(), 12);

    // The ten best of each side, as the engine ranks them: the defence first, then the offence.
    TeamComparison engine = TeamComparison::Read(f.s);
    const std::vector<std::string> defense = engine.SelectSide(ChartSide::Defense);
    const std::vector<std::string> offense = engine.SelectSide(ChartSide::Offense);
    QCOMPARE(window->DefenseLines().size(), 10);
    QCOMPARE(window->OffenseLines().size(), 10);
    for (int k = 0; k < 10; ++k) {
      QCOMPARE(window->OffenseLines()[k], QString::fromStdString(offense[static_cast<std::size_t>(k)]));
      QCOMPARE(window->DefenseLines()[k], QString::fromStdString(defense[static_cast<std::size_t>(k)]));
    }
    QVERIFY(window->OffenseOption()->isChecked());
    QCOMPARE(window->MainText()->text(), QString("48"));
    QCOMPARE(window->OptionText()->text(), QString("10"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QVERIFY(window->width() <= 1024 && window->height() <= 768);
    QVERIFY(test::SaveScreenshot(*window, "team_compare_offense"));

    // The teams were read when the window was made: a later change of the files is not seen.
    RecordFile file(f.s.LeagueFile("TEAMS"), kTeamsRecordLength);
    TeamRecord changed = file.read<TeamRecord>(f.teams.front());
    changed.Wins = changed.Losses = changed.Ties = 0;
    file.write(f.teams.front(), changed);

    // The defence side: its report, the same as the engine's after the same rankings.
    QTest::mouseClick(window->DefenseOption(), Qt::LeftButton);
    QVERIFY(window->DefenseOption()->isChecked());
    QVERIFY(test::SaveScreenshot(*window, "team_compare_defense"));
    engine.SelectSide(ChartSide::Defense);
    const std::vector<std::string> expected = BuildCompareCharts(engine, f.s.rules.LeagueName, "48", "10");
    const Fixture::Shown shown = f.Run(
        [&] { QTest::mouseClick(window->findChild<QPushButton*>("VIEWCOMMAND"), Qt::LeftButton); },
        "statreport_teamcompare");
    QCOMPARE(shown.kind, std::string("TEAMCOMPARE"));
    QVERIFY(shown.lines == expected);
    QCOMPARE(QString::fromStdString(shown.lines[0]), QString::fromStdString(f.s.rules.LeagueName) + " TEAM DEFENSE");
    // 12 teams: six lines of the main ranking, then nine groups of ten rows.
    QCOMPARE(shown.lines.size(), std::size_t(3 + 6 + 1 + 9 * 12));
    window->close();
  }

  void everyLeagueReportShowsTheEnginesText() {
    Fixture f;
    f.s.rules.UseSalaryCap = true;
    f.s.rules.SalaryCapAmount = 20000;
    struct Case {
      const char* kind;
      std::function<std::vector<std::string>()> engine;
      std::function<void()> show;
      const char* screenshot;
    };
    QWidget* parent = &f.owner;
    const std::vector<Case> cases = {
        {"STANDINGS", [&] { return BuildStandings(f.s); }, [&] { ui::ShowStandingsReport(f.host, f.s); },
         "statreport_standings"},
        {"RECORDS", [&] { return BuildRecords(f.s); }, [&] { ui::ShowRecordsReport(f.host, f.s); }, nullptr},
        {"POWER", [&] { return BuildPowerRankings(f.s); }, [&] { ui::ShowPowerRankings(f.host, f.s); }, nullptr},
        {"SALARY", [&] { return *BuildSalaryCapReport(f.s); }, [&] { ui::ShowSalaryCapReport(f.host, f.s, parent); },
         nullptr},
        {"DIRECTORY", [&] { return BuildDirectory(f.s); }, [&] { ui::ShowDirectoryReport(f.host, f.s); }, nullptr},
        {"INJURIES", [&] { return BuildInjuryReport(f.s); }, [&] { ui::ShowInjuryReport(f.host, f.s, parent); },
         nullptr},
    };
    for (const Case& c : cases) {
      const std::vector<std::string> expected = c.engine();
      const Fixture::Shown shown = f.Run(c.show, c.screenshot ? QString(c.screenshot) : QString());
      QCOMPARE(shown.viewers, 1);
      QCOMPARE(shown.kind, std::string(c.kind));
      QVERIFY2(shown.lines == expected, c.kind);
      // The viewer's exit takes the hand-off file away again.
      QVERIFY(!fs::exists(f.s.setup.ReportFolder / kReportFileName));
    }
    const std::vector<std::string> injuries = BuildInjuryReport(f.s);
    QCOMPARE(injuries.size(), std::size_t(4));
    QVERIFY(QString::fromStdString(injuries[2]).endsWith(" 3  game(s)"));

    // The awards: the filter first (every division chosen), then the report; combined
    // positions drawn from the league's generator, here seeded alike for both.
    f.s.reportFilter.SelectedDivisions.fill(0);
    f.s.rng.Seed(5);
    f.s.reportFilter.SelectedTeams.fill(1);
    const std::vector<std::string> awards = BuildAwardsReport(f.s, f.s.rng);
    f.s.reportFilter.SelectedTeams.fill(0);
    f.s.rng.Seed(5);
    const Fixture::Shown shown =
        f.Run([&] { ui::ShowAwardsReport(f.host, f.s, parent); }, "statreport_awards",
              [](ui::ReportFilterWindow& filter) { filter.SelectAll(); });
    QCOMPARE(shown.filters, 1);
    QCOMPARE(shown.kind, std::string("AWARDS"));
    QVERIFY(shown.lines == awards);
    QCOMPARE(shown.lines[0], std::string(" League Awards"));
    QCOMPARE(MarkedTeams(f.s), Range(1, 192));
  }

  void salaryCapOffIsToldAndWritesNothing() {
    Fixture f;
    f.s.rules.UseSalaryCap = false;
    const Fixture::Shown shown = f.Run([&] { ui::ShowSalaryCapReport(f.host, f.s, &f.owner); });
    QCOMPARE(shown.viewers, 0);
    QCOMPARE(f.messages.History().size(), std::size_t(1));
    QCOMPARE(f.messages.History()[0].text, QString("Salary cap not in use!"));
    QCOMPARE(f.messages.History()[0].title, QString("Salary cap not in use"));
    QVERIFY(!fs::exists(f.s.setup.ReportFolder / kReportFileName));
  }
};

TOLVANE_GUI_SUITE(LeagueReportWindowsTest)

}  // namespace gui_league_report_windows

#include "test_league_report_windows.moc"
