/*
 * Connects the game flow's PlayRoutines interface to the engine's free functions and to the
 * statistics held in Game. Plays, coaching calls and end-of-game work are passed straight on,
 * while the play-log, scoring-summary and team-total methods read or change GameStats themselves.
 * The object holds no data, so all results live in the state or game passed in. Log rows and
 * scoring lines are counted from 1, with the count doubling as the index of the latest one.
 */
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

// Hands the column of a play-log row to `use`. Each column is a text of its own width, so
// the column is reached through its own type.
template <class Row, class Use>
auto WithColumn(Row& row, PlayLogColumn column, Use&& use) {
  // `use` is instantiated once per column type, so it must return the same type for each of them.
  switch (column) {
    case PlayLogColumn::DownDistance: return use(row.DownDistance);
    case PlayLogColumn::ClockText: return use(row.ClockText);
    case PlayLogColumn::FieldPosition: return use(row.FieldPosition);
    case PlayLogColumn::OffensiveFormation: return use(row.OffensiveFormation);
    case PlayLogColumn::DefensiveFormation: return use(row.DefensiveFormation);
    case PlayLogColumn::OffensiveCall: return use(row.OffensiveCall);
    case PlayLogColumn::DefensiveCall: return use(row.DefensiveCall);
    case PlayLogColumn::ResultText: return use(row.ResultText);
    case PlayLogColumn::ScoreText: return use(row.ScoreText);
  }
  // Reached only by a value outside the listed columns; it falls back to the result text so that
  // every path returns something.
  return use(row.ResultText);
}

}  // namespace

// The tolvane:: prefix is needed here and in the forwards below: inside the class the bare name
// finds the member itself, which would call itself without end.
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
void EngineRoutines::PrepareGameEnd(ProgramState& state, Game& scratch) { PrepareEndFilesAhead(state, state, scratch); }
void EngineRoutines::SaveBoxScore(const League& league, Game& game, const std::filesystem::path& file) {
  tolvane::SaveBoxScore(league, game, file);
}

int EngineRoutines::PlayCount(const Game& game) const { return game.situation.PlayCount; }
int EngineRoutines::PlayLogCount(const Game& game) const { return game.stats.PlayLogCount; }

void EngineRoutines::AddPlayLogRow(Game& game) {
  GameStats& g = game.stats;
  // The count goes up first because the new row's index is the new count; assigning an empty line
  // then clears any text the row held.
  ++g.PlayLogCount;
  PlayLogRow(g, g.PlayLogCount) = PlayLogLine{};
}

std::string EngineRoutines::PlayLogText(const Game& game, int row, PlayLogColumn column) const {
  const GameStats& g = game.stats;
  // The limit is the size of the stored log, not PlayLogCount; a row outside it reads as empty
  // text.
  if (row < 1 || row > g.PlayLog.size()) return "";
  return WithColumn(g.PlayLog[row], column, [](const auto& text) { return text.str(); });
}

void EngineRoutines::SetPlayLogText(Game& game, int row, PlayLogColumn column, std::string_view text) {
  if (row < 1) return;
  // The generic lambda lets PutColumn see the column's own type, and with it the width.
  WithColumn(PlayLogRow(game.stats, row), column, [text](auto& field) { PutColumn(field, text); });
}

std::string EngineRoutines::LatestScoringSummaryLine(const Game& game) const {
  const GameStats& g = game.stats;
  // Before the first score the count is 0, which gives an empty text instead of an index below the
  // first line.
  if (g.ScoringLineCount < 1 || g.ScoringLineCount > g.ScoringSummaryLines.size()) return "";
  return g.ScoringSummaryLines[g.ScoringLineCount];
}

void EngineRoutines::AddTeamGameTotal(Game& game, TeamGameTotal total, int slot, int amount) {
  // An invalid slot is ignored, since it would index outside the per-slot totals.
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
