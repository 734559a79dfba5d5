#pragma once
// The halted-game autosave of a game watched on the screen, and the running score stamped
// on the play-log row of a scoring play.

#include <string>

#include "core/data/file_names.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// "<visitor> @ <home>.HAL" from the two teams' abbreviations, made a safe file name.
std::string HaltedGameFileName(const Game& state);

// After a play of a watched game: keeps the game one play earlier as "Previous Play.HAL",
// near the end of a period as "Quarter <n>.HAL", and writes the game now. Failures end
// the save quietly.
void SaveHaltedGame(ProgramState& state);

// A finished exhibition has nothing left to resume: its autosave, "Previous Play.HAL" and
// the quarter copies of the periods it played are removed. A file that cannot be removed
// is recorded as a step failure; the game's results are not touched.
void RemoveFinishedExhibitionSaves(ProgramState& state);


}  // namespace tolvane
