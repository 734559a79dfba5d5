#include "core/data/slots.hpp"

namespace tolvane {

void ReadPositionCodes(SlotState& ts, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) ReadPositionCodes(ts, slot, p);
}

void ReadPositionCodes(SlotState& ts, int slot, int player) {
  ts.PositionCodes(slot, player) = positions::CodesOf(ts.Players(slot, player));
}

bool PositionCodesMatchTexts(const SlotState& ts, int slot) {
  const int roster = ts.PlayerCounts[slot] < kMaxPlayers ? ts.PlayerCounts[slot] : kMaxPlayers;
  for (int p = 1; p <= roster; ++p)
    if (ts.PositionCodes(slot, p) != positions::CodesOf(ts.Players(slot, p))) return false;
  return true;
}

}  // namespace tolvane
