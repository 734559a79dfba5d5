#pragma once
// The listing of a player grid as a fixed-column text report (kind "DATABASE"): a title
// line, one line per row in the grid's order, an empty line and the report's totals block.
// It is written from the cells' texts alone.
//
// Grid column k (from 2 on) takes line positions 5k + 12 to 5k + 16: the year at 22..26,
// the team at 27..31, the first report column at 32..36. Each row starts with its number in
// three characters (row 1000 shows "000"), a blank and the first 17 characters of the name.

#include <string>
#include <vector>

#include "core/reports/database_grid.hpp"

namespace tolvane {

inline constexpr const char* kDatabaseReportKind = "DATABASE";

// `report`: the number of the report chosen in the report list (0 "Rushing" ... 12
// "Blocking Rating", the order of StatisticalReports()), which selects the totals block;
// -1 (no report chosen) lists the rows without one. Interceptions, Defensive Rating and
// Blocking Rating have none either.
std::vector<std::string> DatabaseListingLines(const DatabaseGrid& grid, int report);

}  // namespace tolvane
