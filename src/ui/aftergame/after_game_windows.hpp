#pragma once
// The windows after a game and between games, registered with a window host by their
// form names: the game-over window (GAMEDONEFORM), the film library and viewer
// (FBGAMEFILMS, FBFILM), the big-game chart and the ticker (BIGGAMEFORM, TICKERFORM), the
// halted games to resume and the scenario (RESUMECHOICES, SCENARIOFORM) and the mail
// settings (MAILSETUP). Their reports open in the report viewer (ui/reports).
//
// The game window shows the game-over window, modal, with
// windows.Open("GAMEDONEFORM", Modality::Modal) from GameDisplay::ShowGameOverWindow.

#include <functional>

#include "core/data/state.hpp"
#include "ui/aftergame/mail_settings_dialog.hpp"

namespace tolvane::ui {

class MessageService;
class WindowHost;

// `mail`: the mail service and the archiver of the game-over window. `closeNetwork`:
// closes the connection of a network game when its game-over window exits (may be empty).
void RegisterAfterGameWindows(WindowHost& host, ProgramState& state, MessageService& messages, MailServices mail,
                              std::function<void()> closeNetwork = {});

}  // namespace tolvane::ui
