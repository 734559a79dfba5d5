#pragma once
// The game clock after a play: the play's own time, the time between snaps by pace and
// era, timeouts, hurry-up, slow-down and spikes, the clock stops of the rules, time of
// possession, the end of a zoom, the ticker and college overtime.

#include "core/data/state.hpp"

namespace tolvane {

// True when the clock-management window was shown after the play.
bool RunGameClock(ProgramState& state);

// Seconds between snaps for a pace (0 normal, 1 fast, 2 very fast, 3 slow, 4 very slow)
// before the era factor.
int PaceSeconds(int pace);
// How much longer the huddle took in a team's season; 1 where it ran as now.
double EraClockFactor(int seasonYear);

}  // namespace tolvane
