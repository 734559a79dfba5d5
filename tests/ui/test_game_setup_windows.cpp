// The set-up windows of a game, offscreen, driven as a user drives them: from the main
// menu's "&Play" menu through the team window and the preferences to a finished instant
// game between two computer coaches; a human coach's toss and the stop before the game
// window; the team window's refusals and its close box; the message box that waits or
// closes itself; the coin toss's defer; the stadium editor's add, room and save check.
// Every window is saved as a picture under the build folder's screenshots.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/game/game_setup.hpp"
#include "core/season/sample_league.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "support/window_controls.hpp"
#include "ui/common/waits.hpp"
#include "ui/game/coin_toss_window.hpp"
#include "ui/game/game_message_box.hpp"
#include "ui/game/game_setup_window.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/game/game_teams_window.hpp"
#include "ui/game/park_form.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_game_setup_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// The program on a sample league of four teams, with the set-up windows and a modal
// script that hands each window to the step the test gives for its form.
struct Program {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::OpenSampleLeague(dir.path(), 4, 3);
  QWidget owner;
  ui::WindowHost host{&owner};
  std::unique_ptr<ui::MainMenuWindow> menu;
  std::unique_ptr<ui::GameSetupWindows> setup;
  std::map<QString, std::function<void(QWidget*)>> steps;
  std::vector<QString> opened;

  Program() {
    SaveSetup(*state);  // the sample league is the current one at the next start
    menu = std::make_unique<ui::MainMenuWindow>(*state, &host);
    setup = std::make_unique<ui::GameSetupWindows>(*state, host, menu->Messages());
    menu->RefreshCommands();
    menu->Messages().SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
    host.SetModalScript([this](QWidget* w) {
      opened.push_back(w->objectName());
      auto step = steps.find(w->objectName());
      if (step != steps.end()) step->second(w);
      // A toss window left open by a step has no close box: its winner receives.
      if (w->isVisible() && w->objectName() == "COINTOSS") w->findChild<QAbstractButton*>("RECEIVECommand")->click();
      if (w->isVisible()) w->close();
    });
  }
  bool Start() {
    if (!menu->RunStartup()) return false;
    menu->show();
    menu->Form_Activate();
    return true;
  }
  QStringList MessageTexts() const {
    QStringList out;
    for (const ui::MessageRequest& r : menu->Messages().History()) out << r.text;
    return out;
  }
};

using test::Child;
using test::Click;

// Presses the row of team `team` in its list of the first page, then the visitor or home
// button; returns the team the window took.
int ChooseTeam(QWidget* w, int team, const char* button) {
  for (int list = 1; list <= kTeamLists; ++list)
    for (int row = 0; row < TeamListRows(0, list); ++row) {
      if (TeamAtRow(0, list, row) != team) continue;
      QListWidget* teams = Child<QListWidget>(w, qPrintable(QString("TeamList%1").arg(list)));
      QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(teams->item(row)).center());
      Click(w, button);
      auto* window = static_cast<ui::GameTeamsWindow*>(w);
      return QString(button) == "Command1" ? window->VisitorChoice() : window->HomeChoice();
    }
  return 0;
}

}  // namespace

class TestGameSetupWindows : public QObject {
  Q_OBJECT

 private slots:
  void init() { ui::SetProgramClock(&clock_); }
  void cleanup() { ui::SetProgramClock(nullptr); }

