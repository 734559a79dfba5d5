#include "core/data/game_kind.hpp"

namespace tolvane {

GameKind ParseGameKind(std::string_view letter) {
  if (letter.empty()) return GameKind::Unset;
  return static_cast<GameKind>(static_cast<unsigned char>(letter.front()));
}

std::string GameKindLetter(GameKind kind) {
  if (kind == GameKind::Unset) return {};
  return std::string(1, static_cast<char>(kind));
}

bool IsLeagueGame(GameKind kind) {
  const auto c = static_cast<unsigned char>(kind);
  return c == 'L' || c == 'l' || c == 'D' || c == 'd';
}

}  // namespace tolvane
