#pragma once
// Pauses of the windows. A pause waits on a monotonic clock, never on the time of day;
// the window stays frozen meanwhile (no keys, no clicks) but keeps drawing, because the
// event loop runs without user input instead of spinning. Tests put in a manual clock:
// its pauses take no time and are counted.

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <vector>

#include "core/data/game_windows.hpp"

namespace tolvane::ui {

using Milliseconds = std::chrono::milliseconds;

class WaitClock {
 public:
  virtual ~WaitClock() = default;
  virtual std::chrono::steady_clock::time_point Now() const = 0;
  // Waits for `length`: user input waits until the end, everything else is served.
  virtual void Pause(Milliseconds length) = 0;
};

WaitClock& ProgramClock();

class EventLoopClock : public WaitClock {
 public:
  std::chrono::steady_clock::time_point Now() const override { return std::chrono::steady_clock::now(); }
  void Pause(Milliseconds length) override;
};

// A pause of whoever calls: on a game's thread the game thread waits (on the monotonic
// clock, or on a test's manual clock, which counts it on the window thread); on the window
// thread the program's clock pauses.
void PauseHere(Milliseconds length);
bool ProgramClockIsReal();
// The program's clock as seen by whoever calls: its pauses are PauseHere.
class CallerClock : public WaitClock {
 public:
  std::chrono::steady_clock::time_point Now() const override { return ProgramClock().Now(); }
  void Pause(Milliseconds length) override { PauseHere(length); }
};

// Runs `then` on the window thread after `length`, without waiting here: a timer on the
// real clock; a test's manual clock counts the pause and runs it at the next turn of the loop.
void AfterPause(QObject* context, Milliseconds length, std::function<void()> then);

// For tests: time moves only when a pause asks it to.
class ManualClock : public WaitClock {
 public:
  std::chrono::steady_clock::time_point Now() const override { return now_; }
  void Pause(Milliseconds length) override;
  void Advance(Milliseconds length) { now_ += length; }
  const std::vector<Milliseconds>& Pauses() const { return pauses_; }

 private:
  std::chrono::steady_clock::time_point now_{};
  std::vector<Milliseconds> pauses_;
};

// The program's clock, used by every window; tests replace it.
WaitClock& ProgramClock();
void SetProgramClock(WaitClock* clock);  // nullptr: the real one again

// The engine's pauses and hourglass, on the program's clock; from a game's thread the game
// thread waits and the hourglass is set on the window thread.
class WindowWaits : public GameWaits {
 public:
  void Pause(double seconds) override;
  void Hourglass(bool on) override;
  bool HourglassShown() const { return hourglass_; }

 private:
  bool hourglass_ = false;
};

// The hourglass pointer for as long as it lives.
class HourglassPointer {
 public:
  HourglassPointer();
  ~HourglassPointer();
  HourglassPointer(const HourglassPointer&) = delete;
  HourglassPointer& operator=(const HourglassPointer&) = delete;
};

}  // namespace tolvane::ui
