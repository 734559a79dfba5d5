// The windows of a head-to-head game's link, two programs in one process over loopback
// sockets on free ports: the call, its acceptance and refusal, the game sent to the client,
// the chat, and what the user is told when a call cannot be made.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>
#include <atomic>
#include <memory>

#include "support/free_port.hpp"
#include "platform/program_module.hpp"
#include "support/gui_suite.hpp"
#include "core/data/text.hpp"
#include "core/display/scoreboard.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/common/game_thread.hpp"
#include "ui/game/game_window.hpp"
#include "ui/network/network_windows.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_network_windows {

using namespace tolvane;
using namespace tolvane::ui;

namespace {

// One program: its state, its main menu with the window host, and the link's session.
struct Program {
  std::unique_ptr<ProgramState> state;
  std::unique_ptr<MainMenuWindow> menu;
  InternetSession* session = nullptr;

  Program(std::unique_ptr<ProgramState> s, InternetOptions options) : state(std::move(s)) {
    menu = std::make_unique<MainMenuWindow>(*state);
    menu->Messages().SetScript(AlwaysAnswer(QMessageBox::Ok));
    RegisterGameWindow(menu->Windows(), *state, menu->Messages());
    session = RegisterNetworkWindows(menu->Windows(), *state, menu->Messages(), options, menu.get());
    QObject::connect(session, &InternetSession::RoleChanged, menu.get(), &MainMenuWindow::ShowInternetRole);
    QObject::connect(menu.get(), &MainMenuWindow::OpponentDisconnected, session, &InternetSession::Disconnect);
    menu->SetLinkOwned(true);
    menu->RefreshCommands();
  }
  template <class W>
  W* Window(const char* form) {
    return qobject_cast<W*>(menu->Windows().Load(form));
  }
  QWidget* Open(const char* form) { return menu->Windows().Open(form, Modality::Modeless); }
  QString Label(const char* form, const char* label) { return menu->Windows().Load(form)->findChild<QLabel*>(label)->text(); }
  QPushButton* Button(const char* form, const char* name) {
    return menu->Windows().Load(form)->findChild<QPushButton*>(name);
  }
  QString MainLabel() const {
    for (QLabel* l : menu->findChildren<QLabel*>())
      if (l->text() == "Internet Host" || l->text() == "Internet Client") return l->text();
    return {};
  }
  QStringList Told() const { return test::ShownTexts(menu->Messages()); }
  QStringList ChatLines() { return Window<InternetChatWindow>("FbInternetChat")->Lines().stringList(); }
};


class NetworkWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempFolder> hostFolder_, clientFolder_;
  std::unique_ptr<Program> host_, client_;

  // A host listening on a free port of the loopback address, and a client that calls it.
  void MakePair(LinkTimes times = {}) {
    hostFolder_ = std::make_unique<test::TempFolder>();
    clientFolder_ = std::make_unique<test::TempFolder>();
    InternetOptions hostOptions;
    hostOptions.port = 0;
    hostOptions.listenAddress = "127.0.0.1";
    hostOptions.times = times;
    host_ = std::make_unique<Program>(test::OpenSampleLeague(hostFolder_->path(), 2, 3), hostOptions);
    host_->state->setup.Settings.ScreenName = "Host Hal";
    host_->Open("FbInternetHost");
    QVERIFY(host_->session->ListeningPort() != 0);
    InternetOptions clientOptions = hostOptions;
    clientOptions.port = host_->session->ListeningPort();
    auto clientState = std::make_unique<ProgramState>();
    clientState->setup.ProgramFolder = clientFolder_->path();
    clientState->setup.Settings.ScreenName = "  Pat";
    AddressBookRecord& book = clientState->addressBook.AddressBook[1];
    book.MemberNames[1] = "Host Hal";
    book.MemberAddresses[1] = "127.0.0.1";
    book.MemberNames[2] = "No Address";
    book.MemberNames[3] = "Lee";
    book.MemberAddresses[3] = " 10.0.0.7";
    client_ = std::make_unique<Program>(std::move(clientState), clientOptions);
  }

