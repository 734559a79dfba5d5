#pragma once
// File names built from league data (team names and abbreviations, scores): the game's
// autosave, its film, the statistician's game file and archive. Whatever a league file
// holds, such a name stays one plain file inside its folder. Names stored in league files
// (pictures of a team or a player) are used only when they are bare file names.

#include <filesystem>
#include <string>
#include <string_view>

namespace tolvane {

namespace fs = std::filesystem;

// The longest file name built from league data, in bytes, its extension included.
inline constexpr std::size_t kMaxBuiltFileName = 120;

// A team code or name made safe as part of a file name: path separators, drive colons,
// the other characters Windows refuses in names and control characters become "_".
std::string SafeFileNamePart(const std::string& code);

// A whole built file name made safe: every character as in SafeFileNamePart; leading dots
// and blanks become "_" (no hidden file, no "." or ".."); a device name of Windows (CON,
// PRN, AUX, NUL, COM1..COM9, LPT1..LPT9, with or without an extension) gets a leading "_";
// a name longer than kMaxBuiltFileName is shortened before its extension. Never empty.
std::string SafeFileName(std::string_view name);

// True when a file name stored in a league file (a logo, an end zone, a field picture, a
// player's photo) is one bare file name: not empty, no path separator ("/" or "\\"), no
// drive or stream colon, no control character, and neither "." nor "..". Anything else is
// no picture: a league file exchanged with other users must not lead out of its folder.
bool IsBareFileName(std::string_view name);

// True when `path` names an entry directly or deeper inside `folder` (compared after
// resolving ".", ".." and symbolic links of the parts that exist).
bool LiesInsideFolder(const fs::path& folder, const fs::path& path);

// The file of `folder` named `name` (found without regard to case), for a write, a zip or
// a delete: throws FileError unless `name` is one plain name that stays inside `folder`.
fs::path FileInsideFolder(const fs::path& folder, std::string_view name);

}  // namespace tolvane
