/*
 * Edits and reads the season schedule held in the league state: games are added, removed, marked
 * for play and handed to a human or computer coach, and lists and report lines are built for
 * display. Games are addressed by their index in the schedule, which starts at 1, and functions
 * that take one such index check it first. A game's status steers nearly everything: marking moves
 * it between Unplayed and Next, and removing one game sets it to Erased. Edits change the state in
 * memory, and only RestoreOriginalSchedule also calls the save.
 */
#include "core/season/schedule_editor.hpp"

#include <algorithm>

#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

// Erased games stay in the schedule, so lists for display must filter by status.
bool ShownInGrid(const ScheduleGameRecord& game) {
  return game.Status == ScheduleStatus::Unplayed || game.Status == ScheduleStatus::Played ||
         game.Status == ScheduleStatus::Next;
}

// Index 0 is never a game, so it can stand for "none".
bool ValidIndex(const League& state, int index) {
  return index >= 1 && index <= state.league.Schedule.size();
}

// ScheduleCount repeats the size of the list, so this must follow every step that adds or drops
// entries. A mere change of status needs no call.
void SyncCount(League& state) { state.league.ScheduleCount = state.league.Schedule.size(); }

}  // namespace

// Returns schedule indexes, not copies, in schedule order; callers look the games up again by
// them.
std::vector<int> WeekGames(const League& state, int week) {
  std::vector<int> rows;
  const auto& schedule = state.league.Schedule;
  for (int g = 1; g <= schedule.size(); ++g)
    if (schedule[g].Week == week && ShownInGrid(schedule[g])) rows.push_back(g);
  return rows;
}

int SeasonGameCount(const League& state) {
  int count = 0;
  for (const ScheduleGameRecord& game : state.league.Schedule)
    if (game.Status == ScheduleStatus::Played || game.Status == ScheduleStatus::Unplayed) ++count;
  return count;
}

// Any other kind gives an empty text.
std::string CoachText(CoachKind kind) {
  if (kind == CoachKind::Human) return "Human";
  if (kind == CoachKind::Computer) return "Computer";
  return {};
}

std::string ScoreText(const League& state, const ScheduleGameRecord& game) {
  if (game.Status != ScheduleStatus::Played) return {};
  // Under TickerRule the result is withheld and only the fact that the game was played is shown.
  return state.rules.TickerRule ? "Played" : game.Score;
}

// A kind that is neither human nor computer is left as it is.
void ToggleCoachKind(CoachKind& kind) {
  if (kind == CoachKind::Computer)
    kind = CoachKind::Human;
  else if (kind == CoachKind::Human)
    kind = CoachKind::Computer;
}

// Works whatever the game's status, unlike ToggleAutoplayCoach.
void ToggleScheduleCoach(League& state, int index, GameSide side) {
  if (!ValidIndex(state, index)) return;
  ScheduleGameRecord& game = state.league.Schedule[index];
  ToggleCoachKind(side == GameSide::Visitor ? game.VisitorCoach : game.HomeCoach);
}

int NextScheduleWeek(int week) {
  // The last week stays where it is instead of wrapping round to week 1.
  return std::clamp(week + 1, 1, kLastScheduleWeek);
}

int PreviousScheduleWeek(int week) {
  return std::clamp(week - 1, 1, kLastScheduleWeek);
}

bool AddScheduleGame(League& state, int week, int visitor, int home) {
  // Shows the reason and returns false, so each failed check can leave in one statement before the
  // schedule is touched.
  auto refuse = [&](const char* text) {
    state.messages->MessageBox(text, kScheduleMenuTitle, MessageIcon::None);
    return false;
  };
  if (!TeamIsOccupied(state, visitor) || !TeamIsOccupied(state, home))
    return refuse("You must select both home and road teams!");
  if (visitor == home) return refuse("Home and Visiting teams must be different!");
  // The schedule file keeps weeks 1..30 only; a game added later in the season would be
  // lost at the next save.
  if (week < 1 || week > kMaxScheduleWeek) return refuse("Games can only be scheduled in weeks 1 to 30!");

  ScheduleGameRecord game;
  game.Status = ScheduleStatus::Unplayed;
  // The week was checked above, so it fits the byte.
  game.Week = static_cast<Byte>(week);
  game.VisitorTeam = static_cast<Byte>(visitor);
  game.HomeTeam = static_cast<Byte>(home);
  game.VisitorCoach = CoachKind::Computer;
  game.HomeCoach = CoachKind::Computer;
  state.league.Schedule.push_back(std::move(game));
  SyncCount(state);
  return true;
}

bool RemoveScheduleGame(League& state, int index) {
  if (!ValidIndex(state, index)) return false;
  ScheduleGameRecord& game = state.league.Schedule[index];
  const std::string question =
      "Remove " + CityName(state, game.VisitorTeam) + " @ " + CityName(state, game.HomeTeam) + "?";
  if (!state.messages->AskYesNo(question, "Remove Game?", true)) return false;
  // The entry is kept and only marked, so the indexes of the later games do not shift and the
  // count stays right.
  game.Status = ScheduleStatus::Erased;
  return true;
}

// Only adds human coaches: a side already set to human for another team stays so.
void SetFavoriteTeam(League& state, int team) {
  for (ScheduleGameRecord& game : state.league.Schedule) {
    if (game.HomeTeam == team) game.HomeCoach = CoachKind::Human;
    if (game.VisitorTeam == team) game.VisitorCoach = CoachKind::Human;
  }
}

void SetAllCoaches(League& state, CoachKind kind) {
  for (ScheduleGameRecord& game : state.league.Schedule) {
    game.HomeCoach = kind;
    game.VisitorCoach = kind;
  }
}

