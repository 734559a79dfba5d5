#pragma once
// A slot's line-up tables read eight entries at a time, and the defenders who fit each
// place of the defensive line-ups: what the line-up filler shares with the routines that
// find and take out a player's places.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/coach/position_codes.hpp"
#include "core/data/state.hpp"

namespace tolvane::coach {

// The codes that fit each place of each defensive line-up. DefenseSlotFits asks only
// whether a code is among sets of codes, so a code fits a place when its bit is in the
// place's set; the filler and the ratings ask at every place they weigh.
using DefenseFits = std::array<std::array<CodeSet, kLineupPlaces + 1>, kLineups + 1>;
extern const DefenseFits kDefenseFits;

// Up to eight entries of the line-ups, one a byte with the first lowest (line-up 1 of a place,
// or the first of eight side by side): those that are not 0, as the top bit of each such
// entry's byte.
constexpr std::uint64_t EntriesNotZero(std::uint64_t bytes) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
  return (((bytes & kLow7) + kLow7) | bytes) & ~kLow7;
}

// The line-up of the lowest entry marked by its top bit.
constexpr int LineupOfEntry(std::uint64_t entries) { return std::countr_zero(entries) / 8 + 1; }

// A side's table of a slot is read a place of all seven line-ups at a time: they lie side
// by side, the line-up varying fastest.
static_assert(PerLineupPlaceSlot<Byte>::pos(1, 2, 1) - PerLineupPlaceSlot<Byte>::pos(1, 1, 1) == kLineups);
static_assert(kLineups < 8 && kLineupPlaces < 16);

// The entries of one place of the seven line-ups (`row`) that hold `value`, as the top bit
// of each such entry's byte (LineupOfEntry).
inline std::uint64_t EntriesHolding(const Byte* row, Byte value) {
  constexpr std::uint64_t kOnes = 0x0001010101010101ull;  // the seven line-ups' bytes
  constexpr std::uint64_t kHigh = 0x0080808080808080ull;
  std::uint64_t bytes = 0;
  std::memcpy(&bytes, row, kLineups);
  // An entry that holds the value is 0 after the exclusive or.
  return ~EntriesNotZero(bytes ^ kOnes * value) & kHigh;
}

// The empty places of each line-up of one side of the slot, as bits by place number. Most
// fills during a game find only a few line-ups of one side with any, and none on the other
// side, so a side's 77 places of the slot, which lie side by side, are looked at eight
// entries at a time. The fill of a line-up writes only its own places, each of them empty
// before, so what is read here before the first fill holds for every line-up in its turn.
using EmptyPlaces = std::array<std::uint16_t, kLineups + 1>;

EmptyPlaces EmptyPlacesOf(const PerLineupPlaceSlot<Byte>& lineups, int slot);

}  // namespace tolvane::coach
