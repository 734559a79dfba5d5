// The team menu, the slot picker and the team editor over a sample league of twelve teams
// (numbers 1..6 and 9..14): the main menu opens the team menu; the nine lists and the
// choice a click or a mouse press makes; every command's refusal with nothing written;
// erasing after two questions; moving a team through the picker; the editor in edit mode
// (colours kept after "Cancel", the "Use" refusals, pictures shown or not) and in create
// mode; the names saved by the close box.
#include <QAction>
#include <QColorDialog>
#include <QListView>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>
#include <fstream>
#include <map>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/test_league.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/common/media.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/exchange/exchange_windows.hpp"
#include "ui/exchange/import_team_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/teams/team_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_team_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using ui::TeamEditorWindow;
using ui::TeamMenuWindow;

// A sample league of twelve teams (1..6, 9..14); questions answered by `answers` in turn (then Yes).
struct Fixture {
  // Declaration order matters here: s and folder are initialised from league, and host takes the
  // address of owner. Destruction runs the other way, so host goes before owner, and both before
  // the league.
  test::SampleLeague league{12, 6};
  ProgramState& s = *league.state;
  // A copy made at construction, so the file snapshots keep reading the same folder whatever a
  // window does to the setup later.
  fs::path folder = s.setup.LeagueFolder;
  ui::MessageService messages;
  QList<bool> answers;
  QWidget owner;
  ui::WindowHost host{&owner};

  Fixture() {
    // The setup is saved before LogoFolder is changed, so the temporary logo folder is set just in
    // memory.
    SaveSetup(s);
    s.setup.LogoFolder = s.setup.ProgramFolder / "TeamLogos";
    fs::create_directories(s.setup.LogoFolder);
    // Messages without a Yes button get Ok and use up no answer, so a test lists answers for its
    // questions alone.
    messages.SetScript([this](const ui::MessageRequest& r) {
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      // The empty check comes first because takeFirst needs an element. With answers {true, false}
      // the questions get Yes, then No, then Yes from there on.
      return answers.isEmpty() || answers.takeFirst() ? QMessageBox::Yes : QMessageBox::No;
    });
    s.messages = &messages;
    ui::RegisterExchangeWindows(host, s, ui::MailServices{});
  }
  // The state outlives messages, which is destroyed before league, so its pointer is turned back
  // to the state's own silent service to keep it from dangling.
  ~Fixture() { s.messages = &s.silentMessages; }
  QStringList Texts() const { return test::ShownTexts(messages); }
  // A snapshot of the league folder, file name to content, without subfolders. Two equal snapshots
  // mean that no file was added, removed or changed between them, which is how the tests prove
  // that a refusal wrote nothing.
  std::map<std::string, Bytes> Files() const {
    std::map<std::string, Bytes> files;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.is_regular_file()) files[e.path().filename().string()] = ReadWholeFile(e.path());
    return files;
  }
  // Reads record n from the file on disk at each call, not from the loaded state, so a check
  // through it proves that a window really wrote. The length must be the one that belongs to R in
  // that file.
  template <class R>
  R Record(const char* file, std::size_t length, int n) const {
    return RecordFile(s.LeagueFile(file), length).read<R>(n);
  }
  TeamRecord Team(int n) const { return Record<TeamRecord>("TEAMS", kTeamsRecordLength, n); }
  TeamMiscRecord Misc(int n) const { return Record<TeamMiscRecord>("TEAMMISC", kTeamMiscRecordLength, n); }
  // The padding is cut off, so an erased or free entry compares equal to an empty string.
  std::string City(int n) const { return TrimRight(Record<CityRecord>("CITY", kCityRecordLength, n).Name); }
};

// The menu made and shown as the main menu shows it.
struct Menu {
  // The window keeps working with the fixture's state, host and messages, so the Fixture must be
  // declared before the Menu and outlive it.
  explicit Menu(Fixture& f) : window(f.s, f.host, f.messages) {
    window.resize(window.sizeHint());
    window.show();
  }
  ~Menu() { window.hide(); }
  TeamMenuWindow window;
};

