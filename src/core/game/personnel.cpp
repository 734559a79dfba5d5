/*
 * Sorts the first five places of the offensive platoon into backs, tight ends and receivers, and
 * picks the line of the narration at which a penalty flag appears. The count reads each player's
 * position codes, lets his place decide where the codes are ambiguous, and names a tailback and a
 * lead blocker along the way. Results go into the shared game state, where 0 stands for no player
 * or no flag line. The two public functions do not depend on each other.
 */
#include "core/game/personnel.hpp"

#include <string_view>

#include "core/coach/player_codes.hpp"
#include "core/coach/position_codes.hpp"
#include "core/data/word_lists.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

namespace {

// The role a skill player takes at a place of the platoon.
enum class Role { Back, TightEnd, Receiver };

// Codes are compared as whole sets, so a mixed set needs its own case and the place settles it: an
// RB-WR is a back at place 2 and a receiver at place 3. Any set not listed goes by place alone: 1
// and 2 back, 3 and 4 receiver, 5 tight end.
Role RoleAt(coach::CodeSet position, int place) {
  using coach::Codes;
  if (position == Codes({"RB"})) return Role::Back;
  if (position == Codes({"TE"})) return Role::TightEnd;
  if (position == Codes({"WR"})) return Role::Receiver;
  if (position == Codes({"HB"})) return place <= 4 ? Role::Back : Role::TightEnd;
  if (position == Codes({"TE-WR"})) return place <= 4 ? Role::Receiver : Role::TightEnd;
  if (position == Codes({"RB-WR"})) return place <= 2 ? Role::Back : Role::Receiver;
  if (position == Codes({"QB-RB"})) return Role::Back;
  if (position == Codes({"QB-WR"})) return Role::Receiver;
  return place <= 2 ? Role::Back : place <= 4 ? Role::Receiver : Role::TightEnd;
}

}  // namespace

void CountOffensePersonnel(Game& state) {
  GameFlow& f = state.flow;
  const Situation& s = state.situation;
  const SlotState& t = state.teamSlots;
  // Outside a running game, or with an invalid slot, side 1 is read; an invalid lineup number
  // likewise falls back to platoon 1, which keeps the lookups in range.
  const int side = state.switches.GameInProgress && ValidSlot(s.OffenseSlot) ? s.OffenseSlot : 1;
  const int platoon = s.OffenseLineupNumber >= 1 && s.OffenseLineupNumber <= kLineups ? s.OffenseLineupNumber : 1;
  f.RunningBackCount = f.TightEndCount = f.WideReceiverCount = 0;
  f.Tailback = f.TailbackSlot = f.LeadBlocker = f.LeadBlockerSlot = 0;

  int candidate = 0, candidatePlace = 0;
  for (int place = 1; place <= 5; ++place) {
    const int player = t.OffenseLineups(platoon, place, side);
    const Role role = RoleAt(CodesOf(state, side, player).offenseAsWritten, place);
    if (role == Role::Back) {
      ++f.RunningBackCount;
      // The first back in place order is the tailback; a place holding 0 leaves the test true, so
      // the next back takes over.
      if (f.Tailback == 0) {
        f.Tailback = player;
        f.TailbackSlot = place;
      }
      if (ValidPlayer(player)) {
        if (candidate == 0) {
          candidate = player;
          candidatePlace = place;
        } else {
          const int block = t.Players(side, player).RunBlock;
          const int best = t.Players(side, candidate).RunBlock;
          // On an equal rating the back who carries less is the blocker.
          if (block > best || (block == best && t.PlayerStats(StatKind::RealLife, side, player).RushAttempts <
                                                    t.PlayerStats(StatKind::RealLife, side, candidate).RushAttempts)) {
            candidate = player;
            candidatePlace = place;
          }
        }
      }
    } else if (role == Role::TightEnd) {
      ++f.TightEndCount;
    } else {
      ++f.WideReceiverCount;
    }
  }

  // A lone back never counts as lead blocker, nor does a best blocker rated below 2.
  if (f.RunningBackCount >= 2 && candidate != 0 && t.Players(side, candidate).RunBlock >= 2) {
    f.LeadBlocker = candidate;
    f.LeadBlockerSlot = candidatePlace;
  }
  // One man cannot fill both roles, so another pure RB is sought as tailback. The loop runs on
  // after a match, so the highest matching place wins; without a match the tailback stays.
  if (f.LeadBlocker != 0 && f.LeadBlocker == f.Tailback) {
    for (int place = 1; place <= 5; ++place) {
      if (place == f.LeadBlockerSlot) continue;
      const int player = t.OffenseLineups(platoon, place, side);
      if (ValidPlayer(player) && CodesOf(state, side, player).offenseAsWritten == coach::Codes({"RB"})) {
        f.Tailback = player;
        f.TailbackSlot = place;
      }
    }
  }
}

void SetPenaltyFlagLine(Game& state, Random& rng) {
  LastPlay& p = state.lastPlay;
  if (p.PenaltyFlagLine == 0) {
    p.PenaltyFlagLine = state.narration.PbpLineCount - static_cast<int>(rng.RandomNumber(5));
    // Short narrations can push the line to 2 or less: 3 lines minus a draw of 2 gives 1. A small
    // number counted from the top is drawn instead.
    if (p.PenaltyFlagLine <= 2) p.PenaltyFlagLine = static_cast<int>(rng.RandomNumber(3)) + 1;
  }
  // Personal fouls and offsetting fouls fall on the last line. The foul of this play is not
  // called yet, so what counts is the personal foul the flag decision forced and whether both
  // teams fouled, not the name of the last penalty called.
  const bool personalFoul =
      IsOneOf(p.NarrationPenalty, {ForcedFoul::GraspingFacemask, ForcedFoul::Unsportsmanlike, ForcedFoul::Roughness,
                                   ForcedFoul::TwistingFacemask, ForcedFoul::Spearing, ForcedFoul::RoughingThePasser});
  if (personalFoul || p.OffsettingFouls) p.PenaltyFlagLine = state.narration.PbpLineCount;
  // Stands last so that a play without a flag ends at 0 whatever was chosen above.
  if (!p.FlagOnPlay) p.PenaltyFlagLine = 0;
}

}  // namespace tolvane
