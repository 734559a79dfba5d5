#pragma once
// A whole team (team record, team extras, coach program and roster with its players'
// statistics) copied from another league folder into a free team number of the current
// league. The other league is only read: nothing of it is written, not even a repair.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

namespace fs = std::filesystem;

struct FolderTeam {
  int number = 0;
  std::string name;  // without trailing blanks
};

// The named teams of the league in `folder`, ascending; none when it holds no league.
std::vector<FolderTeam> TeamsInFolder(const League& state, const fs::path& folder);

struct TeamImportOutcome {
  bool imported = false;
  std::string failure;  // what the user is told when not
};

inline constexpr const char* kNoTargetText = "You must select a location for an imported team!";
inline constexpr const char* kTargetTakenText = "There is already a team here!";
inline constexpr const char* kNoTeamChosenText = "A team has not been selected!";

// Copies team `sourceTeam` of the league in `source` into number `target` of the current
// league: every player given the number `target`, the team saved there and its name put
// into the current league's directory, all in one save. A target that holds a team, or a
// source team that is not there, is refused with nothing written. The team passes through
// a game of the import's own; the program's slots are not touched.
TeamImportOutcome ImportTeam(League& state, const fs::path& source, int sourceTeam, int target);

}  // namespace tolvane
