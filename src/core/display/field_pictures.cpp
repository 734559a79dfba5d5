/*
 * Finds the picture files for the field and for the end zones of team slot 2, the home team. A
 * name is trimmed, looked up only when it is a bare file name, and its file measured before a path
 * is returned. An empty path means that one of these tests failed, so callers need no other error
 * sign.
 */
#include "core/display/field_pictures.hpp"

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"

namespace tolvane::display {

namespace {

// The picture `name` of `folder`; none unless it is one bare file name, so a name a team
// file brings from elsewhere never leads out of the folder.
std::filesystem::path PictureIn(const std::filesystem::path& folder, const std::string& name) {
  if (!IsBareFileName(name)) return {};
  return FindFile(folder, name);
}

std::uintmax_t LengthIn(const std::filesystem::path& folder, const std::string& name) {
  const std::filesystem::path file = PictureIn(folder, name);
  return file.empty() ? 0 : FileLength(file);
}

}  // namespace

std::string FieldPictureName(const TeamMiscRecord& home, int rainLevel, int snowLevel) {
  auto own = [&](int k, const char* builtIn) {
    const std::string name = Trim(home.FieldFiles[k]);
    return name.empty() ? std::string(builtIn) : name;
  };
  // Later conditions overwrite earlier ones: with rain level 1 and snow level 2 the name from
  // entry 3 is returned.
  std::string name = own(1, "QVFGrassfield.JPG");
  if (rainLevel > 0) name = own(2, "QVFmudfield.JPG");
  if (snowLevel > 0) name = own(3, "QVFsnowfield.JPG");
  return name;
}

bool FieldPictureUsable(const std::string& name, std::uintmax_t fileLength) {
  const std::string trimmed = Trim(name);
  // This test must come before the ending is cut off, since a text under four characters would
  // make the start position wrap around. "a.jpg" has 5 characters and fails here although its
  // ending is allowed.
  if (trimmed.size() <= 7) return false;
  const std::string ending = UpperCase(trimmed.substr(trimmed.size() - 4));
  if (ending != ".BMP" && ending != ".JPG" && ending != "JPEG" && ending != ".GIF") return false;
  return fileLength > kFieldPictureMinimum;
}

std::filesystem::path ChooseFieldPicture(const Game& state, const std::filesystem::path& logoFolder) {
  const std::string name =
      FieldPictureName(state.teamSlots.TeamMiscs[2], state.weather.RainLevel, state.weather.SnowLevel);
  const std::filesystem::path& folder = logoFolder;
  if (!FieldPictureUsable(name, LengthIn(folder, Trim(name)))) return {};
  return PictureIn(folder, Trim(name));
}

std::filesystem::path VerticalEndZonePicture(const Game& state, const std::filesystem::path& logoFolder) {
  const std::string name = Trim(state.teamSlots.TeamMiscs[2].VerticalEndZoneFile);
  if (LengthIn(logoFolder, name) <= kEndZoneMinimum) return {};
  return PictureIn(logoFolder, name);
}

std::array<std::filesystem::path, 2> HorizontalEndZonePictures(const Game& state, const std::filesystem::path& logoFolder) {
  std::array<std::filesystem::path, 2> pictures;
  for (int k = 1; k <= 2; ++k) {
    const std::string name = Trim(state.teamSlots.TeamMiscs[2].EndZoneFiles[k]);
    // A side that fails keeps its empty path while the other is still filled, so one picture alone
    // is a possible result.
    if (name.size() <= 6 || LengthIn(logoFolder, name) <= kEndZoneMinimum) continue;
    pictures[static_cast<std::size_t>(k - 1)] = PictureIn(logoFolder, name);
  }
  return pictures;
}

}  // namespace tolvane::display
