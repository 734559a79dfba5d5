// The report viewer's engine: the hand-off file, the emphasis rules on screen and paper, the
// page of display rows, the print documents and the saved text and HTML files.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text_lines.hpp"
#include "core/reports/report_emphasis.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/reports/report_printing.hpp"
#include "core/reports/report_saving.hpp"
#include "core/reports/report_view.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> NumberedLines(int count, const std::string& prefix = "line ") {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back(prefix + std::to_string(n));
  return lines;
}

std::string FileText(const fs::path& file) {
  const Bytes bytes = ReadWholeFile(file);
  return std::string(bytes.begin(), bytes.end());
}

// ---- The hand-off ----

TEST(ReportHandOff, TheFileWaitsInTheReportFolderWhateverTheCaseOfItsName) {
  test::TempFolder folder;
  ProgramState s;
  s.setup.ProgramFolder = folder.path() / "program";
  fs::create_directories(s.setup.ProgramFolder);
  // Without a report folder of its own the report waits in the program folder.
  HandedOffReport report = HandOffReport(s, {"a", "b"}, "STANDINGS");
  EXPECT_EQ(report.file, s.setup.ProgramFolder / "TEMPQVF.TXT");
  EXPECT_EQ(report.kind, "STANDINGS");
  EXPECT_EQ(FileText(report.file), "a\r\nb\r\n");

  // The per-user folder; a hand-off file spelt otherwise is the same file.
  s.setup.ReportFolder = folder.path() / "reports";
  fs::create_directories(s.setup.ReportFolder);
  WriteTextLines(s.setup.ReportFolder / "TempQVF.TXT", {"old"});
  report = HandOffReport(s, {"new"}, std::nullopt);
  EXPECT_EQ(report.file, s.setup.ReportFolder / "TempQVF.TXT");
  EXPECT_EQ(ReportHandOffFile(s.setup), report.file);
  EXPECT_FALSE(report.kind.has_value());  // the viewer keeps the kind it has
  EXPECT_EQ(ReadReportLines(report.file), std::vector<std::string>{"new"});
}

TEST(ReportHandOff, TheViewerKeeps10000LinesTheLastOfThemTheFilesLast) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "TEMPQVF.TXT";
  WriteTextLines(file, NumberedLines(10050));
  const std::vector<std::string> lines = ReadReportLines(file);
  ASSERT_EQ(lines.size(), 10000u);
  EXPECT_EQ(lines[9998], "line 9999");
  EXPECT_EQ(lines[9999], "line 10050");
  // A missing file is an empty report.
  EXPECT_TRUE(ReadReportLines(folder.path() / "MISSING.TXT").empty());
}

TEST(ReportHandOff, KindSwitchLines) {
  EXPECT_EQ(KindSwitchOf(".ROSTER"), ".ROSTER");
  EXPECT_EQ(KindSwitchOf(".ROSTER  "), ".ROSTER  ");  // the whole line
  EXPECT_FALSE(KindSwitchOf(".").has_value());
  EXPECT_FALSE(KindSwitchOf(".   ").has_value());
  EXPECT_FALSE(KindSwitchOf(" .ROSTER").has_value());
  EXPECT_TRUE(IsHiddenReportLine("."));
  EXPECT_FALSE(IsHiddenReportLine(""));
  EXPECT_FALSE(IsHiddenReportLine(" ."));
}

// ---- Emphasis ----

constexpr LineEmphasis P{};
constexpr LineEmphasis B{.bold = true};
constexpr LineEmphasis U{.underline = true};
constexpr LineEmphasis BU{.bold = true, .underline = true};
constexpr LineEmphasis T{.bold = true, .title = true};
constexpr LineEmphasis TU{.bold = true, .underline = true, .title = true};

