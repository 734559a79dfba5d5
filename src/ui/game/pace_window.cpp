/*
 * Shows and edits the pace and clock check box of both teams, one frame for each slot. showEvent
 * loads the paces from the game flow and greys out the sides that PaceFramesEnabled rules out. A
 * pace is stored as soon as it is picked, through ChoosePace, while the check boxes are stored
 * only by Ok. Since reject also leads to Ok, closing with Escape stores them as well.
 */
#include "ui/game/pace_window.hpp"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

PaceWindow::PaceWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("PACEFORM");
  setWindowTitle("Offensive Pace");
  setAccessibleName("Offensive pace");
  auto* layout = new QVBoxLayout(this);
  auto* sides = new QHBoxLayout;
  // Slots count from 1. The lambda below copies slot, because the loop variable is gone by the
  // time a signal arrives.
  for (int slot = 1; slot <= 2; ++slot) {
    frames_[slot] = new QGroupBox(this);
    frames_[slot]->setObjectName(slot == 1 ? "Frame1" : "Frame2");
    frames_[slot]->setAccessibleName(slot == 1 ? "Visitor's pace" : "Home team's pace");
    auto* inner = new QVBoxLayout(frames_[slot]);
    lists_[slot] = new QListWidget(frames_[slot]);
    lists_[slot]->setObjectName(slot == 1 ? "List1" : "List2");
    lists_[slot]->setAccessibleName("Pace");
    for (const std::string& text : kPaceTexts) lists_[slot]->addItem(QString::fromStdString(text));
    lists_[slot]->setFixedHeight(lists_[slot]->sizeHintForRow(0) * 5 + 8);
    connect(lists_[slot], &QListWidget::currentRowChanged, this, [this, slot](int row) {
      if (!filling_) ChoosePace(slot, row);
    });
    showClock_[slot] = new QCheckBox("Show Clock", frames_[slot]);
    showClock_[slot]->setObjectName(slot == 1 ? "ShowClockCheck1" : "ShowClockCheck2");
    showClock_[slot]->setAccessibleName("Show clock management");
    inner->addWidget(lists_[slot]);
    inner->addWidget(showClock_[slot]);
    sides->addWidget(frames_[slot]);
  }
  layout->addLayout(sides);
  ok_ = new QPushButton("&Ok", this);
  ok_->setObjectName("CANCELCommand");
  ok_->setAccessibleName("Ok");
  ok_->setAutoDefault(false);
  connect(ok_, &QPushButton::clicked, this, &PaceWindow::Ok);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  resize(420, 230);
}

void PaceWindow::showEvent(QShowEvent* e) {
  ProgramState& st = state_;
  const PerSlot<bool> enabled = PaceFramesEnabled(st);
  filling_ = true;
  for (int slot = 1; slot <= 2; ++slot) {
    frames_[slot]->setTitle(FromFileText(TrimRight(st.teamSlots.SlotTeams[slot].City)));
    const int pace = st.flow.OffensePaces[slot];
    // A stored pace outside the table is shown as the first row, and the stored number is left
    // alone because filling_ holds ChoosePace back.
    lists_[slot]->setCurrentRow(pace >= 0 && pace < static_cast<int>(kPaceTexts.size()) ? pace : 0);
    frames_[slot]->setEnabled(enabled[slot]);
    // The check boxes keep what they showed when the window last closed.
    showClock_[slot]->setEnabled(enabled[slot]);
  }
  filling_ = false;
  QDialog::showEvent(e);
}

// Both the flow's own rule and the frame's state must allow the change, and the row must name an
// entry of kPaceTexts; row -1 comes when the list loses its current row.
void PaceWindow::ChoosePace(int slot, int pace) {
  if (!PaceEditable(state_.flow, slot) || !frames_[slot]->isEnabled() || pace < 0 ||
      pace >= static_cast<int>(kPaceTexts.size())) {
    // Show the pace that stands.
    filling_ = true;
    // Moving the row back sends the signal again, and without filling_ that would call this method
    // from within itself.
    lists_[slot]->setCurrentRow(state_.flow.OffensePaces[slot]);
    filling_ = false;
    return;
  }
  state_.flow.OffensePaces[slot] = pace;
}

void PaceWindow::Ok() {
  for (int slot = 1; slot <= 2; ++slot) state_.flow.ShowClockFlags[slot] = showClock_[slot]->isChecked();
  hide();
}

}  // namespace tolvane::ui
