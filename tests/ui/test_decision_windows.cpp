// The decision windows of a play, offscreen, opened by the engine's own questions (the
// penalty decision, the replay challenge, clock management) and by the window host (the
// pace window), on a manual clock: what each shows, which keys and buttons decide, the
// computer's own answers, the pauses, the countdown, the other machine's answers of a
// network game, and a picture of each window under the build folder's screenshots.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/data/setup.hpp"
#include "support/game_doubles.hpp"
#include "support/gui_suite.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/waits.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/clock_management_window.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/game/pace_window.hpp"
#include "ui/game/penalty_window.hpp"
#include "ui/game/replay_challenge_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_decision_windows {

using namespace tolvane;

namespace {

// The letter the penalty window recorded, as it would go to the other machine.
std::string Recorded(const ProgramState& state) {
  return std::string(PenaltyChoiceLetter(state.lastPlay.PenaltyDecision));
}

// Declared ahead because the fixture's modal script calls it before its definition.
void Settle();

// Two teams on the field, the game shown, and the windows of the game behind the engine's
// questions; each modal window is handed to `step`, and closed afterwards if it is still
// up and may be closed.
struct GameFixture {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::TwoTeamState();
  QWidget owner;
  ui::WindowHost host{&owner};
  ui::MessageService messages;
  // Built on the state, the host and the messages, so it is declared after them and destroyed
  // before them.
  std::unique_ptr<ui::GameSetupWindows> windows;
  // Looked up anew for each window, so a test can change it between two questions. When it is
  // empty the window is only given time to settle and then taken down.
  std::function<void(QWidget*)> step;
  int shown = 0;
  // Set only when the script itself had to hide the window. A test can so tell a window that
  // closed on its own from one that was forced down.
  bool leftOpen = false;

  GameFixture() {
    // Both folders are the temporary one, so settings saved by a window land there and can be read
    // back by a second state.
    state->setup.ProgramFolder = dir.path();
    state->setup.LeagueFolder = dir.path();
    Situation& s = state->situation;
    s.CoachTypes[1] = CoachKind::Human;
    s.CoachTypes[2] = CoachKind::Human;
    s.OffenseSlot = 1;
    s.DefenseSlot = 2;
    s.Down = 3;
    s.YardsToGo = 7;
    s.DisplayYardLine = 35;
    s.Quarter = 2;
    s.QuarterClock = 600;
    s.TimeoutsLeft[1] = 3;
    s.TimeoutsLeft[2] = 3;
    s.ChallengesLeft[1] = 2;
    s.ChallengesLeft[2] = 2;
    state->switches.NoDisplayMode = false;
    windows = std::make_unique<ui::GameSetupWindows>(*state, host, messages);
    messages.SetScript(ui::AlwaysAnswer(QMessageBox::Yes));
    // The script holds `this`, so the fixture has to stay where it was built. It runs once per
    // modal window, while that window is up.
    host.SetModalScript([this](QWidget* w) {
      ++shown;
      if (step) step(w);
      // A step that failed leaves its window up: take it down so the test can report.
      Settle();
      if (w->isVisible()) {
        leftOpen = true;
        w->hide();
      }
    });
  }

  // A holding call on the defence that the offence (slot 1) decides.
  void Flag(const char* name) {
    // Clears the decision and both forced flags, so one fixture can serve several fouls in a row.
    // PenaltyAutoFirstDown is left as it is, and a test that needs it sets it afterwards.
    LastPlay& p = state->lastPlay;
    p.FlaggedPenaltyName = name;
    p.PenaltyText = std::string(name) + " - Last14";
    p.PenaltyYards = 5;
    p.PlayYards = -2;
    p.PenaltyDecidingSlot = 1;
    p.PenaltyDecision = PenaltyChoice::Undecided;
    p.PenaltyAutoAccept = false;
    p.PenaltyAutoDecline = false;
  }

