#pragma once
// The team statistics desk's ten tabs: a team's league-season statistics of one category,
// one fixed-pitch line per player with the team's line last, and the team's list of
// finished games with its game-score lines.

#include <array>
#include <string>
#include <vector>

#include "core/data/game_score_record.hpp"
#include "core/reports/box_score_view.hpp"

namespace tolvane {

struct League;
struct Game;

enum class TeamStatTab { Run, Rec, Pass, Kick, Punt, KickReturns, PuntReturns, Tackles, Interceptions, Fumbles };

inline constexpr std::array<const char*, 10> kTeamStatTabCaptions = {"Run", "Rec",  "Pass", "Kick", "Punt",
                                                                     "KR",  "PR",   "Tkle", "Int",  "Fmb"};

// The lines of a tab for the team `team` loaded in slot `slot`: the heading, the players of
// the category best first (kickers and punters in roster order) and the team line where
// the tab has one. Builds the slot's season lists and totals (BuildTeamStatLists); the
// "Pass" tab counts the team's interceptions thrown again from its players' lines.
std::vector<std::string> TeamStatTabLines(Game& game, int slot, int team, TeamStatTab tab);

// A team's finished games: its records of SCORES in file order, each with its box number
// replaced by the game's number (records 2k - 1 and 2k are game k), and its game-score line.
struct TeamGames {
  std::vector<GameScoreRecord> records;
  std::vector<std::string> lines;
};

// The games of team `team`; none for a league without SCORES. Throws FileError when the file
// is there but cannot be read.
TeamGames LoadGameScores(const League& league, int team);

// The box score of one of the team's games (a record of TeamGames, its box number the game's
// number) from the league folder, as the team reports show it (TeamReportBoxScoreLines).
// Not available when its text-form file is missing or short. Creates no file.
// Throws FileError when the file is there but cannot be read.
BoxScoreText GameBoxScore(const League& league, const GameScoreRecord& game);

}  // namespace tolvane