TEST(ReportEmphasis, ScreenAndPaperByKindAndLine) {
  struct Case {
    const char* kind;
    int n;
    const char* line;
    const char* next;
    LineEmphasis screen, paper;
  };
  const Case cases[] = {
      // Every report: a line 1 that is not blank stands out on screen; "1st" ... "Ove".
      {"", 1, "Injury Report", "", BU, P},
      {"", 1, "   ", "", P, P},
      {"DIRECTORY", 1, "League Directory", "", BU, P},
      {"CAREER", 2, "  2nd Round", "", BU, BU},
      {"INJURIES", 5, "Overtime", "", BU, BU},
      {"INJURIES", 5, "1ST", "", P, P},
      {"TENDENCIES", 5, "1st Down", "", P, P},
      {".QBANALYSIS", 5, "1st Down", "", P, P},
      // Standings: the title, and division headings by their last letters.
      {"STANDINGS", 1, "Tolvane League Standings", "", TU, T},
      {"STANDINGS", 4, " East Division    W  L  T   Pct  Division Conference", "", BU, BU},
      {"STANDINGS", 4, " East Division    W  L  T   Pct  Conference Internet  ", "", BU, BU},
      {"STANDINGS", 4, " East Balance", "", BU, P},
      {"STANDINGS", 4, " Clarinet", "", BU, P},
      {"STANDINGS", 5, "Tolvane Raiders   9  7", "", P, P},
      // Box scores: the score lines, section headings in column 1, the line before "First".
      {"BOXSCORE", 3, "Visitors   7  3  0 14 - 24", "", B, B},
      {"BOXSCORE", 4, "Home       0  0  7  3 - 10", "", B, B},
      {"BOXSCORE", 9, "Team totals", "   First Downs  18", B, B},
      {"BOXSCORE", 9, "Rushing    Att Yds", "", BU, BU},
      {"BOXSCORE", 9, " Rushing   Att Yds", "", P, P},
      {"BOXSCORE", 9, "Int Yds  Lg", "", BU, P},
      {"BOXSCORE", 9, "Sacks", "", P, BU},
      {"BOXSCORE", 9, "Sacks  Yds", "", BU, BU},
      {".BOXSCORE", 3, "Visitors", "", B, B},
      {"TEAMREPORT", 1, "Tolvane Raiders Team Report", "", TU, T},
      {"TEAMREPORT", 3, "Record 9-7", "", P, P},
      {".TEAMREPORT", 3, "Record 9-7", "", B, B},
      // Awards print plain but for the "1st" ... "Ove" rule.
      {"AWARDS", 1, "League Awards", "", TU, P},
      {"AWARDS", 3, "Offensive Player of the Year", "", B, P},
      {"AWARDS", 4, "1st Team", "", BU, BU},
      // Leaders: titles, the underlined third line and the column headings.
      {"LEADERS", 1, "Passing", "", TU, T},
      {"LEADERS", 3, "qualifying players", "", U, U},
      {"LEADERS", 9, "      League Leaders 2004", "", T, T},
      {"LEADERS", 9, "  ATT  YDS  TD", "", B, P},
      {"LEADERS", 9, "  ATT", "", P, B},
      {"LEADERS", 9, " att cmp pct", "", B, B},
      {"LEADERS", 9, "  INT RET", "", B, P},
      {"LEADERS", 9, "Pass", "", B, B},
      {"LEADERS", 9, "Passes", "", P, P},
      // Kinds set by a kind-switch line behave as the kind without its dot.
      {".ROSTER", 1, "Roster", "", BU, B},
      {".ROSTER", 7, "  Offensive Line", "", BU, BU},
      {"DEPTH", 7, "Basic 1", "", B, B},
      {"DEPTH", 7, "Defense", "", BU, BU},
      {"TEAMSTATS", 1, "Team Statistics", "", TU, TU},
      {"TEAMSTATS", 2, "Raiders", "", P, P},
      {".TEAMSTATS", 1, "Raiders", "", TU, P},
      {".TEAMSTATS", 2, "Raiders", "", P, T},
      {"WEEK", 6, "Game Scores", "", BU, BU},
      {"QBANALYSIS", 2, "Quarterbacks", "", T, T},
      {"QBANALYSIS", 6, "   Att  Cmp  Rate  ", "", BU, BU},
      {"RUNANALYSIS", 6, "  Att Yds TD", "", BU, BU},
      {"PLAYTEXT", 1, "*Title", "", TU, T},
      {"PLAYTEXT", 4, "*note", "", B, B},
      {"PLAYTEXT", 4, " *note", "", P, P},
      {"TEAMCOMPARE", 4, "Net Yards", "", B, B},
      {"FREEAGENTLIST", 4, "Free Agents", "", BU, BU},
      {"FREEAGENTLIST", 4, "Quarterbacks", "", T, T},
      {"FREEAGENTLIST", 4, "Quarterbacks and their teams", "", P, P},
      {"SALARY", 8, "Total Payroll", "", B, B},
      {"RECORDS", 3, "Single game", "", B, B},
      {"BIGGAME", 3, "Passing yards", "", B, B},
      {"SCHEDULE", 1, "League Schedule", "", TU, T},
      {"FINEPRINT", 1, "Play-by-play", "", TU, T},
      {"DATABASE", 1, "Players", "", BU, BU},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EmphasisOf(c.kind, c.n, c.line, c.next, ReportMedium::Screen), c.screen)
        << c.kind << " line " << c.n << " \"" << c.line << "\" on screen";
    EXPECT_EQ(EmphasisOf(c.kind, c.n, c.line, c.next, ReportMedium::Paper), c.paper)
        << c.kind << " line " << c.n << " \"" << c.line << "\" on paper";
  }
}

