#pragma once
// The kicking-play tests write a punt's result in their tables as the word of the play's odds
// line: "RET", "FC", "TB", "OB", "BK", "F", " " unsettled, "" none; a field goal's as "G" good,
// "M" missed, "BK" blocked, "F" fumbled, "N" taken away by a penalty, "" none.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/kick_results.hpp"

namespace tolvane {

namespace test {

inline Punt PuntOf(std::string_view word) {
  for (Punt p : {Punt::None, Punt::Unsettled, Punt::Returned, Punt::FairCatch, Punt::Touchback, Punt::OutOfBounds,
                 Punt::Blocked, Punt::Fumbled})
    if (PuntWord(p) == word) return p;
  throw std::invalid_argument("no punt result \"" + std::string(word) + "\"");
}

inline constexpr std::pair<FieldGoal, std::string_view> kFieldGoalWords[] = {
    {FieldGoal::None, ""},       {FieldGoal::Good, "G"},    {FieldGoal::Missed, "M"},
    {FieldGoal::Blocked, "BK"},  {FieldGoal::Fumbled, "F"}, {FieldGoal::Nullified, "N"}};

inline FieldGoal FieldGoalOf(std::string_view word) {
  for (const auto& [kick, w] : kFieldGoalWords)
    if (w == word) return kick;
  throw std::invalid_argument("no field-goal result \"" + std::string(word) + "\"");
}

inline std::string FieldGoalWord(FieldGoal kick) {
  for (const auto& [k, word] : kFieldGoalWords)
    if (k == kick) return std::string(word);
  return "?";
}

}  // namespace test

// A failed expectation names the result by its word.
inline void PrintTo(Punt result, std::ostream* out) { *out << '"' << PuntWord(result) << '"'; }
inline void PrintTo(FieldGoal result, std::ostream* out) { *out << '"' << test::FieldGoalWord(result) << '"'; }

}  // namespace tolvane