  void CallHost() {
    auto* join = client_->Window<InternetClientWindow>("FbInternetClient");
    client_->Open("FbInternetClient");
    join->findChild<QLineEdit*>("IPText")->setText("127.0.0.1");
    client_->Button("FbInternetClient", "CONNECTCommand")->click();
    QTRY_COMPARE(host_->Label("FbInternetHost", "MESSAGELABEL"), QString("Pat would like to join a game session."));
  }

 private Q_SLOTS:
  void cleanup() {
    client_.reset();
    host_.reset();
  }

  void theCallIsAcceptedAndTheGameGoesToTheClient() {
    MakePair();
    QWidget* hostWindow = host_->menu->Windows().Find("FbInternetHost");
    QCOMPARE(host_->Label("FbInternetHost", "MESSAGELABEL"), QString("Waiting For Incoming Call..."));
    QVERIFY(!host_->Button("FbInternetHost", "ACCEPTCommand")->isEnabled());
    QCOMPARE(host_->Label("FbInternetHost", "MyScreenNameLabel"), QString("My Screen Name: Host Hal"));
    QVERIFY(test::SaveScreenshot(*hostWindow, "FbInternetHost_waiting"));

    QWidget* join = client_->Open("FbInternetClient");
    auto* ipList = join->findChild<QComboBox*>("IPlist");
    QCOMPARE(ipList->count(), 2);
    QCOMPARE(ipList->itemText(1), QString("10.0.0.7             Lee") + QString(67, ' '));
    QCOMPARE(client_->Label("FbInternetClient", "MyScreenNameLabel"), QString("My Screen Name: Pat"));
    QVERIFY(test::SaveScreenshot(*join, "FbInternetClient"));
    Q_EMIT ipList->activated(1);
    QCOMPARE(join->findChild<QLineEdit*>("IPText")->text(), QString("10.0.0.7"));

    CallHost();
    QVERIFY(hostWindow->isVisible());
    QVERIFY(host_->Button("FbInternetHost", "ACCEPTCommand")->isEnabled());
    QVERIFY(test::SaveScreenshot(*hostWindow, "FbInternetHost_caller"));
    host_->Button("FbInternetHost", "ACCEPTCommand")->click();
    QVERIFY(!hostWindow->isVisible());
    QTRY_VERIFY(client_->state->switches.InternetClient);
    QTRY_VERIFY(!join->isVisible());
    QVERIFY(host_->state->switches.InternetHost);
    QCOMPARE(host_->MainLabel(), QString("Internet Host"));
    QCOMPARE(client_->MainLabel(), QString("Internet Client"));
    for (const char* menu : {"PLAYGAME", "ORGANIZE", "SETUPMENU", "REPORTS", "UTILITIES"})
      QVERIFY2(!client_->menu->Menu(menu)->menuAction()->isEnabled(), menu);
    QVERIFY(!client_->menu->Button("Label5")->isEnabled());
    QVERIFY(!client_->menu->Command("JoinGameSession")->isEnabled());
    QVERIFY(!host_->menu->Command("HostGameSession")->isEnabled());
    QVERIFY(host_->menu->Command("InternetChat")->isEnabled());

    // The host starts a game: the caller's team is chosen before it.
    ProgramState& h = *host_->state;
    h.NewGame();
    test::LoadLeagueTeam(h, 1, 1);
    test::LoadLeagueTeam(h, 2, 2);
    h.situation.ScoreBySlot[2] = 7;
    h.situation.Quarter = 2;
    h.situation.QuarterClock = 312;
    h.flow.PlayClockOn = true;
    QWidget* call = host_->Open("FBINTERNETCALL");
    auto* command1 = call->findChild<QPushButton*>("Command1");
    QCOMPARE(command1->text(), "Internet Opponent will coach " + QString::fromStdString(Trim(h.teamSlots.SlotTeams[1].City)));
    QVERIFY(!h.flow.PlayClockOn);
    QVERIFY(test::SaveScreenshot(*call, "FBINTERNETCALL"));
    command1->click();
    QVERIFY(!call->isVisible());
    QCOMPARE(h.switches.ClientSlot, 1);
    QCOMPARE(h.switches.HostSlot, 2);

    ProgramState& c = *client_->state;
    QTRY_VERIFY_WITH_TIMEOUT(h.switches.InternetGameReady, 10000);
    QCOMPARE(c.switches.ClientSlot, 1);
    QCOMPARE(c.switches.HostSlot, 2);
    QCOMPARE(c.situation.Quarter, 2);
    QCOMPARE(c.situation.QuarterClock, 312);
    QWidget* gameWindow = client_->menu->Windows().Find("GAMEFORM");
    QVERIFY(gameWindow != nullptr);
    QTRY_VERIFY(gameWindow->isVisible());
    // The scoreboard widget has no meta-object of its own: found by its C++ type.
    ScoreboardWidget* board = nullptr;
    for (QWidget* child : gameWindow->findChildren<QWidget*>())
      if (auto* b = dynamic_cast<ScoreboardWidget*>(child)) board = b;
    QVERIFY(board != nullptr);
    const display::Scoreboard expected = display::BuildScoreboard(h, h.rules, h.setup.LogoFolder);
    QTRY_COMPARE(QString::fromStdString(board->Shown().teamLabels[0]), QString::fromStdString(expected.teamLabels[0]));
    QCOMPARE(QString::fromStdString(board->Shown().teamLabels[1]), QString::fromStdString(expected.teamLabels[1]));
    QCOMPARE(QString::fromStdString(board->Shown().clock), QString::fromStdString(expected.clock));
    QCOMPARE(QString::fromStdString(board->Shown().quarter), QString::fromStdString(expected.quarter));

    // Chat passes both ways, each line after ">".
    QWidget* hostChat = host_->Open("FbInternetChat");
    hostChat->findChild<QLineEdit*>("ChatText")->setText("  Good luck!  ");
    hostChat->findChild<QPushButton*>("SENDCommand")->click();
    QCOMPARE(host_->ChatLines(), QStringList{">Good luck!"});
    QTRY_COMPARE(client_->ChatLines(), QStringList{">Good luck!"});
    QWidget* clientChat = client_->menu->Windows().Find("FbInternetChat");
    QVERIFY(clientChat->isVisible());
    clientChat->findChild<QLineEdit*>("ChatText")->setText("Thanks, you too");
    clientChat->findChild<QPushButton*>("SENDCommand")->click();
    QTRY_COMPARE(host_->ChatLines(), (QStringList{">Good luck!", ">Thanks, you too"}));
    QVERIFY(test::SaveScreenshot(*clientChat, "FbInternetChat"));

    // The host goes away: the client is told and is no longer one.
    host_.reset();
    QTRY_VERIFY(!c.switches.InternetClient);
    QTRY_VERIFY(client_->Told().contains("The connection to the host was lost."));
    QVERIFY(!clientChat->isVisible());
    QCOMPARE(client_->MainLabel(), QString());
  }

