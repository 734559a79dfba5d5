// The playoff window: seeding and its refusal, the pairings for every number of teams in
// a half, the better seed at home in the middle rounds only, the captions, starting a
// game, clearing and leaving; and a season played from the autoplay window by the engine,
// then its playoffs to a champion.
#include <QApplication>
#include <QScreen>
#include <QtTest>
#include <map>
#include <memory>
#include <set>

#include "core/data/season_files.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/season/league_teams.hpp"
#include "support/gui_suite.hpp"
#include "support/window_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/season/autoplay_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/season/playoff_window.hpp"
#include "ui/season/season_windows.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_playoff_window {

using namespace tolvane;

namespace {

struct Fixture {
  test::SampleLeague league;
  ProgramState& s = *league.state;
  ui::MessageService messages;
  QWidget owner;
  ui::WindowHost host{&owner};
  std::unique_ptr<ui::PlayoffWindow> window;

  explicit Fixture(int teams = 4) : league(teams, 3) {
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    s.messages = &messages;
    // Names for sixteen teams: enough for two full halves.
    for (int n = teams + 1; n <= 16; ++n) s.league.TeamCities[n] = "Extra City " + std::to_string(n);
  }
  ~Fixture() { s.messages = &s.silentMessages; }
  void Open() {
    window = std::make_unique<ui::PlayoffWindow>(s, &host);
    window->show();
  }
  QStringList Texts() {
    QStringList t;
    for (const auto& m : messages.History()) t << m.text;
    return t;
  }
  // Seeds a team through its list, as a click on the team's name does.
  void Seed(int seed, int team) { window->TeamList_Click(seed, window->ItemOfTeam(team)); }
  std::set<int> Games() {
    std::set<int> games;
    for (int g = 1; g <= kPlayoffGames; ++g)
      if (window->GameCommand(g)->isEnabled()) games.insert(g);
    return games;
  }
  QString Caption(int g) { return window->GameCommand(g)->text(); }
  QString Name9(int team) { return QString::fromStdString(CityName(s, team)).left(9); }
};

}  // namespace

class PlayoffWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void PairingsForEveryNumberOfTeams() {
    // The games that get teams, by the number of seeded teams in the half.
    const std::map<int, std::set<int>> first = {{1, {15}},        {2, {13}},          {3, {13, 9}},
                                                {4, {9, 10}},     {5, {9, 2, 10}},    {6, {9, 2, 10, 3}},
                                                {7, {9, 2, 3, 4}}, {8, {1, 2, 3, 4}}};
    const std::map<int, std::set<int>> second = {{1, {15}},         {2, {14}},          {3, {14, 11}},
                                                 {4, {11, 12}},     {5, {11, 6, 12}},   {6, {11, 6, 12, 7}},
                                                 {7, {11, 6, 7, 8}}, {8, {5, 6, 7, 8}}};
    Fixture f;
    f.Open();
    for (int n = 1; n <= 8; ++n) {
      const int m = 9 - n;  // every split of sixteen teams over the two halves
      f.window->Command2_Click();
      for (int k = 1; k <= n; ++k) f.Seed(k, k);
      for (int k = 1; k <= m; ++k) f.Seed(8 + k, 8 + k);
      f.window->PairingsCommand_Click();
      std::set<int> expected = first.at(n);
      expected.insert(second.at(m).begin(), second.at(m).end());
      QCOMPARE(f.Games(), expected);
    }
    QVERIFY(f.Texts().isEmpty() || f.Texts() == QStringList(f.Texts().size(), "Clear all seedings and pairings?"));

