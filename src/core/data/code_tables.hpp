#pragma once
// Tables by position code: a player's code is one bit or none, so what a position means at
// a place is looked up by the code's bit instead of being worked out by a chain of
// comparisons on every play.

#include <array>
#include <bit>

#include "core/data/position_codes.hpp"

namespace tolvane::positions {

// The index of a code in a table by code: its bit, or kNoCodeBit for no code.
inline constexpr int kNoCodeBit = 64;
constexpr int CodeBit(CodeSet code) { return std::countr_zero(code); }

// What `meaning(code)` gives for every code and for none, indexed by CodeBit.
template <class Meaning>
constexpr auto TableByCode(Meaning meaning) {
  std::array<decltype(meaning(CodeSet{})), kNoCodeBit + 1> table{};
  for (int bit = 0; bit <= kNoCodeBit; ++bit) table[bit] = meaning(bit < kNoCodeBit ? CodeSet{1} << bit : 0);
  return table;
}

}  // namespace tolvane::positions
