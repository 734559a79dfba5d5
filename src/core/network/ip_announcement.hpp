#pragma once
// IP announcements: a member whose address changes tells the other members his screen name
// and current address (TCP port 1454, 100 characters, no header); each receiving machine
// gives the one member whose whole name is that screen name the new address, and only when
// the announcement came from that address: nobody can move another member's reports to a
// machine of his own.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/record.hpp"

namespace tolvane {

struct League;

inline constexpr std::size_t kIpAnnouncementLength = 100;
inline constexpr const char* kNoValidAddressText = "You must specify a valid IP address!";
inline constexpr const char* kNoValidScreenNameText = "You must specify a valid screen name!";
inline constexpr const char* kNoMemberAddressesText = "Your address book does not contain any valid IP addresses!";

struct IpAnnouncement {
  std::string ScreenName;
  std::string Address;
  bool operator==(const IpAnnouncement&) const = default;
};

template <class R>
  requires std::same_as<R, IpAnnouncement>
struct RecordLayout<R> {
  static constexpr const char* name = "IpAnnouncement";
  static constexpr std::size_t size = kIpAnnouncementLength;
  static constexpr auto fields =
      std::make_tuple(field("ScreenName", 0, 50, &R::ScreenName), field("Address", 50, 50, &R::Address));
};

Bytes BuildIpAnnouncement(std::string_view screenName, std::string_view address);
// The announcement of 100 bytes, its two texts trimmed.
IpAnnouncement ReadIpAnnouncement(std::span<const Byte> text);

// An IP address (v4 or v6) or a host name, of 1 to 25 characters: nothing else is stored
// as a member's address from the network.
bool ValidMemberAddress(std::string_view address);

// What an announcement does to the book.
enum class AnnouncementOutcome {
  Changed,        // the member's address is the announced one now
  SameAddress,    // the member had that address already
  ShortName,      // a screen name of 2 characters or fewer is no one's
  BadAddress,     // not an address to store
  NotFromThere,   // it came from another address than the one it announces
  NoMember,       // nobody of that name
  SeveralMembers, // the name fits more than one member: nobody is changed
  NoBook,         // the league has no address book (none is made for an announcement)
  NotSaved,       // the book could not be written
};
// Whether the announcement changed nothing because it was refused.
bool AnnouncementRefused(AnnouncementOutcome outcome);

// An address as a socket reports its peer, in the form a member's address is stored: an
// IPv4 address reached over IPv6 (::ffff:a.b.c.d) is the IPv4 address, IPv6 in lower case.
std::string PlainPeerAddress(std::string_view peer);
struct AnnouncementMatch {
  AnnouncementOutcome outcome = AnnouncementOutcome::NoMember;
  int member = 0;  // the member matched (0 when none)
};

// The member an announcement that came from `sender` is about: in use, and his name,
// trimmed, is the screen name exactly; the announced address must be `sender`'s. The book is
// not changed.
AnnouncementMatch MatchAnnouncement(const AddressBookRecord& book, const IpAnnouncement& announcement,
                                    std::string_view sender);

// An arrived announcement: the member is found in the book as the league folder holds it
// (a league without a book is left without one); when he is to change, the file gets his
// new address (he keeps his name) and so does the book in memory, whose other edits, not
// yet saved, stay as they are. Nothing is written otherwise.
AnnouncementMatch ApplyIpAnnouncement(League& state, const IpAnnouncement& announcement, std::string_view sender);

// The line the live-report window lists for an announcement that came from `sender`.
std::string AnnouncementNote(const AddressBookRecord& book, const IpAnnouncement& announcement,
                             const AnnouncementMatch& match, std::string_view sender);

// Sending: the checks of the two boxes (an empty text when they pass), and the members to
// send to (in use, name and address longer than 2 characters, trimmed).
std::string AnnouncementRefusal(std::string_view ownAddress, std::string_view screenName);
std::vector<int> AnnouncementTargets(const AddressBookRecord& book);

}  // namespace tolvane
