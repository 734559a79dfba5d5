#pragma once
// Eleven players a side for the field's tests: the visitor (slot 1) on offence from its own
// 35 in a standard set, players 1..11 in places 1..11 of every platoon; the home team
// (slot 2) on defence likewise. Players are named V1..V11 and H1..H11.

#include <string>

#include "core/data/state.hpp"

namespace tolvane::test {

inline void PutElevenASide(ProgramState& s) {
  const char* offence[] = {"RB", "RB", "WR", "WR", "TE", "QB", "T", "G", "C", "G", "T"};
  const char* defence[] = {"DE", "DE", "DT", "DT", "LB", "LB", "LB", "CB", "CB", "S", "S"};
  SlotState& t = s.teamSlots;
  for (int slot = 1; slot <= 2; ++slot) {
    t.SlotTeamNumbers[slot] = slot;
    t.PlayerCounts[slot] = 11;
    for (int place = 1; place <= 11; ++place) {
      PlayerRecord& p = t.Players(slot, place);
      p.TeamNumber = slot;
      p.OffensePosition = offence[place - 1];
      p.DefensePosition = defence[place - 1];
      p.ShortName = (slot == 1 ? "V" : "H") + std::to_string(place);
      p.FullName = p.ShortName;
      for (int platoon = 1; platoon <= kLineups; ++platoon) {
        t.OffenseLineups(platoon, place, slot) = static_cast<Byte>(place);
        t.DefenseLineups(platoon, place, slot) = static_cast<Byte>(place);
      }
    }
    ReadPositionCodes(t, slot);
  }
  Situation& sit = s.situation;
  sit.OffenseSlot = 1;
  sit.DefenseSlot = 2;
  sit.PlayCallMode = PlayPhase::Offense;
  sit.YardsToGoal = 65;
  s.flow.RunningBackCount = 2;
  s.flow.TightEndCount = 1;
  s.calls.StrongSide = FieldSide::Right;
  s.calls.CoverageDepth = CoverDepth::Normal;
  s.rules.KickoffYardLine = 35;
  s.flow.KickoffLine = 35;
}

}  // namespace tolvane::test
