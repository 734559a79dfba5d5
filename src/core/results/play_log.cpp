#include "core/results/play_log.hpp"

#include "core/data/short_text.hpp"
#include "core/data/state.hpp"

namespace tolvane {

namespace {

// Platoon codes by line-up number 1..7.
constexpr const char* kOffensePlatoonCodes[] = {"B1", "B2", "B3", "P1", "P2", "R1", "R2"};
constexpr const char* kDefensePlatoonCodes[] = {"B1", "B2", "Ni", "Di", "Qu", "R1", "R2"};

// A column's text: each is a few characters, fewer than the room here.
using ColumnText = ShortText<16>;

// A game logs some 150 to 200 rows. Room for them from the first row on spares the log
// from being moved, row by row, each time it outgrows its room.
constexpr std::size_t kRowsOfAGame = 256;

// The first letter of a word; nothing for an empty word.
std::string_view FirstLetter(std::string_view word) { return word.substr(0, 1); }

}  // namespace

PlayLogLine& PlayLogRow(GameStats& stats, int n) {
  if (n < 1) n = 1;
  if (stats.PlayLog.size() < n) {
    if (stats.PlayLog.raw().capacity() < kRowsOfAGame) stats.PlayLog.raw().reserve(kRowsOfAGame);
    stats.PlayLog.resize(n);
  }
  return stats.PlayLog[n];
}

PlayLogLine& CurrentPlayLogRow(GameStats& stats) { return PlayLogRow(stats, stats.PlayLogCount); }

std::string PlayLogRowText(const PlayLogLine& row) {
  // Every byte of the row belongs to a column, so the text is encoded in place.
  std::string text(RecordLayout<PlayLogLine>::size, ' ');
  EncodeRecord(row, std::span<Byte>(reinterpret_cast<Byte*>(text.data()), text.size()));
  return text;
}

void StartPlayLogEntry(Game& state) {
  if (state.switches.InternetClient) return;
  const Situation& sit = state.situation;
  const Calls& calls = state.calls;
  GameStats& stats = state.stats;

  ++stats.PlayLogCount;
  const int rowsBefore = stats.PlayLog.size();
  PlayLogLine& row = PlayLogRow(stats, stats.PlayLogCount);
  // A new row is blank; one taken back by the punt play is opened afresh. The columns
  // below are written straight into the blank row; each drops what passes its width.
  if (stats.PlayLog.size() == rowsBefore) row = PlayLogLine{};

  // Down, then the yards to go right-aligned in three: "3  5", "1 10".
  row.DownDistance << sit.Down << (sit.YardsToGo >= 10 ? " " : "  ") << sit.YardsToGo;

  const int minutes = sit.QuarterClock / 60;
  const int seconds = sit.QuarterClock % 60;
  // Minutes right-aligned in two: " 7:05", "12:30".
  (row.ClockText << minutes << ":" << (seconds < 10 ? "0" : "") << seconds).PadLeft(5);

  state.situation.DisplayYardLine = sit.YardsToGoal <= 50 ? sit.YardsToGoal : 100 - sit.YardsToGoal;
  if (sit.YardsToGoal == 50) {
    row.FieldPosition << "   50";
  } else {
    // "opp" or "own" and the yard line, right-aligned in five.
    (row.FieldPosition << (sit.YardsToGoal < 50 ? "opp" : "own") << sit.DisplayYardLine).PadLeft(5);
  }

  if (sit.OffenseLineupNumber >= 1 && sit.OffenseLineupNumber <= 7) {
    row.OffensiveFormation << kOffensePlatoonCodes[sit.OffenseLineupNumber - 1];
  }

  // Platoon, then depth (a blank and its letter, or two blanks at normal depth), the
  // coverage letter and the spread letter when the spread is not normal: "B1  Z", "Di vZo".
  auto& defense = row.DefensiveFormation;
  if (sit.DefenseLineupNumber >= 1 && sit.DefenseLineupNumber <= 7) {
    defense << kDefensePlatoonCodes[sit.DefenseLineupNumber - 1];
  }
  if (calls.CoverageDepth == CoverDepth::Normal)
    defense << "  ";
  else
    (defense << ' ').AppendLower(FirstLetter(CoverDepthWord(calls.CoverageDepth)));
  defense << FirstLetter(CoverageWord(calls.CoverageType));
  if (calls.PassSpread != Spread::Normal) defense.AppendLower(FirstLetter(SpreadWord(calls.PassSpread)));
}

void RecordScoreInSummary(Game& state, const RulesState& rules) {
  GameStats& stats = state.stats;
  int n = stats.PlayLogCount;
  if (state.situation.QuarterClock == rules.LeagueRules.QuarterMinutes * 60) --n;
  if (n < 1) n = 1;
  ColumnText score;
  score << state.situation.ScoreBySlot[1] << '-' << state.situation.ScoreBySlot[2];
  PutColumn(PlayLogRow(stats, n).ScoreText, score.view());
}

}  // namespace tolvane
