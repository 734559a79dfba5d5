#pragma once
// Whether a code or call word is one of a short list: the question the engine asks of
// positions, calls and routes everywhere; and the same of a value of a closed set.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace tolvane {

inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// Written as a plain loop the compiler unrolls in place: the rules of play ask this on
// every play, and a call to the library's search costs more than the comparisons.
template <class Enum>
  requires std::is_enum_v<Enum>
[[gnu::always_inline]] inline constexpr bool IsOneOf(Enum value, std::initializer_list<Enum> values) {
  for (const Enum v : values)
    if (v == value) return true;
  return false;
}

// The same with the values written out as arguments: the comparisons are unrolled where
// it is asked, which the hottest rules of play (every stage of a pass's weights) need.
template <class Enum, class... Enums>
  requires(std::is_enum_v<Enum> && (std::is_same_v<Enum, Enums> && ...))
constexpr bool IsAnyOf(Enum value, Enums... values) {
  return ((value == values) || ...);
}

}  // namespace tolvane
