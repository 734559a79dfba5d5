// The loop draft window (DRAFTFORM) over a four-team sample league with free agents written
// by the test: its controls, captions and tips before the first pick, the order editable
// only until then, the general managers toggled by a double click, the find box, a looped
// draft run with the order in use, the picks report in the viewer, and its state written
// into the league's log when it closes.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "core/career/loop_draft_log.hpp"
#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "support/gui_suite.hpp"
#include "support/loop_draft_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "ui/career/loop_draft_window.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_loop_draft_window {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// A sample league of four teams with 40 free agents; questions answered Yes unless
// `answer` says otherwise.
struct Fixture {
  test::SampleLeague league{4, 8};
  ProgramState& s = *league.state;
  ui::MessageService messages;
  std::function<QMessageBox::StandardButton(const ui::MessageRequest&)> answer;
  QWidget owner;
  ui::WindowHost host{&owner};
  test::PlainDraftPool pool;
  LoopDraftState draft;
  std::unique_ptr<ui::LoopDraftWindow> window;

  Fixture() {
    SaveSetup(s);
    std::vector<PlayerEntry> agents = test::FreeAgents(40);
    agents[2].Player.FullName = "Zimmer,Karl";
    agents[2].Player.LongSnapSpecialist = 1;
    test::WriteAgents(s, agents);
    messages.SetScript([this](const ui::MessageRequest& r) {
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      return answer ? answer(r) : QMessageBox::Yes;
    });
    s.messages = &messages;
    ui::RegisterReportWindows(host, s);
    window = std::make_unique<ui::LoopDraftWindow>(s, host, pool, draft);
  }
  ~Fixture() {
    window.reset();
    s.messages = &s.silentMessages;
  }
  ui::LoopDraftWindow& w() { return *window; }
};

}  // namespace

class LoopDraftWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void BeforeTheFirstPick() {
    Fixture f;
    f.w().show();
    ui::LoopDraftWindow& w = f.w();
    QCOMPARE(w.objectName(), QString("DRAFTFORM"));
    QCOMPARE(w.windowTitle(), QString("Draft Players"));
    // First use in a league: round 1, pick 1, one round.
    QCOMPARE(w.Rounds()->value(), 1);
    QCOMPARE(w.Label("ROUNDLABEL")->text(), QString("Rounds:1"));
    QCOMPARE(w.Combo("DRAFTOPTIONLIST")->count(), 21);
    QCOMPARE(w.Combo("DRAFTOPTIONLIST")->itemText(20), QString("All Players"));
    QCOMPARE(w.Combo("SORTLIST")->currentText(), QString("Rating/Value"));
    QCOMPARE(w.Combo("teamlist")->count(), 4);
    QCOMPARE(w.Button("DRAFTCommand")->text(), QString("&Draft "));
    QCOMPARE(w.Button("SUGGESTCommand")->toolTip(), ui::PlainToolTip("Suggest a player to drat."));
    QCOMPARE(w.Button("Command6")->toolTip(), ui::PlainToolTip("Finish drafting."));
    QCOMPARE(w.Combo("teamlist")->toolTip(), ui::PlainToolTip("Change the current drafting team."));
    QCOMPARE(w.findChild<QGroupBox*>("Frame1")->title(), QString("Computer Draft"));
    QCOMPARE(w.findChild<QGroupBox*>("Frame5")->title(), QString("Draft List"));
    QCOMPARE(w.Text("PLAYERMAXTEXT")->text(), QString("99"));
    QVERIFY(QFontInfo(w.Label("STATLABEL")->font()).fixedPitch());
    QVERIFY(QFontInfo(w.List("PLAYERLIST")->font()).fixedPitch());
    // Quarterbacks by value: the agents coded QB.
    QCOMPARE(w.Label("AVAILABLELABEL")->text(), QString("5 Quarterbacks available"));
    QVERIFY(w.Label("STATLABEL")->text().endsWith("Att   C%  Int%  TD% Y/C  SK%  Rate  F Dur"));
    QCOMPARE(w.Rows("PLAYERLIST").size(), 5);
    QCOMPARE(w.Rows("draftorderlist").size(), 4);
    QCOMPARE(w.Rows("GMLIST").size(), 4);
    QVERIFY(w.Rows("GMLIST")[0].endsWith("-H"));
    for (QWidget* c : w.findChildren<QWidget*>())
      if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c) || qobject_cast<QListView*>(c)) &&
          c->accessibleName().isEmpty())
        QFAIL(qPrintable(c->objectName() + " has no accessible name"));
    for (QLabel* l : w.findChildren<QLabel*>()) QCOMPARE(l->textFormat(), Qt::PlainText);

    // The order is entered by double clicks; a team is in it once.
    w.Combo("DRAFTORDERCOMBO")->setCurrentIndex(2);
    w.DraftOrderList_DblClick(0);
    w.DraftOrderList_DblClick(3);
    QCOMPARE(f.draft.DraftPickOrder[1], 0);
    QCOMPARE(f.draft.DraftPickOrder[4], 3);
    QVERIFY(w.Rows("draftorderlist")[3].startsWith(" 4 " + QString::fromStdString(f.s.league.TeamCities[3])));
    // The general managers toggle.
    w.GMList_DblClick(1);
    QVERIFY(w.Rows("GMLIST")[1].endsWith("-C"));
    w.GMList_DblClick(1);
    QVERIFY(w.Rows("GMLIST")[1].endsWith("-H"));
    // The find box: a name prefix in any case.
    w.Combo("DRAFTOPTIONLIST")->setCurrentIndex(20);
    QCOMPARE(w.Rows("PLAYERLIST").size(), 40);
    w.Text("SEARCHTEXT")->setText("zim");
    QCOMPARE(w.HighlightedAgent(), 3);
    w.Combo("DRAFTOPTIONLIST")->setCurrentIndex(17);
    QCOMPARE(w.Label("AVAILABLELABEL")->text(), QString("1 Long Snappers available"));
    w.Combo("DRAFTOPTIONLIST")->setCurrentIndex(0);

    QVERIFY(w.width() <= 1024 && w.height() <= 768);
    QVERIFY(test::SaveScreenshot(w, "DRAFTFORM"));
    w.close();
    QVERIFY(!f.s.agents.AgentsLoaded);
    QVERIFY(FileExists(f.s.LeagueFile(kLoopDraftLogFile)));
  }

  void ALoopedDraftWithTheOrderInUse() {
    Fixture f;
    ui::LoopDraftWindow& w = f.w();
    f.s.leagueRng.Seed(5);
    f.s.leagueRng.SetFixedSeed(true);
    w.show();
    w.RandomCommand_Click();
    for (int i = 1; i <= 4; ++i) QVERIFY(f.draft.DraftPickOrder[i] != 0);
    w.AllComputer_Click();
    // The third team in the order has a human general manager.
    const int human = f.draft.DraftPickOrder[3];
    const int humanRow = human - 1;
    w.GMList_DblClick(humanRow);
    w.Check("LOOPDRAFTCHECK")->click();
    QVERIFY(f.draft.LoopDraft);
    w.Check("Check1")->click();
    QVERIFY(f.draft.UseDraftOrder);
    QVERIFY(!w.Combo("teamlist")->isEnabled());
    QCOMPARE(w.Label("CURRENTTEAMLABEL")->text(),
             QString::fromStdString(f.s.league.TeamCities[f.draft.DraftPickOrder[1]]).trimmed());
    w.Rounds()->setValue(3);
    QCOMPARE(w.Label("ROUNDLABEL")->text(), QString("Rounds:3"));
    w.Combo("DRAFTOPTIONLIST")->setCurrentIndex(20);

    w.DraftCommand_Click();
    // Two computer picks, then the human on the clock.
    QCOMPARE(w.LastPick().stop, LoopDraftStop::HumanOnClock);
    QCOMPARE(w.DraftingTeam(), human);
    QCOMPARE(w.Label("PICKLABEL")->text(), QString("Round:1   Pick:3"));
    QVERIFY(!w.Label("CURRENTPICKLABEL")->text().isEmpty());
    QCOMPARE(w.Rows("PLAYERLIST").size(), 38);
    // The order is fixed once the draft has begun.
    w.DraftOrderList_DblClick(0);
    QCOMPARE(test::ShownTexts(f.messages).last(), QString("The draft has already started!"));
    w.RandomCommand_Click();
    QCOMPARE(test::ShownTexts(f.messages).last(), QString("This draft has already started!"));

    // The human picks the highlighted row, is asked, and the run goes on to the end of the
    // round (the pause asked and answered No), through the reversed round 2 to him again.
    f.answer = [](const ui::MessageRequest& r) {
      return r.text.startsWith("End of round") ? QMessageBox::No : QMessageBox::Yes;
    };
    w.List("PLAYERLIST")->setCurrentIndex(w.List("PLAYERLIST")->model()->index(5, 0));
    w.Check("Check2")->setChecked(true);
    w.DraftCommand_Click();
    QCOMPARE(w.LastPick().stop, LoopDraftStop::HumanOnClock);
    QCOMPARE(f.draft.LoopDraftRound, 2);
    QCOMPARE(f.draft.LoopDraftPick, 3);
    QVERIFY(test::ShownTexts(f.messages).contains("End of round 1, pause draft?"));
    QVERIFY(test::ShownTexts(f.messages).filter(QRegularExpression("^Select .* to play for ")).size() == 1);
    QCOMPARE(FileLength(f.s.LeagueFile(kDraftPicksFile)), 5u * 80u);
    QVERIFY(test::SaveScreenshot(w, "DRAFTFORM-looped"));

    // The picks report of every team, in the viewer.
    w.Check("Check5")->setChecked(true);
    std::vector<std::string> shown;
    std::string kind;
    f.host.SetModalScript([&](QWidget* v) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(v);
      QVERIFY(viewer != nullptr);
      shown = viewer->Lines();
      kind = viewer->Kind();
      QVERIFY(test::SaveScreenshot(*v, "STATREPORT-loopdraft"));
      v->close();
    });
    w.ViewDraft_Click();
    QCOMPARE(kind, std::string("DRAFTREPORT"));
    QCOMPARE(shown.size(), 6u);
    QCOMPARE(QString::fromStdString(shown[0]).left(10), QString("  1    1  "));
    QCOMPARE(shown[4], std::string(" "));
    QCOMPARE(QString::fromStdString(shown[5]).left(10), QString("  2    4  "));

    // Closing writes the log; a new window reads the draft back where it stands.
    w.close();
    LoopDraftState back;
    QCOMPARE(LoadLoopDraftLog(f.s, back).start, LoopDraftLogStart::Saved);
    QCOMPARE(back.LoopDraftRound, 2);
    QCOMPARE(back.LoopDraftPick, 3);
    QCOMPARE(back.LoopDraftRounds, 3);
    QVERIFY(back.LoopDraft);
    QVERIFY(back.UseDraftOrder);
    QCOMPARE(back.LoopDraftManagers[human], GeneralManager::Human);
  }

  void RestartDraftAndAFullTeamWithoutTheOrder() {
    Fixture f;
    ui::LoopDraftWindow& w = f.w();
    w.show();
    w.Combo("DRAFTOPTIONLIST")->setCurrentIndex(20);
    // Without the order: the team chosen drafts the highlighted row and is computer-managed.
    w.TeamList_Click(1);
    QCOMPARE(w.Label("ACTIVELABEL")->text(), QString::fromStdString(f.s.league.TeamCities[2]).trimmed());
    w.DraftCommand_Click();
    QCOMPARE(w.LastPick().stop, LoopDraftStop::PickMade);
    QVERIFY(w.Rows("GMLIST")[1].endsWith("-C"));
    QCOMPARE(w.Rows("PLAYERLIST").size(), 39);
    QCOMPARE(FileLength(f.s.LeagueFile(kDraftPicksFile)), 0u);
    // Restart: round 1, pick 1; DRAFT.TXT gone.
    WriteWholeFile(f.s.LeagueFile(kDraftPicksFile), std::string(80, 'x'));
    f.draft.LoopDraftRound = 3;
    w.ResetCommand_Click();
    QCOMPARE(f.draft.LoopDraftRound, 1);
    QCOMPARE(w.Label("PICKLABEL")->text(), QString("Round: 1 Pick: 1"));
    QVERIFY(!FileExists(f.s.LeagueFile(kDraftPicksFile)));
    // The free-agent report of the current group.
    std::vector<std::string> shown;
    f.host.SetModalScript([&](QWidget* v) {
      shown = qobject_cast<ui::ReportViewerWindow*>(v)->Lines();
      v->close();
    });
    w.Text("PLAYERMAXTEXT")->setText("5");
    w.ViewAgents_Click();
    QVERIFY(shown.size() >= 8u);
    QCOMPARE(shown[0], std::string("All Players"));
    QCOMPARE(w.Rows("PLAYERLIST").size(), 39);
  }
};

TOLVANE_GUI_SUITE(LoopDraftWindowTest)

}  // namespace gui_loop_draft_window

#include "test_loop_draft_window.moc"
