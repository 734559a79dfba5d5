#pragma once
// The penalty window (form REFEREE): the referee's signal, the situation and the
// enforcement of the flag just thrown, and the accept-or-decline decision of the coach of
// the side fouled against. It records the choice in PenaltyDecision; which side decides and
// which decision is forced were settled before it opened. Enter and Esc never decide, the
// close box never closes it (except on the network client while the host decides), and it
// remembers where the deciding coach left it.

#include <QDialog>
#include <string>

#include "core/gamescreen/decision_windows.hpp"

class QLabel;
class QPushButton;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class MessageService;

class PenaltyWindow : public QDialog {
  Q_OBJECT
 public:
  PenaltyWindow(ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  void Accept() { Press(true); }
  void Decline() { Press(false); }
  // The other machine's decision (network host, its client decides); refused (false,
  // nothing changed) unless this window waits for that machine's coach.
  bool PeerDecision(bool accept);
  // Whether this machine's coach answers (the turn light is green).
  bool AnswersHere() const;
  PenaltySignal ShownSignal() const { return shown_; }

 Q_SIGNALS:
  // The letter recorded by this machine's coach, for the other machine of a network game.
  void Decided(const QString& letter);

 protected:
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override {}  // Esc never decides

 private:
  void Press(bool accept);
  void ShowDetails(int showing);
  void RevealDetails();
  void Finish();
  void ShowSignal(PenaltySignal signal);

  ProgramState& state_;
  MessageService& messages_;
  QLabel* situation_ = nullptr;
  QLabel* text_ = nullptr;
  QLabel* enforcement_ = nullptr;
  QLabel* notice_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* light_ = nullptr;
  QLabel* anyKey_ = nullptr;
  QPushButton* accept_ = nullptr;
  QPushButton* decline_ = nullptr;
  PenaltySignal shown_ = PenaltySignal::None;
  int showings_ = 0;
  bool detailsShown_ = false;
  bool closing_ = false;
};

}  // namespace tolvane::ui
