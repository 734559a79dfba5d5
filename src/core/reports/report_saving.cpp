#include "core/reports/report_saving.hpp"

#include "core/data/files.hpp"
#include "core/data/plain_files.hpp"
#include "core/data/shown_text.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"
#include "core/reports/report_handoff.hpp"

namespace tolvane {


std::filesystem::path ReportSaveTarget(const std::filesystem::path& chosen, ReportFileFormat format) {
  std::string name = UpperCase(TrimRight(chosen.filename().string()));
  if (name.empty()) return {};
  if (format == ReportFileFormat::Text && !name.ends_with(".TXT")) name += ".TXT";
  if (format == ReportFileFormat::Html && !name.ends_with(".HTM")) name += ".htm";
  return FindFile(chosen.parent_path(), name);
}

bool ReportSaveAsks(const std::filesystem::path& target) { return FileLength(target) >= 20; }

std::string ReportFileText(const std::vector<std::string>& lines, std::string_view header, std::string_view footer,
                           ReportFileFormat format, bool adding) {
  const bool html = format == ReportFileFormat::Html;
  // Made safe as the website makes its pages: a page in UTF-8, which it says first thing,
  // with its texts never markup; in both, control characters from inside names as blanks.
  auto shown = [html](std::string_view text) { return html ? HtmlText(text) : BlankedControls(text); };
  std::vector<std::string> out;
  if (adding) out.insert(out.end(), {"", ""});
  if (html) out.insert(out.end(), {"<HTML>", "<HEAD>", "<META CHARSET=\"UTF-8\">", "<BASEFONT FACE=COURIER NEW>"});
  if (!header.empty()) out.push_back(shown(header));
  if (html) out.insert(out.end(), {"<BODY>", "<PRE>"});
  for (const std::string& line : lines)
    if (!IsHiddenReportLine(line)) out.push_back(shown(line));
  if (html) out.push_back("</PRE>");
  if (!footer.empty()) out.push_back(shown(footer));
  // The page closes its head after its body, as pages saved by the program always have.
  if (html) out.insert(out.end(), {"</BODY>", "</HEAD>", "</HTML>"});
  return JoinTextLines(out);
}

void RequireReportTarget(const std::filesystem::path& target) {
  RequirePlainFile(target, "the report is not saved");
}

void SaveReport(const std::filesystem::path& target, const std::vector<std::string>& lines, std::string_view header,
                std::string_view footer, ReportFileFormat format, bool adding) {
  RequireReportTarget(target);
  std::string text = ReportFileText(lines, header, footer, format, adding);
  if (adding) {
    const Bytes old = ReadWholeFile(target);
    text.insert(0, std::string(old.begin(), old.end()));
  }
  WriteWholeFile(target, text);
}

}  // namespace tolvane
