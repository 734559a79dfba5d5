#include "ui/common/window_worker.hpp"

#include <QMetaObject>
#include <utility>

#include "ui/common/game_thread.hpp"

namespace tolvane::ui {

WindowWorker::WindowWorker(QObject* window) : QObject(window), thread_(new GameThread(this)) {
  connect(thread_, &GameThread::taskFinished, this, [this] { End(QString()); });
  connect(thread_, &GameThread::taskFailed, this, [this](const QString& what) { End(what); });
}

// The thread is stopped and joined before the worker goes: work that waits for the window
// thread is unwound, other work is waited for.
WindowWorker::~WindowWorker() { delete thread_; }

bool WindowWorker::Start(std::function<void()> work, std::function<void(const QString& failure)> done) {
  if (running_ || !thread_->Post(std::move(work))) return false;
  running_ = true;
  done_ = std::move(done);
  return true;
}

void WindowWorker::Report(std::function<void()> call) {
  QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

void WindowWorker::End(const QString& failure) {
  running_ = false;
  if (auto done = std::exchange(done_, {})) done(failure);
  Q_EMIT finished();
}

}  // namespace tolvane::ui
