/*
 * Runs the coin toss: the window names the team that chooses, in its own colours, and stays up
 * until a choice settles the first half. Local clicks go through Choose and the other machine's
 * answer through PeerChoice; both check TossChooserSlot and leave the rules to ApplyTossChoice.
 * Its result steers the window: true keeps it open for the other coach, false ends the toss.
 * chosen_ records that end and lets the window close.
 */
#include "ui/game/coin_toss_window.hpp"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "core/game/game_common.hpp"
#include "core/gamescreen/decision_windows.hpp"
#include "ui/game/turn_light.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"

namespace tolvane::ui {

CoinTossWindow::CoinTossWindow(CoinTossParts game, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName("COINTOSS");
  setAccessibleName("Coin toss");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* coin = new QLabel(this);
  coin->setObjectName("CoinImage");
  coin->setAccessibleName("Coin");
  coin->setPixmap(ArtPicture("coin"));
  light_ = new QLabel(this);
  light_->setObjectName("CoinShape");
  light_->setAccessibleName("Turn light");
  light_->setFixedSize(24, 24);
  top->addWidget(coin);
  top->addStretch(1);
  top->addWidget(light_, 0, Qt::AlignTop);
  layout->addLayout(top);
  label_ = PlainLabel(QString(), this);
  label_->setObjectName("Label1");
  label_->setAccessibleName("Who chooses");
  label_->setAlignment(Qt::AlignCenter);
  label_->setAutoFillBackground(true);
  label_->setMargin(6);
  label_->setFont(ArialFont(12, true));
  layout->addWidget(label_);
  struct Button {
    const char* name;
    const char* caption;
    TossChoice choice;
  };
  for (const Button& b : {Button{"RECEIVECommand", "&Receive 1st Half", TossChoice::Receive},
                          Button{"KICKCommand", "&Kick 1st Half", TossChoice::Kick},
                          Button{"DEFERCommand", "&Defer To 2nd Half", TossChoice::Defer}}) {
    auto* button = new QPushButton(b.caption, this);
    button->setObjectName(b.name);
    button->setAccessibleName(QString(b.caption).remove('&'));
    button->setAutoDefault(false);
    // The choice is copied into the handler because b refers to a temporary list that is gone once
    // the loop ends.
    connect(button, &QPushButton::clicked, this, [this, c = b.choice] { Choose(c); });
    layout->addWidget(button);
    if (b.choice == TossChoice::Defer) defer_ = button;
  }
  resize(360, 300);
}

// Puts the city of the current chooser before the given words, so what must start with a space.
// The slot is read afresh on each call, and an invalid one leaves the label as it was. Equal text
// and background colours, whatever their value, are replaced by white on black.
void CoinTossWindow::ShowChooser(const char* what) {
  const int chooser = game_.flow.TossChooserSlot;
  if (!ValidSlot(chooser)) return;
  label_->setText(FromFileText(TrimRight(game_.teamSlots.SlotTeams[chooser].City)) + what);
  const TeamMiscRecord& misc = game_.teamSlots.TeamMiscs[chooser];
  QPalette p = label_->palette();
  p.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
  p.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
  // A team whose colours were never set would read black on black.
  if (misc.HomeBackColor == misc.HomeForeColor) {
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
  }
  label_->setPalette(p);
}

void CoinTossWindow::showEvent(QShowEvent* e) {
  GameFlow& f = game_.flow;
  const GameSwitches& w = game_.switches;
  // CoinTossShown keeps a second showing from resetting a toss under way, for example after a
  // defer. A network client sets the window up afresh at each showing.
  if (f.CoinTossShown == 0 || w.InternetClient) {
    f.CoinTossShown = 1;
    chosen_ = false;
    // Red when the toss winner sits at the other machine; without a network neither test applies
    // and the light is green.
    const bool red = (w.InternetHost && f.CoinTossWinnerSlot != w.HostSlot) ||
                     (w.InternetClient && f.CoinTossWinnerSlot != w.ClientSlot);
    SetTurnLight(light_, !red);
    defer_->setVisible(DeferOffered(game_.leagueType, w));
    ShowChooser(" has won the toss.");
    const SlotState& t = game_.teamSlots;
    setWindowTitle(FromFileText(TrimRight(t.SlotTeams[1].City) + " @ " + TrimRight(t.SlotTeams[2].City)));
  }
  QDialog::showEvent(e);
}

void CoinTossWindow::Choose(TossChoice choice) {
  const GameSwitches& w = game_.switches;
  // Only the chooser's machine may answer.
  const int chooser = game_.flow.TossChooserSlot;
  // A wrong-side click only beeps and leaves the toss untouched; outside a network game both tests
  // fail and either coach may click.
  if ((w.InternetHost && chooser != w.HostSlot) || (w.InternetClient && chooser != w.ClientSlot)) {
    QApplication::beep();
    return;
  }
  // The choice has passed to the other coach: the defer button goes, so it cannot be deferred
  // again, and the label is rebuilt from TossChooserSlot.
  if (ApplyTossChoice(game_.flow, game_.situation, choice)) {
    defer_->hide();
    ShowChooser(" make the 1st half choice.");
    return;
  }
  chosen_ = true;
  hide();
}

bool CoinTossWindow::PeerChoice(TossChoice choice) {
  const GameSwitches& w = game_.switches;
  const int chooser = game_.flow.TossChooserSlot;
  const int peer = PeerNetworkSlot(w);
  // Peer slot 0 is refused on its own, since a chooser slot of 0 would otherwise match it. Defer
  // is turned away before ApplyTossChoice can alter the game.
  if (!isVisible() || chosen_ || w.GameStarted || peer == 0 || chooser != peer || choice == TossChoice::Defer)
    return false;
  if (ApplyTossChoice(game_.flow, game_.situation, choice)) return false;
  chosen_ = true;
  hide();
  return true;
}

// Close requests are ignored while the toss is open, because the game needs an answer; after a
// choice or when hidden they pass.
void CoinTossWindow::closeEvent(QCloseEvent* e) {
  if (chosen_ || !isVisible()) {
    QDialog::closeEvent(e);
    return;
  }
  e->ignore();
}

}  // namespace tolvane::ui
