#pragma once
// The box score as printed text: the summary at its head (banner, line score, scoring
// summary, team comparison, injuries), the play-by-play fine print, and the whole box
// score as the game window, the game-over window and the box file print it.

#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct Game;
enum class BoxScoreStyle;
class PrintedText;

// Today as the box score dates it: month-day-year, "03-09-2005".
std::string TodayText();

// The summary lines. Sets ReportStatKind to the game, stores each side's net offense and, once the
// game is over without injuries, the injury list "none". `dateText` replaces today's
// date when given.
void PrintBoxScoreSummary(Game& state, PrintedText& out, std::string_view dateText = {});

// The play log, one 100-character row per entry, then "Game" once the game is over.
// Printing stops at a row whose clock reads negative.
void PrintPlayByPlay(Game& state, PrintedText& out);

// What the fine print prints of the play log: rows 1..rows, then "Game" when `gameLine`.
struct PrintedPlayLog {
  int rows = 0;
  bool gameLine = false;
};
// Readies the rows as PrintPlayByPlay prints them (each printed row keeps the columns as
// printed) without printing them, for a writer that puts the rows in place itself
// (WritePlayLogRow).
PrintedPlayLog ReadyPlayByPlay(Game& state);

// The box score: the summary, then the players' statistics in the given style (expanded:
// each team in full; otherwise the compact form).
std::vector<std::string> BoxScoreLines(Game& state, BoxScoreStyle style, std::string_view dateText = {});
// The same lines printed to `out`, the last one possibly left open.
void PrintBoxScore(Game& state, PrintedText& out, BoxScoreStyle style, std::string_view dateText = {});

// The fine print alone.
std::vector<std::string> FinePrintLines(Game& state);

}  // namespace tolvane