  void aDeclinedCallerIsToldAndTheHostWaitsAgain() {
    MakePair();
    CallHost();
    host_->Button("FbInternetHost", "DECLINECommand")->click();
    QTRY_VERIFY(client_->Told().contains("Call declined!"));
    QVERIFY(!client_->state->switches.InternetClient);
    QVERIFY(client_->Button("FbInternetClient", "CONNECTCommand")->isEnabled());
    QCOMPARE(host_->Label("FbInternetHost", "MESSAGELABEL"), QString("Waiting For Incoming Call..."));
    QVERIFY(!host_->state->switches.InternetHost);
    // The host listens on: the same caller can call again.
    CallHost();
  }

  void aSecondCallerIsDeclinedAndASilentOneClosed() {
    LinkTimes times;
    times.callerSilence = std::chrono::milliseconds(400);
    MakePair(times);
    CallHost();
    QTcpSocket second;
    second.connectToHost(QHostAddress::LocalHost, host_->session->ListeningPort());
    QByteArray answer;
    QTRY_VERIFY_WITH_TIMEOUT((answer += second.readAll()).size() >= 20 || second.state() == QAbstractSocket::UnconnectedState, 5000);
    answer += second.readAll();
    QCOMPARE(answer.left(20), QByteArray("DECLINED            "));
    QTRY_COMPARE(second.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(host_->Label("FbInternetHost", "MESSAGELABEL"), QString("Pat would like to join a game session."));

    // A caller that never gives its name is closed, and the host waits for the next.
    host_->Button("FbInternetHost", "DECLINECommand")->click();
    QTRY_VERIFY(client_->Told().contains("Call declined!"));
    QTcpSocket silent;
    silent.connectToHost(QHostAddress::LocalHost, host_->session->ListeningPort());
    QTRY_VERIFY(silent.bytesAvailable() >= 20);
    QCOMPARE(silent.readAll(), QByteArray("ID-REQUEST          "));
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QAbstractSocket::UnconnectedState, 5000);
    QTRY_COMPARE(host_->session->HostState(), HostLink::State::Listening);
  }

