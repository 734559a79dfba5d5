#pragma once
// A stored box score read back as text for the report viewer. A league game's box score is
// kept in one of three forms, told apart by its SCORES record: the current box file
// (100-byte records), the older box file (80-byte records) or a plain text file
// "BOXTEXT.<n>". Reading never creates or changes a file.

#include <filesystem>
#include <string>
#include <vector>

namespace tolvane {

inline constexpr const char* kBoxScoreReportKind = "BOXSCORE";
inline constexpr const char* kBoxScoreMissingText = "This boxscore is not available!";
inline constexpr const char* kBoxScoreMissingTitle = "File not found!";

enum class BoxTextForm { CurrentRecords, OlderRecords, TextFile };

// The form of a SCORES record's box-format byte: 3 the current box file, 2 the older one,
// any other value the text file.
BoxTextForm BoxTextFormOf(int boxFormat);
// "BOX<n>.BOX" for the record forms, "BOXTEXT.<n>" for the text form.
std::string BoxTextFileName(int boxNumber, BoxTextForm form);

struct BoxScoreText {
  // False when a text-form file is missing or shorter than 500 bytes: no box score to show.
  bool available = true;
  std::vector<std::string> lines;
};

// The box-score text of a stored box file. The record forms read the text region line by
// line (records 35 to 434 of 100 bytes, or 36 to 380 of 80 bytes): an "ENDBOX" line skips
// to the fine print (record 160, or 161), an "ENDFINEPRINT" line ends the text (what
// follows it is no text), and neither marker is kept. A missing record-form file has no
// lines. The text form gives the file's lines followed by one empty line.
// Throws FileError when the file is there but cannot be read.
BoxScoreText ReadBoxScoreText(const std::filesystem::path& file, BoxTextForm form);

// The stored lines of the same text as they stand in the file, end marks and all, from the
// text's first line: at most `count` lines of a record form, as wide as its records (lines
// past the end of the file are left off), or the lines of the text form as above. A missing
// file has none. Throws FileError when the file is there but cannot be read.
BoxScoreText ReadStoredBoxLines(const std::filesystem::path& file, BoxTextForm form, int count);

// The lines of a box score as the team reports show it: at least one line; the first line
// whose characters 5 to 10 read "QVFHEL" (the helmet picture's line) ends it; the first line
// after line 200 that begins "GAME" in any case ends it before that line.
std::vector<std::string> TeamReportBoxScoreLines(std::vector<std::string> lines);

}  // namespace tolvane
