// Player maintenance from the roster screen as a user works it: the player editor in modify
// and create mode and with its projection tools, the roster grid editor's pages, a trade in
// the slot picker, releases and resets with their questions and refusals, and the photo
// window. Screenshots of each window.
#include <QAction>
#include <QImage>
#include <QtTest>
#include <functional>
#include <map>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/teams/team_menu.hpp"
#include "support/gui_suite.hpp"
#include "support/roster_screen_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/teams/player_editor_window.hpp"
#include "ui/teams/player_photos_window.hpp"
#include "ui/teams/roster_grid_editor_window.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/slot_picker_window.hpp"
#include "ui/teams/team_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_player_maintenance_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using ui::RosterWindow;
using F = PlayerField;

// Adds two shortcuts to the shared roster fixture: the titles of the messages told so far, oldest
// first, to be matched beside Texts(), and the team slots of the program state.
struct Fixture : test::RosterScreenFixture {
  QStringList Titles() const {
    QStringList t;
    for (const auto& m : messages.History()) t << m.title;
    return t;
  }
  // Returns a reference, so a test that writes through it changes the records the windows work on.
  SlotState& ts() { return s.teamSlots; }
};

// Replaces the whole text at once. setText emits textChanged but not textEdited, so this does not
// stand for single keystrokes; the grid editor test sends real keys where those matter.
void Type(QLineEdit* box, const QString& text) {
  box->setText(text);
}

}  // namespace

