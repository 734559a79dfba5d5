#include "core/results/record_book.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "core/data/numbers.hpp"
#include "core/data/player_records.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/data/vector_copies.hpp"
#include "core/results/box_score_text.hpp"

namespace tolvane {

namespace {

using L = const StatLineRecord&;

struct Category {
  long long (*figure)(L);
  bool equalReplaces;
};

// The categories in the order the record book lists them (entry n, season entry 100 + n).
// Returns and kicks keep a record against an equal figure; everything else yields it.
constexpr Category kCategories[kRecordCategories] = {
    {[](L l) -> long long { return l.RushAttempts; }, true},             // 1 Rushing Att
    {[](L l) -> long long { return l.RushYards; }, true},                // 2 Rushing Yards
    {[](L l) -> long long { return l.RushTouchdowns; }, true},           // 3 Rushing TDs
    {[](L l) -> long long { return l.RushLong; }, true},                 // 4 Rushing Long
    {[](L l) -> long long { return l.Rushes10Plus; }, true},             // 5 Rushing 10+
    {[](L l) -> long long { return l.RushFirstDowns; }, true},           // 6 Rushing FDs
    {[](L l) -> long long { return l.Fumbles; }, true},                  // 7 Fumbles
    {[](L l) -> long long { return l.FumblesRecovered; }, true},         // 8 Fumble Rec
    {[](L l) -> long long { return l.FumbleTouchdowns; }, true},         // 9 Fumble TD
    {[](L l) -> long long { return l.RushYards + l.ReceivingYards; }, true},  // 10 Total Off
    {[](L l) -> long long { return l.KickReturnYards + l.PuntReturnYards; }, true},  // 11 Total Ret
    {[](L l) -> long long {  // 12 Touchdowns
       return l.RushTouchdowns + l.ReceivingTouchdowns + l.FumbleTouchdowns + l.KickReturnTouchdowns +
              l.InterceptionTouchdowns + l.PuntReturnTouchdowns;
     },
     true},
    {[](L l) -> long long { return l.ExtraPointsMade + 3LL * l.FieldGoalsMade; }, true},  // 13 Kicker Pts
    {[](L l) -> long long { return l.Receptions; }, true},               // 14 Receptions
    {[](L l) -> long long { return l.ReceivingYards; }, true},           // 15 Rec Yards
    {[](L l) -> long long { return l.ReceivingLong; }, true},            // 16 Rec Long
    {[](L l) -> long long { return l.ReceivingTouchdowns; }, true},      // 17 Rec TDs
    {[](L l) -> long long { return l.Receptions25Plus; }, true},         // 18 Rec 25+
    {[](L l) -> long long { return l.ReceivingFirstDowns; }, true},      // 19 Rec FDs
    {[](L l) -> long long { return l.Drops; }, true},                    // 20 Drops
    {[](L l) -> long long { return l.Targets; }, true},                  // 21 Catch Att
    {[](L l) -> long long { return l.RunAfterCatchYards; }, true},       // 22 Receiving RAC
    {[](L l) -> long long { return l.Fumbles + l.InterceptionsThrown; }, true},  // 23 Off Mistakes
    {[](L l) -> long long { return l.PassAttempts; }, true},             // 24 Passing Att
    {[](L l) -> long long { return l.PassCompletions; }, true},          // 25 Passing Comp
    {[](L l) -> long long { return l.PassYards; }, true},                // 26 Passing Yds
    {[](L l) -> long long { return l.InterceptionsThrown; }, true},      // 27 Passing Int
    {[](L l) -> long long { return l.PassLong; }, true},                 // 28 Passing Long
    {[](L l) -> long long { return l.PassTouchdowns; }, true},           // 29 Passing TD
    {[](L l) -> long long { return l.TimesSacked; }, true},              // 30 Passing Sacks
    {[](L l) -> long long { return l.BadPasses; }, true},                // 31 Bad Throws
    {[](L l) -> long long { return l.PuntReturns; }, false},             // 32 Punt Returns
    {[](L l) -> long long { return l.PuntReturnYards; }, false},         // 33 Punt Ret Yards
    {[](L l) -> long long { return l.FairCatches; }, false},             // 34 Fair Catches
    {[](L l) -> long long { return l.PuntReturnLong; }, false},          // 35 Punt Ret Long
    {[](L l) -> long long { return l.PuntReturnTouchdowns; }, false},    // 36 Punt Ret TD
    {[](L l) -> long long { return l.KickReturns; }, false},             // 37 Kick Returns
    {[](L l) -> long long { return l.KickReturnYards; }, false},         // 38 Kick Ret Yards
    {[](L l) -> long long { return l.KickReturnLong; }, false},          // 39 Kick Ret Long
    {[](L l) -> long long { return l.KickReturnTouchdowns; }, false},    // 40 Kick Ret TD
    {[](L l) -> long long { return l.ExtraPointAttempts; }, false},      // 41 Extra Pt Att
    {[](L l) -> long long { return l.ExtraPointsMade; }, false},         // 42 Extra Pt Made
    {[](L l) -> long long { return l.FieldGoalAttempts; }, false},       // 43 Field Goal Att
    {[](L l) -> long long { return l.FieldGoalsMade; }, false},          // 44 Field Goal Made
    {[](L l) -> long long { return l.FieldGoalLong; }, false},           // 45 Field Goal Long
    {[](L l) -> long long { return l.FieldGoalsMade40Plus; }, false},    // 46 Field Goal 40+
    {[](L l) -> long long { return l.FieldGoalsMade50Plus; }, false},    // 47 Field Goal 50+
    {[](L l) -> long long { return l.Interceptions; }, true},            // 48 Interceptions
    {[](L l) -> long long { return l.InterceptionYards; }, true},        // 49 Int Ret Yards
    {[](L l) -> long long { return l.InterceptionLong; }, true},         // 50 Int Long
    {[](L l) -> long long { return l.InterceptionTouchdowns; }, true},   // 51 Int TDs
    {[](L l) -> long long { return l.Tackles; }, true},                  // 52 Tackles
    {[](L l) -> long long { return l.Sacks; }, true},                    // 53 Sacks
    {[](L l) -> long long { return l.SackYards; }, true},                // 54 Sack Yards
    {[](L l) -> long long { return l.Stuffs; }, true},                   // 55 Stuffs
    {[](L l) -> long long { return l.StuffYards; }, true},               // 56 Stuff Yards
    {[](L l) -> long long { return l.Deflections; }, true},              // 57 Deflections
    {[](L l) -> long long { return l.Hurries; }, true},                  // 58 Hurries
    {[](L l) -> long long { return l.Safeties; }, true},                 // 59 Safeties
    {[](L l) -> long long { return l.Punts; }, false},                   // 60 Punts
    {[](L l) -> long long { return l.PuntYards; }, false},               // 61 Punt Yards
    {[](L l) -> long long { return l.PuntsBlocked; }, false},            // 62 Punts Blocked
    {[](L l) -> long long { return l.PuntLong; }, false},                // 63 Punt Long
};

// The book keeps 16-bit figures; a larger sum is kept at the largest it can hold.
Integer BookValue(long long figure) { return static_cast<Integer>(std::clamp<long long>(figure, -32768, 32767)); }

bool OnSlotTeam(const SlotState& t, int slot, int p) {
  return t.Players(slot, p).TeamNumber == t.SlotTeamNumbers[slot];
}

// A game line worth comparing: no run, catch or completion of 100 yards or more, fewer
// than 100 carries, catches or passes, fewer than 20 returns or kick attempts. Anything
// else is a damaged line that must not reach the book.
bool PlausibleGameLine(const StatLineRecord& l) {
  return l.RushLong < 100 && l.ReceivingLong < 100 && l.PassLong < 100 && l.RushAttempts < 100 &&
         l.Receptions < 100 && l.PassAttempts < 100 && l.ExtraPointAttempts < 20 && l.FieldGoalAttempts < 20 &&
         l.KickReturns < 20;
}

// The figures of every category of one line, category n at [n]. The categories are read
// by constant index, so each figure is computed inline rather than through its pointer;
// no figure (a sum of at most six 16-bit counts) needs more than an int.
using Figures = std::array<int, kRecordCategories + 1>;

template <std::size_t... I>
void FillFigures(const StatLineRecord& line, Figures& figures, std::index_sequence<I...>) {
  ((figures[I + 1] = static_cast<int>(kCategories[I].figure(line))), ...);
}

// ---- Lines passed over whole ----
// Most lines take nothing. Whether one may take anything is asked of the line as it is
// held, before its figures are worked out: its fields are compared in 16-bit lanes straight
// from the line's bytes, eight fields a step, each with the least its categories ask of it.
// A line that may take something goes on to the figures, which decide.

// The field a category reads, where the line holds it; the five sums read several.
struct FieldOfCategory {
  int category;
  std::size_t at;
  std::size_t width;  // 1 (a byte, 0 to 255) or 2 (a signed 16-bit number)
};

#define TOLVANE_FIELD(n, member) \
  FieldOfCategory { n, offsetof(StatLineRecord, member), sizeof(StatLineRecord::member) }
constexpr FieldOfCategory kFieldsOfCategories[] = {
    TOLVANE_FIELD(1, RushAttempts),          TOLVANE_FIELD(2, RushYards),
    TOLVANE_FIELD(3, RushTouchdowns),        TOLVANE_FIELD(4, RushLong),
    TOLVANE_FIELD(5, Rushes10Plus),          TOLVANE_FIELD(6, RushFirstDowns),
    TOLVANE_FIELD(7, Fumbles),               TOLVANE_FIELD(8, FumblesRecovered),
    TOLVANE_FIELD(9, FumbleTouchdowns),      TOLVANE_FIELD(14, Receptions),
    TOLVANE_FIELD(15, ReceivingYards),       TOLVANE_FIELD(16, ReceivingLong),
    TOLVANE_FIELD(17, ReceivingTouchdowns),  TOLVANE_FIELD(18, Receptions25Plus),
    TOLVANE_FIELD(19, ReceivingFirstDowns),  TOLVANE_FIELD(20, Drops),
    TOLVANE_FIELD(21, Targets),              TOLVANE_FIELD(22, RunAfterCatchYards),
    TOLVANE_FIELD(24, PassAttempts),         TOLVANE_FIELD(25, PassCompletions),
    TOLVANE_FIELD(26, PassYards),            TOLVANE_FIELD(27, InterceptionsThrown),
    TOLVANE_FIELD(28, PassLong),             TOLVANE_FIELD(29, PassTouchdowns),
    TOLVANE_FIELD(30, TimesSacked),          TOLVANE_FIELD(31, BadPasses),
    TOLVANE_FIELD(32, PuntReturns),          TOLVANE_FIELD(33, PuntReturnYards),
    TOLVANE_FIELD(34, FairCatches),          TOLVANE_FIELD(35, PuntReturnLong),
    TOLVANE_FIELD(36, PuntReturnTouchdowns), TOLVANE_FIELD(37, KickReturns),
    TOLVANE_FIELD(38, KickReturnYards),      TOLVANE_FIELD(39, KickReturnLong),
    TOLVANE_FIELD(40, KickReturnTouchdowns), TOLVANE_FIELD(41, ExtraPointAttempts),
    TOLVANE_FIELD(42, ExtraPointsMade),      TOLVANE_FIELD(43, FieldGoalAttempts),
    TOLVANE_FIELD(44, FieldGoalsMade),       TOLVANE_FIELD(45, FieldGoalLong),
    TOLVANE_FIELD(46, FieldGoalsMade40Plus), TOLVANE_FIELD(47, FieldGoalsMade50Plus),
    TOLVANE_FIELD(48, Interceptions),        TOLVANE_FIELD(49, InterceptionYards),
    TOLVANE_FIELD(50, InterceptionLong),     TOLVANE_FIELD(51, InterceptionTouchdowns),
    TOLVANE_FIELD(52, Tackles),              TOLVANE_FIELD(53, Sacks),
    TOLVANE_FIELD(54, SackYards),            TOLVANE_FIELD(55, Stuffs),
    TOLVANE_FIELD(56, StuffYards),           TOLVANE_FIELD(57, Deflections),
    TOLVANE_FIELD(58, Hurries),              TOLVANE_FIELD(59, Safeties),
    TOLVANE_FIELD(60, Punts),                TOLVANE_FIELD(61, PuntYards),
    TOLVANE_FIELD(62, PuntsBlocked),         TOLVANE_FIELD(63, PuntLong),
};
#undef TOLVANE_FIELD

// A sum of fields, each counted `weight` times or less: the sum reaches a least only where
// one of its fields reaches that least shared out over the weight (fields all below their
// share leave the sum below it). Its fields are named by the categories that read them alone.
struct SumOfFields {
  int category;
  int weight;
  std::array<int, 6> fields;  // 0 past the last
};
constexpr SumOfFields kSums[] = {
    {10, 2, {2, 15}},                // rushing and receiving yards
    {11, 2, {38, 33}},               // kick and punt return yards
    {12, 6, {3, 17, 9, 40, 51, 36}},  // the six kinds of touchdowns
    {13, 4, {42, 44}},               // extra points and three points a field goal
    {23, 2, {7, 27}},                // fumbles and interceptions thrown
};

// Each category is either one field or a sum, and every field a byte or a 16-bit number: a
// figure of a field then fits a 16-bit lane as it is.
static_assert([] {
  std::array<int, kRecordCategories + 1> seen{};
  for (const FieldOfCategory& f : kFieldsOfCategories) {
    if (f.width != sizeof(Byte) && f.width != sizeof(Integer)) return false;
    ++seen[f.category];
  }
  for (const SumOfFields& sum : kSums) ++seen[sum.category];
  for (int n = 1; n <= kRecordCategories; ++n)
    if (seen[n] != 1) return false;
  return true;
}());

constexpr std::size_t kLanes = 8;
using LineBytes = unsigned char __attribute__((vector_size(16)));
using Lanes = short __attribute__((vector_size(16)));

// Up to eight fields that lie within one 16 bytes of the line: lane k is made of bytes
// pick[2k] and pick[2k + 1] of them (low, high), of which `keep` keeps the field's own.
struct LaneGroup {
  std::size_t window = 0;
  std::array<unsigned char, 2 * kLanes> pick{};
  std::array<unsigned short, kLanes> keep{};
  std::array<int, kLanes> category{};  // 0 for a lane of no field
};

struct LaneGroups {
  std::array<LaneGroup, std::size(kFieldsOfCategories)> groups{};
  std::size_t count = 0;
};

// The fields in the order they lie, each group started at its first field and filled
// with those that follow while they fit its 16 bytes.
constexpr LaneGroups kLaneGroups = [] {
  std::array<FieldOfCategory, std::size(kFieldsOfCategories)> fields{};
  std::copy(std::begin(kFieldsOfCategories), std::end(kFieldsOfCategories), fields.begin());
  std::sort(fields.begin(), fields.end(), [](const auto& a, const auto& b) { return a.at < b.at; });
  LaneGroups out;
  for (std::size_t i = 0; i < fields.size();) {
    LaneGroup& g = out.groups[out.count++];
    g.window = std::min(fields[i].at, sizeof(StatLineRecord) - sizeof(LineBytes));
    for (std::size_t lane = 0; lane < kLanes && i < fields.size() &&
                               fields[i].at + fields[i].width <= g.window + sizeof(LineBytes);
         ++lane, ++i) {
      const std::size_t at = fields[i].at - g.window;
      g.pick[2 * lane] = static_cast<unsigned char>(at);
      g.pick[2 * lane + 1] = static_cast<unsigned char>(fields[i].width == 2 ? at + 1 : at);
      g.keep[lane] = fields[i].width == 2 ? 0xffff : 0x00ff;
      g.category[lane] = fields[i].category;
    }
  }
  return out;
}();
constexpr std::size_t kLaneGroupCount = kLaneGroups.count;

// Where each single category's field lies among the lanes (group * kLanes + lane), and the
// sum its field is part of (an index of kSums, -1 for none); a sum category has no lane.
struct LanesOfCategories {
  std::array<int, kRecordCategories + 1> lane{};
  std::array<int, kRecordCategories + 1> sum{};
};
constexpr LanesOfCategories kLanesOf = [] {
  LanesOfCategories out;
  out.lane.fill(-1);
  out.sum.fill(-1);
  for (std::size_t g = 0; g < kLaneGroupCount; ++g)
    for (std::size_t lane = 0; lane < kLanes; ++lane)
      if (const int n = kLaneGroups.groups[g].category[lane]; n != 0) out.lane[n] = static_cast<int>(g * kLanes + lane);
  for (std::size_t k = 0; k < std::size(kSums); ++k)
    for (const int n : kSums[k].fields)
      if (n != 0) out.sum[n] = static_cast<int>(k);
  return out;
}();

template <std::size_t G>
[[gnu::always_inline]] inline Lanes FieldLanes(const unsigned char* line) {
  static constexpr LaneGroup g = kLaneGroups.groups[G];
  constexpr Lanes keep = [&]<std::size_t... K>(std::index_sequence<K...>) {
    return Lanes{static_cast<short>(g.keep[K])...};
  }(std::make_index_sequence<kLanes>{});
  LineBytes bytes;
  std::memcpy(&bytes, line + g.window, sizeof bytes);
  // One byte shuffle with the picks as constants (a single instruction where the processor
  // has one).
  const LineBytes picked = [&]<std::size_t... B>(std::index_sequence<B...>) {
    return __builtin_shufflevector(bytes, bytes, g.pick[B]...);
  }(std::make_index_sequence<2 * kLanes>{});
  Lanes lanes;
  std::memcpy(&lanes, &picked, sizeof lanes);
  return lanes & keep;
}

// Whether some field of the line exceeds its group's lane of `below` (the least its
// categories ask of it, less one).
TOLVANE_AVX2_COPIES
bool AnyFieldAbove(const StatLineRecord& line, const Lanes* below) {
  const unsigned char* bytes = reinterpret_cast<const unsigned char*>(&line);
  Lanes above{};
  [&]<std::size_t... G>(std::index_sequence<G...>) {
    ((above |= FieldLanes<G>(bytes) > below[G]), ...);
  }(std::make_index_sequence<kLaneGroupCount>{});
  std::uint64_t words[2];
  std::memcpy(words, &above, sizeof words);
  return (words[0] | words[1]) != 0;
}

// Every place whose figure reaches the least that takes it is taken by the line: its least
// becomes what the line's figure, kept in the book's 16 bits, leaves to take it, and the line
// becomes its holder. No place depends on another, so all 64 are worked at once without a
// branch: a book with many entries still at nothing (a new league's) has most places of
// every line taking. Place 0 never reaches its least.
TOLVANE_AVX2_COPIES
void TakeEntries(const int* __restrict figures, const int* __restrict bump, int who, int* __restrict least,
                int* __restrict holder, int* __restrict held) {
  // Five arrays that do not overlap (said so above): the compiler works them eight places a step.
  for (std::size_t n = 0; n < std::tuple_size_v<Figures>; ++n) {
    const int takes = figures[n] >= least[n] ? -1 : 0;  // every bit set where the place is taken
    const int kept = std::clamp(figures[n], -32768, 32767);
    least[n] = ((kept + bump[n]) & takes) | (least[n] & ~takes);
    holder[n] = (who & takes) | (holder[n] & ~takes);
    held[n] = (figures[n] & takes) | (held[n] & ~takes);
  }
}

// One pass of the players' lines over the entries of one kind (game or season records).
// It keeps the least figure that takes each entry, in step with the book: most lines take
// nothing and are passed over after one sweep of comparisons. Who took an entry last is
// remembered, and the entry (its figure and its texts) is written once for him when the pass
// ends; until then only the least figures are read by the comparisons that follow.
class BookPass {
 public:
  BookPass(LeagueTables& tables, int offset) : tables_(tables), offset_(offset) {
    for (int n = 1; n <= kRecordCategories; ++n) {
      // An equal figure takes the entry where the category says so, otherwise only a greater one.
      bump_[n] = kCategories[n - 1].equalReplaces ? 0 : 1;
      least_[n] = tables_.LeagueRecords[offset_ + n].Value + bump_[n];
    }
    // Lanes of no field hold 0 and are never above the largest.
    for (Lanes& lanes : below_)
      for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = std::numeric_limits<short>::max();
    for (int n = 1; n <= kRecordCategories; ++n)
      if (kLanesOf.lane[n] >= 0) AskOfField(n);
  }

