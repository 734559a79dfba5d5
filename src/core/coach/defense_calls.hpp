#pragma once
// The computer's defensive coach. It runs after the offence has called its play and
// decides the whole defensive call: the platoon, the play, man or zone coverage and,
// through the assignment and option steps, the keyed runner or doubled receiver, the
// depth and spread of the coverage, the line slant, the blitzers and the style.

#include "core/data/state.hpp"

namespace tolvane {

// The working values of one defensive call; nothing of it is kept between plays.
struct DefenseCallWork {
  int defenseYear = 0;      // the defence's real-life season
  int offenseYear = 0;      // the offence's
  int previousPlatoon = 1;  // the platoon on the field when the call started
  int situationIndex = 0;
  int specialIndex = 0;
  int offensePlays = 0;     // the offence's plays this game, plus four
  double passShare = 0;     // its share of passes, two of each kind added
};

// The whole defensive call. SetPlaybox and the game window's computer-call button call it.
void CallDefensePlay(Game& state, Random& rng);

// The situation classes the defensive program is read by.
void SetDefenseSituationClasses(const Game& state, DefenseCallWork& work);

// Pass platoons (Nickel, Dime, Quarter) and run platoons (Run 1, Run 2) of the defence.
constexpr bool IsPassPlatoon(int platoon) { return platoon >= 3 && platoon <= 5; }
constexpr bool IsRunPlatoon(int platoon) { return platoon == 6 || platoon == 7; }

}  // namespace tolvane
