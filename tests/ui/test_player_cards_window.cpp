// The player-card window over a sample league's team: its list in the roster's order, the
// selection buttons, the question and the messages, the card size kept in the preferences,
// a fresh list at each showing, and a sheet of each size printed to PDF and read back.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QtTest>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "platform/program_module.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/archive/player_cards_window.hpp"
#include "ui/common/message_service.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_player_cards_window {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

struct Fixture {
  test::SampleLeague league{2, 3};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  std::vector<QMessageBox::StandardButton> answers;
  std::vector<int> roster;
  int printers = 0;  // printers asked for
  QString pdfFolder;

  Fixture() {
    SaveSetup(s);
    messages.SetScript([this](const ui::MessageRequest& r) {
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      if (answers.empty()) return QMessageBox::Yes;
      const QMessageBox::StandardButton a = answers.front();
      answers.erase(answers.begin());
      return a;
    });
    s.messages = &messages;
    test::LoadLeagueTeam(s, 1, 1);
    s.teamSlots.SlotTeams[1].City = "Rivertown";
    s.teamSlots.SlotTeams[1].BaseYear = 2005;
    for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p) roster.push_back(p);
    pdfFolder = QString::fromStdString((league.folder.path() / "cards").string());
    QDir().mkpath(pdfFolder);
  }
  ~Fixture() { s.messages = &s.silentMessages; }
  QStringList Shown() const { return test::ShownTexts(messages); }
  // Each sheet into a PDF file of its own.
  ui::PlayerCardsWindow::PrinterSource PdfPrinters(const QString& name) {
    return [this, name](int sheet) {
      ++printers;
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setPageSize(QPageSize(QPageSize::Letter));
      printer->setPageMargins(QMarginsF(0, 0, 0, 0));
      printer->setOutputFileName(pdfFolder + "/" + name + "-" + QString::number(sheet) + ".pdf");
      return printer;
    };
  }
  // The first passer of the team.
  int Passer() const {
    for (int p : roster)
      if (s.teamSlots.PlayerStats(StatKind::RealLife, 1, p).PassAttempts > 0) return p;
    return 1;
  }
};

QString PdfText(const QString& pdf) {
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  if (!text.waitForFinished(30000) || text.exitCode() != 0) return {};
  // Words as they follow one another, whatever the spaces the layout put between them.
  return QString::fromUtf8(text.readAllStandardOutput()).simplified();
}

// A PNG of the PDF's page among the screenshots, to look at.
bool PdfPicture(const QString& pdf, const QString& name) {
  QDir().mkpath(test::ScreenshotFolder());
  QProcess png;
  png.start("pdftoppm", {"-png", "-r", "60", "-singlefile", pdf, test::ScreenshotFolder() + "/" + name});
  return png.waitForFinished(60000) && png.exitCode() == 0;
}

void Tick(QListWidget* list, std::initializer_list<int> rows) {
  for (int r : rows) list->item(r)->setCheckState(Qt::Checked);
}

}  // namespace

class PlayerCardsWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void TheListTheButtonsAndTheQuestion() {
    Fixture f;
    ui::PlayerCardsWindow w(f.s);
    w.SetPrinterSource(f.PdfPrinters("none"));
    w.SetRoster(1, f.roster);
    w.show();
    QCOMPARE(w.objectName(), QString("FBPrintPlayerCards"));
    QCOMPARE(w.windowTitle(), QString("Print player cards for Rivertown"));
    QCOMPARE(w.TeamLabel()->text(), QString("  Rivertown Player Cards  "));
    QCOMPARE(w.findChild<QGroupBox*>("Frame1")->title(), QString("Card Preferences"));
    QCOMPARE(w.PlayerList()->count(), static_cast<int>(f.roster.size()));
    QCOMPARE(w.PlayerList()->item(0)->text(),
             QString::fromStdString(TrimRight(f.s.teamSlots.Players(1, f.roster[0]).FullName)));
    QCOMPARE(w.Zlist()->currentText(), QString("Real Statistics"));
    QVERIFY(w.CardOption(0)->isChecked());  // as the new preferences file has it
    for (QWidget* c : w.findChildren<QWidget*>())
      if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c)) && !c->objectName().startsWith("qt_") &&
          c->accessibleName().isEmpty())
        QFAIL(qPrintable(c->objectName() + " has no accessible name"));

    w.Button("PrintCommand")->click();
    QCOMPARE(f.Shown().back(), QString("No players have been selected to print!"));
    QCOMPARE(f.messages.History().back().title, QString("No players have been selected to print!"));

    w.Button("SelectAllCommand")->click();
    QCOMPARE(w.TickedPlayers(), f.roster);
    w.Button("UnselectCommand")->click();
    QVERIFY(w.TickedPlayers().empty());
    Tick(w.PlayerList(), {0, 2});
    w.Button("InvertCommand")->click();
    QCOMPARE(w.TickedPlayers().size(), f.roster.size() - 2);
    w.Button("UnselectCommand")->click();

    // The small cards, kept in the preferences at once.
    w.CardOption(1)->click();
    QCOMPARE(ReadWholeFile(f.s.ProgramFile("SETUP2001")).at(198), 1);
    w.CardOption(0)->click();
    QCOMPARE(ReadWholeFile(f.s.ProgramFile("SETUP2001")).at(198), 0);
    Tick(w.PlayerList(), {4, 1, 3});
    // Ticked in any order, printed in the list's.
    QCOMPARE(w.TickedPlayers(), (std::vector<int>{f.roster[1], f.roster[3], f.roster[4]}));
    f.answers = {QMessageBox::No};
    const int shown = static_cast<int>(f.Shown().size());
    w.Button("PrintCommand")->click();
    QCOMPARE(f.Shown().back(), QString("Print 3 small cards?"));
    QCOMPARE(static_cast<int>(f.Shown().size()), shown + 1);
    QCOMPARE(f.printers, 0);

    w.resize(760, 560);
    QVERIFY(test::SaveScreenshot(w, "FBPrintPlayerCards"));

    // Shown again: nothing ticked, "Real Statistics", the small cards still.
    w.Zlist()->setCurrentIndex(1);
    w.Button("Command1")->click();
    QVERIFY(!w.isVisible());
    w.show();
    QVERIFY(w.TickedPlayers().empty());
    QCOMPARE(w.Zlist()->currentIndex(), 0);
    QVERIFY(w.CardOption(0)->isChecked());
    // A damaged size reads as the large cards.
    f.s.setup.Settings.PlayerCardSize = 5;
    SaveSetup(f.s);
    w.Activate();
    QVERIFY(w.CardOption(1)->isChecked());
    w.hide();
  }

  void ASheetOfEachSizeToPdf() {
    Fixture f;
    ui::PlayerCardsWindow w(f.s);
    w.SetRoster(1, f.roster);
    w.show();
    const int passer = f.Passer();
    const int passerRow = static_cast<int>(std::find(f.roster.begin(), f.roster.end(), passer) - f.roster.begin());
    QVERIFY(f.s.teamSlots.PlayerStats(StatKind::RealLife, 1, passer).PassAttempts > 0);
    auto name = [&](int p) {
      return QString::fromStdString(Trim(f.s.teamSlots.PlayerFirstNames(1, p)) + " " +
                                    Trim(f.s.teamSlots.PlayerLastNames(1, p)));
    };

    // Eleven small cards: two sheets.
    w.SetPrinterSource(f.PdfPrinters("small"));
    w.CardOption(0)->click();
    Tick(w.PlayerList(), {passerRow});
    for (int r = 0, n = 1; n < 11; ++r)
      if (r != passerRow) {
        Tick(w.PlayerList(), {r});
        ++n;
      }
    w.Button("PrintCommand")->click();
    QCOMPARE(f.Shown().back(), QString("Printing Complete!"));
    QCOMPARE(f.printers, 2);
    const QString small = PdfText(f.pdfFolder + "/small-1.pdf");
    QVERIFY2(!small.isEmpty(), "pdftotext read nothing");
    QVERIFY2(small.contains(name(passer)), qPrintable(small));
    QVERIFY(small.contains("Pass "));
    QVERIFY(small.contains("2005 Rivertown"));
    QVERIFY(PdfPicture(f.pdfFolder + "/small-1.pdf", "cards-small"));

    // Five large cards with the league line: two sheets.
    f.printers = 0;
    w.SetPrinterSource(f.PdfPrinters("large"));
    w.CardOption(1)->click();
    w.Button("UnselectCommand")->click();
    Tick(w.PlayerList(), {passerRow});
    for (int r = 0, n = 1; n < 5; ++r)
      if (r != passerRow) {
        Tick(w.PlayerList(), {r});
        ++n;
      }
    w.Button("PrintCommand")->click();
    QCOMPARE(f.Shown().back(), QString("Printing Complete!"));
    QCOMPARE(f.printers, 2);
    const QString large = PdfText(f.pdfFolder + "/large-1.pdf");
    QVERIFY2(large.contains(name(passer)), qPrintable(large));
    QVERIFY(large.contains("Pass "));
    QVERIFY(large.contains("Durability"));
    QVERIFY(large.contains("2005 Rivertown"));
    QVERIFY(PdfPicture(f.pdfFolder + "/large-1.pdf", "cards-large"));

    // No printer: the reason, and no "Printing Complete!".
    w.SetPrinterSource([](int) { return nullptr; });
    w.Button("PrintCommand")->click();
    QVERIFY(f.Shown().back().contains("no printer is installed"));
    w.hide();

    // Without the print module: the reason names it.
    test::TempFolder empty;
    const std::filesystem::path modules = ProgramModuleFolder();
    SetProgramModuleFolder(empty.path());
    ui::PlayerCardsWindow bare(f.s);
    bare.SetRoster(1, f.roster);
    bare.show();
    bare.SelectAllCommand_Click();
    bare.Button("PrintCommand")->click();
    SetProgramModuleFolder(modules);
    QVERIFY2(f.Shown().back().contains("libtolvane_print.so"), qPrintable(f.Shown().back()));
    bare.hide();
  }
};

TOLVANE_GUI_SUITE(PlayerCardsWindowTest)

}  // namespace gui_player_cards_window

#include "test_player_cards_window.moc"
