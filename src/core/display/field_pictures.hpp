#pragma once
// Which pictures the field shows: the horizontal field for the day's ground (grass, mud,
// snow, or the home team's own pictures) and the home team's end zones. A picture file
// counts only above a minimum length, a missing one as 0 bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/data/state.hpp"

namespace tolvane::display {

inline constexpr std::uintmax_t kFieldPictureMinimum = 250;
inline constexpr std::uintmax_t kEndZoneMinimum = 50;

// The field picture's name: the built-in dry, rain or snow picture, or the home team's own
// name for that ground when it has one; snow wins over rain.
std::string FieldPictureName(const TeamMiscRecord& home, int rainLevel, int snowLevel);

// A field picture is shown when its name is longer than 7 characters, ends in ".BMP",
// ".JPG", "JPEG" or ".GIF" in any case, and its file is longer than 250 bytes.
bool FieldPictureUsable(const std::string& name, std::uintmax_t fileLength);

// The field picture of the game in the logo folder, or an empty path when none is usable
// (the field then keeps the picture it had).
std::filesystem::path ChooseFieldPicture(const Game& state, const std::filesystem::path& logoFolder);

// The home team's end zone of the vertical view, and its left and right end zones of the
// horizontal view; an empty path where there is none to show.
std::filesystem::path VerticalEndZonePicture(const Game& state, const std::filesystem::path& logoFolder);
std::array<std::filesystem::path, 2> HorizontalEndZonePictures(const Game& state, const std::filesystem::path& logoFolder);

}  // namespace tolvane::display
