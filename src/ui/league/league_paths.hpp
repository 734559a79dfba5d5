#pragma once
// Folder paths between the league windows and the engine: the system's own file names,
// shown and typed as Unicode.

#include <QDir>
#include <QString>
#include <filesystem>

namespace tolvane::ui {

inline QString PathText(const std::filesystem::path& path) {
  return QDir::toNativeSeparators(QString::fromStdString(path.string()));
}
inline std::filesystem::path TextPath(const QString& text) {
  return std::filesystem::path(QDir::fromNativeSeparators(text).toStdString());
}

}  // namespace tolvane::ui
