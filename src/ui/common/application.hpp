#pragma once
// What every run of the desktop program sets up once: high-DPI scaling that follows the
// screen exactly, the metric-compatible fonts, the window icon, and the shipped pictures
// and sounds in the program folder.

#include <QStringList>
#include <filesystem>

namespace tolvane::ui {

// Before the QApplication exists.
void PrepareScreenScaling();
// After it exists. Returns the shipped files that could not be installed.
QStringList PrepareApplication(const std::filesystem::path& programFolder);

}  // namespace tolvane::ui
