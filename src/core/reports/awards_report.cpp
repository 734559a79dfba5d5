/*
 * Scores the coaches and players of the selected teams and prints the best of them as a text
 * report. Teams are loaded one at a time into the same scratch Game; each one's scores go into
 * ranked tables that keep only a score and a label, and the text is written after the last team.
 * Players of combined positions are assigned to a table by a random draw, so the result depends on
 * the generator's state and on the order of teams and players.
 */
#include "core/reports/awards_report.hpp"

#include <memory>

#include "core/data/lineups.hpp"
#include "core/data/numbers.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/random.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"

namespace tolvane {

// A score of zero or less is never entered. Unfilled places hold score 0 and an empty label, so a
// positive score can take them without a special case.
void AwardTable::Insert(long long score, std::string label) {
  if (score <= 0) return;
  // The storage is made on the first entry, with one spare element; until then Label and Score
  // answer as for an empty place.
  if (entries_.empty()) entries_.resize(static_cast<std::size_t>(places_) + 1);
  // From the last place up, each place of a lower score gives way and moves down one; the
  // entry pushed past the last place lands in the spare one and is never shown.
  Entry entry{score, std::move(label)};
  // With 90, 70 and 50 in three places, 80 first replaces 50, then changes places with 70 and
  // stops below 90, leaving 90, 80, 70.
  for (int i = places_; i >= 1; --i) {
    Entry& here = entries_[static_cast<std::size_t>(i - 1)];
    // Strictly lower: on a tie the earlier entry keeps the better place.
    if (here.score < score) {
      entries_[static_cast<std::size_t>(i)] = std::move(here);
      // Copied rather than moved, since the same entry may be written again one place higher.
      here = entry;
    }
  }
}

// Places count from 1. A place outside the table gives an empty text instead of an error, so a
// caller may ask for more places than there are.
const std::string& AwardTable::Label(int place) const {
  static const std::string kNone;
  if (entries_.empty() || place < 1 || place > places_) return kNone;
  return entries_[static_cast<std::size_t>(place - 1)].label;
}

long long AwardTable::Score(int place) const {
  if (entries_.empty() || place < 1 || place > places_) return 0;
  return entries_[static_cast<std::size_t>(place - 1)].score;
}

AwardTables::AwardTables() {
  // Places of each position table, in the order of AwardPosition.
  for (const int places : {3, 6, 6, 3, 3, 6, 6, 6, 6, 3, 6, 6, 6, 3, 3, 3}) positions.emplace_back(places);
}

namespace {

using AP = AwardPosition;

// The team's games for the players' scores: its record plus one.
long long AwardGames(const TeamRecord& team) { return team.Wins + team.Losses + team.Ties + 1; }

// Scales the passer rating by the number of throws, so a few good passes cannot outrank a full
// season: a rating of 100 adds 10 points after 40 attempts but 325 after 400. The upper bounds are
// inclusive, so 50 attempts still weigh 0.1 and 51 weigh 0.25.
double PasserWeight(int attempts) {
  if (attempts <= 50) return 0.1;
  if (attempts <= 100) return 0.25;
  if (attempts <= 200) return 0.75;
  if (attempts <= 300) return 1.5;
  if (attempts <= 350) return 2.75;
  return 3.25;
}

// The table a position enters, a combined one by a draw of 1 or 2 (1 the second place
// named); -1 for none.
int OffensiveAwardTable(std::string_view position, Random& random) {
  const positions::CodeSet code = positions::CodeOf(position);
  if (code == positions::Codes({"QB"})) return static_cast<int>(AP::Quarterback);
  if (code == positions::Codes({"RB"})) return static_cast<int>(AP::RunningBack);
  if (code == positions::Codes({"WR"})) return static_cast<int>(AP::WideReceiver);
  if (code == positions::Codes({"TE"})) return static_cast<int>(AP::TightEnd);
  if (code == positions::Codes({"C"})) return static_cast<int>(AP::Center);
  if (code == positions::Codes({"G"})) return static_cast<int>(AP::Guard);
  if (code == positions::Codes({"T"})) return static_cast<int>(AP::Tackle);
  // Only combined positions use up a random number. An extra draw, or swapped arguments, would
  // change the tables later players land in for the same random sequence.
  const auto either = [&](AP first, AP second) {
    return static_cast<int>(random.RandomNumber(2) == 1 ? second : first);
  };
  if (code == positions::Codes({"G-T"})) return either(AP::Guard, AP::Tackle);
  if (code == positions::Codes({"C-T"})) return either(AP::Center, AP::Tackle);
  // The guard is named first here, so a draw of 1 gives center and 2 gives guard.
  if (code == positions::Codes({"C-G"})) return either(AP::Guard, AP::Center);
  return -1;
}

int DefensiveAwardTable(std::string_view position, Random& random) {
  const positions::CodeSet code = positions::CodeOf(position);
  if (code == positions::Codes({"DT"})) return static_cast<int>(AP::DefensiveTackle);
  if (code == positions::Codes({"DE"})) return static_cast<int>(AP::DefensiveEnd);
  if (code == positions::Codes({"ILB"})) return static_cast<int>(AP::InsideLinebacker);
  if (code == positions::Codes({"OLB"})) return static_cast<int>(AP::OutsideLinebacker);
  if (code == positions::Codes({"CB"})) return static_cast<int>(AP::Cornerback);
  if (code == positions::Codes({"S"})) return static_cast<int>(AP::Safety);
  const auto either = [&](AP first, AP second) {
    return static_cast<int>(random.RandomNumber(2) == 1 ? second : first);
  };
  if (code == positions::Codes({"DL"})) return either(AP::DefensiveTackle, AP::DefensiveEnd);
  if (code == positions::Codes({"LB"})) return either(AP::OutsideLinebacker, AP::InsideLinebacker);
  if (code == positions::Codes({"DB"})) return either(AP::Cornerback, AP::Safety);
  // A player without a table of his own can still be ranked for the MVP list, which
  // ScoreTeamAwards fills regardless.
  return -1;
}

// Where a table prints: its four-character position label.
constexpr const char* kAwardPositionLabels[kAwardPositions] = {" QB ", " RB ", " WR ", " TE ", "  C ", "  G ",
                                                               "  T ", " DT ", " DE ", "ILB ", "OLB ", " CB ",
                                                               "  S ", "  K ", "  P ", "Ret "};

// The rows of a table: one row of places 1, 2, 3 for three places; rows of places 1, 3, 5
// and 2, 4, 6 for six, so the first team holds places 1 and 2.
void WriteAwardRows(PrintedText& out, const AwardTables& tables, AP position) {
  const AwardTable& table = tables.Position(position);
  const char* label = kAwardPositionLabels[static_cast<std::size_t>(position)];
  const int rows = table.Places() == 6 ? 2 : 1;
  for (int row = 1; row <= rows; ++row) {
    // Each team's column holds as many places as there are rows, so the next column begins that
    // many places on.
    const int step = rows;
    out.Text(label).Text(table.Label(row));
    out.Tab(25).Text(label).Text(table.Label(row + step));
    out.Tab(50).Text(label).Text(table.Label(row + 2 * step));
    out.Tab(75).EndLine();
  }
}

void WriteAwardHeadings(PrintedText& out, std::string_view side) {
  const std::string s(side);
  // These tab stops must match those in WriteAwardRows, or the headings no longer stand over their
  // columns.
  out.Text(" " + s + "-1st Team").Tab(25).Text(" " + s + "-2nd Team").Tab(50).Text(" " + s + "-3rd Team").EndLine();
}

std::string AwardLabel(std::string_view name, std::string_view abbreviation) {
  return Trim(name) + " " + FixedWidth(abbreviation, 3);
}

}  // namespace

long long CoachAwardScore(const TeamRecord& team) {
  // At least 1, so a team that has not played causes no division by zero; with no points either it
  // scores 1000 - 50 = 950.
  const int games = std::max(team.Wins + team.Losses + team.Ties, 1);
  const double pct = (team.Wins + 0.5 * team.Ties) / games;
  long long score = RoundHalfEven(1000 + 1000 * pct);
  // The share of wins the point difference would predict; the coach gains or loses by how far the
  // real share differs. At 12-4 with 400 points for and 320 against, the share is 0.75 and the
  // score 1750, the prediction is 0.5 + 0.025 * 80 / 16 = 0.625, and 12.5 is added. The half
  // rounds to even, giving 1762.
  const double expected = 0.5 + 0.025 * (team.PointsFor - team.PointsAgainst) / games;
  score = RoundHalfEven(static_cast<double>(score) + 100 * (pct - expected));
  return score;
}

// The score is rounded back to a whole number after each fractional step, so merging or reordering
// the steps can change the result by a point and with it a ranking.
long long OffensiveAwardScore(const PlayerRecord& player, const StatLineRecord& s, const TeamRecord& team) {
  long long score = 1000;
  score = RoundHalfEven(static_cast<double>(score) + PasserRating(s) * PasserWeight(s.PassAttempts));
  score = RoundHalfEven(static_cast<double>(score) + s.ReceivingYards / 5.0 + 2 * s.ReceivingTouchdowns);
  // Rushing counts far less for a quarterback: 350 yards and 4 touchdowns add about 11.5 for him
  // and 50 + 16 = 66 for anyone else.
  if (positions::CodeOfField(player.OffensePosition) == positions::Codes({"QB"}))
    score = RoundHalfEven(static_cast<double>(score) + 0.15 * s.RushYards / 7 + s.RushTouchdowns);
  else
    score = RoundHalfEven(static_cast<double>(score) + s.RushYards / 7.0 + 4 * s.RushTouchdowns);
  score -= s.Fumbles;
  // The blocking values count once for each game, plus one: 5 and 6 after 16 games add 17 * 11 / 2
  // = 93.5 before rounding. This is what separates linemen, who rarely have statistics of their
  // own.
  score = RoundHalfEven(static_cast<double>(score) +
                        static_cast<double>(AwardGames(team)) * (player.RunBlock + player.PassBlock) / 2);
  score += team.Wins;
  // With the line above, a win is worth 3 points to a quarterback and 1 to others.
  if (positions::CodeOfField(player.OffensePosition) == positions::Codes({"QB"})) score += 2 * team.Wins;
  return score;
}

// There is no base of 1000 here, so these scores cannot be compared with offensive ones. Values of
// 5, 4 and 3 after 16 games give 17 * 12 = 204; 10 sacks add 20, 80 tackles 16, 4 interceptions 16
// and 10 wins 20, for 276.
long long DefensiveAwardScore(const PlayerRecord& player, const StatLineRecord& s, const TeamRecord& team) {
  long long score = AwardGames(team) * (player.RunDefense + player.PassDefense + player.PassRush);
  score += 2 * s.Sacks;
  score = RoundHalfEven(static_cast<double>(score) + s.Tackles / 5.0);
  score += 4 * s.Interceptions;
  score += 10 * (s.InterceptionTouchdowns + s.FumbleTouchdowns);
  score += 2 * team.Wins;
  return score;
}

long long KickerAwardScore(const StatLineRecord& s) {
  long long score = 1000 + 10 * s.FieldGoalsMade + 3 * s.ExtraPointsMade;
  // The 2 added to the attempts avoids a division by zero and holds back small samples: 1 of 1
  // adds about 33, while 24 of 30 adds 75.
  return RoundHalfEven(static_cast<double>(score) + 100.0 * s.FieldGoalsMade / (s.FieldGoalAttempts + 2));
}

// Adds a tenth of the yards and then ten times the average, taken over one punt more than were
// made so that none is no division by zero. From 1000, 70 punts for 2840 yards give 1000 + 284 +
// 400 = 1684.
long long PunterAwardScore(const StatLineRecord& s, long long from) {
  long long score = RoundHalfEven(static_cast<double>(from) + s.PuntYards / 10.0);
  return RoundHalfEven(static_cast<double>(score) + 10.0 * s.PuntYards / (s.Punts + 1));
}

long long ReturnerAwardScore(const StatLineRecord& s) {
  // A listed returner without a single return still scores 1000 and can fill an open place.
  return 1000 + s.PuntReturnYards + s.KickReturnYards + 10 * (s.PuntReturnTouchdowns + s.KickReturnTouchdowns);
}

// Call it once for each team: repeats are not noticed, and a second call would enter the coach and
// players again. One player can enter offensive, defensive and special tables alike.
void ScoreTeamAwards(AwardTables& tables, const TeamRecord& team, const std::vector<AwardPlayer>& players,
                     Random& random) {
  tables.coaches.Insert(CoachAwardScore(team), AwardLabel(team.CoachName, team.Abbreviation));
  for (const AwardPlayer& entry : players) {
    const PlayerRecord& p = entry.player;
    const std::string label = AwardLabel(p.ShortName, team.Abbreviation);
    if (const std::string offense = Trim(p.OffensePosition); !offense.empty()) {
      const long long score = OffensiveAwardScore(p, entry.season, team);
      if (const int table = OffensiveAwardTable(offense, random); table >= 0)
        tables.positions[static_cast<std::size_t>(table)].Insert(score, label);
      tables.offensiveMvp.Insert(score, label);
    }
    if (const std::string defense = Trim(p.DefensePosition); !defense.empty()) {
      const long long score = DefensiveAwardScore(p, entry.season, team);
      if (const int table = DefensiveAwardTable(defense, random); table >= 0)
        tables.positions[static_cast<std::size_t>(table)].Insert(score, label);
      tables.defensiveMvp.Insert(score, label);
    }
    const positions::CodeSet specialCode = positions::CodeOfField(p.SpecialPosition);
    // The punter's score starts from this value. For a player who counts as both kicker and punter
    // it is his kicking score by then, not 1000.
    long long score = 1000;
    if (positions::In(specialCode, positions::kAwardKickers)) {
      score = KickerAwardScore(entry.season);
      tables.Position(AP::Kicker).Insert(score, label);
    }
    if (positions::In(specialCode, positions::kAwardPunters)) tables.Position(AP::Punter).Insert(PunterAwardScore(entry.season, score), label);
    if (positions::In(specialCode, positions::kAwardReturners))
      tables.Position(AP::Returner).Insert(ReturnerAwardScore(entry.season), label);
  }
}

std::vector<std::string> AwardsLines(const AwardTables& tables) {
  PrintedText out;
  out.Line(" League Awards");
  out.EndLine();
  WriteAwardHeadings(out, "Offense");
  for (const AP p : {AP::RunningBack, AP::WideReceiver, AP::Quarterback, AP::TightEnd, AP::Center, AP::Guard, AP::Tackle})
    WriteAwardRows(out, tables, p);
  out.EndLine();
  WriteAwardHeadings(out, "Defense");
  for (const AP p : {AP::DefensiveTackle, AP::DefensiveEnd, AP::InsideLinebacker, AP::OutsideLinebacker,
                     AP::Cornerback, AP::Safety})
    WriteAwardRows(out, tables, p);
  out.EndLine();
  WriteAwardHeadings(out, "Special");
  for (const AP p : {AP::Kicker, AP::Punter, AP::Returner}) WriteAwardRows(out, tables, p);
  out.EndLine();
  out.Text("  Offensive MVP").Tab(25).Text(" Defensive MVP").Tab(50).Text(" Coach of the Year").EndLine();
  for (int n = 1; n <= 20; ++n) {
    const std::string number = PatternText(n, "#0");
    out.Field(number, 3).Text(" ").Text(tables.offensiveMvp.Label(n));
    out.Tab(25).Field(number, 3).Text(" ").Text(tables.defensiveMvp.Label(n));
    // Unlike the MVP columns, which print their numbers even beside an empty name, the coach
    // column stays blank where no coach is ranked, as when few teams are selected.
    if (!Trimmed(tables.coaches.Label(n)).empty()) out.Tab(50).Field(number, 3).Text(" ").Text(tables.coaches.Label(n));
    out.EndLine();
  }
  return out.TakeLines();
}

std::vector<std::string> BuildAwardsReport(League& league, Random& random, const ReportProgress& progress) {
  AwardTables tables;
  std::vector<int> teams;
  // The teams are gathered before any is loaded, so progress can be given the full count from its
  // first call.
  for (const int t : DirectoryTeamNumbers(league))
    if (league.reportFilter.SelectedTeams[t] == 1) teams.push_back(t);
  auto scratch = std::make_unique<Game>();
  // A reference into the scratch game, so after each LoadTeam it shows the team just loaded into
  // slot 1.
  const SlotState& ts = scratch->teamSlots;
  TeamRecordFiles files;
  int done = 0;
  for (const int t : teams) {
    LoadTeam(league, *scratch, 1, t, files);
    std::vector<AwardPlayer> players;
    for (int i = 1; i <= ts.PlayerCounts[1]; ++i)
      // Released and erased entries stay in the roster file but are no longer the team's.
      if (ts.Players(1, i).TeamNumber == t) players.push_back({ts.Players(1, i), ts.PlayerStats(StatKind::Season, 1, i)});
    ScoreTeamAwards(tables, ts.SlotTeams[1], players, random);
    if (progress) progress(++done, static_cast<int>(teams.size()));
  }
  // With no team selected this still returns the headings and position labels, with the names left
  // empty.
  return AwardsLines(tables);
}

}  // namespace tolvane
