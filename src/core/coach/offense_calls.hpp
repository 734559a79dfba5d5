#pragma once
// The computer's offensive coach. For every snap it calls for a side coached by the
// computer it decides the whole call: punt, field goal or a play from scrimmage, the
// platoon and a special formation, the run or pass share and the play, the ball carrier
// or the target, the options, the audibles, the pace and the clock requests. It reads
// the game situation, the offence's coach program, line-ups, players and statistics, and
// writes everything into the shared game state.

#include <string>

#include "core/data/position_codes.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// The working values of one offensive call; nothing of it is kept between snaps.
struct OffenseCallWork {
  int seasonYear = 0;       // the offence's real-life season (its team's base year)
  int previousPlatoon = 1;  // the platoon on the field when the call started
  OffenseCall insideWord = OffenseCall::None;   // trap, off tackle or dive
  OffenseCall outsideWord = OffenseCall::None;  // pitch, sweep or stretch
  int kickDistance = 0;     // how long a field goal from here would be
  int kicker = 0;           // the field-goal kicker's player index
  double kickerAccuracy = 0;  // his real-life field goals made per attempt (one attempt added)
  int kickerRange = 0;      // the longest kick the coach trusts him with
  int situationIndex = 0;   // down, to-go and field-zone class of the coach program
  int specialIndex = 0;     // time and score class of the coach program
  double runShare = 0;      // per cent
};

// A place of the backfield and receivers (1..6) of the platoon in use: the player there,
// 0 for nobody, and his offensive code as read at this place.
struct OffensePlace {
  int player = 0;
  positions::CodeSet position = positions::kBlank;
};

// The six places. The call reads them once, when the rest check has made the last change
// to the line-up, and the run share, the pass and the run all read them there, each
// player's code read at his place once rather than by each of them (and by the run for
// every round of its carrier draw).
using OffensePlaces = Arr<OffensePlace, 1, 6>;
OffensePlaces ReadOffensePlaces(const Game& state);

// The whole offensive call. SetPlaybox and the game window's computer-call button call it.
void CallOffensePlay(Game& state, const RulesState& rules, Random& rng);

// Steps of the call, in the order it runs them.
void SetOffenseSituationClasses(const Game& state, OffenseCallWork& work);
void ChooseOffensePlatoon(Game& state, Random& rng, const OffenseCallWork& work);
// The first reads the places itself; the call hands over the places it has read.
double RunShare(Game& state, Random& rng, const OffenseCallWork& work);
double RunShare(Game& state, Random& rng, const OffenseCallWork& work, const OffensePlaces& players);

}  // namespace tolvane
