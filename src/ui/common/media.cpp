#include "ui/common/media.hpp"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <system_error>

namespace tolvane::ui {

namespace fs = std::filesystem;

namespace {
const QString kArt = QStringLiteral(":/art/");
const QString kShipped = QStringLiteral(":/shipped/");
}  // namespace

QPixmap ArtPicture(const QString& name) {
  QPixmap picture;
  picture.load(kArt + name + ".png", "PNG");
  return picture;
}

QStringList ArtNames() {
  QStringList names;
  for (const QString& file : QDir(kArt).entryList(QDir::Files, QDir::Name)) names << file.chopped(4);
  return names;
}

QStringList ShippedMediaFiles() {
  QStringList files;
  QDirIterator it(kShipped, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next().mid(kShipped.size());
  files.sort();
  return files;
}

QStringList InstallShippedMedia(const fs::path& programFolder) {
  QStringList failed;
  for (const QString& name : ShippedMediaFiles()) {
    const fs::path target = programFolder / fs::path(name.toStdString());
    std::error_code ec;
    if (fs::exists(target, ec)) continue;
    fs::create_directories(target.parent_path(), ec);
    const QString to = QString::fromStdString(target.string());
    if (!QFile::copy(kShipped + name, to)) {
      failed << name;
      continue;
    }
    // Copies out of the resources are read-only; the user may replace them.
    QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  return failed;
}

std::uintmax_t PictureFileLength(const fs::path& file) {
  std::error_code ec;
  const std::uintmax_t length = fs::file_size(file, ec);
  return ec ? 0 : length;
}

QPixmap LoadPictureFile(const fs::path& file, std::uintmax_t minimumBytes) {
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
