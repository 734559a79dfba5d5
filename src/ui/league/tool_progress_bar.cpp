/*
 * Passes a tool's progress from the worker to the window's bar, and switches a window's push
 * buttons on or off.
 */
#include "ui/league/tool_progress_bar.hpp"

#include <QPointer>

namespace tolvane::ui {

void ToolProgressBar::Step(std::string_view task, int done, int total) {
  ++steps_;
  // The task name is copied, since its view may be gone when the window thread runs this.
  worker_.Report([bar = QPointer<QProgressBar>(bar_), name = QString::fromUtf8(task.data(), static_cast<qsizetype>(task.size())),
                  done, total] {
    if (bar == nullptr) return;
    bar->setVisible(true);
    // A range of 0 to 0 would show Qt's endless busy bar.
    bar->setRange(0, total > 0 ? total : 1);
    bar->setValue(done);
    bar->setFormat(name + ": %v of %m");
  });
}

void EnableButtons(QWidget& window, bool enabled) {
  for (QPushButton* b : window.findChildren<QPushButton*>()) b->setEnabled(enabled);
}

}  // namespace tolvane::ui
