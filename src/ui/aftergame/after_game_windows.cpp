/*
 * Ties each after-game form name to a factory that builds its window under the parent it is given.
 * Registering builds no window; a factory does so when it is called. Each factory captures only
 * what its window's constructor needs.
 */
#include "ui/aftergame/after_game_windows.hpp"

#include "ui/aftergame/big_game_windows.hpp"
#include "ui/aftergame/film_windows.hpp"
#include "ui/aftergame/game_over_window.hpp"
#include "ui/aftergame/resume_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterAfterGameWindows(WindowHost& host, ProgramState& state, MessageService& messages, MailServices mail,
                              std::function<void()> closeNetwork) {
  // The factories can run after this function has returned, so they capture pointers to the
  // services, which must outlive them. `mail` and `closeNetwork` are captured by value and need no
  // such care.
  ProgramState* s = &state;
  WindowHost* w = &host;
  MessageService* m = &messages;
  host.Register("GAMEDONEFORM", [s, w, m, mail, closeNetwork](QWidget* parent) {
    return new GameOverWindow(*s, *w, *m, mail, closeNetwork, parent);
  });
  host.Register("FBGAMEFILMS", [s, w, m](QWidget* parent) { return new FilmLibraryWindow(*s, *w, *m, parent); });
  host.Register("FBFILM", [](QWidget* parent) { return new FilmViewerWindow(parent); });
  host.Register("BIGGAMEFORM", [s, w, m](QWidget* parent) { return new BigGameWindow(*s, *w, *m, parent); });
  host.Register("TICKERFORM", [](QWidget* parent) { return new TickerWindow(parent); });
  host.Register("RESUMECHOICES", [s, m](QWidget* parent) { return new ResumeChoicesWindow(*s, *m, parent); });
  host.Register("SCENARIOFORM", [s](QWidget* parent) { return new ScenarioWindow(*s, parent); });
  host.Register("MAILSETUP", [s, m](QWidget* parent) { return new MailSettingsDialog(*s, *m, parent); });
}

}  // namespace tolvane::ui
