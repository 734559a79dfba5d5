#include "core/reports/report_handoff.hpp"

#include "core/data/files.hpp"
#include "core/data/state.hpp"

namespace tolvane {

std::filesystem::path WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  Bytes text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text.insert(text.end(), line.begin(), line.end());
    text.push_back('\r');
    text.push_back('\n');
  }
  std::filesystem::path file = FindFile(folder, kReportFileName);
  WriteWholeFile(file, std::move(text));
  return file;
}

HandedOffReport HandOffReport(const League& league, const std::vector<std::string>& lines, std::string_view reportKind) {
  return {WriteReportFile(league.setup.ProgramFolder, lines), std::string(reportKind)};
}

}  // namespace tolvane
