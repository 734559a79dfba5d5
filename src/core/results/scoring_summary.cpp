/*
 * Keeps the text of the scoring summary in state.stats. A scoring play opens a line with
 * AddScoringSummaryLine, and CloseScoringSummaryLine appends the running score it gets from
 * SummaryScoreText, so the points must be booked before the close.
 */
#include "core/results/scoring_summary.hpp"

#include <array>
#include <charconv>

#include "core/data/state.hpp"

namespace tolvane {

namespace {
constexpr std::size_t kSummaryTextWidth = 74;
}

std::string ScoreClock(int quarterClock) {
  // Every play books its clock, so the text is put together in place rather than from
  // several temporary strings.
  const int minutes = quarterClock / 60;
  // 425 on the clock gives 7 minutes and 5 seconds, shown as 7:05 after one blank.
  const int seconds = quarterClock % 60;
  std::array<char, 32> text;
  char* end = text.data();
  char* const last = text.data() + text.size();
  if (minutes < 10) *end++ = ' ';
  end = std::to_chars(end, last, minutes).ptr;
  *end++ = ':';
  if (seconds < 10) *end++ = '0';
  end = std::to_chars(end, last, seconds).ptr;
  return std::string(text.data(), end);
}

std::string SummaryScoreText(const Game& state) {
  std::string visitor = std::to_string(state.situation.ScoreBySlot[1]);
  if (visitor.size() < 2) visitor.insert(0, 2 - visitor.size(), ' ');
  return visitor + "-" + std::to_string(state.situation.ScoreBySlot[2]);
}

void AddScoringSummaryLine(Game& state, const std::string& text) {
  GameStats& stats = state.stats;
  ++stats.ScoringLineCount;
  if (stats.ScoringSummaryLines.size() < stats.ScoringLineCount)
    stats.ScoringSummaryLines.resize(stats.ScoringLineCount);
  stats.ScoringSummaryLines[stats.ScoringLineCount] = text;
}

void CloseScoringSummaryLine(Game& state) {
  GameStats& stats = state.stats;
  if (stats.ScoringLineCount < 1 || stats.ScoringSummaryLines.size() < stats.ScoringLineCount) return;
  std::string& line = stats.ScoringSummaryLines[stats.ScoringLineCount];
  // The resize both fills and cuts, so closing a line twice drops the earlier score and appends
  // the present one instead of adding a second.
  line.resize(kSummaryTextWidth, ' ');
  line += " " + SummaryScoreText(state);
}

}  // namespace tolvane
