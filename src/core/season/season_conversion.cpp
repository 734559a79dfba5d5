/*
 * Turns the season data text file of the league folder into saved teams numbered from 1, with
 * players, ratings and real-life statistics. ConvertSeasonData decodes the file,
 * SplitDelimitedFields cuts it into one flat list of fields, and each run of kSeasonDataFields
 * fields becomes a player, read by ReadPlayer through an EntryReader. Bad input raises
 * ConversionError during this reading, before the first SaveTeam, so a refused file changes no
 * team. Teams form from neighbouring entries with the same team name, so the order of the entries
 * matters.
 */
#include "core/season/season_conversion.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <memory>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/season/line_ratings.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

namespace {

// Surnames so common that the short name adds the first initial.
constexpr std::array<const char*, 23> kFrequentSurnames = {
    "SMITH",  "JOHNSON", "WILLIAMS", "BROWN",    "JONES",  "DAVIS",  "MILLER", "WILSON",
    "MOORE",  "TAYLOR",  "ANDERSON", "THOMAS",   "JACKSON", "WHITE", "HARRIS", "MARTIN",
    "THOMPSON", "ROBINSON", "LEWIS", "WALKER",   "ALLEN",  "YOUNG",  "HILL"};

// Ties a field of the player entry, numbered from 1 as in EntryReader::Text, to the statistics
// member that receives it. The name is the wording a refusal shows to the user.
template <class T>
struct FieldTarget {
  int field;
  T StatLineRecord::*member;
  const char* name;
};

// ReadPlayer walks the whole table, so a row here is all a new count needs. Values must lie in 0
// to 255 after the fraction is cut, because the members hold one byte.
constexpr FieldTarget<Byte> kByteFields[] = {
    {8, &StatLineRecord::Fumbles, "fumbles"},
    {9, &StatLineRecord::ForcedFumbles, "fumbles forced"},
    {10, &StatLineRecord::FumblesRecovered, "fumbles recovered"},
    {11, &StatLineRecord::FumbleTouchdowns, "fumble-return touchdowns"},
    {14, &StatLineRecord::RushTouchdowns, "rushing touchdowns"},
    {16, &StatLineRecord::Receptions, "receptions"},
    {17, &StatLineRecord::Drops, "dropped passes"},
    {21, &StatLineRecord::ReceivingTouchdowns, "receiving touchdowns"},
    {24, &StatLineRecord::InterceptionsThrown, "interceptions thrown"},
    {27, &StatLineRecord::PassTouchdowns, "touchdown passes"},
    {28, &StatLineRecord::TimesSacked, "times sacked"},
    {29, &StatLineRecord::Tackles, "tackles"},
    {30, &StatLineRecord::Stuffs, "tackles for a loss"},
    {31, &StatLineRecord::Sacks, "sacks"},
    {32, &StatLineRecord::Deflections, "passes deflected"},
    {33, &StatLineRecord::Interceptions, "interceptions"},
    {36, &StatLineRecord::InterceptionTouchdowns, "interception-return touchdowns"},
    {37, &StatLineRecord::KickReturns, "kickoff returns"},
    {40, &StatLineRecord::KickReturnTouchdowns, "kickoff-return touchdowns"},
    {43, &StatLineRecord::FairCatches, "fair catches"},
    {44, &StatLineRecord::PuntReturnTouchdowns, "punt-return touchdowns"},
    {45, &StatLineRecord::ExtraPointAttempts, "extra-point attempts"},
    {46, &StatLineRecord::ExtraPointsMade, "extra points made"},
    {47, &StatLineRecord::FieldGoalAttempts, "field-goal attempts"},
    {48, &StatLineRecord::FieldGoalsMade, "field goals made"},
    {49, &StatLineRecord::Punts, "punts"},
    {51, &StatLineRecord::PuntsBlocked, "punts blocked"},
    {52, &StatLineRecord::PuntTouchbacks, "punt touchbacks"},
    {53, &StatLineRecord::PuntsInside20, "punts inside the 20"},
    {54, &StatLineRecord::PuntReturnsAllowed, "returns of his punts"},
    {60, &StatLineRecord::FieldGoalLong, "longest field goal"},
};

// These accept -32768 to 32767, so a loss such as -4 rushing yards gets through, where the byte
// table would refuse it.
constexpr FieldTarget<Integer> kIntegerFields[] = {
    {12, &StatLineRecord::RushAttempts, "rushing attempts"},
    {13, &StatLineRecord::RushYards, "rushing yards"},
    {15, &StatLineRecord::RushLong, "longest run"},
    {18, &StatLineRecord::ReceivingYards, "receiving yards"},
    {19, &StatLineRecord::RunAfterCatchYards, "yards after the catch"},
    {20, &StatLineRecord::ReceivingLong, "longest reception"},
    {22, &StatLineRecord::PassAttempts, "pass attempts"},
    {23, &StatLineRecord::PassCompletions, "completions"},
    {25, &StatLineRecord::PassYards, "passing yards"},
    {26, &StatLineRecord::PassLong, "longest completion"},
    {34, &StatLineRecord::InterceptionYards, "interception-return yards"},
    {35, &StatLineRecord::InterceptionLong, "longest interception return"},
    {38, &StatLineRecord::KickReturnYards, "kickoff-return yards"},
    {39, &StatLineRecord::KickReturnLong, "longest kickoff return"},
    {41, &StatLineRecord::PuntReturns, "punt returns"},
    {42, &StatLineRecord::PuntReturnYards, "punt-return yards"},
    {50, &StatLineRecord::PuntLong, "longest punt"},
    {55, &StatLineRecord::PuntReturnYardsAllowed, "return yards on his punts"},
    {56, &StatLineRecord::PuntYards, "punting yards"},
    {57, &StatLineRecord::PuntReturnLong, "longest punt return"},
};

// One run of neighbouring entries with the same team name. Its position in the list plus 1 is the
// number the team is saved under.
struct ParsedTeam {
  std::string name;
  std::vector<PlayerEntry> players;
};

// A window on one player's fields within the flat list. It keeps a reference, not a copy, so the
// list must outlive the reader. `first` is the index of the player's field 1, counted from 0;
// `number` counts players from 1 and serves the messages.
class EntryReader {
 public:
  EntryReader(const std::vector<std::string>& fields, std::size_t first, int number)
      : fields_(fields), first_(first), number_(number) {}

