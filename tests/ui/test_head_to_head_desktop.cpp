// A head-to-head game between the desktop program and tolvane-cli over loopback, each way
// round, played to its end with the same final score on both sides (the narration's pauses
// left out: the engine's silent waits):
//  - the desktop host against `join-game`, whose computer coach answers the toss, the
//    penalties, the challenges and the clock of its team while the host's game waits on
//    its own thread and the window thread goes on receiving;
//  - the desktop client against `host-game`, its calls made at the game window's buttons
//    and its decisions in its own windows (pictured on the way), the host's messages
//    handled on the game window's thread, the game-over window at the end, and the client's
//    league folder as it was.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPixmap>
#include <QLabel>
#include <QDir>
#include <thread>
#include <algorithm>
#include <functional>
#include <QProcess>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <set>
#include <QtTest>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "support/free_port.hpp"
#include "support/gui_suite.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/head_to_head_host.hpp"
#include "core/network/address_book.hpp"
#include "core/network/game_links.hpp"
#include "core/network/game_messages.hpp"
#include "core/network/game_setup_message.hpp"
#include "core/network/host_messages.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "ui/common/game_thread.hpp"
#include "ui/aftergame/after_game_windows.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/game/game_window.hpp"
#include "ui/network/internet_session.hpp"
#include "ui/network/network_windows.hpp"
#include "ui/season/autoplay_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/season/playoff_window.hpp"
#include "ui/season/season_windows.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_head_to_head_desktop {

using namespace tolvane;
using namespace tolvane::ui;

namespace {

std::string FinalScore(const Game& game) {
  const SlotState& t = game.teamSlots;
  return "Final: " + TrimRight(t.SlotTeams[1].City) + " " + std::to_string(game.situation.ScoreBySlot[1]) + ", " +
         TrimRight(t.SlotTeams[2].City) + " " + std::to_string(game.situation.ScoreBySlot[2]);
}


QString FolderArgument(const test::TempFolder& folder) { return QString::fromStdString(folder.path().string()); }

// tolvane-cli host-game of the league in `folder`, teams 1 and 2 with the caller at home,
// on a free loopback port; returns once it listens (the test fails when it does not).
void StartHost(QProcess& host, const test::TempFolder& folder, std::uint16_t port, const QStringList& more,
               QByteArray& out) {
  host.start(TOLVANE_CLI, QStringList{"--program", FolderArgument(folder), "host-game", "1", "2", "--client-slot", "2",
                                      "--seed", "5", "--port", QString::number(port), "--address", "127.0.0.1",
                                      "--wait", "60"} + more);
  QVERIFY(host.waitForStarted(10000));
  QTRY_VERIFY2_WITH_TIMEOUT((out += host.readAllStandardOutput()).contains("Listening on port"),
                            qPrintable(QString::fromLocal8Bit(out + host.readAllStandardError())), 20000);
}

// A decision window answered as a user would: the toss received, the penalty accepted, no
// challenge, the clock left alone; any other window closed.
void AnswerAsAUser(QWidget* w) {
  const QString form = w->objectName();
  const char* button = form == "COINTOSS"            ? "RECEIVECommand"
                       : form == "REFEREE"           ? "ACCEPT"
                       : form == "FBReplayChallenge" ? "CancelCommand"
                       : form == "CLOCKMANAGEMENT"   ? "CANCELCommand"
                                                     : nullptr;
  if (!w->isVisible()) return;
  // The penalty window's buttons answer once its foul is revealed.
  if (form == "REFEREE" && !w->findChild<QWidget*>("Label4")->isVisible()) {
    QTimer::singleShot(30, w, [w] { AnswerAsAUser(w); });
    return;
  }
  if (button != nullptr) {
    auto* b = w->findChild<QAbstractButton*>(button);
    if (b != nullptr && b->isVisible() && b->isEnabled()) b->click();
    return;
  }
  w->close();
}

// Every file under a folder with its bytes.
// A caller by hand on `client`: asked for its name by the host's session, it gives `name`,
// and the host's user accepts it in the open "FbInternetHost" window. What the host sent
// is kept in `got`.
void CallAndBeAccepted(QTcpSocket& client, InternetSession& session, WindowHost& windows, QByteArray& got,
                       const char* name) {
  client.connectToHost(QHostAddress::LocalHost, session.ListeningPort());
  QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).startsWith("ID-REQUEST"), 10000);
  client.write(QByteArray("HERE IS MY NAME").leftJustified(20, ' ') + QByteArray(name).leftJustified(25, ' '));
  QTRY_COMPARE_WITH_TIMEOUT(session.HostState(), HostLink::State::Named, 10000);
  windows.Find("FbInternetHost")->findChild<QPushButton*>("ACCEPTCommand")->click();
}

std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), folder).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The client's decisions and the pauses of its play display, passed on, each counted by
// where it was asked for: on a game thread, or elsewhere (the window thread).
struct ThreadCount {
  std::atomic<int> onGameThread{0};
  std::atomic<int> elsewhere{0};
  void Note() { ++(GameThread::Here() != nullptr ? onGameThread : elsewhere); }
};

