/*
 * Turns picks from lists into one imagined snap and returns the odds that the game's formulas give
 * it. Some choosers write straight into the board's private state; others keep an index that
 * Analyse applies later. Slot 1 is the offence and slot 2 the defence throughout. A team must be
 * loaded before the places of a platoon name players, and a new platoon drops the picks that hung
 * on the old one. Analyse checks the snap in steps, leaves with an invalid grid at the first
 * conflict, and otherwise works out run or pass odds.
 */
#include "core/gamescreen/play_analysis.hpp"

#include <algorithm>
#include <optional>

#include "core/coach/lineups.hpp"
#include "core/coach/platoon_ratings.hpp"
#include "core/data/lineups.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/scratch_state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/pass_resolution.hpp"
#include "core/game/personnel.hpp"
#include "core/game/play_options.hpp"
#include "core/game/run_resolution.hpp"
#include "core/resolution/pass_outcome.hpp"
#include "core/resolution/run_formula.hpp"

namespace tolvane {

namespace {

// One row of the offence list: the text shown and what picking it sets. ChooseOffenseCall skips
// the first three characters of the text when it matches, so a row needs a two-digit number and a
// space in front of its name.
struct OffenseItem {
  const char* text;
  OffenseCall call;
  std::optional<Route> route;  // none: the route stays as it is
  FieldSide side;
};

// In the order the board lists them.
const OffenseItem kOffenseItems[] = {
    {"11 Dive", OffenseCall::Dive, std::nullopt, FieldSide::None},
    {"12 Draw", OffenseCall::Draw, std::nullopt, FieldSide::None},
    {"13 Trap-L", OffenseCall::Trap, std::nullopt, FieldSide::Left},
    {"14 Trap-R", OffenseCall::Trap, std::nullopt, FieldSide::Right},
    {"15 Off Tackle-L", OffenseCall::OffTackle, std::nullopt, FieldSide::Left},
    {"16 Off Tackle-R", OffenseCall::OffTackle, std::nullopt, FieldSide::Right},
    {"21 Sweep-L", OffenseCall::Sweep, std::nullopt, FieldSide::Left},
    {"22 Sweep-R", OffenseCall::Sweep, std::nullopt, FieldSide::Right},
    {"23 Pitch-L", OffenseCall::Pitch, std::nullopt, FieldSide::Left},
    {"24 Pitch-R", OffenseCall::Pitch, std::nullopt, FieldSide::Right},
    {"25 Stretch", OffenseCall::Stretch, std::nullopt, FieldSide::None},
    {"26 QB Bootleg", OffenseCall::Bootleg, std::nullopt, FieldSide::None},
    {"31 Short Cross", OffenseCall::Short, Route::Cross, FieldSide::None},
    {"32 Short Slant", OffenseCall::Short, Route::Slant, FieldSide::None},
    {"33 Short Hitch", OffenseCall::Short, Route::Hitch, FieldSide::None},
    {"34 Short Out", OffenseCall::Short, Route::Out, FieldSide::None},
    {"35 Short Flat", OffenseCall::Short, Route::Flat, FieldSide::None},
    {"36 Screen", OffenseCall::Screen, std::nullopt, FieldSide::None},
    {"41 Medium Cross", OffenseCall::Medium, Route::Cross, FieldSide::None},
    {"42 Medium Slant", OffenseCall::Medium, Route::Slant, FieldSide::None},
    {"43 Medium Hitch", OffenseCall::Medium, Route::Hitch, FieldSide::None},
    {"44 Medium Out", OffenseCall::Medium, Route::Out, FieldSide::None},
    {"45 Medium Straight", OffenseCall::Medium, Route::Straight, FieldSide::None},
    {"51 Long Cross", OffenseCall::Long, Route::Cross, FieldSide::None},
    {"52 Long Slant", OffenseCall::Long, Route::Slant, FieldSide::None},
    {"53 Long Hitch", OffenseCall::Long, Route::Hitch, FieldSide::None},
    {"54 Long Out", OffenseCall::Long, Route::Out, FieldSide::None},
    {"55 Long Straight", OffenseCall::Long, Route::Straight, FieldSide::None},
    {"61 Bomb Post", OffenseCall::Bomb, Route::Post, FieldSide::None},
    {"62 Bomb Fly", OffenseCall::Bomb, Route::Fly, FieldSide::None},
    {"63 Hail Mary", OffenseCall::HailMary, std::nullopt, FieldSide::None},
    {"64 Flea Flicker", OffenseCall::FleaFlicker, std::nullopt, FieldSide::None},
    {"46 Medium Seam", OffenseCall::Medium, Route::Seam, FieldSide::None},
    {"47 Medium Isolate", OffenseCall::Medium, Route::Isolate, FieldSide::None},
    {"48 Corner Fade", OffenseCall::Medium, Route::Fade, FieldSide::None},
    {"70 End Around", OffenseCall::EndAround, std::nullopt, FieldSide::None},
    {"71 Reverse", OffenseCall::Reverse, std::nullopt, FieldSide::None},
    {"72 Over Top", OffenseCall::OverTop, std::nullopt, FieldSide::None},
    {"73 QB Kneel", OffenseCall::QbKneel, std::nullopt, FieldSide::None},
    {"74 Delay Draw", OffenseCall::DelayDraw, std::nullopt, FieldSide::None},
    {"75 Double Reverse", OffenseCall::DoubleReverse, std::nullopt, FieldSide::None},
    {"76 Trick Pass", OffenseCall::TrickPass, std::nullopt, FieldSide::None},
    // The option's pitch, as a game runs the option when it pitches.
    {"77 QB Option", OffenseCall::Pitch, std::nullopt, FieldSide::None},
    {"78 Shovel Pass", OffenseCall::Short, Route::Shovel, FieldSide::None},
    {"79 Hook & Ladder", OffenseCall::Medium, Route::Ladder, FieldSide::None},
};

// The defence list: the call, and whether a basic defence keys the runner or doubles a
// receiver chosen on the board.
struct DefenseItem {
  // The defaults describe a plain basic defence, which is also what Analyse uses when no defensive
  // call has been picked.
  DefensivePlay play = DefensivePlay::Basic;
  bool keys = false;
  bool doubles = false;
};
// Rows are found by index, so they must stay in step with AnalysisDefenseItems. Index 2, for
// example, is "Basic-Double" there and the row with doubles set here.
constexpr DefenseItem kDefenseItems[] = {{DefensivePlay::Basic},   {DefensivePlay::Basic, true},
                                         {DefensivePlay::Basic, false, true}, {DefensivePlay::Run},
                                         {DefensivePlay::Pass},    {DefensivePlay::GoalLine},
                                         {DefensivePlay::Prevent}};
// The settings in the order of their lists.
constexpr Shade kLines[] = {Shade::Normal, Shade::Inside, Shade::Outside, Shade::Left, Shade::Right};
// The position in each of these arrays is the list index the choosers receive, so a reordered list
// text needs the same change here. In kSpreads, for instance, index 1 is shown as "Outside" and
// stands for Spread::Out.
constexpr Aggression kStyles[] = {Aggression::Normal, Aggression::Aggressive, Aggression::Conservative};
constexpr Spread kSpreads[] = {Spread::Normal, Spread::Out, Spread::In};
constexpr CoverDepth kDepths[] = {CoverDepth::Normal, CoverDepth::Tight, CoverDepth::Short, CoverDepth::Deep,
                                  CoverDepth::VeryDeep};

// Entry `item` of a list; the first one for an item outside it.
template <class T, std::size_t N>
T Item(const T (&items)[N], int item) {
  // The fallback covers -1 as well as an index past the end, so a list without a selection gives
  // the "Normal" entry that heads each of the settings arrays.
  return items[item >= 0 && item < static_cast<int>(N) ? item : 0];
}

// The value is formatted as it comes, without scaling by 100 here, so callers pass a number that
// is already a percentage.
std::string Percent(double x, const char* pattern) { return PatternText(x, pattern) + "%"; }

}  // namespace

const std::vector<std::string>& AnalysisOffenseItems() {
  // Built once, on the first call, from the same rows that ChooseOffenseCall searches, so a listed
  // text is sure to find its row.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (const OffenseItem& i : kOffenseItems) v.emplace_back(i.text);
    return v;
  }();
  return items;
}
const std::vector<std::string>& AnalysisPrecipitationItems() {
  // ChoosePrecipitation takes the index in this list, and Analyse treats 1 to 3 as rain and 4 to 6
  // as snow, so the order carries meaning.
  static const std::vector<std::string> v = {"Clear",      "Light Rain", "Rain",      "Heavy Rain",
                                             "Light Snow", "Snow",       "Heavy Snow"};
  return v;
}
const std::vector<std::string>& AnalysisWindItems() {
  // ChooseWind reads the position and not the text: 0 is calm, 1 to 8 are the "+" entries and 9 to
  // 16 the "-" entries in the same order of strength.
  static const std::vector<std::string> v = {"Calm",    "+ 0-5",   "+ 0-10",  "+ 5-15",  "+ 10-20", "+ 15-25",
                                             "+ 20-30", "+ 30-40", "+ 40+",   "- 0-5",   "- 0-10",  "- 5-15",
                                             "- 10-20", "- 15-25", "- 20-30", "- 30-40", "- 40+"};
  return v;
}
const std::vector<std::string>& AnalysisDefenseItems() {
  static const std::vector<std::string> v = {"Basic", "Basic-Key", "Basic-Double", "Run",
                                             "Pass",  "Goal Line", "Prevent"};
  return v;
}
const std::vector<std::string>& AnalysisOffensePlatoons() {
  // Platoon numbers start at 1, so entry 0 of this list is platoon 1 for ChooseOffensePlatoon. The
  // defensive list below is numbered the same way.
  static const std::vector<std::string> v = {"Basic 1", "Basic 2", "Basic 3", "Pass 1", "Pass 2", "Run 1", "Run 2"};
  return v;
}
const std::vector<std::string>& AnalysisDefensePlatoons() {
  // The order matters to Analyse, which refuses some calls by platoon number: 3 to 5 are "Nickel",
  // "Dime" and "Quarter", and 6 and 7 are the run platoons.
  static const std::vector<std::string> v = {"Basic 1", "Basic 2", "Nickel", "Dime", "Quarter", "Run 1", "Run 2"};
  return v;
}
const std::vector<std::string>& AnalysisFormationItems() {
  static const std::vector<std::string> v = {" Standard Formation", " I-Formation", " Empty Backfield",
                                             " Trips Left",         " Trips Right", " Single Wing"};
  return v;
}
const std::vector<std::string>& AnalysisLineItems() {
  static const std::vector<std::string> v = {"Normal", "Inside", "Outside", "Slant Left", "Slant Right"};
  return v;
}
const std::vector<std::string>& AnalysisStyleItems() {
  static const std::vector<std::string> v = {"Normal", "Aggressive", "Conservative"};
  return v;
}
const std::vector<std::string>& AnalysisSpreadItems() {
  static const std::vector<std::string> v = {"Normal", "Outside", "Inside"};
  return v;
}
const std::vector<std::string>& AnalysisDepthItems() {
  static const std::vector<std::string> v = {"Normal", "Tight", "Short", "Deep", "Very Deep"};
  return v;
}

