#pragma once
// The replay of a resolved play on the whole-field view. A planner turns the play's outcome
// and the formation before the snap into a frame plan: for each of up to 30 frames a target
// spot in yards for each of the 22 markers, who holds the ball and when it flies. The
// player (a window) walks the markers from frame to frame in small steps; the arithmetic it
// needs without a window (sub-steps, the ball's flight, the closing sounds, the pauses) is
// here too. Nothing here changes the play.
//
// Spots: depth in yards from the line of scrimmage, positive toward the goal the offence
// attacks; lateral in yards from the middle of the field, negative on the offence's left.
// Frame 0 holds the formation as the view drew it (FormationFrame): offence laterals and
// defence depths there count the other way, so the planners read them negated.

#include <array>
#include <string>
#include <vector>

#include "core/data/arrays.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"
#include "core/display/field_views.hpp"

namespace tolvane::display {

inline constexpr int kLastAnimationFrame = 30;
inline constexpr int kNoTarget = -99;
inline constexpr int kSidelineLateral = 22;

struct FramePlan {
  // (frame 0..30, line-up place 0..11); kNoTarget = no target in that frame.
  Arr2<int, 0, kLastAnimationFrame, 0, 11> offenseLateral;
  Arr2<int, 0, kLastAnimationFrame, 0, 11> offenseDepth;
  Arr2<int, 0, kLastAnimationFrame, 0, 11> defenseLateral;
  Arr2<int, 0, kLastAnimationFrame, 0, 11> defenseDepth;
  Arr<int, 1, kLastAnimationFrame> ballHolderSlot;   // 0 = nobody
  Arr<int, 1, kLastAnimationFrame> ballInAirFrames;  // 1 = the ball flies in that frame
  int animationFrameCount = 0;  // frames 2..animationFrameCount are played
  int interceptionFrame = 0;    // first frame in which the interceptor owns the ball
  int fumbleFrame = 0;
  int carrierSlot = 0;  // offence place of the carrier or pass target (kick returner on kickoffs)
  int passerSlot = 0;
  int interceptorSlot = 0;
  int tacklerSlot = 0;
  int pursuerOneSlot = 0;
  int pursuerTwoSlot = 0;
  int recovererSlot = 0;
  int calledTargetSlot = 0;
  int runLateral = 0;
  int kickLandingLateral = 0;
  int kickoffDistance = 0;  // the kickoff's length; an out-of-bounds kick gets its own
  int kickReturnerUsed = 0;
};

// The whole plan of the play in `state` (the participants, the planner of its kind and the
// fumble return), cut to 30 frames. Draws from `rng`.
FramePlan PlanPlay(const Game& state, const RulesState& rules, const FormationFrame& formation, Random& rng);

// ---- The player's arithmetic ----

// The marker and ball targets of a frame as field places in yards: x from the left end
// line, y across from the middle (the view's units). `lineX` is the line of scrimmage.
struct FieldMapping {
  double lineX = 0;
  int s = 1;  // +1 while the visitor (slot 1) has the ball, -1 for the home team
  double X(double depth) const { return lineX + s * depth; }
  double Y(double lateral) const { return s * lateral; }
};
// The mapping of the play in `state`; at a kickoff the depths count from the catch spot.
FieldMapping MappingOf(const Game& state);

// Screen lengths of the original layout in twips stand for a hundredth of a yard here.
inline constexpr double kTwipsPerYard = 100.0;

// Sub-steps of frame f.
int SubSteps(const Game& state, const FramePlan& plan, int frame);

// The sound of frame 2 on a run or pass (1 tackle or 2 long block); 0 for other kinds, which
// keep the narration's own.
int FrameTwoSound(const Game& state, Random& rng);

// Where the ball flies in frame f, in field yards. May move the punt returner's frame-3
// spot (the landing decides where he waits).
struct BallFlight {
  double x = 0;
  double y = 0;
};
BallFlight BallFlightTarget(const Game& state, FramePlan& plan, const FieldMapping& map, int frame,
                            double ballX, double tipX, double goalPostHalfHeight, Random& rng);

// The sounds after the last frame, in order: the whistle (8) unless the home crowd has
// something to cheer, then the cheer (6, or 7 for a long scoring play). Empty with the
// sound effects off.
std::vector<int> ClosingSounds(const Game& state, const SettingsRecord& settings, Random& rng);
bool HomeSuccess(const Game& state, Random& rng);

// Pauses in milliseconds: one per sub-step, and the two after the last frame.
int FramePauseMs(int videoSpeed);
int ClosingPauseMs(int videoSpeed);
inline constexpr int kClosingSettleMs = 250;
// A video speed above 10 stands for 3.
int EffectiveVideoSpeed(int videoSpeed);

}  // namespace tolvane::display