  void theUserIsToldWhyACallFails() {
    LinkTimes times;
    times.connectWait = std::chrono::milliseconds(500);
    struct Case {
      QString address;
      bool closedPort;
      QStringList messages;  // what the user may be told
    };
    // An address of the documentation range gets no answer on most networks and is then
    // given up after the connect wait; a network that refuses it at once says so instead.
    // (The wait itself is checked on the in-memory sockets, core/test_game_links.cpp.)
    const std::vector<Case> cases = {
        {"127.0.0.1", true, {"No game session is open at 127.0.0.1."}},
        {"192.0.2.1", false, {"192.0.2.1 could not be reached.", "No game session is open at 192.0.2.1."}},
        {"NOBODY.INVALID", false, {"NOBODY.INVALID could not be reached."}},
    };
    for (const Case& c : cases) {
      InternetOptions options;
      options.port = c.closedPort ? static_cast<std::uint16_t>(test::FreePort()) : kGamePort;
      options.times = times;
      auto state = std::make_unique<ProgramState>();
      test::TempFolder folder;
      state->setup.ProgramFolder = folder.path();
      Program client(std::move(state), options);
      QWidget* join = client.Open("FbInternetClient");
      join->findChild<QLineEdit*>("IPText")->setText(c.address.toLower());
      auto* connectButton = join->findChild<QPushButton*>("CONNECTCommand");
      connectButton->click();
      QVERIFY(!connectButton->isEnabled());
      QCOMPARE(join->findChild<QLabel*>("MESSAGELabel")->text(), QString("Locating host computer..."));
      const auto told = [&] {
        for (const QString& m : c.messages)
          if (client.Told().contains(m)) return true;
        return false;
      };
      QTRY_VERIFY2_WITH_TIMEOUT(told(), qPrintable(c.address + ": " + client.Told().join(" | ")), 15000);
      QVERIFY(connectButton->isEnabled());
      QCOMPARE(client.session->ClientState(), ClientLink::State::Idle);
    }
  }

