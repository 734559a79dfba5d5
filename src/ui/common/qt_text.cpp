#include "ui/common/qt_text.hpp"

#include "core/data/text.hpp"

namespace tolvane::ui {

QString FromFileText(std::string_view s) { return QString::fromStdString(Cp1252ToUtf8(s)); }

std::string ToFileText(const QString& s) { return Utf8ToCp1252(s.toStdString()); }

QStringList FromFileTexts(const std::vector<std::string>& lines) {
  QStringList list;
  list.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) list << FromFileText(line);
  return list;
}

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QString PlainToolTip(const QString& text) {
  if (text.isEmpty()) return text;
  // Escaped and wrapped, the tip is markup that shows exactly the text, line breaks kept.
  return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

void SetPlainToolTip(QWidget* widget, const QString& text) {
  widget->setToolTip(PlainToolTip(text));
  // Assistive tools read the description in the tip's place: the words, not the markup.
  widget->setAccessibleDescription(text);
}

}  // namespace tolvane::ui
