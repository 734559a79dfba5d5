#pragma once
// Player usage levels: how much the computer coach uses a player for rushing, receiving
// and passing compared with his real season. Level 3 is real life; the coach multiplies
// a carrier's or a receiver's weight by level / 3.

#include <array>
#include <string_view>

#include "core/data/player_records.hpp"

namespace tolvane {

inline constexpr int kUsageLevels = 10;  // 0..9
inline constexpr int kRealLifeUsage = 3;  // what new players get, and what "real usage" resets to

inline constexpr std::array<std::string_view, kUsageLevels> kUsageLevelLabels = {
    "Don't use", "65% less",  "30% less",  "Real life", "30% more",
    "65% more",  "100% more", "130% more", "165% more", "200% more"};

// The factor a level puts on the coach's weight: 0 for "Don't use" up to 3 for "200% more".
// A level is a byte of the player's record, and every carrier and receiver weight of every
// call reads one: the quotients of all 256 are worked out once, the same as dividing.
inline constexpr std::array<double, 256> kUsageFactors = [] {
  std::array<double, 256> factors{};
  for (int level = 0; level < 256; ++level) factors[static_cast<std::size_t>(level)] = static_cast<double>(level) / 3.0;
  return factors;
}();
inline constexpr double UsageFactor(int level) {
  return level >= 0 && level < 256 ? kUsageFactors[static_cast<std::size_t>(level)] : static_cast<double>(level) / 3.0;
}

// The label of a level; levels outside 0..9 (a damaged record) read as the nearest one.
inline constexpr std::string_view UsageLevelLabel(int level) {
  if (level < 0) level = 0;
  if (level >= kUsageLevels) level = kUsageLevels - 1;
  return kUsageLevelLabels[static_cast<std::size_t>(level)];
}

// A click on a level in the usage window: one level up, from 9 back to 0.
inline constexpr int NextUsageLevel(int level) { return level >= kUsageLevels - 1 || level < 0 ? 0 : level + 1; }

inline constexpr Byte kInactiveStatus = 99;  // any other status is active; 0 is written for it
inline bool IsActive(const PlayerRecord& r) { return r.Status != kInactiveStatus; }

// All three levels back to real life.
inline void SetRealLifeUsage(PlayerRecord& r) {
  r.RushingUsage = kRealLifeUsage;
  r.ReceivingUsage = kRealLifeUsage;
  r.PassingUsage = kRealLifeUsage;
}

}  // namespace tolvane
