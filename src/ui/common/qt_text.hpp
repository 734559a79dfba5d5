#pragma once
// League texts are Windows-1252 bytes; Qt wants Unicode. Every window converts here.

#include <QString>
#include <string>
#include <string_view>

namespace tolvane::ui {

QString FromFileText(std::string_view s);
std::string ToFileText(const QString& s);

}  // namespace tolvane::ui