bool RemoveAllGames(League& state) {
  if (!state.messages->AskYesNo("Remove All Games From The Schedule?", "Remove All Games", true)) return false;
  state.league.Schedule.clear();
  SyncCount(state);
  return true;
}

bool EraseAllScores(League& state) {
  if (!state.messages->AskYesNo("Erase All Scores?", "Erase Scores", true)) return false;
  for (ScheduleGameRecord& game : state.league.Schedule) {
    game.Status = ScheduleStatus::Unplayed;
    game.Score.clear();
  }
  return true;
}

void RestoreOriginalSchedule(League& state) {
  // The load must come first, so that the save writes the loaded schedule and not the edited one.
  LoadSchedule(state);
  SaveSchedule(state);
}

std::vector<TeamSeasonRow> TeamSeasonRows(const League& state, int team) {
  std::vector<TeamSeasonRow> rows;
  for (int week = 1; week <= kTeamSeasonLastWeek; ++week) {
    for (int g : WeekGames(state, week)) {
      const ScheduleGameRecord& game = state.league.Schedule[g];
      std::string opponent;
      if (game.VisitorTeam == team)
        opponent = "@" + CityName(state, game.HomeTeam);
      else if (game.HomeTeam == team)
        opponent = "    " + CityName(state, game.VisitorTeam);
      else
        continue;
      // The cut to 17 characters includes the prefix, so an away game keeps up to 16 characters of
      // the city and a home game 13.
      rows.push_back({week, opponent.substr(0, 17), game.Score});
    }
  }
  return rows;
}

std::vector<std::string> ScheduleReportLines(const League& state) {
  std::vector<std::string> lines{state.rules.LeagueName + " Schedule", ""};
  for (int week = 1; week <= kLastScheduleWeek; ++week) {
    for (const ScheduleGameRecord& game : state.league.Schedule) {
      if (game.Week != week || game.Status == ScheduleStatus::Erased) continue;
      // Cut, then padded, so the score column is exactly five wide: "7-3" gets two trailing
      // spaces, and an empty score becomes five.
      std::string score = game.Score.substr(0, 5);
      score.resize(5, ' ');
      lines.push_back(" " + std::to_string(week) + "  " + CityName(state, game.VisitorTeam) + " @ " +
                      CityName(state, game.HomeTeam) + "  " + score);
    }
    // Every week ends with a blank line, even one without games.
    lines.emplace_back();
  }
  return lines;
}

// Returns true only when the mark really changed; a played game also brings up a message, while an
// erased one is refused silently.
bool ToggleGameMark(League& state, int index) {
  if (!ValidIndex(state, index)) return false;
  ScheduleGameRecord& game = state.league.Schedule[index];
  if (game.Status == ScheduleStatus::Played) {
    state.messages->MessageBox("This game has already been played!", "Game Played", MessageIcon::None);
    return false;
  }
  if (game.Status == ScheduleStatus::Erased) return false;
  game.Status = game.Status == ScheduleStatus::Next ? ScheduleStatus::Unplayed : ScheduleStatus::Next;
  return true;
}

void ToggleAutoplayCoach(League& state, int index, GameSide side) {
  if (!ValidIndex(state, index)) return;
  ScheduleGameRecord& game = state.league.Schedule[index];
  if (game.Status != ScheduleStatus::Unplayed && game.Status != ScheduleStatus::Next) return;
  ToggleCoachKind(side == GameSide::Visitor ? game.VisitorCoach : game.HomeCoach);
}

// Indexes that are out of range or whose game is not Unplayed are skipped, so a mixed selection
// can be passed whole.
void MarkGames(League& state, const std::vector<int>& indexes) {
  for (int g : indexes)
    if (ValidIndex(state, g) && state.league.Schedule[g].Status == ScheduleStatus::Unplayed)
      state.league.Schedule[g].Status = ScheduleStatus::Next;
}

void UnmarkGames(League& state, const std::vector<int>& indexes) {
  for (int g : indexes)
    if (ValidIndex(state, g) && state.league.Schedule[g].Status == ScheduleStatus::Next)
      state.league.Schedule[g].Status = ScheduleStatus::Unplayed;
}

// Erased and played games are included; MarkGames and UnmarkGames pass over those themselves.
std::vector<int> AllScheduleGames(const League& state) {
  std::vector<int> all;
  for (int g = 1; g <= state.league.Schedule.size(); ++g) all.push_back(g);
  return all;
}

// The first in schedule order, which need not be the earliest week; 0 when no game is marked.
int NextMarkedGame(const League& state) {
  const auto& schedule = state.league.Schedule;
  for (int g = 1; g <= schedule.size(); ++g)
    if (schedule[g].Status == ScheduleStatus::Next) return g;
  return 0;
}

int FirstWeekToPlay(const League& state) {
  int week = 1;
  // Start from the latest week, so the next loop can only lower it. With week 1 played and weeks 2
  // and 3 open, this gives 3 and the next loop 2; with all played it stays 3, and an empty
  // schedule gives 1.
  for (const ScheduleGameRecord& game : state.league.Schedule) week = std::max(week, static_cast<int>(game.Week));
  for (const ScheduleGameRecord& game : state.league.Schedule)
    if (game.Status == ScheduleStatus::Unplayed || game.Status == ScheduleStatus::Next)
      week = std::min(week, static_cast<int>(game.Week));
  // A week byte from the file can be anything; the windows show weeks 1..50.
  return std::clamp(week, 1, kLastScheduleWeek);
}

}  // namespace tolvane
