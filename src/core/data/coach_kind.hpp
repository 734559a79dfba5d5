#pragma once
// Who calls a team's plays: a human at the window or the computer coach. Box files and
// schedules keep it as one letter, "H" or "C"; a letter this program does not know (one
// written by another version, or typed into the file) is kept as it was read, so the file
// keeps its bytes through a load and a save, and it counts as neither kind.

#include <string>
#include <string_view>

#include "core/data/record.hpp"

namespace tolvane {

// Any other value of the type is an unknown letter, held as its own byte.
enum class CoachKind : unsigned char {
  Unset = 0,  // no letter: a blank field, an empty text
  Human = 'H',
  Computer = 'C',
};

// The kind of a letter as the files spell it, case and all: "" is Unset, "H" human, "C"
// computer, any other letter an unknown kind. A longer text counts by its first letter, as
// its one-byte field would keep it.
CoachKind ParseCoachKind(std::string_view letter);
// The letter of a kind: "" for Unset, an unknown letter as it was read.
std::string CoachKindLetter(CoachKind kind);
// A schedule's letter counts in either case: "c" is the computer, "h" the human.
CoachKind CoachKindAnyCase(CoachKind kind);

// A coach letter in a record: read and written as the one-letter text it is in the file.
template <>
struct Codec<CoachKind> {
  static constexpr std::size_t count = 1;
  static constexpr bool fits(std::size_t width) { return width == 1; }
  static void read(const Byte* p, std::size_t width, CoachKind& out) {
    std::string letter;
    Codec<std::string>::read(p, width, letter);
    out = ParseCoachKind(letter);
  }
  static void write(Byte* p, std::size_t width, const CoachKind& v) {
    Codec<std::string>::write(p, width, CoachKindLetter(v));
  }
};

}  // namespace tolvane
