#include "core/season/sample_league.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>

#include "core/career/rookie_names.hpp"
#include "core/career/rookies.hpp"
#include "core/data/default_programs.hpp"
#include "core/coach/depth_chart.hpp"
#include "core/coach/lineups.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/rules.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_repairs.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/season/line_ratings.hpp"
#include "core/season/sample_seasons.hpp"

namespace tolvane {

namespace {

constexpr int kFirstHomeStadium = 2;  // record 1 of the stadium table is the neutral park
constexpr int kLastHomeStadium = 49;  // the stadiums shipped with the program
constexpr int kDivisionBlock = 8;     // team numbers 1..48 lie in divisions of eight
constexpr int kLargeDivisionBlock = 12;  // team numbers 49..192 in divisions of twelve
constexpr int kSmallDivisions = 6;

// The franchises of the sample league, by the city of their home stadium.
struct Franchise {
  const char* city;
  const char* abbreviation;
  const char* nickname;
};

constexpr Franchise kFranchises[] = {
    {"Tolvane", "TOL", "Thunderhawks"},    {"Port Ellery", "PEL", "Lamplighters"},
    {"Ashcombe", "ASH", "Foxhounds"},      {"Brinmoor", "BRI", "Ironclads"},
    {"Caldera Springs", "CAL", "Firebirds"}, {"Dunmarrow", "DUN", "Highlanders"},
    {"Eastvale", "EAS", "Stallions"},      {"Fernhollow", "FER", "Woodcutters"},
    {"Glenharrow", "GLE", "Stags"},        {"Halvik", "HAL", "Icebreakers"},
    {"Ironmouth", "IRO", "Smelters"},      {"Juniper Flats", "JUN", "Sidewinders"},
    {"Kestrel Bay", "KES", "Kestrels"},    {"Lowmere", "LOW", "Marauders"},
    {"Marrowfield", "MAR", "Harvesters"},  {"Northgate", "NGT", "Sentinels"},
    {"Oakhaven", "OAK", "Lumberjacks"},    {"Pellham Cross", "PCR", "Crusaders"},
    {"Quarry Hill", "QUA", "Quarrymen"},   {"Redmarsh", "RED", "Herons"},
    {"Saltcliff", "SAL", "Sea Lions"},     {"Thornbury", "THO", "Briars"},
    {"Umberton", "UMB", "Express"},        {"Valmont Falls", "VAL", "Cascades"},
    {"Westhollow", "WES", "Wranglers"},    {"Yarrow Point", "YAR", "Pilots"},
    {"Zephyr City", "ZEP", "Whirlwinds"},  {"Amberleigh", "AMB", "Monarchs"},
    {"Blackwater", "BLK", "Privateers"},   {"Copperton", "COP", "Miners"},
    {"Driftwood", "DRI", "Surfriders"},    {"Emberlin", "EMB", "Blaze"},
    {"Foxmoor", "FOX", "Prowlers"},        {"Greystone Bay", "GRE", "Gargoyles"},
    {"Highmoor", "HIG", "Mountaineers"},   {"Ivel Harbor", "IVE", "Anchors"},
    {"Jasper Ridge", "JAS", "Jackrabbits"}, {"Kingsferry", "KIN", "Regents"},
    {"Larkspur Bay", "LAR", "Skylarks"},   {"Millbrook", "MIL", "Millers"},
    {"Norwick", "NOR", "Knights"},         {"Orchard Vale", "ORC", "Pioneers"},
    {"Pinecrest", "PIN", "Lynx"},          {"Rivenport", "RIV", "Riverhawks"},
    {"Silverlake", "SIL", "Silverbacks"},  {"Stonebridge", "STO", "Stonemasons"},
    {"Tamsworth", "TAM", "Warhorses"},     {"Wrenfield", "WRE", "Wildcats"},
};

struct Colour {
  int r, g, b;
};
// Stored colours are RGB values with red in the low byte.
Long Rgb(Colour c) { return c.r + 256 * c.g + 65536 * c.b; }

constexpr Colour kPrimaryColours[] = {
    {0, 34, 102},   {30, 70, 190},  {190, 20, 40},  {120, 0, 30},  {0, 90, 50},   {0, 140, 70},
    {235, 110, 0},  {90, 40, 140},  {0, 120, 130},  {25, 25, 25},  {100, 60, 30}, {80, 150, 215},
    {150, 0, 50},   {60, 70, 80},   {200, 160, 0},  {0, 60, 60},
};
constexpr Colour kTrimColours[] = {{255, 255, 255}, {255, 190, 40}, {170, 175, 180}, {20, 20, 20}};
constexpr Colour kWhite = {255, 255, 255};

// The eight colours of the older colour indexes (the second eight repeat them).
constexpr Colour kOldColours[] = {{0, 0, 0},     {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
                                  {255, 0, 0},   {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};

Byte NearestOldColour(Colour c) {
  int best = 0;
  long bestDistance = -1;
  for (int k = 0; k < 8; ++k) {
    const long dr = c.r - kOldColours[k].r, dg = c.g - kOldColours[k].g, db = c.b - kOldColours[k].b;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      bestDistance = distance;
      best = k;
    }
  }
  return static_cast<Byte>(best);
}

using Dice = SampleDice;

// ---- the league's name and folder --------------------------------------------------

void CheckLeagueName(const std::string& name) {
  if (!IsPlainLeagueName(name))
    throw std::invalid_argument("\"" + name + "\" is not a plain folder name for a league.");
}

// ---- teams -------------------------------------------------------------------------

struct Identity {
  int park = 0;
  std::string city;
  std::string nickname;
  std::string abbreviation;
  std::string coach;
  Colour primary{};
  Colour trim{};
};

const Franchise* FindFranchise(const std::string& city) {
  for (const Franchise& f : kFranchises)
    if (city == f.city) return &f;
  return nullptr;
}

// A three-letter code for a city the franchise table does not know: its first letter and
// two more of its letters, the first combination no other team uses.
std::string MadeUpAbbreviation(const std::string& city, const std::set<std::string>& used) {
  std::string letters;
  for (char c : city)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) letters += c;
  letters = UpperCase(letters);
  while (letters.size() < 3) letters += 'X';
  for (std::size_t i = 1; i < letters.size(); ++i)
    for (std::size_t j = i + 1; j < letters.size(); ++j) {
      const std::string code = std::string(1, letters[0]) + letters[i] + letters[j];
      if (!used.count(code)) return code;
    }
  for (char a = 'A'; a <= 'Z'; ++a)
    for (char b = 'A'; b <= 'Z'; ++b) {
      const std::string code = std::string(1, letters[0]) + a + b;
      if (!used.count(code)) return code;
    }
  return letters.substr(0, 3);
}

// The home stadiums the league can use: shipped stadiums whose cities make distinct team
// names.
std::vector<int> HomeStadiums(const League& state) {
  std::vector<int> parks;
  std::set<std::string> cities;
  const auto& stadiums = state.league.Stadiums;
  for (int k = kFirstHomeStadium; k <= std::min(kLastHomeStadium, stadiums.size()); ++k) {
    const std::string city = Trim(TrimRight(stadiums[k].Location).substr(0, 15));
    if (city.empty() || cities.count(city)) continue;
    cities.insert(city);
    parks.push_back(k);
  }
  return parks;
}

// "Last,First" as a coach's name is written: "First Last".
std::string CoachName(const PlayerRecord& drawn) {
  const std::string full = Trim(drawn.FullName);
  const std::size_t comma = full.find(',');
  if (comma == std::string::npos) return full.substr(0, 20);
  return (Trim(full.substr(comma + 1)) + " " + full.substr(0, comma)).substr(0, 20);
}

// The cities and nicknames of the teams past those with a stadium of their own, made from
// two lists each: every pairing is a name, at most 15 letters.
constexpr const char* kCityStarts[] = {"Ash", "Birch", "Cedar", "Elm", "Glen", "Hazel", "Maple",
                                       "Oak", "Pine", "Rose", "Stone", "Willow", "Alder", "Thorn"};
constexpr const char* kCityEnds[] = {"ford", "field", "wood", "ton", "bury", "ridge", "haven",
                                     "dale", "port", "mouth", "brook", "stead", "wick", "moor"};
constexpr const char* kNicknameFirsts[] = {"Red", "Blue", "Gold", "Silver", "Black", "Green", "Grey",
                                           "White", "Crimson", "Scarlet", "Azure", "Copper", "Iron", "Storm"};
constexpr const char* kNicknameLasts[] = {"Wolves", "Bears", "Hawks", "Owls", "Rams", "Bulls", "Falcons",
                                          "Ravens", "Badgers", "Otters", "Comets", "Rockets", "Rangers", "Raiders"};

// `count` distinct pairings of the two lists, drawn, none of them in `taken`.
std::vector<std::string> MadeUpNames(Dice& d, const char* const* firsts, std::size_t firstCount,
                                     const char* const* lasts, std::size_t lastCount, const std::string& joint,
                                     const std::set<std::string>& taken, std::size_t count) {
  std::vector<std::string> all;
  for (std::size_t i = 0; i < firstCount; ++i)
    for (std::size_t j = 0; j < lastCount; ++j) {
      std::string name = std::string(firsts[i]) + joint + lasts[j];
      if (!taken.count(name)) all.push_back(std::move(name));
    }
  d.Shuffle(all);
  if (all.size() > count) all.resize(count);
  return all;
}

std::vector<Identity> ChooseIdentities(Dice& d, const League& state, std::vector<int> parks, int teams,
                                       const RookieNameLists& names) {
  d.Shuffle(parks);
  const std::size_t own = std::min(parks.size(), static_cast<std::size_t>(teams));
  const std::size_t extra = static_cast<std::size_t>(teams) - own;
  std::vector<Identity> out;
  std::set<std::string> codes;
  std::set<std::string> nicknames;
  std::set<std::string> cities;
  for (std::size_t k = 0; k < own; ++k) {
    Identity id;
    id.park = parks[k];
    id.city = Trim(TrimRight(state.league.Stadiums[id.park].Location).substr(0, 15));
    if (const Franchise* f = FindFranchise(id.city)) {
      id.abbreviation = f->abbreviation;
      id.nickname = f->nickname;
    }
    if (id.abbreviation.empty() || codes.count(id.abbreviation)) id.abbreviation = MadeUpAbbreviation(id.city, codes);
    codes.insert(id.abbreviation);
    if (!id.nickname.empty()) nicknames.insert(id.nickname);
    cities.insert(id.city);
    out.push_back(id);
  }
  // The teams past them share the stadiums in turn, each with a city and nickname of its own.
  if (extra > 0) {
    const std::vector<std::string> madeCities =
        MadeUpNames(d, kCityStarts, std::size(kCityStarts), kCityEnds, std::size(kCityEnds), "", cities, extra);
    const std::vector<std::string> madeNicknames = MadeUpNames(
        d, kNicknameFirsts, std::size(kNicknameFirsts), kNicknameLasts, std::size(kNicknameLasts), " ", nicknames, extra);
    if (madeCities.size() < extra || madeNicknames.size() < extra)
      throw std::invalid_argument("There are not enough team names for " + std::to_string(teams) + " teams.");
    for (std::size_t k = 0; k < extra; ++k) {
      Identity id;
      id.park = parks[k % own];
      id.city = madeCities[k];
      id.nickname = madeNicknames[k];
      id.abbreviation = MadeUpAbbreviation(id.city, codes);
      codes.insert(id.abbreviation);
      nicknames.insert(id.nickname);
      out.push_back(id);
    }
  }
  // A city the table does not know (a stadium table edited by its user) takes a nickname
  // that no team of the league holds.
  for (Identity& id : out) {
    if (!id.nickname.empty()) continue;
    for (const Franchise& f : kFranchises) {
      if (nicknames.count(f.nickname)) continue;
      id.nickname = f.nickname;
      nicknames.insert(id.nickname);
      break;
    }
  }
  std::vector<int> colours;
  for (int k = 0; k < static_cast<int>(std::size(kPrimaryColours)); ++k) colours.push_back(k);
  d.Shuffle(colours);
  for (std::size_t t = 0; t < out.size(); ++t) {
    out[t].primary = kPrimaryColours[colours[t % colours.size()]];
    out[t].trim = kTrimColours[static_cast<std::size_t>(d.R(static_cast<long>(std::size(kTrimColours))) - 1)];
    // Dark trim on a dark jersey cannot be read.
    const Colour& p = out[t].primary;
    if (out[t].trim.r + out[t].trim.g + out[t].trim.b < 100 && p.r + p.g + p.b < 250) out[t].trim = kWhite;
    PlayerRecord coach;
    DrawRookieName(d.rng(), names, coach);
    out[t].coach = CoachName(coach);
  }
  return out;
}

// ---- rosters -----------------------------------------------------------------------

struct RoleShape {
  SampleRole role;
  int least;  // every roster has at least these
  int more;   // and up to these more
  const char* offense;
  const char* defense;
  const char* special;
};

// Roster order and size: 43 players at least, then more where a club carries them.
constexpr RoleShape kRosterShape[] = {
    {SampleRole::Quarterback, 2, 1, "QB", "", ""},        {SampleRole::RunningBack, 3, 1, "RB", "", ""},
    {SampleRole::Fullback, 1, 1, "RB", "", ""},           {SampleRole::WideReceiver, 5, 2, "WR", "", ""},
    {SampleRole::TightEnd, 2, 1, "TE", "", ""},           {SampleRole::Tackle, 3, 1, "T", "", ""},
    {SampleRole::Guard, 3, 1, "G", "", ""},               {SampleRole::Center, 2, 0, "C", "", ""},
    {SampleRole::DefensiveEnd, 4, 1, "", "DE", ""},       {SampleRole::DefensiveTackle, 3, 1, "", "DT", ""},
    {SampleRole::OutsideLinebacker, 3, 1, "", "OLB", ""}, {SampleRole::InsideLinebacker, 2, 1, "", "ILB", ""},
    {SampleRole::Cornerback, 5, 1, "", "CB", ""},         {SampleRole::Safety, 3, 1, "", "S", ""},
    {SampleRole::Kicker, 1, 0, "", "", "K"},              {SampleRole::Punter, 1, 0, "", "", "P"},
};

// Jersey numbers by job, in the ranges the professional game uses.
std::vector<int> NumberRange(SampleRole role) {
  std::vector<int> out;
  auto add = [&](int lo, int hi) {
    for (int n = lo; n <= hi; ++n) out.push_back(n);
  };
  switch (role) {
    case SampleRole::Quarterback:
    case SampleRole::Kicker:
    case SampleRole::Punter: add(1, 19); break;
    case SampleRole::RunningBack: add(20, 49); break;
    case SampleRole::Fullback: add(30, 49); break;
    case SampleRole::WideReceiver: add(10, 19); add(80, 89); break;
    case SampleRole::TightEnd: add(80, 89); add(40, 49); break;
    case SampleRole::Tackle:
    case SampleRole::Guard:
    case SampleRole::Center: add(60, 79); break;
    case SampleRole::DefensiveEnd: add(90, 99); add(70, 79); break;
    case SampleRole::DefensiveTackle: add(90, 99); add(60, 79); break;
    case SampleRole::OutsideLinebacker: add(50, 59); add(90, 99); break;
    case SampleRole::InsideLinebacker: add(50, 59); break;
    case SampleRole::Cornerback: add(20, 39); break;
    case SampleRole::Safety: add(20, 49); break;
  }
  return out;
}

Byte DrawUniformNumber(Dice& d, SampleRole role, std::set<int>& taken) {
  std::vector<int> free;
  for (int n : NumberRange(role))
    if (!taken.count(n)) free.push_back(n);
  if (free.empty())
    for (int n = 1; n <= 99; ++n)
      if (!taken.count(n)) free.push_back(n);
  if (free.empty()) return 0;
  const int n = free[static_cast<std::size_t>(d.R(static_cast<long>(free.size())) - 1)];
  taken.insert(n);
  return static_cast<Byte>(n);
}

// Durability and the games of the real season that go with it, as the loader reads them
// back: every game for the most durable, a few missed, and so on down to a season lost.
void DrawDurability(Dice& d, SamplePlayer& p) {
  const double u = d.U();
  int durability = 5;
  if (p.Role == SampleRole::Kicker || p.Role == SampleRole::Punter)
    durability = u < 0.8 ? 5 : 4;
  else if (u < 0.46)
    durability = 5;
  else if (u < 0.74)
    durability = 4;
  else if (u < 0.91)
    durability = 3;
  else if (u < 0.98)
    durability = 2;
  else
    durability = 1;
  int games = 16;
  switch (durability) {
    case 4: games = 13 + static_cast<int>(d.R(2)); break;  // 14 or 15
    case 3: games = 9 + static_cast<int>(d.R(4)); break;   // 10 to 13
    case 2: games = 4 + static_cast<int>(d.R(5)); break;   // 5 to 9
    case 1: games = static_cast<int>(d.R(4)); break;       // 1 to 4
    default: break;
  }
  p.Player.Durability = static_cast<Byte>(durability);
  p.Line.Games = static_cast<Byte>(games);
}

// Defenders on the scale of a season converted from real-life figures, the scale the play
// formulas are built around: a full-time starter rates 4 run defence and 2 pass rush on
// the line, 4 run and 2 pass defence at linebacker, 6 pass defence in the secondary. A
// base line-up of full-time starters so comes to 28 run, 30 pass and 8 rush, 66 in all,
// where the formulas neither help nor hurt the offence. Starters vary around those
// figures with their team's defence and their own play; a backup rates as a part-time
// starter, g = 3 to 5 on the conversion's scale of starts, with the third corner (the
// nickel back) at its top.
void RateDefender(Dice& d, SamplePlayer& p, const TeamSeason& defence) {
  PlayerRecord& r = p.Player;
  const bool lineman = p.Role == SampleRole::DefensiveEnd || p.Role == SampleRole::DefensiveTackle;
  const bool back = p.Role == SampleRole::Cornerback || p.Role == SampleRole::Safety;
  // Whole ratings drawn so that their mean is the figure asked for.
  auto draw = [&d](double x, int lo) { return ClampedByte(std::max<long>(lo, d.Round(x))); };
  r.RunDefense = 0;
  r.PassDefense = 0;
  r.PassRush = 0;
  if (p.Depth <= SampleStarters(p.Role)) {
    const double z1 = d.Z();
    const double z2 = d.Z();
    if (lineman) {
      // Ends lean to the rush, tackles to the run; a pair of each keeps the line's sums.
      const double lean = p.Role == SampleRole::DefensiveEnd ? 0.3 : -0.3;
      r.RunDefense = draw(4 - lean + 0.3 * defence.RunStopEdge + 0.6 * z1, 1);
      r.PassRush = draw(2 + lean + 0.25 * defence.PassRushEdge + 0.45 * z2, 1);
    } else if (back) {
      r.PassDefense = draw(6 + 0.25 * defence.CoverageEdge + 0.6 * z1, 3);
    } else {
      r.RunDefense = draw(4 + 0.3 * defence.RunStopEdge + 0.6 * z1, 1);
      r.PassDefense = draw(2 + 0.2 * defence.CoverageEdge + 0.45 * z2, 1);
    }
    // The three ratings share at most ten points.
    r.RunDefense = static_cast<Byte>(std::min<int>(r.RunDefense, 10 - std::min<int>(10, r.PassRush + r.PassDefense)));
    return;
  }
  const bool nickelBack = p.Role == SampleRole::Cornerback && p.Depth == SampleStarters(p.Role) + 1;
  const int g = nickelBack ? 4 + static_cast<int>(d.Round(p.Quality)) : 3 + static_cast<int>(d.Round(2 * p.Quality));
  const int fiveSevenths = static_cast<int>(5.0 / 7.0 * g + 0.5);
  const int twoSevenths = static_cast<int>(2.0 / 7.0 * g + 0.5);
  if (lineman) {
    r.RunDefense = ClampedByte(std::max(2, fiveSevenths));
    r.PassRush = ClampedByte(std::max(1, twoSevenths));
  } else if (back) {
    r.PassDefense = ClampedByte(std::max(3, g));
  } else {
    r.RunDefense = ClampedByte(std::max(2, fiveSevenths));
    r.PassDefense = ClampedByte(std::max(1, twoSevenths));
  }
}

// Ratings of the job that no line speaks for: the fullback's blocking, which makes him the
// lead blocker, and the defenders'. The ratings a line speaks for are set once the lines
// are spread (RateFromLine).
void Rate(Dice& d, SamplePlayer& p, const TeamSeason& defence) {
  PlayerRecord& r = p.Player;
  const double q = p.Quality;
  r.RushingStyle = "B";
  r.Breakaway = 1;
  r.ShortYardage = 1;
  auto rating = [](double x, int lo, int hi) { return static_cast<Byte>(std::clamp(RoundHalfEvenInt(x), lo, hi)); };
  switch (p.Role) {
    case SampleRole::Fullback:
      r.RunBlock = rating(3 + 2 * q, 3, 5);
      r.PassBlock = static_cast<Byte>(1 + d.R(2));
      break;
    case SampleRole::TightEnd:
      r.PassBlock = static_cast<Byte>(d.R(3) - 1);
      break;
    case SampleRole::Quarterback:
    case SampleRole::RunningBack:
    case SampleRole::WideReceiver:
    case SampleRole::Tackle:
    case SampleRole::Guard:
    case SampleRole::Center:
      break;
    case SampleRole::DefensiveEnd:
    case SampleRole::DefensiveTackle:
    case SampleRole::OutsideLinebacker:
    case SampleRole::InsideLinebacker:
    case SampleRole::Cornerback:
    case SampleRole::Safety:
      RateDefender(d, p, defence);
      break;
    case SampleRole::Kicker:
    case SampleRole::Punter:
      break;
  }
}

// The ratings a player's real-life line speaks for, from the line: the blockers' from the
// games they started, the runners' and the quarterbacks' from their lines, the blocking
// of the backs, receivers and tight ends by their job. A team's ratings so add nothing to
// what its players' lines already hold: a back's average was gained behind his own line.
void RateFromLine(SamplePlayer& p) {
  PlayerRecord& r = p.Player;
  const StatLineRecord& line = p.Line;
  switch (p.Role) {
    case SampleRole::Tackle:
    case SampleRole::Guard:
    case SampleRole::Center:
      r.RunBlock = r.PassBlock = static_cast<Byte>(BlockingFromStarts(r.GamesStarted, line.Games));
      return;
    case SampleRole::Quarterback:
      r.Audible = r.Pressure = static_cast<Byte>(QuarterbackRatingFromLine(r.Age, line));
      break;
    case SampleRole::Fullback:  // a blocker by trade: his blocking stays
      break;
    case SampleRole::RunningBack:
    case SampleRole::WideReceiver:
    case SampleRole::TightEnd:
      SkillBlocking(r.OffensePosition.c_str(), r.Age, r.RunBlock, r.PassBlock);
      break;
    default:
      return;
  }
  const RushingRatings rushing = RushingRatingsFromLine(r.OffensePosition.c_str(), line);
  r.Breakaway = rushing.Breakaway;
  r.ShortYardage = rushing.ShortYardage;
  r.RushingStyle = rushing.Style;
}

// The tight ends' chart by their catches, the first choice the one who caught the most,
// as a coach sets it by hand: the computer's chart puts the better blocker first, and a
// team's receiving tight end would stand behind a blocker who catches a few passes a year.
void RankTightEndsByCatches(SlotState& ts, const std::vector<SamplePlayer>& roster) {
  std::vector<int> ends;
  for (int p = 1; p <= static_cast<int>(roster.size()); ++p) {
    ts.DepthRanks(1, p).TightEndRank = 0;
    if (roster[static_cast<std::size_t>(p - 1)].Role == SampleRole::TightEnd) ends.push_back(p);
  }
  std::stable_sort(ends.begin(), ends.end(), [&](int a, int b) {
    return roster[static_cast<std::size_t>(a - 1)].Line.Receptions > roster[static_cast<std::size_t>(b - 1)].Line.Receptions;
  });
  for (std::size_t row = 0; row < ends.size() && row < static_cast<std::size_t>(kDepthRows); ++row)
    PlaceOnDepthChart(ts, 1, DepthChart::TightEnd, static_cast<int>(row) + 1, ends[row]);
}

// What the line-up filler weighs when it picks among players of one job; other jobs keep
// the order of their quality.
double RatingOrder(const SamplePlayer& p) {
  const PlayerRecord& r = p.Player;
  switch (p.Role) {
    case SampleRole::DefensiveEnd:
    case SampleRole::DefensiveTackle:
    case SampleRole::OutsideLinebacker:
    case SampleRole::InsideLinebacker:
    case SampleRole::Cornerback:
    case SampleRole::Safety:
      return r.RunDefense + r.PassDefense + r.PassRush + p.Quality / 10;
    default:
      return p.Quality;
  }
}

Byte DrawAge(Dice& d, const SamplePlayer& p) {
  const double u = d.U();
  int age = 21 + static_cast<int>(d.R(5)) + RoundHalfEvenInt(6 * p.Quality * u);
  if (p.Role == SampleRole::Quarterback || p.Role == SampleRole::Kicker || p.Role == SampleRole::Punter)
    age += static_cast<int>(d.R(4));
  return static_cast<Byte>(std::clamp(age, 21, 38));
}

std::vector<SamplePlayer> MakeRoster(Dice& d, int teamNumber, const RookieNameLists& names, const TeamSeason& season) {
  // How many of each job.
  std::vector<int> count;
  int size = 0;
  for (const RoleShape& shape : kRosterShape) {
    count.push_back(shape.least);
    size += shape.least;
  }
  const int wanted = kMinSampleRoster - 1 + static_cast<int>(d.R(kMaxSampleRoster - kMinSampleRoster + 1));
  while (size < wanted) {
    std::vector<int> open;
    for (std::size_t k = 0; k < count.size(); ++k)
      if (count[k] < kRosterShape[k].least + kRosterShape[k].more) open.push_back(static_cast<int>(k));
    if (open.empty()) break;
    ++count[static_cast<std::size_t>(open[static_cast<std::size_t>(d.R(static_cast<long>(open.size())) - 1)])];
    ++size;
  }

  std::vector<SamplePlayer> roster;
  std::set<std::string> shortNames;
  std::set<int> numbers;
  for (std::size_t k = 0; k < count.size(); ++k) {
    const RoleShape& shape = kRosterShape[k];
    std::vector<double> qualities;
    for (int i = 0; i < count[k]; ++i) qualities.push_back(d.U());
    std::sort(qualities.begin(), qualities.end(), std::greater<>());
    for (int i = 0; i < count[k]; ++i) {
      SamplePlayer p;
      p.Role = shape.role;
      p.Depth = i + 1;
      p.Quality = qualities[static_cast<std::size_t>(i)];
      PlayerRecord& r = p.Player;
      // Two players of a team never share the name the play-by-play calls them by.
      for (int tries = 0; tries < 50; ++tries) {
        DrawRookieName(d.rng(), names, r);
        if (!shortNames.count(Trim(r.ShortName))) break;
      }
      shortNames.insert(Trim(r.ShortName));
      r.TeamNumber = static_cast<Byte>(teamNumber);
      r.OffensePosition = shape.offense;
      r.DefensePosition = shape.defense;
      r.SpecialPosition = shape.special;
      r.UniformNumber = DrawUniformNumber(d, shape.role, numbers);
      r.RushingUsage = 3;
      r.ReceivingUsage = 3;
      r.PassingUsage = 3;
      DrawDurability(d, p);
      Rate(d, p, season);
      r.Age = DrawAge(d, p);
      p.Line.SeasonYear = static_cast<Byte>(kSampleSeasonYear - 1850);
      roster.push_back(p);
    }
    // Defenders take the field by their ratings, as the line-up filler picks them: the
    // order within the job follows the ratings. The blockers' ratings follow from the
    // starts that go with their place in the order.
    const auto first = roster.end() - count[k];
    std::stable_sort(first, roster.end(), [](const SamplePlayer& a, const SamplePlayer& b) {
      return RatingOrder(a) > RatingOrder(b);
    });
    int depth = 0;
    for (auto it = first; it != roster.end(); ++it) it->Depth = ++depth;
  }

  // Kicks are snapped by a long-snapping specialist, the second center, and held by the
  // punter, as every club of the season does.
  for (SamplePlayer& p : roster) {
    if (p.Role == SampleRole::Punter) p.Player.HoldSpecialist = 1;
    if (p.Role == SampleRole::Center && p.Depth == 2) p.Player.LongSnapSpecialist = 1;
  }

  // Two return men from the reserves who have the legs for it.
  std::vector<int> candidates;
  for (int i = 0; i < static_cast<int>(roster.size()); ++i) {
    const SamplePlayer& p = roster[static_cast<std::size_t>(i)];
    if ((p.Role == SampleRole::WideReceiver && p.Depth >= 3) || (p.Role == SampleRole::RunningBack && p.Depth >= 3) ||
        (p.Role == SampleRole::Cornerback && p.Depth >= 3))
      candidates.push_back(i);
  }
  d.Shuffle(candidates);
  if (candidates.size() >= 2) {
    SamplePlayer& first = roster[static_cast<std::size_t>(candidates[0])];
    SamplePlayer& second = roster[static_cast<std::size_t>(candidates[1])];
    first.KickReturnRank = 1;
    second.KickReturnRank = 2;
    const bool firstReturnsPunts = d.U() < 0.5;
    first.PuntReturnRank = firstReturnsPunts ? 1 : 2;
    second.PuntReturnRank = firstReturnsPunts ? 2 : 1;
    for (SamplePlayer* p : {&first, &second}) {
      p->Player.SpecialPosition = "RET";
      // A return man plays his games.
      if (p->Player.Durability < 4) {
        p->Player.Durability = 4;
        p->Line.Games = 15;
      }
    }
  }
  return roster;
}

// ---- a team into its files ---------------------------------------------------------

void SetTeamRecords(Game& state, int teamNumber, const Identity& id, Dice& d) {
  SlotState& ts = state.teamSlots;
  TeamRecord& team = ts.SlotTeams[1];
  team = SettledTeamRecord();
  team.City = id.city;
  team.Nickname = id.nickname;
  team.CoachName = id.coach;
  team.PenaltyRating = static_cast<Byte>(1 + d.R(3));
  team.Abbreviation = id.abbreviation;
  team.BaseYear = kSampleSeasonYear;
  team.OldParkNumber = static_cast<Byte>(id.park);
  team.ParkNumber = static_cast<Integer>(id.park);
  team.OldHomeColor = NearestOldColour(id.primary);
  team.OldRoadColor = static_cast<Byte>(8 + NearestOldColour(id.trim));

  TeamMiscRecord& misc = ts.TeamMiscs[1];
  misc = SettledTeamMiscRecord();
  misc.HomeBackColor = Rgb(id.primary);
  misc.HomeForeColor = Rgb(id.trim);
  misc.RoadBackColor = Rgb(kWhite);
  misc.RoadForeColor = Rgb(id.primary);

  ts.SlotTeamNumbers[1] = teamNumber;
}

int BuildTeam(League& state, Game& game, int teamNumber, const Identity& id, const TeamSeason& season,
              const RookieNameLists& names) {
  Dice d(state.leagueRng);
  MakeSlotsNew(game.teamSlots);
  SlotState& ts = game.teamSlots;
  SetTeamRecords(game, teamNumber, id, d);

  std::vector<SamplePlayer> roster = MakeRoster(d, teamNumber, names, season);
  SpreadTeamSeason(state.leagueRng, season, roster);
  for (SamplePlayer& p : roster) RateFromLine(p);
  const int count = static_cast<int>(roster.size());
  ts.PlayerCounts[1] = static_cast<Byte>(count);
  for (int p = 1; p <= count; ++p) {
    ts.Players(1, p) = roster[static_cast<std::size_t>(p - 1)].Player;
    ts.PlayerStats(StatKind::RealLife, 1, p) = roster[static_cast<std::size_t>(p - 1)].Line;
    ts.PlayerExtras(1, p).TeamAbbreviation = id.abbreviation;
  }
  ReadPositionCodes(ts, 1);
  SplitPlayerNames(ts, 1);
  ApplyDefaultPhotoNames(ts, 1);
  ComputeSlotSeasonLength(ts, state.rules, 1);

  // The coach: default programs for this roster, depth charts from the real season, then
  // the line-ups and kicking jobs filled as the computer coach fills them.
  CoachProgramRecord& program = ts.CoachPrograms[1];
  program = CoachProgramRecord{};
  BuildDefaultOffenseProgram(ts, 1);
  BuildDefaultDefenseProgram(ts, 1);
  program.ValidMark = kCoachValidMark;
  program.TeamNumber = static_cast<Byte>(teamNumber);
  ComputerDepth(ts, 1);
  RankTightEndsByCatches(ts, roster);
  BuildLineups(game, 1);
  FillLineups(game, state.rules, state.leagueRng, 1);

  for (int p = 1; p <= count; ++p) {
    CalculateSalary(game, 1, p);
    Long& salary = ts.Players(1, p).Salary;
    salary = std::clamp<Long>(salary, 0, 32000);
  }
  SaveTeam(state, game, 1, teamNumber);
  return count;
}

// ---- the schedule ------------------------------------------------------------------

// Weeks the division table of a group of `teams` takes for one round.
int RoundWeeks(int teams) {
  const std::vector<DivisionTableGame> round = DivisionTable(teams, 1);
  int weeks = 0;
  for (const DivisionTableGame& g : round) weeks = std::max(weeks, g.Week);
  return weeks;
}

// The scheduler draws its pairings, so a choice that fails once can succeed on another
// draw: the choices are tried in order, the list up to three times, and the fullest
// schedule is kept.
ScheduleOutcome MakeSchedule(League& state, const std::vector<int>& teamNumbers, ScheduleInputs& chosen) {
  ScheduleOutcome best;
  List1<ScheduleGameRecord> bestGames;
  bool first = true;
  const std::vector<ScheduleInputs> choices = SampleScheduleChoices(teamNumbers);
  for (int round = 1; round <= 3; ++round) {
    for (const ScheduleInputs& inputs : choices) {
      ScheduleOutcome outcome = Schedule2002(state, inputs);
      if (first || outcome.GamesMade > best.GamesMade) {
        first = false;
        best = outcome;
        bestGames = state.league.Schedule;
        chosen = inputs;
      }
      if (outcome.Complete) break;
    }
    if (best.Complete) break;
  }
  state.league.Schedule = bestGames;
  state.league.ScheduleCount = bestGames.size();
  return best;
}

}  // namespace

std::vector<int> SampleTeamNumbers(int teams) {
  teams = std::clamp(teams, kMinSampleTeams, kMaxSampleTeams);
  // Team numbers are laid out in blocks, one per division: six of eight, then twelve.
  auto capacity = [](int block) { return block < kSmallDivisions ? kDivisionBlock : kLargeDivisionBlock; };
  auto first = [](int block) {
    return block < kSmallDivisions ? kDivisionBlock * block
                                   : kDivisionBlock * kSmallDivisions + kLargeDivisionBlock * (block - kSmallDivisions);
  };
  int divisions = 0;
  for (int room = 0; room < teams; ++divisions) room += capacity(divisions);
  // Each team goes to the emptiest division with room left, the first of equals.
  std::vector<int> sizes(static_cast<std::size_t>(divisions), 0);
  for (int t = 0; t < teams; ++t) {
    int best = -1;
    for (int b = 0; b < divisions; ++b)
      if (sizes[b] < capacity(b) && (best < 0 || sizes[b] < sizes[best])) best = b;
    ++sizes[best];
  }
  std::vector<int> numbers;
  for (int b = 0; b < divisions; ++b)
    for (int i = 1; i <= sizes[b]; ++i) numbers.push_back(first(b) + i);
  return numbers;
}

std::vector<ScheduleInputs> SampleScheduleChoices(const std::vector<int>& teamNumbers) {
  std::vector<ScheduleInputs> choices;
  std::vector<int> sizes;  // teams per division
  {
    std::vector<int> division;
    for (int n : teamNumbers) division.push_back(DivisionOfTeam(n));
    std::sort(division.begin(), division.end());
    for (std::size_t i = 0; i < division.size();) {
      std::size_t j = i;
      while (j < division.size() && division[j] == division[i]) ++j;
      sizes.push_back(static_cast<int>(j - i));
      i = j;
    }
  }
  const int teams = static_cast<int>(teamNumbers.size());
  if (sizes.size() <= 1) {
    // One division: everyone plays everyone home and away, as the division table lays it out.
    choices.push_back({2 * (teams - 1), 2 * RoundWeeks(teams), 2});
    return choices;
  }
  // Games outside the division must meet games of other divisions: a division whose teams
  // need more of them than all other divisions together offer cannot be scheduled.
  auto possible = [&](int games, int rounds) {
    long all = 0;
    std::vector<long> outside;
    for (int s : sizes) {
      const long own = static_cast<long>(s) * (games - rounds * (s - 1));
      if (own < 0) return false;
      outside.push_back(own);
      all += own;
    }
    if (all % 2 != 0) return false;
    for (long own : outside)
      if (own > all - own) return false;
    return true;
  };
  for (int rounds : {2, 1})
    for (int games = 16; games >= 10; --games) {
      if (!possible(games, rounds)) continue;
      for (int spare : {1, 2, 4, 6, 9})
        if (games + spare <= kMaxGeneratedWeeks) choices.push_back({games, games + spare, rounds});
    }
  // Without division tables every pairing is drawn.
  for (int games = 16; games >= 10; games -= 2) choices.push_back({games, games + 2, 0});
  return choices;
}

bool IsPlainLeagueName(const std::string& name) {
  const std::string trimmed = Trim(name);
  bool plain = !trimmed.empty() && trimmed == name && name != "." && name != ".." && name.size() <= 100;
  for (unsigned char c : name)
    if (c < 32 || c == '/' || c == '\\' || c == '"' || c == ':' || c == 127) plain = false;
  return plain;
}

SampleLeagueSummary MakeSampleLeague(League& state, const Game& running, const SampleLeagueOptions& options) {
  // Everything that can refuse the league is checked before a file is written.
  if (options.Teams < kMinSampleTeams || options.Teams > kMaxSampleTeams)
    throw std::invalid_argument("A sample league has " + std::to_string(kMinSampleTeams) + " to " +
                                std::to_string(kMaxSampleTeams) + " teams.");
  CheckLeagueName(options.Name);
  if (running.switches.GameInProgress) throw std::invalid_argument("A league cannot be made while a game is played.");
  const fs::path folder = state.setup.ProgramFolder / options.Name;
  std::error_code ec;
  if (fs::exists(folder, ec) && !(fs::is_directory(folder, ec) && fs::is_empty(folder, ec)))
    throw std::invalid_argument("The folder " + folder.string() + " already exists.");
  const std::vector<int> parks = HomeStadiums(state);
  const int ownStadiums = std::min(options.Teams, kSampleTeamsWithOwnStadium);
  if (static_cast<int>(parks.size()) < ownStadiums)
    throw std::invalid_argument("The stadium table has home stadiums for " + std::to_string(parks.size()) +
                                " teams; the league needs " + std::to_string(ownStadiums) + ".");

  // One seed makes the whole league; the generator's own reseeding (the scheduler's) is
  // held off while it runs.
  Random& rng = state.leagueRng;
  const bool wasFixed = rng.FixedSeed();
  rng.Seed(options.Seed);
  rng.SetFixedSeed(true);
  struct KeepSeedSetting {
    Random& rng;
    bool fixed;
    ~KeepSeedSetting() { rng.SetFixedSeed(fixed); }
  } keep{rng, wasFixed};

  auto names = std::make_unique<RookieNameLists>();
  LoadNames(*names);
  Dice d(rng);
  SampleLeagueSummary summary;
  summary.Folder = folder;
  summary.TeamNumbers = SampleTeamNumbers(options.Teams);
  const std::vector<Identity> identities = ChooseIdentities(d, state, parks, options.Teams, *names);
  const std::vector<TeamSeason> seasons = DrawTeamSeasons(rng, options.Teams);

  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) throw FileError("Cannot create the league folder " + folder.string());
  state.setup.LeagueFolder = folder;

