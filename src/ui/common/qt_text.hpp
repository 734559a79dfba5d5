#pragma once
// League texts are Windows-1252 bytes; Qt wants Unicode. Every window converts here.
// Texts that show league data (team, player, league and folder names) are always plain
// text, so a name that looks like markup is shown as typed.

#include <QLabel>
#include <QString>
#include <QStringList>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::ui {

QString FromFileText(std::string_view s);
std::string ToFileText(const QString& s);
// Lines of league text for a list.
QStringList FromFileTexts(const std::vector<std::string>& lines);

// A label for league data: always plain text.
QLabel* PlainLabel(const QString& text, QWidget* parent);

// A tool tip shown as typed: Qt would take a tip that looks like markup for rich text.
QString PlainToolTip(const QString& text);
void SetPlainToolTip(QWidget* widget, const QString& text);

}  // namespace tolvane::ui
