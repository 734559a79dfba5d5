// The play-analysis board and the team analyses on a sample league: the board's grid
// after teams, platoons and a ball carrier are chosen, the fade refused with its message,
// the analyses' rows, headings and sorting; and the starter list printed to PDF and read
// back. Screenshots of the three windows.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QTabBar>
#include <QTableWidget>
#include <QtTest>

#include "core/data/text.hpp"
#include "core/gamescreen/play_analysis.hpp"
#include "core/season/season_conversion.hpp"
#include "core/season/season_projection.hpp"
#include "core/season/starter_list.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/analysis_windows.hpp"
#include "ui/game/play_analysis_window.hpp"
#include "ui/game/team_analysis_windows.hpp"
#include "ui/season/season_data_tools.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_analysis_windows {

using namespace tolvane;

namespace {

struct Fixture {
  test::SampleLeague league{3};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};

  Fixture() {
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
    s.messages = &messages;
  }
  ~Fixture() { s.messages = &s.silentMessages; }
};

QListWidgetItem* ItemWithText(QListWidget* list, const QString& text) {
  const auto found = list->findItems(text, Qt::MatchExactly);
  return found.isEmpty() ? nullptr : found.first();
}

}  // namespace

class AnalysisWindowsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void BoardShowsTheOddsOnceEverythingIsChosen() {
    Fixture f;
    ui::PlayAnalysisWindow window(f.s);
    window.resize(1100, 760);
    window.show();
    QVERIFY(window.InvalidPicture()->isVisible());
    QCOMPARE(window.OffenseCalls()->currentItem()->text(), QString("11 Dive"));
    QCOMPARE(window.YardsToGoal()->currentText(), QString("80"));
    QCOMPARE(window.Temperature()->currentText(), QString("70"));
    QCOMPARE(window.Precipitation()->currentText(), QString("Clear"));
    // The team lists hold the names A to Z.
    QStringList names;
    for (int i = 0; i < window.OffenseTeams()->count(); ++i) names << window.OffenseTeams()->itemText(i);
    QStringList sorted = names;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(names, sorted);

    window.OffenseTeams()->setCurrentIndex(0);
    Q_EMIT window.OffenseTeams()->activated(0);
    QCOMPARE(window.OffensePlatoons()->currentRow(), 0);
    QCOMPARE(window.BallCarriers()->count(), 6);
    QCOMPARE(window.BallCarriers()->currentRow(), -1);
    window.DefenseTeams()->setCurrentIndex(1);
    Q_EMIT window.DefenseTeams()->activated(1);
    QVERIFY(window.InvalidPicture()->isVisibleTo(&window));
    window.BallCarriers()->setCurrentRow(0);
    QVERIFY(!window.InvalidPicture()->isVisibleTo(&window));
    QCOMPARE(window.Grid()->item(0, 0)->text(), QString("Average"));
    QCOMPARE(window.Grid()->item(5, 0)->text(), QString("Fumble%"));
    QCOMPARE(window.CoverageMatchups()->count(), 5);
    QVERIFY(test::SaveScreenshot(window, "play_analysis_board"));

    // "Basic-Double" switches to man coverage.
    window.DefenseCalls()->setCurrentRow(2);
    QCOMPARE(window.Coverage()->currentRow(), 1);

    // A pass to a receiver.
    window.BallCarriers()->setCurrentRow(2);
    Q_EMIT window.OffenseCalls()->itemClicked(ItemWithText(window.OffenseCalls(), "42 Medium Slant"));
    QCOMPARE(window.Grid()->item(0, 0)->text(), QString("Complete"));
    QCOMPARE(window.Grid()->item(6, 0)->text(), QString("Average"));
    const QString complete = window.Grid()->item(0, 1)->text();
    QVERIFY(complete.endsWith('%'));

    // The fade outside the 20: its message, and the call and its odds stay.
    Q_EMIT window.OffenseCalls()->itemClicked(ItemWithText(window.OffenseCalls(), "48 Corner Fade"));
    QCOMPARE(f.messages.History().back().text, QString(kFadeMessage));
    QCOMPARE(f.messages.History().back().title, QString(kFadeTitle));
    QCOMPARE(window.Grid()->item(0, 1)->text(), complete);

    // Snow at 36 degrees cannot be analysed.
    window.Precipitation()->setCurrentIndex(5);
    window.Temperature()->setCurrentIndex(36 - kAnalysisLowestTemperature);
    QVERIFY(window.InvalidPicture()->isVisibleTo(&window));
    QVERIFY(window.Grid()->item(0, 0) == nullptr);

