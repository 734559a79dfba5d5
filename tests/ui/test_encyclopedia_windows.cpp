// The encyclopedia's windows over a sample league: the search window opened from the main
// menu with its filter, lists and Tools menu; a "Passing" search of the rollover's season,
// a title click that sorts, too many entries leaving the grid, the listing in the report
// viewer; the add window with its questions and messages, Escape, and the erase.
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QtTest>

#include "core/archive/encyclopedia_add.hpp"
#include "core/archive/encyclopedia_file.hpp"
#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/archive/add_encyclopedia_window.hpp"
#include "ui/archive/archive_windows.hpp"
#include "ui/archive/encyclopedia_window.hpp"
#include "ui/common/message_service.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_encyclopedia_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// A sample league of four teams; questions answered by `answers` in turn (Yes when they
// run out).
struct Fixture {
  // The order of these members matters: `s` refers into the league and `file` is worked out from
  // `s`, so the league must be declared, and so built, before them.
  test::SampleLeague league{4, 6};
  ProgramState& s = *league.state;
  fs::path file = EncyclopediaPath(s);
  ui::MessageService messages;
  std::vector<QMessageBox::StandardButton> answers;
  PlayerDatabase database;

  Fixture() {
    SaveSetup(s);
    // A message without a Yes button gets Ok and takes nothing from `answers`, so a test queues
    // replies for its questions alone. With `answers` = {No}, the first question gets No and the
    // next one Yes.
    messages.SetScript([this](const ui::MessageRequest& r) {
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      if (answers.empty()) return QMessageBox::Yes;
      const QMessageBox::StandardButton a = answers.front();
      answers.erase(answers.begin());
      return a;
    });
    s.messages = &messages;
  }
  // Members are destroyed in reverse order, so `messages` goes before the league. Pointing the
  // state back at its own silent service keeps it from holding a dead pointer in between.
  ~Fixture() { s.messages = &s.silentMessages; }
  QStringList Shown() const { return test::ShownTexts(messages); }
};

// Hides a modal window when the script that looks at it ends, also after a failed check.
struct HideAtEnd {
  QWidget* window;
  // A failed QVERIFY or QCOMPARE returns from the script at once and would skip a hide on its last
  // line; a destructor runs on either way out. A second hide does no harm, so scripts may also
  // hide the window themselves.
  ~HideAtEnd() { window->hide(); }
};

// Gives one column as the grid displays it, top row first. The values are texts, so a caller that
// compares numbers has to convert them.
QStringList Column(const ui::DatabaseGridModel& model, int column) {
  QStringList out;
  for (int r = 0; r < model.rowCount(); ++r) out << model.data(model.index(r, column), Qt::DisplayRole).toString();
  return out;
}

}  // namespace

