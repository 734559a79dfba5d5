#pragma once
// The league address book: reading and saving it, the edits of its window, and who among
// its members receives the reports the program mails.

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

// Writes state.addressBook as record 1 of FBADDRESSBOOK: the whole file is replaced, the
// bytes past the two books kept as they were. The league is held first (a league another
// program holds, or one open for viewing only, is not written). Then the screen name loses
// its leading blanks. False, with the user told why, when nothing was written.
bool SaveAddressBook(League& state);
// The same for `books` in place of the book in memory.
bool SaveAddressBookRecords(League& state, const AddressBookState& books);

// The two books as FBADDRESSBOOK holds them, the file left as it is: false when the league
// has no such file or it cannot be read. Nothing in memory changes.
bool ReadAddressBookFile(const League& state, AddressBookState& books);

// A member who receives the reports the program mails (report viewer, box scores, league
// files): in use, asking for automatic reports, an e-mail address longer than 6 characters
// and a name longer than 2, both trimmed.
bool IsReportRecipient(const AddressBookRecord& book, int member);
// Whether any member is one.
bool HasReportRecipients(const AddressBookRecord& book);

// ---- The edits of the address-book window (they change the book in memory only) ----

inline constexpr const char* kAddressBookFullText = "The league address book is full!";
inline constexpr const char* kNoMemberToDeleteText = "You must highlight a member to delete!";
inline constexpr const char* kDeleteMemberQuestion = "Delete This Member?";
inline constexpr std::size_t kMemberAddressWidth = 25;
inline constexpr std::size_t kLeagueNameWidth = 40;

// Takes the free entry with the lowest number as a new member "Noname" (blank e-mail, no
// automatic reports; the address stays as it is). 0, with the user told, when all 50 are
// in use.
int AddAddressBookMember(League& state);
// Asks "Delete This Member?" and on yes frees the entry, blanks its texts, clears its
// report flag and, when he was the statistician, the statistician. With no member chosen
// (below 1) the user is told to choose one. True when the member was deleted.
bool DeleteAddressBookMember(League& state, int member);

enum class CheckMark { Cleared, Ticked, Greyed };
// The statistician box of `member`: ticked makes him the statistician, cleared takes it
// away only from him, greyed changes nothing.
void SetStatistician(AddressBookRecord& book, int member, CheckMark mark);
void SetAutoReport(AddressBookRecord& book, int member, CheckMark mark);
// The member's texts as typed, trimmed (the address cut to 25); nothing for no member.
void SetMemberName(AddressBookRecord& book, int member, std::string_view text);
void SetMemberEmail(AddressBookRecord& book, int member, std::string_view text);
void SetMemberAddress(AddressBookRecord& book, int member, std::string_view text);
// The league name without trailing blanks, cut to 40.
void SetLeagueName(AddressBookRecord& book, std::string_view text);

// The members in use, 1..50 in order: the rows of the member list.
std::vector<int> ListedMembers(const AddressBookRecord& book);

}  // namespace tolvane

namespace tolvane {

// The join window's list of hosts: one entry per member of the league's book (1..50) whose
// IP address is not blank: the address, trimmed and filled or cut to 20 characters, a
// blank, and the member's name as stored, filled to its 70 characters.
std::vector<std::string> IpListEntries(const AddressBookRecord& book);
// The address of an entry of that list: its first 20 characters, trimmed.
std::string AddressOfIpListEntry(std::string_view entry);

}  // namespace tolvane
