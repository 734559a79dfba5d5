#pragma once
// The league standings: division by division, each team's record, points, home, division,
// conference and (when any team has a sane one) network-game record, best first.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/arrays.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kStandingsKind = "STANDINGS";

// Wins, losses and ties of one kind of game.
struct WonLost {
  int wins = 0;
  int losses = 0;
  int ties = 0;
};

// What the standings show of one team number; a blank name is a free team number.
struct StandingsTeam {
  std::string name;
  WonLost overall;
  int pointsFor = 0;
  int pointsAgainst = 0;
  WonLost home;
  WonLost division;
  WonLost conference;
  WonLost internet;
};

struct StandingsInput {
  std::vector<StandingsTeam> teams = std::vector<StandingsTeam>(193);  // 1..192; 0 unused
  Arr<std::string, 1, 18> divisionNames;
  long rulesYear = 0;
  std::string leagueName;
};

// The ranking key: the winning percentage in thousandths plus the wins (ties count half,
// and not at all as games under the rules of 1971 and before); 0.001 for a team without
// games.
double StandingsKey(const WonLost& record, long rulesYear);

// The report's lines.
std::vector<std::string> StandingsLines(const StandingsInput& input);

// The standings of the current league, read afresh from its directory and team files.
// Throws FileError.
std::vector<std::string> BuildStandings(League& league);

}  // namespace tolvane
