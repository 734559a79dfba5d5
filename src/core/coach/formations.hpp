#pragma once
// The offensive coach's shaping of the offence around the play: the audibles the
// quarterback will call against the defensive looks, the special formation, and the rest
// check that takes tired or over-used players out and lets the line-up filler replace them.

#include "core/coach/offense_calls.hpp"

namespace tolvane {

// Defensive looks of the audibles: 1 Nickel, 2 Dime, 3 Quarter, 4 Run-1, 5 Run-2,
// 6 Blitz, 7 tight coverage, 8 deep coverage. Codes: 0 no change, 1 draw, 2 inside run,
// 3 outside run, 4 screen, 5 short, 6 medium, 7 long pass, 8 bomb.
inline constexpr int kAudibleLooks = 8;

void SetAudibles(Game& state, Random& rng);
void ChooseSpecialFormation(Game& state, Random& rng, const OffenseCallWork& work);
void RestCheck(Game& state, const RulesState& rules, Random& rng, const OffenseCallWork& work);

}  // namespace tolvane
