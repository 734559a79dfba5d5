#pragma once
// Which statistics line: the real-life season a player is rated by, the season in this
// league, or the game in progress. The numbers are the lines' places in the files.

namespace tolvane {

enum class StatKind { RealLife = 1, Season = 2, Game = 3 };
inline constexpr StatKind kStatKinds[] = {StatKind::RealLife, StatKind::Season, StatKind::Game};

}  // namespace tolvane
