#pragma once
// A long league tool's progress on a bar of its window: the task's name and how far it
// got. The window keeps drawing meanwhile but takes no input.

#include <QProgressBar>
#include <string_view>

#include "core/league/team_batch.hpp"

namespace tolvane::ui {

class ToolProgressBar : public ToolProgress {
 public:
  explicit ToolProgressBar(QProgressBar* bar) : bar_(bar) {}
  void Step(std::string_view task, int done, int total) override;
  int Steps() const { return steps_; }

 private:
  QProgressBar* bar_;
  int steps_ = 0;
};

}  // namespace tolvane::ui
