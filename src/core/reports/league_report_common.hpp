#pragma once
// What the league reports share: the teams of the directory, the team records read straight
// from the league's files, fixed-width texts as the records store them, and the progress of
// a report that loads every team.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/team_records.hpp"

namespace tolvane {

struct League;

// Told after each team a report has read: `done` of `total`.
using ReportProgress = std::function<void(int done, int total)>;

// The team numbers 1..192 with a name in the team directory, in number order.
std::vector<int> DirectoryTeamNumbers(const League& league);

// A text as its record field stores it: cut or padded with blanks to `width`.
std::string FixedWidth(std::string_view text, std::size_t width);

// Records 1..192 of a team file of the league folder, read at once (index 0 unused);
// records past the file's end read as zeros. Throws FileError.
std::vector<TeamRecord> ReadTeamRecords(const League& league);
std::vector<TeamMiscRecord> ReadTeamMiscRecords(const League& league);

}  // namespace tolvane