  void PlayMenuToAFinishedInstantComputerGame() {
    Program p;
    QVERIFY(p.Start());
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
    QVERIFY(p.menu->Command("PARKS")->isEnabled());
    QVERIFY(p.menu->Command("GAMEPREFERENCES")->isEnabled());
    const std::vector<int> teams = SampleTeamNumbers(4);
    const std::string visitorName = TrimRight(p.state->league.TeamCities[teams[0]]);

    p.steps["GAMETEAMS"] = [&](QWidget* w) {
      QCOMPARE(Child<QListWidget>(w, "TeamList1")->count(), 8);
      QCOMPARE(Child<QListWidget>(w, "TeamList1")->item(teams[0] - 1)->text(), QString::fromStdString(visitorName));
      QVERIFY(Child<QRadioButton>(w, "Option2")->isChecked());
      // Nothing chosen yet, then the same team twice.
      Click(w, "Command4");
      QCOMPARE(ChooseTeam(w, teams[0], "Command1"), teams[0]);
      QCOMPARE(ChooseTeam(w, teams[0], "Command2"), teams[0]);
      Click(w, "Command4");
      QVERIFY(w->isVisible());
      QCOMPARE(ChooseTeam(w, teams[1], "Command2"), teams[1]);
      QVERIFY(Child<QPushButton>(w, "Command1")->text() != "&Visitor");
      QVERIFY(test::SaveScreenshot(*w, "GAMETEAMS"));
      // The other page shows the divisions 10 to 18, and back.
      Child<QTabBar>(w, "SSTab1")->setCurrentIndex(1);
      QCOMPARE(Child<QListWidget>(w, "TeamList1")->count(), 12);
      QVERIFY(test::SaveScreenshot(*w, "GAMETEAMS-page2"));
      Child<QTabBar>(w, "SSTab1")->setCurrentIndex(0);
      Click(w, "Command4");
    };
    p.steps["GAMESETUP"] = [&](QWidget* w) {
      QVERIFY(Child<QWidget>(w, "VisitorFrame")->isEnabled());
      QVERIFY(Child<QWidget>(w, "Frame7")->isVisible());
      QVERIFY(Child<QLabel>(w, "TEMPLABEL")->text().startsWith("Temp: "));
      QVERIFY(Child<QLabel>(w, "WINDLABEL")->text().startsWith("Wind: "));
      QVERIFY(Child<QLabel>(w, "PRECIPLABEL")->text().startsWith("Precip: "));
      QVERIFY(!Child<QLabel>(w, "SPREADLABEL")->text().isEmpty());
      QVERIFY(Child<QListWidget>(w, "List1")->count() >= 2);
      QVERIFY(Child<QGroupBox>(w, "Frame7")->title().endsWith(" won the toss"));
      Click(w, "VISITORCOMPUTER");
      Click(w, "HOMECOMPUTER");
      Click(w, "INSTANTOPTION");
      QVERIFY(test::SaveScreenshot(*w, "GAMESETUP"));
      Click(w, "Command2");
    };
    p.menu->Command("EXHIBITION")->trigger();

    const QStringList texts = p.MessageTexts();
    QCOMPARE(texts.value(0), QString("You must select two teams for a game!"));
    QCOMPARE(texts.value(1), QString("Visiting and Home teams must be different!"));
    // No toss window and no stop; the final score is told to the window that started it.
    QCOMPARE(texts.size(), 3);
    QCOMPARE(p.opened, (std::vector<QString>{"GAMETEAMS", "GAMESETUP"}));
    auto* teamWindow = static_cast<ui::GameTeamsWindow*>(p.host.Find("GAMETEAMS"));
    const InstantGameOutcome& instant = teamWindow->LastInstantGame();
    QVERIFY(instant.Played);
    QCOMPARE(texts.value(2), QString::fromStdString("Final: " + instant.VisitorCity + " " +
                                                    std::to_string(instant.VisitorPoints) + ", " + instant.HomeCity +
                                                    " " + std::to_string(instant.HomePoints)));
    QVERIFY(!instant.VisitorCity.empty() && !instant.HomeCity.empty());
    QCOMPARE(p.state->teamSlots.SlotTeamNumbers[1], teams[0]);
    QCOMPARE(p.state->teamSlots.SlotTeamNumbers[2], teams[1]);
    QVERIFY(p.state->switches.GameOver);
    QVERIFY(!p.state->switches.GameInProgress);
    p.menu->Form_Activate();
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
    QVERIFY(test::SaveScreenshot(*p.menu, "MAINMENU-after-instant-game"));
  }

