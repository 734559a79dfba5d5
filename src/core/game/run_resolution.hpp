#pragma once
// The end of a scrimmage play's football result: the run (also the passer's scramble and
// the fumbled snap), whether the ball carrier went out of bounds, and the measurement when
// a play gains exactly the yards to go.

#include "core/data/state.hpp"

namespace tolvane {

// The fumble check of the carrier, then his yards from his real-life rushing line, then
// the tackler.
void ResolveRun(Game& state, const RulesState& rules, Random& rng);

// OutOfBounds by the route, the call, the gain and the options.
void CheckOutOfBounds(Game& state, Random& rng);

// The chains come out when the gain equals the yards to go: MeasurementResult Good
// eight times in ten; with display the measurement is narrated.
void MeasureFirstDown(Game& state, const RulesState& rules, const SettingsRecord& settings, Random& rng);

// The six real-life figures the fumble check reads for a player of the offence: fumbles,
// rushing attempts, receptions, punt returns, kickoff returns, times sacked.
Fumble CheckOffenseFumble(Game& state, const RulesState& rules, Random& rng, int player);

}  // namespace tolvane
