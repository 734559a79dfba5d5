/*
 * Turns the bytes of a stored box score into report lines. The form chosen from the format byte
 * decides the file name and how the bytes are cut, into fixed-length records or free text lines.
 * ReadBoxScoreText acts on the end marks in the records, while ReadStoredBoxLines keeps them as
 * ordinary lines. TeamReportBoxScoreLines is a separate last step that shortens lines already
 * read.
 */
#include "core/reports/box_score_view.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// The text region of a record-form box file: its record length, the record of text line 1
// and the number of lines.
struct BoxTextRegion {
  std::size_t recordLength;
  int firstRecord;
  int lines;
};

constexpr BoxTextRegion kCurrentBoxText{100, 35, 400};
constexpr BoxTextRegion kOlderBoxText{80, 36, 345};
constexpr int kFinePrintLine = 126;  // the line an "ENDBOX" line skips to
constexpr std::size_t kShortestBoxTextFile = 500;

std::vector<std::string> BoxRecordLines(const Bytes& bytes, const BoxTextRegion& region) {
  std::vector<std::string> lines;
  for (int i = 1; i <= region.lines; ++i) {
    const std::size_t at = static_cast<std::size_t>(i + region.firstRecord - 2) * region.recordLength;
    if (at >= bytes.size()) break;  // records past the end of the file hold nothing
    std::string line(reinterpret_cast<const char*>(bytes.data()) + at,
                     std::min(region.recordLength, bytes.size() - at));
    // Only this copy is trimmed for the comparison; the line that is kept retains its padding.
    const std::string mark = TrimRight(line);
    if (mark == "ENDBOX") {
      i = std::max(i, kFinePrintLine - 1);
      continue;
    }
    if (mark == "ENDFINEPRINT") break;
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<std::string> StoredRecordLines(const Bytes& bytes, const BoxTextRegion& region, int count) {
  std::vector<std::string> lines;
  for (int i = 1; i <= count; ++i) {
    const std::size_t at = static_cast<std::size_t>(i + region.firstRecord - 2) * region.recordLength;
    if (at >= bytes.size()) break;
    lines.emplace_back(reinterpret_cast<const char*>(bytes.data()) + at, std::min(region.recordLength, bytes.size() - at));
  }
  return lines;
}

std::vector<std::string> BoxTextFileLines(const Bytes& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = static_cast<char>(bytes[i]);
    if (c == '\r' || c == '\n') {
      lines.push_back(std::move(line));
      line.clear();
      // A "\r\n" pair is one line end; without this step it would add an empty line after each
      // line.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  lines.emplace_back();  // the report ends with an empty line
  return lines;
}

}  // namespace

BoxTextForm BoxTextFormOf(int boxFormat) {
  if (boxFormat == 3) return BoxTextForm::CurrentRecords;
  if (boxFormat == 2) return BoxTextForm::OlderRecords;
  return BoxTextForm::TextFile;
}

std::string BoxTextFileName(int boxNumber, BoxTextForm form) {
  const std::string n = std::to_string(boxNumber);
  return form == BoxTextForm::TextFile ? "BOXTEXT." + n : "BOX" + n + ".BOX";
}

BoxScoreText ReadBoxScoreText(const std::filesystem::path& file, BoxTextForm form) {
  const Bytes bytes = ReadWholeFile(file);  // a missing file reads as empty, and is not made
  BoxScoreText text;
  switch (form) {
    case BoxTextForm::CurrentRecords: text.lines = BoxRecordLines(bytes, kCurrentBoxText); break;
    case BoxTextForm::OlderRecords: text.lines = BoxRecordLines(bytes, kOlderBoxText); break;
    case BoxTextForm::TextFile:
      // A missing file has zero bytes here, so it takes this branch too.
      if (bytes.size() < kShortestBoxTextFile) {
        text.available = false;
        break;
      }
      text.lines = BoxTextFileLines(bytes);
      break;
  }
  return text;
}

BoxScoreText ReadStoredBoxLines(const std::filesystem::path& file, BoxTextForm form, int count) {
  if (form == BoxTextForm::TextFile) return ReadBoxScoreText(file, form);
  const Bytes bytes = ReadWholeFile(file);
  BoxScoreText text;
  text.lines = StoredRecordLines(bytes, form == BoxTextForm::CurrentRecords ? kCurrentBoxText : kOlderBoxText, count);
  return text;
}

std::vector<std::string> TeamReportBoxScoreLines(std::vector<std::string> lines) {
  if (lines.empty()) lines.emplace_back();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The length test must come first, because compare throws when its start lies past the end of
    // the line.
    if (lines[i].size() >= 10 && lines[i].compare(4, 6, "QVFHEL") == 0) {
      lines.resize(i + 1);
      break;
    }
  }
  for (std::size_t i = 200; i < lines.size(); ++i) {
    if (UpperCase(lines[i].substr(0, 4)) == "GAME") {
      lines.resize(i);
      break;
    }
  }
  return lines;
}

}  // namespace tolvane
