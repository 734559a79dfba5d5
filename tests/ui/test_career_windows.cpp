// The career tools over a four-team sample league: opened from the main menu with their
// lists, status frame and disabled steps; cleared at every showing while the draft check
// keeps its state; No to either question changing nothing; a run with a seed writing the
// files the engine's run writes with that seed, its changes in the report viewer, and the
// window hidden after it.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QtTest>
#include <map>
#include <memory>

#include "core/career/career_report.hpp"
#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/league/career_rollover.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/window_fixture.hpp"
#include "support/window_controls.hpp"
#include "ui/career/career_tools_window.hpp"
#include "ui/career/career_windows.hpp"
#include "ui/common/message_service.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/reports/report_viewer_window.hpp"
#include "ui/season/main_menu_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_career_windows {

using namespace tolvane;
namespace fs = std::filesystem;

namespace {

// Every file of a league folder but its lock, by name.
std::map<std::string, Bytes> LeagueFiles(const fs::path& folder) {
  // The map orders the files by name, so two folders compare equal whatever order the directory is
  // read in. The values are whole contents, which makes a comparison byte for byte.
  std::map<std::string, Bytes> files;
  // The iterator does not descend: subfolders fail the regular-file test and their contents take
  // no part.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().filename() != "LEAGUE.LCK")
      files[entry.path().filename().string()] = ReadWholeFile(entry.path());
  return files;
}

// A sample league of four teams; questions answered by `answers` in turn (Yes when they
// run out).
struct Fixture {
  // The order of the members matters: `s` binds to the state `league` owns, and `folder` is read
  // through `s`, so both must come after it.
  test::SampleLeague league{4, 6};
  ProgramState& s = *league.state;
  fs::path folder = s.setup.LeagueFolder;
  ui::MessageService messages;
  // Used up from the front, one per question, so a test sets it again before each run it wants to
  // steer.
  std::vector<QMessageBox::StandardButton> answers;
  std::vector<ui::MessageRequest> asked;

  Fixture() {
    SaveSetup(s);
    messages.SetScript([this](const ui::MessageRequest& r) {
      // A message without a Yes button is a notice, not a question: it gets Ok, uses up no answer
      // and stays out of `asked`, so the size of `asked` counts questions alone.
      if (!r.buttons.testFlag(QMessageBox::Yes)) return QMessageBox::Ok;
      asked.push_back(r);
      if (answers.empty()) return QMessageBox::Yes;
      const QMessageBox::StandardButton a = answers.front();
      answers.erase(answers.begin());
      return a;
    });
    s.messages = &messages;
  }
  // `messages` is destroyed before `league`, being declared after it. The state must let go of the
  // pointer first, or it would point at a dead service while the league is taken down.
  ~Fixture() { s.messages = &s.silentMessages; }
};

}  // namespace

