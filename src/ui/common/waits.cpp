/*
 * Pauses the program without freezing its drawing, and shows the wait pointer. PauseHere and
 * WindowWaits first ask whether they run on a game's thread and, if so, hand work that belongs to
 * the window thread over to it. One installed clock, when set, replaces the real one for all of
 * these pauses.
 */
#include "ui/common/waits.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "ui/common/game_thread.hpp"

namespace tolvane::ui {

void EventLoopClock::Pause(Milliseconds length) {
  if (length.count() <= 0) return;
  QEventLoop loop;
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
  timer.start(static_cast<int>(length.count()));
  loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void ManualClock::Pause(Milliseconds length) {
  pauses_.push_back(length);
  now_ += length;
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {
// Not owned: whoever installs a clock must keep it alive until it is replaced or reset to null.
WaitClock* installedClock = nullptr;
}  // namespace

WaitClock& ProgramClock() {
  static EventLoopClock real;
  return installedClock != nullptr ? *installedClock : real;
}

void SetProgramClock(WaitClock* clock) { installedClock = clock; }

bool ProgramClockIsReal() { return installedClock == nullptr; }

void PauseHere(Milliseconds length) {
  // A game thread waits by itself on the real clock, but an installed clock is touched on the
  // window thread, where its events must be processed.
  if (GameThread* game = GameThread::Here()) {
    if (ProgramClockIsReal()) {
      game->Wait(length);
    } else {
      WaitClock* clock = installedClock;
      game->OnWindow([clock, length] { clock->Pause(length); });
    }
    return;
  }
  ProgramClock().Pause(length);
}

void AfterPause(QObject* context, Milliseconds length, std::function<void()> then) {
  if (ProgramClockIsReal()) {
    QTimer::singleShot(std::max<long long>(0, length.count()), Qt::PreciseTimer, context, std::move(then));
    return;
  }
  // Counted at the next turn of the loop, not inside the caller (a window's showEvent).
  QTimer::singleShot(0, context, [length, then = std::move(then)] {
    // Looked up again because the clock may have been removed since the call; `then` runs either
    // way. If the context is destroyed first, neither happens.
    if (installedClock != nullptr) installedClock->Pause(length);
    then();
  });
}

void WindowWaits::Pause(double seconds) {
  // Whole milliseconds, a half going to the even neighbour.
  PauseHere(Milliseconds(static_cast<long long>(std::nearbyint(seconds * 1000.0))));
}

void WindowWaits::Hourglass(bool on) {
  if (GameThread* game = GameThread::Here()) {
    game->OnWindow([this, on] { Hourglass(on); });
    return;
  }
  // Qt stacks override cursors, so a repeated "on" would need a second restore. The flag keeps
  // this object to one entry at most.
  if (on == hourglass_) return;
  hourglass_ = on;
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

HourglassPointer::HourglassPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
HourglassPointer::~HourglassPointer() { QApplication::restoreOverrideCursor(); }

}  // namespace tolvane::ui
