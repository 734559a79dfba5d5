/*
 * Turns a choice of file groups into a zip archive in the league folder and mails it to members of
 * the address book. NamesOf proposes file names for a group, LeagueArchiveMembers keeps those that
 * exist as plain files, and PackLeagueFiles hands them to the zip service. MailLeagueFiles builds
 * the message around the finished archive and sends it, or tells the user why it could not. The
 * table in Groups sets the order for both archive and mail text, whatever order the groups were
 * chosen in.
 */
#include "core/league/league_zip.hpp"

#include <algorithm>

#include "core/career/loop_draft_log.hpp"
#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "core/results/box_file.hpp"

namespace tolvane {

namespace {

// Holds just the wording for the mail; the file names come from NamesOf, so a new group needs an
// entry in Groups and a case there.
struct GroupFiles {
  LeagueFileGroup group;
  std::vector<const char*> lines;  // the mail text's lines
};

const std::vector<GroupFiles>& Groups() {
  static const std::vector<GroupFiles> groups = {
      {LeagueFileGroup::PlayersAndTeams, {"Players", "Teams", "Scores"}},
      {LeagueFileGroup::Schedule, {"SKED"}},
      {LeagueFileGroup::Coaches, {"COACHES"}},
      {LeagueFileGroup::Rules, {"RULES"}},
      {LeagueFileGroup::Records, {"RECORDS"}},
      {LeagueFileGroup::AddressBook, {"FBADDRESSBOOK"}},
      {LeagueFileGroup::BoxScores, {"Boxscore files"}},
  };
  return groups;
}

std::vector<std::string> NamesOf(const League& state, const LeagueFileChoice& choice, LeagueFileGroup g) {
  switch (g) {
    case LeagueFileGroup::PlayersAndTeams: {
      std::vector<std::string> names;
      for (int n = 1; n <= kMaxTeams; ++n)
        if (!TrimRight(state.league.TeamCities[n]).empty()) names.push_back("FB3." + std::to_string(n));
      for (const char* f : {"STAT2000", "PHOTO", "TEAMMISC", "TEAMS", "AGENTS", "CITY", "DIVISION", "DRAFTLOG",
                            "DraftLogText", "DRAFT.TXT", "SCORES", "PLAYOFFS"})
        names.push_back(f);
      names.emplace_back(kLoopDraftLogFile);
      return names;
    }
    case LeagueFileGroup::Schedule: return {"SKED"};
    case LeagueFileGroup::Coaches: return {"COACHES"};
    case LeagueFileGroup::Rules: return {"RULES", "RULES2001"};
    case LeagueFileGroup::Records: return {"RECORDS"};
    case LeagueFileGroup::AddressBook: return {"FBADDRESSBOOK"};
    case LeagueFileGroup::BoxScores: {
      std::vector<int> games = choice.games;
      // std::unique drops only neighbouring repeats, so the copy is sorted first: 7, 3, 7 becomes
      // 3, 7 and no box file is listed twice.
      std::sort(games.begin(), games.end());
      games.erase(std::unique(games.begin(), games.end()), games.end());
      std::vector<std::string> names;
      for (int g : games) names.push_back(BoxFileName(g));
      return names;
    }
  }
  return {};
}

}  // namespace

bool LeagueFileChoice::Has(LeagueFileGroup g) const { return std::find(groups.begin(), groups.end(), g) != groups.end(); }

std::string ArchiveFileName(const std::string& typed) {
  std::string name = Trim(typed);
  if (name.empty()) return {};
  // The length test comes first because size() - 4 would wrap round for a shorter name and make
  // substr throw. Case is ignored: WEEK5.ZIP keeps its ending, while week5 becomes week5.zip.
  if (name.size() < 4 || UpperCase(name.substr(name.size() - 4)) != ".ZIP") name += ".zip";
  return SafeFileName(name);
}

std::vector<std::string> LeagueArchiveMembers(const League& state, const LeagueFileChoice& choice,
                                              std::vector<std::string>* skipped) {
  std::vector<std::string> members;
  std::error_code ec;
  for (const GroupFiles& g : Groups()) {
    if (!choice.Has(g.group)) continue;
    for (const std::string& name : NamesOf(state, choice, g.group)) {
      const fs::path file = FindFile(state.setup.LeagueFolder, name);
      // is_regular_file follows links, so a link to an existing file gets past this line and is
      // caught by IsPlainFile below, which puts it in skipped. A link to nothing is dropped here
      // without a report.
      if (!fs::is_regular_file(file, ec)) continue;  // a file the league lacks is left out
      // A link never goes out with the league, whatever it points at.
      if (!IsPlainFile(file)) {
        if (skipped != nullptr) skipped->push_back(file.filename().string());
        continue;
      }
      // The name is taken from the path FindFile returned, not from the one asked for, and two
      // names that lead to the same file store it once.
      const std::string stored = file.filename().string();
      if (std::find(members.begin(), members.end(), stored) == members.end()) members.push_back(stored);
    }
  }
  return members;
}

fs::path PackLeagueFiles(const League& state, const std::string& name, const LeagueFileChoice& choice,
                         ZipService& zip, std::vector<std::string>* skipped) {
  const fs::path archive = FileInsideFolder(state.setup.LeagueFolder, name);
  std::vector<fs::path> files;
  for (const std::string& m : LeagueArchiveMembers(state, choice, skipped))
    files.push_back(state.setup.LeagueFolder / m);
  zip.CreateArchive(archive, files);
  return archive;
}

std::string LeagueFilesMailText(const LeagueFileChoice& choice) {
  std::string text = "The attached zipped league files include:\r\n\r\n";
  for (const GroupFiles& g : Groups())
    if (choice.Has(g.group))
      for (const char* line : g.lines) text += std::string(line) + "\r\n";
  return text;
}

bool AddressBookHasMembers(const AddressBookRecord& book) {
  for (int k = 1; k <= kAddressBookMembers; ++k)
    if (book.MemberInUse[k] == 1 && Trim(book.MemberEmails[k]).size() > 6 && Trim(book.MemberNames[k]).size() > 2)
      return true;
  return false;
}

bool IsPlainMailAddress(const std::string& address) {
  const std::size_t at = address.find('@');
  if (at == std::string::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string::npos)
    return false;
  // Blanks, control characters and separators are refused because they could split one recipient
  // into two or break a mail header line. The unsigned cast matters where char is signed: a byte
  // such as 0xE9 would be negative there and count as below 0x20.
  return std::none_of(address.begin(), address.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c <= 0x20 || c == 0x7f || c == '<' || c == '>' || c == ',' || c == ';' || c == '"' || c == '(' || c == ')';
  });
}

