#pragma once
// The classes of a snap's situation (core/data/coach_program.hpp) as both play callers read
// them on every snap: looked up in small tables instead of worked out through chains of
// comparisons, whose outcomes change from snap to snap. Each table holds the classes of the
// plain functions for the range of values it covers; every value outside that range falls
// in the same class as the nearest end of it, so it is moved there first.

#include <algorithm>
#include <array>

#include "core/data/coach_program.hpp"

namespace tolvane::coach {

namespace situation_detail {

// The values beyond which the classes no longer change.
inline constexpr int kLowestDown = 1, kHighestDown = 3;
inline constexpr int kLowestToGo = 1, kHighestToGo = 13;
inline constexpr int kLowestToGoal = 9, kHighestToGoal = 31;
inline constexpr int kMarginBound = 100;  // -100 and 100 stand for every margin outside -99..99

// DownClass + 3 * ToGoClass + 15 * FieldZone, each part by its own clamped value.
inline constexpr auto kDownParts = [] {
  std::array<int, kHighestDown - kLowestDown + 1> parts{};
  for (int down = kLowestDown; down <= kHighestDown; ++down) parts[down - kLowestDown] = DownClass(down);
  return parts;
}();
inline constexpr auto kToGoParts = [] {
  std::array<int, kHighestToGo - kLowestToGo + 1> parts{};
  for (int toGo = kLowestToGo; toGo <= kHighestToGo; ++toGo) parts[toGo - kLowestToGo] = 3 * ToGoClass(toGo);
  return parts;
}();
inline constexpr auto kFieldParts = [] {
  std::array<int, kHighestToGoal - kLowestToGoal + 1> parts{};
  for (int toGoal = kLowestToGoal; toGoal <= kHighestToGoal; ++toGoal)
    parts[toGoal - kLowestToGoal] = 15 * FieldZone(toGoal);
  return parts;
}();
// ScoreClass by margin, -1 at the two ends.
inline constexpr auto kScoreClasses = [] {
  std::array<signed char, 2 * kMarginBound + 1> classes{};
  for (int margin = -kMarginBound; margin <= kMarginBound; ++margin)
    classes[margin + kMarginBound] = static_cast<signed char>(ScoreClass(margin));
  return classes;
}();

}  // namespace situation_detail

// SituationIndexOf(DownClass(down), ToGoClass(yardsToGo), FieldZone(yardsToGoal)).
constexpr int SituationIndexAt(int down, int yardsToGo, int yardsToGoal) {
  using namespace situation_detail;
  return kDownParts[std::clamp(down, kLowestDown, kHighestDown) - kLowestDown] +
         kToGoParts[std::clamp(yardsToGo, kLowestToGo, kHighestToGo) - kLowestToGo] +
         kFieldParts[std::clamp(yardsToGoal, kLowestToGoal, kHighestToGoal) - kLowestToGoal];
}

// ScoreClass(margin): -1 outside -99..99.
constexpr int ScoreClassOf(int margin) {
  using namespace situation_detail;
  return kScoreClasses[std::clamp(margin, -kMarginBound, kMarginBound) + kMarginBound];
}

}  // namespace tolvane::coach
