/*
 * Builds a read-only text page with a close button inside a caller's dialog, and joins report
 * lines into the text for such a page. The caller puts the text in; the dialog owns the widgets.
 */
#include "ui/common/report_page.hpp"

#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

QPlainTextEdit* BuildReportPage(QDialog& dialog, const QString& textName, const QString& accessibleName) {
  auto* layout = new QVBoxLayout(&dialog);
  auto* text = new QPlainTextEdit(&dialog);
  text->setObjectName(textName);
  text->setAccessibleName(accessibleName);
  text->setReadOnly(true);
  text->setLineWrapMode(QPlainTextEdit::NoWrap);
  text->setFont(CourierNewFont(9));
  layout->addWidget(text, 1);
  auto* close = new QPushButton("&Close", &dialog);
  close->setObjectName("CloseCommand");
  close->setAccessibleName("Close");
  // Buttons in a dialog are auto-default otherwise, and Enter could then press this one.
  close->setAutoDefault(false);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QWidget::close);
  layout->addWidget(close, 0, Qt::AlignRight);
  return text;
}

QString ReportLinesText(const std::vector<std::string>& lines) {
  QStringList shown;
  // A blank line stays as an empty row, so the report keeps its line count.
  for (const std::string& line : lines) shown << FromFileText(TrimRight(line));
  return shown.join('\n');
}

}  // namespace tolvane::ui
