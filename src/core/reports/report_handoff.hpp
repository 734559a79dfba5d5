#pragma once
// The report hand-off: a report is a list of printed lines, written into the scratch text
// file TEMPQVF.TXT for the report viewer, which formats it by WindowContext::ReportKind.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

struct League;
struct WindowContext;

inline constexpr const char* kReportFileName = "TEMPQVF.TXT";

// Writes the lines (CR LF after each) into TEMPQVF.TXT of `folder`. Throws FileError.
void WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines);

// Hands a report to the viewer: the file in the league's program folder and the report's
// kind in `context`.
void HandOffReport(const League& league, WindowContext& context, const std::vector<std::string>& lines,
                   std::string_view reportKind);

}  // namespace tolvane
