#pragma once
// The team editor's logic: what its boxes show of a team slot's records, what "Save"
// stores back, a new team's records in create mode, and the team's pictures, chosen from
// the team-logo folder and shown only from there (or, for the logo, from the league
// folder). The colour, picture and delete buttons change the slot's records at once; the
// boxes reach them only through "Save".

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/state.hpp"

namespace tolvane {

enum class TeamEditorMode {
  Edit,    // the team loaded in the slot; its caller saves the team afterwards
  Create,  // a new team at a free number, written by "Save" itself
};

// What the boxes hold. Texts as typed; the park is an entry of ParkEntries (0-based, -1
// when none is selected).
struct TeamEditorForm {
  std::string City;
  std::string Nickname;
  std::string Abbreviation;
  std::string BaseYear;
  TeamType Kind = TeamType::Pro;
  int PenaltyRating = 3;     // 1..5
  int ScheduleStrength = 5;  // 1..10
  std::string CoachName;
  std::string Address;
  std::string ContactCity;
  std::string State;
  std::string Zip;
  std::string Phone;
  std::string Email;
  int ParkIndex = -1;
};

inline constexpr int kFirstBaseYear = 1919;
inline constexpr int kLastBaseYear = 2030;
inline constexpr const char* kBaseYearQuestion = "You are changing the year for this team. Change all players also?";

// One entry per stadium ("Name, Location"; "Noname" for a stadium without a name), then
// one empty entry, which stands for a park number past the table.
std::vector<std::string> ParkEntries(const League& league);

// The editor's activation on slot `slot`: values out of range set right in the records
// (a base year of 0 becomes 2005, a penalty rating outside 1..5 becomes 3, a schedule
// strength outside 1..10 becomes 5). In create mode the slot's team and team-extras
// records become a new team's (no season, statistics or standings; black on white; no
// logo) and its coach program loses its password; the boxes show "Anycity", "Team", "Xx",
// "2000", a "Pro" team and empty coach and contact boxes. Returns what the boxes show.
TeamEditorForm OpenTeamEditor(League& league, Game& game, int slot, TeamEditorMode mode);

// "Save": the boxes into the slot's records (a blank city becomes "Noname"; a base year
// outside 1919..2030 leaves the year as it was; a changed year asks kBaseYearQuestion, and
// "Yes" gives the real-life line of every player entry of the slot that season), the city
// into the directory entry of `team`, and the directory saved. In create mode the slot's
// roster is emptied and the new team written at `team` (its records and an empty roster
// file) in the same commit, without the question (the new team has no players). False
// when the league is another program's (the user has been told); throws FileError.
bool SaveTeamEditor(League& league, Game& game, int slot, int team, TeamEditorMode mode, const TeamEditorForm& form);

// ---- pictures ---------------------------------------------------------------------------

enum class TeamPicture { Logo, LeftEndZone, RightEndZone, DryField, RainField, SnowField, VerticalEndZone };
inline constexpr TeamPicture kTeamPictures[] = {TeamPicture::Logo,      TeamPicture::LeftEndZone,
                                                TeamPicture::RightEndZone, TeamPicture::DryField,
                                                TeamPicture::RainField, TeamPicture::SnowField,
                                                TeamPicture::VerticalEndZone};

// A picture file shows only above this length.
inline constexpr std::uintmax_t kTeamPictureMinimum = 50;

std::string& PictureName(TeamMiscRecord& misc, TeamPicture picture);
const std::string& PictureName(const TeamMiscRecord& misc, TeamPicture picture);
bool IsFieldPicture(TeamPicture picture);
// What "Use Logo" or "Use Field" says when nothing is highlighted in the picture's list.
const char* HighlightRefusal(TeamPicture picture);

// The picture files of the team-logo folder the lists offer: names matching "*.JPG*",
// "*.BMP*" or "*.GIF*" without regard to case, in name order.
std::vector<std::string> TeamPictureFiles(const std::filesystem::path& logoFolder);

// "Use ...": the name of a file chosen from the list stored in the picture's field. A name
// that is not a bare file name is not stored (false).
bool UsePicture(TeamMiscRecord& misc, TeamPicture picture, const std::string& fileName);
// "Delete": the picture's field emptied.
void DeletePicture(TeamMiscRecord& misc, TeamPicture picture);

// The file `name` of `folder` when it may be shown: a bare file name (trailing blanks
// aside) of a file that lies inside the folder and is longer than kTeamPictureMinimum;
// an empty path otherwise.
std::filesystem::path PicturePreviewFile(const std::filesystem::path& folder, const std::string& name);

// The files activation shows the record's picture from, best first: for the logo the
// league folder's file before the team-logo folder's; for a field picture only a name of
// at least 6 characters ending in ".BMP", ".GIF", ".JPG" or "JPEG". Empty when there is
// nothing to show.
std::vector<std::filesystem::path> StoredPicturePreviews(const League& league, const TeamMiscRecord& misc,
                                                         TeamPicture picture);

}  // namespace tolvane
