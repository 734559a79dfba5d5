/*
 * Runs one step's change over the named teams inside a single file transaction. The team list is
 * fixed before the first change, one scratch game is reused for each team in turn, and the commit
 * comes only after the finishing call. An exception on the way leaves before the commit and is
 * rethrown with the step's name.
 */
#include "core/career/career_walk.hpp"

#include <memory>
#include <vector>

#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

void ForEachCareerTeam(League& league, std::string_view step, const std::function<void(int, int)>& progress,
                       const CareerTeamChange& change, const std::function<void(League&)>& finish) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(league.league.TeamCities[n]).empty()) teams.push_back(n);

  FileTransaction unit;
  auto scratch = std::make_unique<Game>();
  SlotState& ts = scratch->teamSlots;
  int done = 0;
  for (int n : teams) {
    try {
      // Split lines read for an earlier team belong to that team only.
      for (const StatKind kind : {StatKind::Season, StatKind::Game})
        for (int p = 1; p <= kMaxPlayers; ++p) ts.PlayerGameLogTable(kind, 1, p) = CombinedSplitsRecord{};
      LoadTeam(league, *scratch, 1, n);
      ts.SlotTeamNumbers[1] = n;
      change(league, *scratch, n);
    } catch (const std::exception& e) {
      throw CareerStepError(std::string(step) + ", " + TrimRight(league.league.TeamCities[n]) + ": " + e.what());
    }
    // Progress is told outside the try block, so an exception from the callback passes on
    // unchanged, without step or team.
    if (progress) progress(++done, static_cast<int>(teams.size()));
  }
  try {
    if (finish) finish(league);
    unit.Commit();
  } catch (const std::exception& e) {
    throw CareerStepError(std::string(step) + ": " + e.what());
  }
}

}  // namespace tolvane
