#pragma once
// Printed lines on the system printer (or a PDF file in tests): Courier New, 10 points for
// ordinary lines and 14 for titles, bold and underline as each line asks, a new page when
// the page is full, and each document of a multi-document print-out on pages of its own.

#include <functional>
#include <string>
#include <vector>

#include "core/reports/report_printing.hpp"

class QPrinter;
class QString;
class QWidget;

namespace tolvane::ui {

// Each document starts on a new page. Nothing at all is printed (no page is started) when
// there is no document. False when the printer cannot print.
bool PrintStyledDocuments(QPrinter& printer, const std::vector<PrintDocument>& documents);
// Plain lines, 10 points.
bool PrintLines(QPrinter& printer, const std::vector<std::string>& lines);
bool PrintDocuments(QPrinter& printer, const std::vector<std::vector<std::string>>& documents);
// Opens the system print dialog titled `title`, modal to `parent` alone, and returns at
// once: `print` runs with the printer chosen once the user chooses to print, and not at
// all when he cancels.
void ChoosePrinter(const QString& title, QWidget* parent, std::function<void(QPrinter& printer)> print);

}  // namespace tolvane::ui
