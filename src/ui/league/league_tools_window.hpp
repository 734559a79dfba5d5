#pragma once
// The league tools (form FBLEAGUETOOLS): league-wide jobs over every team of the current
// league, in three groups (statistics, rosters, draft), each run by its button after a
// question. Long jobs show their progress on the window's bar.

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "core/data/state.hpp"
#include "core/league/league_tools.hpp"
#include "ui/common/window_worker.hpp"

namespace tolvane::ui {

class LeagueToolsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit LeagueToolsWindow(ProgramState& state, QWidget* parent = nullptr);

  void Form_Activate();   // every box cleared, the weeks box "0"
  void Command2_Click();  // "Reset League Statistics"
  void Command3_Click();  // "Reset League Rosters"
  void Command4_Click();  // "Perform Draft Tasks"
  void Command1_Click();  // "Cancel"

  StatisticsTasks CheckedStatisticsTasks() const;
  RosterTasks CheckedRosterTasks() const;
  DraftTasks CheckedDraftTasks() const;

  QCheckBox* Check(const QString& control) const;
  QLineEdit* WeeksOffText() const { return weeksOff_; }
  QPushButton* Button(const QString& control) const;
  QProgressBar* Progress() const { return progress_; }
  // Steps shown on the bar by the last command.
  int ProgressSteps() const { return progressSteps_; }
  // A command's tasks are running (on the worker).
  bool Busy() const { return worker_->Running(); }

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc is "Cancel"

 private:
  // After the question, `run` on the worker; its failures told when it is done.
  void RunTasks(const std::string& question, std::function<ToolReport(ToolProgress&)> run);

  ProgramState& state_;
  QLineEdit* weeksOff_ = nullptr;
  QProgressBar* progress_ = nullptr;
  int progressSteps_ = 0;
  WindowWorker* worker_ = nullptr;
};

}  // namespace tolvane::ui
