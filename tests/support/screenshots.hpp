#pragma once
// Window tests save a picture of each window in a known state, for a look at it:
// <build folder>/screenshots/<name>.png.
#include <QDir>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace tolvane::test {

inline QString ScreenshotFolder() {
#ifdef TOLVANE_SCREENSHOT_DIR
  return QStringLiteral(TOLVANE_SCREENSHOT_DIR);
#else
  return QDir::currentPath() + "/screenshots";
#endif
}

// Lays the window out at its current size, then saves what it shows.
inline bool SaveScreenshot(QWidget& window, const QString& name) {
  QDir().mkpath(ScreenshotFolder());
  QCoreApplication::processEvents();
  return window.grab().save(ScreenshotFolder() + "/" + name + ".png");
}

}  // namespace tolvane::test
