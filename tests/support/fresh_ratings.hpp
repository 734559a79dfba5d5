#pragma once
// A check for the routines that rate only the line-ups they changed: every platoon rating
// of a slot, and the running-back count, must be what rating all fourteen afresh gives.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/coach/platoon_ratings.hpp"

namespace tolvane::test {

// The ratings alone: during a game the running-back count is the personnel count of the
// play, which the ratings no longer set.
inline void ExpectFreshPlatoonRatings(const Game& state, int slot, const Game& fresh) {
  const SlotState& kept = state.teamSlots;
  const SlotState& rated = fresh.teamSlots;
  for (int lineup = 1; lineup <= kLineups; ++lineup) {
    SCOPED_TRACE("line-up " + std::to_string(lineup));
    for (auto table : {&SlotState::OffenseRunRatings, &SlotState::OffensePassRatings, &SlotState::RunBlockLeftRatings,
                       &SlotState::RunBlockMiddleRatings, &SlotState::RunBlockRightRatings,
                       &SlotState::DefenseRunRatings, &SlotState::DefensePassRatings, &SlotState::DefenseRushRatings,
                       &SlotState::DefenseTotalRatings, &SlotState::RunStopLeftRatings,
                       &SlotState::RunStopMiddleRatings, &SlotState::RunStopRightRatings,
                       &SlotState::ShortZoneRatings, &SlotState::MediumZoneRatings})
      EXPECT_EQ((kept.*table)(lineup, slot), (rated.*table)(lineup, slot));
  }
}

inline std::unique_ptr<Game> FreshlyRated(const Game& state, int slot) {
  auto fresh = std::make_unique<Game>(state);
  fresh->flow.RunningBackCount = -1;
  RatePlatoons(*fresh, slot);
  return fresh;
}

inline void ExpectFreshPlatoonRatings(const Game& state, int slot) {
  ExpectFreshPlatoonRatings(state, slot, *FreshlyRated(state, slot));
}

inline void ExpectFreshRatings(const Game& state, int slot) {
  const auto fresh = FreshlyRated(state, slot);
  ExpectFreshPlatoonRatings(state, slot, *fresh);
  EXPECT_EQ(state.flow.RunningBackCount, fresh->flow.RunningBackCount);
}

}  // namespace tolvane::test
