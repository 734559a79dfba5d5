// The team statistics desk offscreen, used as a user would: a team chosen from the league,
// its tabs, a box score from its games in the viewer, a box score that is not there, the
// team report for one team and for all teams, the window opened for one team, and E&xit.
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QtTest>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/data/team_load.hpp"
#include "support/gui_suite.hpp"
#include "support/screenshots.hpp"
#include "support/week_league.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/reports/team_reports_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_team_reports_window {

using namespace tolvane;

namespace {

struct TeamReportsFixture {
  test::WeekLeague league;
  ProgramState& s = league.s;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};
  ui::TeamReportsWindow* window = nullptr;
  // What the viewer showed at each showing: its kind and lines.
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;
  QString nextViewerPicture;

  TeamReportsFixture() {
    s.setup.ReportFolder = league.folder.path() / "reports";
    std::filesystem::create_directories(s.setup.ReportFolder);
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
    s.messages = &messages;
    ui::RegisterReportWindows(host, s);
    host.SetModalScript([this](QWidget* w) {
      if (auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w)) {
        if (!nextViewerPicture.isEmpty()) {
          viewer->setWindowState(Qt::WindowNoState);
          viewer->resize(1024, 740);
          QVERIFY(test::SaveScreenshot(*viewer, nextViewerPicture));
          nextViewerPicture.clear();
        }
        shown.emplace_back(viewer->Kind(), viewer->Lines());
        viewer->Command("EXITFILE")->trigger();
      }
    });
    window = qobject_cast<ui::TeamReportsWindow*>(host.Load("TEAMREPORTS"));
    // Riverton beats Lakeport at Lakeport; Lakeport's second game is kept as a text file
    // that is too short to show.
    league.AddGame({1, 1, 2, 27, 17}, [](Game& g) {
      g.teamSlots.PlayerStats(StatKind::Game, 1, test::week::kRunner).RushAttempts = 24;
    });
    league.AddGame({2, 2, 3, 10, 13, "Rain", 0, 1}, [](Game&) {}, false);
    WriteWholeFile(league.folder.path() / "BOXTEXT.2", std::string(300, 'x'));
  }
  ~TeamReportsFixture() { s.messages = &s.silentMessages; }

  QStringList Entries(QListWidget* list) {
    QStringList entries;
    for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
    return entries;
  }
  void Check(const char* name, bool on = true) { test::Child<QCheckBox>(window, name)->setChecked(on); }
  void ChooseTab(int tab) {
    window->StatTabs()->setCurrentIndex(tab);
    Q_EMIT window->StatTabs()->tabBarClicked(tab);
  }
};

bool HasLine(const std::vector<std::string>& lines, const std::string& text) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace

