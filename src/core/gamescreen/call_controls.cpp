/*
 * Applies the coach's choices in the call window to the game state and keeps choices that exclude
 * each other apart. Each handler first changes the calls, the formation or the platoon, then
 * recomputes what depends on it, and only then redraws, so the display shows settled values.
 * Drawing is skipped when the game is not shown, while the state changes all the same. The list
 * positions and codes used here must agree with the enums and the typed option keys.
 */
#include "core/gamescreen/call_controls.hpp"

#include <algorithm>

#include "core/coach/lineups.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_options.hpp"
#include "core/gamescreen/play_calling.hpp"

namespace tolvane {

namespace {

// The switch behind an option box, of the calls or of a look at them.
template <class C>
auto& OptionFlag(C& c, CallOption option) {
  // As a template it accepts constant and changeable calls alike, so reading and setting an option
  // share one mapping from option to switch.
  switch (option) {
    case CallOption::RunSafe: return c.RunSafeOption;
    case CallOption::Motion: return c.MotionOption;
    case CallOption::PlayFake: return c.PlayFakeOption;
    case CallOption::Rollout: return c.RolloutOption;
    case CallOption::Shotgun: return c.ShotgunOption;
    case CallOption::RunCounter: return c.RunCounterOption;
    case CallOption::NoScramble: return c.NoScrambleOption;
    case CallOption::HeadOutOfBounds: return c.HeadOutOfBoundsOption;
    case CallOption::StayInBounds: return c.StayInBoundsOption;
    case CallOption::MaxProtect: return c.MaxProtectOption;
    case CallOption::NoDumpOff: return c.NoDumpOffOption;
  }
  return c.MotionOption;
}

void RedrawOffense(Game& state, GameDisplay& display) {
  if (!Shown(state)) return;
  display.DrawOffenseFormation(state);
  UpdateGameDisplay(state, display);
}

void ShowOptions(Game& state, GameDisplay& display) {
  if (Shown(state)) display.ShowPlayOptions(state);
}

// Positions in SpecialFormationItems; reordering that list means changing these too.
constexpr int kIFormation = 1;
constexpr int kEmptyBackfield = 2;

}  // namespace

// ---- Offensive options ----

std::string CallOptionCaption(CallOption option) {
  switch (option) {
    case CallOption::RunSafe: return "00 Run Safe";
    case CallOption::Motion: return "01 Motion";
    case CallOption::PlayFake: return "02 Play Action";
    case CallOption::Rollout: return "03 QB Rollout";
    case CallOption::Shotgun: return "04 Shotgun";
    case CallOption::RunCounter: return "05 Run Counter";
    case CallOption::NoScramble: return "06 No Scramble";
    case CallOption::HeadOutOfBounds: return "07 Head OB";
    case CallOption::StayInBounds: return "08 Stay In";
    case CallOption::MaxProtect: return "09 Max Protect";
    case CallOption::NoDumpOff: return "No Dump-Off";
  }
  return {};
}

bool CallOptionOn(const Calls& calls, CallOption option) { return OptionFlag(calls, option); }

// Stores the switch first, then clears whatever cannot stand beside it. Only switching on clears
// others: turning an option off never turns its counterpart on.
void SetCallOption(Game& state, GameDisplay& display, CallOption option, bool on) {
  Calls& c = state.calls;
  OptionFlag(c, option) = on;
  using O = CallOption;
  switch (option) {
    case O::PlayFake:
      if (on) c.RunCounterOption = false;
      break;
    case O::RunCounter:
      if (on) c.PlayFakeOption = false;
      break;
    // The two sideline orders contradict each other, so the newer one wins.
    case O::HeadOutOfBounds:
      if (on) c.StayInBoundsOption = false;
      break;
    case O::StayInBounds:
      if (on) c.HeadOutOfBoundsOption = false;
      break;
    case O::Rollout:
      // As the typed option "03": a rollout is no run counter.
      if (on) c.RunCounterOption = false;
      break;
    case O::Shotgun:
      // No I-formation from the shotgun.
      if (on && state.situation.SpecialFormation == kIFormation) state.situation.SpecialFormation = 0;
      // Redrawn when switched off as well, since the formation picture is affected both ways.
      RedrawOffense(state, display);
      break;
    default: break;
  }
  ShowOptions(state, display);
}

void ToggleStrongSide(Game& state, GameDisplay& display) {
  FieldSide& side = state.calls.StrongSide;
  side = side == FieldSide::Left ? FieldSide::Right : FieldSide::Left;
  RedrawOffense(state, display);
}

// ---- Formations and split backs ----

const std::vector<std::string>& SpecialFormationItems() {
  // The position is the value kept in SpecialFormation, with 0 the standard formation.
  static const std::vector<std::string> items = {" Standard Formation", " I-Formation", " Empty Backfield",
                                                 " Trips Left",         " Trips Right", " Single Wing"};
  return items;
}

// Accepts any number by clamping it to the list, then checks the one formation with a condition.
// The returned choice carries the formation really in force, plus a text for the list only when
// the wish was refused.
FormationChoice ChooseFormation(Game& state, GameDisplay& display, int formation) {
  Situation& s = state.situation;
  Calls& c = state.calls;
  FormationChoice choice;
  s.SpecialFormation = std::clamp(formation, 0, static_cast<int>(SpecialFormationItems().size()) - 1);
  if (s.SpecialFormation == kIFormation) {
    // The count must fit the present lineup before it is used below.
    CountOffensePersonnel(state);
    // Backs split wide do not stand in the backfield. Three backs with one wide leave 2, and the
    // I-formation is allowed; two backs with one wide leave 1, and it is refused.
    const int backsInBackfield = state.flow.RunningBackCount - c.RbWideFlags[1] - c.RbWideFlags[2];
    if (backsInBackfield != 2) {
      s.SpecialFormation = 0;
      choice.listText = "Standard Formation";
    } else {
      // Counterpart of the rule in SetCallOption: I-formation and shotgun exclude each other,
      // whichever is chosen last.
      c.ShotgunOption = false;
    }
  }
  choice.formation = s.SpecialFormation;
  RedrawOffense(state, display);
  ShowOptions(state, display);
  return choice;
}

// Splitting a back wide always returns the offence to the standard formation. Bringing one back in
// ends only the I-formation and the empty backfield, whose number of backs no longer fits; trips
// and the single wing stay.
FormationChoice SetBackSplitWide(Game& state, GameDisplay& display, int back, bool wide) {
  Situation& s = state.situation;
  FormationChoice choice;
  if (back == 1 || back == 2) {
    state.calls.RbWideFlags[back] = wide ? 1 : 0;
    if (wide) s.SpecialFormation = 0;
  }
  if (s.SpecialFormation == kEmptyBackfield || s.SpecialFormation == kIFormation) {
    s.SpecialFormation = 0;
    // Reached only when no valid back was just split wide, because that has already set the
    // formation to 0.
    choice.listText = "None";
  }
  choice.formation = s.SpecialFormation;
  RedrawOffense(state, display);
  ShowOptions(state, display);
  return choice;
}

// ---- Defensive settings ----

const std::vector<std::string>& DefenseSettingCaptions(DefenseSetting setting) {
  // Each list follows the values of its enum, since ChooseDefenseSetting turns a position straight
  // into a value.
  static const std::vector<std::string> line = {"91 Normal", "92 Inside", "93 Outside", "94 Left (Run-R)",
                                                "95 Right (Run-L)"};
  static const std::vector<std::string> style = {"00 Normal", "08 Aggressive", "09 Conservative"};
  static const std::vector<std::string> coverage = {"01 Zone", "02 Man"};
  static const std::vector<std::string> depth = {"03 Normal", "04 Tight", "05 Short", "06 Deep", "07 V.Deep"};
  static const std::vector<std::string> spread = {"96 Normal", "97 Out", "98 Inside"};
  switch (setting) {
    case DefenseSetting::Line: return line;
    case DefenseSetting::Style: return style;
    case DefenseSetting::Coverage: return coverage;
    case DefenseSetting::Depth: return depth;
    case DefenseSetting::Spread: return spread;
  }
  return line;
}

// Positions count from 1: "05 Short" is the third depth, so value 2. A position outside the
// setting's own list is ignored, which keeps the casts below within the captions given.
void ChooseDefenseSetting(Game& state, GameDisplay& display, DefenseSetting setting, int index) {
  if (index < 1 || index > static_cast<int>(DefenseSettingCaptions(setting).size())) return;
  // The buttons come in the order of the setting's values.
  const int value = index - 1;
  Calls& c = state.calls;
  switch (setting) {
    case DefenseSetting::Line: c.LineShading = static_cast<Shade>(value); break;
    case DefenseSetting::Style: c.DefenseStyle = static_cast<Aggression>(value); break;
    case DefenseSetting::Coverage: c.CoverageType = static_cast<Coverage>(value); break;
    case DefenseSetting::Depth: c.CoverageDepth = static_cast<CoverDepth>(value); break;
    case DefenseSetting::Spread: c.PassSpread = static_cast<Spread>(value); break;
  }
  // Only these two settings call for a new picture of the defence; the others just change the
  // call.
  if ((setting == DefenseSetting::Depth || setting == DefenseSetting::Spread) && Shown(state))
    display.DrawDefenseFormation(state);
}

// The reverse of ChooseDefenseSetting, so a stored value of 0 selects the first button.
int DefenseSettingIndex(const Calls& calls, DefenseSetting setting) {
  switch (setting) {
    case DefenseSetting::Line: return static_cast<int>(calls.LineShading) + 1;
    case DefenseSetting::Style: return static_cast<int>(calls.DefenseStyle) + 1;
    case DefenseSetting::Coverage: return static_cast<int>(calls.CoverageType) + 1;
    case DefenseSetting::Depth: return static_cast<int>(calls.CoverageDepth) + 1;
    case DefenseSetting::Spread: return static_cast<int>(calls.PassSpread) + 1;
  }
  return 0;
}

const std::vector<std::string>& PassSpreadItems() {
  static const std::vector<std::string> items = {"96 Normal", "97 Cover-Out", "98 Cover-In", "99 Swap CBs"};
  return items;
}

// Reuses the typed-key handling instead of repeating its rules: the entry becomes the code 196 to
// 199, so "97 Cover-Out", entry 1, is handled as 197.
void ChoosePassSpreadItem(Game& state, GameDisplay& display, int entry) {
  if (entry < 0 || entry > 3 || !IsDefensePhase(state.situation.PlayCallMode)) return;
  Situation& s = state.situation;
  const int before = s.PlayChoice;
  s.PlayChoice = 196 + entry;
  ApplyOptionKey(state, display);
  // PlayChoice only carried the code, so the value it held before is put back.
  s.PlayChoice = before;
  if (Shown(state)) display.DrawDefenseFormation(state);
}

// The flag belongs to the defending slot, and a second call undoes the first.
void SwapCornerbacks(Game& state, GameDisplay& display) {
  const int d = state.situation.DefenseSlot;
  if (!ValidSlot(d)) return;
  Byte& flag = state.calls.SwapCornersFlags[d];
  flag = flag == 1 ? 0 : 1;
  // The assignments must follow the changed flag before either side is drawn.
  AssignPassCoverage(state);
  if (Shown(state)) {
    display.DrawDefenseFormation(state);
    display.DrawOffenseFormation(state);
  }
}

// ---- Spy and blitzers ----

void ChooseSpy(Game& state, int entry) {
  const int d = state.situation.DefenseSlot;
  if (!ValidSlot(d)) return;
  const int spy = entry >= 1 && entry <= 11 ? state.flow.QBSpyCandidates(d, entry) : 0;
  state.calls.QBSpies[d] = spy;
  state.flow.QBSpySelected = spy == 0 ? 0 : entry;
}

void ToggleBlitzCandidate(Game& state, int k) {
  if (k < 1 || k > 8) return;
  GameFlow& f = state.flow;
  Calls& c = state.calls;
  // Candidates stand one after another in the defence's lineup: with the first at place 5, k = 3
  // means place 7. The player is looked up anew on each toggle, so unticking must happen under the
  // same lineup as ticking.
  const int player = DefensePlayerAt(state, f.FirstBlitzSlot + k - 1);
  if (f.BlitzCandidateChecks[k] == 1) {
    f.BlitzCandidateChecks[k] = 0;
    // The count moves with the tick even when the place holds no valid player, so ticks and count
    // stay in step; only the player's own mark needs a valid number.
    --c.BlitzerCount;
    if (ValidPlayer(player)) c.BlitzingPlayers[player] = 0;
  } else {
    f.BlitzCandidateChecks[k] = 1;
    ++c.BlitzerCount;
    if (ValidPlayer(player)) c.BlitzingPlayers[player] = 1;
  }
}

// ---- Platoons ----

const std::vector<std::string>& OffensePlatoonNames() {
  static const std::vector<std::string> names = {"Basic 1", "Basic 2", "Basic 3", "Pass 1", "Pass 2", "Run 1", "Run 2"};
  return names;
}

const std::vector<std::string>& DefensePlatoonNames() {
  static const std::vector<std::string> names = {"Basic 1", "Basic 2", "Nickel", "Dime", "Quarter", "Run 1", "Run 2"};
  return names;
}

// Numbers the names from 1, as ChoosePlatoon expects them: the first basic platoon becomes
// "P1-Basic 1".
std::vector<std::string> PlatoonListItems(bool offense) {
  const std::vector<std::string>& names = offense ? OffensePlatoonNames() : DefensePlatoonNames();
  std::vector<std::string> items;
  for (std::size_t k = 0; k < names.size(); ++k) items.push_back("P" + std::to_string(k + 1) + "-" + names[k]);
  return items;
}

std::array<std::string, 15> DefenseButtonCaptions(const Game& state) {
  const int d = state.situation.DefenseSlot;
  // Without a valid defence or blitzer the name is empty, so buttons 8 and 9 end after "Blitz ".
  auto shortName = [&](int player) {
    return ValidSlot(d) && ValidPlayer(player) ? Trim(state.teamSlots.Players(d, player).ShortName) : std::string();
  };
  return {"1 Basic",
          "2 Basic + Key",
          "3 Basic + Double",
          "4 Run",
          "5 Pass",
          "6 Goal Line",
          "7 Prevent",
          "8 Basic - Blitz " + shortName(state.calls.BestBlitzer),
          "9 Basic - Blitz " + shortName(state.calls.SecondBlitzer),
          "045 Pass - Tight",
          "055 Pass - Short",
          "065 Pass - Deep",
          "075 Pass - Very Deep",
          "924 Run - Inside",
          "934 Run - Outside"};
}

// The opening kickoff is tested only here; direct callers of ChoosePlatoon pass by this check.
PlatoonOutcome PlatoonListClicked(Game& state, const RulesState& rules, Random& rng, GameDisplay& display,
                                  int platoon) {
  if (AtOpeningKickoff(state, rules)) return PlatoonOutcome::Ignored;
  return ChoosePlatoon(state, rules, rng, display, platoon);
}

// Works on whichever side is calling now and reports whether the platoon was new. Numbers out of
// range and phases that are neither offence nor defence change nothing.
PlatoonOutcome ChoosePlatoon(Game& state, const RulesState& rules, Random& rng, GameDisplay& display, int platoon) {
  if (platoon < 1 || platoon > kLineups) return PlatoonOutcome::Ignored;
  Situation& s = state.situation;
  const PlayPhase& phase = s.PlayCallMode;
  if (IsOffensePhase(phase)) {
    // The same platoon again leaves the offence untouched, without refilling or redrawing.
    if (s.OffenseLineupNumber == platoon) return PlatoonOutcome::Unchanged;
    // Stored before the refill, because FillLineups is handed the slot but not the platoon number.
    s.OffenseLineupNumber = platoon;
    FillLineups(state, rules, rng, s.OffenseSlot);
    // The new receivers need fresh coverage and a fresh count before the drawings and play options
    // below use them.
    AssignPassCoverage(state);
    CountOffensePersonnel(state);
    if (Shown(state)) {
      display.DrawDefenseFormation(state);
      display.DrawOffenseFormation(state);
    }
    SetupPlayOptions(state, display);
    UpdateGameDisplay(state, display, true);
    return PlatoonOutcome::Changed;
  }
  if (!IsDefensePhase(phase)) return PlatoonOutcome::Ignored;
  // Compared before the number is overwritten; it decides below on refilling and redrawing.
  const bool changed = s.DefenseLineupNumber != platoon;
  s.DefenseLineupNumber = platoon;
  if (changed) {
    FillLineups(state, rules, rng, s.DefenseSlot);
    AssignPassCoverage(state);
    CountOffensePersonnel(state);  // the filler's rating counted the other side's backs
  }
  // The blitz candidates, the blitz calls' names and the spy list follow the platoon, even
  // when it stays the same.
  ListBlitzers(state);
  FindBestBlitzers(state);
  ListQBSpies(state);
  if (changed && Shown(state)) {
    display.DrawDefenseFormation(state);
    UpdateGameDisplay(state, display);
  }
  // Shown even for an unchanged platoon, since the lists above were rebuilt in either case.
  ShowOptions(state, display);
  return changed ? PlatoonOutcome::Changed : PlatoonOutcome::Unchanged;
}

}  // namespace tolvane
