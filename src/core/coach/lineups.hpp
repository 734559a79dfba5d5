#pragma once
// Line-up filling: every empty place of a team's seven offensive and seven defensive
// line-ups ("platoons") and every empty kicking and return job gets the best-suited
// player of the roster who may play. Places already filled are never changed; a caller
// that wants a place refilled empties it first.
//
// Offensive places: 1-2 backs, 3-4 receivers, 5 tight end, 6 quarterback, 7 left tackle,
// 8 left guard, 9 centre, 10 right guard, 11 right tackle. Offensive line-ups: 1 "Basic 1",
// 2 "Basic 2", 3 "Basic 3", 4 "Pass 1", 5 "Pass 2", 6 "Run 1", 7 "Run 2". Defensive
// line-ups: 1 "Basic 1", 2 "Basic 2", 3 "Nickel", 4 "Dime", 5 "Quarter", 6 "Run 1", 7 "Run 2".

#include <array>
#include <string_view>

#include "core/coach/lineup_set.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// Whether a defender listed at `position` (compared trimmed) belongs at `place` of
// defensive line-up `lineup`.
bool CheckDefenseSlotFit(int lineup, int place, std::string_view position);

// Fills the team in slot `slot`, then rates its platoons. Also leaves
// ScoreMargin set to that slot's score less the other's. Outside a game it clears both
// slots' game tables (out of the game, rested, usage penalties) and marks the winners of
// the kicking and return jobs in their player records.
void FillLineups(Game& state, const RulesState& rules, Random& rng, int slot);

// FillLineups with every place contested candidate by candidate, each offered his score in
// turn: the plain form of the contest, which the tests hold the fill to.
void FillLineupsCandidateByCandidate(Game& state, const RulesState& rules, Random& rng, int slot);

// The place `player` (1..kMaxPlayers) holds in each of one side's line-ups `lineups` of
// slot `slot`, by line-up: the first when he holds several, 0 where he holds none.
std::array<Byte, kLineups + 1> PlacesHeldBy(const PerLineupPlaceSlot<Byte>& lineups, int slot, int player);

// Empties every place `player` holds in one side's line-ups `lineups` of slot `slot` and
// clears his own record of his places there (`ownPlaces`); returns the line-ups he left.
LineupSet TakeOutOfLineups(PerLineupPlaceSlot<Byte>& lineups, PerLineupSlotPlayer<Byte>& ownPlaces, int slot,
                           int player);

// FillLineups for a caller that has emptied or changed places of the offensive line-ups in
// `emptiedOffense` and of the defensive ones in `emptiedDefense`, and changed nothing else
// the ratings read since they were last worked out (a kicking or return job may have been
// emptied, a player out of the game may have come back): only the line-ups that change are
// rated again. `offenseBefore`, when given, holds the offensive line-ups as they were when
// last rated: a line-up whose line is the same has only its run blocking moved.
void RefillLineups(Game& state, const RulesState& rules, Random& rng, int slot, LineupSet emptiedOffense,
                   LineupSet emptiedDefense, const PerLineupPlaceSlot<Byte>* offenseBefore = nullptr);

// RefillLineups for the rest check, which emptied the places of rested players in the
// offensive line-ups `emptied`. `before` holds the line-ups as they were before: most of
// the time the fill puts the same players back, and such a line-up keeps its ratings.
void RefillRestedLineups(Game& state, const RulesState& rules, Random& rng, int slot, LineupSet emptied,
                         const PerLineupPlaceSlot<Byte>& before);

}  // namespace tolvane