// ---- The page ----

TEST(ReportPage, LinesPerPageAndTheOpeningLine) {
  EXPECT_EQ(ReportLinesPerPage(7200), 29);
  EXPECT_EQ(ReportLinesPerPage(7199), 29);
  EXPECT_EQ(ReportLinesPerPage(7198), 28);
  EXPECT_EQ(ReportLinesPerPage(14400), 58);
  EXPECT_EQ(ReportOpeningLine("FINEPRINT", 100), 80);
  EXPECT_EQ(ReportOpeningLine("FINEPRINT", 15), 1);
  EXPECT_EQ(ReportOpeningLine("BOXSCORE", 100), 1);
}

TEST(ReportPage, RowsOf111CharactersDotLinesAndEmptyRows) {
  std::vector<std::string> lines = {"Tolvane Standings", "", std::string(130, 'x'), ".", ".ROSTER", "Run Defense"};
  std::string kind = "STANDINGS";
  const std::vector<ReportRow> rows = ReportPage(lines, 1, 29, kind);
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[0].caption, " Tolvane Standings" + std::string(93, ' '));
  EXPECT_EQ(rows[0].emphasis, TU);
  EXPECT_EQ(rows[1].caption, std::string(111, ' '));
  EXPECT_EQ(rows[2].caption, " " + std::string(110, 'x'));
  EXPECT_EQ(rows[3].caption, "");  // "." lines fill no row
  EXPECT_EQ(rows[4].caption, "");
  EXPECT_EQ(kind, ".ROSTER");     // the page reached the kind-switch line
  EXPECT_EQ(rows[5].emphasis, BU);  // "Run" under ROSTER
  for (std::size_t r = 6; r < rows.size(); ++r) EXPECT_EQ(rows[r].caption, "") << r;

  // An empty report shows empty rows; a page taller than the rows stops at 50.
  kind = "";
  const std::vector<ReportRow> empty = ReportPage({}, 1, 29, kind);
  ASSERT_EQ(empty.size(), 30u);
  for (const ReportRow& row : empty) EXPECT_EQ(row.caption, "");
  lines = NumberedLines(100);
  lines[59] = ".BOXSCORE";
  kind = "";
  EXPECT_EQ(ReportPage(lines, 1, 80, kind).size(), 50u);
  EXPECT_EQ(kind, ".BOXSCORE");
}

// ---- Printing ----

