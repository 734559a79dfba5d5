#pragma once
// The draft order of the draft log: the teams in the order the draft windows list them,
// a team entered for every round, a random order, a cleared order and a cancelled pick.

#include <string>
#include <vector>

#include "core/career/draft_log.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// The numbers of the teams with a name, in ascending order of their names by character
// codes (the exchange sort the draft windows list them by).
std::vector<int> DraftTeamList(const LeagueTables& tables);

// Whether team number `team` can draft: 1..192 and a team of the league.
bool IsDraftTeam(const LeagueTables& tables, int team);

// The cell of round `round` that pick `pick` of round 1 becomes: with the loop style the
// even rounds run backwards (pick teamCount - pick + 1).
int PickOfRound(const DraftLogRecord& log, int teamCount, int round, int pick);

// Team `team` entered at pick `pick` of every round 2..Rounds, at the pick of the round's
// direction, unless that pick is made.
void FillEveryRound(DraftLogRecord& log, int teamCount, int pick, int team);

// A pick among the first `teamCount` of rounds 1..Rounds has been made.
bool DraftHasBegun(const DraftLogRecord& log, int teamCount);

// A new random order of the teams `teams` for all 50 rounds, each drawn with R(n) until
// one not yet used comes up; the rest of the order is cleared.
void RandomDraftOrder(DraftLogRecord& log, const std::vector<int>& teams, Random& rng);

// Every team of rounds 1..Rounds cleared with its pick text; the picks made stay marked.
void ClearDraftOrder(DraftState& state);

// The made pick at (round, pick) is made no more, and its text is cleared.
void CancelPick(DraftState& state, int round, int pick);

// What the order window shows at (round, pick): the pick text of a made pick, else the
// team's name; blank when no team of the league drafts there.
std::string OrderCellText(const DraftState& state, const LeagueTables& tables, int round, int pick);

}  // namespace tolvane
