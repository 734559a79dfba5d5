#pragma once
// The pace window (form PACEFORM): each team's standing offensive pace and whether its
// coach wants the clock-management window between plays. A list changes only the pace
// of the side chosen on the game window (PaceEditSlot); a computer coach's side, and in
// a network game the other machine's side, cannot be edited.

#include <QDialog>

#include "core/data/slots.hpp"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class PaceWindow : public QDialog {
  Q_OBJECT
 public:
  explicit PaceWindow(ProgramState& state, QWidget* parent = nullptr);

  void ChoosePace(int slot, int pace);
  void Ok();

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override { Ok(); }

 private:
  ProgramState& state_;
  PerSlot<QGroupBox*> frames_;
  PerSlot<QListWidget*> lists_;
  PerSlot<QCheckBox*> showClock_;
  QPushButton* ok_ = nullptr;
  bool filling_ = false;
};

}  // namespace tolvane::ui
