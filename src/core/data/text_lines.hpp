#pragma once
// Text files of printed lines: reports, films and season-data texts. One character is one
// byte, stored as it is (league texts are Windows-1252; windows convert at their edge), and
// every line is ended by CR LF. A reader also takes a line ended by LF or by CR alone, and a
// last line without its end.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// The lines of a text; a text that ends with its line end has no empty line after it.
std::vector<std::string> SplitTextLines(std::string_view text);
// Each line followed by CR LF.
std::string JoinTextLines(const std::vector<std::string>& lines);

// The lines of a file; a missing file has none. Throws FileError when it cannot be read.
std::vector<std::string> ReadTextLines(const std::filesystem::path& file);
// Replaces the file with the lines (a whole-file rewrite). Throws FileError.
void WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
// Adds the lines at the end of the file, which is made when missing. Throws FileError.
void AppendTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

}  // namespace tolvane
