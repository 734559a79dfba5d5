// The league network between two programs on one machine: a sender on 127.0.0.1 and a
// receiver on 127.0.0.2 (all of 127/8 is the loopback, so both listen on one port), each
// the program's own sender, listeners and address book on Qt's sockets (league_net_peer),
// and raw connections of this test where a peer misbehaves.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QTcpSocket>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/network/ip_announcement.hpp"
#include "core/network/live_report.hpp"
#include "support/free_port.hpp"
#include "support/temp_folder.hpp"

namespace {

using namespace tolvane;

// One peer program, its lines read as they come.
class Peer {
 public:
  // Starts the peer program with an empty list of lines and returns once it has said "ready". The
  // checks are EXPECT because a fatal gtest check can't be used in a constructor, so a peer that
  // fails to start is reported and the test goes on.
  Peer(const std::string& address, int reportPort, int announcementPort) {
    process_.setProgram(TOLVANE_LEAGUE_NET_PEER);
    // In the order the peer's main reads them; the one folder serves as both its program folder
    // and its league folder.
    process_.setArguments({QString::fromStdString(address), QString::number(reportPort),
                           QString::number(announcementPort), QString::fromStdString(folder_.path().string())});
    // Errors go to the test's own error output, so that standard output holds nothing but the
    // lines Expect matches.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    EXPECT_TRUE(process_.waitForStarted(10000));
    EXPECT_EQ(Expect("ready"), "ready");
  }
  // Asks the peer to end and kills it if it is still there after 5 s, so that no test leaves a
  // process holding the ports.
  ~Peer() {
    Send("quit");
    if (!process_.waitForFinished(5000)) process_.kill();
  }
  void Send(const std::string& line) {
    process_.write((line + "\n").c_str());
    // No event loop runs while a test body does, so the bytes leave only during a wait like this
    // one.
    process_.waitForBytesWritten(5000);
  }
  // The next line that begins with `prefix` (others are kept for Lines); "" after 10 s.
  std::string Expect(const std::string& prefix, int ms = 10000) {
    QElapsedTimer clock;
    clock.start();
    for (;;) {
      // Kept lines are searched before new ones are read. The oldest match is taken out, so two
      // calls with one prefix give two different lines in the order they came.
      for (auto at = lines_.begin(); at != lines_.end(); ++at)
        if (at->rfind(prefix, 0) == 0) {
          std::string line = *at;
          lines_.erase(at);
          return line;
        }
      // Checked after the search, so a line that came with the last read is still found before
      // giving up.
      if (clock.elapsed() > ms) return {};
      ReadFor(100);
    }
  }
  // Every line that comes within `ms`.
  std::vector<std::string> Lines(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) ReadFor(50);
    // Lines that earlier Expect calls passed over are handed out too, so an empty result also
    // means that nothing was left unclaimed.
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
  }
  // The answer is known by its prefix alone. A command that fails with "error ..." doesn't match,
  // and gives "" after the full wait.
  std::string Ask(const std::string& command, const std::string& prefix) {
    Send(command);
    return Expect(prefix);
  }
  bool Running() { return process_.state() == QProcess::Running; }

 private:
  void ReadFor(int ms) {
    // Returns early when something arrives. A line still without its end stays in the process's
    // buffer for the next call.
    process_.waitForReadyRead(ms);
    while (process_.canReadLine()) lines_.push_back(process_.readLine().trimmed().toStdString());
  }
  // Declared before process_ and so destroyed after it: the folder outlives the program that uses
  // it.
  test::TempFolder folder_;
  QProcess process_;
  std::vector<std::string> lines_;
};


// A raw connection of the test, past the greeting.
std::unique_ptr<QTcpSocket> Connect(const char* address, int port) {
  auto socket = std::make_unique<QTcpSocket>();
  socket->connectToHost(address, static_cast<quint16>(port));
  EXPECT_TRUE(socket->waitForConnected(5000));
  return socket;
}
std::string Greeting(QTcpSocket& socket) {
  QByteArray got;
  // TCP may bring the greeting in pieces, so this reads on until its length is reached. A closed
  // or silent connection ends the loop, and the short text then fails the caller's comparison.
  while (got.size() < static_cast<int>(kConnectionGreeting.size()) && socket.waitForReadyRead(5000))
    got += socket.readAll();
  return got.toStdString();
}
void Write(QTcpSocket& socket, const Bytes& bytes) {
  socket.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
  // One wait may send only part of a large message; the loop goes on until nothing is left or a
  // wait fails.
  while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
  }
}

