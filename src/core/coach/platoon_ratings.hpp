#pragma once
// Platoon ratings: the blocking strength of each offensive line-up and the run, pass and
// rush strength of each defensive line-up, with run blocking and run stopping by
// direction and the zone coverage of the defence. The play formulas read them on every
// play, so they are rebuilt after every line-up change.

#include "core/coach/lineup_set.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Rates all fourteen line-ups of slot `slot` by the position codes the slot keeps; also
// leaves RunningBackCount at the number of "RB" players at places 1..5 of offensive
// line-up 7.
void RatePlatoons(Game& state, int slot);
// Rates only the offensive line-ups in `offense` and the defensive ones in `defense`, for
// a caller that knows the others have not changed since they were last rated; sets
// RunningBackCount as above.
void RatePlatoons(Game& state, int slot, LineupSet offense, LineupSet defense);
// The same for a caller that also holds the offensive line-ups as they were when last
// rated (`offenseBefore`): a line-up of `offense` whose changed places are all among the
// backs, receivers and quarterback (1-6) has only its run blocking moved by what those
// places add, the rest of its ratings being the line's.
void RatePlatoons(Game& state, int slot, LineupSet offense, LineupSet defense,
                  const PerLineupPlaceSlot<Byte>& offenseBefore);

}  // namespace tolvane
