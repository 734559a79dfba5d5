#pragma once
// The offensive coach's kicks and clock: the pace between plays, the punt, field-goal or
// go decision on any down, the kick ending, and the end of every scrimmage call with its
// options, timeouts, hurry-up, kneel-downs and desperation passes.

#include "core/coach/offense_calls.hpp"

namespace tolvane {

// The offence's time between plays, by quarter and margin.
void SetOffensePace(Game& state);

// Kick distance, kicker, his accuracy and his range for this snap.
void MeasureFieldGoal(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work);

// Leaves PlayCall Punt, FieldGoalTry or None (a play from scrimmage).
void DecideKicks(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work);

// A punt or a field goal: the return phase it hands to the defence.
void EndKickCall(Game& state);

// Options, clock requests, play kind and the last overrides of a scrimmage call.
void EndOffenseCall(Game& state, Random& rng, OffenseCallWork& work);

}  // namespace tolvane