// Returns team numbers and not names, so a list row can be turned back into a team. With "Denver"
// as team 1, a blank team 2 and "Boston" as team 3, the scan collects {1, 3} and the sort swaps
// them to {3, 1}.
std::vector<int> AnalysisTeamOrder(const LeagueTables& league) {
  std::vector<int> order;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!Trim(league.TeamCities[n]).empty()) order.push_back(n);
  for (std::size_t k = 0; k < order.size(); ++k)
    for (std::size_t i = k + 1; i < order.size(); ++i)
      if (league.TeamCities[order[k]] > league.TeamCities[order[i]]) std::swap(order[k], order[i]);
  return order;
}

// Sets up a neutral snap before a team is loaded: offence in slot 1, defence in slot 2, zone
// coverage, calm wind and 80 yards to go.
PlayAnalysisBoard::PlayAnalysisBoard(const League& program) : state_(ScratchStateFor(program)) {
  ProgramState& st = *state_;
  st.switches.GameInProgress = false;
  Situation& s = st.situation;
  s.OffenseSlot = 1;
  s.DefenseSlot = 2;
  // Lineup number 0 means that no platoon is chosen. OffenseAt and DefenseAt then answer 0 for
  // every place instead of reading a lineup.
  s.OffenseLineupNumber = s.DefenseLineupNumber = 0;
  s.SpecialFormation = 0;
  s.PlayCount = 0;
  s.YardsToGoal = 80;
  Calls& c = st.calls;
  c.DefenseStyle = Aggression::Normal;
  c.DefenseCall = DefensivePlay::Basic;
  c.LineShading = Shade::Normal;
  c.CoverageType = Coverage::Zone;
  c.PassSpread = Spread::Normal;
  c.CoverageDepth = CoverDepth::Normal;
  c.StrongSide = FieldSide::Right;
  st.weather.Temperature = temperature_;
  st.weather.WindSpeed = 0;
  // Goes through the chooser so that call, side, passer and play kind are set together. It comes
  // last because the chooser reads the lineup number, which has to be 0 by then.
  ChooseOffenseCall(kOffenseItems[0].text);
}

