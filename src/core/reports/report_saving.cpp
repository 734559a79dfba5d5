#include "core/reports/report_saving.hpp"

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"
#include "core/reports/report_handoff.hpp"

namespace tolvane {

namespace {

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

}  // namespace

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
  auto shown = [html](std::string_view text) { return html ? HtmlEscaped(text) : std::string(text); };
  std::vector<std::string> out;
  if (adding) out.insert(out.end(), {"", ""});
  if (html) out.insert(out.end(), {"<HTML>", "<HEAD>", "<BASEFONT FACE=COURIER NEW>"});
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

void SaveReport(const std::filesystem::path& target, const std::vector<std::string>& lines, std::string_view header,
                std::string_view footer, ReportFileFormat format, bool adding) {
  std::string text = ReportFileText(lines, header, footer, format, adding);
  if (adding) {
    const Bytes old = ReadWholeFile(target);
    text.insert(0, std::string(old.begin(), old.end()));
  }
  WriteWholeFile(target, text);
}

}  // namespace tolvane
