#pragma once
// How the computer coach reads a team's coach program: the classes a game situation
// falls into, the positions of the per-situation and special-situation blocks, and the
// rule by which a stored program counts as damaged.

#include "core/data/team_records.hpp"

namespace tolvane {

// Scrimmage situation classes, always from the offence's point of view. Both play callers
// classify every snap, so the classes are inline.
// 0 first, 1 second, 2 third or fourth down
constexpr int DownClass(int down) {
  if (down <= 1) return 0;
  if (down == 2) return 1;
  return 2;
}
// 0: 0-1, 1: 2-4, 2: 5-8, 3: 9-12, 4: 13 or more
constexpr int ToGoClass(int yardsToGo) {
  if (yardsToGo <= 1) return 0;
  if (yardsToGo <= 4) return 1;
  if (yardsToGo <= 8) return 2;
  if (yardsToGo <= 12) return 3;
  return 4;
}
// 0: more than 30, 1: 10-30, 2: 0-9
constexpr int FieldZone(int yardsToGoal) {
  if (yardsToGoal > 30) return 0;
  if (yardsToGoal >= 10) return 1;
  return 2;
}
int SituationIndex(int down, int yardsToGo, int yardsToGoal);  // 0..44
constexpr int SituationIndexOf(int downClass, int toGoClass, int fieldZone) {
  return downClass + 3 * toGoClass + 15 * fieldZone;
}

// Special-situation classes for quarters 1..4 and margins within 99 points; outside
// those (overtime, runaway scores) the play callers decide, and these return -1.
// 0..6
constexpr int TimeClass(int quarter, int quarterClock) {
  switch (quarter) {
    case 1:
      return 0;
    case 2:
      return quarterClock > 180 ? 0 : 1;
    case 3:
      return 2;
    case 4:
      // The clock's thresholds are counted rather than branched on: the play callers ask
      // at every snap.
      return 3 + static_cast<int>(quarterClock <= 360) + static_cast<int>(quarterClock <= 180) +
             static_cast<int>(quarterClock <= 60);
    default:
      return -1;
  }
}
// 0..8; margin = offence's points minus defence's
constexpr int ScoreClass(int margin) {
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
int SpecialIndex(int quarter, int quarterClock, int margin);  // 0..62, or -1
constexpr int SpecialIndexOf(int timeClass, int scoreClass) { return timeClass + 7 * scoreClass; }

// The highest values the program editors store: play weights up to 100, special codes
// up to 15 ("Basic 1 or Run 2" on defence). Anything above is damage.
inline constexpr Byte kMaxProgramWeight = 100;
inline constexpr Byte kMaxSpecialCode = 15;

// A program is valid when it carries the valid mark and every byte of its situation runs
// and special blocks lies within what the editors can store. Options, password and team
// number are not checked.
bool CoachProgramIsValid(const CoachProgramRecord& program);

}  // namespace tolvane