// Gives the player number in slot 1 at a place of the chosen platoon. 0 stands for nobody and is
// also the answer for a platoon or place out of range, so callers test for 0 before they look up a
// player.
int PlayAnalysisBoard::OffenseAt(int place) const {
  const int platoon = state_->situation.OffenseLineupNumber;
  if (platoon < 1 || platoon > kLineups || place < 1 || place > kLineupPlaces) return 0;
  return state_->teamSlots.OffenseLineups(platoon, place, 1);
}

int PlayAnalysisBoard::DefenseAt(int place) const {
  const int platoon = state_->situation.DefenseLineupNumber;
  if (platoon < 1 || platoon > kLineups || place < 1 || place > kLineupPlaces) return 0;
  return state_->teamSlots.DefenseLineups(platoon, place, 2);
}

// The order is fixed: the roster must be loaded before lineups can be built from it, and
// FillLineups then works on the lineups that were built.
void PlayAnalysisBoard::LoadSlot(int slot, int teamNumber) {
  SlotState& ts = state_->teamSlots;
  ts.SlotTeamNumbers[slot] = teamNumber;
  LoadTeam(*state_, *state_, slot, teamNumber);
  BuildLineups(*state_, slot);
  FillLineups(*state_, state_->rules, state_->rng, slot);
}

void PlayAnalysisBoard::ChooseOffenseTeam(int teamNumber) {
  // A number out of range, 0 included, leaves the team already in the slot and its platoon
  // untouched.
  if (teamNumber < 1 || teamNumber > kMaxTeams) return;
  LoadSlot(1, teamNumber);
  // Has to follow LoadSlot, because ChooseOffensePlatoon does nothing while slot 1 has no team
  // number.
  ChooseOffensePlatoon(1);
}

void PlayAnalysisBoard::ChooseDefenseTeam(int teamNumber) {
  if (teamNumber < 1 || teamNumber > kMaxTeams) return;
  LoadSlot(2, teamNumber);
  ChooseDefensePlatoon(1);
}

