// The league network's windows: the address book edited and saved, the live game reports
// as they arrive over in-memory sockets, the internet settings and their switches, and the
// game window's ticker.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "core/network/ip_announcement.hpp"
#include "core/network/memory_network.hpp"
#include "core/results/play_reports.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/game/game_window.hpp"
#include "ui/network/address_book_window.hpp"
#include "ui/network/live_reports_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_league_network_windows {

using namespace tolvane;
using namespace tolvane::ui;

namespace {

// A machine that sends raw bytes to a port of the in-memory network.
struct RawPeer : ConnectEvents, ConnectionEvents {
  // The peer owns both stages of its link: the attempt that Connect returns, and the connection it
  // receives once the attempt succeeds. Until then connection is null, so a test must pump the
  // network before it sends anything.
  std::unique_ptr<PendingConnect> pending;
  std::unique_ptr<Connection> connection;
  // Takes ownership of the connection, which would otherwise end with this call, and names the
  // peer as the listener for its events.
  void Connected(std::unique_ptr<Connection> c) override {
    connection = std::move(c);
    connection->SetEvents(this);
  }
  // The handlers from here on are empty because the peer only sends. A failed connect therefore
  // shows only as a connection that is still null.
  void ConnectFailed(ConnectFailure) override {}
  void DataArrived(std::span<const Byte>) override {}
  void ConnectionClosed() override {}
};

// Builds the bytes of one live report, always in quarter 3 and with the same league name. They are
// returned rather than sent, so a test can join several reports into a single send.
Bytes Report(const std::string& id, const std::string& visitor, const std::string& home, const std::string& text,
             const std::string& clock = "4:05") {
  LiveReportContent c;
  c.quarter = "3";
  c.clock = clock;
  c.visitor = visitor;
  c.home = home;
  c.highlight = text;
  AddressBookRecord book;
  book.LeagueName = "Tolvane Friends League";
  return BuildLiveReport(c, false, book, id);
}

}  // namespace

