#pragma once
// Backs, tight ends and receivers of the offensive platoon with its tailback and lead
// blocker, and the narration line that shows a penalty flag.

#include "core/data/state.hpp"

namespace tolvane {

void CountOffensePersonnel(Game& state);
void SetPenaltyFlagLine(Game& state, Random& rng);

}  // namespace tolvane
