#pragma once
// What the league-network windows (address book, live reports, internet settings) share:
// their text boxes, the two preference fields all three edit, and saving the preferences.

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <exception>
#include <string>

#include "core/data/setup.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

inline QLineEdit* NetworkLineEdit(const char* name, const QString& accessible, QWidget* parent) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessible);
  return box;
}

// A text that came from a league file or the network, with its control characters shown
// as blanks.
inline QString ShownText(const std::string& text) {
  QString shown = FromFileText(text);
  for (QChar& c : shown)
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  return shown;
}

// The user's screen name and own address, as every window that edits them stores them:
// trimmed, in the preferences in memory (saved with the next SaveSetup).
inline void StoreScreenName(League& state, const QString& text) {
  state.setup.Settings.ScreenName = Trim(ToFileText(text));
}
inline void StoreOwnAddress(League& state, const QString& text) {
  state.setup.Settings.OwnAddress = Trim(ToFileText(text));
}

// SaveSetup, telling the user when the preferences cannot be written.
inline bool SavePreferences(League& state) {
  try {
    SaveSetup(state);
    return true;
  } catch (const std::exception& e) {
    state.messages->MessageBox(std::string("The preferences were not saved:\n") + e.what(), "Preferences",
                               MessageIcon::Exclamation);
    return false;
  }
}

// A window's first size, kept inside the screen it opens on.
inline void FitToScreen(QWidget* window, QSize wanted) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QSize room = screen->availableSize();
    wanted = wanted.boundedTo(QSize(std::max(320, room.width() - 40), std::max(240, room.height() - 60)));
  }
  window->resize(wanted);
}

}  // namespace tolvane::ui
