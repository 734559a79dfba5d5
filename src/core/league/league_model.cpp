#include "core/league/league_model.hpp"

#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <vector>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/rules.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "core/league/league_folders.hpp"
#include "core/league/stats_reset.hpp"
#include "core/league/team_import.hpp"

namespace tolvane {

namespace {

constexpr Byte kUnplaced = 255;

bool EndsInPathSeparator(std::string_view text) { return !text.empty() && (text.back() == '/' || text.back() == '\\'); }

// A typed folder as one path, trailing blanks and separators aside.
fs::path TypedFolder(const std::string& text) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(TrimRight(text)), ec).lexically_normal();
  if (ec) p = fs::path(TrimRight(text));
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

// The folder as the system finds it, links and "..", resolved as far as it exists.
fs::path Resolved(const fs::path& folder) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(folder, ec);
  if (ec) return folder;
  if (!p.has_filename() && p != p.root_path()) p = p.parent_path();
  return p;
}

bool HoldsAnyFile(const fs::path& folder) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (!it->is_directory(kind)) return true;
  }
  return false;
}

// A file of a source league, read only when it is a plain file of its own.
fs::path SourceFile(const fs::path& folder, std::string_view name) {
  const fs::path file = FindFile(folder, name);
  RequirePlainFile(file);
  return file;
}

// The roster of team `n` of the league in `folder`, by the layout its team record names:
// the entries whose team byte is the team's, each with its entry in order.
std::vector<PlayerEntry> TeamPlayers(const fs::path& folder, int n) {
  const TeamRecord team = RecordFile(SourceFile(folder, "TEAMS"), kTeamsRecordLength).read<TeamRecord>(n);
  const bool olderLayout = team.FormatVersion != kTeamFormatVersion;
  const std::size_t entryBytes = olderLayout ? kOldEntryBytes : kEntryBytes;
  const Bytes roster = ReadWholeFile(SourceFile(folder, "FB3." + std::to_string(n)));
  const int count = RosterEntryCount(roster.size(), entryBytes);
  std::vector<PlayerEntry> players;
  for (int p = 1; p <= count; ++p) {
    PlayerEntry e = olderLayout ? OldEntryAt(roster, p) : EntryAt(roster, p);
    if (e.Player.TeamNumber == n) players.push_back(std::move(e));
  }
  return players;
}

// A gathered player starts in the new league with no line-up place, job, injury or
// inactive mark, and at the middle usage levels; his statistics and specialities stay.
void ClearPlacesAndJobs(PlayerRecord& r) {
  r.OffenseSlots.fill(0);
  r.DefenseSlots.fill(0);
  r.KickReturnerSlot = 0;
  r.IsFieldGoalKicker = 0;
  r.IsPunter = 0;
  r.IsKickoffKicker = 0;
  r.IsPuntReturner = 0;
  r.IsHolder = 0;
  r.IsLongSnapper = 0;
  r.GunnerSlot = 0;
  r.Status = 0;
  r.RushingUsage = 3;
  r.ReceivingUsage = 3;
  r.PassingUsage = 3;
  r.InjuryGames = 0;
}

std::string NameKey(const PlayerRecord& r) { return UpperCase(TrimRight(r.FullName)); }

// The team directory of a source league, all 192 entries.
Arr<std::string, 1, kMaxTeams> DirectoryOf(const League& state, const fs::path& folder) {
  Arr<std::string, 1, kMaxTeams> cities;
  for (const FolderTeam& t : TeamsInFolder(state, folder)) cities[t.number] = t.name;
  return cities;
}

std::vector<int> Named(const Arr<std::string, 1, kMaxTeams>& cities) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!TrimRight(cities[n]).empty()) teams.push_back(n);
  return teams;
}

