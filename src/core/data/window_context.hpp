#pragma once
// Why a window or report was opened: the report viewer formats a report by its kind
// ("BOXSCORE", "FINEPRINT", "TEAMREPORT", "STANDINGS", ...).

#include <string>

namespace tolvane {

struct WindowContext {
  std::string ReportKind;
  std::string FormCallerMode;  // why a window was opened: "GAME", "TEAMMENU", "TEAMREPORT", ...
  std::string PlatoonSide = "O";  // the side the line-up editor opens on: "O" offence, "D" defence
};

}  // namespace tolvane
