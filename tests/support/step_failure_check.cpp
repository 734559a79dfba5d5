// Linked into every window test program: as in the engine tests, the program fails when a
// step of a game failed and the game went on without it, unless a test provoked it on
// purpose (AcceptStepFailures).
#include <cstdio>
#include <cstdlib>

#include "support/step_failures.hpp"

namespace {

struct StepFailureCheck {
  ~StepFailureCheck() {
    const long unexpected = tolvane::RecordedStepFailures() - tolvane::test::AcceptedStepFailures();
    if (unexpected == 0) return;
    std::fprintf(stderr, "FAIL: %ld step(s) of a game failed and the game went on without them\n", unexpected);
    std::_Exit(1);
  }
};

const StepFailureCheck kCheck;

}  // namespace
