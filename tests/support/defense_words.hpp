#pragma once
// The tests write the defence's call, its settings and the answers to a kick in their tables
// as the words the play log and the windows show: "RUN-STUFF", "DEEP", "MAN", "LETROLL"; ""
// is a call or an answer not given.

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/defense_looks.hpp"

namespace tolvane {

namespace test {

template <class E>
E Known(std::optional<E> value, std::string_view word, const char* what) {
  if (value) return *value;
  throw std::invalid_argument(std::string("no ") + what + " \"" + std::string(word) + "\"");
}

inline DefensivePlay PlayOf(std::string_view word) {
  return word.empty() ? DefensivePlay::None : Known(ParseDefensivePlay(word), word, "defensive call");
}
inline Aggression StyleOf(std::string_view word) { return Known(ParseAggression(word), word, "defensive style"); }
inline Shade ShadeOf(std::string_view word) { return Known(ParseShade(word), word, "line shading"); }
inline Spread SpreadOf(std::string_view word) { return Known(ParseSpread(word), word, "pass spread"); }
inline Coverage CoverageOf(std::string_view word) { return Known(ParseCoverage(word), word, "coverage"); }
inline CoverDepth DepthOf(std::string_view word) { return Known(ParseCoverDepth(word), word, "coverage depth"); }
inline ReturnCall ReturnOf(std::string_view word) {
  return word.empty() ? ReturnCall::None : Known(ParseReturnCall(word), word, "return call");
}
inline FieldGoalDefense FieldGoalDefenseOf(std::string_view word) {
  return word.empty() ? FieldGoalDefense::None : Known(ParseFieldGoalDefense(word), word, "field-goal defence");
}

}  // namespace test

// A failed expectation names the value by its word.
inline void PrintTo(DefensivePlay v, std::ostream* out) { *out << '"' << DefensivePlayWord(v) << '"'; }
inline void PrintTo(Aggression v, std::ostream* out) { *out << '"' << AggressionWord(v) << '"'; }
inline void PrintTo(Shade v, std::ostream* out) { *out << '"' << ShadeWord(v) << '"'; }
inline void PrintTo(Spread v, std::ostream* out) { *out << '"' << SpreadWord(v) << '"'; }
inline void PrintTo(Coverage v, std::ostream* out) { *out << '"' << CoverageWord(v) << '"'; }
inline void PrintTo(CoverDepth v, std::ostream* out) { *out << '"' << CoverDepthWord(v) << '"'; }
inline void PrintTo(ReturnCall v, std::ostream* out) { *out << '"' << ReturnCallWord(v) << '"'; }
inline void PrintTo(FieldGoalDefense v, std::ostream* out) { *out << '"' << FieldGoalDefenseWord(v) << '"'; }

}  // namespace tolvane
