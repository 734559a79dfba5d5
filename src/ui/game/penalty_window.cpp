#include "ui/game/penalty_window.hpp"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <exception>

#include "core/data/game_windows.hpp"
#include "core/data/setup.hpp"
#include "core/data/state.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/waits.hpp"
#include "ui/game/turn_light.hpp"

namespace tolvane::ui {

namespace {

constexpr int kDecisionWaitMilliseconds = 200;

QString SignalArt(PenaltySignal s) {
  switch (s) {
    case PenaltySignal::FalseStart: return "signal-falsestart";
    case PenaltySignal::Interference: return "signal-interference";
    case PenaltySignal::Holding: return "signal-holding";
    case PenaltySignal::IllegalShift: return "signal-illegalshift";
    case PenaltySignal::Tripping: return "signal-tripping";
    case PenaltySignal::Offside: return "signal-offside";
    case PenaltySignal::IneligibleReceiver: return "signal-ineligiblereceiver";
    case PenaltySignal::Facemask: return "signal-facemask";
    case PenaltySignal::Delay: return "signal-delay";
    case PenaltySignal::PasserOverLine: return "signal-passeroverline";
    case PenaltySignal::IntentionalGrounding: return "signal-intentionalgrounding";
    case PenaltySignal::Unsportsmanlike: return "signal-unsportsmanlike";
    case PenaltySignal::RoughingPasser: return "signal-roughingpasser";
    case PenaltySignal::Decline: return "signal-decline";
    case PenaltySignal::PersonalFoul: return "signal-personalfoul";
    case PenaltySignal::None: break;
  }
  return {};
}

QLabel* Line(const char* name, const char* accessible, QWidget* parent) {
  QLabel* label = PlainLabel(QString(), parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  label->setWordWrap(true);
  label->setFont(ArialFont(10, true));
  return label;
}

}  // namespace

PenaltyWindow::PenaltyWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
  setObjectName("REFEREE");
  setWindowTitle("Penalty!");
  setAccessibleName("Penalty");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QPalette yellow = palette();
  yellow.setColor(QPalette::Window, QColor(255, 255, 128));
  setPalette(yellow);
  setAutoFillBackground(true);
  setFixedSize(TwipsSize(8300, 4000));

