/*
 * Picks the encyclopedia entries that pass the user's filter and turns the picked list into the
 * text grid of one report. SearchEncyclopedia decodes the file one entry at a time, asks
 * EncyclopediaEntryPasses about each, and moves what passes into a PlayerDatabase.
 * EncyclopediaGrid works from such a list alone and does not go back to the file. Both take the
 * chosen statistics line, but the season of an entry comes from its real-life line whichever is
 * chosen.
 */
#include "core/archive/encyclopedia_search.hpp"

#include "core/archive/encyclopedia_file.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/reports/database_columns.hpp"

namespace tolvane {

namespace encyclopedia_filter {

using B = EncyclopediaBox;

// The rows stand in the order of the enum, so row i describes the box whose text
// EncyclopediaFilter keeps at index i. A box added or moved has to change place in both.
const std::array<EncyclopediaBoxInfo, kEncyclopediaBoxes> kBoxes{{
    {B::Name, "NAMEText", "Name", 15},
    {B::Offense, "POText", "Offense", 7},
    {B::Defense, "PDText", "Defense", 7},
    {B::Special, "PSText", "Special", 7},
    {B::Team, "ABBREVText", "Team", 3},
    {B::FirstYear, "FIRSTYEARText", "First Year", 4},
    {B::LastYear, "LASTYEARText", "Last Year", 4},
    {B::RushAttempts, "RNATTEXT", "Rush Attempts", 3},
    {B::Receptions, "CANOTEXT", "Receptions", 3},
    {B::PassAttempts, "PAATTEXT", "Pass Attempts", 3},
    {B::KickReturns, "KRNOTEXT", "Kick Returns", 3},
    {B::PuntReturns, "PRNOTEXT", "Punt Returns", 3},
    {B::Fumbles, "FMNOTEXT", "Fumbles", 3},
    {B::Punts, "PTNOTEXT", "Punts", 3},
    {B::Interceptions, "INNOTEXT", "Ints", 3},
    {B::Sacks, "SKText", "Sacks", 3},
    {B::Tackles, "TKText", "Tackles", 3},
    {B::DefRating, "DEFText", "Def Rating", 3},
    {B::Blocking, "BLOCKText", "Blocking", 3},
    {B::RushYards, "RNYDText", "Rush Yards", 4},
    {B::ReceivingYards, "CAYDTEXT", "Rec Yards", 4},
    {B::PassYards, "PAYDText", "Pass Yards", 4},
    {B::FieldGoals, "FGMText", "Field Goals", 3},
}};

bool StartsWithIgnoringCase(std::string_view text, std::string_view start) {
  // The length test comes first, so a text shorter than the start fails at once: "smi" is found at
  // the start of "Smith", but "Smithson" is not.
  return text.size() >= start.size() && UpperCase(text.substr(0, start.size())) == UpperCase(start);
}

bool SameIgnoringCase(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

// A position box left out of the test when blank; otherwise the whole code must match.
bool PositionFails(const std::string& box, const std::string& code) {
  // Spaces after a code do not count, but part of a code is no match: "rb " accepts RB, while "R"
  // does not.
  if (Trimmed(box).empty()) return false;
  return !SameIgnoringCase(TrimmedRight(box), TrimmedRight(code));
}

}  // namespace encyclopedia_filter


const std::array<EncyclopediaBoxInfo, kEncyclopediaBoxes>& EncyclopediaBoxes() { return encyclopedia_filter::kBoxes; }

// The year bounds of the filter and the season column of the grid both go through here, so an
// entry is shown under the year it was tested by.
int EncyclopediaSeason(const StatLineRecord& realLife) { return realLife.SeasonYear + 1850; }

// The first test that fails leaves the entry out, so the boxes combine as "and". Only the
// statistics follow `line`; season, positions, ratings, names and team are read from the same
// place for both lines.
bool EncyclopediaEntryPasses(const PlayerEntry& e, const EncyclopediaFilter& f, EncyclopediaLine line) {
  using B = EncyclopediaBox;
  const PlayerRecord& p = e.Player;
  const StatLineRecord& s = line == EncyclopediaLine::LeagueSeason ? e.SeasonLine : e.RealLine;
  const auto V = [&f](B b) { return LeadingNumber(f[b]); };
  const int year = EncyclopediaSeason(e.RealLine);
  // 1. A season from 1918 on (the year byte holds seasons up to 2105).
  if (year < kFirstListedSeason) return false;
  // 2. A player with a position.
  if (Trimmed(p.OffensePosition + p.DefensePosition + p.SpecialPosition).empty()) return false;
  // 3. to 6. The minimums.
  if (V(B::RushAttempts) > 0 && V(B::RushAttempts) > s.RushAttempts) return false;
  // A count equal to its minimum passes: 40 in the Receptions box keeps a player with 40 and
  // leaves out one with 39.
  if (V(B::Receptions) > s.Receptions || V(B::PassAttempts) > s.PassAttempts ||
      V(B::Interceptions) > s.Interceptions || V(B::PuntReturns) > s.PuntReturns ||
      V(B::KickReturns) > s.KickReturns || V(B::Tackles) > s.Tackles || V(B::Sacks) > s.Sacks ||
      V(B::Punts) > s.Punts || V(B::Fumbles) > s.Fumbles)
    return false;
  // Yards can be negative: a blank box never leaves an entry out.
  const auto yardsFail = [&](B b, int yards) { return !Trimmed(f[b]).empty() && V(b) > yards; };
  // A typed 0 is a real bound here: it leaves out a rusher with -3 yards, whom a blank box lets
  // through.
  if (yardsFail(B::RushYards, s.RushYards) || yardsFail(B::ReceivingYards, s.ReceivingYards) ||
      yardsFail(B::PassYards, s.PassYards))
    return false;
  if (V(B::FieldGoals) > s.FieldGoalsMade) return false;
  // 7. and 8. The ratings.
  if (p.RunDefense + p.PassDefense + p.PassRush < V(B::DefRating)) return false;
  // The box is held against the average of the two blocking ratings, doubled to avoid a division:
  // with 5 typed, ratings of 4 and 6 pass (10) and 4 and 5 do not (9).
  if (p.PassBlock + p.RunBlock < 2 * V(B::Blocking)) return false;
  // 9. The seasons; 0 sets no bound.
  if (V(B::FirstYear) != 0 && V(B::FirstYear) > year) return false;
  // Both bounds include their own year, so the same year in both boxes lists just that season.
  if (V(B::LastYear) != 0 && V(B::LastYear) < year) return false;
  // 10. The start of the full or the short name.
  const std::string_view name = TrimmedRight(f[B::Name]);
  // Either name is enough; the entry goes only when neither begins with the typed text.
  if (!name.empty() && !encyclopedia_filter::StartsWithIgnoringCase(TrimmedRight(p.FullName), name) &&
      !encyclopedia_filter::StartsWithIgnoringCase(TrimmedRight(p.ShortName), name))
    return false;
  // 11. Whole position codes.
  if (encyclopedia_filter::PositionFails(f[B::Offense], p.OffensePosition) || encyclopedia_filter::PositionFails(f[B::Defense], p.DefensePosition) ||
      encyclopedia_filter::PositionFails(f[B::Special], p.SpecialPosition))
    return false;
  // 12. The team.
  const std::string_view team = TrimmedRight(f[B::Team]);
  // The whole abbreviation has to match, unlike the name: "NY" does not find NYG.
  if (!team.empty() && !encyclopedia_filter::SameIgnoringCase(team, TrimmedRight(e.Extra.TeamAbbreviation))) return false;
  return true;
}

EncyclopediaSearch SearchEncyclopedia(const fs::path& file, const EncyclopediaFilter& filter, EncyclopediaLine line) {
  EncyclopediaSearch search;
  std::error_code ec;
  // symlink_status does not follow a link, so a link whose target is gone still counts as there
  // and goes on to RequirePlainFile instead of passing for an empty encyclopedia.
  if (!fs::exists(fs::symlink_status(file, ec))) return search;
  RequirePlainFile(file);
  // The span below points into this view, which therefore has to live until the loop is done.
  const FileView view(file);
  // An add that was cut off is left out, as the next add undoes it.
  const std::span<const Byte> bytes = view.bytes().first(EncyclopediaReadLength(file, view.bytes().size()));
  // Set before the loop, so it gives the whole entries of the file even when the search stops
  // early at the limit.
  search.entriesRead = static_cast<int>(WholeEncyclopediaEntries(bytes.size()));
  search.cutOff = EndsInCutOffEntry(bytes.size());
  for (int e = 1; e <= search.entriesRead; ++e) {
    PlayerEntry entry = EntryAt(bytes, e);
    if (!EncyclopediaEntryPasses(entry, filter, line)) continue;
    // Tested only once a further entry has passed: exactly 7995 matches fill the list without
    // setting tooMany, and the 7996th sets it and is not added.
    if (search.found.Count() >= kEncyclopediaLimit) {
      search.tooMany = true;
      break;
    }
    search.found.Entries.push_back(
        DatabaseEntry{std::move(entry.Player), entry.RealLine, entry.SeasonLine, std::move(entry.Extra.TeamAbbreviation)});
  }
  return search;
}

DatabaseGrid EncyclopediaGrid(const PlayerDatabase& found, std::string_view report, EncyclopediaLine line) {
  const DatabaseReport* columns = FindDatabaseReport(report);
  DatabaseGrid grid;
  // The first row holds the titles: the report's name stands over the player names, and the other
  // three fixed columns have none.
  std::vector<std::string> titles{"", std::string(report), "", ""};
  if (columns)
    for (const DatabaseColumn& c : columns->columns) titles.emplace_back(c.title);
  grid.rows.reserve(found.Entries.size() + 1);
  grid.rows.push_back(std::move(titles));
  int i = 0;
  for (const DatabaseEntry& e : found.Entries) {
    const StatLineRecord& s = line == EncyclopediaLine::LeagueSeason ? e.LeagueSeasonLine : e.RealLifeLine;
    std::string name = e.Player.FullName;
    if (name.size() < 20) name.append(20 - name.size(), ' ');
    // The rank is the place in the list, counted from 1, not the entry's number in the file.
    std::vector<std::string> row{std::to_string(++i), std::move(name), std::to_string(EncyclopediaSeason(e.RealLifeLine)),
                                 e.TeamAbbrev};
    // Titles and cells walk the same column list in the same order, which keeps each value under
    // its title.
    if (columns)
      for (const DatabaseColumn& c : columns->columns) row.push_back(c.cell(e.Player, s));
    grid.rows.push_back(std::move(row));
  }
  return grid;
}

}  // namespace tolvane
