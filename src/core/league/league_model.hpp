#pragma once
// League modelling: a new league folder whose teams are those of a base league and whose
// players are those of another league (a later season, say), each placed on the base team
// that has a player of his name; the players without such a team become free agents. The
// two source leagues are only read. The new league's statistics start at zero and it
// becomes the current league.

#include <string>

#include "core/league/team_batch.hpp"

namespace tolvane {

struct LeagueModelFolders {
  std::string base;       // "Original League Folder"
  std::string newData;    // "Use New Data From"
  std::string newLeague;  // "New League Folder"
};

struct LeagueModelOutcome {
  bool built = false;
  // The new-league folder as the window shows it afterwards: with a separator at its end.
  std::string newLeagueText;
};

inline constexpr const char* kMissingFolderTitle = "Missing folder";
inline constexpr const char* kNoBaseFolderText = "You must specify an 'Original' folder for the new league file!";
inline constexpr const char* kNoDataFolderText = "You must specify a folder to obtain data from!";
inline constexpr const char* kNoNewFolderText = "You must specify a folder for the new league file!";

// Builds the new league, telling the user through state.messages: a blank field, a new
// folder that is one of the two sources (however its path is spelt), a source that holds
// no league, the answer No to the question before an existing folder with files is
// overwritten, and a file that cannot be read or written all stop it. Every file of the
// new league, its statistics reset included, is written in one commit, so a failure
// leaves the new folder as it was. On success the new folder is made the current league
// (stored in the preferences) through the league-choice routine.
LeagueModelOutcome ModelLeague(League& state, Game& game, const LeagueModelFolders& folders, ToolProgress& progress);

}  // namespace tolvane
