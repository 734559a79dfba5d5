// The team report's game-score lines, its team statistics, its roster listing and its
// salary list.
#include <algorithm>
#include <utility>

#include "core/data/exchange_sorts.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/reports/team_report_sections.hpp"

namespace tolvane {

namespace {

// ---- team statistics -----------------------------------------------------------------------

// The games printed beside the table: game k stands on the k-th row that names a game.
constexpr int kGamesBesideTable = 26;

// A value of the table, right-aligned to end in the 7th column of its zone; a whole number
// is followed by one blank, as a printed number is.
struct TableValue {
  std::string text;
  bool whole = true;
};

// Whole and Ratio settle the blank after the number: only a whole number gets one, through the
// flag that Value reads.
TableValue Whole(long long n) { return {std::to_string(n), true}; }
TableValue Ratio(double x, const char* pattern) { return {PatternText(x, pattern), false}; }

// numerator / divisor, 0 when the divisor is below 1.
double PerOne(double numerator, double divisor) { return divisor < 1 ? 0.0 : numerator / divisor; }

// Writes the rows of the statistics table and puts the game lines beside them. It holds references
// only, so the output and the game lines must outlive it. Nothing is buffered, which lets the
// caller write its own blank lines to the same output between rows.
class TeamStatsTable {
 public:
  TeamStatsTable(PrintedText& out, const std::vector<std::string>& gameLines) : out_(out), games_(gameLines) {}

  int Games() const { return static_cast<int>(games_.size()); }

  // label in zone 1, the team's value in zone 2, the opponents' in zone 3, game k in zone 4.
  void Row(const char* label, const TableValue& team, const TableValue& opp, int game = 0) {
    out_.Text(label).Tab(1 + PrintedText::kZoneWidth);
    Value(team);
    out_.Tab(1 + 2 * PrintedText::kZoneWidth);
    Value(opp);
    Game(game);
    out_.EndLine();
  }
  // A line that carries only game k in zone 4.
  void GameOnly(int game) {
    Game(game);
    out_.EndLine();
  }
  // The spacer after a group of rows that stand beside games: game k when there is one, an
  // empty line when the list ends just before it, and no line when it ended earlier.
  void Spacer(int game) {
    // For Spacer(8), 10 games print game 8 here, 7 games give an empty line and 5 games give
    // nothing.
    if (Games() >= game)
      GameOnly(game);
    else if (Games() == game - 1)
      out_.EndLine();
  }

 private:
  void Value(const TableValue& v) {
    out_.Field(v.text, 7);
    if (v.whole) out_.Text(" ");
  }
  void Game(int game) {
    // Row's default of 0 ends here, so rows without a game leave zone 4 empty, as do numbers past
    // the last game. Games after the 26th are not printed.
    if (game < 1 || game > kGamesBesideTable || game > Games()) return;
    out_.Tab(1 + 3 * PrintedText::kZoneWidth).Spc(5).Text(games_[static_cast<std::size_t>(game - 1)]);
  }

