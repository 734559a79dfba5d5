#include "core/coach/lineup_places.hpp"

#include <span>
#include <string_view>

#include "core/coach/defense_platoons.hpp"
#include "core/coach/lineups.hpp"

namespace tolvane {

namespace coach {

namespace {

using enum DefensePlatoon;

// Whether a defender of position `pos` belongs at `place` of defensive line-up `lineup`.
bool DefenseSlotFits(int lineup, int place, CodeSet pos) {
  // Ends and tackles are the same in every defence.
  switch (place) {
    case 1:
    case 2:
      return In(pos, Codes({"DE", "DE-LB", "DL"}));
    case 3:
      return In(pos, Codes({"DT", "DL"}));
    case 4:
      return In(pos, Codes({"DT", "DL", "LB", "ILB", "LB-S"})) ||
             ((lineup == kDime || lineup == kQuarter) && In(pos, Codes({"OLB", "DE-LB"})));
    default:
      break;
  }
  constexpr CodeSet inside = Codes({"LB", "ILB", "LB-S"});
  constexpr CodeSet outside = Codes({"LB", "OLB", "DE-LB", "LB-S"});
  constexpr CodeSet anyLinebacker = Codes({"LB", "OLB", "ILB", "LB-S", "DE-LB"});
  constexpr CodeSet corner = Codes({"CB", "DB"});
  constexpr CodeSet safety = Codes({"S", "DB", "LB-S"});
  constexpr CodeSet anyBack = Codes({"CB", "DB", "S", "LB-S"});
  constexpr CodeSet extraLineman = Codes({"DE", "DT", "DL", "DE-LB"});
  switch (lineup) {
    case kBasic1:
    case kBasic2:
      if (place == 5) return In(pos, inside);
      if (place <= 7) return In(pos, outside);
      if (place <= 9) return In(pos, corner);
      return In(pos, safety);
    case kNickel:
      if (place == 5) return In(pos, anyLinebacker);
      if (place == 6) return In(pos, outside);
      if (place <= 8) return In(pos, corner);
      if (place <= 10) return In(pos, safety);
      return In(pos, anyBack);
    case kDime:
      if (place == 5) return In(pos, anyLinebacker);
      if (place <= 7) return In(pos, corner);
      if (place <= 9) return In(pos, safety);
      return In(pos, anyBack);
    case kQuarter:
      if (place <= 6) return In(pos, corner);
      if (place <= 8) return In(pos, safety);
      return In(pos, anyBack);
    case kRun1:
      if (place == 5) return In(pos, extraLineman);
      if (place == 6) return In(pos, inside);
      if (place <= 8) return In(pos, outside);
      if (place == 9) return In(pos, corner);
      if (place == 10) return In(pos, safety);
      return In(pos, anyBack);
    case kRun2:
      if (place <= 6) return In(pos, extraLineman);
      if (place == 7) return In(pos, inside);
      if (place <= 9) return In(pos, outside);
      return In(pos, anyBack);
    default:
      return false;
  }
}

}  // namespace

const DefenseFits kDefenseFits = [] {
  DefenseFits fits{};
  for (int lineup = 1; lineup <= kLineups; ++lineup)
    for (int place = 1; place <= kLineupPlaces; ++place)
      for (int bit = 0; bit < 64; ++bit)
        if (DefenseSlotFits(lineup, place, CodeSet{1} << bit)) fits[lineup][place] |= CodeSet{1} << bit;
  return fits;
}();

EmptyPlaces EmptyPlacesOf(const PerLineupPlaceSlot<Byte>& lineups, int slot) {
  constexpr int kEntries = kLineups * kLineupPlaces;
  static_assert(PerLineupPlaceSlot<Byte>::pos(1, 1, 2) - PerLineupPlaceSlot<Byte>::pos(1, 1, 1) == kEntries);
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  EmptyPlaces empty{};
  // Entry e is place e / kLineups + 1 of line-up e % kLineups + 1.
  struct EntryPlace {
    std::uint8_t lineup;
    std::uint16_t bit;
  };
  static constexpr std::array<EntryPlace, kEntries> kEntryPlaces = [] {
    std::array<EntryPlace, kEntries> places{};
    for (int entry = 0; entry < kEntries; ++entry)
      places[entry] = {static_cast<std::uint8_t>(entry % kLineups + 1),
                       static_cast<std::uint16_t>(1u << (entry / kLineups + 1))};
    return places;
  }();
  // Marks the entries `from` on whose bytes' top bits `open` holds.
  const auto mark = [&empty](int from, std::uint64_t open) {
    for (; open != 0; open &= open - 1) {
      const EntryPlace& at = kEntryPlaces[from + std::countr_zero(open) / 8];
      empty[at.lineup] |= at.bit;
    }
  };
  // The side's entries eight at a time, the last word padded past its end with entries
  // that are not empty. Most fills find no place empty on one side or on both, which one
  // pass over the words tells without marking anything.
  constexpr int kWords = (kEntries + 7) / 8;
  const Byte* first = &lineups(1, 1, slot);
  std::array<std::uint64_t, kWords> open;
  std::uint64_t any = 0;
  for (int w = 0; w + 1 < kWords; ++w) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, first + 8 * w, 8);
    open[w] = ~EntriesNotZero(bytes) & kHigh;
    any |= open[w];
  }
  std::uint64_t tail = ~std::uint64_t{0};
  std::memcpy(&tail, first + 8 * (kWords - 1), kEntries - 8 * (kWords - 1));
  open[kWords - 1] = ~EntriesNotZero(tail) & kHigh;
  any |= open[kWords - 1];
  if (any == 0) return empty;
  for (int w = 0; w < kWords; ++w) mark(8 * w, open[w]);
  return empty;
}

}  // namespace coach

