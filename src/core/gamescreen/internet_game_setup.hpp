#pragma once
// The client's copy of a head-to-head game, made from the host's set-up message: both
// teams only from the message (no team file is read), the situation, score, scoring lines
// and team totals as the host holds them, both sides coached at the windows.

#include "core/data/state.hpp"
#include "core/network/game_setup_message.hpp"

namespace tolvane {

// Makes a new game from `message` (ReadGameSetupMessage). On return the game is ready for
// the game window; the caller tells the host (GAMEREADY).
void IntGameSetup(ProgramState& state, const GameSetupMessage& message);

// The season length of a team of base year `baseYear`: 12 games from 1940 to 1961, 14 from
// 1962 to 1977, else 16.
int SetupSeasonGames(int baseYear);
// The real-life games a player of durability `durability` is given in a season of
// `seasonGames` when his real-life line has `realGames` (0: none counted), at least 6.
int SetupRealGames(int durability, int seasonGames, int realGames);
// The platoon ratings of slot `slot` as the client rates them: out-of-position defenders
// count 0.7 of their ratings, rounded; linemen out of position 0.7 of their blocking, cut
// down; backs and receivers add their run blocking, a lineman among them 2 less (at least 1).
void RateSetupPlatoons(Game& game, int slot);

}  // namespace tolvane
