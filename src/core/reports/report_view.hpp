#pragma once
// The report viewer's page, worked out without the window: how many lines a page holds for
// the window's height, where a report opens, and the text and emphasis of each of the 50
// display rows for the page that starts at a given line.

#include <string>
#include <string_view>
#include <vector>

#include "core/reports/report_emphasis.hpp"

namespace tolvane {

// The viewer's display rows, and the width of a report line in a row: each row shows one
// blank and the line cut or padded to 110 characters.
inline constexpr int kReportRows = 50;
inline constexpr int kReportRowWidth = 110;

// P, the lines a page holds beyond its first: 29 for every 5 inches (7,200 twips) of the
// window's height, the whole part. A page shows lines top .. top + P.
int ReportLinesPerPage(int heightTwips);

// The line a report opens on (from 1): the play-by-play ("FINEPRINT") opens on its last
// lines, 20 lines before its end; every other report on its first line.
int ReportOpeningLine(std::string_view kind, int lineCount);

struct ReportRow {
  std::string caption;  // 1 + kReportRowWidth characters, or empty for an empty row
  LineEmphasis emphasis;
};

// The rows of the page of `lines` (report lines 1..size) that starts at line `topLine` and
// holds P + 1 lines: at most kReportRows rows. A kind-switch line on the page changes `kind`
// as the page reaches it, and neither it nor any line beginning with "." fills its row;
// lines past the end give empty rows.
std::vector<ReportRow> ReportPage(const std::vector<std::string>& lines, int topLine, int linesPerPage,
                                  std::string& kind);

}  // namespace tolvane