  void HumanCoachTossThenTheLaunchStopsBeforeTheGameWindow() {
    Program p;
    QVERIFY(p.Start());
    const std::vector<int> teams = SampleTeamNumbers(4);
    p.steps["GAMETEAMS"] = [&](QWidget* w) {
      QCOMPARE(ChooseTeam(w, teams[2], "Command1"), teams[2]);
      QCOMPARE(ChooseTeam(w, teams[3], "Command2"), teams[3]);
      Click(w, "Command4");
    };
    p.steps["GAMESETUP"] = [&](QWidget* w) {
      Click(w, "VISITORHUMAN");
      Click(w, "HOMEHUMAN");
      Click(w, "Command1");  // "&Cancel" before a new game acts as "&Ok"
    };
    p.steps["COINTOSS"] = [&](QWidget* w) {
      const int winner = p.state->flow.CoinTossWinnerSlot;
      QVERIFY(Child<QLabel>(w, "Label1")->text().endsWith(" has won the toss."));
      QVERIFY(test::SaveScreenshot(*w, "COINTOSS"));
      Click(w, "KICKCommand");
      QVERIFY(!w->isVisible());
      QCOMPARE(p.state->situation.DefenseSlot, winner);
      QCOMPARE(p.state->flow.OpeningReceiverSlot, winner);
    };
    p.menu->Command("EXHIBITION")->trigger();
    QCOMPARE(p.opened, (std::vector<QString>{"GAMETEAMS", "GAMESETUP", "COINTOSS"}));
    QCOMPARE(p.MessageTexts().size(), 1);
    QVERIFY(p.MessageTexts()[0].contains("game window is not part of the program yet"));
    QVERIFY(!p.state->switches.GameInProgress);
    p.menu->Form_Activate();
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
  }

  void TeamWindowCloseBoxCancelsAndEachShowingStartsAfresh() {
    Program p;
    QVERIFY(p.Start());
    int showings = 0;
    p.steps["GAMETEAMS"] = [&](QWidget* w) {
      auto* teams = static_cast<ui::GameTeamsWindow*>(w);
      QCOMPARE(teams->VisitorChoice(), 0);
      QCOMPARE(Child<QPushButton>(w, "Command1")->text(), QString("&Visitor"));
      if (showings++ == 0) QCOMPARE(ChooseTeam(w, SampleTeamNumbers(4)[0], "Command1"), SampleTeamNumbers(4)[0]);
      QVERIFY(p.state->switches.GameInProgress);
      w->close();
    };
    p.menu->Command("League")->trigger();
    QVERIFY(!p.state->switches.GameInProgress);
    QVERIFY(p.state->switches.RefreshNews);
    p.menu->Form_Activate();
    QVERIFY(p.menu->Command("League")->isEnabled());
    p.menu->Command("League")->trigger();
    QCOMPARE(showings, 2);
  }

  void MessageBoxWaitsForAHumanAndClosesItselfForComputers() {
    Program p;
    QVERIFY(p.Start());
    ProgramState& s = *p.state;
    s.situation.CoachTypes[1] = CoachKind::Human;
    s.situation.CoachTypes[2] = CoachKind::Computer;
    bool waited = false;
    p.steps["MSGZORL"] = [&](QWidget* w) {
      waited = true;
      QVERIFY(Child<QPushButton>(w, "Command1")->isVisible());
      QCOMPARE(w->windowTitle(), QString("END OF THE 1ST HALF."));
      QVERIFY(test::SaveScreenshot(*w, "MSGZORL"));
      QTest::keyClick(w, Qt::Key_O);
      QVERIFY(!w->isVisible());
    };
    s.decisions->GameMessage(s, "End Of The 1st Half.");
    QVERIFY(waited);
    QCOMPARE(s.flow.GameMessageText, std::string("End Of The 1st Half."));

    // Two computer coaches: no button, and it closes itself after its pause.
    s.situation.CoachTypes[1] = CoachKind::Computer;
    s.setup.PbpSpeed = 5;
    p.steps["MSGZORL"] = [&](QWidget* w) { QVERIFY(!Child<QPushButton>(w, "Command1")->isVisible()); };
    p.host.SetModalScript([&](QWidget* w) { p.steps["MSGZORL"](w); });  // no closing by the test
    const std::size_t pauses = clock_.Pauses().size();
    s.decisions->GameMessage(s, "Alphaville has won the toss and will receive.");
    QVERIFY(!p.host.Find("MSGZORL")->isVisible());
    QCOMPARE(clock_.Pauses().size(), pauses + 1);
    QCOMPARE(clock_.Pauses().back(), ui::Milliseconds(2250));
  }

