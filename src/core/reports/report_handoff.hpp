#pragma once
// The report hand-off: a report is a list of printed lines, written into the scratch text
// file TEMPQVF.TXT for the report viewer; the kind of the report goes with it.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/record.hpp"

namespace tolvane {

struct League;

inline constexpr const char* kReportFileName = "TEMPQVF.TXT";

// A report handed to the viewer: the file its lines wait in, and its kind ("BOXSCORE",
// "FINEPRINT", "TENDENCIES", ...), which is the viewer's title.
struct HandedOffReport {
  std::filesystem::path file;
  std::string kind;
};

// Writes the lines (CR LF after each) into TEMPQVF.TXT of `folder` and returns the file.
// Throws FileError.
std::filesystem::path WriteReportFile(const std::filesystem::path& folder, const std::vector<std::string>& lines);
// The same with the lines already joined, each with its CR LF. Throws FileError.
std::filesystem::path WriteReportText(const std::filesystem::path& folder, Bytes text);

// Hands a report to the viewer: the file in the league's program folder. Throws FileError.
HandedOffReport HandOffReport(const League& league, const std::vector<std::string>& lines, std::string_view reportKind);

}  // namespace tolvane
