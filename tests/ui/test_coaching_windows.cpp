// The windows used between games: both coach-program editors (shares, stored weights,
// global changes, import, and a program that reloads as it was stored), the usage levels,
// the depth charts, the phrase editor, the player game log read from box files, and the
// scouting report in the report viewer; a screenshot of each.
#include <QApplication>
#include <QtTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/coach/depth_chart.hpp"
#include "core/coach/program_editing.hpp"
#include "core/data/coach_program.hpp"
#include "core/data/files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/narration/phrases.hpp"
#include "core/reports/scouting_report.hpp"
#include "core/results/box_file.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/coaching/coach_program_window.hpp"
#include "ui/coaching/coaching_windows.hpp"
#include "ui/coaching/depth_chart_window.hpp"
#include "ui/coaching/usage_window.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/narration/phrase_editor_window.hpp"
#include "ui/results/game_log_window.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_coaching_windows {

using namespace tolvane;

namespace {

// Two teams loaded into slots 1 and 2 of a sample league, and a message service whose answers are
// scripted. `s` refers into `league`, so `league` has to stay declared before it.
struct Fixture {
  test::SampleLeague league;
  ProgramState& s = *league.state;
  ui::MessageService messages;

  // The service is handed to the state before the teams load, so a question asked from then on is
  // answered Yes and kept in its history, where the tests read it.
  Fixture() {
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    s.messages = &messages;
    test::LoadLeagueTeam(s, 2, 2);
    test::LoadLeagueTeam(s, 1, 1);
  }
  // The body runs before the members are destroyed: the state, which `league` keeps alive longer
  // than `messages`, goes back to its own silent service instead of pointing at one that is gone.
  ~Fixture() { s.messages = &s.silentMessages; }
  void Answer(QMessageBox::StandardButton b) { messages.SetScript(ui::AlwaysAnswer(b)); }
  // A reference into the live slot, not a copy. What a test writes here is what a window built on
  // the same state reads, and what SaveTeam later stores.
  CoachProgramRecord& Program() { return s.teamSlots.CoachPrograms[1]; }
  // The program of team 1 as the league files hold it.
  CoachProgramRecord Stored(int team) {
    // The load goes into slot 1 of a throwaway state, whichever team is asked for, so the slots
    // under test keep their unsaved edits. Only the setup and the league are copied, as the load
    // needs them to find the files.
    ProgramState fresh;
    fresh.setup = s.setup;
    fresh.league = s.league;
    LoadTeam(fresh, fresh, 1, team);
    return fresh.teamSlots.CoachPrograms[1];
  }
  // Player numbers run from 1, so 0 is free to mean that nobody plays any of the positions; the
  // caller checks for it. With several positions the lowest player number wins, not the first
  // position named.
  int FirstPlayerAt(std::initializer_list<std::string_view> positions) {
    for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p)
      for (std::string_view pos : positions)
        if (Trim(s.teamSlots.Players(1, p).OffensePosition) == pos) return p;
    return 0;
  }
};

constexpr int kFirstAndTen = 9;  // the situation the editors open on

QString Text(QLabel* l) { return l->text(); }

}  // namespace

// Each slot builds its own Fixture, so edits and saved files of one test do not reach the next.
// The windows are mostly driven through their own click handlers and then checked against both
// their labels and the stored records.
class CoachingWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void OffenseEditorShowsSharesAndLimitsStoredWeights() {
    Fixture f;
    // Four plays of weight 10 make a total of 40, so each gets 10/40 = 25%. Plays 0 to 2 are the
    // runs, 30 of 40 = 75%, and play 4 is the only pass with weight.
    const int weights[8] = {10, 10, 10, 0, 10, 0, 0, 0};
    for (int k = 0; k < 8; ++k) PlayWeight(f.Program(), ProgramSide::Offense, k, kFirstAndTen) = weights[k];
    // A weight beyond the bar: written back when the bar held another value before.
    PlayWeight(f.Program(), ProgramSide::Offense, 5, kFirstAndTen + 1) = 50;  // 2nd and 9-13
    // 66 is above the 50 at which these bars stop. Whether it survives being shown depends on
    // where the bar stood before, which is why the two plays get different weights on 2nd down.
    PlayWeight(f.Program(), ProgramSide::Offense, 5, kFirstAndTen + 2) = 66;  // 3rd and 9-13
    PlayWeight(f.Program(), ProgramSide::Offense, 6, kFirstAndTen + 1) = 20;
    PlayWeight(f.Program(), ProgramSide::Offense, 6, kFirstAndTen + 2) = 66;
    PlayWeight(f.Program(), ProgramSide::Offense, 7, 0) = 66;  // never shown

