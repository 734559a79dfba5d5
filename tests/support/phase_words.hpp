#pragma once
// The tests write calling phases in their tables as the words a saved game holds.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/data/play_phase.hpp"

namespace tolvane {

namespace test {

inline PlayPhase PhaseOf(std::string_view word) {
  if (const auto phase = ParsePlayPhase(word)) return *phase;
  throw std::invalid_argument("no calling phase \"" + std::string(word) + "\"");
}

}  // namespace test

// A failed expectation names the phase by its word.
inline void PrintTo(PlayPhase phase, std::ostream* out) { *out << '"' << PlayPhaseWord(phase) << '"'; }

}  // namespace tolvane
