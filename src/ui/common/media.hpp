#pragma once
// Pictures and sounds. The program carries its own art (the referee's signals, the coin,
// the window icon, ...) compiled in, and ships a set of files (share/tolvane) it installs
// into the program folder when they are missing: the field pictures, end zones and logos in
// TeamLogos and the play-by-play sounds. Pictures are read by their content, whatever their
// name says.

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <filesystem>

namespace tolvane::ui {

// A logo or end-zone file counts only above 50 bytes, a field picture above 250; a missing
// file counts as 0 bytes.
inline constexpr std::uintmax_t kLogoMinimumBytes = 50;
inline constexpr std::uintmax_t kFieldMinimumBytes = 250;

// One of the program's own pictures by name ("coin", "signal-holding", "menu-logo", ...);
// a null pixmap for an unknown name.
QPixmap ArtPicture(const QString& name);
QStringList ArtNames();

// The shipped pictures and sounds, relative to the program folder
// ("TeamLogos/QVFGrassfield.JPG", "QVF tackle 1.wav", ...): every file of the shipped
// files' folder but the stadium table, which the engine installs.
QStringList ShippedMediaFiles();
// Copies every shipped file missing from the program folder; an existing file (the user's
// own picture or sound) is left alone. Returns the files that could not be written (every
// one when the shipped files' folder is missing).
QStringList InstallShippedMedia(const std::filesystem::path& programFolder);

// Length of a file in bytes; 0 when it is missing.
std::uintmax_t PictureFileLength(const std::filesystem::path& file);
// The picture in a file longer than `minimumBytes`, read by its content; null otherwise.
QPixmap LoadPictureFile(const std::filesystem::path& file, std::uintmax_t minimumBytes);
// A team logo, or the placeholder when the file is too short or cannot be read.
QPixmap LoadLogo(const std::filesystem::path& file);

}  // namespace tolvane::ui
