/*
 * Carries the bracket forward: entering a result records the winner and seats that team in its
 * following game, if any, for a later entry to read.
 */
#include "core/results/playoff_results.hpp"

#include <algorithm>

namespace tolvane {

int NextPlayoffGame(int game) {
  if (game >= 1 && game <= 8) return 9 + (game - 1) / 2;
  // Integer division pairs neighbouring games: 11 gives 13 + 2 / 2 = 14.
  if (game >= 9 && game <= 12) return 13 + (game - 9) / 2;
  if (game == 13 || game == 14) return 15;
  return 0;
}

int EnterPlayoffResult(PlayoffsRecord& bracket, int game, int visitorPoints, int homePoints) {
  if (game < 1 || game > kPlayoffGames) return 0;
  // The bracket keeps scores in one byte each.
  bracket.VisitorScores[game] = static_cast<Byte>(std::clamp(visitorPoints, 0, 255));
  bracket.HomeScores[game] = static_cast<Byte>(std::clamp(homePoints, 0, 255));
  // Compares the points as passed, not the capped bytes: 260 to 300 is still a home win though
  // both are stored as 255.
  const int winner = homePoints > visitorPoints ? bracket.HomeTeams[game] : bracket.VisitorTeams[game];
  bracket.Winners[game] = static_cast<Byte>(winner);
  if (const int next = NextPlayoffGame(game); next != 0) {
    // Whichever feeding game is entered first supplies the home team.
    if (bracket.HomeTeams[next] == 0)
      bracket.HomeTeams[next] = static_cast<Byte>(winner);
    else
      bracket.VisitorTeams[next] = static_cast<Byte>(winner);
  }
  return winner;
}

int PlayoffChampion(const PlayoffsRecord& bracket) { return bracket.Winners[kChampionshipGame]; }

}  // namespace tolvane
