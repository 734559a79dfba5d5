/*
 * Replays a planned play by moving a private copy of the field picture and handing it to the view
 * after each small step. Play copies the formation from the view, gets the plan and the mapping,
 * runs Snap, then one PlayFrame per frame from 2 on, and ends with the closing sounds and pauses.
 * The steps change scene_, and nothing is seen until Show passes it on. Show also renews
 * viewAlive_, which stops the loops once the widget is gone. The random draws are taken in code
 * order, so moving a call that draws changes the numbers later steps get.
 */
#include "ui/field/play_animation_player.hpp"

#include <array>

#include "core/data/word_lists.hpp"
#include "ui/common/game_thread.hpp"

namespace tolvane::ui {

namespace {

using display::BallBorder;
using display::kNoTarget;
using display::kTwipsPerYard;

// The ball rides this far ahead of its holder, in the way he runs.
constexpr double kBallLead = 0.4;

struct Step {
  double x = 0;
  double y = 0;
};

}  // namespace

// State, generator and clock are held by reference and must outlive the player; the view may go
// away earlier.
PlayAnimationPlayer::PlayAnimationPlayer(HorizontalFieldView& view, const ProgramState& state, Random& rng,
                                         WaitClock& clock, SoundHook sound)
    : view_(&view), state_(state), rng_(rng), clock_(clock), sound_(std::move(sound)) {}

void PlayAnimationPlayer::Pause(int milliseconds) {
  if (milliseconds > 0) clock_.Pause(Milliseconds(milliseconds));
}

// On a game's thread the view is drawn on the window thread while the game thread waits.
void PlayAnimationPlayer::Show() {
  // The QPointer turns null when the widget is destroyed. The answer is kept in viewAlive_ so that
  // the loops can test it without reading the pointer off the window thread.
  viewAlive_ = OnWindowThread([this] {
    if (view_) view_->ShowScene(scene_);
    return view_ != nullptr;
  });
}

void PlayAnimationPlayer::Sound(int code) {
  if (sound_) sound_(code);
}

void PlayAnimationPlayer::Play() {
  viewAlive_ = OnWindowThread([this] {
    if (view_) scene_ = view_->Shown();
    return view_ != nullptr;
  });
  // Leaves before PlanPlay, so without a view the generator is not used.
  if (!viewAlive_) return;
  // Must be taken before Snap, which moves ballX; PlayFrame hands it to the flight calculation.
  tipX_ = scene_.ballX + 0.6;  // the ball's far edge before the snap
  const int speed = state_.setup.Settings.VideoSpeed;
  for (int i = 0; i < 3; ++i) Pause(display::FramePauseMs(speed));
  plan_ = display::PlanPlay(state_, state_.rules, scene_.frame, rng_);
  map_ = display::MappingOf(state_);
  scene_.ballBorder = BallBorder::Black;
  Snap();
  const int kind = state_.calls.PlayKind;
  // Asked before the frames and whatever the sound setting, so any draw it makes comes ahead of
  // theirs.
  const int frameTwo = display::FrameTwoSound(state_, rng_);
  // The loop starts at 2, so a plan of 0 or 1 frames goes straight from the snap to the closing.
  const int last = std::max(plan_.animationFrameCount, 1);
  for (int f = 2; f <= last && viewAlive_; ++f) {
    if (state_.setup.Settings.SoundEffects != 0) {
      const int code = f == 2 && frameTwo != 0 ? frameTwo : state_.narration.LineSoundCodes[f];
      Sound(code);
    }
    PlayFrame(f);
    if (frameShown) frameShown(f);
  }
  // After the frames.
  scene_.ballBorder = BallBorder::Black;
  // Multiplying by map_.s turns the shift with the direction of play: the ball drops back against
  // the offence's way.
  if (kind == 2 && state_.lastPlay.DroppedPass) {
    for (int i = 0; i < 5; ++i) Pause(display::FramePauseMs(speed));
    scene_.ballX -= 500 / kTwipsPerYard * map_.s;
  } else if (state_.lastPlay.PassTippedAtLine) {
    Pause(display::FramePauseMs(speed));
    scene_.ballX -= 1000 / kTwipsPerYard * map_.s;
  }
  // Draws the moved ball and the black border, which PlayFrame sets only after its last Show.
  Show();
  for (int code : display::ClosingSounds(state_, state_.setup.Settings, rng_)) Sound(code);
  Pause(display::ClosingPauseMs(speed));
  Pause(display::kClosingSettleMs);
}

void PlayAnimationPlayer::Snap() {
  const Calls& c = state_.calls;
  if (c.PlayKind == 5) return;
  const bool placeKick = c.PlayKind == 4 || c.PlayKind == 6;
  const bool singleWing = state_.situation.SpecialFormation == 5;
  const int receiver = placeKick || singleWing ? 1 : 6;
  const bool shown = c.ShotgunOption || singleWing || c.PlayKind == 3 || placeKick ||
                     IsFakeRun(c.PlayCall) || c.PlayKind > 6;
  const display::HorizontalMarker& to = scene_.offense[static_cast<std::size_t>(receiver - 1)];
  if (shown) {
    // A tenth of the way per step: from 30 to a receiver at 23 the ball moves -0.7 ten times.
    const double dx = (to.x - scene_.ballX) / 10;
    const double dy = (to.y - scene_.ballY) / 10;
    for (int i = 0; i < 10 && viewAlive_; ++i) {
      scene_.ballX += dx;
      scene_.ballY += dy;
      scene_.ballBorder = BallBorder::White;
      Show();
      Pause(display::FramePauseMs(state_.setup.Settings.VideoSpeed));
    }
    scene_.ballBorder = BallBorder::Black;
  }
  // Only x is set. After a shown snap y has already reached the receiver's; otherwise the ball
  // keeps the y it had.
  scene_.ballX = to.x + 0.5 * map_.s;
  Show();
}

// Works out every marker's move for the whole frame first, from where it stands now, then plays it
// in n equal parts. A target is thus measured from the real position, and earlier jitter does not
// add up.
void PlayAnimationPlayer::PlayFrame(int f) {
  auto R = [&](long n) { return static_cast<double>(rng_.RandomNumber(n)); };
  // The difference of two like draws scatters to both sides of zero; 45 and 20 give 25 twips,
  // turned into yards.
  auto jitter = [&](long n) { return (R(n) - R(n)) / kTwipsPerYard; };
  const display::FramePlan& plan = plan_;
  const bool flies = plan.ballInAirFrames[f] == 1;
  display::BallFlight flight;
  if (flies)
    flight = display::BallFlightTarget(state_, plan_, map_, f, scene_.ballX, tipX_, 3.0, rng_);
  // Each marker's move for the whole frame.
  std::array<Step, 12> offense{}, defense{};
  for (int p = 1; p <= 11; ++p) {
    const display::HorizontalMarker& m = scene_.offense[static_cast<std::size_t>(p - 1)];
    Step& st = offense[static_cast<std::size_t>(p)];
    const int depth = plan.offenseDepth(f, p);
    const int lateral = plan.offenseLateral(f, p);
    st.x = depth != kNoTarget ? map_.X(depth) - m.x : 0;
    st.x += jitter(60);
    // Drawn even when a lateral target replaces it below; leaving it out would shift all later
    // draws.
    st.y = jitter(40);
    if (lateral == kNoTarget) {
      st.x += jitter(30);
      st.y += jitter(30);
    } else {
      st.y = map_.Y(lateral) - m.y;
    }
  }
  for (int p = 1; p <= 11; ++p) {
    const display::HorizontalMarker& m = scene_.defense[static_cast<std::size_t>(p - 1)];
    Step& st = defense[static_cast<std::size_t>(p)];
    const int depth = plan.defenseDepth(f, p);
    const int lateral = plan.defenseLateral(f, p);
    st.x = depth != kNoTarget ? map_.X(depth) - m.x : 0;
    if (lateral == kNoTarget) {
      st.x += jitter(50);
      st.y = jitter(30);
    } else {
      st.y = map_.Y(lateral) - m.y;
    }
  }
  const int n = display::SubSteps(state_, plan, f);
  // Used only in frames where the ball flies; in the others BallWithHolder places it.
  const double flightX = (flight.x - scene_.ballX) / n;
  const double flightY = (flight.y - scene_.ballY) / n;
  const int speed = state_.setup.Settings.VideoSpeed;
  for (int i = 1; i <= n && viewAlive_; ++i) {
    for (int p = 1; p <= 11; ++p) {
      const auto at = static_cast<std::size_t>(p - 1);
      scene_.defense[at].x += defense[at + 1].x / n;
      scene_.defense[at].y += defense[at + 1].y / n;
      scene_.offense[at].x += offense[at + 1].x / n;
      scene_.offense[at].y += offense[at + 1].y / n;
    }
    // Runs after the markers have moved, so the ball rides at the holder's new place.
    if (!flies) BallWithHolder(f);
    if (f == plan.fumbleFrame) scene_.ballBorder = BallBorder::Red;
    Pause(display::FramePauseMs(speed));
    if (flies) {
      scene_.ballX += flightX;
      scene_.ballY += flightY;
      scene_.ballBorder = BallBorder::White;
    }
    // Set last, and only on the final step, so yellow wins over the white of the flight.
    if (i == n && f == plan.interceptionFrame) scene_.ballBorder = BallBorder::Yellow;
    Show();
    ++subSteps_;
  }
  scene_.ballBorder = BallBorder::Black;
}

// The ball goes with whoever holds it: the offence, the interceptor from his frame on, the
// side that recovered a fumble from the fumble on, the punt returner.
void PlayAnimationPlayer::BallWithHolder(int f) {
  const display::FramePlan& plan = plan_;
  const Calls& c = state_.calls;
  const LastPlay& p = state_.lastPlay;
  const bool puntCaught = c.PlayKind == 3 && (p.PuntResult == Punt::Returned || p.PuntResult == Punt::FairCatch);
  if (!(c.PlayKind == 1 || c.PlayKind == 2 || c.PlayKind == 5 || puntCaught)) return;
  const int holder = plan.ballHolderSlot[f];
  if (plan.animationFrameCount <= 1 || holder < 1 || holder > 11) return;
  bool defenceHolds = puntCaught;
  // The later rule wins: with an interception in frame 6 and a fumble in frame 9 marked Kept, the
  // defence has the ball in frames 6 to 8 and the offence from 9 on.
  if (plan.interceptionFrame > 0 && f >= plan.interceptionFrame) defenceHolds = true;
  if (plan.fumbleFrame > 0 && f >= plan.fumbleFrame) {
    if (p.FumbleResult == Fumble::Kept) defenceHolds = false;
    if (p.FumbleResult == Fumble::Lost) defenceHolds = true;
  }
  const display::HorizontalMarker& m =
      (defenceHolds ? scene_.defense : scene_.offense)[static_cast<std::size_t>(holder - 1)];
  scene_.ballX = m.x + (defenceHolds ? -kBallLead : kBallLead) * map_.s;
  scene_.ballY = m.y;
}

}  // namespace tolvane::ui
