/*
 * Moves a team between its slot records and the editor's form, and looks after the names of its
 * pictures. OpenTeamEditor first repairs or resets the records and then fills the form;
 * SaveTeamEditor cuts the form's values to what the records can hold and writes the league's city
 * list. The picture functions go through PictureName, which picks the field of the record that
 * belongs to a picture. Picture files are looked up only for the list and the previews, as the
 * record holds just a name.
 */
#include "core/teams/team_editor.hpp"

#include <algorithm>
#include <system_error>

#include "core/data/directory.hpp"
#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_repairs.hpp"
#include "core/data/team_password.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Given to a team whose stored base year is 0.
constexpr Integer kUnsetBaseYear = 2005;
constexpr Long kBlack = 0;
constexpr Long kWhiteColour = 0xFFFFFF;

// A box's text as its field keeps it: cut to the field's width.
std::string CutToField(const std::string& text, std::size_t width) { return text.substr(0, std::min(text.size(), width)); }

// The form knows three kinds, so any other is shown as Pro. Saving passes through here too, which
// makes such a team Pro in its record.
TeamType KindShown(TeamType kind) {
  return kind == TeamType::Draft || kind == TeamType::College ? kind : TeamType::Pro;
}

bool EndsInFieldPictureType(const std::string& name) {
  // At least two characters must stand before a three-letter ending: "ab.bmp" passes and "a.bmp"
  // does not. Only the last four characters are compared, which is why JPEG is listed without its
  // dot.
  if (name.size() < 6) return false;
  const std::string ending = UpperCase(name.substr(name.size() - 4));
  return ending == ".BMP" || ending == ".GIF" || ending == ".JPG" || ending == "JPEG";
}

}  // namespace

std::vector<std::string> ParkEntries(const League& league) {
  std::vector<std::string> entries;
  const auto& parks = league.league.Stadiums;
  // Bounded by the array as well as by the stored count, so a count larger than the array does not
  // read past it.
  for (int k = 1; k <= league.league.StadiumCount && k <= parks.size(); ++k) {
    std::string name = TrimRight(parks[k].StadiumName);
    if (Trim(name).empty()) name = "Noname";
    entries.push_back(name + ", " + TrimRight(parks[k].Location));
  }
  // A blank entry closes the list, so the number of parks is the list's size less one.
  entries.emplace_back();
  return entries;
}

TeamEditorForm OpenTeamEditor(League& league, Game& game, int slot, TeamEditorMode mode) {
  SlotState& ts = game.teamSlots;
  // These are references into the slot, so the resets and repairs below take effect at once, even
  // if the form is never saved.
  TeamRecord& team = ts.SlotTeams[slot];
  TeamMiscRecord& misc = ts.TeamMiscs[slot];
  if (mode == TeamEditorMode::Create) {
    // Nothing of the team the slot held before: not its season, statistics, standings or
    // password. Its coach program stays, for the new team to start from.
    team = SettledTeamRecord();
    misc = SettledTeamMiscRecord();
    misc.LogoFile.clear();
    misc.HomeForeColor = kBlack;
    misc.RoadForeColor = kBlack;
    misc.HomeBackColor = kWhiteColour;
    misc.RoadBackColor = kWhiteColour;
    CoachProgramRecord& program = ts.CoachPrograms[slot];
    ClearTeamPassword(program);
  }
  if (team.BaseYear == 0) team.BaseYear = kUnsetBaseYear;
  // Zero or a value above the scale is replaced by a middle one: 3 on a scale to 5, and 5 on a
  // scale to 10 for the schedule.
  if (team.PenaltyRating == 0 || team.PenaltyRating > 5) team.PenaltyRating = 3;
  if (team.ScheduleStrength == 0 || team.ScheduleStrength > 10) team.ScheduleStrength = 5;
  if (team.ParkNumber < 1) team.ParkNumber = 1;

  TeamEditorForm f;
  f.PenaltyRating = team.PenaltyRating;
  f.ScheduleStrength = team.ScheduleStrength;
  const int entries = static_cast<int>(ParkEntries(league).size());
  // Park numbers count from 1 and the list from 0. With 30 parks the list has 31 entries, so park
  // 30 gives index 29 and park 31 falls back to 0.
  f.ParkIndex = team.ParkNumber <= entries - 1 ? team.ParkNumber - 1 : 0;
  // A new team gets only these texts. The ratings and park above are set for both modes, and the
  // remaining form fields keep their initial values.
  if (mode == TeamEditorMode::Create) {
    f.City = "Anycity";
    f.Nickname = "Team";
    f.Abbreviation = "Xx";
    f.BaseYear = "2000";
    f.Kind = TeamType::Pro;
    return f;
  }
  f.Kind = KindShown(team.TeamKind);
  f.City = TrimRight(team.City);
  f.Nickname = TrimRight(team.Nickname);
  f.Abbreviation = TrimRight(team.Abbreviation);
  f.BaseYear = std::to_string(team.BaseYear);
  f.CoachName = TrimRight(team.CoachName);
  f.Address = TrimRight(team.ContactAddress);
  f.ContactCity = TrimRight(team.ContactCity);
  f.State = TrimRight(team.ContactState);
  f.Zip = team.ContactZip;
  f.Phone = TrimRight(team.ContactPhone);
  f.Email = TrimRight(team.ContactEmail);
  return f;
}

