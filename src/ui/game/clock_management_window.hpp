#pragma once
// The clock-management window (form CLOCKMANAGEMENT): between two plays, one decision for
// the coming play, recorded in ClockChoice as a ClockAction: a timeout by either team (the side with the
// ball may first run the clock down to 3 seconds), a hurry-up, a spike, a slow-down, or
// nothing. The game clock then applies it. Only the buttons of the coaches who answer on
// this machine are enabled; the close box does nothing.

#include <QDialog>
#include <QString>

#include "core/data/slots.hpp"

class QLabel;
class QPushButton;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class MessageService;

class ClockManagementWindow : public QDialog {
  Q_OBJECT
 public:
  ClockManagementWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void Timeout(int slot);
  void HurryUp();
  void Spike();
  void SlowDown();
  void Cancel();
  // The other machine's code (network game); refused (false, nothing changed) unless this
  // window waits for that machine and the code is one it may send.
  bool PeerClockChoice(const QString& code);
  // The network client's view of the host's side deciding: the light red, every choice
  // refused, until the host's machine closes it.
  void SetWatching(bool on) { watching_ = on; }
  bool Watching() const { return watching_; }

 Q_SIGNALS:
  // The code chosen on this machine, for the other machine of a network game.
  void Chosen(const QString& code);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override { Cancel(); }

 private:
  bool LightGreen() const;
  bool WaitingForClient();
  void ExitClock();

  ProgramState& state_;
  MessageService& messages_;
  QLabel* down_ = nullptr;
  QLabel* quarter_ = nullptr;
  QLabel* clock_ = nullptr;
  QLabel* light_ = nullptr;
  PerSlot<QPushButton*> timeouts_;
  QPushButton* hurry_ = nullptr;
  QPushButton* spike_ = nullptr;
  QPushButton* slow_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool closing_ = false;
  bool watching_ = false;
};

}  // namespace tolvane::ui
