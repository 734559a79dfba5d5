#pragma once
// The career tools (form FBCAREERTOOLS): a finished season rolled over into the next in
// career mode. The steps are chosen by four check boxes and two lists and run in their
// fixed order after a question (and a second one while games are still to play); the
// career changes then open in the report viewer and the window hides. The "League Status"
// frame shows the league's teams, games played and to play, and free agents.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <memory>

#include "core/career/career_report.hpp"
#include "core/career/rookie_names.hpp"
#include "core/data/state.hpp"
#include "core/league/career_rollover.hpp"
#include "ui/common/window_worker.hpp"

namespace tolvane::ui {

class WindowHost;

class CareerToolsWindow : public QDialog {
  Q_OBJECT
 public:
  // `encyclopedia` is the encyclopedia's season add; without one "Add Stats To
  // Encyclopedia" stays disabled. The draft check is usable once `windows` has the loop
  // draft (DRAFTFORM).
  CareerToolsWindow(ProgramState& state, WindowHost* windows, EncyclopediaAppend encyclopedia = {},
                    QWidget* parent = nullptr);

  void Form_Activate();         // checks cleared, lists on "None", the status read again
  void displaySTATUS();         // the four figures of "League Status"
  void BeginCommand_Click();    // the run
  void Command1_Click();        // "Cancel"

  // The steps as chosen on the window.
  CareerSteps ChosenSteps() const;
  int UnplayedGameCount() const { return status_.unplayedGames; }
  // The steps are running (on the worker).
  bool Busy() const { return worker_->Running(); }

  QCheckBox* Check(const QString& control) const;
  QComboBox* List(const QString& control) const;
  QLabel* StatusLabel(const QString& control) const;
  QPushButton* Button(const QString& control) const;

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // Esc is "Cancel"

 private:
  // Hidden, then the loop draft when it is asked for and there is one.
  void HideAndDraft();

  ProgramState& state_;
  WindowHost* windows_;
  EncyclopediaAppend encyclopedia_;
  std::shared_ptr<const RookieNameLists> names_;  // shared with a run on the worker
  CareerLeagueStatus status_;
  QProgressBar* progress_ = nullptr;
  WindowWorker* worker_ = nullptr;
};

}  // namespace tolvane::ui
