/*
 * Turns sound codes into wav files and plays them, and separately decides whether the home crowd
 * has cause to cheer. PlayLineSound takes the code stored for one narration line and hands it to
 * PlayGameSound, which gets the file name from SoundFileName and may then pause. HomeCrowdCheers
 * plays nothing itself: it reads the last play, sometimes draws, and returns its answer.
 */
#include <string>

#include "core/data/state.hpp"
#include "core/narration/play_by_play.hpp"

namespace tolvane {

// The replay's closing crowd or whistle belongs to the line after its last frame (30).
static_assert(kPbpLineCapacity >= 31, "the sound codes hold the line after the last frame");

namespace {
// After a cheer on the whole-field view the crowd is heard before the next line.
constexpr double kCheerSeconds = 0.2;
}  // namespace

std::string SoundFileName(int code, bool whistleSound, Random& rng) {
  if (code == kSoundWhistle && !whistleSound) return {};
  // A number is drawn only for a sound with variants, so a stem with 3 of them gives stem1.wav to
  // stem3.wav. A code not in the table yields an empty name, which is not played.
  for (const GameSound& sound : GameSounds) {
    if (sound.code != code) continue;
    std::string name(sound.stem);
    if (sound.variants > 0) name += std::to_string(rng.RandomNumber(sound.variants));
    return name + ".wav";
  }
  return {};
}

void PlayGameSound(const SettingsRecord& settings, Random& rng, SoundSink& sounds, GameWaits& waits, int code) {
  const std::string file = SoundFileName(code, settings.WhistleSound != 0, rng);
  if (!file.empty()) sounds.PlaySoundFile(file);
  if ((code == kSoundCheer || code == kSoundBigCheer) && settings.FieldView == 1 && settings.ShowVideo != 0)
    waits.Pause(kCheerSeconds);
}

void PlayLineSound(const NarrationState& narration, const SettingsRecord& settings, Random& rng, SoundSink& sounds,
                   GameWaits& waits, int line) {
  if (line < 0 || line > kPbpLineCapacity) return;
  PlayGameSound(settings, rng, sounds, waits, narration.LineSoundCodes[line]);
}

bool HomeCrowdCheers(const Game& state, Random& rng) {
  const Situation& s = state.situation;
  const LastPlay& p = state.lastPlay;
  const int kind = state.calls.PlayKind;
  const bool homeBall = s.OffenseSlot == 2;
  if (kind == 1 || kind == 2) {
    if (homeBall) {
      // The bar is redrawn between 21 and 40 yards, but a touchdown counts at any length and skips
      // the draw.
      const bool gained = p.TouchdownFlag || p.PlayYards > rng.RandomNumber(20) + 20;
      return gained && p.FumbleResult != Fumble::Lost && p.PassOutcome != Pass::Intercepted;
    }
    return p.PassOutcome == Pass::Intercepted || p.FumbleResult == Fumble::Lost || p.PlayYards < -3;
  }
  if (kind == 3)
    return s.DefenseSlot == 2 && (p.PuntResult == Punt::Blocked || (p.TouchdownFlag && p.FumbleResult != Fumble::Kept));
  if (kind == 4) return homeBall && p.FieldGoalResult == FieldGoal::Good;
  return false;  // kickoffs and try kicks
}

}  // namespace tolvane
