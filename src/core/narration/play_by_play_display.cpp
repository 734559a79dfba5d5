#include <algorithm>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/narration/narration.hpp"

namespace tolvane {

namespace {

// A new play is counted, and its narration lines become the first film lines of that play;
// the odds of the next play go to the next entry, and a penalty line finds its play.
void StoreFilmOfNewPlay(ProgramState& state) {
  NarrationState& n = state.narration;
  const int play = ++state.situation.PlayCount;
  if (n.GameFilmLines.size() < play) n.GameFilmLines.resize(play);
  const int last = std::clamp(n.PbpLineCount, 0, kFilmLinesPerPlay);
  for (int line = 1; line <= last; ++line) n.GameFilmLines[play][line] = TrimRight(n.PlayTextLines[line]);
}

}  // namespace

void ShowPlayByPlay(ProgramState& state) {
  NarrationState& n = state.narration;
  if (state.switches.NoDisplayMode) {
    n.PbpReplaying = false;
    return;
  }
  const SettingsRecord& settings = state.setup.Settings;
  if (!n.PbpReplaying) {
    if (settings.ShowVideo != 0) state.display->AnimatePlay(state);
    const int last = std::clamp(n.PbpLineCount, 0, kPbpLineCapacity);
    n.LineBallSpots[last] = static_cast<Integer>(state.situation.YardsToGoal - state.lastPlay.PlayYards);
    for (int line = 1; line <= last; ++line) {
      const int sound = settings.SoundEffects != 0 ? n.LineSoundCodes[line] : kSoundNone;
      state.display->ShowNarrationLine(Trim(n.PlayTextLines[line]), sound, state.lastPlay.PenaltyFlagLine == line);
    }
    n.LineSoundCodes.fill(kSoundNone);
    n.LineBallSpots.fill(kNoBallSpot);
    StoreFilmOfNewPlay(state);
  }
  n.PbpReplaying = false;
}

}  // namespace tolvane