class CountedDecisions : public GameDecisions {
 public:
  CountedDecisions(GameDecisions& inner, ThreadCount& count) : inner_(inner), count_(count) {}
  void CoinToss(Game& game) override {
    count_.Note();
    inner_.CoinToss(game);
  }
  void SecondHalfChoice(Game& game) override {
    count_.Note();
    inner_.SecondHalfChoice(game);
  }
  void PenaltyDecision(Game& game) override {
    count_.Note();
    inner_.PenaltyDecision(game);
  }
  bool ReplayChallenge(Game& game) override {
    count_.Note();
    return inner_.ReplayChallenge(game);
  }
  ClockAction ClockManagement(Game& game) override {
    count_.Note();
    return inner_.ClockManagement(game);
  }
  void GameMessage(Game& game, const std::string& text) override {
    count_.Note();
    inner_.GameMessage(game, text);
  }
  void TickerEntry(const std::string& score, const std::string& last, const std::string& time) override {
    inner_.TickerEntry(score, last, time);
  }

 private:
  GameDecisions& inner_;
  ThreadCount& count_;
};

class CountedWaits : public GameWaits {
 public:
  explicit CountedWaits(ThreadCount& count) : count_(count) {}
  void Pause(double) override { count_.Note(); }
  void Hourglass(bool) override {}

 private:
  ThreadCount& count_;
};

// Calls back on each change of a dynamic property of the widget it watches.
class PropertyWatch : public QObject {
 public:
  explicit PropertyWatch(std::function<void()> changed) : changed_(std::move(changed)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::DynamicPropertyChange) changed_();
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> changed_;
};

class HeadToHeadDesktopTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void theDesktopHostWaitsForTheCommandLineClientToTheEnd() {
    test::TempFolder hostFolder, clientFolder;
    std::unique_ptr<ProgramState> host = test::OpenSampleLeague(hostFolder.path(), 4, 3);
    test::OpenSampleLeague(clientFolder.path(), 4, 3).reset();
    ProgramState& h = *host;
    h.setup.Settings.ScreenName = "Host Hal";
    h.setup.PbpSpeed = 0;
    h.setup.Settings.ShowVideo = 0;
    h.setup.Settings.SoundEffects = 0;
    h.leagueRng.Seed(7);
    h.leagueRng.SetFixedSeed(true);

    // The host's own team is its computer's, without windows of its own.
    MainMenuWindow menu(h);
    menu.Messages().SetScript(AlwaysAnswer(QMessageBox::Ok));
    RegisterGameWindow(menu.Windows(), h, menu.Messages());
    InternetOptions options;
    options.port = 0;
    options.listenAddress = "127.0.0.1";
    InternetSession* session = RegisterNetworkWindows(menu.Windows(), h, menu.Messages(), options, &menu);
    // The host's own windows in the game (its computer's decisions, the quarters' notices)
    // are closed as a user would, a moment after they open.
    // The game-over window stands in by a plain dialog: the final score as it shows it.
    menu.Windows().Register("GAMEDONEFORM", [](QWidget* parent) {
      auto* w = new QDialog(parent);
      w->setObjectName("GAMEDONEFORM");
      return w;
    });
    std::string hostFinal;
    menu.Windows().SetModalScript([&](QWidget* w) {
      if (w->objectName() == "GAMEDONEFORM") hostFinal = FinalScore(h);
      QTimer::singleShot(30, w, [w] { AnswerAsAUser(w); });
    });
    menu.Windows().Open("FbInternetHost", Modality::Modeless);
    QVERIFY(session->ListeningPort() != 0);

    QProcess client;
    client.setProcessChannelMode(QProcess::SeparateChannels);
    client.start(TOLVANE_CLI, {"--program", QString::fromStdString(clientFolder.path().string()), "join-game",
                               "127.0.0.1", "--port", QString::number(session->ListeningPort()), "--seed", "11",
                               "--name", "Caller"});
    QVERIFY(client.waitForStarted(10000));
    QTRY_COMPARE_WITH_TIMEOUT(session->HostState(), HostLink::State::Named, 20000);
    menu.Windows().Find("FbInternetHost")->findChild<QPushButton*>("ACCEPTCommand")->click();

    // The client coaches the visitor and wins the toss; the host's computer coaches the
    // home team, so that the game runs without a hand at the host's window.
    QCOMPARE(QString::fromStdString(PrepareHostGame(h, {1, 2, 1, true})), QString());
    h.flow.CoinTossWinnerSlot = 1;
    h.flow.GamePbpSpeed = 0;
    session->SendGame();
    QWidget* game = menu.Windows().Open("GAMEFORM", Modality::Modeless);
    QVERIFY(game != nullptr);

