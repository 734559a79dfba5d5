#pragma once
// League folders: choosing the current one, a new blank league, installing a league
// delivered as a folder of files and zip archives, copying the current league, and its
// backup. Each routine tells the user through state.messages, as the league-folder
// windows do, and returns whether it did its work.

#include <filesystem>
#include <string>

#include "core/data/zip_service.hpp"
#include "core/league/team_batch.hpp"

namespace tolvane {

namespace fs = std::filesystem;

// The league members an installation unpacks from each archive, in order.
const std::vector<std::string>& InstalledArchiveMembers();

// Makes `folder` the current league: stored in the preferences, which are read back, and
// the address book, team directory, rules and divisions read from it; `game` plays no
// playoff game and has the main menu's panels rebuilt. A folder without
// rules gets the fixed default rules, never those of the league loaded before. A folder
// that cannot be opened, or preferences that cannot be written, leave the current league
// and the stored preferences as they were; the user is told, and false is returned.
bool ChooseLeagueFolder(League& state, Game& game, const fs::path& folder);

// A new, empty folder `path` made the current league; its loaders seed it with their
// default files. An existing path is refused.
bool CreateBlankLeague(League& state, Game& game, const std::string& path);

struct InstallOutcome {
  bool installed = false;
  ToolReport report;  // files that could not be copied, members that could not be unpacked
};

// Copies every file of `source` into `target` (asking before it writes into an existing
// folder), unpacks the league members of each zip archive among them into `target`, and
// makes `target` the current league.
InstallOutcome InstallSeason(League& state, Game& game, const fs::path& source, const std::string& target,
                             ZipService& zip);

// Copies every file of the current league folder into `target`; the current league stays.
InstallOutcome CopyLeague(League& state, const std::string& target);

// Copies the league's files (rosters of the named teams, team and season files, rules,
// record book, bracket, ticker, address book, notes and box files) into the existing
// folder `target`. "Backup Complete!" only when every copy succeeded; otherwise the user
// is told which files failed.
ToolReport BackupLeague(League& state, const fs::path& target, ToolProgress& progress);

}  // namespace tolvane
