#pragma once
// What a scrimmage play leaves besides its statistics: the call lines of the play-analysis
// pictures, the call texts of its play-log row, each side's play-calling tendency counters,
// and the penalty and out-of-bounds marks of the row.

#include <string_view>

#include "core/data/state.hpp"

namespace tolvane {

// Analysis lines of both sides for play PlayCount + 1, and its PlayKind. A game whose
// analysis can never be shown (two computer coaches, no window) gets only the kind.
void WriteCallLines(ProgramState& state);
// StartPlayLogEntry, then the offensive and defensive call texts of the new row.
void WritePlayLogCalls(ProgramState& state);
// Adds the play to both sides' tendency counters (season and game).
void CountTendencies(Game& state);
// All of the above in the play's order.
void RecordPlayCalls(ProgramState& state);

// The call texts of a play-log row, at most kCallLogWidth characters (the width of both call
// columns). They are put together in a buffer of their own, wider than the column, so that
// the trailing blanks of a word are taken before the marks are added and the whole is cut
// only at the end; no row's texts go through the heap. An empty defensive text: the call
// has none and the row keeps what it was started with.
constexpr std::size_t kCallLogWidth = PlayLogLine::kOffensiveCallWidth;
static_assert(PlayLogLine::kDefensiveCallWidth == kCallLogWidth);
using CallLogText = ShortText<48>;
CallLogText OffensiveCallLogText(const Game& state);
CallLogText DefensiveCallLogText(const Game& state);

// Appends a mark ("/to", "/Dump") to the trimmed text of a call or result column of the
// newest play-log row, cut to the column's width. Nothing without a row.
void AppendPlayLogMark(ProgramState& state, PlayLogColumn column, std::string_view mark);

// Result text of a foul: "ABC Pen5(Doe)", or "Pen/Offset" after the play with 0 yards; at
// most the result column's width.
using ResultLogText = ShortText<PlayLogLine::kResultTextWidth>;
ResultLogText PenaltyLogText(const Game& state, bool preSnap);
// The pre-snap foul's row (not for a delay of game).
void LogPreSnapPenalty(ProgramState& state);
// After the play: the flagged play's row when the penalty is not added to the play or the
// play gained less than a yard, then "/ob" for a play that ended out of bounds.
void LogPostPlayMarks(ProgramState& state);

}  // namespace tolvane
