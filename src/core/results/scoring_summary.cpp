#include "core/results/scoring_summary.hpp"

#include "core/data/short_text.hpp"
#include "core/data/state.hpp"

namespace tolvane {

namespace {
constexpr std::size_t kSummaryTextWidth = 74;
}

std::string ScoreClock(int quarterClock) {
  const int minutes = quarterClock / 60;
  const int seconds = quarterClock % 60;
  // Built in place: the booking of every play keeps the clock in case the play scores.
  ShortText<16> clock;
  if (minutes < 10) clock << ' ';
  clock << minutes << ':';
  if (seconds < 10) clock << '0';
  clock << seconds;
  return clock.str();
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
  line.resize(kSummaryTextWidth, ' ');
  line += " " + SummaryScoreText(state);
}

}  // namespace tolvane
