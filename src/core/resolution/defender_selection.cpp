#include "core/resolution/defender_selection.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/coach/player_codes.hpp"
#include "core/data/numbers.hpp"
#include "core/data/open_draws.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"
#include "core/resolution/defender_draws.hpp"
#include "core/resolution/play_common.hpp"

namespace tolvane {

using namespace resolution;
using namespace defender_draws;

namespace {

bool FourManFront(DefenceGroups& groups) { return groups.AtPlace(4) == Group::Tackle; }

long Draw(Random& rng, double n) { return rng.RandomNumber(static_cast<long>(RoundHalfEven(n))); }

// How much a defender at a place figures in a run to one side: the tackler's table and
// the pursuers' table. "ng" marks a further x 0.1 when the run gained nothing.
constexpr double RunSideOf(bool left, bool four, bool noGain, int place, bool pursuer) {
  const double ng = noGain ? 0.1 : 1;
  if (!pursuer) {
    switch (place) {
      case 1: case 6: return left ? 0.1 * ng : 4.5;
      case 2: case 7: return left ? 6.5 : 0.1 * ng;
      case 3:
        if (!four) return 1;
        return left ? 0.2 * ng * ng : 4.5;
      case 4:
        if (four) return left ? 4.5 : 0.2 * ng;
        return left ? 2.5 * ng : 1.5;
      case 8: return left ? 0.1 * ng : 1;
      case 9: return left ? 4.5 : 0.1 * ng;
      default: return 1;
    }
  }
  switch (place) {
    case 1: case 6: return left ? 0.1 * ng : 2.5;
    case 2: case 7: return left ? 2.5 : 0.1 * ng;
    case 3:
      if (!four) return 1;
      return left ? 0.5 * ng : 1.5;
    case 4:
      if (four) return left ? 1.5 : 0.5 * ng;
      return left ? 0.75 * ng : 1.25;
    case 8: return left ? 0.25 * ng : 1.75;
    case 9: return left ? 1.75 : 0.25 * ng;
    default: return 1;
  }
}

double RunSideFactor(const Game& state, bool fourManFront, int place, bool pursuer) {
  const FieldSide side = state.calls.RunSide;
  if (side == FieldSide::None) return 1;
  return RunSideOf(side == FieldSide::Left, fourManFront, state.lastPlay.PlayYards <= 0, place, pursuer);
}

// The tackler's table of one kind of play: the factor of each place, and the first place
// with the same factor (places alike in it). One for each run to one side (by its side,
// the front and whether it gained nothing), and the last for every other play, where each
// place has the factor 1.
struct TacklerSides {
  std::array<double, kLineupPlaces + 1> factor{};
  std::array<std::uint8_t, kLineupPlaces + 1> alike{};
};
constexpr int kNoRunSide = 8;
constexpr std::array<TacklerSides, kNoRunSide + 1> kTacklerSides = [] {
  std::array<TacklerSides, kNoRunSide + 1> tables{};
  for (int t = 0; t <= kNoRunSide; ++t) {
    TacklerSides& table = tables[t];
    for (int place = 1; place <= kLineupPlaces; ++place) {
      table.factor[place] = t == kNoRunSide ? 1 : RunSideOf(t & 4, t & 2, t & 1, place, false);
      int first = 1;
      while (table.factor[first] != table.factor[place]) ++first;
      table.alike[place] = static_cast<std::uint8_t>(first);
    }
  }
  return tables;
}();

// The index of the table of a play in kTacklerSides.
int TacklerSidesOf(const Game& state, bool four) {
  const FieldSide side = state.calls.RunSide;
  if (state.calls.PlayKind != 1 || side == FieldSide::None) return kNoRunSide;
  const bool noGain = state.lastPlay.PlayYards <= 0;
  return (side == FieldSide::Left ? 4 : 0) + (four ? 2 : 0) + (noGain ? 1 : 0);
}

// Step 1 of the tackler and pursuer cycles: a place, redrawn among places 4..11 on a pass
// when it holds a lineman (but for one time in ten).
int DrawScrimmagePlace(Game& state, Random& rng, DefenceGroups& groups) {
  int p = static_cast<int>(rng.RandomNumber(kLineupPlaces));
  if (state.calls.PlayKind == 2) {
    if (RushesEveryDown(groups.AtPlace(p))) {
      if (rng.RandomNumber(10) != 10) p = static_cast<int>(rng.RandomNumber(8) + 3);
    }
  }
  return p;
}

// Empty places, empty or released entries and inactive players never make a play.
int Eligible(const Game& state, int slot, int player) {
  if (!CreditablePlayer(state, slot, player)) return 0;
  return state.teamSlots.Players(slot, player).Status != 0 ? 0 : player;
}

// The bound Draw(rng, weight) draws on: the weight rounded as RoundHalfEven does, 1 when
// that is below 1. A weight is never huge; rint rounds as nearbyint does and is worked
// out in place, where nearbyint is a call.
double RoundedWeight(double weight) { return std::max(std::rint(weight), 1.0); }

// The chance that Draw(rng, weight) gives less than RandomNumber(1000), from its bound n:
// each x the draw may give has the chance (1000 - x) / 1000 for x below 1000 and none
// above.
constexpr double ChanceWholeBelowThousand(double n) { return n <= 1000 ? 1 - (n + 1) / 2000 : 499.5 / n; }

// Step 7 of the tackler's cycle from the bound of its draw: RandomNumber(4) is not 1, or
// the draw is not below RandomNumber(1000). Bounds up to 1000 are looked up, worked out
// once by the same steps.
constexpr double TacklePassesOfWhole(double n) { return 1 - ChanceWholeBelowThousand(n) / 4; }
constexpr int kTabledBounds = 1000;
constexpr std::array<double, kTabledBounds + 1> kTacklePasses = [] {
  std::array<double, kTabledBounds + 1> passes{};
  for (int n = 1; n <= kTabledBounds; ++n) passes[n] = TacklePassesOfWhole(n);
  return passes;
}();
// A weight of at most 1000 rounded as rint rounds it, to a whole number: on x86-64 one
// conversion in the rounding mode rint uses, where rint is a dozen steps.
int RoundedToWhole(double weight) {
#if defined(__SSE2__)
  return _mm_cvtsd_si32(_mm_set_sd(weight));
#else
  return static_cast<int>(std::rint(weight));
#endif
}

// Inlined: it runs for every group of every candidate; the rare weight above the table is
// worked out off the inlined path.
[[gnu::noinline]] double TacklePassesOfLargeWeight(double weight) { return TacklePassesOfWhole(RoundedWeight(weight)); }
[[gnu::always_inline]] inline double TacklePassesOfWeight(double weight) {
  if (weight <= kTabledBounds) return kTacklePasses[std::max(RoundedToWhole(weight), 1)];
  return TacklePassesOfLargeWeight(weight);
}

}  // namespace

std::optional<int> defender_draws::CycleOutcomes::DrawEnd(const PlaceDefenders& credited, Random& rng,
                                                           RareSwitch rare) const {
  const double kSwitch = 1.0 / static_cast<double>(rare.oneIn) / 4;  // s
  std::array<int, 4> backs{};  // who the switch names at each of its places
  double switches = 0;  // e
  for (int j = 0; j < 4; ++j) {
    backs[j] = credited[rare.firstPlace + j];
    if (backs[j] != 0) switches += kSwitch;
  }
  double ends = 0;  // F
  for (std::size_t i = 0; i < count_; ++i) ends += entries_[i].chance * (1 - switches);
  for (const int back : backs)
    if (back != 0) ends += kSwitch;
  ends = std::min(ends, 1.0);
  if (!(ends > 0)) return std::nullopt;  // no cycle can end the loop: it gives up
  // r^N, worked out so that a small F is not lost to rounding in 1 - F. Only a share of
  // at least 2^-54 (about e^-37.4) moves 1 - r^N off 1 in a double, and r^N is at most
  // e^(-N F), so from an N F of 38 on the share cannot change the draw and is not worked
  // out (most tackles: an F of 0.4 % does it).
  constexpr double kNoShare = 38;
  const double givesUp = kMaxDrawCycles * ends < kNoShare ? std::exp(kMaxDrawCycles * std::log1p(-ends)) : 0;
  // One number: its last r^N gives up, the rest falls on the candidates and backs in
  // proportion to f.
  const double u = rng.Uniform();
  if (u >= 1 - givesUp) return std::nullopt;
  const double target = u / (1 - givesUp) * ends;
  double upTo = 0;
  int last = 0;
  for (std::size_t i = 0; i < count_; ++i) {
    upTo += entries_[i].chance * (1 - switches);
    last = entries_[i].player;
    if (target < upTo) return last;
  }
  for (const int back : backs) {
    if (back == 0) continue;
    upTo += kSwitch;
    last = back;
    if (target < upTo) return last;
  }
  return last;  // a sum rounded below the whole: the last with any odds
}

namespace {

// What the tackler's draw reads of a defender that no play changes: who he is, his
// position code, his roster entry and status, his place in the basic line-up, his ratings
// and his tackles and games of his real-life season. All he weighs in the draw but his
// stuffs and a blitz is worked out from these alone. ReadsAs compares each of them.
struct DefenderInputs {
  int player = 0;
  coach::CodeSet code = 0;
  Byte team = 0;
  Byte status = 0;
  Byte basic = 0;
  Byte runDefense = 0;
  Byte passDefense = 0;
  Byte passRush = 0;
  Byte tackles = 0;
  Byte games = 0;
  bool operator==(const DefenderInputs&) const = default;
};

DefenderInputs InputsOf(int player, const PlayerRecord& p, const StatLineRecord& real, coach::CodeSet code) {
  return {player, code, p.TeamNumber, p.Status, p.DefenseSlots[1], p.RunDefense, p.PassDefense, p.PassRush,
          real.Tackles, real.Games};
}

// Where a defender's inputs are read: his record, his real-life line and his defensive
// code, or the empty ones PlayerOf, RealLine and DefenseCode give for an index out of
// range. They stay where they are for the same player of the same slot of the same game.
struct DefenderRecords {
  const PlayerRecord* record = nullptr;
  const StatLineRecord* real = nullptr;
  const coach::CodeSet* code = nullptr;
};

DefenderRecords RecordsOf(const Game& state, int def, int player) {
  return {&PlayerOf(state, def, player), &RealLine(state, def, player), &CodesOf(state, def, player).defense};
}

DefenderInputs InputsOf(int player, const DefenderRecords& at) {
  return InputsOf(player, *at.record, *at.real, *at.code);
}

// Whether the defender kept as `kept`, read at `at`, reads as he did; his ratings only
// when `ratings` (they weigh only when his tackles do not). Inlined: it runs for every
// place of every tackle.
[[gnu::always_inline]] inline bool ReadsAs(const DefenderRecords& at, const DefenderInputs& kept, bool ratings) {
  const PlayerRecord& p = *at.record;
  const StatLineRecord& real = *at.real;
  if (*at.code != kept.code || p.TeamNumber != kept.team || p.Status != kept.status ||
      p.DefenseSlots[1] != kept.basic || real.Tackles != kept.tackles || real.Games != kept.games)
    return false;
  return !ratings ||
         (p.RunDefense == kept.runDefense && p.PassDefense == kept.passDefense && p.PassRush == kept.passRush);
}

// The players at the eleven places of the defence in use, a byte each, as
// ForEachDefensePlayer gives them: line-ups are told apart by them at once.
struct LineupPlayers {
  std::uint64_t first = 0;  // places 1 to 8
  std::uint64_t last = 0;   // places 9 to 11
  bool operator==(const LineupPlayers&) const = default;
};

// Its walk over the places is inlined into it: it runs for every tackle.
[[gnu::flatten]] LineupPlayers PlayersInUse(const Game& state) {
  std::array<unsigned char, 16> at{};
  int place = 0;
  ForEachDefensePlayer(state, 1, [&](int player) { at[place++] = static_cast<unsigned char>(player); });
  LineupPlayers players;
  std::memcpy(&players.first, at.data(), 8);
  std::memcpy(&players.last, at.data() + 8, 8);
  return players;
}

// The index of step 6's factor of a group: rushers, linebackers, the others.
std::uint8_t FactorIndex(Group group) { return RushesEveryDown(group) ? 0 : IsLinebacker(group) ? 1 : 2; }

// The bound of the draw a try at a place is made on: 9 for rushers, 20 for linebackers and
// 12 for the others, halved off the basic line-up and then rounded half to even as every
// draw's bound is (4.5 gives 4).
long TryBound(Group group, bool basic) {
  if (RushesEveryDown(group)) return basic ? 9 : 4;
  if (IsLinebacker(group)) return basic ? 20 : 10;
  return basic ? 12 : 6;
}

// The chance step 10's weight test lets a weight W through: RandomNumber(100) is not
// above it. Weights are never below 0, so their whole part is their floor; the hundredths
// of each whole part below 100 are looked up instead of divided.
constexpr std::array<double, 100> kHundredths = [] {
  std::array<double, 100> hundredths{};
  for (int whole = 0; whole < 100; ++whole) hundredths[whole] = whole / 100.0;
  return hundredths;
}();
double WeightTestPasses(double W) { return W >= 100 ? 1 : kHundredths[static_cast<int>(W)]; }

// A defender as the tackler's draw weighs him whatever the play: who he is, his group,
// whether he may make the tackle, and steps 5 to 7 by the group at the place the tackle is
// weighed at (rushers weigh more, linebackers less): the weight, step 7's chance for it,
// and with his ratings the chance of a weight of 1 instead.
struct TacklerCandidate {
  static constexpr std::array<double, 3> kGroupFactors = {1.1, 0.9, 1.05};  // 6

