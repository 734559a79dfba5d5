#include "ui/league/tool_progress_bar.hpp"

#include <QCoreApplication>
#include <QEventLoop>

namespace tolvane::ui {

void ToolProgressBar::Step(std::string_view task, int done, int total) {
  ++steps_;
  bar_->setVisible(true);
  bar_->setRange(0, total > 0 ? total : 1);
  bar_->setValue(done);
  bar_->setFormat(QString::fromUtf8(task.data(), static_cast<qsizetype>(task.size())) + ": %v of %m");
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace tolvane::ui
