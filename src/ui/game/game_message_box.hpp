#pragma once
// The game message box (form MSGZORL): one short announcement during a game. It waits for
// "&Ok" (or Enter, Escape, "O") when a human coaches a side; in a game between two computer
// coaches and in a network game it closes itself after a pause that grows with the
// play-by-play speed.

#include <QDialog>
#include <string>

#include "core/data/game_state.hpp"
#include "core/data/slots.hpp"

class QLabel;
class QPushButton;

namespace tolvane::ui {

struct GameMessageParts {
  const std::string& text;  // GameMessageText
  const PerSlot<CoachKind>& coachTypes;
  const GameSwitches& switches;
  const long& pbpSpeed;
};

class GameMessageBox : public QDialog {
  Q_OBJECT
 public:
  explicit GameMessageBox(GameMessageParts game, QWidget* parent = nullptr);

  void Ok();
  bool ClosesItself() const { return automatic_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void reject() override { Ok(); }

 private:
  GameMessageParts game_;
  QLabel* label_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool automatic_ = false;
  int shown_ = 0;  // counts showings, so that a pause ends only the showing it began in
};

}  // namespace tolvane::ui