TEST(ReportPrinting, ADotLineEndsADocumentHeaderFirstFooterOnEach) {
  std::vector<std::string> lines = NumberedLines(60);
  lines[0] = "Tolvane Raiders Team Report";
  lines[39] = ".ROSTER";
  lines[40] = "Roster of the Raiders";
  lines[44] = "Offensive Line";
  std::string kind = "TEAMREPORT";
  const std::vector<PrintDocument> documents = ReportPrintDocuments(lines, kind, "My League", "Week 5");
  ASSERT_EQ(documents.size(), 2u);
  const PrintDocument& first = documents[0];
  const PrintDocument& second = documents[1];
  // The first: header and an empty line, lines 1..39, an empty line and the footer.
  ASSERT_EQ(first.size(), 2u + 39u + 2u);
  EXPECT_EQ(first[0], (PrintedLine{"My League", B}));
  EXPECT_EQ(first[1], (PrintedLine{"", B}));
  EXPECT_EQ(first[2], (PrintedLine{"Tolvane Raiders Team Report", T}));
  EXPECT_EQ(first[40].text, "line 39");
  EXPECT_EQ(first[41], (PrintedLine{"", B}));
  EXPECT_EQ(first[42], (PrintedLine{"Week 5", B}));
  // The second: lines 41..60 as a roster, the footer and one more empty line.
  ASSERT_EQ(second.size(), 20u + 3u);
  EXPECT_EQ(second[0].text, "Roster of the Raiders");
  EXPECT_EQ(second[4], (PrintedLine{"Offensive Line", BU}));
  EXPECT_EQ(second[19].text, "line 60");
  EXPECT_EQ(second[20], (PrintedLine{"", B}));
  EXPECT_EQ(second[21], (PrintedLine{"Week 5", B}));
  EXPECT_EQ(second[22], (PrintedLine{"", P}));
  EXPECT_EQ(kind, ".ROSTER");

  // Without header and footer: the lines, then one empty line.
  kind = "STANDINGS";
  const std::vector<PrintDocument> plain = ReportPrintDocuments({"Standings", "East Conference"}, kind, "", "");
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_EQ(plain[0], (PrintDocument{{"Standings", T}, {"East Conference", BU}, {"", P}}));

  // An empty report prints nothing, header or not; a report ending in a dot line has no
  // document after it.
  EXPECT_TRUE(ReportPrintDocuments({}, kind, "Header", "Footer").empty());
  kind = "";
  const std::vector<PrintDocument> dotted = ReportPrintDocuments({"a", ".", ".", "b", "."}, kind, "", "");
  ASSERT_EQ(dotted.size(), 2u);
  EXPECT_EQ(dotted[0], (PrintDocument{{"a", P}}));
  EXPECT_EQ(dotted[1], (PrintDocument{{"b", P}}));
}

// ---- Saving ----

TEST(ReportSaving, TheFileNameIsUpperCasedItsFolderNever) {
  test::TempFolder folder;
  const fs::path league = folder.path() / "My League";
  fs::create_directories(league);
  struct Case {
    const char* chosen;
    ReportFileFormat format;
    const char* file;
  };
  const Case cases[] = {
      {"week5", ReportFileFormat::Text, "WEEK5.TXT"},    {"week5.txt", ReportFileFormat::Text, "WEEK5.TXT"},
      {"week5.TXT  ", ReportFileFormat::Text, "WEEK5.TXT"}, {"week5.htm", ReportFileFormat::Text, "WEEK5.HTM.TXT"},
      {"week5", ReportFileFormat::Html, "WEEK5.htm"},    {"week5.htm", ReportFileFormat::Html, "WEEK5.HTM"},
      {"Week5.html", ReportFileFormat::Html, "WEEK5.HTML.htm"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReportSaveTarget(league / c.chosen, c.format), league / c.file) << c.chosen;
  EXPECT_EQ(ReportSaveTarget(league / "   ", ReportFileFormat::Text), fs::path());
  EXPECT_EQ(ReportSaveTarget(fs::path(), ReportFileFormat::Text), fs::path());
  // A file of the folder under the same name in other letters is that file.
  WriteTextLines(league / "week6.txt", {"x"});
  EXPECT_EQ(ReportSaveTarget(league / "week6", ReportFileFormat::Text), league / "week6.txt");
}

TEST(ReportSaving, AFileOf20BytesOrMoreAsksFirst) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "WEEK5.TXT";
  EXPECT_FALSE(ReportSaveAsks(file));
  WriteWholeFile(file, std::string(19, 'x'));
  EXPECT_FALSE(ReportSaveAsks(file));
  WriteWholeFile(file, std::string(20, 'x'));
  EXPECT_TRUE(ReportSaveAsks(file));
}

