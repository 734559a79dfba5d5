#pragma once
// Player search: the players of every team of the league whose name and position codes
// begin with the filter's texts, in any case, team by team in team-number order.

#include <functional>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// The four filters; a blank one lets every player through. Trailing blanks are dropped,
// leading blanks kept.
struct PlayerSearchFilter {
  std::string name;     // at most 20 characters
  std::string offense;  // at most 5 characters each
  std::string defense;
  std::string special;
};

struct PlayerSearchHit {
  int team = 0;
  int player = 0;     // the entry in the team's roster
  std::string line;   // the team's abbreviation, a blank and the full name
};

// Whether `field` begins with `filter` without regard to case (ASCII letters); a blank
// filter matches everything.
bool SearchFilterMatches(std::string_view filter, std::string_view field);
bool PlayerPassesFilter(const PlayerRecord& player, const PlayerSearchFilter& filter);

// The teams the search reads: every team number whose city is not blank, ascending.
std::vector<int> SearchTeams(const League& league);

// The hits of one team, loaded into slot 1 of `scratch`; released and erased entries are
// skipped. Throws FileError when the team cannot be read.
std::vector<PlayerSearchHit> SearchTeamPlayers(League& league, Game& scratch, int team,
                                               const PlayerSearchFilter& filter);

// Every hit of every team, in order. Throws FileError.
std::vector<PlayerSearchHit> SearchPlayers(League& league, const PlayerSearchFilter& filter);

// "12 Players Found".
std::string PlayersFoundText(std::size_t count);

}  // namespace tolvane
