#pragma once
// Which defender is credited with a play the formulas have already decided.

namespace tolvane {

struct ProgramState;

// Draws the sacker from the eleven places of the defence's line-up in use, weighted by the
// sacks he has left against his real-life season (linemen favoured, defensive backs only
// when blitzing). Sets Sacker and DeflectingRusher with their names; both stay 0 when the
// line-up has nobody in it.
void FindSacker(ProgramState& state);

}  // namespace tolvane
