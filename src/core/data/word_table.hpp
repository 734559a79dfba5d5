#pragma once
// The words of a closed vocabulary: each value beside the one word the files, the narration
// and the windows spell it with. Every vocabulary looks its words up through these, so a word
// and its value cannot drift apart between the writer and the reader.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "core/data/text.hpp"

namespace tolvane {

template <class E, std::size_t N>
using WordTable = std::array<std::pair<E, std::string_view>, N>;

// The word of a value; "" for a value the table does not list.
template <class E, std::size_t N>
constexpr std::string_view WordOf(const WordTable<E, N>& table, E value) {
  for (const auto& [v, word] : table)
    if (v == value) return word;
  return {};
}

// The value spelt exactly by `word`; none when no entry spells it.
template <class E, std::size_t N>
constexpr std::optional<E> ValueOf(const WordTable<E, N>& table, std::string_view word) {
  for (const auto& [v, w] : table)
    if (w == word) return v;
  return std::nullopt;
}

// The value of a word read from a fixed-width field: blanks at its end dropped, the whole
// word, or else, when the field is full, the first longer word the field cut to its width.
template <class E, std::size_t N>
constexpr std::optional<E> ValueOfField(const WordTable<E, N>& table, std::string_view word, std::size_t width) {
  word = TrimmedRight(word);
  if (const auto value = ValueOf(table, word)) return value;
  if (word.size() != width) return std::nullopt;
  for (const auto& [v, w] : table)
    if (w.size() > width && w.substr(0, width) == word) return v;
  return std::nullopt;
}

}  // namespace tolvane
