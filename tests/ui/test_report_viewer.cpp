// The report viewer offscreen, driven as a user drives it: a long report and its rows, the
// play-by-play on its last lines, the page of a given height, the emphasis of the rows, the
// keys, the mouse and the ways out, the redraw of a game beneath it, printing to a PDF file,
// saving as text and HTML with the header window and the overwrite question, and the
// entry points every window shows its reports through.
#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/data/text_lines.hpp"
#include "core/network/address_book.hpp"
#include "core/network/mail.hpp"
#include "core/reports/report_handoff.hpp"
#include "platform/program_module.hpp"
#include "support/gui_suite.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_header_window.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_report_viewer {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Records the redraw of the game beneath the viewer.
struct FakeRedraw : ui::GameRedraw {
  bool inProgress = false;
  QStringList* calls;
  explicit FakeRedraw(QStringList* calls) : calls(calls) {}
  bool GameInProgress() const override { return inProgress; }
  void UpdateGameDisplay() override { *calls << "UpdateGameDisplay"; }
  void DrawOffenseFormation() override { *calls << "DrawOffenseFormation"; }
  void DrawDefenseFormation() override { *calls << "DrawDefenseFormation"; }
};

std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back("line " + std::to_string(n));
  return lines;
}

const std::vector<std::string> kStandings = {
    "Tolvane League Standings",
    "",
    "",
    " East Division     W  L  T   Pct   Pts   Ave   Opp   Ave  Diff    Home    Division Conference",
    "Riverton          10  6  0  .625   351  21.9   290  18.1    61    6-2-0    4-2-0    7-5-0",
    "Lakeport           9  7  0  .563   330  20.6   312  19.5    18    5-3-0    3-3-0    6-6-0",
    "Alder Bay          6 10  0  .375   280  17.5   333  20.8   -53    4-4-0    2-4-0    4-8-0",
    "",
    " West Division     W  L  T   Pct   Pts   Ave   Opp   Ave  Diff    Home    Division Conference",
    "Cedar Falls       12  4  0  .750   402  25.1   260  16.3   142    7-1-0    5-1-0    9-3-0",
    "Marston            7  9  0  .438   300  18.8   320  20.0   -20    4-4-0    3-3-0    6-6-0",
};

struct Fixture {
  test::TempFolder dir;
  ProgramState s;
  ui::MessageService messages;
  QStringList redraws;
  FakeRedraw* game = nullptr;
  std::unique_ptr<ui::ReportViewerWindow> viewer;

  Fixture() {
    s.setup.ProgramFolder = dir.path() / "program";
    s.setup.ReportFolder = dir.path() / "reports";
    s.setup.LeagueFolder = dir.path() / "My League";
    for (const fs::path& p : {s.setup.ProgramFolder, s.setup.ReportFolder, s.setup.LeagueFolder})
      fs::create_directories(p);
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Ok));
    s.messages = &messages;
    auto redraw = std::make_unique<FakeRedraw>(&redraws);
    game = redraw.get();
    viewer = std::make_unique<ui::ReportViewerWindow>(s, std::move(redraw));
    viewer->resize(900, 700);
  }
  ~Fixture() { s.messages = &s.silentMessages; }

  // Hands `lines` off as a report of `kind` and shows the viewer, as a window does.
  void Show(const std::vector<std::string>& lines, std::optional<std::string_view> kind) {
    viewer->hide();
    viewer->SetReport(HandOffReport(s, lines, kind));
    viewer->show();
  }
  QString RowText(int r) const { return viewer->Row(r)->text(); }
  // The rows with something in them.
  int FilledRows() const {
    int n = 0;
    for (int r = 1; r <= 50; ++r) n += RowText(r).isEmpty() ? 0 : 1;
    return n;
  }
  QStringList Told() const { return test::ShownTexts(messages); }
  std::string FileText(const fs::path& file) const {
    const Bytes bytes = ReadWholeFile(file);
    return std::string(bytes.begin(), bytes.end());
  }
  // Sets header and footer through FBREPORTHEADER, as the user types them.
  void TypeHeader(const QString& header, const QString& footer) {
    viewer->Command("REPORTHEADER")->trigger();
    ui::ReportHeaderWindow* w = viewer->HeaderWindow();
    QVERIFY(w->isVisible());
    w->HeaderText()->setText(header);
    w->FooterText()->setText(footer);
    test::Click(w, "Command2");
  }
};

