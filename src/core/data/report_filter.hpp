#pragma once
// The report filter: the divisions a league report covers, chosen in the filter window, and
// the team numbers they stand for. The awards, the team comparison charts and the
// team-rating analyses take part only for the teams marked here.

#include "core/data/arrays.hpp"
#include "core/data/team_records.hpp"

namespace tolvane {

inline constexpr int kFilterDivisions = 18;  // the league's divisions

struct ReportFilter {
  // 1 = the division is chosen; kept from one showing of the filter to the next.
  Arr<int, 1, kFilterDivisions> SelectedDivisions{};
  // 1 = the team number takes part; empty team numbers are marked like any other, and
  // the reports skip them by their blank directory entry.
  Arr<int, 1, kMaxTeams> SelectedTeams{};
};

}  // namespace tolvane
