/*
 * Builds, reads and judges the announcement by which a league member tells the others his current
 * network address. An incoming one goes through ReadIpAnnouncement to ApplyIpAnnouncement, which
 * loads the address book from its file, lets MatchAnnouncement find the member and saves the new
 * address. The outcome travels with a member number, 0 when no member was settled on, and
 * AnnouncementNote turns the two into a sentence. AnnouncementRefusal and AnnouncementTargets
 * serve the sending side.
 */
#include "core/network/ip_announcement.hpp"

#include <algorithm>
#include <cctype>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"

namespace tolvane {

namespace {

// Fixed ASCII ranges do not vary with the locale and take a negative char without trouble, which
// the standard isdigit does not.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Keeps empty parts, which the address checks count on: "a..b" gives "a", "" and "b", and a text
// without the mark comes back as one part. The parts are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char mark) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t at = text.find(mark, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool Ipv4Address(std::string_view text) {
  const std::vector<std::string_view> parts = Split(text, '.');
  if (parts.size() != 4) return false;
  for (std::string_view p : parts) {
    // The length test comes before the conversion: at most three digits reach std::stoi, so it
    // sees 999 at worst and cannot throw.
    if (p.empty() || p.size() > 3 || !std::all_of(p.begin(), p.end(), IsDigit)) return false;
    if (std::stoi(std::string(p)) > 255) return false;
  }
  return true;
}

bool Ipv6Address(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return IsHex(c) || c == ':'; })) return false;
  // "::" stands for a run of zero groups, so a second one would leave the lengths undecided.
  // Searching again from one character further on also catches ":::".
  const std::size_t doubled = text.find("::");
  if (doubled != std::string_view::npos && text.find("::", doubled + 1) != std::string_view::npos) return false;
  const std::vector<std::string_view> groups = Split(text, ':');
  // With "::" fewer than eight pieces will do, and the empty pieces it leaves pass the length test
  // below; without it there must be exactly eight.
  if (groups.size() > 8 || (doubled == std::string_view::npos && groups.size() != 8)) return false;
  for (std::string_view g : groups)
    if (g.size() > 4) return false;
  return true;
}

bool HostName(std::string_view text) {
  // All digits and dots is meant as an IPv4 address, and is one only when it reads as one.
  if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; })) return false;
  // One closing dot is allowed, as in a fully qualified name. An empty text has already left at
  // the test above, because all_of holds for no characters, so back() has a character to look at.
  if (text.back() == '.') text.remove_suffix(1);
  for (std::string_view label : Split(text, '.')) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '-'; }))
      return false;
  }
  return true;
}

// The stored name, trimmed, is the whole screen name.
bool NameFits(std::string_view stored, std::string_view screenName) { return Trim(stored) == screenName; }

}  // namespace

Bytes BuildIpAnnouncement(std::string_view screenName, std::string_view address) {
  return EncodeRecord(IpAnnouncement{Trim(screenName), Trim(address)});
}

IpAnnouncement ReadIpAnnouncement(std::span<const Byte> text) {
  // A span's first() may not ask for more than it holds, hence the min for a short text. Bytes
  // beyond the record's length are ignored.
  IpAnnouncement a = DecodeRecord<IpAnnouncement>(text.first(std::min(text.size(), kIpAnnouncementLength)));
  a.ScreenName = Trim(a.ScreenName);
  a.Address = Trim(a.Address);
  return a;
}

// Expects a trimmed address, since a blank fails all three forms. The width limit keeps out what
// the book's field could not hold.
bool ValidMemberAddress(std::string_view address) {
  if (address.empty() || address.size() > kMemberAddressWidth) return false;
  return Ipv4Address(address) || Ipv6Address(address) || HostName(address);
}

// Names the two good outcomes, so an outcome added later counts as refused until it is listed
// here.
bool AnnouncementRefused(AnnouncementOutcome outcome) {
  return outcome != AnnouncementOutcome::Changed && outcome != AnnouncementOutcome::SameAddress;
}

// Gives one spelling to addresses that are to be compared. An IPv4 peer seen through an IPv6
// socket carries the prefix "::ffff:", which is dropped only when a dotted IPv4 address follows.
std::string PlainPeerAddress(std::string_view peer) {
  std::string address = LowerCase(Trim(peer));
  constexpr std::string_view kMapped = "::ffff:";
  if (address.starts_with(kMapped) && Ipv4Address(std::string_view(address).substr(kMapped.size())))
    address.erase(0, kMapped.size());
  return address;
}