class TeamReportsTest : public QObject {
  Q_OBJECT
 private slots:
  void ALeagueTeamItsTabsAndItsBoxScores() {
    TeamReportsFixture f;
    QVERIFY(f.window != nullptr);
    f.window->OpenForLeague();
    f.host.Open("TEAMREPORTS", ui::Modality::Modeless);
    QVERIFY(f.window->isVisible());
    QCOMPARE(f.window->objectName(), QString("TEAMREPORTS"));
    QCOMPARE(f.window->windowTitle(), QString("Team Reports"));
    QCOMPARE(test::UnnamedOrRichControl(*f.window), QString());
    QCOMPARE(f.Entries(f.window->TeamList()), (QStringList{"Alder Bay", "Lakeport", "Marston", "Riverton"}));
    QCOMPARE(f.window->TeamList()->currentRow(), -1);
    QVERIFY(f.window->TeamList()->isEnabled());
    QVERIFY(f.window->ViewFrame()->isEnabled());
    QCOMPARE(f.window->TeamCaption()->text(), QString("Choose Team To View"));
    QCOMPARE(f.window->StatTabs()->count(), 10);
    QCOMPARE(f.window->StatTabs()->tabText(9), QString("Fmb"));
    QCOMPARE(f.window->BoxScoreList()->toolTip(), ui::PlainToolTip("Double click to view box score."));
    QVERIFY(test::Child<QRadioButton>(f.window, "Option1")->isChecked());
    QCOMPARE(test::Child<QCheckBox>(f.window, "Check4")->toolTip(), ui::PlainToolTip("Include roster in yearbook."));
    f.window->resize(f.window->sizeHint());
    QVERIFY(f.window->width() <= 1024 && f.window->height() <= 768);

    // Lakeport: its caption, its two games and its statistics.
    f.window->TEAMLIST_Click(1);
    QCOMPARE(f.window->Team(), 2);
    QCOMPARE(f.window->TeamCaption()->text(), QString("Lakeport 0-0"));
    QCOMPARE(f.Entries(f.window->BoxScoreList()),
             (QStringList{" 0-0   17  Riverton 27         ", " 0-0   10 @Alder Bay 13        "}));
    QVERIFY(f.window->StatGrid()->count() >= 2);
    QCOMPARE(f.window->StatGrid()->item(0)->text(), QString("Rushing    Att  Yds  Ave 10  FD Lg TD"));
    f.window->resize(1000, 740);
    QVERIFY(test::SaveScreenshot(*f.window, "team_reports_league_run"));
    f.ChooseTab(2);
    QCOMPARE(f.window->StatGrid()->item(0)->text(), QString("Passing     Att Cmp    C%  Yds  Ave    I%   TD%  Rate"));
    QVERIFY(test::SaveScreenshot(*f.window, "team_reports_league_pass"));
    f.ChooseTab(7);
    QCOMPARE(f.window->StatGrid()->item(0)->text(), QString("Tackles     Tkl Sk Df Hu St"));
    QVERIFY(test::SaveScreenshot(*f.window, "team_reports_league_tackles"));

    // The first game's box score in the viewer; back from it, the list is rebuilt without a
    // selection and the games are listed again.
    f.nextViewerPicture = "team_reports_box_score";
    f.window->BOXSCORELIST_Click(0);
    QCOMPARE(f.shown.size(), 1u);
    QCOMPARE(f.shown[0].first, std::string("BOXSCORE"));
    QVERIFY(HasLine(f.shown[0].second, "Riverton"));
    QVERIFY(!HasLine(f.shown[0].second, "ENDBOX"));
    QCOMPARE(f.window->TeamList()->currentRow(), -1);
    QCOMPARE(f.window->BoxScoreList()->count(), 2);

    // The second one is kept in a text file too short to be a box score.
    const auto before = std::distance(std::filesystem::directory_iterator(f.league.folder.path()), {});
    f.window->BOXSCORELIST_Click(1);
    QCOMPARE(f.shown.size(), 1u);
    QCOMPARE(f.messages.History().back().text, QString("This boxscore is not available!"));
    QCOMPARE(f.messages.History().back().title, QString("File not found!"));
    QCOMPARE(std::distance(std::filesystem::directory_iterator(f.league.folder.path()), {}), before);

    // The team report of the one team, three sections: the last decides the kind.
    f.Check("Check2");
    f.Check("Check4");
    f.Check("RUNANALYSISCheck");
    f.nextViewerPicture = "team_reports_report";
    test::Click(f.window, "Command4");
    QVERIFY(test::WorkDone(*f.window));
    QCOMPARE(f.shown.size(), 2u);
    QCOMPARE(f.shown[1].first, std::string("RUNANALYSIS"));
    QVERIFY(HasLine(f.shown[1].second, "Lakeport Rushing Analysis"));
    QVERIFY(!HasLine(f.shown[1].second, "Riverton Rushing Analysis"));

    // All teams: one block per listed team, in the list's order.
    f.window->SetAllTeams(true);
    test::Click(f.window, "Command4");
    QVERIFY(test::WorkDone(*f.window));
    QCOMPARE(f.shown.size(), 3u);
    QCOMPARE(f.shown[2].first, std::string("RUNANALYSIS"));
    std::vector<std::string> blocks;
    for (const std::string& line : f.shown[2].second)
      if (line.find("Rushing Analysis") != std::string::npos) blocks.push_back(line);
    QCOMPARE(blocks, (std::vector<std::string>{" Alder Bay Rushing Analysis", " Lakeport Rushing Analysis",
                                               " Marston Rushing Analysis", " Riverton Rushing Analysis"}));
    // The team shown is still the one chosen.
    QCOMPARE(f.window->TeamCaption()->text(), QString("Lakeport 0-0"));
    QCOMPARE(f.s.teamSlots.SlotTeamNumbers[1], 2);

    // No section: an empty report, and the kind stays as it was.
    for (const char* name : {"Check2", "Check4", "RUNANALYSISCheck"}) f.Check(name, false);
    test::Click(f.window, "Command4");
    QVERIFY(test::WorkDone(*f.window));
    QCOMPARE(f.shown.size(), 4u);
    QCOMPARE(f.shown[3].first, std::string("RUNANALYSIS"));
    QVERIFY(f.shown[3].second.empty());

    // E&xit empties the window context and the team choice.
    f.s.switches.FormCallerMode = WindowContext::Roster;
    test::Click(f.window, "Command1");
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.window->Team(), 0);
    QVERIFY(f.s.switches.FormCallerMode == WindowContext::None);
  }

  void TheRosterScreensTeam() {
    TeamReportsFixture f;
    LoadTeam(f.s, f.s, 1, 1);
    f.s.teamSlots.SlotTeamNumbers[1] = 1;
    f.s.switches.FormCallerMode = WindowContext::Roster;
    f.window->OpenForTeam(1);
    f.host.Open("TEAMREPORTS", ui::Modality::Modeless);
    QVERIFY(!f.window->LeagueMode());
    QVERIFY(!f.window->TeamList()->isEnabled());
    QVERIFY(!f.window->ViewFrame()->isEnabled());
    QVERIFY(test::Child<QRadioButton>(f.window, "ViewOneOption")->isChecked());
    QCOMPARE(f.window->TeamCaption()->text(), QString("Riverton 0-0"));
    QCOMPARE(f.Entries(f.window->BoxScoreList()), (QStringList{" 0-0   27 @Lakeport 17         "}));
    QCOMPARE(f.window->StatGrid()->item(0)->text(), QString("Rushing    Att  Yds  Ave 10  FD Lg TD"));
    f.window->resize(1000, 740);
    QVERIFY(test::SaveScreenshot(*f.window, "team_reports_team_run"));
    f.ChooseTab(3);
    QVERIFY(test::SaveScreenshot(*f.window, "team_reports_team_kick"));
    f.ChooseTab(5);
    QCOMPARE(f.window->StatGrid()->item(0)->text(), QString("Kick Returns  No Yards  Ave   Lg TD"));
    QVERIFY(test::SaveScreenshot(*f.window, "team_reports_team_kick_returns"));

    test::Click(f.window, "Command1");
    QVERIFY(f.s.switches.FormCallerMode == WindowContext::None);
  }
};

TOLVANE_GUI_SUITE(TeamReportsTest)

}  // namespace gui_team_reports_window

#include "test_team_reports_window.moc"
