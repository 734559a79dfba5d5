#pragma once
// The depth-chart section of the team report: the seven offensive and seven defensive
// line-ups place by place, with the run and pass strength of every offensive line-up and
// the run, pass, rush and total strength of every defensive one.

#include <string_view>

namespace tolvane {

struct Game;
class PrintedText;

// Rebuilds the line-ups of slot `slot` from the players' places, rates them as the report
// does (a lineman out of position gives 0.7 of his blocking, a defender out of position 0.7
// of his ratings) into the slot's line-up ratings, and writes the section. `teamName` is
// the team's directory name.
void DepthChartReport(Game& game, int slot, std::string_view teamName, PrintedText& out);

}  // namespace tolvane
