#pragma once
// The results of the playoff bracket's fifteen games: games 1..8 are the first round, 9..12
// the second, 13 and 14 the finals of the two halves, 15 the championship. The end of a
// playoff game enters its result here; the bracket window shows and seeds it.

#include "core/data/league_records.hpp"

namespace tolvane {

inline constexpr int kPlayoffGames = 15;
inline constexpr int kChampionshipGame = 15;

// The game a winner moves on to: 1, 2 to 9; 3, 4 to 10; 5, 6 to 11; 7, 8 to 12;
// 9, 10 to 13; 11, 12 to 14; 13, 14 to 15; 0 after the championship.
int NextPlayoffGame(int game);
// Enters a finished game: both scores, the winner (the home team when it scored more,
// otherwise the visitor), and the winner into its next game, as home team when that game
// has none yet, else as visitor. Returns the winner's team number.
int EnterPlayoffResult(PlayoffsRecord& bracket, int game, int visitorPoints, int homePoints);
// The champion's team number; 0 until the championship is played.
int PlayoffChampion(const PlayoffsRecord& bracket);

}  // namespace tolvane
