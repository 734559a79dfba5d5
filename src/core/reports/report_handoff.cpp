#include "core/reports/report_handoff.hpp"

#include "core/data/files.hpp"
#include "core/data/state.hpp"

namespace tolvane {

void WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  Bytes text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text.insert(text.end(), line.begin(), line.end());
    text.push_back('\r');
    text.push_back('\n');
  }
  WriteWholeFile(FindFile(folder, kReportFileName), std::move(text));
}

void HandOffReport(const League& league, WindowContext& context, const std::vector<std::string>& lines,
                   std::string_view reportKind) {
  WriteReportFile(league.setup.ProgramFolder, lines);
  context.ReportKind = std::string(reportKind);
}

}  // namespace tolvane
