#pragma once
// The pass branch of a scrimmage play: the passer's line and the coverage of the target
// worked into the pass formula's inputs, the outcome drawn, and what the outcome leaves
// open filled in (yards, drops, throw-aways, break-ups, tips, pressure, the interception's
// spot and return, the dump-off to a second receiver, the scramble, the fumble after a
// catch or sack).

#include <string>

#include "core/data/state.hpp"
#include "core/resolution/pass_outcome.hpp"

namespace tolvane {

// Draws of a dump-off receiver before the pass goes to the first other receiver of the
// platoon.
inline constexpr int kDumpOffDraws = 10000;

// How deep the call throws: a screen 2, short 3, long 7, a bomb 8, any other 5.
int PassDepthLevelOf(OffenseCall call);

// Era baselines: a receiver's season catches by the season of his real-life line, a
// team's season interceptions by its base year and kind ("P", "D", "C").
double ReceptionsBaseline(int season);
double InterceptionsBaseline(int baseYear, TeamType teamKind);

// What the coverage of the target does to the pass: completions gained per attempt and
// yards per completion, both negative against good coverage. The cover man's rating and the
// platoon's pass rating are blended by the coverage type; the depth of the call weighs the
// cover man (PassDepthLevel must be set).
struct PassCoverage {
  double completion = 0;
  double yards = 0;
};
PassCoverage CoverageOfTarget(const Game& state);

// The line the pass formula starts from for the passer and target in hand: the passer's
// line (a fixed one when he never threw), adjusted for the coverage, the receiver's pace
// against his era, the defence's hands and the pass rush. Sets BaselineReceptions.
using PassInputs = PasserLine;
// The play-analysis board works the same inputs with a line of its own for a passer who
// never threw (100 attempts, 30 completions, 15 interceptions, 15 sacks, whoever he is),
// and weighs the receiver's pace by the passer's real attempts only.
enum class PassInputsFor { Snap, AnalysisBoard };
PassInputs PreparePassInputs(Game& state, const PassCoverage& coverage,
                             PassInputsFor use = PassInputsFor::Snap);

// The second receiver of a dump-off (0 when the platoon has none besides the target and the
// passer): places 1..5 are drawn (the single wing's place 1 read as place 6) until one
// passes; after kDumpOffDraws draws the first other receiver of those places.
int ChooseDumpOffReceiver(Game& state, Random& rng);

// The thrower, the call's depth, the outcome and its details. A scramble ends in the run of
// the passer (ResolveRun).
void ResolvePass(ProgramState& state);

}  // namespace tolvane
