#pragma once
// The play-by-play sounds on the speakers: the engine's sound sink for the desktop program.
// A file is played from the program folder with QSoundEffect (plain WAV, no media plugins);
// a new sound cuts off the one still playing. A machine without an audio output, and a
// missing or unreadable file, play nothing and stop nothing: the game goes on in silence.
// The audio outputs are looked for at the first sound, not at start: asking for them loads
// the media back end and connects to the sound server, which a program that plays no sound
// (or has not yet) need not wait for.

#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "core/data/sound_sink.hpp"

class QSoundEffect;

namespace tolvane::ui {

class SoundPlayer : public SoundSink {
 public:
  explicit SoundPlayer(std::filesystem::path programFolder);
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
  std::filesystem::path folder_;
  mutable std::optional<bool> audio_;
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;  // by file, loaded once
  QSoundEffect* playing_ = nullptr;
  int started_ = 0;
  int skipped_ = 0;
};

}  // namespace tolvane::ui
