/*
 * Builds one text page per named team by loading each in turn into slot 1 of a single reused game
 * and turning it into lines before the next load overwrites it. A page is a series of position
 * blocks, each a separate pass over the roster, so block order sets the print order and roster
 * order holds within a block.
 */
#include "core/season/starter_list.hpp"

#include <initializer_list>
#include <memory>
#include <string_view>

#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/scratch_state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

// Cuts as well as pads, so a long name cannot push the columns after it out of line.
std::string Fixed(std::string_view s, std::size_t width) {
  std::string out(s.substr(0, width));
  out.resize(width, ' ');
  return out;
}

// Positions listed in one block print mixed, in roster order; separate blocks keep them apart even
// without a blank line between.
struct Block {
  std::initializer_list<const char*> codes;
  bool blankBefore;
};

// Compares the whole code after trimming, so "ILB" does not land in the "LB" block.
bool Matches(const std::string& position, const Block& block) {
  const std::string trimmed = Trim(position);
  for (const char* code : block.codes)
    if (trimmed == code) return true;
  return false;
}

}  // namespace

std::vector<std::string> StarterListLines(const Game& state) {
  const SlotState& ts = state.teamSlots;
  constexpr int slot = 1;
  PrintedText out;
  out.Text(Fixed(ts.SlotTeams[slot].City, 15)).EndLine();
  const int count = ts.PlayerCounts[slot];

  // A block's blank line appears even when no player matches. A player with both an offensive and
  // a defensive position can be listed in both halves.
  auto print = [&](const Block& block, bool offense) {
    if (block.blankBefore) out.EndLine();
    for (int p = 1; p <= count && p <= kMaxPlayers; ++p) {
      const PlayerRecord& r = ts.Players(slot, p);
      const std::string& position = offense ? r.OffensePosition : r.DefensePosition;
      if (!Matches(position, block)) continue;
      out.Text(Fixed(r.FullName, 20)).Text(" ").Text(Fixed(position, 5)).Text(NumberText(r.GamesStarted));
      out.Tab(32).Text(NumberText(ts.PlayerStats(StatKind::RealLife, slot, p).Games)).EndLine();
    }
  };
  for (const Block& b : {Block{{"RB"}, true}, Block{{"TE"}, true}, Block{{"C"}, true}, Block{{"G"}, false},
                         Block{{"T"}, false}})
    print(b, true);
  // Together with the blank line of the first defensive block, this leaves two blank lines between
  // offense and defense.
  out.EndLine();
  for (const Block& b : {Block{{"DL", "DT"}, true}, Block{{"DE"}, false}, Block{{"LB", "OLB"}, true},
                         Block{{"ILB"}, false}, Block{{"DB", "CB"}, true}, Block{{"S"}, false}})
    print(b, false);
  return out.TakeLines();
}

std::vector<StarterListPage> StarterLists(const League& program) {
  auto league = ScratchLeagueFor(program);
  auto game = std::make_unique<Game>();
  std::vector<StarterListPage> pages;
  for (int n = 1; n <= kMaxTeams; ++n) {
    // Unnamed numbers are skipped, so a page's place in the result can differ from its team
    // number, which is why the page carries it.
    if (Trim(program.league.TeamCities[n]).empty()) continue;
    LoadTeam(*league, *game, 1, n);
    pages.push_back({n, StarterListLines(*game)});
  }
  return pages;
}

}  // namespace tolvane
