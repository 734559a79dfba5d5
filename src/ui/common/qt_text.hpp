#pragma once
// League texts are Windows-1252 bytes; Qt wants Unicode. Every window converts here.

#include <QLabel>
#include <QString>
#include <string>
#include <string_view>

namespace tolvane::ui {

QString FromFileText(std::string_view s);
std::string ToFileText(const QString& s);

// A label for league data (team, player, league and folder names): always plain text, so a
// name that looks like markup is shown as typed.
QLabel* PlainLabel(const QString& text, QWidget* parent);

}  // namespace tolvane::ui
