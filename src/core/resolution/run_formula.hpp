#pragma once
// The yards of a running play, from the carrier's real-life yards per carry and longest run.

namespace tolvane {

struct ProgramState;

// What the first half of the run formula hands to the draw: the expected gain M, the
// long-run chance K and the stop chance L (percent), the loss depth F (negative), the
// longest possible run B, the gain chance P (percent) and the expected gain e as it
// stood before the bounds.
struct RunExpectation {
  double M = 0, K = 0, L = 0, F = 0, B = 0, P = 0, e = 0;
};

// The expected gain and the chances for the call, blocking, defence and situation;
// writes the play's run odds record. `average` is the carrier's real-life yards per
// carry (0 without carries), `longest` his real-life longest run.
RunExpectation ComputeRunExpectation(ProgramState& state, double average, double longest);

// Draws the gain from the four bands around M and applies the finishing rules (marker,
// call limits, scoring runs, busted plays, touchdown and safety). Returns the gain and
// leaves it in FormulaYards.
int DrawRunYards(ProgramState& state, RunExpectation run);

// Both halves.
int ComputeRunYards(ProgramState& state, double average, double longest);

}  // namespace tolvane
