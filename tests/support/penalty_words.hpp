#pragma once
// A failed expectation names a foul kind by its word and a penalty decision by the letter
// the window records.

#include <ostream>

#include "core/data/penalty_call.hpp"

namespace tolvane {

inline void PrintTo(FoulKind kind, std::ostream* out) { *out << '"' << PenaltyKindWord(kind) << '"'; }

inline void PrintTo(PenaltyChoice choice, std::ostream* out) {
  *out << '"' << PenaltyChoiceLetter(choice) << '"';
}

}  // namespace tolvane
