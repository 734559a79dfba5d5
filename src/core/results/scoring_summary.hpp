#pragma once
// The scoring summary: one line per score, written in stages by the play that scored (and
// for a touchdown by the try after it), and closed with the running score in column 76.

#include <string>

namespace tolvane {

struct ProgramState;
struct Game;

// The clock of the play as the scoring texts show it: minutes, ":" and two-digit seconds,
// minutes below 10 with one leading blank (" 7:05", "12:30").
std::string ScoreClock(int quarterClock);

// The running score of the summary: the visitor's points right-aligned in two, "-", the
// home points (" 7-2", "14-10").
std::string SummaryScoreText(const Game& state);

// Starts a new line with `text` (ScoringLineCount + 1).
void AddScoringSummaryLine(Game& state, const std::string& text);

// Closes the newest line: its text blank-filled or cut to 74 characters, a blank, the score.
void CloseScoringSummaryLine(Game& state);

}  // namespace tolvane
