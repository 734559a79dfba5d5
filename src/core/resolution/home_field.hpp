#pragma once
// Where the offence of a play stands, for the home-field edge of the run and pass formulas.

namespace tolvane {

// In a game the home team is slot 2 and the rules say whether the edge counts at all. The
// play-analysis board marks the offence at home or away itself and always counts the edge.
enum class OffenseVenue { FromGame, Home, Away };

}  // namespace tolvane
