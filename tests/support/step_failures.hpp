#pragma once
// The failed steps a test has provoked on purpose. Every engine test ends with a check that
// no step of a game failed beyond those (tests/core/test_step_failures.cpp).

#include "core/data/state.hpp"

namespace tolvane::test {

inline long& AcceptedStepFailures() {
  static long accepted = 0;
  return accepted;
}

// The steps that have failed so far were expected by the test.
inline void AcceptStepFailures() { AcceptedStepFailures() = RecordedStepFailures(); }

}  // namespace tolvane::test
