#pragma once
// What the computer coach's two play callers share: the conditions of one rule checked
// in order, with every draw made or with a draw made only while the outcome is open, the
// players standing at the places of the platoons in use with their statistics lines, and
// the reading of a player's position code for the place he stands in.

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/coach/player_codes.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/lineups.hpp"
#include "core/data/open_draws.hpp"
#include "core/data/state.hpp"

namespace tolvane::coach {

// One rule's conditions, left to right. A braced list evaluates every element in order,
// so each draw a rule names is made even when an earlier condition already decides it;
// that keeps the sequence of draws the same whatever the situation.
inline bool All(std::initializer_list<bool> conditions) {
  for (bool c : conditions)
    if (!c) return false;
  return true;
}
inline bool Any(std::initializer_list<bool> conditions) {
  for (bool c : conditions)
    if (c) return true;
  return false;
}

// A rule's draw made only while its outcome is open (core/data/open_draws.hpp).
using tolvane::DrawAbove;
using tolvane::DrawAtLeast;
using tolvane::DrawAtMost;
using tolvane::DrawBelow;
// A player of a slot and one of his statistics lines (core/data/lineups.hpp).
using tolvane::LineOf;
using tolvane::PlayerOf;

// A player's offensive position code as the play caller reads it at a place of the
// backfield and receivers (1..6): "RB-WR" is a back at places 1 and 2 and a receiver
// elsewhere, "TE-WR" a tight end at place 5 and a receiver elsewhere, "QB-WR" a receiver
// and "QB-RB" a back.
// Every call reads it for each player at those places, so it is inline.
constexpr CodeSet CallPosition(CodeSet position, int place) {
  if (position == Codes({"RB-WR"})) return place == 1 || place == 2 ? Codes({"RB"}) : Codes({"WR"});
  if (position == Codes({"TE-WR"})) return place == 5 ? Codes({"TE"}) : Codes({"WR"});
  if (position == Codes({"QB-WR"})) return Codes({"WR"});
  if (position == Codes({"QB-RB"})) return Codes({"RB"});
  return position;
}

// Whether a running sum of weights rounds (halves to the even neighbour) to the drawn
// number x (1 or more) or above, as a weighted draw reads it, without the rounding:
// values above x - 1/2 round to x or more, those below it to x - 1 or less, and x - 1/2
// itself goes to the even one of the two. Not a number rounds to 0, never to x.
constexpr bool RoundsToAtLeast(double sum, int x) {
  const double half = x - 0.5;
  return sum > half || (sum == half && x % 2 == 0);
}

// w times f when `when` holds, else w itself (times one, which changes no number): the
// factor is picked by the condition rather than the product branched around. The rules of a
// weight that read only a player's figures hold for some players of a platoon and not for
// others, so as the places are weighed in turn their branches would go either way.
[[gnu::always_inline]] inline double TimesWhen(bool when, double w, double f) {
  const double factors[2] = {1.0, f};
  return w * factors[when];
}

// `picked` when `when` holds, else `otherwise`, chosen the same way.
[[gnu::always_inline]] inline double PickWhen(bool when, double otherwise, double picked) {
  const double choices[2] = {otherwise, picked};
  return choices[when];
}

// Real-life season of the team in a slot.
int SeasonYear(const Game& state, int slot);

}  // namespace tolvane::coach
