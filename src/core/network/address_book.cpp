/*
 * Keeps a league's two address-book records in step between memory and one record of a file, and
 * edits them. Loading and saving share one layout, book 0 followed directly by book 1. Adding and
 * deleting work on book 1 in memory, the setters on whichever record the caller passes, and none
 * of them reach the disk until a save function is called. Member numbers start at 1 and 0 stands
 * for no member, so functions that take a number check its range before indexing.
 */
#include "core/network/address_book.hpp"

#include <algorithm>
#include <fstream>

#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

void TrimScreenNameStart(League& state) {
  std::string& name = state.setup.Settings.ScreenName;
  // A name made only of blanks has no first non-blank, so all of it is erased; trailing blanks of
  // other names stay.
  const std::size_t first = name.find_first_not_of(' ');
  name.erase(0, first == std::string::npos ? name.size() : first);
}

bool ValidMember(int member) { return member >= 1 && member <= kAddressBookMembers; }

}  // namespace

void LoadAddressBook(League& state) {
  auto& book = state.addressBook.AddressBook;
  // Cleared before the file is touched, so a failed read cannot leave members of an earlier league
  // in memory.
  book.fill(AddressBookRecord{});
  const fs::path file = state.LeagueFile(kAddressBookFile);
  try {
    std::error_code ec;
    if (!fs::exists(file, ec)) {
      // The stream closes at the end of this block, before the file is opened again for reading.
      std::ofstream create(file, std::ios::binary);
      if (!create) throw FileError("Cannot create " + file.string());
    }
    const Bytes record = RecordFile(file, kAddressBookRecordLength).readRaw(1);
    const std::span<const Byte> data(record);
    // RecordAt counts from 1 here, so position 1 fills book 0 and position 2 fills book 1.
    book[0] = RecordAt<AddressBookRecord>(data, RecordSize<AddressBookRecord>, 1);
    book[1] = RecordAt<AddressBookRecord>(data, RecordSize<AddressBookRecord>, 2);
  } catch (const std::exception& e) {
    // A league folder that cannot be used leaves the book empty; nothing is lost on disk.
    RecordStartupProblem(state, file, std::string(e.what()) + "; the address book is empty");
  }
  TrimScreenNameStart(state);
}

bool ReadAddressBookFile(const League& state, AddressBookState& books) {
  const fs::path file = state.LeagueFile(kAddressBookFile);
  try {
    if (!FileExists(file)) return false;
    RequirePlainFile(file);
    const Bytes record = RecordFile(file, kAddressBookRecordLength).readRaw(1);
    const std::span<const Byte> data(record);
    // Reset only after the read has succeeded; a missing or unreadable file leaves the caller's
    // copy untouched.
    books = AddressBookState{};
    books.AddressBook[0] = RecordAt<AddressBookRecord>(data, RecordSize<AddressBookRecord>, 1);
    books.AddressBook[1] = RecordAt<AddressBookRecord>(data, RecordSize<AddressBookRecord>, 2);
    return true;
  } catch (const std::exception&) {
    // An unreadable book is as good as none to the caller, who changes nothing then.
    return false;
  }
}

bool SaveAddressBook(League& state) { return SaveAddressBookRecords(state, state.addressBook); }

bool SaveAddressBookRecords(League& state, const AddressBookState& books) {
  // This exit skips the trimming of the screen name; the exits below, failed or not, both do it.
  if (!HoldLeague(state, state.setup.LeagueFolder)) return false;
  const fs::path file = state.LeagueFile(kAddressBookFile);
  try {
    // The file holds one record; what lies past the two books in it is written back as read.
    Bytes bytes;
    if (FileExists(file)) {
      RequirePlainFile(file);
      bytes = RecordFile(file, kAddressBookRecordLength).readRaw(1);
      // Cut to the file's real length so the rewrite adds nothing after the old contents. With
      // books of B bytes, a record of 2B + 10 keeps its last 10 bytes, while a shorter one is
      // filled with zeros to 2B below.
      bytes.resize(std::min(bytes.size(), FileLength(file)));
    }
    const std::size_t book = RecordSize<AddressBookRecord>;
    if (bytes.size() < 2 * book) bytes.resize(2 * book, 0);
    for (int k = 0; k <= 1; ++k)
      EncodeRecord(books.AddressBook[k], std::span<Byte>(bytes).subspan(k * book, book));
    WriteWholeFile(file, std::move(bytes));
  } catch (const std::exception& e) {
    state.messages->MessageBox("The address book " + file.string() + " was not saved:\n" + e.what(),
                               "League Address Book", MessageIcon::Exclamation);
    TrimScreenNameStart(state);
    return false;
  }
  TrimScreenNameStart(state);
  return true;
}

