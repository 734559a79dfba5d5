#pragma once
// Audibles at the line: the play the offence's coach planned for the look the defence
// shows, and the rare change the quarterback makes by himself. Either may replace the
// call, its kind and the ball carrier.

#include "core/data/state.hpp"

namespace tolvane {

// Audible kinds: 1 draw, 2 inside run, 3 outside run, 4 screen, 5 short, 6 medium,
// 7 long pass, 8 bomb.
inline constexpr int kAudibleKinds = 8;

// Tries for a new runner before the quarterback keeps the ball on a draw, and for a new
// receiver before the first receiver of the platoon takes the pass.
inline constexpr int kAudibleRunnerTries = 100;
inline constexpr int kAudibleReceiverTries = 10000;

// The audible kind the looks of the defence call for (0 none); the quarterback's own audible
// decided and its kind drawn; the kind dropped when it repeats the call; the new play set.
void CheckAudibles(ProgramState& state);

// The new play of an audible kind 1..8: call, kind, side or route, and the new carrier.
void ApplyAudible(ProgramState& state, int kind);

}  // namespace tolvane