using coach::CodeOfField;
using coach::EntriesHolding;
using coach::kDefenseFits;
using coach::LineupOfEntry;

bool CheckDefenseSlotFit(int lineup, int place, std::string_view position) {
  return coach::DefenseSlotFits(lineup, place, CodeOfField(position));
}

std::span<const coach::CodeSet> coach::DefenseSlotCodes(int lineup) { return kDefenseFits.at(lineup); }

std::array<Byte, kLineups + 1> PlacesHeldBy(const PerLineupPlaceSlot<Byte>& lineups, int slot, int player) {
  std::array<Byte, kLineups + 1> places{};
  if (slot < 1 || slot > kSlots) return places;
  // A place of all seven line-ups at a time, from the last place back, so that the first
  // place he holds in a line-up is the one left.
  const Byte* row = &lineups(1, kLineupPlaces, slot);
  for (int place = kLineupPlaces; place >= 1; --place, row -= kLineups)
    for (std::uint64_t held = EntriesHolding(row, static_cast<Byte>(player)); held != 0; held &= held - 1)
      places[LineupOfEntry(held)] = static_cast<Byte>(place);
  return places;
}

LineupSet TakeOutOfLineups(PerLineupPlaceSlot<Byte>& lineups, PerLineupSlotPlayer<Byte>& ownPlaces, int slot,
                           int player) {
  LineupSet left;
  if (slot < 1 || slot > kSlots || player < 1 || player > kMaxPlayers) return left;
  Byte* row = &lineups(1, 1, slot);
  for (int place = 1; place <= kLineupPlaces; ++place, row += kLineups) {
    for (std::uint64_t held = EntriesHolding(row, static_cast<Byte>(player)); held != 0; held &= held - 1) {
      const int lineup = LineupOfEntry(held);
      row[lineup - 1] = 0;
      left.Add(lineup);
    }
  }
  for (int lineup = 1; lineup <= kLineups; ++lineup) ownPlaces(lineup, slot, player) = 0;
  return left;
}

}  // namespace tolvane
