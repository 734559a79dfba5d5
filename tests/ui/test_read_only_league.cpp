// A league the user may only read, opened by the desktop program as it starts: the main
// menu comes up with its standings, says once that the league is read-only, leaves the
// commands that would write to it disabled (the play commands, the league tools, the team
// menu's changes, the roster's save) and writes nothing. The permissions must be real ones:
// root, who may write anywhere, runs this program as an unprivileged user (the test's
// command does that); run as root it skips.
#include <unistd.h>

#include <QAction>
#include <QtTest>
#include <filesystem>
#include <map>

#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/narration/phrases.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "ui/common/message_service.hpp"
#include "ui/league/league_windows.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/season/season_windows.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/team_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_read_only_league {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Every file and folder under `root`, with the contents of each file.
std::map<std::string, Bytes> Snapshot(const fs::path& root) {
  std::map<std::string, Bytes> files;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string name = fs::relative(e.path(), root).string();
    files[name] = e.is_regular_file() ? ReadWholeFile(e.path()) : Bytes{};
  }
  return files;
}

void MakeReadOnly(const fs::path& root) {
  for (const auto& e : fs::recursive_directory_iterator(root))
    fs::permissions(e.path(),
                    e.is_directory() ? fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec
                                     : fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
}

void MakeWritable(const fs::path& root) {
  std::error_code ec;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    fs::permissions(it->path(), fs::perms::owner_write | (it->is_directory() ? fs::perms::owner_exec : fs::perms::none),
                    fs::perm_options::add, ec);
}

// Gives the folder back to its owner when the test ends, however it ends, so it can go.
struct WritableAgain {
  fs::path root;
  ~WritableAgain() { MakeWritable(root); }
};

}  // namespace

class ReadOnlyLeagueTest : public QObject {
  Q_OBJECT
 private slots:
  void ReadOnlyLeagueOpensForViewing() {
    if (::geteuid() == 0)
      QSKIP("running as root, who may write anywhere; the test's command runs it as an unprivileged user");
    test::TempFolder dir;
    fs::path league;
    {
      auto made = test::OpenSampleLeague(dir.path(), 4, 3);
      league = made->setup.LeagueFolder;
      SaveSetup(*made);  // the preferences name it, as the sample league command leaves them
      LoadPlayByPlayText(*made);  // the phrase file an earlier start of the program made
    }
    const WritableAgain writableAgain{dir.path()};
    MakeReadOnly(dir.path());
    const auto before = Snapshot(dir.path());

    // A program that would write (the command line) is refused, naming the lock file.
    {
      auto state = std::make_unique<ProgramState>();
      state->setup.ProgramFolder = dir.path();
      ProgramLeagueHold hold("tolvane-cli");
      const PreferredLeague refused = HoldPreferredLeague(*state, hold);
      QVERIFY(!refused.viewOnly);
      QVERIFY2(refused.refusal.find("cannot be written") != std::string::npos &&
                   refused.refusal.find("LEAGUE.LCK") != std::string::npos,
               refused.refusal.c_str());
    }

    // The desktop program's start, as main() makes it.
    auto state = std::make_unique<ProgramState>();
    state->setup.ProgramFolder = dir.path();
    ProgramLeagueHold hold("tolvane");
    state->leagueHold = &hold;
    const PreferredLeague opened = HoldPreferredLeague(*state, hold, ReadOnlyLeague::View);
    QVERIFY2(opened.refusal.empty(), opened.refusal.c_str());
    QVERIFY(opened.viewOnly);
    QVERIFY2(fs::equivalent(opened.folder, league), (opened.folder.string() + " is not " + league.string()).c_str());
    {
      ui::MainMenuWindow window(*state);
      window.Messages().SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
      ui::RegisterSeasonWindows(window.Windows(), *state);
      ui::RegisterLeagueWindows(window.Windows(), *state);
      ui::RegisterTeamWindows(window.Windows(), *state, window.Messages());
      ui::RegisterReportWindows(window.Windows(), *state);
      window.RefreshCommands();
      QVERIFY(window.RunStartup());
      QVERIFY(ViewingOnly(*state));
      window.show();
      window.Form_Activate();
      window.Form_Activate();

      // Said once, with why.
      const auto& said = window.Messages().History();
      QStringList texts;
      for (const ui::MessageRequest& r : said) texts << r.title + ": " + r.text;
      QVERIFY2(said.size() == 1, qPrintable(texts.join("\n")));
      QCOMPARE(said[0].title, QString("Read-only league"));
      QVERIFY(said[0].text.contains("cannot be written") && said[0].text.contains("viewing only"));
      QVERIFY(window.findChild<QLabel*>("CurrentLabel")->text().endsWith("(read-only)"));
      QVERIFY(!window.NewsStandingsLines().empty());

      for (const char* control : {"AUTOPLAYGAME", "EXHIBITION", "LEAGUETOOLS", "SCHEDULELEAGUE", "RULES",
                                  "CAREERTOOLS", "IMPORTGAMES"})
        QVERIFY2(!window.Command(control)->isEnabled(), control);
      QVERIFY(!window.Button("Label5")->isEnabled());
      QVERIFY(!window.Button("LeagueToolsLabel")->isEnabled());
      for (const char* control : {"TEAMS", "STANDINGS", "ACTIVESEASON"})
        QVERIFY2(window.Command(control)->isEnabled(), control);
      QVERIFY(window.Button("Label3")->isEnabled());
      QVERIFY(test::SaveScreenshot(window, "read_only/MAINMENU_read_only"));

      // The team menu shows the teams and opens a roster; what would change them is off,
      // and the roster closes without a save.
      QStringList seen;
      window.Windows().SetModalScript([&](QWidget* w) {
        seen << w->objectName();
        if (auto* teams = qobject_cast<ui::TeamMenuWindow*>(w)) {
          for (const char* control : {"MODIFYTEAM", "CREATETEAM", "ERASETEAM", "RELOCATETEAM", "IMPORTCommand"})
            QVERIFY2(!teams->Button(control)->isEnabled(), control);
          QVERIFY(teams->LeagueNameBox()->isReadOnly());
          QVERIFY(teams->DivisionBox(1)->isReadOnly());
          teams->TeamList_Click(1, 0);
          teams->Button("TEAMROSTER")->click();
          teams->Button("EXITTEAMMENU")->click();
        } else if (auto* roster = qobject_cast<ui::RosterWindow*>(w)) {
          for (const char* control : {"ALTERTEAM", "CREATEPLAYER", "TRADEPLAYER", "RELEASEALLPLAYERS", "RESETALLSTATS",
                                      "PLAYERPHOTOS", "DEFAULTRATINGS"})
            QVERIFY2(!roster->Action(control)->isEnabled(), control);
          roster->PLAYGAME_Click();
        }
      });
      window.Command("TEAMS")->trigger();
      QCOMPARE(seen, (QStringList{"TEAMMENU", "ROSTERFORM"}));
      QCOMPARE(int(window.Messages().History().size()), 1);
    }
    QVERIFY2(Snapshot(dir.path()) == before, "the read-only league was written");
  }
};

TOLVANE_GUI_SUITE(ReadOnlyLeagueTest)

}  // namespace gui_read_only_league

#include "test_read_only_league.moc"
