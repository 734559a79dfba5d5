#pragma once
// replay-check --players: the table of the regulars' real and replayed rates, kept apart
// from the league-wide table of the command.

#include <ostream>

#include "core/season/player_rates.hpp"

namespace tolvane::cli {

// Prints, for a report of replayed seasons: a summary row per rate (regulars, pooled real
// and replayed rates, the shares within one and two spreads, the slope of replayed on
// real), every regular's rate with its spread, and the rows furthest from their real
// rates.
void PrintPlayerReplay(std::ostream& out, const PlayerReplayReport& report);

}  // namespace tolvane::cli
