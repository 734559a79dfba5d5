#pragma once
// What the draws of the defender who makes a play share: the groups the position codes
// fall in, the defenders who may be credited, and the loop of cycles drawn at once.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>

#include "core/coach/player_codes.hpp"
#include "core/data/state.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane::defender_draws {

using namespace resolution;

inline constexpr int kMaxReselections = 100;

// What the draws ask of a defender's position code is only the group he plays in.
enum class Group : std::uint8_t { Unread, None, End, Tackle, EndLinebacker, Linebacker, LinebackerSafety, Back };

constexpr Group GroupOfCodes(coach::CodeSet code) {
  using coach::Codes;
  auto in = [code](coach::CodeSet set) { return (code & set) != 0; };
  if (code == Codes({"DE"})) return Group::End;
  if (in(Codes({"DT", "DL"}))) return Group::Tackle;
  if (code == Codes({"DE-LB"})) return Group::EndLinebacker;
  if (in(Codes({"LB", "OLB", "ILB"}))) return Group::Linebacker;
  if (code == Codes({"LB-S"})) return Group::LinebackerSafety;
  if (in(Codes({"CB", "S", "DB"}))) return Group::Back;
  return Group::None;
}

// A roster's codes have one bit each (or none), so the group of each bit is looked up.
inline constexpr std::array<Group, 64> kGroupOfBit = [] {
  std::array<Group, 64> groups{};
  for (int bit = 0; bit < 64; ++bit) groups[bit] = GroupOfCodes(coach::CodeSet{1} << bit);
  return groups;
}();

// Inlined: the code of every place of every draw is read through it. Codes of more than
// one bit are worked out off the inlined path.
[[gnu::noinline]] inline Group GroupOfSeveralCodes(coach::CodeSet code) { return GroupOfCodes(code); }
[[gnu::always_inline]] inline Group GroupOf(coach::CodeSet code) {
  if ((code & (code - 1)) != 0) return GroupOfSeveralCodes(code);  // std::has_single_bit is a call here
  return code != 0 ? kGroupOfBit[std::countr_zero(code)] : Group::None;
}

inline bool IsLineman(Group g) { return g == Group::End || g == Group::Tackle; }
inline bool IsLinebacker(Group g) { return g == Group::Linebacker; }
inline bool IsBack(Group g) { return g == Group::Back; }
// A lineman or a defensive end who doubles as a linebacker: both rush every down.
inline bool RushesEveryDown(Group g) { return IsLineman(g) || g == Group::EndLinebacker; }

// The defence's groups, each code read once per play and only when asked for; an empty
// place or index reads as no group.
class DefenceGroups {
 public:
  explicit DefenceGroups(const Game& state) : state_(state) { groups_.fill(Group::Unread); }
  Group Of(int player) {
    if (player < 1 || player > kMaxPlayers) return Group::None;
    Group& g = groups_[player];
    if (g == Group::Unread)
      g = GroupOf(DefenseCode(state_, state_.situation.DefenseSlot, player));
    return g;
  }
  Group AtPlace(int place) { return Of(DefensePlayerAt(state_, place)); }

 private:
  const Game& state_;
  std::array<Group, kMaxPlayers + 1> groups_;
};

// The defender at a place when he may be credited with a play, else 0.
inline int CreditableDefenderAt(const Game& state, int place) {
  const int d = DefensePlayerAt(state, place);
  return CreditablePlayer(state, state.situation.DefenseSlot, d) ? d : 0;
}

// The fallback of a draw that found nobody: the first defender of the given places, then
// of the whole line-up, who may be credited; 0 when there is none.
inline int FirstCreditableDefender(const Game& state, std::initializer_list<int> preferred) {
  for (int place : preferred)
    if (const int d = CreditableDefenderAt(state, place)) return d;
  for (int place = 1; place <= kLineupPlaces; ++place)
    if (const int d = CreditableDefenderAt(state, place)) return d;
  return 0;
}

// The rare switch of a routine: the player at `place` takes the credit when he may.
inline void SwitchTo(const Game& state, int place, int& credited) {
  if (const int d = CreditableDefenderAt(state, place)) credited = d;
}

inline bool Blitzing(const Game& state, int player) {
  return player >= 1 && player <= kMaxPlayers && state.calls.BlitzingPlayers[player] == 1;
}

inline bool InBasicLineup(const PlayerRecord& p) { return p.DefenseSlots[1] != 0; }

inline bool Completion(const Game& state) { return state.lastPlay.PassOutcome == Pass::Complete; }

inline int AssignedDefender(const Game& state) {
  const int carrier = state.calls.BallCarrier;
  return carrier >= 1 && carrier <= kMaxPlayers ? state.calls.CoverageAssignments[carrier] : 0;
}


// The tackler, sacker and rusher draws are loops of cycles, each drawing one candidate
// and ending on him or on nobody; after every cycle, now and then, the defender at one of
// four places (drawn then) takes the credit whatever the cycle said, when he may be
// credited; after kMaxDrawCycles cycles without anyone the loop gives up. Nothing a cycle
// reads changes from one cycle to the next, so given the chance that a cycle names each
// candidate the defender the loop ends on is drawn at once, with one number:
// - a cycle ends the loop on X with the chance f(X) = p(X) (1 - e) + s n(X), where p(X) is
//   the chance the cycle names X, s the chance of the switch to one place, n(X) the
//   number of the four places where X is the defender switched to, and e = s times the
//   number of those places holding a defender who may be credited;
// - it goes on with the chance r = 1 - F, F the sum of every f(X);
// - so the loop ends on X with the chance f(X) (1 - r^N) / F and gives up with r^N, N the
//   cap of cycles.
struct RareSwitch {
  int firstPlace;  // the four places from this one on
  long oneIn;      // the switch happens when RandomNumber(oneIn) gives the one number
};
inline constexpr RareSwitch kToBack{8, 10000};    // the tackle now and then goes to a back
inline constexpr RareSwitch kToFront{1, 1000};    // a rush now and then goes to whoever is up front

// The defender at each place (1 to 11) who may be credited with a play, 0 where there is
// none: read once for a draw, by the chances and by the rare switch alike.
using PlaceDefenders = std::array<int, kLineupPlaces + 1>;

inline PlaceDefenders CreditableDefenders(const Game& state) {
  PlaceDefenders at{};
  for (int place = 1; place <= kLineupPlaces; ++place) at[place] = CreditableDefenderAt(state, place);
  return at;
}

class CycleOutcomes {
 public:
  // A candidate a cycle names with the given chance (once or more for the same player).
  void Add(int player, double chance) {
    if (chance > 0 && count_ < entries_.size()) entries_[count_++] = {player, chance};
  }
  // The defender the loop ends on; none when it gives up.
  std::optional<int> DrawEnd(const PlaceDefenders& credited, Random& rng, RareSwitch rare) const;

 private:
  struct Entry {
    int player;
    double chance;
  };
  std::array<Entry, kLineupPlaces + 2> entries_;  // the places, the covering defender and place 11
  std::size_t count_ = 0;
};

}  // namespace tolvane::defender_draws
