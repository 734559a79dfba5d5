#pragma once
// Reading the league address book.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr const char* kAddressBookFile = "FBADDRESSBOOK";

// Reads record 1 of FBADDRESSBOOK into state.addressBook, creating an empty file when the
// league has none. A book that cannot be read stays cleared (no member in use). Then the
// user's screen name in the preferences loses its leading blanks.
void LoadAddressBook(League& state);

}  // namespace tolvane

namespace tolvane {

// The join window's list of hosts: one entry per member of the league's book (1..50) whose
// IP address is not blank: the address, trimmed and filled or cut to 20 characters, a
// blank, and the member's name as stored, filled to its 70 characters.
std::vector<std::string> IpListEntries(const AddressBookRecord& book);
// The address of an entry of that list: its first 20 characters, trimmed.
std::string AddressOfIpListEntry(std::string_view entry);

}  // namespace tolvane