// The ball carrier is stored as a player number and the key and double picks as places. Both would
// point at the wrong man in another platoon, so all of them are dropped here.
void PlayAnalysisBoard::ChooseOffensePlatoon(int platoon) {
  if (state_->teamSlots.SlotTeamNumbers[1] == 0 || platoon < 1 || platoon > kLineups) return;
  state_->situation.OffenseLineupNumber = platoon;
  state_->calls.BallCarrier = 0;
  keyItem_ = 0;
  doubleItems_ = {0, 0};
  // Needs the new lineup number set above, since it finds the backs through OffenseAt.
  RebuildRbWide();
  CountOffensePersonnel(*state_);
}

// Works without a defensive team too: the number is kept, and the blitz boxes come out hidden.
void PlayAnalysisBoard::ChooseDefensePlatoon(int platoon) {
  if (platoon < 1 || platoon > kLineups) return;
  state_->situation.DefenseLineupNumber = platoon;
  RebuildBlitzBoxes();
}

void PlayAnalysisBoard::ChooseBallCarrier(int place) {
  // The place is turned into a player number at once. Place 0, an empty place or one above 6 gives
  // 0, and Analyse refuses a snap with carrier 0.
  state_->calls.BallCarrier = place >= 1 && place <= 6 ? OffenseAt(place) : 0;
}

// Finds the row by its name without the leading number and without regard to case, so "11 Dive" is
// looked up as "DIVE". An empty return means either that the call was taken or that nothing
// matched, in which case the call in force stays.
std::string PlayAnalysisBoard::ChooseOffenseCall(const std::string& item) {
  Calls& c = state_->calls;
  // A text of three characters or fewer has no name part. Its key is empty and matches no row, and
  // the length test keeps substr from starting past the end.
  const std::string key = item.size() > 3 ? UpperCase(item.substr(3)) : std::string{};
  for (const OffenseItem& i : kOffenseItems) {
    if (UpperCase(std::string(i.text).substr(3)) != key) continue;
    // This test comes before the first assignment, so a refused fade leaves the call, route and
    // side as they were. At 20 yards it is still refused; 19 is the first distance that passes.
    if (i.route == Route::Fade && state_->situation.YardsToGoal >= 20) return kFadeMessage;
    c.PlayCall = i.call;
    // A row without a route keeps the previous one: "36 Screen" picked after "32 Short Slant"
    // leaves Route::Slant in place.
    if (i.route) c.PassRoute = *i.route;
    c.RunSide = i.side;
    // The text has to be compared because this row shares OffenseCall::Pitch with "23 Pitch-L" and
    // "24 Pitch-R", so the call alone could not tell them apart.
    c.QbOptionPlay = std::string_view(i.text) == "77 QB Option";
    c.Passer = OffenseAt(6);
    // PlayKind picks the branch in Analyse: 1 leads to the run odds and 2 to the pass odds.
    c.PlayKind = IsOneOf(c.PlayCall, {OffenseCall::Dive, OffenseCall::Draw, OffenseCall::Trap, OffenseCall::OffTackle,
                                      OffenseCall::Sweep, OffenseCall::Pitch, OffenseCall::Bootleg, OffenseCall::OverTop})
                     ? 1
                     : 2;
    return {};
  }
  return {};
}

// A new call starts without a key or doubles, so a pick made for the previous call cannot carry
// over. Index -1 means no selection and counts as a basic defence.
void PlayAnalysisBoard::ChooseDefenseCall(int item) {
  defenseItem_ = item;
  Calls& c = state_->calls;
  c.DefenseCall = item >= 0 ? Item(kDefenseItems, item).play : DefensivePlay::Basic;
  keyItem_ = 0;
  doubleItems_ = {0, 0};
  c.DoubledReceivers = {};
  // Index 1 is "Basic-Key" and index 3 is "Run", the two calls for which Analyse looks at the key
  // pick.
  keyEnabled_ = item == 1 || item == 3;
  doublesEnabled_ = item == 2;
  if (item == 2) ChooseCoverage(true);
}

// Ignored until there is an offensive team, since doubles name its receivers. A change in either
// direction drops the double picks, and zone also closes their lists, because Analyse applies
// doubles in man coverage only.
void PlayAnalysisBoard::ChooseCoverage(bool man) {
  if (state_->teamSlots.SlotTeamNumbers[1] == 0) return;
  Calls& c = state_->calls;
  doubleItems_ = {0, 0};
  if (man) {
    c.CoverageType = Coverage::Man;
    doublesEnabled_ = true;
  } else {
    c.CoverageType = Coverage::Zone;
    doublesEnabled_ = false;
    c.DoubledReceivers = {};
    c.KeyedPlayer = 0;
  }
}

void PlayAnalysisBoard::ChooseDepth(int item) { state_->calls.CoverageDepth = Item(kDepths, item); }
void PlayAnalysisBoard::ChooseSpread(int item) { state_->calls.PassSpread = Item(kSpreads, item); }
void PlayAnalysisBoard::ChooseLine(int item) { state_->calls.LineShading = Item(kLines, item); }
// Only the index is kept here. Analyse turns it into a style, as it turns the key and double picks
// below into players.
void PlayAnalysisBoard::ChooseStyle(int item) { styleItem_ = std::clamp(item, 0, 2); }
void PlayAnalysisBoard::ChooseKey(int item) { keyItem_ = std::clamp(item, 0, 7); }
void PlayAnalysisBoard::ChooseDouble(int which, int item) {
  if (which >= 1 && which <= 2) doubleItems_[which - 1] = std::clamp(item, 0, 6);
}