  // A pass ruled complete that the defence (slot 2) may challenge.
  void Reviewable(CoachKind who) {
    // Puts the challenge back to unanswered, with a 40% chance of reversal. The challenges and
    // timeouts left are not touched, so a test can set its own.
    LastPlay& p = state->lastPlay;
    p.ChallengeSituation = Review::CatchTrapped;
    p.ChallengingSlot = 2;
    p.ChallengeReversalChance = 40;
    p.BoothReview = false;
    p.ChallengeOutcome = Challenge::None;
    p.ChallengeResultText.clear();
    p.BallCarrierName = "Catcher";
    p.PassOutcome = Pass::Complete;
    p.PlayYards = 12;
    state->situation.CoachTypes[2] = who;
  }
};

template <typename T>
T* Child(QWidget* w, const char* name) {
  T* child = w->findChild<T*>(name);
  // A mistyped control name ends the run with both names in the message, rather than going on with
  // a null pointer.
  if (child == nullptr) qFatal("no control %s in %s", name, qPrintable(w->objectName()));
  return child;
}

QString Text(QWidget* w, const char* label) { return Child<QLabel>(w, label)->text(); }

// Lets the window finish its activation (the details after the pause, a computer's answer).
// A loop of its own: events posted while the modal script runs wait for a deeper loop.
void Settle() {
  // The 20 milliseconds are real time and do not come from the manual clock, so settling adds
  // nothing to the pauses a test counts.
  QEventLoop loop;
  QTimer::singleShot(20, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

// Each question blocks until its window closes, so what happens meanwhile is written as a step
// that the fixture runs while the window is up; the results are checked after the call returns.
class TestDecisionWindows : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test. A fresh manual clock starts with no pauses recorded, and
  // pauses take no real time.
  void init() {
    clock_ = std::make_unique<ui::ManualClock>();
    ui::SetProgramClock(clock_.get());
  }
  // The program keeps only a plain pointer to the clock, so it is taken back before the next init
  // replaces the object behind it.
  void cleanup() { ui::SetProgramClock(nullptr); }

  void PenaltyWindowShowsTheFlagAndOnlyTheButtonsDecide() {
    GameFixture g;
    g.Flag("Defense Holding");
    g.state->lastPlay.PenaltyAutoFirstDown = true;
    // A failed check inside the step leaves only the step, not the test. The flag is set on its
    // last line, so the test can tell whether it got that far.
    bool checked = false;
    QWidget* shown = nullptr;
    g.step = [&](QWidget* w) {
      // The foul's details appear only once the window has finished its activation, so they are
      // read after settling.
      Settle();
      QCOMPARE(w->windowTitle(), QString("Penalty!"));
      QCOMPARE(Text(w, "Label2"), QString("Down: 3  To Go: 7  Ball On: 35  Play Gain: -2"));
      QCOMPARE(Text(w, "Label3"), QString("Defense Holding - Last14"));
      QCOMPARE(Text(w, "Label4"), QString(" 5 yards /automatic first down"));
      // With no forced decision the notice is a single space, not an empty text.
      QCOMPARE(Text(w, "SpecialLabel"), QString(" "));
      QVERIFY(Child<QLabel>(w, "RefereeImage")->isVisible());
      QCOMPARE(static_cast<ui::PenaltyWindow*>(w)->ShownSignal(), PenaltySignal::Holding);
      QVERIFY(!Child<QLabel>(w, "Shape1")->isVisible());
      // Asked again while it is up, the decision is taken without a second window.
      g.state->decisions->PenaltyDecision(*g.state);
      QVERIFY(g.state->lastPlay.PenaltyDecision != PenaltyChoice::Undecided);
      // The second question has just recorded a decision. It is reset so that the checks below see
      // only what this window's own keys do.
      g.state->lastPlay.PenaltyDecision = PenaltyChoice::Undecided;
      shown = w;
      QVERIFY(test::SaveScreenshot(*w, "penalty_window"));
      // Enter, Esc, the close box and other keys decide nothing.
      for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_X}) QTest::keyClick(w, Qt::Key(key));
      // The window refuses to close while the penalty is undecided, otherwise the engine would go
      // on without an answer.
      w->close();
      QVERIFY(w->isVisible());
      QVERIFY(g.state->lastPlay.PenaltyDecision == PenaltyChoice::Undecided);
      // D declines and closes the window, which lets the waiting question return.
      QTest::keyClick(w, Qt::Key_D);
      checked = true;
    };
    g.state->decisions->PenaltyDecision(*g.state);
    QVERIFY(checked);
    QCOMPARE(Recorded(*g.state), std::string("D"));
    QVERIFY(shown != nullptr && !shown->isVisible());
  }

  void PenaltyButtonsFollowAForcedDecision() {
    struct Case {
      bool autoAccept, autoDecline;
      const char* button;
      const char* recorded;
      const char* notice;
    };
    // The two middle cases press the button opposite to the forced decision, and the forced one is
    // recorded: ACCEPT on an automatic decline still gives D.
    const Case cases[] = {
        {false, false, "ACCEPT", "A", " "},
        {false, true, "ACCEPT", "D", "This penalty will be automatically declined."},
        {true, false, "DECLINE", "A", "This penalty will be automatically accepted."},
        {false, false, "DECLINE", "D", " "},
    };
    GameFixture g;
    for (const Case& c : cases) {
      g.Flag("Defense Offside");
      g.state->lastPlay.PenaltyAutoAccept = c.autoAccept;
      g.state->lastPlay.PenaltyAutoDecline = c.autoDecline;
      g.step = [&](QWidget* w) {
        Settle();
        QCOMPARE(Text(w, "SpecialLabel"), QString(c.notice));
        Child<QPushButton>(w, c.button)->click();
      };
      g.state->decisions->PenaltyDecision(*g.state);
      QCOMPARE(Recorded(*g.state), std::string(c.recorded));
    }
  }

