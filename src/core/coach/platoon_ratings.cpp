#include "core/coach/platoon_ratings.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/coach/position_codes.hpp"

namespace tolvane {

using coach::Codes;
using coach::CodeSet;
using coach::In;

namespace {

// Adds the share numerator/denominator to a running rating and rounds the sum to a whole
// number, halves to the even neighbour. The shares are exact decimal fractions (a weight
// of 1.01, seven tenths of a rating), so a half is a true half.
// The denominator is a constant of each call, so the division is a multiplication.
template <long long denominator>
constexpr void AddShare(int& sum, long long numerator) {
  if (numerator == 0) return;  // a whole sum stays as it is
  // The sum is whole, so only the share is split into a whole part and a rest.
  long long whole = numerator / denominator;
  long long rest = numerator % denominator;
  if (rest < 0) {
    rest += denominator;
    whole -= 1;
  }
  whole += sum;
  if (2 * rest > denominator || (2 * rest == denominator && whole % 2 != 0)) whole += 1;
  sum = static_cast<int>(whole);
}

// A share of AddShare split once for a sum of either parity: its whole part rounded down,
// 1 more when its rest is over a half, and whether its rest is a half exactly (which
// rounds the sum to even). The line's run blocking by direction, the run stopping and the
// zones add shares that a byte of the player's record decides, so theirs are split once
// into tables.
struct SplitShare {
  short base = 0;
  bool half = false;
};

template <long long denominator>
constexpr SplitShare SplitOf(long long numerator) {
  long long whole = numerator / denominator;
  long long rest = numerator % denominator;
  if (rest < 0) {
    rest += denominator;
    whole -= 1;
  }
  return {static_cast<short>(whole + (2 * rest > denominator ? 1 : 0)), 2 * rest == denominator};
}

// AddShare of a share split beforehand.
constexpr void AddSplit(int& sum, SplitShare share) {
  int whole = sum + share.base;
  if (share.half && whole % 2 != 0) whole += 1;
  sum = whole;
}

// Whether AddSplit of each share numerator * factor / denominator, for a byte numerator
// and every factor in [lowest, highest] by `step`, gives what AddShare gives, on sums of
// either sign and parity.
template <long long denominator>
constexpr bool SplitsAgree(int lowest, int highest, int step) {
  for (int factor = lowest; factor <= highest; factor += step)
    for (long long value = 0; value <= 255; ++value)
      for (int start = -3; start <= 3; ++start) {
        int shared = start;
        int split = start;
        AddShare<denominator>(shared, value * factor);
        AddSplit(split, SplitOf<denominator>(value * factor));
        if (shared != split) return false;
      }
  return true;
}

// Run-blocking weights of the line, in hundredths, left / middle / right.
struct Weights {
  int left;
  int middle;
  int right;
};
constexpr Weights kLineWeights[12] = {{0, 0, 0},     {0, 0, 0},     {0, 0, 0},       {0, 0, 0},
                                      {0, 0, 0},     {0, 0, 0},     {0, 0, 0},       {101, -21, -80},
                                      {50, 0, -50},  {-30, 60, -30}, {-50, 0, 50},   {-80, -21, 101}};

// The run blocking a lineman adds in each direction at his place (7-11), as AddShare in
// hundredths splits it: by place, direction (left, middle, right) and run blocking.
using LineShares = std::array<std::array<std::array<SplitShare, 256>, 3>, 5>;
constexpr LineShares kLineShares = [] {
  LineShares shares{};
  for (int place = 7; place <= 11; ++place) {
    const Weights& w = kLineWeights[place];
    for (int runBlock = 0; runBlock <= 255; ++runBlock) {
      shares[place - 7][0][runBlock] = SplitOf<100>(static_cast<long long>(runBlock) * w.left);
      shares[place - 7][1][runBlock] = SplitOf<100>(static_cast<long long>(runBlock) * w.middle);
      shares[place - 7][2][runBlock] = SplitOf<100>(static_cast<long long>(runBlock) * w.right);
    }
  }
  return shares;
}();
static_assert([] {
  for (int place = 7; place <= 11; ++place)
    for (int w : {kLineWeights[place].left, kLineWeights[place].middle, kLineWeights[place].right})
      if (!SplitsAgree<100>(w, w, 1)) return false;
  return true;
}());

// Run-stopping patterns, in hundredths.
constexpr Weights kNoStop = {0, 0, 0};
constexpr Weights kRightEdge = {-100, -50, 150};
constexpr Weights kLeftEdge = {150, -50, -100};
constexpr Weights kRightInside = {-150, 100, 50};
constexpr Weights kLeftInside = {50, 100, -150};
constexpr Weights kMiddle = {-25, 50, -25};

// The run-stopping weights are steps of a quarter of a whole from -1.5 to 1.5.
constexpr int kStopStep = 25;
constexpr int kStopSteps = 2 * 150 / kStopStep + 1;
constexpr bool IsStopWeight(int w) { return w % kStopStep == 0 && w >= -150 && w <= 150; }
static_assert([] {
  for (const Weights& w : {kNoStop, kRightEdge, kLeftEdge, kRightInside, kLeftInside, kMiddle})
    if (!IsStopWeight(w.left) || !IsStopWeight(w.middle) || !IsStopWeight(w.right)) return false;
  return true;
}());

// The run stopping of a player's run defence (in tenths: 10 in position, 7 out of it) at a
// weight, as AddShare in thousandths splits it: by position, weight step and run defence.
using StopShares = std::array<std::array<std::array<SplitShare, 256>, kStopSteps>, 2>;
constexpr StopShares kStopShares = [] {
  StopShares shares{};
  for (int inPosition = 0; inPosition <= 1; ++inPosition)
    for (int step = 0; step < kStopSteps; ++step)
      for (int runDefense = 0; runDefense <= 255; ++runDefense)
        shares[inPosition][step][runDefense] =
            SplitOf<1000>(static_cast<long long>(runDefense) * (inPosition ? 10 : 7) * (step * kStopStep - 150));
  return shares;
}();
static_assert(SplitsAgree<1000>(-150 * 10, 150 * 10, kStopStep * 10) &&
              SplitsAgree<1000>(-150 * 7, 150 * 7, kStopStep * 7));


// The zone coverage of a player's pass defence in tenths, -5 to 4 of it, as AddShare splits it.
constexpr int kLowestZoneFactor = -5;
using ZoneShares = std::array<std::array<SplitShare, 256>, 10>;
constexpr ZoneShares kZoneShares = [] {
  ZoneShares shares{};
  for (int factor = kLowestZoneFactor; factor < kLowestZoneFactor + 10; ++factor)
    for (int passDefense = 0; passDefense <= 255; ++passDefense)
      shares[factor - kLowestZoneFactor][passDefense] = SplitOf<10>(static_cast<long long>(passDefense) * factor);
  return shares;
}();
static_assert(SplitsAgree<10>(kLowestZoneFactor, kLowestZoneFactor + 9, 1));

void AddZone(int& zone, int factor, Byte passDefense) {
  AddSplit(zone, kZoneShares[factor - kLowestZoneFactor][passDefense]);
}

// The linemen who play the fourth place of a defence inside.
constexpr CodeSet kInsideLinemen = Codes({"DL", "DT"});

// Defensive line-ups: 1 "Basic 1", 2 "Basic 2", 3 "Nickel", 4 "Dime", 5 "Quarter", 6 "Run 1", 7 "Run 2".
constexpr Weights StopPattern(int lineup, int place, CodeSet position) {
  const bool basic = lineup <= 2;
  switch (place) {
    case 1: return kRightEdge;
    case 2: return kLeftEdge;
    case 3: return kRightInside;
    case 4: return (position & kInsideLinemen) != 0 ? kLeftInside : kRightInside;
    case 5:
      if (lineup <= 4) return kLeftInside;
      if (lineup >= 6) return kMiddle;
      return kNoStop;
    case 6:
      if (basic) return kRightEdge;
      if (lineup == 6) return kLeftInside;
      if (lineup == 7) return kMiddle;
      return kNoStop;
    case 7:
      if (basic) return kLeftEdge;
      if (lineup == 6) return kRightEdge;
      return kNoStop;
    case 8:
      if (lineup == 6) return kLeftEdge;
      if (lineup == 7) return kRightEdge;
      return kNoStop;
    case 9: return lineup == 7 ? kLeftEdge : kNoStop;
    default: return kNoStop;
  }
}

// StopPattern of each place of each defensive line-up as steps of kStopShares, for a player
// listed "DL" or "DT" and for anyone else (only the fourth place tells them apart): a rating
// reads it at every place. `stops` is false where the pattern is kNoStop.
struct StopSteps {
  bool stops = false;
  std::uint8_t left = 0;
  std::uint8_t middle = 0;
  std::uint8_t right = 0;
};
using StopStepTable = std::array<std::array<std::array<StopSteps, 2>, kLineupPlaces + 1>, kLineups + 1>;
constexpr StopStepTable kStopStepsAt = [] {
  StopStepTable table{};
  constexpr auto step = [](int weight) { return static_cast<std::uint8_t>((weight + 150) / kStopStep); };
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    for (int place = 1; place <= kLineupPlaces; ++place)
      for (int inside = 0; inside <= 1; ++inside) {
        const Weights w = StopPattern(lineup, place, inside == 1 ? kInsideLinemen : CodeSet{0});
        table[lineup][place][inside] = {w.left != 0 || w.middle != 0 || w.right != 0, step(w.left), step(w.middle),
                                        step(w.right)};
      }
  return table;
}();
static_assert([] {
  // Whatever the code, the table gives the pattern's own steps.
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    for (int place = 1; place <= kLineupPlaces; ++place)
      for (int bit = 0; bit < 64; ++bit) {
        const CodeSet position = CodeSet{1} << bit;
        const Weights w = StopPattern(lineup, place, position);
        const StopSteps& steps = kStopStepsAt[lineup][place][(position & kInsideLinemen) != 0 ? 1 : 0];
        if (steps.stops != (w.left != 0 || w.middle != 0 || w.right != 0)) return false;
        if (steps.stops && (steps.left * kStopStep - 150 != w.left || steps.middle * kStopStep - 150 != w.middle ||
                            steps.right * kStopStep - 150 != w.right))
          return false;
      }
  return true;
}());

// An empty place, or one that names no player, adds nothing.
bool Placed(int player) { return player >= 1 && player <= kMaxPlayers; }

bool LinemanFits(int place, CodeSet position) {
  switch (place) {
    case 7:
    case 11: return In(position, Codes({"T", "G-T", "C-T", "OL"}));
    case 8:
    case 10: return In(position, Codes({"G", "G-T", "C-G", "OL"}));
    default: return In(position, Codes({"C", "C-T", "C-G", "OL"}));
  }
}

// A slot's players' records and codes, and the places of one of its line-ups, read a fixed
// step from the first: a rating reads them at every place, and each entry's place in its
// table would otherwise be worked out and checked.
static_assert(PerSlotPlayer<Byte>::pos(1, 2) - PerSlotPlayer<Byte>::pos(1, 1) == kSlots);
static_assert(PerLineupPlaceSlot<Byte>::pos(1, 2, 1) - PerLineupPlaceSlot<Byte>::pos(1, 1, 1) == kLineups);

struct SlotRoster {
  SlotRoster(const SlotState& ts, int slot) : records(&ts.Players(slot, 1)), codes(&ts.PositionCodes(slot, 1)) {}
  // Player `p`, who is placed (1..kMaxPlayers).
  const PlayerRecord& Record(int p) const { return records[(p - 1) * kSlots]; }
  const positions::PlayerCodes& CodesOf(int p) const { return codes[(p - 1) * kSlots]; }

