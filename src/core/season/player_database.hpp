#pragma once
// The list of every player of the league and every available free agent, shared by the
// player database and the encyclopedia. The list grows as needed: a large league keeps
// all its players.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

struct DatabaseEntry {
  PlayerRecord Player;
  StatLineRecord RealLifeLine;    // kind 1
  StatLineRecord LeagueSeasonLine;  // kind 2
  std::string TeamAbbrev;         // the team's abbreviation, " * " for a free agent
};

struct PlayerDatabase {
  std::vector<DatabaseEntry> Entries;
  int Count() const { return static_cast<int>(Entries.size()); }
};

// True when one of the sampled teams (1, 9, 17, ..., 185) is stored in an older layout:
// the whole league is then rewritten in the current one before the list is built. The
// teams pass through a game of their own; the program's team slots keep what they hold.
bool LeagueNeedsConversion(League& state);
// Loads and saves every team of the league, which writes the current layout.
void ConvertLeagueTeams(League& state);

// Every rostered player (only those whose team number is their roster's) in team-number
// order, then every free agent with team number 255.
PlayerDatabase BuildPlayerDatabase(const League& state);

// The database command's work before its window opens: the conversion when needed, then
// the list.
PlayerDatabase PreparePlayerDatabase(League& state);

}  // namespace tolvane
