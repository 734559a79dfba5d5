#include "core/data/coach_program.hpp"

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

template <class A>
bool AllAtMost(const A& block, Byte limit) {
  for (Byte b : block)
    if (b > limit) return false;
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
