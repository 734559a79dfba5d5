#pragma once
// The roster screen's "Lineups" page: the eleven places of one platoon or the eleven kicking
// and return jobs as the list shows them, the platoon strengths, putting the highlighted
// player into a place or job with its checks, the automatic fill and the erasing of every
// line-up. Edits go to the slot's reverse maps and job marks; the line-up tables are then
// rebuilt from them (BuildLineups).

#include <optional>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kSpecialJobs = 11;  // FG, KO, P, PR, KR1..KR3, LS, HLD, Gun1, Gun2

// The platoon names as the lists show them ("   Basic 1", ..., three leading blanks).
const std::vector<std::string>& RosterOffensePlatoons();
const std::vector<std::string>& RosterDefensePlatoons();

// The eleven entries of the list: places 1..11 of platoon `platoon` (a number outside 1..7
// is 1) of the side, or the jobs. Showing an offensive platoon counts its personnel and lead
// blocker into the game's flow (RunningBackCount, TightEndCount, WideReceiverCount,
// LeadBlocker, LeadBlockerSlot), which keep them.
std::vector<std::string> LineupListEntries(Game& game, int slot, PlatoonSide side, int platoon);

// The strengths of an offensive and a defensive platoon ("Run:52  Pass:61 ",
// "Run:48  Pass:55  Rush:40 "): the platoons rated by the line-up filler with its fill
// switched off, so nothing is placed.
struct PlatoonStrengths {
  std::string offense;
  std::string defense;
};
PlatoonStrengths RatePlatoonStrengths(Game& game, const RulesState& rules, Random& rng, int slot, int offensePlatoon,
                                      int defensePlatoon);

// Whether this machine may change the line-ups of `slot`: not the opponent's slot in a
// network game, and (when `hurryUpCounts`) not while the hurry-up offence is in force.
bool LineupEditAllowed(const Game& game, int slot, bool hurryUpCounts);

// The checks before a placement, in order. `place` is the list entry 1..11.
enum class PlacementVerdict {
  Ignored,        // the network or hurry-up guard: nothing happens, nothing is said
  NeedPlatoon,    // "You must highlight a specific platoon!"
  NotAvailable,   // "<name> is not available.", title "Illegal Substitution"
  NoPlayer,       // "You must highlight a player to enter in the current lineup.", title "Lineup Changes"
  OutOfPosition,  // ask "Use <name> out of position?", title "Player Out Of Position!"
  Fits,
};
struct PlacementCheck {
  PlacementVerdict verdict = PlacementVerdict::Fits;
  std::string text;
  std::string title;
};
PlacementCheck CheckPlacement(const Game& game, int slot, PlatoonSide side, int platoon, int place, int player);

// Puts `player` into `place` of the platoon, or into job `place`, as the checks allowed, and
// rebuilds the line-ups.
void PlacePlayer(Game& game, int slot, PlatoonSide side, int platoon, int place, int player);

// "&Autofill Lineups": every empty place and job filled, when the slot holds at least 20
// player entries; else the refusal's text. Nothing at all when the network guard says no.
inline constexpr const char* kAutofillRefusal = "You must have at least 20 players to use autofill!";
std::optional<std::string> AutofillLineups(Game& game, const RulesState& rules, Random& rng, int slot);

// "&Erase Lineups": every place of the fourteen platoons and every job of the slot emptied;
// outside a game the players' job marks too. Nothing when the network guard says no.
void EraseLineups(Game& game, int slot);

}  // namespace tolvane
