/*
 * Puts a ruling before the coach, takes an answer from a button, the countdown or the other
 * machine, and shows the finding of a review. showEvent resets the flags and decides whether
 * buttons and countdown are live; where nobody has to answer, it starts the review itself after a
 * pause. Challenge, PeerAnswer and that delayed step lead to Review, which runs the engine once
 * and closes the window after the finding. On the network client Challenge only sends the answer,
 * and ShowHostFinding shows the result later. closing_, reviewed_ and showings_ keep late clicks
 * and delayed steps from acting twice.
 */
#include "ui/game/replay_challenge_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/data/state.hpp"
#include "core/game/challenges.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"
#include "ui/game/turn_light.hpp"

namespace tolvane::ui {

namespace {

constexpr int kStatementMilliseconds = 4000;  // a statement, and then the finding, stay this long
// Pause between the countdown reaching 0 and the window closing.
constexpr int kExpiryMilliseconds = 250;

}  // namespace

ReplayChallengeWindow::ReplayChallengeWindow(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("FBReplayChallenge");
  setWindowTitle("Challenge The Ruling On The Field?");
  setAccessibleName("Replay challenge");
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  countdown_ = PlainLabel(QString::number(kChallengeSeconds), this);
  countdown_->setObjectName("ReplayTimerLabel");
  countdown_->setAccessibleName("Seconds left");
  countdown_->setAlignment(Qt::AlignCenter);
  countdown_->setFixedSize(48, 32);
  countdown_->setFont(ArialFont(14, true));
  countdown_->setStyleSheet("background: black; color: white;");
  percent_ = PlainLabel(QString(), this);
  percent_->setObjectName("ChallengePctLabel");
  percent_->setAccessibleName("Overrule percentage");
  SetPlainToolTip(percent_, "Overrule Percentage");
  percent_->setFont(ArialFont(12, true));
  light_ = MakeTurnLight("ChallengeShape", this);
  top->addWidget(countdown_);
  top->addStretch(1);
  top->addWidget(percent_);
  top->addWidget(light_);
  layout->addLayout(top);
  caption_ = PlainLabel("NONE", this);
  caption_->setObjectName("ChallengeLabel");
  caption_->setAccessibleName("Ruling");
  caption_->setWordWrap(true);
  caption_->setMinimumHeight(90);
  caption_->setFont(ArialFont(11));
  layout->addWidget(caption_, 1);
  auto* buttons = new QHBoxLayout;
  challenge_ = new QPushButton("Challenge!", this);
  challenge_->setObjectName("ChallengeCommand");
  challenge_->setAccessibleName("Challenge");
  cancel_ = new QPushButton("Cancel", this);
  cancel_->setObjectName("CancelCommand");
  cancel_->setAccessibleName("Cancel");
  // Without autoDefault, Enter in the dialog does not fall through to either button.
  for (QPushButton* b : {challenge_, cancel_}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(challenge_, &QPushButton::clicked, this, &ReplayChallengeWindow::Challenge);
  connect(cancel_, &QPushButton::clicked, this, &ReplayChallengeWindow::Cancel);
  timer_ = new QTimer(this);
  timer_->setInterval(1000);
  connect(timer_, &QTimer::timeout, this, &ReplayChallengeWindow::Tick);
  resize(460, 220);
}

void ReplayChallengeWindow::showEvent(QShowEvent* e) {
  const LastPlay& p = state_.lastPlay;
  // The same window object serves one challenge after another, so what the last showing left
  // behind is cleared first.
  reviewed_ = false;
  thrown_ = false;
  closing_ = false;
  seconds_ = kChallengeSeconds;
  countdown_->setText(QString::number(seconds_));
  const bool counting = ChallengeCountdownRuns(state_);
  countdown_->setVisible(counting);
  if (counting) timer_->start();
  else timer_->stop();
  // The buttons are enabled only where this machine's coach answers. PeerAnswer and closeEvent
  // read that state again, so it has to be right for the whole showing.
  const bool answer = ChallengeButtonsEnabled(state_);
  challenge_->setEnabled(answer);
  cancel_->setEnabled(answer);
  SetTurnLight(light_, answer);
  // ShowFindingText leaves the caption bold and red; a new ruling starts plain and black.
  QFont font = caption_->font();
  font.setBold(false);
  caption_->setFont(font);
  caption_->setStyleSheet("color: black;");
  percent_->setText(QString::number(p.ChallengeReversalChance) + "%");
  // On the network client the host's caption is shown.
  if (state_.switches.InternetClient) {
    caption_->setText(FromFileText(p.ChallengeCaptionText));
  } else if (std::optional<std::string> text = ChallengeCaption(state_)) {
    // When there is no caption for the situation, the label keeps its earlier text.
    caption_->setText(FromFileText(*text));
  }
  // Numbers this showing for the delayed review below. If showing 1 is closed and the window
  // reopened during the pause, showings_ is 2 and the step that captured 1 does nothing.
  const int showing = ++showings_;
  QDialog::showEvent(e);
  if (ChallengeReviewedWithoutAnswer(state_) && !state_.switches.InternetClient) {
    QPointer<ReplayChallengeWindow> self = this;
    // A zero timer lets the show event finish before the pause begins.
    QTimer::singleShot(0, this, [self, showing] {
      if (self == nullptr || self->showings_ != showing || !self->isVisible()) return;
      // The inner lambda holds this pointer, so the hourglass object lives at least as long as the
      // pending step.
      auto busy = std::make_shared<HourglassPointer>();
      AfterPause(self, Milliseconds(kStatementMilliseconds), [self, showing, busy] {
        if (self != nullptr && self->showings_ == showing && self->isVisible()) self->Review();
      });
    });
  }
}

void ReplayChallengeWindow::Tick() {
  const LastPlay& p = state_.lastPlay;
  const int slot = p.ChallengingSlot;
  // The range check comes first because slot is used as an index into CoachTypes.
  const bool computer = (slot == 1 || slot == 2) && state_.situation.CoachTypes[slot] == CoachKind::Computer;
  // A hidden countdown stops the counting, which is why Challenge and Cancel hide the label as
  // well as stop the timer.
  if (p.ChallengeSituation == Review::None || computer || !countdown_->isVisible() || closing_) return;
  // Counts down but never below 0: from 2 the ticks show 1, then 0, and only at 0 does the code go
  // on to close.
  seconds_ = std::max(seconds_ - 1, 0);
  countdown_->setText(QString::number(seconds_));
  if (seconds_ > 0) return;
  // The coach let his ten seconds pass: no challenge.
  timer_->stop();
  // Set before the pause, so that a click on Challenge or Cancel during it is refused.
  closing_ = true;
  QPointer<ReplayChallengeWindow> self = this;
  AfterPause(this, Milliseconds(kExpiryMilliseconds), [self] {
    if (self == nullptr) return;
    // On expiry only the host sends an answer; otherwise the window just closes.
    if (self->state_.switches.InternetHost) Q_EMIT self->Answered(false);
    self->Close();
  });
}

void ReplayChallengeWindow::Challenge() {
  // The method is public, so a disabled button has to be checked here as well as by Qt.
  if (!challenge_->isEnabled() || closing_) return;
  countdown_->hide();
  timer_->stop();
  if (state_.switches.InternetClient) {
    // The host draws and reviews; its finding comes back as a message and is shown here
    // again.
    thrown_ = true;
    // thrown_ is already set, so a receiver that asks Thrown() gets true.
    Q_EMIT Answered(true);
    Close();
    return;
  }
  thrown_ = true;
  Review();
}

// Reached from the button, from Esc through reject() and from the close box. Once a finding is up
// the buttons are disabled, so none of these cuts it short.
void ReplayChallengeWindow::Cancel() {
  if (!cancel_->isEnabled() || closing_) return;
  countdown_->hide();
  timer_->stop();
  if (NetworkGame(state_.switches)) Q_EMIT Answered(false);
  Close();
}

bool ReplayChallengeWindow::PeerAnswer(bool challenge) {
  const LastPlay& p = state_.lastPlay;
  // This window waits for the other coach only while it is open, undecided and its own buttons are
  // disabled; enabled buttons mean the answer belongs to this machine.
  const bool waiting = isVisible() && !closing_ && !reviewed_ && !ChallengeButtonsEnabled(state_);
  if (!PeerMayAnswerChallenge(state_.switches, waiting ? WaitingWindow::Challenge : WaitingWindow::None,
                              p.ChallengingSlot, p.BoothReview))
    return false;
  // thrown_ stays false here, because the flag came from the other machine.
  if (challenge) Review();
  else Close();
  return true;
}

void ReplayChallengeWindow::Review() {
  // A second call would run the review again with the shared random generator, so only the first
  // one counts.
  if (reviewed_) return;
  reviewed_ = true;
  timer_->stop();
  // Has to run before ShowFinding, which reads ChallengeResultText.
  ReviewChallenge(state_, state_.rng);
  ShowFinding();
}

void ReplayChallengeWindow::ShowFindingText() {
  caption_->setText(FromFileText(state_.lastPlay.ChallengeResultText));
  QFont font = caption_->font();
  font.setBold(true);
  caption_->setFont(font);
  caption_->setStyleSheet("color: red;");
  challenge_->setEnabled(false);
  cancel_->setEnabled(false);
  SetTurnLight(light_, false);
  countdown_->hide();
  timer_->stop();
}

// Call it after the window is shown, since showEvent would put the ruling's caption back. closing_
// may still be set from the client's own answer; clearing it makes closeEvent refuse the close box
// again. No timed close follows here.
void ReplayChallengeWindow::ShowHostFinding() {
  closing_ = false;
  ShowFindingText();
}

void ReplayChallengeWindow::ShowFinding() {
  ShowFindingText();
  // The finding stays up a moment, the window busy meanwhile.
  auto busy = std::make_shared<HourglassPointer>();
  QPointer<ReplayChallengeWindow> self = this;
  AfterPause(this, Milliseconds(kStatementMilliseconds), [self, busy] {
    if (self != nullptr) self->Close();
  });
}

// Leaves reviewed_ and thrown_ alone, so Reviewed() and Thrown() can be read until the next
// showing.
void ReplayChallengeWindow::Close() {
  closing_ = true;
  timer_->stop();
  hide();
}

void ReplayChallengeWindow::closeEvent(QCloseEvent* e) {
  if (closing_ || !isVisible()) {
    QDialog::closeEvent(e);
    return;
  }
  // With Cancel disabled there is nothing for this coach to decide, so the close box only beeps.
  if (!cancel_->isEnabled()) {
    QApplication::beep();
    e->ignore();
    return;
  }
  // The event is ignored because Cancel hides the window itself, after sending the answer a
  // network game needs.
  e->ignore();
  Cancel();
}

}  // namespace tolvane::ui
