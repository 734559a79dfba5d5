#pragma once
// How the league-wide steps of the season rollover (aging, retirements, free agency) go
// over the league: every named team in number order, each in a game of the step's own so
// the program's team slots keep what they hold, and every file the step writes put on the
// disk as one unit through the league's journal. A step that fails writes nothing, and
// says which step, which team and which file.

#include <functional>
#include <string>
#include <string_view>

#include "core/data/files.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// A rollover step that stopped; its files are as they were before it.
struct CareerStepError : FileError {
  using FileError::FileError;
};

using CareerTeamChange = std::function<void(League& league, Game& game, int team)>;

// Loads each named team (1..192, a name in the team directory) into slot 1 of a scratch
// game and hands it to `change`, which writes what it changes; then `finish` (when given)
// writes what the step keeps beside the teams, and everything is committed at once.
// `progress` is told after each team. Throws CareerStepError naming `step`, the team and
// the failure, or `step` and the file when the commit fails.
void ForEachCareerTeam(League& league, std::string_view step, const std::function<void(int, int)>& progress,
                       const CareerTeamChange& change, const std::function<void(League&)>& finish = {});

}  // namespace tolvane
