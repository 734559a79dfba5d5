#pragma once
// A flag thrown on the play: the kind of foul it calls, the foul the narration told of, and
// the accept-or-decline decision. The game compares the values; the kind's word names the
// flag until its foul is chosen, and the decision's letter is written only where the penalty
// window hands it to the other machine.

#include <string_view>

namespace tolvane {

// The kind of foul a flag calls: the offence's or the defence's after the snap, either one
// before the snap, a kickoff out of bounds, or a foul of the return team; None without a flag.
enum class FoulKind { None, Offense, Defense, OffensePreSnap, DefensePreSnap, KickoffOutOfBounds, KickReturn };

// The kind's word: "N", "OFF", "DEF", "OFFPRE", "DEFPRE", "KICKOB", "CLIP".
std::string_view PenaltyKindWord(FoulKind kind);

// A foul the narration told of (interference, holding, a late hit, roughing the kicker) or
// the flag decision forced (encroachment, the personal fouls); the defence's foul table
// calls it when it fits the play. None when nothing was told or forced.
enum class ForcedFoul {
  None,
  DefenseInterference,
  DefenseHolding,
  DefenseLateHit,
  DefenseEncroachment,
  OffenseInterference,
  RoughingKicker,
  Spearing,
  Unsportsmanlike,
  Roughness,
  GraspingFacemask,
  TwistingFacemask,
  RoughingThePasser,
};

// Whether the penalty is taken: undecided until the deciding computer coach, the window or
// a forced acceptance or decline settles it.
enum class PenaltyChoice { Undecided, Accept, Decline };

// The letter the window records and sends to the other machine: "A", "D"; "" while undecided.
std::string_view PenaltyChoiceLetter(PenaltyChoice choice);

}  // namespace tolvane
