#pragma once
// Booking one scrimmage play: the players' game lines, the pass and run splits, the teams'
// game counters, the play-log result, touchdowns and safeties with their scoring lines and
// live reports, fumble credits, the drive counters and the usage-penalty levels.

namespace tolvane {

struct ProgramState;

// Called by the play driver once for every run or pass whose result counts, after the
// post-play penalty and any replay review and before down and distance. Everything it reads
// and writes is in the game state.
void UpdatePlayStats(ProgramState& state);

}  // namespace tolvane
