#pragma once
// What the schedule windows may do to the league schedule in memory: the games of a
// week, adding and removing games, coach letters, whole-schedule tools, a team's season,
// the printed schedule, and marking games for unattended play. Only LoadSchedule and
// SaveSchedule touch the file. Refusals and questions go through state.messages.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kLastScheduleWeek = 50;      // the windows step through weeks 1..50
inline constexpr int kTeamSeasonLastWeek = 25;    // a team's season lists weeks 1..25
inline constexpr const char* kScheduleMenuTitle = "Schedule Menu";

enum class GameSide { Visitor, Home };

// Indexes in Schedule of the games of `week` that the grids show (status "U", "P" or
// "N"), in schedule order: the rows of a schedule grid.
std::vector<int> WeekGames(const League& state, int week);
// Games of the season: played and unplayed, not those marked to play next or removed.
int SeasonGameCount(const League& state);
// "Human" for the human, "Computer" for the computer, empty for any other letter.
std::string CoachText(CoachKind kind);
// The score column: empty before the game is played; the stored score, or "Played"
// while the ten-minute ticker keeps results hidden.
std::string ScoreText(const League& state, const ScheduleGameRecord& game);

// The computer becomes the human and the human the computer; any other letter stays.
void ToggleCoachKind(CoachKind& kind);
// The schedule window's coach columns: any game.
void ToggleScheduleCoach(League& state, int index, GameSide side);

// "&Next Week" / "&Previous Week" of the schedule windows: the week shown moves by one
// within 1..50.
int NextScheduleWeek(int week);
int PreviousScheduleWeek(int week);

// Appends an unplayed game between two computer coaches in `week`. Refused with a message
// when a team is missing, both are the same team, or the week is one the schedule file
// cannot keep (beyond week 30).
bool AddScheduleGame(League& state, int week, int visitor, int home);
// Asks "Remove <visitor> @ <home>?"; on Yes the game's status becomes "E" (hidden, and
// dropped at the next save). False when not removed.
bool RemoveScheduleGame(League& state, int index);

// Every game of the team gets the human on the team's side.
void SetFavoriteTeam(League& state, int team);
// Both coaches of every game become `kind`.
void SetAllCoaches(League& state, CoachKind kind);
// Asks first; on Yes the schedule in memory is emptied.
bool RemoveAllGames(League& state);
// Asks first; on Yes every game is unplayed with a blank score (removed games come back;
// leader lines and box numbers stay).
bool EraseAllScores(League& state);
// Throws away the changes since the last save: LoadSchedule, then SaveSchedule.
void RestoreOriginalSchedule(League& state);

struct TeamSeasonRow {
  int Week = 0;
  std::string Opponent;  // "@" + home team, or four blanks + visitor; at most 17 characters
  std::string Score;
};
// The team's games of weeks 1..25 in week order, schedule order within a week.
std::vector<TeamSeasonRow> TeamSeasonRows(const League& state, int team);

// The printed schedule: the league name and " Schedule", an empty line, then for weeks
// 1..50 a line per game that is not removed and an empty line after each week.
std::vector<std::string> ScheduleReportLines(const League& state);

// ---- Marking games for unattended play ----

// A grid click on a game's status: "N" back to "U", an unplayed game to "N". A played game
// stays and the user is told "This game has already been played!". Removed games are in
// no grid and stay removed. True when the status changed.
bool ToggleGameMark(League& state, int index);
// The autoplay grid's coach columns: only games still to play ("U" or "N").
void ToggleAutoplayCoach(League& state, int index, GameSide side);
// "U" to "N" over the given games (a week's grid rows, or every game).
void MarkGames(League& state, const std::vector<int>& indexes);
// "N" to "U" over the given games.
void UnmarkGames(League& state, const std::vector<int>& indexes);
// Every index of the schedule, for the "All Games" commands.
std::vector<int> AllScheduleGames(const League& state);
// The game marked to play with the lowest index; 0 when none is marked.
int NextMarkedGame(const League& state);
// The week the autoplay window opens on: the earliest week with a game still to play, or
// the last week when every game is played; 1 for an empty schedule.
int FirstWeekToPlay(const League& state);

}  // namespace tolvane
