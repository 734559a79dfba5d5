// The website window over a sample league: opened from the main menu's "Create Website",
// its two lists and three checks, a build that ends with "Website finished!" and hides the
// window, Escape that writes nothing, and a build that stops with its message and leaves
// the window up.
#include <QGroupBox>
#include <QLabel>
#include <QtTest>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/archive/archive_windows.hpp"
#include "ui/archive/website_window.hpp"
#include "ui/common/message_service.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_website_window {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Gives each test its own league with a scripted message service plugged into its state. The
// member order matters: `s` refers into `league`, and `messages` is destroyed before the league
// is.
struct Fixture {
  test::SampleLeague league{4, 6};
  ProgramState& s = *league.state;
  ui::MessageService messages;

  Fixture() {
    // Entries 1 to 12 of both tables are filled, index 0 is left as it was, and SaveSetup then
    // stores the result.
    for (int k = 1; k <= 12; ++k) {
      s.setup.Settings.LeaderCounts[k] = 10;
      s.setup.Settings.LeaderOptions[k] = 5;
    }
    SaveSetup(s);
    // The scripted answer stands in for a real message box, which would wait for a user.
    messages.SetScript([](const ui::MessageRequest&) { return QMessageBox::Ok; });
    s.messages = &messages;
  }
  // The state outlives `messages`, so its pointer goes back to the state's own silent service
  // first.
  ~Fixture() { s.messages = &s.silentMessages; }
  // Only names the path and creates nothing, so a test can check that it is absent or put
  // something else there.
  fs::path Site() const { return s.setup.LeagueFolder / "WEBSITE"; }
};

QStringList Rows(const QListView* list) {
  QStringList rows;
  for (int r = 0; r < list->model()->rowCount(); ++r) rows << list->model()->index(r, 0).data().toString();
  return rows;
}

// Hides a modal window when the script that looks at it ends, also after a failed check.
struct HideAtEnd {
  QWidget* window;
  ~HideAtEnd() { window->hide(); }
};

// Sets the current index directly, without a click; the current row is also what the tests read
// back.
void Choose(QListView* list, int row) { list->setCurrentIndex(list->model()->index(row, 0)); }

}  // namespace

class WebsiteWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensTheWindowAndABuildEndsWithWebsiteFinished() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(f.s, &host);
    menu.Messages().SetScript([](const ui::MessageRequest&) { return QMessageBox::Ok; });
    ui::RegisterArchiveWindows(host, f.s, menu.Database());
    menu.RefreshCommands();
    QVERIFY(menu.Command("CREATEWEBSITEMENU")->isEnabled());
    bool opened = false;
    // A failed QVERIFY or QCOMPARE in here leaves only this lambda, so the rest of the test still
    // runs, though it is already marked as failed.
    host.SetModalScript([&](QWidget* w) {
      if (w->objectName() != "FBCREATEWEBSITE") return;
      // Declared before the checks, because its destructor also runs on their early returns; a
      // window left up would keep the menu command from returning.
      HideAtEnd hide{w};
      opened = true;
      auto* window = qobject_cast<ui::WebsiteWindow*>(w);
      QVERIFY(window != nullptr);
      QCOMPARE(w->windowTitle(), QString("Create League Website"));
      QCOMPARE(w->findChild<QGroupBox*>("Frame1")->title(), QString("Reports To Include"));
      QCOMPARE(Rows(window->GameList()), (QStringList{"None", "Last 10", "Last 20", "Last 30", "Last 40", "Last 50",
                                                      "All Games"}));
      const QStringList weeks = Rows(window->SkedList());
      // "None" plus weeks 1 to 20 makes 21 rows, so a row's number is also its week.
      QCOMPARE(weeks.size(), 21);
      QCOMPARE(weeks.front(), QString("None"));
      QCOMPARE(weeks.at(1), QString("Start with week 1"));
      QCOMPARE(weeks.back(), QString("Start with week 20"));
      QCOMPARE(window->GameList()->currentIndex().row(), 0);
      QCOMPARE(window->SkedList()->currentIndex().row(), 0);
      QCOMPARE(window->Check("TeamPagesCheck")->text(), QString("Team Pages"));
      QCOMPARE(window->Check("LeadersCheck")->text(), QString("League Leaders"));
      QCOMPARE(window->Check("TeamCompareCheck")->text(), QString("Team Compare Charts"));
      QCOMPARE(w->findChild<QLabel*>("Label1")->text(), QString("Note: Standings are included on the league home page."));
      QCOMPARE(window->Button("Command1")->text(), QString("&Build Website"));
      QCOMPARE(window->Button("Command2")->text(), QString("&Cancel"));
      // Covers buttons and item views only; children whose names start with "qt_" are Qt's own
      // internal parts and are skipped.
      for (QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QAbstractItemView*>(c)) &&
            !c->objectName().startsWith("qt_") && c->accessibleName().isEmpty())
          QFAIL(qPrintable(c->objectName() + " has no accessible name"));
      // Plain text format keeps a label from reading markup in its text as formatting.
      for (QLabel* l : w->findChildren<QLabel*>()) QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));
      QVERIFY(w->sizeHint().width() <= 1024 && w->sizeHint().height() <= 768);
      QVERIFY(test::SaveScreenshot(*w, "FBCREATEWEBSITE"));

      Choose(window->GameList(), 1);
      Choose(window->SkedList(), 1);
      for (const char* check : {"TeamPagesCheck", "LeadersCheck", "TeamCompareCheck"}) window->Check(check)->setChecked(true);
      const WebsiteChoices choices = window->Choices();
      // The choice holds the row, not the number of games: row 1 reads "Last 10" and gives 1, not
      // 10.
      QCOMPARE(choices.boxScores, 1);
      QCOMPARE(choices.firstWeek, 1);
      QVERIFY(choices.teamPages && choices.leaders && choices.teamCompare);
      // The click is handled before mouseClick returns, so the next line already sees the outcome
      // of the build.
      QTest::mouseClick(window->Button("Command1"), Qt::LeftButton);
      QVERIFY(!w->isVisible());
    });
    // Returns once the modal window is hidden, so the script has run by then and the locals it
    // captured by reference are still alive.
    menu.Command("CREATEWEBSITEMENU")->trigger();
    // Catches the case where the script never met the website window, which would otherwise skip
    // its checks silently.
    QVERIFY(opened);
    const ui::MessageService& told = menu.Messages();
    QCOMPARE(test::ShownTexts(told), QStringList{"Website finished!"});
    QCOMPARE(told.History().front().title, QString("Website finished!"));
    for (const char* page : {"Index.htm", "RECORDS.htm", "LEADERS.htm", "Offense.htm", "Defense.htm"})
      QVERIFY2(fs::is_regular_file(f.Site() / page), page);
    int teamPages = 0;
    // Each comparison adds 1 or 0, so this counts the files whose names start with "TeamPage".
    for (const auto& e : fs::directory_iterator(f.Site())) teamPages += e.path().filename().string().starts_with("TeamPage");
    QCOMPARE(teamPages, 4);

    // Opened again, the window keeps its choices.
    host.SetModalScript([&](QWidget* w) {
      HideAtEnd hide{w};
      auto* window = qobject_cast<ui::WebsiteWindow*>(w);
      QCOMPARE(window->GameList()->currentIndex().row(), 1);
      QVERIFY(window->Check("LeadersCheck")->isChecked());
    });
    menu.Command("CREATEWEBSITEMENU")->trigger();
  }

  void EscapeWritesNothing() {
    Fixture f;
    QWidget owner;
    // Declared after its parent, so it is destroyed first and the parent never tries to delete a
    // window on the stack.
    ui::WebsiteWindow w(f.s, &owner);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QVERIFY(!fs::exists(f.Site()));
    QVERIFY(f.messages.History().empty());
  }

  void AFailureIsToldAndTheWindowStays() {
    Fixture f;
    // An ordinary file takes the folder's name, so no page can be created beneath it and the build
    // fails at Index.htm.
    WriteWholeFile(f.Site(), std::string("a file"));
    QWidget owner;
    ui::WebsiteWindow w(f.s, &owner);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::mouseClick(w.Button("Command1"), Qt::LeftButton);
    QVERIFY(w.isVisible());
    const QStringList shown = test::ShownTexts(f.messages);
    // One message in all: the build stops at the first page it cannot write and does not report
    // the others.
    QCOMPARE(shown.size(), 1);
    // Only the start is compared, since the reason after the colon can vary.
    QVERIFY2(shown.front().startsWith("The website was not finished. Index.htm could not be written: "),
             qPrintable(shown.front()));
    QVERIFY(!shown.contains("Website finished!"));
  }
};

TOLVANE_GUI_SUITE(WebsiteWindowTest)

}  // namespace gui_website_window

#include "test_website_window.moc"
