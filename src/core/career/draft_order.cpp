/*
 * Builds, changes and displays the draft order held in the draft log. Cells are addressed by round
 * and pick, and PickOfRound turns a pick of round 1 into the cell of a later round, so filling and
 * random drawing follow the same direction. These functions change memory only; saving is left to
 * the caller.
 */
#include "core/career/draft_order.hpp"

#include <algorithm>

#include "core/data/exchange_sorts.hpp"
#include "core/data/text.hpp"

namespace tolvane {

std::vector<int> DraftTeamList(const LeagueTables& tables) {
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(tables.TeamCities[n]).empty()) teams.push_back(n);
  ExchangeSortForward(teams, [&tables](int n) { return TrimRight(tables.TeamCities[n]); }, SortOrder::LowFirst);
  return teams;
}

bool IsDraftTeam(const LeagueTables& tables, int team) {
  return team >= 1 && team <= kMaxTeams && !Trim(tables.TeamCities[team]).empty();
}

int PickOfRound(const DraftLogRecord& log, int teamCount, int round, int pick) {
  // With 12 teams in loop style, pick 3 becomes pick 10 in round 2 and stays 3 in round 3.
  if (log.OrderStyle == static_cast<Byte>(DraftOrderStyle::Loop) && round % 2 == 0) return teamCount - pick + 1;
  return pick;
}

void FillEveryRound(DraftLogRecord& log, int teamCount, int pick, int team) {
  for (int r = 2; r <= std::min<int>(log.Rounds, kDraftRounds); ++r) {
    const int p = PickOfRound(log, teamCount, r, pick);
    // A pick beyond the team count can fall below 1 in a backward round: with 12 teams, pick 14
    // gives -1 and that round is skipped.
    if (p < 1 || p > kDraftPicks || log.PicksMade(r, p) == 1) continue;
    log.DraftOrder(r, p) = static_cast<Byte>(team);
  }
}

bool DraftHasBegun(const DraftLogRecord& log, int teamCount) {
  for (int r = 1; r <= std::min<int>(log.Rounds, kDraftRounds); ++r)
    for (int p = 1; p <= std::min(teamCount, kDraftPicks); ++p)
      if (log.PicksMade(r, p) == 1) return true;
  return false;
}

void RandomDraftOrder(DraftLogRecord& log, const std::vector<int>& teams, Random& rng) {
  log.DraftOrder.fill(0);
  const int n = static_cast<int>(std::min<std::size_t>(teams.size(), kDraftPicks));
  // Indexed by the drawn number itself, which starts at 1, hence the extra element.
  std::vector<bool> used(teams.size() + 1, false);
  for (int p = 1; p <= n; ++p) {
    long drawn = 0;
    do drawn = rng.RandomNumber(n);
    while (used[static_cast<std::size_t>(drawn)]);
    used[static_cast<std::size_t>(drawn)] = true;
    const Byte team = static_cast<Byte>(teams[static_cast<std::size_t>(drawn - 1)]);
    // All 50 rounds are filled whatever Rounds says, so raising Rounds later finds an order there.
    // OrderStyle must be set before the draw, as it decides the direction.
    for (int r = 1; r <= kDraftRounds; ++r) log.DraftOrder(r, PickOfRound(log, n, r, p)) = team;
  }
}

void ClearDraftOrder(DraftState& state) {
  for (int r = 1; r <= std::min<int>(state.log.Rounds, kDraftRounds); ++r)
    for (int p = 1; p <= kDraftPicks; ++p) {
      state.log.DraftOrder(r, p) = 0;
      SetPickText(state, r, p, "");
    }
}

// The team stays in DraftOrder, so OrderCellText goes back to showing its name in this cell.
void CancelPick(DraftState& state, int round, int pick) {
  state.log.PicksMade(round, pick) = 0;
  SetPickText(state, round, pick, "");
}

std::string OrderCellText(const DraftState& state, const LeagueTables& tables, int round, int pick) {
  if (state.log.PicksMade(round, pick) == 1) return TrimRight(StoredPickText(state, round, pick));
  const int team = state.log.DraftOrder(round, pick);
  return IsDraftTeam(tables, team) ? TrimRight(tables.TeamCities[team]) : std::string();
}

}  // namespace tolvane
