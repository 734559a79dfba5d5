#pragma once
// The statistical reports of the player lists (the encyclopedia's search and the player
// database): each report's columns, every column a title and the text of its cell for one
// player, from his ratings and one statistics line (real-life or league season).
//
// Titles keep their leading blanks, which right-align the short ones over the numbers.
// Whole numbers are plain decimal; ratios and percentages have one decimal ("##0.0"),
// 0.0 when their guard fails.

#include <span>
#include <string>
#include <string_view>

#include "core/data/player_records.hpp"

namespace tolvane {

struct DatabaseColumn {
  const char* title;
  std::string (*cell)(const PlayerRecord& player, const StatLineRecord& line);
};

struct DatabaseReport {
  const char* name;  // as the report lists show it
  std::span<const DatabaseColumn> columns;
};

// The thirteen reports the encyclopedia lists, in its report list's order: "Rushing",
// "Receiving", "Passing", "Rushing & Receiving", "Punt Returns", "Kick Returns", "Punting",
// "Kicking", "Interceptions", "Scoring", "Defensive Statistics", "Defensive Rating",
// "Blocking Rating".
std::span<const DatabaseReport> StatisticalReports();

// The report whose name is `name` without regard to case; null for none.
const DatabaseReport* FindDatabaseReport(std::string_view name);

// The fourteen reports of the player database, in its report list's order: the thirteen
// above (Kicking titled "Att40", "  40", "Att50", "  50", "  50%" for its distances, and
// Blocking Rating's total the blocking value below), then "Roster Info".
std::span<const DatabaseReport> PlayerDatabaseReports();
const DatabaseReport* FindPlayerDatabaseReport(std::string_view name);

// Shared derived values.
// The kicking points: three a field goal, one an extra point.
int KickingPoints(const StatLineRecord& s);
// Touchdowns of every kind a player scores himself.
int ScoredTouchdowns(const StatLineRecord& s);
// Points: kicks, two-point tries and touchdowns.
int ScoredPoints(const StatLineRecord& s);
// The mean of the two blocking ratings in its shortest form ("7.5", "8").
std::string BlockingMeanText(const PlayerRecord& p);
// An offensive lineman's code (trailing blanks aside): "G", "T", "C", "C-G", "C-T", "G-T", "OL".
bool IsOffensiveLinemanCode(std::string_view code);
// The blocking value: a lineman's mean of his two blocking ratings, any other player's run block.
std::string BlockingValueText(const PlayerRecord& p);
// The specialist marks: " LS" (long snapper), " GN" (gunner), " HLD" (holder), in this order.
std::string SpecialistMarks(const PlayerRecord& p);

}  // namespace tolvane
