#include "core/data/game_windows.hpp"

#include "core/data/state.hpp"

namespace tolvane {

void SilentGameDecisions::CoinToss(Game& game) {
  // "Receive 1st Half": the chooser takes the ball, the other side receives after half time.
  GameFlow& f = game.flow;
  const int chooser = f.TossChooserSlot == 2 ? 2 : 1;
  const int other = 3 - chooser;
  game.situation.OffenseSlot = chooser;
  game.situation.DefenseSlot = other;
  f.OpeningKickerSlot = other;
  f.OpeningReceiverSlot = chooser;
}

void SilentGameDecisions::PenaltyDecision(Game& game) {
  // The window's buttons: Accept records "D" when the decline is forced, Decline records "A"
  // when the acceptance is. Between two computer coaches the window presses Accept itself;
  // otherwise the button pressed is the one the deciding computer coach chose, and Accept
  // when nobody chose.
  LastPlay& p = game.lastPlay;
  const Situation& s = game.situation;
  const int slot = p.PenaltyDecidingSlot;
  const bool bothComputers = BothComputer(s);
  const bool deciderComputer = (slot == 1 || slot == 2) && s.CoachTypes[slot] == CoachKind::Computer;
  const bool chose = p.PlayDecision == "A" || p.PlayDecision == "a" || p.PlayDecision == "D" || p.PlayDecision == "d";
  const bool decline = !bothComputers && deciderComputer && chose && (p.PlayDecision == "D" || p.PlayDecision == "d");
  if (decline)
    p.PlayDecision = p.PenaltyAutoAccept ? "A" : "D";
  else
    p.PlayDecision = p.PenaltyAutoDecline ? "D" : "A";
}

}  // namespace tolvane
