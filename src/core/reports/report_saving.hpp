#pragma once
// A report saved from the viewer as a text file or as an HTML page, with the optional header
// and footer lines, worked out without the windows: the file a chosen name stands for, the
// question whether to overwrite or add to a file that holds something, and the file's text.
// A line beginning with "." is left out of both.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

enum class ReportFileFormat { Text, Html };

// The file a name chosen in the save dialog stands for: trailing blanks removed, the file
// name (never its folders) upper-cased, and ".TXT" added to a text file's name unless it
// already ends in ".TXT", ".htm" to a page's unless it ends in ".HTM" ("week5" gives
// WEEK5.TXT and WEEK5.htm, "week5.txt" WEEK5.TXT). A file already in the folder under the
// same name in other letters is that file. Empty when no name was given.
std::filesystem::path ReportSaveTarget(const std::filesystem::path& chosen, ReportFileFormat format);

// A file of 20 bytes or more holds something: the user chooses whether to overwrite it or
// add to it. A smaller or missing file is overwritten without a question.
bool ReportSaveAsks(const std::filesystem::path& target);

// The text written for the report: two empty lines first when it is added to a file; a text
// file holds the header, the lines and the footer; a page wraps them in its HTML. Texts are
// made safe as the website's: a control character (a line break, NUL or escape inside a
// name) becomes a blank; a page is UTF-8, says so in its head, and writes & < > " ' of the
// lines, header and footer as entities (a name from an exchanged league file never becomes
// markup); a text file keeps the league's Windows-1252. Lines end with CR LF.
std::string ReportFileText(const std::vector<std::string>& lines, std::string_view header, std::string_view footer,
                           ReportFileFormat format, bool adding);

// Throws FileError naming `target` when something other than a plain file holds its name (a
// link, a pipe, a folder): a report is never written or added through it.
void RequireReportTarget(const std::filesystem::path& target);

// Writes the report into `target`, replacing its content or added after it. Throws FileError,
// refusing a target as RequireReportTarget does before anything is read or written.
void SaveReport(const std::filesystem::path& target, const std::vector<std::string>& lines, std::string_view header,
                std::string_view footer, ReportFileFormat format, bool adding);

}  // namespace tolvane
