/*
 * Supplies pictures and sounds from two places: art compiled into the program under :/art/, and
 * files in the program folder. InstallShippedMedia fills gaps in that folder from the list
 * ShippedMediaFiles makes. Picture files are checked for length before they are decoded, and
 * LoadLogo falls back on the compiled art.
 */
#include "ui/common/media.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <system_error>

#include "core/data/startup.hpp"

namespace tolvane::ui {

namespace fs = std::filesystem;

namespace {
const QString kArt = QStringLiteral(":/art/");
// The shipped files' folder holds the stadium table beside the pictures and sounds.
const QString kShippedParks = QStringLiteral("FBPARKS");
}  // namespace

QPixmap ArtPicture(const QString& name) {
  QPixmap picture;
  picture.load(kArt + name + ".png", "PNG");
  return picture;
}

QStringList ArtNames() {
  QStringList names;
  // Drops the four characters of ".png", so "coin.png" is listed as "coin", the form ArtPicture
  // takes.
  for (const QString& file : QDir(kArt).entryList(QDir::Files, QDir::Name)) names << file.chopped(4);
  return names;
}

QStringList ShippedMediaFiles() {
  const QDir shipped(QString::fromStdString(ShippedFilesFolder().string()));
  QStringList files;
  QDirIterator it(shipped.path(), QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString name = shipped.relativeFilePath(it.next());
    // Compares the relative path, so only a file of this name at the top level is left out.
    if (name != kShippedParks) files << name;
  }
  files.sort();
  return files;
}

QStringList InstallShippedMedia(const fs::path& programFolder) {
  const QString shipped = QString::fromStdString(ShippedFilesFolder().string()) + "/";
  const QStringList names = ShippedMediaFiles();
  // With nothing to copy, the folder's own path is returned, so the caller still sees a failure.
  if (names.isEmpty()) return {shipped};
  QStringList failed;
  for (const QString& name : names) {
    const fs::path target = programFolder / fs::path(name.toStdString());
    std::error_code ec;
    if (fs::exists(target, ec)) continue;
    // QFile::copy does not create folders. An error here is not checked, as the copy then fails
    // and is recorded.
    fs::create_directories(target.parent_path(), ec);
    const QString to = QString::fromStdString(target.string());
    if (!QFile::copy(shipped + name, to)) {
      failed << name;
      continue;
    }
    // Copies of installed files may be read-only; the user may replace them.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return failed;
}

std::uintmax_t PictureFileLength(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(file, ec);
  // On an error file_size returns the largest possible value, which would pass any minimum.
  return ec ? 0 : length;
}

QPixmap LoadPictureFile(const fs::path& file, std::uintmax_t minimumBytes) {
  // The limit itself is too short: with 50, a file of 50 bytes gives a null picture and one of 51
  // is read.
  if (PictureFileLength(file) <= minimumBytes) return {};
  QImageReader reader(QString::fromStdString(file.string()));
  reader.setDecideFormatFromContent(true);
  return QPixmap::fromImage(reader.read());
}

QPixmap LoadLogo(const fs::path& file) {
  QPixmap logo = LoadPictureFile(file, kLogoMinimumBytes - 1);  // 50 bytes is enough for a logo
  return logo.isNull() ? ArtPicture("logo-placeholder") : logo;
}

}  // namespace tolvane::ui