  // No bounds check here: ConvertSeasonData has already refused a list that is not a whole number
  // of entries, so fields 1 to kSeasonDataFields exist for each reader it makes.
  const std::string& Text(int field) const { return fields_[first_ + field - 1]; }

  // The value of a number field, rounded (halves to even) or cut to its whole part, held
  // to [low, high]: outside it the file is refused.
  long Whole(int field, const char* what, bool rounded, long low, long high) const {
    const std::string& s = Text(field);
    double value = 0;
    const char* end = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(s.data(), end, value);
    // An empty field counts as 0. Otherwise the whole text must be consumed, so "12a" is refused
    // rather than read as 12. The finite test is needed because from_chars also accepts "inf" and
    // "nan".
    if (s.empty()) value = 0;
    else if (ec != std::errc{} || ptr != end || !std::isfinite(value))
      Refuse(what, "\"" + s + "\" is not a number");
    // With rounding 2.5 gives 2 and 3.5 gives 4; without it 2.9 gives 2 and -2.9 gives -2. The
    // range is tested on the result, so a cut 255.9 still fits a byte.
    const long long whole = rounded ? RoundHalfEven(value) : static_cast<long long>(std::trunc(value));
    if (whole < low || whole > high)
      Refuse(what, s + " does not fit (" + std::to_string(low) + " to " + std::to_string(high) + ")");
    return static_cast<long>(whole);
  }

  [[noreturn]] void Refuse(const char* what, const std::string& why) const {
    throw ConversionError(std::string(kSeasonDataFileName) + ", player " + std::to_string(number_) + " (" +
                          Trim(Text(3)) + "," + Trim(Text(4)) + "), " + what + ": " + why + ".");
  }

