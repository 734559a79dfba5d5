#pragma once
// How the computer coach reads a team's coach program: the classes a game situation
// falls into, the positions of the per-situation and special-situation blocks, and the
// rule by which a stored program counts as damaged.

#include "core/data/team_records.hpp"

namespace tolvane {

// Scrimmage situation classes, always from the offence's point of view.
int DownClass(int down);             // 0 first, 1 second, 2 third or fourth down
int ToGoClass(int yardsToGo);        // 0: 0-1, 1: 2-4, 2: 5-8, 3: 9-12, 4: 13 or more
int FieldZone(int yardsToGoal);      // 0: more than 30, 1: 10-30, 2: 0-9
int SituationIndex(int down, int yardsToGo, int yardsToGoal);  // 0..44
constexpr int SituationIndexOf(int downClass, int toGoClass, int fieldZone) {
  return downClass + 3 * toGoClass + 15 * fieldZone;
}

// Special-situation classes for quarters 1..4 and margins within 99 points; outside
// those (overtime, runaway scores) the play callers decide, and these return -1.
int TimeClass(int quarter, int quarterClock);  // 0..6
int ScoreClass(int margin);                    // 0..8; margin = offence's points minus defence's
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