  TacklerCandidate() = default;
  // `groupUsed`: the groups some place of the line-up has; only those are weighed.
  TacklerCandidate(const DefenderInputs& in, bool byTackles, const std::array<bool, 3>& groupUsed);

  int player = 0;
  Group group = Group::None;
  bool creditable = false;  // a roster entry neither empty nor released
  bool eligible = false;    // 4, and 10 for an inactive player: creditable and active
  std::array<double, 3> weights{};
  std::array<double, 3> tackle{};  // 7: the chance the weight comes through
  double keepOne = 1;    // the chance of the weight ...
  double oneChance = 0;  // ... and of a weight of 1 instead, whatever the group
};

Group GroupOfInputs(const DefenderInputs& in) {
  return in.player >= 1 && in.player <= kMaxPlayers ? GroupOf(in.code) : Group::None;
}

// Tackles a game of his real-life season, steps 2 and 6 alike.
double TackleRate(const DefenderInputs& in) { return static_cast<double>(in.tackles) / (in.games + 1); }

TacklerCandidate::TacklerCandidate(const DefenderInputs& in, bool byTackles, const std::array<bool, 3>& groupUsed)
    : player(in.player), group(GroupOfInputs(in)) {
  creditable = in.team != 0 && in.team != 255;  // an index out of range reads as an empty entry
  eligible = creditable && in.status == 0;
  if (byTackles && in.tackles > 0) {
    // 6: tackles a game doubled, tripled off the basic line-up, by the group at the place,
    // at least 1.
    double tackles = TackleRate(in) * 2;
    if (in.basic == 0) tackles *= 3;
    for (std::size_t g = 0; g < weights.size(); ++g) {
      if (!groupUsed[g]) continue;
      weights[g] = std::max(tackles * kGroupFactors[g], 1.0);
      tackle[g] = TacklePassesOfWeight(weights[g]);
    }
  } else {
    // 5: his three defensive ratings, or 1 when a draw of 10 is not below them and a draw
    // of 5 is below 3; the same weight whatever the group.
    const double rating = (in.runDefense + in.passDefense + in.passRush) * 10.0;
    oneChance = (1 - ChanceBelow(10, rating)) * 2 / 5;
    keepOne = 1 - oneChance;
    weights.fill(rating);
    tackle.fill(TacklePassesOfWeight(rating));
  }
}

// Places alike in their group and side of a run, for one of the tackler's tables of
// sides: the kind of each place, and for each kind the chance a cycle weighs its
// candidate there after three misses and step 10's weight test for a weight of 1 and for
// the weight of each place's candidate, times the side.
struct TacklerKinds {
  static constexpr int kPlaces = kLineupPlaces;
  bool known = false;
  int count = 0;
  std::array<std::uint8_t, kPlaces + 1> at{};
  std::array<std::uint8_t, kPlaces> group{};  // the index of step 6's factor
  std::array<double, kPlaces> side{};         // 8
  std::array<double, kPlaces> afterMisses{};
  std::array<double, kPlaces> oneTest{};
  std::array<std::array<double, kPlaces>, kPlaces + 1> test{};
  // What a play with tries weighed the candidate of each place at with his position tests
  // (steps 9 and 10 but the weight test) at 1 and at the last other value: those alone
  // change his chances from play to play, and most plays give him one of a few values.
  struct Weighing {
    double positionTests = 0;  // 0: none kept (a candidate who passes has more)
    double atOwnPlace = 0;
    double afterMisses = 0;
  };
  std::array<std::array<Weighing, 2>, kPlaces + 1> weighed{};
  // The chance a cycle weighs its candidate at each kind, whoever he is, without and with
  // tries, on any play and on a pass (see TacklerLineup::AnywhereOf); a bit of
  // `anywhereKnown` for each made.
  std::array<std::array<double, kPlaces>, 4> anywhere{};
  unsigned anywhereKnown = 0;
  // Step 10's test of each kind for `candidate`'s weights.
  void WeighTests(const TacklerCandidate& candidate, std::array<double, kPlaces>& tests) const {
    for (int k = 0; k < count; ++k) tests[k] = WeightTestPasses(candidate.weights[group[k]] * side[k]);
  }
};

// What the tackler's draw works out from the defence's line-up in use alone, kept from
// play to play (see TacklerLineupOf): the defender at each place (1 to 11), steps 1 and
// 2 of a cycle, and the kinds of place of each table of sides, made when a play first
// asks for them.
//
// Steps 1 and 2 of a tackler cycle on a run or pass give the place the candidate comes
// from and the place his tackle is weighed at; their chances are worked out from the
// draws a cycle makes:
// 1. a first place, each of the eleven alike; on a pass one that holds a lineman is drawn
//    again among places 4 to 11 nine times in ten;
// 2. unless the run lost yards, up to three places tried on the tackle rate of their
//    defender: the first that holds names him and is where he is weighed; when all three
//    miss, the candidate stays the one of the first place and is weighed at the last place
//    tried.
struct TacklerLineup {
  static constexpr int kPlaces = kLineupPlaces;