// The mail service of a test: keeps what it is given, or refuses it.
struct KeptMail : MailSender {
  std::vector<MailMessage>* kept;
  bool refuse;
  KeptMail(std::vector<MailMessage>* kept, bool refuse) : kept(kept), refuse(refuse) {}
  void Send(const MailMessage& m) override {
    if (refuse) throw MailError("The mail was not sent: Connection refused");
    kept->push_back(m);
  }
};

// One member who asked for reports, in the league's address book.
void WriteReportMember(const fs::path& league) {
  AddressBookRecord book;
  book.MemberInUse[1] = 1;
  book.MemberNames[1] = "Al Member";
  book.MemberEmails[1] = "al@example.org";
  book.AutoReport[1] = 1;
  Bytes record = EncodeRecord(AddressBookRecord{});
  const Bytes second = EncodeRecord(book);
  record.insert(record.end(), second.begin(), second.end());
  RecordFile(league / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
}

// The text pdftotext reads from a PDF file; empty when it cannot.
QString PdfText(const QString& pdf) {
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  if (!text.waitForFinished(30000) || text.exitCode() != 0) return {};
  return QString::fromUtf8(text.readAllStandardOutput());
}

}  // namespace

class ReportViewerTest : public QObject {
  Q_OBJECT
 private slots:
  void LongReportsKeep10000LinesInRowsOf111Characters() {
    Fixture f;
    std::vector<std::string> lines = NumberedLines(10050);
    lines[0] = std::string(130, 'x');  // cut to 110 on screen
    lines[2] = ".";                     // fills no row
    f.Show(lines, "INJURIES");
    QCOMPARE(f.viewer->Lines().size(), 10000u);
    QCOMPARE(f.viewer->Lines()[9999], std::string("line 10050"));
    QCOMPARE(f.viewer->ScrollBar()->maximum(), 10000);
    QCOMPARE(f.viewer->TopLine(), 1);
    QCOMPARE(f.RowText(1), " " + QString(110, 'x'));
    QCOMPARE(f.RowText(3), QString());
    const int page = f.viewer->LinesPerPage();
    QVERIFY(page >= 20);
    for (int r = 1; r <= std::min(page + 1, 50); ++r)
      if (r != 3) QCOMPARE(f.RowText(r).size(), 111);
    QCOMPARE(f.FilledRows(), std::min(page + 1, 50) - 1);
    // The scroll bar moves the page.
    f.viewer->ScrollBar()->setValue(9999);
    QCOMPARE(f.viewer->TopLine(), 9999);
    QVERIFY(f.RowText(1).startsWith(" line 9999 "));
    QVERIFY(f.RowText(2).startsWith(" line 10050 "));
    QCOMPARE(f.RowText(3), QString());
    QCOMPARE(test::UnnamedOrRichControl(*f.viewer), QString());
    QVERIFY(f.viewer->Command("EMAILLEAGUEMEMBERS")->isVisible());
    QVERIFY(f.viewer->Command("EMAILLEAGUEMEMBERS")->isEnabled());
  }

  void PlayByPlayOpensOnItsLastLines() {
    Fixture f;
    f.Show(NumberedLines(100), "FINEPRINT");
    QCOMPARE(f.viewer->TopLine(), 80);
    QVERIFY(f.RowText(1).startsWith(" line 80 "));
    QCOMPARE(f.viewer->ScrollBar()->value(), 80);
    f.Show(NumberedLines(15), "FINEPRINT");
    QCOMPARE(f.viewer->TopLine(), 1);
    f.Show(NumberedLines(100), "BOXSCORE");
    QCOMPARE(f.viewer->TopLine(), 1);
  }

  void APageHolds29LinesForEvery5InchesOfHeight() {
    Fixture f;
    f.Show(NumberedLines(200), "INJURIES");
    auto* rows = test::Child<QWidget>(f.viewer.get(), "ReportRows");
    // The rows' area made 7,200 twips (480 pixels) high.
    f.viewer->resize(900, f.viewer->height() - rows->height() + 480);
    QCoreApplication::processEvents();
    QCOMPARE(rows->height(), 480);
    QCOMPARE(f.viewer->LinesPerPage(), 29);
    QCOMPARE(f.FilledRows(), 30);
    QVERIFY(f.RowText(30).startsWith(" line 30 "));
  }

