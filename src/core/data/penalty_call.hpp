#pragma once
// The accept-or-decline decision of a flag thrown on the play. The game compares the value;
// its letter is written only where the penalty window hands it to the other machine.

#include <string_view>

namespace tolvane {

// Whether the penalty is taken: undecided until the deciding computer coach, the window or
// a forced acceptance or decline settles it.
enum class PenaltyChoice { Undecided, Accept, Decline };

// The letter the window records and sends to the other machine: "A", "D"; "" while undecided.
std::string_view PenaltyChoiceLetter(PenaltyChoice choice);

}  // namespace tolvane