  // A foul no signal fits shows no picture, never the previous foul's.
  void AnUnknownNameShowsNoSignalAndTheWidePictureStartsAtTheEdge() {
    GameFixture g;
    struct Case {
      const char* name;
      PenaltySignal shown;
      int left;
    };
    // The usual left edge is set in twips, so the expected pixel value is worked out with the
    // windows' own conversion. The wide picture starts at 0 instead.
    const int normal = ui::TwipsToPixels(540);
    // The order matters: the foul without a signal follows one that has a picture, so a picture
    // left standing would be noticed.
    const Case cases[] = {
        {"Offense Holding", PenaltySignal::Holding, normal},
        {"Kickoff Out Of Bounds", PenaltySignal::None, normal},
        {"Defense Unsportsmanlike", PenaltySignal::Unsportsmanlike, 0},
        {"Defense Offside", PenaltySignal::Offside, normal},
    };
    for (const Case& c : cases) {
      g.Flag(c.name);
      g.step = [&](QWidget* w) {
        Settle();
        QCOMPARE(static_cast<ui::PenaltyWindow*>(w)->ShownSignal(), c.shown);
        QCOMPARE(Child<QLabel>(w, "RefereeImage")->x(), c.left);
        QCOMPARE(Child<QLabel>(w, "RefereeImage")->pixmap().isNull(), c.shown == PenaltySignal::None);
        if (c.shown == PenaltySignal::Unsportsmanlike) QVERIFY(test::SaveScreenshot(*w, "penalty_window_wide"));
        Child<QPushButton>(w, "ACCEPT")->click();
      };
      g.state->decisions->PenaltyDecision(*g.state);
    }
  }

  void BetweenComputerCoachesThePenaltyWindowClosesItselfWithTheComputersDecision() {
    GameFixture g;
    g.state->situation.CoachTypes[1] = CoachKind::Computer;
    g.state->situation.CoachTypes[2] = CoachKind::Computer;
    // The preference asks for a pause, yet none may be recorded, because neither coach is human.
    g.state->setup.Settings.PenaltyDisplayPause = 1;
    g.Flag("Defense Holding");
    // The computer coach declined: the decline is forced before the window opens.
    g.state->lastPlay.PenaltyDecision = PenaltyChoice::Decline;
    g.state->lastPlay.PenaltyAutoDecline = true;
    // The step does nothing, so the window has only the settling time to close itself. If it
    // needed an answer, the script would find it still visible and set `leftOpen`.
    g.step = [](QWidget*) {};
    g.state->decisions->PenaltyDecision(*g.state);
    QCOMPARE(g.shown, 1);
    QVERIFY(!g.leftOpen);
    QCOMPARE(Recorded(*g.state), std::string("D"));
    // No human watches: no pause.
    QVERIFY(clock_->Pauses().empty());
  }

  void PenaltyPauseOnlyWithAHumanCoachAndThePreference() {
    struct Case {
      int preference;
      const char* home;
      bool pause;
    };
    // Slot 1 is human in all three cases. The last one therefore shows that a single human coach
    // is enough for the pause, and the second that the preference can switch it off.
    const Case cases[] = {{1, "H", true}, {0, "H", false}, {1, "C", true}};
    for (const Case& c : cases) {
      // Each case gets its own clock, so the pauses of the case before do not count. It is
      // declared before the fixture and so outlives the windows that use it.
      ui::ManualClock clock;
      ui::SetProgramClock(&clock);
      GameFixture g;
      g.state->setup.Settings.PenaltyDisplayPause = static_cast<Byte>(c.preference);
      g.state->situation.CoachTypes[2] = ParseCoachKind(c.home);
      g.Flag("Defense Holding");
      bool hiddenBeforePause = false;
      bool pressedBeforeReveal = false;
      g.step = [&](QWidget* w) {
        hiddenBeforePause = !Child<QLabel>(w, "Label4")->isVisible();
        // A press before the foul shows is not a decision.
        Child<QPushButton>(w, "DECLINE")->click();
        // Either sign would mean that the early press counted: the window gone, or a decision
        // recorded.
        pressedBeforeReveal = !w->isVisible() || g.state->lastPlay.PenaltyDecision != PenaltyChoice::Undecided;
        Settle();
        QVERIFY(Child<QLabel>(w, "Label4")->isVisible());
        Child<QPushButton>(w, "ACCEPT")->click();
      };
      g.state->decisions->PenaltyDecision(*g.state);
      QVERIFY(hiddenBeforePause);
      QVERIFY(!pressedBeforeReveal);
      QCOMPARE(Recorded(*g.state), std::string("A"));
      // The wait before the foul is shown has to be the first pause recorded, and 1750
      // milliseconds long.
      const bool paused = !clock.Pauses().empty() && clock.Pauses().front() == ui::Milliseconds(1750);
      QCOMPARE(paused, c.pause);
    }
    // The program still points at the last case's clock, which ended with the loop, so the suite's
    // own is put back.
    ui::SetProgramClock(clock_.get());
  }

