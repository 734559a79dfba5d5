#pragma once
// The sections of the team report that read only the team loaded in a slot: the team
// statistics beside the game scores, the roster by position group, the salaries, and the
// quarterback, receiver and runner analyses by kind of play. Each writes its lines into
// `out`; the report (core/season/team_report.hpp) puts them together.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/game_score_record.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/slots.hpp"

namespace tolvane {

struct Game;

// One finished game in the team's list of games: its record after the game, its points,
// " @" away from home, and the opponent with his points in 20 characters
// (" 9-10   7  Lakeport 3          ").
std::string GameScoreLine(const GameScoreRecord& game, std::string_view opponentName);

// "Team Stats": the season record, the scoring by quarter and the team's totals against its
// opponents', with the game-score lines beside the first 26 rows. Keeps the fumbles lost of
// both sides in the slot's team-extras record (season scope).
void PrintTeamStats(SlotState& ts, int slot, const std::vector<std::string>& gameLines, PrintedText& out);

// "Roster": quarterbacks, offense, linemen, defense and special-teams-only players with the
// ratings of their group, in roster order within each position.
void RosterPrint(const SlotState& ts, int slot, int team, PrintedText& out);

// "Salaries": the team's players by salary, most first, in three columns, and the payroll.
void SalaryReport(const SlotState& ts, int slot, int team, PrintedText& out);

// The analyses of the league season by kind of play: each quarterback's passing by pass
// call, on third down and in the fourth quarter; each receiver's receiving by the same;
// each runner's rushing by run call.
void QbAnalysisReport(const Game& game, int slot, int team, PrintedText& out);
void ReceivingAnalysisReport(const Game& game, int slot, int team, PrintedText& out);
void RunAnalysisReport(const Game& game, int slot, int team, PrintedText& out);

// The passer rating of one split of a quarterback's passing (0 to 158.3, one decimal).
double SplitPasserRating(double attempts, double completions, double touchdowns, double interceptions,
                         double yards);

}  // namespace tolvane