  void Make(const Game& state, bool tackles);
  TacklerKinds& KindsOf(int sides);
  // The chance a cycle weighs its candidate at each kind of `kinds`, whoever he is: only the
  // hand-overs of a completion ask for it.
  const std::array<double, kPlaces>& AnywhereOf(TacklerKinds& kinds, bool tries, bool pass) const;

  // Where it was read from: the game, and the roster tables its records are kept at (a game
  // that moves hands its tables over, and a game object may then hold other ones).
  struct ReadFrom {
    const Game* game = nullptr;
    const PlayerRecord* players = nullptr;
    const StatLineRecord* lines = nullptr;
    const positions::PlayerCodes* codes = nullptr;
    bool operator==(const ReadFrom&) const = default;
  };
  static ReadFrom ReadFromOf(const Game& state) {
    const SlotState& t = state.teamSlots;
    return {&state, t.Players.items.data(), t.PlayerStats.lines.items.data(), t.PositionCodes.items.data()};
  }
  ReadFrom readFrom;
  bool known = false;
  bool byTackles = false;  // step 6 for a candidate with tackles: the team plays a season after 1994
  LineupPlayers players;
  std::array<DefenderRecords, kPlaces + 1> records;
  std::array<DefenderInputs, kPlaces + 1> inputs;
  std::array<TacklerCandidate, kPlaces + 1> at;
  PlaceDefenders credited{};
  std::array<std::array<double, kPlaces + 1>, 2> first{};  // 1: the first place, on any play and on a pass
  std::array<double, kPlaces + 1> holds{};   // 2: a try at the place holds
  std::array<double, kPlaces + 1> missed{};  // 2: all three miss, the last at the place
  std::array<bool, 3> groupUsed{};           // the groups of step 6 some place has
  bool four = false;                         // a four-man front
  std::array<TacklerKinds, kNoRunSide + 1> kinds;
};

void TacklerLineup::Make(const Game& state, bool tackles) {
  constexpr double kEach = 1.0 / kPlaces;  // RandomNumber(kLineupPlaces) gives each place
  const int def = state.situation.DefenseSlot;
  int place = 1;
  ForEachDefensePlayer(state, 1, [&](int player) {
    records[place] = RecordsOf(state, def, player);
    inputs[place] = InputsOf(player, records[place]);
    ++place;
  });
  readFrom = ReadFromOf(state);
  known = true;
  byTackles = tackles;
  players = PlayersInUse(state);
  groupUsed = {};
  std::array<Group, kPlaces + 1> groups{};
  for (int p = 1; p <= kPlaces; ++p) {
    groups[p] = GroupOfInputs(inputs[p]);
    groupUsed[FactorIndex(groups[p])] = true;
  }
  for (int p = 1; p <= kPlaces; ++p) {
    at[p] = TacklerCandidate(inputs[p], byTackles, groupUsed);
    credited[p] = at[p].creditable ? at[p].player : 0;
  }
  credited[0] = 0;
  four = groups[4] == Group::Tackle;

  for (int pass = 0; pass <= 1; ++pass) {  // 1
    std::array<double, kPlaces + 1>& to = first[pass];
    to.fill(0);
    for (int p = 1; p <= kPlaces; ++p) {
      if (pass == 1 && RushesEveryDown(groups[p])) {
        to[p] += kEach / 10;
        for (int q = 4; q <= kPlaces; ++q) to[q] += kEach * 9 / 10 / 8;
      } else {
        to[p] += kEach;
      }
    }
  }

  std::array<double, kPlaces + 1> once{};  // 2: one try at the place holds
  double misses = 0;                       // one try fails
  for (int p = 1; p <= kPlaces; ++p) {
    once[p] = kEach * ChanceBelow(TryBound(groups[p], inputs[p].basic != 0), TackleRate(inputs[p]));
    misses += kEach - once[p];
  }
  // The first try that holds is at p: the first, or the second after a miss, or the third
  // after two. All three miss with the last at p: two misses, then one at p.
  for (int p = 1; p <= kPlaces; ++p) {
    holds[p] = (1 + misses + misses * misses) * once[p];
    missed[p] = misses * misses * (kEach - once[p]);
  }
  for (TacklerKinds& table : kinds) table.known = false;
}

TacklerKinds& TacklerLineup::KindsOf(int sides) {
  TacklerKinds& kept = kinds[sides];
  if (kept.known) return kept;
  // The kinds in the order their first place comes, each found by its group and the first
  // place of its side.
  const TacklerSides& table = kTacklerSides[sides];
  std::array<std::array<std::int8_t, kPlaces + 1>, 3> kindOf;
  for (auto& byAlike : kindOf) byAlike.fill(-1);
  kept.count = 0;
  for (int place = 1; place <= kPlaces; ++place) {
    const std::uint8_t g = FactorIndex(at[place].group);
    std::int8_t& k = kindOf[g][table.alike[place]];
    if (k < 0) {
      k = static_cast<std::int8_t>(kept.count++);
      kept.group[k] = g;
      kept.side[k] = table.factor[place];
      kept.afterMisses[k] = 0;
      kept.oneTest[k] = WeightTestPasses(table.factor[place]);
    }
    kept.afterMisses[k] += missed[place];
    kept.at[place] = static_cast<std::uint8_t>(k);
  }
  for (int place = 1; place <= kPlaces; ++place) kept.WeighTests(at[place], kept.test[place]);
  kept.weighed = {};
  kept.anywhereKnown = 0;
  kept.known = true;
  return kept;
}

// Whether `lineup` was worked out from what the defence in use reads now: the same game,
// the same season rule, the same `players` and every input of every place the same. A
// player of the same slot of the same game is read where he was read before. Inlined: it
// runs for every tackle.
[[gnu::always_inline]] inline bool ReadsAsBefore(const Game& state, const TacklerLineup& lineup, bool byTackles,
                                                 const LineupPlayers& players) {
  if (!lineup.known || !(lineup.readFrom == TacklerLineup::ReadFromOf(state)) || lineup.byTackles != byTackles ||
      lineup.players != players)
    return false;
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const DefenderInputs& inputs = lineup.inputs[place];
    if (!ReadsAs(lineup.records[place], inputs, !(byTackles && inputs.tackles > 0))) return false;
  }
  return true;
}

const std::array<double, TacklerLineup::kPlaces>& TacklerLineup::AnywhereOf(TacklerKinds& kinds, bool tries,
                                                                           bool pass) const {
  const int made = (tries ? 2 : 0) + (pass ? 1 : 0);
  std::array<double, kPlaces>& anywhere = kinds.anywhere[made];
  if ((kinds.anywhereKnown >> made & 1) == 0) {
    anywhere.fill(0);
    for (int place = 1; place <= kPlaces; ++place)
      anywhere[kinds.at[place]] += tries ? holds[place] + missed[place] : first[pass][place];
    kinds.anywhereKnown |= 1u << made;
  }
  return anywhere;
}

// The line-up's part of the tackler's draw for the defence in use, kept for each platoon
// of each slot (per thread). A defence keeps a platoon's players for many plays, and a
// player who rests and comes back (or a game that starts from the same teams) brings back
// a line-up the platoon had, so its last few line-ups are kept and one is taken again
// while every input it was worked out from is the same; when none is, the one used
// longest ago is worked out anew.
TacklerLineup& TacklerLineupOf(const Game& state) {
  constexpr int kKept = 8;  // some 22 KB each
  // Each is made when a play first asks for it: a thread that plays a few games asks for
  // few of the 120 (2.7 MB), and each made is written whole.
  struct PlatoonLineups {
    std::array<std::unique_ptr<TacklerLineup>, kKept> kept;
    std::array<std::uint8_t, kKept> order = {0, 1, 2, 3, 4, 5, 6, 7};  // the one used last first
  };
  constexpr int kPlatoons = kSlots * kLineups;
  thread_local std::array<std::unique_ptr<PlatoonLineups>, kPlatoons + 1> kept;
  const Situation& sit = state.situation;
  const int def = sit.DefenseSlot;
  const int platoon = sit.DefenseLineupNumber >= 1 && sit.DefenseLineupNumber <= kLineups ? sit.DefenseLineupNumber : 1;
  std::unique_ptr<PlatoonLineups>& made = kept[def >= 1 && def <= kSlots ? (def - 1) * kLineups + platoon : 0];
  if (!made) made = std::make_unique<PlatoonLineups>();
  PlatoonLineups& lineups = *made;
  const bool byTackles = TeamBaseYear(state, def) > 1994;
  const LineupPlayers players = PlayersInUse(state);
  // A line-up not made yet is one worked out from nothing.
  auto readsAsBefore = [&](int k) {
    const std::unique_ptr<TacklerLineup>& lineup = lineups.kept[lineups.order[k]];
    return lineup && ReadsAsBefore(state, *lineup, byTackles, players);
  };
  if (readsAsBefore(0)) return *lineups.kept[lineups.order[0]];
  int found = 1;
  while (found < kKept && !readsAsBefore(found)) ++found;
  const int taken = found < kKept ? found : kKept - 1;  // the one used longest ago is worked out anew
  const std::uint8_t way = lineups.order[taken];
  std::copy_backward(lineups.order.begin(), lineups.order.begin() + taken, lineups.order.begin() + taken + 1);
  lineups.order[0] = way;
  std::unique_ptr<TacklerLineup>& lineup = lineups.kept[way];
  if (!lineup) lineup = std::make_unique<TacklerLineup>();
  if (found == kKept) lineup->Make(state, byTackles);
  return *lineup;
}

// Step 3 of a tackler cycle on a run or pass: on a completion, each of six draws may hand
// the candidate over to the defender covering the catcher (or to the defender at place
// 11); the last that does counts.
struct TacklerHandOver {
  explicit TacklerHandOver(const Game& state);
  double keep = 1;     // the candidate of the place stays
  double toCover = 0;  // ... is handed over to the covering defender
  double toDeep = 0;   // ... to the defender at place 11
  int cover = 0;
};

TacklerHandOver::TacklerHandOver(const Game& state) {
  if (!Completion(state)) return;
  auto handOver = [&](double chance, bool deep) {
    toCover *= 1 - chance;
    toDeep *= 1 - chance;
    (deep ? toDeep : toCover) += chance;
  };
  const int yards = state.lastPlay.PlayYards;
  const bool man = state.calls.CoverageType == Coverage::Man;
  const int air = state.lastPlay.AirYards;
  const int carrier = state.calls.BallCarrier;
  handOver(3.0 / 10, false);
  if (man) handOver(6.0 / 10, false);
  if (carrier == state.calls.DoubledReceivers[1] && carrier > 0 && yards > 20) handOver(1.0 / 6, true);
  if (air > 20) handOver(3.0 / 10, false);
  handOver(1.0 / 10, false);
  if (man && yards < air + 10) handOver(2.0 / 5, false);
  keep = 1 - toCover - toDeep;
  cover = AssignedDefender(state);
}

// Steps 4 to 10 of a tackler cycle on a run or pass, once its candidate and the place he
// is weighed at are known: every test strikes him on draws of its own, so the chance he
// comes through is the product of the chances of each test. Only the weight of steps 5
// to 8 depends on the place, through the group there and the place's share of a run to
// one side; places alike in both are weighed once (on a pass, three kinds of place at
// most), with the line-up's tests of each candidate's weights. What depends only on the
// play (the gain's part of the tests) is worked out once, before the eleven candidates
// and the covering defender are weighed.
class TacklerChances {
 public:
  static constexpr int kPlaces = kLineupPlaces;