// Chooses team number `team` of the page shown by a click on its row.
void Choose(TeamMenuWindow& w, int team) {
  // Searches the lists of the page now shown and clicks the first row that maps to the team. On
  // the first page team 3 is list 1, row 2, and team 11 is list 4, row 2. The right tab must be
  // set beforehand.
  for (int k = 1; k <= kTeamMenuLists; ++k)
    for (int row = 0; row < w.TeamList(k)->model()->rowCount(); ++row)
      if (TeamOfListRow(w.Page(), k, row) == team) {
        w.TeamList_Click(k, row);
        return;
      }
  // QFAIL records the failure and returns from this helper, not from the test that called it.
  QFAIL(qPrintable(QString("team %1 is not on the page").arg(team)));
}

// Lists count from 1 and rows from 0, as in TeamList_Click.
QString RowText(TeamMenuWindow& w, int list, int row) {
  return w.TeamList(list)->model()->index(row, 0).data().toString();
}

}  // namespace

// Each test builds its own Fixture, so none depends on files, choices or answers left by another,
// and they can run in any order.
class TeamWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensTheTeamMenuOnBothPages() {
    Fixture f;
    ui::MainMenuWindow menu(f.s, &f.host);
    // The main menu is made before the team windows are registered with the host, so its command
    // starts disabled. It turns enabled with the RefreshCommands that follows the registration.
    QVERIFY(!menu.Command("TEAMS")->isEnabled());
    ui::RegisterTeamWindows(f.host, f.s, f.messages);
    menu.RefreshCommands();
    QVERIFY(menu.Command("TEAMS")->isEnabled());
    QStringList seen;
    // The script plays the user while the menu is open and ends by pressing the exit button. Its
    // QVERIFY and QCOMPARE leave just the lambda when they fail, so the names gathered in seen are
    // compared afterwards to show that it ran exactly once.
    f.host.SetModalScript([&](QWidget* w) {
      seen << w->objectName();
      auto* teams = qobject_cast<TeamMenuWindow*>(w);
      QVERIFY(teams != nullptr);
      QCOMPARE(teams->windowTitle(), QString("Organize Teams and Rosters"));
      QCOMPARE(test::UnnamedOrRichControl(*teams), QString());
      // The roster screen and the import are part of the program.
      QVERIFY(teams->Button("TEAMROSTER")->isEnabled());
      QVERIFY(teams->Button("IMPORTCommand")->isEnabled());
      QCOMPARE(teams->Button("RELOCATETEAM")->toolTip().isEmpty(), false);
      QCOMPARE(teams->FolderLabel()->text(), QDir::toNativeSeparators(QString::fromStdString(f.folder.string())));
      QVERIFY(teams->width() <= 1024 && teams->height() <= 768);
      QVERIFY(test::SaveScreenshot(*teams, "TEAMMENU_divisions_1-9"));
      teams->Tabs()->setCurrentIndex(1);
      QVERIFY(test::SaveScreenshot(*teams, "TEAMMENU_divisions_10-18"));
      teams->Button("EXITTEAMMENU")->click();
    });
    menu.Command("TEAMS")->trigger();
    QCOMPARE(seen, QStringList{"TEAMMENU"});
    QVERIFY(f.Texts().isEmpty());
  }

  void ListsFollowTheDivisionTableAndAPressChooses() {
    Fixture f;
    Menu m(f);
    TeamMenuWindow& w = m.window;
    QCOMPARE(w.Page(), 0);
    // Six lists of 8 rows and three of 12 make 48 + 36 = 84 numbers on the first page, which is
    // why the second page starts at team 85.
    for (int k = 1; k <= kTeamMenuLists; ++k) QCOMPARE(w.TeamList(k)->model()->rowCount(), k <= 6 ? 8 : 12);
    QCOMPARE(RowText(w, 1, 0), QString::fromStdString(TrimRight(f.s.league.TeamCities[1])));
    QCOMPARE(RowText(w, 4, 0), QString::fromStdString(TrimRight(f.s.league.TeamCities[9])));  // team 9: division 4
    QCOMPARE(RowText(w, 2, 0), QString());                                                     // team 17: division 2
    // Division boxes are numbered through both pages: 4 belongs to the first and 13 to the second,
    // and a box shows just while its page does.
    QVERIFY(w.DivisionBox(4)->isVisible());
    QVERIFY(!w.DivisionBox(13)->isVisible());

    // The mouse press on a row chooses it already.
    QListView* list4 = w.TeamList(4);
    // visualRect is in viewport coordinates, so the mouse events must go to the viewport and not
    // to the list itself. Row 2 of list 4 is team 9 + 2 = 11.
    const QRect third = list4->visualRect(list4->model()->index(2, 0));
    QTest::mousePress(list4->viewport(), Qt::LeftButton, {}, third.center());
    // Compared between press and release, so the choice can't come from a completed click.
    QCOMPARE(w.ChosenTeam(), 11);
    QTest::mouseRelease(list4->viewport(), Qt::LeftButton, {}, third.center());
    // A click in another list replaces the earlier choice, and a free number such as 17 can be
    // chosen too, as creating and importing need.
    w.TeamList_Click(2, 0);
    QCOMPARE(w.ChosenTeam(), 17);

    // Changing the page drops the choice; row r of list k is team r + 12(k - 1) + 85.
    w.Tabs()->setCurrentIndex(1);
    QCOMPARE(w.ChosenTeam(), 0);
    QVERIFY(w.DivisionBox(13)->isVisible());
    QVERIFY(!w.DivisionBox(4)->isVisible());
    for (int k = 1; k <= kTeamMenuLists; ++k) {
      QCOMPARE(w.TeamList(k)->model()->rowCount(), 12);
      // First, middle and last row of each list. For list 6, row 5 the number is 5 + 12 * 5 + 85 =
      // 150; the last one, list 9, row 11, is 192.
      for (int row : {0, 5, 11}) {
        w.TeamList_Click(k, row);
        QCOMPARE(w.ChosenTeam(), row + 12 * (k - 1) + 85);
      }
    }
    w.Tabs()->setCurrentIndex(0);
    QCOMPARE(w.ChosenTeam(), 0);

    // With nothing chosen every command refuses with its message.
    const std::pair<const char*, const char*> refusals[] = {
        {"MODIFYTEAM", "You must select a team to modify."},
        {"CREATETEAM", "You must select a blank location for a team."},
        {"ERASETEAM", "There is not a team here"},
        {"RELOCATETEAM", "You must select a team."},
        {"IMPORTCommand", "You must select a location for an imported team!"},
    };
    const auto before = f.Files();
    for (const auto& [button, text] : refusals) {
      // Cleared before each command so that the comparison proves exactly one message.
      f.messages.ClearHistory();
      w.Button(button)->click();
      QCOMPARE(f.Texts(), QStringList{text});
    }
    f.messages.ClearHistory();
    w.TEAMROSTER_Click();
    QCOMPARE(f.Texts(), QStringList{"You must select a team."});
    QVERIFY(f.Files() == before);
  }

  void FreeAndTakenNumbersAreRefusedWithNothingWritten() {
    Fixture f;
    Menu m(f);
    TeamMenuWindow& w = m.window;
    const auto before = f.Files();
    struct Case {
      int team;
      const char* button;  // nullptr: a double-click
      const char* text;
      const char* title;
    };
    // Number 7 lies in the gap between teams 6 and 9 and is free; 3 is taken. Commands that need a
    // team are tried on 7, and those that need a free place on 3.
    const Case cases[] = {
        {7, "MODIFYTEAM", "No Team Exists Here!", "Modify Team"},
        {7, "ERASETEAM", "There is not a team here", "Erase Team"},
        {7, "RELOCATETEAM", "There is not a team here!", "Relocate Team"},
        {7, nullptr, "You Must Select A Team To Work With!", "Teams Menu"},
        {3, "CREATETEAM", "There is already a team here!", "Create Team"},
        {3, "IMPORTCommand", "There is already a team here!", "Import Team"},
    };
    for (const Case& c : cases) {
      f.messages.ClearHistory();
      if (c.button == nullptr) {
        // List 1 holds the numbers from 1 in order, so the row is the team less one: team 7 is row
        // 6.
        w.TeamList_DblClick(1, c.team - 1);
      } else {
        Choose(w, c.team);
        w.Button(c.button)->click();
      }
      QCOMPARE(f.Texts(), QStringList{c.text});
      QCOMPARE(f.messages.History().front().title, QString(c.title));
      QVERIFY(!w.Editor()->isVisible() && !w.Picker()->isVisible());
    }
    QVERIFY(f.Files() == before);
  }

  void EraseAsksTwiceAndTakesOnlyTheDirectoryEntry() {
    Fixture f;
    Menu m(f);
    TeamMenuWindow& w = m.window;
    // Taken before erasing, since the expected questions need the name and the entry is blank
    // afterwards.
    const std::string name = TrimRight(f.s.league.TeamCities[3]);
    const QString first = QString::fromStdString("Erase " + name + "!");
    const QString second = QString::fromStdString("Are you sure...erase " + name + "?");
    const auto before = f.Files();
    // The first pass says No at once, the second says Yes and then No.
    for (const QList<bool>& answers : {QList<bool>{false}, QList<bool>{true, false}}) {
      f.messages.ClearHistory();
      f.answers = answers;
      Choose(w, 3);
      w.Button("ERASETEAM")->click();
      QCOMPARE(f.Texts().front(), first);
      QCOMPARE(f.messages.History().front().icon, MessageIcon::Critical);
      // One message for the first pass and two for the second: a No to the first question must not
      // lead to the second. An extra question would get the default Yes.
      QCOMPARE(f.Texts().size(), answers.size());
      QVERIFY(f.Files() == before);
    }
    f.messages.ClearHistory();
    f.answers = {true, true};
    // The team isn't chosen again: the choice from the last pass must survive a refused erase.
    w.Button("ERASETEAM")->click();
    QCOMPARE(f.Texts(), (QStringList{first, second}));
    const auto after = f.Files();
    // at() throws when a file is gone, so a deleted file fails the test just like a changed one.
    // CITY is left out because it holds the entry being erased.
    for (const auto& [file, bytes] : before)
      if (file != "CITY") QVERIFY2(after.at(file) == bytes, file.c_str());
    QCOMPARE(f.City(3), std::string());
    QCOMPARE(RowText(w, 1, 2), QString());
    // The choice is gone: no command acts on a number past the directory.
    QCOMPARE(w.ChosenTeam(), 0);
    f.messages.ClearHistory();
    w.Button("MODIFYTEAM")->click();
    QCOMPARE(f.Texts(), QStringList{"You must select a team to modify."});
  }

  void ATeamMovesThroughTheSlotPicker() {
    Fixture f;
    Menu m(f);
    TeamMenuWindow& w = m.window;
    const std::string name = TrimRight(f.s.league.TeamCities[3]);
    LoadSchedule(f.s);
    int games = 0;
    // Each comparison adds 0 or 1, so this counts the games team 3 plays, home or away. The check
    // that follows keeps the later comparison from passing on a schedule without such games.
    for (const ScheduleGameRecord& g : f.s.league.Schedule.items()) games += g.HomeTeam == 3 || g.VisitorTeam == 3;
    QVERIFY(games > 0);

    Choose(w, 3);
    w.Button("RELOCATETEAM")->click();
    // The reference is used again after the picker closes and reopens, so the menu must keep the
    // same picker object throughout.
    ui::SlotPickerWindow& picker = *w.Picker();
    QVERIFY(picker.isVisible());
    QCOMPARE(picker.objectName(), QString("ONETEAM"));
    QCOMPARE(picker.windowTitle(), QString::fromStdString("Choose A New Location For " + name));
    QCOMPARE(picker.Heading()->text(), picker.windowTitle());
    QCOMPARE(picker.Command()->text(), QString("&Relocate Team"));
    // Both pages of nine divisions are offered in one list.
    QCOMPARE(picker.Divisions()->model()->rowCount(), 18);
    QCOMPARE(picker.ShownDivision(), 1);
    QCOMPARE(picker.Locations()->model()->rowCount(), 8);
    QCOMPARE(test::UnnamedOrRichControl(picker), QString());

    // Onto a team: refused, the picker stays.
    picker.Locations()->setCurrentIndex(picker.Locations()->model()->index(0, 0));
    picker.Command()->click();
    QCOMPARE(f.Texts(), QStringList{"A team already exists here!"});
    QVERIFY(picker.isVisible());
    // A division shown has nothing chosen.
    picker.DIVlist_Click(14);
    QCOMPARE(picker.ShownDivision(), 15);
    QCOMPARE(picker.Locations()->model()->index(5, 0).data().toString(), QString(" 150"));
    f.messages.ClearHistory();
    picker.Command()->click();
    QCOMPARE(f.Texts(), QStringList{"You must select a location."});
    // Selecting the row is enough; the command reads the selection when it is pressed.
    picker.Locations()->setCurrentIndex(picker.Locations()->model()->index(5, 0));
    picker.resize(picker.sizeHint());
    QVERIFY(test::SaveScreenshot(picker, "ONETEAM_relocation"));
    picker.Command()->click();
    QVERIFY(!picker.isVisible());

    QCOMPARE(f.City(150), name);
    QCOMPARE(f.City(3), std::string());
    QCOMPARE(RowText(w, 1, 2), QString());
    QCOMPARE(w.ChosenTeam(), 0);
    w.Tabs()->setCurrentIndex(1);
    QCOMPARE(RowText(w, 6, 5), QString::fromStdString(name));  // division 15
    // Player records must carry the new number; 0 is accepted as well, for entries without a team
    // number.
    for (const PlayerEntry& e : test::ReadRoster(f.folder, 150)) QVERIFY(e.Player.TeamNumber == 150 || e.Player.TeamNumber == 0);
    // Loaded again because the schedule in memory was read before the move. No game may name 3 any
    // more, and as many must name 150 as named 3 before, so none is lost.
    LoadSchedule(f.s);
    int moved = 0;
    for (const ScheduleGameRecord& g : f.s.league.Schedule.items()) {
      QVERIFY(g.HomeTeam != 3 && g.VisitorTeam != 3);
      moved += g.HomeTeam == 150 || g.VisitorTeam == 150;
    }
    QCOMPARE(moved, games);
    // The picker remembers its division.
    w.Tabs()->setCurrentIndex(0);
    Choose(w, 4);
    w.Button("RELOCATETEAM")->click();
    QCOMPARE(picker.ShownDivision(), 15);
    // Closes the picker without moving team 4.
    picker.Command2_Click();
    QVERIFY(!picker.isVisible());
  }

  void TheEditorKeepsColoursAfterCancelAndShowsOnlyItsOwnPictures() {
    Fixture f;
    // A logo of 50 bytes is not shown; a picture beside the logo folder is never reached.
    auto write = [](const fs::path& file, std::size_t bytes) {
      std::ofstream(file, std::ios::binary) << std::string(bytes, 'x');
    };
    write(f.s.setup.LogoFolder / "Small.jpg", 50);
    // The same good picture is saved outside and inside the logo folder. When "../x.jpg" stays
    // blank, the reason is its place and not its content.
    QVERIFY(ui::ArtPicture("coin").save(QString::fromStdString((f.s.setup.ProgramFolder / "x.jpg").string()), "JPG"));
    QVERIFY(ui::ArtPicture("coin").save(QString::fromStdString((f.s.setup.LogoFolder / "Own.jpg").string()), "JPG"));
    Menu m(f);
    TeamMenuWindow& w = m.window;
    TeamEditorWindow& editor = *w.Editor();
    for (const char* logo : {"Small.jpg", "../x.jpg", "Own.jpg"}) {
      TeamMiscRecord misc = f.Misc(2);
      misc.LogoFile = logo;
      // Written straight into the file, so the editor has to read the logo name from disk when it
      // opens.
      RecordFile(f.s.LeagueFile("TEAMMISC"), kTeamMiscRecordLength).write(2, misc);
      Choose(w, 2);
      w.Button("MODIFYTEAM")->click();
      QVERIFY(editor.isVisible());
      QCOMPARE(editor.Preview(TeamPicture::Logo)->pixmap().isNull(), std::string(logo) != "Own.jpg");
      // Left with "Cancel", so that the editor doesn't save the record between the rounds.
      editor.Command1_Click();
    }

    // Taken after the loop, as the loop itself has rewritten record 2.
    const TeamMiscRecord before = f.Misc(2);
    const TeamRecord team = f.Team(2);
    Choose(w, 2);
    w.Button("MODIFYTEAM")->click();
    QCOMPARE(editor.objectName(), QString("MODIFYTEAMMENU"));
    QCOMPARE(editor.windowTitle(), QString("Modify Team"));
    QCOMPARE(editor.Text("CITY")->text(), QString::fromStdString(TrimRight(team.City)));
    QCOMPARE(editor.Label("PENALTYLABEL")->text(), QString("Pen:%1").arg(team.PenaltyRating));
    QCOMPARE(editor.ParkList()->model()->rowCount(), f.s.league.StadiumCount + 1);
    QCOMPARE(test::UnnamedOrRichControl(editor), QString());
    editor.resize(editor.sizeHint());
    QVERIFY(editor.width() <= 1024 && editor.height() <= 768);
    QVERIFY(test::SaveScreenshot(editor, "MODIFYTEAMMENU_edit"));

    // The "Use" buttons with nothing highlighted.
    f.messages.ClearHistory();
    editor.Button("UseField1")->click();
    editor.Button("UseLogoCommand")->click();
    editor.Button("UseEndZone2")->click();
    QCOMPARE(f.Texts(), (QStringList{"You must highlight a field image!", "You must highlight an image!",
                                     "You must highlight an image!"}));

    // A new home foreground colour, a changed nickname, then "Cancel".
    editor.Button("HomeForeCommand")->click();
    // click() has already returned with the dialog visible, so the dialog doesn't block and can be
    // driven directly from here.
    auto* dialog = editor.findChild<QColorDialog*>("ColorDialog");
    QVERIFY(dialog != nullptr && dialog->isVisible());
    dialog->setCurrentColor(QColor(10, 20, 30));
    dialog->accept();
    QCOMPARE(editor.Swatch(TeamEditorWindow::TeamColour::HomeFore)->palette().color(QPalette::Window),
             QColor(10, 20, 30));
    editor.Text("NICKNAME")->setText("Changed");
    editor.Command1_Click();
    QVERIFY(!editor.isVisible());
    // An accepted colour is in TEAMMISC despite the "Cancel", while the nickname typed beside it
    // is dropped. The background colour shows that the other colours aren't touched along with it.
    QCOMPARE(f.Misc(2).HomeForeColor, ui::ColourToStore(QColor(10, 20, 30)));
    QCOMPARE(f.Misc(2).HomeBackColor, before.HomeBackColor);
    QCOMPARE(TrimRight(f.Team(2).Nickname), TrimRight(team.Nickname));

    // A picture chosen and used, then saved with the close box.
    w.Button("MODIFYTEAM")->click();
    QListView* dry = editor.PictureList(TeamPicture::DryField);
    // The row is searched for and not assumed. front() needs a hit, so Own.jpg has to be in the
    // list.
    const int own = dry->model()->match(dry->model()->index(0, 0), Qt::DisplayRole, "Own.jpg").front().row();
    dry->setCurrentIndex(dry->model()->index(own, 0));
    // Setting the current index highlights the row, which the "Use" button requires; the handler
    // is then called as a click would, and the preview follows.
    editor.PictureList_Click(TeamPicture::DryField, own);
    QVERIFY(!editor.Preview(TeamPicture::DryField)->pixmap().isNull());
    editor.Button("UseField1")->click();
    editor.Text("NICKNAME")->setText("Saved");
    // Unlike Command1_Click, closing the window saves: both the picture and the nickname must be
    // in the files afterwards.
    editor.close();
    QVERIFY(!editor.isVisible());
    QCOMPARE(f.Misc(2).FieldFiles[1], std::string("Own.jpg"));
    QCOMPARE(TrimRight(f.Team(2).Nickname), std::string("Saved"));
  }

  void CreateModeWritesANewTeamAtTheFreeNumber() {
    Fixture f;
    Menu m(f);
    TeamMenuWindow& w = m.window;
    // Another team is loaded into the slot first.
    Choose(w, 1);
    // Opening team 1 and cancelling leaves its data behind in the editor, so the defaults checked
    // below prove that create mode clears what an earlier team filled in.
    w.Button("MODIFYTEAM")->click();
    w.Editor()->Command1_Click();

    Choose(w, 7);
    w.Button("CREATETEAM")->click();
    TeamEditorWindow& editor = *w.Editor();
    QVERIFY(editor.isVisible());
    QCOMPARE(editor.Text("CITY")->text(), QString("Anycity"));
    QCOMPARE(editor.Text("NICKNAME")->text(), QString("Team"));
    QCOMPARE(editor.Text("ABBREVIATION")->text(), QString("Xx"));
    QCOMPARE(editor.Text("YEARTEXT")->text(), QString("2000"));
    QCOMPARE(editor.Text("CoachText")->text(), QString());
    QCOMPARE(editor.Text("EmailText")->text(), QString());
    QVERIFY(editor.findChild<QRadioButton*>("Option1")->isChecked());
    QVERIFY(editor.Preview(TeamPicture::Logo)->pixmap().isNull());
    editor.resize(editor.sizeHint());
    QVERIFY(test::SaveScreenshot(editor, "MODIFYTEAMMENU_create"));
    editor.Text("CITY")->setText("Newton");
    editor.Button("SAVECommand")->click();
    QVERIFY(!editor.isVisible());

    QCOMPARE(f.City(7), std::string("Newton"));
    QCOMPARE(RowText(w, 1, 6), QString("Newton"));
    const TeamRecord t = f.Team(7);
    QCOMPARE(TrimRight(t.City), std::string("Newton"));
    QCOMPARE(t.Wins + t.Losses + t.Ties, 0);
    // The year box wasn't touched, so the default shown in the editor must reach the file too.
    QCOMPARE(t.BaseYear, Integer{2000});
    // The extension is the team number. The file must be there for a new team, though it is still
    // empty.
    QVERIFY(fs::exists(f.s.LeagueFile("FB3.7")));
    QCOMPARE(fs::file_size(f.s.LeagueFile("FB3.7")), std::uintmax_t{0});
  }

  void TheImportWindowGetsTheChosenFreeNumber() {
    Fixture f;
    Menu m(f);
    TeamMenuWindow& w = m.window;
    // Starts at 0, which is no team number, so the comparison with 8 also fails when the import
    // window never opens.
    int target = 0;
    f.host.SetModalScript([&](QWidget* opened) {
      auto* import = qobject_cast<ui::ImportTeamWindow*>(opened);
      QVERIFY(import != nullptr);
      target = import->ImportTarget();
      import->Button("CANCEL")->click();
    });
    Choose(w, 8);
    w.Button("IMPORTCommand")->click();
    QCOMPARE(target, 8);
    QVERIFY(f.Texts().isEmpty());
  }

  void TheCloseBoxSavesTheLeagueAndDivisionNames() {
    Fixture f;
    {
      Menu m(f);
      TeamMenuWindow& w = m.window;
      QLineEdit* division = w.DivisionBox(4);
      division->selectAll();
      // The typed text replaces the selected name. It reaches the state while typing, with the
      // blanks at both ends cut off, before anything is saved.
      QTest::keyClicks(division, " Northern ");
      QCOMPARE(f.s.league.DivisionNames[4], std::string("Northern"));
      w.Tabs()->setCurrentIndex(1);
      // setText sends textChanged but not textEdited, so this name and the league name arrive
      // without typing and must still be saved on closing.
      w.DivisionBox(12)->setText("  Far West ");
      w.LeagueNameBox()->setText(" Tolvane Pro League ");
      QVERIFY(w.close());
      QVERIFY(!w.isVisible());
    }
    // A new state that takes over nothing but the setup, so the names compared below can come from
    // the files alone and not from the state the window worked on.
    auto fresh = std::make_unique<League>();
    fresh->setup = f.s.setup;
    QVERIFY(LoadDivisions(*fresh));
    LoadRules(*fresh);
    QCOMPARE(fresh->league.DivisionNames[4], std::string("Northern"));
    QCOMPARE(fresh->league.DivisionNames[12], std::string("Far West"));
    QCOMPARE(fresh->rules.LeagueName, std::string("Tolvane Pro League"));
  }
};

TOLVANE_GUI_SUITE(TeamWindowsTest)

}  // namespace gui_team_windows

#include "test_team_windows.moc"
