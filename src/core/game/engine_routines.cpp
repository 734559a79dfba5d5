#include "core/game/engine_routines.hpp"

#include <utility>
#include <vector>

#include "core/coach/defense_calls.hpp"
#include "core/coach/offense_calls.hpp"
#include "core/data/state.hpp"
#include "core/game/game_common.hpp"
#include "core/game/scrimmage_play.hpp"
#include "core/game/kicking_plays.hpp"
#include "core/results/box_file.hpp"
#include "core/results/end_of_game.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_stats.hpp"

namespace tolvane {

namespace {

// The column of a play-log row and its width.
template <class Row>
std::pair<decltype(&std::declval<Row&>().DownDistance), std::size_t> Column(Row& row, PlayLogColumn column) {
  switch (column) {
    case PlayLogColumn::DownDistance: return {&row.DownDistance, PlayLogLine::kDownDistanceWidth};
    case PlayLogColumn::ClockText: return {&row.ClockText, PlayLogLine::kClockTextWidth};
    case PlayLogColumn::FieldPosition: return {&row.FieldPosition, PlayLogLine::kFieldPositionWidth};
    case PlayLogColumn::OffensiveFormation: return {&row.OffensiveFormation, PlayLogLine::kOffensiveFormationWidth};
    case PlayLogColumn::DefensiveFormation: return {&row.DefensiveFormation, PlayLogLine::kDefensiveFormationWidth};
    case PlayLogColumn::OffensiveCall: return {&row.OffensiveCall, PlayLogLine::kOffensiveCallWidth};
    case PlayLogColumn::DefensiveCall: return {&row.DefensiveCall, PlayLogLine::kDefensiveCallWidth};
    case PlayLogColumn::ResultText: return {&row.ResultText, PlayLogLine::kResultTextWidth};
    case PlayLogColumn::ScoreText: return {&row.ScoreText, PlayLogLine::kScoreTextWidth};
  }
  return {&row.ResultText, PlayLogLine::kResultTextWidth};
}

}  // namespace

void EngineRoutines::RunPlay(ProgramState& state) { tolvane::RunPlay(state); }
void EngineRoutines::RunKickoff(ProgramState& state) { tolvane::RunKickoff(state); }
void EngineRoutines::RunPunt(ProgramState& state) { tolvane::RunPunt(state); }
void EngineRoutines::RunFieldGoal(ProgramState& state) { tolvane::RunFieldGoal(state); }
void EngineRoutines::RunExtraPointTry(ProgramState& state) { tolvane::RunExtraPointTry(state); }

void EngineRoutines::CallOffensePlay(Game& game, const RulesState& rules, Random& rng) {
  tolvane::CallOffensePlay(game, rules, rng);
}
void EngineRoutines::CallDefensePlay(Game& game, Random& rng) { tolvane::CallDefensePlay(game, rng); }

void EngineRoutines::StartPlayLogEntry(Game& game) { tolvane::StartPlayLogEntry(game); }
void EngineRoutines::UpdatePlayStats(ProgramState& state) { tolvane::UpdatePlayStats(state); }
void EngineRoutines::FinishGame(ProgramState& state) { tolvane::FinishGame(state); }
void EngineRoutines::SaveBoxScore(const League& league, Game& game, const std::filesystem::path& file) {
  tolvane::SaveBoxScore(league, game, file);
}

int EngineRoutines::PlayCount(const Game& game) const { return game.situation.PlayCount; }
int EngineRoutines::PlayLogCount(const Game& game) const { return game.stats.PlayLogCount; }

void EngineRoutines::AddPlayLogRow(Game& game) {
  GameStats& g = game.stats;
  ++g.PlayLogCount;
  PlayLogRow(g, g.PlayLogCount) = PlayLogLine{};
}

std::string EngineRoutines::PlayLogText(const Game& game, int row, PlayLogColumn column) const {
  const GameStats& g = game.stats;
  if (row < 1 || row > g.PlayLog.size()) return "";
  return *Column(g.PlayLog[row], column).first;
}

void EngineRoutines::SetPlayLogText(Game& game, int row, PlayLogColumn column, const std::string& text) {
  if (row < 1) return;
  const auto [field, width] = Column(PlayLogRow(game.stats, row), column);
  PutColumn(*field, text, width);
}

std::string EngineRoutines::LatestScoringSummaryLine(const Game& game) const {
  const GameStats& g = game.stats;
  if (g.ScoringLineCount < 1 || g.ScoringLineCount > g.ScoringSummaryLines.size()) return "";
  return g.ScoringSummaryLines[g.ScoringLineCount];
}

void EngineRoutines::AddTeamGameTotal(Game& game, TeamGameTotal total, int slot, int amount) {
  if (!ValidSlot(slot)) return;
  GameStats& g = game.stats;
  switch (total) {
    case TeamGameTotal::FirstDowns: g.FirstDownsBySlot[slot] += amount; break;
    case TeamGameTotal::ThirdDownAttempts: g.ThirdDownAttemptsBySlot[slot] += amount; break;
    case TeamGameTotal::ThirdDownConversions: g.ThirdDownConversionsBySlot[slot] += amount; break;
    case TeamGameTotal::FourthDownAttempts: g.FourthDownAttemptsBySlot[slot] += amount; break;
    case TeamGameTotal::FourthDownConversions: g.FourthDownConversionsBySlot[slot] += amount; break;
    case TeamGameTotal::PassAttempts: g.PassAttemptsBySlot[slot] += amount; break;
  }
}

}  // namespace tolvane