// Both halves of the list map to speeds 3 to 10, and the sign is kept apart. Item 5 gives 5 + 2 =
// 7 at the back, and item 13 gives 13 - 6 = 7 against. Calm sets the speed to 0 and leaves the
// sign as it was.
void PlayAnalysisBoard::ChooseWind(int item) {
  if (item <= 0 || item > 16) {
    state_->weather.WindSpeed = 0;
  } else if (item <= 8) {
    state_->weather.WindSpeed = item + 2;
    windSign_ = WindSide::AtBack;
  } else {
    state_->weather.WindSpeed = item - 6;
    windSign_ = WindSide::Against;
  }
}

void PlayAnalysisBoard::ChooseYardsToGoal(int yards) { state_->situation.YardsToGoal = std::clamp(yards, 1, 80); }
void PlayAnalysisBoard::ChooseTemperature(int degrees) {
  // Kept in the board and copied to the weather by Analyse, where it is also checked against rain
  // and snow.
  temperature_ = std::clamp(degrees, kAnalysisLowestTemperature, kAnalysisHighestTemperature);
}
void PlayAnalysisBoard::ChoosePrecipitation(int item) { precipitationItem_ = std::clamp(item, 0, 6); }
void PlayAnalysisBoard::ChooseFormation(int item) { state_->situation.SpecialFormation = std::clamp(item, 0, 5); }
void PlayAnalysisBoard::SetOffenseAtHome(bool home) { offenseAtHome_ = home; }

void PlayAnalysisBoard::SetOption(AnalysisOption option, bool on) {
  // Writes one box without running the rules below, so unticking a partner sets off no further
  // changes.
  auto set = [&](AnalysisOption o, bool v) { options_[static_cast<int>(o)] = v; };
  set(option, on);
  using O = AnalysisOption;
  // Heading out of bounds excludes staying in bounds, and a play fake excludes a run counter; the
  // box ticked last wins. Unticking the rollout also takes the run counter away, while ticking it
  // leaves the counter as it is.
  if (on && option == O::HeadOutOfBounds) set(O::StayInBounds, false);
  if (on && option == O::StayInBounds) set(O::HeadOutOfBounds, false);
  if (on && option == O::PlayFake) set(O::RunCounter, false);
  if (on && option == O::RunCounter) set(O::PlayFake, false);
  if (!on && option == O::Rollout) set(O::RunCounter, false);
}

void PlayAnalysisBoard::SetRbWide(int k, bool on) {
  if (k >= 1 && k <= 2) state_->calls.RbWideFlags[k] = on ? 1 : 0;
}

void PlayAnalysisBoard::ToggleStrongSide() {
  FieldSide& side = state_->calls.StrongSide;
  // A side other than Left becomes Left, so after the first toggle the value is always one of the
  // two.
  side = side == FieldSide::Left ? FieldSide::Right : FieldSide::Left;
}

// Index 2 is the defence's slot.
void PlayAnalysisBoard::SetSwapCorners(bool on) { state_->calls.SwapCornersFlags[2] = on ? 1 : 0; }

// Takes the first two running backs found in places 1 to 5. The arrays count from 1, which is why
// k goes up before the store, and entries without a back stay 0, which RbWideCaptions shows as an
// empty caption.
void PlayAnalysisBoard::RebuildRbWide() {
  Calls& c = state_->calls;
  c.RbWidePlayers = {};
  c.RbWideSlots = {};
  int k = 0;
  for (int place = 1; place <= 5 && k < 2; ++place) {
    const int p = OffenseAt(place);
    if (p == 0 || positions::CodeOf(state_->teamSlots.Players(1, p).OffensePosition) != positions::Codes({"RB"})) continue;
    ++k;
    c.RbWidePlayers[k] = p;
    c.RbWideSlots[k] = place;
  }
}

std::array<std::string, 2> PlayAnalysisBoard::RbWideCaptions() const {
  std::array<std::string, 2> captions;
  for (int k = 1; k <= 2; ++k) {
    const int p = state_->calls.RbWidePlayers[k];
    // Names are cut to nine characters before the suffix. The captions count from 0 and the
    // players from 1, hence k - 1.
    if (p != 0) captions[k - 1] = Trim(state_->teamSlots.Players(1, p).ShortName).substr(0, 9) + "-wide";
  }
  return captions;
}

// Marks, blitzing players and the count are cleared together, because ToggleBlitz adjusts the
// count by one per mark and relies on them agreeing.
void PlayAnalysisBoard::RebuildBlitzBoxes() {
  Calls& c = state_->calls;
  c.BlitzingPlayers = {};
  c.BlitzerCount = 0;
  blitz_ = {};
  const int platoon = state_->situation.DefenseLineupNumber;
  auto isLineman = [&](int p) {
    return p != 0 && positions::In(positions::CodeOfField(state_->teamSlots.Players(2, p).DefensePosition), positions::Codes({"DE", "DT", "DL"}));
  };
  // Box 0 belongs to the first place behind the line. Run platoons 6 and 7 use their own number as
  // that place; the others start at 5 when place 4 holds a lineman and at 4 when it does not.
  firstBlitzPlace_ = platoon >= 6 ? platoon : isLineman(DefenseAt(4)) ? 5 : 4;
  if (state_->teamSlots.SlotTeamNumbers[2] == 0) return;
  for (int place = firstBlitzPlace_; place <= kLineupPlaces; ++place) {
    // A box keeps its distance from the first place even when a lineman or an empty place in
    // between is skipped. The gap stays hidden, and ToggleBlitz can work back from box to place.
    const int box = place - firstBlitzPlace_;
    const int p = DefenseAt(place);
    if (p == 0 || isLineman(p)) continue;
    const PlayerRecord& r = state_->teamSlots.Players(2, p);
    blitz_[box].shown = true;
    blitz_[box].caption = Trim(r.ShortName) + " " + Trim(r.DefensePosition) + " " + NumberText(r.PassRush + 1);
  }
}

