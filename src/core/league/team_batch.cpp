#include "core/league/team_batch.hpp"

#include <memory>

#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

std::vector<int> NamedTeams(const League& state) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(state.league.TeamCities[n]).empty()) teams.push_back(n);
  return teams;
}

void ForEachNamedTeam(League& league, std::string_view task, ToolProgress& progress, ToolReport& report,
                      const std::function<bool(League&, Game&, int team)>& change) {
  const std::vector<int> teams = NamedTeams(league);
  if (teams.empty()) return;
  // The teams pass through a game of the walk's own, so the game slots of the program
  // keep what they hold.
  auto scratch = std::make_unique<Game>();
  SlotState& ts = scratch->teamSlots;
  int done = 0;
  for (int n : teams) {
    try {
      // Split lines read for an older team belong to that team only.
      for (const StatKind kind : {StatKind::Season, StatKind::Game})
        for (int p = 1; p <= kMaxPlayers; ++p) ts.PlayerGameLogTable(kind, 1, p) = CombinedSplitsRecord{};
      LoadTeam(league, *scratch, 1, n);
      ts.SlotTeamNumbers[1] = n;
      if (change(league, *scratch, n)) SaveTeam(league, *scratch, 1, n);
    } catch (const std::exception& e) {
      report.failures.push_back(std::string(task) + ", " + TrimRight(league.league.TeamCities[n]) + ": " + e.what());
    }
    progress.Step(task, ++done, static_cast<int>(teams.size()));
  }
}

void RemoveLeagueFile(const League& state, std::string_view name, ToolReport& report) {
  try {
    RemoveFileWithTransaction(state.LeagueFile(name));
  } catch (const std::exception& e) {
    report.failures.push_back(e.what());
  }
}

}  // namespace tolvane