bool SaveTeamEditor(League& league, Game& game, int slot, int teamNumber, TeamEditorMode mode,
                    const TeamEditorForm& form) {
  // Comes before any change, so when the league cannot be held the records stay as they were.
  if (!HoldLeague(league, league.setup.LeagueFolder)) return false;
  SlotState& ts = game.teamSlots;
  TeamRecord& team = ts.SlotTeams[slot];

  // 1.
  team.ContactValid = 1;
  // Clamped before the cast, since a Byte would turn a negative or large number into some other
  // value.
  team.PenaltyRating = static_cast<Byte>(std::clamp(form.PenaltyRating, 1, 5));
  team.ScheduleStrength = static_cast<Byte>(std::clamp(form.ScheduleStrength, 1, 10));
  // A negative index means no park is chosen and keeps the stored one.
  if (form.ParkIndex >= 0) team.ParkNumber = static_cast<Integer>(form.ParkIndex + 1);

  // 2.
  team.City = CutToField(Trim(form.City).empty() ? std::string("Noname") : form.City, 15);
  team.Nickname = CutToField(form.Nickname, 15);
  team.Abbreviation = CutToField(form.Abbreviation, 3);
  team.CoachName = CutToField(form.CoachName, 20);
  team.ContactAddress = CutToField(form.Address, 30);
  team.ContactCity = CutToField(form.ContactCity, 20);
  team.ContactState = CutToField(form.State, 2);
  team.ContactZip = CutToField(form.Zip, 5);
  team.ContactPhone = CutToField(form.Phone, 12);
  team.ContactEmail = CutToField(form.Email, 30);
  team.TeamKind = KindShown(form.Kind);

  // 3. A year out of range is ignored, without a word.
  const double year = LeadingNumber(form.BaseYear);
  // The range is tested on the number as read, before it is rounded to a whole year.
  if (year >= kFirstBaseYear && year <= kLastBaseYear) {
    const auto chosen = static_cast<Integer>(RoundHalfEven(year));
    // Must be taken before the new year is stored, or the two would always be equal.
    const bool changed = chosen != team.BaseYear;
    team.BaseYear = chosen;
    if (changed && mode == TeamEditorMode::Edit &&
        league.messages->AskYesNo(kBaseYearQuestion, kBaseYearQuestion, false)) {
      // The season year is kept in a Byte as the distance from 1850, so 1985 is stored as 135.
      // Every entry of the slot's table is set, used or not.
      for (int p = 1; p <= kMaxPlayers; ++p)
        ts.PlayerStats(StatKind::RealLife, slot, p).SeasonYear = static_cast<Byte>(chosen - 1850);
    }
  }

  // 4. - 5.
  FileTransaction saving;
  league.league.TeamCities[teamNumber] = TrimRight(team.City);
  // Only a new team is written here. The player count and team number are set first, so that it is
  // saved without players and under its own number. In edit mode the changes stay in the slot's
  // records.
  if (mode == TeamEditorMode::Create) {
    ts.PlayerCounts[slot] = 0;
    ts.SlotTeamNumbers[slot] = teamNumber;
    SaveTeam(league, game, slot, teamNumber);
  }
  SaveCities(league);
  saving.Commit();
  return true;
}

