#include "core/network/ip_announcement.hpp"

#include <algorithm>
#include <cctype>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"

namespace tolvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHex(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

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
    if (p.empty() || p.size() > 3 || !std::all_of(p.begin(), p.end(), IsDigit)) return false;
    if (std::stoi(std::string(p)) > 255) return false;
  }
  return true;
}

bool Ipv6Address(std::string_view text) {
  if (text.find(':') == std::string_view::npos) return false;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return IsHex(c) || c == ':'; })) return false;
  const std::size_t doubled = text.find("::");
  if (doubled != std::string_view::npos && text.find("::", doubled + 1) != std::string_view::npos) return false;
  const std::vector<std::string_view> groups = Split(text, ':');
  if (groups.size() > 8 || (doubled == std::string_view::npos && groups.size() != 8)) return false;
  for (std::string_view g : groups)
    if (g.size() > 4) return false;
  return true;
}

bool HostName(std::string_view text) {
  // All digits and dots is meant as an IPv4 address, and is one only when it reads as one.
  if (std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; })) return false;
  if (text.back() == '.') text.remove_suffix(1);
  for (std::string_view label : Split(text, '.')) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    if (!std::all_of(label.begin(), label.end(), [](char c) { return IsLetter(c) || IsDigit(c) || c == '-'; }))
      return false;
  }
  return true;
}

// The stored name is the screen name, or begins with it and a blank.
bool NameFits(std::string_view stored, std::string_view screenName) {
  const std::string name = LowerCase(Trim(stored));
  const std::string wanted = LowerCase(screenName);
  if (name == wanted) return true;
  return name.size() > wanted.size() && name.compare(0, wanted.size(), wanted) == 0 && name[wanted.size()] == ' ';
}

}  // namespace

Bytes BuildIpAnnouncement(std::string_view screenName, std::string_view address) {
  return EncodeRecord(IpAnnouncement{Trim(screenName), Trim(address)});
}

IpAnnouncement ReadIpAnnouncement(std::span<const Byte> text) {
  IpAnnouncement a = DecodeRecord<IpAnnouncement>(text.first(std::min(text.size(), kIpAnnouncementLength)));
  a.ScreenName = Trim(a.ScreenName);
  a.Address = Trim(a.Address);
  return a;
}

bool ValidMemberAddress(std::string_view address) {
  if (address.empty() || address.size() > kMemberAddressWidth) return false;
  return Ipv4Address(address) || Ipv6Address(address) || HostName(address);
}

AnnouncementMatch MatchAnnouncement(const AddressBookRecord& book, const IpAnnouncement& announcement) {
  const std::string screenName = Trim(announcement.ScreenName);
  if (screenName.size() <= 2) return {AnnouncementOutcome::ShortName, 0};
  const std::string address = Trim(announcement.Address);
  if (!ValidMemberAddress(address)) return {AnnouncementOutcome::BadAddress, 0};
  int found = 0;
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    if (book.MemberInUse[k] != 1 || !NameFits(book.MemberNames[k], screenName)) continue;
    if (found != 0) return {AnnouncementOutcome::SeveralMembers, 0};
    found = k;
  }
  if (found == 0) return {AnnouncementOutcome::NoMember, 0};
  if (Trim(book.MemberAddresses[found]) == address) return {AnnouncementOutcome::SameAddress, found};
  return {AnnouncementOutcome::Changed, found};
}

AnnouncementMatch ApplyIpAnnouncement(League& state, const IpAnnouncement& announcement) {
  LoadAddressBook(state);
  AddressBookRecord& book = state.addressBook.AddressBook[1];
  const AnnouncementMatch match = MatchAnnouncement(book, announcement);
  if (match.outcome != AnnouncementOutcome::Changed) return match;
  SetMemberAddress(book, match.member, announcement.Address);
  if (!SaveAddressBook(state)) {
    // Not written: the book in memory goes back to what the file holds.
    LoadAddressBook(state);
    return {AnnouncementOutcome::NoMember, 0};
  }
  return match;
}

std::string AnnouncementNote(const AddressBookRecord& book, const IpAnnouncement& announcement,
                             const AnnouncementMatch& match) {
  const std::string who = "\"" + announcement.ScreenName.substr(0, 50) + "\"";
  const std::string address = announcement.Address.substr(0, 50);
  const std::string member = match.member >= 1 ? Trim(book.MemberNames[match.member]) : std::string();
  switch (match.outcome) {
    case AnnouncementOutcome::Changed: return member + " is now at " + address;
    case AnnouncementOutcome::SameAddress: return member + " is still at " + address;
    case AnnouncementOutcome::ShortName: return "An announcement without a screen name was ignored";
    case AnnouncementOutcome::BadAddress: return "The address announced by " + who + " is no address; ignored";
    case AnnouncementOutcome::NoMember: return "No member of the address book is " + who;
    case AnnouncementOutcome::SeveralMembers: return "Several members are " + who + "; nobody was changed";
  }
  return {};
}

std::string AnnouncementRefusal(std::string_view ownAddress, std::string_view screenName) {
  if (Trim(ownAddress).size() <= 2) return kNoValidAddressText;
  if (Trim(screenName).size() <= 2) return kNoValidScreenNameText;
  return {};
}

std::vector<int> AnnouncementTargets(const AddressBookRecord& book) {
  std::vector<int> members;
  for (int k = 1; k <= kAddressBookMembers; ++k)
    if (book.MemberInUse[k] == 1 && Trim(book.MemberNames[k]).size() > 2 && Trim(book.MemberAddresses[k]).size() > 2)
      members.push_back(k);
  return members;
}

}  // namespace tolvane
