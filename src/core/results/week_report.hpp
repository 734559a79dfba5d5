#pragma once
// The week report (window FBWEEKREPORTS, report kind "WEEK"): the scores of one week's
// finished games from SCORES, then the week's standout single-game lines, found by
// loading each game's two teams and replaying its box file into their game lines.
//
//   const std::vector<int> weeks = WeeksWithGames(league);          // the list's entries
//   WeekReport report = BuildWeekReport(league, 5, WeekEntryText(5), minimums);
//   HandOffReport(league, report.lines, "WEEK");
//
// The report's own team slots and game lines live in a scratch game per game, so the
// game in progress (if any) and the league's slots are never touched.

#include <array>
#include <string>
#include <vector>

#include "core/data/game_score_record.hpp"
#include "core/data/player_records.hpp"

namespace tolvane {

struct League;

// The highest week the window offers; games outside the schedule may carry larger weeks.
inline constexpr int kWeekReportLastWeek = 30;

// The fifteen "Report Minimums", in the order of the window's frame.
enum class WeekMinimum {
  RushAttempts,         // "Rushing Att"
  RushYards,            // "Rushing Yards"
  RushTouchdowns,       // "Rushing TD"
  Receptions,           // "Receptions"
  ReceivingYards,       // "Receiving Yards"
  ReceivingTouchdowns,  // "Receiving TD"
  PassYards,            // "Passing Yards"
  PassCompletions,      // "Passing Comp"
  PassTouchdowns,       // "Passing TD"
  Tackles,              // "Tackles"
  Interceptions,        // "Interceptions"
  Sacks,                // "Sacks"
  FieldGoals,           // "Field Goals"
  KickReturnYards,      // "Kick Returns"
  PuntReturnYards,      // "Punt Returns"
};
inline constexpr int kWeekMinimumCount = 15;

// A minimum of 0 (an empty box) is never met.
struct WeekReportMinimums {
  std::array<int, kWeekMinimumCount> values{};
  int& operator[](WeekMinimum m) { return values[static_cast<std::size_t>(m)]; }
  int operator[](WeekMinimum m) const { return values[static_cast<std::size_t>(m)]; }
};

// 35, 100, 3, 10, 150, 3, 300, 30, 4, 15, 2, 3, 4, 150, 100.
WeekReportMinimums DesignWeekMinimums();

// The weeks 1..30 that have at least one game in SCORES (its first record of the pair),
// ascending. Throws FileError when SCORES cannot be read.
std::vector<int> WeeksWithGames(const League& league);

// The list entry of a week: " 5-Week".
std::string WeekEntryText(int week);

// The game-score line of a game from its first (the visitor's) record. A temperature too
// long for its columns pushes the wind to column 49 of a second line, as printing does.
std::vector<std::string> WeekScoreLines(const League& league, const GameScoreRecord& visitor);

// The standout lines: the 16-character name part (" Short(ABB)"), then the section's
// figures.
std::string StandoutNamePart(const std::string& shortName, const std::string& abbreviation);
std::string RushingStandout(const std::string& name, const StatLineRecord& s);
std::string ReceivingStandout(const std::string& name, const StatLineRecord& s);
std::string PassingStandout(const std::string& name, const StatLineRecord& s);
std::string DefensiveStandout(const std::string& name, const StatLineRecord& s);
std::string SpecialTeamsStandout(const std::string& name, const StatLineRecord& s);

// Whether a player's game line qualifies for each section: his position, the section's
// exclusions and at least one of its minimums met.
bool QualifiesForRushing(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m);
bool QualifiesForReceiving(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m);
bool QualifiesForPassing(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m);
bool QualifiesForDefense(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m);
bool QualifiesForSpecialTeams(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m);

struct WeekReport {
  std::vector<std::string> lines;
  // Games whose standouts could not be read (a team that does not load, a damaged box
  // file), one sentence each; a game without a box file is not one of them.
  std::vector<std::string> problems;
};

// The report of `week`, opened by one blank and `entryText`. A game whose box file is
// missing or refused still gives its score line. Throws FileError when SCORES cannot be
// read.
WeekReport BuildWeekReport(League& league, int week, const std::string& entryText,
                           const WeekReportMinimums& minimums);

}  // namespace tolvane