  void PenaltyWindowRemembersWhereTheDecidingCoachLeftIt() {
    GameFixture g;
    g.Flag("Defense Holding");
    g.step = [&](QWidget* w) {
      Settle();
      // The position is set before the decision, because it is taken over when the window is
      // answered.
      w->move(40, 60);
      Child<QPushButton>(w, "ACCEPT")->click();
    };
    g.state->decisions->PenaltyDecision(*g.state);
    // Settings hold positions in twips, so 40 and 60 pixels are multiplied by the twips per pixel.
    QCOMPARE(g.state->setup.Settings.PenaltyWindowLeft, 40 * ui::kTwipsPerPixel);
    QCOMPARE(g.state->setup.Settings.PenaltyWindowTop, 60 * ui::kTwipsPerPixel);
    // Saved with the settings: a new program opens the window there.
    ProgramState fresh;
    // The new state shares only the folder with the old one, so the position can reach it only
    // through the saved settings file.
    fresh.setup.ProgramFolder = g.dir.path();
    LoadSetup(fresh);
    QCOMPARE(fresh.setup.Settings.PenaltyWindowLeft, 40 * ui::kTwipsPerPixel);
    ui::MessageService messages;
    ui::PenaltyWindow again(fresh, messages);
    QCOMPARE(again.pos(), QPoint(40, 60));
  }

  void OnTheNetworkHostOnlyTheClientDecidesTheClientsPenalty() {
    GameFixture g;
    // This machine is the host and coaches slot 2. The flag below is for slot 1 to decide, so the
    // answer has to come from the client.
    g.state->switches.InternetHost = true;
    g.state->switches.HostSlot = 2;
    g.state->switches.ClientSlot = 1;
    g.Flag("Defense Holding");  // the client's offence decides
    bool refusedOwn = false;
    g.step = [&](QWidget* w) {
      Settle();
      auto* window = static_cast<ui::PenaltyWindow*>(w);
      QVERIFY(Child<QLabel>(w, "Shape1")->isVisible());
      QVERIFY(!window->AnswersHere());
      // Button, key and close box are tried in turn. None may decide or close the window, since
      // the other machine would not know of it.
      Child<QPushButton>(w, "ACCEPT")->click();
      QTest::keyClick(w, Qt::Key_D);
      w->close();
      QVERIFY(w->isVisible());
      QVERIFY(g.state->lastPlay.PenaltyDecision == PenaltyChoice::Undecided);
      // False stands for declining. It is the one answer accepted here, and it ends the window as
      // a local press would.
      window->PeerDecision(false);
    };
    g.state->decisions->PenaltyDecision(*g.state);
    QCOMPARE(Recorded(*g.state), std::string("D"));
    // The host's own decision cannot come from the client.
    g.Flag("Defense Holding");
    g.state->lastPlay.PenaltyDecidingSlot = 2;
    g.step = [&](QWidget* w) {
      Settle();
      auto* window = static_cast<ui::PenaltyWindow*>(w);
      // PeerDecision returns false for an answer it does not take. The host decides this penalty,
      // so the client's acceptance must leave it undecided until the button below is pressed.
      refusedOwn = !window->PeerDecision(true);
      QVERIFY(g.state->lastPlay.PenaltyDecision == PenaltyChoice::Undecided);
      Child<QPushButton>(w, "DECLINE")->click();
    };
    g.state->decisions->PenaltyDecision(*g.state);
    QVERIFY(refusedOwn);
    QCOMPARE(Recorded(*g.state), std::string("D"));
  }