  // The chance a candidate comes through the tests when weighed where a cycle weighs him:
  // at his own place, at the last place tried after three misses, or where any candidate
  // is weighed.
  struct Weighed {
    double atOwnPlace = 0;
    double afterMisses = 0;
    double anywhere = 0;
  };

  // `anywhere`: the chance a cycle weighs its candidate at each kind, whoever he is (only
  // the hand-overs read it).
  TacklerChances(const Game& state, const TacklerKinds& kinds, const std::array<double, kPlaces>& anywhere,
                 bool tries);
  // Steps 4, 9 and 10 but the weight test for `candidate` with `stuffs` his stuffs: the
  // chance he comes through them; 0 when he cannot make the tackle. Inlined: it runs for
  // every place of every tackle.
  [[gnu::always_inline]] inline double PositionTests(const TacklerCandidate& candidate, int stuffs) const;
  // The chances for `candidate`, who stands at place `own` (0 when he is off the field),
  // with `tests` his step 10 tests of each kind and `positionTests` what PositionTests
  // gives him (above 0); `afterMisses` only when the cycle makes its tries, `anywhere`
  // only when `anywhere` asks. Inlined: it runs for every place of many tackles, and the
  // loop over the places then reads what the play fixed once instead of at every call.
  [[gnu::always_inline]] inline Weighed Through(const TacklerCandidate& candidate,
                                                const std::array<double, kPlaces>& tests, double positionTests,
                                                int own, bool anywhere) const;

