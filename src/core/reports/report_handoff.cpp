/*
 * Writes a finished report to the hand-off file and reads it back within the viewer's line limit.
 * HandOffReport picks the folder from the setup, writes the lines and returns the file with its
 * kind. One file name serves all reports, so a report's lines have to be read before the next one
 * is written to the same folder.
 */
#include "core/reports/report_handoff.hpp"

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"

namespace tolvane {

// The result refers to a member of `setup` and is valid only as long as that object.
const std::filesystem::path& ReportHandOffFolder(const SetupState& setup) {
  return setup.ReportFolder.empty() ? setup.ProgramFolder : setup.ReportFolder;
}

std::filesystem::path ReportHandOffFile(const SetupState& setup) {
  return FindFile(ReportHandOffFolder(setup), kReportFileName);
}

std::filesystem::path WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines) {
  std::filesystem::path file = FindFile(folder, kReportFileName);
  WriteTextLines(file, lines);
  return file;
}

std::filesystem::path WriteReportText(const std::filesystem::path& folder, Bytes text) {
  std::filesystem::path file = FindFile(folder, kReportFileName);
  WriteWholeFile(file, std::move(text));
  return file;
}

HandedOffReport HandOffReport(const League& league, const std::vector<std::string>& lines,
                              std::optional<std::string_view> reportKind) {
  HandedOffReport report{WriteReportFile(ReportHandOffFolder(league.setup), lines), std::nullopt};
  // The kind is copied into a string of its own, so the report does not depend on the caller's
  // text.
  if (reportKind) report.kind = std::string(*reportKind);
  return report;
}

std::vector<std::string> ReadReportLines(const std::filesystem::path& file) {
  std::vector<std::string> lines = ReadTextLines(file);
  if (lines.size() > static_cast<std::size_t>(kMaxReportLines)) {
    lines[kMaxReportLines - 1] = std::move(lines.back());
    lines.resize(kMaxReportLines);
  }
  return lines;
}

std::optional<std::string> KindSwitchOf(std::string_view line) {
  // A lone dot, with or without trailing blanks, is hidden but switches nothing; ".ROSTER" is
  // returned with its dot.
  if (!IsHiddenReportLine(line) || TrimmedRight(line).size() <= 1) return std::nullopt;
  return std::string(line);
}

}  // namespace tolvane
