#pragma once
// A long league tool run on its window's worker, its progress on a bar of the window: the
// task's name and how far it got. The window keeps drawing meanwhile; its buttons wait
// until the tool is done, and a second tool asked for while one runs is refused.

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "core/league/team_batch.hpp"
#include "ui/common/window_worker.hpp"

namespace tolvane::ui {

// Called on the worker: each step goes to the bar on the window thread.
class ToolProgressBar : public ToolProgress {
 public:
  ToolProgressBar(QProgressBar* bar, WindowWorker& worker) : bar_(bar), worker_(worker) {}
  void Step(std::string_view task, int done, int total) override;
  int Steps() const { return steps_; }

 private:
  QProgressBar* bar_;
  WindowWorker& worker_;
  std::atomic<int> steps_ = 0;
};

// Every button of `window` enabled, or not.
void EnableButtons(QWidget& window, bool enabled);

// Runs `tool` on `worker`, its buttons disabled and its progress on `bar`; then, on the
// window thread, `finish` with what the tool returned, the failure's text when it threw
// (empty when not) and the steps told. False, and nothing runs, while a tool runs. `tool`
// takes what it uses by value or from the league, never from the window.
template <typename Outcome>
bool RunTool(QWidget& window, WindowWorker& worker, QProgressBar* bar, std::function<Outcome(ToolProgress&)> tool,
             std::function<void(Outcome outcome, const QString& failure, int steps)> finish) {
  if (worker.Running()) return false;
  auto progress = std::make_shared<ToolProgressBar>(bar, worker);
  auto outcome = std::make_shared<Outcome>();
  EnableButtons(window, false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto work = [tool = std::move(tool), progress, outcome] { *outcome = tool(*progress); };
  auto done = [&window, progress, outcome, finish = std::move(finish)](const QString& failure) {
    QApplication::restoreOverrideCursor();
    EnableButtons(window, true);
    finish(std::move(*outcome), failure, progress->Steps());
  };
  if (worker.Start(std::move(work), std::move(done))) return true;
  QApplication::restoreOverrideCursor();
  EnableButtons(window, true);
  return false;
}

}  // namespace tolvane::ui
