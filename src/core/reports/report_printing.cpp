/*
 * Walks the report once, gathering lines into one open document that a hidden line or the report's
 * last line closes, while `kind` travels by reference so that a switch governs the emphasis of the
 * lines after it.
 */
#include "core/reports/report_printing.hpp"

#include "core/reports/report_handoff.hpp"

namespace tolvane {

std::vector<PrintDocument> ReportPrintDocuments(const std::vector<std::string>& lines, std::string& kind,
                                                std::string_view header, std::string_view footer) {
  constexpr LineEmphasis kPlain;
  constexpr LineEmphasis kBold{.bold = true};
  std::vector<PrintDocument> documents;
  PrintDocument document;
  if (!header.empty()) {
    document.push_back({std::string(header), kBold});
    document.push_back({"", kBold});
  }
  auto endDocument = [&] {
    if (!footer.empty()) {
      document.push_back({"", kBold});
      document.push_back({std::string(footer), kBold});
    }
    documents.push_back(std::move(document));
    // A moved-from vector has no promised content, so it is cleared before it takes the next
    // document's lines.
    document.clear();
  };
  const int count = static_cast<int>(lines.size());
  for (int n = 1; n <= count; ++n) {
    const std::string& line = lines[static_cast<std::size_t>(n - 1)];
    if (std::optional<std::string> switched = KindSwitchOf(line)) kind = std::move(*switched);
    if (IsHiddenReportLine(line)) {
      endDocument();
      continue;
    }
    const std::string_view next = n < count ? std::string_view(lines[static_cast<std::size_t>(n)]) : std::string_view();
    document.push_back({line, EmphasisOf(kind, n, line, next, ReportMedium::Paper)});
    if (n == count) {
      endDocument();
      // The closing blank follows the footer; back() is valid because endDocument has just added a
      // document.
      documents.back().push_back({"", kPlain});
    }
  }
  std::erase_if(documents, [](const PrintDocument& d) { return d.empty(); });
  return documents;
}

}  // namespace tolvane
