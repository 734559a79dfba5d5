#pragma once
// The offence's call words the game compares: the side of a run or of the strong formation
// and the receiver's route. Their words are written only where the play log, the narration
// and the windows show them.

#include <optional>
#include <string_view>

namespace tolvane {

// A side of the formation: the side a run goes to, or the strong side of the formation;
// None while the play has none (a dive, a draw, a pass).
enum class FieldSide { None, Left, Right };

// The side's letter: "L", "R"; "" for None.
std::string_view SideLetter(FieldSide side);
// The other side; None stays None.
FieldSide OtherSide(FieldSide side);

// The route of the pass's target. Screen is the route of a screen called as an audible, and
// Flicker the flea-flicker's once the narration has told the play; None on a screen, a
// trick play or a run.
enum class Route {
  None,
  Slant,
  Cross,
  Out,
  In,
  Fly,
  Flat,
  Hitch,
  Straight,
  Post,
  Seam,
  Isolate,
  Fade,
  Ladder,
  Shovel,
  Screen,
  Flicker,
};

// The route's word in the play log: "SLANT", "CROSS", ..., "Flicker"; "" for None.
std::string_view RouteWord(Route route);
// A route's word as RouteWord writes it; an unknown word gives nothing.
std::optional<Route> ParseRoute(std::string_view word);

}  // namespace tolvane