  PrintedText& out_;
  const std::vector<std::string>& games_;
};

// The fumbles lost that a byte of the team-extras record keeps: the turnovers that were no
// interception, never below 0.
Byte FumblesLostOf(long long turnovers, long long interceptions) {
  // 25 turnovers with 14 interceptions keep 11; 10 with 12 keep 0. The upper bound stops a larger
  // difference from wrapping round in the byte.
  return static_cast<Byte>(std::clamp<long long>(turnovers - interceptions, 0, 255));
}

// ---- roster --------------------------------------------------------------------------------

// A rating in two characters: a blank before a single digit.
std::string TwoDigits(long long n) {
  // 7 becomes " 7" and 12 stays as it is; a number of three digits is not cut and takes a column
  // more.
  std::string s = std::to_string(n);
  return s.size() < 2 ? " " + s : s;
}

// An empty text gives a blank, so the columns after it stay in place.
std::string FirstCharacter(const std::string& s) { return s.empty() ? std::string(" ") : s.substr(0, 1); }

// The special-teams position as stored and the specialist marks, trimmed.
std::string SpecialRolesText(const PlayerRecord& p) {
  std::string text;
  if (!Trimmed(p.SpecialPosition).empty()) {
    // Fixed at five characters so that the marks line up behind it: "K" with the holder mark gives
    // "K", five blanks and "HLD". Without a position the final trim removes the first mark's
    // leading blank.
    text = p.SpecialPosition.substr(0, 5);
    text.resize(5, ' ');
  }
  if (p.LongSnapSpecialist == 1) text += " LS";
  if (p.GunnerSpecialist == 1) text += " GUN";
  if (p.HoldSpecialist == 1) text += " HLD";
  return Trim(text);
}

// The four line printers share one signature so that ListGroup can call any of them. Their tab
// stops belong to the headings in RosterPrint, so a column moved here has to be moved there too.
void QuarterbackLine(const PlayerRecord& p, PrintedText& out) {
  out.Text("QB").Tab(7).Text(Trim(p.FullName)).Tab(27).Number(p.Durability).Spc(5).Text(FirstCharacter(p.RushingStyle));
  out.Spc(2).Text(NumberText(p.ShortYardage)).Spc(2).Text(NumberText(p.Breakaway)).Spc(2).Text(SpecialRolesText(p));
  out.EndLine();
}

void OffensePrint(const PlayerRecord& p, PrintedText& out) {
  out.Text(Trim(p.OffensePosition)).Tab(7).Text(Trim(p.FullName)).Tab(28).Text(TwoDigits(p.RunBlock)).Spc(2);
  out.Text(TwoDigits(p.PassBlock)).Spc(5).Text(" ").Number(p.Durability).Spc(5).Text(FirstCharacter(p.RushingStyle));
  out.Spc(2).Text(NumberText(p.ShortYardage)).Spc(2).Text(NumberText(p.Breakaway)).Tab(58).Text(SpecialRolesText(p));
  out.EndLine();
}

// Follows OffensePrint up to the durability, then leaves out the running ratings, which the
// linemen's heading does not name.
void LinemanPrint(const PlayerRecord& p, PrintedText& out) {
  out.Text(Trim(p.OffensePosition)).Tab(7).Text(Trim(p.FullName)).Tab(28).Text(TwoDigits(p.RunBlock)).Spc(2);
  out.Text(TwoDigits(p.PassBlock)).Spc(5).Text(" ").Number(p.Durability).Tab(48).Text(SpecialRolesText(p));
  out.EndLine();
}

void DefensePrint(const PlayerRecord& p, PrintedText& out) {
  // The total is worked out here and not stored: 5 against the run, 6 against the pass and 4
  // rushing print as 15.
  const int total = p.RunDefense + p.PassDefense + p.PassRush;
  out.Text(Trim(p.DefensePosition)).Tab(7).Text(Trim(p.FullName)).Tab(27).Text(TwoDigits(total)).Spc(5);
  out.Text(TwoDigits(p.RunDefense)).Spc(2).Text(TwoDigits(p.PassDefense)).Spc(2).Text(TwoDigits(p.PassRush)).Spc(5);
  out.NumberItem(p.Durability).Tab(58).Text(SpecialRolesText(p));
  out.EndLine();
}

// One pass over the roster for each set of positions, in order: the positions of a set
// are taken together.
using PositionSets = std::initializer_list<std::initializer_list<std::string_view>>;

// Walks the whole roster once for each set, so the sets give the order of the list and the roster
// gives the order within a set. A player whose position is in none of the sets gets no line in the
// group.
template <class Position, class Print>
void ListGroup(const SlotState& ts, int slot, int team, PositionSets sets, Position position, Print print,
               PrintedText& out) {
  // Players are numbered from 1, and the stored count is capped so that the loop cannot pass the
  // roster's limit.
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  for (const auto& set : sets) {
    for (int p = 1; p <= count; ++p) {
      const PlayerRecord& r = ts.Players(slot, p);
      // The slot's roster can hold players of another team number; they are passed over.
      if (r.TeamNumber != team) continue;
      const std::string_view pos = Trimmed(position(r));
      if (std::find(set.begin(), set.end(), pos) != set.end()) print(r, out);
    }
  }
}

// The heading of the roster and of the team statistics: the season year, the city and the
// nickname when it is another name.
std::string TeamTitle(const TeamRecord& team) {
  std::string title = Trim(team.City);
  const std::string nickname = Trim(team.Nickname);
  if (nickname != title) title += " " + nickname;
  return title;
}

// ---- salaries ------------------------------------------------------------------------------

std::string SalaryText(long long thousands, const char* pattern) {
  // Amounts are in thousands, and the zeros are added as text: 1250 becomes " 1,250,000". Padding
  // to six characters before adding them keeps salaries under 100,000 thousand aligned.
  std::string text = PatternText(static_cast<double>(thousands), pattern);
  if (text.size() < 6) text.insert(0, 6 - text.size(), ' ');
  return text + ",000";
}

}  // namespace

std::string GameScoreLine(const GameScoreRecord& g, std::string_view opponentName) {
  std::string line;
  const std::string wins = std::to_string(g.WinsAfter);
  line += wins.size() < 2 ? " " + wins : wins;
  line += "-";
  const std::string losses = std::to_string(g.LossesAfter);
  // Wins are padded in front and losses behind, so the dash stays in the third column: " 9-10" and
  // "12-3 ".
  line += losses.size() < 2 ? losses + " " : losses;
  line += g.TiesAfter != 0 ? std::to_string(g.TiesAfter) : " ";
  line += " ";
  const std::string points = std::to_string(g.Points);
  line += points.size() < 2 ? " " + points : points;
  line += g.Side == 1 ? " @" : "  ";
  std::string opponent = Trim(opponentName) + " " + std::to_string(g.OppPoints);
  // Only pads: a longer opponent name is kept whole and makes the line longer.
  if (opponent.size() < 20) opponent.resize(20, ' ');
  return line + opponent;
}

// Writes the heading, the points by quarter and then the table, taking most totals from the team
// record and the first downs, fourth downs, fumbles lost and challenges from the team-extras
// record.
void PrintTeamStats(SlotState& ts, int slot, const std::vector<std::string>& gameLines, PrintedText& out) {
  const TeamRecord& t = ts.SlotTeams[slot];
  // A reference, not a copy, because the fumbles lost are written back into the slot further down.
  TeamMiscRecord& m = ts.TeamMiscs[slot];
  constexpr StatKind S = StatKind::Season;

  // Heading.
  out.Text(NumberText(t.BaseYear)).Text(" ").Text(TeamTitle(t)).Text("   ").Number(t.Wins).Text("-").Number(t.Losses);
  if (t.Ties != 0) out.Text("-").Number(t.Ties).EndLine();
  out.EndLine().EndLine();
  // Leaves before the table, so a slot without games keeps whatever fumbles lost it already held.
  if (ts.SlotGamesPlayed[slot] == 0) {
    out.Line("No games played");
    return;
  }

  // Scoring by quarter.
  out.Text("Score By Quarter").Tab(18).Text("  1st  2nd  3rd  4th   OT    Tot  ").EndLine();
  // Cut or filled to 15 characters, so the points start at column 18 however long the city's name
  // is.
  std::string city = t.City.substr(0, 15);
  city.resize(15, ' ');
  out.Text(city).Tab(18);
  // Period 5 is overtime. The total after it is read from the team record and not added up from
  // the five periods.
  for (int period = 1; period <= 5; ++period) out.Field(std::to_string(m.PointsByPeriod(period, S)), 5);
  out.Field(std::to_string(t.PointsFor), 7).EndLine();
  out.Text("Opponent").Tab(18);
  for (int period = 1; period <= 5; ++period) out.Field(std::to_string(m.OppPointsByPeriod(period, S)), 5);
  out.Field(std::to_string(t.PointsAgainst), 7).EndLine();
  out.EndLine().EndLine();

  // The table.
  TeamStatsTable table(out, gameLines);
  out.Zone().Text("   Team").Zone().Text("    Opp").Zone().Text("      W/L   Game Scores            ").EndLine();
  // The last argument pairs the row with a game. The numbers run from 1 to 26 down the table,
  // spacers included, so adding or removing a row among them means renumbering those that follow,
  // or a game is lost or printed twice.
  table.Row("     Points", Whole(t.PointsFor), Whole(t.PointsAgainst), 1);
  // The total is added up from the three kinds that the next rows list one by one.
  table.Row("First Downs", Whole(m.RushFirstDowns[S] + m.PassFirstDowns[S] + m.PenaltyFirstDowns[S]),
            Whole(m.OppRushFirstDowns[S] + m.OppPassFirstDowns[S] + m.OppPenaltyFirstDowns[S]), 2);
  table.Row("       Rush", Whole(m.RushFirstDowns[S]), Whole(m.OppRushFirstDowns[S]), 3);
  table.Row("       Pass", Whole(m.PassFirstDowns[S]), Whole(m.OppPassFirstDowns[S]), 4);
  table.Row("        Pen", Whole(m.PenaltyFirstDowns[S]), Whole(m.OppPenaltyFirstDowns[S]), 5);
  table.Row("  Penalties", Whole(t.Penalties), Whole(t.OppPenalties), 6);
  table.Row("      Yards", Whole(t.PenaltyYards), Whole(t.OppPenaltyYards), 7);
  table.Spacer(8);
  table.Row("Rushing Att", Whole(t.RushAttempts), Whole(t.OppRushAttempts), 9);
  table.Row("      Yards", Whole(t.RushYards), Whole(t.OppRushYards), 10);
  table.Row("        Ave", Ratio(PerOne(t.RushYards, t.RushAttempts), "#0.0"),
            Ratio(PerOne(t.OppRushYards, t.OppRushAttempts), "#0.0"), 11);
  table.Row("         TD", Whole(t.RushTouchdowns), Whole(t.OppRushTouchdowns), 12);
  table.Spacer(13);
  table.Row("Passing Att", Whole(t.PassAttempts), Whole(t.OppPassAttempts), 14);
  table.Row("       Comp", Whole(t.PassCompletions), Whole(t.OppPassCompletions), 15);
  // The factor 100.0 makes the product a double before the division, so 301 completions of 500
  // come out as 60.2 and not 60.
  table.Row("          %", Ratio(Quotient(100.0 * t.PassCompletions, t.PassAttempts), "##0.0"),
            Ratio(Quotient(100.0 * t.OppPassCompletions, t.OppPassAttempts), "##0.0"), 16);
  table.Row("        Int", Whole(t.InterceptionsThrown), Whole(t.OppInterceptionsThrown), 17);
  table.Row("          %", Ratio(Quotient(100.0 * t.InterceptionsThrown, t.PassAttempts), "##0.0"),
            Ratio(Quotient(100.0 * t.OppInterceptionsThrown, t.OppPassAttempts), "##0.0"), 18);
  table.Row("         TD", Whole(t.PassTouchdowns), Whole(t.OppPassTouchdowns), 19);
  // Without touchdowns the share is 0.0 and no division takes place, which also covers a team
  // without attempts.
  auto touchdownShare = [](double touchdowns, double attempts) {
    return touchdowns == 0 ? 0.0 : Quotient(100 * touchdowns, attempts);
  };
  table.Row("          %", Ratio(touchdownShare(t.PassTouchdowns, t.PassAttempts), "##0.0"),
            Ratio(touchdownShare(t.OppPassTouchdowns, t.OppPassAttempts), "##0.0"), 20);
  table.Row("      Yards", Whole(t.PassYards), Whole(t.OppPassYards), 21);
  table.Row("     Sacked", Whole(t.TimesSacked), Whole(t.OppTimesSacked), 22);
  // Unlike Spacer, this writes a line in either case, so the passing rows stay apart from the punt
  // returns even after a short list of games.
  if (table.Games() >= 23)
    table.GameOnly(23);
  else
    out.EndLine();
  table.Row("Punt Return", Whole(t.PuntReturns), Whole(t.OppPuntReturns), 24);
  table.Row("      Yards", Whole(t.PuntReturnYards), Whole(t.OppPuntReturnYards), 25);
  table.Row("        Ave", Ratio(PerOne(t.PuntReturnYards, t.PuntReturns), "##0.0"),
            Ratio(PerOne(t.OppPuntReturnYards, t.OppPuntReturns), "##0.0"), 26);
  out.EndLine();
  // From here on the rows name no game, so plain empty lines separate the groups.
  table.Row("Kick Return", Whole(t.KickReturns), Whole(t.OppKickReturns));
  table.Row("      Yards", Whole(t.KickReturnYards), Whole(t.OppKickReturnYards));
  table.Row("        Ave", Ratio(PerOne(t.KickReturnYards, t.KickReturns), "##0.0"),
            Ratio(PerOne(t.OppKickReturnYards, t.OppKickReturns), "##0.0"));
  out.EndLine();
  table.Row("      Punts", Whole(t.Punts), Whole(t.OppPunts));
  table.Row("      Yards", Whole(t.PuntYards), Whole(t.OppPuntYards));
  table.Row("        Ave", Ratio(PerOne(t.PuntYards, t.Punts), "##0.0"), Ratio(PerOne(t.OppPuntYards, t.OppPunts), "##0.0"));
  out.EndLine();
  table.Row("     FG Att", Whole(t.FieldGoalAttempts), Whole(t.OppFieldGoalAttempts));
  table.Row("       Made", Whole(t.FieldGoalsMade), Whole(t.OppFieldGoalsMade));
  table.Row("          %", Ratio(Quotient(100.0 * t.FieldGoalsMade, t.FieldGoalAttempts), "##0.0"),
            Ratio(Quotient(100.0 * t.OppFieldGoalsMade, t.OppFieldGoalAttempts), "##0.0"));
  out.EndLine();
  table.Row("Third Downs", Whole(t.ThirdDownAttempts), Whole(t.OppThirdDownAttempts));
  table.Row("       Made", Whole(t.ThirdDownConversions), Whole(t.OppThirdDownConversions));
  table.Row("          %", Ratio(Quotient(100.0 * t.ThirdDownConversions, t.ThirdDownAttempts), "##0.0"),
            Ratio(Quotient(100.0 * t.OppThirdDownConversions, t.OppThirdDownAttempts), "##0.0"));
  out.EndLine();
  table.Row("Fourth Downs", Whole(m.FourthDownAttempts[S]), Whole(m.OppFourthDownAttempts[S]));
  table.Row("       Made", Whole(m.FourthDownConversions[S]), Whole(m.OppFourthDownConversions[S]));
  table.Row("          %", Ratio(Quotient(100.0 * m.FourthDownConversions[S], m.FourthDownAttempts[S]), "##0.0"),
            Ratio(Quotient(100.0 * m.OppFourthDownConversions[S], m.OppFourthDownAttempts[S]), "##0.0"));
  out.EndLine();
  table.Row("   Safeties", Whole(t.Safeties), Whole(t.OppSafeties));
  table.Row("    Fumbles", Whole(t.Fumbles), Whole(t.OppFumbles));
  // Stored before the row is printed, because the row reads the two values back. What appears is
  // therefore the limited value that the record keeps.
  m.FumblesLost[S] = FumblesLostOf(t.Turnovers, t.InterceptionsThrown);
  m.OppFumblesLost[S] = FumblesLostOf(t.OppTurnovers, t.OppInterceptionsThrown);
  table.Row("       Lost", Whole(m.FumblesLost[S]), Whole(m.OppFumblesLost[S]));
  table.Row("  Turnovers", Whole(t.Turnovers), Whole(t.OppTurnovers));
  out.EndLine();
  // The first term is widened so that the whole sum is done in long long and may go below 0 when
  // sacks cost more than was gained.
  const long long net = static_cast<long long>(t.RushYards) + t.PassYards - t.SackYardsLost;
  const long long oppNet = static_cast<long long>(t.OppRushYards) + t.OppPassYards - t.OppSackYardsLost;
  table.Row("Net Offense", Whole(net), Whole(oppNet));
  // Zero yards give 0.0 without dividing, which covers a team that ran no play. A net of 5200 on
  // 450 rushes, 500 passes and 50 sacks is 5.2.
  auto perPlay = [](long long yards, double plays) { return yards == 0 ? 0.0 : Quotient(yards, plays); };
  table.Row("   Per Play", Ratio(perPlay(net, t.RushAttempts + t.PassAttempts + t.TimesSacked), "##0.0"),
            Ratio(perPlay(oppNet, t.OppRushAttempts + t.OppPassAttempts + t.OppTimesSacked), "##0.0"));

  // The line appears only when challenges were made, with those won before the slash.
  if (m.ChallengesMade[S] != 0)
    out.Text(" Challenges      ").Number(m.ChallengesWon[S]).Text("/").Number(m.ChallengesMade[S]).EndLine();
  out.EndLine().EndLine();
}

void RosterPrint(const SlotState& ts, int slot, int team, PrintedText& out) {
  const TeamRecord& t = ts.SlotTeams[slot];
  out.NumberItem(t.BaseYear).Text(" ").Text(TeamTitle(t)).Text("    Coach:").Text(Trim(t.CoachName)).EndLine();
  out.EndLine();

  // The return type must be a reference: ListGroup keeps a view into the player's own string, and
  // with a plain auto result the lambda would return a copy that is gone before the view is
  // compared.
  auto offense = [](const PlayerRecord& r) -> const std::string& { return r.OffensePosition; };
  auto defense = [](const PlayerRecord& r) -> const std::string& { return r.DefensePosition; };

  out.Tab(7).Text("Quarterbacks").Tab(26).Text("Dur   Run Sho Bkwy").EndLine();
  ListGroup(ts, slot, team, {{"QB"}}, offense, QuarterbackLine, out);

  out.Tab(7).Text("Offense").Tab(26).Text("Bk-R  Bk-P   Dur   Run Sho Bkwy     ").EndLine();
  // A position has to match in full, so "TE-WR" is not found by the "TE" pass. The mixed positions
  // share the last set and come out in roster order among themselves.
  ListGroup(ts, slot, team, {{"RB"}, {"WR"}, {"TE"}, {"TE-WR", "RB-WR", "QB-WR", "ALL", "QB-RB", "HB"}}, offense,
            OffensePrint, out);

  out.Tab(7).Text("Lineman").Tab(26).Text("Bk-R  Bk-P   Dur").EndLine();
  ListGroup(ts, slot, team, {{"G"}, {"T"}, {"C"}, {"C-G", "C-T", "G-T", "OL"}}, offense, LinemanPrint, out);

  out.Tab(7).Text("Defense").Tab(26).Text("Total  Run Pass Rush   Dur").EndLine();
  // Combined positions stand next to the plain ones they belong with, such as "DL" and "DE-DT"
  // between the tackles and the ends.
  ListGroup(ts, slot, team,
            {{"DT"}, {"DL", "DE-DT"}, {"DE"}, {"DE-LB"}, {"ILB"}, {"LB", "ILB-OLB", "LB-S"}, {"OLB"}, {"CB"},
             {"DB", "CB-S"}, {"S"}},
            defense, DefensePrint, out);

  out.Tab(4).Text("Special Teams").EndLine();
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  for (int p = 1; p <= count; ++p) {
    const PlayerRecord& r = ts.Players(slot, p);
    if (r.TeamNumber != team) continue;
    // Only players with neither an offensive nor a defensive position are listed here; for the
    // others the special role can appear at the end of their own line.
    if (Trimmed(r.SpecialPosition).empty() || !Trimmed(r.OffensePosition).empty() ||
        !Trimmed(r.DefensePosition).empty())
      continue;
    out.Text(Trim(r.SpecialPosition)).Tab(6).Text(Trim(r.FullName)).EndLine();
  }
}

// Ranks the players in a list as long as the slot's roster, then prints it in columns that read
// downwards and adds up the payroll on the way.
void SalaryReport(const SlotState& ts, int slot, int team, PrintedText& out) {
  struct Entry {
    int player = 0;  // 0: no player of the team
    long long salary = 0;
  };
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);
  // One entry for each roster place, so places of other teams stay at player 0 and salary 0.
  // Sorted by salary, they fall behind the paid players.
  std::vector<Entry> entries(static_cast<std::size_t>(count));
  for (int p = 1; p <= count; ++p) {
    const PlayerRecord& r = ts.Players(slot, p);
    if (r.TeamNumber == team) entries[static_cast<std::size_t>(p - 1)] = {p, r.Salary};
  }
  ExchangeSortForward(entries, [](const Entry& e) { return e.salary; });

