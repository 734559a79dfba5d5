#pragma once
// The scouting report shown as plain read-only text: the play-calling tendencies of the
// team in the slot its opener names, for the season or the current game as the slot's statistics
// kind says. Each showing writes the report afresh.

#include <QDialog>
#include <QPlainTextEdit>

#include "core/data/state.hpp"

namespace tolvane::ui {

class ScoutingReportWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ScoutingReportWindow(ProgramState& state, QWidget* parent = nullptr);

  // The slot reported from the next showing on.
  void SetSlot(int slot);
  int Slot() const { return slot_; }

  void Form_Activate();
  QPlainTextEdit* Text() const { return text_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  ProgramState& state_;
  int slot_ = 1;
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace tolvane::ui
