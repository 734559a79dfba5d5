/*
 * Casts a letter's first byte straight to the enum value and back, with empty text and Unset as
 * counterparts.
 */
#include "core/data/team_type.hpp"

namespace tolvane {

TeamType ParseTeamType(std::string_view letter) {
  if (letter.empty()) return TeamType::Unset;
  return static_cast<TeamType>(static_cast<unsigned char>(letter.front()));
}

std::string TeamTypeLetter(TeamType type) {
  if (type == TeamType::Unset) return {};
  return std::string(1, static_cast<char>(type));
}

}  // namespace tolvane
