#include "core/reports/report_handoff.hpp"

#include <cstring>

#include "core/data/files.hpp"
#include "core/data/state.hpp"

namespace tolvane {

std::filesystem::path WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  // Sized once and filled line by line: the box file of every game passes its fine print
  // through here.
  Bytes text(size);
  Byte* at = text.data();
  for (const std::string& line : lines) {
    std::memcpy(at, line.data(), line.size());
    at += line.size();
    *at++ = '\r';
    *at++ = '\n';
  }
  return WriteReportText(folder, std::move(text));
}

std::filesystem::path WriteReportText(const std::filesystem::path& folder, Bytes text) {
  std::filesystem::path file = FindFile(folder, kReportFileName);
  WriteWholeFile(file, std::move(text));
  return file;
}

HandedOffReport HandOffReport(const League& league, const std::vector<std::string>& lines, std::string_view reportKind) {
  return {WriteReportFile(league.setup.ProgramFolder, lines), std::string(reportKind)};
}

}  // namespace tolvane
