/*
 * Carries live reports and announcements over the sockets of a Network, working entirely through
 * callbacks. An accepted connection goes through Accept into an Incoming, which gathers bytes
 * until whole records exist and hands those to events_. Outgoing traffic uses one MemberLinkEnd
 * per member number, kept as long as the network object, and a short-lived Announcing per
 * announcement and target. Incoming and Announcing objects are owned by the lists here and end
 * themselves through Release, so none of their members may be used after that call. Timeouts pass
 * only when Tick is called.
 */
#include "core/network/league_network.hpp"

#include <algorithm>

#include "core/data/text.hpp"

namespace tolvane {

namespace {

std::span<const Byte> GreetingBytes() {
  return {reinterpret_cast<const Byte*>(kConnectionGreeting.data()), kConnectionGreeting.size()};
}

}  // namespace

// The listening socket of one port.
struct LeagueNetwork::Listening : ListenerEvents {
  LeagueNetwork& owner;
  // True for the report port, false for the announcement port; Accept copies it into the
  // connection, where it decides how arriving bytes are read.
  bool reports;
  Listening(LeagueNetwork& o, bool r) : owner(o), reports(r) {}
  void ConnectionRequested(std::unique_ptr<Connection> connection) override {
    owner.Accept(reports, std::move(connection));
  }
};

// An accepted connection: reports or an announcement coming in.
struct LeagueNetwork::Incoming : ConnectionEvents {
  LeagueNetwork& owner;
  bool reports;
  std::unique_ptr<Connection> connection;
  std::chrono::steady_clock::time_point opened;
  std::chrono::steady_clock::time_point lastHeard;  // the last whole text, or the opening
  bool proven = false;                              // a whole report has come
  LiveReportReceiver receiver;
  Bytes unread;  // reports' bytes not yet taken
  // True while a further TakeReports waits in the network's queue. New bytes then only join
  // unread, so a connection has at most one turn posted.
  bool turnPosted = false;
  Bytes announcement;

  Incoming(LeagueNetwork& o, bool r, std::unique_ptr<Connection> c) : owner(o), reports(r), connection(std::move(c)) {}

  void DataArrived(std::span<const Byte> bytes) override {
    if (reports) {
      // Written as a subtraction that cannot wrap, because this same check keeps unread at or
      // below kMostUnread. With 200 KB waiting, a piece of up to 56 KB is still taken.
      if (bytes.size() > kMostUnread - unread.size()) {
        // More waiting than a member ever sends: a flood, closed.
        owner.Release(this);
        // Release has destroyed this object, so returning at once is required.
        return;
      }
      unread.insert(unread.end(), bytes.begin(), bytes.end());
      if (!turnPosted) owner.TakeReports(this);
      return;
    }
    // Bytes past the record are dropped: with 70 held and 50 arriving, 30 are taken and 20
    // ignored.
    const std::size_t take = std::min(bytes.size(), kIpAnnouncementLength - announcement.size());
    announcement.insert(announcement.end(), bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(take));
    if (announcement.size() < kIpAnnouncementLength) return;
    // One announcement a connection: it is closed once its text has come.
    const IpAnnouncement text = ReadIpAnnouncement(announcement);
    // The peer address and the owner are copied to locals first, since Release destroys the
    // connection and the members they are read from.
    const std::string sender = connection->PeerAddress();
    LeagueNetwork& net = owner;
    net.Release(this);  // nothing of this connection is touched from here on
    net.events_.AnnouncementReceived(text, sender);
  }
  void ConnectionClosed() override { owner.Release(this); }
};

// The sending link to one member.
struct LeagueNetwork::MemberLinkEnd : ConnectEvents, ConnectionEvents {
  LeagueNetwork& owner;
  int member;
  // Connecting also stands for a link that failed or closed. Nothing sets it back to None, and
  // SendReport connects only from None, so each member is tried once.
  LinkState state = LinkState::None;
  std::unique_ptr<PendingConnect> pending;
  std::unique_ptr<Connection> connection;

  MemberLinkEnd(LeagueNetwork& o, int m) : owner(o), member(m) {}