 private:
  const std::vector<std::string>& fields_;
  std::size_t first_;
  int number_;
};

// Fills one of the three position fields, matching exact capitals. Text in none of the lists,
// kickers included, lands in SpecialPosition, which ReadPlayer may still replace when the player
// returned kicks.
void SetPositions(PlayerRecord& p, const std::string& text) {
  if (text == "FB") p.OffensePosition = "RB";
  else if (IsOneOf(text, {"QB", "RB", "TE", "WR", "C", "G", "T"})) p.OffensePosition = text;
  else if (text == "NT") p.DefensePosition = "DT";
  else if (IsOneOf(text, {"DT", "DE", "CB", "DB", "S"})) p.DefensePosition = text;
  else if (text == "LB") p.DefensePosition = "OLB";
  else p.SpecialPosition = text;
}

// Derives ratings from the share of games started. The positions must be set beforehand, since
// they choose which ratings are filled.
void SetRatings(PlayerRecord& p, int started, int games) {
  const positions::CodeSet offense = positions::CodeOf(p.OffensePosition);
  const positions::CodeSet defense = positions::CodeOf(p.DefensePosition);
  const bool blocker = positions::In(offense, positions::Codes({"C", "G", "T"}));
  const bool lineman = positions::In(defense, positions::Codes({"DT", "DL", "DE"}));
  const bool linebacker = positions::In(defense, positions::Codes({"LB", "OLB", "ILB"}));
  const bool back = positions::In(defense, positions::Codes({"S", "CB", "DB"}));
  // Starts as sixths of the games, rounded: 8 of 16 gives 3. The zero for no games merely avoids
  // the division; ReadPlayer refuses such an entry for the positions that use the ratio.
  const long long ratio = games > 0 ? Int(6.0 * started / games + 0.5) : 0;
  if (blocker) p.RunBlock = p.PassBlock = static_cast<Byte>(BlockingFromStarts(started, games));
  p.RunDefense = p.PassDefense = p.PassRush = 0;
  // Starts adjust the ratio: 7 starts in 7 games give 6 but are held to 5, 11 or more starts give
  // 6 whatever the ratio, and 3 is the floor. With no more starts than games, g ends between 3 and
  // 6.
  long long g = ratio;
  if (g > 5 && started < 8) g = 5;
  if (started > 10) g = 6;
  if (g < 3) g = 3;
  if (lineman) {
    // About five sevenths of g go to run defense and two sevenths to the second rating: g of 6
    // gives 4 and 2, g of 3 gives 2 and 1.
    p.RunDefense = static_cast<Byte>(std::max<long long>(Int(5.0 / 7 * g + 0.5), 2));
    const long long rush = Int(2.0 / 7 * g + 0.5);
    p.PassRush = static_cast<Byte>(rush == 0 ? 1 : rush);
  } else if (linebacker) {
    p.RunDefense = static_cast<Byte>(std::max<long long>(Int(5.0 / 7 * g + 0.5), 2));
    const long long pass = Int(2.0 / 7 * g + 0.5);
    p.PassDefense = static_cast<Byte>(pass == 0 ? 1 : pass);
  } else if (back) {
    p.PassDefense = static_cast<Byte>(std::max<long long>(g, 3));
  }
}

// Builds one player from his entry or refuses the file. The order counts: return statistics must
// be read before the special position is settled, and the positions must be known before
// SetRatings.
PlayerEntry ReadPlayer(const EntryReader& in, int teamNumber) {
  PlayerEntry e;
  PlayerRecord& p = e.Player;
  StatLineRecord& s = e.RealLine;
  const std::string last = Trim(in.Text(3)), first = Trim(in.Text(4));
  SetPositions(p, Trim(in.Text(5)));
  const long games = in.Whole(6, "games played", true, 0, 255);
  const long started = in.Whole(7, "games started", true, 0, 255);
  s.Games = static_cast<Byte>(games);
  p.GamesStarted = static_cast<Byte>(started);
  for (const auto& f : kByteFields) s.*f.member = static_cast<Byte>(in.Whole(f.field, f.name, false, 0, 255));
  for (const auto& f : kIntegerFields)
    s.*f.member = static_cast<Integer>(in.Whole(f.field, f.name, false, -32768, 32767));
  p.Age = static_cast<Byte>(in.Whole(58, "age", true, 0, 255));
  p.UniformNumber = static_cast<Byte>(in.Whole(59, "uniform number", true, 0, 255));

  // Having returned kicks outweighs the position given in the file, so this replaces a special
  // position SetPositions may have stored.
  if (s.PuntReturns > 0 && s.KickReturns > 0) p.SpecialPosition = "RET";
  else if (s.KickReturns > 0) p.SpecialPosition = "KR";
  else if (s.PuntReturns > 0) p.SpecialPosition = "PR";
  // Tested after the return check: a "K" who also returned a kickoff is "KR" by now and gets no
  // kickoff distance here.
  if (p.SpecialPosition == "K") p.KickoffDistance = 65;

  p.TeamNumber = static_cast<Byte>(teamNumber);
  p.Status = 0;
  p.RushingUsage = p.ReceivingUsage = p.PassingUsage = 3;
  p.FullName = (last + "," + first).substr(0, 20);
  p.ShortName = last.substr(0, 10);
  const std::string upper = UpperCase(last);
  // The extra two characters are the comma and the initial: "Smith" and "John" give "Smith,J". The
  // longest listed surname has 8 letters, so the result keeps to the 10 characters of the ordinary
  // short name.
  for (const char* name : kFrequentSurnames)
    if (upper == name) p.ShortName = p.FullName.substr(0, last.size() + 2);

  // Must cover the same position codes as SetRatings, otherwise a player without games could be
  // rated from a ratio of 0.
  const bool rated =
      positions::In(positions::CodeOf(p.OffensePosition), positions::Codes({"C", "G", "T"})) ||
      positions::In(positions::CodeOf(p.DefensePosition),
                    positions::Codes({"DT", "DL", "DE", "LB", "OLB", "ILB", "S", "CB", "DB"}));
  if (rated && games == 0) in.Refuse("games played", "a blocker or defender needs at least one game for his ratings");
  SetRatings(p, static_cast<int>(started), static_cast<int>(games));
  return e;
}

}  // namespace