  auto* banner = PlainLabel("PENALTY", this);
  banner->setObjectName("Label1");
  banner->setAccessibleName("Banner");
  banner->setAlignment(Qt::AlignCenter);
  banner->setFont(ArialFont(16, true));
  banner->setGeometry(0, 2, width(), 28);
  situation_ = Line("Label2", "Situation", this);
  situation_->setText("Situation");
  situation_->setAlignment(Qt::AlignCenter);
  situation_->setGeometry(0, 30, width(), 22);
  picture_ = new QLabel(this);
  picture_->setObjectName("RefereeImage");
  picture_->setAccessibleName("Referee's signal");
  picture_->setPixmap(ArtPicture("signal-personalfoul"));
  picture_->adjustSize();
  const int right = 315;
  const int column = width() - right - 8;
  text_ = Line("Label3", "Penalty", this);
  text_->setGeometry(right, 58, column, 50);
  enforcement_ = Line("Label4", "Enforcement", this);
  enforcement_->setGeometry(right, 110, column, 40);
  notice_ = Line("SpecialLabel", "Automatic decision", this);
  notice_->setStyleSheet("color: darkred;");
  notice_->setGeometry(right, 152, column, 40);
  anyKey_ = Line("INTlabel", "Press any key", this);
  anyKey_->setText("Press any key to continue...");
  anyKey_->setGeometry(right, 196, column, 20);
  anyKey_->hide();
  accept_ = new QPushButton("&Accept", this);
  accept_->setObjectName("ACCEPT");
  accept_->setAccessibleName("Accept");
  SetPlainToolTip(accept_, "Accept penalty");
  accept_->setGeometry(right, 222, 95, 30);
  decline_ = new QPushButton("&Decline", this);
  decline_->setObjectName("DECLINE");
  decline_->setAccessibleName("Decline");
  SetPlainToolTip(decline_, "Decline penalty");
  decline_->setGeometry(right + 102, 222, 95, 30);
  // Neither button takes Enter: a decision is always pressed on purpose.
  for (QPushButton* b : {accept_, decline_}) {
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  connect(accept_, &QPushButton::clicked, this, [this] { Press(true); });
  connect(decline_, &QPushButton::clicked, this, [this] { Press(false); });
  light_ = MakeTurnLight("Shape1", this);
  light_->move(width() - 30, 225);
  light_->hide();

  const SettingsRecord& s = state.setup.Settings;
  move(TwipsToPixels(s.PenaltyWindowLeft), TwipsToPixels(s.PenaltyWindowTop));
}

bool PenaltyWindow::AnswersHere() const {
  return tolvane::AnswersHere(state_.switches, state_.lastPlay.PenaltyDecidingSlot);
}

void PenaltyWindow::ShowSignal(PenaltySignal signal) {
  shown_ = signal;
  picture_->setPixmap(signal == PenaltySignal::None ? QPixmap() : ArtPicture(SignalArt(signal)));
  picture_->adjustSize();
  // The wide picture starts at the edge; every other one at 540 twips.
  picture_->move(SignalAtLeftEdge(shown_) ? 0 : TwipsToPixels(540), 58);
}

void PenaltyWindow::showEvent(QShowEvent* e) {
  const LastPlay& p = state_.lastPlay;
  const GameSwitches& w = state_.switches;
  for (QWidget* detail : std::initializer_list<QWidget*>{picture_, text_, enforcement_, notice_}) detail->hide();
  anyKey_->hide();
  closing_ = false;
  detailsShown_ = false;
  light_->setVisible(NetworkGame(w));
  SetTurnLight(light_, AnswersHere());
  ShowSignal(SignalForPenalty(p.FlaggedPenaltyName));
  situation_->setText(FromFileText(PenaltySituationLine(state_.situation, p)));
  text_->setText(FromFileText(p.PenaltyText));
  enforcement_->setText(FromFileText(PenaltyEnforcementLine(p)));
  notice_->setText(FromFileText(PenaltyNotice(p)));
  const int showing = ++showings_;
  QDialog::showEvent(e);
  QPointer<PenaltyWindow> self = this;
  // Once the window is on the screen (a timer, so that it also runs inside a loop that a
  // queued event started).
  QTimer::singleShot(1, this, [self, showing] {
    if (self != nullptr) self->ShowDetails(showing);
  });
}

void PenaltyWindow::ShowDetails(int showing) {
  if (showing != showings_ || !isVisible()) return;
  if (PenaltyPauses(state_.setup.Settings, state_.situation)) {
    // The signal alone first; the details after the pause, without a loop of its own.
    QPointer<PenaltyWindow> self = this;
    AfterPause(this, Milliseconds(kPenaltyPauseMilliseconds), [self, showing] {
      if (self != nullptr && showing == self->showings_ && self->isVisible()) self->RevealDetails();
    });
    return;
  }
  RevealDetails();
}

void PenaltyWindow::RevealDetails() {
  for (QWidget* detail : std::initializer_list<QWidget*>{picture_, text_, enforcement_, notice_}) detail->show();
  detailsShown_ = true;
  if (state_.switches.InternetClient && !AnswersHere()) anyKey_->show();
  // A computer coach's decision was prepared before the window opened: the window presses
  // that button itself (between two computer coaches, Accept).
  if (PenaltyDecidedByComputer(state_.situation, state_.lastPlay) && !NetworkGame(state_.switches)) {
    SilentGameDecisions().PenaltyDecision(state_);
    Finish();
    return;
  }
  // A penalty accepted or declined by rule asks nothing: once its notice has been read the
  // window takes the rule's decision itself.
  const LastPlay& p = state_.lastPlay;
  if ((p.PenaltyAutoAccept || p.PenaltyAutoDecline) && !NetworkGame(state_.switches)) {
    QPointer<PenaltyWindow> self = this;
    const int showing = showings_;
    AfterPause(this, Milliseconds(kPenaltyPauseMilliseconds), [self, showing] {
      if (self == nullptr || showing != self->showings_ || !self->isVisible() || self->closing_) return;
      self->state_.lastPlay.PenaltyDecision = PenaltyButtonChoice(true, self->state_.lastPlay);
      self->Finish();
    });
  }
}

void PenaltyWindow::Press(bool accept) {
  const GameSwitches& w = state_.switches;
  // Until the foul is revealed, the buttons and their keys do nothing.
  if (!isVisible() || closing_ || !detailsShown_) return;
  QPointer<PenaltyWindow> self = this;
  if (w.InternetClient && !AnswersHere()) {
    // The host's coach decides: this machine only closes its view, after a moment.
    closing_ = true;
    auto busy = std::make_shared<HourglassPointer>();
    AfterPause(this, Milliseconds(kDecisionWaitMilliseconds), [self, busy] {
      if (self != nullptr) self->hide();
    });
    return;
  }
  if (!AnswersHere()) return;
  state_.lastPlay.PenaltyDecision = PenaltyButtonChoice(accept, state_.lastPlay);
  if (NetworkGame(w)) {
    Q_EMIT Decided(QString::fromStdString(std::string(PenaltyChoiceLetter(state_.lastPlay.PenaltyDecision))));
    closing_ = true;
    auto busy = std::make_shared<HourglassPointer>();
    AfterPause(this, Milliseconds(kDecisionWaitMilliseconds), [self, busy] {
      if (self != nullptr) self->Finish();
    });
    return;
  }
  Finish();
}

bool PenaltyWindow::PeerDecision(bool accept) {
  const WaitingWindow waiting = isVisible() && !AnswersHere() ? WaitingWindow::Penalty : WaitingWindow::None;
  if (!PeerMayDecidePenalty(state_.switches, waiting, state_.lastPlay.PenaltyDecidingSlot)) return false;
  state_.lastPlay.PenaltyDecision = PenaltyButtonChoice(accept, state_.lastPlay);
  closing_ = true;
  hide();
  return true;
}

void PenaltyWindow::Finish() {
  SettingsRecord& s = state_.setup.Settings;
  s.PenaltyWindowLeft = pos().x() * kTwipsPerPixel;
  s.PenaltyWindowTop = pos().y() * kTwipsPerPixel;
  closing_ = true;
  hide();
  try {
    SaveSetup(state_);
  } catch (const std::exception& e) {
    // The decision stands; only the remembered position is lost.
    messages_.Inform(QString("The window position could not be saved:\n") + FromFileText(e.what()), "Penalty!",
                     MessageIcon::Exclamation);
  }
}

void PenaltyWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_A) {
    Press(true);
  } else if (e->key() == Qt::Key_D) {
    Press(false);
  } else if (state_.switches.InternetClient && !AnswersHere() && detailsShown_ && !e->text().isEmpty()) {
    Press(false);
  }
  // Enter, Esc and every other key decide nothing.
  e->accept();
}

void PenaltyWindow::closeEvent(QCloseEvent* e) {
  if (closing_ || !isVisible()) {
    QDialog::closeEvent(e);
    return;
  }
  if (state_.switches.InternetClient && !AnswersHere()) {
    Finish();
    QDialog::closeEvent(e);
    return;
  }
  e->ignore();
}

}  // namespace tolvane::ui