  void Connected(std::unique_ptr<Connection> c) override {
    // The state stays Connecting here: a connected socket is not yet an open link, and reports go
    // out only after the first bytes arrive.
    pending.reset();
    connection = std::move(c);
    connection->SetEvents(this);
  }
  void ConnectFailed(ConnectFailure) override {
    // Not reached: no report goes to him during this run.
    pending.reset();
    state = LinkState::Connecting;
  }
  void DataArrived(std::span<const Byte>) override {
    // The answer opens the link; what it says is left unread.
    if (state == LinkState::Open) return;
    state = LinkState::Open;
    // Sends the latest report's content, not that of the report which opened the link: if three
    // reports were made while connecting, he gets the third one's score and clock.
    owner.SendTo(*this, true);
  }
  void ConnectionClosed() override {
    connection.reset();
    state = LinkState::Connecting;
  }
};

// An announcement on its way to one member.
struct LeagueNetwork::Announcing : ConnectEvents, ConnectionEvents {
  LeagueNetwork& owner;
  // Its own copy of the record, kept until the other side's greeting arrives.
  Bytes text;
  std::chrono::steady_clock::time_point started;
  std::unique_ptr<PendingConnect> pending;
  std::unique_ptr<Connection> connection;

  Announcing(LeagueNetwork& o, Bytes t) : owner(o), text(std::move(t)) {}

