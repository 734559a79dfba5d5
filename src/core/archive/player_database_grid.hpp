#pragma once
// The player database's grid: which players of the league list a report shows (position
// group, report, team, minimum) and its columns (rank, name, team, the optional position
// and age columns, the report's columns, the optional fumbles and value columns). A click
// on a column title sorts the rows, ascending first and then each way in turn.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/position_codes.hpp"
#include "core/data/stat_kind.hpp"
#include "core/reports/database_grid.hpp"
#include "core/season/player_database.hpp"

namespace tolvane {

// The entries of the window's lists, in their order.
std::span<const char* const> DatabaseReportNames();     // 14 reports
std::span<const char* const> DatabasePositionGroups();  // 28 groups
std::span<const char* const> DatabasePrintMaxEntries(); // "All", "Top 10" .. "Top 100"
inline constexpr const char* kAllTeamsEntry = "All Teams";
inline constexpr const char* kFreeAgentsOnlyEntry = "Free Agents Only";
inline constexpr const char* kNoMinimumEntry = "No Minimum";

// The minimum list of the report at `report` (its index in DatabaseReportNames()): "No
// Minimum", then the report's steps ("50 Attempts", ...); "No Minimum" alone for a report
// without minimums or an index that is no report.
std::vector<std::string> DatabaseMinimumEntries(int report);
// The number of minimum entry `entry` of that list: 0 for "No Minimum" or no entry.
int DatabaseMinimumNumber(int report, int entry);

// The team list: "All Teams", the teams by name (character codes, blanks at the end
// removed), "Free Agents Only"; `numbers` the team number of each team entry (entry k has
// numbers[k - 1]).
struct DatabaseTeamList {
  std::vector<std::string> names;
  std::vector<int> numbers;
};
DatabaseTeamList BuildDatabaseTeamList(const League& league);

// What the window's controls hold when the grid is filled.
struct DatabaseChoices {
  std::string report;    // the report box's text as shown (typed text too)
  std::string position;  // the position box's text
  int teamEntry = -1;    // the team list's index; -1 none selected
  std::vector<int> teamNumbers;  // the team entries' numbers (DatabaseTeamList::numbers)
  int minimum = 0;       // the minimum chosen, 0 none
  StatKind statKind = StatKind::RealLife;  // the current game's line reads as the real-life one
  bool positions = false;
  bool age = false;
  bool fumbles = false;
  bool freeAgents = false;
  bool value = false;
};

// A group of the position list: everyone, anyone with a code on a side, a side's codes
// (compared exactly), or a kind of specialist.
struct DatabasePositionGroup {
  enum class Side { Everyone, AnyOffense, AnyDefense, Offense, Defense, Special, LongSnappers, Holders, Gunners };
  Side side = Side::Everyone;
  positions::CodeSet codes = 0;
};
// The group named `text` (without regard to case); a text that names no group is everyone.
DatabasePositionGroup DatabasePositionGroupNamed(std::string_view text);
// Whether the listed player passes the group.
bool PassesPositionGroup(const PlayerRecord& p, const DatabasePositionGroup& group);
// Whether the player is listed by the report named `report` with the minimum `minimum`.
bool PassesReport(const DatabaseEntry& e, std::string_view report, const StatLineRecord& line, int minimum);

// The grid the choices give: the title row, then one row per listed player in list order.
DatabaseGrid PlayerDatabaseGrid(const PlayerDatabase& list, const DatabaseChoices& choices);

// The width in twips of each column of a grid built with `choices`; `rows` says whether
// the grid lists anyone (the position, age and value columns narrow only then).
std::vector<int> PlayerDatabaseColumnTwips(const DatabaseGrid& grid, const DatabaseChoices& choices);

// A click on the title of `column`: ascending, or descending when it is the column of the
// last sort and that sort was ascending (`lastOrder` 1 ascending, 2 descending, 0 none).
// Rows of equal cells keep their order; the ranks are renumbered.
void SortPlayerDatabaseGrid(DatabaseGrid& grid, int column, int& lastColumn, int& lastOrder);

// The listing of the grid for the report viewer (kind "DATABASE"): a title line and the
// first `rows` rows (all when `rows` is negative, at most those there are) in the grid's
// order; every field right-aligned in 5 characters, the value column (the last, when
// `value`) in 12.
std::vector<std::string> PlayerDatabaseListingLines(const DatabaseGrid& grid, int rows, bool value);
// The rows "Top 10" .. "Top 100" list (-1 for "All" and any other index).
int DatabasePrintMaxRows(int entry);

}  // namespace tolvane