  void ChallengeByAHumanCoachIsReviewedAndCounted() {
    struct Case {
      long draw;
      Challenge outcome;
      int challengesBefore;
      int timeouts, challenges;  // the challenger's, afterwards
      int made, won;             // before
      const char* finding;
    };
    // With a 40% chance a draw of 40 still reverses the call and 41 no longer does. A win costs
    // one challenge and no timeout, a loss costs one of each.
    const Case cases[] = {
        {40, Challenge::Won, 2, 3, 1, 0, 0,
         "The ball touched the ground. The pass is incomplete.  Beta will not be charged a timeout. "},
        {41, Challenge::Lost, 2, 2, 1, 0, 0, "The ruling on the field stands.  The pass is complete. Beta will be charged a timeout."},
        // The second win in a row leaves the team a third challenge.
        {1, Challenge::Won, 1, 3, 1, 1, 1, nullptr},
    };
    for (const Case& c : cases) {
      GameFixture g;
      g.Reviewable(CoachKind::Human);
      g.state->situation.ChallengesLeft[2] = c.challengesBefore;
      // One challenge made and won earlier, with one left: this one uses it up, 1 - 1 = 0, and the
      // second win adds another, so the team ends with 1.
      g.state->teamSlots.TeamMiscs[2].ChallengesMade[StatKind::Game] = static_cast<Byte>(c.made);
      g.state->teamSlots.TeamMiscs[2].ChallengesWon[StatKind::Game] = static_cast<Byte>(c.won);
      QString finding;
      g.step = [&](QWidget* w) {
        QCOMPARE(w->windowTitle(), QString("Challenge The Ruling On The Field?"));
        QCOMPARE(Text(w, "ChallengeLabel"),
                 QString("The pass may have touched the ground before being secured by Catcher. Beta challenge the "
                         "ruling of a completed pass?"));
        QCOMPARE(Text(w, "ReplayTimerLabel"), QString("10"));
        QVERIFY(Child<QLabel>(w, "ReplayTimerLabel")->isVisible());
        QCOMPARE(Text(w, "ChallengePctLabel"), QString("40%"));
        if (c.made == 0 && c.draw == 40) QVERIFY(test::SaveScreenshot(*w, "replay_challenge_window"));
        // The draw is queued before the button is pressed, because the press runs the whole review
        // at once.
        g.state->rng.ScriptNumber(c.draw, 100);
        Child<QPushButton>(w, "ChallengeCommand")->click();
        // The pause on the finding takes no real time, so when the click returns the label still
        // holds the finding and can be read.
        finding = Text(w, "ChallengeLabel");
      };
      // True means that a review took place, whether the call was reversed or not.
      QVERIFY(g.state->decisions->ReplayChallenge(*g.state));
      const LastPlay& p = g.state->lastPlay;
      QVERIFY(p.ChallengeOutcome == c.outcome);
      if (c.finding != nullptr) QCOMPARE(finding, QString(c.finding));
      QCOMPARE(g.state->situation.TimeoutsLeft[2], c.timeouts);
      QCOMPARE(g.state->situation.ChallengesLeft[2], c.challenges);
      QCOMPARE(int(g.state->teamSlots.TeamMiscs[2].ChallengesMade[StatKind::Game]), c.made + 1);
      // The finding stays 4 seconds.
      QVERIFY(!clock_->Pauses().empty());
      // The suite's clock collects the pauses of all the cases in this test, so only the last one
      // is looked at.
      QCOMPARE(clock_->Pauses().back(), ui::Milliseconds(4000));
    }
  }

  void ChallengeCountdownReachingZeroDecidesNothing() {
    GameFixture g;
    g.Reviewable(CoachKind::Human);
    int shownSeconds = -1;
    g.step = [&](QWidget* w) {
      auto* window = static_cast<ui::ReplayChallengeWindow*>(w);
      // Nine ticks bring the count from 10 to 1 with the window still up. The tenth reaches zero
      // and closes it.
      for (int k = 0; k < 9; ++k) window->Tick();
      shownSeconds = Text(w, "ReplayTimerLabel").toInt();
      QVERIFY(w->isVisible());
      window->Tick();
    };
    // False: no challenge was made. The ruling, the timeouts and the challenges therefore stay as
    // they were.
    QVERIFY(!g.state->decisions->ReplayChallenge(*g.state));
    QCOMPARE(shownSeconds, 1);
    const LastPlay& p = g.state->lastPlay;
    QVERIFY(p.ChallengeOutcome == Challenge::None);
    QVERIFY(p.PassOutcome == Pass::Complete);
    QCOMPARE(g.state->situation.TimeoutsLeft[2], 3);
    QCOMPARE(g.state->situation.ChallengesLeft[2], 2);
  }

  void ChallengeCancelOrEscDecidesNothing() {
    // Button and Esc must come to the same thing, and neither uses up a challenge.
    for (bool esc : {false, true}) {
      GameFixture g;
      g.Reviewable(CoachKind::Human);
      g.step = [&](QWidget* w) {
        if (esc) QTest::keyClick(w, Qt::Key_Escape);
        else Child<QPushButton>(w, "CancelCommand")->click();
      };
      QVERIFY(!g.state->decisions->ReplayChallenge(*g.state));
      QVERIFY(g.state->lastPlay.ChallengeOutcome == Challenge::None);
      QCOMPARE(g.state->situation.ChallengesLeft[2], 2);
    }
  }