// Each slot builds its own Fixture, so no roster change or message carries over to the next test.
// Checks on a modal window sit in an onModal handler, which runs while the command that opens the
// window is still running. A failing QVERIFY or QCOMPARE in a handler leaves only the handler; the
// rest of the test goes on.
class PlayerMaintenanceTest : public QObject {
  Q_OBJECT
 private slots:
  void TheEditorModifiesAPlayerAndTellsTheLastFailingCheck() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    QVERIFY(w.Action("MODIFYPLAYERMENU")->isEnabled());
    QVERIFY(!w.Action("DRAFTPLAYER")->isEnabled());
    // Row -1 takes the selection away, which is what makes the command refuse instead of opening
    // the editor.
    w.Grid_Click(-1);
    w.ModifyPlayer_Click();
    QCOMPARE(f.Texts(), QStringList{"You must first select a player to modify"});
    w.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    w.Grid_Click(2);
    const int p = w.SelectedPlayer();
    // A copy, not a reference: the checks in the handler need the values from before any edit.
    const PlayerRecord before = f.ts().Players(1, p);
    // Texts() and Titles() are compared as whole lists, so the refusal above has to go first.
    f.messages.ClearHistory();
    f.onModal["MODIFYPLAYER"] = [&](QWidget* window) {
      auto& e = *qobject_cast<ui::PlayerEditorWindow*>(window);
      QCOMPARE(e.windowTitle(), QString("Modify Player"));
      QCOMPARE(test::UnnamedOrRichControl(e), QString());
      QVERIFY(e.width() <= 1024 && e.height() <= 768);
      // The projection tools have not been switched on for this window;
      // TheProjectionToolsScaleAGroup covers the other case.
      QVERIFY(!e.ProjectionFrame()->isVisible());
      QCOMPARE(e.Box(F::FullName)->text(), ui::FromFileText(TrimRight(before.FullName)));
      QVERIFY(test::SaveScreenshot(e, "MODIFYPLAYER_modify"));
      // Switching the kind drops the edits, ratings included.
      Type(e.Box(F::Durability), "1");
      e.SeasonOption()->click();
      QCOMPARE(e.Box(F::Durability)->text(), QString::number(before.Durability));
      e.RealLifeOption()->click();
      // A failing check: told once, the corrections shown, nothing stored.
      Type(e.Box(F::Offense), "QB");
      // Two entries are wrong at once, 7 here and the empty short name below. Only the short name
      // is reported, while the 7 is corrected without a message of its own.
      Type(e.Box(F::RunBlock), "7");
      Type(e.Box(F::ShortName), "");
      QVERIFY(!e.Save_Click());
      QCOMPARE(f.Texts(), QStringList{"A Short Name Must Be Entered"});
      QCOMPARE(f.Titles(), QStringList{"Data entry error!"});
      // The refused save has still changed the box: the 7 now reads 0, and this 0 is what the
      // later save stores.
      QCOMPARE(e.Box(F::RunBlock)->text(), QString("0"));
      QVERIFY(e.isVisible());
      // "&Cancel" answered No stays; then a good save.
      f.answers = {false};
      QVERIFY(!e.Cancel_Click());
      QVERIFY(e.isVisible());
      Type(e.Box(F::ShortName), "Newname");
      // Too high a salary does not stop the save. Save_Click still returns true, and the record
      // ends up with 0 instead of 40000.
      Type(e.Box(F::Salary), "40000");
      // Whatever else the sample player holds, values every check takes.
      for (F box : {F::Breakaway, F::ShortYardage}) Type(e.Box(box), "2");
      Type(e.Box(F::RushingStyle), "O");
      Type(e.Box(F::KickoffDistance), "50");
      for (F box : {F::RunDefense, F::PassDefense, F::PassRush}) Type(e.Box(box), "0");
      QVERIFY(e.Save_Click());
    };
    // The handler above runs inside this call, so the checks that follow see what its last save
    // stored.
    w.ModifyPlayer_Click();
    QCOMPARE(Trim(f.ts().Players(1, p).ShortName), std::string("Newname"));
    QCOMPARE(Trim(f.ts().Players(1, p).OffensePosition), std::string("QB"));
    QCOMPARE(int(f.ts().Players(1, p).Salary), 0);
    // Never typed again after the refused save: this is the corrected 0, not the 7.
    QCOMPARE(int(f.ts().Players(1, p).RunBlock), 0);
    w.hide();
  }

  void CreateModeReusesAReleasedEntryAndRefusesAFullTeam() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    SlotState& ts = f.ts();
    // Taken before the new player is made, to show that reusing an entry leaves the count alone.
    const int count = ts.PlayerCounts[1];
    // Team number 255 marks a released entry, the same mark a trade or a release leaves behind.
    // Entry 4 thereby becomes the place for the new player.
    ts.Players(1, 4).TeamNumber = 255;
    // Left over from the former player. Creating a player has to clear it, or the rookie would
    // start with 700 season yards.
    ts.PlayerStats(StatKind::Season, 1, 4).RushYards = 700;
    f.onModal["MODIFYPLAYER"] = [&](QWidget* window) {
      auto& e = *qobject_cast<ui::PlayerEditorWindow*>(window);
      QCOMPARE(e.windowTitle(), QString("Create A New Player"));
      QCOMPARE(e.Box(F::Durability)->text(), QString("4"));
      QCOMPARE(e.Box(F::KickoffDistance)->text(), QString("55"));
      QCOMPARE(e.Box(F::FullName)->text(), QString());
      Type(e.Box(F::FullName), "Rookie,Ray");
      Type(e.Box(F::ShortName), "Rookie");
      Type(e.Box(F::Offense), "WR");
      Type(e.Box(F::RunBlock), "1");
      Type(e.StatBox("Receptions"), "12");
      QVERIFY(test::SaveScreenshot(e, "MODIFYPLAYER_create"));
      QVERIFY(e.Save_Click());
    };
    w.CreatePlayer_Click();
    QCOMPARE(int(ts.PlayerCounts[1]), count);
    QCOMPARE(Trim(ts.Players(1, 4).FullName), std::string("Rookie,Ray"));
    QCOMPARE(int(ts.Players(1, 4).TeamNumber), 1);
    // Statistics typed in create mode went to the real-life set, while the season set of the same
    // entry was emptied.
    QCOMPARE(int(ts.PlayerStats(StatKind::RealLife, 1, 4).Receptions), 12);
    QCOMPARE(int(ts.PlayerStats(StatKind::Season, 1, 4).RushYards), 0);

    // 75 players: refused; 74: the editor opens.
    for (int p = count + 1; p <= 75; ++p) {
      // Copies of player 1 fill the entries after the last one up to 75. The team number is then
      // set to 1 so that none of them counts as released.
      ts.Players(1, p) = ts.Players(1, 1);
      ts.Players(1, p).TeamNumber = 1;
    }
    ts.PlayerCounts[1] = 75;
    f.messages.ClearHistory();
    bool opened = false;
    // Takes the place of the earlier handler, which would have filled in and saved another rookie.
    f.onModal["MODIFYPLAYER"] = [&](QWidget*) { opened = true; };
    w.CreatePlayer_Click();
    QCOMPARE(f.Texts(), QStringList{"This team is full!"});
    QCOMPARE(f.Titles(), QStringList{"75 players!"});
    QVERIFY(!opened);
    // PlayerCounts stays at 75; the released mark on the last entry is enough to make room. The
    // test for a full team therefore cannot rest on the count alone.
    ts.Players(1, 75).TeamNumber = 255;
    w.CreatePlayer_Click();
    QVERIFY(opened);
    w.hide();
  }

  void TheProjectionToolsScaleAGroup() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    w.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    w.Grid_Click(0);
    // Loaded ahead of the command so that the tools can be switched on before the window is shown.
    // ModifyPlayer_Click then opens this same window.
    auto* e = qobject_cast<ui::PlayerEditorWindow*>(f.host.Load("MODIFYPLAYER"));
    e->SetProjectionToolsOn(true);
    f.onModal["MODIFYPLAYER"] = [&](QWidget*) {
      QVERIFY(e->ProjectionFrame()->isVisible());
      QVERIFY(e->width() <= 1024);
      Type(e->StatBox("RushAttempts"), "100");
      Type(e->StatBox("RushYards"), "450");
      Type(e->StatBox("RushTouchdowns"), "3");
      Type(e->StatBox("Fumbles"), "2");
      for (const char* box : {"TimesSacked", "Receptions", "PuntReturns", "KickReturns"}) Type(e->StatBox(box), "");
      // Fixed random draws make the outcome repeatable. With ten percent added, 100 becomes 110
      // and 450 becomes 495, but 3.3 touchdowns become 4 and 2.2 fumbles become 2, which no single
      // rounding rule gives.
      f.s.rng.Script({0.0, 0.95, 0.5});
      e->ProjectionButton(0, true)->click();
      QCOMPARE(e->StatBox("RushAttempts")->text(), QString("110"));
      QCOMPARE(e->StatBox("RushYards")->text(), QString("495"));
      QCOMPARE(e->StatBox("RushTouchdowns")->text(), QString("4"));
      QCOMPARE(e->StatBox("Fumbles")->text(), QString("2"));
      QVERIFY(test::SaveScreenshot(*e, "MODIFYPLAYER_projection"));
      // Answers Yes to the question that Cancel asks, so this time the window goes and
      // Cancel_Click returns true.
      f.answers = {true};
      QVERIFY(e->Cancel_Click());
    };
    w.ModifyPlayer_Click();
    // Read through the old pointer: unloading the window must not delete the object.
    QVERIFY(!e->Loaded());
    w.hide();
  }

  void TheGridEditorStoresPagesAsTheyAreLeft() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    w.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    // Player numbers in the order of the rows. Row 0 of the grid editor holds the headings, so
    // players[0] is in row 1 and the grid has one row more than there are players.
    const std::vector<int> players = w.Model()->Players();
    const int first = players.front(), last = players.back();
    const Byte durability = f.ts().Players(1, first).Durability;
    f.onModal["FBEDITGRID"] = [&](QWidget* window) {
      auto& g = *qobject_cast<ui::RosterGridEditorWindow*>(window);
      QCOMPARE(g.Page(), GridPage::General);
      QCOMPARE(g.EditLabel()->text(), QString(" Edit-GENERAL "));
      QCOMPARE(g.RosterLabel()->text(), QString(" Alpha "));
      QCOMPARE(g.CellText(0, 1), QString("Full Name"));
      QCOMPARE(g.Cells()->rowCount(), int(players.size()) + 1);
      QCOMPARE(test::UnnamedOrRichControl(g), QString());
      QVERIFY(g.width() <= 1024 && g.height() <= 768);
      QVERIFY(test::SaveScreenshot(g, "FBEDITGRID_general"));
      // Salary of the first row typed into the edit box.
      g.Grid_Click(1, 7);
      QVERIFY(g.EditBox()->isVisible());
      // Without this the typed digits would join the salary already in the box instead of
      // replacing it.
      g.EditBox()->selectAll();
      QTest::keyClicks(g.EditBox(), "150");
      // The cell follows the typing before Enter is pressed or the page is left.
      QCOMPARE(g.CellText(1, 7), QString("150"));
      // Enter goes on to the next column.
      QTest::keyClick(g.EditBox(), Qt::Key_Return);
      QCOMPARE(g.EditColumn(), 8);
      // Another page: "General" stored on the way.
      g.SSTab1_Click(1);
      QCOMPARE(g.Page(), GridPage::Ratings);
      QCOMPARE(int(f.ts().Players(1, first).Salary), 150);
      QVERIFY(test::SaveScreenshot(g, "FBEDITGRID_ratings"));
      // Enter in the last cell of the last row: column 1 of that row.
      g.Grid_Click(int(players.size()), 11);
      QTest::keyClick(g.EditBox(), Qt::Key_Return);
      QCOMPARE(g.EditRow(), int(players.size()));
      QCOMPARE(g.EditColumn(), 1);
      // A change on the page shown, then "&Cancel": dropped.
      g.Grid_Click(1, 1);
      g.EditBox()->selectAll();
      // Picks a value that differs from the present one, 1 for a 5 and 5 for anything else, so an
      // edit stored by mistake would show.
      QTest::keyClicks(g.EditBox(), durability == 5 ? "1" : "5");
      g.CANCELCommand_Click();
    };
    w.EditRoster_Click(GridPage::General);
    // Cancel drops only the page on view. The salary was stored when the General page was left,
    // and it stays.
    QCOMPARE(int(f.ts().Players(1, first).Salary), 150);
    QCOMPARE(f.ts().Players(1, first).Durability, durability);
    QVERIFY(last > 0);
    // Opened again on "Passing" from "Ratings": the ratings page is stored once as shown.
    f.onModal["FBEDITGRID"] = [&](QWidget* window) {
      auto& g = *qobject_cast<ui::RosterGridEditorWindow*>(window);
      QCOMPARE(g.Page(), GridPage::Passing);
      QCOMPARE(g.Tabs()->currentIndex(), 3);
      g.SAVECommand_Click();
    };
    w.EditRoster_Click(GridPage::Passing);
    w.hide();
  }

  void ATradeRunsInTheSlotPicker() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    w.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    w.Grid_Click(-1);
    w.TradePlayer_Click();
    QCOMPARE(f.Texts(), QStringList{"You must select a player to trade"});
    w.Grid_Click(0);
    const int p = w.SelectedPlayer();
    const std::string name = Trim(f.ts().Players(1, p).ShortName);
    // FB3.2 is the file of team 2, which receives the player; its length shows whether an entry
    // was added.
    const std::size_t targetBefore = FileLength(f.s.LeagueFile("FB3.2"));
    f.messages.ClearHistory();
    w.TradePlayer_Click();
    ui::SlotPickerWindow* picker = w.TradePicker();
    // The picker is not modal: the command has returned and the test works the open window
    // directly.
    QVERIFY(picker != nullptr && picker->isVisible());
    QCOMPARE(picker->windowTitle(), "Choose a new team for " + ui::FromFileText(name));
    QCOMPARE(picker->Command()->text(), QString("&Trade Player"));
    picker->DIVlist_Click(0);
    QVERIFY(test::SaveScreenshot(*picker, "ONETEAM_trade"));
    // Its own team first: refused, the picker stays.
    const int own = 1 - FirstTeamOfDivision(1);
    // The row is the team number less the first team of the division. If the division starts with
    // team 1, team 1 is in row 0 and team 2 in row 1.
    picker->Locations()->setCurrentIndex(picker->Locations()->model()->index(own, 0));
    picker->TRADECommand_Click();
    QCOMPARE(f.Texts(), QStringList{"This player is already on this team!"});
    QVERIFY(picker->isVisible());
    f.messages.ClearHistory();
    picker->Locations()->setCurrentIndex(picker->Locations()->model()->index(own + 1, 0));
    picker->TRADECommand_Click();
    // value(0) gives an empty string if no question was asked, so the comparison fails instead of
    // reading past the end of the list.
    QCOMPARE(f.Texts().value(0), "Trade " + ui::FromFileText(name) + " to " +
                                     ui::FromFileText(Trim(f.s.league.TeamCities[2])) + "?");
    QVERIFY(!picker->isVisible());
    // The trade writes one more entry to the other team's file, while the old entry stays in its
    // slot, marked 255, and leaves the grid.
    QCOMPARE(FileLength(f.s.LeagueFile("FB3.2")), targetBefore + kEntryBytes);
    QCOMPARE(int(f.ts().Players(1, p).TeamNumber), 255);
    QCOMPARE(w.Model()->RowOf(p), -1);
    w.hide();
  }

  void ReleasesAndResetsAskAndRefuseInAGame() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    w.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    const std::size_t agents = FileLength(f.s.LeagueFile("AGENTS"));
    w.Grid_Click(-1);
    w.ReleasePlayer_Click();
    w.ErasePlayer_Click();
    QCOMPARE(f.Texts(), (QStringList{"You must highlight a player to release.", "You must highlight a player to erase."}));
    w.Grid_Click(0);
    const int p = w.SelectedPlayer();
    const QString name = ui::FromFileText(Trim(f.ts().Players(1, p).ShortName));
    f.messages.ClearHistory();
    // Answers No to the first question only. The second release finds no answer waiting here and
    // goes through.
    f.answers = {false};
    w.ReleasePlayer_Click();
    QCOMPARE(FileLength(f.s.LeagueFile("AGENTS")), agents);
    // The refused release left the roster as it was, so row 0 is the same player and both
    // questions carry the same name.
    w.Grid_Click(0);
    w.ReleasePlayer_Click();
    QCOMPARE(f.Texts(), (QStringList{"Are you sure you want to release " + name, "Are you sure you want to release " + name}));
    QCOMPARE(f.Titles().value(1), "Release " + name);
    QCOMPARE(FileLength(f.s.LeagueFile("AGENTS")), agents + kEntryBytes);
    QCOMPARE(int(f.ts().Players(1, p).TeamNumber), 255);

    f.ts().Players(1, 2).InjuryGames = 3;
    w.WeekOff_Click();
    QCOMPARE(int(f.ts().Players(1, 2).InjuryGames), 2);
    f.s.rules.UseSalaryCap = false;
    f.messages.ClearHistory();
    w.ResetSalaries_Click();
    QCOMPARE(f.Texts(), QStringList{"Salary cap not in use!"});

    // Over a game the roster-wide commands refuse, and the player commands are greyed.
    f.s.switches.FormCallerMode = WindowContext::GameLineup;
    // The commands are greyed by the caller mode, which the window takes up when it is activated.
    w.Form_Activate();
    QVERIFY(!w.Action("CREATEPLAYER")->isEnabled());
    QVERIFY(!w.Action("EDITGENERAL")->isEnabled());
    QVERIFY(w.Action("PLAYERPHOTOS")->isEnabled());
    f.messages.ClearHistory();
    // Called directly, past the greyed menu, so these three show that the handlers refuse by
    // themselves.
    w.WeekOff_Click();
    w.ReleaseAllPlayers_Click();
    w.ResetStats_Click();
    QCOMPARE(f.Texts(), QStringList(3, "This option is not available during a game"));
    QCOMPARE(f.Titles(), QStringList(3, "Invalid Choice!"));
    // Still 2 from the week off before the game; a further week would have made it 1.
    QCOMPARE(int(f.ts().Players(1, 2).InjuryGames), 2);
    f.s.switches.FormCallerMode = WindowContext::Roster;
    w.hide();
  }

  void PhotosAreAssignedByNameInMemory() {
    Fixture f;
    // Where the main menu puts it.
    f.s.setup.PhotoFolder = f.s.setup.ProgramFolder / "PlayerPhotos";
    const fs::path photos = f.s.setup.PhotoFolder;
    fs::create_directories(photos);
    // A real picture file, because the window has to list and show it. It is the only one in the
    // folder, hence the single row below.
    QImage picture(60, 80, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(QString::fromStdString((photos / "Portrait.JPG").string()), "JPG"));
    RosterWindow& w = f.Roster(1);
    f.onModal["FBPHOTOS"] = [&](QWidget* window) {
      auto& ph = *qobject_cast<ui::PlayerPhotosWindow*>(window);
      QCOMPARE(test::UnnamedOrRichControl(ph), QString());
      QVERIFY(ph.width() <= 1024 && ph.height() <= 768);
      const std::vector<int>& listed = ph.ListedPlayers();
      // Row 2 is used further down, so the list needs at least three players.
      QVERIFY(listed.size() > 3);
      for (std::size_t i = 1; i < listed.size(); ++i)
        QVERIFY(TrimRight(f.ts().Players(1, listed[i - 1]).FullName) <= TrimRight(f.ts().Players(1, listed[i]).FullName));
      QCOMPARE(ph.Photos()->model()->rowCount(), 1);
      ph.PLAYERlist_Click(2);
      QCOMPARE(ph.UseButton()->text(),
               "Use Photo For " + ui::FromFileText(TrimRight(f.ts().Players(1, listed[2]).ShortName)));
      ph.PIXFile_Click(0);
      ph.USECommand_Click();
      // The record holds the bare file name, without the photo folder.
      QCOMPARE(f.ts().PlayerExtras(1, listed[2]).PhotoFile, "Portrait.JPG");
      QVERIFY(ph.CurrentPhoto()->isVisible());
      QVERIFY(test::SaveScreenshot(ph, "FBPHOTOS"));
      ph.DELETECOMMAND_Click();
      QCOMPARE(f.ts().PlayerExtras(1, listed[2]).PhotoFile, "");
      ph.Command2_Click();
      // Checks only the ending, so the exact name given to this player is left open here. It also
      // gives the next command something to clear.
      QVERIFY(f.ts().PlayerExtras(1, listed[0]).PhotoFile.view().ends_with(".JPG"));
      ph.DELETEALLCommand_Click();
      QCOMPARE(f.ts().PlayerExtras(1, listed[0]).PhotoFile, "");
    };
    w.PlayerPhotos_Click();
    w.hide();
  }
};

TOLVANE_GUI_SUITE(PlayerMaintenanceTest)

}  // namespace gui_player_maintenance_windows

#include "test_player_maintenance_windows.moc"
