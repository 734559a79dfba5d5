#pragma once
// The windows that exchange games, coaches, teams and the league's files with other users,
// registered with a window host (the main menu's) by their form names; the main menu
// enables their commands at its next RefreshCommands.

#include "core/data/state.hpp"
#include "ui/aftergame/mail_settings_dialog.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterExchangeWindows(WindowHost& host, ProgramState& state, MailServices mail);

}  // namespace tolvane::ui
