#pragma once
// Checks on a decision that arrives from the other machine of a network game. A decision
// is acted on only while the matching window is up and waiting for that machine, and
// only when that machine's coach owns the decision; a clock code may call only the other
// machine's own timeouts, and the offence's codes only while it has the ball. Anything
// else is refused and changes nothing.

#include <optional>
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

// The one-letter code a clock action travels as between the two machines: "N" nothing,
// "1"/"2" a timeout, "8"/"9" a timeout at 3 seconds, "3" hurry-up, "4" spike, "5" slow-down,
// "T" ask; and back, nothing for a code that names no action.
char ClockActionCode(ClockAction action);
std::optional<ClockAction> ClockActionOfCode(std::string_view code);

// The action a clock code from the other machine asks for, when it may: nothing, its own
// timeout (while it has one left), its own run-down timeout (with the ball), the hurry-up
// and the spike (with the ball). Slow-down is not offered in network games.
std::optional<ClockAction> AllowedPeerClockAction(const GameSwitches& w, WaitingWindow waiting, std::string_view code,
                                                  const Situation& s);

}  // namespace tolvane