  void Compare(int slot, int p, const StatLineRecord& line) {
    if (comparesAll_ || MayTake(line)) Take(slot, p, line);
  }

  void WriteNewHolders(Game& state, std::string_view dateText, ReplacedRecordEntries* replaced) const {
    for (int n = 1; n <= kRecordCategories; ++n) {
      if (holder_[n] == 0) continue;
      if (replaced) replaced->emplace_back(offset_ + n, tables_.LeagueRecords[offset_ + n]);
      SetRecordEntry(state, tables_, holder_[n] >> 8, holder_[n] & 0xff, offset_ + n, held_[n], dateText);
    }
  }

 private:
  // The line's figures against the least of every category, for a line that may take some.
  [[gnu::noinline]] void Take(int slot, int p, const StatLineRecord& line) {
    Figures figures;
    figures[0] = std::numeric_limits<int>::min();  // no category 0: it never takes anything
    FillFigures(line, figures, std::make_index_sequence<kRecordCategories>{});
    const Figures before = least_;
    TakeEntries(figures.data(), bump_.data(), slot << 8 | p, least_.data(), holder_.data(), held_.data());
    // The lanes of the entries taken ask more of their fields now. The least figures are
    // looked over four at a time: a line that may take something mostly takes nothing.
    using Four = int __attribute__((vector_size(4 * sizeof(int))));
    static_assert(std::tuple_size_v<Figures> % 4 == 0);
    for (std::size_t at = 0; at < least_.size(); at += 4) {
      Four now, was;
      std::memcpy(&now, least_.data() + at, sizeof now);
      std::memcpy(&was, before.data() + at, sizeof was);
      const Four changed = now != was;
      std::uint64_t words[2];
      std::memcpy(words, &changed, sizeof words);
      if ((words[0] | words[1]) == 0) continue;
      for (std::size_t n = at; n < at + 4; ++n)
        if (least_[n] != before[n]) LeastRaised(static_cast<int>(n));
    }
  }

