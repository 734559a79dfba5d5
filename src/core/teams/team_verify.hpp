#pragma once
// The check that the two teams of a game are the teams of a league folder's files: their
// team figures, their players' ratings and real-life lines, for a head-to-head game whose
// two machines must play with the same data. Only reads.

#include <filesystem>
#include <string>

#include "core/data/state.hpp"

namespace tolvane {

struct TeamVerification {
  bool match = false;
  std::string message;  // the first difference, or where both teams were found alike
  std::string title;    // "Teams match." or "Teams DO NOT match!"
};

inline constexpr const char* kTeamsMatchTitle = "Teams match.";
inline constexpr const char* kTeamsDifferTitle = "Teams DO NOT match!";

// Compares slot 1, then slot 2, with TEAMS and FB3.<n> of `folder` (n the slot's team
// number): penalty rating, strength of schedule and team year, then each roster entry that
// holds the same player (same team byte, same full name) at the same entry number in the
// file and in memory: six ratings, then 39 real-life figures. Stops at the first
// difference. A folder without TEAMS or without the team's roster file is a difference.
// Throws FileError when a file is there but cannot be read.
TeamVerification VerifyTeamData(const SlotState& ts, const std::filesystem::path& folder);

}  // namespace tolvane