  const PlayerRecord* records;
  const positions::PlayerCodes* codes;
};

// The places of line-up `lineup` of slot `slot` in table `lineups`, from place 1 on.
class PlaceRow {
 public:
  PlaceRow(const PerLineupPlaceSlot<Byte>& lineups, int lineup, int slot) : first_(&lineups(lineup, 1, slot)) {}
  int operator[](int place) const { return first_[(place - 1) * kLineups]; }

 private:
  const Byte* first_;
};

// The run blocking player `p` adds at a back's, receiver's or tight end's place (1-5): a
// lineman lined up there blocks a little worse. Only the run blocking reads these places.
int SkillPlaceRunBlock(const SlotRoster& roster, int p) {
  if (!Placed(p)) return 0;
  const int runBlock = roster.Record(p).RunBlock;
  if (In(roster.CodesOf(p).offense, Codes({"C", "G", "T", "C-G", "OL", "C-T", "G-T"})))
    return std::max(runBlock - 2, 1);
  return runBlock;
}

// Offensive line-up `lineup` of slot `slot`: its run and pass blocking and its run blocking
// by direction.
void RateOffenseLineup(SlotState& ts, int slot, int lineup) {
  int run = 0, pass = 0, left = 0, middle = 0, right = 0;
  const SlotRoster roster(ts, slot);
  const PlaceRow places(ts.OffenseLineups, lineup, slot);
  for (int place = 1; place <= 5; ++place) run += SkillPlaceRunBlock(roster, places[place]);
  // The quarterback's place adds nothing.
  for (int place = 7; place <= kLineupPlaces; ++place) {
    const int p = places[place];
    if (!Placed(p)) continue;
    const PlayerRecord& r = roster.Record(p);
    const CodeSet position = roster.CodesOf(p).offense;
    int runBlock = r.RunBlock;
    int passBlock = r.PassBlock;
    if (!LinemanFits(place, position)) {  // out of position: seven tenths, cut down
      runBlock = runBlock * 7 / 10;
      passBlock = passBlock * 7 / 10;
    }
    run += runBlock;
    pass += passBlock;
    // The run blocking times the place's weights in hundredths.
    const auto& shares = kLineShares[place - 7];
    AddSplit(left, shares[0][runBlock]);
    AddSplit(middle, shares[1][runBlock]);
    AddSplit(right, shares[2][runBlock]);
  }
  ts.OffenseRunRatings(lineup, slot) = run;
  ts.OffensePassRatings(lineup, slot) = pass;
  ts.RunBlockLeftRatings(lineup, slot) = left;
  ts.RunBlockMiddleRatings(lineup, slot) = middle;
  ts.RunBlockRightRatings(lineup, slot) = right;
}

// Offensive line-up `lineup` when only places of the backs, receivers and quarterback may
// differ from `before`, whose ratings are the line-up's: its run blocking is a plain sum, so
// it moves by what those places add now less what they added; the line's ratings stay.
void MoveOffenseLineup(SlotState& ts, int slot, int lineup, const PerLineupPlaceSlot<Byte>& before) {
  int run = ts.OffenseRunRatings(lineup, slot);
  const SlotRoster roster(ts, slot);
  const PlaceRow places(ts.OffenseLineups, lineup, slot);
  const PlaceRow placesBefore(before, lineup, slot);
  for (int place = 1; place <= 5; ++place) {
    const int now = places[place];
    const int was = placesBefore[place];
    if (now != was) run += SkillPlaceRunBlock(roster, now) - SkillPlaceRunBlock(roster, was);
  }
  ts.OffenseRunRatings(lineup, slot) = run;
}

// Whether offensive line-up `lineup` holds the line of `before` (places 7-11).
bool SameLine(const SlotState& ts, int slot, int lineup, const PerLineupPlaceSlot<Byte>& before) {
  const PlaceRow places(ts.OffenseLineups, lineup, slot);
  const PlaceRow placesBefore(before, lineup, slot);
  for (int place = 7; place <= kLineupPlaces; ++place)
    if (places[place] != placesBefore[place]) return false;
  return true;
}

// Defensive line-up `lineup` of slot `slot`: its run, pass and rush strength, its run
// stopping by direction and its zone coverage.
void RateDefenseLineup(SlotState& ts, int slot, int lineup) {
  int run = 0, pass = 0, rush = 0, left = 0, middle = 0, right = 0, shortZone = 0, mediumZone = 0;
  const std::span<const CodeSet> fits = coach::DefenseSlotCodes(lineup);
  const SlotRoster roster(ts, slot);
  const PlaceRow places(ts.DefenseLineups, lineup, slot);
  for (int place = 1; place <= kLineupPlaces; ++place) {
    const int p = places[place];
    if (!Placed(p)) continue;
    const PlayerRecord& r = roster.Record(p);
    const CodeSet position = roster.CodesOf(p).defense;
    // In tenths: a player out of position counts seven tenths of each rating (one in
    // position counts whole, nothing to round).
    const int tenths = In(position, fits[place]) ? 10 : 7;
    if (tenths == 10) {
      run += r.RunDefense;
      pass += r.PassDefense;
      rush += r.PassRush;
    } else {
      AddShare<10>(run, static_cast<long long>(r.RunDefense) * tenths);
      AddShare<10>(pass, static_cast<long long>(r.PassDefense) * tenths);
      AddShare<10>(rush, static_cast<long long>(r.PassRush) * tenths);
    }

    // The run defence in tenths times each weight in hundredths, as thousandths.
    const StopSteps& steps = kStopStepsAt[lineup][place][In(position, kInsideLinemen) ? 1 : 0];
    if (steps.stops) {
      const auto& shares = kStopShares[tenths == 10 ? 1 : 0];
      AddSplit(left, shares[steps.left][r.RunDefense]);
      AddSplit(middle, shares[steps.middle][r.RunDefense]);
      AddSplit(right, shares[steps.right][r.RunDefense]);
    }

    const Byte d = r.PassDefense;
    if (position == Codes({"S"})) {
      AddZone(shortZone, -5, d);
    } else if (position == Codes({"CB"})) {
      AddZone(shortZone, 1, d);
      AddZone(mediumZone, 3, d);
    } else if (In(position, Codes({"LB", "ILB", "OLB", "LB-S"}))) {
      AddZone(shortZone, 4, d);
      AddZone(mediumZone, 1, d);
    }
  }
  ts.DefenseRunRatings(lineup, slot) = run;
  ts.DefensePassRatings(lineup, slot) = pass;
  ts.DefenseRushRatings(lineup, slot) = rush;
  ts.DefenseTotalRatings(lineup, slot) = run + pass + rush;
  ts.RunStopLeftRatings(lineup, slot) = left;
  ts.RunStopMiddleRatings(lineup, slot) = middle;
  ts.RunStopRightRatings(lineup, slot) = right;
  ts.ShortZoneRatings(lineup, slot) = shortZone;
  ts.MediumZoneRatings(lineup, slot) = mediumZone;
}

// The "RB" players at places 1..5 of offensive line-up 7, the count the formations read.
int RunningBacksOfRun2(const SlotState& ts, int slot) {
  int backs = 0;
  const SlotRoster roster(ts, slot);
  const PlaceRow places(ts.OffenseLineups, kLineups, slot);
  for (int place = 1; place <= 5; ++place)
    if (const int p = places[place]; Placed(p) && roster.CodesOf(p).offense == Codes({"RB"})) ++backs;
  return backs;
}

}  // namespace

void RatePlatoons(Game& state, int slot) { RatePlatoons(state, slot, kAllLineups, kAllLineups); }

void RatePlatoons(Game& state, int slot, LineupSet offense, LineupSet defense) {
  SlotState& ts = state.teamSlots;
  if (slot < 1 || slot > kSlots) return;
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    if (offense.Has(lineup)) RateOffenseLineup(ts, slot, lineup);
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    if (defense.Has(lineup)) RateDefenseLineup(ts, slot, lineup);
  state.flow.RunningBackCount = RunningBacksOfRun2(ts, slot);
}

void RatePlatoons(Game& state, int slot, LineupSet offense, LineupSet defense,
                  const PerLineupPlaceSlot<Byte>& offenseBefore) {
  SlotState& ts = state.teamSlots;
  if (slot < 1 || slot > kSlots) return;
  LineupSet whole;  // the line-ups whose line changed
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    if (!offense.Has(lineup)) continue;
    if (SameLine(ts, slot, lineup, offenseBefore))
      MoveOffenseLineup(ts, slot, lineup, offenseBefore);
    else
      whole.Add(lineup);
  }
  RatePlatoons(state, slot, whole, defense);
}

}  // namespace tolvane
