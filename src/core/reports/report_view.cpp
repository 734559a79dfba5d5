/*
 * Turns a scroll position into display rows: the page is read line by line from `topLine`, kind
 * switches included, and each position yields one row until the rows are full.
 */
#include "core/reports/report_view.hpp"

#include <algorithm>

#include "core/reports/report_handoff.hpp"

namespace tolvane {

// A height of 7199 gives 7200 * 29 / 7200 = 29; a negative height gives 0.
int ReportLinesPerPage(int heightTwips) {
  // The whole part of (height + 1) / 7200 * 29, in whole numbers.
  return std::max(0, (heightTwips + 1) * 29 / 7200);
}

int ReportOpeningLine(std::string_view kind, int lineCount) {
  return kind == "FINEPRINT" ? std::max(1, lineCount - 20) : 1;
}

std::vector<ReportRow> ReportPage(const std::vector<std::string>& lines, int topLine, int linesPerPage,
                                  std::string& kind) {
  std::vector<ReportRow> rows;
  const int count = static_cast<int>(lines.size());
  auto lineAt = [&](int n) -> std::string_view {
    return n >= 1 && n <= count ? std::string_view(lines[static_cast<std::size_t>(n - 1)]) : std::string_view();
  };
  for (int n = topLine; n <= topLine + linesPerPage; ++n) {
    const std::string_view line = lineAt(n);
    // A page taller than the rows still reads its kind-switch lines to its end.
    if (std::optional<std::string> switched = KindSwitchOf(line)) kind = std::move(*switched);
    if (static_cast<int>(rows.size()) == kReportRows) continue;
    // The row is added before the line is judged, so a hidden line keeps its place as an empty
    // row.
    ReportRow& row = rows.emplace_back();
    if (n < 1 || n > count || IsHiddenReportLine(line)) continue;
    row.emphasis = EmphasisOf(kind, n, line, lineAt(n + 1), ReportMedium::Screen);
    row.caption = " ";
    row.caption += line.substr(0, kReportRowWidth);
    row.caption.resize(1 + kReportRowWidth, ' ');
  }
  return rows;
}

}  // namespace tolvane
