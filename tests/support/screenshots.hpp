#pragma once
// Window tests save a picture of each window in a known state, for a look at it:
// <build folder>/screenshots/<name>.png.
#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QWidget>
#include <QtTest>

namespace tolvane::test {

// The folder named by the environment's TOLVANE_SCREENSHOT_DIR when set (a test run as
// another user, who may not write into the build folder), else the build folder's.
inline QString ScreenshotFolder() {
  if (const QByteArray folder = qgetenv("TOLVANE_SCREENSHOT_DIR"); !folder.isEmpty()) return QString::fromLocal8Bit(folder);
#ifdef TOLVANE_SCREENSHOT_DIR
  return QStringLiteral(TOLVANE_SCREENSHOT_DIR);
#else
  return QDir::currentPath() + "/screenshots";
#endif
}

// Lays the window out at its current size, then saves what it shows.
inline bool SaveScreenshot(QWidget& window, const QString& name) {
  const QString file = ScreenshotFolder() + "/" + name + ".png";
  QDir().mkpath(QFileInfo(file).absolutePath());  // a name may hold a folder of its own
  QCoreApplication::processEvents();
  return window.grab().save(file);
}

}  // namespace tolvane::test