  void Connected(std::unique_ptr<Connection> c) override {
    pending.reset();
    connection = std::move(c);
    connection->SetEvents(this);
  }
  void ConnectFailed(ConnectFailure) override { owner.Release(this); }
  void DataArrived(std::span<const Byte>) override {
    // The answer came: the announcement goes, and this side is done.
    connection->Send(text);
    connection->Close();
    owner.Release(this);
  }
  void ConnectionClosed() override { owner.Release(this); }
};

LeagueNetwork::LeagueNetwork(Network& network, LeagueNetworkEvents& events, LeagueNetworkOptions options)
    : network_(network), events_(events), options_(std::move(options)) {
  // Indexed by member number from 1; slot 0 stays null, which is why the destructor tests each
  // link.
  for (int m = 1; m <= kAddressBookMembers; ++m) links_[m] = std::make_unique<MemberLinkEnd>(*this, m);
}

LeagueNetwork::~LeagueNetwork() {
  *alive_ = false;
  // Listeners go first, so that no new connection joins incoming_ while the open ones are being
  // closed.
  reportListener_.reset();
  announcementListener_.reset();
  for (auto& in : incoming_) in->connection->Close();
  for (auto& out : outgoing_)
    if (out->connection) out->connection->Close();
  for (auto& link : links_)
    if (link && link->connection) link->connection->Close();
}

bool LeagueNetwork::ListenForReports(std::string& error) {
  // Already listening counts as success and leaves the error text untouched.
  if (reportListener_) return true;
  // Made before Listen, which takes a reference to it. A failed Listen leaves the listener null,
  // so a later call tries again.
  reportEvents_ = std::make_unique<Listening>(*this, true);
  reportListener_ = network_.Listen(options_.listenAddress, options_.reportPort, *reportEvents_, error);
  return reportListener_ != nullptr;
}

bool LeagueNetwork::ListenForAnnouncements(std::string& error) {
  if (announcementListener_) return true;
  announcementEvents_ = std::make_unique<Listening>(*this, false);
  announcementListener_ =
      network_.Listen(options_.listenAddress, options_.announcementPort, *announcementEvents_, error);
  return announcementListener_ != nullptr;
}

void LeagueNetwork::Accept(bool reports, std::unique_ptr<Connection> connection) {
  // Counted for this port alone, so a crowd on one port never pushes out connections of the other.
  // With 64 open, the 65th replaces one and the count stays at 64.
  const std::size_t open = std::count_if(incoming_.begin(), incoming_.end(),
                                         [&](const auto& in) { return in->reports == reports; });
  if (open >= kMaxConnections) {
    // The connection of this port quiet the longest makes room.
    auto quietest = incoming_.end();
    // For reports lastHeard moves only with a whole report; for announcements it stays at the
    // opening time, so there the oldest goes. On a tie the earlier in the list is chosen.
    for (auto at = incoming_.begin(); at != incoming_.end(); ++at)
      if ((*at)->reports == reports && (quietest == incoming_.end() || (*at)->lastHeard < (*quietest)->lastHeard))
        quietest = at;
    (*quietest)->connection->Close();
    incoming_.erase(quietest);
  }
  auto in = std::make_unique<Incoming>(*this, reports, std::move(connection));
  in->opened = network_.Now();
  in->lastHeard = in->opened;
  Incoming& added = *in;
  incoming_.push_back(std::move(in));
  // Events are attached only once the object is in the list, because Release finds it there, and
  // before the greeting, which prompts the other side to send.
  added.connection->SetEvents(&added);
  added.connection->Send(GreetingBytes());
}

void LeagueNetwork::TakeReports(Incoming* incoming) {
  // One turn: at most kReportsPerTurn reports, and at most kBytesPerTurn bytes looked at. A
  // piece of n reports' length completes at most n reports (less than one report waits in
  // the receiver), so the count is never passed.
  std::vector<LiveReport> taken;
  std::size_t looked = 0;
  while (taken.size() < kReportsPerTurn && looked < kBytesPerTurn && looked < incoming->unread.size()) {
    // With 30 reports taken, the piece is at most two reports long. Stray bytes complete no
    // report, so the loop may need several pieces, and the byte bound ends a turn spent on them.
    const std::size_t piece =
        std::min(incoming->unread.size() - looked, (kReportsPerTurn - taken.size()) * kLiveReportLength);
    for (LiveReport& report : incoming->receiver.Take(std::span<const Byte>(incoming->unread).subspan(looked, piece)))
      taken.push_back(std::move(report));
    looked += piece;
  }
  // The bytes of an unfinished report leave unread too: the receiver holds them from now on.
  incoming->unread.erase(incoming->unread.begin(), incoming->unread.begin() + static_cast<std::ptrdiff_t>(looked));
  if (!taken.empty()) {
    // Only whole reports count as a sign of life, so a trickle of loose bytes does not extend the
    // wait measured in Tick.
    incoming->proven = true;
    incoming->lastHeard = network_.Now();
  }
  // A handler below may destroy the network; alive_ goes with it, and the weak pointer shows that
  // without touching this object.
  std::weak_ptr<bool> alive = alive_;
  // The connection is finished with, and its next turn posted, before the handlers run, since they
  // may lead to its release.
  const bool more = !incoming->unread.empty();
  if (more) {
    incoming->turnPosted = true;
    network_.Post([this, alive, incoming] {
      if (alive.expired()) return;
      // The connection may have gone meanwhile.
      const bool there = std::any_of(incoming_.begin(), incoming_.end(), [&](const auto& in) { return in.get() == incoming; });
      if (!there) return;
      // Cleared before the call, because TakeReports sets it again when bytes remain.
      incoming->turnPosted = false;
      TakeReports(incoming);
    });
  }
  for (const LiveReport& report : taken) {
    events_.ReportReceived(report);
    if (alive.expired()) return;
  }
  // Called once per turn that brought a report: 40 whole reports waiting make turns of 32 and 8,
  // and so two calls.
  if (!taken.empty()) events_.ReportsTaken();
}

// Compares addresses only until the object is found, so a pointer no longer in the list does
// nothing.
void LeagueNetwork::Release(Incoming* incoming) {
  const auto at = std::find_if(incoming_.begin(), incoming_.end(), [&](const auto& in) { return in.get() == incoming; });
  if (at == incoming_.end()) return;
  (*at)->connection->Close();
  incoming_.erase(at);
}

void LeagueNetwork::Release(Announcing* announcing) {
  const auto at =
      std::find_if(outgoing_.begin(), outgoing_.end(), [&](const auto& out) { return out.get() == announcing; });
  if (at == outgoing_.end()) return;
  // There is no connection while the attempt is still pending; erasing then drops the
  // PendingConnect as well.
  if ((*at)->connection) (*at)->connection->Close();
  outgoing_.erase(at);
}

std::string LeagueNetwork::NextReportId() {
  // Two statements keep the draws in a fixed order; as arguments of one call their order would be
  // unspecified, and a seeded generator could give different ids.
  const long first = ids_.RandomNumber(32000);
  const long second = ids_.RandomNumber(32000);
  return ReportIdText(first, second);
}

void LeagueNetwork::SendTo(MemberLinkEnd& link, bool underway) {
  if (!link.connection) return;
  // The id is drawn anew for each send, so members get separately numbered copies of the same
  // report.
  link.connection->Send(BuildLiveReport(lastContent_, underway, lastBook_, NextReportId()));
}

void LeagueNetwork::SendReport(const LiveReportContent& content, const AddressBookRecord& book) {
  // Stored before the loop, because SendTo builds from these copies, now and when a link opens
  // later.
  lastContent_ = content;
  lastBook_ = book;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    if (book.MemberInUse[m] != 1) continue;
    const std::string address = Trim(book.MemberAddresses[m]);
    if (address.empty()) continue;
    MemberLinkEnd& link = *links_[m];
    switch (link.state) {
      case LinkState::None:
        // Set even when the address is refused below, so that member is not looked at again; an
        // address changed later is not called either.
        link.state = LinkState::Connecting;
        // An address that is no address is never called.
        if (ValidMemberAddress(address)) link.pending = network_.Connect(address, options_.reportPort, link);
        break;
      case LinkState::Open: SendTo(link, false); break;
      case LinkState::Connecting: break;
    }
  }
}

