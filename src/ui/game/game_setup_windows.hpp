#pragma once
// The windows of a game's set-up, made known to the window host by their form names:
// the team window, the game preferences, the coin toss, the game message box, the
// stadium editor, and the decisions during a play: penalty, replay challenge, clock
// management and pace. While it lives it is also the engine's door to these windows and to
// the ticker window.

#include <QString>

#include "core/data/state.hpp"
#include "core/data/game_windows.hpp"

class QWidget;

namespace tolvane::ui {

class MessageService;
class WindowHost;

class GameSetupWindows : public GameDecisions {
 public:
  GameSetupWindows(ProgramState& state, WindowHost& windows, MessageService& messages);
  ~GameSetupWindows() override;
  GameSetupWindows(const GameSetupWindows&) = delete;
  GameSetupWindows& operator=(const GameSetupWindows&) = delete;

  void CoinToss(Game& game) override;
  void GameMessage(Game& game, const std::string& text) override;
  // The second-half window over the game window (a human coach holds the choice).
  void SecondHalfChoice(Game& game) override;
  void PenaltyDecision(Game& game) override;
  bool ReplayChallenge(Game& game) override;
  ClockAction ClockManagement(Game& game) override;
  // One entry of the ten-minute ticker in the ticker window (TICKERFORM), modal.
  void TickerEntry(const std::string& score, const std::string& lastScore, const std::string& time) override;

 private:
  // The form's window is up (a decision window shows one at a time).
  bool Showing(const QString& form) const;
  // Opens the window of a decision over the game window and returns once it is closed: on
  // a game's thread the game thread waits for it; on the window thread it runs modal.
  // Returns the window (nullptr when the form has none).
  QWidget* Decide(const QString& form);
  ProgramState& state_;
  WindowHost& windows_;
  GameDecisions* previous_;
  SilentGameDecisions silent_;
};

}  // namespace tolvane::ui
