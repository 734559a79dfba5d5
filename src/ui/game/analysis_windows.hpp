#pragma once
// The play-analysis board and the two team analyses, made known to the window host by
// their form names (FBGAMEBOARD, OFFENSIVEANALYSIS, DEFENSIVEANALYSIS).

#include "core/data/state.hpp"

namespace tolvane::ui {

class WindowHost;

void RegisterAnalysisWindows(WindowHost& host, ProgramState& state);

}  // namespace tolvane::ui
