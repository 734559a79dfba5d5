#pragma once
// The teams of the current league as the command line shows them and finds them.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane::cli {

// One team: its number, its directory name and abbreviation (Windows-1252, trimmed), its
// division and its season record from TEAMS.
struct TeamLine {
  int Number = 0;
  std::string Name;
  std::string Abbreviation;
  int Division = 0;
  int Wins = 0;
  int Losses = 0;
  int Ties = 0;
};

// Every occupied team number of the league, in number order. Throws FileError when TEAMS
// cannot be read.
std::vector<TeamLine> LeagueTeamLines(const ProgramState& state);

// A team of the current league as the user names it: by its number, its name or its
// abbreviation, in any case. `team` is 0 when none fits, and `problem` then says why.
struct TeamChoice {
  int team = 0;
  std::string problem;
};
TeamChoice FindTeam(const ProgramState& state, const std::string& given);

}  // namespace tolvane::cli
