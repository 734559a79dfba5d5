#pragma once
// The second-half window (form SECONDHALF, "Second Half Choice"): at the end of the first
// half the human coach who holds the second-half choice receives or kicks off. Enter and
// Esc receive; the close box keeps what the end of the half set (the team that kicked off
// the game receives).

#include <QDialog>

#include "core/data/state.hpp"

class QLabel;
class QPushButton;

namespace tolvane::ui {

class SecondHalfWindow : public QDialog {
  Q_OBJECT
 public:
  explicit SecondHalfWindow(ProgramState& state, QWidget* parent = nullptr);

  // The chooser's team receives (true) or kicks off the second half.
  void Choose(bool receive);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  ProgramState& state_;
  QLabel* label_ = nullptr;
  QLabel* logo_ = nullptr;
  QPushButton* receive_ = nullptr;
};

}  // namespace tolvane::ui
