/*
 * Collects the league's players and available free agents into one list, after bringing old team
 * files to the current layout. Conversion works through LoadTeam and SaveTeam on a scratch game,
 * while the list is built by cutting records straight out of the files. The conversion check
 * therefore has to come before the build.
 */
#include "core/season/player_database.hpp"

#include <cmath>
#include <memory>

#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"

namespace tolvane {

namespace {

constexpr Byte kAvailableAgent = 255;

}  // namespace

bool LeagueNeedsConversion(League& state) {
  auto scratch = std::make_unique<Game>();
  // Samples every eighth number to avoid loading the whole league; a sampled number without a team
  // is skipped.
  for (int n = 1; n <= kMaxTeams; n += 8) {
    if (state.league.TeamCities[n].empty()) continue;
    LoadTeam(state, *scratch, 1, n);
    if (scratch->teamSlots.SlotTeams[1].FormatVersion != kTeamFormatVersion) return true;
  }
  return false;
}

void ConvertLeagueTeams(League& state) {
  auto scratch = std::make_unique<Game>();
  for (int n = 1; n <= kMaxTeams; ++n) {
    if (state.league.TeamCities[n].empty()) continue;
    LoadTeam(state, *scratch, 1, n);
    SaveTeam(state, *scratch, 1, n);
  }
}

PlayerDatabase BuildPlayerDatabase(const League& state) {
  PlayerDatabase db;
  auto add = [&db](const PlayerEntry& e, std::string abbrev) {
    // The order must match the fields of DatabaseEntry: both lines have the same type, so swapping
    // them would still compile.
    db.Entries.push_back({e.Player, e.RealLine, e.SeasonLine, std::move(abbrev)});
  };
  const Bytes teams = ReadWholeFile(state.LeagueFile("TEAMS"));
  for (int n = 1; n <= kMaxTeams; ++n) {
    if (state.league.TeamCities[n].empty()) continue;
    const auto team = RecordAt<TeamRecord>(teams, kTeamsRecordLength, n);
    const Bytes roster = ReadWholeFile(state.LeagueFile("FB3." + std::to_string(n)));
    const int count = RosterEntryCount(roster.size());
    for (int p = 1; p <= count; ++p) {
      const PlayerEntry e = EntryAt(roster, p);
      if (e.Player.TeamNumber == n) add(e, team.Abbreviation);
    }
  }
  const Bytes agents = ReadWholeFile(state.LeagueFile("AGENTS"));
  // Rounded to the nearest whole entry: a file 10.2 entries long counts as 10.
  const auto agentCount = static_cast<int>(std::nearbyint(static_cast<double>(agents.size()) / kEntryBytes));
  for (int a = 1; a <= agentCount; ++a) {
    const PlayerEntry e = EntryAt(agents, a);
    if (e.Player.TeamNumber == kAvailableAgent) add(e, " * ");
  }
  return db;
}

PlayerDatabase PreparePlayerDatabase(League& state) {
  if (LeagueNeedsConversion(state)) ConvertLeagueTeams(state);
  return BuildPlayerDatabase(state);
}

}  // namespace tolvane
