#pragma once
// The engine's own scrimmage play, computer coaches, play log and statistics behind the
// play-routines interface, with the stand-in kicking plays of game_doubles.hpp: what a
// test of the scrimmage play needs to run real plays in a game state. The play log is the
// game's own (state.stats.PlayLog).

#include <string>

#include "core/coach/defense_calls.hpp"
#include "core/coach/offense_calls.hpp"
#include "core/game/scrimmage_play.hpp"
#include "core/results/play_log.hpp"
#include "core/results/play_stats.hpp"
#include "support/game_doubles.hpp"

namespace tolvane::test {

class EngineRoutines : public StandInRoutines {
 public:
  void RunPlay(ProgramState& state) override {
    ++plays;
    ::tolvane::RunPlay(state);
  }
  void CallOffensePlay(ProgramState& state) override {
    ++offenceCalls;
    ::tolvane::CallOffensePlay(state);
  }
  void CallDefensePlay(ProgramState& state) override {
    ++defenceCalls;
    ::tolvane::CallDefensePlay(state);
  }
  void StartPlayLogEntry(ProgramState& state) override { ::tolvane::StartPlayLogEntry(state); }
  void UpdatePlayStats(ProgramState& state) override {
    ++statsBooked;
    if (bookStatistics) ::tolvane::UpdatePlayStats(state);
  }

  int PlayLogCount(const ProgramState& state) const override {
    // Every look at the log during a play notes a thrown flag and a foul before the snap:
    // the per-play reset clears both before the play is over.
    flagSeen = flagSeen || state.lastPlay.FlagOnPlay;
    if (state.lastPlay.FlagOnPlay && state.lastPlay.PuntResult == "BK") flagOnBlockedPunt = true;
    const std::string& kind = state.lastPlay.PenaltyKind;
    preSnapFoulSeen = preSnapFoulSeen || kind == "OFFPRE" || kind == "DEFPRE";
    return state.stats.PlayLogCount;
  }
  void ClearPlayLog(ProgramState& state) override {
    state.stats.PlayLog.clear();
    state.stats.PlayLogCount = 0;
  }
  void AddPlayLogRow(ProgramState& state) override {
    ++state.stats.PlayLogCount;
    PlayLogRow(state.stats, state.stats.PlayLogCount) = PlayLogLine{};
  }
  std::string PlayLogText(const ProgramState& state, int row, PlayLogColumn column) const override {
    if (row < 1 || row > state.stats.PlayLog.size()) return "";
    return Column(const_cast<PlayLogLine&>(state.stats.PlayLog[row]), column);
  }
  void SetPlayLogText(ProgramState& state, int row, PlayLogColumn column, const std::string& text) override {
    if (row >= 1) Column(PlayLogRow(state.stats, row), column) = text;
  }

  int statsBooked = 0;
  bool bookStatistics = true;
  mutable bool flagSeen = false;
  mutable bool flagOnBlockedPunt = false;
  mutable bool preSnapFoulSeen = false;

 private:
  static std::string& Column(PlayLogLine& row, PlayLogColumn column) {
    switch (column) {
      case PlayLogColumn::DownDistance: return row.DownDistance;
      case PlayLogColumn::ClockText: return row.ClockText;
      case PlayLogColumn::FieldPosition: return row.FieldPosition;
      case PlayLogColumn::OffensiveFormation: return row.OffensiveFormation;
      case PlayLogColumn::DefensiveFormation: return row.DefensiveFormation;
      case PlayLogColumn::OffensiveCall: return row.OffensiveCall;
      case PlayLogColumn::DefensiveCall: return row.DefensiveCall;
      case PlayLogColumn::ResultText: return row.ResultText;
      case PlayLogColumn::ScoreText: return row.ScoreText;
    }
    return row.ResultText;
  }
};

}  // namespace tolvane::test