// Each test builds its own Fixture, so no league, answer or choice passes from one test to the
// next, and they may run in any order.
class CareerWindowsTest : public QObject {
  Q_OBJECT
 private slots:
  void MainMenuOpensTheCareerTools() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::MainMenuWindow menu(f.s, &host);
    // The menu offers the command only once the window is registered with the host, and only after
    // RefreshCommands has looked again.
    QVERIFY(!menu.Command("CAREERTOOLS")->isEnabled());
    ui::RegisterCareerWindows(host, f.s);
    menu.RefreshCommands();
    QVERIFY(menu.Command("CAREERTOOLS")->isEnabled());
    // A failed check inside the script returns from the lambda only, and a script that never ran
    // would fail nothing. This flag proves that the window was opened.
    bool opened = false;
    host.SetModalScript([&](QWidget* w) {
      opened = true;
      QCOMPARE(w->objectName(), QString("FBCAREERTOOLS"));
      QCOMPARE(w->windowTitle(), QString("Tolvane Football Career Tools"));
      auto* tools = qobject_cast<ui::CareerToolsWindow*>(w);
      QVERIFY(tools != nullptr);
      QCOMPARE(w->findChild<QGroupBox*>("Frame1")->title(), QString("Career Tools"));
      QCOMPARE(w->findChild<QGroupBox*>("Frame2")->title(), QString("League Status"));
      QComboBox* rookies = tools->List("RookieList");
      QComboBox* agents = tools->List("FreeAgentList");
      // "None" and ten steps of 50: entry 10 is 10 x 50 = 500 rookies.
      QCOMPARE(rookies->count(), 11);
      QCOMPARE(rookies->itemText(0), QString("None"));
      QCOMPARE(rookies->itemText(10), QString("500 Rookies"));
      // Entry 0 and twenty steps of 5 percent: entry 1 is 5%, entry 20 is 100%. The blank at the
      // end of the texts is part of them.
      QCOMPARE(agents->count(), 21);
      QCOMPARE(agents->itemText(1), QString("Release 5% Of Players "));
      QCOMPARE(agents->itemText(20), QString("Release 100% Of Players "));
      QCOMPARE(tools->StatusLabel("TeamsLabel")->text(), QString("4 Teams"));
      QCOMPARE(tools->StatusLabel("GamesLabel")->text(), QString("0 Games Played"));
      QVERIFY(tools->StatusLabel("UnplayedGamesLabel")->text().endsWith(" Unplayed Games"));
      QCOMPARE(tools->StatusLabel("FreeAgentsLabel")->text(), QString("0 Free Agents"));
      // The encyclopedia and the loop draft are there.
      QVERIFY(tools->Check("EncCheck")->isEnabled());
      QVERIFY(tools->Check("DraftCheck")->isEnabled());
      for (QWidget* c : w->findChildren<QWidget*>())
        if ((qobject_cast<QAbstractButton*>(c) || qobject_cast<QComboBox*>(c)) && c->accessibleName().isEmpty())
          QFAIL(qPrintable(c->objectName() + " has no accessible name"));
      // Left to itself a QLabel guesses the format and would render text that looks like markup;
      // plain text shows names as they are.
      for (QLabel* l : w->findChildren<QLabel*>()) QCOMPARE(l->textFormat(), Qt::PlainText);
      w->resize(w->sizeHint());
      QVERIFY(w->width() <= 1024 && w->height() <= 768);
      QVERIFY(test::SaveScreenshot(*w, "FBCAREERTOOLS"));
      w->close();
    });
    menu.Command("CAREERTOOLS")->trigger();
    QVERIFY(opened);
  }

  void CancelAndBeginHandOverToTheLoopDraft() {
    // "Proceed To Draft After Career Tools" opens the loop draft after "&Cancel" and after
    // "&Begin", and only when it is checked.
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    ui::RegisterCareerWindows(host, f.s);
    auto* tools = qobject_cast<ui::CareerToolsWindow*>(host.Load("FBCAREERTOOLS"));
    QVERIFY(tools != nullptr);
    QStringList opened;
    // Records every window the host opens modally, in order. Others than the draft may come up, so
    // the checks count the draft's name and not the length of the list.
    host.SetModalScript([&](QWidget* w) {
      opened << w->objectName();
      if (w->objectName() == "DRAFTFORM") QCOMPARE(w->windowTitle(), QString("Draft Players"));
      if (w->isVisible()) w->close();
    });
    tools->show();
    tools->Check("DraftCheck")->setChecked(false);
    tools->Command1_Click();
    QVERIFY(!opened.contains("DRAFTFORM"));
    tools->show();
    tools->Check("DraftCheck")->setChecked(true);
    tools->Command1_Click();
    QCOMPARE(opened.count("DRAFTFORM"), 1);
    // The draft check is not set again here: it keeps its tick from the showing before, and the
    // second opening of the draft depends on that.
    tools->show();
    tools->BeginCommand_Click();
    // The run must be finished before the openings are counted. The count is cumulative: one from
    // Cancel, one from Begin.
    QVERIFY(test::WorkDone(*tools));
    QCOMPARE(opened.count("DRAFTFORM"), 2);
    QVERIFY(!f.s.agents.AgentsLoaded);
  }

  void EveryShowingStartsClearedButTheDraftCheck() {
    Fixture f;
    ui::CareerToolsWindow w(f.s, nullptr);
    w.show();
    for (const char* c : {"EncCheck", "ResetCheck", "AgeCheck", "RetirementCheck", "DraftCheck"})
      w.Check(c)->setChecked(true);
    w.List("FreeAgentList")->setCurrentIndex(4);
    w.List("RookieList")->setCurrentIndex(2);
    // The choices follow from the list positions: entry 4 is 4 x 5 = 20 percent, entry 2 is 2 x 50
    // = 100 rookies.
    const CareerSteps chosen = w.ChosenSteps();
    QCOMPARE(chosen.releasePercent, 20);
    QCOMPARE(chosen.rookies, 100);
    w.hide();
    w.show();
    for (const char* c : {"EncCheck", "ResetCheck", "AgeCheck", "RetirementCheck"}) QVERIFY(!w.Check(c)->isChecked());
    QVERIFY(w.Check("DraftCheck")->isChecked());
    QCOMPARE(w.List("FreeAgentList")->currentIndex(), 0);
    QCOMPARE(w.List("RookieList")->currentIndex(), 0);
  }

  void NoToEitherQuestionChangesNothing() {
    Fixture f;
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    ui::CareerToolsWindow w(f.s, &host);
    w.show();
    // The second question is about unplayed games, so the round with `noAt` 1 needs at least one
    // of them.
    QVERIFY(w.UnplayedGameCount() > 0);
    // Taken after the window is shown, so that only what the Begin command does can make a
    // difference.
    const auto before = LeagueFiles(f.folder);
    bool viewer = false;
    host.SetModalScript([&](QWidget* v) {
      viewer = true;
      v->close();
    });
    // `noAt` is the place of the question answered No. At 0 the first No ends it, with one
    // question asked; at 1 the answers are Yes, then No, with two asked. Hence `noAt + 1`.
    for (int noAt : {0, 1}) {
      w.Check("AgeCheck")->setChecked(true);
      w.Check("ResetCheck")->setChecked(true);
      // Entry 20 releases every player, so a run that went ahead in spite of the No would show in
      // the files.
      w.List("FreeAgentList")->setCurrentIndex(20);
      f.asked.clear();
      f.answers = noAt == 0 ? std::vector{QMessageBox::No} : std::vector{QMessageBox::Yes, QMessageBox::No};
      w.BeginCommand_Click();
      QCOMPARE(static_cast<int>(f.asked.size()), noAt + 1);
      QCOMPARE(f.asked[0].text, QString("Execute Career Tools?"));
      QCOMPARE(f.asked[0].title, QString("Execute Career Tools?"));
      QCOMPARE(f.asked[0].icon, MessageIcon::Critical);
      if (noAt == 1)
        QCOMPARE(f.asked[1].text, QString("You still have %1 unplayed games....Continue with league tools?")
                                      .arg(w.UnplayedGameCount()));
      QVERIFY(w.isVisible());
      QVERIFY(!viewer);
      QVERIFY(LeagueFiles(f.folder) == before);
    }
  }

  void ARunWritesWhatTheEngineWritesAndShowsTheChanges() {
    // The same league twice: one rolled over through the window, one by the engine alone,
    // both from seed 21.
    Fixture f;
    test::SampleLeague twin{4, 6};
    // Both leagues get the same seed before either run, as the comparison of files holds only if
    // both draw the same numbers.
    for (ProgramState* s : {&f.s, twin.state.get()}) {
      s->leagueRng.Seed(21);
      s->leagueRng.SetFixedSeed(true);
    }
    QWidget owner;
    ui::WindowHost host(&owner);
    ui::RegisterReportWindows(host, f.s);
    ui::CareerToolsWindow w(f.s, &host);
    w.show();
    w.Check("ResetCheck")->setChecked(true);
    w.Check("AgeCheck")->setChecked(true);
    w.Check("RetirementCheck")->setChecked(true);
    // These positions must match the steps given to the engine below: entry 4 is 20 percent, entry
    // 1 is 50 rookies.
    w.List("FreeAgentList")->setCurrentIndex(4);
    w.List("RookieList")->setCurrentIndex(1);
    std::vector<std::string> shown;
    std::string kind;
    host.SetModalScript([&](QWidget* v) {
      auto* viewer = qobject_cast<ui::ReportViewerWindow*>(v);
      QVERIFY(viewer != nullptr);
      // Copied out here because the viewer is closed before the comparison, which has to wait for
      // the engine's run.
      shown = viewer->Lines();
      kind = viewer->Kind();
      QVERIFY(test::SaveScreenshot(*v, "STATREPORT-career"));
      v->close();
    });
    w.BeginCommand_Click();
    QVERIFY(test::WorkDone(w));
    QVERIFY(!w.isVisible());
    QCOMPARE(kind, std::string("CAREER"));

    auto names = std::make_unique<RookieNameLists>();
    LoadNames(*names);
    SilentProgress progress;
    const CareerOutcome engine = RunCareerTools(*twin.state, *twin.state,
                                                CareerSteps{.resetStats = true, .age = true, .retire = true,
                                                            .releasePercent = 20, .rookies = 50},
                                                *names, progress);
    QVERIFY(engine.ok());
    // With no changes the comparison of the reports would prove little.
    QVERIFY(!engine.changes.empty());
    const std::vector<std::string> report = CareerReportLines(engine.changes);
    // The viewer may hold more lines than the report, but not fewer: the loop indexes `shown` by
    // the report's length.
    QVERIFY(shown.size() >= report.size());
    for (std::size_t i = 0; i < report.size(); ++i) QCOMPARE(TrimRightOf(shown[i]), TrimRightOf(report[i]));
    QVERIFY(LeagueFiles(f.folder) == LeagueFiles(twin.state->setup.LeagueFolder));
    QCOMPARE(w.StatusLabel("GamesLabel")->text(), QString("0 Games Played"));
  }

 private:
  // For a blank or empty line find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
  // is empty. "AB  " has its last letter at 1 and keeps 2 characters.
  static std::string TrimRightOf(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
};

TOLVANE_GUI_SUITE(CareerWindowsTest)

}  // namespace gui_career_windows

#include "test_career_windows.moc"
