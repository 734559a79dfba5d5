#pragma once
// The default coach programs: an offensive and a defensive half that fit the roster and
// the era of the team loaded in slot `slot`. Neither touches the valid mark,
// the password, its flag or the team number, and neither saves anything.

#include "core/data/state.hpp"

namespace tolvane {

// Play weights, platoons, special adjustments and the six offensive options, from the
// real-life rushing attempts and receptions of the roster and the team's season.
void BuildDefaultOffenseProgram(SlotState& ts, int slot);

// Defensive weights, platoons, special adjustments and the eight per-situation option
// blocks, from the real-life sacks outside the line and the team's season. The spare
// situation block, which no editor shows, is cleared so a rebuilt program is valid.
void BuildDefaultDefenseProgram(SlotState& ts, int slot);

// The special play code both halves start from, by game-time class 0..6 and score
// class 0..8.
int DefaultSpecialPlay(int timeClass, int scoreClass);

}  // namespace tolvane
