#pragma once
// Injuries, breathers and fights after a scrimmage play, and the return of players who sat
// out. A player is hurt about as often and for as long as he missed games in his real
// season; a tired runner, receiver, lineman or defender may sit a few plays; a fight in
// the second half can get players ejected.
//
// The play driver calls CheckInjuriesAndBreathers and then CheckPlayerReturns once the
// football result of the play is known, and at the end of the play removes the player
// recorded in InjuredPlayer / InjuredPlayerSlot with RemoveInjuredPlayer.

#include "core/data/state.hpp"

namespace tolvane {

// The checks after the whistle: nothing on a fumble, an interception, a score, a flag,
// fourth down, a try, a kneel, the first play of a possession or the last three minutes of
// a half; otherwise the injury roll (never with the league's injuries switched off), a
// rare fight in the second half, and with game fatigue the breather check.
void CheckInjuriesAndBreathers(ProgramState& state);

// Players who sat out (shaken up or resting) may come back into the places they held,
// 1 chance in 3 each; checked on 9 scrimmage plays in 10 and on every first play of a
// period once someone has sat out, never on a play on which someone left or with the
// hurry-up asked for.
void CheckPlayerReturns(ProgramState& state);

// Injury mode (FatigueCheckDue 0): picks the player hurt on the play and the games he
// misses (InjuryLength), with its narration, the game's injury list and the live report.
// Breather mode (FatigueCheckDue 1): picks a tired player who sits out. Leaves
// InjuryOnPlay, InjuredPlayer, InjuredPlayerSlot and InjuryLength. Kickers and punters
// are never out for games; with injuries switched off nobody is hurt.
void CheckInjuryAndFatigue(Game& state, const RulesState& rules, Random& rng, PlayReports* reports);

// A fight with its narration; ejects 0..10 players for the rest of the game, each through
// RemoveInjuredPlayer.
void StartFight(Game& state, const RulesState& rules, Random& rng, PlayReports* reports);

// Takes `player` of `slot` out for InjuryLength games: out of every line-up and, except
// for a breather, off his kicking and return jobs; then fills the line-ups again.
// The network host sends the new line-ups to `reports`.
void RemoveInjuredPlayer(Game& state, const RulesState& rules, Random& rng, PlayReports* reports, int slot,
                         int player);

}  // namespace tolvane
