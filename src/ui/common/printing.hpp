#pragma once
// Printed lines on the system printer (or a PDF file in tests): a fixed-width font, a new
// page when the page is full, and each document of a multi-document print-out on pages
// of its own.

#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace tolvane::ui {

// The lines on `printer`, page after page. False when the printer cannot print.
bool PrintLines(QPrinter& printer, const std::vector<std::string>& lines);
// Each document starts on a new page. False when the printer cannot print.
bool PrintDocuments(QPrinter& printer, const std::vector<std::vector<std::string>>& documents);
// The system print dialog titled `title`; true when the user chose to print.
bool ChoosePrinter(QPrinter& printer, const QString& title, QWidget* parent);

}  // namespace tolvane::ui
