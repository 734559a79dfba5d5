#pragma once
// The thread a game in progress runs on. The window thread runs nothing but Qt's main loop:
// whatever the engine does for the game (a play called, the computer coaches' plays, the
// narration with its pauses, the decisions inside a play) runs here, one task at a time,
// and reaches the windows only through the calls below:
//   - OnWindow: a call made on the window thread while the game thread waits for it (a
//     redraw from the game's values; the window may read the game meanwhile, since nothing
//     writes it);
//   - AwaitWindow: a window opened on the window thread (with open(), never exec()), the
//     game thread waiting until the window says it is done;
//   - Wait: a pause of the game thread on the monotonic clock.
// Stop, from the window thread, ends the game at its next call or wait: the task is
// unwound by GameStopped and nothing more of it runs. Any other failure of a task ends
// it as well and is reported to the window by taskFailed.
//
// Code that may run on either thread asks Here(): the game thread it runs on, or nullptr
// on the window thread (where the windows are called directly, as in unattended games).

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

#include "core/data/game_windows.hpp"

namespace tolvane::ui {

using tolvane::GameStopped;  // unwinds a task of a stopped game; the thread's loop takes it

class GameThread : public QObject {
  Q_OBJECT
 public:
  // `window`: the object on the window thread that window calls are delivered through.
  explicit GameThread(QObject* window);
  ~GameThread() override;
  GameThread(const GameThread&) = delete;
  GameThread& operator=(const GameThread&) = delete;

  // The game thread the caller runs on, or nullptr.
  static GameThread* Here();

  // From the window thread: runs `task` on the game thread. False (and nothing runs) while
  // another task runs or after Stop.
  bool Post(std::function<void()> task);
  // A task is running (or posted): the window leaves the game alone.
  bool Running() const;
  bool Stopped() const;
  // Ends the game at its next call or wait and joins the thread. Safe to call twice.
  // Called from inside a window call the game thread waits for, the thread ends once that
  // call returns; `then` runs on the window thread when it has ended (at once when it has).
  void Stop(std::function<void()> then = {});

  // From the game thread. Each throws GameStopped once the game is stopped.
  void OnWindow(const std::function<void()>& call);
  void AwaitWindow(const std::function<void(std::function<void()> done)>& start);
  void Wait(std::chrono::milliseconds length);
  // Waits until `ready` holds, asked again at each Wake (from any thread). `ready` is
  // asked under the thread's lock: it may only read what its own lock guards.
  void WaitUntil(const std::function<bool()>& ready);
  // From any thread: a waiting WaitUntil asks its question again.
  void Wake();

 Q_SIGNALS:
  // On the window thread, after a task: it ended normally, or failed with `what`.
  void taskFinished();
  void taskFailed(const QString& what);

 private:
  struct Handoff {
    bool done = false;
    bool running = false;  // the window is making the call
    bool abandoned = false;
    std::exception_ptr error;  // what the window call threw, thrown again on the game thread
  };
  void Loop();
  void WaitFor(const std::shared_ptr<Handoff>& handoff);

  QPointer<QObject> window_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool stop_ = false;
  int inWindowCall_ = 0;  // window thread only
  std::function<void()> afterStop_;
  std::thread thread_;
};

// Runs `call` on the window thread and returns its value: at once there, through
// OnWindow from a game's thread.
template <typename F>
auto OnWindowThread(F&& call) -> decltype(call()) {
  GameThread* game = GameThread::Here();
  if (game == nullptr) return call();
  if constexpr (std::is_void_v<decltype(call())>) {
    game->OnWindow([&] { call(); });
  } else {
    decltype(call()) result{};
    game->OnWindow([&] { result = call(); });
    return result;
  }
}

}  // namespace tolvane::ui