// Qt Test runs each private slot as one test, in the order declared. Each builds its own Fixture,
// so a test may be added or moved without regard to the league, messages or answers of another.
class EncyclopediaWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensTheSearchAndAPassingSearchListsTheSeason() {
    Fixture f;
    CareerEnc(f.s, f.file);
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(f.s, &host);
    // The encyclopedia window is registered with the menu's own database. That sharing is what
    // lets the script compare the grid with menu.Database() and lets the menu empty the list
    // afterwards.
    ui::RegisterArchiveWindows(host, f.s, menu.Database());
    ui::RegisterReportWindows(host, f.s);
    menu.RefreshCommands();
    QVERIFY(menu.Command("ENCYCLOPEDIA")->isEnabled());
    bool opened = false;
    host.SetModalScript([&](QWidget* w) {
      if (w->objectName() != "FBENCYCLOPEDIA") return;
      HideAtEnd hide{w};
      // Set before the checks and tested after the trigger: if the window did not open, the script
      // would not run and its checks would pass unnoticed.
      opened = true;
      auto* window = qobject_cast<ui::EncyclopediaWindow*>(w);
      QVERIFY(window != nullptr);
      QCOMPARE(w->windowTitle(), QString("Tolvane Football Encyclopedia"));
      QCOMPARE(w->findChild<QGroupBox*>("Frame1")->title(), QString("Encyclopedia Search Filter"));
      QCOMPARE(w->findChild<QGroupBox*>("Frame2")->title(), QString("Search Minimums"));
      QCOMPARE(window->Zlist()->count(), 2);
      QCOMPARE(window->ReportList()->count(), 13);
      QCOMPARE(window->ReportList()->itemText(12), QString("Blocking Rating"));
      QCOMPARE(window->Box(EncyclopediaBox::Name)->maxLength(), 15);
      QCOMPARE(window->Box(EncyclopediaBox::RushYards)->maxLength(), 4);
      QCOMPARE(window->ToolsCommand("ADDTOENCY")->text(), QString("&Add Data To Encyclopedia"));
      QVERIFY(window->Button("SEARCHVIEWCommand")->isDefault());
      // No search before the user asks for one.
      QCOMPARE(window->GridModel()->rowCount(), 0);
      // Names starting with "qt_" belong to helper widgets that Qt makes inside its own controls,
      // so they are left out. What remains of the buttons, combo boxes and line edits must have a
      // name for screen readers.
      for (QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QLineEdit*>(c)) &&
            !c->objectName().startsWith("qt_") && c->accessibleName().isEmpty())
          QFAIL(qPrintable(c->objectName() + " (" + c->metaObject()->className() + ") has no accessible name"));
      // Plain text is required because a label left on automatic detection would show a text that
      // looks like markup as formatted text.
      for (QLabel* l : w->findChildren<QLabel*>()) QVERIFY2(l->textFormat() == Qt::PlainText, qPrintable(l->objectName()));

      // Index 2 must be the passing report: the check of header 1 below fails if the order of the
      // list changes.
      window->ReportList()->setCurrentIndex(2);
      window->Box(EncyclopediaBox::PassAttempts)->setText("1");
      window->Button("SEARCHVIEWCommand")->click();
      const ui::DatabaseGridModel& model = *window->GridModel();
      QVERIFY(model.rowCount() > 0);
      // The grid has one row for each entry the search left in the shared database, so the two
      // counts must agree.
      QCOMPARE(model.rowCount(), menu.Database().Count());
      // Sixteen columns are numbered 0 to 15, so the "Rate" header checked at 15 is the last one.
      QCOMPARE(model.columnCount(), 16);
      QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Passing"));
      QCOMPARE(model.headerData(15, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Rate"));
      w->resize(1000, 700);
      QVERIFY(test::SaveScreenshot(*w, "FBENCYCLOPEDIA"));
      w->hide();
    });
    menu.Command("ENCYCLOPEDIA")->trigger();
    QVERIFY(opened);
    // Hidden, not closed: the grid waits for the next opening, and the menu empties the list.
    auto* window = qobject_cast<ui::EncyclopediaWindow*>(host.Find("FBENCYCLOPEDIA"));
    QVERIFY(window != nullptr);
    QVERIFY(window->GridModel()->rowCount() > 0);
    // This opening hides the window without searching. Rows still in the grid afterwards can
    // therefore only come from the first search, although the database has been emptied by then.
    host.SetModalScript([](QWidget* w) { w->hide(); });
    menu.Command("ENCYCLOPEDIA")->trigger();
    QCOMPARE(menu.Database().Count(), 0);
    QVERIFY(window->GridModel()->rowCount() > 0);
  }

  void TitlesSortTheGridAndTheListingFollowsIt() {
    Fixture f;
    CareerEnc(f.s, f.file);
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    ui::EncyclopediaWindow w(f.s, &host, f.database);
    w.show();
    w.Box(EncyclopediaBox::RushAttempts)->setText("1");
    w.SEARCHVIEWCommand_Click();
    ui::DatabaseGridModel& model = *w.GridModel();
    // With fewer than three rows the check of the order below would prove little.
    QVERIFY(model.rowCount() >= 3);
    QHeaderView* titles = w.Grid()->horizontalHeader();
    // The signal is sent directly, without a mouse click. The titles are clicked twice because the
    // order checked below, fewest yards first, is the one after the second click; the order after
    // the first is not looked at.
    Q_EMIT titles->sectionClicked(5);
    Q_EMIT titles->sectionClicked(5);
    const QStringList yards = Column(model, 5);
    // Players with equal yards may stand next to each other, hence <= and not <.
    for (int r = 1; r < yards.size(); ++r) QVERIFY(yards[r - 1].toInt() <= yards[r].toInt());
    // Column 0 holds the rank, which belongs to the row and not to the player: after sorting it
    // must again run 1, 2, 3 from the top down.
    QStringList ranks;
    for (int r = 1; r <= model.rowCount(); ++r) ranks << QString::number(r);
    QCOMPARE(Column(model, 0), ranks);

    // Copied out of the viewer inside the script, so that the checks can run after the window is
    // hidden.
    std::vector<std::string> shown;
    QString kind;
    host.SetModalScript([&](QWidget* v) {
      HideAtEnd hide{v};
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(v);
      QVERIFY(viewer != nullptr);
      shown = viewer->Lines();
      kind = QString::fromStdString(viewer->Kind());
      v->resize(1000, 700);
      QVERIFY(test::SaveScreenshot(*v, "STATREPORT-encyclopedia"));
      v->hide();
    });
    w.Button("Command1")->click();
    QCOMPARE(kind, QString("DATABASE"));
    // The listing has four lines besides the players, one of them above the first player: three
    // rows give seven lines, with the first player at shown[1].
    QCOMPARE(static_cast<int>(shown.size()), model.rowCount() + 4);
    // In the grid's order: the first row is the one with the fewest yards, at 37..41.
    const QString first = QString::fromStdString(shown[1]);
    // The line starts with the rank, right-aligned in three places, then a blank and the name, of
    // which at most 17 characters are compared.
    QVERIFY(first.startsWith("  1 " + Column(model, 1)[0].left(17)));
    // mid counts from 0, so position 36 with length 5 is columns 37 to 41 counted from 1.
    QCOMPARE(first.mid(36, 5).trimmed(), yards[0]);
  }

