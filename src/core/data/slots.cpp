#include "core/data/slots.hpp"

#include <memory>
#include <new>
#include <type_traits>

namespace tolvane {

void MakeSlotsNew(SlotState& ts) {
  // Default-initialised: value initialisation would clear every table once more before
  // their initialisers set them. Building them cannot throw, so the slots are never left
  // taken apart.
  static_assert(std::is_nothrow_default_constructible_v<SlotState>);
  std::destroy_at(&ts);
  ::new (static_cast<void*>(&ts)) SlotState;
}

void ReadPositionCodes(SlotState& ts, int slot) {
  for (int p = 1; p <= kMaxPlayers; ++p) ReadPositionCodes(ts, slot, p);
}

bool PositionCodesMatchTexts(const SlotState& ts, int slot) {
  const int roster = ts.PlayerCounts[slot] < kMaxPlayers ? ts.PlayerCounts[slot] : kMaxPlayers;
  for (int p = 1; p <= roster; ++p)
    if (ts.PositionCodes(slot, p) != positions::CodesOf(ts.Players(slot, p))) return false;
  return true;
}

}  // namespace tolvane
