/*
 * Turns routes, offence calls and sides into the words that the play log and the saved game hold,
 * reads routes and calls back from them, and sorts calls into groups. Two constant tables pair
 * each enumerator except None with its word, and the same table serves both directions, so writing
 * and reading cannot drift apart. The group tests and the pass length work on the enumerator alone
 * and never look at a word. Nothing here keeps state, so the functions can be called in any order.
 */
#include "core/data/offense_words.hpp"

#include "core/data/word_lists.hpp"
#include "core/data/word_table.hpp"

namespace tolvane {

namespace {

// None has no row. A new route needs its row here and a larger count in the table's type. The
// words are matched against stored text, so changing a spelling also changes which older texts can
// be read.
constexpr WordTable<Route, 16> kRouteWords{{
    {Route::Slant, "SLANT"},
    {Route::Cross, "CROSS"},
    {Route::Out, "OUT"},
    {Route::In, "IN"},
    {Route::Fly, "FLY"},
    {Route::Flat, "FLAT"},
    {Route::Hitch, "HITCH"},
    {Route::Straight, "STRAIGHT"},
    {Route::Post, "POST"},
    {Route::Seam, "SEAM"},
    {Route::Isolate, "ISOLATE"},
    {Route::Fade, "FADE"},
    {Route::Ladder, "LADDER"},
    {Route::Shovel, "SHOVEL"},
    {Route::Screen, "SCREEN"},
    {Route::Flicker, "Flicker"},
}};

// Row order matters where two words share their first 8 characters: FAKERUN-HOLDER and
// FAKERUN-KICKER both become "FAKERUN-", and the earlier row is the one found.
constexpr WordTable<OffenseCall, 57> kCallWords{{
    {OffenseCall::Dive, "DIVE"},
    {OffenseCall::Trap, "TRAP"},
    {OffenseCall::Draw, "DRAW"},
    {OffenseCall::OffTackle, "OFFTACKLE"},
    {OffenseCall::Sweep, "SWEEP"},
    {OffenseCall::Pitch, "PITCH"},
    {OffenseCall::Stretch, "STRETCH"},
    {OffenseCall::Bootleg, "BOOTLEG"},
    {OffenseCall::EndAround, "ENDAROUND"},
    {OffenseCall::Reverse, "REVERSE"},
    {OffenseCall::OverTop, "OVERTOP"},
    {OffenseCall::QbKneel, "QBKNEEL"},
    {OffenseCall::DelayDraw, "DELAYDRAW"},
    {OffenseCall::DoubleReverse, "DOUBLEREV"},
    {OffenseCall::DirectSnap, "DIRECTSNAP"},
    {OffenseCall::TakeSafety, "TAKESAFETY"},
    {OffenseCall::Busted, "BUSTED"},
    {OffenseCall::BustedLateral, "BUSTEDL"},
    {OffenseCall::Scramble, "SCRAMBLE"},
    {OffenseCall::WrongWay, "WRONGWAY"},
    {OffenseCall::Screen, "SCREEN"},
    {OffenseCall::Short, "SHORT"},
    {OffenseCall::Medium, "MEDIUM"},
    {OffenseCall::Long, "LONG"},
    {OffenseCall::Bomb, "BOMB"},
    {OffenseCall::HailMary, "HAILMARY"},
    {OffenseCall::FleaFlicker, "FLEAFLKR"},
    {OffenseCall::TrickPass, "TRICKPASS"},
    {OffenseCall::Shovel, "SHOVEL"},
    {OffenseCall::HookAndLadder, "HOOK&LAD"},
    {OffenseCall::RbPass, "RBPASS"},
    {OffenseCall::WrPass, "WRPASS"},
    {OffenseCall::DoublePass, "DOUBLEPASS"},
    {OffenseCall::Secondary, "SECONDARY"},
    {OffenseCall::OddPass, "ODDPASS"},
    {OffenseCall::TippedToPasser, "DEFLECTQB"},
    {OffenseCall::TippedToLineman, "DEFLECTL"},
    {OffenseCall::TipDrill, "TIPDRILL"},
    {OffenseCall::Kickoff, "KICKOFF"},
    {OffenseCall::KickDeep, "KICKDEEP"},
    {OffenseCall::KickAngle, "KICKANGLE"},
    {OffenseCall::KickSquib, "KICKSQUIB"},
    {OffenseCall::KickOnside, "KICKONSIDE"},
    {OffenseCall::Punt, "PT"},
    {OffenseCall::PuntDeep, "PUNTDEEP"},
    {OffenseCall::PuntSideline, "PUNTSIDELINE"},
    {OffenseCall::FakeRun, "FAKERUN"},
    {OffenseCall::FakePass, "FAKEPASS"},
    {OffenseCall::FumblePunt, "FUMBLEPUNT"},
    {OffenseCall::FieldGoalTry, "FG"},
    {OffenseCall::FieldGoal, "FIELDGOAL"},
    {OffenseCall::FakeRunHolder, "FAKERUN-HOLDER"},
    {OffenseCall::FakeRunKicker, "FAKERUN-KICKER"},
    {OffenseCall::FakePassHolder, "FAKEPASS-HOLDER"},
    {OffenseCall::BadSnap, "BADSNAP"},
    {OffenseCall::StartHalf, "STARTHALF"},
    {OffenseCall::Delay, "DELAY"},
}};

// A saved game's header holds the call in 8 characters.
constexpr std::size_t kSavedCallWidth = 8;

}  // namespace

std::string_view SideLetter(FieldSide side) {
  switch (side) {
    case FieldSide::Left: return "L";
    case FieldSide::Right: return "R";
    case FieldSide::None: return "";
  }
  // Reached only by a value outside the enumerators; the switch has no default, so a compiler can
  // point out a side added later.
  return "";
}

FieldSide OtherSide(FieldSide side) {
  switch (side) {
    case FieldSide::Left: return FieldSide::Right;
    case FieldSide::Right: return FieldSide::Left;
    case FieldSide::None: return FieldSide::None;
  }
  return FieldSide::None;
}

std::string_view RouteWord(Route route) { return WordOf(kRouteWords, route); }

std::optional<Route> ParseRoute(std::string_view word) { return ValueOf(kRouteWords, word); }

std::string_view OffenseCallWord(OffenseCall call) { return WordOf(kCallWords, call); }

// Blank text and unknown text differ for the caller: the first is a valid answer holding None, the
// second an empty optional.
std::optional<OffenseCall> ParseOffenseCall(std::string_view word) {
  if (word.find_first_not_of(' ') == std::string_view::npos) return OffenseCall::None;
  // A word cut at the width still finds its call, "KICKSQUI" giving KickSquib. A whole word goes
  // before a cut one, so "FAKEPASS" is FakePass although FAKEPASS-HOLDER is cut to the same 8
  // characters.
  return ValueOfField(kCallWords, word, kSavedCallWidth);
}

// Scramble, WrongWay, BustedLateral and the fake runs are not counted, so false does not mean that
// nobody runs with the ball.
bool IsRunCall(OffenseCall call) {
  using enum OffenseCall;
  return IsOneOf(call, {DirectSnap, Draw, Dive, Trap, OffTackle, EndAround, Reverse, Sweep, Busted, Pitch, OverTop,
                        Bootleg, QbKneel, DoubleReverse, TakeSafety, DelayDraw, Stretch});
}

// A run added to IsRunCall must be added here by hand if the coach may call it, as the two lists
// are separate.
bool IsCoachRunCall(OffenseCall call) {
  // The runs less the busted play, the kneel-down and the safety taken; asked on every
  // call of the computer coach: a switch, not a search.
  using enum OffenseCall;
  switch (call) {
    case DirectSnap:
    case Draw:
    case Dive:
    case Trap:
    case OffTackle:
    case EndAround:
    case Reverse:
    case Sweep:
    case Pitch:
    case OverTop:
    case Bootleg:
    case DoubleReverse:
    case DelayDraw:
    case Stretch: return true;
    default: return false;
  }
}

bool IsSidedRun(OffenseCall call) {
  // Asked twice every run play (its call text and the tendencies): a switch, not a search.
  using enum OffenseCall;
  switch (call) {
    case Trap:
    case Sweep:
    case OffTackle:
    case Pitch:
    case Stretch: return true;
    default: return false;
  }
}

bool IsFakeRun(OffenseCall call) {
  return IsOneOf(call, {OffenseCall::FakeRun, OffenseCall::FakeRunHolder, OffenseCall::FakeRunKicker});
}

bool IsFakeFieldGoal(OffenseCall call) {
  return IsOneOf(call, {OffenseCall::FakeRunHolder, OffenseCall::FakeRunKicker, OffenseCall::FakePassHolder});
}

// Joins IsFakeRun and IsFakeFieldGoal, which share the holder's and the kicker's runs, and adds
// the punt team's FakePass, which neither of them holds.
bool IsFakeKick(OffenseCall call) {
  using enum OffenseCall;
  return IsOneOf(call, {FakeRun, FakePass, FakeRunHolder, FakeRunKicker, FakePassHolder});
}

// 0 does not rule out a pass: HailMary, Shovel, FleaFlicker and the trick passes have no length
// here and give 0 as a run does.
int PassLength(OffenseCall call) {
  switch (call) {
    case OffenseCall::Screen: return 1;
    case OffenseCall::Short: return 2;
    case OffenseCall::Medium: return 3;
    case OffenseCall::Long: return 4;
    case OffenseCall::Bomb: return 5;
    default: return 0;
  }
}

}  // namespace tolvane
