// The draft windows over a sample league with free agents: the board opened from the main
// menu and from a roster screen, in both modes, with its pauses and buttons; the draft
// order with made picks; the general managers.
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>
#include <set>

#include "core/career/draft_log.hpp"
#include "core/career/free_agent_pool.hpp"
#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "support/gui_suite.hpp"
#include "support/roster_screen_fixture.hpp"
#include "support/screenshots.hpp"
#include "ui/career/career_windows.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/career/draft_board_window.hpp"
#include "ui/career/draft_order_window.hpp"
#include "ui/career/general_managers_window.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/teams/player_card_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_draft_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Twenty free agents of every kind, written to AGENTS.
void WriteAgents(ProgramState& s) {
  // Columns are offense, defense and special position. The loop below walks the ten rows twice, so
  // each row yields two agents: numbers 0 and 10 are both quarterbacks. The tests count on this
  // pair when they expect "2 Quarterbacks available" and, after two manual picks, "0 Quarterbacks
  // available".
  const char* codes[][3] = {{"QB", "", ""}, {"RB", "", "KR"}, {"WR", "", "PR"}, {"", "CB", ""}, {"", "DE", ""},
                            {"G", "", ""},  {"", "", "K"},    {"TE", "", ""},   {"", "", "P"},  {"", "LB", ""}};
  Bytes agents;
  for (int i = 0; i < 20; ++i) {
    PlayerEntry e;
    e.Player.TeamNumber = kAvailableAgentTeam;
    e.Player.FullName = "Agent" + std::to_string(i) + ",Al";
    e.Player.ShortName = "Agent" + std::to_string(i);
    e.Player.OffensePosition = codes[i % 10][0];
    e.Player.DefensePosition = codes[i % 10][1];
    e.Player.SpecialPosition = codes[i % 10][2];
    // Ages run from 22 to 33 and then start over: agent 11 is 33, agent 12 is 22 again.
    e.Player.Age = static_cast<Byte>(22 + i % 12);
    e.Player.Durability = 5;
    e.Player.RunBlock = e.Player.PassBlock = e.Player.RunDefense = e.Player.PassDefense = e.Player.PassRush = 4;
    e.Player.Salary = 400 + 10 * i;
    e.RealLine.Games = 16;
    // Passing, kicking and punting numbers go only to the rows that play those positions: row 0 is
    // the quarterback, row 6 the kicker and row 8 the punter. Reordering the table above means
    // changing these tests on i % 10 as well.
    e.RealLine.PassAttempts = i % 10 == 0 ? 320 : 0;
    e.RealLine.PassCompletions = i % 10 == 0 ? 190 : 0;
    e.RealLine.PassYards = i % 10 == 0 ? 2300 : 0;
    e.RealLine.RushAttempts = 80;
    e.RealLine.RushYards = 330;
    e.RealLine.Receptions = 30;
    e.RealLine.ReceivingYards = 360;
    e.RealLine.FieldGoalAttempts = i % 10 == 6 ? 25 : 0;
    e.RealLine.FieldGoalsMade = i % 10 == 6 ? 21 : 0;
    e.RealLine.Punts = i % 10 == 8 ? 70 : 0;
    e.RealLine.PuntYards = i % 10 == 8 ? 2950 : 0;
    AppendEntry(agents, e);
  }
  WriteWholeFile(s.LeagueFile(kAgentsFile), agents);
}

