#pragma once
// Who calls a team's plays: a human at the window or the computer coach. Box files and
// schedules keep it as one letter, "H" or "C"; a letter this program does not know (one
// written by another version, or typed into the file) is kept as it was read, so the file
// keeps its bytes through a load and a save, and it counts as neither kind.

#include <string>
#include <string_view>

#include "core/data/letter_code.hpp"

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
inline CoachKind ParseCoachKind(std::string_view letter) { return ParseLetter<CoachKind>(letter); }
// The letter of a kind: "" for Unset, an unknown letter as it was read.
inline std::string CoachKindLetter(CoachKind kind) { return LetterOf(kind); }
// A schedule's letter counts in either case: "c" is the computer, "h" the human.
inline CoachKind CoachKindAnyCase(CoachKind kind) { return AnyCase(kind); }

// A coach letter in a record: read and written as the one-letter text it is in the file.
template <>
struct Codec<CoachKind> : LetterCodec<CoachKind> {};

}  // namespace tolvane
