#pragma once
// The end of a game: the result goes into the playoff bracket or the schedule, the game
// leaders and the player of the game are picked, and a league game is added to the
// season (players' season lines, record book, big games, standings, the two game-score
// records, the teams' season totals, both team files and the box file). Then the
// game-over window, and the two teams are released.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct ProgramState;
struct League;
struct Game;
struct StatLineRecord;
struct SlotState;
struct LeagueTables;
struct ScheduleGameRecord;

// The schedule entry of a finished league game, as every finished game writes it, played
// here or imported: played, the score as the schedule shows it ("3-30", visitor first),
// the game's leaders and the number of its box file (0 when it writes none).
void EnterScheduleResult(const Game& state, ScheduleGameRecord& entry, int visitorPoints, int homePoints,
                         int boxNumber);

// ---- The league's layout (DivisionOfTeam, ConferenceOfDivision: data/directory) ----

struct GameGrouping {
  bool divisional = false;
  bool conference = false;
};
// Whether the game in the slots is a division game and a conference game. A college
// visitor plays a conference game against a team whose division name begins with the
// same 7 characters as his own division's.
GameGrouping GroupingOfGame(const Game& state, const LeagueTables& tables);

// ---- Steps of the end of a league game ----

// Adds one game line into a season line: games played, longest plays kept, returns,
// catches, punts and tackles added only while the season figure is below 240, forced
// fumbles restarted above 30, every other counting figure added. Figures stop at what
// their field can hold.
void MergeGameLine(StatLineRecord& season, const StatLineRecord& game);
// The game lines of both slots' players (those still on their slot's team) into their
// season lines, unless the playoff bracket keeps no season totals.
void MergeSeasonLines(Game& state, const LeagueTables& tables);
// Wins, losses and ties overall, at home, in the division and in the conference; in a
// network game also the network record.
void CountStandings(Game& state, const GameGrouping& grouping);
// The game's team counters into both teams' season totals.
void AddSeasonTotals(Game& state);

// ---- The end of the game ----

struct FinishGameResult {
  bool processed = false;  // false when the game had been processed already
  int gameNumber = 0;      // the game's number in SCORES (taken in every game)
  bool boxWritten = false;
  // The game's files could not all be saved, so none was: the league is as it was.
  bool savedNothing = false;
  // What could not be saved, one line each ("Schedule: Cannot write ..."); empty when
  // everything was saved.
  std::vector<std::string> failures;

  bool ok() const { return failures.empty(); }
  // One line for an unattended run's report: the game's number and what failed.
  std::string Summary() const;
};

// The end-of-game processing; runs once per game (GameDoneProcessed). The game is saved
// in every league file or in none: the files are written together once every step has
// succeeded, and a step that fails leaves them all as they were (the schedule, record book
// and bracket in memory are put back). What failed is told the user in one message box,
// kept in state.stats.FinishGameFailures for an unattended run, and returned.
// `dateText` (month-day-year) dates the record book, the big games and the box score;
// today when empty.
FinishGameResult FinishGame(ProgramState& state, std::string_view dateText = {});

// Makes the box file and both rosters of a league game just played as its end (FinishGame)
// will write them, and keeps them in game.box.Prepared for that end: the thread that played
// the game makes them while the league's thread applies the ends of the games before. They
// are made on `scratch`, a copy of the game brought to where the end writes them; the game
// itself is left as it is. Nothing for a game whose files read what only its end knows (a
// playoff game, a network game). `dateText` as for FinishGame.
void PrepareEndFilesAhead(const League& league, Game& game, Game& scratch, std::string_view dateText = {});

// The game's teams released from both slots: team records, players, their statistics
// lines and game logs. The next game loads its own.
void ReleaseTeams(SlotState& slots);

}  // namespace tolvane