  void TooManyEntriesLeaveTheGridAndAReadErrorToo() {
    Fixture f;
    // No window host is given: searching, messages and the notice work without one.
    ui::EncyclopediaWindow w(f.s, nullptr, f.database);
    PlayerEntry e;
    e.Player.FullName = "Many,Player";
    e.Player.OffensePosition = "RB";
    e.RealLine.SeasonYear = 154;
    const Bytes one = EncodeEntry(e);
    AppendEncyclopediaEntries(f.file, one);
    w.SEARCHVIEWCommand_Click();
    QCOMPARE(w.GridModel()->rowCount(), 1);
    Bytes many;
    // Together with the entry already in the file this makes one more than kEncyclopediaLimit. The
    // copies are identical, so the search must count them singly and not merge them.
    for (int i = 0; i < kEncyclopediaLimit; ++i) many.insert(many.end(), one.begin(), one.end());
    AppendEncyclopediaEntries(f.file, many);
    w.SEARCHVIEWCommand_Click();
    QCOMPARE(f.messages.History().back().text, QString("This search resulted in more than 8000 entries!"));
    QCOMPARE(f.messages.History().back().title, QString("Too many entries!"));
    // The grid still shows the one row of the earlier search, while the database has been filled
    // up to the limit: after a refused search the two differ.
    QCOMPARE(w.GridModel()->rowCount(), 1);
    QCOMPARE(f.database.Count(), kEncyclopediaLimit);

    // A folder where the file should be: the message names it, the grid stays.
    fs::remove(f.file);
    // The file has to be removed first, since create_directory does not replace it. Opening a
    // folder as a file then fails, which gives a read error without touching permissions.
    fs::create_directory(f.file);
    w.SEARCHVIEWCommand_Click();
    QVERIFY(f.messages.History().back().text.contains(QString::fromStdString(f.file.string())));
    QCOMPARE(w.GridModel()->rowCount(), 1);
    fs::remove(f.file);

    // A cut-off entry at the end is left out and the window says so.
    Bytes cut = one;
    cut.resize(300);
    Bytes whole = one;
    // Two lengths are tried. A file of 695 bytes must bring no notice. Then the same bytes, padded
    // with zeros to 700 and followed by 300 bytes of another entry, 1000 in all, must give one row
    // and the notice.
    whole.resize(695);
    WriteWholeFile(f.file, whole);
    w.SEARCHVIEWCommand_Click();
    // This window is not shown in the test, so isVisible would be false in both cases; isVisibleTo
    // tells whether the notice would appear along with its window.
    QVERIFY(!w.Notice()->isVisibleTo(&w));
    whole.resize(700);
    whole.insert(whole.end(), cut.begin(), cut.end());
    WriteWholeFile(f.file, whole);
    w.SEARCHVIEWCommand_Click();
    QCOMPARE(w.GridModel()->rowCount(), 1);
    QVERIFY(w.Notice()->isVisibleTo(&w));
    QVERIFY(w.Notice()->text().contains("part of an entry"));
  }

