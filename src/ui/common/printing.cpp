/*
 * Draws report lines one below the other on a paged device and breaks pages by measured line
 * height. Plain lines are first given default emphasis, so one routine draws both kinds.
 * ChoosePrinter gets a printer from the print module and passes it to the caller's function when
 * the dialog reports a choice.
 */
#include "ui/common/printing.hpp"

#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>

#include "platform/print/printer_service.hpp"
#include "platform/program_module.hpp"

#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

constexpr double kLinePoints = 10;
constexpr double kTitlePoints = 14;

// The font is tied to the printer, so its points are measured at the printer's resolution. A title
// is bold even when its emphasis does not ask for it.
QFont PrinterFont(const LineEmphasis& emphasis, QPaintDevice* device) {
  QFont font = CourierNewFont(emphasis.title ? kTitlePoints : kLinePoints, emphasis.bold || emphasis.title);
  font.setUnderline(emphasis.underline);
  return QFont(font, device);
}

}  // namespace

bool PrintStyledDocuments(QPagedPaintDevice& printer, const std::vector<PrintDocument>& documents) {
  if (documents.empty()) return true;
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = printer.pageLayout().paintRectPixels(PrinterResolution(printer));
  bool first = true;
  for (const PrintDocument& document : documents) {
    // painter.begin has already opened the first page. A document without lines still takes a
    // page.
    if (!first && !printer.newPage()) return false;
    first = false;
    int top = 0;  // where the next line starts
    for (const PrintedLine& line : document) {
      painter.setFont(PrinterFont(line.emphasis, painter.device()));
      const QFontMetrics metrics = painter.fontMetrics();
      // The height is tested, not the spacing: on a page 1000 high, with height 45 and spacing 50,
      // the line at 950 fits (995) and the next moves on.
      if (top > 0 && top + metrics.height() > page.height()) {
        if (!printer.newPage()) return false;
        top = 0;
      }
      // drawText takes the baseline, hence the ascent.
      painter.drawText(0, top + metrics.ascent(), FromFileText(line.text));
      top += metrics.lineSpacing();
    }
  }
  return painter.end();
}

bool PrintDocuments(QPagedPaintDevice& printer, const std::vector<std::vector<std::string>>& documents) {
  std::vector<PrintDocument> plain;
  for (const std::vector<std::string>& lines : documents) {
    PrintDocument& document = plain.emplace_back();
    for (const std::string& line : lines) document.push_back({line, {}});
  }
  return PrintStyledDocuments(printer, plain);
}

bool PrintLines(QPagedPaintDevice& printer, const std::vector<std::string>& lines) { return PrintDocuments(printer, {lines}); }

int PrinterResolution(const QPagedPaintDevice& printer) { return printer.logicalDpiY(); }

PrinterService* Printers(std::string& problem) {
  const ModuleService<PrinterService> module = OpenModuleService<PrinterService>(kPrintModule, kPrintModuleEntry);
  if (module.service == nullptr) problem = "Printing is not available: " + module.problem + ".";
  return module.service;
}

std::string ChoosePrinter(const QString& title, QWidget* parent, std::function<void(QPagedPaintDevice& printer)> print) {
  std::string problem;
  PrinterService* printers = Printers(problem);
  if (printers == nullptr) return problem;
  // The printer lives as long as the dialog's answer: the dialog's connection keeps it until
  // the dialog is gone.
  std::shared_ptr<QPagedPaintDevice> printer = printers->NewPrinter();
  // Taken before the lambda moves the pointer away: arguments have no fixed order of evaluation,
  // so *printer in the call itself could meet a null pointer.
  QPagedPaintDevice& chosen = *printer;
  printers->OpenPrintDialog(chosen, title, parent, [printer = std::move(printer), print = std::move(print)] {
    if (print) print(*printer);
  });
  return {};
}

}  // namespace tolvane::ui