void PlayAnalysisBoard::ToggleBlitz(int box) {
  if (box < 1 || box > kBlitzBoxes) return;
  BlitzBox& b = blitz_[box - 1];
  // Reverses the mapping of RebuildBlitzBoxes with boxes counted from 1: when the first place is
  // 4, box 3 is place 4 + 3 - 1 = 6.
  const int p = DefenseAt(firstBlitzPlace_ + box - 1);
  if (!b.shown || p == 0) return;
  Calls& c = state_->calls;
  b.marked = !b.marked;
  // The flag is indexed by player number and not by place or box.
  c.BlitzingPlayers[p] = b.marked ? 1 : 0;
  c.BlitzerCount += b.marked ? 1 : -1;
}

std::vector<std::string> PlayAnalysisBoard::OffensePlayerLines() const {
  std::vector<std::string> lines;
  for (int place = 1; place <= 6; ++place) {
    const int p = OffenseAt(place);
    const PlayerRecord blank;
    // An empty place shows a blank record, so there are always six lines and line n stands for
    // place n.
    const PlayerRecord& r = p ? state_->teamSlots.Players(1, p) : blank;
    lines.push_back(std::to_string(place) + " " + Trim(r.ShortName) + " " + Trim(r.OffensePosition));
  }
  return lines;
}

std::vector<std::string> PlayAnalysisBoard::CoverageLines() {
  std::vector<std::string> lines;
  const SlotState& ts = state_->teamSlots;
  if (ts.SlotTeamNumbers[1] == 0 || ts.SlotTeamNumbers[2] == 0) return lines;
  if (state_->situation.OffenseLineupNumber < 1 || state_->situation.DefenseLineupNumber < 1) return lines;
  // Coverage is worked out afresh from the calls as they stand. This writes to the board's state,
  // which is why the method is not const.
  AssignPassCoverage(*state_);
  const PlayerRecord blank;
  for (int place = 1; place <= 5; ++place) {
    const int p = OffenseAt(place);
    const PlayerRecord& r = p ? ts.Players(1, p) : blank;
    const StatLineRecord real = p ? ts.PlayerStats(StatKind::RealLife, 1, p) : StatLineRecord{};
    const int d = p ? state_->calls.CoverageAssignments[p] : 0;
    // A receiver with no defender, or with a number out of range, is shown against a blank record.
    const PlayerRecord& cover = d >= 1 && d <= kMaxPlayers ? ts.Players(2, d) : blank;
    // Yards per catch, with 0 for a player without catches to avoid dividing by zero. 620 yards on
    // 50 catches give 12.4.
    const double perCatch = real.Receptions > 0 ? static_cast<double>(real.ReceivingYards) / real.Receptions : 0;
    std::string position = cover.DefensePosition;
    // Pads or cuts the position to exactly five characters, so the lines end in a field of equal
    // width.
    position.resize(5, ' ');
    lines.push_back(Trim(r.ShortName) + " (" + std::to_string(real.Receptions) + "/" + PatternText(perCatch, "#0.0") +
                    ")" + " vs " + Trim(cover.ShortName) + NumberText(cover.PassDefense) + " " + position);
  }
  return lines;
}