TEST(ReportSaving, TextFilesOverwrittenOrAddedTo) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "WEEK5.TXT";
  const std::vector<std::string> lines = {"Week 5", ".ROSTER", "a <b> & c"};
  SaveReport(file, lines, "", "", ReportFileFormat::Text, false);
  EXPECT_EQ(FileText(file), "Week 5\r\na <b> & c\r\n");
  SaveReport(file, {"Week 6"}, "Head", "Foot", ReportFileFormat::Text, true);
  EXPECT_EQ(FileText(file), "Week 5\r\na <b> & c\r\n\r\n\r\nHead\r\nWeek 6\r\nFoot\r\n");
  SaveReport(file, {"Only"}, "", "", ReportFileFormat::Text, false);
  EXPECT_EQ(FileText(file), "Only\r\n");
}

TEST(ReportSaving, TheHtmlPageIsTheTemplateWithItsTextEscaped) {
  test::TempFolder folder;
  const fs::path file = folder.path() / "WEEK5.htm";
  SaveReport(file, {"<B>Week 5</B>", ".hidden", "Smith & Sons"}, "League <One>", "Foot & note", ReportFileFormat::Html,
             false);
  const std::string page =
      "<HTML>\r\n"
      "<HEAD>\r\n"
      "<META CHARSET=\"UTF-8\">\r\n"
      "<BASEFONT FACE=COURIER NEW>\r\n"
      "League &lt;One&gt;\r\n"
      "<BODY>\r\n"
      "<PRE>\r\n"
      "&lt;B&gt;Week 5&lt;/B&gt;\r\n"
      "Smith &amp; Sons\r\n"
      "</PRE>\r\n"
      "Foot &amp; note\r\n"
      "</BODY>\r\n"
      "</HEAD>\r\n"
      "</HTML>\r\n";
  EXPECT_EQ(FileText(file), page);
  // Without header and footer their lines are left out; added to a page, a second page
  // follows two empty lines.
  SaveReport(file, {"x"}, "", "", ReportFileFormat::Html, true);
  EXPECT_EQ(FileText(file),
            page + "\r\n\r\n<HTML>\r\n<HEAD>\r\n<META CHARSET=\"UTF-8\">\r\n<BASEFONT FACE=COURIER NEW>\r\n<BODY>\r\n<PRE>\r\nx\r\n</PRE>\r\n"
                   "</BODY>\r\n</HEAD>\r\n</HTML>\r\n");
}

// Names from exchanged league files may hold any byte: a control character never reaches the
// saved file as one (a NUL, bell, escape or line break inside a name would end a line or
// drive a terminal), a page is UTF-8 and says so, and a text file keeps Windows-1252.
TEST(ReportSaving, ControlCharactersBecomeBlanksAndAPageIsUtf8) {
  test::TempFolder folder;
  const std::string name = std::string("Jos\xE9 ") + '\0' + "\a\x1B[2J" + "\r\nX'\"";
  struct Case {
    ReportFileFormat format;
    const char* file;
    std::string line;  // the line of `name` as saved
  };
  const Case cases[] = {
      {ReportFileFormat::Text, "NAMES.TXT", std::string("Jos\xE9    [2J  X'\"")},
      {ReportFileFormat::Html, "NAMES.htm", "Jos\xC3\xA9    [2J  X&#39;&quot;"},
  };
  for (const Case& c : cases) {
    const fs::path file = folder.path() / c.file;
    SaveReport(file, {name}, "Head\x1B", "Foot\t", c.format, false);
    const std::vector<std::string> lines = SplitTextLines(FileText(file));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.file;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Head "), lines.end()) << c.file;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Foot "), lines.end()) << c.file;
    const std::string text = FileText(file);
    EXPECT_EQ(std::count_if(text.begin(), text.end(),
                            [](char ch) { return static_cast<unsigned char>(ch) < 0x20 && ch != '\r' && ch != '\n'; }),
              0)
        << c.file;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), std::count(text.begin(), text.end(), '\n')) << c.file;
    if (c.format == ReportFileFormat::Html) {
      ASSERT_GE(lines.size(), 3u);
      EXPECT_EQ(lines[2], "<META CHARSET=\"UTF-8\">");
    }
  }
}

}  // namespace
}  // namespace tolvane
