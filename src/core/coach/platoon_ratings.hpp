#pragma once
// Platoon ratings: the blocking strength of each offensive line-up and the run, pass and
// rush strength of each defensive line-up, with run blocking and run stopping by
// direction and the zone coverage of the defence. The play formulas read them on every
// play, so they are rebuilt after every line-up change.

#include <array>
#include <string>

#include "core/coach/lineup_set.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/state.hpp"

namespace tolvane {

// The offence and defence codes of one slot's players, each read from its text the first
// time it is asked for. The line-up filler and the ratings after it share one, so a
// player's codes are read once per fill.
class PositionCodeCache {
 public:
  PositionCodeCache(const SlotState& ts, int slot) : ts_(ts), slot_(slot) {
    offense_.fill(kUnread);
    defense_.fill(kUnread);
  }
  coach::CodeSet Offense(int p) { return Read(offense_[p], &PlayerRecord::OffensePosition, p); }
  coach::CodeSet Defense(int p) { return Read(defense_[p], &PlayerRecord::DefensePosition, p); }
  int slot() const { return slot_; }

 private:
  static constexpr coach::CodeSet kUnread = ~coach::CodeSet{0};  // a code has one bit at most
  coach::CodeSet Read(coach::CodeSet& code, std::string PlayerRecord::*field, int p) {
    if (code == kUnread) code = coach::CodeOfField(ts_.Players(slot_, p).*field);
    return code;
  }
  const SlotState& ts_;
  const int slot_;
  std::array<coach::CodeSet, kMaxPlayers + 1> offense_;
  std::array<coach::CodeSet, kMaxPlayers + 1> defense_;
};


// Rates all fourteen line-ups of slot `slot`; also leaves
// RunningBackCount at the number of "RB" players at places 1..5 of offensive line-up 7.
void RatePlatoons(Game& state, int slot);
// The same with the codes of that slot's players read through `codes`.
void RatePlatoons(Game& state, int slot, PositionCodeCache& codes);
// Rates only the offensive line-ups in `offense` and the defensive ones in `defense`, for
// a caller that knows the others have not changed since they were last rated; sets
// RunningBackCount as above.
void RatePlatoons(Game& state, int slot, PositionCodeCache& codes, LineupSet offense, LineupSet defense);

}  // namespace tolvane