// ---- pictures ---------------------------------------------------------------------------

std::string& PictureName(TeamMiscRecord& misc, TeamPicture picture) {
  // Returns a reference into `misc`, so callers can assign or clear the name through it. The
  // vertical end zone leaves the switch and is served by the last line, which also gives the
  // function a result for any other value.
  switch (picture) {
    case TeamPicture::Logo: return misc.LogoFile;
    case TeamPicture::LeftEndZone: return misc.EndZoneFiles[1];
    case TeamPicture::RightEndZone: return misc.EndZoneFiles[2];
    case TeamPicture::DryField: return misc.FieldFiles[1];
    case TeamPicture::RainField: return misc.FieldFiles[2];
    case TeamPicture::SnowField: return misc.FieldFiles[3];
    case TeamPicture::VerticalEndZone: break;
  }
  return misc.VerticalEndZoneFile;
}

const std::string& PictureName(const TeamMiscRecord& misc, TeamPicture picture) {
  // The cast lets both versions share one switch; the other one only selects a field and changes
  // nothing.
  return PictureName(const_cast<TeamMiscRecord&>(misc), picture);
}

bool IsFieldPicture(TeamPicture picture) {
  return picture == TeamPicture::DryField || picture == TeamPicture::RainField || picture == TeamPicture::SnowField;
}

const char* HighlightRefusal(TeamPicture picture) {
  return IsFieldPicture(picture) ? "You must highlight a field image!" : "You must highlight an image!";
}

std::vector<std::string> TeamPictureFiles(const std::filesystem::path& logoFolder) {
  std::vector<std::string> files;
  std::error_code ec;
  // Errors go into `ec` instead of being thrown, so a folder that is missing or cannot be read
  // gives an empty list.
  for (std::filesystem::directory_iterator it(logoFolder, ec), end; !ec && it != end; it.increment(ec)) {
    // An entry whose type cannot be read is skipped, and the loop goes on because a successful
    // increment clears `ec` again.
    if (!it->is_regular_file(ec)) continue;
    const std::string name = it->path().filename().string();
    const std::string upper = UpperCase(name);
    if (upper.find(".JPG") != std::string::npos || upper.find(".BMP") != std::string::npos ||
        upper.find(".GIF") != std::string::npos)
      files.push_back(name);
  }
  // Upper and lower case sort together. Names that differ only in case are then compared exactly,
  // so their order does not depend on how the folder was read.
  std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = UpperCase(a), ub = UpperCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return files;
}

bool UsePicture(TeamMiscRecord& misc, TeamPicture picture, const std::string& fileName) {
  // A refused name leaves the stored one untouched.
  if (!IsBareFileName(fileName)) return false;
  PictureName(misc, picture) = fileName;
  return true;
}

void DeletePicture(TeamMiscRecord& misc, TeamPicture picture) { PictureName(misc, picture).clear(); }

// An empty path means there is nothing to show. The name is tested before the search and the found
// path after it, and a file no longer than the minimum length counts as no picture.
std::filesystem::path PicturePreviewFile(const std::filesystem::path& folder, const std::string& name) {
  const std::string bare = TrimRight(name);
  if (!IsBareFileName(bare)) return {};
  const std::filesystem::path file = FindFile(folder, bare);
  if (!LiesInsideFolder(folder, file) || FileLength(file) <= kTeamPictureMinimum) return {};
  return file;
}

std::vector<std::filesystem::path> StoredPicturePreviews(const League& league, const TeamMiscRecord& misc,
                                                         TeamPicture picture) {
  const std::string name = TrimRight(PictureName(misc, picture));
  std::vector<std::filesystem::path> files;
  if (Trim(name).empty()) return files;
  // A field picture needs a known ending before it is looked for; logos and end zones are not held
  // to this.
  if (IsFieldPicture(picture) && !EndsInFieldPictureType(name)) return files;
  // A logo may give two files, the one in the league's own folder first and then the one in the
  // logo folder. Other pictures give one at most.
  if (picture == TeamPicture::Logo)
    if (auto own = PicturePreviewFile(league.setup.LeagueFolder, name); !own.empty()) files.push_back(own);
  if (auto shipped = PicturePreviewFile(league.setup.LogoFolder, name); !shipped.empty()) files.push_back(shipped);
  return files;
}

}  // namespace tolvane
