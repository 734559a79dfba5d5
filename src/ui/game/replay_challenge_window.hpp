#pragma once
// The replay-challenge window (form FBReplayChallenge): asks the coach the ruling went
// against whether he challenges it, with ten seconds to answer, or tells of a computer
// coach's challenge or a booth review; then runs the review and shows its finding. The
// counting and the reversal are the engine's (ReviewChallenge); letting the countdown run
// out, or Cancel, decides nothing.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace tolvane {
struct ProgramState;
}

namespace tolvane::ui {

class ReplayChallengeWindow : public QDialog {
  Q_OBJECT
 public:
  explicit ReplayChallengeWindow(ProgramState& state, QWidget* parent = nullptr);

  void Challenge();
  void Cancel();
  // One second of the countdown (the window's timer calls it every second).
  void Tick();
  // Whether the ruling was reviewed while the window was up.
  bool Reviewed() const { return reviewed_; }
  // Whether this machine's coach threw the flag (on the network client the host reviews).
  bool Thrown() const { return thrown_; }
  // The network client: the host's finding (LastPlay::ChallengeResultText), shown until
  // the client's game closes the window.
  void ShowHostFinding();
  // The other machine's answer (network host, its client challenges); refused (false,
  // nothing changed) unless this window waits for that machine's coach.
  bool PeerAnswer(bool challenge);

 Q_SIGNALS:
  // This machine's coach answered, for the other machine of a network game.
  void Answered(bool challenge);

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override { Cancel(); }

 private:
  void Review();
  void ShowFinding();
  void ShowFindingText();
  void Close();

  ProgramState& state_;
  QLabel* caption_ = nullptr;
  QLabel* countdown_ = nullptr;
  QLabel* percent_ = nullptr;
  QLabel* light_ = nullptr;
  QPushButton* challenge_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer* timer_ = nullptr;
  int seconds_ = 0;
  int showings_ = 0;
  bool reviewed_ = false;
  bool thrown_ = false;
  bool closing_ = false;
};

}  // namespace tolvane::ui