  void AnEmptyReportShowsEmptyRows() {
    Fixture f;
    f.Show({}, "STANDINGS");
    QVERIFY(f.viewer->Lines().empty());
    QCOMPARE(f.FilledRows(), 0);
    // Nothing to print; saving writes only the fixed parts.
    f.viewer->SaveAs(QString::fromStdString((f.s.setup.LeagueFolder / "empty").string()), ReportFileFormat::Text);
    QCOMPARE(f.FileText(f.s.setup.LeagueFolder / "EMPTY.TXT"), std::string());
  }

  void RowsShowTheEmphasisOfTheirKind() {
    Fixture f;
    f.Show(kStandings, "STANDINGS");
    QVERIFY(f.viewer->Row(1)->font().bold());
    QVERIFY(f.viewer->Row(4)->font().bold() && f.viewer->Row(4)->font().underline());
    QVERIFY(!f.viewer->Row(5)->font().bold() && !f.viewer->Row(5)->font().underline());
    QVERIFY(f.viewer->Row(1)->font().fixedPitch());
    f.viewer->showMaximized();
    QVERIFY(test::SaveScreenshot(*f.viewer, "report_viewer_standings"));

    // A box score: its score lines and the line before "First Downs" in bold.
    const std::vector<std::string> box = ReadTextLines(fs::path(TOLVANE_GOLDEN_DIR) / "box_traditional.txt");
    QVERIFY(box.size() > 20);
    f.Show(box, "BOXSCORE");
    QVERIFY(f.viewer->Row(3)->font().bold() && f.viewer->Row(4)->font().bold());
    int first = 0;
    for (int r = 1; r <= 50 && first == 0; ++r)
      if (f.RowText(r).trimmed().startsWith("First")) first = r;
    QVERIFY(first > 1);
    QVERIFY(f.viewer->Row(first - 1)->font().bold());
    QVERIFY(!f.viewer->Row(first)->font().bold());
    QVERIFY(test::SaveScreenshot(*f.viewer, "report_viewer_box_score"));

    // A report without a kind keeps the kind of the last one.
    f.Show({"Statistics check"}, std::nullopt);
    QCOMPARE(f.viewer->Kind(), std::string("BOXSCORE"));
    // A kind-switch line changes the kind where the page reaches it.
    f.Show({"Team report", ".ROSTER", "Offensive Line"}, "TEAMREPORT");
    QCOMPARE(f.viewer->Kind(), std::string(".ROSTER"));
    QVERIFY(f.viewer->Row(3)->font().underline());
  }

