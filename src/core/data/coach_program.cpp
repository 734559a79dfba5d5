#include "core/data/coach_program.hpp"

namespace tolvane {

int DownClass(int down) {
  if (down <= 1) return 0;
  if (down == 2) return 1;
  return 2;
}

int ToGoClass(int yardsToGo) {
  if (yardsToGo <= 1) return 0;
  if (yardsToGo <= 4) return 1;
  if (yardsToGo <= 8) return 2;
  if (yardsToGo <= 12) return 3;
  return 4;
}

int FieldZone(int yardsToGoal) {
  if (yardsToGoal > 30) return 0;
  if (yardsToGoal >= 10) return 1;
  return 2;
}

int SituationIndex(int down, int yardsToGo, int yardsToGoal) {
  return SituationIndexOf(DownClass(down), ToGoClass(yardsToGo), FieldZone(yardsToGoal));
}

int TimeClass(int quarter, int quarterClock) {
  switch (quarter) {
    case 1:
      return 0;
    case 2:
      return quarterClock > 180 ? 0 : 1;
    case 3:
      return 2;
    case 4:
      if (quarterClock > 360) return 3;
      if (quarterClock > 180) return 4;
      if (quarterClock > 60) return 5;
      return 6;
    default:
      return -1;
  }
}

int ScoreClass(int margin) {
  if (margin == 0) return 0;
  if (margin < -99 || margin > 99) return -1;
  const int size = margin < 0 ? -margin : margin;
  int band = 4;
  if (size <= 3)
    band = 1;
  else if (size <= 7)
    band = 2;
  else if (size <= 14)
    band = 3;
  return margin < 0 ? band : band + 4;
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
