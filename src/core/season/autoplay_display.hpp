#pragma once
// What the autoplay window shows: the games of the week in its grid, and the division
// standings under its three tabs. With the league's ten-minute ticker on, both keep the
// results hidden, so that games are followed through the ticker instead.

#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr const char* kHiddenLeaderText = "*****************************";

// "Week: " and the week shown.
std::string AutoplayWeekCaption(int week);

// One row of the schedule grid: status, visitor and his coach letter, home team and his
// coach letter, then the rushing, receiving and passing leaders and the star of the game.
struct AutoplayGridRow {
  int Entry = 0;  // the game's index in Schedule
  std::string Status, Visitor, VisitorCoach, Home, HomeCoach, Rushing, Receiving, Passing, Misc;
};
// The games of the week shown, in schedule order.
std::vector<AutoplayGridRow> AutoplayGridRows(const League& state, int week);

struct AutoplayStandingRow {
  int Team = 0;
  std::string Name;                 // followed by two blanks
  std::string Wins, Losses, Ties;   // empty while the ticker hides results
};
struct AutoplayStandingGroup {
  int Division = 0;
  std::string Heading;  // the division's name followed by two blanks
  std::vector<AutoplayStandingRow> Rows;
};
inline constexpr int kAutoplayStandingTabs = 4;
inline constexpr int kAutoplayLastDivision = 18;
// The divisions of a tab (0: divisions 1-6, 1: 7-12, 2: 11-16, 3: 17-18) that hold teams, in tab
// order, each with its teams best first (in team-number order while the ticker is on),
// from the season figures in TEAMS. A blank division name becomes "  Division" for the
// rest of the run.
std::vector<AutoplayStandingGroup> AutoplayStandings(League& state, int tab);

// A click on a team or leader column of the grid: the box score of a played game, as the
// report viewer shows it (the stored box-score text, up to the line that begins "GAME").
// False, with the user told why, for a game not played or without a box file.
bool AutoplayBoxScore(League& state, int entry, std::vector<std::string>& lines);

}  // namespace tolvane
