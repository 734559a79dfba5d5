#pragma once
// Resuming a halted game from one of its autosaves: the saved game is read back, both
// teams are loaded fresh from the league, and the part of the game already played is
// merged into them, so the season figures are what they would be had the game never
// stopped. The game window then takes the game on from the interrupted phase.

#include <string>
#include <string_view>

#include "core/data/play_phase.hpp"

namespace tolvane {

struct ProgramState;
struct TeamMiscRecord;

// An autosave shorter than this is damaged.
inline constexpr std::size_t kFewestHaltedGameBytes = 55000;

// The phase a game halted in `saved` goes on with: a defence's call goes back to the
// offence's, a punt and its return to the offence's call, a kickoff return to the
// kickoff, and every try phase to the try.
PlayPhase ResumedPhase(PlayPhase saved);

// The team counters after the reload: `loaded` holds the season as the league files have
// it, `saved` the record of the halted game. Play-calling tendencies and points get the
// game's values added to the season and the game's own values; first downs, fourth downs,
// fumbles and possession time take the game's values and keep the season's as loaded;
// every other counter stays as loaded.
void MergeResumedCounters(TeamMiscRecord& loaded, const TeamMiscRecord& saved);

enum class ResumeOutcome {
  Resumed,  // the game is in progress again; the game window takes it from here
  Refused,  // the file is damaged or cannot be read: the user was told, nothing loaded
};

// The resume command for the halted game `fileName` of the league folder (as picked in
// the list of halted games). On success the game is in progress, its phase mapped, and a
// resume from "Previous Play.HAL" adds the play-log row "Game Resumed-Prev Play".
ResumeOutcome ResumeHaltedGame(ProgramState& state, const std::string& fileName);

}  // namespace tolvane
