#include "core/archive/encyclopedia_add.hpp"

#include <memory>
#include <optional>
#include <vector>

#include "core/archive/encyclopedia_file.hpp"
#include "core/data/files.hpp"
#include "core/data/league_records.hpp"
#include "core/data/roster_entries.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace encyclopedia_add {

std::vector<int> NamedTeamsOf(const League& league) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(league.league.TeamCities[n]).empty()) teams.push_back(n);
  return teams;
}

// The year byte of a season (season - 1850), when the season has one.
std::optional<Byte> YearByte(int season) {
  if (season < 1850 || season > 1850 + 255) return std::nullopt;
  return static_cast<Byte>(season - 1850);
}

// Appends the entries of every player in slot 1; with `careerSeason`, each dated by the
// club's season year.
void AppendSlotEntries(const SlotState& ts, bool careerSeason, Bytes& out) {
  const int season = ts.SlotTeams[1].BaseYear;
  for (int p = 1; p <= ts.PlayerCounts[1]; ++p) {
    PlayerRecord player = ts.Players(1, p);
    StatLineRecord real = ts.PlayerStats(StatKind::RealLife, 1, p);
    if (careerSeason) {
      player.Salary = season;
      if (const std::optional<Byte> year = YearByte(season)) real.SeasonYear = *year;
    }
    AppendEntry(out, PlayerEntryRefs{player, real, ts.PlayerStats(StatKind::Season, 1, p),
                                     ts.PassSplits(StatKind::Season, 1, p), ts.RushReceiveSplits(StatKind::Season, 1, p),
                                     ts.PlayerExtras(1, p), ts.DepthRanks(1, p)});
  }
}

// Every named team of `league` through slot 1 of a game of its own, its entries collected;
// whatever a load would repair stays unwritten.
EncyclopediaAdded CollectEntries(League& league, bool careerSeason, const EncyclopediaProgress& progress,
                                 Bytes& entries) {
  EncyclopediaAdded added;
  const std::vector<int> teams = NamedTeamsOf(league);
  auto game = std::make_unique<Game>();
  FileTransaction readOnly;  // never committed
  for (int n : teams) {
    try {
      LoadTeam(league, *game, 1, n);
    } catch (const std::exception& e) {
      throw FileError("Team " + TrimRight(league.league.TeamCities[n]) + " cannot be read: " + e.what());
    }
    game->teamSlots.SlotTeamNumbers[1] = n;
    AppendSlotEntries(game->teamSlots, careerSeason, entries);
    ++added.teams;
    if (progress) progress(added.teams, static_cast<int>(teams.size()));
  }
  added.entries = static_cast<int>(entries.size() / kEntryBytes);
  return added;
}

}  // namespace encyclopedia_add


EncyclopediaAdded CareerEnc(League& league, const fs::path& encyclopedia, const EncyclopediaProgress& progress,
                            const CareerEncPlace& place) {
  Bytes entries;
  EncyclopediaAdded added = encyclopedia_add::CollectEntries(league, true, progress, entries);
  if (place.begunAt) {
    // The league is as it was when that add was made (nothing after it has run), so its
    // entries are the same bytes: found whole where it began, it got through.
    EncyclopediaAddStart(encyclopedia);
    if (EncyclopediaHolds(encyclopedia, *place.begunAt, entries)) {
      added.alreadyThere = true;
      return added;
    }
  }
  AppendEncyclopediaEntries(encyclopedia, entries, place.beginning);
  return added;
}

EncyclopediaAdded AddSeasonFolder(const League& current, const fs::path& seasonFolder, const fs::path& encyclopedia,
                                  const EncyclopediaProgress& progress) {
  // The season folder is read through a league of its own: the current one is not switched.
  auto season = std::make_unique<League>();
  season->setup = current.setup;
  season->setup.LeagueFolder = seasonFolder;
  const fs::path city = FindFile(seasonFolder, "CITY");
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(city, ec))) return {};
  RequirePlainFile(city);
  const Bytes directory = ReadWholeFile(city);
  for (int n = 1; n <= kMaxTeams; ++n)
    season->league.TeamCities[n] = RecordAt<CityRecord>(directory, kCityRecordLength, n).Name;
  Bytes entries;
  const EncyclopediaAdded added = encyclopedia_add::CollectEntries(*season, false, progress, entries);
  AppendEncyclopediaEntries(encyclopedia, entries);
  return added;
}

}  // namespace tolvane
