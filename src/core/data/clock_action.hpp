#pragma once
// The clock decision made between two plays.

namespace tolvane {

// What the clock does before the next snap, as chosen after a play: nothing, a timeout by
// slot 1 or 2 (also one after running the clock down to 3 seconds), the hurry-up, a spike,
// the slow-down, or the clock window still to be asked.
enum class ClockAction {
  None,
  Timeout1,
  Timeout2,
  RunDownTimeout1,
  RunDownTimeout2,
  HurryUp,
  Spike,
  SlowDown,
  Ask,
};

}  // namespace tolvane