  void AScreenReaderReadsEveryRowAndPageThroughTheAccessibility() {
    Fixture f;
    f.Show(kStandings, "STANDINGS");
    // The window's accessible children, as a screen reader walks them: each row's text.
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(f.viewer.get());
    QVERIFY(window != nullptr);
    QStringList read;
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* face) {
      for (int c = 0; c < face->childCount(); ++c) {
        QAccessibleInterface* child = face->child(c);
        if (child == nullptr) continue;
        if (child->role() == QAccessible::StaticText) read << child->text(QAccessible::Name);
        walk(child);
      }
    };
    walk(window);
    QVERIFY(read.contains("Tolvane League Standings"));
    QVERIFY(read.contains(QString::fromStdString(kStandings[4])));
    QVERIFY(!read.filter("Report row").size());
    // The next page is read as it is shown.
    f.viewer->findChild<QScrollBar*>("VScroll1")->setValue(5);
    QAccessibleInterface* row1 = QAccessible::queryAccessibleInterface(f.viewer->Row(1));
    QCOMPARE(row1->text(QAccessible::Name), QString::fromStdString(kStandings[4]));
    QCOMPARE(test::UnnamedOrRichControl(*f.viewer), QString());
  }

  void EscRightClickAndRowClickHideExitDeletes() {
    Fixture f;
    f.Show(kStandings, "STANDINGS");
    f.TypeHeader("My League", "Week 5");
    const fs::path file = f.viewer->ReportFile();
    QCOMPARE(file, f.s.setup.ReportFolder / kReportFileName);
    QVERIFY(fs::exists(file));
    // Esc: hidden with its lines emptied; the file and the header stay.
    QTest::keyClick(f.viewer.get(), Qt::Key_Escape);
    QVERIFY(!f.viewer->isVisible());
    QVERIFY(f.viewer->Lines().empty());
    QVERIFY(fs::exists(file));
    QCOMPARE(f.viewer->HeaderLine(), std::string("My League"));
    // The right mouse button and a click on a row hide it keeping the lines.
    f.viewer->show();
    QTest::mouseClick(f.viewer.get(), Qt::RightButton, {}, QPoint(5, f.viewer->height() - 5));
    QVERIFY(!f.viewer->isVisible());
    QCOMPARE(f.viewer->Lines().size(), kStandings.size());
    f.viewer->show();
    QTest::mouseClick(f.viewer->Row(2), Qt::LeftButton);
    QVERIFY(!f.viewer->isVisible());
    QCOMPARE(f.viewer->Lines().size(), kStandings.size());
    // E&xit: the file is gone, header and footer empty.
    f.viewer->show();
    f.viewer->Command("EXITFILE")->trigger();
    QVERIFY(!f.viewer->isVisible());
    QVERIFY(!fs::exists(file));
    QCOMPARE(f.viewer->HeaderLine(), std::string());
    QCOMPARE(f.viewer->FooterLine(), std::string());
    // The close box as well.
    f.Show(kStandings, "STANDINGS");
    f.TypeHeader("Again", "");
    f.viewer->close();
    QVERIFY(!f.viewer->isVisible());
    QVERIFY(!fs::exists(file));
    QCOMPARE(f.viewer->HeaderLine(), std::string());
    // Outside a game nothing of a game is drawn.
    QVERIFY(f.redraws.isEmpty());
  }

  void ClosingOverAGameRedrawsIt() {
    Fixture f;
    f.game->inProgress = true;
    const QStringList inOrder = {"UpdateGameDisplay", "DrawOffenseFormation", "DrawDefenseFormation"};
    struct Case {
      const char* how;
      std::function<void(ui::ReportViewerWindow&)> hide;
    };
    const Case cases[] = {
        {"Esc", [](ui::ReportViewerWindow& v) { QTest::keyClick(&v, Qt::Key_Escape); }},
        {"E&xit", [](ui::ReportViewerWindow& v) { v.Command("EXITFILE")->trigger(); }},
        {"right click", [](ui::ReportViewerWindow& v) { QTest::mouseClick(&v, Qt::RightButton, {}, QPoint(5, 400)); }},
        {"row click", [](ui::ReportViewerWindow& v) { QTest::mouseClick(v.Row(1), Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
      f.redraws.clear();
      f.Show(kStandings, "STANDINGS");
      c.hide(*f.viewer);
      QVERIFY2(!f.viewer->isVisible(), c.how);
      QVERIFY2(f.redraws == inOrder, c.how);
      // Hidden over a game, it opens maximized next time.
      QVERIFY2(f.viewer->windowState() & Qt::WindowMaximized, c.how);
    }
    // Hidden by the game itself (the play clock, a penalty), it redraws nothing.
    f.redraws.clear();
    f.Show(kStandings, "STANDINGS");
    f.viewer->hide();
    QVERIFY(f.redraws.isEmpty());
  }

  void PrintsEachDocumentWithHeaderFirstAndFooterOnEach() {
    Fixture f;
    std::vector<std::string> lines = NumberedLines(60);
    lines[0] = "Riverton Team Report";
    lines[39] = ".ROSTER";
    f.Show(lines, "TEAMREPORT");
    f.TypeHeader("My League Header", "Week Five Footer");
    const QString pdf = test::ScreenshotFolder() + "/report_viewer_print.pdf";
    QDir().mkpath(test::ScreenshotFolder());
    QFile::remove(pdf);
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      QVERIFY(f.viewer->PrintReportTo(printer));
    }
    QCOMPARE(f.viewer->Kind(), std::string(".ROSTER"));
    const QString text = PdfText(pdf);
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    // The two documents start on pages of their own.
    const int second = text.indexOf("line 41");
    QVERIFY(second > 0);
    const QString first = text.left(second);
    const QString rest = text.mid(second);
    QVERIFY(first.contains('\f'));
    QVERIFY(first.contains("My League Header") && first.contains("line 39"));
    QVERIFY(!first.contains("ROSTER"));
    QVERIFY(first.contains("Week Five Footer"));
    QVERIFY(rest.contains("line 60") && rest.contains("Week Five Footer"));
    QVERIFY(!rest.contains("My League Header"));
    QCOMPARE(text.count("Week Five Footer"), 2);
    QCOMPARE(text.count("My League Header"), 1);
    // The header comes first, the footer after the last line of each document.
    QVERIFY(first.indexOf("My League Header") < first.indexOf("Riverton Team Report"));
    QVERIFY(first.indexOf("line 39") < first.indexOf("Week Five Footer"));
    QVERIFY(rest.indexOf("line 60") < rest.indexOf("Week Five Footer"));

    // An empty report with a header set prints nothing: no page, no file.
    f.Show({}, "STANDINGS");
    f.TypeHeader("Header", "Footer");
    QFile::remove(pdf);
    {
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      QVERIFY(f.viewer->PrintReportTo(printer));
    }
    QVERIFY(!QFile::exists(pdf));
  }

  void KeysPAndDOpenThePrintAndSaveDialogs() {
    Fixture f;
    f.Show(kStandings, "STANDINGS");
    QTest::keyClick(f.viewer.get(), Qt::Key_P);
    auto* print = f.viewer->findChild<QPrintDialog*>();
    QVERIFY(print != nullptr && print->isVisible());
    print->reject();
    QTest::keyClick(f.viewer.get(), Qt::Key_D, Qt::ShiftModifier);
    auto* save = f.viewer->findChild<QFileDialog*>("CommonDialog1");
    QVERIFY(save != nullptr && save->isVisible());
    QCOMPARE(fs::path(save->directory().absolutePath().toStdString()), f.s.setup.LeagueFolder);
    // A save dialog left without a name says so and writes nothing.
    save->reject();
    QCOMPARE(f.Told().back(), QString("You must specify a valid file path and name."));
    QCOMPARE(f.messages.History().back().title, QString("Invalid File"));
    QVERIFY(f.viewer->isVisible());
  }

  // Without the print module the viewer says which module is missing, and stays usable.
  void PrintingWithoutItsModuleNamesTheModule() {
    Fixture f;
    f.Show(kStandings, "STANDINGS");
    test::TempFolder empty;
    const fs::path modules = ProgramModuleFolder();
    SetProgramModuleFolder(empty.path());
    QTest::keyClick(f.viewer.get(), Qt::Key_P);
    SetProgramModuleFolder(modules);
    QVERIFY(f.viewer->findChild<QPrintDialog*>() == nullptr);
    QVERIFY2(f.Told().back().contains("libtolvane_print.so"), qPrintable(f.Told().back()));
    QCOMPARE(f.messages.History().back().title, QString("Print Report"));
    QVERIFY(f.viewer->isVisible());
  }

  void SavesTextAndHtmlFiles() {
    Fixture f;
    const fs::path league = f.s.setup.LeagueFolder;
    auto chosen = [&](const char* name) { return QString::fromStdString((league / name).string()); };
    std::vector<std::string> lines = kStandings;
    lines.push_back(".hidden");
    lines.push_back("<B>Smith & Sons</B>");
    f.Show(lines, "STANDINGS");

    // The file name in capitals, the folder as chosen; ".TXT" added once.
    f.viewer->SaveAs(chosen("week5"), ReportFileFormat::Text);
    const fs::path text = league / "WEEK5.TXT";
    QVERIFY(fs::exists(text));
    std::string expected;
    for (const std::string& line : lines)
      if (line != ".hidden") expected += line + "\r\n";
    QCOMPARE(f.FileText(text), expected);
    // The same file again: it holds something, so DISKCHOICE asks; Cancel writes nothing.
    f.viewer->SaveAs(chosen("week5.txt"), ReportFileFormat::Text);
    ui::DiskChoiceWindow* question = f.viewer->DiskChoiceQuestion();
    QVERIFY(question->isVisible());
    QVERIFY(test::SaveScreenshot(*question, "disk_choice"));
    test::Click(question, "Command3");
    QVERIFY(!question->isVisible());
    QCOMPARE(f.FileText(text), expected);
    // Its close box writes nothing either.
    f.viewer->SaveAs(chosen("week5"), ReportFileFormat::Text);
    QVERIFY(question->isVisible());
    question->close();
    QCOMPARE(f.FileText(text), expected);
    // "&Add to existing file": two empty lines, then the report with its header and footer.
    f.TypeHeader("My League", "Week 5");
    f.viewer->SaveAs(chosen("week5"), ReportFileFormat::Text);
    test::Click(question, "Command2");
    QCOMPARE(f.FileText(text), expected + "\r\n\r\nMy League\r\n" + expected + "Week 5\r\n");
    // "&Overwrite file".
    f.viewer->SaveAs(chosen("Week5.Txt"), ReportFileFormat::Text);
    test::Click(question, "Command1");
    QCOMPARE(f.FileText(text), "My League\r\n" + expected + "Week 5\r\n");

    // A 19-byte file is overwritten without a question; a 20-byte one asks.
    WriteWholeFile(league / "SMALL.TXT", std::string(19, 'x'));
    f.viewer->SaveAs(chosen("small"), ReportFileFormat::Text);
    QVERIFY(!question->isVisible());
    QCOMPARE(f.FileText(league / "SMALL.TXT"), "My League\r\n" + expected + "Week 5\r\n");
    WriteWholeFile(league / "TWENTY.TXT", std::string(20, 'x'));
    f.viewer->SaveAs(chosen("twenty"), ReportFileFormat::Text);
    QVERIFY(question->isVisible());
    test::Click(question, "Command3");
    QCOMPARE(f.FileText(league / "TWENTY.TXT"), std::string(20, 'x'));

    // The HTML page: the template, escaped text, ".htm" added to a name without it.
    f.viewer->SaveAs(chosen("week5"), ReportFileFormat::Html);
    const std::string page = f.FileText(league / "WEEK5.htm");
    QVERIFY(page.starts_with(
        "<HTML>\r\n<HEAD>\r\n<META CHARSET=\"UTF-8\">\r\n<BASEFONT FACE=COURIER NEW>\r\nMy League\r\n<BODY>\r\n<PRE>\r\n"));
    QVERIFY(page.ends_with("</PRE>\r\nWeek 5\r\n</BODY>\r\n</HEAD>\r\n</HTML>\r\n"));
    QVERIFY(page.find("&lt;B&gt;Smith &amp; Sons&lt;/B&gt;") != std::string::npos);
    QVERIFY(page.find(".hidden") == std::string::npos);
    f.viewer->SaveAs(chosen("page.htm"), ReportFileFormat::Html);
    QVERIFY(fs::exists(league / "PAGE.HTM"));

    // A save that fails says so, naming the file and the reason.
    const std::size_t told = f.Told().size();
    f.viewer->SaveAs(chosen("no such folder/report"), ReportFileFormat::Text);
    QCOMPARE(f.Told().size(), told + 1);
    QVERIFY(f.Told().back().contains("REPORT.TXT"));
    QVERIFY(f.Told().back().contains("No such file or directory"));
    QVERIFY(f.viewer->isVisible());
  }

  void TheHeaderWindowAlwaysOpensEmpty() {
    Fixture f;
    f.Show(kStandings, "STANDINGS");
    f.TypeHeader("My League  ", "Week 5 ");
    QCOMPARE(f.viewer->HeaderLine(), std::string("My League"));
    QCOMPARE(f.viewer->FooterLine(), std::string("Week 5"));
    f.viewer->Command("REPORTHEADER")->trigger();
    ui::ReportHeaderWindow* w = f.viewer->HeaderWindow();
    QCOMPARE(w->objectName(), QString("FBREPORTHEADER"));
    QCOMPARE(w->windowTitle(), QString("Enter Header For This Report"));
    QCOMPARE(w->HeaderText()->text(), QString());
    QCOMPARE(w->FooterText()->text(), QString());
    w->HeaderText()->setText("Typed");
    QVERIFY(test::SaveScreenshot(*w, "report_header"));
    QCOMPARE(test::UnnamedOrRichControl(*w), QString());
    // The close box changes nothing; "&Cancel" clears both.
    w->close();
    QCOMPARE(f.viewer->HeaderLine(), std::string("My League"));
    f.viewer->Command("REPORTHEADER")->trigger();
    test::Click(w, "Command1");
    QCOMPARE(f.viewer->HeaderLine(), std::string());
    QCOMPARE(f.viewer->FooterLine(), std::string());
    // "&Ok" with both boxes empty clears them too.
    f.TypeHeader("Again", "Again");
    f.TypeHeader("", "");
    QCOMPARE(f.viewer->HeaderLine(), std::string());
  }

  // "&Email League Members": the report goes out once and stays in the viewer; a failure
  // is told and the report stays too.
  void EmailLeagueMembersMailsTheReportAndKeepsIt() {
    Fixture f;
    WriteReportMember(f.s.setup.LeagueFolder);
    std::vector<MailMessage> kept;
    bool refuse = false;
    int signOns = 0;
    ui::ReportViewerWindow viewer(f.s, nullptr, [&]() -> std::unique_ptr<MailSender> {
      ++signOns;
      return std::make_unique<KeptMail>(&kept, refuse);
    });
    viewer.resize(900, 700);
    viewer.SetReport(HandOffReport(f.s, {" 5-Week", "", " Game Scores"}, "WEEK"));
    viewer.show();
    QAction* email = viewer.Command("EMAILLEAGUEMEMBERS");
    QVERIFY(email->isEnabled());
    email->trigger();
    QCOMPARE(kept.size(), 1u);
    QCOMPARE(kept[0].subject, std::string("Tolvane Football Report"));
    QCOMPARE(kept[0].body, "\r\n 5-Week\r\n\r\n Game Scores" + std::string(12, ' '));
    QCOMPARE(kept[0].recipients, std::vector<std::string>{"al@example.org"});
    QVERIFY(!email->isEnabled());
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.Lines().size(), 3u);
    QCOMPARE(f.Told(), QStringList{});

    // The next report may be mailed; one the server refuses is told, and stays.
    refuse = true;
    viewer.hide();
    viewer.SetReport(HandOffReport(f.s, {"Standings"}, "STANDINGS"));
    viewer.show();
    QVERIFY(email->isEnabled());
    email->trigger();
    QCOMPARE(kept.size(), 1u);
    QCOMPARE(f.Told().size(), 1);
    QVERIFY(f.Told()[0].startsWith("Unable to send report!"));
    QCOMPARE(f.messages.History().back().title, QString("Unable to send report!"));
    QVERIFY(email->isEnabled());
    QVERIFY(viewer.isVisible());
    QCOMPARE(viewer.Lines(), std::vector<std::string>{"Standings"});
    QCOMPARE(signOns, 2);

    // A viewer without a mail service cannot send either.
    f.viewer->SetReport(HandOffReport(f.s, {"Standings"}, "STANDINGS"));
    f.viewer->show();
    f.viewer->Command("EMAILLEAGUEMEMBERS")->trigger();
    QVERIFY(f.Told().back().startsWith("Unable to send report!"));
  }

  // The entry points windows show reports through: modal and maximized from a window or a
  // menu, modeless beside a game; the hand-off file in the per-user report folder.
  void WindowsShowTheirReportsThroughTheEntryPoints() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    std::vector<std::string> shown;
    bool maximized = false, modal = false;
    host.SetModalScript([&](QWidget* w) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w);
      QVERIFY(viewer != nullptr);
      QCOMPARE(viewer->windowTitle(), QString("Tolvane Football Stat Report"));
      shown = viewer->Lines();
      maximized = viewer->windowState() & Qt::WindowMaximized;
      modal = viewer->isModal();
      viewer->Command("EXITFILE")->trigger();
    });
    QVERIFY(ui::ShowReportLines(host, f.s, {"a", "b"}, "WEEK", "Week Reports"));
    QCOMPARE(shown, (std::vector<std::string>{"a", "b"}));
    QVERIFY(maximized && modal);
    QVERIFY(!fs::exists(f.s.setup.ReportFolder / kReportFileName));

    ui::ShowHandedOffReportOverGame(host, HandOffReport(f.s, {"box"}, "BOXSCORE"));
    auto* viewer = qobject_cast<ui::ReportViewerWindow*>(host.Find("STATREPORT"));
    QVERIFY(viewer != nullptr && viewer->isVisible());
    QVERIFY(!viewer->isModal());
    QVERIFY(!(viewer->windowState() & Qt::WindowMaximized));
    QCOMPARE(viewer->Lines(), std::vector<std::string>{"box"});
    // A second report beside the game replaces the first.
    ui::ShowHandedOffReportOverGame(host, HandOffReport(f.s, {"play", "by", "play"}, "FINEPRINT"));
    QCOMPARE(viewer->Lines().size(), 3u);
    QCOMPARE(viewer->Kind(), std::string("FINEPRINT"));
    viewer->Command("EXITFILE")->trigger();

    // A hand-off that cannot be written is told, and nothing shows.
    f.s.setup.ReportFolder = f.dir.path() / "missing";
    QVERIFY(!ui::ShowReportLines(host, f.s, {"a"}, "WEEK", "Week Reports"));
    QCOMPARE(f.messages.History().back().title, QString("Week Reports"));
  }
};

TOLVANE_GUI_SUITE(ReportViewerTest)

}  // namespace gui_report_viewer

#include "test_report_viewer.moc"
