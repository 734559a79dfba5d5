#pragma once
// The league network on the program's sockets: live score reports sent to every member of
// the league's address book and received from them (port 1453), and IP announcements sent
// and received (port 1454).
//
// Sending reports: a member's link opens at the first report that finds it closed (that
// report is not sent to him); when his machine answers, he gets a "Game Underway" report,
// and every later report goes to him at once. A link that closes, or cannot be made, stays
// closed for the rest of the run. One member who cannot be reached costs only his reports.
//
// Listening: every accepted connection is answered with the greeting. At most
// kMaxConnections are open at once on a port; when one more comes, the connection quiet the
// longest makes room for it, so strangers holding connections never keep a member out. An
// announcement connection is kept until its 100 characters have come or kAnnouncementWait
// has passed. A report connection is kept until the other side closes it, unless it has
// not sent a whole report within kAnnouncementWait of opening, or leaves one unfinished
// that long (a member's machine sends its first report as soon as it is greeted). Reports
// are taken at most kReportsPerTurn at a time, the rest after the other events waiting, so
// a burst of reports never holds up the windows; a connection that has more than
// kMostUnread bytes waiting is closed.

#include <array>
#include <chrono>
#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "core/data/random.hpp"
#include "core/network/ip_announcement.hpp"
#include "core/network/live_report.hpp"
#include "core/network/socket.hpp"

namespace tolvane {

struct LeagueNetworkOptions {
  std::uint16_t reportPort = kLiveReportPort;
  std::uint16_t announcementPort = kIpAnnouncementPort;
  std::string listenAddress;  // "" = every address of the machine
};

class LeagueNetworkEvents {
 public:
  virtual ~LeagueNetworkEvents() = default;
  virtual void ReportReceived(const LiveReport& report) = 0;
  // `sender`: the address the announcement came from, as the socket reports it.
  // The reports of one turn have all been handed over.
  virtual void ReportsTaken() {}
  virtual void AnnouncementReceived(const IpAnnouncement& announcement, const std::string& sender) = 0;
};

enum class LinkState { None = 0, Connecting = -1, Open = 1 };

class LeagueNetwork {
 public:
  static constexpr std::size_t kMaxConnections = 64;
  static constexpr std::chrono::seconds kAnnouncementWait{10};
  static constexpr std::size_t kReportsPerTurn = 32;
  static constexpr std::size_t kBytesPerTurn = 64 * 1024;
  static constexpr std::size_t kMostUnread = 256 * 1024;

  LeagueNetwork(Network& network, LeagueNetworkEvents& events, LeagueNetworkOptions options = {});
  ~LeagueNetwork();
  LeagueNetwork(const LeagueNetwork&) = delete;
  LeagueNetwork& operator=(const LeagueNetwork&) = delete;

  // Listening on the two ports; false with `error` set when the port cannot be had.
  bool ListenForReports(std::string& error);
  bool ListenForAnnouncements(std::string& error);
  bool ListeningForReports() const { return reportListener_ != nullptr; }
  bool ListeningForAnnouncements() const { return announcementListener_ != nullptr; }

  // One report of the game to every member in use with an address.
  void SendReport(const LiveReportContent& content, const AddressBookRecord& book);
  // The announcement to every member of AnnouncementTargets; the number of connections
  // started.
  int SendAnnouncement(const AddressBookRecord& book, std::string_view screenName, std::string_view ownAddress);

  // Measures the waits of the announcement connections.
  void Tick();

  LinkState MemberLink(int member) const;
  std::size_t OpenReportConnections() const;
  std::size_t OpenAnnouncementConnections() const;
  std::size_t PendingAnnouncements() const { return outgoing_.size(); }
  // The report ids' own generator, so that a game draws the same numbers with reports on
  // or off. Seeded from the clock; tests seed it.
  Random& ReportIds() { return ids_; }

  struct Incoming;
  struct MemberLinkEnd;
  struct Announcing;

 private:
  friend struct Incoming;
  friend struct MemberLinkEnd;
  friend struct Announcing;
  struct Listening;

  std::string NextReportId();
  void Accept(bool reports, std::unique_ptr<Connection> connection);
  void Release(Incoming* incoming);
  void TakeReports(Incoming* incoming);
  void Release(Announcing* announcing);
  void SendTo(MemberLinkEnd& link, bool underway);

  Network& network_;
  LeagueNetworkEvents& events_;
  LeagueNetworkOptions options_;
  Random ids_;
  std::unique_ptr<Listening> reportEvents_;
  std::unique_ptr<Listening> announcementEvents_;
  std::unique_ptr<Listener> reportListener_;
  std::unique_ptr<Listener> announcementListener_;
  std::list<std::unique_ptr<Incoming>> incoming_;
  std::list<std::unique_ptr<Announcing>> outgoing_;
  std::array<std::unique_ptr<MemberLinkEnd>, kAddressBookMembers + 1> links_;
  // The latest report's content and league, for the "Game Underway" report of a link that
  // opens later.
  LiveReportContent lastContent_;
  AddressBookRecord lastBook_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tolvane
