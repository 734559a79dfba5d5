#pragma once
// What the report viewer does to the game beneath it when it hides while a game is in
// progress: the game window draws its scoreboard and side panes, then the offence's and the
// defence's formations again, in that order. The program's own redraw goes through the
// game's display port; tests and other front ends put in their own.

#include "core/data/state.hpp"

namespace tolvane::ui {

class GameRedraw {
 public:
  virtual ~GameRedraw() = default;
  virtual bool GameInProgress() const = 0;
  virtual void UpdateGameDisplay() = 0;
  virtual void DrawOffenseFormation() = 0;
  virtual void DrawDefenseFormation() = 0;
};

// The redraw of the game in `state` through its display port.
class StateGameRedraw : public GameRedraw {
 public:
  explicit StateGameRedraw(ProgramState& state) : state_(state) {}
  bool GameInProgress() const override { return state_.switches.GameInProgress; }
  void UpdateGameDisplay() override { state_.display->UpdateGameDisplay(state_); }
  void DrawOffenseFormation() override { state_.display->DrawOffenseFormation(state_); }
  void DrawDefenseFormation() override { state_.display->DrawDefenseFormation(state_); }

 private:
  ProgramState& state_;
};

// Redraws the game when one is in progress; nothing otherwise.
inline void RedrawGameBeneath(GameRedraw& game) {
  if (!game.GameInProgress()) return;
  game.UpdateGameDisplay();
  game.DrawOffenseFormation();
  game.DrawDefenseFormation();
}

}  // namespace tolvane::ui