  out.Text(Trim(ts.SlotTeams[slot].City)).Text(" Salary Report").EndLine();
  out.EndLine();

  // Rounds up: 50 places give 17 rows, with places 1 to 17, 18 to 34 and 35 to 51 in the three
  // columns. Place 51 does not exist, and the lookup below answers null for it.
  const int rows = (count + 2) / 3;
  long long payroll = 0;
  // Takes a place counted from 1 and gives null both past the end and for an entry without a
  // player. The pointers stay valid because the list is neither resized nor sorted again after
  // this.
  auto at = [&](int k) -> const Entry* {
    return k >= 1 && k <= count && entries[static_cast<std::size_t>(k - 1)].player != 0
               ? &entries[static_cast<std::size_t>(k - 1)]
               : nullptr;
  };
  auto name = [&](const Entry& e) { return " " + Trim(ts.Players(slot, e.player).ShortName); };
  for (int r = 1; r <= rows; ++r) {
    // The first column also prints a player whose salary is 0, while the other two print only
    // other amounts. The payroll grows as the lines are written and still misses nothing, since
    // the amounts left out are 0.
    if (const Entry* e = at(r)) {
      out.Text(name(*e)).Tab(18).Text(SalaryText(e->salary, "##,##0"));
      payroll += e->salary;
    }
    if (const Entry* e = at(r + rows)) {
      if (e->salary != 0) {
        out.Tab(31).Text(name(*e)).Tab(46).Text(SalaryText(e->salary, "##,##0"));
        payroll += e->salary;
      } else {
        out.EndLine();
      }
    }
    const Entry* e = at(r + 2 * rows);
    if (e != nullptr && e->salary != 0) {
      out.Tab(63).Text(name(*e)).Tab(78).Text(SalaryText(e->salary, "##,##0"));
      payroll += e->salary;
    }
    out.EndLine();
  }
  out.EndLine();
  // The sum is in thousands like the salaries, so 98500 prints as 98,500,000; the wider pattern
  // leaves room for a seventh digit.
  out.Text(" Total Payroll:").Tab(18).Text(SalaryText(payroll, "#,###,##0")).EndLine();
}

}  // namespace tolvane
