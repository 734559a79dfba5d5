#pragma once
// Which call the game waits for: the calling phase of the play about to run.

#include <optional>
#include <string_view>

namespace tolvane {

// None while no call is expected. The two-sided scrimmage phases come in turn (the offence
// calls, then the defence); the *Player phases are the offence's choice of the man with the
// ball; the kicking phases are the kicking team's call, then the return team's.
enum class PlayPhase {
  None,
  Kickoff,
  KickReturn,
  Offense,
  Defense,
  OffensePlayer,
  Punt,
  PuntReturn,
  FieldGoal,
  FieldGoalReturn,
  ExtraPoint,
  ExtraPointOffense,
  ExtraPointDefense,
  ExtraPointOffensePlayer,
};

// The phase's word in a saved game's header ("OFFENSE", "EXTRAPOINTDEFENSE", ...); "" for None.
std::string_view PlayPhaseWord(PlayPhase phase);
// A phase word as a saved game holds it: trailing blanks and the header's cut to 15
// characters are taken; an unknown word gives nothing.
std::optional<PlayPhase> ParsePlayPhase(std::string_view word);

}  // namespace tolvane
