/*
 * Casts between a coach's letter and its byte value, so unknown letters survive.
 */
#include "core/data/coach_kind.hpp"

#include "core/data/text.hpp"

namespace tolvane {

CoachKind ParseCoachKind(std::string_view letter) {
  if (letter.empty()) return CoachKind::Unset;
  return static_cast<CoachKind>(static_cast<unsigned char>(letter.front()));
}

std::string CoachKindLetter(CoachKind kind) {
  // Otherwise Unset would become a one-character text holding a zero byte.
  if (kind == CoachKind::Unset) return {};
  return std::string(1, static_cast<char>(kind));
}

// 'c' (99) becomes 'C' (67), Computer.
CoachKind CoachKindAnyCase(CoachKind kind) { return ParseCoachKind(UpperCase(CoachKindLetter(kind))); }

}  // namespace tolvane
