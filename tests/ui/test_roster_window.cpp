// The roster screen (ROSTERFORM) over a sample league: opened from the team menu and saved
// by its close box as by "&Ok", its position tabs, line-ups and depth charts as a user
// works them, its reports, the password windows guarding the coach-program editors, and
// the screen over a game (nothing saved, both teams filled, the line-up sent only for this
// machine's slot). Screenshots of every page in both contexts and of both password windows.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QtTest>
#include <functional>
#include <map>

#include "core/data/files.hpp"
#include "core/reports/report_handoff.hpp"
#include "core/data/setup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_password.hpp"
#include "core/data/text.hpp"
#include "core/results/play_reports.hpp"
#include "support/gui_suite.hpp"
#include "support/roster_screen_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_controls.hpp"
#include "support/window_fixture.hpp"
#include "ui/archive/archive_windows.hpp"
#include "ui/archive/player_cards_window.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/teams/password_windows.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/team_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_roster_window {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

using ui::RosterWindow;

// What the roster screen sends in a network game.
struct SentLineups : PlayReports {
  // Both update calls do nothing, so a line-up send is the one call that leaves a trace. `sent`
  // keeps the slots in call order, which lets the game test compare the whole list with a single
  // 1.
  void SendLiveUpdates(const Game&) override {}
  void SendStatsUpdate(const Game&) override {}
  void SendSlotLineup(const Game&, int slot) override { sent.push_back(slot); }
  std::vector<int> sent;
};

// Adds readers of the league files to the shared roster fixture, so a test can tell what was saved
// from what is merely changed in memory.
struct Fixture : test::RosterScreenFixture {
  Bytes Coaches() const { return ReadWholeFile(s.LeagueFile("COACHES")); }
  // Loads the team from the files into slot 1 of a fresh Game. Nothing is taken from the running
  // screen's own slots in `s`, so a difference between two of these snapshots is a difference in
  // what was saved.
  std::unique_ptr<Game> Saved(int team) const {
    auto g = std::make_unique<Game>();
    LoadTeam(s, *g, 1, team);
    g->teamSlots.SlotTeamNumbers[1] = team;
    return g;
  }
  // Searches the host's whole opening history, so the answer stays true once a form has been
  // opened. A check that a form did not open must therefore come before the first step that opens
  // it, or count openings instead.
  bool Opened(const QString& form) const {
    for (const auto& o : host.Openings())
      if (o.form == form) return true;
    return false;
  }
};

// The grid row of the first player listed on `tab` whose offensive position is `position`.
int RowOf(RosterWindow& w, Fixture& f, RosterTab tab, const char* position) {
  // The tab click is a side effect callers rely on: the grid is left on this tab, so the rows they
  // use next belong to it. Returns -1 when nobody listed has the position.
  w.ROSTERTAB_Click(static_cast<int>(tab));
  for (int row = 0; row < w.Model()->rowCount(); ++row)
    if (Trim(f.s.teamSlots.Players(1, w.Model()->PlayerAt(row)).OffensePosition) == position) return row;
  return -1;
}

}  // namespace

