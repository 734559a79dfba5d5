#pragma once
// The league address book FBADDRESSBOOK (league folder): one 30000-byte record holding two
// AddressBookRecords one after the other; the second is the league's book, the first is
// carried along unchanged. Members are numbered 1..50; element 0 of every per-member array
// is on disk but unused.

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr std::size_t kAddressBookRecordLength = 30000;
inline constexpr int kAddressBookMembers = 50;

struct AddressBookRecord {
  Arr<Byte, 0, kAddressBookMembers> MemberInUse;  // 1 = entry in use
  Arr<std::string, 0, kAddressBookMembers> MemberNames;
  Arr<std::string, 0, kAddressBookMembers> MemberEmails;
  Arr<Byte, 0, kAddressBookMembers> AutoReport;  // 1 = wants automatic game reports
  Byte StatisticianMember = 0;                   // 0 = none
  Byte SpareByte = 0;
  std::string LeagueName;
  Arr<std::string, 0, kAddressBookMembers> MemberAddresses;  // IP addresses
  bool operator==(const AddressBookRecord&) const = default;
};

template <class R>
  requires std::same_as<R, AddressBookRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "AddressBookRecord";
  static constexpr std::size_t size = 8559;
  static constexpr auto fields = std::make_tuple(
      field("MemberInUse", 0, 51, &R::MemberInUse), field("MemberNames", 51, 3570, &R::MemberNames),
      field("MemberEmails", 3621, 3570, &R::MemberEmails), field("AutoReport", 7191, 51, &R::AutoReport),
      field("StatisticianMember", 7242, 1, &R::StatisticianMember), field("SpareByte", 7243, 1, &R::SpareByte),
      field("LeagueName", 7244, 40, &R::LeagueName), field("MemberAddresses", 7284, 1275, &R::MemberAddresses));
};

// The book in memory: AddressBook[1] is the league's, AddressBook[0] rides along.
struct AddressBookState {
  Arr<AddressBookRecord, 0, 1> AddressBook;
};

}  // namespace tolvane
