#pragma once
// The team-data tools of the roster screen and the game window: the default-ratings
// calculator and the check of a game's teams against a league folder's files.

#include "core/data/state.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

void RegisterTeamDataWindows(WindowHost& host, ProgramState& state, MessageService& messages);

}  // namespace tolvane::ui
