#pragma once
// The offence's call words the game compares: the play called, the side of a run or of the
// strong formation and the receiver's route. Their words are written only where the play log,
// the narration, the saved game and the windows meet them.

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

// The offence's play: what the offence calls, and what the play turns a call into on its way.
// None before any call, and after the coach decides to play from scrimmage.
enum class OffenseCall {
  None,
  // Runs the offence calls.
  Dive,
  Trap,
  Draw,
  OffTackle,
  Sweep,
  Pitch,
  Stretch,
  Bootleg,
  EndAround,
  Reverse,
  OverTop,
  QbKneel,
  DelayDraw,
  DoubleReverse,
  DirectSnap,
  // The runs the play makes of a call: a safety given up, a busted play (its carrier keeps
  // the ball, or laterals it), a passer's scramble, a run the wrong way.
  TakeSafety,
  Busted,
  BustedLateral,
  Scramble,
  WrongWay,
  // Passes the offence calls; a trick pass is thrown by a back, a receiver or, handed back,
  // the quarterback.
  Screen,
  Short,
  Medium,
  Long,
  Bomb,
  HailMary,
  FleaFlicker,
  TrickPass,
  Shovel,
  HookAndLadder,
  RbPass,
  WrPass,
  DoublePass,
  // The passes the play makes of a call: a throw to the outlet receiver, an odd pass, a pass
  // tipped at the line back to the passer or to a lineman, and one tipped to another player.
  Secondary,
  OddPass,
  TippedToPasser,
  TippedToLineman,
  TipDrill,
  // The kicks: the kickoff before its kind is called and the four kinds; the coach's punt, the
  // punts and fakes of the punt team, a fumbled punt snap; the coach's field goal, the field
  // goal and its fakes; a bad snap.
  Kickoff,
  KickDeep,
  KickAngle,
  KickSquib,
  KickOnside,
  Punt,
  PuntDeep,
  PuntSideline,
  FakeRun,
  FakePass,
  FumblePunt,
  FieldGoalTry,
  FieldGoal,
  FakeRunHolder,
  FakeRunKicker,
  FakePassHolder,
  BadSnap,
  // Between plays: the kickoff of a half about to start, and a delay of game.
  StartHalf,
  Delay,
};

// The call's word: "DIVE", "HOOK&LAD", "FAKEPASS-HOLDER", ...; "" for None.
std::string_view OffenseCallWord(OffenseCall call);
// A call's word as OffenseCallWord writes it, trailing blanks taken, or cut to a saved game's
// 8 characters: a cut word that is not a whole word is the first call it begins (the
// holder's fake run for "FAKERUN-"); an unknown word gives nothing.
std::optional<OffenseCall> ParseOffenseCall(std::string_view word);

// The runs as the play-call check and the scrimmage play count them.
bool IsRunCall(OffenseCall call);
// The runs as the computer coach counts them when it sets the kind of its call: neither a
// busted play, nor a kneel, nor a safety given up.
bool IsCoachRunCall(OffenseCall call);
// The runs that go to a side the call names (trap, sweep, off tackle, pitch, stretch).
bool IsSidedRun(OffenseCall call);
// The fake kicks that are runs: a punt team's fake run and the field-goal team's.
bool IsFakeRun(OffenseCall call);
// Every fake kick: the fake runs and passes of the punt team and of the field-goal team.
bool IsFakeKick(OffenseCall call);
// The field-goal team's fakes: the holder's run or pass, the kicker's run.
bool IsFakeFieldGoal(OffenseCall call);
// How far the pass is called: 1 a screen, 2 short, 3 medium, 4 long, 5 a bomb; 0 any other call.
int PassLength(OffenseCall call);

}  // namespace tolvane
