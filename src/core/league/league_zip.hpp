#pragma once
// The league's files packed into one zip archive in the league folder, chosen by groups
// and by the box files of chosen games, and the archive mailed to the league's members
// who want the automatic reports.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/state.hpp"
#include "core/data/zip_service.hpp"
#include "core/network/mail.hpp"

namespace tolvane {

namespace fs = std::filesystem;

enum class LeagueFileGroup { PlayersAndTeams, Schedule, Coaches, Rules, Records, AddressBook, BoxScores };
inline constexpr int kLeagueFileGroups = 7;

struct LeagueFileChoice {
  std::vector<LeagueFileGroup> groups;  // any order; packed in the order of the enum
  std::vector<int> games;               // box files of these games, with BoxScores
  bool Has(LeagueFileGroup g) const;
};

inline constexpr const char* kDefaultArchiveName = "LeagueFile.zip";
inline constexpr const char* kNoArchiveNameText = "You must specify a zip file!";
inline constexpr const char* kEmptyAddressBookText = "Your league address book is empty!";
inline constexpr const char* kUnableToSendFilesText = "Unable to send files!";

// The archive's file name from what the user typed: blanks around it dropped, ".zip"
// appended unless it ends in ".ZIP" in any case, made a safe file name. Empty when blank.
std::string ArchiveFileName(const std::string& typed);

// The names of the league files of `choice` that the league folder holds, as stored, in
// packing order; each file once. A file that is a link is left out, and named in
// `skipped` when that is given.
std::vector<std::string> LeagueArchiveMembers(const League& state, const LeagueFileChoice& choice,
                                              std::vector<std::string>* skipped = nullptr);

// Packs the members into `name` in the league folder (an older file of that name is
// replaced) and returns its path; the links left out are named in `skipped` when given.
// Throws ZipError or FileError.
fs::path PackLeagueFiles(const League& state, const std::string& name, const LeagueFileChoice& choice,
                         ZipService& zip, std::vector<std::string>* skipped = nullptr);

// "The attached zipped league files include:", a blank line, then one line per group.
std::string LeagueFilesMailText(const LeagueFileChoice& choice);

// Whether a member 1..50 is in use with an address longer than 6 and a name longer than 2
// characters.
bool AddressBookHasMembers(const AddressBookRecord& book);

// An address that can go into an SMTP envelope as it is: one "local@domain" of printable
// characters without blanks, brackets, commas or semicolons.
bool IsPlainMailAddress(const std::string& address);

// The members who receive reports (IsReportRecipient) with a plain address, in member
// order; an address that is not plain is left out.
std::vector<std::string> LeagueFileRecipients(const AddressBookRecord& book);

// Subject "<league name> League Files" (control characters become blanks), the mail text
// and seven blanks as body, the archive attached.
MailMessage LeagueFilesMail(const AddressBookRecord& book, const LeagueFileChoice& choice, const fs::path& archive);

enum class LeagueMailOutcome { Sent, EmptyAddressBook, Failed };

// Mails the archive to the league's members (the address book in state.addressBook). An
// address book without a member tells "Your league address book is empty!"; no sender,
// no recipient or a mail that does not go out tells "Unable to send files!". The archive
// stays in the league folder whatever happens.
LeagueMailOutcome MailLeagueFiles(League& state, const LeagueFileChoice& choice, const fs::path& archive,
                                  MailSender* sender);

}  // namespace tolvane