// Each private slot is a test that Qt Test runs by itself, and each builds its own Fixture, so no
// test depends on edits made by another.
class RosterWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // The visit is played by two modal scripts: the team menu's script presses the roster button,
  // which brings up the roster screen and its script. When both are done the files are read back
  // and compared with the snapshot taken first.
  void OpensFromTheTeamMenuAndTheCloseBoxSavesAsOk() {
    Fixture f;
    std::unique_ptr<Game> before = f.Saved(1);
    // Filled in by the roster script and used after the window has closed, so they have to live
    // outside the lambda.
    int qb = 0, kicker = 0;
    f.onModal["TEAMMENU"] = [&](QWidget* w) {
      auto* menu = qobject_cast<ui::TeamMenuWindow*>(w);
      QVERIFY(menu->Button("TEAMROSTER")->isEnabled());
      menu->TeamList_Click(1, 0);
      menu->TEAMROSTER_Click();
      menu->hide();
    };
    // A failed QVERIFY or QCOMPARE returns from the function it stands in, here the lambda. The
    // test function itself goes on to the file checks with whatever `qb` and `kicker` hold by
    // then.
    f.onModal["ROSTERFORM"] = [&](QWidget* window) {
      auto& w = *qobject_cast<RosterWindow*>(window);
      QCOMPARE(test::UnnamedOrRichControl(w), QString());
      QVERIFY(w.width() <= 1024 && w.height() <= 768);
      QVERIFY(w.windowTitle().endsWith(" Roster"));
      // The expected number is counted from the records, so the check holds whatever size the
      // sample roster has.
      QCOMPARE(w.PlayerCountLabel()->text(), QString("%1 players").arg(CountRoster(f.s.teamSlots, 1).players));
      // The "Skill " tab lists running backs first, by carries.
      QCOMPARE(w.RosterTabs()->tabText(0), QString("Skill "));
      QVERIFY(w.Model()->rowCount() > 4);
      QCOMPARE(w.Model()->headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QString("Player"));
      QVERIFY(w.Grid()->isColumnHidden(0) && w.Grid()->isColumnHidden(1));
      // The depth grid stays hidden on the "Lineups" page.
      QVERIFY(!w.DepthGrid()->isVisible());
      QVERIFY(test::SaveScreenshot(w, "ROSTERFORM_offense"));
      // A second quarterback into place 6 of "Basic 1": every platoon's quarterback.
      QVERIFY(RowOf(w, f, RosterTab::Quarterbacks, "QB") >= 0);
      // Takes the last row of the tab that RowOf has just selected, not the row it returned, to
      // get a player further down the list than the first quarterback.
      w.Grid_Click(w.Model()->rowCount() - 1);
      qb = w.SelectedPlayer();
      QVERIFY(qb > 0);
      w.OffenseList_Click(0);
      w.List9_DblClick(5);
      // The indexes are line-up, place and team slot. List rows count from 0 and places from 1, so
      // the double-click on row 5 has to show up in place 6.
      QCOMPARE(f.s.teamSlots.OffenseLineups(7, 6, 1), qb);
      // The kicker as punter too, out of position: asked, and Yes places him.
      w.ROSTERTAB_Click(static_cast<int>(RosterTab::Kicking));
      // There is no break, so the last kicker listed wins. The player number is kept instead of
      // the row, because rows change with the tab; each later use asks the model for the row
      // again.
      for (int r = 0; r < w.Model()->rowCount(); ++r)
        if (Trim(f.s.teamSlots.Players(1, w.Model()->PlayerAt(r)).SpecialPosition) == "K") kicker = w.Model()->PlayerAt(r);
      QVERIFY(kicker > 0);
      w.Grid_Click(w.Model()->RowOf(kicker));
      w.SSTab1_Click(2);
      // With the history emptied, text 0 is the question raised by this placement. `value(0)`
      // gives an empty string when no message came, so a missing question fails the comparison
      // instead of reading past the list.
      f.messages.ClearHistory();
      w.List9_DblClick(2);
      QCOMPARE(f.Texts().value(0), ui::FromFileText("Use " + Trim(f.s.teamSlots.Players(1, kicker).ShortName) + " out of position?"));
      QCOMPARE(f.s.teamSlots.Punters[1], kicker);
      QVERIFY(test::SaveScreenshot(w, "ROSTERFORM_special"));
      w.SSTab1_Click(1);
      QVERIFY(w.DefenseRatingLabel()->text().startsWith("Run:"));
      QVERIFY(test::SaveScreenshot(w, "ROSTERFORM_defense"));
      // The kicker on row 1 of the "QB" chart: asked, placed with rank 10.
      w.MasterTab_Click(1);
      QVERIFY(w.DepthGrid()->isVisible());
      w.DepthTab_Click(0);
      // The player is highlighted again through his number, after the switch to the depth page, so
      // the placement does not hang on what the line-up pages left selected.
      w.Grid_Click(w.Model()->RowOf(kicker));
      f.messages.ClearHistory();
      w.DepthGrid_Click(1, 1);
      QCOMPARE(f.Texts().value(0), ui::FromFileText("Use " + Trim(f.s.teamSlots.Players(1, kicker).FullName) + " out of position?"));
      QCOMPARE(f.s.teamSlots.DepthRanks(1, kicker).QuarterbackRank, 10);
      QCOMPARE(w.DepthGrid()->item(1, 1)->text(), ui::FromFileText(Trim(f.s.teamSlots.Players(1, kicker).FullName)));
      QVERIFY(test::SaveScreenshot(w, "ROSTERFORM_depth"));
      w.MasterTab_Click(0);
      // No save command is pressed in this script, so everything found in the files afterwards was
      // written by this close.
      w.close();  // the close box
    };
    // The whole visit happens inside this call: both scripts have run by the time it returns,
    // which is why the files can be read straight after it.
    f.host.Open("TEAMMENU", ui::Modality::Modal);
    QVERIFY(f.Opened("ROSTERFORM"));
    std::unique_ptr<Game> after = f.Saved(1);
    const SlotState& t = after->teamSlots;
    // One double-click in one line-up must have reached them all: the player's own record has to
    // name place 6 in each line-up from 1 to kLineups. The int casts give QCOMPARE the same type
    // on both sides.
    for (int lineup = 1; lineup <= kLineups; ++lineup) QCOMPARE(int(t.Players(1, qb).OffenseSlots[lineup]), 6);
    QCOMPARE(int(t.Players(1, kicker).IsPunter), 1);
    QCOMPARE(int(t.DepthRanks(1, kicker).QuarterbackRank), 10);
    // Shows that rank 10 came from this visit and was not already in the sample league.
    QVERIFY(before->teamSlots.DepthRanks(1, kicker).QuarterbackRank != 10);
  }

  // Three kinds of refusal on one window, each prepared by changing the selection or the records
  // directly, and each checked against the complete list of messages.
  void LineupAndDepthRefusals() {
    Fixture f;
    RosterWindow& w = f.Roster(2);
    // No player highlighted.
    w.Grid_Click(-1);
    f.messages.ClearHistory();
    w.List9_DblClick(0);
    w.MasterTab_Click(1);
    w.DepthGrid_Click(2, 1);
    // The comparison covers the whole history, so a third message would fail it too. The extra
    // parentheses keep the commas inside the braces from being read by the macro as further
    // arguments.
    QCOMPARE(f.Texts(), (QStringList{"You must highlight a player to enter in the current lineup.",
                                     "You must highlight a player to enter!"}));
    // An injured player is refused without a question.
    w.MasterTab_Click(0);
    w.ROSTERTAB_Click(static_cast<int>(RosterTab::Alpha));
    w.Grid_Click(0);
    const int p = w.SelectedPlayer();
    // The injury is written into the record after the player was highlighted, so the refusal has
    // to come from looking at the record when he is placed.
    f.s.teamSlots.Players(1, p).InjuryGames = 2;
    // A copy of every offensive place, so that a change anywhere would be noticed and not just one
    // in the row double-clicked.
    const auto places = f.s.teamSlots.OffenseLineupSlots;
    f.messages.ClearHistory();
    w.SSTab1_Click(0);
    w.List9_DblClick(0);
    QCOMPARE(f.Texts(), QStringList{ui::FromFileText(Trim(f.s.teamSlots.Players(1, p).ShortName) + " is not available.")});
    QVERIFY(f.s.teamSlots.OffenseLineupSlots == places);
    // Autofill refuses fewer than 20 entries.
    f.s.teamSlots.PlayerCounts[1] = 19;
    f.messages.ClearHistory();
    w.AutofillLineups_Click();
    QCOMPARE(f.Texts(), QStringList{"You must have at least 20 players to use autofill!"});
    // Hidden and not closed: hide() sends no close event, unlike the close() that ends the team
    // menu test.
    w.hide();
  }

  // The order matters. The refused salary report comes first, because once any report has opened
  // the viewer, `Opened("STATREPORT")` can no longer show that none did.
  void ReportsGoToTheViewer() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    f.s.rules.UseSalaryCap = false;
    w.SalaryReport_Click();
    QCOMPARE(f.Texts(), QStringList{"Salary cap not in use!"});
    QVERIFY(!f.Opened("STATREPORT"));
    w.InjuryReport_Click();
    QVERIFY(f.Opened("STATREPORT"));
    const std::vector<std::string> lines = ReadReportLines(ReportHandOffFile(f.s.setup));
    QVERIFY(!lines.empty());
    QVERIFY(lines[0].ends_with(" Injury Report"));
    f.s.rules.UseSalaryCap = true;
    w.SalaryReport_Click();
    QVERIFY(ReadReportLines(ReportHandOffFile(f.s.setup))[0].ends_with(" Salary Report"));
    w.ScoutReport_Click(StatKind::Season);
    QVERIFY(ReadReportLines(ReportHandOffFile(f.s.setup))[0].ends_with(" Scouting Report"));
    w.hide();
  }

  // Reports > Scout > Season and Game, chosen through the menus as a user does, each show
  // their scouting report in the viewer, outside a game and over one.
  void ScoutEntriesShowTheirReports() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    std::vector<std::string> shown;
    std::string kind;
    // Copies the viewer's lines and kind out while it is open, so the checks can be made in the
    // test function after the viewer has gone.
    f.onModal["STATREPORT"] = [&](QWidget* viewer) {
      auto* v = qobject_cast<ui::ReportViewerWindow*>(viewer);
      QVERIFY(v != nullptr);
      shown = v->Lines();
      kind = v->Kind();
    };
    // Walks the menus with real mouse events at the positions the menus report, so an entry that
    // is misplaced, hidden or greyed fails here although calling its handler directly would work.
    auto choose = [&](const char* entry) {
      auto* bar = w.findChild<QMenuBar*>();
      auto* reports = w.findChild<QMenu*>("ReportsMenu");
      auto* scout = w.findChild<QMenu*>("SCOUTMENU");
      QVERIFY(bar != nullptr && reports != nullptr && scout != nullptr);
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(reports->menuAction()).center());
      // A popup may need a few turns of the event loop to appear. QTRY_VERIFY keeps processing
      // events until it does or the time runs out.
      QTRY_VERIFY(reports->isVisible());
      const QPoint scoutAt = reports->actionGeometry(scout->menuAction()).center();
      QTest::mouseMove(reports, scoutAt);
      QTest::mouseClick(reports, Qt::LeftButton, {}, scoutAt);
      QTRY_VERIFY(scout->isVisible());
      QAction* action = w.Action(entry);
      QVERIFY(action->isEnabled());
      QTest::mouseClick(scout, Qt::LeftButton, {}, scout->actionGeometry(action).center());
    };
    // The pass outside a game has to be first, since the game pass loads a second team and sets
    // switches that are not put back.
    for (bool game : {false, true}) {
      if (game) {
        // The window is hidden while the context changes, so that the following show() meets the
        // game switches already set.
        w.hide();
        test::LoadLeagueTeam(f.s, 2, 2);
        f.s.switches.GameInProgress = true;
        f.s.switches.GameStarted = true;
        f.s.switches.FormCallerMode = WindowContext::GameLineup;
        w.show();
      }
      for (const char* entry : {"SEASONSCOUT", "GAMESCOUT"}) {
        // Without this, the lines of the previous report would satisfy the wait below before the
        // new one had been shown.
        shown.clear();
        choose(entry);
        QTRY_VERIFY(!shown.empty());
        QVERIFY2(shown[0].ends_with(" Scouting Report"), shown[0].c_str());
        QCOMPARE(kind, std::string("TENDENCIES"));
        // The entry is wrapped in a string_view to compare its characters; comparing a `const
        // char*` with a literal would compare addresses.
        QVERIFY(f.s.teamSlots.ReportStatKind == (std::string_view(entry) == "SEASONSCOUT" ? StatKind::Season : StatKind::Game));
        // A viewer left open as a modal window would block the clicks of the next round.
        QVERIFY(QApplication::activeModalWidget() == nullptr);
      }
    }
    w.hide();
  }

  void PrintPlayerCardsListsTheGridsPlayersInItsOrder() {
    Fixture f;
    PlayerDatabase database;
    ui::RegisterArchiveWindows(f.host, f.s, database);
    RosterWindow& w = f.Roster(1);
    QAction* print = w.Action("PRINTCARDS");
    QCOMPARE(print->text(), QString("Print Player Cards"));
    QVERIFY(print->isEnabled());
    w.ROSTERTAB_Click(1);
    // The players are noted in grid order before the card window opens, and turned into names
    // further down for the comparison.
    const std::vector<int> shown = w.Model()->Players();
    // Needed for the final comparison to mean anything: with an empty grid, a card window that
    // never opened would match as well.
    QVERIFY(!shown.empty());
    QStringList listed;
    f.onModal["FBPrintPlayerCards"] = [&](QWidget* window) {
      auto* cards = qobject_cast<ui::PlayerCardsWindow*>(window);
      QVERIFY(cards != nullptr);
      for (int i = 0; i < cards->PlayerList()->count(); ++i) listed << cards->PlayerList()->item(i)->text();
    };
    print->trigger();
    QStringList expected;
    for (int p : shown) expected << ui::FromFileText(TrimRight(f.s.teamSlots.Players(1, p).FullName));
    QCOMPARE(listed, expected);
    w.hide();
  }

  // Goes through the life of one password in order: none, set, checked, refused, removed, set
  // again and saved. Each stage relies on the state left by the one before.
  void PasswordsGuardTheEditorsAndAreNeverStoredInTheClear() {
    Fixture f;
    RosterWindow& w = f.Roster(1);
    // A reference to the live record in slot 1, so later reads of PasswordSet see what the windows
    // have changed.
    CoachProgramRecord& program = f.s.teamSlots.CoachPrograms[1];
    // Unprotected: the editor opens without a check.
    QCOMPARE(int(program.PasswordSet), 0);
    w.ProgramEditor_Click(true);
    QVERIFY(f.Opened("PROGRAMOFFENSE"));
    QVERIFY(!f.Opened("PASSWORDCHECK"));
    // Set with surrounding blanks, Yes to the warning.
    f.onModal["PASSWORDCHANGE"] = [&](QWidget* window) {
      auto* change = qobject_cast<ui::PasswordChangeWindow*>(window);
      QCOMPARE(change->PasswordBox()->echoMode(), QLineEdit::Password);
      QCOMPARE(change->PasswordBox()->text(), QString());
      QCOMPARE(test::UnnamedOrRichControl(*change), QString());
      change->PasswordBox()->setText("  Zebra9  ");
      QVERIFY(test::SaveScreenshot(*change, "PASSWORDCHANGE"));
      change->SaveButton()->click();
    };
    w.Password_Click();
    QCOMPARE(int(program.PasswordSet), 1);
    // The check: the close box refuses, also right after an accepted check.
    QString typed;
    bool closeBox = false;
    f.onModal["PASSWORDCHECK"] = [&](QWidget* window) {
      auto* check = qobject_cast<ui::PasswordCheckWindow*>(window);
      QCOMPARE(check->PasswordBox()->text(), QString());
      QCOMPARE(check->PasswordBox()->echoMode(), QLineEdit::Password);
      check->PasswordBox()->setText(typed);
      if (typed == "Zebra9") QVERIFY(test::SaveScreenshot(*check, "PASSWORDCHECK"));
      if (closeBox)
        check->close();
      else
        check->OkButton()->click();
    };
    // What is entered, whether the window is left by its close box instead of OK, and whether the
    // defence editor should then open.
    struct Case {
      const char* typed;
      bool closeBox;
      bool opens;
    };
    // The close-box case follows an accepted one on purpose: an acceptance remembered from the
    // first case would open the editor. The third shows that surrounding blanks are ignored, the
    // fourth that upper and lower case differ.
    const Case cases[] = {{"Zebra9", false, true}, {"  Zebra9", true, false}, {" Zebra9 ", false, true},
                          {"zebra9", false, false}};
    for (const Case& c : cases) {
      typed = c.typed;
      closeBox = c.closeBox;
      // The history keeps PROGRAMDEFENSE from the first case, so only openings from this index on
      // count for the current one.
      const std::size_t openings = f.host.Openings().size();
      f.messages.ClearHistory();
      w.ProgramEditor_Click(false);
      bool editor = false;
      for (std::size_t i = openings; i < f.host.Openings().size(); ++i) editor |= f.host.Openings()[i].form == "PROGRAMDEFENSE";
      QCOMPARE(editor, c.opens);
      if (!c.opens && !c.closeBox) QCOMPARE(f.Texts(), QStringList{"Access Denied!"});
    }
    // A change on a protected team asks for the current password first: a wrong one changes nothing.
    typed = "wrong";
    closeBox = false;
    f.onModal["PASSWORDCHANGE"] = [&](QWidget* window) {
      auto* change = qobject_cast<ui::PasswordChangeWindow*>(window);
      change->SaveButton()->click();  // an empty box
    };
    // Exactly one more opening, the check itself, means that the change window never appeared
    // after the wrong password.
    const std::size_t openings = f.host.Openings().size();
    w.Password_Click();
    QCOMPARE(f.host.Openings().back().form, QString("PASSWORDCHECK"));
    QCOMPARE(f.host.Openings().size(), openings + 1);
    QCOMPARE(int(program.PasswordSet), 1);
    // The right one, then an empty box answered No: no password any more.
    typed = "Zebra9";
    // Answers No to the next question, the one raised by saving an empty box.
    f.answers = {false};
    f.messages.ClearHistory();
    w.Password_Click();
    QVERIFY(f.Texts().contains("This team will not use a password"));
    QCOMPARE(int(program.PasswordSet), 0);
    // Set again and saved by the close: COACHES holds the hash, never the typed text.
    f.onModal["PASSWORDCHANGE"] = [&](QWidget* window) {
      auto* change = qobject_cast<ui::PasswordChangeWindow*>(window);
      change->PasswordBox()->setText("Quagga42");
      change->SaveButton()->click();
    };
    w.Password_Click();
    w.PLAYGAME_Click();
    const Bytes coaches = f.Coaches();
    // The bytes of the whole file are searched, so the typed text would be found in whichever
    // team's record it lay.
    const std::string needle = "Quagga42";
    QVERIFY(std::search(coaches.begin(), coaches.end(), needle.begin(), needle.end()) == coaches.end());
    const std::unique_ptr<Game> saved = f.Saved(1);
    // The search above would also succeed if nothing had been saved. These two checks show that
    // the new password did reach the file.
    QCOMPARE(int(saved->teamSlots.CoachPrograms[1].PasswordSet), 1);
    QVERIFY(TeamPasswordMatches(saved->teamSlots.CoachPrograms[1], "Quagga42"));
  }

  void AClearPasswordOfAnOlderFileIsHashedAtTheFirstSave() {
    Fixture f;
    {
      // Starts from the team's stored record and replaces just the two password fields, so the
      // rest of what is written back is genuine.
      std::unique_ptr<Game> g = f.Saved(2);
      g->teamSlots.CoachPrograms[1].Password = "Plain12";
      g->teamSlots.CoachPrograms[1].PasswordSet = 1;
      // Written as an older copy wrote it: the clear text in the record.
      RecordFile(f.s.LeagueFile("COACHES"), kCoachesRecordLength).write(2, g->teamSlots.CoachPrograms[1]);
    }
    RosterWindow& w = f.Roster(2);
    // The clear password already matches once the team is loaded, before any save has happened.
    QVERIFY(TeamPasswordMatches(f.s.teamSlots.CoachPrograms[1], "Plain12"));
    w.PLAYGAME_Click();
    const Bytes coaches = f.Coaches();
    const std::string needle = "Plain12";
    QVERIFY(std::search(coaches.begin(), coaches.end(), needle.begin(), needle.end()) == coaches.end());
    // Read back after the save, the same password must still match, so the clear text was
    // converted and not simply dropped.
    QVERIFY(TeamPasswordMatches(f.Saved(2)->teamSlots.CoachPrograms[1], "Plain12"));
  }

  // Visits the roster screen once for each slot during a hosted game, erases the line-ups and
  // leaves by the play button. Afterwards the sent list and the bytes of two league files are
  // compared with what they should be.
  void OverAGameNothingIsSavedAndOnlyTheOwnSlotIsSent() {
    Fixture f;
    SentLineups sent;
    f.s.playReports = &sent;
    test::LoadLeagueTeam(f.s, 1, 1);
    test::LoadLeagueTeam(f.s, 2, 2);
    f.s.switches.GameInProgress = true;
    f.s.switches.GameStarted = true;
    // Slot 1 attacks and slot 2 defends, which decides the line-up page each visit opens on.
    f.s.situation.OffenseSlot = 1;
    f.s.situation.DefenseSlot = 2;
    f.s.switches.InternetHost = true;
    // This machine plays slot 1, so the visit for slot 2 must send nothing.
    f.s.switches.HostSlot = 1;
    const auto files = f.Coaches();
    const Bytes rosterFile = ReadWholeFile(f.s.LeagueFile("FB3.2"));
    for (int slot : {2, 1}) {
      // Set again in each round, because leaving the screen puts the mode back to Game.
      f.s.switches.FormCallerMode = WindowContext::GameLineup;
      f.s.switches.RosterSlot = slot;
      f.s.switches.RosterSide = slot == 1 ? PlatoonSide::Offense : PlatoonSide::Defense;
      auto* w = qobject_cast<RosterWindow*>(f.host.Load("ROSTERFORM"));
      w->resize(1024, 740);
      w->show();
      // The player-changing commands are greyed; line-ups, depth charts and reports are not.
      QVERIFY(!w->Action("CREATEPLAYER")->isEnabled());
      QVERIFY(!w->Action("EDITGENERAL")->isEnabled());
      QVERIFY(!w->Action("TEAMSTATS")->isEnabled());
      QVERIFY(w->Action("INJURYREPORT")->isEnabled());
      QVERIFY(w->Action("AUTOFILL")->isEnabled());
      QVERIFY(w->Action("ALTERTEAM")->isEnabled());  // the team's names and colours stay editable
      QVERIFY(w->Action("SEASONSCOUT")->isEnabled() && w->Action("GAMESCOUT")->isEnabled());
      // The defending slot opens on its defence.
      QCOMPARE(w->LineupTabs()->currentIndex(), slot == 2 ? 1 : 0);
      QVERIFY(test::SaveScreenshot(*w, slot == 2 ? "ROSTERFORM_game_defense" : "ROSTERFORM_game_offense"));
      if (slot == 1) {
        w->SSTab1_Click(2);
        QVERIFY(test::SaveScreenshot(*w, "ROSTERFORM_game_special"));
        w->MasterTab_Click(1);
        QVERIFY(test::SaveScreenshot(*w, "ROSTERFORM_game_depth"));
        w->MasterTab_Click(0);
      }
      // Erasing first gives the check at the end of the round its meaning: without it, places
      // loaded with the team would pass as refilled.
      w->EraseLineups_Click();
      w->PLAYGAME_Click();
      QVERIFY(!w->isVisible());
      QCOMPARE(f.s.switches.FormCallerMode, WindowContext::Game);
      QCOMPARE(f.s.switches.RosterSlot, slot);
      QVERIFY(f.s.switches.LineupsEdited);
      // Both teams filled again.
      for (int s = 1; s <= 2; ++s) QVERIFY(f.s.teamSlots.OffenseLineups(1, 6, s) != 0);
    }
    QCOMPARE(sent.sent, std::vector<int>{1});
    QVERIFY(f.Coaches() == files);
    QVERIFY(ReadWholeFile(f.s.LeagueFile("FB3.2")) == rosterFile);
    // `sent` is declared after the fixture and so is destroyed before it; the pointer is cleared
    // to keep the state from holding a dead object.
    f.s.playReports = nullptr;
  }
};

TOLVANE_GUI_SUITE(RosterWindowTest)

}  // namespace gui_roster_window

#include "test_roster_window.moc"
