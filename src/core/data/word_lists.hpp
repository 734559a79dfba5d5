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

template <class Enum>
  requires std::is_enum_v<Enum>
bool IsOneOf(Enum value, std::initializer_list<Enum> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace tolvane
