/*
 * Takes one clock decision before the coming play, writes it to lastPlay.ClockChoice and hides.
 * Buttons and keys lead to the same choice methods, which refuse while the window is closing or
 * the turn light is red; except for Cancel in a network game they finish through ExitClock. In a
 * network game Chosen carries the code out and PeerClockChoice takes in the other machine's code.
 * Each decision depends on showEvent, which resets closing_ and sets the light and the buttons.
 */
#include "ui/game/clock_management_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

#include "core/data/state.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "core/gamescreen/peer_decisions.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/game/turn_light.hpp"

namespace tolvane::ui {

namespace {

QPushButton* Button(const char* name, const char* caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // The ampersand only marks the shortcut letter, so "&Hurry Up" is announced as "Hurry Up".
  b->setAccessibleName(QString(caption).remove('&'));
  // Push buttons in a dialog are auto-default, so without this the Enter key could make a clock
  // choice by accident.
  b->setAutoDefault(false);
  return b;
}

QLabel* Fixed(const char* name, const char* accessible, const QString& text, QWidget* parent) {
  QLabel* label = PlainLabel(text, parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  return label;
}

}  // namespace

ClockManagementWindow::ClockManagementWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
  setObjectName("CLOCKMANAGEMENT");
  setWindowTitle("Clock Management");
  setAccessibleName("Clock management");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  down_ = Fixed("DOWNLabel", "Down and distance", QString(), this);
  quarter_ = Fixed("QUARTERLabel", "Quarter", QString(), this);
  clock_ = Fixed("CLOCKLABEL", "Time left", QString(), this);
  for (QLabel* l : {down_, quarter_}) l->setFont(ArialFont(12, true));
  clock_->setFont(ArialFont(16, true));
  clock_->setStyleSheet("background: black; color: red; padding: 2px 6px;");
  clock_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  light_ = MakeTurnLight("Shape1", this);
  top->addWidget(down_);
  top->addSpacing(12);
  top->addWidget(quarter_);
  top->addStretch(1);
  top->addWidget(clock_);
  top->addWidget(light_);
  layout->addLayout(top);

  auto* grid = new QGridLayout;
  for (int slot = 1; slot <= 2; ++slot) {
    timeouts_[slot] = Button(slot == 1 ? "Command1" : "Command2", "Timeout:", this);
    // Both buttons start with the same caption, so the accessible name is replaced to tell visitor
    // from home.
    timeouts_[slot]->setAccessibleName(slot == 1 ? "Visitor timeout" : "Home timeout");
    connect(timeouts_[slot], &QPushButton::clicked, this, [this, slot] { Timeout(slot); });
    grid->addWidget(timeouts_[slot], 0, slot - 1);
  }
  hurry_ = Button("HURRYCOMMAND", "&Hurry Up", this);
  spike_ = Button("SPIKECommand", "&Spike Ball", this);
  slow_ = Button("SLOWCommand", "Slow &Down", this);
  cancel_ = Button("CANCELCommand", "&Cancel", this);
  connect(hurry_, &QPushButton::clicked, this, &ClockManagementWindow::HurryUp);
  connect(spike_, &QPushButton::clicked, this, &ClockManagementWindow::Spike);
  connect(slow_, &QPushButton::clicked, this, &ClockManagementWindow::SlowDown);
  connect(cancel_, &QPushButton::clicked, this, &ClockManagementWindow::Cancel);
  grid->addWidget(hurry_, 1, 0);
  grid->addWidget(spike_, 1, 1);
  grid->addWidget(slow_, 2, 0);
  grid->addWidget(cancel_, 2, 1);
  layout->addLayout(grid);

