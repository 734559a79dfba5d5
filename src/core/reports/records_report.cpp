/*
 * Lays out the league's record book as a table with one row per category. BuildRecords loads the
 * book into the league and passes it to RecordsLines, which writes the game entry and the season
 * entry of a category through the same WriteRecordEntry at different columns. Captions, group ends
 * and record entries all depend on the same category numbers, so a change in their order has to be
 * made in all of them.
 */
#include "core/reports/records_report.hpp"

#include "core/data/printed_text.hpp"
#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/reports/league_report_common.hpp"

namespace tolvane {

namespace {

// Category c has its caption at index c - 1. A caption left out would still compile: the later
// ones would move up and the last pointer would be null.
constexpr const char* kRecordCaptions[kLeagueRecordCategories] = {
    "Rushing Att",  "Rushing Yds",  "Rushing TDs",   "Rushing Lg",   "Rushing 10+",  "Rushing FDs",
    "Fumbles",      "Fumble Rec",   "Fumble TD",     "Total Off",    "Total Ret",    "Touchdowns",
    "Kicker Pts",   "Receptions",   "Rec Yards",     "Rec Long",     "Rec TDs",      "Rec 25+",
    "Rec FDs",      "Drops",        "Catch Att",     "Receiving RAC", "Off Mistakes", "Pass Att",
    "Pass Comp",    "Pass Yds",     "Pass Int",      "Pass Long",    "Pass TD",      "Pass Sacks",
    "Bad Throws",   "Punt Ret",     "Punt Ret Yds",  "Fair Catches", "Punt Ret Lg",  "Punt Ret TD",
    "Kick Returns", "Kick Ret Yds", "Kick Ret Lg",   "Kick Ret TD",  "XP Att",       "XP Made",
    "FG Att",       "FG Made",      "FG Long",       "FG 40+",       "FG 50+",       "Ints",
    "Int Ret Yds",  "Int Lg",       "Int TDs",       "Tackles",      "Sacks",        "Sack Yds",
    "Stuffs",       "Stuff Yds",    "Pass Defensed", "Hurries",      "Safeties",     "Punts",
    "Punt Yards",   "Punts Bk",     "Punt Lg"};

// The categories that close a group (rushing, fumbles, totals, receiving, passing, punt
// returns, kick returns, kicking, interceptions, defence, punting): an empty line follows.
bool EndsRecordGroup(int category) {
  // These are category numbers counted from 1, not caption indexes. As 63 is among them, the
  // report also ends with an empty line.
  for (const int c : {6, 9, 13, 22, 31, 36, 40, 47, 51, 59, 63})
    if (c == category) return true;
  return false;
}

// The holder, his team code and, from `valueColumn`, the value printed as a number so that
// its last digit stands four columns on.
void WriteRecordEntry(PrintedText& out, const LeagueRecordEntry& e, int valueColumn) {
  // Holder, blank and code fill exactly 14 columns, so an entry begun at column 15 ends at 28,
  // right before its value column 29; the season entry does the same from 49 to 63.
  out.Text(FixedWidth(e.Holder, 10)).Text(" ").Text(FixedWidth(e.TeamCode, 3));
  out.Tab(valueColumn);
  const long long value = e.Value;
  // Smaller values get more blanks in front: 7 gets three, 87 two, 345 one and 1234 none. A fifth
  // digit has no room set aside and moves the end one column to the right.
  out.Spc(value <= 9 ? 3 : value <= 99 ? 2 : value <= 999 ? 1 : 0);
  out.NumberItem(value);
}

}  // namespace

const char* RecordCategoryCaption(int category) {
  return category >= 1 && category <= kLeagueRecordCategories ? kRecordCaptions[category - 1] : "";
}

std::vector<std::string> RecordsLines(const Arr<LeagueRecordEntry, 1, kLeagueRecordEntries>& records) {
  PrintedText out;
  out.Tab(20).Text("League Records").EndLine();
  out.EndLine();
  out.Tab(13).Text("Game").Tab(61).Text("Season").Spc(15).EndLine();
  for (int c = 1; c <= kLeagueRecordCategories; ++c) {
    const LeagueRecordEntry& game = records[c];
    // Game records are entries 1 to 63 and season records 101 to 163; the entries between are not
    // printed.
    const LeagueRecordEntry& season = records[c + 100];
    out.Text(RecordCategoryCaption(c)).Tab(15);
    WriteRecordEntry(out, game, 29);
    // Columns 35 to 48 hold up to 13 characters and the blank before the season holder starts at
    // 49.
    out.Tab(35).Text(TrimRight(game.When)).Text(" ").Tab(49);
    WriteRecordEntry(out, season, 63);
    out.Tab(70).Text(TrimRight(season.When)).EndLine();
    if (EndsRecordGroup(c)) out.EndLine();
  }
  return out.TakeLines();
}

std::vector<std::string> BuildRecords(League& league) {
  // Has to come first, as it fills the book that the next line prints.
  LoadRecords(league);
  return RecordsLines(league.league.LeagueRecords);
}

}  // namespace tolvane