 private:
  // Inlined into PositionTests.
  [[gnu::always_inline]] inline double PositionTests(int player, Group group, int stuffs) const;

  const Game& state_;
  const TacklerKinds& kinds_;
  const std::array<double, kPlaces>& anywhere_;
  bool tries_ = false;
  double tackleOfOne_ = 0;  // step 7 for a weight of 1

  // Step 9 as far as the gain decides it: linemen, linebackers (a share struck with the
  // stuffs, then the rest), the others on a run.
  double lineman_ = 1;
  double linebackerStuffed_ = 0;
  double linebackerRest_ = 1;
  double otherOnRun_ = 1;
  bool bigGain_ = false;  // linebackers seldom catch a gain of more than 50
  bool loss_ = false;     // a loss strikes the candidates without stuffs
  // Step 10 as far as the play decides it: a blitzer or the spy on the passer, a blitzer.
  int spy_ = 0;  // the spy on a pass, else nobody
  double blitzOrSpy_ = 1;
  bool completion_ = false;
  double blitz_ = 1;
};

TacklerChances::TacklerChances(const Game& state, const TacklerKinds& kinds,
                               const std::array<double, kPlaces>& anywhere, bool tries)
    : state_(state), kinds_(kinds), anywhere_(anywhere), tries_(tries) {
  const bool run = state.calls.PlayKind == 1;
  tackleOfOne_ = TacklePassesOfWeight(1);

  const double yards = state.lastPlay.PlayYards;
  const bool completion = Completion(state);
  lineman_ *= 1 - ChanceBelow(7, yards - 7);
  if (completion) lineman_ *= 1 - ChanceBelow(3, yards - 3);
  linebackerStuffed_ = 3.0 / 10 * ChanceAbove(3, yards);
  linebackerRest_ = 1 - 2.0 / 10 * ChanceBelow(12, yards - 10);
  if (run) {
    otherOnRun_ *= 1 - ChanceAbove(6, yards) * 9 / 10;
    otherOnRun_ *= 1 - ChanceAbove(9, yards) * 7 / 10;
  }
  bigGain_ = yards > 50;
  loss_ = yards < 0;

  constexpr double kNotRare = 29999.0 / 30000;  // RandomNumber(30000) != 30000
  if (state.calls.PlayKind == 2) spy_ = state.calls.QBSpies[state.situation.DefenseSlot];
  blitzOrSpy_ = 1 - ChanceBelow(2, yards) * kNotRare;
  completion_ = completion;
  blitz_ = 1 - ChanceBelow(3, yards) * kNotRare;
}

// Steps 9 and 10 but the weight test: by his own position, the gain, stuffs and a blitz.
inline double TacklerChances::PositionTests(int C, Group group, int stuffs) const {
  constexpr double kNotRare = 29999.0 / 30000;  // RandomNumber(30000) != 30000
  double through = 1;
  if (IsLineman(group)) {
    through = lineman_;
  } else if (IsLinebacker(group) || group == Group::EndLinebacker) {
    through = 1 - linebackerStuffed_ * ChanceAbove(10, stuffs);
    through *= linebackerRest_;
    if (bigGain_) through *= 1.0 / 1000;
  } else {
    through = otherOnRun_;
  }
  if (loss_) through *= 1 - ChanceAbove(5, stuffs) * 9 / 10;
  const bool blitzing = Blitzing(state_, C);
  if (blitzing || C == spy_) {
    through *= blitzOrSpy_;
    if (completion_) through *= 1 - kNotRare;
  }
  if (blitzing) through *= blitz_;
  return through;
}

inline double TacklerChances::PositionTests(const TacklerCandidate& candidate, int stuffs) const {
  if (!candidate.eligible) return 0;  // 4, and 10 for an inactive player
  return PositionTests(candidate.player, candidate.group, stuffs);
}

inline TacklerChances::Weighed TacklerChances::Through(const TacklerCandidate& candidate,
                                                       const std::array<double, kPlaces>& tests,
                                                       double positionTests, int own, bool anywhere) const {
  Weighed weighed;
  // Steps 5 to 7 for each group (times the chance of the weight, or with the ratings the
  // chance it is not 1 instead), then step 10 at each kind.
  const double kept = candidate.keepOne * positionTests;
  const std::array<double, 3> passes = {kept * candidate.tackle[0], kept * candidate.tackle[1],
                                        kept * candidate.tackle[2]};
  const double onePasses = candidate.oneChance * positionTests * tackleOfOne_;
  // With or without the weight of 1; the usual weight by tackles has none, and is worked
  // out without asking at every kind.
  auto throughAt = [&](int k, auto withOne) {
    double through = passes[kinds_.group[k]] * tests[k];
    if (withOne) through += onePasses * kinds_.oneTest[k];
    return through;
  };
  const int ownKind = own != 0 ? kinds_.at[own] : -1;
  const int count = kinds_.count;
  auto afterMisses = [&](auto withOne) {
    double sum = 0;
    // Unrolled: it runs for every kind of place of every candidate of every tackle.
#pragma GCC unroll 2
    for (int k = 0; k < count; ++k) sum += kinds_.afterMisses[k] * throughAt(k, withOne);
    return sum;
  };

  const bool withOne = candidate.oneChance > 0;
  if (tries_ && !anywhere) {  // the usual case: the candidate of a place, tries made
    weighed.afterMisses = withOne ? afterMisses(std::true_type{}) : afterMisses(std::false_type{});
    if (ownKind >= 0) weighed.atOwnPlace = throughAt(ownKind, withOne);
  } else if (anywhere) {
    for (int k = 0; k < count; ++k) {
      const double through = throughAt(k, withOne);
      if (k == ownKind) weighed.atOwnPlace = through;
      if (tries_) weighed.afterMisses += kinds_.afterMisses[k] * through;
      weighed.anywhere += anywhere_[k] * through;
    }
  } else if (ownKind >= 0) {
    weighed.atOwnPlace = throughAt(ownKind, withOne);
  }
  return weighed;
}

// The chance a tackler cycle on a run or pass names each candidate: the candidate of each
// place (weighed there, or where the last try was made), the covering defender and the
// defender at place 11 handed the tackle on a completion. Gives the defenders who may be
// credited at each place too.
void AddTacklerCycle(const Game& state, CycleOutcomes& outcomes, PlaceDefenders& credited) {
  constexpr int kPlaces = kLineupPlaces;
  TacklerLineup& lineup = TacklerLineupOf(state);
  TacklerKinds& kinds = lineup.KindsOf(TacklerSidesOf(state, lineup.four));
  const bool tries = state.lastPlay.PlayYards >= 0;  // 2
  const TacklerHandOver hand(state);
  // Only the hand-overs of a completion weigh a candidate wherever any is weighed.
  static constexpr std::array<double, kPlaces> kNowhere{};
  const TacklerChances chances(
      state, kinds,
      hand.toCover > 0 || hand.toDeep > 0 ? lineup.AnywhereOf(kinds, tries, state.calls.PlayKind == 2) : kNowhere,
      tries);
  const auto& first = lineup.first[state.calls.PlayKind == 2];
  // Only the hand-overs weigh a candidate wherever any is weighed: the covering defender's
  // place (when he is on the field) and place 11.
  int coverAt = 0;
  if (hand.toCover > 0) {
    for (int q = 1; q <= kPlaces && coverAt == 0; ++q)
      if (lineup.at[q].player == hand.cover) coverAt = q;
  }
  // The places weighed wherever any candidate is weighed.
  const unsigned anywhereAt = (coverAt != 0 ? 1u << coverAt : 0u) | (hand.toDeep > 0 ? 1u << kPlaces : 0u);
  double coverAnywhere = 0;
  double deepAnywhere = 0;
  credited = lineup.credited;
  for (int q = 1; q <= kPlaces; ++q) {
    const TacklerCandidate& candidate = lineup.at[q];
    const double positionTests = chances.PositionTests(candidate, lineup.records[q].real->Stuffs);
    if (!(positionTests > 0)) continue;  // he never comes through: no chance to add
    double atOwnPlace;
    double afterMisses = 0;
    if ((anywhereAt >> q & 1) != 0) {
      const TacklerChances::Weighed from = chances.Through(candidate, kinds.test[q], positionTests, q, true);
      if (q == coverAt) coverAnywhere = from.anywhere;
      if (q == kPlaces) deepAnywhere = from.anywhere;
      atOwnPlace = from.atOwnPlace;
      afterMisses = from.afterMisses;
    } else if (!tries) {
      atOwnPlace = chances.Through(candidate, kinds.test[q], positionTests, q, false).atOwnPlace;
    } else {
      // The usual case: what the same position tests gave him before is taken again.
      TacklerKinds::Weighing& kept = kinds.weighed[q][positionTests == 1 ? 0 : 1];
      if (kept.positionTests != positionTests) {
        const TacklerChances::Weighed from = chances.Through(candidate, kinds.test[q], positionTests, q, false);
        kept = {positionTests, from.atOwnPlace, from.afterMisses};
      }
      atOwnPlace = kept.atOwnPlace;
      afterMisses = kept.afterMisses;
    }
    // From place q: weighed there, or (all tries missed) at the last place tried.
    const double chance = tries ? lineup.holds[q] * atOwnPlace + first[q] * afterMisses : first[q] * atOwnPlace;
    outcomes.Add(candidate.player, hand.keep * chance);
  }
  if (hand.toCover > 0) {
    if (coverAt == 0) {  // off the field
      const int def = state.situation.DefenseSlot;
      const DefenderInputs in = InputsOf(hand.cover, RecordsOf(state, def, hand.cover));
      const TacklerCandidate cover(in, lineup.byTackles, lineup.groupUsed);
      std::array<double, kPlaces> tests{};
      kinds.WeighTests(cover, tests);
      const double positionTests = chances.PositionTests(cover, RealLine(state, def, hand.cover).Stuffs);
      if (positionTests > 0) coverAnywhere = chances.Through(cover, tests, positionTests, 0, true).anywhere;
    }
    outcomes.Add(hand.cover, hand.toCover * coverAnywhere);
  }
  if (hand.toDeep > 0) outcomes.Add(lineup.at[kPlaces].player, hand.toDeep * deepAnywhere);
}

// A quarterback or a kicker never covers a kick. The codes are compared as numbers: a
// kick play tries many players.
bool KeptOffKickCoverage(const Game& state, int K, int C) {
  return OffenseCode(state, K, C) == coach::Codes({"QB"}) ||
         coach::In(SpecialCode(state, K, C), coach::Codes({"K", "P", "K-P"}));
}

// Whether player C holds a place of any line-up of a slot in a table of line-ups: the
// places of a slot's line-ups are kept together, so they are searched at once.
bool InAnyLineup(const PerLineupPlaceSlot<Byte>& lineups, int slot, int C) {
  constexpr std::size_t kSlotPlaces = static_cast<std::size_t>(kLineups) * kLineupPlaces;
  static_assert(PerLineupPlaceSlot<Byte>::pos(kLineups, kLineupPlaces, 1) + 1 == kSlotPlaces);
  return std::memchr(&lineups(1, 1, slot), C, kSlotPlaces) != nullptr;
}

int KickCoverageCycle(Game& state, Random& rng, int K) {
  const SlotState& t = state.teamSlots;
  int C = static_cast<int>(rng.RandomNumber(t.PlayerCounts[K]));  // 1
  if (rng.RandomNumber(35) == 1) {
    C = t.SpecialTeamers(1, K);
    if (rng.RandomNumber(3) == 1) C = t.SpecialTeamers(2, K);
  }
  if (!CreditablePlayer(state, K, C)) return 0;  // 2
  const PlayerRecord& p = t.Players(K, C);
  if (p.InjuryGames != 0 || t.OutOfGameFlags(K, C) != 0 || p.Status != 0) return 0;
  if (KeptOffKickCoverage(state, K, C)) return 0;
  const bool specialTeamer = C == t.SpecialTeamers(1, K) || C == t.SpecialTeamers(2, K);
  if (!specialTeamer && TeamBaseYear(state, K) > 1960) {  // 3: starters and ball carriers seldom cover kicks
    const bool offensivePosition = OffenseCode(state, K, C) != coach::kBlank;  // any text but blanks
    // Without an offensive position only the places he holds draw, and most players
    // drawn hold none: their places are not gone through one by one.
    if (offensivePosition || InAnyLineup(t.DefenseLineups, K, C) || InAnyLineup(t.OffenseLineups, K, C)) {
      for (int lineup = 1; lineup <= kLineups; ++lineup) {
        for (int place = 1; place <= kLineupPlaces; ++place) {
          if (t.DefenseLineups(lineup, place, K) == C && rng.RandomNumber(5) < 5) return 0;
          if (t.OffenseLineups(lineup, place, K) == C && rng.RandomNumber(7) < 7) return 0;
          if (offensivePosition && rng.RandomNumber(5) < 5) return 0;
        }
      }
    }
  }
  if (TeamBaseYear(state, state.situation.DefenseSlot) >= 1941) {  // 4
    const StatLineRecord& real = RealLine(state, K, C);
    if (real.RushAttempts > 75 || real.Receptions > 75 || real.PassAttempts > 25) return 0;
  }
  return C;  // 5
}

// The fallback of a kick-coverage draw that found nobody: the first player of the roster
// who may cover a kick.
int FirstKickCoverer(const Game& state, int K) {
  const SlotState& t = state.teamSlots;
  for (int c = 1; c <= t.PlayerCounts[K] && c <= kMaxPlayers; ++c) {
    if (!CreditablePlayer(state, K, c)) continue;
    const PlayerRecord& p = t.Players(K, c);
    if (p.InjuryGames != 0 || t.OutOfGameFlags(K, c) != 0 || p.Status != 0) continue;
    if (KeptOffKickCoverage(state, K, c)) continue;
    return c;
  }
  return 0;
}

void FindAssistTackler(Game& state, Random& rng, bool kicking) {
  LastPlay& play = state.lastPlay;
  const int def = state.situation.DefenseSlot;
  play.AssistTackler = 0;
  if (kicking) {
    play.AssistTackler = static_cast<int>(rng.RandomNumber(30));
    if (!CreditablePlayer(state, def, play.AssistTackler)) {
      play.AssistTackler = 0;
      for (int c = 1; c <= state.teamSlots.PlayerCounts[def] && c <= kMaxPlayers && play.AssistTackler == 0; ++c)
        if (CreditablePlayer(state, def, c)) play.AssistTackler = c;
    }
  } else {
    const bool completion = Completion(state);
    const int yards = play.PlayYards;
    const bool noPassOutcome = IsOneOf(play.PassOutcome, {Pass::None, Pass::Nullified});
    DefenceGroups groups(state);
    for (int cycle = 0; play.AssistTackler == 0; ++cycle) {
      if (cycle == kMaxDrawCycles) {
        play.AssistTackler = FirstCreditableDefender(state, {5, 6, 7});
        break;
      }
      const int p = static_cast<int>(rng.RandomNumber(7));  // 1
      int A = CreditableDefenderAt(state, p);
      const Group group = groups.Of(A);  // 2
      if (RushesEveryDown(group)) {
        if (completion && rng.RandomNumber(10) != 10) A = 0;
      } else if (IsLinebacker(group)) {
        if (completion && rng.RandomNumber(7) + 15 < yards && rng.RandomNumber(10) != 10) A = 0;
      } else if (noPassOutcome && rng.RandomNumber(5) != 5) {
        A = 0;
      }
      if (Blitzing(state, A) && completion && rng.RandomNumber(100) != 100) A = 0;  // 3
      if (A != 0) {  // 4
        play.AssistTackler = A;
        if (rng.RandomNumber(100) == 1) SwitchTo(state, static_cast<int>(rng.RandomNumber(4) + 7), play.AssistTackler);
      }
    }
  }
  play.AssistTacklerName = play.AssistTackler > 0 ? TrimRight(state.teamSlots.PlayerLastNames(def, play.AssistTackler))
                                                  : std::string();
}

int PursuerCycle(Game& state, Random& rng, DefenceGroups& groups, bool second) {
  const int def = state.situation.DefenseSlot;
  const int yards = state.lastPlay.PlayYards;
  const bool completion = Completion(state);
  const bool run = state.calls.PlayKind == 1;
  const int assigned = AssignedDefender(state);
  const int air = state.lastPlay.AirYards;
  const int place = DrawScrimmagePlace(state, rng, groups);  // 1
  int C = DefensePlayerAt(state, place);
  if (completion) {  // 2
    if (second ? rng.RandomNumber(5) < 5 : rng.RandomNumber(5) <= 3) C = assigned;
    if (state.calls.BallCarrier == state.calls.DoubledReceivers[1] && state.calls.BallCarrier > 0) {
      if (second ? rng.RandomNumber(3) == 1 : rng.RandomNumber(4) == 1) C = DefensePlayerAt(state, 11);
    }
    if (air > 20 && (second || rng.RandomNumber(2) == 1)) C = assigned;
  }
  const PlayerRecord* player = &PlayerOf(state, def, C);
  double W = player->RunDefense + player->PassDefense + player->PassRush;  // 3
  if (W <= 3 && rng.RandomNumber(5) != 5) W = 1;
  if (completion && rng.RandomNumber(5) != 5) C = assigned;  // 4
  C = Eligible(state, def, C);  // 5
  player = &PlayerOf(state, def, C);
  const StatLineRecord& real = RealLine(state, def, C);
  if (TeamBaseYear(state, def) > 1994 && real.Tackles > 0)  // 6
    W = std::max(static_cast<double>(real.Tackles) / (real.Games + 1) * 2, 1.0);
  if (C == state.lastPlay.Tackler) C = 0;  // 7
  if (rng.RandomNumber(3) == 1 && Draw(rng, W) < rng.RandomNumber(1000)) C = 0;
  if (run) W *= RunSideFactor(state, FourManFront(groups), place, true);  // 8
  const Group group = groups.Of(C);  // 9
  if (IsLineman(group)) {
    if (rng.RandomNumber(7) + 3 < yards) C = 0;
    if (completion && rng.RandomNumber(5) != 5) C = 0;
  } else if (IsLinebacker(group) || group == Group::EndLinebacker) {
    if (rng.RandomNumber(20) + 10 < yards) C = 0;
  } else {
    {
      const bool a = yards < rng.RandomNumber(3);
      const bool b = rng.RandomNumber(3) < 3;
      if (a && b) C = 0;
    }
    if (run) {
      const bool a = yards < rng.RandomNumber(9);
      const bool b = rng.RandomNumber(3) < 3;
      if (a && b) C = 0;
    }
    if (rng.RandomNumber(3) < 3) C = 0;
  }
  if (yards < 0) {
    const bool b = rng.RandomNumber(5) < 5;
    const bool c = real.Stuffs < rng.RandomNumber(10);
    if (b && c) C = 0;
  }
  if (Blitzing(state, C) && completion && rng.RandomNumber(1000) != 1000) C = 0;
  if (C == state.lastPlay.Tackler) C = 0;  // 10
  if (rng.RandomNumber(25) > W) C = 0;
  if (C != 0 && rng.RandomNumber(30000) == 1) SwitchTo(state, static_cast<int>(rng.RandomNumber(4) + 7), C);
  return C;
}

int FindPursuer(Game& state, Random& rng, DefenceGroups& groups, bool second) {
  for (int cycle = 0; cycle < kMaxDrawCycles; ++cycle)
    if (const int C = PursuerCycle(state, rng, groups, second)) return C;
  return FirstCreditableDefender(state, {8, 9, 10, 11});
}

}  // namespace

