// The game window, offscreen, driven as a coach drives it: a whole exhibition game of a
// human coach against the computer called through clicks and keys, from the team window to
// the end of the game; abandoning through the close box; the frames by phase and the
// clicks dropped while a play is animated; buttons and typed codes reaching the engine;
// the play clock on an injected timer. Pictures of the window go to screenshots.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <utility>

#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/game/game_setup.hpp"
#include "core/game/playbox.hpp"
#include "core/narration/narration.hpp"
#include "core/narration/play_by_play.hpp"
#include "core/season/sample_league.hpp"
#include "support/gui_suite.hpp"
#include "support/phase_words.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "support/temp_folder.hpp"
#include "support/window_controls.hpp"
#include "support/offense_words.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "platform/program_module.hpp"
#include "ui/common/sound_player.hpp"
#include "ui/common/waits.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/game/game_setup_windows.hpp"
#include "ui/game/game_teams_window.hpp"
#include "ui/game/game_window.hpp"
#include "ui/game/quick_sub_window.hpp"
#include "ui/season/main_menu_window.hpp"
#include "ui/teams/player_card_window.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_game_window {

using namespace tolvane;

namespace {

template <typename T>
T* Child(QWidget* w, const QString& name) {
  T* child = w->findChild<T*>(name);
  if (child == nullptr) qFatal("no control %s in %s", qPrintable(name), qPrintable(w->objectName()));
  return child;
}

void Click(QWidget* w, const QString& name) { Child<QAbstractButton>(w, name)->click(); }

// The program on a four-team sample league with the set-up windows, the game window and
// a stand-in for the game-over window; modal windows are handed to the test's steps.
struct Program {
  test::TempFolder dir;
  std::unique_ptr<ProgramState> state = test::OpenSampleLeague(dir.path(), 4, 5);
  QWidget owner;
  ui::WindowHost host{&owner};
  std::unique_ptr<ui::MainMenuWindow> menu;
  std::unique_ptr<ui::GameSetupWindows> setup;
  std::map<QString, std::function<void(QWidget*)>> steps;
  std::map<QString, int> openings;
  QMessageBox::StandardButton answer = QMessageBox::Yes;

  Program() {
    SaveSetup(*state);
    menu = std::make_unique<ui::MainMenuWindow>(*state, &host);
    setup = std::make_unique<ui::GameSetupWindows>(*state, host, menu->Messages());
    ui::RegisterGameWindow(host, *state, menu->Messages());
    host.Register("GAMEDONEFORM", [](QWidget* parent) {
      auto* w = new QDialog(parent);
      w->setObjectName("GAMEDONEFORM");
      return w;
    });
    menu->RefreshCommands();
    menu->Messages().SetScript([this](const ui::MessageRequest& r) {
      return r.buttons.testFlag(QMessageBox::Yes) ? answer : QMessageBox::Ok;
    });
    host.SetModalScript([this](QWidget* w) {
      ++openings[w->objectName()];
      auto step = steps.find(w->objectName());
      if (step != steps.end()) step->second(w);
      if (w->isVisible() && w->objectName() == "COINTOSS") w->findChild<QAbstractButton*>("RECEIVECommand")->click();
      // The decisions during a play: the penalty accepted, no challenge, the clock left alone.
      if (w->isVisible() && w->objectName() == "REFEREE") {
        QEventLoop settle;
        QTimer::singleShot(20, &settle, &QEventLoop::quit);
        settle.exec();
        if (w->isVisible()) w->findChild<QAbstractButton*>("ACCEPT")->click();
      }
      if (w->isVisible() && w->objectName() == "FBReplayChallenge") w->findChild<QAbstractButton*>("CancelCommand")->click();
      if (w->isVisible() && w->objectName() == "CLOCKMANAGEMENT") w->findChild<QAbstractButton*>("CANCELCommand")->click();
      if (w->isVisible()) w->close();
    });
  }

  // An exhibition game of a human visitor against the computer, up to the first call; or,
  // with `computers`, of two computer coaches at the regular speed.
  ui::GameWindow* StartGame(bool computers = false) {
    if (!menu->RunStartup()) return nullptr;
    const std::vector<int> teams = SampleTeamNumbers(4);
    steps["GAMETEAMS"] = [teams](QWidget* w) {
      auto* window = static_cast<ui::GameTeamsWindow*>(w);
      for (int side = 0; side < 2; ++side) {
        const int team = teams[side];
        for (int list = 1; list <= kTeamLists; ++list)
          for (int row = 0; row < TeamListRows(0, list); ++row) {
            if (TeamAtRow(0, list, row) != team) continue;
            QListWidget* l = Child<QListWidget>(w, QString("TeamList%1").arg(list));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(row)).center());
            Click(w, side == 0 ? "Command1" : "Command2");
          }
      }
      QVERIFY(window->VisitorChoice() == teams[0] && window->HomeChoice() == teams[1]);
      Click(w, "Command4");
    };
    steps["GAMESETUP"] = [computers](QWidget* w) {
      Click(w, computers ? "VISITORCOMPUTER" : "VISITORHUMAN");
      Click(w, "HOMECOMPUTER");
      if (computers) Click(w, "REGULAROPTION");
      Click(w, "Command2");
    };
    menu->Command("EXHIBITION")->trigger();
    auto* game = qobject_cast<ui::GameWindow*>(host.Find("GAMEFORM"));
    if (game == nullptr) return nullptr;
    for (int i = 0; i < 50 && game->ShownFrame().isEmpty() && !state->switches.GameOver; ++i)
      QCoreApplication::processEvents();
    return game;
  }

  QStringList MessageTexts() const {
    QStringList out;
    for (const ui::MessageRequest& r : menu->Messages().History()) out << r.text;
    return out;
  }
};

// Puts the human coach (slot 1) on the call of `phase` and builds the box. For a
// defence call the computer's offence calls first.
void CallBox(ProgramState& s, const char* phase, int yardsToGoal = 60, int down = 1) {
  const std::string p = phase;
  const bool humanDefends = p == "DEFENSE" || p == "KICKOFF";
  s.situation.OffenseSlot = humanDefends ? 2 : 1;
  s.situation.DefenseSlot = humanDefends ? 1 : 2;
  s.situation.YardsToGoal = yardsToGoal;
  s.situation.Down = down;
  s.situation.YardsToGo = 10;
  s.switches.HurryUpActive = false;
  s.situation.PlayCallMode = p == "DEFENSE" ? PlayPhase::Offense : test::PhaseOf(p);
  SetPlaybox(s);
}

