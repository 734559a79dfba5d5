/*
 * Prepares the desktop program in two stages, screen scaling before the QApplication is created
 * and fonts, icon and media after it.
 */
#include "ui/common/application.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>

#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"

namespace tolvane::ui {

void PrepareScreenScaling() {
  // A 150 % screen gets 150 %, not a rounded 200 %.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QStringList PrepareApplication(const std::filesystem::path& programFolder) {
  InstallFontSubstitutes();
  // QPixmap needs the application object, hence the second stage.
  QApplication::setWindowIcon(QIcon(ArtPicture("icon")));
  return InstallShippedMedia(programFolder);
}

}  // namespace tolvane::ui
