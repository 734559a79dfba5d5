#pragma once
// The audible set-up of the offence's coach: for each of the eight looks the defence may
// show, the play his quarterback changes to at the line (CheckAudibles reads them at the
// snap). Kept per team slot for the game.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kAudibleLookCount = 8;

// "Nickel", "Dime", "Quarter", "Run-1", "Run-2", "Blitz", "Tight Coverage", "Deep Coverage".
const std::vector<std::string>& AudibleLookLabels();
// "No change", "Draw", "Inside Run", ... "Bomb": index 0..8.
const std::vector<std::string>& AudiblePlayItems();

// The offence's quarterback (place 6 of its platoon) and his audible rating:
// "Smith audible: 4"; empty without a quarterback.
std::string AudibleRatingText(const Game& state);

// The play for look 1..8 of the offence, stored at once; an index outside 0..8 is ignored.
void SetAudible(Game& state, int look, int play);
int AudibleFor(const Game& state, int look);
// Every look of the offence back to "No change".
void ClearAudibles(Game& state);

}  // namespace tolvane
