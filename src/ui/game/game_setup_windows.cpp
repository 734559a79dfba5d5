/*
 * Makes the windows of a game known to the host by form name and puts the engine's questions to
 * them. A question first checks that its form is registered; Decide then opens the window and
 * returns only once it has closed, whether the caller is a game's thread or the window thread.
 * Answers come back through the shared game state or the closed window, and silent_ replies when
 * the form is not registered.
 */
#include "ui/game/game_setup_windows.hpp"

#include "ui/common/game_thread.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/aftergame/big_game_windows.hpp"
#include "ui/game/clock_management_window.hpp"
#include "ui/game/coin_toss_window.hpp"
#include "ui/game/game_message_box.hpp"
#include "ui/game/game_setup_window.hpp"
#include "ui/game/game_teams_window.hpp"
#include "ui/game/pace_window.hpp"
#include "ui/game/park_form.hpp"
#include "ui/game/penalty_window.hpp"
#include "ui/game/replay_challenge_window.hpp"
#include "ui/game/second_half_window.hpp"

namespace tolvane::ui {

GameSetupWindows::GameSetupWindows(ProgramState& state, WindowHost& windows, MessageService& messages)
    : state_(state), windows_(windows), previous_(state.decisions) {
  // The creators may run long after this constructor has returned, so they capture these pointers
  // by value; the state, the host and the message service must outlive them.
  ProgramState* s = &state;
  WindowHost* w = &windows;
  MessageService* m = &messages;
  windows.Register("GAMETEAMS", [s, w, m](QWidget* parent) { return new GameTeamsWindow(*s, *w, *m, parent); });
  windows.Register("GAMESETUP", [s, w, m](QWidget* parent) { return new GameSetupWindow(*s, *w, *m, parent); });
  windows.Register("COINTOSS", [s](QWidget* parent) {
    return new CoinTossWindow({s->flow, s->situation, s->teamSlots, s->switches, s->rules.LeagueType}, parent);
  });
  windows.Register("MSGZORL", [s](QWidget* parent) {
    return new GameMessageBox({s->flow.GameMessageText, s->situation.CoachTypes, s->switches, s->setup.PbpSpeed},
                              parent);
  });
  windows.Register("PARKFORM", [s, m](QWidget* parent) { return new ParkForm(*s, *m, parent); });
  windows.Register("REFEREE", [s, m](QWidget* parent) { return new PenaltyWindow(*s, *m, parent); });
  windows.Register("FBReplayChallenge", [s](QWidget* parent) { return new ReplayChallengeWindow(*s, parent); });
  windows.Register("CLOCKMANAGEMENT", [s, m](QWidget* parent) { return new ClockManagementWindow(*s, *m, parent); });
  windows.Register("SECONDHALF", [s](QWidget* parent) { return new SecondHalfWindow(*s, parent); });
  windows.Register("PACEFORM", [s](QWidget* parent) { return new PaceWindow(*s, parent); });
  state.decisions = this;
}

GameSetupWindows::~GameSetupWindows() {
  // If another object has since put itself in this place, its pointer is left alone. previous_ was
  // read in the initializer list, before the constructor overwrote the field.
  if (state_.decisions == this) state_.decisions = previous_;
}

QWidget* GameSetupWindows::Decide(const QString& form) {
  if (!windows_.Has(form)) return nullptr;
  QWidget* window = nullptr;
  if (GameThread* game = GameThread::Here()) {
    // Widgets belong to the window thread, so the form is opened there while the game's thread
    // waits. Capturing form and window by reference relies on AwaitWindow not returning before
    // done has been called.
    game->AwaitWindow([this, &form, &window](std::function<void()> done) {
      QWidget* over = windows_.Find("GAMEFORM");
      window = windows_.OpenOver(form, over != nullptr && over->isVisible() ? over : nullptr, done);
      // Without a window nothing would ever close and call done, and the game's thread would wait
      // for ever.
      if (window == nullptr) done();
    });
    return window;
  }
  QWidget* over = windows_.Find("GAMEFORM");
  return windows_.Open(form, Modality::Modal, Lifetime::Kept, over != nullptr && over->isVisible() ? over : nullptr);
}

void GameSetupWindows::CoinToss(Game& game) {
  if (windows_.Has("COINTOSS")) Decide("COINTOSS");
  else silent_.CoinToss(game);
}

void GameSetupWindows::GameMessage(Game& game, const std::string& text) {
  // Stored before the window opens, since MSGZORL is built on flow.GameMessageText and is not
  // handed the text itself.
  game.flow.GameMessageText = text;
  if (windows_.Has("MSGZORL")) Decide("MSGZORL");
  else silent_.GameMessage(game, text);
}

void GameSetupWindows::TickerEntry(const std::string& score, const std::string& lastScore,
                                   const std::string& time) {
  // The entry is put into the loaded window before Decide shows it. If the form cannot be loaded
  // as a TickerWindow the cast gives null, and silent_ takes the entry.
  const bool shown = OnWindowThread([&] {
    auto* ticker = qobject_cast<TickerWindow*>(windows_.Load("TICKERFORM"));
    if (ticker != nullptr) ticker->SetEntry(score, lastScore, time);
    return ticker != nullptr;
  });
  if (!shown) {
    silent_.TickerEntry(score, lastScore, time);
    return;
  }
  Decide("TICKERFORM");
}

bool GameSetupWindows::Showing(const QString& form) const {
  return OnWindowThread([&] {
    const QWidget* window = windows_.Find(form);
    return window != nullptr && window->isVisible();
  });
}

void GameSetupWindows::SecondHalfChoice(Game& game) {
  if (windows_.Has("SECONDHALF")) Decide("SECONDHALF");
  else silent_.SecondHalfChoice(game);
}

void GameSetupWindows::PenaltyDecision(Game& game) {
  // A decision asked for while the window is up already is answered without it.
  if (!windows_.Has("REFEREE") || Showing("REFEREE")) {
    silent_.PenaltyDecision(game);
    return;
  }
  Decide("REFEREE");
}

bool GameSetupWindows::ReplayChallenge(Game& game) {
  if (!windows_.Has("FBReplayChallenge")) return silent_.ReplayChallenge(game);
  auto* window = qobject_cast<ReplayChallengeWindow*>(Decide("FBReplayChallenge"));
  // When no window opened, the null from Decide stays null through the cast and counts as no
  // challenge.
  return window != nullptr && (window->Reviewed() || window->Thrown());
}

ClockAction GameSetupWindows::ClockManagement(Game& game) {
  if (!windows_.Has("CLOCKMANAGEMENT") || Showing("CLOCKMANAGEMENT")) return silent_.ClockManagement(game);
  Decide("CLOCKMANAGEMENT");
  // The choice is read from the play's record and not from the window, so this must come after
  // Decide has returned.
  return game.lastPlay.ClockChoice;
}

}  // namespace tolvane::ui
