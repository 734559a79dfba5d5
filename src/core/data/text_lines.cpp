/*
 * Splits a text into lines and joins lines back with CR LF, so a text that is read and written
 * again ends each line with CR LF, whatever ended it before. The file functions are these two
 * steps around a whole-file read or write, and an append also rewrites the whole file.
 */
#include "core/data/text_lines.hpp"

#include "core/data/files.hpp"

namespace tolvane {

std::vector<std::string> SplitTextLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = at;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    lines.emplace_back(text.substr(at, end - at));
    // At the last character compare sees one character only, so a final CR counts as one and the
    // index stops exactly at the end.
    if (end < text.size()) end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    at = end;
  }
  return lines;
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

std::vector<std::string> ReadTextLines(const std::filesystem::path& file) {
  const Bytes bytes = ReadWholeFile(file);
  return SplitTextLines(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void WriteTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  WriteWholeFile(file, JoinTextLines(lines));
}

void AppendTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  const Bytes old = ReadWholeFile(file);
  std::string text(old.begin(), old.end());
  text += JoinTextLines(lines);
  WriteWholeFile(file, text);
}

}  // namespace tolvane
