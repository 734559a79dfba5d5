#pragma once
// The offensive coach's run: the two run words drawn early in every call, the kind of
// run from the coach program, the ball carrier drawn by the carries of his real season
// not yet used, and the turns into end-arounds, reverses, bootlegs and plunges.

#include "core/coach/offense_calls.hpp"

namespace tolvane {

// The inside run (trap, off tackle, dive) and the outside run (pitch, sweep, stretch) of
// this call; drawn on every call, run or not.
void DrawRunWords(Random& rng, OffenseCallWork& work);

// Sets PlayCall (a run word), BallCarrier and, for a draw, the shotgun.
// The first reads the places itself; the call hands over the places it has read.
void CallRun(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work);
void CallRun(Game& state, const RulesState& rules, Random& rng, OffenseCallWork& work, const OffensePlaces& players);

}  // namespace tolvane
