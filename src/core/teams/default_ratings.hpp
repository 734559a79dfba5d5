#pragma once
// Default ratings of a team's players from their real-life lines, six season figures of the
// team and four league averages (the league's LEAGUE.DAT), in nine groups the user picks.
// The results go into the team slot in memory; the roster screen saves the team.

#include <string>

#include "core/data/state.hpp"

namespace tolvane {

// The league averages of LEAGUE.DAT, one text line "4,56.9,12,7.5" in this order.
struct LeagueAverages {
  double RushingAverage = 4;
  double CompletionPercent = 56.9;
  double YardsPerCompletion = 12;
  double SacksPer100Attempts = 7.5;
  bool operator==(const LeagueAverages&) const = default;
};

inline constexpr const char* kLeagueAveragesFile = "LEAGUE.DAT";

// A number as its shortest text without blanks, a point as the decimal separator (4, 56.9).
std::string ShortestNumberText(double value);
// The file's line: the four numbers separated by commas, ended by CR LF.
std::string LeagueAveragesLine(const LeagueAverages& averages);
// The first four numbers of a file's text followed by the default line: a missing or empty
// file, or one with fewer numbers, yields the defaults for what it lacks.
LeagueAverages ParseLeagueAverages(std::string_view text);

// The four numbers of LEAGUE.DAT of the current league (the defaults where it has none).
// Throws FileError when the file is there but cannot be read.
LeagueAverages ReadLeagueAverages(const League& league);
// Rewrites LEAGUE.DAT of the current league with `averages` (the window does so at every
// activation with what it read, and after a calculation with what was typed). Throws
// FileError.
void WriteLeagueAverages(const League& league, const LeagueAverages& averages);

// The team's season figures, as typed.
struct TeamFigures {
  double RushingAverage = 0;              // the team's rushing yards per attempt
  double SackedRate = 0;                  // sacks its passers took per 100 attempts
  double OpponentRushingAverage = 0;      // opponents' rushing yards per attempt
  double OpponentCompletionPercent = 0;   // opponents' completion percentage
  double OpponentYardsPerCompletion = 0;  // opponents' yards per completion
  double SackRate = 0;                    // sacks the team made per 100 opponent attempts
};

// The nine rating groups; computed in the order of CalculateDefaultRatings, not this one.
struct RatingGroups {
  bool Durability = false;
  bool RushingStyle = false;
  bool ShortYardage = false;
  bool Breakaway = false;
  bool Audible = false;
  bool Pressure = false;
  bool SkillBlocking = false;
  bool LinemenBlocking = false;
  bool Defensive = false;
};

enum class RatingsInputCheck { Ok, InsufficientLinemenData, InsufficientDefensiveData };

inline constexpr const char* kInsufficientLinemenText = "Insufficient data to rate linemen!";
inline constexpr const char* kInsufficientDefenseText = "Insufficient data to rate defensive players!";
inline constexpr const char* kRatingsQuestion = "Are you sure..all changes are permanent?";

// The checks made before anything changes: the first line-ups the two starred groups need,
// and figures within the ranges they are computed for. A league sack rate of 0 counts as
// insufficient data for the defensive ratings (it divides the pass-rush points).
RatingsInputCheck CheckRatingInputs(const SlotState& ts, int slot, const RatingGroups& groups,
                                    const TeamFigures& team, const LeagueAverages& league);

// The last step of the defensive ratings: a total of run defence, pass defence and pass
// rush of 2 or less is raised to 3 through run defence; one of 11 or more is scaled to 10
// (each rating to the whole part of rating x 10 / total).
void LimitDefensiveTotal(PlayerRecord& r);

// Computes the checked groups for players 1..PlayerCounts of the slot, in the fixed order:
// linemen blocking, defensive ratings, skill blocking, short yardage, breakaway, audible,
// pressure, rushing style, durability. A player's real-life games of 0 become 1 and the
// slot's season games below 1 become 12 where linemen blocking or durability need them.
// The inputs must have passed CheckRatingInputs.
void CalculateDefaultRatings(SlotState& ts, int slot, const RatingGroups& groups, const TeamFigures& team,
                             const LeagueAverages& league);

}  // namespace tolvane
