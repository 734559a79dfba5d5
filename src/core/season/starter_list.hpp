#pragma once
// The starter list: for every team its backs, tight ends, offensive linemen and defenders
// with their real-life games started and played, one printed document per team.

#include <string>
#include <vector>

namespace tolvane {

struct League;
struct Game;

struct StarterListPage {
  int teamNumber = 0;
  std::vector<std::string> lines;
};

// The lines of the team loaded in slot 1 of `state`.
std::vector<std::string> StarterListLines(const Game& state);

// One page per named team, in number order, each team loaded into a game of the list's
// own; the league is left as it is.
// Throws FileError when a team cannot be read.
std::vector<StarterListPage> StarterLists(const League& program);

}  // namespace tolvane