// The first failing test decides, and the book is searched only after name, address and sender
// have passed. The sender comparison is one of texts: no name is looked up, so an announced host
// name passes only if the sender is given as that same name.
AnnouncementMatch MatchAnnouncement(const AddressBookRecord& book, const IpAnnouncement& announcement,
                                    std::string_view sender) {
  const std::string screenName = Trim(announcement.ScreenName);
  if (screenName.size() <= 2) return {AnnouncementOutcome::ShortName, 0};
  const std::string address = Trim(announcement.Address);
  if (!ValidMemberAddress(address)) return {AnnouncementOutcome::BadAddress, 0};
  // A member tells his own address: one announced from elsewhere is somebody else's word.
  if (PlainPeerAddress(address) != PlainPeerAddress(sender)) return {AnnouncementOutcome::NotFromThere, 0};
  int found = 0;
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    if (book.MemberInUse[k] != 1 || !NameFits(book.MemberNames[k], screenName)) continue;
    // A second member with the same name ends the search without a choice, because the name alone
    // cannot tell which of them moved.
    if (found != 0) return {AnnouncementOutcome::SeveralMembers, 0};
    found = k;
  }
  if (found == 0) return {AnnouncementOutcome::NoMember, 0};
  // Compares the exact spelling, unlike the sender test: the same address in other letter case
  // counts as Changed and is saved.
  if (Trim(book.MemberAddresses[found]) == address) return {AnnouncementOutcome::SameAddress, found};
  return {AnnouncementOutcome::Changed, found};
}

AnnouncementMatch ApplyIpAnnouncement(League& state, const IpAnnouncement& announcement, std::string_view sender) {
  // The file's book decides, not the one in memory, which may hold the address-book
  // window's edits not saved yet; those are neither saved nor dropped here.
  AddressBookState onDisk;
  if (!ReadAddressBookFile(state, onDisk)) return {AnnouncementOutcome::NoBook, 0};
  const AnnouncementMatch match = MatchAnnouncement(onDisk.AddressBook[1], announcement, sender);
  if (match.outcome != AnnouncementOutcome::Changed) return match;
  SetMemberAddress(onDisk.AddressBook[1], match.member, announcement.Address);
  // Memory is touched only after the save has succeeded, so on a failure the shown book keeps the
  // old address, as the file's book was to be changed first.
  if (!SaveAddressBookRecords(state, onDisk)) return {AnnouncementOutcome::NotSaved, match.member};
  // The same member in memory (same number, same name) shows his new address too.
  AddressBookRecord& shown = state.addressBook.AddressBook[1];
  // If unsaved edits have renamed or cleared this number, the entry in memory is left alone.
  if (shown.MemberInUse[match.member] == 1 &&
      Trim(shown.MemberNames[match.member]) == Trim(onDisk.AddressBook[1].MemberNames[match.member]))
    SetMemberAddress(shown, match.member, announcement.Address);
  return match;
}

std::string AnnouncementNote(const AddressBookRecord& book, const IpAnnouncement& announcement,
                             const AnnouncementMatch& match, std::string_view sender) {
  // Cutting the announced texts to 50 characters keeps the note short whatever was sent.
  const std::string who = "\"" + announcement.ScreenName.substr(0, 50) + "\"";
  const std::string address = announcement.Address.substr(0, 50);
  const std::string from = std::string(sender.substr(0, 50));
  // Member 0 means none was found, so the book is not indexed then.
  const std::string member = match.member >= 1 ? Trim(book.MemberNames[match.member]) : std::string();
  switch (match.outcome) {
    case AnnouncementOutcome::Changed: return member + " is now at " + address;
    case AnnouncementOutcome::SameAddress: return member + " is still at " + address;
    case AnnouncementOutcome::ShortName: return "Refused an announcement from " + from + " without a screen name";
    case AnnouncementOutcome::BadAddress:
      return "Refused the announcement of " + who + " from " + from + ": its address is no address";
    case AnnouncementOutcome::NotFromThere:
      return "Refused the announcement of " + who + " for " + address + ": it came from " + from;
    case AnnouncementOutcome::NoMember:
      return "Refused the announcement of " + who + " from " + from + ": no member has that name";
    case AnnouncementOutcome::SeveralMembers:
      return "Refused the announcement of " + who + " from " + from + ": several members have that name";
    case AnnouncementOutcome::NoBook:
      return "Refused the announcement of " + who + " from " + from + ": this league has no address book";
    case AnnouncementOutcome::NotSaved:
      return "The announcement of " + who + " from " + from + " changed nothing: the address book was not saved";
  }
  return {};
}

// An empty result means the announcement may go out. The limit of more than two characters is the
// one MatchAnnouncement sets for names, so keep them in step.
std::string AnnouncementRefusal(std::string_view ownAddress, std::string_view screenName) {
  if (Trim(ownAddress).size() <= 2) return kNoValidAddressText;
  if (Trim(screenName).size() <= 2) return kNoValidScreenNameText;
  return {};
}

// Returns member numbers in rising order, for use as indexes into the same book.
std::vector<int> AnnouncementTargets(const AddressBookRecord& book) {
  std::vector<int> members;
  for (int k = 1; k <= kAddressBookMembers; ++k)
    if (book.MemberInUse[k] == 1 && Trim(book.MemberNames[k]).size() > 2 && Trim(book.MemberAddresses[k]).size() > 2)
      members.push_back(k);
  return members;
}

}  // namespace tolvane
