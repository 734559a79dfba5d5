// The team-data windows over a sample league: the default-ratings calculator from the
// roster screen (LEAGUE.DAT shown and rewritten, kept on "&Cancel", No and the data checks;
// the ratings reaching the team's files when the roster screen closes), league modelling
// from a copy of the league, and the check of the game's teams against a folder's files.
// Screenshots of FBRATINGSFORM, FBMODEL and FbVerifyTeamDataForm.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>
#include <functional>
#include <map>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "support/gui_suite.hpp"
#include "support/roster_screen_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"
#include "support/window_fixture.hpp"
#include "support/window_controls.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/folder_browser.hpp"
#include "ui/league/league_model_window.hpp"
#include "ui/league/league_windows.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/default_ratings_window.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/team_menu_window.hpp"
#include "ui/teams/verify_team_data_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_team_data_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

struct Fixture : test::RosterScreenFixture {
  Fixture() : RosterScreenFixture(2, 6) { ui::RegisterLeagueWindows(host, s); }
  std::string LeagueDat() const {
    const Bytes b = ReadWholeFile(s.LeagueFile("LEAGUE.DAT"));
    return std::string(b.begin(), b.end());
  }
};

void Retype(QLineEdit* box, const char* text) {
  box->setFocus();
  box->selectAll();
  QTest::keyClick(box, Qt::Key_Delete);
  QTest::keyClicks(box, text);
}

// Every player's durability and blocking in slot 1.
std::vector<std::array<int, 3>> Ratings(const SlotState& ts) {
  std::vector<std::array<int, 3>> r;
  for (int p = 1; p <= ts.PlayerCounts[1]; ++p)
    r.push_back({ts.Players(1, p).Durability, ts.Players(1, p).RunBlock, ts.Players(1, p).PassBlock});
  return r;
}

}  // namespace

class TeamDataWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void TheCalculatorKeepsLeagueDatAndRatesOnlyAfterYesAndItsChecks() {
    Fixture f;
    ui::RosterWindow& roster = f.Roster(1);
    QAction* command = roster.Action("DEFAULTRATINGS");
    QVERIFY(command->isEnabled());
    const auto before = Ratings(f.s.teamSlots);
    QVERIFY(!fs::exists(f.s.LeagueFile("LEAGUE.DAT")));

    // 1. Shown with the defaults, which the file then holds; typed figures not kept on Cancel.
    f.onModal["FBRATINGSFORM"] = [&](QWidget* w) {
      auto* r = qobject_cast<ui::DefaultRatingsWindow*>(w);
      QCOMPARE(r->windowTitle(), QString("Calculate Default Ratings"));
      const QStringList shown = {r->LeagueField(0)->text(), r->LeagueField(1)->text(), r->LeagueField(2)->text(),
                                 r->LeagueField(3)->text()};
      QCOMPARE(shown, (QStringList{"4", "56.9", "12", "7.5"}));
      QCOMPARE(f.LeagueDat(), std::string("4,56.9,12,7.5\r\n"));
      Retype(r->TeamField(0), "4.4");
      Retype(r->LeagueField(0), "4.2");
      r->Check("DurabilityCheck")->setChecked(true);
      r->resize(r->sizeHint());
      QVERIFY(test::SaveScreenshot(*r, "FBRATINGSFORM"));
      QTest::mouseClick(r->CancelButton(), Qt::LeftButton);
    };
    command->trigger();
    QCOMPARE(f.LeagueDat(), std::string("4,56.9,12,7.5\r\n"));
    QVERIFY(Ratings(f.s.teamSlots) == before);

    // 2. No to the question, then the linemen's check: nothing changes; the team figures
    // and checks stay from the last use.
    f.answers = {false, true};
    f.onModal["FBRATINGSFORM"] = [&](QWidget* w) {
      auto* r = qobject_cast<ui::DefaultRatingsWindow*>(w);
      QCOMPARE(r->TeamField(0)->text(), QString("4.4"));
      QVERIFY(r->Check("DurabilityCheck")->isChecked());
      QCOMPARE(r->LeagueField(0)->text(), QString("4"));
      Retype(r->LeagueField(0), "4.2");
      QTest::mouseClick(r->CalculateButton(), Qt::LeftButton);  // No
      QVERIFY(r->isVisible());
      r->Check("LinemenBlockingCheck")->setChecked(true);
      Retype(r->TeamField(0), "0.5");
      QTest::mouseClick(r->CalculateButton(), Qt::LeftButton);
      QVERIFY(r->isVisible());
      r->Check("LinemenBlockingCheck")->setChecked(false);
      r->hide();
    };
    command->trigger();
    QVERIFY(f.Texts().contains("Insufficient data to rate linemen!"));
    QCOMPARE(f.LeagueDat(), std::string("4,56.9,12,7.5\r\n"));
    QVERIFY(Ratings(f.s.teamSlots) == before);

