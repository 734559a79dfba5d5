#pragma once
// Small helpers every play formula uses: who stands at a place of the line-ups in use,
// positions, statistics lines, eras, the wind side, home field and the blitz count.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/coach/player_codes.hpp"
#include "core/data/lineups.hpp"
#include "core/data/state.hpp"
#include "core/data/word_lists.hpp"
#include "core/resolution/home_field.hpp"

// Kept in their own namespace: the game flow has helpers of the same names.
namespace tolvane::resolution {

// A selection or redraw loop that has not found anyone after this many cycles gives up
// and takes its fallback, so a line-up with empty places never hangs a play.
inline constexpr int kMaxDrawCycles = 10000;

// Player index at place 1..11 of a slot's line-up in use (the offence's or the defence's
// platoon, whichever side the slot is on).
int PlayerAtPlace(const Game& state, int slot, int place);

// A player's record and statistics lines (core/data/lineups.hpp); an empty record for
// index 0 or out of range. The formulas read them for every candidate of every draw, so
// they are inline.
using tolvane::LineOf;
using tolvane::PlayerOf;
inline const StatLineRecord& RealLine(const Game& state, int slot, int player) {
  return LineOf(state, StatKind::RealLife, slot, player);
}
inline const StatLineRecord& SeasonLine(const Game& state, int slot, int player) {
  return LineOf(state, StatKind::Season, slot, player);
}
inline const StatLineRecord& GameLine(const Game& state, int slot, int player) {
  return LineOf(state, StatKind::Game, slot, player);
}

// Hands `visit` the player at each place `from`..`to` of a side's platoon in use in the
// line-ups of `slot`, in order, as OffensePlayerAt or DefensePlayerAt gives him (0 for an
// empty place or a slot out of range). The formulas walk the line-ups on every play; the
// slot and the platoon are looked up once.
template <class Visit>
void ForEachPlayerAt(const PerLineupPlaceSlot<Byte>& lineups, int platoon, int slot, int from, int to, Visit visit) {
  if (slot < 1 || slot > kSlots) {
    for (int place = from; place <= to; ++place) visit(0);
    return;
  }
  if (platoon < 1 || platoon > kLineups) platoon = 1;
  for (int place = from; place <= to; ++place) {
    const int player = lineups(platoon, place, slot);
    visit(player <= kMaxPlayers ? player : 0);
  }
}

// The same for places `from`..11 of the defence.
template <class Visit>
void ForEachDefensePlayer(const Game& state, int from, Visit visit) {
  const Situation& s = state.situation;
  ForEachPlayerAt(state.teamSlots.DefenseLineups, s.DefenseLineupNumber, s.DefenseSlot, from, kLineupPlaces, visit);
}

// Hands `visit` the real-life line of the player at each place `from`..11 of the
// defence's platoon in use: RealLine(state, DefenseSlot, DefensePlayerAt(state, place)).
template <class Visit>
void ForEachDefenseRealLine(const Game& state, int from, Visit visit) {
  static const StatLineRecord kNoFigures{};
  const int slot = state.situation.DefenseSlot;
  const SlotState& t = state.teamSlots;
  ForEachDefensePlayer(state, from, [&](int player) {
    visit(player != 0 ? t.PlayerStats(StatKind::RealLife, slot, player) : kNoFigures);
  });
}

// The figure of a defensive platoon: the two basic platoons (1, 2), nickel (3), dime (4),
// quarter (5) and the two run platoons (6, 7); an unknown platoon reads as basic.
double ByPlatoon(int platoon, double basic, double nickel, double dime, double quarter, double run);

// A player who may be credited with a play: a real index whose roster entry is neither
// empty nor released.
inline bool CreditablePlayer(const Game& state, int slot, int player) {
  if (slot < 1 || slot > kSlots || player < 1 || player > kMaxPlayers) return false;
  const int team = state.teamSlots.Players(slot, player).TeamNumber;
  return team != 0 && team != 255;
}

// The season of a team (its base year) and of a player's real-life line.
inline int TeamBaseYear(const Game& state, int slot) {
  return slot >= 1 && slot <= kSlots ? state.teamSlots.SlotTeams[slot].BaseYear : 0;
}
int PlayerSeason(const StatLineRecord& real);

// Blitzers counted with diminishing weight: each further blitzer counts `step` less,
// rounded to a whole number.
int CountBlitzUnits(int blitzerCount, double step);

// Marks whether a safety and whether a corner are among the blitzers (places 4..11), and
// returns how many backs (DB, S, CB) are among them.
int MarkBlitzingBacks(Game& state);
// The marks one blitzer of that walk leaves on the play (cleared before it): for a
// walk that reads the blitzers' places for more than their marks.
inline void MarkBlitzer(LastPlay& play, coach::CodeSet position) {
  if (position == coach::Codes({"S"})) play.SafetyBlitzing = true;
  if (position == coach::Codes({"CB"})) play.CornerBlitzing = true;
}

// Whether the wind is at the back of the team in `slot` in the current period, or in its face.
WindSide WindSignFor(const Game& state, int slot);

// The home-field edge for the offence: the park's advantage (or the league's fixed one),
// positive for an offence at home, negative for a visiting one, 0 when the league plays
// without it. The analysis board always counts it.
double HomeFieldEdge(const Game& state, const RulesState& rules, OffenseVenue venue);

// The play number the odds records are kept under.
inline int OddsPlay(const Game& state) { return state.situation.PlayCount + 1; }

// A whole number of yards as the 16-bit fields hold it.
int Yards16(long long yards);

// The exhibition-or-league test of the selection weights.
inline bool ExhibitionGame(const Game& state) { return state.switches.GameType == GameKind::Exhibition; }

}  // namespace tolvane::resolution
