#pragma once
// The speakers, as the sound module (libtolvane_sound.so, Qt Multimedia) gives them: opened
// at the first sound, so a start loads neither the media libraries nor the sound server's.

#include <filesystem>

namespace tolvane {

class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // False when the machine has no audio output. Asked at the first sound.
  virtual bool AudioAvailable() = 0;
  // Plays the WAV file `file`, cutting off the sound still playing. Each file is loaded once.
  virtual void Play(const std::filesystem::path& file) = 0;
};

inline constexpr const char* kSoundModule = "libtolvane_sound.so";
inline constexpr const char* kSoundModuleEntry = "TolvaneSoundOutput";

}  // namespace tolvane