  // The lanes that ask of the fields category n reads, after its least has risen.
  void LeastRaised(int n) {
    if (kLanesOf.lane[n] >= 0) {
      AskOfField(n);
      return;
    }
    for (const SumOfFields& sum : kSums)
      if (sum.category == n)
        for (const int m : sum.fields)
          if (m != 0) AskOfField(m);
  }

  // Whether the line may reach the least of a category.
  bool MayTake(const StatLineRecord& line) const { return AnyFieldAbove(line, below_.data()); }

  // The lane of the field single category n reads: the least its category asks of it, or
  // less where a sum the field is part of asks less. A field asked for -32768 or less has
  // no lane below it (a book at the smallest figures it can hold): every line is then
  // worked out, for the rest of the pass.
  void AskOfField(int n) {
    int asked = least_[n];
    if (const int k = kLanesOf.sum[n]; k >= 0) {
      const SumOfFields& sum = kSums[k];
      const int least = least_[sum.category];
      // Rounded up: every field below it leaves the sum below its least.
      asked = std::min(asked, least / sum.weight + (least % sum.weight > 0 ? 1 : 0));
    }
    constexpr int kLow = std::numeric_limits<short>::min(), kHigh = std::numeric_limits<short>::max();
    const int below = asked - 1;
    if (below < kLow) comparesAll_ = true;
    const int lane = kLanesOf.lane[n];
    below_[static_cast<std::size_t>(lane) / kLanes][lane % static_cast<int>(kLanes)] =
        static_cast<short>(std::clamp(below, kLow, kHigh));
  }