  auto* notes = new QHBoxLayout;
  auto* picture = new QLabel(this);
  picture->setObjectName("Image1");
  picture->setAccessibleName("Clock");
  picture->setPixmap(ArtPicture("clock"));
  auto* texts = new QVBoxLayout;
  QLabel* note1 = Fixed("Label1", "About the choices",
                        "Calling timeout will leave the above time remaining on the clock. Hurry-up and spike-ball "
                        "will start the next play in 10-17 seconds. Slow-down will start the next play in 35-40 "
                        "seconds.",
                        this);
  QLabel* note2 = Fixed("Label2", "About the pace",
                        "Slow-down and hurry-up can also be set for every play on the pace window ('slow', "
                        "'very fast').",
                        this);
  for (QLabel* l : {note1, note2}) {
    l->setWordWrap(true);
    l->setFont(ArialFont(9));
    texts->addWidget(l);
  }
  notes->addWidget(picture, 0, Qt::AlignTop);
  notes->addLayout(texts, 1);
  layout->addLayout(notes);
  resize(480, 330);
}

// A light hidden by showEvent counts as green, which is how games without a turn order pass.
// isVisibleTo asks whether the light itself was hidden, so the answer does not depend on the
// window being on screen. Watching overrides both and refuses.
bool ClockManagementWindow::LightGreen() const {
  return !watching_ && (!light_->isVisibleTo(this) || TurnLightGreen(light_));
}

void ClockManagementWindow::showEvent(QShowEvent* e) {
  ProgramState& st = state_;
  const Situation& s = st.situation;
  const GameSwitches& w = st.switches;
  closing_ = false;
  // A new decision starts from None, so an earlier play's choice cannot linger, and the time at
  // opening is kept in TwoMinuteClock. A window that only watches leaves both values alone.
  if (!watching_) {
    st.lastPlay.ClockChoice = ClockAction::None;
    st.flow.TwoMinuteClock = s.QuarterClock;
  }
  // The defence answers first in a network game; once it chose nothing, the offence.
  light_->setVisible(w.HostSlot > 0 && NetworkGame(w));
  // Outside a network game the light is set green even though it is hidden. In one, the offence's
  // machine opens red unless ClockTurnPassed is already set.
  SetTurnLight(light_, !watching_ && (!NetworkGame(w) || OwnNetworkSlot(w) == s.DefenseSlot || st.flow.ClockTurnPassed));
  down_->setText(FromFileText(ClockDownText(s)));
  quarter_->setText(FromFileText(ClockQuarterText(s)));
  clock_->setText(FromFileText(ClockTimeText(s.QuarterClock)));
  const ClockButtons enabled = ClockManagementButtons(st);
  for (int slot = 1; slot <= 2; ++slot) {
    timeouts_[slot]->setText(FromFileText(TimeoutCaption(st.teamSlots, s, slot)));
    timeouts_[slot]->setEnabled(enabled.timeout[slot]);
  }
  hurry_->setEnabled(enabled.hurryUp);
  spike_->setEnabled(enabled.spike);
  slow_->setEnabled(enabled.slowDown);
  cancel_->setEnabled(true);
  QDialog::showEvent(e);
}

// Holds back a host who coaches the defence until ClockReceivedByClient is set. True means the
// coach was told to wait and the caller must drop the choice; the window stays open, so the click
// can be repeated.
bool ClockManagementWindow::WaitingForClient() {
  const GameSwitches& w = state_.switches;
  if (!(w.InternetHost && w.HostSlot == state_.situation.DefenseSlot && !state_.flow.ClockReceivedByClient))
    return false;
  messages_.Inform("Please wait for client to receive clock.", "Please wait for client to receive clock.");
  return true;
}

void ClockManagementWindow::Timeout(int slot) {
  // The enabled state is checked here as well because the method is public and can be called
  // without a click. WaitingForClient comes before the light, so its message can appear even when
  // the light would refuse.
  if (closing_ || !timeouts_[slot]->isEnabled() || WaitingForClient() || !LightGreen()) return;
  ProgramState& st = state_;
  // The plain timeout is recorded first; only a yes to the question replaces it with the run-down
  // variant, so a no needs no further step.
  st.lastPlay.ClockChoice = TimeoutAction(slot, false);
  st.switches.HurryUpRequested = false;
  if (RunDownOffered(st.situation, slot) &&
      messages_.Ask("Would you like to run the clock down to 3 seconds?",
                    "Would you like to run the clock down to 3 seconds?"))
    st.lastPlay.ClockChoice = TimeoutAction(slot, true);
  ExitClock();
}

void ClockManagementWindow::HurryUp() {
  if (closing_ || !hurry_->isEnabled() || !LightGreen()) return;
  state_.lastPlay.ClockChoice = ClockAction::HurryUp;
  ExitClock();
}

void ClockManagementWindow::Spike() {
  if (closing_ || !spike_->isEnabled()) return;
  // Asked before the light is checked, so the fourth-down message appears even when it is the
  // other coach's turn. The window stays open for another choice.
  if (SpikeRefused(state_.situation)) {
    messages_.Inform("It is 4th Down!", "4th Down!");
    return;
  }
  if (!LightGreen()) return;
  state_.lastPlay.ClockChoice = ClockAction::Spike;
  ExitClock();
}

void ClockManagementWindow::SlowDown() {
  if (closing_ || !slow_->isEnabled() || !LightGreen()) return;
  state_.lastPlay.ClockChoice = ClockAction::SlowDown;
  ExitClock();
}

// Records "nothing". Outside a network game that ends the decision; in a network game it is also
// sent to the other machine. Escape arrives here too, through reject.
void ClockManagementWindow::Cancel() {
  if (closing_ || WaitingForClient() || !LightGreen()) return;
  const GameSwitches& w = state_.switches;
  state_.lastPlay.ClockChoice = ClockAction::None;
  if (!NetworkGame(w)) {
    ExitClock();
    return;
  }
  // The turn passes: the defence's "nothing" lets the offence decide, on its own machine
  // and in a window of its own; the game sends the hand-over.
  SetTurnLight(light_, false);
  Q_EMIT Chosen(QString(QChar(ClockActionCode(ClockAction::None))));
  closing_ = true;
  hide();
}

// Applies the other machine's code. The window counts as waiting only while it is visible, not
// closing and not green; AllowedPeerClockAction then judges the code, and without an action
// nothing has been changed.
bool ClockManagementWindow::PeerClockChoice(const QString& code) {
  const bool waiting = isVisible() && !closing_ && !LightGreen();
  const std::optional<ClockAction> action = AllowedPeerClockAction(
      state_.switches, waiting ? WaitingWindow::Clock : WaitingWindow::None, code.toStdString(), state_.situation);
  if (!action) return false;
  state_.lastPlay.ClockChoice = *action;
  // Must come before ExitClock, which does nothing on a red light.
  SetTurnLight(light_, true);
  const bool defence = OwnNetworkSlot(state_.switches) == state_.situation.DefenseSlot;
  // "Nothing" from the defence leaves the offence's window open, now green, so its coach can
  // choose. A real action closes the window on either side, and on the defence's machine so does
  // "nothing".
  if (*action != ClockAction::None || defence) ExitClock();
  return true;
}

// Common end of a decision: ClockChoice must already be set, because its code is what Chosen
// sends. closing_ goes up before hiding so that a late click or key is refused.
void ClockManagementWindow::ExitClock() {
  if (!LightGreen()) return;
  if (NetworkGame(state_.switches)) Q_EMIT Chosen(QString(QChar(ClockActionCode(state_.lastPlay.ClockChoice))));
  closing_ = true;
  hide();
}

// The letters work without Alt and bypass the buttons, which is why the choice methods test
// isEnabled themselves. Other keys go on to QDialog, so Escape still ends in Cancel.
void ClockManagementWindow::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_H: HurryUp(); break;
    case Qt::Key_S: Spike(); break;
    case Qt::Key_D: SlowDown(); break;
    case Qt::Key_C: Cancel(); break;
    default: QDialog::keyPressEvent(e); return;
  }
  e->accept();
}

// QDialog would turn a close request into reject and so into Cancel; ignoring it keeps the window
// up until a choice is made.
void ClockManagementWindow::closeEvent(QCloseEvent* e) {
  if (closing_ || !isVisible()) QDialog::closeEvent(e);
  else e->ignore();
}

}  // namespace tolvane::ui
