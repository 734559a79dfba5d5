#pragma once
// League games exchanged between copies of a league: a member exports the box files of
// the games he played as game files "<score line>.XBX", and the keeper of the league
// imports them into his copy, where each becomes a league game like one played there
// (season lines, splits, standings, team totals, two score records, the schedule entry
// or bracket game, record book, big games and its own box file).
//
// Game files come from other machines, so each is read whole and checked before anything
// is written: its layout by its length, its team numbers against the league's directory,
// its schedule entry and playoff game against the league's, its players against the
// rosters. A game the league has recorded already is counted again only when the user
// says so. Each game is saved through the league's journal, in every file or in none, and
// the game file is removed only once the game is saved.

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

namespace fs = std::filesystem;

// Game files shorter than this are no game files; below kCurrentGameFileBytes they hold
// the older box layout.
inline constexpr std::size_t kMinimumGameFileBytes = 60000;
inline constexpr std::size_t kCurrentGameFileBytes = 70000;
inline constexpr std::string_view kGameFileExtension = ".XBX";

// ---- The league's finished games (SCORES) ----

struct FinishedGame {
  int number = 0;  // 1-based game number, which names BOX<n>.BOX
  int visitor = 0, home = 0;
  int visitorPoints = 0, homePoints = 0;
  int week = 0;
};

// Int(length / 80 + 0.5) games, each from its visitor's record (record 2g - 1).
std::vector<FinishedGame> FinishedGames(const League& state);

// "Chicago 21  Detroit 14": the export list's line, without the mark.
std::string ExportListLine(const League& state, const FinishedGame& game);
// "Chicago 21 Detroit 14 ": the zip window's game-score column.
std::string GameScoreText(const League& state, const FinishedGame& game);

// ---- Export ----

struct ExportOutcome {
  std::vector<fs::path> written;  // the game files, in game order
  std::string failure;            // empty when every marked game was exported
  bool ok() const { return failure.empty(); }
};

// The name of game `gameNumber`'s game file: its box file's score line, trimmed, made a
// safe file name, with ".XBX". Throws FileError when the box file cannot be read.
std::string ExportFileName(const League& state, int gameNumber);

// Copies the box file of each game in `games` (ascending) byte for byte into `folder`. A
// name already used in the folder gets " (2)", " (3)" ... before its extension, so no
// export replaces another. Stops at the first game that cannot be copied; the files
// written before it stay.
ExportOutcome ExportGames(const League& state, const std::vector<int>& games, const fs::path& folder);

// ---- Import ----

enum class GameImportStatus {
  Imported,
  Invalid,          // not a game file of this league; nothing written
  AlreadyRecorded,  // the league holds the game and the user did not want it counted again
  NotSaved,         // a league file could not be written; nothing written
};

struct GameImportResult {
  std::string fileName;
  GameImportStatus status = GameImportStatus::Invalid;
  int gameNumber = 0;    // the new game's number when imported
  std::string message;   // what the user was told when it was not imported
  std::string detail;    // what is wrong with the file, or which file failed
  bool sourceKept = false;  // imported, but the game file could not be removed
};

struct GameImportOutcome {
  std::vector<GameImportResult> games;
  bool held = true;  // false: the league is another program's, nothing was read
  int imported() const;
};

inline constexpr const char* kImportCompleteText = "Import Complete";
inline constexpr const char* kNoGamesChosenText = "You have not selected any games to import!";

// Imports the files `names` of `folder` in order. Each refused file is told the user
// ("<name> is an invalid file!" and why) and the next is taken; a game already recorded
// is counted again only when the user answers yes (an unattended run answers no). The
// record book is loaded first and each game's changes to it are saved with the game.
// Ends with "Import Complete" when at least one name was given. Each file is loaded and
// recorded through a game of its own; the program's game is left as it is.
GameImportOutcome ImportGames(League& state, const fs::path& folder, const std::vector<std::string>& names);

// The game files of `folder` (names ending ".XBX" in any case), sorted by name.
std::vector<std::string> GameFilesIn(const fs::path& folder);

}  // namespace tolvane