// Runs the numbered checks in order and returns the empty grid at the first that fails. Each run
// sets its inputs again from the board's picks, so it can be repeated after any change. State
// written before a failed check, such as the weather, stays written.
AnalysisGrid PlayAnalysisBoard::Analyse() {
  ProgramState& st = *state_;
  Situation& s = st.situation;
  Calls& c = st.calls;
  SlotState& ts = st.teamSlots;
  LastPlay& p = st.lastPlay;
  GameWeather& w = st.weather;
  AnalysisGrid grid;

  // 2. No spy, no usage penalty, nothing of a game's display.
  auto clearUsage = [&] {
    ts.PassingUsagePenalties = {};
    ts.ReceivingUsagePenalties = {};
    ts.RushingUsagePenalties = {};
  };
  c.QBSpies = {};
  // Done here and again in step 11, so penalties set in between by the rating steps are wiped
  // before the odds are worked out.
  clearUsage();
  p.AudibleCalled = false;
  st.switches.NoDisplayMode = false;
  st.switches.GameInProgress = false;
  s.DriveSeconds = 0;
  // 3.
  for (int slot = 1; slot <= 2; ++slot) {
    if (ts.SlotTeamNumbers[slot] == 0) continue;
    RatePlatoons(st, slot);
  }
  if (ts.SlotTeamNumbers[1] != 0) CountOffensePersonnel(st);

  // 5. The park of the home side.
  const int home = offenseAtHome_ ? 1 : 2;
  int park = ts.SlotTeamNumbers[home] != 0 ? ts.SlotTeams[home].ParkNumber : 1;
  // A park number outside the table falls back to park 1, and a table without parks gives a blank
  // record two lines below.
  if (st.league.Stadiums.size() < 2 || park < 1 || park > st.league.Stadiums.size()) park = 1;
  w.ParkNumber = park;
  w.GamePark = st.league.Stadiums.size() >= 1 ? st.league.Stadiums[park] : ParkRecord{};
  // 6.
  const int level = w.GamePark.Precipitation;
  // The park's own level counts only in clear weather: level 3 gives 0.15. A chosen rain or snow
  // replaces it with a negative factor in the switch below.
  w.FieldConditionFactor = level >= 1 && level <= 5 ? 0.05 * level : 0;
  w.RainLevel = w.SnowLevel = 0;
  switch (precipitationItem_) {
    case 1: w.FieldConditionFactor = -0.2, w.RainLevel = 1; break;
    case 2: w.FieldConditionFactor = -0.3, w.RainLevel = 3; break;
    case 3: w.FieldConditionFactor = -0.4, w.RainLevel = static_cast<int>(st.RandomNumber(3)) + 4; break;
    case 4: w.FieldConditionFactor = -0.5, w.SnowLevel = 1; break;
    case 5: w.FieldConditionFactor = -0.7, w.SnowLevel = 3; break;
    case 6: w.FieldConditionFactor = -0.9, w.SnowLevel = static_cast<int>(st.RandomNumber(3)) + 4; break;
    default: break;
  }
  // 7.
  w.Temperature = temperature_;
  const bool snow = precipitationItem_ >= 4, rain = precipitationItem_ >= 1 && precipitationItem_ <= 3;
  // Snow above 35 degrees and rain below 30 are refused. From 30 to 35 either is accepted.
  if ((snow && w.Temperature > 35) || (rain && w.Temperature < 30)) return grid;
  // 8.
  if (defenseItem_ < 0) c.DefenseCall = DefensivePlay::Basic;
  // 9.
  if (s.YardsToGoal < 20 && (IsOneOf(c.PlayCall, {OffenseCall::Long, OffenseCall::Bomb, OffenseCall::HailMary,
                                                  OffenseCall::FleaFlicker}) ||
                             (c.PlayCall == OffenseCall::Medium && c.PassRoute == Route::Fade)))
    return grid;
  // 10.
  if (ts.SlotTeamNumbers[1] == 0 || ts.SlotTeamNumbers[2] == 0 || c.PlayCall == OffenseCall::None ||
      c.DefenseCall == DefensivePlay::None ||
      s.OffenseLineupNumber < 1 || s.OffenseLineupNumber > kLineups || s.DefenseLineupNumber < 1 ||
      s.DefenseLineupNumber > kLineups || c.BallCarrier == 0)
    return grid;
  // 11.
  c.Passer = OffenseAt(6);
  // Each run starts from play count 0, and the result rows further down read entry 1 of the
  // per-play odds.
  s.PlayCount = 0;
  clearUsage();
  c.KeyedPlayer = 0;
  c.DoubledReceivers = {};
  c.IllegalPlayCall = false;
  using O = AnalysisOption;
  c.MotionOption = Option(O::Motion);
  c.PlayFakeOption = Option(O::PlayFake);
  c.RolloutOption = Option(O::Rollout);
  c.ShotgunOption = Option(O::Shotgun);
  c.RunCounterOption = Option(O::RunCounter);
  c.NoScrambleOption = Option(O::NoScramble);
  c.HeadOutOfBoundsOption = Option(O::HeadOutOfBounds);
  c.StayInBoundsOption = Option(O::StayInBounds);
  c.MaxProtectOption = Option(O::MaxProtect);
  c.NoDumpOffOption = Option(O::NoDumpOff);
  c.RunSafeOption = Option(O::RunSafe);
  // 12. The play-call check of a game; its target and option changes last this run only.
  const OffenseCall call = c.PlayCall;
  const Route route = c.PassRoute;
  const int carrier = c.BallCarrier;
  // From here on ValidatePlayCall may have altered call, route or carrier, so every return below
  // has to run this first. Otherwise the next analysis would start from the altered snap and not
  // from what was picked.
  auto restore = [&] {
    c.PlayCall = call;
    c.PassRoute = route;
    c.BallCarrier = carrier;
  };
  ValidatePlayCall(st);
  if (c.IllegalPlayCall) {
    restore();
    return grid;
  }
  // 13.
  if (c.PlayCall == OffenseCall::Bootleg && c.BallCarrier != OffenseAt(6)) {
    restore();
    return grid;
  }
  // 14.
  const DefenseItem chosen = defenseItem_ >= 0 ? Item(kDefenseItems, defenseItem_) : DefenseItem{};
  // Setting the call from the list on each run also undoes the RunStuff that an earlier run may
  // have put there, which restore does not cover.
  c.DefenseCall = chosen.play;
  // Needed because ChooseCoverage does nothing without an offensive team, so "Basic-Double" picked
  // too early would still be in zone here.
  if (chosen.doubles) c.CoverageType = Coverage::Man;
  // 15.
  const int dp = s.DefenseLineupNumber;
  // The nickel, dime and quarter platoons do not take the run call, and the run platoons take
  // neither pass nor prevent. The test stands before Run can become RunStuff below, so a run stuff
  // from platoon 3 is refused as well.
  if ((dp >= 3 && dp <= 5 && c.DefenseCall == DefensivePlay::Run) ||
      (dp >= 6 && (c.DefenseCall == DefensivePlay::Pass || c.DefenseCall == DefensivePlay::Prevent))) {
    restore();
    return grid;
  }
  // 16 - 19.
  if ((c.DefenseCall == DefensivePlay::Run || chosen.keys) && keyItem_ >= 1 && keyItem_ <= 6)
    c.KeyedPlayer = OffenseAt(keyItem_);
  // Entry 7 of the key list names no player; it turns the run call itself into a run stuff.
  if (c.DefenseCall == DefensivePlay::Run && keyItem_ == 7) c.DefenseCall = DefensivePlay::RunStuff;
  // Doubles apply in man coverage only. A pick of 0 leaves its entry at the 0 set in step 11.
  if (c.CoverageType == Coverage::Man)
    for (int k = 1; k <= 2; ++k)
      if (doubleItems_[k - 1] >= 1) c.DoubledReceivers[k] = OffenseAt(doubleItems_[k - 1]);
  c.DefenseStyle = Item(kStyles, styleItem_);

  const PlayOdds& odds = st.odds;
  const OffenseVenue venue = offenseAtHome_ ? OffenseVenue::Home : OffenseVenue::Away;
  if (c.PlayKind == 1) {  // 20
    const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, 1, c.BallCarrier);
    // The cast keeps the fraction: 1250 yards on 300 attempts give about 4.17 and not 4. No
    // attempts give 0 instead of a division by zero.
    const double average = real.RushAttempts > 0 ? static_cast<double>(real.RushYards) / real.RushAttempts : 0;
    ComputeRunExpectation(st, st.rules, st.rng, average, real.RushLong, venue);
    // Cleared before the fumble check, so that it starts from a play without yards, touchdown or
    // pass outcome left over from an earlier run.
    p.PlayYards = 0;
    p.TouchdownFlag = false;
    p.PassOutcome = Pass::None;
    p.FumbleResult = CheckOffenseFumble(st, st.rules, st.rng, c.BallCarrier);
    grid.rows = {
        {"Average", PatternText(ByPlayOrZero(odds.RunAverageGainByPlay, 1), "#.0")},
        {"Gain%", Percent(ByPlayOrZero(odds.RunGainChanceByPlay, 1), "##.0")},
        {"Gain of 10+", Percent(ByPlayOrZero(odds.RunGain10ChanceByPlay, 1), "##.0")},
        {"Gain of 30+", Percent(ByPlayOrZero(odds.RunGain30ChanceByPlay, 1), "##.0")},
        {"Worst", std::to_string(ByPlayOrZero(odds.RunWorstGainByPlay, 1))},
        {"Fumble%", Percent(ByPlayOrZero(odds.FumbleChanceByPlay, 1), "##.0")},
    };
  } else {  // 21
    // Coverage has to be assigned after the key, the doubles and the man or zone choice are
    // settled above, and before the inputs for the target are prepared.
    AssignPassCoverage(st);
    p.PassDepthLevel = PassDepthLevelOf(c.PlayCall);
    // The side of the wind is held by the board and reaches the situation only here, on the way to
    // the pass formulas.
    st.situation.WindSign = windSign_;
    const PassInputs in = PreparePassInputs(st, CoverageOfTarget(st), PassInputsFor::AnalysisBoard);
    const OffenseCall saved = c.PlayCall;
    // The resolver gets a copy of the call, and the saved call is put back afterwards. Outcome and
    // yards are cleared too, since the board wants the odds and not the single play that was
    // resolved.
    OffenseCall drawn = c.PlayCall;
    ResolvePassPlay(st, st.rules, st.rng, in.attempts, in.completions, in.interceptions, in.runs, in.sacks, drawn, venue);
    p.PassOutcome = Pass::None;
    p.PlayYards = 0;
    c.PlayCall = saved;
    grid.rows = {
        {"Complete", Percent(ByPlayOrZero(odds.CompletionChanceByPlay, 1), "#0.0")},
        {"Incomplete", Percent(ByPlayOrZero(odds.IncompletionChanceByPlay, 1), "#0.0")},
        {"Intercepted", Percent(ByPlayOrZero(odds.InterceptionChanceByPlay, 1), "#0.0")},
        {"Sacked", Percent(ByPlayOrZero(odds.SackChanceByPlay, 1), "#0.0")},
        {"QB Run", Percent(ByPlayOrZero(odds.QbRunChanceByPlay, 1), "#0.0")},
        {"Dumpoff", Percent(ByPlayOrZero(odds.DumpoffChanceByPlay, 1), "#0.0")},
        {"Average", PatternText(ByPlayOrZero(odds.PassAverageGainByPlay, 1), "#0.0")},
    };
  }
  restore();
  // The only place that marks the grid valid, so rows can be trusted to be filled exactly when
  // this is set.
  grid.valid = true;
  return grid;
}

}  // namespace tolvane
