#pragma once
// The per-play reset after every play, and the rule that calls a game decided.

#include "core/data/state.hpp"

namespace tolvane {

// True when the game is decided: margin above 35 from the 3rd quarter, above 28 from the
// 4th, above 21 under five minutes of it, above 16 under two minutes.
bool IsLopsided(int quarter, int quarterClock, int margin);

// Clears what one play leaves behind; the situation, the calls carried from play to
// play and the game totals stay.
void ResetPlayFlags(Game& state);

}  // namespace tolvane
