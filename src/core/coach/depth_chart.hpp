#pragma once
// The computer coach's five depth charts (quarterback, running back, blocking back, wide
// receiver, tight end), ten deep, kept as ranks in each player's DepthRankRecord:
// 10 for the first choice down to 1 for the tenth, 0 off the chart.

#include <string_view>

#include "core/data/state.hpp"

namespace tolvane {

// Builds all five charts of slot `slot` from the players' real-life
// figures: passes for quarterbacks, carries plus half the catches for running backs,
// blocking first for blocking backs, catches for receivers, catches and blocking for
// tight ends.
void ComputerDepth(SlotState& ts, int slot);

// Takes every player 1..75 of the slot off all five charts.
void ClearDepthCharts(SlotState& ts, int slot);

// The five charts, in the order the depth-chart window shows them (columns 1..5).
enum class DepthChart { Quarterback = 1, RunningBack, BlockingBack, WideReceiver, TightEnd };
inline constexpr int kDepthCharts = 5;
inline constexpr int kDepthRows = 10;

// The chart's title: "Quarterback", "Running Back", ...
const char* DepthChartTitle(DepthChart chart);
// The player's rank on one chart (10 first choice .. 1 tenth, 0 off the chart).
Byte& DepthRankOn(DepthRankRecord& ranks, DepthChart chart);
Byte DepthRankOn(const DepthRankRecord& ranks, DepthChart chart);

// Whether a trimmed offensive position plays on a chart without being out of position:
// quarterback "QB", "QB-RB"; running and blocking back "RB", "QB-RB", "RB-WR", "HB"; wide
// receiver "WR", "RB-WR", "TE-WR"; tight end "TE", "TE-WR", "HB".
bool FitsDepthChart(DepthChart chart, std::string_view offensePosition);

// Puts `player` of the slot on row 1..10 of a chart: whoever held that row leaves the
// chart, and a row the player held before on the same chart is left empty.
void PlaceOnDepthChart(SlotState& ts, int slot, DepthChart chart, int row, int player);

}  // namespace tolvane
