#pragma once
// The two news panels of the main menu: the standings by division, and the ten best
// offences and defences of the league. Both are built from the season figures in TEAMS as
// printed lines (Windows-1252 texts); the window only shows them.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// Where a team stands: 0.001 without games; (W + T/2) x 1000 / G + W with G = W + L + T;
// up to the 1971 rules ties do not count: W x 1000 / (W + L) + W.
double StandingsKey(int wins, int losses, int ties, long rulesYear);

// Divisions in the order the standings list them: conference 1 (1, 2, 3, 7), conference
// 2 (4, 5, 6, 8), then 9 to 18.
const std::vector<int>& StandingsDivisionOrder();

// Reloads the team directory, then: for every division with teams an empty line, a
// heading and one line per team, best first (equal keys keep team-number order).
std::vector<std::string> StandingsNewsLines(League& state);

// The team rankings: "Offense" heading and ranks 1..10, an empty line, "Defense" heading
// and ranks 1..10, ordered by the news sort preference (0 yards per play, 1 total yards
// per game, 2 points per game; offences highest first, defences lowest first). Teams
// without games are left out; a rank without a team that gained yards is an empty line.
std::vector<std::string> RankingNewsLines(League& state);

// The standings panel as printed: a first blank line, then each line after one blank.
// From the first blank line past line 20 on, the lines go to a second column, which starts
// with an empty line.
struct StandingsColumns {
  std::vector<std::string> first;
  std::vector<std::string> second;
};
StandingsColumns StandingsPanelColumns(const std::vector<std::string>& lines);

// The ranking panel as printed: two blank lines, then the lines.
std::vector<std::string> RankingPanelLines(const std::vector<std::string>& lines);

}  // namespace tolvane
