#include "core/data/coach_program.hpp"

#include <cassert>
#include <cstdint>
#include <cstring>

namespace tolvane {

int SituationIndex(int down, int yardsToGo, int yardsToGoal) {
  return SituationIndexOf(DownClass(down), ToGoClass(yardsToGo), FieldZone(yardsToGoal));
}

int SpecialIndex(int quarter, int quarterClock, int margin) {
  const int t = TimeClass(quarter, quarterClock);
  const int s = ScoreClass(margin);
  if (t < 0 || s < 0) return -1;
  return SpecialIndexOf(t, s);
}

namespace {

// Whether no byte of a block is above `limit`, which is below 128. A program is checked at
// every load and is nearly always valid, so the bytes are looked at eight at a time: adding
// 127 - limit to a byte below 128 sets its top bit exactly when it is above the limit, and
// a byte of 128 or more has its top bit set already (what it carries into the next byte
// cannot matter then).
template <class A>
bool AllAtMost(const A& block, Byte limit) {
  assert(limit < 128);
  constexpr std::uint64_t kEachByte = 0x0101010101010101;
  constexpr std::uint64_t kTopBits = 0x8080808080808080;
  const std::uint64_t toTop = (127 - limit) * kEachByte;
  const Byte* bytes = block.items.data();
  const std::size_t n = block.items.size();
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + i, 8);
    if (((word + toTop) | word) & kTopBits) return false;
  }
  for (; i < n; ++i)
    if (bytes[i] > limit) return false;
  return true;
}

}  // namespace

bool CoachProgramIsValid(const CoachProgramRecord& c) {
  if (c.ValidMark != kCoachValidMark) return false;
  // The four special blocks: offence and defence, platoon and play codes.
  if (!AllAtMost(c.OffenseSpecialPlatoons, kMaxSpecialCode) || !AllAtMost(c.OffenseSpecialPlays, kMaxSpecialCode) ||
      !AllAtMost(c.DefenseSpecialPlatoons, kMaxSpecialCode) || !AllAtMost(c.DefenseSpecialPlays, kMaxSpecialCode))
    return false;
  // The offensive run: weights and platoons.
  if (!AllAtMost(c.OffensePlayWeights, kMaxProgramWeight) || !AllAtMost(c.OffensePlatoons, kMaxProgramWeight))
    return false;
  // The defensive run: weights, the spare block and platoons.
  return AllAtMost(c.DefensePlayWeights, kMaxProgramWeight) && AllAtMost(c.SpareSituationBlock, kMaxProgramWeight) &&
         AllAtMost(c.DefensePlatoons, kMaxProgramWeight);
}

}  // namespace tolvane
