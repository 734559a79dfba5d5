#pragma once
// The coin-toss window (form COINTOSS): the coach who won the toss receives, kicks off or,
// outside pro leagues and network games, defers the choice to the second half, after
// which the other coach makes the first-half choice. The window has no close box.

#include <QDialog>
#include <string>

#include "core/data/game_state.hpp"
#include "core/data/slots.hpp"
#include "core/data/flow_state.hpp"
#include "core/game/game_setup.hpp"

class QLabel;
class QPushButton;

namespace tolvane::ui {

// What the toss reads and writes of the game.
struct CoinTossParts {
  GameFlow& flow;
  Situation& situation;
  SlotState& teamSlots;
  const GameSwitches& switches;
  LeagueKind leagueType;
};

class CoinTossWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CoinTossWindow(CoinTossParts game, QWidget* parent = nullptr);

  void Choose(TossChoice choice);
  // The other machine's choice of a network game: taken only while the window is up before
  // the game has started and its team chooses; Receive and Kick close the window, a defer
  // changes nothing. False when refused.
  bool PeerChoice(TossChoice choice);
  bool Chosen() const { return chosen_; }
  QPushButton* DeferButton() const { return defer_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override {}  // no way out but a choice

 private:
  void ShowChooser(const char* what);

  CoinTossParts game_;
  QLabel* label_ = nullptr;
  QLabel* light_ = nullptr;
  QPushButton* defer_ = nullptr;
  bool chosen_ = false;
};

}  // namespace tolvane::ui