  void TheAddWindowAddsAChosenSeasonFolder() {
    Fixture f;
    // A copy, not a reference, because the check after adding compares it with the setup to see
    // that the league folder was left unchanged.
    const fs::path season = f.s.setup.LeagueFolder;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterArchiveWindows(host, f.s, f.database);
    ui::EncyclopediaWindow w(f.s, &host, f.database);
    bool opened = false;
    host.SetModalScript([&](QWidget* d) {
      HideAtEnd hide{d};
      opened = true;
      auto* add = qobject_cast<ui::AddEncyclopediaWindow*>(d);
      QVERIFY(add != nullptr);
      QCOMPARE(d->objectName(), QString("ADDENCYCLOPEDIA"));
      QCOMPARE(d->windowTitle(), QString("Tolvane Football Encyclopedia"));
      QCOMPARE(d->findChild<QLabel*>("Label1")->text(),
               QString("To add season statistics to the encyclopedia highlight a season folder then, select 'Add "
                       "Data'."));
      QVERIFY(d->findChild<QComboBox*>("Drive1") != nullptr);
      QVERIFY(d->findChild<QTreeView*>("Dir1") != nullptr);
      QVERIFY(add->SelectedSeasonFolder().isEmpty());
      d->resize(d->sizeHint());
      QVERIFY(d->width() <= 1024 && d->height() <= 768);
      QVERIFY(test::SaveScreenshot(*d, "ADDENCYCLOPEDIA"));
      // No folder opened yet.
      add->Button("Command1")->click();
      QCOMPARE(f.Shown().back(), QString("You must highlight a season folder."));
      // No to the question: nothing added.
      add->Browser()->SetFolder(QString::fromStdString(season.string()));
      // One No is queued, so the first click is declined. The second click finds `answers` empty,
      // gets Yes and adds the data.
      f.answers = {QMessageBox::No};
      add->Button("Command1")->click();
      QCOMPARE(f.Shown().back(),
               QString("Add data from %1 to the encyclopdia?").arg(QString::fromStdString(season.string())));
      QVERIFY(!fs::exists(f.file));
      QVERIFY(d->isVisible());
      add->Button("Command1")->click();
      QCOMPARE(f.Shown().back(), QString("Data from %1 has been added to the encyclopdia.")
                                     .arg(QString::fromStdString(season.string())));
      QVERIFY(!d->isVisible());
    });
    w.ToolsCommand("ADDTOENCY")->trigger();
    QVERIFY(opened);
    // The number of entries is worked out from the file's length. Four teams with at least 45
    // entries each make 180 or more.
    const int entries = WholeEncyclopediaEntries(FileLength(f.file));
    QVERIFY(entries >= 4 * 45);
    QCOMPARE(f.s.setup.LeagueFolder, season);

    // Escape cancels; the folder must be opened again at the next showing.
    host.SetModalScript([&](QWidget* d) {
      HideAtEnd hide{d};
      auto* add = qobject_cast<ui::AddEncyclopediaWindow*>(d);
      QVERIFY(add->SelectedSeasonFolder().isEmpty());
      QTest::keyClick(d, Qt::Key_Escape);
      QVERIFY(!d->isVisible());
    });
    w.ToolsCommand("ADDTOENCY")->trigger();
    QCOMPARE(WholeEncyclopediaEntries(FileLength(f.file)), entries);

    // The erase: No keeps the file, Yes removes it and clears the grid.
    w.SEARCHVIEWCommand_Click();
    QVERIFY(w.GridModel()->rowCount() > 0);
    // The same pattern as with adding: the queued No is used up by the first erase, and the second
    // is answered Yes.
    f.answers = {QMessageBox::No};
    w.ToolsCommand("ERASEENCY")->trigger();
    QCOMPARE(f.Shown().back(), QString("Erase FBencyclopedia ?"));
    QVERIFY(fs::exists(f.file));
    w.ToolsCommand("ERASEENCY")->trigger();
    QVERIFY(!fs::exists(f.file));
    // Joining the names accepts a grid without rows as well as one with blank rows.
    QCOMPARE(Column(*w.GridModel(), 1).join(""), QString());
  }

  void AnUnreadableDriveIsToldAndTheListsStay() {
    Fixture f;
    ui::AddEncyclopediaWindow add(f.s);
    add.show();
    const QString before = add.Browser()->Folder();
    QComboBox* drives = add.Browser()->DriveList();
    drives->addItem("/no-such-drive", "/no-such-drive");
    // setCurrentIndex does not send `activated`, which Qt keeps for a choice made by the user, so
    // the test sends it itself.
    drives->setCurrentIndex(drives->count() - 1);
    Q_EMIT drives->activated(drives->count() - 1);
    QCOMPARE(f.Shown().back(), QString("Drive /no-such-drive is not available!"));
    QCOMPARE(add.Browser()->Folder(), before);
    // The list must not stay on the drive that failed, or it would disagree with the folder shown
    // beside it.
    QVERIFY(drives->currentText() != "/no-such-drive");
  }
};

TOLVANE_GUI_SUITE(EncyclopediaWindowsTest)

}  // namespace gui_encyclopedia_windows

#include "test_encyclopedia_windows.moc"
