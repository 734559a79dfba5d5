#include "ui/common/printing.hpp"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

bool PrintDocuments(QPrinter& printer, const std::vector<std::vector<std::string>>& documents) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QFont font = CourierNewFont(10);
  painter.setFont(QFont(font, painter.device()));
  const QFontMetrics metrics = painter.fontMetrics();
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const int lineHeight = metrics.lineSpacing();
  bool first = true;
  for (const std::vector<std::string>& lines : documents) {
    if (!first && !printer.newPage()) return false;
    first = false;
    int y = metrics.ascent();
    for (const std::string& line : lines) {
      if (y + metrics.descent() > page.height()) {
        if (!printer.newPage()) return false;
        y = metrics.ascent();
      }
      painter.drawText(0, y, FromFileText(line));
      y += lineHeight;
    }
  }
  return painter.end();
}

bool PrintLines(QPrinter& printer, const std::vector<std::string>& lines) { return PrintDocuments(printer, {lines}); }

bool ChoosePrinter(QPrinter& printer, const QString& title, QWidget* parent) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(title);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace tolvane::ui
