#pragma once
// The ruling of a play that a replay review may reverse: proposed after the play, with the
// coach who may challenge it, and decided by the review.

namespace tolvane {

enum class Review {
  None,                  // nothing on the play is reviewable
  FirstDownSpot,         // the spot of the ball at a measurement
  FumbleLost,            // the ball carrier may have been down before he lost the ball
  SackFumble,            // the passer's arm may have been going forward
  RunBarelyTouchdown,    // the runner may not have crossed the goal line
  RunShortOfTouchdown,   // the runner stopped at the one may have crossed it
  CatchTrapped,          // the catch may have touched the ground first
  CatchNotTrapped,       // the incompletion may have been a catch
  InterceptionTrapped,   // the interception may have touched the ground first
  PossibleInterception,  // the incompletion may have been an interception
};

}  // namespace tolvane