  LeagueTables& tables_;
  int offset_;
  std::array<Lanes, kLaneGroupCount> below_{};
  bool comparesAll_ = false;
  Figures bump_{};
  Figures least_{};
  Figures holder_{};  // slot << 8 | player of the line that took the entry last, 0 for none
  Figures held_{};    // his figure
};

}  // namespace

long long RecordFigure(int category, const StatLineRecord& line) {
  if (category < 1 || category > kRecordCategories) return 0;
  return kCategories[category - 1].figure(line);
}

bool EqualFigureReplaces(int category) {
  return category >= 1 && category <= kRecordCategories && kCategories[category - 1].equalReplaces;
}

void SetRecordEntry(Game& state, LeagueTables& tables, int slot, int player, int entry, long long figure,
                    std::string_view dateText) {
  SlotState& t = state.teamSlots;
  LeagueRecordEntry& e = tables.LeagueRecords[entry];
  e.Value = BookValue(figure);
  e.Holder = t.Players(slot, player).ShortName.substr(0, 10);
  e.TeamCode = TrimRight(t.SlotTeams[slot].Abbreviation);
  e.When = std::string(dateText.substr(0, 10));
  if (t.ReportStatKind == StatKind::Season) e.When = NumberText(t.SlotTeams[slot].BaseYear);
}

void CapBookLines(Game& state) {
  SlotState& t = state.teamSlots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      if (!OnSlotTeam(t, slot, p)) continue;
      StatLineRecord& game = t.PlayerStats(StatKind::Game, slot, p);
      if (!PlausibleGameLine(game)) continue;
      StatLineRecord& season = t.PlayerStats(StatKind::Season, slot, p);
      if (game.KickReturnYards > 500) game.KickReturnYards = 500;
      if (season.KickReturnYards > 2500) season.KickReturnYards = 2500;
    }
  }
  t.ReportStatKind = StatKind::Season;
}

void UpdateRecordBook(Game& state, LeagueTables& tables, std::string_view dateText, ReplacedRecordEntries* replaced) {
  SlotState& t = state.teamSlots;
  const std::string today = dateText.empty() ? TodayText() : std::string(dateText);

  CapBookLines(state);

  // 1. Game records.
  t.ReportStatKind = StatKind::Game;
  BookPass games(tables, 0);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      if (!OnSlotTeam(t, slot, p)) continue;
      const StatLineRecord& game = t.PlayerStats(StatKind::Game, slot, p);
      if (PlausibleGameLine(game)) games.Compare(slot, p, game);
    }
  }
  games.WriteNewHolders(state, today, replaced);

  // 2. Season records.
  t.ReportStatKind = StatKind::Season;
  BookPass seasons(tables, kSeasonRecordOffset);
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      if (!OnSlotTeam(t, slot, p)) continue;
      seasons.Compare(slot, p, t.PlayerStats(StatKind::Season, slot, p));
    }
  }
  seasons.WriteNewHolders(state, today, replaced);
}

}  // namespace tolvane
