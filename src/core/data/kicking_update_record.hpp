#pragma once
// The network host's special-teams update ("UPDATESPECIAL", 785 characters): after a
// kickoff or a punt it carries the current-game statistics lines of the players the kick
// touched, so that the client's box score keeps up. Five pairs of player index and team
// slot (0 = no player), then the five 100-byte line images in the same order.

#include <string>

#include "core/data/record.hpp"

namespace tolvane {

inline constexpr const char* kSpecialUpdateKind = "UPDATESPECIAL";
inline constexpr std::size_t kStatLineImageBytes = 100;

using StatLineImage = Arr<Byte, 1, kStatLineImageBytes>;

struct SpecialUpdateMessage {
  std::string Kind;  // "UPDATESPECIAL"
  Byte TacklerIndex = 0;
  Byte TacklerSlot = 0;
  Byte KickerIndex = 0;  // 0 on punts
  Byte KickerSlot = 0;
  Byte PunterIndex = 0;  // 0 on kickoffs
  Byte PunterSlot = 0;
  Byte ReturnerIndex = 0;
  Byte ReturnerSlot = 0;
  Byte RecovererIndex = 0;  // 0 when nobody recovered a loose ball
  Byte RecovererSlot = 0;
  StatLineImage TacklerLine;
  StatLineImage KickerLine;
  StatLineImage PunterLine;
  StatLineImage ReturnerLine;
  StatLineImage RecovererLine;
  std::string Reserved;
  bool operator==(const SpecialUpdateMessage&) const = default;
};

template <class R>
  requires std::same_as<R, SpecialUpdateMessage>
struct RecordLayout<R> {
  static constexpr const char* name = "SpecialUpdateMessage";
  static constexpr std::size_t size = 785;
  static constexpr auto fields = std::make_tuple(
      field("Kind", 0, 20, &R::Kind), field("TacklerIndex", 20, 1, &R::TacklerIndex),
      field("TacklerSlot", 21, 1, &R::TacklerSlot), field("KickerIndex", 22, 1, &R::KickerIndex),
      field("KickerSlot", 23, 1, &R::KickerSlot), field("PunterIndex", 24, 1, &R::PunterIndex),
      field("PunterSlot", 25, 1, &R::PunterSlot), field("ReturnerIndex", 26, 1, &R::ReturnerIndex),
      field("ReturnerSlot", 27, 1, &R::ReturnerSlot), field("RecovererIndex", 28, 1, &R::RecovererIndex),
      field("RecovererSlot", 29, 1, &R::RecovererSlot), field("TacklerLine", 30, 100, &R::TacklerLine),
      field("KickerLine", 130, 100, &R::KickerLine), field("PunterLine", 230, 100, &R::PunterLine),
      field("ReturnerLine", 330, 100, &R::ReturnerLine), field("RecovererLine", 430, 100, &R::RecovererLine),
      field("Reserved", 530, 255, &R::Reserved));
};

}  // namespace tolvane