int LeagueNetwork::SendAnnouncement(const AddressBookRecord& book, std::string_view screenName,
                                    std::string_view ownAddress) {
  const Bytes text = BuildIpAnnouncement(screenName, ownAddress);
  int started = 0;
  for (int m : AnnouncementTargets(book)) {
    const std::string address = Trim(book.MemberAddresses[m]);
    if (!ValidMemberAddress(address)) continue;
    auto out = std::make_unique<Announcing>(*this, text);
    // Starts the wait before connecting, so Tick's limit covers both reaching the member and
    // waiting for his greeting.
    out->started = network_.Now();
    Announcing& added = *out;
    outgoing_.push_back(std::move(out));
    added.pending = network_.Connect(address, options_.announcementPort, added);
    ++started;
  }
  return started;
}

void LeagueNetwork::Tick() {
  const auto now = network_.Now();
  for (auto at = incoming_.begin(); at != incoming_.end();) {
    // A report connection that has sent a whole report and has nothing half received stays open
    // however long it is silent.
    const Incoming& in = **at;
    // An announcement that has not come whole, a report connection that has sent no whole
    // report, or one that left a report unfinished, past the wait.
    const bool idle = in.reports ? (!in.proven && now - in.opened >= kAnnouncementWait) ||
                                       (in.receiver.Buffered() > 0 && now - in.lastHeard >= kAnnouncementWait)
                                 : now - in.opened >= kAnnouncementWait;
    if (idle) {
      (*at)->connection->Close();
      at = incoming_.erase(at);
    } else {
      ++at;
    }
  }
  for (auto at = outgoing_.begin(); at != outgoing_.end();) {
    if (now - (*at)->started >= kAnnouncementWait) {
      if ((*at)->connection) (*at)->connection->Close();
      at = outgoing_.erase(at);
    } else {
      ++at;
    }
  }
}

LinkState LeagueNetwork::MemberLink(int member) const {
  // The range check also keeps callers off the null slot 0.
  if (member < 1 || member > kAddressBookMembers) return LinkState::None;
  return links_[member]->state;
}

std::size_t LeagueNetwork::OpenReportConnections() const {
  return std::count_if(incoming_.begin(), incoming_.end(), [](const auto& in) { return in->reports; });
}

std::size_t LeagueNetwork::OpenAnnouncementConnections() const {
  return std::count_if(incoming_.begin(), incoming_.end(), [](const auto& in) { return !in->reports; });
}

}  // namespace tolvane
