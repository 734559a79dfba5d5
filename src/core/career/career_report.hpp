#pragma once
// What the career tools show: the league's status (teams, games played and still to play,
// free agents still available) and the report of the career changes of a rollover.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

struct CareerLeagueStatus {
  int teams = 0;          // named teams
  long gamesPlayed = 0;   // two 40-byte score records a game in SCORES
  int unplayedGames = 0;  // scheduled games still to play ("U") or marked to play ("N")
  int freeAgents = 0;     // entries of AGENTS still available (team number 255)
};
// Reads SCORES, AGENTS and the schedule of the current league; a missing file counts as
// empty. Loads the schedule into the league. Throws FileError when a file cannot be read.
CareerLeagueStatus ReadCareerLeagueStatus(League& league);

// The four captions of the status frame: "32 Teams", "6 Games Played", "250 Unplayed
// Games", "0 Free Agents".
std::vector<std::string> CareerStatusTexts(const CareerLeagueStatus& status);

// "Career Changes:", an empty line, then the change lines sorted by their character codes
// (grouped by club, then by name) in two columns: row r holds change r and, from column 40,
// change r + h, with h the rows, half the changes rounded up.
std::vector<std::string> CareerReportLines(std::vector<std::string> changes);

}  // namespace tolvane
