#pragma once
// The play log: one row per play, quarter heading and marker, printed as the fine print of
// the box score and stored in the box file.

#include <string>
#include <string_view>

#include "core/data/game_stats_state.hpp"

namespace tolvane {

struct ProgramState;
struct Game;
struct RulesState;

// Opens the row of the coming play with the situation before the snap: down and distance,
// ball spot, clock and both formations. The network client gets its rows from the host
// and adds none.
void StartPlayLogEntry(Game& state);

// The log grown to hold row n (from 1).
void GrowPlayLog(GameStats& stats, int n);

// Row n of the log (from 1), the list grown to hold it. Every column written to the log
// goes through here: reaching a row that is there costs a few instructions where it is
// asked for, with no call and none of the saving and restoring the growth needs.
inline PlayLogLine& PlayLogRow(GameStats& stats, int n) {
  if (n < 1) n = 1;
  if (stats.PlayLog.size() < n) GrowPlayLog(stats, n);
  return stats.PlayLog[n];
}
// The row of the play in hand (PlayLogCount, at least row 1). Asked for by the booking
// and the plays on every play, so reached where it is asked for, as a row is above.
inline PlayLogLine& CurrentPlayLogRow(GameStats& stats) { return PlayLogRow(stats, stats.PlayLogCount); }

// Stores `text` in a column, cut to the column's width.
template <std::size_t Width>
void PutColumn(ShortText<Width>& column, std::string_view text) {
  column = text;
}

// The 100-character form of a row: every column blank-filled to its width.
inline constexpr std::size_t kPlayLogRowWidth = 100;
std::string PlayLogRowText(const PlayLogLine& row);
// The same 100 characters written at `out`, as the box file keeps them.
void WritePlayLogRow(const PlayLogLine& row, char* out);

// Stamps the running score ("14-7") on the scoring play's row: the last row, or the one
// before it when a new period has just begun and its heading row is already in the log.
void RecordScoreInSummary(Game& state, const RulesState& rules);

}  // namespace tolvane
