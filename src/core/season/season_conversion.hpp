#pragma once
// The season-data conversion: the teams of a league built from a text file of real-life
// season statistics (ZORLVIMMFB.TXT in the league folder), 60 fields per player, the
// players of one team together.

#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane {

struct League;

inline constexpr const char* kSeasonDataFileName = "ZORLVIMMFB.TXT";
inline constexpr int kSeasonDataFields = 60;

// The file cannot be converted; nothing has been written. The text names the player and
// the field.
struct ConversionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ConversionResult {
  int teams = 0;
  int players = 0;
  // The check list for the printer: one line per player.
  std::vector<std::string> printLines;
};

// The fields of a delimited text (commas or line ends between fields, a field in double
// quotes may hold commas), each without surrounding blanks.
std::vector<std::string> SplitDelimitedFields(const std::string& text);

// Reads the whole file first and refuses it (ConversionError) when it does not end on a
// whole player, a number field is not a number or does not fit its record field, a team
// has more than 75 players, there are more than 192 teams, or a blocker or defender has no
// games played. Then the file's teams become team numbers 1, 2, ... in their order, each
// built in a cleared slot and saved, and the team directory is saved. FileError when a
// file cannot be written.
ConversionResult ConvertSeasonData(League& program);

}  // namespace tolvane
