#pragma once
// The encyclopedia's search: the entries of the file that pass a filter of 23 boxes, into
// the player list, and the grid of one report built from that list.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/reports/database_grid.hpp"
#include "core/season/player_database.hpp"

namespace tolvane {

// The boxes of the filter, in the window's order.
enum class EncyclopediaBox {
  Name, Offense, Defense, Special, Team, FirstYear, LastYear,
  RushAttempts, Receptions, PassAttempts, KickReturns, PuntReturns, Fumbles, Punts, Interceptions, Sacks, Tackles,
  DefRating, Blocking, RushYards, ReceivingYards, PassYards, FieldGoals,
};
inline constexpr int kEncyclopediaBoxes = 23;

struct EncyclopediaBoxInfo {
  EncyclopediaBox box;
  const char* control;  // the box's control name
  const char* caption;  // its label
  int maxLength;        // the characters it takes
};
// The 23 boxes: the first seven stand in the search filter, the others are its minimums.
const std::array<EncyclopediaBoxInfo, kEncyclopediaBoxes>& EncyclopediaBoxes();

// What the user typed into each box, by EncyclopediaBox.
struct EncyclopediaFilter {
  std::array<std::string, kEncyclopediaBoxes> texts;
  std::string& operator[](EncyclopediaBox b) { return texts[static_cast<int>(b)]; }
  const std::string& operator[](EncyclopediaBox b) const { return texts[static_cast<int>(b)]; }
};

// The statistics line the reports show: 1 real-life, 2 league season.
enum class EncyclopediaLine { RealLife = 1, LeagueSeason = 2 };

// The most entries one search lists, and what the user is told when more match.
inline constexpr int kEncyclopediaLimit = 7995;
inline constexpr const char* kTooManyEntriesText = "This search resulted in more than 8000 entries!";
inline constexpr const char* kTooManyEntriesTitle = "Too many entries!";

// The first season an entry can be listed under (its year byte 68).
inline constexpr int kFirstListedSeason = 1918;

// The season of an entry: its real-life line's year byte + 1850.
int EncyclopediaSeason(const StatLineRecord& realLife);

// Whether an entry is listed by the filter, its statistics taken from `line`.
bool EncyclopediaEntryPasses(const PlayerEntry& entry, const EncyclopediaFilter& filter, EncyclopediaLine line);

struct EncyclopediaSearch {
  PlayerDatabase found;  // at most kEncyclopediaLimit entries, in file order
  bool tooMany = false;  // more matched: the search stopped at the limit
  int entriesRead = 0;   // whole entries of the file
  bool cutOff = false;   // the file ends in part of an entry, which was not read
};

// Searches the file (a missing one has no entries). Throws FileError naming the file when
// it cannot be read.
EncyclopediaSearch SearchEncyclopedia(const fs::path& file, const EncyclopediaFilter& filter, EncyclopediaLine line);

// The grid of the report named `report` (without regard to case) for the listed entries:
// the rank, the name as stored (20 characters), the season, the team, then the report's
// columns from `line`. A name that is no report gives the four fixed columns only.
DatabaseGrid EncyclopediaGrid(const PlayerDatabase& found, std::string_view report, EncyclopediaLine line);

}  // namespace tolvane