    ui::OffenseProgramWindow w(f.s);
    w.show();
    QCOMPARE(w.objectName(), QString("PROGRAMOFFENSE"));
    QCOMPARE(w.SelectedSituation(), kFirstAndTen);
    QCOMPARE(w.List("TOGOLIST")->currentItem()->text(), QString("9-13 yards to go"));
    const QStringList expected = {"25", "25", "25", "0", "25", "0", "0", "0"};
    for (int k = 0; k < 8; ++k) QCOMPARE(Text(w.PctLabel(k)), expected[k]);
    QCOMPARE(Text(w.RunLabel()), QString("Run:75%"));
    QCOMPARE(Text(w.PassLabel()), QString("Pass:25%"));
    QVERIFY(w.windowTitle().endsWith(" Computer Offense"));
    test::SaveScreenshot(w, "coach_program_offense");

    // The steps must go through 2nd down: it leaves play 5's bar at 50 and play 6's at 20, the two
    // starting points that the next step needs.
    w.List("DOWNLIST")->setCurrentRow(1);  // Medium 50, Long 20 shown
    w.List("DOWNLIST")->setCurrentRow(2);  // both 66: Medium's bar already at 50
    QCOMPARE(w.PlayScroll(5)->value(), 50);
    QCOMPARE(w.PlayScroll(6)->value(), 50);
    // Play 5's bar was at 50 and stays there, so no change is signalled and the stored 66 remains.
    // Play 6's bar moves from 20 to 50, and that change writes 50 over its 66.
    QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 5, kFirstAndTen + 2)), 66);
    QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 6, kFirstAndTen + 2)), 50);
    QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 7, 0)), 66);

    // Moving a bar stores its value and the shares follow.
    w.List("DOWNLIST")->setCurrentRow(0);
    // The total grows from 40 to 80. Play shares are cut to whole numbers while the run and pass
    // shares are rounded, so the eight play labels need not add up to 100: here 12+12+12+50+12 =
    // 98.
    w.PlayScroll(3)->setValue(40);
    QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 3, kFirstAndTen)), 40);
    QCOMPARE(Text(w.PassLabel()), QString("Pass:63%"));  // 50 of 80, rounded up at a half
    QCOMPARE(Text(w.PctLabel(0)), QString("12"));          // 12.5 truncated
    // The options hold one value for the whole program.
    w.OptionScroll(2)->setValue(35);
    QCOMPARE(int(f.Program().ShotgunPct), 35);
    QCOMPARE(Text(w.OptionLabel(2)), QString("35%"));
  }

  // The global buttons count plays from 1, so play 7 belongs to PlusCommand8 and MinusCommand8.
  // They work on the stored weights of the whole program, not only on the bar in view.
  void GlobalIncreaseChangesEverySituationAndStopsAtHundred() {
    Fixture f;
    // The shown situations (9, then 39) are odd: the bar would keep a 99 of theirs at 50.
    for (int s = 0; s < kSituations; ++s) PlayWeight(f.Program(), ProgramSide::Offense, 7, s) = s % 2 ? 3 : 99;
    ui::OffenseProgramWindow w(f.s);
    w.show();
    w.List("YARDLINELIST")->setCurrentRow(2);  // another situation is selected: all change anyway
    // Two clicks take the odd situations 3, 4, 5 and the even ones 99, 100, 100: the second click
    // finds the limit and leaves the weight there.
    for (int k = 0; k < 2; ++k) w.findChild<QPushButton*>("PlusCommand8")->click();
    for (int s = 0; s < kSituations; ++s)
      QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 7, s)), s % 2 ? 5 : 100);
    // One step down gives 99 and 4. The click that was stopped at 100 is not remembered, otherwise
    // situation 0 would still be at 100.
    w.findChild<QPushButton*>("MinusCommand8")->click();
    QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 7, 0)), 99);
    QCOMPARE(int(PlayWeight(f.Program(), ProgramSide::Offense, 7, 39)), 4);
  }

  void ImportAsksAndEveryEditedProgramReloadsAsStored() {
    Fixture f;
    // Read from the league files before anything is edited or saved, so it is what an import of
    // team 2 has to deliver.
    const CoachProgramRecord source = f.Stored(2);
    ui::DefenseProgramWindow w(f.s);
    w.show();
    QCOMPARE(w.objectName(), QString("PROGRAMDEFENSE"));
    QVERIFY(w.TeamList()->isEnabled());
    // A known platoon everywhere makes the import visible in the record. `before` is copied only
    // after this, so the refused import is compared with the edited program and not with the
    // loaded one.
    for (int s = 0; s < kSituations; ++s) f.Program().DefensePlatoons[s] = 1;
    const CoachProgramRecord before = f.Program();

    f.Answer(QMessageBox::No);
    // The list is addressed by entry, not by team number, so EntryOfTeam translates first. With
    // the answer No the question is recorded, and the program has to stay equal in its whole
    // record.
    w.TeamList_Click(w.EntryOfTeam(2));
    QCOMPARE(f.messages.History().size(), std::size_t(1));
    const QString question = "Import defense from " + ui::FromFileText(Trim(f.s.teamSlots.SlotTeams[2].City)) + "?";
    QCOMPARE(f.messages.History()[0].text, question);
    QCOMPARE(f.messages.History()[0].title, question);
    QVERIFY(f.Program() == before);

    f.Answer(QMessageBox::Yes);
    w.TeamList_Click(w.EntryOfTeam(2));
    // An import in this editor takes the defensive fields only. The offensive weights are compared
    // with `before`, since a copy of the whole record would pass the four checks above them.
    QVERIFY(f.Program().DefensePlatoons == source.DefensePlatoons);
    QVERIFY(f.Program().DefensePlayWeights == source.DefensePlayWeights);
    QVERIFY(f.Program().DefenseSpecialPlays == source.DefenseSpecialPlays);
    QVERIFY(f.Program().ManCoveragePct == source.ManCoveragePct);
    QVERIFY(f.Program().OffensePlayWeights == before.OffensePlayWeights);
    // The controls have to be refreshed from the imported record without a new selection. The
    // weight is capped at 100 for the comparison because the bar cannot show more.
    QCOMPARE(w.List("PLATOONLIST")->currentRow(), int(source.DefensePlatoons[kFirstAndTen]));
    QCOMPARE(w.PlayScroll(0)->value(), std::min<int>(source.DefensePlayWeights[kFirstAndTen], 100));
    test::SaveScreenshot(w, "coach_program_defense");

    // The ends of every control, then save: the team loads back with the same program
    // rather than being taken for damaged and rebuilt.
    for (int k = 0; k < 120; ++k)
      for (int item = 1; item <= kDefenseGlobalItems; ++item) w.PlusCommand_Click(item);
    // The last row of each list is the highest value it can store. Together with the 120 upward
    // clicks, more than a 0 to 100 range needs, this puts the controls at their upper ends.
    w.List("PLATOONLIST")->setCurrentRow(w.List("PLATOONLIST")->count() - 1);
    w.List("PLATOONADJUST")->setCurrentRow(w.List("PLATOONADJUST")->count() - 1);
    w.List("RUNADJUST")->setCurrentRow(w.List("RUNADJUST")->count() - 1);
    // The second editor works on the same record while the first is still open, so the program
    // that gets saved holds the extremes of both sides.
    ui::OffenseProgramWindow o(f.s);
    o.show();
    for (int k = 0; k < 120; ++k)
      for (int item = 1; item <= kOffenseGlobalItems; ++item) o.PlusCommand_Click(item);
    o.List("PLATOONADJUST")->setCurrentRow(o.List("PLATOONADJUST")->count() - 1);
    o.List("PLATOONLIST")->setCurrentRow(o.List("PLATOONLIST")->count() - 1);
    o.OptionScroll(0)->setValue(100);
    // The validity rule must accept whatever the editors can produce. If it were narrower than the
    // controls, a program edited here would be rejected on the next load.
    QVERIFY(CoachProgramIsValid(f.Program()));
    SaveTeam(f.s, f.s, 1, 1);
    // A full round trip: slot 1 is written as team 1, read back into a separate state and compared
    // as a whole, so a field lost or changed on the way shows up.
    QVERIFY(f.Stored(1) == f.Program());

    // During a game the import list is greyed out.
    f.s.switches.GameInProgress = true;
    // The window is hidden and shown again so that it takes up the changed game switch; the list's
    // state is checked only after that.
    w.hide();
    w.show();
    QVERIFY(!w.TeamList()->isEnabled());
  }

  void DefenseEditorShowsGoalLineWeightAndResetsDamagedPlatoon() {
    Fixture f;
    // The three arguments are the rows of the down, distance and field lists, the same 2, 0 and 2
    // that are selected below. Both must agree or the checks look at another situation.
    const int thirdAndOneInside10 = SituationIndexOf(2, 0, 2);
    PlayWeight(f.Program(), ProgramSide::Defense, 4, thirdAndOneInside10) = 80;
    // No platoon list entry has this number. The window opens on another situation, so the value
    // stays untouched until the rows below lead to it.
    f.Program().DefensePlatoons[thirdAndOneInside10] = 40;
    f.Program().KeyRunnerPct[thirdAndOneInside10] = 25;
    ui::DefenseProgramWindow w(f.s);
    w.show();
    w.List("DOWNLIST")->setCurrentRow(2);
    w.List("TOGOLIST")->setCurrentRow(0);
    w.List("YARDLINELIST")->setCurrentRow(2);
    QCOMPARE(w.List("YARDLINELIST")->currentItem()->text(), QString("own 9 to goal"));
    // Weight 80 is shown in full here, whereas the offensive bars for plays 5 and 6 stop at 50.
    // The goal-line weight therefore must not be clipped on display.
    QCOMPARE(w.PlayScroll(4)->value(), 80);
    // Selecting the situation repairs the program itself: the 40 is replaced by 0 in the record,
    // not just shown as the first entry.
    QCOMPARE(int(f.Program().DefensePlatoons[thirdAndOneInside10]), 0);
    QCOMPARE(Text(w.OptionLabel(7)), QString("25"));
    QCOMPARE(w.List("SCORELIST")->item(1)->text(), QString("Ahead 1-3"));
  }

  void UsageWindowClicksAndButtons() {
    Fixture f;
    SlotState& ts = f.s.teamSlots;
    // Fills the roster to its limit with renamed copies of player 1. The count is raised only
    // afterwards because the loop starts from the old one, and the position codes are read again
    // to cover the added players.
    for (int p = ts.PlayerCounts[1] + 1; p <= kMaxPlayers; ++p) {
      ts.Players(1, p) = ts.Players(1, 1);
      ts.Players(1, p).FullName = "Zz Extra," + std::to_string(p);
    }
    ts.PlayerCounts[1] = kMaxPlayers;
    ReadPositionCodes(ts, 1);
    // Mixed values, so that the resets at the end have something to undo: every third player
    // inactive at 99, the others at 5, and rushing usage running through 0 to 9.
    for (int p = 1; p <= kMaxPlayers; ++p) {
      ts.Players(1, p).Status = p % 3 == 0 ? 99 : 5;
      ts.Players(1, p).RushingUsage = static_cast<Byte>(p % 10);
    }
    ts.Players(1, 1).ReceivingUsage = 9;
    ui::UsageWindow w(f.s);
    w.show();
    QCOMPARE(w.Grid()->rowCount(), kMaxPlayers);
    // The grid need not be in player order, so player 1's row is looked up. Click handlers and
    // PlayerOnRow count rows from 1 while the grid's items count from 0, hence `row - 1` below.
    int row = 0;
    for (int r = 1; r <= kMaxPlayers; ++r)
      if (w.PlayerOnRow(r) == 1) row = r;
    QVERIFY(row > 0);
    // Player 1 stands at the top value 9, so one click wraps round to 0, \"Don't use\". Nine more
    // clicks climb back to 9, \"200% more\".
    w.StatusList_Click(row, 4);
    QCOMPARE(w.Grid()->item(row - 1, 4)->text(), QString("Don't use"));
    for (int k = 0; k < 9; ++k) w.StatusList_Click(row, 4);
    QCOMPARE(w.Grid()->item(row - 1, 4)->text(), QString("200% more"));
    QCOMPARE(int(ts.Players(1, 1).ReceivingUsage), 9);
    // Column 2 changes the status. Player 1 had 5, as 1 is not divisible by 3, and one click makes
    // him inactive, stored as 99.
    w.StatusList_Click(row, 2);
    QCOMPARE(int(ts.Players(1, 1).Status), 99);
    QCOMPARE(w.Grid()->item(row - 1, 2)->text(), QString("Inactive"));
    test::SaveScreenshot(w, "player_usage");

    // Both buttons act on the whole roster, not on the selected row. After the two clicks each
    // status is 0 and the usages checked are 3, the value shown as \"Real life\".
    w.Button("Command2")->click();
    w.Button("setreal")->click();
    for (int p = 1; p <= kMaxPlayers; ++p) {
      QCOMPARE(int(ts.Players(1, p).Status), 0);
      QCOMPARE(int(ts.Players(1, p).RushingUsage), 3);
      QCOMPARE(int(ts.Players(1, p).PassingUsage), 3);
    }
    QCOMPARE(w.Grid()->item(0, 3)->text(), QString("Real life"));
  }

  void DepthChartPlacesAndAsks() {
    Fixture f;
    ui::DepthChartWindow w(f.s);
    w.show();
    QCOMPARE(w.ChartText(0, 2), QString("Running Back"));
    const int quarterback = f.FirstPlayerAt({"QB"});
    const int receiver = f.FirstPlayerAt({"WR"});
    QVERIFY(quarterback > 0 && receiver > 0);
    const std::string receiverName = Trim(f.s.teamSlots.Players(1, receiver).FullName);

    // No player is highlighted yet, so a click on a cell can only give the message; there is
    // nobody to place.
    w.Grid_Click(1, 1);
    QCOMPARE(test::ShownTexts(f.messages), QStringList{"You must highlight a player to enter!"});

    // Out of position: No changes nothing, Yes places him.
    f.messages.ClearHistory();
    f.Answer(QMessageBox::No);
    w.PlayerList_Click(w.ItemOfPlayer(receiver));
    w.Grid_Click(4, 1);
    QCOMPARE(test::ShownTexts(f.messages), QStringList{ui::FromFileText("Use " + receiverName + " out of position?")});
    QCOMPARE(int(f.s.teamSlots.DepthRanks(1, receiver).QuarterbackRank), 0);
    f.Answer(QMessageBox::Yes);
    // The receiver is still highlighted after the refusal, so the same cell asks again without a
    // new choice in the list. Row 4 is stored as rank 7, while 0 means he is not on that chart.
    w.Grid_Click(4, 1);
    QCOMPARE(int(f.s.teamSlots.DepthRanks(1, receiver).QuarterbackRank), 7);
    QCOMPARE(w.ChartText(4, 1), ui::FromFileText(Trim(receiverName)));

    // A quarterback on the same row takes it; no question for his own chart.
    f.messages.ClearHistory();
    w.PlayerList_Click(w.ItemOfPlayer(quarterback));
    w.Grid_Click(4, 1);
    QVERIFY(f.messages.History().empty());
    // A rank on a chart belongs to one player, so placing the quarterback has to take the receiver
    // off. Leaving both at 7 would give the row two owners.
    QCOMPARE(int(f.s.teamSlots.DepthRanks(1, receiver).QuarterbackRank), 0);
    QCOMPARE(int(f.s.teamSlots.DepthRanks(1, quarterback).QuarterbackRank), 7);
    QCOMPARE(w.ChartText(4, 1), ui::FromFileText(Trim(f.s.teamSlots.Players(1, quarterback).FullName)));

    w.findChild<QPushButton*>("Command3")->click();  // "Computer", answered Yes
    QVERIFY(!w.ChartText(1, 1).isEmpty());
    test::SaveScreenshot(w, "depth_chart");
    w.findChild<QPushButton*>("Command2")->click();  // "Clear"
    QVERIFY(w.ChartText(1, 1).isEmpty());
  }

  void PhraseEditorSearchesEditsSavesAndCancels() {
    Fixture f;
    ui::PhraseEditorWindow w(f.s);
    w.show();
    QCOMPARE(w.CurrentPhrase(), 1);
    // Typing is enough to search, and the lower-case text finds the capitals of phrase 152.
    w.SearchText()->setText("tou");
    QCOMPARE(w.CurrentPhrase(), 152);
    QCOMPARE(w.Frame()->title(), QString("'TOUCHDOWN!'"));
    // The match at 11 lies before the current phrase 152, so a new search text does not only look
    // onwards from where the editor stands.
    w.SearchText()->setText("fights");
    QCOMPARE(w.CurrentPhrase(), 11);
    w.SearchText()->setText(QString(31, 'a'));  // longer than any phrase: no change
    QCOMPARE(w.CurrentPhrase(), 11);
    // Wording 1 is the built-in default and cannot be edited, which is why the edits below use
    // boxes 5 and 6.
    QVERIFY(!w.Box(1)->isEnabled());
    QVERIFY(w.FileLabel()->text().startsWith("FBPBP file location:"));
    test::SaveScreenshot(w, "phrase_editor");

    const QString forty = "He breaks one tackle and then another ok";
    QCOMPARE(forty.size(), 40);
    // A wording holds 30 characters, so the 40 are cut. The thirtieth is the space after \"then\",
    // which is why both sides of the comparison are trimmed.
    w.Box(5)->setText(forty);
    QCOMPARE(QString::fromStdString(TrimRight(f.s.phrases.PhraseWordings(5, 11))), forty.left(30).trimmed());
    w.findChild<QPushButton*>("SAVECommand")->click();
    QVERIFY(!w.isVisible());

    // The file holds what the boxes showed, wording 1 the default.
    RecordFile file(f.s.ProgramFile(kPhraseFileName), kPhraseRecordLength);
    auto stored = [&](int phrase, int wording) {
      // Each phrase owns 20 consecutive records counted from 1, so phrase 11, wording 5 is record
      // 10 * 20 + 5 = 205. Note the order of arguments: phrase first here, wording first in
      // PhraseWordings.
      const Bytes b = file.readRaw((phrase - 1) * 20 + wording);
      return TrimRight(std::string(b.begin(), b.end()));
    };
    QCOMPARE(QString::fromStdString(stored(11, 5)), forty.left(30).trimmed());
    QCOMPARE(QString::fromStdString(stored(11, 1)), QString::fromStdString(TrimRight(FixedPhraseText(DefaultPhraseText(11)))));
    w.show();
    // List rows count from 0, so row 10 is phrase 11. It is selected again after reopening so the
    // boxes can be compared with the file for all 20 wordings.
    w.PBPlist_Click(10);
    for (int k = 1; k <= 20; ++k)
      QCOMPARE(QString::fromStdString(stored(11, k)), w.Box(k)->text());

    // Cancel puts the file's wordings back.
    w.Box(6)->setText("Something else entirely");
    // An edit reaches the phrases in memory at once, before any saving. Cancel therefore has to
    // restore them and cannot just close the window.
    QCOMPARE(QString::fromStdString(TrimRight(f.s.phrases.PhraseWordings(6, 11))), QString("Something else entirely"));
    w.findChild<QPushButton*>("CANCELCommand")->click();
    QCOMPARE(QString::fromStdString(TrimRight(f.s.phrases.PhraseWordings(6, 11))),
             QString::fromStdString(stored(11, 6)));
  }

  void GameLogReadsEachGamesBoxFile() {
    Fixture f;
    SlotState& ts = f.s.teamSlots;
    // Team 1 has played three games: visitor in games 1 and 2, home in game 3.
    ts.SlotTeams[1].Wins = 2;
    ts.SlotTeams[1].Losses = 1;
    // The window takes the team from the league files, so the changed record has to be saved
    // first. Its 2 wins and 1 loss make three games to list.
    SaveTeam(f.s, f.s, 1, 1);
    RecordFile scores(f.s.LeagueFile("SCORES"), kScoresRecordLength);
    // Each pair is visitor, then home team. The inner loop writes one score record per side, so
    // game 3 becomes records 5 and 6, the first seen from team 2 and the second from team 1.
    const int games[3][2] = {{1, 2}, {1, 2}, {2, 1}};
    long record = 1;
    for (const auto& g : games)
      for (int side = 0; side < 2; ++side) {
        GameScoreRecord r;
        r.Team = static_cast<Byte>(g[side]);
        r.Opponent = static_cast<Byte>(g[1 - side]);
        r.HomeTeam = static_cast<Byte>(g[1]);
        scores.write(record++, r);
      }
    StatLineRecord passer;
    passer.PassAttempts = 20;
    passer.PassCompletions = 12;
    passer.PassYards = 150;
    passer.PassTouchdowns = 1;
    passer.InterceptionsThrown = 1;
    StatLineRecord other;
    other.PassAttempts = 3;
    RecordFile box3(f.s.LeagueFile(BoxFileName(3)), 100);
    // A home player's line lies 75 records after that of the visitor with the same number: 515 +
    // 12 against 440 + 12. Team 1 is at home in game 3, so reading the visitor's line would show 3
    // attempts instead of 20.
    box3.write(527, passer);  // home player 12
    box3.write(452, other);   // the visitor's player 12
    RecordFile box1(f.s.LeagueFile(BoxFileName(1)), 100);
    box1.write(452, other);
    // Game 2 has no box file. Its row must stay empty, and looking for the file must not create
    // one, as the check on this path confirms.
    const auto missingBox = f.s.LeagueFile(BoxFileName(2));

    ui::GameLogWindow w(f.s);
    w.show();
    QCOMPARE(w.GridText(0, 0), QString("Wk"));
    w.SSTab1_Click(2);  // before any player: only the heading changes
    QCOMPARE(w.SelectedPlayer(), 0);
    w.TeamList_Click(w.EntryOfTeam(1));
    // One heading row, three games and the totals row marked \"T\".
    QCOMPARE(w.Grid()->rowCount(), 5);
    QCOMPARE(w.GridText(4, 0), QString("T"));
    const int entry = w.EntryOfPlayer(12);
    QVERIFY(entry >= 0);
    w.Tabs()->setCurrentIndex(2);  // "Pass"
    w.PlayerList_Click(entry);
    QCOMPARE(w.GridText(0, 1), QString(" Att Cmp  Yds  I  TD  Sk  Rate"));
    // The rating for 12 of 20, 150 yards, a touchdown and an interception: (1.5 + 1.125 + 1 +
    // 1.125) / 6 * 100 = 79.2.
    QCOMPARE(w.GridText(3, 1), QString("  20  12  150  1   1   0  79.2"));
    // With 0 of 3 and no interception only the last part counts, 2.375 / 6 * 100 = 39.6; the parts
    // below zero are taken as zero.
    QCOMPARE(w.GridText(1, 1), QString("   3   0    0  0   0   0  39.6"));
    QCOMPARE(w.GridText(2, 1), QString());
    QVERIFY(!std::filesystem::exists(missingBox));
    QVERIFY(!w.GridText(4, 1).isEmpty());
    QCOMPARE(w.PlayerLabel()->text(), ui::FromFileText(TrimRight(ts.Players(1, 12).FullName)));
    test::SaveScreenshot(w, "game_log");
  }

  // The scouting report is a "TENDENCIES" report of the viewer, of the slot it is asked for.
  void ScoutingReportOpensInTheViewer() {
    Fixture f;
    SlotState& ts = f.s.teamSlots;
    ts.ReportStatKind = StatKind::Season;
    // 5 runs of type 1 out of 10 give the 50.0 looked for in the \"Dive\" line. Only slot 1 gets
    // these figures, so only its report is searched for them.
    ts.TeamMiscs[1].RunPlays[StatKind::Season] = 10;
    ts.TeamMiscs[1].RunsByType(1, StatKind::Season) = 5;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    for (int slot : {1, 2}) {
      std::vector<std::string> shown;
      std::string kind;
      // The script runs while the viewer is up. It copies what the checks need and then hides the
      // viewer, which lets the modal call below return.
      host.SetModalScript([&](QWidget* w) {
        auto* viewer = qobject_cast<ui::ReportViewerWindow*>(w);
        shown = viewer->Lines();
        kind = viewer->Kind();
        if (slot == 1) test::SaveScreenshot(*viewer, "scouting_report");
        viewer->hide();
      });
      ui::ShowHandedOffReport(host, WriteScoutingReport(ts, f.s, slot));
      QCOMPARE(kind, std::string("TENDENCIES"));
      QVERIFY(!shown.empty());
      QVERIFY(shown[0].find(Trim(ts.SlotTeams[slot].City).substr(0, 15)) != std::string::npos);
      const std::string text = [&] {
        std::string all;
        for (const std::string& line : shown) all += line + "\n";
        return all;
      }();
      if (slot == 1) QVERIFY(text.find("Dive          50.0") != std::string::npos);
      QVERIFY(std::filesystem::exists(f.s.ProgramFile("TEMPQVF.TXT")));
    }
  }

  // Each window shows the slot its opener gives it, and a kept window shown again for the
  // other slot changes teams with it.
  void WindowsShowTheSlotTheyAreGiven() {
    Fixture f;
    const SlotState& ts = f.s.teamSlots;
    auto city = [&](int slot) { return ui::FromFileText(Trim(ts.SlotTeams[slot].City)); };
    auto firstName = [&](int slot) { return ui::FromFileText(Trim(ts.Players(slot, 1).FullName)); };
    // The checks further down tell the slots apart by city and first player, so they would prove
    // nothing if both teams shared one.
    QVERIFY(city(1) != city(2));
    QVERIFY(firstName(1) != firstName(2));

    ui::OffenseProgramWindow offense(f.s);
    ui::DefenseProgramWindow defense(f.s);
    ui::UsageWindow usage(f.s);
    ui::DepthChartWindow depth(f.s);
    struct Case {
      const char* name;
      QDialog* window;
      std::function<void(int slot)> setSlot;
      std::function<bool(int slot)> showsTeamOf;
    };
    // The inner function outlives the call that makes it, so it keeps the window pointer by value;
    // the city lookup it refers to lives until the end of the test.
    auto titled = [&](QDialog* w) { return [&, w](int slot) { return w->windowTitle().startsWith(city(slot) + " "); }; };
    const std::vector<Case> cases = {
        {"offence program", &offense, [&](int slot) { offense.SetSlot(slot); }, titled(&offense)},
        {"defence program", &defense, [&](int slot) { defense.SetSlot(slot); }, titled(&defense)},
        {"usage", &usage, [&](int slot) { usage.SetSlot(slot); }, titled(&usage)},
        {"depth chart", &depth, [&](int slot) { depth.SetSlot(slot, ts.SlotTeamNumbers[slot]); },
         [&](int slot) { return depth.PlayerList()->item(0)->text().startsWith(firstName(slot)); }},
    };
    for (const Case& c : cases) {
      // Going to 2, then 1, then 2 again uses the same window object each time, so text left over
      // from the previous slot would be caught in both directions.
      for (int slot : {2, 1, 2}) {
        c.setSlot(slot);
        c.window->show();
        QVERIFY2(c.showsTeamOf(slot), (std::string(c.name) + " on slot " + std::to_string(slot)).c_str());
        QVERIFY2(!c.showsTeamOf(3 - slot), c.name);
        if (slot == 2 && c.window == &usage) test::SaveScreenshot(usage, "player_usage_slot2");
        c.window->hide();
      }
    }
  }

  // The depth charts list only the slot's own players; while the slot holds no team number
  // the number the opener gives stands in for it.
  void DepthChartFallsBackOnTheTeamItIsGiven() {
    Fixture f;
    SlotState& ts = f.s.teamSlots;
    // The number is kept before the slot's own is cleared; it is the only fallback under which the
    // placed player should appear.
    const int team = ts.SlotTeamNumbers[2];
    PlaceOnDepthChart(ts, 2, DepthChart::Quarterback, 1, 1);
    const QString name = ui::FromFileText(Trim(ts.Players(2, 1).FullName));
    ts.SlotTeamNumbers[2] = 0;
    struct Case {
      int fallback;
      bool listed;
    };
    // Only the team's real number lists him. With 0 or the number of another team the first
    // quarterback cell must not show his name.
    for (const Case& c : {Case{team, true}, Case{0, false}, Case{team + 1, false}}) {
      ui::DepthChartWindow w(f.s);
      w.SetSlot(2, c.fallback);
      w.show();
      QCOMPARE(w.Slot(), 2);
      QVERIFY2((w.ChartText(1, 1) == name) == c.listed, std::to_string(c.fallback).c_str());
    }
  }

  void EveryWindowIsRegisteredByItsFormName() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterCoachingWindows(host, f.s);
    for (const char* form : {"PROGRAMOFFENSE", "PROGRAMDEFENSE", "USAGEFORM", "FBCoachDepthChart", "DESCRIP",
                             "FBGAMELOG"}) {
      // Loading creates the window without showing it. The name given to the host has to be the
      // window's own object name as well.
      QWidget* w = host.Load(form);
      QVERIFY2(w != nullptr, form);
      QCOMPARE(w->objectName(), QString(form));
    }
  }
};

TOLVANE_GUI_SUITE(CoachingWindowsTest)

}  // namespace gui_coaching_windows

#include "test_coaching_windows.moc"
