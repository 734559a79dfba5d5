#pragma once
// The report hand-off: a report is a list of printed lines, written into the scratch text
// file TEMPQVF.TXT for the report viewer, which formats it by state.context.ReportKind.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct ProgramState;

inline constexpr const char* kReportFileName = "TEMPQVF.TXT";

// Writes the lines (CR LF after each) into TEMPQVF.TXT of `folder`. Throws FileError.
void WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines);

// Hands a report to the viewer: the file in the program folder and the report's kind.
void HandOffReport(ProgramState& state, const std::vector<std::string>& lines, std::string_view reportKind);

}  // namespace tolvane
