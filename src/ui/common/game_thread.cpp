/*
 * Runs a game's tasks on a separate thread and carries window work over to the window thread. Post
 * queues a task, Loop runs it without holding the lock and then reports its end through a queued
 * signal. OnWindow and AwaitWindow share a Handoff with a call queued on the window thread, and
 * WaitFor sleeps until that is done or the game is stopped. All waits use the one condition
 * variable, so a notification wakes them all and each checks its own condition. After Stop,
 * GameStopped unwinds the task back to Loop.
 */
#include "ui/common/game_thread.hpp"

#include <QMetaObject>

#include <stdexcept>
#include <utility>

namespace tolvane::ui {

namespace {
// Set by Loop on its own thread only, so other threads read nullptr here; this is how Here() tells
// them apart.
thread_local GameThread* currentGameThread = nullptr;
}  // namespace

GameThread::GameThread(QObject* window) : QObject(window), window_(window) {
  thread_ = std::thread([this] { Loop(); });
}

GameThread::~GameThread() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

GameThread* GameThread::Here() { return currentGameThread; }

bool GameThread::Post(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  // busy_ is set on posting, not when the task starts, so a second Post is refused even before the
  // thread has woken.
  if (stop_ || busy_) return false;
  busy_ = true;
  tasks_.push_back(std::move(task));
  wake_.notify_all();
  return true;
}

bool GameThread::Running() const {
  std::lock_guard lock(mutex_);
  return busy_;
}

bool GameThread::Stopped() const {
  std::lock_guard lock(mutex_);
  return stop_;
}

void GameThread::Stop(std::function<void()> then) {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    wake_.notify_all();
  }
  // A thread that joins itself would wait forever.
  if (currentGameThread == this) throw std::logic_error("the game thread cannot stop itself");
  if (inWindowCall_ == 0) {
    // After the first join the thread is no longer joinable, so a repeated Stop skips this and
    // still runs its callback.
    if (thread_.joinable()) thread_.join();
    if (then) then();
    return;
  }
  // The game thread waits for the call this comes from: it ends once that call returns.
  if (then) afterStop_ = std::move(then);
}

void GameThread::Loop() {
  currentGameThread = this;
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
      if (stop_) break;
      // The task is moved out so that the lock can be released before it runs; its own calls to
      // OnWindow or Wait take the same mutex.
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    QString failure;
    bool stopped = false;
    try {
      task();
    } catch (const GameStopped&) {
      stopped = true;
    } catch (const std::exception& e) {
      // The game cannot go on; the window ends it and says why.
      failure = QString::fromLocal8Bit(e.what());
      if (failure.isEmpty()) failure = "an unnamed error";
    }
    {
      std::lock_guard lock(mutex_);
      busy_ = false;
      // Stop may arrive just as a task ends normally; it then counts as stopped and no signal is
      // sent.
      if (stop_) stopped = true;
    }
    if (stopped) break;
    if (window_ == nullptr) continue;
    // busy_ is already false when the signal arrives, so a slot may post the next task at once.
    QMetaObject::invokeMethod(
        this,
        [this, failure] {
          if (failure.isEmpty()) Q_EMIT taskFinished();
          else Q_EMIT taskFailed(failure);
        },
        Qt::QueuedConnection);
  }
  {
    std::lock_guard lock(mutex_);
    busy_ = false;
    tasks_.clear();
  }
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (inWindowCall_ > 0 || !afterStop_) return;
        // Serves a Stop made inside a window call, which could not join then. The callback is
        // taken out of afterStop_ before it runs, so it runs only once.
        if (thread_.joinable()) thread_.join();
        std::exchange(afterStop_, {})();
      },
      Qt::QueuedConnection);
}

void GameThread::WaitFor(const std::shared_ptr<Handoff>& handoff) {
  std::unique_lock lock(mutex_);
  // A call the window is making is let finish: it may use what the game thread holds.
  wake_.wait(lock, [&] { return handoff->done || (stop_ && !handoff->running); });
  if (!handoff->done) {
    // Tells a queued call that has not started yet to do nothing, because the function it points
    // to is gone once this wait unwinds.
    handoff->abandoned = true;
    throw GameStopped();
  }
  if (handoff->error) std::rethrow_exception(handoff->error);
}

void GameThread::OnWindow(const std::function<void()>& call) {
  if (currentGameThread != this) {
    call();
    return;
  }
  auto handoff = std::make_shared<Handoff>();
  {
    std::lock_guard lock(mutex_);
    if (stop_) throw GameStopped();
  }
  // A plain pointer is enough: WaitFor does not return while the call is running, and an abandoned
  // call never reads it.
  const std::function<void()>* target = &call;
  QMetaObject::invokeMethod(
      this,
      [this, handoff, target] {
        {
          std::lock_guard lock(mutex_);
          if (handoff->abandoned || stop_) return;
          handoff->running = true;
        }
        ++inWindowCall_;
        try {
          (*target)();
        } catch (...) {
          handoff->error = std::current_exception();  // thrown again on the game thread
        }
        --inWindowCall_;
        std::lock_guard lock(mutex_);
        handoff->running = false;
        handoff->done = true;
        wake_.notify_all();
      },
      Qt::QueuedConnection);
  WaitFor(handoff);
}

void GameThread::AwaitWindow(const std::function<void(std::function<void()> done)>& start) {
  if (currentGameThread != this) throw std::logic_error("a window is awaited only from the game thread");
  auto handoff = std::make_shared<Handoff>();
  {
    std::lock_guard lock(mutex_);
    if (stop_) throw GameStopped();
  }
  const auto* target = &start;
  // A window may call done after this object is destroyed, so the callback holds a guarded pointer
  // and shares ownership of the handoff.
  QPointer<GameThread> self = this;
  std::function<void()> done = [self, handoff] {
    if (self == nullptr) return;
    std::lock_guard lock(self->mutex_);
    handoff->done = true;
    self->wake_.notify_all();
  };
  QMetaObject::invokeMethod(
      this,
      [this, handoff, target, done] {
        {
          std::lock_guard lock(mutex_);
          if (handoff->abandoned || stop_) return;
          handoff->running = true;
        }
        ++inWindowCall_;
        try {
          (*target)(done);
        } catch (...) {
          handoff->error = std::current_exception();  // thrown again on the game thread
        }
        --inWindowCall_;
        std::lock_guard lock(mutex_);
        handoff->running = false;
        // The return of start does not end the wait, since the window it opened is usually still
        // up; done() does. If start threw, done() may never come, so the wait ends here.
        if (handoff->error) handoff->done = true;
        wake_.notify_all();
      },
      Qt::QueuedConnection);
  WaitFor(handoff);
}

void GameThread::Wait(std::chrono::milliseconds length) {
  std::unique_lock lock(mutex_);
  // A length of zero or less skips the pause but still checks for a stop. A Wake does not shorten
  // the pause, while Stop does.
  if (length.count() > 0)
    wake_.wait_until(lock, std::chrono::steady_clock::now() + length, [this] { return stop_; });
  if (stop_) throw GameStopped();
}

void GameThread::WaitUntil(const std::function<bool()>& ready) {
  if (currentGameThread != this) throw std::logic_error("only the game thread waits for the other machine");
  std::unique_lock lock(mutex_);
  wake_.wait(lock, [&] { return stop_ || ready(); });
  if (stop_) throw GameStopped();
}

void GameThread::Wake() {
  // Taking the lock prevents a wake-up from being lost between a waiter's check of its condition
  // and its falling asleep.
  std::lock_guard lock(mutex_);
  wake_.notify_all();
}

}  // namespace tolvane::ui
