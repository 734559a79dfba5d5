#pragma once
// SCORES: the league's finished games, two records per league game (visitor, then home)
// in 40-byte slots. The position of a game's pair is its game number n, which names its
// box file BOX<n>.BOX and is written into its schedule entry.

#include <filesystem>
#include <vector>

#include "core/data/folder_check.hpp"
#include "core/data/game_score_record.hpp"

namespace tolvane {

struct League;
struct Game;
struct LeagueTables;

// The game number of the game about to be added: the complete pairs already stored plus
// one, the whole part of (L / 80 + 0.5) + 1 for a file of L bytes (1 for a missing file).
int NextGameNumber(const League& state);
// The same, noting in `leagueFolder` what the look at the league folder it makes told.
int NextGameNumber(const League& state, FolderCheck& leagueFolder);

// The numbers n of the box files BOX<n>.BOX in `folder`, its name spelt in any case,
// ascending. Throws FileError when the folder cannot be listed.
std::vector<int> BoxNumbersInFolder(const std::filesystem::path& folder);

// The record of `slot`'s side of the finished game in the slots, numbered `gameNumber`:
// teams, points, weather, the side's season record after the game, the schedule week (or
// the home team's games played outside the schedule) and the network mark.
GameScoreRecord GameScoreOf(const Game& state, const LeagueTables& tables, int slot, int gameNumber);

// Where the two records of a game went.
struct GameScorePlaces {
  long visitor = 0;
  long home = 0;
};

// Appends the visitor's record, then the home team's, each at the next record of the file
// (L / 40 + 1 rounded); GameResult holds the home team's record afterwards. Both records
// reach the file together or neither does. Throws FileError.
GameScorePlaces SaveGameScores(const League& league, Game& game, int gameNumber);

// Rewrites the box number of the game's two records: 0 says the game has no box file.
// Throws FileError.
void SetGameScoreBoxNumber(const League& state, const GameScorePlaces& places, int boxNumber);

}  // namespace tolvane
