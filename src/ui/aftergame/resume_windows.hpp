#pragma once
// The two windows that start a game somewhere other than the opening kickoff: the
// halted games to resume from (form RESUMECHOICES: pick, delete, clear), and the scenario
// of a new game (form SCENARIOFORM: quarter, time, down, distance, spot, score and who has
// the ball, typed or drawn at random).

#include <QDialog>
#include <array>

#include "core/data/state.hpp"
#include "core/gamescreen/scenario.hpp"

class QLabel;
class QLineEdit;
class QListWidget;

namespace tolvane::ui {

class MessageService;

class ResumeChoicesWindow : public QDialog {
  Q_OBJECT
 public:
  ResumeChoicesWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void Refresh();
  void Pick(const QString& name);
  // The right button on the list: deletes the highlighted game after asking.
  void DeleteHighlighted();
  void ClearAll();

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  ProgramState& state_;
  MessageService& messages_;
  QListWidget* files_ = nullptr;
};

class ScenarioWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ScenarioWindow(ProgramState& state, QWidget* parent = nullptr);

  ScenarioEntry Entry() const;
  // "&Ok": true when the scenario was placed and the window hid.
  bool Ok();
  void Random();
  ScenarioOutcome LastOutcome() const { return outcome_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Show(const ScenarioEntry& entry);
  bool Finish(ScenarioOutcome outcome);

  ProgramState& state_;
  QListWidget* possession_ = nullptr;
  QLabel* visitor_ = nullptr;
  QLabel* home_ = nullptr;
  QLineEdit* visitorScore_ = nullptr;
  QLineEdit* homeScore_ = nullptr;
  QLineEdit* quarter_ = nullptr;
  QLineEdit* minutes_ = nullptr;
  QLineEdit* seconds_ = nullptr;
  QLineEdit* down_ = nullptr;
  QLineEdit* toGo_ = nullptr;
  QLineEdit* yardsToGoal_ = nullptr;
  ScenarioOutcome outcome_ = ScenarioOutcome::Refused;
  bool closing_ = false;
};

}  // namespace tolvane::ui