    // Four a half: seed 4 visits seed 1, seed 3 visits seed 2; the rest show "No Game".
    f.window->Command2_Click();
    for (int k = 1; k <= 4; ++k) f.Seed(k, k), f.Seed(8 + k, 8 + k);
    f.window->PairingsCommand_Click();
    QCOMPARE(f.Caption(9), f.Name9(4) + " @ " + f.Name9(1));
    QCOMPARE(f.Caption(10), f.Name9(3) + " @ " + f.Name9(2));
    QCOMPARE(f.Caption(12), f.Name9(11) + " @ " + f.Name9(10));
    QCOMPARE(f.Caption(1), QString("No Game"));
    QCOMPARE(f.Caption(15), QString("No Game"));
    test::SaveScreenshot(*f.window, "playoffs_paired");
    // The frame within the screen and within 1024 by 768; the whole bracket and all sixteen
    // seeds fit 1024 pixels without scrolling.
    const QRect room = f.window->screen()->availableGeometry();
    QVERIFY(room.contains(f.window->frameGeometry()));
    QVERIFY(f.window->frameGeometry().width() <= 1024 && f.window->frameGeometry().height() <= 768);
    auto* bracket = f.window->findChild<QWidget*>("BracketPanel");
    QVERIFY(bracket->sizeHint().width() + 20 <= 1024);
    QVERIFY(f.window->minimumSizeHint().width() <= 1024 && f.window->minimumSizeHint().height() <= 768);
    f.window->resize(1010, 730);
    for (int g = 1; g <= kPlayoffGames; ++g)
      QVERIFY(f.window->GameCommand(g)->visibleRegion().boundingRect().width() == f.window->GameCommand(g)->width());
    for (int seed = 1; seed <= kPlayoffSeeds; ++seed) {
      QWidget* list = f.window->findChild<QWidget*>(QString("TeamList%1").arg(seed));
      QVERIFY(f.window->rect().contains(QRect(list->mapTo(f.window.get(), QPoint(0, 0)), list->size())));
    }
    test::SaveScreenshot(*f.window, "playoffs_1010x730");
  }

  void BetterSeedAtHomeAndCaptions() {
    Fixture f;
    f.Open();
    for (int k = 1; k <= 8; ++k) f.Seed(k, k);
    f.Seed(9, 9);
    PlayoffsRecord& b = f.s.league.PlayoffBracket;
    // Entered the wrong way round: the middle rounds turn, the first round and the final stay.
    b.HomeTeams[9] = 4, b.VisitorTeams[9] = 1;
    b.HomeTeams[13] = 3, b.VisitorTeams[13] = 2;
    b.HomeTeams[1] = 8, b.VisitorTeams[1] = 1;
    b.HomeTeams[15] = 9, b.VisitorTeams[15] = 1;
    f.window->DisplayGames();
    QCOMPARE(int(b.HomeTeams[9]), 1);
    QCOMPARE(int(b.HomeTeams[13]), 2);
    QCOMPARE(int(b.HomeTeams[1]), 8);
    QCOMPARE(int(b.HomeTeams[15]), 9);
    QCOMPARE(f.Caption(1), f.Name9(1) + " @ " + f.Name9(8));

    // A played game shows both scores; a game with one team shows that team.
    b.VisitorScores[1] = 21, b.HomeScores[1] = 17, b.Winners[1] = 1;
    b.HomeTeams[2] = 5, b.VisitorTeams[2] = 0;
    f.window->DisplayGames();
    QCOMPARE(f.Caption(1), f.Name9(1) + " 21 " + f.Name9(8) + " 17");
    QCOMPARE(f.Caption(2), f.Name9(5));
    QVERIFY(f.window->GameCommand(2)->isEnabled());

    // Refusals: a played game, a game with one team, pairings once a game has a winner.
    f.window->GameCommand_Click(1);
    f.window->GameCommand_Click(2);
    f.window->PairingsCommand_Click();
    QCOMPARE(f.Texts(), (QStringList{"This game has been played!", "TOnly one team is listed for this game!",
                                     "The playoffs have already started!"}));
    for (const auto& m : f.messages.History()) QCOMPARE(m.title, m.text);
  }

  // On a linked host a playoff game goes through the choice of the caller's team first.
  void ALinkedHostOffersTheCallerATeamFirst() {
    Fixture f;
    f.Open();
    f.Seed(1, 1);
    f.Seed(9, 2);
    f.window->PairingsCommand_Click();
    QCOMPARE(f.Games(), std::set<int>{15});
    QStringList opened;
    test::StandInForms(f.host, {"FBINTERNETCALL", "GAMESETUP", "GAMEFORM"}, opened);
    f.s.switches.InternetHost = true;
    f.window->GameCommand_Click(15);
    QCOMPARE(opened, (QStringList{"FBINTERNETCALL", "GAMESETUP"}));
    QCOMPARE(f.host.Openings().back().form, QString("GAMEFORM"));
    QVERIFY(f.Texts().isEmpty());
  }

  void SeedingRefusals() {
    Fixture f;
    f.Open();
    f.Seed(3, 1);  // seed 2 is empty
    QCOMPARE(int(f.s.league.PlayoffBracket.Seeds[3]), 0);
    QCOMPARE(f.window->TeamList(3)->currentIndex(), -1);
    f.Seed(9, 2);  // the second half can start on its own
    QCOMPARE(int(f.s.league.PlayoffBracket.Seeds[9]), 2);
    f.window->PairingsCommand_Click();  // seed 1 empty
    f.Seed(1, 2);                       // a team seeded twice
    f.window->PairingsCommand_Click();
    QCOMPARE(f.Texts(), (QStringList{"The higher seed must be selected first!",
                                     "Both brackets must have at least one team!", "A team may only be seeded once!"}));
    // Seeds are saved at once: a fresh window shows them.
    f.Seed(1, 1);
    f.window.reset();
    f.s.league.PlayoffBracket = PlayoffsRecord{};
    f.Open();
    QCOMPARE(f.window->TeamList(1)->currentText().toStdString(), CityName(f.s, 1));
    QCOMPARE(f.window->TeamList(9)->currentText().toStdString(), CityName(f.s, 2));
    QCOMPARE(f.window->TeamList(1)->itemText(0), QString());
    QCOMPARE(f.window->TeamList(1)->count(), 17);

    // A single team in each half goes to the championship: home from the first half.
    f.window->PairingsCommand_Click();
    QCOMPARE(f.Games(), std::set<int>{15});
    QCOMPARE(f.Caption(15), f.Name9(2) + " @ " + f.Name9(1));
    // Without the game windows the game is not started.
    f.messages.ClearHistory();
    f.window->GameCommand_Click(15);
    QVERIFY(f.Texts()[0].contains("needs the game window"));
    QVERIFY(!f.s.switches.GameInProgress);
    QVERIFY(f.window->isVisible());

    // Exit saves the pairings and the "Update Stats" box; the close box drops them.
    f.window->UpdateCheck()->setChecked(false);
    f.window->Button("Command1")->click();
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.s.switches.RefreshNews);
    League fresh;
    fresh.setup.LeagueFolder = f.s.setup.LeagueFolder;
    LoadPlayoffs(fresh);
    QCOMPARE(int(fresh.league.PlayoffBracket.HomeTeams[15]), 1);
    QCOMPARE(int(fresh.league.PlayoffBracket.KeepSeasonStats), 0);
    f.window->show();
    f.window->Command2_Click();
    QCOMPARE(f.Games(), std::set<int>{});
    f.window->UpdateCheck()->setChecked(true);
    f.window->close();
    QCOMPARE(int(f.s.league.PlayoffBracket.HomeTeams[15]), 1);
    LoadPlayoffs(fresh);
    QCOMPARE(int(fresh.league.PlayoffBracket.KeepSeasonStats), 0);
    QVERIFY(!f.s.switches.PlayoffGame);
  }

  void MainMenuCommandsOpenTheSeasonWindows() {
    Fixture f;
    ui::MainMenuWindow menu(f.s, &f.host);
    for (const char* c : {"SCHEDULELEAGUE", "AUTOPLAYGAME", "PLAYOFFMENU"}) QVERIFY(!menu.Command(c)->isEnabled());
    RegisterSeasonWindows(f.host, f.s);
    menu.RefreshCommands();
    const std::map<QString, QString> forms = {
        {"SCHEDULELEAGUE", "SCHEDULEMENU"}, {"AUTOPLAYGAME", "AUTOPLAYSKED"}, {"PLAYOFFMENU", "FBPLAYOFFS"}};
    QStringList opened;
    f.host.SetModalScript([&](QWidget* w) {
      opened << w->objectName();
      w->hide();
    });
    for (const auto& [command, form] : forms) {
      QVERIFY(menu.Command(command)->isEnabled());
      menu.Command(command)->trigger();
    }
    opened.sort();
    QCOMPARE(opened, (QStringList{"AUTOPLAYSKED", "FBPLAYOFFS", "SCHEDULEMENU"}));
  }

  void SeasonThenPlayoffsToAChampion() {
    Fixture f;
    EngineRoutines engine;
    f.s.setup.ComputerGameSpeed = GameSpeed::Instant;
    f.s.leagueRng.SetFixedSeed(true);
    RegisterSeasonWindows(f.host, f.s);

    // The season, from the autoplay window on its own clock.
    auto* autoplay = static_cast<ui::AutoplayWindow*>(f.host.Load("AUTOPLAYSKED"));
    QVERIFY(autoplay != nullptr);
    autoplay->show();
    autoplay->Button("Command3")->click();
    autoplay->Button("Command7")->click();
    QTRY_VERIFY_WITH_TIMEOUT(autoplay->LastStep().outcome != AutoplayOutcome::GamePlayed, 100000);
    QCOMPARE(autoplay->LastStep().outcome, AutoplayOutcome::AllPlayed);
    autoplay->Button("Command6")->click();

    // The playoffs: two teams a half. The game set-up stands in for the game windows and
    // plays each game to its end between computer coaches; the end of game enters it.
    int started = 0;
    f.host.Register("GAMESETUP", [](QWidget* parent) {
      auto* w = new QWidget(parent, Qt::Window);
      w->setObjectName("GAMESETUP");
      return w;
    });
    f.host.SetModalScript([&](QWidget* w) {
      ++started;
      ProgramState& s = f.s;
      s.playRoutines = &engine;
      s.situation.CoachTypes[1] = s.situation.CoachTypes[2] = CoachKind::Computer;
      ResetPlayFlags(s);
      s.situation.PlayCallMode = PlayPhase::Kickoff;
      InitAutoplayGame(s);
      s.switches.NoDisplayMode = true;
      s.switches.ComputerOnlyGame = true;
      SetPlaybox(s);
      s.playRoutines = nullptr;
      w->hide();
    });
    auto* playoffs = static_cast<ui::PlayoffWindow*>(f.host.Load("FBPLAYOFFS"));
    playoffs->show();
    playoffs->Command2_Click();
    for (int k = 0; k < 4; ++k)
      playoffs->TeamList_Click(k < 2 ? 1 + k : 9 + k - 2, playoffs->ItemOfTeam(k + 1));
    playoffs->PairingsCommand_Click();
    for (int game : {13, 14, 15}) {
      QVERIFY(playoffs->isVisible());
      playoffs->GameCommand_Click(game);
      QVERIFY(!playoffs->isVisible());
      QVERIFY(!f.s.switches.GameInProgress);
      playoffs->show();
    }
    QCOMPARE(started, 3);
    const int champion = PlayoffChampion(f.s.league.PlayoffBracket);
    QVERIFY(champion >= 1 && champion <= 4);
    const PlayoffsRecord& b = f.s.league.PlayoffBracket;
    QVERIFY(b.Winners[15] == b.Winners[13] || b.Winners[15] == b.Winners[14]);
    QCOMPARE(f.Texts(), (QStringList{"All requested games have been played.", "Clear all seedings and pairings?"}));
    QVERIFY(playoffs->GameCommand(15)->text().contains(" " + QString::number(b.HomeScores[15])));
    test::SaveScreenshot(*playoffs, "playoffs_champion");
  }
};

TOLVANE_GUI_SUITE(PlayoffWindowTest)

}  // namespace gui_playoff_window

#include "test_playoff_window.moc"
