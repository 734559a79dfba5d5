#include "core/gamescreen/peer_decisions.hpp"

#include "core/gamescreen/decision_windows.hpp"

namespace tolvane {

namespace {

// The other machine's slot while the window waits for it; 0 when nothing may come.
int Peer(const GameSwitches& w, WaitingWindow waiting, WaitingWindow expected) {
  if (waiting != expected) return 0;
  return PeerNetworkSlot(w);
}

}  // namespace

bool PeerMayDecidePenalty(const GameSwitches& w, WaitingWindow waiting, int decidingSlot) {
  const int peer = Peer(w, waiting, WaitingWindow::Penalty);
  return peer != 0 && decidingSlot == peer;
}

bool PeerMayAnswerChallenge(const GameSwitches& w, WaitingWindow waiting, int challengingSlot, bool boothReview) {
  const int peer = Peer(w, waiting, WaitingWindow::Challenge);
  return peer != 0 && !boothReview && challengingSlot == peer;
}

bool PeerClockCodeAllowed(const GameSwitches& w, WaitingWindow waiting, std::string_view code, const Situation& s) {
  const int peer = Peer(w, waiting, WaitingWindow::Clock);
  if (peer == 0 || code.size() != 1) return false;
  const bool hasBall = s.OffenseSlot == peer;
  switch (code[0]) {
    case 'N': return true;
    case '1': return peer == 1 && s.TimeoutsLeft[1] > 0;
    case '2': return peer == 2 && s.TimeoutsLeft[2] > 0;
    case '8': return peer == 1 && hasBall && s.TimeoutsLeft[1] > 0;
    case '9': return peer == 2 && hasBall && s.TimeoutsLeft[2] > 0;
    case '3':
    case '4': return hasBall;
    default: return false;
  }
}

}  // namespace tolvane
