#pragma once
// Reading the league address book.

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr const char* kAddressBookFile = "FBADDRESSBOOK";

// Reads record 1 of FBADDRESSBOOK into state.addressBook, creating an empty file when the
// league has none. A book that cannot be read stays cleared (no member in use). Then the
// user's screen name in the preferences loses its leading blanks.
void LoadAddressBook(League& state);

}  // namespace tolvane
