#include "core/league/league_folders.hpp"

#include <algorithm>

#include "core/career/loop_draft_log.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/numbers.hpp"
#include "core/data/rules.hpp"
#include "core/data/setup.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "core/network/address_book.hpp"
#include "core/results/box_file.hpp"

namespace tolvane {

namespace {

constexpr const char* kExistsTitle = "Folder already exists!";
constexpr const char* kOverwriteQuestion = "Folder already exists, overwrite?";
constexpr const char* kNoFilesText = "There are no files to install!";

bool CanOpenFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  fs::directory_iterator it(folder, ec);
  return !ec;
}

// The plain files of a folder (no sub-folders), sorted by name without regard to case.
// A link is never among them, whatever it points at; when `links` is given, each link or
// other entry that is neither a plain file nor a folder is told there.
std::vector<fs::path> FilesOf(const fs::path& folder, std::vector<std::string>* links = nullptr) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (IsPlainFile(it->path())) {
      files.push_back(it->path());
      continue;
    }
    std::error_code kind;
    const bool link = it->is_symlink(kind);
    if (links != nullptr && (link || !it->is_directory(kind)))
      links->push_back(it->path().filename().string() +
                       (link ? ": a link, not a plain file; skipped" : ": not a plain file; skipped"));
  }
  std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
    return LowerCase(a.filename().string()) < LowerCase(b.filename().string());
  });
  if (links != nullptr)
    std::sort(links->begin(), links->end(),
              [](const std::string& a, const std::string& b) { return LowerCase(a) < LowerCase(b); });
  return files;
}

// Copies a file into `folder` under its own name; a file there whose name differs only in
// case is the same file and goes. Throws FileError; a missing source is an error, not an
// empty copy.
void CopyIntoFolder(const fs::path& file, const fs::path& folder) {
  std::error_code ec;
  RequirePlainFile(file);
  if (!fs::is_regular_file(file, ec)) throw FileError("There is no file " + file.string());
  const Bytes bytes = ReadWholeFile(file);
  const fs::path earlier = FindFile(folder, file.filename().string());
  const fs::path copy = folder / file.filename();
  WriteWholeFile(copy, bytes);
  if (earlier != copy) RemoveFile(earlier);
}

void CopyInto(const fs::path& file, const fs::path& folder, ToolReport& report) {
  try {
    CopyIntoFolder(file, folder);
  } catch (const std::exception& e) {
    report.failures.push_back(e.what());
  }
}

// A folder as an absolute path without a trailing separator.
fs::path PlainFolderPath(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::absolute(folder, ec).lexically_normal();
  if (ec) p = folder;
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

// A path typed by the user, trailing blanks removed.
fs::path TypedPath(const std::string& text) { return PlainFolderPath(fs::path(TrimRight(text))); }

bool EndsInSeparator(const std::string& text) {
  const std::string t = TrimRight(text);
  return !t.empty() && (t.back() == '/' || t.back() == '\\');
}

// "N files could not be copied" and the list, as one message.
void TellFailures(League& state, const std::string& heading, const std::string& title, const ToolReport& report) {
  std::string text = heading;
  for (const std::string& f : report.failures) text += "\n" + f;
  state.messages->MessageBox(text, title, MessageIcon::Exclamation);
}

// Lets go of every folder held for writing into it but the current league's.
void LetGoOfTargets(League& state) {
  if (state.leagueHold != nullptr) state.leagueHold->KeepOnly(state.setup.LeagueFolder);
}

// Asks before writing into an existing folder; creates a missing one. Either is held for
// the writing, as every league folder this program writes: one that another program holds
// is refused, and the user told who has it, before anything is asked or written. False:
// stop, nothing held.
bool PrepareTarget(League& state, const fs::path& target) {
  std::error_code ec;
  if (fs::exists(target, ec)) {
    if (!HoldLeague(state, target)) return false;
    if (state.messages->AskYesNo(kOverwriteQuestion, kOverwriteQuestion, false)) return true;
    LetGoOfTargets(state);
    return false;
  }
  fs::create_directories(target, ec);
  if (ec) {
    state.messages->MessageBox("Cannot create the folder " + target.string() + ": " + ec.message(),
                               "Folder not created", MessageIcon::Critical);
    return false;
  }
  return HoldLeague(state, target);
}

// The current league becomes `folder`; the preferences are stored and read back and
// every league-wide table comes from the new folder.
void MakeCurrent(League& state, Game& game, const fs::path& folder) {
  const fs::path before = state.setup.LeagueFolder;
  state.setup.LeagueFolder = folder;
  try {
    SaveSetup(state);
  } catch (...) {
    state.setup.LeagueFolder = before;
    throw;
  }
  LoadSetup(state);
  game.switches.PlayoffGame = false;
  game.switches.RefreshNews = true;
  state.agents = FreeAgentPool{};
  LoadAddressBook(state);
  LoadCities(state);
  // Rules the new folder lacks come from the fixed defaults, not the league before.
  state.rules = RulesState{};
  LoadRules(state);
  LoadDivisions(state);
}

}  // namespace

