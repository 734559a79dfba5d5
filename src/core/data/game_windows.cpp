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
  // The window's buttons: Accept declines when the decline is forced, Decline accepts when
  // the acceptance is. Between two computer coaches the window presses Accept itself;
  // otherwise the button pressed is the one the deciding computer coach chose, and Accept
  // when nobody chose.
  LastPlay& p = game.lastPlay;
  const Situation& s = game.situation;
  const int slot = p.PenaltyDecidingSlot;
  const bool bothComputers = BothComputer(s);
  const bool deciderComputer = (slot == 1 || slot == 2) && s.CoachTypes[slot] == CoachKind::Computer;
  const bool decline = !bothComputers && deciderComputer && p.PenaltyDecision == PenaltyChoice::Decline;
  if (decline)
    p.PenaltyDecision = p.PenaltyAutoAccept ? PenaltyChoice::Accept : PenaltyChoice::Decline;
  else
    p.PenaltyDecision = p.PenaltyAutoDecline ? PenaltyChoice::Decline : PenaltyChoice::Accept;
}

}  // namespace tolvane
