#pragma once
// Printed lines on the system printer (or a PDF file in tests): Courier New, 10 points for
// ordinary lines and 14 for titles, bold and underline as each line asks, a new page when
// the page is full, and each document of a multi-document print-out on pages of its own.
// The system's printers and print dialog come from the print module, opened at the first
// print; the lines are drawn on any paged device.

#include <functional>
#include <string>
#include <vector>

#include "core/reports/report_printing.hpp"

class QPagedPaintDevice;
class QString;
class QWidget;

namespace tolvane {
class PrinterService;
}

namespace tolvane::ui {

// Each document starts on a new page. Nothing at all is printed (no page is started) when
// there is no document. False when the printer cannot print.
bool PrintStyledDocuments(QPagedPaintDevice& printer, const std::vector<PrintDocument>& documents);
// Plain lines, 10 points.
bool PrintLines(QPagedPaintDevice& printer, const std::vector<std::string>& lines);
bool PrintDocuments(QPagedPaintDevice& printer, const std::vector<std::vector<std::string>>& documents);
// The dots per inch of a printer's page.
int PrinterResolution(const QPagedPaintDevice& printer);
// The print module's service; null, with `problem` set to the sentence to tell the user,
// when the module cannot be opened.
PrinterService* Printers(std::string& problem);
// Opens the system print dialog titled `title`, modal to `parent` alone, and returns at
// once: `print` runs with the printer chosen once the user chooses to print, and not at
// all when he cancels. Empty when the dialog opened, else the sentence to tell the user.
[[nodiscard]] std::string ChoosePrinter(const QString& title, QWidget* parent,
                                        std::function<void(QPagedPaintDevice& printer)> print);

}  // namespace tolvane::ui
