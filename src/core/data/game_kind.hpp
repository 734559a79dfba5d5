#pragma once
// Whether a game counts for the league. Box files keep it as one letter, "L" a league game
// and "E" an exhibition; a letter this program does not set (a "D" or a lowercase letter
// written by another version, or typed into the file) is kept as it was read, so the file
// keeps its bytes through a load and a save.

#include <string>
#include <string_view>

#include "core/data/letter_code.hpp"

namespace tolvane {

// Any other value of the type is an unknown letter, held as its own byte.
enum class GameKind : unsigned char {
  Unset = 0,  // no letter: a blank field, an empty text
  League = 'L',
  Exhibition = 'E',
};

// The kind of a letter as the files spell it: "" is Unset, any other text counts by its
// first letter, as its one-byte field would keep it.
inline GameKind ParseGameKind(std::string_view letter) { return ParseLetter<GameKind>(letter); }
// The letter of a kind: "" for Unset, an unknown letter as it was read.
inline std::string GameKindLetter(GameKind kind) { return LetterOf(kind); }
// A game of the league: "L" or "D" in either case.
bool IsLeagueGame(GameKind kind);

}  // namespace tolvane