  void CoinTossDeferHandsTheChoiceOverAndIsHiddenInNetworkGames() {
    Program p;
    QVERIFY(p.Start());
    ProgramState& s = *p.state;
    test::LoadLeagueTeam(s, 1, 1);
    test::LoadLeagueTeam(s, 2, 2);
    s.rules.LeagueType = LeagueKind::College;
    s.flow.CoinTossWinnerSlot = s.flow.TossChooserSlot = 2;
    s.flow.TossLoserSlot = s.flow.SecondHalfChooserSlot = 1;
    s.flow.CoinTossShown = 0;
    p.steps["COINTOSS"] = [&](QWidget* w) {
      auto* toss = static_cast<ui::CoinTossWindow*>(w);
      QVERIFY(toss->DeferButton()->isVisible());
      Click(w, "DEFERCommand");
      QVERIFY(w->isVisible());
      QVERIFY(!toss->DeferButton()->isVisible());
      QVERIFY(Child<QLabel>(w, "Label1")->text().endsWith(" make the 1st half choice."));
      QVERIFY(test::SaveScreenshot(*w, "COINTOSS-deferred"));
      Click(w, "RECEIVECommand");
    };
    s.decisions->CoinToss(s);
    QCOMPARE(s.situation.OffenseSlot, 1);
    QCOMPARE(s.flow.SecondHalfChooserSlot, 2);
    QCOMPARE(s.flow.OpeningKickerSlot, 2);

    // A network game of the same league: no defer.
    s.flow.CoinTossShown = 0;
    s.flow.TossChooserSlot = 2;
    s.switches.InternetHost = true;
    s.switches.HostSlot = 2;
    p.steps["COINTOSS"] = [&](QWidget* w) {
      QVERIFY(!static_cast<ui::CoinTossWindow*>(w)->DeferButton()->isVisible());
      Click(w, "RECEIVECommand");
    };
    s.decisions->CoinToss(s);
    QCOMPARE(s.situation.OffenseSlot, 2);

    // The host's window waits for its client's choice: its own buttons do nothing, a
    // defer is no choice, and the client's Kick closes it.
    s.flow.CoinTossShown = 0;
    s.flow.CoinTossWinnerSlot = s.flow.TossChooserSlot = 1;
    s.switches.ClientSlot = 1;
    s.switches.GameStarted = false;
    p.steps["COINTOSS"] = [&](QWidget* w) {
      auto* toss = static_cast<ui::CoinTossWindow*>(w);
      QVERIFY(!Child<QLabel>(w, "CoinShape")->property("green").toBool());
      Click(w, "RECEIVECommand");
      QVERIFY(w->isVisible());
      QVERIFY(!toss->PeerChoice(TossChoice::Defer));
      QVERIFY(w->isVisible());
      QVERIFY(test::SaveScreenshot(*w, "COINTOSS-waiting-for-client"));
      QVERIFY(toss->PeerChoice(TossChoice::Kick));
      QVERIFY(!w->isVisible());
      QVERIFY(!toss->PeerChoice(TossChoice::Receive));  // once only
    };
    s.decisions->CoinToss(s);
    QCOMPARE(s.situation.OffenseSlot, 2);

    // The client's own window: green while its team chooses.
    s.flow.CoinTossShown = 0;
    s.switches.InternetHost = false;
    s.switches.InternetClient = true;
    s.switches.ClientSlot = 2;
    s.switches.HostSlot = 1;
    s.flow.CoinTossWinnerSlot = s.flow.TossChooserSlot = 2;
    p.steps["COINTOSS"] = [&](QWidget* w) {
      QVERIFY(Child<QLabel>(w, "CoinShape")->property("green").toBool());
      QVERIFY(!static_cast<ui::CoinTossWindow*>(w)->PeerChoice(TossChoice::Receive));  // its own team chooses
      QVERIFY(test::SaveScreenshot(*w, "COINTOSS-client"));
      Click(w, "KICKCommand");
    };
    s.decisions->CoinToss(s);
    QCOMPARE(s.situation.DefenseSlot, 2);
    s.switches.InternetClient = false;
    s.switches.ClientSlot = 0;
    s.switches.HostSlot = 0;
  }

