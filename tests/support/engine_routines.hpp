#pragma once
// The engine's own play routines, watched: counts of the statistics booked, a switch that
// leaves them unbooked, and what a look at the play log during a play saw (a thrown flag,
// a flag on a blocked punt, a foul before the snap).

#include <string>

#include "core/game/engine_routines.hpp"
#include "core/data/state.hpp"
#include "core/game/game_common.hpp"

namespace tolvane::test {

class WatchedEngineRoutines : public EngineRoutines {
 public:
  void UpdatePlayStats(ProgramState& state) override {
    ++statsBooked;
    if (bookStatistics) EngineRoutines::UpdatePlayStats(state);
  }

  int PlayLogCount(const Game& game) const override {
    // Every look at the log during a play notes a thrown flag and a foul before the snap:
    // the per-play reset clears both before the play is over.
    flagSeen = flagSeen || game.lastPlay.FlagOnPlay;
    if (game.lastPlay.FlagOnPlay && game.lastPlay.PuntResult == Punt::Blocked) flagOnBlockedPunt = true;
    const FoulKind kind = game.lastPlay.PenaltyKind;
    preSnapFoulSeen = preSnapFoulSeen || kind == FoulKind::OffensePreSnap || kind == FoulKind::DefensePreSnap;
    return EngineRoutines::PlayLogCount(game);
  }

  int statsBooked = 0;
  bool bookStatistics = true;
  mutable bool flagSeen = false;
  mutable bool flagOnBlockedPunt = false;
  mutable bool preSnapFoulSeen = false;
};

}  // namespace tolvane::test
