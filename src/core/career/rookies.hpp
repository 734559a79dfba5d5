#pragma once
// Random rookies: new players invented from nothing, with a name from the rookie name
// lists, a position, an age, ratings and a real-life statistics line that fits the
// position (the line the play engine draws his odds from). They join the free agents.

#include "core/career/rookie_names.hpp"
#include "core/data/player_records.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// One rookie as a free agent (team 255): every field he is not given stays 0 or empty,
// his league-season line, splits, extras and depth ranks among them.
PlayerEntry MakeRookie(Random& rng, const RookieNameLists& names);

// A name drawn as a rookie's is: the surname (cut to 10) as the short name and
// "Surname,First" (cut to 20) as the full name.
void DrawRookieName(Random& rng, const RookieNameLists& names, PlayerRecord& player);

// Appends `count` rookies to AGENTS of the league folder, after the entries it holds.
// The file is rewritten in one piece: either all rookies are there or none. Throws
// FileError when AGENTS cannot be read or written, std::invalid_argument when the name
// lists are empty.
void RandomRookies(League& state, const RookieNameLists& names, int count);

}  // namespace tolvane
