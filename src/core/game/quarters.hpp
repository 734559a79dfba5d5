#pragma once
// Ends of quarters, halves and the game: the two-minute warning, half time with the
// second-half kickoff, the overtime question, overtime periods and when an overtime game
// is over.

#include "core/data/state.hpp"

namespace tolvane {

void CheckEndOfQuarter(ProgramState& state);

// Whether a tied game goes on into overtime period `quarter` when nobody is asked: from
// rules year 1974 on the first overtime period is played, later ones only in the playoffs.
bool OvertimeByRule(const Game& state, const RulesState& rules, int quarter);

}  // namespace tolvane
