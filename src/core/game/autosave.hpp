#pragma once
// The halted-game autosave of a game watched on the screen, and the running score stamped
// on the play-log row of a scoring play.

#include <string>

#include "core/data/state.hpp"

namespace tolvane {

// A team code made safe as part of a file name inside the league folder: path separators,
// characters Windows refuses in names and control characters become "_", so the name can
// never reach outside the league folder.
std::string SafeFileNamePart(const std::string& code);

// "<visitor> @ <home>.HAL" from the two teams' abbreviations.
std::string HaltedGameFileName(const ProgramState& state);

// After a play of a watched game: keeps the game one play earlier as "Previous Play.HAL",
// near the end of a period as "Quarter <n>.HAL", and writes the game now. Failures end
// the save quietly.
void SaveHaltedGame(ProgramState& state);


}  // namespace tolvane
