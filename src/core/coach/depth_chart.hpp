#pragma once
// The computer coach's five depth charts (quarterback, running back, blocking back, wide
// receiver, tight end), ten deep, kept as ranks in each player's DepthRankRecord:
// 10 for the first choice down to 1 for the tenth, 0 off the chart.

#include "core/data/state.hpp"

namespace tolvane {

// Builds all five charts of slot state.teamSlots.TeamSlot from the players' real-life
// figures: passes for quarterbacks, carries plus half the catches for running backs,
// blocking first for blocking backs, catches for receivers, catches and blocking for
// tight ends.
void ComputerDepth(ProgramState& state);

// Takes every player 1..75 of the slot off all five charts.
void ClearDepthCharts(ProgramState& state);

}  // namespace tolvane
