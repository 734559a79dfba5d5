#pragma once
// Where a schedule entry stands: unplayed, marked to be played next, played, or erased. The
// schedule keeps it as one letter, "U", "N", "P" or "E"; a letter this program does not know
// (a lowercase letter, or one written by another version or typed into the file) is kept as
// it was read, so the file keeps its bytes through a load and a save.

#include <string>
#include <string_view>

#include "core/data/letter_code.hpp"

namespace tolvane {

// Any other value of the type is an unknown letter, held as its own byte.
enum class ScheduleStatus : unsigned char {
  Unset = 0,  // no letter: a blank field, an empty text
  Unplayed = 'U',
  Next = 'N',
  Played = 'P',
  Erased = 'E',
};

// The status of a letter as the files spell it, case and all: "" is Unset, any other text
// counts by its first letter, as its one-byte field would keep it.
inline ScheduleStatus ParseScheduleStatus(std::string_view letter) { return ParseLetter<ScheduleStatus>(letter); }
// The letter of a status: "" for Unset, an unknown letter as it was read.
inline std::string ScheduleStatusLetter(ScheduleStatus status) { return LetterOf(status); }
// The status with its letter counted in either case: "p" is played.
inline ScheduleStatus ScheduleStatusAnyCase(ScheduleStatus status) { return AnyCase(status); }

// A status letter in a record: read and written as the one-letter text it is in the file.
template <>
struct Codec<ScheduleStatus> : LetterCodec<ScheduleStatus> {};

}  // namespace tolvane
