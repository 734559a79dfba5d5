#pragma once
// The player card: one player of a loaded team slot, or the free agent a draft window shows
// in the spare entry 76, with his identity, ratings, statistics sets side by side and his
// league season broken down by play type. Everything the card shows is built here as text;
// the window only puts the texts into its labels and grids. The card changes nothing.
//
// The panels are fixed-pitch lines, each one row of a one-column grid: a heading and one
// line per statistics set ("Real", "Computer" and, during a game, "Game").

#include <array>
#include <string>
#include <vector>

#include "core/data/player_records.hpp"
#include "core/data/slots.hpp"
#include "core/teams/roster.hpp"

namespace tolvane {

// The spare entry into which a draft window loads the free agent it shows.
inline constexpr int kFreeAgentEntry = 76;

// What the card shows of one player: his seven records as loaded, his line of the game in
// progress, his split names and the team he is shown with.
struct CardPlayer {
  int entry = 0;  // 1..75 roster entry, kFreeAgentEntry the draft's free agent
  PlayerEntry records;
  StatLineRecord gameLine;  // shown only during a game
  std::string firstName;
  std::string lastName;
};

// The player of a loaded slot (entry 1..75).
CardPlayer CardPlayerOfSlot(const SlotState& ts, int slot, int player);
// A free agent's seven records, as a draft window reads them from AGENTS, in entry 76.
CardPlayer CardPlayerOfAgent(const PlayerEntry& agent);

// The pages of the card's statistics tabs, in their order.
enum class CardPage { Offense, Returns, Kicking, Punting, Defense, PlayAnalysis };
inline constexpr int kCardPages = 6;
const char* CardPageCaption(CardPage page);

// The page the card opens on: offence when the player has an offensive position, else
// defence when he has a defensive one, else by his special-teams code ("K" kicking, "P"
// punting, anything else returns).
CardPage CardOpeningPage(const PlayerRecord& player);

// The game-log view the card opens on: "Pass" from the roster's quarterback tab, "Def" from
// its defensive line, linebacker and defensive back tabs, else "Rec" for "WR", "TE" and
// "TE-WR" and "Run" for anything else. Views are 0 "Run", 1 "Rec", 2 "Pass", 3 "Def".
int CardOpeningLogView(RosterTab rosterTab, const PlayerRecord& player);

// Whether the team of the slot wears numbers: any of players 1, 2 and 3 has one.
bool TeamUsesNumbers(const SlotState& ts, int slot);
// The name label: "12  First Last" on a numbered team ("00  " for 0, nothing above 99),
// "First Last" otherwise; the free agent's full name as stored, trailing blanks removed.
std::string CardNameText(const CardPlayer& player, bool usesNumbers);
// The window caption: the first name, a blank and the last name.
std::string CardCaption(const CardPlayer& player);
// "QB   ", the three codes each without trailing blanks, one blank between.
std::string CardPositionsText(const PlayerRecord& player);
// "Gunner  Holder  Long Snapper" as far as he fills the roles.
std::string CardSpecialRoles(const PlayerRecord& player);
// "In", "Out" or "Both".
std::string CardRunStyle(const PlayerRecord& player);
// The salary (held in thousands) in dollars: "1,250,000".
std::string CardSalaryText(const PlayerRecord& player);
// "R:16 C:3": real-life and league-season games.
std::string CardGamesText(const CardPlayer& player);
// A line of the card's list: the last name, a blank and the first position code he has
// (offence, else defence, else special teams).
std::string CardListLine(const SlotState& ts, int slot, int player);

// The grids of a statistics page: index 0..3 as the window's four panel grids (0 lies on
// the "Offense" page itself, 1..3 over the page area); an empty panel is not shown.
struct CardPanel {
  std::vector<std::string> lines;
  int widthTwips = 0;  // the width of the grid's column
};
using CardPanels = std::array<CardPanel, 4>;

// The statistics panels of a page for the player, with the "Game" set when `inGame`. The
// "Play Analysis" page has none here.
CardPanels CardStatisticsPanels(CardPage page, const CardPlayer& player, bool inGame);

// The three play-analysis panels (rushing by run call, receiving and passing by pass
// split), from the league-season splits and line.
std::array<CardPanel, 3> CardPlayAnalysisPanels(const CardPlayer& player);

}  // namespace tolvane
