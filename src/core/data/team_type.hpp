#pragma once
// What a team is: a professional team of a real season, a draft team, or a college team.
// The team file keeps it as one letter, "P", "D" or "C"; a letter this program does not know
// (a lowercase letter, or one written by another version or typed into the file) is kept as
// it was read, so the record keeps its bytes through a read and a write.

#include <string>
#include <string_view>

#include "core/data/letter_code.hpp"

namespace tolvane {

// Any other value of the type is an unknown letter, held as its own byte.
enum class TeamType : unsigned char {
  Unset = 0,  // no letter: a blank field, an empty text
  Pro = 'P',
  Draft = 'D',
  College = 'C',
};

// The type of a letter as the files spell it, case and all: "" is Unset, any other text
// counts by its first letter, as its one-byte field would keep it.
inline TeamType ParseTeamType(std::string_view letter) { return ParseLetter<TeamType>(letter); }
// The letter of a type: "" for Unset, an unknown letter as it was read.
inline std::string TeamTypeLetter(TeamType type) { return LetterOf(type); }

// A team-type letter in a record: read and written as the one-letter text it is in the file.
template <>
struct Codec<TeamType> : LetterCodec<TeamType> {};

}  // namespace tolvane