int FindTackler(Game& state, Random& rng) {
  LastPlay& play = state.lastPlay;
  const Situation& sit = state.situation;
  const SlotState& t = state.teamSlots;
  const int kind = state.calls.PlayKind;
  const bool kicking = kind >= 3 && kind <= 5;
  const int K = kind == 3 ? sit.OffenseSlot : sit.DefenseSlot;  // the punting team covers its punt
  play.PursuerOne = 0;
  play.PursuerTwo = 0;
  play.Tackler = 0;
  DefenceGroups groups(state);
  if (kicking) {
    for (int cycle = 0; play.Tackler == 0; ++cycle) {
      if (cycle == kMaxDrawCycles) {
        play.Tackler = FirstKickCoverer(state, K);
        break;
      }
      play.Tackler = KickCoverageCycle(state, rng, K);
      // Now and then a defensive back gets the tackle, whatever the draw said (which back
      // is drawn only then).
      if (rng.RandomNumber(10000) == 1) SwitchTo(state, static_cast<int>(rng.RandomNumber(4) + 7), play.Tackler);
    }
  } else {
    // The same loop of cycles on a run or pass, drawn at once from the chances of what
    // one cycle gives.
    CycleOutcomes cycle;
    PlaceDefenders credited;
    AddTacklerCycle(state, cycle, credited);
    const std::optional<int> drawn = cycle.DrawEnd(credited, rng, kToBack);
    play.Tackler = drawn ? *drawn : FirstCreditableDefender(state, {});
  }

  if (play.FumbleResult != Fumble::None && (kind == 1 || kind == 2)) {  // who knocked the ball loose
    if (play.PlayYards < rng.RandomNumber(5) + 5) {
      for (int place = kLineupPlaces; place >= 1; --place) {
        const int d = CreditableDefenderAt(state, place);
        const int forced = RealLine(state, sit.DefenseSlot, d).ForcedFumbles;
        if (rng.RandomNumber(10) < forced && d > 0) play.Tackler = d;
      }
    }
  }
  play.TacklerName = play.Tackler > 0 ? TrimRight(t.PlayerLastNames(K, play.Tackler)) : std::string();

  if (!state.switches.NoDisplayMode) {
    FindAssistTackler(state, rng, kicking);
    if (kicking) {
      play.PursuerOne = 999;
      play.PursuerTwo = 999;
    } else {
      play.PursuerOne = FindPursuer(state, rng, groups, false);
      play.PursuerTwo = FindPursuer(state, rng, groups, true);
    }
  }
  return play.Tackler;
}

}  // namespace tolvane
