#pragma once
// The scouting report: a team's play-calling tendencies as percentages in three columns
// (offensive formations and calls; run calling by down and distance and run direction;
// defensive formations, calls, blitzes and coverages), from the counters of its
// team-extras record for the season or the current game.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/slots.hpp"
#include "core/data/team_records.hpp"
#include "core/reports/report_handoff.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kScoutingReportKind = "TENDENCIES";

// The report's lines for the counters of `misc` at `scope` (the season, or else the game): the title
// (`teamName` cut to 15 characters) and 50 rows, the columns starting at positions 1, 25
// and 50. A run-calling counter outside 0..999 is set to 0 on the way.
std::vector<std::string> ScoutingReportLines(TeamMiscRecord& misc, StatKind scope, std::string_view teamName);

// The report of the team in slot `slot` at slots.ReportStatKind, handed to the report
// viewer as a "TENDENCIES" report. Throws FileError.
HandedOffReport WriteScoutingReport(SlotState& slots, const League& league, int slot);

}  // namespace tolvane
