#include "core/network/address_book.hpp"

#include <fstream>

#include "core/data/files.hpp"
#include "core/data/text.hpp"

namespace tolvane {

void LoadAddressBook(League& state) {
  auto& book = state.addressBook.AddressBook;
  book.fill(AddressBookRecord{});
  const fs::path file = state.LeagueFile(kAddressBookFile);
  try {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
      std::ofstream create(file, std::ios::binary);
      if (!create) throw FileError("Cannot create " + file.string());
    }
    const Bytes record = RecordFile(file, kAddressBookRecordLength).readRaw(1);
    const std::span<const Byte> data(record);
    book[0] = RecordAt<AddressBookRecord>(data, RecordSize<AddressBookRecord>, 1);
    book[1] = RecordAt<AddressBookRecord>(data, RecordSize<AddressBookRecord>, 2);
  } catch (const std::exception& e) {
    // A league folder that cannot be used leaves the book empty; nothing is lost on disk.
    RecordStartupProblem(state, file, std::string(e.what()) + "; the address book is empty");
  }
  std::string& name = state.setup.Settings.ScreenName;
  const std::size_t first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
}

}  // namespace tolvane

namespace tolvane {

std::vector<std::string> IpListEntries(const AddressBookRecord& book) {
  std::vector<std::string> entries;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    std::string address = Trim(book.MemberAddresses[m]);
    if (address.empty()) continue;
    address.resize(20, ' ');
    std::string name = book.MemberNames[m];
    name.resize(70, ' ');
    entries.push_back(address + " " + name);
  }
  return entries;
}

std::string AddressOfIpListEntry(std::string_view entry) { return Trim(entry.substr(0, 20)); }

}  // namespace tolvane
