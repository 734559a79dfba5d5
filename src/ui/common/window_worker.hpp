#pragma once
// Long work of a window (loading every team, a league tool) on a thread of its own, as a
// game runs on its game thread: the window thread only listens, so the window keeps drawing
// and can be moved while the work runs. The work tells its progress by calls queued to the
// window thread, and its end comes back there. A message or question the work asks goes to
// the window thread through the game thread's hand-off, as a game's do.
//
// One piece of work at a time: a second one asked for while one runs is refused. The work
// takes what it uses by value (or shares it), never the window's own members: a window
// closed while the work runs waits for it in its destructor, after its members are gone.

#include <QObject>
#include <QString>
#include <functional>

namespace tolvane::ui {

class GameThread;

class WindowWorker : public QObject {
  Q_OBJECT
 public:
  explicit WindowWorker(QObject* window);
  ~WindowWorker() override;

  // From the window thread: runs `work` on the worker, then `done` on the window thread with
  // the failure's text (empty when the work ended normally). False, and nothing runs, while
  // work runs.
  bool Start(std::function<void()> work, std::function<void(const QString& failure)> done);
  bool Running() const { return running_; }

  // From the worker: `call` runs on the window thread, the worker going on at once. Dropped
  // when the worker is gone by then.
  void Report(std::function<void()> call);

 Q_SIGNALS:
  // On the window thread, after `done` of a piece of work.
  void finished();

 private:
  void End(const QString& failure);

  GameThread* thread_;
  bool running_ = false;
  std::function<void(const QString&)> done_;
};

}  // namespace tolvane::ui
