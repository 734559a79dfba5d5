#pragma once
// The play-by-play panel of the game window and its sounds: the sound files of the line
// sound codes, the header and summary texts of the defence's call, where each line of a
// play goes on the panel's 25 labels, and the paging through the plays already shown.
// ShowPlayByPlay itself is declared with the narration (narration.hpp).

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/narration_state.hpp"

namespace tolvane {

struct Game;
class Random;
class SoundSink;
class GameWaits;
class GameDisplay;
struct SettingsRecord;

// A line sound code's file in the program folder: the stem and, when it has variants, one
// of 1..variants drawn at every play of the sound ("QVF tackle " + n + ".wav").
struct GameSound {
  Byte code;
  std::string_view stem;
  int variants;  // 0: the stem is the whole name
};
inline constexpr std::array<GameSound, 8> GameSounds{{
    {kSoundTackle, "QVF tackle ", 5},
    {kSoundLongBlock, "QVF block long ", 2},
    {kSoundBlock, "QVF block ", 8},
    {kSoundPass, "QVF pass ", 1},
    {kSoundKick, "QVF kick ", 4},
    {kSoundCheer, "QVF cheer ", 5},
    {kSoundBigCheer, "QVF cheer 5", 0},
    {kSoundWhistle, "QVF Referee Whistle ", 3},
}};

// The file a sound code plays, its variant drawn from `rng`; empty (and no draw) for no
// sound, an unknown code, or the whistle when the whistle preference is off.
std::string SoundFileName(int code, bool whistleSound, Random& rng);

// Plays the sound of a code through the program's sound sink; after the crowd's cheer it
// waits 0.2 s when the plays are replayed on the whole-field view.
void PlayGameSound(const SettingsRecord& settings, Random& rng, SoundSink& sounds, GameWaits& waits, int code);
// Plays the sound of narration line `line` (its LineSoundCodes entry).
void PlayLineSound(const NarrationState& narration, const SettingsRecord& settings, Random& rng, SoundSink& sounds,
                   GameWaits& waits, int line);

// Whether the home crowd cheers the play just run (the runs and passes it gains on or
// stops, a punt it blocks or returns for a score, its good field goal; never a kickoff or
// a try kick). A home run or pass counts as a gain above a fresh draw of 20 plus 20.
bool HomeCrowdCheers(const Game& state, Random& rng);

// The defence's call as the panel's header shows it ("Nickel 'PASS' Bz2 d-zone", "Punt:
// ...", "Field Goal Attempt", "Kickoff: ...", "Extra Point"); with `summary` the line put
// below the play's narration, which keys a runner with " Key-" and is empty for kicks.
std::string DefenseCallText(const Game& state, bool summary);

// The label of narration line `line`: lines past the 25th all go to the last label.
inline int PbpLabelOfLine(int line) { return std::min(line, kPbpLabels); }
// The label of the defence's summary below a play of `lineCount` lines.
inline int SummaryLabel(int lineCount) { return std::min(lineCount + 2, kPbpLabels - 1); }

// The analysis of a stored play: the two sides' call lines and the play's odds by kind
// (run, pass, punt, field goal, kickoff), with what the play came to.
struct PlayAnalysis {
  std::string offenseCaption;             // "  " + the offence's call
  std::vector<std::string> offenseLines;  // formation, carrier, options, the bad-snap odds
  std::string defenseCaption;
  std::vector<std::string> defenseLines;
  std::vector<std::pair<std::string, std::string>> rows;  // label, value
  std::string result;                                     // the "Result" row's value
};
PlayAnalysis AnalyzePlay(const Game& state, int play);

// The panel's "< Previous" (step -1) and "Next >" (+1): the stored play one back or on,
// within 1..PlayCount, shown from the film on `display`; nothing is added, played or changed.
void PagePlayByPlay(Game& game, GameDisplay& display, int step);

// The side tabs' picture of stored play `play`: its film lines 1..25 longer than one
// character once trimmed, each after a blank; none for a play not stored.
std::vector<std::string> TabPlayLines(const NarrationState& narration, int play);
// The side tabs' "<" (step -1), ">" (+1), a tab changed (+1) or their picture clicked (0):
// the stored play one back or on (within 1..PlayCount) shown again in the tab pictures and
// the analysis; the panel's lines, the film and the game stay as they are.
void RedisplayPlayByPlay(Game& game, GameDisplay& display, int step);

}  // namespace tolvane
