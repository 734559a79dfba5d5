#pragma once
// A one-letter code of a file field held as an enum whose values are the letters themselves
// (`Unset` = 0 for a blank field or an empty text). A letter the program does not know is
// kept as its own byte, so a record keeps its bytes through a read and a write.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/data/record.hpp"
#include "core/data/text.hpp"

namespace tolvane {

template <class E>
concept LetterCode = std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, unsigned char> &&
                     requires { E::Unset; };

// The value of a letter as the files spell it, case and all: "" is Unset, a longer text
// counts by its first letter, as its one-byte field would keep it.
template <LetterCode E>
E ParseLetter(std::string_view letter) {
  if (letter.empty()) return E::Unset;
  return static_cast<E>(static_cast<unsigned char>(letter.front()));
}

// The letter of a value: "" for Unset, an unknown letter as it was read.
template <LetterCode E>
std::string LetterOf(E value) {
  if (value == E::Unset) return {};
  return std::string(1, static_cast<char>(value));
}

// The value of the letter in either case: a lower-case letter counts as its capital.
template <LetterCode E>
E AnyCase(E value) {
  return ParseLetter<E>(UpperCase(LetterOf(value)));
}

// A letter code in a record: read and written as the one-letter text it is in the file.
template <LetterCode E>
struct LetterCodec {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width == 1; }
  static void read(const Byte* p, std::size_t width, E& out) {
    std::string letter;
    Codec<std::string>::read(p, width, letter);
    out = ParseLetter<E>(letter);
  }
  static void write(Byte* p, std::size_t width, const E& v) { Codec<std::string>::write(p, width, LetterOf(v)); }
};

}  // namespace tolvane
