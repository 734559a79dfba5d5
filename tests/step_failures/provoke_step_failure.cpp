// A program that records one failed step and ends normally: linked with the window tests'
// check, it must fail (the step_failure_check test expects it to).
#include "core/data/state.hpp"

int main() {
  tolvane::ProgramState state;
  tolvane::RecordStepFailure(state, "Provoked step", "on purpose");
  return 0;
}
