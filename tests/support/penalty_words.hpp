#pragma once
// A failed expectation names a penalty decision by the letter the window records.

#include <ostream>

#include "core/data/penalty_call.hpp"

namespace tolvane {

inline void PrintTo(PenaltyChoice choice, std::ostream* out) {
  *out << '"' << PenaltyChoiceLetter(choice) << '"';
}

}  // namespace tolvane