// The sounds the engine asks for, by file name.
struct FakeSoundSink : SoundSink {
  void PlaySoundFile(const std::string& name) override { files.push_back(name); }
  std::vector<std::string> files;
};

// The narration of a play of `count` lines ("line 1", ...) with a tackle on each.
void NarrateLines(ProgramState& s, int count, const std::string& first = "line 1") {
  StartPlayLines(s.narration);
  s.narration.PbpLineCount = count;
  for (int i = 1; i <= count; ++i) {
    s.narration.PlayTextLines[i] = i == 1 ? first : "line " + std::to_string(i);
    s.narration.LineSoundCodes[i] = kSoundTackle;
  }
}

// A run of the offence of `slot` for `yards`, from 70 yards out.
void RunOf(ProgramState& s, int slot, int yards, bool touchdown, int kind = 1) {
  s.situation.OffenseSlot = slot;
  s.situation.DefenseSlot = 3 - slot;
  s.situation.YardsToGoal = 70;
  s.calls.PlayKind = kind;
  s.calls.PlayCall = kind == 1 ? OffenseCall::Dive : OffenseCall::Medium;
  s.calls.BallCarrier = s.teamSlots.OffenseLineups(1, 1, slot);
  s.lastPlay.PlayYards = yards;
  s.lastPlay.TouchdownFlag = touchdown;
  s.lastPlay.FumbleResult = Fumble::None;
  s.lastPlay.PassOutcome = Pass::None;
  s.lastPlay.PenaltyFlagLine = 0;
  ByPlay(s.flow.PlayKindByPlay, s.situation.PlayCount + 1) = kind;  // as the play driver keeps it
}

}  // namespace

