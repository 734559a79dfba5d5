#pragma once
// A player's game log: his line of each game his team has played this season, read from
// the games' box files, and his season line, as text under one of four headings.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_score_record.hpp"
#include "core/data/player_records.hpp"

namespace tolvane {

struct League;

enum class GameLogTab { Run, Rec, Pass, Def };

// " Run  Yds   Ave  Lg  TD", " Rec  Dp  Yds   Ave  Lg  TD", ...
const char* GameLogHeading(GameLogTab tab);

// One row of the log. A season row spaces the drops and the sacks a little differently
// so its columns line up with the game rows; `passerRating` is used for it, a game row
// works its own rating out.
std::string GameLogLine(const StatLineRecord& line, GameLogTab tab);
std::string SeasonLogLine(const StatLineRecord& line, GameLogTab tab, double passerRating);

// Every record of the league's SCORES as stored, in file order: records 2n - 1 (the
// visitor's) and 2n (the home team's) are game n. Throws FileError.
std::vector<GameScoreRecord> LeagueGameScores(const League& state);
// The team's records in the league's SCORES, in file order, each with BoxNumber set to
// the game's number. Throws FileError.
std::vector<GameScoreRecord> TeamGameScores(const League& state, int team);

// The player's line in a box file: the home team's players follow the visitor's. No line
// when the file is missing; nothing is created. Throws FileError when it cannot be read.
std::optional<StatLineRecord> ReadBoxStatLine(const std::filesystem::path& boxFile, bool home, int player);
// The record (at 100 bytes) that holds it: 440 + player for the visitor, 515 + player home.
long BoxStatLineRecord(bool home, int player);

// The player card's log of one player of `team`: one row for each of the G games the team
// has played (`gamesPlayed`), in the order of its records in SCORES, each his line of that
// game's box file in the view of `tab`; a game whose box file is missing shows a line of
// zeros, and the rows beyond the team's records in SCORES stay empty. Then the totals row
// from his season line. A player outside entries 1..75 (the draft's free agent) has no
// rows and no totals. Nothing is created. Throws FileError when a file cannot be read.
struct PlayerGameLog {
  std::string heading;
  std::vector<std::string> games;  // G rows
  std::string totals;
};
PlayerGameLog PlayerCardGameLog(const League& state, int team, int player, int gamesPlayed, GameLogTab tab,
                                const StatLineRecord& season);

}  // namespace tolvane
