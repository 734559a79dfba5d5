// The replay of a play on the whole-field view, offscreen, on a manual clock: the pauses
// add up to the sub-steps at the video speed plus the closing pauses, the sound hook gets
// one code per frame and the closing crowd, the markers end on the last frame's spots, and
// pictures of three frames of a pass play.
#include <QtTest>

#include "core/game/personnel.hpp"
#include "core/game/play_options.hpp"
#include "support/gui_suite.hpp"
#include "support/sample_league.hpp"
#include "support/screenshots.hpp"
#include "core/data/offense_words.hpp"
#include "ui/common/media.hpp"
#include "ui/common/waits.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/field/play_animation_player.hpp"

// The names of this suite, kept apart from those of the suites compiled with it.
namespace gui_play_animation {

using namespace tolvane;

class TestPlayAnimation : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::SampleLeague> league_;

  ProgramState& State() { return *league_->state; }
  int OffensePlayer(int place) {
    const ProgramState& s = State();
    return s.teamSlots.OffenseLineups(1, place, s.situation.OffenseSlot);
  }

  // The offence of `slot` on the call from `yardsToGoal`, with nothing left of the last play.
  void Snap(int slot, int yardsToGoal) {
    ProgramState& s = State();
    s.situation.PlayCallMode = PlayPhase::Offense;
    s.situation.YardsToGoal = yardsToGoal;
    s.situation.YardsToGo = 10;
    s.situation.OffenseSlot = slot;
    s.situation.DefenseSlot = 3 - slot;
    s.situation.OffenseLineupNumber = 1;
    s.situation.DefenseLineupNumber = 1;
    s.calls.ShotgunOption = false;
    s.lastPlay = LastPlay{};
    s.narration.LineSoundCodes.fill(kSoundBlock);
    CountOffensePersonnel(s);
    AssignPassCoverage(s);
  }

  void RunPlay(int yards, bool touchdown) {
    ProgramState& s = State();
    s.calls.PlayKind = 1;
    s.calls.PlayCall = OffenseCall::OverTop;
    s.calls.BallCarrier = OffensePlayer(1);
    s.lastPlay.PlayYards = yards;
    s.lastPlay.TouchdownFlag = touchdown;
  }

 private slots:
  void initTestCase() {
    league_ = std::make_unique<test::SampleLeague>();
    ProgramState& s = State();
    test::LoadLeagueTeam(s, 1, 1);
    test::LoadLeagueTeam(s, 2, 2);
    s.setup.LogoFolder = league_->folder.path() / "TeamLogos";
    QVERIFY(ui::InstallShippedMedia(league_->folder.path()).isEmpty());
    s.flow.KickoffLine = 35;
    s.rules.KickoffYardLine = 35;
    s.switches.GameStarted = true;
    s.setup.Settings.FieldView = 1;
  }

  // A long home touchdown run with the sounds on: a code per frame, the big cheer at the end.
  void PacingAndSounds() {
    struct Case {
      int speed;
    };
    for (const Case c : {Case{4}, Case{0}, Case{15}}) {
      ProgramState& s = State();
      Snap(2, 60);
      RunPlay(60, true);
      s.setup.Settings.VideoSpeed = static_cast<Byte>(c.speed);
      s.setup.Settings.SoundEffects = 1;
      s.setup.Settings.WhistleSound = 1;
      ui::HorizontalFieldView view;
      view.resize(1200, 420);
      view.Refresh(s);
      ui::ManualClock clock;
      std::vector<int> sounds;
      Random rng(11);
      ui::PlayAnimationPlayer player(view, s, rng, clock, [&](int code) { sounds.push_back(code); });
      player.Play();

      const int frames = player.Plan().animationFrameCount;
      QCOMPARE(frames, 15);
      QCOMPARE(static_cast<int>(sounds.size()), frames - 1 + 1);
      QVERIFY(sounds.front() == kSoundTackle || sounds.front() == kSoundLongBlock);
      for (std::size_t i = 1; i + 1 < sounds.size(); ++i) QCOMPARE(sounds[i], static_cast<int>(kSoundBlock));
      QCOMPARE(sounds.back(), static_cast<int>(kSoundBigCheer));

      // Three pauses before the plan, one per sub-step (no snap flight from under centre),
      // then the closing pauses.
      const int speed = c.speed > 10 ? 3 : c.speed;
      long long total = 0;
      for (const auto& pause : clock.Pauses()) total += pause.count();
      QCOMPARE(total, static_cast<long long>((3 + player.SubStepsPlayed()) * speed * 5 + (speed + 5) * 3 + 250));
      if (c.speed == 0) QCOMPARE(static_cast<int>(clock.Pauses().size()), 2);
    }
  }