    // "Head OB" unticks "Stay In".
    window.OptionBox(AnalysisOption::StayInBounds)->click();
    window.OptionBox(AnalysisOption::HeadOutOfBounds)->click();
    QVERIFY(!window.OptionBox(AnalysisOption::StayInBounds)->isChecked());
    QVERIFY(window.OptionBox(AnalysisOption::HeadOutOfBounds)->isChecked());

    // Nothing of the program's state took part.
    QCOMPARE(f.s.teamSlots.SlotTeamNumbers[2], 0);
    window.hide();
  }

  void TeamAnalysesRowsHeadingsAndSorting() {
    Fixture f;
    ui::RegisterAnalysisWindows(f.host, f.s);
    // The teams the report filter marked: every division chosen.
    f.s.reportFilter.SelectedTeams.fill(1);
    auto* offense = qobject_cast<ui::TeamAnalysisWindow*>(f.host.Load("OFFENSIVEANALYSIS"));
    QVERIFY(offense != nullptr);
    offense->Gather();
    QCOMPARE(offense->Grid()->rowCount(), 4);
    QCOMPARE(offense->Grid()->item(0, 0)->text(), QString("Offense"));
    QCOMPARE(offense->Grid()->item(0, 8)->text(), QString("Star Offensive Linemen"));
    // A click in the "Pass" column sorts by pass blocking, highest first.
    offense->Grid()->setCurrentCell(1, 2);
    offense->Display();
    for (int r = 2; r < offense->Grid()->rowCount(); ++r)
      QVERIFY(offense->Grid()->item(r - 1, 2)->text().toInt() >= offense->Grid()->item(r, 2)->text().toInt());
    offense->Tabs()->setCurrentIndex(3);
    QCOMPARE(offense->Platoon(), 4);
    offense->resize(900, 300);
    offense->show();
    QVERIFY(test::SaveScreenshot(*offense, "offensive_analysis"));

    auto* defense = qobject_cast<ui::TeamAnalysisWindow*>(f.host.Load("DEFENSIVEANALYSIS"));
    defense->Gather();
    QCOMPARE(defense->Grid()->item(0, 0)->text(), QString("Defense"));
    QCOMPARE(defense->Grid()->item(0, 1)->text(), QString("Tot"));
    defense->resize(900, 300);
    defense->show();
    QVERIFY(test::SaveScreenshot(*defense, "defensive_analysis"));

    // No team chosen: the heading row only.
    f.s.reportFilter.SelectedTeams.fill(0);
    defense->Gather();
    QCOMPARE(defense->Grid()->rowCount(), 1);
    offense->hide();
    defense->hide();
  }

  void ToolsTellWhatTheyCannotDo() {
    Fixture f;
    ui::SeasonDataTools tools(f.s, f.host, &f.owner);
    // No season-data file in the league folder: a message, nothing changed.
    tools.Conversion();
    QVERIFY(f.messages.History().back().text.contains(kSeasonDataFileName));
    QVERIFY(f.messages.History().back().text.contains("was not found"));
    // The projection runs once; a second run is refused with its message.
    QVERIFY(tools.Projection());
    QVERIFY(!tools.Projection());
    QCOMPARE(f.messages.History().back().text, QString(kProjectionAlreadyMade));
  }

  void StarterListPrintedToPdf() {
    Fixture f;
    ui::SeasonDataTools tools(f.s, f.host, &f.owner);
    const QString pdf = test::ScreenshotFolder() + "/starter_list.pdf";
    QDir().mkpath(test::ScreenshotFolder());
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QVERIFY(tools.PrintStarterListsTo(printer));
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(4) == "%PDF");
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(30000));
    QCOMPARE(text.exitCode(), 0);
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // One page per team, each opening with its city, and the blocks' players.
    QCOMPARE(printed.count('\f') >= 3, true);
    const std::vector<StarterListPage> pages = StarterLists(f.s);
    QCOMPARE(pages.size(), 3u);
    for (const StarterListPage& page : pages) {
      QVERIFY(printed.contains(QString::fromStdString(Trim(page.lines[0]))));
      for (const std::string& line : page.lines)
        if (!Trim(line).empty()) QVERIFY2(printed.simplified().contains(QString::fromStdString(line).simplified()), line.c_str());
    }
  }
};

TOLVANE_GUI_SUITE(AnalysisWindowsTest)

}  // namespace gui_analysis_windows

#include "test_analysis_windows.moc"