  // The client's user lets the link go ("Disconnect From Internet Opponent") while a task of
  // its game's thread is at work: the link closes at once, the switches stay the game's
  // until that task has ended and then go, and the main menu says no role; the host, told
  // its opponent left, is host no more.
  void aClientsDisconnectDuringAGameTaskLetsTheSwitchesGoAfterIt() {
    MakePair();
    CallHost();
    host_->Button("FbInternetHost", "ACCEPTCommand")->click();
    ProgramState& h = *host_->state;
    ProgramState& c = *client_->state;
    QTRY_VERIFY(c.switches.InternetClient);
    h.NewGame();
    test::LoadLeagueTeam(h, 1, 1);
    test::LoadLeagueTeam(h, 2, 2);
    host_->Open("FBINTERNETCALL")->findChild<QPushButton*>("Command1")->click();
    QTRY_VERIFY_WITH_TIMEOUT(h.switches.InternetGameReady, 10000);
    auto* game = qobject_cast<GameWindow*>(client_->menu->Windows().Find("GAMEFORM"));
    QVERIFY(game != nullptr);
    QTRY_VERIFY(game->isVisible());
    GameThread* thread = game->Thread();
    QVERIFY(thread != nullptr);
    QCOMPARE(client_->MainLabel(), QString("Internet Client"));

    // A task of the game (a play being shown) holds the thread until it is let go.
    std::atomic<bool> release = false;
    QTRY_VERIFY(!thread->Running());
    QVERIFY(thread->Post([&release, thread] { thread->WaitUntil([&release] { return release.load(); }); }));
    client_->menu->Messages().SetScript(AlwaysAnswer(QMessageBox::Yes));
    client_->menu->Command("InternetDisconnect")->trigger();
    QVERIFY(client_->Told().contains("Disconnect from the internet?"));
    QTRY_VERIFY_WITH_TIMEOUT(!h.switches.InternetHost, 10000);
    QCOMPARE(host_->MainLabel(), QString());
    QVERIFY(c.switches.InternetClient);
    QCOMPARE(c.switches.ClientSlot, 1);

    release = true;
    thread->Wake();
    QTRY_VERIFY(!c.switches.InternetClient);
    QVERIFY(!c.switches.InternetHost);
    QCOMPARE(c.switches.ClientSlot, 0);
    QCOMPARE(c.switches.HostSlot, 0);
    QVERIFY(c.flow.MyTurnToCall);
    QCOMPARE(client_->MainLabel(), QString());
    QVERIFY(client_->menu->Command("JoinGameSession")->isEnabled());
    // The user let the link go: nothing tells of its loss.
    QVERIFY2(!client_->Told().contains("The connection to the host was lost."), qPrintable(client_->Told().join(" | ")));
  }

  // Without the network module a call fails as unreachable, and the user is told which
  // module is missing.
  void withoutTheNetworkModuleACallNamesIt() {
    test::TempFolder empty, folder;
    struct ModuleFolderKept {
      std::filesystem::path kept = ProgramModuleFolder();
      ~ModuleFolderKept() { SetProgramModuleFolder(kept); }
    } restore;
    SetProgramModuleFolder(empty.path());
    auto state = std::make_unique<ProgramState>();
    state->setup.ProgramFolder = folder.path();
    Program client(std::move(state), InternetOptions{});
    QWidget* join = client.Open("FbInternetClient");
    join->findChild<QLineEdit*>("IPText")->setText("127.0.0.1");
    join->findChild<QPushButton*>("CONNECTCommand")->click();
    QTRY_VERIFY2(client.Told().contains("127.0.0.1 could not be reached."), qPrintable(client.Told().join(" | ")));
    QTRY_VERIFY2(client.Told().join(" | ").contains("libtolvane_network.so"), qPrintable(client.Told().join(" | ")));
    QCOMPARE(client.session->ClientState(), ClientLink::State::Idle);
  }

  void aFloodOfChatLeaves500LinesWhileWindowsStillRun() {
    // A link that takes the whole flood (by default a peer's chat past its rate closes it).
    LinkTimes times;
    times.chatBurst = 20000;
    MakePair(times);
    CallHost();
    host_->Button("FbInternetHost", "ACCEPTCommand")->click();
    QTRY_VERIFY(client_->state->switches.InternetClient);
    client_->Window<InternetChatWindow>("FbInternetChat");
    int ticks = 0;
    int ticksWhileFlooded = -1;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      ++ticks;
      const int lines = static_cast<int>(client_->session->Chat().Lines().size());
      if (lines > 0 && client_->session->Chat().Dropped() + lines < 10000) ticksWhileFlooded = ticks;
    });
    ticker.start(0);
    for (int i = 0; i < 10000; ++i) host_->session->SendChat("line " + std::to_string(i));
    QTRY_COMPARE_WITH_TIMEOUT(client_->ChatLines().size(), qsizetype{500}, 30000);
    QTRY_COMPARE_WITH_TIMEOUT(client_->ChatLines().back(), QString(">line 9999"), 30000);
    QCOMPARE(client_->ChatLines().front(), QString(">line 9500"));
    QVERIFY2(ticksWhileFlooded > 0, "window events ran while the lines came in");
  }
};

}  // namespace

TOLVANE_GUI_SUITE(NetworkWindowsTest)

}  // namespace gui_network_windows

#include "test_network_windows.moc"