  void StadiumEditorAddsSavesAndRefusesWhatWouldStopTheProgram() {
    Program p;
    QVERIFY(p.Start());
    ProgramState& s = *p.state;
    const int before = s.league.StadiumCount;
    p.steps["PARKFORM"] = [&](QWidget* w) {
      QCOMPARE(Child<QListWidget>(w, "PARKLIST")->count(), before + 1);
      QVERIFY(test::SaveScreenshot(*w, "PARKFORM"));
      Click(w, "Command3");
      QCOMPARE(Child<QLineEdit>(w, "STADIUMTEXT")->text(), QString("Noname"));
      Child<QLineEdit>(w, "STADIUMTEXT")->setText("Harbour Field");
      Click(w, "Command1");
      QVERIFY(!w->isVisible());
    };
    p.menu->Command("PARKS")->trigger();
    QCOMPARE(s.league.StadiumCount, before + 1);
    QCOMPARE(TrimRight(s.league.Stadiums[before + 1].StadiumName), std::string("Harbour Field"));
    QVERIFY(LoadParks(s));
    QCOMPARE(s.league.StadiumCount, before + 1);

    // Renaming the program's own stadium is refused; the window stays for another try.
    int own = 0;
    for (int k = 1; k <= s.league.StadiumCount; ++k)
      if (s.league.Stadiums[k].StadiumName.rfind(kMarkerStadium, 0) == 0) own = k;
    QVERIFY(own > 0);
    p.steps["PARKFORM"] = [&](QWidget* w) {
      auto* form = static_cast<ui::ParkForm*>(w);
      const std::vector<int> order = StadiumListOrder(s.league);
      for (std::size_t i = 1; i < order.size(); ++i)
        if (order[i] == own) Child<QListWidget>(w, "PARKLIST")->setCurrentRow(static_cast<int>(i));
      QCOMPARE(form->EditedPark(), own);
      Child<QLineEdit>(w, "STADIUMTEXT")->setText("Somewhere Else");
      Click(w, "Command1");
      QVERIFY(w->isVisible());
      Click(w, "Command2");  // cancel: nothing kept
    };
    p.menu->Messages().ClearHistory();
    p.menu->Command("PARKS")->trigger();
    QCOMPARE(p.MessageTexts().size(), 1);
    QVERIFY(p.MessageTexts()[0].contains("cannot be saved"));
    QVERIFY(LoadParks(s));

    // A full table takes no new stadium.
    s.league.Stadiums.resize(kMaxStadiums);
    s.league.StadiumCount = kMaxStadiums;
    p.steps["PARKFORM"] = [&](QWidget* w) {
      Click(w, "Command3");
      QCOMPARE(s.league.StadiumCount, kMaxStadiums);
    };
    p.menu->Messages().ClearHistory();
    p.menu->Command("PARKS")->trigger();
    QVERIFY(p.MessageTexts().value(0).contains("full"));
  }

  void PreferencesWithNoGameStoreAndChangeNoGame() {
    Program p;
    QVERIFY(p.Start());
    p.steps["GAMESETUP"] = [&](QWidget* w) {
      QVERIFY(!Child<QWidget>(w, "VisitorFrame")->isEnabled());
      auto* offense = Child<QComboBox>(w, "OffenseList");
      offense->setCurrentIndex(15);
      Q_EMIT offense->activated(15);
      QCOMPARE(offense->currentText(), QString("20 seconds"));
      QVERIFY(test::SaveScreenshot(*w, "GAMESETUP-preferences"));
      Click(w, "Command2");
    };
    p.menu->Command("GAMEPREFERENCES")->trigger();
    QCOMPARE(p.state->setup.Settings.OffensePlayClock, 15);
    QVERIFY(!p.state->switches.GameInProgress);
  }

 private:
  ui::ManualClock clock_;
};

TOLVANE_GUI_SUITE(TestGameSetupWindows)

}  // namespace gui_game_setup_windows

#include "test_game_setup_windows.moc"