  // A visitor touchdown ends with the whistle; with the sounds off the hook hears nothing.
  void WhistleAndSilence() {
    ProgramState& s = State();
    Snap(1, 20);
    RunPlay(20, true);
    s.setup.Settings.VideoSpeed = 0;
    s.setup.Settings.WhistleSound = 1;
    for (int on : {1, 0}) {
      s.setup.Settings.SoundEffects = static_cast<Byte>(on);
      ui::HorizontalFieldView view;
      view.Refresh(s);
      ui::ManualClock clock;
      std::vector<int> sounds;
      Random rng(5);
      ui::PlayAnimationPlayer player(view, s, rng, clock, [&](int code) { sounds.push_back(code); });
      player.Play();
      if (on == 1) QCOMPARE(sounds.back(), static_cast<int>(kSoundWhistle));
      else QVERIFY(sounds.empty());
    }
  }

  // Where the markers stop: on the last frame's spots, the offence within its jitter.
  void FinalPlacesAreTheLastFrame() {
    ProgramState& s = State();
    Snap(1, 70);
    RunPlay(8, false);
    s.lastPlay.Tackler = s.teamSlots.DefenseLineups(1, 5, 2);
    s.setup.Settings.VideoSpeed = 0;
    ui::HorizontalFieldView view;
    view.Refresh(s);
    ui::ManualClock clock;
    Random rng(3);
    ui::PlayAnimationPlayer player(view, s, rng, clock, {});
    player.Play();
    const display::FramePlan& plan = player.Plan();
    const display::FieldMapping map = display::MappingOf(s);
    const int last = plan.animationFrameCount;
    const display::HorizontalField& shown = view.Shown();
    for (int p = 1; p <= 11; ++p) {
      const auto at = static_cast<std::size_t>(p - 1);
      // Offence markers jitter up to 0.59 yards along the field, 0.29 more without a lateral.
      if (plan.offenseDepth(last, p) != display::kNoTarget)
        QVERIFY(std::abs(shown.offense[at].x - map.X(plan.offenseDepth(last, p))) < 0.9);
      if (plan.offenseLateral(last, p) != display::kNoTarget)
        QVERIFY(std::abs(shown.offense[at].y - map.Y(plan.offenseLateral(last, p))) < 1e-9);
      if (plan.defenseDepth(last, p) != display::kNoTarget && plan.defenseLateral(last, p) != display::kNoTarget) {
        QVERIFY(std::abs(shown.defense[at].x - map.X(plan.defenseDepth(last, p))) < 1e-9);
        QVERIFY(std::abs(shown.defense[at].y - map.Y(plan.defenseLateral(last, p))) < 1e-9);
      }
    }
    // The tackler is on the carrier where the run ended, and so is the ball.
    const int tackler = plan.tacklerSlot;
    QVERIFY(tackler != 0);
    QVERIFY(std::abs(shown.defense[static_cast<std::size_t>(tackler - 1)].x - map.X(8)) < 1e-9);
    QVERIFY(std::abs(shown.ballX - shown.offense[0].x) < 1.0);
    QVERIFY(shown.ballBorder == display::BallBorder::Black);
  }

  // A 12-yard completion: the drop, the throw in the air and the run after the catch.
  void PassPlayPictures() {
    ProgramState& s = State();
    Snap(1, 65);
    s.calls.PlayKind = 2;
    s.calls.PlayCall = OffenseCall::Short;
    s.calls.PassRoute = Route::Hitch;
    s.calls.BallCarrier = OffensePlayer(3);
    s.lastPlay.OriginalPlayCall = OffenseCall::Short;
    s.lastPlay.OriginalPassRoute = Route::Hitch;
    s.lastPlay.OriginalBallCarrier = OffensePlayer(3);
    s.lastPlay.PassOutcome = Pass::Complete;
    s.lastPlay.AirYards = 5;
    s.lastPlay.PlayYards = 12;
    s.setup.Settings.VideoSpeed = 0;
    ui::HorizontalFieldView view;
    view.resize(1200, 420);
    view.show();
    view.Refresh(s);
    QVERIFY(test::SaveScreenshot(view, "HorizontalField-pass-snap"));
    ui::ManualClock clock;
    Random rng(9);
    ui::PlayAnimationPlayer player(view, s, rng, clock, {});
    QStringList saved;
    std::vector<double> ballAtFrame;
    player.frameShown = [&](int frame) {
      ballAtFrame.push_back(view.Shown().ballX);
      const QString name = QString("HorizontalField-pass-frame-%1").arg(frame);
      if (test::SaveScreenshot(view, name)) saved << name;
    };
    player.Play();
    QCOMPARE(player.Plan().animationFrameCount, 4);
    QCOMPARE(saved.size(), 3);
    // The ball goes downfield (the visitor attacks to the right) from frame to frame.
    QVERIFY(ballAtFrame[1] > ballAtFrame[0] + 3);
    QVERIFY(ballAtFrame[2] > ballAtFrame[1]);
  }
};

TOLVANE_GUI_SUITE(TestPlayAnimation)

}  // namespace gui_play_animation

#include "test_play_animation.moc"