  void BoothReviewsAndComputerChallengesNeedNoAnswerAndTheBoothChargesNothing() {
    struct Case {
      const char* coach;
      bool booth;
      const char* caption;
      int challengesAfter;
    };
    // The ruling stands in both cases, yet only the team pays: its challenges go from 2 to 1 and
    // its timeouts from 3 to 2, while a booth review leaves both alone.
    const Case cases[] = {
        {"H", true, "The replay booth is reviewing the last play, please wait..", 2},
        {"C", false,
         "The pass may have touched the ground before being secured by Catcher. Beta is challenging the ruling of a "
         "completed pass. Please wait..",
         1},
    };
    for (const Case& c : cases) {
      GameFixture g;
      g.Reviewable(ParseCoachKind(c.coach));
      g.state->lastPlay.BoothReview = c.booth;
      g.state->rng.ScriptNumber(90, 100);  // the ruling stands
      QString caption;
      // Both start as true, the wrong answer, so the checks fail if the step never ran.
      bool buttons = true;
      bool countdown = true;
      // The step only reads; nothing is pressed. The review has to go on and finish by itself.
      g.step = [&](QWidget* w) {
        caption = Text(w, "ChallengeLabel");
        buttons = Child<QPushButton>(w, "ChallengeCommand")->isEnabled() ||
                  Child<QPushButton>(w, "CancelCommand")->isEnabled();
        countdown = Child<QLabel>(w, "ReplayTimerLabel")->isVisible();
        if (c.booth) QVERIFY(test::SaveScreenshot(*w, "replay_challenge_booth"));
      };
      QVERIFY(g.state->decisions->ReplayChallenge(*g.state));
      QCOMPARE(caption, QString(c.caption));
      QVERIFY(!buttons);
      QVERIFY(!countdown);
      QVERIFY(g.state->lastPlay.ChallengeOutcome == Challenge::Lost);
      QCOMPARE(g.state->situation.ChallengesLeft[2], c.challengesAfter);
      QCOMPARE(g.state->situation.TimeoutsLeft[2], c.booth ? 3 : 2);
      // The statement stays 4 seconds before the review, the finding 4 seconds after.
      QCOMPARE(clock_->Pauses().size(), std::size_t(2));
      // A new clock lets the next case count its two pauses from zero. The program must be given
      // the new pointer straight away, as the old clock is destroyed here.
      clock_ = std::make_unique<ui::ManualClock>();
      ui::SetProgramClock(clock_.get());
    }
  }

  void ClockWindowShowsTheGameAndEnablesTheAllowedChoices() {
    GameFixture g;
    g.state->situation.CoachTypes[2] = CoachKind::Computer;
    // Each setting blocks a different button: no timeouts left blocks the offence's timeout, a
    // computer coach the defence's, and a 1984 team the spike.
    g.state->situation.TimeoutsLeft[1] = 0;
    g.state->teamSlots.SlotTeams[1].BaseYear = 1984;
    // 125 seconds is 2 * 60 + 5, shown as 2:05 with a leading space in place of a second minute
    // digit.
    g.state->situation.QuarterClock = 125;
    QWidget* shown = nullptr;
    int steps = 0;
    g.step = [&](QWidget* w) {
      ++steps;
      QCOMPARE(w->windowTitle(), QString("Clock Management"));
      QCOMPARE(Text(w, "DOWNLabel"), QString("3rd  and 7"));
      QCOMPARE(Text(w, "QUARTERLabel"), QString("Quarter:2"));
      QCOMPARE(Text(w, "CLOCKLABEL"), QString(" 2:05"));
      QCOMPARE(Child<QPushButton>(w, "Command1")->text(), QString("Timeout:Alpha(0 left)"));
      QVERIFY(!Child<QPushButton>(w, "Command1")->isEnabled());  // no timeouts left
      QVERIFY(!Child<QPushButton>(w, "Command2")->isEnabled());  // computer coach
      QVERIFY(Child<QPushButton>(w, "HURRYCOMMAND")->isEnabled());
      QVERIFY(!Child<QPushButton>(w, "SPIKECommand")->isEnabled());  // a 1984 offence
      QVERIFY(Child<QPushButton>(w, "SLOWCommand")->isEnabled());
      // The clock at the moment of the question is also noted in the game flow when the window
      // opens.
      QCOMPARE(g.state->flow.TwoMinuteClock, 125);
      // Asked again while it is up, the choice is made without a second window.
      g.state->decisions->ClockManagement(*g.state);
      QVERIFY(w->isVisible());
      shown = w;
      QVERIFY(test::SaveScreenshot(*w, "clock_management_window"));
      // The key has to follow the state of its button: with the spike disabled, S must not choose
      // it.
      QTest::keyClick(w, Qt::Key_S);  // disabled: nothing
      w->close();                     // the close box does nothing
      QVERIFY(w->isVisible());
      QTest::keyClick(w, Qt::Key_H);
    };
    QVERIFY(g.state->decisions->ClockManagement(*g.state) == ClockAction::HurryUp);
    // The question asked from inside the step did not lead to another window, otherwise the step
    // would have run twice.
    QCOMPARE(steps, 1);
    QVERIFY(shown != nullptr && !shown->isVisible());
  }

