#pragma once
// Which defender is credited with a play the formulas have already decided. Each routine
// draws places of the line-up in use until a candidate passes his weight test; a place
// that is empty, or holds an empty or released roster entry, never passes, and a draw that
// finds nobody for a long time ends on the first defender of the line-up who may be
// credited (or on nobody when there is none). The tackler of a run or pass is drawn at
// once with the odds that loop of draws gives.

namespace tolvane {

struct Game;
class Random;

// The tackler of a run, completion or kick return (from the punting team on a punt), with
// TacklerName; in a displayed game also the assisting tackler and the two pursuers the
// animation shows (999 on kicking plays). A loose ball on a short gain goes to the
// defender most given to forcing fumbles. Returns the tackler.
int FindTackler(Game& state, Random& rng);

// Draws the sacker from the eleven places of the defence's line-up in use, weighted by the
// sacks he has left against his real-life season (linemen favoured, defensive backs only
// when blitzing). Sets Sacker and DeflectingRusher with their names; both stay 0 when the
// line-up has nobody who may be credited.
void FindSacker(Game& state, Random& rng);

// The pass rusher who hurried the passer, with his name; in a displayed game also a
// second rusher for the animation.
void FindHurryingRusher(Game& state, Random& rng);

// The defender who broke up an incomplete pass, with his name; never a blitzer but by a
// very rare chance.
void FindPassDefender(Game& state, Random& rng);

// The defender who intercepted, weighted by the interceptions he has left against his
// real-life season, his coverage and the call. The caller sets InterceptorName.
void FindInterceptor(Game& state, Random& rng);

}  // namespace tolvane
