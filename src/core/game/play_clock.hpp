#pragma once
// The play clock as its label on the scoreboard reads it.

#include <string>

namespace tolvane {

// ":25", ":10", ":09", ":00".
std::string PlayClockText(int seconds);

}  // namespace tolvane
