// The player database window over a sample league: opened from the main menu's "&Database"
// with its lists and frame, the "Rushing" and "Roster Info" grids, each choice kept in the
// preferences file at its place, the saved choices restored (damaged ones mended), the
// title sort up, down, up, the listing in the report viewer, Cancel and the close box.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QtTest>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/reports/leaders.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/archive/archive_windows.hpp"
#include "ui/archive/player_database_window.hpp"
#include "ui/common/message_service.hpp"
#include "ui/reports/leaders_window.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_player_database_window {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Each test has a league, a preferences file and a prepared database of its own. The first test
// opens the window on the main menu's database instead of this one.
struct Fixture {
  test::SampleLeague league{4, 6};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  PlayerDatabase database;

  Fixture() {
    // Writes the preferences file that SavedByte() reads.
    SaveSetup(s);
    messages.SetScript([](const ui::MessageRequest&) { return QMessageBox::Ok; });
    s.messages = &messages;
    database = PreparePlayerDatabase(s);
  }
  // The league and its state outlive the message service, so the state goes back to its own silent
  // one.
  ~Fixture() { s.messages = &s.silentMessages; }
  // The byte of the preferences file at `offset`.
  int SavedByte(std::size_t offset) const { return ReadWholeFile(s.ProgramFile("SETUP2001")).at(offset); }
};

// A failed QVERIFY or QCOMPARE returns from the function it stands in. Inside a modal script that
// would leave the window open and the test waiting, so the destructor hides it on every way out.
struct HideAtEnd {
  QWidget* window;
  ~HideAtEnd() { window->hide(); }
};

// The texts of one column from the top row down, as the grid shows them. Numbers may carry blanks
// in front.
QStringList Column(const ui::DatabaseGridModel& model, int column) {
  QStringList out;
  for (int r = 0; r < model.rowCount(); ++r) out << model.data(model.index(r, column), Qt::DisplayRole).toString();
  return out;
}

// Column 0 is included; the tests that begin with the report's name skip it with mid(1, ...).
QStringList Titles(const ui::DatabaseGridModel& model) {
  QStringList out;
  for (int c = 0; c < model.columnCount(); ++c) out << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  return out;
}

}  // namespace

class PlayerDatabaseWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void TheMainMenuOpensTheDatabaseOnEveryPlayer() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(f.s, &host);
    // The window gets the menu's own database, so what the menu prepares is what the window shows.
    ui::RegisterArchiveWindows(host, f.s, menu.Database());
    ui::RegisterReportWindows(host, f.s);
    menu.RefreshCommands();
    QVERIFY(menu.Command("VIEWDATABASE")->isEnabled());
    // The checks stand in a script that runs only if a modal window opens. This flag proves that
    // it did.
    bool opened = false;
    host.SetModalScript([&](QWidget* w) {
      if (w->objectName() != "FBDATABASE") return;
      HideAtEnd hide{w};
      opened = true;
      auto* window = qobject_cast<ui::PlayerDatabaseWindow*>(w);
      QVERIFY(window != nullptr);
      QCOMPARE(w->windowTitle(), QString("Tolvane Football Data Base"));
      QCOMPARE(w->findChild<QGroupBox*>("Frame1")->title(), QString("Include"));
      QCOMPARE(window->ReportList()->count(), 14);
      QCOMPARE(window->PositionList()->count(), 28);
      QCOMPARE(window->PrintDiskMax()->count(), 5);
      // The league's four teams and two more entries, the last of them "Free Agents Only" at index
      // 5.
      QCOMPARE(window->TeamList()->count(), 4 + 2);
      QCOMPARE(window->TeamList()->itemText(5), QString("Free Agents Only"));
      QVERIFY(window->Button("RefreshCommand")->isDefault());
      // Opened on the first real choices: the real statistics' "Rushing" report, its
      // statistics filled without a Refresh.
      QCOMPARE(window->Zlist()->currentText(), QString("Real Statistics"));
      QCOMPARE(window->ReportList()->currentText(), QString("Rushing"));
      {
        const ui::DatabaseGridModel& first = *window->GridModel();
        QCOMPARE(first.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Rushing"));
        QVERIFY(first.columnCount() > 3);
        QVERIFY(first.rowCount() > 0);
        // Without the Position and Age boxes the attempts are in column 3. With both ticked, as
        // further down, they move to column 5.
        const QStringList attempts = Column(first, 3);
        // One player with attempts is enough to show that the statistics were filled in and not
        // just the names.
        QVERIFY(std::any_of(attempts.begin(), attempts.end(), [](const QString& a) { return a.trimmed().toInt() > 0; }));
        QVERIFY(test::SaveScreenshot(*w, "FBDATABASE-first-opening"));
      }
      // Counts the players who belong to a team, 255 being the free agents' number. "Roster Info"
      // must have exactly this many rows while free agents are not included.
      int rostered = 0;
      for (const DatabaseEntry& e : menu.Database().Entries) rostered += e.Player.TeamNumber != 255;
      // Each button and list needs a name for screen readers. Qt's own inner widgets, whose names
      // begin with "qt_", are left out.
      for (QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c)) && !c->objectName().startsWith("qt_") &&
            c->accessibleName().isEmpty())
          QFAIL(qPrintable(c->objectName() + " has no accessible name"));
      // Plain text keeps a label from reading a name with markup characters as formatting.
      for (QLabel* l : w->findChildren<QLabel*>()) QVERIFY(l->textFormat() == Qt::PlainText);

      window->ReportList()->setCurrentIndex(0);
      window->Check("PositionCheck")->setChecked(true);
      window->Check("AgeCheck")->setChecked(true);
      window->Button("RefreshCommand")->click();
      const ui::DatabaseGridModel& model = *window->GridModel();
      QVERIFY(model.rowCount() > 0);
      // The two ticked boxes put "Pos" and "Age" between the name column, which has an empty
      // title, and the report's own columns.
      QCOMPARE(Titles(model).mid(1, 9), (QStringList{"Rushing", "", "Pos", "Age", " Att", "Yds", " Ave", "Long", "  TD"}));
      w->resize(1000, 700);
      // A window does not shrink below the least size of its layout, so this shows that the
      // contents fit a screen of 1024 by 768.
      QVERIFY(w->width() <= 1024 && w->height() <= 768);
      QVERIFY(test::SaveScreenshot(*w, "FBDATABASE-Rushing"));

      window->ReportList()->setCurrentIndex(13);
      window->Button("RefreshCommand")->click();
      // The Position box is still ticked, but this report has no "Pos" column; its "Off" and "Def"
      // give the positions.
      QCOMPARE(Titles(model).mid(1, 5), (QStringList{"Roster Info", "", "Age", "Off", "Def"}));
      QCOMPARE(model.rowCount(), rostered);
      QVERIFY(test::SaveScreenshot(*w, "FBDATABASE-RosterInfo"));
      window->Button("Command1")->click();
    });
    // The trigger returns only when the modal window has been hidden, so the script has run by the
    // next line.
    menu.Command("VIEWDATABASE")->trigger();
    QVERIFY(opened);
    QVERIFY(menu.Database().Count() > 0);
    // Cancel keeps the window with its grid for the next opening.
    auto* window = qobject_cast<ui::PlayerDatabaseWindow*>(host.Find("FBDATABASE"));
    QVERIFY(window != nullptr);
    QCOMPARE(window->GridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Roster Info"));
    // Bytes 81 and 82 hold the Position and Age boxes, written when the window was left with
    // Command1.
    QCOMPARE(f.SavedByte(81), 1);
    QCOMPARE(f.SavedByte(82), 1);
  }

  void EachChoiceIsSavedAtItsPlaceAndRestored() {
    Fixture f;
    ui::PlayerDatabaseWindow w(f.s, nullptr, f.database);
    w.show();
    w.Zlist_Click(1);
    // The source is saved as its list index plus one: row 1, the computer statistics, becomes 2.
    QCOMPARE(f.SavedByte(76), 2);
    // The test does the two halves of a user's choice itself: it moves the list to the row, then
    // calls the handler with it.
    w.ReportList()->setCurrentIndex(7);
    w.ReportList_Click(7);
    QCOMPARE(f.SavedByte(78), 7);
    // The entries of this list depend on the report, so they are read after "Kicking" has been
    // chosen.
    QCOMPARE(w.MinList()->itemText(2), QString("15 Attempts"));
    w.MinList()->setCurrentIndex(2);
    w.MinList_Click(2);
    // Each report keeps a minimum of its own, from byte 83 on: report 7 has its at 90.
    QCOMPARE(f.SavedByte(83 + 7), 2);
    w.PositionList()->setCurrentIndex(21);
    w.PositionList_Click(21);
    QCOMPARE(f.SavedByte(79), 21);
    w.TeamList()->setCurrentIndex(2);
    w.TeamList_Click(2);
    QCOMPARE(f.SavedByte(77), 2);
    // None of these refills the grid: it shows the report it opened on.
    QCOMPARE(w.GridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Rushing"));
    // Ticking a box does not save it yet. The boxes are written when Command1 is pressed, unlike
    // the lists above, which are saved at each choice.
    w.Check("FreeAgentCheck")->setChecked(true);
    w.Check("FumbleCheck")->setChecked(true);
    w.Check("ValueCheck")->setChecked(true);
    w.PrintDiskMax()->setCurrentIndex(3);
    w.Command1_Click();
    QCOMPARE(f.SavedByte(80), 1);
    QCOMPARE(f.SavedByte(104), 3);
    QCOMPARE(f.SavedByte(144), 1);
    QCOMPARE(f.SavedByte(10), 1);  // the leaders' "Fumbles" category
    // Read back from the file, so the checks that follow rest on what was saved and not on what
    // was still in memory.
    LoadSetup(f.s);
    {
      // The leaders window opens with its "Fumbles" category as checked here.
      QWidget owner;
      ui::WindowHost host(&owner);
      ui::LeadersWindow leaders(f.s, host);
      QCOMPARE(leaders.CategoryCheck(11)->text(), QString("Fumbles"));
      QVERIFY(leaders.CategoryCheck(11)->isChecked());
    }

    // Shown again: the saved choices come back, the grid as it was.
    w.show();
    QCOMPARE(w.ReportList()->currentText(), QString("Kicking"));
    QCOMPARE(w.MinList()->currentText(), QString("15 Attempts"));
    QCOMPARE(w.PositionList()->currentText(), QString("K"));
    QCOMPARE(w.Zlist()->currentText(), QString("Computer Statistics"));
    QCOMPARE(w.TeamList()->currentIndex(), 2);
    QCOMPARE(w.PrintDiskMax()->currentText(), QString("Top 50"));
    QVERIFY(w.Check("FumbleCheck")->isChecked());
    // Refresh: the kickers of the league season.
    w.Button("RefreshCommand")->click();
    // Only Refresh brings the grid to the restored report; until then it still had the "Rushing"
    // rows from its opening.
    QCOMPARE(w.GridModel()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Kicking"));

    // Damaged choices: a source of 3 reads 2, a team past the list "All Teams", a value flag of 7 reads 0.
    SettingsRecord& s = f.s.setup.Settings;
    // These values go straight into the settings in memory. Activate() is then called directly,
    // because the window is already visible and another show() would do nothing.
    s.DatabaseStatScope = 3;
    s.DatabaseTeam = 40;
    s.DatabaseShowValue = 7;
    // There are 14 reports, 0 to 13, so 30 lies past the list and falls back to the first,
    // "Rushing".
    s.DatabaseReport = 30;
    w.Activate();
    QCOMPARE(w.Zlist()->currentIndex(), 1);
    // The mended source 2 is list index 1, the statistics of the league season.
    QCOMPARE(w.CurrentStatKind(), StatKind::Season);
    QCOMPARE(w.TeamList()->currentText(), QString("All Teams"));
    QVERIFY(!w.Check("ValueCheck")->isChecked());
    // The value is mended in the settings too, not only on the screen, so the damaged 7 is not
    // saved again.
    QCOMPARE(s.DatabaseShowValue, 0);
    QCOMPARE(w.ReportList()->currentText(), QString("Rushing"));
    w.hide();
  }

  void TitlesSortUpDownUpAndTheListingFollows() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    ui::PlayerDatabaseWindow w(f.s, &host, f.database);
    w.show();
    w.ReportList()->setCurrentIndex(0);
    w.ReportList_Click(0);
    w.RefreshCommand_Click();
    ui::DatabaseGridModel& model = *w.GridModel();
    // The listing further down prints the top ten, so it needs at least that many players.
    QVERIFY(model.rowCount() >= 10);
    QCOMPARE(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Yds"));
    QHeaderView* titles = w.Grid()->horizontalHeader();
    // Compares each row with the one above it. Equal yards pass in both directions, as ties may
    // stand in any order.
    auto ordered = [&](bool up) {
      const QStringList yards = Column(model, 4);
      for (int r = 1; r < yards.size(); ++r)
        if (up ? yards[r - 1].toInt() > yards[r].toInt() : yards[r - 1].toInt() < yards[r].toInt()) return false;
      return true;
    };
    // The signal the title bar sends at a click is raised directly. The first click on a title
    // sorts up, and each further click turns the order round.
    Q_EMIT titles->sectionClicked(4);
    QVERIFY2(ordered(true), qPrintable(Column(model, 4).join(' ')));
    Q_EMIT titles->sectionClicked(4);
    QVERIFY(ordered(false));
    Q_EMIT titles->sectionClicked(4);
    QVERIFY2(ordered(true), qPrintable(Column(model, 4).join(' ')));
    // The fourth click leaves the highest yards on top, which is the order the listing must
    // follow.
    Q_EMIT titles->sectionClicked(4);
    QStringList ranks;
    for (int r = 1; r <= model.rowCount(); ++r) ranks << QString::number(r);
    // The ranks in column 0 stay 1, 2, 3 from the top whatever the order; they do not move with
    // the players.
    QCOMPARE(Column(model, 0), ranks);

    std::vector<std::string> shown;
    QString kind;
    host.SetModalScript([&](QWidget* v) {
      HideAtEnd hide{v};
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(v);
      QVERIFY(viewer != nullptr);
      // The lines are copied because the viewer is hidden when the script ends, and the checks
      // come after that.
      shown = viewer->Lines();
      kind = QString::fromStdString(viewer->Kind());
      v->resize(1000, 700);
      QVERIFY(test::SaveScreenshot(*v, "STATREPORT-database"));
    });
    w.PrintDiskMax()->setCurrentIndex(1);
    w.Button("PrintDiskCommand")->click();
    QCOMPARE(kind, QString("DATABASE"));
    // One title line and ten players.
    QCOMPARE(static_cast<int>(shown.size()), 11);
    const QStringList yards = Column(model, 4);
    for (int r = 1; r <= 10; ++r) QCOMPARE(QString::fromStdString(shown[r]).mid(31, 5).trimmed(), yards[r - 1]);
    QCOMPARE(f.SavedByte(104), 1);
    // Back from the viewer: the same choices, the same rows.
    QCOMPARE(w.ReportList()->currentText(), QString("Rushing"));
    QCOMPARE(Column(model, 4), yards);
    w.hide();
  }

  void TheCloseBoxDropsTheWindowWithoutItsChecks() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterArchiveWindows(host, f.s, f.database);
    // Ticks a box and then closes the window by its close box instead of Command1, the way that
    // must save nothing.
    host.SetModalScript([](QWidget* w) {
      qobject_cast<ui::PlayerDatabaseWindow*>(w)->Check("AgeCheck")->setChecked(true);
      w->close();
    });
    host.Open("FBDATABASE", ui::Modality::Modal);
    // A window due for deletion goes only when its deferred delete event is handled, and no event
    // loop is running here. Sending the event by hand removes it before the host is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(host.Find("FBDATABASE"), nullptr);
    // Byte 82 is the Age box, still 0 although it was ticked.
    QCOMPARE(f.SavedByte(82), 0);
  }
};

TOLVANE_GUI_SUITE(PlayerDatabaseWindowTest)

}  // namespace gui_player_database_window

#include "test_player_database_window.moc"
