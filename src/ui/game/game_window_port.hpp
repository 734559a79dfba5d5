#pragma once
// The engine's door to the game window. On the window thread (unattended starts, tests
// that drive the window directly) each call goes straight to the window; from the game
// thread each is made on the window thread while the game thread waits, so that the
// window draws from the game while nothing writes it. The play's replay is made on the
// game thread (its frames and the generator's draws there, in the order the play takes
// them) and drawn step by step; the game-over window and the preferences after a zoom
// open over the game window and the game thread waits until they close.

#include "core/data/game_windows.hpp"

namespace tolvane::ui {

class GameWindow;

class GameWindowPort : public GameDisplay {
 public:
  explicit GameWindowPort(GameWindow& window) : window_(window) {}

  void UpdateGameDisplay(const Game& game) override;
  void DrawOffenseFormation(const Game& game) override;
  void DrawDefenseFormation(const Game& game) override;
  void SetFbPlayCallingBox(const Game& game) override;
  void ShowPlayOptions(const Game& game) override;
  void SetFieldGoalButton(bool enabled, const std::string& caption) override;
  void SetPlayClock(bool shown, const std::string& text) override;
  void SetPaceLabels(const std::string& defence, const std::string& offence) override;
  void ShowQuarterbackPhoto(const std::filesystem::path& file) override;
  void SetCoverageOptionZone() override;
  void StartPlayByPlay(const std::string& header, bool newPlay) override;
  void ShowNarrationLine(int label, const std::string& text, int soundCode, bool flag) override;
  void SetPbpLabel(int label, const std::string& text) override;
  void FinishPlayByPlay() override;
  void AnimatePlay(const Game& game) override;
  void HideGameWindow() override;
  void ReturnFromZoom(Game& game) override;
  void ClearCallList() override;
  void ShowCallList(bool shown) override;
  void ShowGameOverWindow(Game& game) override;

 private:
  GameWindow& window_;
};

}  // namespace tolvane::ui
