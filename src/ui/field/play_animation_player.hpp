#pragma once
// Replays a resolved play on the whole-field view: the engine plans the frames, this walks
// the 22 markers and the ball through them in small steps at the video speed, with one
// narration sound per frame and the crowd or the whistle at the end. Pauses go through a
// WaitClock (monotonic; tests put in a manual one). The play itself is never changed.
// It may run on a game's thread: the frames and the generator's draws are made there, and
// each step is drawn on the window thread.

#include <QPointer>
#include <functional>

#include "core/data/random.hpp"
#include "core/data/state.hpp"
#include "core/display/play_animation.hpp"
#include "ui/common/waits.hpp"
#include "ui/field/field_widgets.hpp"

namespace tolvane::ui {

class PlayAnimationPlayer {
 public:
  // Gets the narration sound code of each frame's line and the closing sounds.
  using SoundHook = std::function<void(int lineSoundCode)>;

  PlayAnimationPlayer(HorizontalFieldView& view, const ProgramState& state, Random& rng, WaitClock& clock,
                      SoundHook sound);

  // The whole replay, from the formation the view shows now.
  void Play();

  // Called after each played frame with its number (for tests and pictures).
  std::function<void(int frame)> frameShown;

  const display::FramePlan& Plan() const { return plan_; }
  const display::HorizontalField& Scene() const { return scene_; }
  int SubStepsPlayed() const { return subSteps_; }

 private:
  void Pause(int milliseconds);
  void Show();
  void Snap();
  void PlayFrame(int frame);
  void BallWithHolder(int frame);
  void Sound(int code);

  QPointer<HorizontalFieldView> view_;  // read on the window thread only
  bool viewAlive_ = true;
  const ProgramState& state_;
  Random& rng_;
  WaitClock& clock_;
  SoundHook sound_;
  display::FramePlan plan_;
  display::FieldMapping map_;
  display::HorizontalField scene_;
  double tipX_ = 0;
  int subSteps_ = 0;
};

}  // namespace tolvane::ui
