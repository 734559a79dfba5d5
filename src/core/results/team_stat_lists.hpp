#pragma once
// The team statistic lists of one slot for one statistics kind (state.statLists) and the
// side's totals for that kind (state.stats): what the players' statistics printers and
// the statistics panes read.

namespace tolvane {

struct Game;

// Rebuilds the lists and totals of slot `slot` for state.teamSlots.ReportStatKind, over
// the players whose team number is `team`. The real-life kind sums the rushing, passing and return
// figures from the players, the season takes them from the season team record, the game
// keeps the game's running counters.
void BuildTeamStatLists(Game& state, int slot, int team);

// The passer rating of a statistics line: four terms of completions, yards, touchdowns
// and interceptions per attempt, each within 0..2.375, to one decimal; 0 without attempts.
double LinePasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions);

}  // namespace tolvane
