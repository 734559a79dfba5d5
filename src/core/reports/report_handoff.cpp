#include "core/reports/report_handoff.hpp"

#include "core/data/files.hpp"
#include "core/data/state.hpp"

namespace tolvane {

void WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteWholeFile(FindFile(folder, kReportFileName), text);
}

void HandOffReport(ProgramState& state, const std::vector<std::string>& lines, std::string_view reportKind) {
  WriteReportFile(state.setup.ProgramFolder, lines);
  state.context.ReportKind = std::string(reportKind);
}

}  // namespace tolvane
