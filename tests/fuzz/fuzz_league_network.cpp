// Fuzz target: whatever another machine sends the league network's listeners, in pieces
// of any size: the live-report receiver with its list and ticker, and the announcement
// reader with its member match. The input is two files: the bytes sent on the report port
// and those sent on the announcement port.
#include "core/network/ip_announcement.hpp"
#include "core/network/league_network.hpp"
#include "core/network/live_report.hpp"
#include "core/network/memory_network.hpp"
#include "fuzz_input.hpp"

namespace {

using namespace tolvane;

// Members count from 1 and the names array from 0, hence the k - 1. Three of the names begin with
// "Pat", so a short announced name such as "pat" has several near candidates to be matched
// against, and the fifth slot is blank.
AddressBookRecord FuzzBook() {
  AddressBookRecord book;
  const char* names[] = {"Pat Smith of Rivertown", "Patricia Jones", "Lee", "Pat Brown", ""};
  for (int k = 1; k <= 5; ++k) {
    book.MemberInUse[k] = k == 5 ? 0 : 1;
    book.MemberNames[k] = names[k - 1];
    book.MemberAddresses[k] = "192.0.2." + std::to_string(k);
  }
  return book;
}

struct Heard : LeagueNetworkEvents {
  LiveReportList list;
  AddressBookRecord book = FuzzBook();
  void ReportReceived(const LiveReport& report) override {
    // The time is fixed so that the same input gives the same list on each run. The ticker and
    // game texts are made only for a report that Add returns true for.
    if (list.Add(report, "00:00:00")) {
      (void)LiveTickerText(report);
      (void)ReportAboutGame(report, "Rivertown", "Lakeside");
    }
  }
  void AnnouncementReceived(const IpAnnouncement& announcement, const std::string& sender) override {
    const AnnouncementMatch match = MatchAnnouncement(book, announcement, sender);
    (void)AnnouncementNote(book, announcement, match, sender);
  }
};

struct RawPeer : ConnectEvents, ConnectionEvents {
  std::unique_ptr<PendingConnect> pending;
  std::unique_ptr<Connection> connection;
  void Connected(std::unique_ptr<Connection> c) override {
    connection = std::move(c);
    connection->SetEvents(this);
  }
  void ConnectFailed(ConnectFailure) override {}
  void DataArrived(std::span<const Byte>) override {}
  // Dropping the connection here is what ends the send loop below, which tests the pointer before
  // each piece.
  void ConnectionClosed() override { connection.reset(); }
};

}  // namespace

namespace tolvane::fuzz {

std::vector<Bytes> Seeds() {
  LiveReportContent c;
  c.quarter = "4";
  c.clock = "4:05";
  c.visitor = "Rivertown 14";
  c.home = "Lakeside 10";
  c.highlight = "Touchdown";
  Bytes reports = BuildLiveReport(c, false, FuzzBook(), ReportIdText(7, 32000));
  const Bytes again = BuildLiveReport(c, true, FuzzBook(), ReportIdText(8, 1));
  // The first report starts three bytes in, behind bytes that belong to no report.
  reports.insert(reports.begin(), {' ', '0', '\r'});
  reports.insert(reports.end(), again.begin(), again.end());
  // The same report goes in twice, with the same id, so that the list meets a repeat.
  reports.insert(reports.end(), again.begin(), again.end());
  const Bytes announcement = BuildIpAnnouncement("pat", "10.0.0.7");
  return {JoinFiles({reports, announcement}), JoinFiles({Bytes{}, BuildIpAnnouncement("Pat Brown", "host.example")}),
          Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // SplitInput gives exactly two spans here, empty where the input is short, so both indexes hold
  // for any input. A second separator stays in the announcement bytes.
  const std::vector<std::span<const Byte>> files = fuzz::SplitInput(data, size, 2);
  // The readers on their own, whatever their length.
  (void)ReadLiveReport(files[0]);
  const IpAnnouncement direct = ReadIpAnnouncement(files[1]);
  (void)MatchAnnouncement(FuzzBook(), direct, direct.Address);
  (void)ValidMemberAddress(std::string_view(reinterpret_cast<const char*>(files[1].data()),
                                            std::min<std::size_t>(files[1].size(), 40)));

  MemoryNetwork net;
  // Declared before the league network that is given it, and so destroyed after it.
  Heard heard;
  LeagueNetwork league(net, heard);
  std::string error;
  if (!league.ListenForReports(error) || !league.ListenForAnnouncements(error)) return 0;
  const std::uint16_t ports[2] = {kLiveReportPort, kIpAnnouncementPort};
  for (int f = 0; f < 2; ++f) {
    RawPeer peer;
    peer.pending = net.Connect("127.0.0.1", ports[f], peer);
    net.Pump();
    // The sizes depend on the file's length alone, so an input is cut the same way each time; the
    // unsigned products wrap.
    std::uint32_t draw = static_cast<std::uint32_t>(files[f].size()) * 2654435761u + 7;
    for (std::size_t at = 0; at < files[f].size() && peer.connection;) {
      draw = draw * 1664525u + 1013904223u;
      // The top 12 bits of draw choose 1 to 512 bytes: 1000 gives 1 + 488 = 489, or 100 when only
      // 100 are left. It is never 0, so the loop ends.
      const std::size_t n = std::min<std::size_t>(1 + (draw >> 20) % 512, files[f].size() - at);
      peer.connection->Send(files[f].subspan(at, n));
      at += n;
      net.Pump();
    }
    if (peer.connection) peer.connection->Close();
    // Pumped while the peer still exists, as it receives the connection's events.
    net.Pump();
  }
  net.Advance(std::chrono::seconds(11));
  // Tick follows the clock's jump, so that it runs with eleven seconds gone by.
  league.Tick();
  net.Pump();
  return 0;
}
