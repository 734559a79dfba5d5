#include "core/season/league_teams.hpp"

#include <algorithm>

#include "core/coach/lineups.hpp"
#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

bool TeamIsOccupied(const League& state, int team) {
  return team >= 1 && team <= kMaxTeams && !TrimRight(state.league.TeamCities[team]).empty();
}

std::string CityName(const League& state, int team) {
  if (team < 1 || team > kMaxTeams) return {};
  return TrimRight(state.league.TeamCities[team]);
}

std::vector<int> OccupiedTeams(const League& state) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (TeamIsOccupied(state, n)) teams.push_back(n);
  return teams;
}

std::vector<int> TeamsByName(const League& state) {
  std::vector<int> teams = OccupiedTeams(state);
  // Names are Windows-1252 bytes: compare them as unsigned character codes.
  auto before = [&](int a, int b) {
    const std::string& x = state.league.TeamCities[a];
    const std::string& y = state.league.TeamCities[b];
    return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), [](char c, char d) {
      return static_cast<unsigned char>(c) < static_cast<unsigned char>(d);
    });
  };
  std::stable_sort(teams.begin(), teams.end(), before);
  return teams;
}

void LoadGameTeams(League& league, Game& game) {
  SlotState& t = game.teamSlots;
  // Loading a team and making its line-ups write no file: the team files found for the
  // first team are those of the second.
  TeamRecordFiles files;
  for (int slot = 1; slot <= kSlots; ++slot) {
    LoadTeam(league, game, slot, t.SlotTeamNumbers[slot], files);
    if (t.PlayerCounts[slot] == 0)
      throw FileError(league.LeagueFile("FB3." + std::to_string(t.SlotTeamNumbers[slot])).string() + " holds no players");
    BuildLineups(game, slot);
    FillLineups(game, league.rules, game.rng, slot);
  }
}

}  // namespace tolvane