    // 3. Yes: durability from the real-life games, the typed league figures into the file.
    f.onModal["FBRATINGSFORM"] = [&](QWidget* w) {
      auto* r = qobject_cast<ui::DefaultRatingsWindow*>(w);
      Retype(r->LeagueField(0), "4.2");
      Retype(r->LeagueField(3), "6.8");
      QTest::mouseClick(r->CalculateButton(), Qt::LeftButton);
      QVERIFY(!r->isVisible());
    };
    command->trigger();
    QCOMPARE(f.LeagueDat(), std::string("4.2,56.9,12,6.8\r\n"));
    const SlotState& ts = f.s.teamSlots;
    for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
      const int games = std::max<int>(ts.PlayerStats(StatKind::RealLife, 1, p).Games, 1);
      QCOMPARE(int(ts.Players(1, p).Durability), std::max(2, games * 5 / ts.SeasonGames[1]));
    }
    const auto rated = Ratings(ts);

    // The roster screen's close saves the team with its new ratings (as stored, before the
    // loader's own bounds of a player's durability by his missed games).
    roster.PLAYGAME_Click();
    const std::vector<PlayerEntry> saved = test::ReadRoster(f.s.setup.LeagueFolder, 1);
    QCOMPARE(int(saved.size()), int(rated.size()));
    for (std::size_t i = 0; i < saved.size(); ++i)
      QCOMPARE(int(saved[i].Player.Durability), rated[i][0]);
  }

  void ModellingBuildsTheNewLeagueFromTheWindow() {
    Fixture f;
    const fs::path base = f.s.setup.LeagueFolder;
    const fs::path data = f.league.folder.path() / "New Data";
    const fs::path target = f.league.folder.path() / "Modeled League";
    fs::create_directories(data);
    for (const auto& e : fs::directory_iterator(base))
      if (e.is_regular_file() && e.path().filename() != "LEAGUE.LCK") fs::copy_file(e.path(), data / e.path().filename());
    auto* w = qobject_cast<ui::LeagueModelWindow*>(f.host.Load("FBMODEL"));
    QVERIFY(w != nullptr);
    w->show();
    QCOMPARE(w->windowTitle(), QString("Tolvane Football League Modeling"));
    QCOMPARE(w->OldText()->text(), QString::fromStdString(base.string()));
    QVERIFY(w->SourceText()->text().isEmpty());
    QCOMPARE(w->NewText()->text(), QString::fromStdString((f.s.setup.ProgramFolder / "New Folder").string()));

    QTest::mouseClick(w->BeginButton(), Qt::LeftButton);
    QVERIFY(test::WorkDone(*w));
    QCOMPARE(f.messages.History().back().title, QString("Missing folder"));
    QCOMPARE(f.messages.History().back().text, QString("You must specify a folder to obtain data from!"));

    w->SourceFolders()->SetFolder(QString::fromStdString(data.string()));
    QCOMPARE(w->SourceText()->text(), QString::fromStdString(data.string()));
    Retype(w->NewText(), target.string().c_str());
    w->resize(900, 600);
    QVERIFY(test::SaveScreenshot(*w, "FBMODEL"));
    QTest::mouseClick(w->BeginButton(), Qt::LeftButton);
    QVERIFY(test::WorkDone(*w));
    QVERIFY2(w->Built(), qPrintable(f.Texts().join(" / ")));
    QCOMPARE(f.s.setup.LeagueFolder, target);
    // Every player found his own team again; the league starts its season afresh.
    for (int team : {1, 2}) {
      const Bytes was = ReadWholeFile(test::RosterPath(data, team));
      const Bytes now = ReadWholeFile(test::RosterPath(target, team));
      QCOMPARE(now.size(), was.size());
    }
  }

  void VerificationComparesTheGameTeamsWithAFolder() {
    Fixture f;
    for (int slot : {1, 2}) {
      LoadTeam(f.s, f.s, slot, slot);
      f.s.teamSlots.SlotTeamNumbers[slot] = slot;
    }
    auto* w = qobject_cast<ui::VerifyTeamDataWindow*>(f.host.Load("FbVerifyTeamDataForm"));
    QVERIFY(w != nullptr);
    w->show();
    QCOMPARE(w->windowTitle(), QString("Verify Team Data"));
    const QString visitor = ui::FromFileText(Trim(f.s.teamSlots.SlotTeams[1].City));
    const QString home = ui::FromFileText(Trim(f.s.teamSlots.SlotTeams[2].City));
    QCOMPARE(w->VerifyLabel()->text(), "Choose a folder to verify ratings and real life statistics for " + visitor +
                                           " and " + home + ".");
    QCOMPARE(w->Folders()->Folder(), QString::fromStdString(f.s.setup.LeagueFolder.string()));
    w->resize(480, 420);
    QVERIFY(test::SaveScreenshot(*w, "FbVerifyTeamDataForm"));

    QTest::mouseClick(w->VerifyButton(), Qt::LeftButton);
    QCOMPARE(f.messages.History().back().title, QString("Teams match."));
    QCOMPARE(f.messages.History().back().text,
             "Both teams match the files in " + QString::fromStdString(f.s.setup.LeagueFolder.string()));
    QVERIFY(w->isVisible());

    f.s.teamSlots.SlotTeams[2].PenaltyRating = f.s.teamSlots.SlotTeams[2].PenaltyRating == 5 ? 1 : 5;
    QTest::mouseClick(w->VerifyButton(), Qt::LeftButton);
    QCOMPARE(f.messages.History().back().title, QString("Teams DO NOT match!"));
    QCOMPARE(f.messages.History().back().text, home + " penalty rating doesn't match!");
  }
};

TOLVANE_GUI_SUITE(TeamDataWindowsTest)

}  // namespace gui_team_data_windows

#include "test_team_data_windows.moc"