  void ClockTimeoutAsksAboutTheRunDownUnder30Seconds() {
    struct Case {
      int seconds;
      const char* button;
      ClockAction action;
      int questions;
    };
    // The limit lies between 29 and 30 seconds: at 29 the side with the ball is asked first, at 30
    // its timeout is taken at once. Yes turns the choice into RunDownTimeout1.
    const Case cases[] = {
        {29, "Command1", ClockAction::RunDownTimeout1, 1},  // the side with the ball, answered "Yes"
        {30, "Command1", ClockAction::Timeout1, 0},
        {29, "Command2", ClockAction::Timeout2, 0},  // the defence is not asked
    };
    for (const Case& c : cases) {
      GameFixture g;
      g.state->situation.QuarterClock = c.seconds;
      g.step = [&](QWidget* w) { Child<QPushButton>(w, c.button)->click(); };
      QVERIFY(g.state->decisions->ClockManagement(*g.state) == c.action);
      // The count matters as much as the action: a question that was asked and then ignored would
      // still show here.
      QCOMPARE(int(g.messages.History().size()), c.questions);
      if (c.questions > 0)
        QCOMPARE(g.messages.History().front().text, QString("Would you like to run the clock down to 3 seconds?"));
    }
  }

  void ClockSpikeOnFourthDownIsRefused() {
    GameFixture g;
    g.state->situation.Down = 4;
    g.step = [&](QWidget* w) {
      // The refusal gives a message and leaves the window up, so another choice is still needed; C
      // then ends it with no action.
      Child<QPushButton>(w, "SPIKECommand")->click();
      QVERIFY(w->isVisible());
      QTest::keyClick(w, Qt::Key_C);
    };
    QVERIFY(g.state->decisions->ClockManagement(*g.state) == ClockAction::None);
    QCOMPARE(g.messages.History().size(), std::size_t(1));
    QCOMPARE(g.messages.History().front().text, QString("It is 4th Down!"));
    QCOMPARE(g.messages.History().front().title, QString("4th Down!"));
  }

  void TheClientsPenaltyAndClockWindowsShowItsTurn() {
    GameFixture g;
    // The client coaches the visitor (slot 1), which has the ball and decides the penalty.
    g.state->switches.InternetClient = true;
    g.state->switches.ClientSlot = 1;
    g.state->switches.HostSlot = 2;
    g.Flag("Defense Holding");
    g.step = [&](QWidget* w) {
      Settle();
      QVERIFY(static_cast<ui::PenaltyWindow*>(w)->AnswersHere());
      // The window marks whose turn it is with a property on the lamp, so the test reads that
      // rather than its colour.
      QVERIFY(Child<QLabel>(w, "Shape1")->property("green").toBool());
      QVERIFY(test::SaveScreenshot(*w, "REFEREE-client"));
      Child<QPushButton>(w, "ACCEPT")->click();
    };
    g.state->decisions->PenaltyDecision(*g.state);
    QCOMPARE(Recorded(*g.state), std::string("A"));
    // Its offence decides the clock once the host's defence chose nothing.
    g.state->flow.ClockTurnPassed = true;
    // The flag set just before tells the window that the defence has had its turn. Without it the
    // client's offence would still have to wait.
    g.step = [&](QWidget* w) {
      Settle();
      QVERIFY(Child<QLabel>(w, "Shape1")->isVisible());
      QVERIFY(Child<QLabel>(w, "Shape1")->property("green").toBool());
      QVERIFY(test::SaveScreenshot(*w, "CLOCKMANAGEMENT-client"));
      Child<QPushButton>(w, "CANCELCommand")->click();
    };
    QVERIFY(g.state->decisions->ClockManagement(*g.state) == ClockAction::None);
    g.state->flow.ClockTurnPassed = false;
    g.state->switches.InternetClient = false;
  }