const std::vector<std::string>& InstalledArchiveMembers() {
  static const std::vector<std::string> members = [] {
    std::vector<std::string> m;
    for (int n = 1; n <= kMaxTeams; ++n) m.push_back("Fb3." + std::to_string(n));
    for (const char* name : {"CITY", "DIVISION", "TEAMMISC", "COACHES", "TEAMS", "SKED", "SCORES", "RULES",
                             "RULES2001", "STAT2000", "PHOTO"})
      m.push_back(name);
    return m;
  }();
  return members;
}

bool ChooseLeagueFolder(League& state, Game& game, const fs::path& folder) {
  const fs::path chosen = PlainFolderPath(folder);
  if (!CanOpenFolder(chosen)) {
    state.messages->MessageBox("The folder " + folder.string() + " cannot be opened. The league stays " +
                                   state.setup.LeagueFolder.string() + ".",
                               "League folder unavailable", MessageIcon::Exclamation);
    return false;
  }
  // Another program writing to it keeps it; loading it would write its default files.
  if (!HoldLeague(state, chosen)) return false;
  try {
    MakeCurrent(state, game, chosen);
  } catch (const std::exception& e) {
    if (state.leagueHold != nullptr) state.leagueHold->KeepOnly(state.setup.LeagueFolder);
    state.messages->MessageBox(std::string("The league folder could not be stored: ") + e.what() +
                                   " The league stays " + state.setup.LeagueFolder.string() + ".",
                               "League folder unavailable", MessageIcon::Exclamation);
    return false;
  }
  if (state.leagueHold != nullptr) state.leagueHold->KeepOnly(chosen);
  return true;
}

bool CreateBlankLeague(League& state, Game& game, const std::string& path) {
  // 1.
  const fs::path folder = TypedPath(path);
  std::error_code ec;
  if (TrimRight(path).empty() || fs::exists(folder, ec)) {
    state.messages->MessageBox(TrimRight(path) + " already exists!", kExistsTitle, MessageIcon::Critical);
    return false;
  }
  // 2 - 3.
  fs::create_directories(folder, ec);
  if (ec) {
    state.messages->MessageBox("Cannot create the folder " + folder.string() + ": " + ec.message(),
                               "Folder not created", MessageIcon::Critical);
    return false;
  }
  return ChooseLeagueFolder(state, game, folder);
}

InstallOutcome InstallSeason(League& state, Game& game, const fs::path& source, const std::string& target,
                             ZipService& zip) {
  InstallOutcome outcome;
  // 1.
  if (Trim(target).empty()) {
    state.messages->MessageBox("You must specify a folder for installation!", "Missing folder",
                               MessageIcon::Exclamation);
    return outcome;
  }
  // 2 - 3.
  const fs::path to = TypedPath(target);
  std::vector<std::string> links;
  const std::vector<fs::path> files = FilesOf(source, &links);
  if (files.empty()) {
    state.messages->MessageBox(kNoFilesText, kNoFilesText, MessageIcon::Exclamation);
    return outcome;
  }
  // 4.
  if (!PrepareTarget(state, to)) return outcome;

  // 5. Files in name order; an archive is unpacked when its turn comes, so a league file
  // present both plainly and in an archive ends as whichever comes later.
  ToolReport& report = outcome.report;
  report.failures = links;
  for (const fs::path& file : files) {
    const std::string name = file.filename().string();
    try {
      CopyIntoFolder(file, to);
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
      continue;
    }
    if (LowerCase(name).ends_with(".zip")) {
      const fs::path archive = FindFile(to, name);
      for (const std::string& member : InstalledArchiveMembers()) {
        try {
          if (zip.ExtractMember(archive, member, to) == ZipExtract::Refused)
            report.failures.push_back(name + ": " + member + " is stored with a folder in its name; not unpacked");
        } catch (const ZipMemberTooLarge& e) {
          report.failures.push_back(e.what());
        } catch (const std::exception& e) {
          report.failures.push_back(e.what());  // an archive that cannot be read is told once
          break;
        }
      }
    }
  }

  // 6. Held since it was prepared, the new league stays held as the current one.
  try {
    MakeCurrent(state, game, to);
  } catch (const std::exception& e) {
    LetGoOfTargets(state);
    report.failures.push_back(std::string("The new league could not be made current: ") + e.what());
    TellFailures(state, "The season could not be installed completely:", "Season Installed", report);
    return outcome;
  }
  LetGoOfTargets(state);
  for (const char* name : {"CITY", "DIVISION", "TEAMS", "RULES", "SKED", "COACHES"}) {
    const fs::path file = state.LeagueFile(name);
    std::error_code ec;
    if (fs::exists(file, ec)) continue;
    try {
      WriteWholeFile(file, std::string_view{});
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
    }
  }

  // 7.
  outcome.installed = true;
  if (report.ok())
    state.messages->MessageBox("Installation Complete!", "Season Installed", MessageIcon::Information);
  else
    TellFailures(state, "Installation complete, but not everything could be installed:", "Season Installed", report);
  game.switches.RefreshNews = true;
  return outcome;
}

