#pragma once
// The team statistic lists of one slot for one statistics kind (state.statLists) and the
// side's totals for that kind (state.stats): what the players' statistics printers and
// the statistics panes read.

namespace tolvane {

struct Game;
struct TeamStatLists;

// The lists a build fills: every list, or only the four the compact box score prints
// (rushers, receivers, passers and interceptors), the others left empty.
enum class StatListSet { Every, CompactBoxScore };

// Rebuilds the lists and totals of slot `slot` for state.teamSlots.ReportStatKind, over
// the players whose team number is `team`. The real-life kind sums the rushing, passing and return
// figures from the players, the season takes them from the season team record, the game
// keeps the game's running counters.
void BuildTeamStatLists(Game& state, int slot, int team);

// The same build into `lists` instead of state.statLists, filling only the lists of `set`;
// the side's totals are made as above whatever the set.
void BuildTeamStatLists(Game& state, int slot, int team, TeamStatLists& lists, StatListSet set);

// The passer rating (core/data/passer_rating.hpp, scale 100 / 6) of a statistics line's
// figures.
double LinePasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions);

}  // namespace tolvane