    // The whole game: the limit only keeps a hung game from running for ever.
    const GameSwitches& w = h.switches;
    QTRY_VERIFY_WITH_TIMEOUT(w.GameOver, 100000);
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QProcess::NotRunning, 30000);
    const QString out = QString::fromLocal8Bit(client.readAllStandardOutput());
    const QString err = QString::fromLocal8Bit(client.readAllStandardError());
    QVERIFY2(client.exitCode() == 0, qPrintable(out + err));
    QTRY_VERIFY_WITH_TIMEOUT(!hostFinal.empty(), 30000);
    QVERIFY2(out.contains(QString::fromStdString(hostFinal)), qPrintable(out + " / " + QString::fromStdString(hostFinal)));

    // The client's own answers were waited for, not the host's computer's.
    QCOMPARE(session->ClientAnswers(WaitingWindow::None), 1);
    QVERIFY2(session->ClientAnswers(WaitingWindow::Penalty) >= 1, "no penalty answered by the client");
    QVERIFY2(session->ClientAnswers(WaitingWindow::Clock) >= 1, "no clock choice answered by the client");
    qInfo("client answers: toss %d, penalty %d, challenge %d, clock %d",
          session->ClientAnswers(WaitingWindow::None), session->ClientAnswers(WaitingWindow::Penalty),
          session->ClientAnswers(WaitingWindow::Challenge), session->ClientAnswers(WaitingWindow::Clock));
  }

  // On a linked host the games the menu starts through the autoplay window (a scheduled
  // game handed over) and through the playoff bracket go to the caller: the call window
  // offers him a team before the game's set-up, and he receives the game. A caller that
  // has left is offered nothing: the game is this machine's.
  void aLinkedHostSendsItsAutoplayAndPlayoffGamesToTheCaller() {
    struct Case {
      const char* command;
      bool callerLeft;
    };
    for (const Case k : {Case{"AUTOPLAYGAME", false}, Case{"PLAYOFFMENU", false}, Case{"AUTOPLAYGAME", true}}) {
      qInfo("%s%s", k.command, k.callerLeft ? ", the caller gone" : "");
      test::TempFolder hostFolder;
      std::unique_ptr<ProgramState> host = test::OpenSampleLeague(hostFolder.path(), 4, 3);
      ProgramState& h = *host;
      h.setup.PbpSpeed = 0;
      h.setup.Settings.ShowVideo = 0;
      h.setup.Settings.SoundEffects = 0;
      h.setup.ComputerGameSpeed = GameSpeed::Instant;
      // The schedule's first game is marked for play with a coach at the window.
      LoadSchedule(h);
      h.league.Schedule[1].Status = ScheduleStatus::Next;
      h.league.Schedule[1].VisitorCoach = CoachKind::Human;
      SaveSchedule(h);
      const int visitor = h.league.Schedule[1].VisitorTeam;
      const int home = h.league.Schedule[1].HomeTeam;

      MainMenuWindow menu(h);
      menu.Messages().SetScript(AlwaysAnswer(QMessageBox::Ok));
      GameSetupWindows setupWindows(h, menu.Windows(), menu.Messages());
      RegisterGameWindow(menu.Windows(), h, menu.Messages());
      RegisterSeasonWindows(menu.Windows(), h);
      InternetOptions options;
      options.port = 0;
      options.listenAddress = "127.0.0.1";
      InternetSession* session = RegisterNetworkWindows(menu.Windows(), h, menu.Messages(), options, &menu);
      menu.RefreshCommands();
      menu.Windows().Open("FbInternetHost", Modality::Modeless);

      QTcpSocket client;
      QByteArray got;
      CallAndBeAccepted(client, *session, menu.Windows(), got, "Caller");
      if (QTest::currentTestFailed()) return;
      QVERIFY(h.switches.InternetHost);
      if (k.callerLeft) {
        client.disconnectFromHost();
        QTRY_VERIFY_WITH_TIMEOUT(!h.switches.InternetHost, 10000);
      }

      // The windows as a user answers them: the game of the schedule or of the bracket's
      // only pairing started, the home team offered to the caller.
      QStringList opened;
      QString offered;
      menu.Windows().SetModalScript([&](QWidget* w) {
        const QString form = w->objectName();
        opened << form;
        if (auto* autoplay = qobject_cast<AutoplayWindow*>(w)) {
          autoplay->Play();
          autoplay->hide();  // a window left up after its game would hold the menu's command
        } else if (auto* bracket = qobject_cast<PlayoffWindow*>(w)) {
          bracket->TeamList_Click(1, bracket->ItemOfTeam(home));
          bracket->TeamList_Click(9, bracket->ItemOfTeam(visitor));
          bracket->PairingsCommand_Click();
          bracket->GameCommand_Click(15);
          bracket->hide();
        } else if (form == "FBINTERNETCALL") {
          auto* command = w->findChild<QPushButton*>("Command2");
          offered = command->text();
          command->click();
        } else if (form == "GAMESETUP") {
          // Before the game starts the set-up window's close box does nothing: its "Ok" ends it.
          w->findChild<QPushButton*>("Command2")->click();
        } else {
          AnswerAsAUser(w);
        }
      });
      menu.Command(k.command)->trigger();
      QStringList told;
      for (const auto& m : menu.Messages().History()) told << m.text;
      qInfo("windows: %s; told: %s", qPrintable(opened.join(' ')), qPrintable(told.join(" | ")));
      QTRY_VERIFY_WITH_TIMEOUT(opened.contains("GAMESETUP"), 20000);
      if (k.callerLeft) {
        // The user was told the caller had left, once, and the game is this machine's.
        told.clear();
        for (const auto& m : menu.Messages().History()) told << m.text;
        QCOMPARE(told.count(QString(kOpponentDisconnected)), 1);
        QVERIFY(!opened.contains("FBINTERNETCALL"));
        QVERIFY(!h.switches.InternetHost);
        QVERIFY(!got.contains("GAME-COMING"));
        continue;
      }
      QVERIFY(opened.indexOf("FBINTERNETCALL") >= 0 && opened.indexOf("FBINTERNETCALL") < opened.indexOf("GAMESETUP"));
      QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).contains("GAME-COMING"), 10000);
      QCOMPARE(h.switches.ClientSlot, 2);
      const int caller = h.teamSlots.SlotTeamNumbers[2];
      QVERIFY(caller == home || caller == visitor);
      QCOMPARE(offered, "Internet Opponent will coach " + QString::fromStdString(TrimRight(h.teamSlots.SlotTeams[2].City)));
    }
  }

  // A client that leaves, or the host's user who lets the link go ("Disconnect From Internet
  // Opponent" on the main menu), while the host waits for its toss on the game's thread: the
  // wait ends, the host's computer decides, the game is played on as a local one, and the
  // link's switches go.
  void aLostLinkEndsTheHostsWait() {
    for (const bool userLeaves : {false, true}) {
      qInfo("%s", userLeaves ? "the host's user disconnects" : "the client leaves");
      test::TempFolder hostFolder;
      std::unique_ptr<ProgramState> host = test::OpenSampleLeague(hostFolder.path(), 4, 3);
      ProgramState& h = *host;
      h.setup.PbpSpeed = 0;
      h.setup.Settings.ShowVideo = 0;
      MainMenuWindow menu(h);
      menu.Messages().SetScript(AlwaysAnswer(userLeaves ? QMessageBox::Yes : QMessageBox::Ok));
      RegisterGameWindow(menu.Windows(), h, menu.Messages());
      menu.Windows().Register("GAMEDONEFORM", [](QWidget* parent) {
        auto* w = new QDialog(parent);
        w->setObjectName("GAMEDONEFORM");
        return w;
      });
      menu.Windows().SetModalScript([](QWidget* w) { QTimer::singleShot(30, w, [w] { AnswerAsAUser(w); }); });
      InternetOptions options;
      options.port = 0;
      options.listenAddress = "127.0.0.1";
      InternetSession* session = RegisterNetworkWindows(menu.Windows(), h, menu.Messages(), options, &menu);
      // Wired as in the program.
      QObject::connect(session, &InternetSession::RoleChanged, &menu, &MainMenuWindow::ShowInternetRole);
      QObject::connect(&menu, &MainMenuWindow::OpponentDisconnected, session, &InternetSession::Disconnect);
      menu.SetLinkOwned(true);
      const auto roleShown = [&menu] {
        for (QLabel* l : menu.findChildren<QLabel*>())
          if (l->text() == "Internet Host") return true;
        return false;
      };
      menu.Windows().Open("FbInternetHost", Modality::Modeless);

      // The client by hand: its name, then GAMEREADY once the game has come.
      QTcpSocket client;
      QByteArray got;
      CallAndBeAccepted(client, *session, menu.Windows(), got, "Leaver");
      if (QTest::currentTestFailed()) return;
      QVERIFY(roleShown());
      QCOMPARE(QString::fromStdString(PrepareHostGame(h, {1, 2, 2, false})), QString());
      h.flow.CoinTossWinnerSlot = 2;
      session->SendGame();
      QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).contains("GAME-COMING"), 10000);
      client.write(QByteArray("GAMEREADY").leftJustified(20, ' '));
      auto* game = qobject_cast<GameWindow*>(menu.Windows().Open("GAMEFORM", Modality::Modeless));
      QVERIFY(game != nullptr);
      QTRY_VERIFY_WITH_TIMEOUT((got += client.readAll()).contains("COINTOSSFORM"), 10000);
      QVERIFY(!h.switches.GameStarted);  // the toss waits for the client
      if (userLeaves) {
        // The game's thread holds the game meanwhile.
        QVERIFY(game->Thread() != nullptr && game->Thread()->Running());
        menu.Command("InternetDisconnect")->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(client.state(), QAbstractSocket::UnconnectedState, 10000);
      } else {
        client.disconnectFromHost();
      }
      QTRY_VERIFY_WITH_TIMEOUT(h.switches.GameStarted, 10000);
      QCOMPARE(session->ClientAnswers(WaitingWindow::None), 0);
      QTRY_VERIFY_WITH_TIMEOUT(h.switches.GameOver, 100000);
      // A caller that left is told once; the user who let it go was asked, and told nothing
      // of it. The link's marks were let go, and the main menu says no role.
      QStringList told;
      for (const auto& m : menu.Messages().History()) told << m.text;
      QVERIFY2(told.count(QString(kOpponentDisconnected)) == (userLeaves ? 0 : 1), qPrintable(told.join(" | ")));
      QVERIFY2(told.count(QString("Disconnect from the internet?")) == (userLeaves ? 1 : 0), qPrintable(told.join(" | ")));
      QVERIFY(!h.switches.InternetHost && !h.switches.InternetClient);
      QCOMPARE(h.switches.ClientSlot, 0);
      QCOMPARE(h.switches.HostSlot, 0);
      QVERIFY(!roleShown());
      QVERIFY(menu.Command("HostGameSession")->isEnabled());
    }
  }

  // A host that leaves while the client watches its toss: the window shown for the host's
  // side closes with the link, the user is told once, and the game window stays with the
  // game as it was.
  void aHostLeavingWhileTheClientWatchesClosesTheWindowAndSaysSoOnce() {
    test::TempFolder hostFolder, clientFolder;
    std::unique_ptr<ProgramState> host = test::OpenSampleLeague(hostFolder.path(), 4, 3);
    ProgramState& h = *host;
    QCOMPARE(QString::fromStdString(PrepareHostGame(h, {1, 2, 2, false})), QString());
    std::unique_ptr<ProgramState> client = test::OpenSampleLeague(clientFolder.path(), 4, 3);
    ProgramState& c = *client;
    c.setup.PbpSpeed = 0;
    c.setup.Settings.ShowVideo = 0;
    c.setup.Settings.SoundEffects = 0;
    // The host by hand, on a port of its own.
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    MainMenuWindow menu(c);
    menu.Messages().SetScript(AlwaysAnswer(QMessageBox::Ok));
    GameSetupWindows setupWindows(c, menu.Windows(), menu.Messages());
    RegisterGameWindow(menu.Windows(), c, menu.Messages());
    menu.Windows().SetModalScript([](QWidget* w) {
      if (!w->property("watching").toBool()) AnswerAsAUser(w);
    });
    InternetOptions options;
    options.port = server.serverPort();
    InternetSession* session = RegisterNetworkWindows(menu.Windows(), c, menu.Messages(), options, &menu);
    session->Call("127.0.0.1");
    QTRY_VERIFY_WITH_TIMEOUT(server.hasPendingConnections(), 10000);
    QTcpSocket* link = server.nextPendingConnection();
    auto send = [&](const Bytes& m) { link->write(reinterpret_cast<const char*>(m.data()), static_cast<qint64>(m.size())); };
    QByteArray got;
    send(MakeMessage(MessageKind::IdRequest));
    QTRY_VERIFY_WITH_TIMEOUT((got += link->readAll()).startsWith("HERE IS MY NAME"), 10000);
    send(MakeMessage(MessageKind::CallAccepted));
    QTRY_VERIFY_WITH_TIMEOUT(c.switches.InternetClient, 10000);
    send(BuildGameSetupMessage(h, h.rules.TwoPointRule));
    QTRY_VERIFY_WITH_TIMEOUT((got += link->readAll()).contains("GAMEREADY"), 20000);
    QWidget* game = menu.Windows().Find("GAMEFORM");
    QVERIFY(game != nullptr && game->isVisible());
    // The host's team wins the toss; its window comes up on the client, over the game.
    h.flow.CoinTossWinnerSlot = 1;
    h.flow.TossChooserSlot = 1;
    send(CoinTossFormMessage(h, "Visitor @ Home"));
    QTRY_VERIFY_WITH_TIMEOUT(menu.Windows().Find("COINTOSS") != nullptr && menu.Windows().Find("COINTOSS")->isVisible(),
                             10000);
    QWidget* toss = menu.Windows().Find("COINTOSS");
    QVERIFY(toss->property("watching").toBool());
    QCOMPARE(toss->parentWidget(), game);
    menu.Messages().ClearHistory();

    link->disconnectFromHost();
    QTRY_VERIFY_WITH_TIMEOUT(!toss->isVisible(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!menu.Messages().History().empty(), 10000);
    QVERIFY(!c.switches.InternetClient);
    // Whatever was still to come of the loss has come by now.
    QTest::qWait(500);
    QStringList told;
    for (const auto& m : menu.Messages().History()) told << m.text;
    QCOMPARE(told, QStringList{QString(kHostConnectionLost)});
    QVERIFY(game->isVisible());
    QVERIFY(!toss->property("watching").toBool());
  }

  void theDesktopClientPlaysTheCommandLineHostToTheEnd() {
    test::TempFolder hostFolder, clientFolder;
    // The host's league as the command line makes it, its teams numbered 1 to 4.
    QProcess maker;
    maker.start(TOLVANE_CLI, {"--program", FolderArgument(hostFolder), "sample-league", "--teams", "4", "--seed", "3"});
    QVERIFY(maker.waitForFinished(60000));
    QCOMPARE(maker.exitCode(), 0);
    std::unique_ptr<ProgramState> client = test::OpenSampleLeague(clientFolder.path(), 4, 3);
    ProgramState& c = *client;
    c.setup.Settings.ScreenName = "Pat";
    c.setup.PbpSpeed = 0;
    c.setup.Settings.ShowVideo = 0;
    c.setup.Settings.SoundEffects = 0;

    const std::uint16_t port = static_cast<std::uint16_t>(test::FreePort());
    QProcess host;
    QByteArray hostOut;
    StartHost(host, hostFolder, port, {"--league"}, hostOut);
    if (QTest::currentTestFailed()) return;

    MainMenuWindow menu(c);
    menu.Messages().SetScript(AlwaysAnswer(QMessageBox::Ok));
    GameSetupWindows setupWindows(c, menu.Windows(), menu.Messages());
    RegisterGameWindow(menu.Windows(), c, menu.Messages());
    // The game-over window of a local game, without mail.
    RegisterAfterGameWindows(menu.Windows(), c, menu.Messages(), MailServices{});
    // The host's messages are handled where the user's calls are made: on the game
    // window's thread, one at a time.
    ThreadCount threads;
    struct PortsBack {
      ProgramState& s;
      GameDecisions* decisions;
      ~PortsBack() {
        s.decisions = decisions;
        s.waits = &s.silentWaits;
      }
    } portsBack{c, c.decisions};
    CountedDecisions decisions(*c.decisions, threads);
    c.decisions = &decisions;
    CountedWaits waits(threads);
    c.waits = &waits;
    std::string clientFinal;
    bool gameHidden = false;
    InternetOptions options;
    options.port = port;
    InternetSession* session = RegisterNetworkWindows(menu.Windows(), c, menu.Messages(), options, &menu);
    // The client's decision windows: each pictured once, then answered as a user would.
    std::set<QString> pictured;
    menu.Windows().SetModalScript([&](QWidget* w) {
      const QString form = w->objectName();
      if (form == "GAMEDONEFORM") {
        // In place of the game window; Exit, its only way out, ends the game here.
        clientFinal = FinalScore(c);
        gameHidden = !menu.Windows().Find("GAMEFORM")->isVisible();
        QVERIFY(test::SaveScreenshot(*w, "GAMEDONEFORM-client"));
        w->findChild<QPushButton*>("Command1")->click();
        return;
      }
      if (pictured.insert(form).second) QVERIFY(test::SaveScreenshot(*w, form + "-client-in-game"));
      AnswerAsAUser(w);
    });
    QStringList opened;
    QObject::connect(&menu.Windows(), &WindowHost::WindowOpening, [&](const QString& form, QWidget*, Modality) { opened << form; });
    // The league as the main menu leaves it (its activation makes the empty address book
    // a new league lacks); the program folder beside it keeps the user's preferences, such
    // as where the penalty window stood.
    LoadAddressBook(c);
    const std::filesystem::path league = c.setup.LeagueFolder;
    QVERIFY(league != clientFolder.path());
    const std::map<std::string, std::string> leagueBefore = FolderFiles(league);
    session->Call("127.0.0.1");
    QTRY_VERIFY_WITH_TIMEOUT(c.switches.InternetClient, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(menu.Windows().Find("GAMEFORM") != nullptr && menu.Windows().Find("GAMEFORM")->isVisible(), 20000);
    QPointer<GameWindow> game = qobject_cast<GameWindow*>(menu.Windows().Find("GAMEFORM"));
    QVERIFY(game != nullptr);
    game->resize(1024, 768);

    // The client's calls, at the buttons of the frame shown; the turn light pictured green
    // when a call is due here and red while the host answers (or, should the host always
    // answer between two ticks, as the light turns).
    bool green = false, red = false;
    QPixmap redPicture;
    QWidget* light = game->findChild<QWidget*>("MessageShape");
    QVERIFY(light != nullptr);
    // From a call made here to the light's turning red: the call frame is gone whole then,
    // not squeezed beside the narration, and stays gone while the host answers.
    bool called = false;
    int callsSent = 0;
    QStringList framesAfterACall;
    PropertyWatch watch([&] {
      const bool nowGreen = light->property("green").toBool();
      if (!nowGreen && called) {
        called = false;
        ++callsSent;
        if (!game->ShownFrame().isEmpty()) framesAfterACall << game->ShownFrame();
        if (callsSent == 3) QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-client-call-sent"));
      }
      if (redPicture.isNull() && !nowGreen) redPicture = game->grab();
    });
    light->installEventFilter(&watch);
    QTimer caller;
    caller.setInterval(20);
    QObject::connect(&caller, &QTimer::timeout, [&] {
      if (game->Thread()->Running() || c.switches.GameOver || menu.Windows().ModalOpen()) return;
      if (!c.flow.MyTurnToCall) {
        // The light stays red from the client's call to the host's answer.
        if (!red && green && !light->property("green").toBool())
          red = test::SaveScreenshot(*game, "GAMEFORM-client-turn-red");
        return;
      }
      if (!green) green = test::SaveScreenshot(*game, "GAMEFORM-client-turn-green");
      for (const char* name : {"QuickCommand1", "OffPlayerCommand1", "DefCommand1", "SpecialCommand1"}) {
        auto* b = game->findChild<QPushButton*>(name);
        if (b != nullptr && b->isVisible() && b->isEnabled()) {
          called = true;
          b->click();
          return;
        }
      }
    });
    caller.start();

    QTRY_VERIFY_WITH_TIMEOUT(!clientFinal.empty(), 200000);
    caller.stop();
    light->removeEventFilter(&watch);
    if (!red && !redPicture.isNull()) red = redPicture.save(test::ScreenshotFolder() + "/GAMEFORM-client-turn-red.png");
    QTRY_COMPARE_WITH_TIMEOUT(host.state(), QProcess::NotRunning, 30000);
    hostOut += host.readAllStandardOutput();
    const QString err = QString::fromLocal8Bit(host.readAllStandardError());
    QVERIFY2(host.exitCode() == 0, qPrintable(QString::fromLocal8Bit(hostOut) + err));
    QVERIFY2(hostOut.contains(QByteArray::fromStdString(clientFinal)),
             qPrintable(QString::fromLocal8Bit(hostOut) + " / " + QString::fromStdString(clientFinal)));
    QVERIFY(gameHidden);
    // The host's game messages came as chat lines, shown in the chat window.
    auto* chat = qobject_cast<InternetChatWindow*>(menu.Windows().Find("FbInternetChat"));
    QVERIFY(chat != nullptr);
    QVERIFY2(chat->Lines().stringList().join('|').contains("End Of The 1st Half."),
             qPrintable(chat->Lines().stringList().join('|')));

    // Its Exit left no game in progress, and nothing of the game in the client's league.
    QTRY_VERIFY_WITH_TIMEOUT(game == nullptr || !game->Thread()->Running(), 10000);
    QVERIFY(!c.switches.GameInProgress);
    const std::map<std::string, std::string> leagueAfter = FolderFiles(league);
    QStringList changed;
    for (const auto& [name, bytes] : leagueAfter)
      if (auto was = leagueBefore.find(name); was == leagueBefore.end() || was->second != bytes)
        changed << QString::fromStdString(name);
    for (const auto& [name, bytes] : leagueBefore)
      if (!leagueAfter.contains(name)) changed << QString::fromStdString(name) + " (gone)";
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(", ")));
    qInfo("client's game work: %d steps on the game thread, %d elsewhere", threads.onGameThread.load(),
          threads.elsewhere.load());
    QVERIFY(threads.onGameThread > 0);
    QCOMPARE(threads.elsewhere.load(), 0);
    QVERIFY(green);
    QVERIFY(red);
    QVERIFY(callsSent > 10);
    QVERIFY2(framesAfterACall.isEmpty(), qPrintable(framesAfterACall.join(' ')));
    QStringList forms;
    for (const QString& f : pictured) forms << f;
    qInfo("client windows: %s; opened %s", qPrintable(forms.join(' ')), qPrintable(opened.join(' ')));
    // With these seeds the client's team chooses at the toss, decides penalties and has the
    // clock window: each was answered at its window.
    for (const char* form : {"COINTOSS", "REFEREE", "CLOCKMANAGEMENT"}) QVERIFY2(pictured.count(form) == 1, form);
  }

  // The host's team decides all it can (the toss, its penalties, a challenge of every
  // ruling against it, timeouts on defence): each decision is shown on the client in its
  // window over the game window, the host's side answering, and closed again by the host's
  // next message, never by a hand here.
  void theDesktopClientWatchesTheHostsDecisions() {
    test::TempFolder hostFolder, clientFolder;
    QProcess maker;
    maker.start(TOLVANE_CLI, {"--program", FolderArgument(hostFolder), "sample-league", "--teams", "4", "--seed", "3"});
    QVERIFY(maker.waitForFinished(60000));
    QCOMPARE(maker.exitCode(), 0);
    std::unique_ptr<ProgramState> client = test::OpenSampleLeague(clientFolder.path(), 4, 3);
    ProgramState& c = *client;
    c.setup.PbpSpeed = 0;
    c.setup.Settings.ShowVideo = 0;
    c.setup.Settings.SoundEffects = 0;
    const std::uint16_t port = static_cast<std::uint16_t>(test::FreePort());
    QProcess host;
    QByteArray hostOut;
    StartHost(host, hostFolder, port, {"--host-decides"}, hostOut);
    if (QTest::currentTestFailed()) return;

    MainMenuWindow menu(c);
    menu.Messages().SetScript(AlwaysAnswer(QMessageBox::Ok));
    GameSetupWindows setupWindows(c, menu.Windows(), menu.Messages());
    RegisterGameWindow(menu.Windows(), c, menu.Messages());
    RegisterAfterGameWindows(menu.Windows(), c, menu.Messages(), MailServices{});
    // The pauses of the host's decisions are kept (the penalty's decision and the review's
    // finding stay a moment); the narration's are left out.
    struct DecisionPauses : GameWaits {
      void Pause(double seconds) override {
        if (seconds >= 2) std::this_thread::sleep_for(std::chrono::milliseconds(600));
      }
      void Hourglass(bool) override {}
    } pauses;
    struct WaitsBack {
      ProgramState& s;
      ~WaitsBack() { s.waits = &s.silentWaits; }
    } waitsBack{c};
    c.waits = &pauses;
    InternetOptions options;
    options.port = port;
    InternetSession* session = RegisterNetworkWindows(menu.Windows(), c, menu.Messages(), options, &menu);
    bool over = false;
    menu.Windows().SetModalScript([&](QWidget* w) {
      if (w->property("watching").toBool()) return;  // the host's side answers
      if (w->objectName() == "GAMEDONEFORM") {
        over = true;
        w->findChild<QPushButton*>("Command1")->click();
        return;
      }
      AnswerAsAUser(w);
    });

    // Each window shown for the host's side: over the game window, its light red, what it
    // showed, and its closing by the program. Pictured as a user sees it, over the game
    // window at 1024x768, as it closes (its contents complete).
    struct Watch {
      int shown = 0;
      int closed = 0;
      bool overGame = true;
      bool red = true;
      QStringList texts;
    };
    std::map<QString, Watch> watches;
    std::set<QString> pictured;
    QPointer<GameWindow> game;
    const std::map<QString, std::pair<const char*, const char*>> parts = {
        {"COINTOSS", {"CoinShape", "Label1"}},
        {"REFEREE", {"Shape1", "Label3"}},
        {"FBReplayChallenge", {"ChallengeShape", "ChallengeLabel"}},
        {"CLOCKMANAGEMENT", {"Shape1", "DOWNLabel"}}};
    struct Filter : QObject {
      std::function<void(QWidget*, QEvent::Type)> seen;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide) seen(static_cast<QWidget*>(o), e->type());
        return QObject::eventFilter(o, e);
      }
    } filter;
    std::map<QWidget*, bool> watchedNow;
    // The plays shown when the toss window closed (the game's thread waits for the window
    // thread meanwhile).
    int tossClosedAtPlay = -1;
    QString hostCity;  // when the host's team had won it
    filter.seen = [&](QWidget* w, QEvent::Type type) {
      const QString form = w->objectName();
      if (!parts.contains(form)) return;
      Watch& watch = watches[form];
      const auto& [lightName, textName] = parts.at(form);
      if (type == QEvent::Show) {
        watchedNow[w] = w->property("watching").toBool();
        if (!watchedNow[w]) return;
        ++watch.shown;
        watch.overGame = watch.overGame && game != nullptr && w->parentWidget() == game;
        auto* light = w->findChild<QWidget*>(lightName);
        watch.red = watch.red && light != nullptr && !light->property("green").toBool();
        return;
      }
      if (!watchedNow[w]) return;
      watchedNow[w] = false;
      ++watch.closed;
      if (form == "COINTOSS" && tossClosedAtPlay < 0) {
        tossClosedAtPlay = c.situation.PlayCount;
        const int host = c.switches.HostSlot;
        if (c.flow.CoinTossWinnerSlot == host && (host == 1 || host == 2))
          hostCity = QString::fromStdString(TrimRight(c.teamSlots.SlotTeams[host].City));
      }
      if (auto* text = w->findChild<QLabel*>(textName)) watch.texts << text->text();
      const QString name = form + "-client-watching-host";
      if (game != nullptr && pictured.insert(name).second) {
        QPixmap shot = game->grab();
        QPainter painter(&shot);
        const QPoint at = w->mapToGlobal(QPoint(0, 0)) - game->mapToGlobal(QPoint(0, 0));
        painter.drawPixmap(QPoint(std::clamp(at.x(), 0, std::max(0, shot.width() - w->width())),
                                  std::clamp(at.y(), 0, std::max(0, shot.height() - w->height()))),
                           w->grab());
        painter.end();
        QDir().mkpath(test::ScreenshotFolder());
        shot.save(test::ScreenshotFolder() + "/" + name + ".png");
      }
    };
    QObject::connect(&menu.Windows(), &WindowHost::WindowOpening, [&](const QString& form, QWidget* w, Modality) {
      if (parts.contains(form)) w->installEventFilter(&filter);
      // The game window at its size from the start: the toss comes at once.
      if (form == "GAMEFORM" && game == nullptr) {
        game = qobject_cast<GameWindow*>(w);
        if (game != nullptr) game->resize(1024, 768);
      }
    });

    session->Call("127.0.0.1");
    QTRY_VERIFY_WITH_TIMEOUT(menu.Windows().Find("GAMEFORM") != nullptr && menu.Windows().Find("GAMEFORM")->isVisible(), 20000);
    QVERIFY(game != nullptr);
    QCOMPARE(static_cast<QWidget*>(game.data()), menu.Windows().Find("GAMEFORM"));
    game->resize(1024, 768);
    // The client's calls: the first button of the frame shown.
    QTimer caller;
    caller.setInterval(20);
    QObject::connect(&caller, &QTimer::timeout, [&] {
      if (game == nullptr || game->Thread()->Running() || c.switches.GameOver || menu.Windows().ModalOpen()) return;
      if (!c.flow.MyTurnToCall) return;
      for (const char* name : {"QuickCommand1", "OffPlayerCommand1", "DefCommand1", "SpecialCommand1"}) {
        auto* b = game->findChild<QPushButton*>(name);
        if (b != nullptr && b->isVisible() && b->isEnabled()) {
          b->click();
          return;
        }
      }
    });
    caller.start();
    QTRY_VERIFY_WITH_TIMEOUT(over, 300000);
    caller.stop();
    QTRY_COMPARE_WITH_TIMEOUT(host.state(), QProcess::NotRunning, 30000);
    QVERIFY2(host.exitCode() == 0, qPrintable(QString::fromLocal8Bit(hostOut + host.readAllStandardOutput() +
                                                                     host.readAllStandardError())));
    for (const auto& [form, watch] : watches) {
      qInfo("%s: shown %d, closed %d; %s", qPrintable(form), watch.shown, watch.closed,
            qPrintable(watch.texts.join(" | ").left(400)));
      QCOMPARE(watch.closed, watch.shown);
      QVERIFY2(watch.overGame, qPrintable(form));
      QVERIFY2(watch.red, qPrintable(form));
    }
    // The toss the host's team won and chose at its window, a penalty the host decided and
    // its clock choices were each watched, and pictured.
    for (const char* form : {"COINTOSS", "REFEREE", "CLOCKMANAGEMENT"}) {
      QVERIFY2(watches[form].shown > 0, form);
      QVERIFY2(pictured.count(QString(form) + "-client-watching-host") == 1, form);
    }
    // Once, naming the host's team as the winner, and closed before the first play, when
    // nothing but the host's COINFORMHIDE closes it.
    QCOMPARE(watches["COINTOSS"].shown, 1);
    QVERIFY(!hostCity.isEmpty());
    QCOMPARE(watches["COINTOSS"].texts.front(), hostCity + " has won the toss.");
    QCOMPARE(tossClosedAtPlay, 0);
    for (const QString& text : watches["REFEREE"].texts) QVERIFY(!text.isEmpty());
  }
};

}  // namespace

TOLVANE_GUI_SUITE(HeadToHeadDesktopTest)

}  // namespace gui_head_to_head_desktop

#include "test_head_to_head_desktop.moc"