// A report as it goes over the wire, with an id the test chooses, so that a repeat can be sent on
// purpose.
Bytes Report(const std::string& id, const std::string& clock, const std::string& visitor = "Rivertown 14",
             const std::string& home = "Lakeside 10") {
  LiveReportContent c;
  c.quarter = "2";
  c.clock = clock;
  c.visitor = visitor;
  c.home = home;
  c.highlight = "Touchdown";
  AddressBookRecord book;
  book.LeagueName = "Tolvane League";
  return BuildLiveReport(c, false, book, id);
}

struct Loopback : ::testing::Test {
  // Two ports free on every address, so on 127.0.0.1 and 127.0.0.2 alike.
  std::vector<int> ports = test::FreePorts(2, INADDR_ANY);
  // Members are set up in the order they stand, so the ports must come before the peers that take
  // them.
  int reports = ports[0];
  int announcements = ports[1];
  std::unique_ptr<Peer> sender = std::make_unique<Peer>("127.0.0.1", reports, announcements);
  std::unique_ptr<Peer> receiver = std::make_unique<Peer>("127.0.0.2", reports, announcements);
  void SetUp() override {
    // A failed listen ends the test here, before its body runs.
    ASSERT_EQ(sender->Ask("listen", "listening"), "listening");
    ASSERT_EQ(receiver->Ask("listen", "listening"), "listening");
  }
};

TEST_F(Loopback, GameUnderwayOnceTheAnswerComesThenEachReportOnce) {
  sender->Send("member 1|Receiving Member|127.0.0.2");
  sender->Send("member 2|Nobody There|127.0.0.3");  // nothing listens there
  sender->Send("report 1|7:32|Rivertown 0|Lakeside 0|Kickoff|Lakers favored by 3");
  const std::string underway = receiver->Expect("report ");
  // The first report shows the underway text in place of "Kickoff". The league is empty because
  // the sender's book names none, and the id, the last 10 characters, is copied from the line
  // itself since the sender chose it.
  EXPECT_EQ(underway,
            "report 1   |  7:32|Rivertown 0|Lakeside 0|Game Underway: Lakers favored by 3||" +
                underway.substr(underway.size() - 10));
  EXPECT_EQ(sender->Ask("link 1", "link"), "link 1");
  EXPECT_EQ(sender->Ask("link 2", "link"), "link -1");
  sender->Send("report 2|4:05|Rivertown 7|Lakeside 0|Smith 3 yard run|Lakers favored by 3");
  const std::string second = receiver->Expect("report ");
  EXPECT_NE(second.find("|  4:05|Rivertown 7|Lakeside 0|Smith 3 yard run|"), std::string::npos) << second;
  EXPECT_TRUE(receiver->Lines(500).empty());  // each report once
}

TEST_F(Loopback, RepeatsAreDroppedTwoInOneArrivalAreBothListedAndTheOwnGameStaysOffTheTicker) {
  receiver->Send("game Rivertown|Lakeside");
  auto socket = Connect("127.0.0.2", reports);
  EXPECT_EQ(Greeting(*socket), kConnectionGreeting);
  // Both reports go out in one write, so the receiver has to find where the first ends.
  Bytes two = Report(ReportIdText(7, 32000), "4:05");
  const Bytes other = Report(ReportIdText(8, 1), "12:00", "Hilltop 3", "Bayview 0");
  two.insert(two.end(), other.begin(), other.end());
  Write(*socket, two);
  const std::string first = receiver->Expect("report ");
  EXPECT_NE(first.find("|  4:05|Rivertown 14|"), std::string::npos) << first;
  // Each number of the id fills five places: 7 and 32000 give "    7" and "32000".
  EXPECT_EQ(first.substr(first.size() - 10), "    732000");
  EXPECT_NE(receiver->Expect("report ").find("Hilltop 3"), std::string::npos);
  // The peer tells the ticker line right after its report line, so a ticker line for Rivertown's
  // game would have come first and been returned here.
  EXPECT_EQ(receiver->Expect("ticker "), "ticker 2 12:00  Hilltop 3  Bayview 0    Touchdown");
  // Same id but another clock: the id alone marks it as a repeat.
  Write(*socket, Report(ReportIdText(7, 32000), "3:00"));
  for (const std::string& line : receiver->Lines(500)) EXPECT_NE(line.rfind("report ", 0), 0u) << line;
  // Only the number of reports is compared; the connection counts that follow depend on this
  // socket, which is still open.
  EXPECT_EQ(receiver->Ask("rows", "rows").substr(0, 7), "rows 2 ");
}

