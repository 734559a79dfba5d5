#pragma once
// The report hand-off: every report of the program is a list of printed lines (see
// core/data/printed_text.hpp), written into the scratch text file TEMPQVF.TXT and shown by
// the report viewer with its kind ("STANDINGS", "BOXSCORE", "FINEPRINT", ...), which
// chooses the emphasis of its lines (report_emphasis.hpp).
//
// A report writer does:
//   HandedOffReport report = HandOffReport(league, lines, "STANDINGS");  // throws FileError
// and the window that asked shows it with ShowHandedOffReport (ui/reports/report_viewer.hpp).
//
// A line that begins with "." is never shown, printed or saved; one that is longer than the
// dot alone (trailing blanks aside) switches the report's kind to the whole line (".ROSTER")
// where the viewer and the printer reach it.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/record.hpp"

namespace tolvane {

struct League;
struct SetupState;

inline constexpr const char* kReportFileName = "TEMPQVF.TXT";
// The viewer keeps this many lines of a report; every later line replaces the last one.
inline constexpr int kMaxReportLines = 10000;

// A report handed to the viewer: the file its lines wait in, and its kind. A report without
// a kind (the statistics check, the older draft's lists) leaves the viewer's kind as the
// last report set it.
struct HandedOffReport {
  std::filesystem::path file;
  std::optional<std::string> kind;
};

// The folder reports are handed off in: the per-user report folder, or the program folder
// when none is set.
const std::filesystem::path& ReportHandOffFolder(const SetupState& setup);
// TEMPQVF.TXT of that folder, whatever the case of its name.
std::filesystem::path ReportHandOffFile(const SetupState& setup);

// Writes the lines (CR LF after each) into TEMPQVF.TXT of `folder` and returns the file.
// Throws FileError.
std::filesystem::path WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines);
// The same with the lines already joined, each with its CR LF. Throws FileError.
std::filesystem::path WriteReportText(const std::filesystem::path& folder, Bytes text);

// Hands a report to the viewer: the file in the hand-off folder; std::nullopt as the kind
// keeps the viewer's. Throws FileError.
HandedOffReport HandOffReport(const League& league, const std::vector<std::string>& lines,
                              std::optional<std::string_view> reportKind);

// The lines of a hand-off file as the viewer keeps them: at most kMaxReportLines, each line
// past the last one replacing it (so it ends up holding the file's last line). A missing
// file is an empty report. Throws FileError when the file cannot be read.
std::vector<std::string> ReadReportLines(const std::filesystem::path& file);

// A line that begins with "." is never shown, printed or saved (a mailed report carries it
// as written).
constexpr bool IsHiddenReportLine(std::string_view line) { return !line.empty() && line.front() == '.'; }
// The kind a kind-switch line sets (the whole line), or nothing for any other line.
std::optional<std::string> KindSwitchOf(std::string_view line);

}  // namespace tolvane