InstallOutcome CopyLeague(League& state, const std::string& target) {
  InstallOutcome outcome;
  // 1.
  const fs::path to = TypedPath(target);
  std::error_code ec;
  const bool fileThere = fs::exists(to, ec) && !fs::is_directory(to, ec);
  const bool filledFolder = EndsInSeparator(target) && fs::is_directory(to, ec) && !FilesOf(to).empty();
  if (Trim(target).empty() || fileThere || filledFolder) {
    state.messages->MessageBox(TrimRight(target) + " already exists!", kExistsTitle, MessageIcon::Critical);
    return outcome;
  }
  // 2 - 3.
  std::vector<std::string> links;
  const std::vector<fs::path> files = FilesOf(state.setup.LeagueFolder, &links);
  if (files.empty()) {
    state.messages->MessageBox(kNoFilesText, kNoFilesText, MessageIcon::Exclamation);
    return outcome;
  }
  // 4.
  if (!PrepareTarget(state, to)) return outcome;
  // 5.
  state.agents.AgentsLoaded = false;
  outcome.report.failures = links;
  for (const fs::path& file : files) CopyInto(file, to, outcome.report);
  LetGoOfTargets(state);
  outcome.installed = true;
  if (!outcome.report.ok())
    TellFailures(state, "These files could not be copied:", "Copy Data Base", outcome.report);
  return outcome;
}

ToolReport BackupLeague(League& state, const fs::path& target, ToolProgress& progress) {
  ToolReport report;
  const fs::path& league = state.setup.LeagueFolder;
  if (!CanOpenFolder(target) || !CanOpenFolder(league)) {
    report.failures.push_back("The folders " + league.string() + " and " + target.string() +
                              " must both exist to back up the league.");
    TellFailures(state, "The backup could not start:", "Backup Failed", report);
    return report;
  }
  // A backup folder is written as a league is: not while another program writes to it.
  if (!HoldLeague(state, target)) {
    report.failures.push_back("The backup folder " + target.string() + " is in use by another program.");
    return report;
  }
  struct LettingGo {
    League& state;
    ~LettingGo() { LetGoOfTargets(state); }
  } lettingGo{state};

  // 1. The rosters of the named teams, in team order.
  std::vector<fs::path> copies;
  for (int n : NamedTeams(state)) copies.push_back(state.LeagueFile("FB3." + std::to_string(n)));

  // 2. Files every league has are created empty when missing, so each can be copied.
  std::error_code ec;
  for (const char* name : {"RECORDS", "COACHES", "SCORES", "BIGGAME", "SKED", "TEAMMISC", "CITY", "DIVISION", "TEAMS",
                           "AGENTS", "DRAFTLOG", "DRAFT.TXT", "STAT2000", "PHOTO"}) {
    const fs::path file = state.LeagueFile(name);
    if (fs::exists(file, ec)) continue;
    try {
      WriteWholeFile(file, std::string_view{});
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
    }
  }
  for (const char* name : {"TEAMS", "COACHES", "TEAMMISC", "SCORES", "CITY", "DIVISION", "SKED", "RULES", "BIGGAME",
                           "RECORDS", "AGENTS", "DRAFTLOG", "DRAFT.TXT", "STAT2000", "PHOTO"})
    copies.push_back(state.LeagueFile(name));

  // The rules record, bracket, ticker, address book and notes belong to the league too;
  // a league that has none of one yet has nothing of it to keep.
  for (const std::string_view name : {std::string_view("RULES2001"), std::string_view("PLAYOFFS"),
                                      std::string_view("TICKER"), std::string_view("FBADDRESSBOOK"),
                                      std::string_view("DraftLogText"), kLoopDraftLogFile}) {
    const fs::path file = state.LeagueFile(name);
    if (fs::exists(file, ec)) copies.push_back(file);
  }
  for (const fs::path& file : FilesOf(league)) {
    const std::string name = LowerCase(file.filename().string());
    if (name.starts_with("notes ") && name.ends_with(".txt")) copies.push_back(file);
  }

  // 3. The box files of the games in SCORES that have one.
  const long games = static_cast<long>(RoundHalfEven(FileLength(state.LeagueFile("SCORES")) / 80.0));
  for (long n = 1; n <= games; ++n) {
    const fs::path box = state.LeagueFile(BoxFileName(static_cast<int>(n)));
    if (fs::exists(box, ec)) copies.push_back(box);
  }

  int done = 0;
  for (const fs::path& file : copies) {
    CopyInto(file, target, report);
    progress.Step("Backup", ++done, static_cast<int>(copies.size()));
  }
  if (report.ok())
    state.messages->MessageBox("Backup Complete!", "Backup Complete!", MessageIcon::Information);
  else
    TellFailures(state, "The backup is not complete. These files could not be copied:", "Backup Failed", report);
  return report;
}

}  // namespace tolvane