TEST_F(Loopback, AnAnnouncementReachesTheOneMemberOfThatName) {
  receiver->Send("member 1|Pat Smith of Rivertown|192.0.2.1");
  receiver->Send("member 2|Patricia Jones|192.0.2.2");
  // The "book" command loads the file again before it answers, so the members must be saved first,
  // and the later checks see what is on disk.
  ASSERT_EQ(receiver->Ask("save", "saved"), "saved");
  sender->Send("member 1|Receiving Member|127.0.0.2");
  // Announced from elsewhere than the address it gives: refused.
  EXPECT_EQ(sender->Ask("announce Pat Smith of Rivertown|10.1.2.3", "started"), "started 1");
  EXPECT_EQ(receiver->Expect("note "),
            "note " + std::to_string(static_cast<int>(AnnouncementOutcome::NotFromThere)) + " 0");
  EXPECT_EQ(receiver->Ask("book 1", "book"), "book Pat Smith of Rivertown|192.0.2.1");
  // From his own address (loopback calls come from 127.0.0.1), by his whole name.
  EXPECT_EQ(sender->Ask("announce Pat Smith of Rivertown|127.0.0.1", "started"), "started 1");
  EXPECT_EQ(receiver->Expect("note "), "note 0 1");
  EXPECT_EQ(receiver->Ask("book 1", "book"), "book Pat Smith of Rivertown|127.0.0.1");
  EXPECT_EQ(receiver->Ask("book 2", "book"), "book Patricia Jones|192.0.2.2");

  // Refused before anything is sent.
  EXPECT_EQ(sender->Ask("announce pat|10", "refused"), std::string("refused ") + kNoValidAddressText);
  // Two letters are too few for a screen name, while "pat" gets past this check in the next case.
  EXPECT_EQ(sender->Ask("announce pa|10.1.2.3", "refused"), std::string("refused ") + kNoValidScreenNameText);
  sender->Send("member 1|Receiving Member|");
  EXPECT_EQ(sender->Ask("announce pat|10.1.2.3", "refused"), std::string("refused ") + kNoMemberAddressesText);
}

