#pragma once
// The controls around the call on the game window, without the window: the offensive option
// boxes and the boxes each one clears, strong side, special formations and split backs,
// the defensive settings, the quarterback spy, the blitz candidates and the platoon lists.
// Each routine changes the calls of the play about to run and redraws what the window shows
// on the display it is given.

#include <array>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

// ---- Offensive options ----

enum class CallOption {
  RunSafe, Motion, PlayFake, Rollout, Shotgun, RunCounter, NoScramble, HeadOutOfBounds, StayInBounds, MaxProtect,
  NoDumpOff
};
inline constexpr int kCallOptions = 11;

// The caption of an option box ("00 Run Safe", "02 Play Action", "No Dump-Off").
std::string CallOptionCaption(CallOption option);
bool CallOptionOn(const Calls& calls, CallOption option);

// A box checked or unchecked, with what it clears: the play fake and the run counter clear
// each other, as do heading out of bounds and staying in; switching the rollout on clears
// the run counter; the shotgun turns an I-formation back into the standard formation.
void SetCallOption(Game& state, GameDisplay& display, CallOption option, bool on);

// "Strong L/R": the strong side flips.
void ToggleStrongSide(Game& state, GameDisplay& display);

// The special formations in list order (0 standard .. 5 single wing).
const std::vector<std::string>& SpecialFormationItems();

// What the formation list shows after a choice: the formation in force and, when the
// choice was refused or fell back, the text the list takes.
struct FormationChoice {
  int formation = 0;
  std::string listText;  // empty: the list keeps its selection
};
// A formation chosen from the list. The I-formation needs exactly two backs of the platoon
// in the backfield; refused, the formation stays standard.
FormationChoice ChooseFormation(Game& state, GameDisplay& display, int formation);
// A split-back box (1..2) checked or unchecked; an empty backfield or an I-formation that
// no longer has its backs falls back to the standard formation.
FormationChoice SetBackSplitWide(Game& state, GameDisplay& display, int back, bool wide);

// ---- Defensive settings ----

enum class DefenseSetting { Line, Style, Coverage, Depth, Spread };
// The option buttons of each setting, one per value in the order of the values ("91 Normal"
// .. "95 Right (Run-L)" for Shade::Normal .. Shade::Right).
const std::vector<std::string>& DefenseSettingCaptions(DefenseSetting setting);
// Button `index` (1-based) of a setting chosen; a new depth or spread is drawn on `display`
// when the game is shown.
void ChooseDefenseSetting(Game& state, GameDisplay& display, DefenseSetting setting, int index);
// The button of a setting that the current calls select (1-based).
int DefenseSettingIndex(const Calls& calls, DefenseSetting setting);

// "96 Normal", "97 Cover-Out", "98 Cover-In", "99 Swap CBs": entry 0..3 of the spread list.
const std::vector<std::string>& PassSpreadItems();
void ChoosePassSpreadItem(Game& state, GameDisplay& display, int entry);
// "Swap CB's": the defence's cornerbacks change their men.
void SwapCornerbacks(Game& state, GameDisplay& display);

// ---- Quarterback spy and blitzers ----

// The spy list itself is ListQBSpies (core/game/play_options.hpp).
// Entry `entry` of the spy list chosen (0 "None").
void ChooseSpy(Game& state, int entry);

// Blitz candidate k (1..8) toggled: what the candidate checks hold decides, not the box.
void ToggleBlitzCandidate(Game& state, int k);

// ---- Platoons ----

// "Basic 1" .. "Run 2" and "Basic 1", "Basic 2", "Nickel" .. "Run 2".
const std::vector<std::string>& OffensePlatoonNames();
const std::vector<std::string>& DefensePlatoonNames();
// The platoon list entries with their typed codes ("P1-Basic 1").
std::vector<std::string> PlatoonListItems(bool offense);

// The defence buttons after a platoon choice: "1 Basic" .. "934 Run - Outside", the blitz
// calls naming the best and second blitzers.
std::array<std::string, 15> DefenseButtonCaptions(const Game& state);

enum class PlatoonOutcome { Ignored, Unchanged, Changed };
// Platoon n (1..7) chosen for the side calling now (a typed "P3" comes here too). Ignored
// outside the offence's and defence's calls. A new platoon is filled, paired in coverage and
// redrawn; the defence rebuilds its blitz candidates and spy list even for the same one. The
// platoon is filled by the league's rules, drawing from `rng`.
PlatoonOutcome ChoosePlatoon(Game& state, const RulesState& rules, Random& rng, GameDisplay& display, int platoon);
// A platoon list clicked: ChoosePlatoon, except at the opening kickoff of the game.
PlatoonOutcome PlatoonListClicked(Game& state, const RulesState& rules, Random& rng, GameDisplay& display,
                                  int platoon);

}  // namespace tolvane