// Commas and line ends both separate fields, so an entry may run over several lines and the caller
// counts fields instead of lines.
std::vector<std::string> SplitDelimitedFields(const std::string& text) {
  std::vector<std::string> fields;
  std::size_t i = 0;
  const std::size_t n = text.size();
  // True at the start and after a line end, where further line ends are skipped as blank lines.
  // After a comma it is false, so a line ending in a comma yields an empty last field.
  bool lineStart = true;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
  while (i < n) {
    while (i < n && (blank(text[i]) || (lineStart && lineEnd(text[i])))) ++i;
    if (i >= n) break;
    std::string field;
    if (text[i] == '"') {
      // Quoted text keeps its blanks, commas and line ends. It runs to the next quote, or to the
      // end of the text if there is none; whatever stands between the closing quote and the next
      // separator is dropped.
      const std::size_t close = text.find('"', i + 1);
      field = text.substr(i + 1, (close == std::string::npos ? n : close) - i - 1);
      i = close == std::string::npos ? n : close + 1;
      while (i < n && text[i] != ',' && !lineEnd(text[i])) ++i;
    } else {
      const std::size_t start = i;
      while (i < n && text[i] != ',' && !lineEnd(text[i])) ++i;
      field = Trim(text.substr(start, i - start));
    }
    fields.push_back(field);
    lineStart = false;
    if (i < n && text[i] == ',') {
      ++i;
    } else if (i < n) {
      // The position stays on the line end; the skip at the top of the loop passes it, which also
      // makes "\r\n" count once.
      lineStart = true;
    }
  }
  return fields;
}

