#pragma once
// A report on paper, worked out without the printer: the print documents of the loaded
// report with the paper emphasis of each line (a title prints at 14 points, every other
// line at 10), the optional header at the head of the first document and the optional
// footer at the end of each. A line beginning with "." is not printed: it ends the
// document, and the lines after it start a new one (a kind-switch line among them also
// changes the kind from there on).

#include <string>
#include <string_view>
#include <vector>

#include "core/reports/report_emphasis.hpp"

namespace tolvane {

struct PrintedLine {
  std::string text;
  LineEmphasis emphasis;
  bool operator==(const PrintedLine&) const = default;
};
using PrintDocument = std::vector<PrintedLine>;

// The documents to print, in order. `kind` is the report's kind, left at the kind of the last
// kind-switch line. A document with nothing in it is not printed: an empty report prints
// nothing at all, not even its header.
std::vector<PrintDocument> ReportPrintDocuments(const std::vector<std::string>& lines, std::string& kind,
                                                std::string_view header, std::string_view footer);

}  // namespace tolvane
