#pragma once
// The yards of a completed pass.

namespace tolvane {

struct Game;
class Random;

// Blends the passer's yards per completion `m` with the target's yards per catch by the
// depth of the call into a mean gain, adjusts it for the defence, sets a long gain and its
// chance, draws the gain around that mean and shapes it at the marker and the goal line.
// Returns the gain (at least -3, at most YardsToGoal) and leaves it in FormulaYards with
// AirYards, YardsAfterCatch, PassMeanGain and, on a score, TouchdownFlag. `longGain` is
// the caller's long gain; the long gain used comes from both players' real-life longs.
int ComputePassGain(Game& state, Random& rng, double m, double longGain);

}  // namespace tolvane
