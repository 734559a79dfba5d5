// The week reports window offscreen, used as a user would: the weeks it offers, its
// minimums, a double click that shows the week's report in the viewer, the minimums kept
// for the next week, "&Clear Filter" and "&Cancel".
#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/gui_suite.hpp"
#include "support/screenshots.hpp"
#include "support/week_league.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/reports/week_reports_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_week_reports {

using namespace tolvane;
using test::week::Line;

namespace {

struct WeekFixture {
  test::WeekLeague league;
  ProgramState& s = league.s;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};
  ui::WeekReportsWindow* window = nullptr;
  // What the viewer showed at each showing: its kind and lines.
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;

  WeekFixture() {
    s.setup.ReportFolder = league.folder.path() / "reports";
    std::filesystem::create_directories(s.setup.ReportFolder);
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
    s.messages = &messages;
    ui::RegisterReportWindows(host, s);
    host.SetModalScript([this](QWidget* w) {
      if (auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w)) {
        // The first report, with its standouts, is the one pictured.
        if (shown.empty()) {
          viewer->setWindowState(Qt::WindowNoState);
          viewer->resize(1024, 740);
          QVERIFY(test::SaveScreenshot(*viewer, "week_report_viewer"));
        }
        shown.emplace_back(viewer->Kind(), viewer->Lines());
        viewer->Command("EXITFILE")->trigger();
      }
    });
    window = qobject_cast<ui::WeekReportsWindow*>(host.Load("FBWEEKREPORTS"));
  }
  ~WeekFixture() { s.messages = &s.silentMessages; }

  void DoubleClick(int entry) {
    QListView* list = window->WeekList();
    const QModelIndex index = list->model()->index(entry, 0);
    list->setCurrentIndex(index);
    Q_EMIT list->doubleClicked(index);
  }
};

}  // namespace

class WeekReportsTest : public QObject {
  Q_OBJECT
 private slots:
  void TheWindowOffersTheWeeksAndShowsAWeekInTheViewer() {
    WeekFixture f;
    QVERIFY(f.window != nullptr);
    f.league.AddGame({3, 1, 2, 27, 17}, [](Game& g) {
      Line(g, 1, test::week::kRunner).RushAttempts = 24;
      Line(g, 1, test::week::kRunner).RushYards = 121;
      Line(g, 2, test::week::kBacker).Tackles = 16;
    });
    f.league.AddGame({1, 3, 4, 10, 13, "Snow"}, [](Game& g) { Line(g, 1, test::week::kRunner).RushYards = 101; });
    f.league.AddGame({12, 4, 1, 0, 3}, [](Game&) {}, false);

    f.host.Open("FBWEEKREPORTS", ui::Modality::Modeless);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->objectName(), QString("FBWEEKREPORTS"));
    QCOMPARE(f.window->windowTitle(), QString("Tolvane Football Week Reports"));
    QCOMPARE(f.window->WeekEntries(), (QStringList{" 1-Week", " 3-Week", " 12-Week"}));
    QCOMPARE(test::UnnamedOrRichControl(*f.window), QString());
    QCOMPARE(test::Child<QLineEdit>(f.window, "RNATText")->text(), QString("35"));
    QCOMPARE(test::Child<QLineEdit>(f.window, "PRText")->text(), QString("100"));
    QCOMPARE(test::Child<QLineEdit>(f.window, "KRText")->maxLength(), 3);
    QCOMPARE(test::Child<QPushButton>(f.window, "CLEARCommand")->text(), QString("&Clear Filter"));
    f.window->resize(f.window->sizeHint());
    QVERIFY(f.window->width() <= 1024 && f.window->height() <= 768);
    QVERIFY(test::SaveScreenshot(*f.window, "week_reports"));

    // A double click on the third week's entry: its report, in the viewer, as a WEEK report.
    f.DoubleClick(1);
    QCOMPARE(f.shown.size(), 1u);
    QCOMPARE(f.shown[0].first, std::string("WEEK"));
    const std::vector<std::string>& lines = f.shown[0].second;
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines[0], std::string("  3-Week"));
    QCOMPARE(lines[1], std::string());
    QCOMPARE(lines[2], std::string(" Game Scores"));
    QVERIFY(lines[3].rfind(" Riverton 27  Lakeport 17 ", 0) == 0);
    QVERIFY(std::find(lines.begin(), lines.end(), " Runner(Riv)     24-121") != lines.end());
    QVERIFY(std::find(lines.begin(), lines.end(), " Backer(Lak)      16 Tk") != lines.end());
    QVERIFY(f.window->isVisible());

    // The window keeps its minimums for the next week; emptied, only the scores remain.
    test::Child<QLineEdit>(f.window, "RUSHText")->setText("130");
    f.DoubleClick(1);
    QCOMPARE(f.window->Minimums()[WeekMinimum::RushYards], 130);
    QVERIFY(std::find(f.shown[1].second.begin(), f.shown[1].second.end(), " Runner(Riv)     24-121") ==
            f.shown[1].second.end());
    test::Click(f.window, "CLEARCommand");
    for (int m = 0; m < kWeekMinimumCount; ++m) QCOMPARE(f.window->Minimums().values[static_cast<std::size_t>(m)], 0);
    f.DoubleClick(0);
    QCOMPARE(f.shown.size(), 3u);
    QCOMPARE(f.shown[2].second.size(), 4u + 10u);
    QCOMPARE(f.shown[2].second[0], std::string("  1-Week"));

    test::Click(f.window, "Command1");
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.messages.History().size(), 0u);
  }
};

TOLVANE_GUI_SUITE(WeekReportsTest)

}  // namespace gui_week_reports

#include "test_week_reports.moc"
