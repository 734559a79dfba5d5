#pragma once
// The league statistics check: the real-life seasons of every player of the league beside
// the league's own season, summed and turned into rates, with the pass tallies of the
// games played since the program started. The hidden main-menu tool behind Alt+L.

#include <string>
#include <vector>

namespace tolvane {

struct League;

// The report lines. Every named team is loaded into a game of its own (the program's team
// slots stay as they are); the schedule is read from the league folder and the pass
// tallies from `program`. A ratio whose divisor is 0 is written as 0. Throws FileError.
std::vector<std::string> StatisticsCheckReport(const League& program);

}  // namespace tolvane