// Writes the new league into `target`, staged in the open transaction. Throws FileError.
void BuildNewLeague(const League& state, const fs::path& base, const fs::path& data, const fs::path& target,
                    ToolProgress& progress) {
  // 7. The frame of the new league: the base league's directory.
  League work;
  work.setup = state.setup;
  work.league.TeamCities = DirectoryOf(state, base);
  work.setup.LeagueFolder = target;
  SaveCities(work);
  const std::vector<int> baseTeams = Named(work.league.TeamCities);

  // 8. Its team records and team extras; the team records in the seven-record layout, as
  // every roster of the new league is written.
  {
    const RecordFile baseTeamsFile(SourceFile(base, "TEAMS"), kTeamsRecordLength);
    const RecordFile baseMiscFile(SourceFile(base, "TEAMMISC"), kTeamMiscRecordLength);
    RecordFile teamsFile(FindFile(target, "TEAMS"), kTeamsRecordLength);
    RecordFile miscFile(FindFile(target, "TEAMMISC"), kTeamMiscRecordLength);
    const auto version = FieldPlace<TeamRecord>("FormatVersion");
    for (int n : baseTeams) {
      Bytes misc = baseMiscFile.readRaw(n);
      misc.resize(kTeamMiscRecordLength, 0);
      miscFile.writeRaw(n, misc);
      Bytes team = baseTeamsFile.readRaw(n);
      team.resize(kTeamsRecordLength, 0);
      const Integer current = kTeamFormatVersion;
      std::memcpy(team.data() + version.first, &current, version.second);
      teamsFile.writeRaw(n, team);
      RemoveFileWithTransaction(FindFile(target, "FB3." + std::to_string(n)));
    }
  }

  // 9. Its rules, read from the base league without writing anything there.
  {
    FileTransaction lookOnly;
    work.setup.LeagueFolder = base;
    RequirePlainFile(FindFile(base, "RULES"));
    RequirePlainFile(FindFile(base, "RULES2001"));
    LoadRules(work);
  }
  work.setup.LeagueFolder = target;
  SaveRules(work);

  // 10 - 12. The players of the new data's teams.
  struct Gathered {
    PlayerEntry entry;
    std::string name;
  };
  std::vector<Gathered> gathered;
  const std::vector<int> dataTeams = Named(DirectoryOf(state, data));
  int done = 0;
  for (int n : dataTeams) {
    for (PlayerEntry& e : TeamPlayers(data, n)) {
      e.Player.TeamNumber = kUnplaced;
      ClearPlacesAndJobs(e.Player);
      std::string name = NameKey(e.Player);
      gathered.push_back({std::move(e), std::move(name)});
    }
    progress.Step("Gathering the new players", ++done, static_cast<int>(dataTeams.size()));
  }
  std::multimap<std::string, std::size_t> byName;
  for (std::size_t i = 0; i < gathered.size(); ++i) byName.emplace(gathered[i].name, i);

  // 13 - 14. Each to the lowest-numbered base team with a player of his name.
  done = 0;
  for (int n : baseTeams) {
    for (const PlayerEntry& e : TeamPlayers(base, n)) {
      const auto [first, last] = byName.equal_range(NameKey(e.Player));
      for (auto it = first; it != last; ++it) {
        PlayerRecord& r = gathered[it->second].entry.Player;
        if (r.TeamNumber == kUnplaced) r.TeamNumber = static_cast<Byte>(n);
      }
    }
    progress.Step("Matching the players by name", ++done, static_cast<int>(baseTeams.size()));
  }

  // 15 - 16. The rosters in the order gathered; the others are the free agents.
  std::map<int, Bytes> rosters;
  Bytes agents;
  for (const Gathered& g : gathered) {
    if (g.entry.Player.TeamNumber == kUnplaced)
      AppendEntry(agents, g.entry);
    else
      AppendEntry(rosters[g.entry.Player.TeamNumber], g.entry);
  }
  for (auto& [n, roster] : rosters) WriteWholeFile(FindFile(target, "FB3." + std::to_string(n)), std::move(roster));
  const fs::path agentsFile = FindFile(target, "AGENTS");
  RemoveFileWithTransaction(agentsFile);
  if (!agents.empty()) WriteWholeFile(agentsFile, std::move(agents));

  // 17. A new league starts its season at zero.
  const ToolReport reset = ResetStats(work, progress);
  if (!reset.ok()) throw FileError(reset.failures.front());
}

}  // namespace

LeagueModelOutcome ModelLeague(League& state, Game& game, const LeagueModelFolders& folders,
                               ToolProgress& progress) {
  LeagueModelOutcome outcome;
  outcome.newLeagueText = folders.newLeague;
  auto refuse = [&](const std::string& text, const std::string& title) {
    state.messages->MessageBox(text, title, MessageIcon::Exclamation);
    return outcome;
  };
  // 1 - 3.
  if (TrimRight(folders.base).empty()) return refuse(kNoBaseFolderText, kMissingFolderTitle);
  if (TrimRight(folders.newData).empty()) return refuse(kNoDataFolderText, kMissingFolderTitle);
  if (TrimRight(folders.newLeague).empty()) return refuse(kNoNewFolderText, kMissingFolderTitle);
  // 4.
  std::string shown = TrimRight(folders.newLeague);
  if (!EndsInPathSeparator(shown)) shown += '/';
  outcome.newLeagueText = shown;

  const fs::path base = TypedFolder(folders.base);
  const fs::path data = TypedFolder(folders.newData);
  const fs::path target = TypedFolder(shown);
  // The new league replaces the rosters and free agents of its folder: never those of a
  // league it is made from.
  const fs::path resolvedTarget = Resolved(target);
  if (resolvedTarget == Resolved(base) || resolvedTarget == Resolved(data))
    return refuse(target.string() + " is a league the new league is made from; choose another folder for it!",
                  "New league folder");
  for (const fs::path& source : {base, data}) {
    if (!HoldsLeague(source)) return refuse("There is no league in " + source.string() + "!", kMissingFolderTitle);
  }

  // 5.
  std::error_code ec;
  if (fs::exists(target, ec) && !fs::is_directory(target, ec))
    return refuse(target.string() + " is a file, not a folder!", "New league folder");
  if (HoldsAnyFile(target)) {
    const std::string question = shown + " already exists, overwrite?";
    if (!state.messages->AskYesNo(question, question, false)) return outcome;
  } else {
    fs::create_directories(target, ec);
    if (ec) return refuse("Cannot create the folder " + target.string() + ": " + ec.message(), "Folder not created");
  }
  // Written as every league folder is: held by this program alone.
  if (!HoldLeague(state, target)) return outcome;

  // 6 - 17.
  try {
    FileTransaction building;
    BuildNewLeague(state, base, data, target, progress);
    building.Commit();
  } catch (const std::exception& e) {
    if (state.leagueHold != nullptr) state.leagueHold->KeepOnly(state.setup.LeagueFolder);
    return refuse(std::string("The new league could not be built: ") + e.what(), "League modeling");
  }
  outcome.built = ChooseLeagueFolder(state, game, target);
  return outcome;
}

}  // namespace tolvane
