#pragma once
// How a kicking play ended. The game compares these values; a punt's word is written only
// where the play's odds line shows it.

#include <string_view>

namespace tolvane {

// How a punt (or the free kick after a safety) ended: returned, fair-caught, a touchback, out
// of bounds, blocked, or a fumbled snap. Unsettled from the set-up until the kick is decided;
// None on any other play.
enum class Punt { None, Unsettled, Returned, FairCatch, Touchback, OutOfBounds, Blocked, Fumbled };

// The punt's word on the odds line: "RET", "FC", "TB", "OB", "BK", "F"; " " while unsettled
// and "" for None.
std::string_view PuntWord(Punt result);

// How a field goal ended: good, missed, blocked, a fumbled snap or hold, or a good kick a
// penalty took away; None before the kick and on any other play.
enum class FieldGoal { None, Good, Missed, Blocked, Fumbled, Nullified };

// The try after a touchdown: None outside a try; Kick or TwoPoint as chosen; then what the
// kick did (good, missed, blocked, a fumbled snap or hold) or whether the two points were made.
enum class Try { None, Kick, TwoPoint, KickGood, KickMissed, KickBlocked, KickFumbled, TwoPointGood, TwoPointFailed };

// The settled state of a kicked try whose kick ended as `kick`.
Try KickedTry(FieldGoal kick);

}  // namespace tolvane