bool IsReportRecipient(const AddressBookRecord& book, int member) {
  // The range test must come first, as it guards the indexing after it. A 6-character e-mail fails
  // and a 7-character one passes; the name "Al" fails and "Ann" passes.
  return ValidMember(member) && book.MemberInUse[member] == 1 && book.AutoReport[member] == 1 &&
         Trim(book.MemberEmails[member]).size() > 6 && Trim(book.MemberNames[member]).size() > 2;
}

bool HasReportRecipients(const AddressBookRecord& book) {
  for (int k = 1; k <= kAddressBookMembers; ++k)
    if (IsReportRecipient(book, k)) return true;
  return false;
}

int AddAddressBookMember(League& state) {
  AddressBookRecord& book = state.addressBook.AddressBook[1];
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    // Any flag other than 1 counts as free, the same test ListedMembers uses.
    if (book.MemberInUse[k] == 1) continue;
    book.MemberInUse[k] = 1;
    // The placeholder is long enough to pass the name test of IsReportRecipient; the empty e-mail
    // and the cleared flag are what keep a new member off the mailing.
    book.MemberNames[k] = "Noname";
    book.MemberEmails[k].clear();
    book.AutoReport[k] = 0;
    return k;
  }
  state.messages->MessageBox(kAddressBookFullText, kAddressBookFullText, MessageIcon::None);
  return 0;
}

bool DeleteAddressBookMember(League& state, int member) {
  if (!ValidMember(member)) {
    state.messages->MessageBox(kNoMemberToDeleteText, kNoMemberToDeleteText, MessageIcon::None);
    return false;
  }
  if (!state.messages->AskYesNo(kDeleteMemberQuestion, kDeleteMemberQuestion, false)) return false;
  AddressBookRecord& book = state.addressBook.AddressBook[1];
  book.MemberInUse[member] = 0;
  book.MemberNames[member].clear();
  book.MemberEmails[member].clear();
  book.MemberAddresses[member].clear();
  book.AutoReport[member] = 0;
  // Otherwise the number would still point at the freed entry, and the next member added there
  // would become statistician.
  if (book.StatisticianMember == member) book.StatisticianMember = 0;
  return true;
}

void SetStatistician(AddressBookRecord& book, int member, CheckMark mark) {
  if (!ValidMember(member)) return;
  // One number per book holds the role, so ticking member 7 while 3 has it moves it; clearing 3
  // afterwards changes nothing.
  if (mark == CheckMark::Ticked) book.StatisticianMember = static_cast<Byte>(member);
  if (mark == CheckMark::Cleared && book.StatisticianMember == member) book.StatisticianMember = 0;
}

void SetAutoReport(AddressBookRecord& book, int member, CheckMark mark) {
  if (!ValidMember(member) || mark == CheckMark::Greyed) return;
  book.AutoReport[member] = mark == CheckMark::Ticked ? 1 : 0;
}

void SetMemberName(AddressBookRecord& book, int member, std::string_view text) {
  if (ValidMember(member)) book.MemberNames[member] = Trim(text);
}

void SetMemberEmail(AddressBookRecord& book, int member, std::string_view text) {
  if (ValidMember(member)) book.MemberEmails[member] = Trim(text);
}

void SetMemberAddress(AddressBookRecord& book, int member, std::string_view text) {
  if (!ValidMember(member)) return;
  std::string address = Trim(text);
  // The cut follows the trim, so leading blanks do not use up the width.
  if (address.size() > kMemberAddressWidth) address.resize(kMemberAddressWidth);
  book.MemberAddresses[member] = address;
}

void SetLeagueName(AddressBookRecord& book, std::string_view text) {
  std::string name = TrimRight(text);
  // Leading blanks were kept, so they count towards the width.
  if (name.size() > kLeagueNameWidth) name.resize(kLeagueNameWidth);
  book.LeagueName = name;
}

std::vector<int> ListedMembers(const AddressBookRecord& book) {
  std::vector<int> members;
  for (int k = 1; k <= kAddressBookMembers; ++k)
    if (book.MemberInUse[k] == 1) members.push_back(k);
  return members;
}

}  // namespace tolvane

namespace tolvane {

std::vector<std::string> IpListEntries(const AddressBookRecord& book) {
  std::vector<std::string> entries;
  for (int m = 1; m <= kAddressBookMembers; ++m) {
    // The address alone decides whether a member is listed; MemberInUse is not consulted.
    std::string address = Trim(book.MemberAddresses[m]);
    if (address.empty()) continue;
    // Fixed widths make each entry 20 + 1 + 70 = 91 characters, which lets AddressOfIpListEntry
    // find the address by position. An address of 8 characters gets 12 blanks.
    address.resize(20, ' ');
    std::string name = book.MemberNames[m];
    name.resize(70, ' ');
    entries.push_back(address + " " + name);
  }
  return entries;
}

// An entry shorter than 20 characters is taken whole, since substr stops at the end of the text.
std::string AddressOfIpListEntry(std::string_view entry) { return Trim(entry.substr(0, 20)); }

}  // namespace tolvane
