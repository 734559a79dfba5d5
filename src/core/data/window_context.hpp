#pragma once
// The kind of the report handed to the report viewer with the report file ("BOXSCORE",
// "FINEPRINT", "TENDENCIES", ...): the viewer's title.

#include <string>

namespace tolvane {

struct WindowContext {
  std::string ReportKind;
};

}  // namespace tolvane
