#include "ui/common/printing.hpp"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

constexpr double kLinePoints = 10;
constexpr double kTitlePoints = 14;

QFont PrinterFont(const LineEmphasis& emphasis, QPaintDevice* device) {
  QFont font = CourierNewFont(emphasis.title ? kTitlePoints : kLinePoints, emphasis.bold || emphasis.title);
  font.setUnderline(emphasis.underline);
  return QFont(font, device);
}

}  // namespace

bool PrintStyledDocuments(QPrinter& printer, const std::vector<PrintDocument>& documents) {
  if (documents.empty()) return true;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  bool first = true;
  for (const PrintDocument& document : documents) {
    if (!first && !printer.newPage()) return false;
    first = false;
    int top = 0;  // where the next line starts
    for (const PrintedLine& line : document) {
      painter.setFont(PrinterFont(line.emphasis, painter.device()));
      const QFontMetrics metrics = painter.fontMetrics();
      if (top > 0 && top + metrics.height() > page.height()) {
        if (!printer.newPage()) return false;
        top = 0;
      }
      painter.drawText(0, top + metrics.ascent(), FromFileText(line.text));
      top += metrics.lineSpacing();
    }
  }
  return painter.end();
}

bool PrintDocuments(QPrinter& printer, const std::vector<std::vector<std::string>>& documents) {
  std::vector<PrintDocument> plain;
  for (const std::vector<std::string>& lines : documents) {
    PrintDocument& document = plain.emplace_back();
    for (const std::string& line : lines) document.push_back({line, {}});
  }
  return PrintStyledDocuments(printer, plain);
}

bool PrintLines(QPrinter& printer, const std::vector<std::string>& lines) { return PrintDocuments(printer, {lines}); }

void ChoosePrinter(const QString& title, QWidget* parent, std::function<void(QPrinter& printer)> print) {
  // The printer lives as long as the dialog's answer: the connection below keeps it until
  // the dialog is gone.
  auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
  auto* dialog = new QPrintDialog(printer.get(), parent);
  dialog->setWindowTitle(title);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  QObject::connect(dialog, &QDialog::finished, dialog, [printer, print = std::move(print)](int result) {
    if (result == QDialog::Accepted && print) print(*printer);
  });
  dialog->open();
}

}  // namespace tolvane::ui
