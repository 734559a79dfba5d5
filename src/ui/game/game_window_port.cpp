/*
 * Passes the engine's display calls from whichever thread makes them to the window. Most methods
 * wrap one window call in a lambda and give it to OnWindowThread, and the three drawing calls may
 * first drop the request through LeftOut. The replay, the return from a zoom and the game-over
 * call ask GameThread::Here() themselves: null means a direct call to the window, otherwise they
 * take a route of their own through the game thread.
 */
#include "ui/game/game_window_port.hpp"

#include "core/gamescreen/game_over.hpp"
#include "ui/common/game_thread.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/game_window.hpp"

namespace tolvane::ui {

namespace {

// A redraw asked for on the window thread (the report viewer hiding, a window command)
// while the game thread works on the game is left out: the window reads nothing of the
// game meanwhile, and the game draws itself again when it hands back.
bool LeftOut(const GameWindow& window) { return GameThread::Here() == nullptr && window.GameWorking(); }

}  // namespace

// A call from the game thread is never dropped, since LeftOut needs Here() to be null. The lambda
// holds the game by reference, so it must have run before this method returns.
void GameWindowPort::UpdateGameDisplay(const Game& game) {
  if (LeftOut(window_)) return;
  OnWindowThread([&] { window_.UpdateGameDisplay(game); });
}
void GameWindowPort::DrawOffenseFormation(const Game& game) {
  if (LeftOut(window_)) return;
  OnWindowThread([&] { window_.DrawOffenseFormation(game); });
}
void GameWindowPort::DrawDefenseFormation(const Game& game) {
  if (LeftOut(window_)) return;
  OnWindowThread([&] { window_.DrawDefenseFormation(game); });
}
void GameWindowPort::SetFbPlayCallingBox(const Game& game) {
  OnWindowThread([&] { window_.SetFbPlayCallingBox(game); });
}
void GameWindowPort::ShowPlayOptions(const Game& game) {
  OnWindowThread([&] { window_.ShowPlayOptions(game); });
}
void GameWindowPort::SetFieldGoalButton(bool enabled, const std::string& caption) {
  OnWindowThread([&] { window_.SetFieldGoalButton(enabled, caption); });
}
void GameWindowPort::SetPlayClock(bool shown, const std::string& text) {
  OnWindowThread([&] { window_.SetPlayClock(shown, text); });
}
void GameWindowPort::SetPaceLabels(const std::string& defence, const std::string& offence) {
  OnWindowThread([&] { window_.SetPaceLabels(defence, offence); });
}
void GameWindowPort::ShowQuarterbackPhoto(const std::filesystem::path& file) {
  OnWindowThread([&] { window_.ShowQuarterbackPhoto(file); });
}
void GameWindowPort::SetCoverageOptionZone() {
  OnWindowThread([&] { window_.SetCoverageOptionZone(); });
}
void GameWindowPort::StartPlayByPlay(const std::string& header, bool newPlay) {
  OnWindowThread([&] { window_.StartPlayByPlay(header, newPlay); });
}
void GameWindowPort::ShowNarrationLine(int label, const std::string& text, int soundCode, bool flag) {
  OnWindowThread([&] { window_.ShowNarrationLine(label, text, soundCode, flag); });
}
void GameWindowPort::SetPbpLabel(int label, const std::string& text) {
  OnWindowThread([&] { window_.SetPbpLabel(label, text); });
}
void GameWindowPort::FinishPlayByPlay() {
  OnWindowThread([&] { window_.FinishPlayByPlay(); });
}
void GameWindowPort::HideGameWindow() {
  OnWindowThread([&] { window_.HideGameWindow(); });
}
void GameWindowPort::ClearCallList() {
  OnWindowThread([&] { window_.ClearCallList(); });
}
void GameWindowPort::ShowCallList(bool shown) {
  OnWindowThread([&] { window_.ShowCallList(shown); });
}

// The game argument serves only the direct path. On the game thread the window is given the thread
// object instead, through which it plays the steps.
void GameWindowPort::AnimatePlay(const Game& game) {
  if (GameThread* thread = GameThread::Here()) {
    window_.AnimatePlayFromGame(*thread);
    return;
  }
  window_.AnimatePlay(game);
}

void GameWindowPort::ReturnFromZoom(Game& game) {
  GameThread* thread = GameThread::Here();
  if (thread == nullptr) {
    window_.ReturnFromZoom(game);
    return;
  }
  WindowHost& windows = window_.windows_;
  // The wait ends only when done is called. If OpenOver returns null, no window exists that could
  // call it on closing, so it is called here; without that the game thread would wait forever.
  thread->AwaitWindow([&windows](std::function<void()> done) {
    if (windows.OpenOver("GAMESETUP", nullptr, done) == nullptr) done();
  });
  // Comes after the wait, so the game window is shown again only once the window opened over it is
  // finished with.
  thread->OnWindow([this] { window_.show(); });
}

void GameWindowPort::ShowGameOverWindow(Game& game) {
  GameThread* thread = GameThread::Here();
  if (thread == nullptr) {
    window_.ShowGameOverWindow(game);
    return;
  }
  WindowHost& windows = window_.windows_;
  // Written in the callback on the window thread and read here after AwaitWindow returns, so the
  // capture by reference needs this frame to stay alive through the wait.
  bool shown = false;
  thread->AwaitWindow([this, &windows, &shown](std::function<void()> done) {
    shown = windows.OpenOver("GAMEDONEFORM", &window_, done) != nullptr;
    if (!shown) done();
  });
  // Until the game-over window exists, its Exit stands in for it.
  if (!shown) ExitGameOver(window_.state_);
}

}  // namespace tolvane::ui
