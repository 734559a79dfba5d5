#pragma once
// The steps of the defensive call that pick players and set the options: the keyed
// runner, the doubled receiver, coverage depth and pass spread, the line slant, the
// blitzers, the style, and the depth pulled in near the goal. Each runs at its fixed
// place in the defensive call; some change the call.

#include "core/coach/defense_calls.hpp"

namespace tolvane {

void ChooseKeyedRunner(Game& state, Random& rng, const DefenseCallWork& work);
void ChooseDoubledReceiver(Game& state, Random& rng, const DefenseCallWork& work);
void SetCoverageDepth(Game& state, Random& rng, const DefenseCallWork& work);
void SetLineSlant(Game& state, Random& rng, const DefenseCallWork& work);
void ChooseBlitzers(Game& state, Random& rng, const DefenseCallWork& work);
void SetDefenseStyle(Game& state, Random& rng, const DefenseCallWork& work);
void PullDepthNearGoal(Game& state);

// The looks at the offence of the keyed-runner and doubled-receiver steps, drawn at once
// (the loops would look until a look names someone or gives up): the player they settle
// on, or kSelectionGaveUp. They change nothing; the steps after them read the result.
inline constexpr int kSelectionGaveUp = 99;
int DrawKeyedRunnerLooks(const Game& state, Random& rng, const DefenseCallWork& work);
int DrawDoubledReceiverLooks(const Game& state, Random& rng, const DefenseCallWork& work);

// The most passes the blitz step makes looking for blitzers before it settles for the
// marks it has (a platoon of linemen offers nobody).
inline constexpr int kBlitzPasses = 10000;

}  // namespace tolvane
