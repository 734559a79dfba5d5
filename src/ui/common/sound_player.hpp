#pragma once
// The play-by-play sounds on the speakers: the engine's sound sink for the desktop program.
// A file is played from the program folder through the sound module (plain WAV); a new
// sound cuts off the one still playing. A machine without an audio output, and a missing or
// unreadable file, play nothing and stop nothing: the game goes on in silence.
// The module and the audio outputs are looked for at the first sound, not at start: they
// load the media libraries and connect to the sound server, which a program that plays no
// sound (or has not yet) need not wait for. A module that cannot be opened is told once.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/data/sound_sink.hpp"

namespace tolvane {
class SoundOutput;
}

namespace tolvane::ui {

class SoundPlayer : public SoundSink {
 public:
  // `tellProblem` hears, once, why no sound can be played at all (the sound module missing).
  explicit SoundPlayer(std::filesystem::path programFolder,
                       std::function<void(const std::string&)> tellProblem = {});
  ~SoundPlayer() override;
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void PlaySoundFile(const std::string& name) override;

  // False when the machine has no audio output: every sound is then skipped.
  bool AudioAvailable() const;
  // The sounds started and those skipped (no output, no such file), for the curious.
  int Started() const { return started_; }
  int Skipped() const { return skipped_; }

 private:
  // The speakers, null when there are none or the module cannot be opened.
  SoundOutput* Output() const;

  std::filesystem::path folder_;
  std::function<void(const std::string&)> tellProblem_;
  mutable std::optional<SoundOutput*> output_;
  int started_ = 0;
  int skipped_ = 0;
};

}  // namespace tolvane::ui
