#pragma once
// Quick substitution during a game: one place of the platoon in use given to another
// player. Who may take the place (the fitting positions, and the players who are hurt, out
// of the game, inactive, of another team or already placed), the change in both line-up
// maps, the holder's ratings and statistics, and the game window's part around it: who may
// ask for it from a player's marker and what follows it.

#include <string>
#include <string_view>
#include <vector>

#include "core/data/position_codes.hpp"
#include "core/data/state.hpp"

namespace tolvane {

class PlayReports;

enum class LineupSide { Offense, Defense };

// The place being filled: team slot, side and line-up place 1..11 of the platoon in use.
struct SubstitutionPlace {
  int slot = 1;
  LineupSide side = LineupSide::Offense;
  int place = 1;
};

// Whether a player listed at `candidate` may replace one listed at `replaced` (the codes of
// their texts without trailing blanks) at `place` of defensive line-up `defenseLineup` (the
// line-up matters only for "LB-S").
bool FitsReplacedPosition(positions::CodeSet replaced, positions::CodeSet candidate, int defenseLineup, int place);

// The player at the place now; 0 when it is empty.
int PlaceHolder(const Game& state, const SubstitutionPlace& at);

struct SubstituteEntry {
  int player = 0;
  std::string text;  // as the list shows it; the holder's ends with " *"
};
// The possible substitutes in roster order, the holder included when he may still play.
std::vector<SubstituteEntry> SubstituteCandidates(const Game& state, const SubstitutionPlace& at);

// `player` takes the place: the holder leaves it in the reverse map, the new player gets it
// there and in the line-up table.
void Substitute(Game& state, const SubstitutionPlace& at, int player);

struct StatsLine {
  std::string text;
  bool bold = false;
};
// The holder's ratings, real-life line and this game's line, as the window prints them.
std::vector<StatsLine> HolderStatsLines(const Game& state, const SubstitutionPlace& at, int player);
// "Quick sub for " and the short name; the label's short name and position.
std::string QuickSubCaption(const Game& state, int slot, int player);
std::string HolderLabel(const Game& state, const SubstitutionPlace& at, int player);

// A player's marker clicked: whether the substitution window may open for that side. The
// refusals show their boxes through `messages`; those of the coach and of the offence's
// phase redraw the field on `display`.
bool QuickSubAllowed(Game& state, GameDisplay& display, Messages& messages, LineupSide side);
// After the window closed: the defence's blitzers and spy list, the line-ups filled and
// paired again by the league's rules (drawing from `rng`), the field redrawn on `display`.
void AfterQuickSub(Game& state, const RulesState& rules, Random& rng, GameDisplay& display, LineupSide side);
// Then, in a network game, this machine's new line-ups go to the other machine at once,
// so that its next snap plays them (nothing when the side is the other machine's team).
void SendSubstitutedLineup(const Game& state, PlayReports* reports, LineupSide side);

}  // namespace tolvane
