#pragma once
// The parts of a call around the play itself: option switches and their keys, the list of
// defenders who may blitz, and the man-coverage pairing of defenders with receivers.

#include "core/data/state.hpp"

namespace tolvane {

bool IsOffensePhase(PlayPhase phase);  // Offense, ExtraPointOffense
bool IsDefensePhase(PlayPhase phase);  // Defense, ExtraPointDefense

// The option, split-wide, blitz and spy lists of the side calling now, shown on `display`
// when the game is shown.
void SetupPlayOptions(Game& state, GameDisplay& display);
// The option number in PlayChoice applied to the calls; what it changes is redrawn on
// `display` when the game is shown.
void ApplyOptionKey(Game& state, GameDisplay& display);
void ListBlitzers(Game& state);
// The quarterback-spy list of the defence: "None", then every player of the platoon from
// the first blitz place on who is not a lineman or a defensive back; the current spy selected.
void ListQBSpies(Game& state);
void AssignPassCoverage(Game& state);

// The blitz candidates offered on the defensive menu: the best pass rusher among
// BlitzCandidates, and the best of the others (0 when none).
void FindBestBlitzers(Game& state);

}  // namespace tolvane
