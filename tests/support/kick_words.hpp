#pragma once
// The kicking-play tests write a punt's result in their tables as the word of the play's odds
// line: "RET", "FC", "TB", "OB", "BK", "F", " " unsettled, "" none.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/kick_results.hpp"

namespace tolvane {

namespace test {

inline Punt PuntOf(std::string_view word) {
  for (Punt p : {Punt::None, Punt::Unsettled, Punt::Returned, Punt::FairCatch, Punt::Touchback, Punt::OutOfBounds,
                 Punt::Blocked, Punt::Fumbled})
    if (PuntWord(p) == word) return p;
  throw std::invalid_argument("no punt result \"" + std::string(word) + "\"");
}

}  // namespace test

// A failed expectation names the result by its word.
inline void PrintTo(Punt result, std::ostream* out) { *out << '"' << PuntWord(result) << '"'; }

}  // namespace tolvane
