#pragma once
// The panes beside the field, one per team: the players on the field (or the special-team
// units on kicking plays), the players' and both teams' game statistics, the receivers'
// cover men, and the team's name with its record.

#include <array>
#include <string>
#include <vector>

#include "core/data/state.hpp"
#include "core/display/scoreboard.hpp"

namespace tolvane::display {

// `text` right-aligned in `width` characters; a longer text keeps its last characters.
std::string RightIn(const std::string& text, std::size_t width);
// Minutes, a colon and two digits of seconds of a time of possession (1625 -> "27:05").
std::string PossessionTime(double seconds);

// The kicking phases, in which the panes list the special-team units.
bool IsKickingPhase(PlayPhase phase);

struct SidePane {
  bool specialTeams = false;
  // 11 rows: position, last name and rating; on kicking plays one column (the unit).
  std::vector<std::array<std::string, 3>> lineup;
  std::vector<std::string> playerStats;  // fixed-width lines
  std::string teamLabel;                 // nickname and record
  std::string tabCaption;                // the team's abbreviation
  int tab = 0;                           // the page the preferences keep for this team
  TeamColours colours;
};

struct CoverRow {
  std::string receiver;
  std::string coverMan;
};

struct SidePanes {
  std::array<SidePane, 2> panes;       // visitor, home
  std::vector<std::string> teamStats;  // both teams' game statistics, fixed-width lines
  std::vector<CoverRow> cover;         // the offence's places 1..5
  int offenseSlot = 1;
};

// The panes of both teams. Builds each team's game statistics lists on the way, so the
// lists and the statistics kind and team number are left as the last team's.
SidePanes BuildSidePanes(Game& state, const SettingsRecord& settings);

std::vector<std::string> TeamGameStatLines(const Game& state);
std::vector<std::array<std::string, 3>> LineupRows(const Game& state, int slot);
std::vector<std::string> PlayerGameStatLines(Game& state, int slot);
std::vector<CoverRow> CoverRows(const Game& state);

}  // namespace tolvane::display
