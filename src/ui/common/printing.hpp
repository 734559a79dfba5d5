#pragma once
// Printed lines on the system printer (or a PDF file in tests): Courier New, 10 points for
// ordinary lines and 14 for titles, bold and underline as each line asks, a new page when
// the page is full, and each document of a multi-document print-out on pages of its own.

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
// The system print dialog titled `title`; true when the user chose to print.
bool ChoosePrinter(QPrinter& printer, const QString& title, QWidget* parent);

}  // namespace tolvane::ui