ConversionResult ConvertSeasonData(League& program) {
  const fs::path path = program.LeagueFile(kSeasonDataFileName);
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    throw ConversionError(std::string(kSeasonDataFileName) + " was not found in the league folder " +
                          program.setup.LeagueFolder.string() + ".");
  const Bytes raw = ReadWholeFile(path);
  const std::vector<std::string> fields = SplitDelimitedFields(Cp1252ToUtf8(std::string(raw.begin(), raw.end())));
  if (fields.empty()) throw ConversionError(std::string(kSeasonDataFileName) + " holds no players.");
  if (fields.size() % kSeasonDataFields != 0)
    throw ConversionError(std::string(kSeasonDataFileName) + " ends inside a player entry: " +
                          std::to_string(fields.size()) + " fields are not a whole number of players of " +
                          std::to_string(kSeasonDataFields) + " fields.");

  // 1. Everything read and checked before anything is written.
  ConversionResult result;
  std::vector<ParsedTeam> teams;
  const std::size_t count = fields.size() / kSeasonDataFields;
  for (std::size_t k = 0; k < count; ++k) {
    const EntryReader in(fields, k * kSeasonDataFields, static_cast<int>(k + 1));
    const std::string name = Trim(in.Text(2));
    // Compares with the previous team alone: names A, A, B, A make three teams, the last A being
    // number 3. The empty test comes first because back() needs an element.
    if (teams.empty() || teams.back().name != name) {
      if (teams.size() == static_cast<std::size_t>(kMaxTeams))
        in.Refuse("team name", "a league holds at most " + std::to_string(kMaxTeams) + " teams");
      teams.push_back({name, {}});
    }
    ParsedTeam& team = teams.back();
    if (team.players.size() == static_cast<std::size_t>(kMaxPlayers))
      in.Refuse("team name", "a team holds at most " + std::to_string(kMaxPlayers) + " players");
    // The team was appended before this call, so the size of the list is already its number.
    team.players.push_back(ReadPlayer(in, static_cast<int>(teams.size())));
    result.printLines.push_back(in.Text(2) + " " + in.Text(3) + "," + in.Text(4) +
                                NumberText(team.players.back().Player.GamesStarted));
  }

  // 2. Each team in a cleared slot, under numbers 1, 2, ...
  auto scratch = std::make_unique<Game>();
  for (std::size_t t = 0; t < teams.size(); ++t) {
    const int number = static_cast<int>(t + 1);
    // The scratch game is reused, so clearing the slots keeps a larger team's leftover players out
    // of the next one.
    MakeSlotsNew(scratch->teamSlots);
    SlotState& ts = scratch->teamSlots;
    ts.SlotTeamNumbers[1] = number;
    TeamRecord& team = ts.SlotTeams[1];
    team.City = teams[t].name.substr(0, 15);
    team.Abbreviation = teams[t].name.substr(0, 3);
    team.BaseYear = 2005;
    TeamMiscRecord& misc = ts.TeamMiscs[1];
    misc.FormatVersion = kTeamMiscFormatVersion;
    misc.HomeForeColor = 0;
    misc.HomeBackColor = 0xFFFFFF;
    misc.RoadForeColor = 0xFFFFFF;
    misc.RoadBackColor = 0;
    int p = 0;
    for (const PlayerEntry& e : teams[t].players) {
      ++p;
      ts.Players(1, p) = e.Player;
      ts.PlayerStats(StatKind::RealLife, 1, p) = e.RealLine;
      // The year is stored as an offset from 1850 so that it fits a byte: 2005 becomes 155.
      ts.PlayerStats(StatKind::RealLife, 1, p).SeasonYear = static_cast<Byte>(2005 - 1850);
    }
    ts.PlayerCounts[1] = static_cast<Byte>(p);
    ReadPositionCodes(ts, 1);
    SaveTeam(program, *scratch, 1, number);
    // Sets the city in memory for the numbers converted; entries above the last new team keep
    // their names. SaveCities writes the list once, after the loop.
    program.league.TeamCities[number] = team.City;
    result.players += p;
  }
  result.teams = static_cast<int>(teams.size());
  SaveCities(program);
  return result;
}

}  // namespace tolvane