  void ClockButtonsOnTheRedLightRecordNothingInANetworkGame() {
    GameFixture g;
    // The host has the ball; the client's defence decides first.
    g.state->switches.InternetHost = true;
    // The defence is coached from the other machine and decides first, so the host starts on the
    // red light.
    g.state->switches.HostSlot = 1;
    g.state->switches.ClientSlot = 2;
    bool refusedWhileGreen = false;
    g.step = [&](QWidget* w) {
      auto* window = static_cast<ui::ClockManagementWindow*>(w);
      QVERIFY(Child<QLabel>(w, "Shape1")->isVisible());
      QVERIFY(!Child<QPushButton>(w, "SLOWCommand")->isEnabled());
      // The click is on the host's own timeout, which would count on its turn. Now it must neither
      // close the window nor record a choice.
      Child<QPushButton>(w, "Command1")->click();
      QVERIFY(w->isVisible());
      QVERIFY(g.state->lastPlay.ClockChoice == ClockAction::None);
      // The client may not call the host's timeout; its "nothing" passes the turn.
      QVERIFY(!window->PeerClockChoice("1"));
      // \"N\" is accepted but does not close the window: it only hands the turn to the offence,
      // here the host.
      QVERIFY(window->PeerClockChoice("N"));
      QVERIFY(w->isVisible());
      // The client has used its turn, so even its own timeout is refused from now on.
      refusedWhileGreen = !window->PeerClockChoice("2");
      Child<QPushButton>(w, "CANCELCommand")->click();
    };
    QVERIFY(g.state->decisions->ClockManagement(*g.state) == ClockAction::None);
    QVERIFY(refusedWhileGreen);
    QCOMPARE(g.state->situation.TimeoutsLeft[1], 3);
  }

  void PaceWindowEditsOnlyTheChosenSide() {
    GameFixture g;
    g.state->flow.OffensePaces[1] = 3;
    // Loading creates the window without showing it. The host shows this same object at each
    // opening below, which is why its later state can be checked through the pointer.
    auto* window = qobject_cast<ui::PaceWindow*>(g.host.Load("PACEFORM"));
    QVERIFY(window != nullptr);
    // The call returns only after the step has closed the window, so the paces can be checked
    // right after it.
    auto open = [&](std::function<void(QWidget*)> step) {
      g.step = std::move(step);
      g.host.Open("PACEFORM", ui::Modality::Modal);
    };
    // Before any pace label was chosen no list changes a pace.
    open([&](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString("Offensive Pace"));
      QCOMPARE(Child<QGroupBox>(w, "Frame1")->title(), QString("Alpha"));
      // The row in the list is the pace itself, counted from 0, so pace 3 selects the fourth
      // entry.
      QCOMPARE(Child<QListWidget>(w, "List1")->currentRow(), 3);
      QCOMPARE(Child<QListWidget>(w, "List1")->item(4)->text(), QString("Very  slow"));
      // The lists do move, but with no side chosen the new rows must not reach the game's paces,
      // as the checks after closing confirm.
      Child<QListWidget>(w, "List1")->setCurrentRow(1);
      Child<QListWidget>(w, "List2")->setCurrentRow(2);
      Child<QPushButton>(w, "CANCELCommand")->click();
    });
    QCOMPARE(g.state->flow.OffensePaces[1], 3);
    QCOMPARE(g.state->flow.OffensePaces[2], 0);
    // The home side chosen: only its frame and its check box.
    g.state->flow.PaceEditSlot = 2;
    open([&](QWidget* w) {
      QVERIFY(!Child<QGroupBox>(w, "Frame1")->isEnabled());
      QVERIFY(Child<QGroupBox>(w, "Frame2")->isEnabled());
      QVERIFY(w->isVisible());
      Child<QListWidget>(w, "List2")->setCurrentRow(2);
      // The row of the disabled side is changed from code, which a disabled frame does not
      // prevent. The handler itself has to refuse it, so pace 1 stays 3.
      Child<QListWidget>(w, "List1")->setCurrentRow(0);
      Child<QCheckBox>(w, "ShowClockCheck2")->setChecked(true);
      QVERIFY(test::SaveScreenshot(*w, "pace_window"));
      QTest::keyClick(w, Qt::Key_Escape);
    });
    QCOMPARE(g.state->flow.OffensePaces[1], 3);
    QCOMPARE(g.state->flow.OffensePaces[2], 2);
    QVERIFY(!g.state->flow.ShowClockFlags[1]);
    QVERIFY(g.state->flow.ShowClockFlags[2]);
    QVERIFY(!window->isVisible());
    // The check boxes keep their state for the next opening.
    open([&](QWidget* w) {
      QVERIFY(Child<QCheckBox>(w, "ShowClockCheck2")->isChecked());
      Child<QPushButton>(w, "CANCELCommand")->click();
    });
    QVERIFY(g.state->flow.ShowClockFlags[2]);
  }

 private:
  // Owned here, while the program holds only a plain pointer to it. Whoever replaces it has to
  // call SetProgramClock again.
  std::unique_ptr<ui::ManualClock> clock_;
};

TOLVANE_GUI_SUITE(TestDecisionWindows)

}  // namespace gui_decision_windows

#include "test_decision_windows.moc"
