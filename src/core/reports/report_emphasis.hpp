#pragma once
// Which lines of a report stand out: bold, underlined, or a title (bold, and 14 points on
// paper; the screen rows keep their one size). The rules are chosen by the report's kind and
// by each line's own text, and differ a little between the screen and paper. A rule only
// ever switches emphasis on.
//
// The kinds with rules of their own: "DATABASE", "WEEK", "QBANALYSIS", "RECANALYSIS",
// "RUNANALYSIS", "DEPTH", "AWARDS", "SCHEDULE", "POWER", "PLAYTEXT", "TEAMCOMPARE",
// "FREEAGENTLIST", "SALARY", "FINEPRINT", "TENDENCIES", "RECORDS", "LEADERS", "TEAMSTATS",
// "ROSTER", "BIGGAME", "STANDINGS", "BOXSCORE" and "TEAMREPORT". The kind set by a
// kind-switch line (".ROSTER") behaves as the kind without its dot, but for two rules noted
// in the code. Every other kind ("INJURIES", "DIRECTORY", "CAREER", "", ...) has only the
// rules of every report.

#include <string_view>

namespace tolvane {

enum class ReportMedium { Screen, Paper };

struct LineEmphasis {
  bool bold = false;
  bool underline = false;
  bool title = false;  // a title is bold too
  bool operator==(const LineEmphasis&) const = default;
};

// The emphasis of report line `lineNumber` (from 1), whose following line is `nextLine`
// (empty past the end), in a report of kind `kind`.
LineEmphasis EmphasisOf(std::string_view kind, int lineNumber, std::string_view line, std::string_view nextLine,
                        ReportMedium medium);

}  // namespace tolvane
