#pragma once
// Decisions the play driver makes before a scrimmage play is resolved: who carries a fake
// kick, a computer offence dodging a human defence's coverage and key, the rare wrong-way
// run and pass tipped at the line, forced timeouts that cancel the snap, and the bad snap.

#include "core/data/state.hpp"

namespace tolvane {

// Draws a fake-kick receiver from the whole roster may take this many draws before it
// settles for the best receiver of the roster.
inline constexpr int kFakeReceiverDraws = 1000;
// Draws of a new target or runner for a computer offence before the call stands as made.
inline constexpr int kComputerRedraws = 1000;

// The fake field goals: the holder's pass to a receiver drawn from the roster, the kicker's
// or the holder's run. Other calls keep their kind and carrier.
void SetFakeKickCarrier(Game& state, Random& rng);

// A computer offence against a human defence with more than two minutes left: passes away
// from the coverage depth, a new target instead of a doubled receiver who is hot today, a
// new runner instead of a keyed back who has carried a lot.
void AdjustComputerOffense(Game& state, Random& rng);

// The wrong-way run and the pass tipped at the line; drawn on every play.
void CheckTrickOutcomes(Game& state, Random& rng);

// A timeout the offence (or else the defence) is forced to take before the snap. When one
// is charged the play is not run: the side loses a timeout, the message is shown and the
// phase goes back to the offence. Returns true then.
bool ChargeForcedTimeout(ProgramState& state);

// n of the play's one-in-n chance of a bad snap from under the centre.
int BadSnapChance(const Game& state);

// Sets BadSnapOdds and, on a bad snap, turns the play into the quarterback's (or the
// direct-snap back's) run with the fumbled snap, BadSnap.
void CheckBadSnap(Game& state, Random& rng);

}  // namespace tolvane