  // The team directory and the divisions.
  state.league.TeamCities.fill("");
  for (std::size_t k = 0; k < identities.size(); ++k) state.league.TeamCities[summary.TeamNumbers[k]] = identities[k].city;
  SaveCities(state);
  if (!LoadDivisions(state)) throw FileError("Cannot write the divisions of " + folder.string());
  std::set<int> used;
  for (int n : summary.TeamNumbers) used.insert(DivisionOfTeam(n));
  for (int d = 1; d <= static_cast<int>(std::size(kSampleDivisionNames)); ++d)
    if (d <= kSmallDivisions || used.count(d)) state.league.DivisionNames[d] = kSampleDivisionNames[d - 1];
  SaveDivisions(state);

  // The teams, each built in the slot of a game of the generator's own.
  auto scratch = std::make_unique<Game>();
  for (std::size_t k = 0; k < identities.size(); ++k)
    summary.Players += BuildTeam(state, *scratch, summary.TeamNumbers[k], identities[k], seasons[k], *names);

  // The schedule.
  summary.ScheduleResult = MakeSchedule(state, summary.TeamNumbers, summary.Schedule);
  SaveSchedule(state);

  // The rules: the defaults of a new league, in the season its players come from.
  LoadRules(state);
  state.rules.RulesYear = kSampleSeasonYear;
  state.rules.LeagueName = Utf8ToCp1252(options.Name);
  SaveRules(state);
  return summary;
}

}  // namespace tolvane
