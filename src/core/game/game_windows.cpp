#include "core/game/game_windows.hpp"

#include "core/data/state.hpp"

namespace tolvane {

void SilentGameDecisions::CoinToss(ProgramState& state) {
  // "Receive 1st Half": the chooser takes the ball, the other side receives after half time.
  GameFlow& f = state.flow;
  const int chooser = f.TossChooserSlot == 2 ? 2 : 1;
  const int other = 3 - chooser;
  state.situation.OffenseSlot = chooser;
  state.situation.DefenseSlot = other;
  f.OpeningKickerSlot = other;
  f.OpeningReceiverSlot = chooser;
}

void SilentGameDecisions::PenaltyDecision(ProgramState& state) {
  // The Accept button: it yields "D" only when the decline is forced.
  if (state.lastPlay.PenaltyAutoDecline)
    state.lastPlay.PlayDecision = std::string("D");
  else
    state.lastPlay.PlayDecision = std::string("A");
}

}  // namespace tolvane
