#include "core/results/play_log.hpp"

#include "core/data/state.hpp"

namespace tolvane {

namespace {

// Platoon codes by line-up number 1..7.
constexpr const char* kOffensePlatoonCodes[] = {"B1", "B2", "B3", "P1", "P2", "R1", "R2"};
constexpr const char* kDefensePlatoonCodes[] = {"B1", "B2", "Ni", "Di", "Qu", "R1", "R2"};

std::string RightAligned(std::string text, std::size_t width) {
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text;
}

std::string LowerFirstLetter(std::string_view word) {
  if (word.empty()) return {};
  const char c = word[0];
  return std::string(1, (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
}

}  // namespace

PlayLogLine& PlayLogRow(GameStats& stats, int n) {
  if (n < 1) n = 1;
  if (stats.PlayLog.size() < n) stats.PlayLog.resize(n);
  return stats.PlayLog[n];
}

PlayLogLine& CurrentPlayLogRow(GameStats& stats) { return PlayLogRow(stats, stats.PlayLogCount); }

void PutColumn(std::string& column, std::string_view text, std::size_t width) {
  column.assign(text.substr(0, width));
}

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
  PlayLogLine& row = PlayLogRow(stats, stats.PlayLogCount);
  row = PlayLogLine{};  // a row taken back by the punt play is opened afresh

  // Down, then the yards to go right-aligned in three: "3  5", "1 10".
  PutColumn(row.DownDistance,
            std::to_string(sit.Down) + (sit.YardsToGo >= 10 ? " " : "  ") + std::to_string(sit.YardsToGo),
            PlayLogLine::kDownDistanceWidth);

  const int minutes = sit.QuarterClock / 60;
  const int seconds = sit.QuarterClock % 60;
  std::string clock = std::to_string(minutes) + ":" + (seconds < 10 ? "0" : "") + std::to_string(seconds);
  if (clock.size() == 4) clock.insert(0, " ");
  PutColumn(row.ClockText, clock, PlayLogLine::kClockTextWidth);

  state.situation.DisplayYardLine = sit.YardsToGoal <= 50 ? sit.YardsToGoal : 100 - sit.YardsToGoal;
  std::string spot;
  if (sit.YardsToGoal == 50) {
    spot = "   50";
  } else {
    spot = (sit.YardsToGoal < 50 ? "opp" : "own") + std::to_string(sit.DisplayYardLine);
    spot = RightAligned(spot, 5);
  }
  PutColumn(row.FieldPosition, spot, PlayLogLine::kFieldPositionWidth);

  if (sit.OffenseLineupNumber >= 1 && sit.OffenseLineupNumber <= 7) {
    PutColumn(row.OffensiveFormation, kOffensePlatoonCodes[sit.OffenseLineupNumber - 1],
              PlayLogLine::kOffensiveFormationWidth);
  }

  // Platoon, then depth (a blank and its letter, or two blanks at normal depth), the
  // coverage letter and the spread letter when the spread is not normal: "B1  Z", "Di vZo".
  std::string defense;
  if (sit.DefenseLineupNumber >= 1 && sit.DefenseLineupNumber <= 7) {
    defense = kDefensePlatoonCodes[sit.DefenseLineupNumber - 1];
  }
  defense += calls.CoverageDepth == CoverDepth::Normal ? "  "
                                                       : " " + LowerFirstLetter(CoverDepthWord(calls.CoverageDepth));
  defense += CoverageWord(calls.CoverageType).substr(0, 1);
  if (calls.PassSpread != Spread::Normal) defense += LowerFirstLetter(SpreadWord(calls.PassSpread));
  PutColumn(row.DefensiveFormation, defense, PlayLogLine::kDefensiveFormationWidth);
}

void RecordScoreInSummary(Game& state, const RulesState& rules) {
  GameStats& stats = state.stats;
  int n = stats.PlayLogCount;
  if (state.situation.QuarterClock == rules.LeagueRules.QuarterMinutes * 60) --n;
  if (n < 1) n = 1;
  PutColumn(PlayLogRow(stats, n).ScoreText,
            std::to_string(state.situation.ScoreBySlot[1]) + "-" + std::to_string(state.situation.ScoreBySlot[2]),
            PlayLogLine::kScoreTextWidth);
}

}  // namespace tolvane
