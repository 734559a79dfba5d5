#pragma once
// Checks on a decision that arrives from the other machine of a network game. A decision
// is acted on only while the matching window is up and waiting for that machine, and
// only when that machine's coach owns the decision; a clock code may call only the other
// machine's own timeouts, and the offence's codes only while it has the ball. Anything
// else is refused and changes nothing.

#include <string_view>

#include "core/data/game_state.hpp"

namespace tolvane {

// The decision window that is up on this machine and waits for the other machine.
enum class WaitingWindow { None, Penalty, Challenge, Clock };

// The other machine's accept or decline of the penalty owned by `decidingSlot`.
bool PeerMayDecidePenalty(const GameSwitches& w, WaitingWindow waiting, int decidingSlot);

// The other machine's challenge (or its refusal) of the ruling that went against
// `challengingSlot`; a booth review has no challenger.
bool PeerMayAnswerChallenge(const GameSwitches& w, WaitingWindow waiting, int challengingSlot, bool boothReview);

// A clock code from the other machine: "N" (no decision), its own timeout "1"/"2" (while
// it has one left), the run-down timeout "8"/"9" (its own, with the ball), hurry-up "3"
// and spike "4" (with the ball). Slow-down is not offered in network games.
bool PeerClockCodeAllowed(const GameSwitches& w, WaitingWindow waiting, std::string_view code, const Situation& s);

}  // namespace tolvane
