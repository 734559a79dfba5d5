/*
 * Rules on whether a choice sent by the other machine of a network game may take effect here. The
 * penalty, challenge and clock checks start from the same step, which turns the awaited window
 * into a slot number, with 0 meaning refusal. Clock actions are then decoded through a table and
 * tested against timeouts and possession. Nothing is changed here; the caller gets a verdict.
 */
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

namespace {

// Read in both directions, and the first match wins, so an action or a letter entered twice would
// make its later row unreachable.
constexpr struct {
  ClockAction action;
  char code;
} kClockCodes[] = {
    {ClockAction::None, 'N'},  {ClockAction::Timeout1, '1'},        {ClockAction::Timeout2, '2'},
    {ClockAction::HurryUp, '3'}, {ClockAction::RunDownTimeout1, '8'}, {ClockAction::RunDownTimeout2, '9'},
    {ClockAction::Spike, '4'},   {ClockAction::SlowDown, '5'},        {ClockAction::Ask, 'T'},
};

bool PeerMayTakeClockAction(int peer, ClockAction action, const Situation& s) {
  const bool hasBall = s.OffenseSlot == peer;
  switch (action) {
    case ClockAction::None: return true;
    // The letter names a slot, so it must match the sender: '1' from peer 2 is refused however
    // many timeouts slot 1 has left.
    case ClockAction::Timeout1: return peer == 1 && s.TimeoutsLeft[1] > 0;
    case ClockAction::Timeout2: return peer == 2 && s.TimeoutsLeft[2] > 0;
    case ClockAction::RunDownTimeout1: return peer == 1 && hasBall && s.TimeoutsLeft[1] > 0;
    case ClockAction::RunDownTimeout2: return peer == 2 && hasBall && s.TimeoutsLeft[2] > 0;
    case ClockAction::HurryUp:
    case ClockAction::Spike: return hasBall;
    case ClockAction::SlowDown:
    case ClockAction::Ask: return false;
  }
  return false;
}

}  // namespace

char ClockActionCode(ClockAction action) {
  for (const auto& entry : kClockCodes)
    if (entry.action == action) return entry.code;
  return 'N';
}

std::optional<ClockAction> ClockActionOfCode(std::string_view code) {
  // This also keeps code[0] below from reading an empty text.
  if (code.size() != 1) return std::nullopt;
  for (const auto& entry : kClockCodes)
    if (entry.code == code[0]) return entry.action;
  return std::nullopt;
}

std::optional<ClockAction> AllowedPeerClockAction(const GameSwitches& w, WaitingWindow waiting, std::string_view code,
                                                  const Situation& s) {
  const int peer = Peer(w, waiting, WaitingWindow::Clock);
  const std::optional<ClockAction> action = ClockActionOfCode(code);
  // The order matters: *action may be read only after the test for an empty result. An accepted
  // "N" returns ClockAction::None, which differs from the nullopt of a refusal.
  if (peer == 0 || !action || !PeerMayTakeClockAction(peer, *action, s)) return std::nullopt;
  return action;
}

}  // namespace tolvane
