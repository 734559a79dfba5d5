#pragma once
// What a finished game names: the rushing, receiving and passing leaders and the game's
// outstanding performance, written into the game's schedule entry as four 40-character
// lines, and the player of the game, kept for the box score.

#include <string>

namespace tolvane {

struct ProgramState;
struct Game;
struct ScheduleGameRecord;

inline constexpr std::size_t kLeaderLineWidth = 40;

// The leader lines and the star line of `entry` from the game lines of both slots. A line
// whose category nobody earned keeps what it held.
void GameLeaders2005(const Game& state, ScheduleGameRecord& entry);

// The score of one game line for the player of the game.
int PlayerOfGameScore(const Game& state, int slot, int player);

// Picks the player of the game from the winning side (the visitor on a tie) and sets
// PlayerOfGameName: his short name, or a single blank when nobody scored 0 or more.
void ChoosePlayerOfGame(Game& state);

}  // namespace tolvane
