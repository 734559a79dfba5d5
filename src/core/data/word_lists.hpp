#pragma once
// Whether a code or call word is one of a short list: the question the engine asks of
// positions, calls and routes everywhere.

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace tolvane {

inline bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace tolvane