TEST_F(Loopback, AnnouncementsThatChangeNothing) {
  receiver->Send("member 1|Pat Smith of Rivertown|192.0.2.1");
  receiver->Send("member 2|Pat Brown|192.0.2.2");
  ASSERT_EQ(receiver->Ask("save", "saved"), "saved");
  struct Case {
    const char* screenName;
    const char* address;
    AnnouncementOutcome outcome;
  };
  // "pat" begins both members' names and matches neither, even from the right address.
  const Case cases[] = {
      {"pat", "127.0.0.1", AnnouncementOutcome::NoMember},
      {"Pat Brown", "10.1.2.3", AnnouncementOutcome::NotFromThere},
      {"", "10.1.2.3", AnnouncementOutcome::ShortName},
      {"Pa", "10.1.2.3", AnnouncementOutcome::ShortName},
      {"Pat Brown", "abcdefghijklmnopqrstuvwxyz", AnnouncementOutcome::BadAddress},
      {"Pat Brown", "10.1.2.3/24", AnnouncementOutcome::BadAddress},
  };
  for (const Case& c : cases) {
    auto socket = Connect("127.0.0.2", announcements);
    EXPECT_EQ(Greeting(*socket), kConnectionGreeting);
    // Written straight to the socket, because the peer's "announce" command checks name and
    // address before it sends.
    Write(*socket, BuildIpAnnouncement(c.screenName, c.address));
    EXPECT_EQ(receiver->Expect("note "), "note " + std::to_string(static_cast<int>(c.outcome)) + " 0") << c.address;
  }
  EXPECT_EQ(receiver->Ask("book 1", "book"), "book Pat Smith of Rivertown|192.0.2.1");
  EXPECT_EQ(receiver->Ask("book 2", "book"), "book Pat Brown|192.0.2.2");

  // One sent in two pieces is applied once, whole.
  auto socket = Connect("127.0.0.2", announcements);
  EXPECT_EQ(Greeting(*socket), kConnectionGreeting);
  const Bytes text = BuildIpAnnouncement("Pat Brown", "127.0.0.1");
  Write(*socket, Bytes(text.begin(), text.begin() + 30));
  // No note may come for the first 30 bytes alone.
  EXPECT_TRUE(receiver->Lines(300).empty());
  Write(*socket, Bytes(text.begin() + 30, text.end()));
  EXPECT_EQ(receiver->Expect("note "), "note 0 2");
  EXPECT_TRUE(receiver->Lines(300).empty());
  EXPECT_EQ(receiver->Ask("book 2", "book"), "book Pat Brown|127.0.0.1");
}

// The peer's count includes the descriptor it opens to list the folder; that is the same each
// time, so two counts can be compared.
int OpenFds(Peer& peer) { return std::stoi(peer.Ask("fds", "fds").substr(4)); }

TEST_F(Loopback, ConnectionsAreBoundedAndReleased) {
  const int before = OpenFds(*receiver);
  for (int port : {reports, announcements}) {
    for (int k = 0; k < 200; ++k) {
      auto socket = Connect("127.0.0.2", port);
      ASSERT_EQ(Greeting(*socket), kConnectionGreeting);
      socket->disconnectFromHost();
    }
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  // No reports listed, and no connection open on the report port or the announcement port.
  EXPECT_EQ(receiver->Ask("rows", "rows"), "rows 0 0 0");
  EXPECT_EQ(OpenFds(*receiver), before);

  // 64 at once are answered; the 65th too, and the one quiet the longest is closed.
  std::vector<std::unique_ptr<QTcpSocket>> open;
  for (int k = 0; k < 64; ++k) {
    open.push_back(Connect("127.0.0.2", reports));
    // Waiting for each greeting before the next connection fixes their order, so the front one has
    // been quiet the longest.
    ASSERT_EQ(Greeting(*open.back()), kConnectionGreeting);
  }
  auto extra = Connect("127.0.0.2", reports);
  EXPECT_EQ(Greeting(*extra), kConnectionGreeting);
  // The close may have been noticed already, and waitForDisconnected gives false on a socket that
  // is no longer connected, so the state is looked at first.
  EXPECT_TRUE(open.front()->state() == QAbstractSocket::UnconnectedState || open.front()->waitForDisconnected(5000));
  open.clear();
  extra.reset();
  // The receiver hears of the closes in its own time.
  for (int k = 0; k < 50 && receiver->Ask("rows", "rows") != "rows 0 0 0"; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(receiver->Ask("rows", "rows"), "rows 0 0 0");

  // 200 kilobytes of junk are dropped without a report, and the receiver goes on.
  auto junk = Connect("127.0.0.2", reports);
  ASSERT_EQ(Greeting(*junk), kConnectionGreeting);
  Bytes bytes(200 << 10);
  // Six characters repeated, never the closing zero. 204800 bytes leave a remainder of 2, so the
  // junk ends in "x0" with no line end before the report that follows.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<Byte>("x0 \r\n\x7f"[i % 6]);
  Write(*junk, bytes);
  // Sent on the same connection: the good report must be found right behind the junk.
  Write(*junk, Report(ReportIdText(11, 12), "1:00"));
  EXPECT_NE(receiver->Expect("report ").find("   11   12"), std::string::npos);
  EXPECT_TRUE(receiver->Running());
}

}  // namespace
