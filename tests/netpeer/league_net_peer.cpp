// One machine of the league network for the loopback test: the program's own sender,
// listeners, list of reports, ticker rule and address book, on Qt's sockets, driven by
// commands on its standard input and telling what happens on its standard output, a line
// each. Usage: league_net_peer LISTEN-ADDRESS REPORT-PORT ANNOUNCEMENT-PORT LEAGUE-FOLDER
//
// Commands (fields split by "|"):
//   member N|NAME|ADDRESS   a member of the book, in use; "save" writes the book
//   listen                  listens on both ports ("listening" or "error TEXT")
//   report Q|CLOCK|VISITOR|HOME|HIGHLIGHT|SPREAD    a report to every member
//   game VISITOR|HOME       a game of this machine is in progress between those cities
//   announce SCREEN|ADDRESS the announcement to every member ("refused TEXT" or "started N")
//   link N                  the link state of member N
//   book N                  member N's name and address as the file holds them
//   fds                     the number of open file descriptors
//   rows                    the number of reports listed
//   quit
// Events: "report QTR|CLOCK|VISITOR|HOME|HIGHLIGHT|LEAGUE|ID", "ticker TEXT",
// "note OUTCOME MEMBER".
#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "core/network/league_network.hpp"
#include "platform/network/qt_network.hpp"

namespace {

using namespace tolvane;

std::vector<std::string> Fields(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = text.find('|', start);
    out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

void Say(const std::string& line) {
  std::cout << line << std::endl;
}

struct Peer : LeagueNetworkEvents {
  ProgramState state;
  QtNetwork sockets;
  std::unique_ptr<LeagueNetwork> net;
  LiveReportList list;
  bool inGame = false;
  std::string visitor, home;

  void ReportReceived(const LiveReport& r) override {
    if (!list.Add(r, "00:00:00")) return;
    const LiveReportRow& row = list.Rows().front();
    Say("report " + row.quarter + "|" + row.clock + "|" + row.visitor + "|" + row.home + "|" + row.highlight + "|" +
        row.league + "|" + row.id);
    if (inGame && !ReportAboutGame(r, visitor, home)) Say("ticker " + LiveTickerText(r));
  }
  void AnnouncementReceived(const IpAnnouncement& a, const std::string& sender) override {
    const AnnouncementMatch m = ApplyIpAnnouncement(state, a, sender);
    Say("note " + std::to_string(static_cast<int>(m.outcome)) + " " + std::to_string(m.member));
  }

  void Run(const std::string& line) {
    const std::size_t blank = line.find(' ');
    const std::string command = line.substr(0, blank);
    const std::vector<std::string> f = Fields(blank == std::string::npos ? std::string() : line.substr(blank + 1));
    AddressBookRecord& book = state.addressBook.AddressBook[1];
    if (command == "member") {
      const int n = std::stoi(f.at(0));
      book.MemberInUse[n] = 1;
      book.MemberNames[n] = f.at(1);
      book.MemberAddresses[n] = f.at(2);
    } else if (command == "save") {
      Say(SaveAddressBook(state) ? "saved" : "error not saved");
    } else if (command == "listen") {
      std::string error;
      if (net->ListenForReports(error) && net->ListenForAnnouncements(error))
        Say("listening");
      else
        Say("error " + error);
    } else if (command == "report") {
      LiveReportContent c;
      c.quarter = f.at(0);
      c.clock = f.at(1);
      c.visitor = f.at(2);
      c.home = f.at(3);
      c.highlight = f.at(4);
      c.underway = kGameUnderway + f.at(5);
      net->SendReport(c, book);
    } else if (command == "game") {
      inGame = true;
      visitor = f.at(0);
      home = f.at(1);
    } else if (command == "announce") {
      const std::string refusal = AnnouncementRefusal(f.at(1), f.at(0));
      if (!refusal.empty()) {
        Say("refused " + refusal);
      } else {
        const int started = net->SendAnnouncement(book, f.at(0), f.at(1));
        Say(started == 0 ? std::string("refused ") + kNoMemberAddressesText : "started " + std::to_string(started));
      }
    } else if (command == "link") {
      Say("link " + std::to_string(static_cast<int>(net->MemberLink(std::stoi(f.at(0))))));
    } else if (command == "book") {
      LoadAddressBook(state);
      const int n = std::stoi(f.at(0));
      Say("book " + TrimRight(book.MemberNames[n]) + "|" + TrimRight(book.MemberAddresses[n]));
    } else if (command == "fds") {
      std::size_t count = 0;
      for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) ++count;
      Say("fds " + std::to_string(count));
    } else if (command == "rows") {
      Say("rows " + std::to_string(list.Rows().size()) + " " + std::to_string(net->OpenReportConnections()) + " " +
          std::to_string(net->OpenAnnouncementConnections()));
    } else if (command == "quit") {
      QCoreApplication::quit();
    } else {
      Say("error unknown command " + command);
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 5) {
    std::fprintf(stderr, "Usage: league_net_peer LISTEN-ADDRESS REPORT-PORT ANNOUNCEMENT-PORT LEAGUE-FOLDER\n");
    return 2;
  }
  Peer peer;
  peer.state.setup.ProgramFolder = argv[4];
  peer.state.setup.LeagueFolder = argv[4];
  LeagueNetworkOptions options;
  options.listenAddress = argv[1];
  options.reportPort = static_cast<std::uint16_t>(std::stoi(argv[2]));
  options.announcementPort = static_cast<std::uint16_t>(std::stoi(argv[3]));
  peer.net = std::make_unique<LeagueNetwork>(peer.sockets, peer, options);
  QTimer ticks;
  QObject::connect(&ticks, &QTimer::timeout, [&peer] { peer.net->Tick(); });
  ticks.start(200);

  std::string pending;
  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&] {
    char buffer[4096];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n <= 0) {
      input.setEnabled(false);
      QCoreApplication::quit();
      return;
    }
    pending.append(buffer, static_cast<std::size_t>(n));
    for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
      const std::string line = pending.substr(0, end);
      pending.erase(0, end + 1);
      peer.Run(line);
    }
  });
  Say("ready");
  return QCoreApplication::exec();
}