// Each test gets its own temporary folder, two-team sample league, main menu and in-memory
// network. The tests work the controls by object name, then check the program state in memory and,
// where saving matters, load the file again to see what was really written.
class LeagueNetworkWindowsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<test::TempFolder> folder_;
  // The menu is built on a reference to this state, and the state on the folder's path, so the
  // three are made in this order and released in reverse.
  std::unique_ptr<ProgramState> state_;
  std::unique_ptr<MainMenuWindow> menu_;
  // This pointer and service_ own nothing. Both are set again by init and left stale by cleanup,
  // so they may be used only while a test runs.
  MemoryNetwork* net_ = nullptr;
  LiveReportService* service_ = nullptr;

  WindowHost& Windows() { return menu_->Windows(); }
  // Gives null when the form opens as another class than W, so a wrong registration shows as a
  // failed check and not as a bad cast. Opening modeless lets the test go on working with the
  // window.
  template <class W>
  W* Open(const char* form) {
    return qobject_cast<W*>(Windows().Open(form, Modality::Modeless));
  }
  QStringList Told() const { return test::ShownTexts(menu_->Messages()); }

 private Q_SLOTS:
  // Qt Test runs this before each test function. The scripted Yes answers any message, so no box
  // waits for a user, and the commands are refreshed only after the windows are registered.
  void init() {
    folder_ = std::make_unique<test::TempFolder>();
    state_ = test::OpenSampleLeague(folder_->path(), 2, 3);
    menu_ = std::make_unique<MainMenuWindow>(*state_);
    menu_->Messages().SetScript(AlwaysAnswer(QMessageBox::Yes));
    RegisterGameWindow(Windows(), *state_, menu_->Messages());
    auto net = std::make_unique<MemoryNetwork>();
    // The plain pointer is taken before the network is moved into the registration; afterwards net
    // is empty, and net_ is the test's only way to pump it.
    net_ = net.get();
    service_ = RegisterLeagueNetworkWindows(Windows(), *state_, menu_->Messages(), {}, menu_.get(), std::move(net));
    menu_->RefreshCommands();
  }
  // Runs after each test, also after one that a failed check ended early. The menu goes first,
  // since it and its windows refer to the state.
  void cleanup() {
    menu_.reset();
    state_.reset();
    folder_.reset();
  }

  void menuCommandsOpenTheWindows() {
    for (const char* command : {"LeagueAddressBook", "InternetGameReports", "InternetSetup"})
      QVERIFY2(menu_->Command(command)->isEnabled(), command);
    // Registration has made the service the receiver of the game's play reports. The cast brings
    // both sides to the same base pointer type before they are compared.
    QCOMPARE(state_->playReports, static_cast<PlayReports*>(service_));
    // Starts from 0 to show that the menu command itself switches receiving on, before the window
    // is found open and the service listening.
    state_->setup.Settings.ReceiveLiveUpdates = 0;
    menu_->Command("InternetGameReports")->trigger();
    QCOMPARE(int(state_->setup.Settings.ReceiveLiveUpdates), 1);
    QWidget* reports = Windows().Find("FBInternetLiveUpdates");
    QVERIFY(reports != nullptr && reports->isVisible());
    QVERIFY(service_->Links().ListeningForReports());
  }

  void addressBookEditsAndSaves() {
    auto* book = Open<AddressBookWindow>("FBADDRESSBOOK");
    QVERIFY(book != nullptr);
    QCOMPARE(book->MemberRows().rowCount(), 0);
    book->findChild<QPushButton*>("DeleteCommand")->click();
    QCOMPARE(Told().last(), QString(kNoMemberToDeleteText));
    for (int k = 0; k < 3; ++k) book->findChild<QPushButton*>("AddCommand")->click();
    // Members count from 1 but rows from 0: after three additions member 3 is selected, and
    // ChooseRow(0) below goes to member 1.
    QCOMPARE(book->SelectedMember(), 3);
    auto* name = book->findChild<QLineEdit*>("MemberText");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, "Pat Smith of Rivertown");
    QTest::keyClick(name, Qt::Key_Return);
    book->ChooseRow(0);
    QCOMPARE(book->findChild<QLineEdit*>("MemberText")->text(), QString("Noname"));
    // Only the third row has the typed name, so the edit went to the member selected while typing
    // and not to the one chosen afterwards.
    QCOMPARE(book->MemberRows().stringList(), QStringList({"Noname", "Noname", "Pat Smith of Rivertown"}));
    book->findChild<QCheckBox*>("LeagueStatisticianCheck")->click();
    // The box stores a member number, not a flag: row 0 is chosen, so the value is 1.
    QCOMPARE(int(state_->addressBook.AddressBook[1].StatisticianMember), 1);
    book->findChild<QLineEdit*>("LeagueNameText")->setText("Tolvane Friends League");
    auto* myAddress = book->findChild<QLineEdit*>("MyIpAddressText");
    myAddress->clear();
    QTest::keyClicks(myAddress, "10.0.0.5");
    // The setting follows the typing at once, with no Return or save in between.
    QCOMPARE(state_->setup.Settings.OwnAddress, std::string("10.0.0.5"));
    book->ChooseRow(2);  // another member: the own address stays
    QCOMPARE(myAddress->text(), QString("10.0.0.5"));
    QVERIFY(test::SaveScreenshot(*book, "FBADDRESSBOOK"));

    // Cancel writes nothing; the next opening reads the file again.
    book->findChild<QPushButton*>("Command1")->click();
    QVERIFY(!book->isVisible());
    book = Open<AddressBookWindow>("FBADDRESSBOOK");
    // The three members added before Cancel are gone, so the window shows the file's contents and
    // not the abandoned edits.
    QCOMPARE(book->MemberRows().rowCount(), 0);
    book->AddMember();
    book->findChild<QLineEdit*>("LeagueNameText")->setText("Tolvane Friends League");
    book->findChild<QPushButton*>("Command2")->click();
    QVERIFY(!book->isVisible());
    // Loading again replaces the state in memory, so the checks below see what Command2 wrote to
    // the file.
    LoadAddressBook(*state_);
    QCOMPARE(state_->addressBook.AddressBook[1].LeagueName, std::string("Tolvane Friends League"));
    QCOMPARE(int(state_->addressBook.AddressBook[1].MemberInUse[1]), 1);
  }

  void liveReportsArriveInTheGridAndTheTicker() {
    state_->setup.Settings.ReceiveLiveUpdates = 1;
    auto* window = Open<LiveReportsWindow>("FBInternetLiveUpdates");
    QVERIFY(window != nullptr);
    // Column 7 holds the report's identification, which the grid keeps but does not show.
    QVERIFY(window->Grid()->isColumnHidden(7));
    auto* game = qobject_cast<GameWindow*>(Windows().Load("GAMEFORM"));
    QVERIFY(game != nullptr);
    // The game window is only loaded here, not opened, so the signal that goes with an opening is
    // sent by hand.
    Q_EMIT Windows().WindowOpening("GAMEFORM", game, Modality::Modeless);
    state_->switches.GameInProgress = true;
    // These names make the Rivertown and Lakeside report below one about the game being played on
    // this machine.
    state_->teamSlots.SlotTeams[1].City = "Rivertown";
    state_->teamSlots.SlotTeams[2].City = "Lakeside";

    RawPeer peer;
    peer.pending = net_->Connect("127.0.0.1", kLiveReportPort, peer);
    net_->Pump();
    QVERIFY(peer.connection != nullptr);
    Bytes two = Report(ReportIdText(7, 32000), "Hilltop 21", "Bayview 17", "Jones 44 yard pass to Ray");
    const Bytes own = Report(ReportIdText(9, 9), "Rivertown 7", "Lakeside 3", "Field goal", "12:30");
    // Both reports travel in one send, so the receiver has to find the border between them by
    // itself.
    two.insert(two.end(), own.begin(), own.end());
    peer.connection->Send(two);
    // This repeats the first report's identification with another text. It must add no row and
    // leave the ticker as it was: three reports are sent, two rows remain.
    peer.connection->Send(Report(ReportIdText(7, 32000), "Hilltop 21", "Bayview 17", "again"));
    net_->Pump();
    QCoreApplication::processEvents();
    QCOMPARE(window->Model().rowCount(), 2);
    // The report that arrived second stands in row 0, above the earlier one.
    QCOMPARE(window->Model().index(0, 2).data().toString(), QString("Rivertown 7"));
    QCOMPARE(window->Model().index(1, 1).data().toString(), QString("  4:05"));
    // The two numbers 7 and 32000 run together, with blanks in front to a width of ten.
    QCOMPARE(window->Model().index(1, 7).data().toString(), QString("    732000"));
    auto* ticker = game->findChild<QLabel*>("LiveUpdateLabel");
    QVERIFY(ticker != nullptr);
    // The ticker still shows the other game although the own game's report came after it: a report
    // on the game in progress gets a row but no ticker text.
    QCOMPARE(ticker->text(), QString("3 4:05  Hilltop 21  Bayview 17    Jones 44 yard pass to Ray"));
    QVERIFY(test::SaveScreenshot(*window, "FBInternetLiveUpdates"));
    game->resize(1000, 700);
    ticker->show();
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-ticker"));

    window->findChild<QPushButton*>("Command2")->click();
    QCOMPARE(window->Model().rowCount(), 0);
    window->move(40, 50);
    window->findChild<QPushButton*>("Command1")->click();
    QVERIFY(!window->isVisible());
    LoadSetup(*state_);
    // Compared with the window's actual position and not with 40, since the platform may place a
    // moved window elsewhere.
    QCOMPARE(state_->setup.Settings.LiveUpdatesLeft, window->x());
    state_->switches.GameInProgress = false;
  }

  // An announcement is accepted only if its name is a member's and the address it gives is the one
  // the connection came from. The test tries a wrong origin, then an unknown name, then a valid
  // announcement.
  void anAnnouncementChangesOnlyThatMemberAndOnlyFromHisAddress() {
    AddressBookRecord& book = state_->addressBook.AddressBook[1];
    book.MemberInUse[1] = 1;
    book.MemberNames[1] = "Pat Smith";
    book.MemberAddresses[1] = "192.0.2.1";
    // The file now holds member 1 alone. The member added below exists only in memory, which lets
    // the end of the test tell the two apart.
    QVERIFY(SaveAddressBook(*state_));
    state_->setup.Settings.SendLiveUpdates = 1;
    auto* window = Open<LiveReportsWindow>("FBInternetLiveUpdates");
    QVERIFY(window != nullptr && service_->Links().ListeningForAnnouncements());
    // The address-book window holds an edit not saved yet.
    auto* bookWindow = Open<AddressBookWindow>("FBADDRESSBOOK");
    bookWindow->AddMember();
    QCOMPARE(int(book.MemberInUse[2]), 1);

    // Sends one announcement as if from the given address and returns the newest note. The
    // caller's address must be set before connecting, and each announcement must leave a note, or
    // the result would be an older one.
    const auto announce = [&](const std::string& from, const std::string& name, const std::string& address) {
      net_->SetCallerAddress(from);
      RawPeer peer;
      peer.pending = net_->Connect("127.0.0.1", kIpAnnouncementPort, peer);
      net_->Pump();
      peer.connection->Send(BuildIpAnnouncement(name, address));
      net_->Pump();
      QCoreApplication::processEvents();
      return window->Notes().stringList().last();
    };
    QCOMPARE(announce("198.51.100.9", "Pat Smith", "10.0.0.9"),
             QString("Refused the announcement of \"Pat Smith\" for 10.0.0.9: it came from 198.51.100.9"));
    // Part of a name is not enough: "pat" does not find "Pat Smith", even though the address
    // matches its origin.
    QCOMPARE(announce("10.0.0.9", "pat", "10.0.0.9"),
             QString("Refused the announcement of \"pat\" from 10.0.0.9: no member has that name"));
    QCOMPARE(Trim(book.MemberAddresses[1]), std::string("192.0.2.1"));
    QCOMPARE(announce("10.0.0.9", "Pat Smith", "10.0.0.9"), QString("Pat Smith is now at 10.0.0.9"));
    QCOMPARE(Trim(book.MemberAddresses[1]), std::string("10.0.0.9"));
    QCOMPARE(int(book.MemberInUse[2]), 1);  // the unsaved edit is still there
    // The file is read into a separate state, so the book in memory stays untouched. It has the
    // new address but not member 2: accepting an announcement must not save the user's unfinished
    // edits along with it.
    AddressBookState disk;
    QVERIFY(ReadAddressBookFile(*state_, disk));
    QCOMPARE(Trim(disk.AddressBook[1].MemberAddresses[1]), std::string("10.0.0.9"));
    QCOMPARE(int(disk.AddressBook[1].MemberInUse[2]), 0);
    net_->SetCallerAddress("127.0.0.1");
  }

  void aGameSendsItsReportsThroughTheService() {
    struct Heard : LeagueNetworkEvents {
      std::vector<LiveReport> reports;
      void ReportReceived(const LiveReport& r) override { reports.push_back(r); }
      void AnnouncementReceived(const IpAnnouncement&, const std::string&) override {}
    } heard;
    // A second league network on the same in-memory network plays the other member and collects
    // what the program sends.
    LeagueNetwork member(*net_, heard);
    std::string error;
    QVERIFY(member.ListenForReports(error));
    state_->setup.Settings.ReceiveLiveUpdates = 0;
    state_->setup.Settings.SendLiveUpdates = 1;
    AddressBookRecord& book = state_->addressBook.AddressBook[1];
    book.MemberInUse[1] = 1;
    book.MemberNames[1] = "Listening Member";
    book.MemberAddresses[1] = "127.0.0.2";
    book.LeagueName = "Tolvane Friends League";
    Game& game = *state_;
    game.situation.CoachTypes[1] = CoachKind::Human;
    game.teamSlots.SlotTeams[1].City = "Rivertown";
    game.teamSlots.SlotTeams[2].City = "Lakeside";
    game.stats.LiveUpdateText = "Kickoff";
    SendLiveUpdates(game, state_->playReports);  // as the engine calls it
    // The program's own events run before the pump here, so that anything the service has queued
    // is sent before the network delivers it.
    QCoreApplication::processEvents();
    net_->Pump();
    QWidget* window = Windows().Find("FBInternetLiveUpdates");
    QVERIFY(window != nullptr);  // loaded, not shown
    QVERIFY(!window->isVisible());
    QCOMPARE(heard.reports.size(), std::size_t(1));
    // The first report of a game carries this prefix of 15 characters before its highlight; only
    // the prefix is compared.
    QCOMPARE(QString::fromStdString(heard.reports[0].Highlight).left(15), QString("Game Underway: "));
    game.situation.ScoreBySlot[1] = 7;
    game.stats.LiveUpdateText = "Touchdown Rivertown";
    SendLiveUpdates(game, state_->playReports);
    QCoreApplication::processEvents();
    net_->Pump();
    QCOMPARE(heard.reports.size(), std::size_t(2));
    // The score is joined to the team's name: slot 1 with 7 points gives "Rivertown 7".
    QCOMPARE(heard.reports[1].Visitor, std::string("Rivertown 7"));
    QCOMPARE(heard.reports[1].League, std::string("Tolvane Friends Leag"));  // its first 20
    // A network client sends nothing.
    game.switches.InternetClient = true;
    SendLiveUpdates(game, state_->playReports);
    QCoreApplication::processEvents();
    net_->Pump();
    // Still the two reports from before, so the third call sent nothing.
    QCOMPARE(heard.reports.size(), std::size_t(2));
    game.switches.InternetClient = false;
  }

  // The check box waits for OK, while the typed texts reach the settings at once.
  void internetSettingsSwitchesGoThroughOk() {
    state_->setup.Settings.SendLiveUpdates = 0;
    auto* settings = Open<InternetSettingsWindow>("FBInternetSettings");
    QVERIFY(settings != nullptr);
    settings->findChild<QCheckBox*>("SendLiveScoreUpdatesCheck")->click();
    QCOMPARE(int(state_->setup.Settings.SendLiveUpdates), 0);
    auto* screenName = settings->findChild<QLineEdit*>("MyScreenNameText");
    screenName->clear();
    QTest::keyClicks(screenName, " pat ");
    // The blanks typed around the name are dropped before it is stored.
    QCOMPARE(state_->setup.Settings.ScreenName, std::string("pat"));
    auto* address = settings->findChild<QLineEdit*>("MyIpAddressText");
    address->clear();
    QTest::keyClicks(address, "10.0.0.9");
    state_->setup.Settings.ReceiveLiveUpdates = 0;
    settings->findChild<QPushButton*>("IpSendCommand")->click();
    // With no member addresses the command can only tell the user so, yet it has already switched
    // receiving on.
    QCOMPARE(Told().last(), QString(kNoMemberAddressesText));
    QCOMPARE(int(state_->setup.Settings.ReceiveLiveUpdates), 1);  // in memory only
    QVERIFY(test::SaveScreenshot(*settings, "FBInternetSettings"));
    settings->findChild<QPushButton*>("OkCommand")->click();
    QVERIFY(!settings->isVisible());
    LoadSetup(*state_);
    // Read back from the file, the value is now 1: OK both took over the check box and saved it.
    QCOMPARE(int(state_->setup.Settings.SendLiveUpdates), 1);
    QCOMPARE(state_->setup.Settings.ScreenName, std::string("pat"));

    // The same two texts on the three windows.
    auto* reports = Open<LiveReportsWindow>("FBInternetLiveUpdates");
    QCOMPARE(reports->findChild<QLineEdit*>("MyScreenNameText")->text(), QString("pat"));
    QCOMPARE(reports->findChild<QLineEdit*>("MyIpAddressText")->text(), QString("10.0.0.9"));
    auto* book = Open<AddressBookWindow>("FBADDRESSBOOK");
    QCOMPARE(book->findChild<QLineEdit*>("MyScreenNameText")->text(), QString("pat"));
  }
};

TOLVANE_GUI_SUITE(LeagueNetworkWindowsTest)

}  // namespace gui_league_network_windows

#include "test_league_network_windows.moc"