class TestGameWindow : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    ui::SetProgramClock(&clock_);
    // These tests drive the engine and the window from one thread, step by step.
    ui::SetGamesOnTheirThread(false);
  }
  void cleanup() {
    ui::SetProgramClock(nullptr);
    ui::SetGamesOnTheirThread(true);
  }

  void HumanCoachPlaysAWholeGameAgainstTheComputer() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    QCOMPARE(game->objectName(), QString("GAMEFORM"));
    QVERIFY(game->isVisible());
    QVERIFY(p.state->switches.GameInProgress);
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-kickoff"));
    ProgramState& s = *p.state;
    QPointer<ui::GameWindow> alive(game);

    int actions = 0, offence = 0, carrier = 1;
    bool midDriveShot = false;
    while (alive && alive->isVisible() && !s.switches.GameOver && actions < 6000) {
      ++actions;
      const QString frame = game->ShownFrame();
      QListWidget* list = game->CallList();
      if (frame == "OffenseFrame") {
        if (!midDriveShot && s.situation.PlayCount > 40 && s.situation.Down == 2) {
          QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-mid-drive"));
          midDriveShot = true;
        }
        if (s.situation.Down == 4) {
          auto* fg = Child<QPushButton>(game, "FgCommand");
          if (fg->isEnabled() && s.situation.YardsToGoal <= 35) Click(game, "FgCommand");
          else Click(game, "PuntCommand");
          continue;
        }
        switch (offence++ % 6) {
          case 0: Click(game, "OffCommand1"); carrier = 1; break;                  // dive
          case 1: QTest::keyClicks(list, "21"); carrier = 1; break;                // sweep left
          case 2: Click(game, "QuickCommand3"); carrier = 3; break;                // short pass
          case 3: QTest::keyClicks(list, "45"); carrier = 4; break;                // medium straight
          case 4: Click(game, "OffenseComputerCommand"); break;                    // the computer calls
          default: Click(game, "OffCommand13"); carrier = 3; break;                // short cross
        }
      } else if (frame == "OffPlayerFrame") {
        Click(game, QString("OffPlayerCommand%1").arg(carrier));
      } else if (frame == "DefenseFrame") {
        switch (actions % 4) {
          case 0: QTest::keyClicks(list, "1"); break;
          case 1: Click(game, "DefCommand1"); break;
          case 2: Click(game, "DefCommand2"); break;  // basic + key: the keyed player next
          default: Click(game, "DefenseComputerCommand"); break;
        }
      } else if (frame == "DefPlayerFrame") {
        Click(game, "KeyDoubleCommand7");
      } else if (frame == "SpecialTeamsFrame") {
        Click(game, "SpecialCommand1");
      } else if (frame == "SpecialOffenseFrame") {
        Click(game, "CancellSpecialCommand");
      } else {
        QFAIL(qPrintable("no call frame in phase " +
                         QString::fromStdString(std::string(PlayPhaseWord(s.situation.PlayCallMode)))));
      }
    }
    QVERIFY2(s.switches.GameOver, qPrintable(QString("game not over after %1 actions").arg(actions)));
    QVERIFY(midDriveShot);
    QCOMPARE(p.openings["GAMEDONEFORM"], 1);  // the end of the game ran once
    QVERIFY(s.switches.GameDoneProcessed);
    QVERIFY(alive);
    QVERIFY(!game->isVisible());
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-end"));
    QCOMPARE(RecordedStepFailures(), 0L);
    // Nothing more happens on a later activation.
    game->Form_Activate();
    QCOMPARE(p.openings["GAMEDONEFORM"], 1);
  }

  void ComputerGameAtTheRegularSpeedRunsToItsEndInsideTheWindow() {
    Program p;
    ui::GameWindow* game = p.StartGame(true);
    QVERIFY(game != nullptr);
    QVERIFY(p.state->switches.GameOver);
    QVERIFY(!game->isVisible());
    QCOMPARE(p.openings["GAMEDONEFORM"], 1);
    QVERIFY(game->ShownFrame().isEmpty());  // no call box was ever needed
  }

  // With the whole-field view and the video on, every play of a computer game is replayed
  // (a pause per sub-step at the video speed) and the game still runs to its end.
  void ComputerGameIsReplayedOnTheWholeField() {
    Program p;
    p.state->setup.Settings.FieldView = 1;
    p.state->setup.Settings.ShowVideo = 1;
    p.state->setup.Settings.VideoSpeed = 1;
    SaveSetup(*p.state);
    ui::GameWindow* game = p.StartGame(true);
    QVERIFY(game != nullptr);
    QVERIFY(p.state->switches.GameOver);
    const auto& pauses = clock_.Pauses();
    QVERIFY(std::count(pauses.begin(), pauses.end(), ui::Milliseconds(5)) > 1000);
  }

  // Clicks and typed codes that arrive while a play is replayed do nothing.
  void ClicksAndKeysDuringAReplayAreDropped() {
    Program p;
    p.state->setup.Settings.FieldView = 1;
    SaveSetup(*p.state);
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    CallBox(s, "OFFENSE");
    QCOMPARE(game->ShownFrame(), QString("OffenseFrame"));
    struct ClickingClock : ui::ManualClock {
      std::function<void()> during;
      void Pause(ui::Milliseconds length) override {
        if (during) std::exchange(during, {})();
        ManualClock::Pause(length);
      }
    } clock;
    bool animating = false;
    clock.during = [&] {
      animating = game->PlayAnimating();
      Click(game, "OffCommand1");
      Click(game, "QuickCommand1");
      QTest::keyClicks(game->CallList(), "11");
    };
    s.calls.PlayKind = 1;
    s.calls.PlayCall = OffenseCall::Dive;
    s.calls.BallCarrier = s.teamSlots.OffenseLineups(1, 1, 1);
    s.lastPlay.PlayYards = 3;
    s.lastPlay.FumbleResult = Fumble::None;
    s.setup.Settings.VideoSpeed = 1;
    ui::SetProgramClock(&clock);
    game->AnimatePlay(s);
    ui::SetProgramClock(&clock_);
    QVERIFY(animating);
    QVERIFY(clock.Pauses().size() > 20);
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::Offense);
    QCOMPARE(game->ShownFrame(), QString("OffenseFrame"));
    QVERIFY(!game->PlayAnimating());
    Click(game, "OffCommand1");
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::OffensePlayer);
  }

  // The panel's 25 labels: a long play's last line on label 25, the summary on 24, the flag
  // beside its line; the paging buttons show stored plays, clamped, silently.
  void PlayByPlayPanelShowsLinesAndPagesThroughTheFilm() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    FakeSoundSink sink;
    s.sounds = &sink;
    s.setup.Settings.SoundEffects = 1;
    const int before = s.situation.PlayCount;
    RunOf(s, 1, 4, false);
    NarrateLines(s, 5, "the first play");
    ShowPlayByPlay(s);
    RunOf(s, 1, 4, false);
    s.calls.DefenseCall = DefensivePlay::Basic;
    s.situation.DefenseLineupNumber = 3;
    s.lastPlay.PenaltyFlagLine = 3;
    NarrateLines(s, 27, "the long play");
    ShowPlayByPlay(s);
    QCOMPARE(s.situation.PlayCount, before + 2);
    QCOMPARE(static_cast<int>(sink.files.size()), 5 + 27);

    auto label = [&](int l) { return Child<QLabel>(game, QString("PBPlabel%1").arg(l)); };
    QCOMPARE(label(1)->text(), QString("the long play"));
    QCOMPARE(label(23)->text(), QString("line 23"));
    QVERIFY(label(24)->text().startsWith("Nickel 'BASIC'"));
    QCOMPARE(label(25)->text(), QString("line 27"));
    QCOMPARE(label(25)->textFormat(), Qt::PlainText);
    auto* flag = Child<QLabel>(game, "FlagLabel");
    QVERIFY(flag->isVisible());
    QCOMPARE(flag->y(), label(3)->y());
    QVERIFY(flag->x() > label(3)->x());
    QVERIFY(Child<QPushButton>(game, "NextCommand")->isVisible());
    QVERIFY(!game->PlayAnimating());
    // The odds of the run beside the field, with what it came to.
    QVERIFY(Child<QWidget>(game, "AnalysisPicture1")->isVisible());
    QCOMPARE(game->AnalysisText(0, 0), QString("Average Gain"));
    QCOMPARE(game->AnalysisText(6, 0), QString("Result"));
    QCOMPARE(game->AnalysisText(6, 1), QString("   4"));
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-pbp-long-play"));

    const std::string possession = std::to_string(s.situation.OffenseSlot) + std::to_string(s.situation.DefenseSlot);
    Click(game, "PreviousCommand");
    QCOMPARE(Child<QLabel>(game, "PBPheaderLabel")->text(), QString("Replay"));
    QCOMPARE(label(1)->text(), QString("the first play"));
    QCOMPARE(label(5)->text(), QString("line 5"));
    QVERIFY(!flag->isVisible());
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-pbp-replay"));
    for (int i = 0; i < before + 3; ++i) Click(game, "PreviousCommand");
    QCOMPARE(s.narration.PbpShownPlay, 1);
    for (int i = 0; i < before + 3; ++i) Click(game, "NextCommand");
    QCOMPARE(s.narration.PbpShownPlay, before + 2);
    QCOMPARE(label(1)->text(), QString("the long play"));
    QCOMPARE(s.situation.PlayCount, before + 2);
    QCOMPARE(static_cast<int>(sink.files.size()), 5 + 27);
    QCOMPARE(std::to_string(s.situation.OffenseSlot) + std::to_string(s.situation.DefenseSlot), possession);
    s.sounds = &s.silentSounds;
  }

  // On the whole field the replay plays the frames' sounds and closes with the whistle or
  // the crowd through the program's sound sink; the lines after it play nothing again.
  void ReplaySoundsAndTheClosingCrowdGoToTheSoundSink() {
    Program p;
    p.state->setup.Settings.FieldView = 1;
    SaveSetup(*p.state);
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    FakeSoundSink sink;
    s.sounds = &sink;
    s.setup.Settings.ShowVideo = 1;
    s.setup.Settings.VideoSpeed = 0;
    s.setup.Settings.SoundEffects = 1;
    s.setup.Settings.WhistleSound = 1;
    auto whistles = [&] {
      return std::count_if(sink.files.begin(), sink.files.end(),
                           [](const std::string& f) { return f.rfind("QVF Referee Whistle ", 0) == 0; });
    };
    auto cheers = [&] {
      return std::count_if(sink.files.begin(), sink.files.end(),
                           [](const std::string& f) { return f.rfind("QVF cheer ", 0) == 0; });
    };

    // A visitor touchdown: the whistle ends the replay, no cheer.
    RunOf(s, 1, 70, true);
    NarrateLines(s, 4);
    ShowPlayByPlay(s);
    QVERIFY(sink.files.size() >= 2);
    QVERIFY(sink.files.back().rfind("QVF Referee Whistle ", 0) == 0);
    QCOMPARE(cheers(), 0);

    // A long home touchdown run: the big cheer after the replay and on the last line.
    sink.files.clear();
    RunOf(s, 2, 70, true);
    NarrateLines(s, 4);
    ShowPlayByPlay(s);
    QCOMPARE(whistles(), 0);
    QCOMPARE(std::count(sink.files.begin(), sink.files.end(), std::string("QVF cheer 5.wav")), 2L);
    QCOMPARE(sink.files.back(), std::string("QVF cheer 5.wav"));

    // A home kickoff return for a touchdown and a home try kick: nobody cheers.
    for (int kind : {5, 6}) {
      sink.files.clear();
      RunOf(s, 2, 90, kind == 5, kind);
      s.situation.PlayCallMode = kind == 6 ? PlayPhase::ExtraPoint : PlayPhase::Kickoff;
      NarrateLines(s, 3);
      ShowPlayByPlay(s);
      QCOMPARE(cheers(), 0);
    }
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-pbp-after-replay"));
    s.sounds = &s.silentSounds;
  }

  // The desktop program's player: only bare names of files in the program folder, and a
  // machine without an audio output plays nothing and fails nothing.
  void SoundPlayerPlaysOnlyFilesOfTheProgramFolder() {
    test::TempFolder dir;
    QVERIFY(ui::InstallShippedMedia(dir.path()).isEmpty());
    ui::SoundPlayer player(dir.path());
    player.PlaySoundFile("QVF tackle 1.wav");
    player.PlaySoundFile("qvf CHEER 5.wav");  // found without regard to case
    const int playable = player.AudioAvailable() ? 2 : 0;
    QCOMPARE(player.Started(), playable);
    for (const char* refused : {"QVF tackle 9.wav", "../QVF tackle 1.wav", "", "TeamLogos/QVFGrassfield.JPG"})
      player.PlaySoundFile(refused);
    QCOMPARE(player.Started(), playable);
    QCOMPARE(player.Skipped(), 6 - playable);
  }

  // Without its sound module the program plays nothing, says so once, and goes on.
  void SoundPlayerTellsOnceThatItsModuleIsMissing() {
    test::TempFolder dir;
    QVERIFY(ui::InstallShippedMedia(dir.path()).isEmpty());
    const std::filesystem::path modules = ProgramModuleFolder();
    SetProgramModuleFolder(dir.path());
    std::vector<std::string> told;
    ui::SoundPlayer player(dir.path(), [&told](const std::string& problem) { told.push_back(problem); });
    player.PlaySoundFile("QVF tackle 1.wav");
    player.PlaySoundFile("QVF tackle 1.wav");
    SetProgramModuleFolder(modules);
    QCOMPARE(told.size(), std::size_t{1});
    QVERIFY2(told[0].find("libtolvane_sound.so") != std::string::npos, told[0].c_str());
    QCOMPARE(player.Started(), 0);
    QCOMPARE(player.Skipped(), 2);
  }

  void ClosingAsksAndAbandonsWithoutTheEndOfGame() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    QPointer<ui::GameWindow> alive(game);
    const PlayPhase phase = p.state->situation.PlayCallMode;
    p.answer = QMessageBox::No;
    game->close();
    QVERIFY(game->isVisible());
    QCOMPARE(p.state->situation.PlayCallMode, phase);
    QCOMPARE(p.MessageTexts().last(), QString("Are you sure?"));
    QCOMPARE(p.menu->Messages().History().back().title, QString("End The Game In Progress?"));
    p.answer = QMessageBox::Yes;
    game->close();
    QTRY_VERIFY(alive.isNull());  // the next game starts with a new window
    QCOMPARE(p.openings["GAMEDONEFORM"], 0);
    QVERIFY(!p.state->switches.GameInProgress);
    QVERIFY(!p.state->switches.GameDoneProcessed);
    QVERIFY(!p.state->switches.RefreshNews);  // the main menu heard the end and rebuilt its panels
    QCOMPARE(p.state->display, static_cast<GameDisplay*>(&p.state->silentDisplay));
    p.menu->Form_Activate();
    QVERIFY(p.menu->Command("EXHIBITION")->isEnabled());
  }

  // The side tabs with the teams' logos and the coverage grid; a page chosen is kept in the
  // preferences file; the field's marker style follows the preferences closed in the game.
  void SideTabsAndMarkerStyle() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    auto* visitor = Child<QTabWidget>(game, "LineupTab1");
    auto* home = Child<QTabWidget>(game, "LineupTab2");
    QCOMPARE(visitor->tabText(0), ui::FromFileText(Trim(s.teamSlots.SlotTeams[1].Abbreviation)));
    QCOMPARE(home->tabText(0), ui::FromFileText(Trim(s.teamSlots.SlotTeams[2].Abbreviation)));
    QVERIFY(Child<QWidget>(game, "CoverGrid")->isVisible());
    for (int member = 1; member <= 4; ++member)
      QVERIFY(!Child<QLabel>(game, QString("SmallLogoImage%1").arg(member))->pixmap().isNull());
    QCOMPARE(Child<QLabel>(game, "SmallLogoImage3")->pixmap().toImage(),
             Child<QLabel>(game, "SmallLogoImage1")->pixmap().toImage());

    QTest::mouseClick(home->tabBar(), Qt::LeftButton, {}, home->tabBar()->tabRect(1).center());
    QCOMPARE(home->currentIndex(), 1);
    QCOMPARE(int(s.setup.Settings.LineupTabs[2]), 1);
    League reread;
    reread.setup.ProgramFolder = s.setup.ProgramFolder;
    LoadSetup(reread);
    QCOMPARE(int(reread.setup.Settings.LineupTabs[2]), 1);
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-side-tabs"));
    CallBox(s, "OFFENSE");
    QCOMPARE(home->currentIndex(), 1);  // every display turns to the kept page

    auto* view = game->findChild<ui::VerticalFieldView*>("VerticalField");
    QVERIFY(view != nullptr);
    QCOMPARE(view->MarkerStyle(), display::MarkerStyleOf(s.setup.Settings));
    p.steps["GAMESETUP"] = [](QWidget* w) {
      // As a pick in the list does: the new entry, then the list's activation.
      for (const auto& [name, index] : {std::pair{"PlayerLabelBorderList", 1}, std::pair{"FontList", 10}}) {
        auto* list = Child<QComboBox>(w, name);
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
      }
      Child<QCheckBox>(w, "PlayerFontBoldCheck")->setChecked(true);
      Click(w, "Command2");
    };
    const int openings = p.openings["GAMESETUP"];
    game->SetupCommand();
    QCOMPARE(p.openings["GAMESETUP"], openings + 1);
    QCOMPARE(view->MarkerStyle(), (display::MarkerStyle{display::MarkerBorder::Rounded, true, 11}));
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-rounded-markers"));
  }

  void EachPhaseShowsOneFrameAndBusyClicksAreDropped() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    const std::pair<const char*, const char*> frames[] = {
        {"OFFENSE", "OffenseFrame"},       {"DEFENSE", "DefenseFrame"}, {"KICKOFF", "SpecialTeamsFrame"},
        {"PUNT", "SpecialTeamsFrame"},     {"FIELDGOAL", "SpecialTeamsFrame"},
        {"EXTRAPOINT", "SpecialTeamsFrame"}, {"EXTRAPOINTOFFENSE", "OffenseFrame"},
    };
    for (const auto& [phase, frame] : frames) {
      CallBox(s, phase);
      QCOMPARE(game->ShownFrame(), QString(frame));
      int shown = 0;
      for (const char* f : {"OffenseFrame", "SpecialOffenseFrame", "OffPlayerFrame", "DefenseFrame", "DefPlayerFrame",
                            "SpecialTeamsFrame"})
        shown += Child<QWidget>(game, f)->isVisible() ? 1 : 0;
      QCOMPARE(shown, 1);
    }
    // Special-teams buttons take their captions from the call list; the rest are hidden.
    CallBox(s, "PUNT");
    QCOMPARE(Child<QPushButton>(game, "SpecialCommand2")->text(), QString(" 2 Punt Sideline"));
    QVERIFY(Child<QPushButton>(game, "SpecialCommand5")->isVisible());
    QVERIFY(!Child<QPushButton>(game, "SpecialCommand6")->isVisible());
    CallBox(s, "KICKOFF");
    QCOMPARE(Child<QPushButton>(game, "SpecialCommand4")->text(), QString(" 4 Kick Onside"));
    QVERIFY(!Child<QPushButton>(game, "SpecialCommand5")->isVisible());
    QCOMPARE(game->CallList()->count(), 4);
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-kickoff-box"));

    // The ball-carrier step and back.
    CallBox(s, "OFFENSE");
    Click(game, "OffCommand1");
    QCOMPARE(game->ShownFrame(), QString("OffPlayerFrame"));
    QCOMPARE(Child<QPushButton>(game, "OffPlayerCommand1")->text(), game->CallList()->item(0)->text());
    Click(game, "CancelOffPlayer");
    QCOMPARE(game->ShownFrame(), QString("OffenseFrame"));
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::Offense);
    Click(game, "TrickCommand");
    QCOMPARE(game->ShownFrame(), QString("SpecialOffenseFrame"));
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-special-plays"));
    Click(game, "SpecialOffenseCommand1");  // the fade outside the 20 is refused
    QCOMPARE(p.MessageTexts().last(), QString("You must be inside the 20 for the fade!"));
    QCOMPARE(game->ShownFrame(), QString("OffenseFrame"));

    // While a play is animated clicks and keys are dropped.
    game->SetPlayAnimating(true);
    Click(game, "OffCommand1");
    Click(game, "QuickCommand1");
    QTest::keyClicks(game->CallList(), "11");
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::Offense);
    game->SetPlayAnimating(false);
    Click(game, "OffCommand1");
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::OffensePlayer);

    // A defence call that needs a keyed player opens that step; back clears it.
    CallBox(s, "DEFENSE");
    Click(game, "DefCommand3");
    QCOMPARE(game->ShownFrame(), QString("DefPlayerFrame"));
    QCOMPARE(s.calls.CoverageType, Coverage::Man);
    QVERIFY(Child<QRadioButton>(game, "Option2")->isVisible());
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-keyed-player"));
    Click(game, "BackToDefenseCommand");
    QCOMPARE(game->ShownFrame(), QString("DefenseFrame"));
  }

  void TheTurnLightIsGreenOnTheMachineThatMakesTheCall() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    auto* light = Child<QLabel>(game, "MessageShape");
    CallBox(s, "OFFENSE");
    QVERIFY(light->property("green").toBool());  // no network game: always green
    // The client of a network game coaches the home team; slot 2 kicks off.
    GameSwitches& w = s.switches;
    w.InternetClient = true;
    w.ClientSlot = 2;
    w.HostSlot = 1;
    s.situation.OffenseSlot = 1;
    s.situation.DefenseSlot = 2;
    s.situation.PlayCallMode = PlayPhase::Kickoff;
    game->SetFbPlayCallingBox(s);
    QVERIFY(light->property("green").toBool());
    QVERIFY(s.flow.MyTurnToCall);
    QVERIFY(Child<QWidget>(game, "MainPbpPicture")->property("turnGreen").toBool());
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-client-light-green"));
    s.situation.PlayCallMode = PlayPhase::KickReturn;
    game->SetFbPlayCallingBox(s);
    QVERIFY(!light->property("green").toBool());
    QVERIFY(!s.flow.MyTurnToCall);
    QVERIFY(!Child<QWidget>(game, "MainPbpPicture")->property("turnGreen").toBool());
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-client-light-red"));
    w.InternetClient = false;
    w.ClientSlot = 0;
    w.HostSlot = 0;
    CallBox(s, "OFFENSE");
    QVERIFY(light->property("green").toBool());
  }

  void ButtonsAndCodesReachTheEngine() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    struct ButtonCase {
      const char* button;
      int choice;
      const char* call;
      const char* route;
    };
    const ButtonCase buttons[] = {
        {"OffCommand1", 2, "DIVE", ""},           {"OffCommand7", 9, "SWEEP", ""},
        {"OffCommand25", 29, "MEDIUM", "ISOLATE"}, {"OffCommand26", 31, "LONG", "CROSS"},
        {"OffCommand32", 37, "BOMB", "FLY"},      {"QuickCommand5", 30, "LONG", nullptr},
        {"QuickCommand1", 1, nullptr, nullptr},   {"SpecialOffenseCommand4", 41, "ENDAROUND", ""},
    };
    for (const ButtonCase& b : buttons) {
      CallBox(s, "OFFENSE");
      Click(game, b.button);
      QCOMPARE(s.situation.PlayChoice, b.choice);
      if (b.call != nullptr) QCOMPARE(s.calls.PlayCall, test::CallOf(b.call));
      if (b.route != nullptr) QCOMPARE(s.calls.PassRoute, test::RouteOf(b.route));
      QCOMPARE(s.situation.PlayCallMode, PlayPhase::OffensePlayer);
    }

    struct KeyCase {
      const char* phase;
      const char* keys;
      int choice;  // PlayChoice afterwards, 0: no call made
      const char* phaseAfter;  // nullptr: not checked
    };
    const KeyCase keys[] = {
        {"OFFENSE", "21", 9, "OFFPLAYER"},  {"OFFENSE", "10", 1, "OFFPLAYER"}, {"OFFENSE", "27", 15, "OFFPLAYER"},
        {"OFFENSE", "30", 15, "OFFPLAYER"}, {"OFFENSE", "48", 38, "OFFENSE"},  // the fade is refused outside the 20
        {"OFFENSE", "65", 41, "OFFPLAYER"}, {"OFFENSE", "70", 41, "OFFPLAYER"}, {"OFFENSE", "88", 0, "PUNT"},
        {"OFFENSE", "X", 0, "OFFENSE"},     {"KICKOFF", "7", 0, "KICKOFF"},
        {"KICKOFF", "3", 3, nullptr},       // kicked: the computer plays on
        {"OFFENSE", "2", 0, "OFFENSE"},     // waits for its second key
    };
    for (const KeyCase& k : keys) {
      CallBox(s, k.phase);
      s.situation.PlayChoice = 0;
      QTest::keyClicks(game->CallList(), k.keys);
      QVERIFY2(s.situation.PlayChoice == k.choice, k.keys);
      if (k.phaseAfter != nullptr) QVERIFY2(s.situation.PlayCallMode == test::PhaseOf(k.phaseAfter), k.keys);
    }
    // The "2" still pending does not outlive the call made meanwhile.
    CallBox(s, "OFFENSE");
    Click(game, "OffCommand1");
    Click(game, "CancelOffPlayer");
    QTest::keyClicks(game->CallList(), "12");
    QCOMPARE(s.calls.PlayCall, OffenseCall::Draw);

    // "P3" selects the third platoon, refused during a hurry-up; later codes still work.
    CallBox(s, "OFFENSE");
    QTest::keyClicks(game->CallList(), "P3");
    QCOMPARE(s.situation.OffenseLineupNumber, 3);
    s.switches.HurryUpActive = true;
    QTest::keyClicks(game->CallList(), "P1");
    QCOMPARE(p.MessageTexts().last(), QString("Invalid choice!"));
    QCOMPARE(s.situation.OffenseLineupNumber, 3);
    QTest::keyClicks(game->CallList(), "11");
    QCOMPARE(s.calls.PlayCall, OffenseCall::Dive);

    // "99" and the button check the kicker's range: 50 yards is out of reach.
    const int kicker = s.teamSlots.FieldGoalKickers[1];
    s.teamSlots.PlayerStats(StatKind::RealLife, 1, kicker).FieldGoalLong = 40;
    const QString refusal =
        ui::FromFileText(TrimRight(s.teamSlots.PlayerLastNames(1, kicker))) + " is out of range - maximum of 49 yards.";
    CallBox(s, "OFFENSE", 33, 4);
    QCOMPARE(Child<QPushButton>(game, "FgCommand")->text(), QString("FG (49 max)"));
    QVERIFY(!Child<QPushButton>(game, "FgCommand")->isEnabled());
    QTest::keyClicks(game->CallList(), "99");
    QCOMPARE(p.MessageTexts().last(), refusal);
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::Offense);
    QTest::keyClicks(game->CallList(), "12");
    QCOMPARE(s.calls.PlayCall, OffenseCall::Draw);
    CallBox(s, "OFFENSE", 32, 4);  // 49 yards
    QVERIFY(Child<QPushButton>(game, "FgCommand")->isEnabled());
    QTest::keyClicks(game->CallList(), "99");
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::FieldGoal);
    QCOMPARE(game->ShownFrame(), QString("SpecialTeamsFrame"));

    // Before 1974 the posts stood on the goal line: from the 40 a 47-yard try.
    s.rules.RulesYear = 1973;
    CallBox(s, "OFFENSE", 40, 4);
    QCOMPARE(Child<QPushButton>(game, "FgCommand")->text(), QString("Field Goal"));
    s.rules.RulesYear = 2000;

    // Timeouts: from the label, then none left.
    CallBox(s, "OFFENSE");
    s.situation.TimeoutsLeft[1] = 1;
    QTest::mouseClick(Child<QLabel>(game, "TimeoutLabel1"), Qt::LeftButton);
    QCOMPARE(s.situation.TimeoutsLeft[1], 0);
    QTest::keyClicks(game->CallList(), "T");
    QVERIFY(p.MessageTexts().last().startsWith("No timeouts remaining for "));
  }

  void PlayClockCountsOnItsTimerAndAnswersForTheSide() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    game->PlayClockTimer()->stop();  // the test ticks it
    s.setup.Settings.UsePlayClock = 1;
    s.setup.Settings.OffensePlayClock = 5;   // 10 seconds
    s.setup.Settings.DefensePlayClock = 0;   // 5 seconds
    auto* label = Child<QLabel>(game, "PlayClockLabel");
    CallBox(s, "OFFENSE");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), QString(":10"));
    game->Timer1_Timer();
    QCOMPARE(label->text(), QString(":09"));
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-play-clock"));

    // The clock stands while a decision window is open or the call list is hidden.
    p.host.Register("TESTDECISION", [](QWidget* parent) {
      auto* w = new QDialog(parent);
      w->setObjectName("TESTDECISION");
      return w;
    });
    p.steps["TESTDECISION"] = [game](QWidget*) { game->Timer1_Timer(); };
    p.host.Open("TESTDECISION", ui::Modality::Modal);
    QCOMPARE(label->text(), QString(":09"));
    game->ShowCallList(false);
    game->Timer1_Timer();
    game->ShowCallList(true);
    QCOMPARE(label->text(), QString(":09"));
    // "Pause Clock" stops it until the next box.
    game->PauseClockCommand();
    game->Timer1_Timer();
    QCOMPARE(s.flow.PlayClockSeconds, 9);

    // Expiry on offence: a delay of game, then the next box. The game's own draws are fixed,
    // so that no forced timeout comes before the flag (the league's generator only seeds a
    // game at its start; the plays draw from the game's).
    s.rng.Seed(1);
    s.flow.PlayClockSeconds = 999;
    CallBox(s, "OFFENSE");
    for (int i = 0; i < 10; ++i) game->Timer1_Timer();
    QCOMPARE(s.situation.YardsToGoal, 65);  // five yards back, no snap
    QCOMPARE(s.situation.Down, 1);
    QCOMPARE(s.situation.PlayCallMode, PlayPhase::Offense);
    QCOMPARE(label->text(), QString(":10"));

    // Expiry on defence: the basic defence is called and the play runs. The game's draws are
    // fixed, so that the snap is not cut short by a forced timeout or a flag before it.
    s.rng.Seed(2);
    CallBox(s, "DEFENSE");
    QCOMPARE(label->text(), QString(":05"));
    const int before = s.situation.PlayCount;
    for (int i = 0; i < 5; ++i) game->Timer1_Timer();
    QCOMPARE(s.situation.PlayCount, before + 1);
  }

  // ---- The coach's controls ----

  void TypedPlatoonAndOptionBoxesOnOffence() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 600;
    CallBox(s, "OFFENSE");
    QCOMPARE(game->ShownFrame(), QString("OffenseFrame"));
    auto* platoons = Child<QComboBox>(game, "OffensePlatoonList");
    QTest::keyClicks(game->CallList(), "P3");
    QCOMPARE(s.situation.OffenseLineupNumber, 3);
    QCOMPARE(platoons->currentIndex(), 2);
    QCOMPARE(platoons->currentText(), QString("P3-Basic 3"));
    Q_EMIT platoons->activated(5);
    QCOMPARE(s.situation.OffenseLineupNumber, 6);

    // The play fake and the run counter clear each other; heading out and staying in too.
    auto* fake = Child<QCheckBox>(game, "PlayFakeCheck");
    auto* counter = Child<QCheckBox>(game, "CounterCheck");
    QCOMPARE(fake->text(), QString("02 Play Action"));
    fake->click();
    QVERIFY(s.calls.PlayFakeOption);
    counter->click();
    QVERIFY(s.calls.RunCounterOption);
    QVERIFY(!s.calls.PlayFakeOption);
    QVERIFY(!fake->isChecked());
    Child<QCheckBox>(game, "HeadOBCheck")->click();
    Child<QCheckBox>(game, "StayInBoundsCheck")->click();
    QVERIFY(s.calls.StayInBoundsOption && !s.calls.HeadOutOfBoundsOption);
    QVERIFY(!Child<QCheckBox>(game, "HeadOBCheck")->isChecked());
    // A typed option shows on its box.
    QTest::keyClicks(game->CallList(), "01");
    QVERIFY(s.calls.MotionOption);
    QVERIFY(Child<QCheckBox>(game, "MotionCheck")->isChecked());
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-offense-options"));
  }

  void DefensivePlatoonBlitzAndCoverageControls() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 600;
    CallBox(s, "DEFENSE");
    QCOMPARE(game->ShownFrame(), QString("DefenseFrame"));
    Q_EMIT Child<QComboBox>(game, "DefensePlatoonList")->activated(2);
    QCOMPARE(s.situation.DefenseLineupNumber, 3);
    QVERIFY(Child<QPushButton>(game, "DefCommand8")->text().startsWith("8 Basic - Blitz "));
    QCOMPARE(Child<QPushButton>(game, "DefCommand10")->text(), QString("045 Pass - Tight"));
    // A blitz box (hidden behind the list) toggles the candidate, as the list does, by what
    // the checks hold; the list shows each candidate's check.
    auto* box = Child<QCheckBox>(game, "BlitzCheck1");
    QVERIFY(!box->isVisibleTo(game));
    box->click();
    QCOMPARE(s.flow.BlitzCandidateChecks[1], 1);
    QCOMPARE(s.calls.BlitzerCount, 1);
    auto* list = Child<QListWidget>(game, "BlitzList");
    QCOMPARE(list->item(0)->checkState(), Qt::Checked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    QCOMPARE(s.flow.BlitzCandidateChecks[1], 0);
    QCOMPARE(s.calls.BlitzerCount, 0);
    QVERIFY(!box->isChecked());
    QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
    // Coverage and depth by their option buttons.
    Child<QRadioButton>(game, "CoverageOption2")->click();
    QCOMPARE(s.calls.CoverageType, Coverage::Man);
    Child<QRadioButton>(game, "DepthOption2")->click();
    QCOMPARE(s.calls.CoverageDepth, CoverDepth::Tight);
    QVERIFY(test::SaveScreenshot(*game, "GAMEFORM-defense-options"));
    QCOMPARE(test::UnnamedOrRichControl(*game), QString());
  }

  void QuickSubstitutionFromAPlayersMarker() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 600;
    CallBox(s, "OFFENSE");
    const int lineup = s.situation.OffenseLineupNumber;
    const int holder = s.teamSlots.OffenseLineups(lineup, 6, 1);
    int chosen = 0;
    p.steps["QUICKSUB"] = [&](QWidget* w) {
      auto* list = Child<QListWidget>(w, "List1");
      QVERIFY(list->count() >= 1);
      int holderRow = -1, otherRow = -1;
      for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text().endsWith(" *")) holderRow = row;
        else if (otherRow < 0) otherRow = row;
      }
      QVERIFY(holderRow >= 0);
      QVERIFY(w->windowTitle().startsWith("Quick sub for "));
      QVERIFY(test::SaveScreenshot(*w, "QUICKSUB"));
      QCOMPARE(test::UnnamedOrRichControl(*w), QString());
      if (otherRow >= 0) {
        Q_EMIT list->itemDoubleClicked(list->item(otherRow));
        chosen = static_cast<ui::QuickSubWindow*>(w)->Holder();
      }
      Click(w, "Command1");
    };
    auto* field = Child<ui::VerticalFieldView>(game, "VerticalField");
    QTest::mouseClick(field, Qt::LeftButton, {}, field->MarkerCentre(true, 6).toPoint());
    QCOMPARE(p.openings["QUICKSUB"], 1);
    QVERIFY(chosen != 0 && chosen != holder);
    QCOMPARE(int(s.teamSlots.OffenseLineups(lineup, 6, 1)), chosen);
    QCOMPARE(int(s.teamSlots.OffenseLineupSlots(lineup, 1, chosen)), 6);
    QCOMPARE(int(s.teamSlots.OffenseLineupSlots(lineup, 1, holder)), 0);
    // The computer's side cannot be changed.
    QTest::mouseClick(field, Qt::LeftButton, {}, field->MarkerCentre(false, 1).toPoint());
    QCOMPARE(p.openings["QUICKSUB"], 1);
    QCOMPARE(p.MessageTexts().last(), QString("You can only change your team!"));

    // On defence the play clock counts on behind the window and closes it below 5 seconds.
    game->PlayClockTimer()->stop();  // the test ticks it
    s.setup.Settings.UsePlayClock = 1;
    s.setup.Settings.DefensePlayClock = 1;  // 6 seconds
    CallBox(s, "DEFENSE");
    bool closedByClock = false;
    p.steps["QUICKSUB"] = [&](QWidget* w) {
      QVERIFY(Child<QListWidget>(w, "List1")->count() >= 1);
      game->Timer1_Timer();
      QVERIFY(w->isVisible());
      game->Timer1_Timer();
      closedByClock = !w->isVisible();
    };
    field->Refresh(s);
    QTest::mouseClick(field, Qt::LeftButton, {}, field->MarkerCentre(false, 10).toPoint());
    QCOMPARE(p.openings["QUICKSUB"], 2);
    QVERIFY(closedByClock);
    QCOMPARE(s.flow.PlayClockSeconds, 4);
    QCOMPARE(game->ShownFrame(), QString("DefenseFrame"));
    QVERIFY(Child<QPushButton>(game, "DefCommand8")->text().startsWith("8 Basic - Blitz "));
  }

  void PlayerCardFromALineupGridBesideTheGame() {
    Program p;
    ui::RegisterPlayerCardWindows(p.host, *p.state);
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    CallBox(s, "OFFENSE");
    const int player = s.teamSlots.OffenseLineups(s.situation.OffenseLineupNumber, 6, 1);
    auto* grid = Child<QTableWidget>(game, "LineupGrid1");
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(5, 1)).center());
    auto* card = qobject_cast<ui::PlayerCardWindow*>(p.host.Find("PLAYERFORM"));
    QVERIFY(card != nullptr);
    QVERIFY(card->isVisible());
    QVERIFY(!card->isModal());
    QCOMPARE(card->Slot(), 1);
    QCOMPARE(card->Player(), player);
    QCOMPARE(card->StatGrid(3)->rowCount(), 4);  // "Real", "Computer" and "Game"
    QVERIFY(Child<QWidget>(game, "List1")->isVisible());
    QVERIFY(test::SaveScreenshot(*card, "PLAYERFORM-over-game"));
    QSignalSpy redrawn(game, &ui::GameWindow::GameDisplayChanged);
    Click(card, "Command1");
    QVERIFY(card->isHidden());
    QVERIFY(redrawn.count() >= 1);

    // Not while the other side calls.
    s.flow.MyTurnToCall = false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(5, 1)).center());
    QVERIFY(card->isHidden());
  }

  void AudibleSetupKeepsItsTable() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    s.rules.LeagueRules.AllowAudibles = 1;
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 600;
    CallBox(s, "OFFENSE");
    p.steps["FBAUDIBLE"] = [&](QWidget* w) {
      QVERIFY(Child<QLabel>(w, "AUDIBLELabel")->text().contains(" audible: "));
      auto* dime = Child<QComboBox>(w, "AudibleList2");
      QCOMPARE(dime->count(), 9);
      Q_EMIT dime->activated(3);
      dime->setCurrentIndex(3);
      QCOMPARE(s.flow.AudiblesByLook(1, 2), 3);
      Click(w, "Command2");  // Clear
      for (int look = 1; look <= 8; ++look) QCOMPARE(s.flow.AudiblesByLook(1, look), 0);
      QCOMPARE(dime->currentText(), QString("No change"));
      Child<QComboBox>(w, "AudibleList8")->setCurrentIndex(8);
      QCOMPARE(s.flow.AudiblesByLook(1, 8), 8);
      QVERIFY(test::SaveScreenshot(*w, "FBAUDIBLE"));
      QCOMPARE(test::UnnamedOrRichControl(*w), QString());
      Click(w, "Command1");
    };
    QTest::keyClicks(game->CallList(), "A");
    QCOMPARE(p.openings["FBAUDIBLE"], 1);
    // Reopened, it shows what was chosen.
    p.steps["FBAUDIBLE"] = [](QWidget* w) {
      QCOMPARE(Child<QComboBox>(w, "AudibleList8")->currentText(), QString("Bomb"));
      Click(w, "Command1");
    };
    game->AudibleCommand();
    QCOMPARE(p.openings["FBAUDIBLE"], 2);
    // Not in a league without audibles.
    s.rules.LeagueRules.AllowAudibles = 0;
    game->AudibleCommand();
    QCOMPARE(p.openings["FBAUDIBLE"], 2);
    QCOMPARE(p.MessageTexts().last(), QString("Audibles are not allowed in this league"));
  }

  void MatchupWindowKeepsToThePlayClock() {
    Program p;
    ui::GameWindow* game = p.StartGame();
    QVERIFY(game != nullptr);
    ProgramState& s = *p.state;
    game->PlayClockTimer()->stop();  // the test ticks it
    s.situation.Quarter = 2;
    s.situation.QuarterClock = 600;
    s.setup.Settings.UsePlayClock = 1;
    s.setup.Settings.OffensePlayClock = 7;  // 12 seconds
    CallBox(s, "OFFENSE");
    s.flow.PlayClockSeconds = 9;
    game->MatchCommand();
    QCOMPARE(p.openings["FBMATCH"], 0);

    s.flow.PlayClockSeconds = 12;
    bool closedItself = false;
    p.steps["FBMATCH"] = [&](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString("Team Match-Up Analysis"));
      auto* cover = Child<QTableWidget>(w, "CoverGrid");
      QCOMPARE(cover->item(0, 0)->text(), QString("Average Man Def"));
      QVERIFY(cover->item(1, 0)->text().contains(") vs "));
      QCOMPARE(Child<QTableWidget>(w, "RunGrid")->item(4, 0)->text(), QString("Off Tackle-L"));
      QCOMPARE(Child<QTableWidget>(w, "ZoneGrid")->rowCount(), 4);
      // Another platoon of the defence, compared without touching the game.
      auto* defence = Child<QListWidget>(w, "TempDplatList");
      QTest::mouseClick(defence->viewport(), Qt::LeftButton, {}, defence->visualItemRect(defence->item(3)).center());
      QCOMPARE(s.situation.DefenseLineupNumber, 1);
      QVERIFY(test::SaveScreenshot(*w, "FBMATCH"));
      QCOMPARE(test::UnnamedOrRichControl(*w), QString());
      auto* clock = Child<QLabel>(w, "PlayClockLabel");
      game->Timer1_Timer();
      QCOMPARE(clock->text(), QString(":11"));
      QVERIFY(w->isVisible());
      game->Timer1_Timer();
      closedItself = !w->isVisible();
    };
    game->MatchCommand();
    QCOMPARE(p.openings["FBMATCH"], 1);
    QVERIFY(closedItself);
    QCOMPARE(s.flow.PlayClockSeconds, 10);

    // Without a play clock it shows "N/A" and stays until Ok.
    s.setup.Settings.UsePlayClock = 0;
    CallBox(s, "OFFENSE");
    p.steps["FBMATCH"] = [&](QWidget* w) {
      QCOMPARE(Child<QLabel>(w, "PlayClockLabel")->text(), QString("N/A"));
      game->Timer1_Timer();
      QVERIFY(w->isVisible());
      Click(w, "Command1");
    };
    game->MatchCommand();
    QCOMPARE(p.openings["FBMATCH"], 2);
  }

 private:
  ui::ManualClock clock_;
};

TOLVANE_GUI_SUITE(TestGameWindow)

}  // namespace gui_game_window

#include "test_game_window.moc"
