#pragma once
// The offensive and defensive analyses of many teams: for every platoon of every chosen
// team the sums of its eleven players' ratings and real-life figures, and its stars.

#include <string>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

struct League;
struct ProgramState;
struct Game;

struct OffensePlatoonFigures {
  int run = 0;            // run blocking of the eleven
  int pass = 0;           // pass blocking
  double passing = 0;     // passer rating of the quarterback (place 6)
  int rush = 0;           // real-life rushing attempts
  double rushAverage = 0; // rushing yards / (attempts + 1)
  int receptions = 0;
  double receivingAverage = 0;  // receiving yards / (receptions + 1)
  std::string stars;            // "Name(9)   " per star lineman
};

struct DefensePlatoonFigures {
  int total = 0;  // run + pass + rush
  int run = 0;
  int pass = 0;
  int rush = 0;
  int interceptions = 0;  // real-life
  int sacks = 0;          // real-life
  std::string stars;
};

struct TeamAnalysis {
  int teamNumber = 0;
  std::string name;
  Arr<OffensePlatoonFigures, 1, kLineups> offense;
  Arr<DefensePlatoonFigures, 1, kLineups> defense;
};

// The figures of the team loaded in slot 1 of `state`, its line-up tables built.
TeamAnalysis AnalyseLoadedTeam(const Game& state);

// Every named team among `chosen` (team numbers; 1..192), in number order, each loaded in
// a game of its own: the program's team slots stay as they are. Throws FileError when a
// team cannot be read.
std::vector<TeamAnalysis> GatherTeamAnalyses(const League& program, const std::vector<int>& chosen);

// Display columns: 0 team, 1..7 the figures, 8 the stars (offence); 0 team, 1..6 the
// figures, 7 the stars (defence).
inline constexpr int kOffenseAnalysisColumns = 9;
inline constexpr int kDefenseAnalysisColumns = 8;

// The value of a sortable column of a platoon; only columns 1..7 (offence) and 1..6
// (defence) sort.
double OffenseColumnValue(const OffensePlatoonFigures& f, int column);
double DefenseColumnValue(const DefensePlatoonFigures& f, int column);
bool OffenseColumnSorts(int column);
bool DefenseColumnSorts(int column);

// `teams` sorted by the column for the platoon, highest first, by the window's exchange
// sort (which is not stable); a column that does not sort keeps the order.
void SortOffenseAnalyses(std::vector<TeamAnalysis>& teams, int platoon, int column);
void SortDefenseAnalyses(std::vector<TeamAnalysis>& teams, int platoon, int column);

// The texts of one row: the team name, then the columns ("##0.0" for the rating and the
// averages, whole numbers plain, the stars as built).
std::vector<std::string> OffenseAnalysisRow(const TeamAnalysis& team, int platoon);
std::vector<std::string> DefenseAnalysisRow(const TeamAnalysis& team, int platoon);

}  // namespace tolvane