// Adds free agents and the career windows to the roster screen fixture. Each test builds its own,
// so picks made in one test do not reach the next. The agents file is written in the constructor,
// before a test can load a window that reads it.
struct DraftFixture : test::RosterScreenFixture {
  DraftFixture() : RosterScreenFixture(4, 3) {
    WriteAgents(s);
    ui::RegisterCareerWindows(host, s);
  }
  ui::DraftBoardWindow* Board() { return qobject_cast<ui::DraftBoardWindow*>(host.Load("FBdraft")); }
  // The log as the order window leaves it: teams 1..3 in `rounds` rounds, managers as given.
  void WriteOrder(int rounds, DraftPause pause, std::initializer_list<int> managers) {
    // Loading first keeps whatever the log already holds, because only the fields set below are
    // replaced. Pick 4 of a round and the managers beyond the given list therefore stay as loaded.
    DraftState d;
    LoadDraftLog(s, d);
    d.log.Rounds = static_cast<Byte>(rounds);
    d.log.DraftMode = 2;
    d.log.PauseMode = static_cast<Byte>(pause);
    for (int r = 1; r <= rounds; ++r)
      for (int p = 1; p <= 3; ++p) d.log.DraftOrder(r, p) = static_cast<Byte>(p);
    // Manager entries count from 1, like the teams. The value 0 is a human and 1 the computer, so
    // {1, 1, 0} leaves team 3 to the user.
    int n = 1;
    for (int m : managers) d.log.GeneralManagers[n++] = static_cast<Byte>(m);
    SaveDraftLog(s, d);
  }
  // Counts players on disk rather than in memory, at 700 bytes an entry: two drafted players make
  // the file 1,400 bytes longer. A pick that was not saved does not show up here.
  int RosterSize(int team) const { return static_cast<int>(FileLength(s.LeagueFile("FB3." + std::to_string(team))) / 700); }
};

// A player with nothing but names, enough for the text of a made pick. He is not put on a roster.
PlayerRecord Smith() {
  PlayerRecord p;
  p.FullName = "Smith,Sam";
  p.ShortName = "Smith";
  return p;
}

// The Qt Test macros return from the function they stand in, so a failure here is recorded and
// ends this check, but the calling test goes on.
void CheckWindowBasics(QWidget& w, const QString& shot) {
  for (QWidget* c : w.findChildren<QWidget*>()) {
    // Qt's own parts of a control (a table's corner button, its headers) are left out.
    if (c->objectName().isEmpty() || c->objectName().startsWith("qt_")) continue;
    if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QAbstractItemView*>(c)) &&
        c->accessibleName().isEmpty())
      QFAIL(qPrintable(c->objectName() + " has no accessible name"));
  }
  // A QLabel left at its default format guesses whether its text is markup, so a name that looks
  // like a tag would be rendered instead of shown as written.
  for (QLabel* l : w.findChildren<QLabel*>()) QCOMPARE(l->textFormat(), Qt::PlainText);
  // A resize cannot shrink a window below its minimum size, so the check that follows fails for a
  // window that needs more than 1024 by 768 even after being held to 1024 by 740.
  w.resize(w.sizeHint().boundedTo(QSize(1024, 740)));
  QVERIFY(w.width() <= 1024 && w.height() <= 768);
  QVERIFY(test::SaveScreenshot(w, shot));
}

}  // namespace

class DraftWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensTheBoardOfANewLeagueInRoundByRound() {
    DraftFixture f;
    ui::MainMenuWindow menu(f.s, &f.host);
    f.s.messages = &f.messages;  // the main menu installed its own
    menu.RefreshCommands();
    for (const char* c : {"DraftPlayers", "ModifyDraftOrder", "ModifyGeneralManagersMenu"})
      QVERIFY2(menu.Command(c)->isEnabled(), c);
    // Shows that the handler ran. Without the flag, a menu command that opened nothing would skip
    // the checks inside it and the test would still pass.
    bool opened = false;
    // The handler must be in place before the menu command is triggered, since the board is driven
    // from inside that call. A failed check leaves only the handler, not the test.
    f.onModal["FBdraft"] = [&](QWidget* w) {
      opened = true;
      auto* board = qobject_cast<ui::DraftBoardWindow*>(w);
      QVERIFY(board != nullptr);
      QCOMPARE(w->windowTitle(), QString("Tolvane Football Draft"));
      QVERIFY(board->Option("DraftOption2")->isChecked());
      QVERIFY(board->Option("PauseOption3")->isChecked());
      QVERIFY(!board->Button("DraftCommand")->isEnabled());
      QVERIFY(board->Button("ContinueCommand")->isEnabled());
      QVERIFY(!board->List("TeamList")->isEnabled());
      QCOMPARE(board->List("DraftOptionList")->count(), 21);
      QCOMPARE(board->Label("AvailableLabel")->text(), QString("2 Quarterbacks available"));
      QCOMPARE(board->Grid()->model()->rowCount(), 2);
      CheckWindowBasics(*w, "FBdraft-roundbyround");
      // The log of a new league has no rounds, so there is no pick to walk through and the first
      // Continue already reports the end.
      board->ContinueDraft_Click();
      QCOMPARE(f.Texts().last(), QString("Round-By-Round Draft Is Complete!"));
      board->Exit_Click();
    };
    menu.Command("DraftPlayers")->trigger();
    QVERIFY(opened);
    // Leaving the board has to drop the loaded free agents again, so the flag must be false once
    // the menu command has returned.
    QVERIFY(!f.s.agents.AgentsLoaded);
    // Exit saved the log: the board's record of 19,500 bytes.
    QCOMPARE(FileLength(f.s.LeagueFile(kDraftLogFile)), std::size_t{19500});
  }

  void ManualDraftGivesOneTeamAsManyPlayersAsPicked() {
    DraftFixture f;
    ui::DraftBoardWindow& board = *f.Board();
    board.PrepareFromMainMenu();
    board.show();
    // Manual mode turns the buttons round: the team list and Draft become usable and Continue does
    // not, the reverse of the round-by-round state.
    board.DraftOption_Click(1);
    QVERIFY(board.List("TeamList")->isEnabled());
    QVERIFY(board.Button("DraftCommand")->isEnabled());
    QVERIFY(!board.Button("ContinueCommand")->isEnabled());
    // Taken after the switch to manual mode and before the first pick, so the comparison further
    // down is about the picks themselves.
    const Bytes orderBefore = ReadWholeFile(f.s.LeagueFile(kDraftLogFile));
    const int before = f.RosterSize(2);
    // The position in the list need not equal the team number, so the team is looked up by its
    // city. A missing city gives -1, which the next check catches.
    const int index = board.List("TeamList")->findText(ui::FromFileText(f.s.league.TeamCities[2]));
    QVERIFY(index >= 0);
    board.TeamList_Click(index);
    QCOMPARE(board.Label("TeamLabel")->text(), ui::FromFileText(f.s.league.TeamCities[2]));
    // Row 0 is clicked both times: the first pick removes that quarterback from the list and the
    // other one moves up. The selection must fall back to 0, meaning nobody, after each pick, so
    // the same agent cannot be drafted by a second click on the button.
    for (int pick = 0; pick < 2; ++pick) {
      board.Grid_Click(0);
      QVERIFY(board.SelectedPlayer() > 0);
      QVERIFY(!board.PlayerFrame()->title().isEmpty());
      board.DraftPlayer_Click();
      QCOMPARE(board.SelectedPlayer(), 0);
    }
    QCOMPARE(f.RosterSize(2), before + 2);
    QCOMPARE(board.Label("AvailableLabel")->text(), QString("0 Quarterbacks available"));
    // Nothing of the order or the texts changed.
    const Bytes orderAfter = ReadWholeFile(f.s.LeagueFile(kDraftLogFile));
    // The sizes are compared first because std::equal with three iterators reads as many bytes
    // from the second range as the first one has. The first two bytes of the log are left out of
    // the comparison.
    QCOMPARE(orderAfter.size(), orderBefore.size());
    QVERIFY(std::equal(orderAfter.begin() + 2, orderAfter.end(), orderBefore.begin() + 2));
    QCOMPARE(FileLength(f.s.LeagueFile(kDraftLogTextFile)), std::size_t{74 * 5000 + 4900});
    DraftState d;
    LoadDraftLog(f.s, d);
    // Manual picks stand outside the draft order, so no pick of round 1 may be marked as made.
    for (int p = 1; p <= 192; ++p) QCOMPARE(d.log.PicksMade(1, p), Byte{0});
    // The player card shows a free agent in the spare entry.
    bool card = false;
    f.onModal["PLAYERFORM"] = [&](QWidget* w) {
      card = true;
      QCOMPARE(qobject_cast<ui::PlayerCardWindow*>(w)->Player(), 76);
    };
    // The last pick cleared the selection, so viewing is refused with a message at this point.
    board.ViewPlayer_Click();
    QCOMPARE(f.Texts().last(), QString("You must highlight a free agent to view!"));
    // Both quarterbacks are gone and their list is empty. The last of the 21 list entries is
    // chosen so that there is a row 0 to click.
    board.List("DraftOptionList")->setCurrentIndex(20);
    board.Grid_Click(0);
    board.ViewPlayer_Click();
    QVERIFY(card);
    CheckWindowBasics(board, "FBdraft-manual");
    board.hide();
  }

  void PausesStopTheWalkAndTheHumanPickEnablesDraftPlayer() {
    DraftFixture f;
    f.WriteOrder(1, DraftPause::AfterEachPick, {1, 1, 0});
    ui::DraftBoardWindow& board = *f.Board();
    board.PrepareFromMainMenu();
    board.show();
    // The label names the team whose turn is next. The first Continue makes team 1's pick and
    // stops at team 2, the second makes team 2's and stops at team 3. Only the third takes up team
    // 3's turn, and as its manager is human, Draft is enabled instead of a pick being made.
    board.ContinueDraft_Click();
    QCOMPARE(board.Label("TeamLabel")->text(), ui::FromFileText(f.s.league.TeamCities[2]));
    QCOMPARE(board.Label("PickLabel")->text(), QString("Round:1"));
    QVERIFY(!board.Button("DraftCommand")->isEnabled());
    board.ContinueDraft_Click();
    QCOMPARE(board.Label("TeamLabel")->text(), ui::FromFileText(f.s.league.TeamCities[3]));
    QVERIFY(!board.Button("DraftCommand")->isEnabled());
    board.ContinueDraft_Click();
    QVERIFY(board.Button("DraftCommand")->isEnabled());
    const int before = f.RosterSize(3);
    board.Grid_Click(0);
    // This is the last pick of the only round, so the draft finishes by itself without another
    // Continue.
    board.DraftPlayer_Click();
    QCOMPARE(f.RosterSize(3), before + 1);
    QCOMPARE(f.Texts().last(), QString("Round-By-Round Draft Is Complete!"));
    QVERIFY(!board.Button("DraftCommand")->isEnabled());
    board.hide();
  }

  void AfterEachRoundShowsTheRoundMessages() {
    DraftFixture f;
    // The computer managers' picks are drawn; fixed, they leave a quarterback for the list
    // viewed below (left to chance, one draft in a dozen or so took both).
    f.s.leagueRng.Seed(1);
    f.s.leagueRng.SetFixedSeed(true);
    f.WriteOrder(3, DraftPause::AfterEachRound, {1, 1, 1});
    ui::DraftBoardWindow& board = *f.Board();
    board.PrepareFromMainMenu();
    board.show();
    // The last round has no message of its own: the third Continue reports the end of the whole
    // draft instead of "Round 3 is complete!".
    for (const char* text : {"Round 1 is complete!", "Round 2 is complete!", "Round-By-Round Draft Is Complete!"}) {
      board.ContinueDraft_Click();
      QCOMPARE(f.Texts().last(), QString(text));
    }
    // The reports: a team's picks and the list, each in the viewer under its kind.
    std::string kind;
    // Copied out of the viewer so that they can be checked after the handler has returned.
    std::vector<std::string> lines;
    f.onModal["STATREPORT"] = [&](QWidget* w) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w);
      QVERIFY(viewer != nullptr);
      kind = viewer->Kind();
      lines = viewer->Lines();
    };
    const QString first = ui::FromFileText(TrimRight(f.s.league.TeamCities[1]));
    board.ViewDraftPicks_Click(board.List("ViewDraftPicksList")->findText(first));
    QCOMPARE(kind, std::string("DRAFTREPORT"));
    QVERIFY(lines.size() >= 5);
    QCOMPARE(ui::FromFileText(lines[0]), first + " Draft choices");
    // Round and pick, each padded to two characters. Team 1 picks first in every round of the
    // written order, so its third line starts with " 3- 1  ".
    QCOMPARE(lines[2].substr(0, 7), std::string(" 1- 1  "));
    QCOMPARE(ui::FromFileText(lines[2].substr(7, static_cast<std::size_t>(first.size()) + 1)), first + ":");
    QCOMPARE(lines[4].substr(0, 7), std::string(" 3- 1  "));
    board.ViewPrint_Click();
    QCOMPARE(kind, std::string("FREEAGENTLIST"));
    QCOMPARE(lines[0].substr(0, 12), std::string("Quarterbacks"));
    board.hide();
  }

  void RosterScreenDraftsForItsOwnTeam() {
    DraftFixture f;
    f.WriteOrder(1, DraftPause::AfterDraft, {0, 1, 1});
    ui::RosterWindow& roster = f.Roster(1);
    QAction* draft = roster.findChild<QAction*>("DRAFTPLAYER");
    QVERIFY(draft->isEnabled());
    // This count comes from memory, while RosterSize reads the file. Both are compared with it at
    // the end, so the board must update the open roster and its file together.
    const int before = static_cast<int>(f.s.teamSlots.PlayerCounts[1]);
    f.onModal["FBdraft"] = [&](QWidget* w) {
      auto* board = qobject_cast<ui::DraftBoardWindow*>(w);
      QCOMPARE(board->Label("TeamLabel")->text(), ui::FromFileText(f.s.league.TeamCities[1]));
      board->ContinueDraft_Click();  // the roster's team is on the clock
      QVERIFY(board->Button("DraftCommand")->isEnabled());
      board->Grid_Click(0);
      board->DraftPlayer_Click();  // then the two computer teams
      board->Exit_Click();
    };
    draft->trigger();
    QCOMPARE(static_cast<int>(f.s.teamSlots.PlayerCounts[1]), before + 1);
    QCOMPARE(f.RosterSize(1), before + 1);
    roster.hide();
  }

  void DraftOrderShowsMadePicksAndRefusesARandomOrderOnceBegun() {
    DraftFixture f;
    f.WriteOrder(3, DraftPause::AfterDraft, {1, 1, 1});
    {
      DraftState d;
      LoadDraftLog(f.s, d);
      // A made pick is recorded in two places, the mark in the log and its text, and both are set
      // here before the window loads them.
      d.log.PicksMade(1, 1) = 1;
      SetPickText(d, 1, 1, PickText(f.s.league.TeamCities[1], Smith()));
      d.log.DraftOrder(2, 2) = 200;  // from another league: shown empty
      SaveDraftLog(f.s, d);
    }
    auto* order = qobject_cast<ui::DraftOrderWindow*>(f.host.Load("FBDRAFTORDER"));
    order->PrepareFromMainMenu();
    order->show();
    QCOMPARE(order->TeamCount(), 4);
    QCOMPARE(order->List("RoundsList")->currentText(), QString("3"));
    // Rows are picks and columns are rounds, counted from 0 in the model. Cell (1, 1) is therefore
    // round 2, pick 2, the one given team 200 above.
    QAbstractItemModel* grid = order->Grid()->model();
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 3);
    QCOMPARE(grid->headerData(0, Qt::Horizontal).toString(), QString("Round 1"));
    QCOMPARE(grid->headerData(3, Qt::Vertical).toString(), QString("Pick 4"));
    const QString made = ui::FromFileText(TrimRight(f.s.league.TeamCities[1])) + ": Smith";
    QCOMPARE(grid->index(0, 0).data().toString(), made);
    QCOMPARE(grid->index(1, 0).data().toString(), ui::FromFileText(TrimRight(f.s.league.TeamCities[2])));
    QCOMPARE(grid->index(1, 1).data().toString(), QString());
    QVERIFY(order->findChild<QLabel*>("Label3")->text() == "* Pick already made.");
    CheckWindowBasics(*order, "FBDRAFTORDER");

    order->Action("SetRandomDraftOrder")->trigger();
    QCOMPARE(f.Texts().last(), QString("The draft has already begun!"));
    // Cancelling the made pick: the order can be drawn again.
    order->Grid_Click(1, 1);
    // Grid_Click counts from 1, so (1, 1) is the model's cell (0, 0). Cancelling takes the
    // player's name out of the cell and leaves the team; the message leaves his release from the
    // roster to the user.
    QCOMPARE(f.Texts().last(), made + " now needs to be released from his roster.");
    QCOMPARE(grid->index(0, 0).data().toString(), ui::FromFileText(TrimRight(f.s.league.TeamCities[1])));
    order->Action("SetRandomDraftOrder")->trigger();
    // Ok has to come before the log is read back, as the checks below look at the saved file.
    order->Ok_Click();
    DraftState d;
    LoadDraftLog(f.s, d);
    QCOMPARE(d.log.PicksMade(1, 1), Byte{0});
    // The order is random, so only its shape can be checked: four picks must hold four different
    // teams. A team drawn twice would leave three entries in the set.
    std::set<int> firstRound;
    for (int p = 1; p <= 4; ++p) firstRound.insert(d.log.DraftOrder(1, p));
    QCOMPARE(firstRound.size(), std::size_t{4});
  }

  void ANewLeaguesRandomOrderAsksForTheRoundsFirst() {
    DraftFixture f;  // a new league's draft log: no rounds
    auto* order = qobject_cast<ui::DraftOrderWindow*>(f.host.Load("FBDRAFTORDER"));
    order->PrepareFromMainMenu();
    order->show();
    // With no rounds in the log nothing is selected, and -1 is what the random order command has
    // to refuse.
    QCOMPARE(order->List("RoundsList")->currentIndex(), -1);
    order->Action("SetRandomDraftOrder")->trigger();
    QVERIFY(f.Texts().last().startsWith("Choose the number of Rounds first"));
    // With rounds chosen the same command draws the order.
    order->List("RoundsList")->setCurrentIndex(1);
    order->Action("SetRandomDraftOrder")->trigger();
    QAbstractItemModel* grid = order->Grid()->model();
    QCOMPARE(grid->columnCount(), 2);
    // Looks at the last column, so a draw that filled only the first round would fail.
    for (int p = 0; p < 4; ++p) QVERIFY(!grid->index(p, 1).data().toString().isEmpty());
    order->Ok_Click();
  }

  void AllComputerManagersWritesOnlyTheListedTeams() {
    DraftFixture f;
    auto* managers = qobject_cast<ui::GeneralManagersWindow*>(f.host.Load("FBDRAFTGENERALMANAGERS"));
    managers->PrepareFromMainMenu();
    managers->show();
    QVERIFY(managers->Option(1)->isChecked());  // a new league: human
    QVERIFY(managers->ManagersFrame()->title().endsWith(" General Manager"));
    CheckWindowBasics(*managers, "FBDRAFTGENERALMANAGERS");
    managers->Action("AllComputer")->trigger();
    QVERIFY(managers->Option(2)->isChecked());
    managers->Ok_Click();
    // Reads the raw bytes instead of going through LoadDraftLog, which also pins where the
    // managers lie in the file: team 1 at offset 19207, team 4 at 19210.
    const Bytes log = ReadWholeFile(f.s.LeagueFile("DRAFTLOG"));
    // Goes through every team slot, not just those in use. A slot with a blank city must stay 0
    // even though the command was for all teams.
    for (int n = 1; n <= kMaxTeams; ++n)
      QCOMPARE(log[static_cast<std::size_t>(19207 + n - 1)],
               static_cast<Byte>(TrimRight(f.s.league.TeamCities[n]).empty() ? 0 : 1));
  }
};

TOLVANE_GUI_SUITE(DraftWindowsTest)

}  // namespace gui_draft_windows

#include "test_draft_windows.moc"
