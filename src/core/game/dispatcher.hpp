#pragma once
// The play-call dispatcher: one answer of a human side (a choice number for the current
// phase in PlayChoice) becomes the call words, is checked, moves the phase on and, with the
// last answer of a play, runs the play.

#include "core/data/state.hpp"

namespace tolvane {

void PlayCalled(ProgramState& state);

// Checks the offensive call against the ball carrier and the formation; writes
// IllegalPlayCall and PlayKind and may change carrier, call and options.
void ValidatePlayCall(ProgramState& state);

// The field-goal button: range check and the field-goal phase.
void FieldGoalCalled(ProgramState& state);

// Draws a player of offensive places 1..5 other than `other`; after a bounded number of
// draws the first such place in order, or 0 when all five hold him.
int DrawOtherReceiver(Game& state, Random& rng, int other);

}  // namespace tolvane