std::vector<std::string> LeagueFileRecipients(const AddressBookRecord& book) {
  std::vector<std::string> to;
  for (int k = 1; k <= kAddressBookMembers; ++k) {
    const std::string address = TrimRight(book.MemberEmails[k]);
    if (IsReportRecipient(book, k) && IsPlainMailAddress(address))
      to.push_back(address);
  }
  return to;
}

MailMessage LeagueFilesMail(const AddressBookRecord& book, const LeagueFileChoice& choice, const fs::path& archive) {
  MailMessage mail;
  std::string league = Trim(book.LeagueName);
  // A line break in the subject would end its header line, so control characters become blanks.
  std::replace_if(league.begin(), league.end(), [](char ch) {
    const auto c = static_cast<unsigned char>(ch);
    return c < 0x20 || c == 0x7f;
  }, ' ');
  mail.subject = league + " League Files";
  mail.body = LeagueFilesMailText(choice) + std::string(7, ' ');
  mail.recipients = LeagueFileRecipients(book);
  mail.attachment = archive;
  mail.attachmentName = archive.filename().string();
  return mail;
}

LeagueMailOutcome MailLeagueFiles(League& state, const LeagueFileChoice& choice, const fs::path& archive,
                                  MailSender* sender) {
  const AddressBookRecord& book = state.addressBook.AddressBook[1];
  if (!AddressBookHasMembers(book)) {
    state.messages->MessageBox(kEmptyAddressBookText, kEmptyAddressBookText, MessageIcon::Exclamation);
    return LeagueMailOutcome::EmptyAddressBook;
  }
  const MailMessage mail = LeagueFilesMail(book, choice, archive);
  std::string why;
  // Success returns from inside the try; the three ways to fail fall through to the one message
  // below, each with its own reason in why. Only MailError is caught, so other exceptions reach
  // the caller.
  if (sender == nullptr) {
    why = "no mail service";
  } else if (mail.recipients.empty()) {
    why = "no member wants the automatic reports at an address mail can go to";
  } else {
    try {
      sender->Send(mail);
      return LeagueMailOutcome::Sent;
    } catch (const MailError& e) {
      why = e.what();
    }
  }
  state.messages->MessageBox(std::string(kUnableToSendFilesText) + "\n" + why, "Zip League Files",
                             MessageIcon::Exclamation);
  return LeagueMailOutcome::Failed;
}

}  // namespace tolvane
