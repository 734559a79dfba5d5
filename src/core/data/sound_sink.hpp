#pragma once
// Where the engine's sounds go: the play-by-play's tackles, blocks, kicks, the crowd and the
// referee's whistle. The desktop program plays them; games without windows, the command
// line and most tests keep the silent sink. A sound is never an error the game hears of:
// a sink that cannot play (no file, no audio output) stays quiet and the game goes on.

#include <string>

namespace tolvane {

class SoundSink {
 public:
  virtual ~SoundSink() = default;
  // Starts the sound file `name` (a bare file name in the program folder) and returns at
  // once; a new sound cuts off the one still playing.
  virtual void PlaySoundFile(const std::string& name) = 0;
};

class SilentSoundSink : public SoundSink {
 public:
  void PlaySoundFile(const std::string&) override {}
};

}  // namespace tolvane
