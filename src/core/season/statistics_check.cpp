/*
 * Adds up the player statistics of every named team twice, once for the real-life season and once
 * for the league's own, and sets the two totals beside each other as lines of text. The teams pass
 * one after another through slot 1 of a private game, and AddPlayer adds each player's line to the
 * sums of its kind before the next load. The report is then written in a fixed order, with small
 * helpers applying one formula to both sums.
 */
#include "core/season/statistics_check.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/position_codes.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/scratch_state.hpp"
#include "core/data/season_files.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/data/word_lists.hpp"

namespace tolvane {

namespace {

// The sums of one statistics kind (1 real-life, 2 league season).
struct KindSums {
  // Counted differently for the two kinds: the real-life sum adds the games of each loaded team,
  // the league sum is twice the played games of the schedule.
  double teamGames = 0;
  double rushAttempts = 0, rushYards = 0;
  double qbRushAttempts = 0, qbRushYards = 0;
  double rbRushAttempts = 0, rbRushYards = 0;
  double wrRushAttempts = 0, wrRushYards = 0;
  Arr<double, 1, 4> rbClassAttempts, rbClassYards;  // 300+, 200-299, 100-199, 0-99
  double passAttempts = 0, completions = 0, passYards = 0, passTouchdowns = 0, interceptionsThrown = 0,
         timesSacked = 0;
  double rushTouchdowns = 0, fumbles = 0, fumbleTouchdowns = 0, interceptionTouchdowns = 0,
         interceptionYards = 0;
  double backInterceptions = 0, otherInterceptions = 0;
  double linebackerSacks = 0;
  Arr<double, 1, 3> tackles;
  double kickReturns = 0, kickReturnYards = 0, kickReturnTouchdowns = 0;
  double puntReturns = 0, puntReturnYards = 0, puntReturnTouchdowns = 0;
  double punts = 0, puntYards = 0, puntsBlocked = 0, puntTouchbacks = 0;
  double fieldGoalsMade = 0, fieldGoalAttempts = 0, extraPointsMade = 0;

  // Works the points out from the scoring counts. Two field goals, three extra points and three
  // touchdowns give 6 + 3 + 18 = 27. Safeties and two-point conversions have no term.
  double Points() const {
    return 3 * fieldGoalsMade + extraPointsMade +
           6 * (passTouchdowns + rushTouchdowns + puntReturnTouchdowns + kickReturnTouchdowns +
                interceptionTouchdowns + fumbleTouchdowns);
  }
};

struct LeagueSums {
  double firstDowns = 0, penalties = 0, penaltyYards = 0;
  Arr<double, 1, 6> typeAttempts, typeCompletions, typeYards;
};

// The tests run from the highest limit down, so each needs only a lower bound: 300 gives 1, 299
// gives 2 and 99 gives 4. The result indexes the rbClass arrays.
int RushClass(int realAttempts) {
  if (realAttempts >= 300) return 1;
  if (realAttempts >= 200) return 2;
  if (realAttempts >= 100) return 3;
  return 4;
}

// Adds one player's line to the sums of one kind. An interception by anyone outside S, DB and CB
// goes to the other interceptions, so the two counts together cover them all. The real-life line
// comes along just to pick the rushing class.
void AddPlayer(KindSums& s, const PlayerRecord& r, const StatLineRecord& line, const StatLineRecord& real) {
  const positions::CodeSet off = positions::CodeOfField(r.OffensePosition), def = positions::CodeOfField(r.DefensePosition);
  s.rushAttempts += line.RushAttempts;
  s.rushYards += line.RushYards;
  if (off == positions::Codes({"QB"})) s.qbRushAttempts += line.RushAttempts, s.qbRushYards += line.RushYards;
  if (off == positions::Codes({"WR"})) s.wrRushAttempts += line.RushAttempts, s.wrRushYards += line.RushYards;
  if (off == positions::Codes({"RB"})) {
    s.rbRushAttempts += line.RushAttempts;
    s.rbRushYards += line.RushYards;
    // The class comes from the real-life attempts for both kinds, so both columns of a class
    // describe the same backs. One with 250 real attempts and 320 in the league season counts in
    // class 2 both times.
    const int c = RushClass(real.RushAttempts);
    s.rbClassAttempts[c] += line.RushAttempts;
    s.rbClassYards[c] += line.RushYards;
  }
  s.passAttempts += line.PassAttempts;
  s.completions += line.PassCompletions;
  s.passYards += line.PassYards;
  s.passTouchdowns += line.PassTouchdowns;
  s.interceptionsThrown += line.InterceptionsThrown;
  s.timesSacked += line.TimesSacked;
  s.rushTouchdowns += line.RushTouchdowns;
  s.fumbles += line.Fumbles;
  s.fumbleTouchdowns += line.FumbleTouchdowns;
  s.interceptionTouchdowns += line.InterceptionTouchdowns;
  s.interceptionYards += line.InterceptionYards;
  (positions::In(def, positions::Codes({"S", "DB", "CB"})) ? s.backInterceptions : s.otherInterceptions) += line.Interceptions;
  if (positions::In(def, positions::Codes({"LB", "ILB", "OLB"}))) s.linebackerSacks += line.Sacks;
  // One branch at most takes the tackles, so no player is counted twice. A DE-LB with 5 tackles
  // gives 2.5 to the line and 2.5 to the linebackers; a code that fits no branch adds nothing.
  if (positions::In(def, positions::Codes({"DL", "DT", "DE"}))) s.tackles[1] += line.Tackles;
  else if (positions::In(def, positions::Codes({"LB", "ILB", "OLB"}))) s.tackles[2] += line.Tackles;
  else if (positions::In(def, positions::Codes({"S", "CB", "DB"}))) s.tackles[3] += line.Tackles;
  else if (def == positions::Codes({"DE-LB"})) s.tackles[1] += line.Tackles / 2.0, s.tackles[2] += line.Tackles / 2.0;
  s.kickReturns += line.KickReturns;
  s.kickReturnYards += line.KickReturnYards;
  s.kickReturnTouchdowns += line.KickReturnTouchdowns;
  s.puntReturns += line.PuntReturns;
  s.puntReturnYards += line.PuntReturnYards;
  s.puntReturnTouchdowns += line.PuntReturnTouchdowns;
  s.punts += line.Punts;
  s.puntYards += line.PuntYards;
  s.puntsBlocked += line.PuntsBlocked;
  s.puntTouchbacks += line.PuntTouchbacks;
  s.fieldGoalsMade += line.FieldGoalsMade;
  s.fieldGoalAttempts += line.FieldGoalAttempts;
  s.extraPointsMade += line.ExtraPointsMade;
}

// A number as the report writes it: a leading blank unless negative; halves of the
// split tackles keep their decimals.
std::string Number(double x) {
  // A double without a fraction is written as an integer, since %g would turn 1234567 into
  // 1.23457e+06. The fractions left for %g are halves, which its six digits hold up to 99999.5.
  if (x == std::floor(x)) return NumberText(static_cast<long long>(x));
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", x);
  return x >= 0 ? std::string(" ") + buffer : std::string(buffer);
}

// Keeps a league without any attempts, games or touchdowns of a sort from dividing by zero: the
// rate is then 0.
double Ratio(double numerator, double divisor) { return divisor == 0 ? 0 : numerator / divisor; }

// Cuts padding off the left. A text that is already short enough comes back as it is, with no
// blanks added.
std::string Right(const std::string& s, std::size_t k) { return s.size() <= k ? s : s.substr(s.size() - k); }

}  // namespace

std::vector<std::string> StatisticsCheckReport(const League& program) {
  // The schedule and the teams load into a copy of the league and a game of the check's own.
  auto scratch = ScratchLeagueFor(program);
  League& st = *scratch;
  auto game = std::make_unique<Game>();
  LoadSchedule(st);
  int played = 0;
  for (int g = 1; g <= st.league.ScheduleCount; ++g)
    if (st.league.Schedule[g].Status == ScheduleStatus::Played) ++played;

  Arr<KindSums, 1, 2> k;
  LeagueSums league;
  // Two teams take part in each played game, so 120 played games make 240 team games, the divisor
  // of the league column's plays per game.
  k[2].teamGames = 2.0 * played;
  const SlotState& ts = game->teamSlots;
  for (int n = 1; n <= kMaxTeams; ++n) {
    if (Trim(program.league.TeamCities[n]).empty()) continue;
    // Replaces the team of the turn before in slot 1, so everything needed from a team must be
    // added up before the loop goes on.
    LoadTeam(st, *game, 1, n);
    k[1].teamGames += ts.SeasonGames[1];
    league.firstDowns += ts.SlotTeams[1].FirstDowns;
    league.penalties += ts.SlotTeams[1].Penalties;
    league.penaltyYards += ts.SlotTeams[1].PenaltyYards;
    for (int p = 1; p <= ts.PlayerCounts[1] && p <= kMaxPlayers; ++p) {
      const PassSplitsRecord& splits = ts.PassSplits(StatKind::Season, 1, p);
      for (int t = 1; t <= 6; ++t) {
        league.typeAttempts[t] += splits.Attempts[t];
        league.typeCompletions[t] += splits.Completions[t];
        league.typeYards[t] += splits.Yards[t];
      }
      const StatLineRecord& real = ts.PlayerStats(StatKind::RealLife, 1, p);
      AddPlayer(k[1], ts.Players(1, p), real, real);
      AddPlayer(k[2], ts.Players(1, p), ts.PlayerStats(StatKind::Season, 1, p), real);
    }
  }

  std::vector<std::string> out;
  // The real-life value comes first and the league value second. The lambda receives each KindSums
  // in turn, so the columns cannot drift apart in their formula.
  auto numbers = [&](const std::string& label, auto value) {
    out.push_back(label + Number(value(k[1])) + " " + Number(value(k[2])));
  };
  auto patterns = [&](const std::string& label, const char* pattern, auto value) {
    out.push_back(label + PatternText(value(k[1]), pattern) + " " + PatternText(value(k[2]), pattern));
  };
  auto empty = [&] { out.emplace_back(); };
  const RunTallies& tallies = program.tallies;

  out.push_back("Challenges:" + Number(tallies.ChallengeablePlayCount));  // 1
  empty();
  numbers("Points:", [](const KindSums& s) { return s.Points(); });
  numbers("Rush Att:", [](const KindSums& s) { return s.rushAttempts; });
  numbers("Pass Att:", [](const KindSums& s) { return s.passAttempts; });
  numbers("Total Plays:", [](const KindSums& s) { return s.rushAttempts + s.passAttempts; });
  empty();
  // Per team and game: 15000 plays over 240 team games give 62.5.
  patterns("   Plays/Game:", "##.0", [](const KindSums& s) { return Ratio(s.rushAttempts + s.passAttempts, s.teamGames); });
  patterns("  Pass Play%: ", "##.0",
           [](const KindSums& s) { return Ratio(100 * s.passAttempts, s.rushAttempts + s.passAttempts); });
  // The passing share of rushing and passing touchdowns alone, without those from returns: 30
  // passing and 20 rushing give 60.0.
  patterns("Pass TD Rate: ", "##.0",
           [](const KindSums& s) { return Ratio(100 * s.passTouchdowns, s.rushTouchdowns + s.passTouchdowns); });
  empty();
  patterns("Pass Comp%:", "#0.0", [](const KindSums& s) { return Ratio(100 * s.completions, s.passAttempts); });
  // Yards per completion, not per attempt: 3000 yards on 250 completions give 12.00.
  patterns("Pass Ave:", "0.00", [](const KindSums& s) { return Ratio(s.passYards, s.completions); });
  numbers("Sacks:", [](const KindSums& s) { return s.timesSacked; });
  numbers("LB Sacks:", [](const KindSums& s) { return s.linebackerSacks; });
  empty();
  numbers("DT Tackles:", [](const KindSums& s) { return s.tackles[1]; });
  numbers("LB Tackles:", [](const KindSums& s) { return s.tackles[2]; });
  numbers("DB Tackles:", [](const KindSums& s) { return s.tackles[3]; });
  empty();
  patterns("Rush Ave:", "0.00", [](const KindSums& s) { return Ratio(s.rushYards, s.rushAttempts); });
  empty();
  numbers("Ints:", [](const KindSums& s) { return s.interceptionsThrown; });
  empty();
  numbers("Rush TD:", [](const KindSums& s) { return s.rushTouchdowns; });
  numbers("Pass TD:", [](const KindSums& s) { return s.passTouchdowns; });
  empty();
  numbers("Int TD:", [](const KindSums& s) { return s.interceptionTouchdowns; });
  numbers("FGM:", [](const KindSums& s) { return s.fieldGoalsMade; });
  numbers("FGA:", [](const KindSums& s) { return s.fieldGoalAttempts; });
  empty();
  numbers("KR Total:", [](const KindSums& s) { return s.kickReturns; });
  patterns("KR ave:", "##.#", [](const KindSums& s) { return Ratio(s.kickReturnYards, s.kickReturns); });
  empty();
  numbers("Punt Total:", [](const KindSums& s) { return s.punts; });
  patterns("Punt ave:", "##.#", [](const KindSums& s) { return Ratio(s.puntYards, s.punts); });
  numbers("BK Total:", [](const KindSums& s) { return s.puntsBlocked; });
  numbers("TB Total:", [](const KindSums& s) { return s.puntTouchbacks; });
  numbers("PR Total:", [](const KindSums& s) { return s.puntReturns; });
  patterns("PR ave:", "##.#", [](const KindSums& s) { return Ratio(s.puntReturnYards, s.puntReturns); });
  numbers("PR TD:", [](const KindSums& s) { return s.puntReturnTouchdowns; });

  static const char* const kTypeNames[] = {"Screen", "Short", "Medium", "Long", "Bomb", "Misc"};
  for (int t = 1; t <= 6; ++t) {  // 42-47
    const double a = league.typeAttempts[t], c = league.typeCompletions[t], y = league.typeYards[t];
    // A fresh text for each type, so the tab columns are counted from the start of its line. With
    // 60 attempts, 40 completions and 480 yards the line shows 66.7 percent, then 12.00 yards per
    // completion and 8.00 per attempt.
    PrintedText line;
    line.Text(kTypeNames[t - 1]).Tab(10).Text("A=" + Number(a) + " C=" + Number(c));
    line.Tab(27).Text(PatternText(Ratio(100 * c, a), "#0.0"));
    line.Tab(35).Text("Ave=" + PatternText(Ratio(y, c), "0.00"));
    line.Tab(45).Text("Ave=" + PatternText(Ratio(y, a), "0.00"));
    for (const std::string& l : line.TakeLines()) out.push_back(l);
  }
  empty();
  empty();
  numbers("QB Rushing Att:", [](const KindSums& s) { return s.qbRushAttempts; });
  // The divisor is raised to at least 1 instead of going through Ratio, which also avoids a
  // division by zero.
  patterns("QB Rush Ave:", "0.00",
           [](const KindSums& s) { return s.qbRushYards / std::max(s.qbRushAttempts, 1.0); });
  empty();
  numbers("RB Rushing Att:", [](const KindSums& s) { return s.rbRushAttempts; });
  patterns("RB Rush Ave:", "0.00", [](const KindSums& s) { return Ratio(s.rbRushYards, s.rbRushAttempts); });
  empty();
  numbers("RB 200 Rushing Att:", [](const KindSums& s) { return s.rbClassAttempts[2]; });
  static const char* const kClassLabels[] = {"RB 300 Rush Ave:", "RB 200 Rush Ave:", "RB 100-199 Rush Ave:",
                                             "RB 0-99 Rush Ave:"};
  // A class without attempts in either kind is left out, so the number of report lines varies and
  // a reader must go by the labels.
  for (int c = 1; c <= 4; ++c)
    if (k[1].rbClassAttempts[c] > 0 && k[2].rbClassAttempts[c] > 0)
      patterns(kClassLabels[c - 1], "0.00",
               [c](const KindSums& s) { return Ratio(s.rbClassYards[c], s.rbClassAttempts[c]); });
  empty();
  numbers("WR Rushing Att:", [](const KindSums& s) { return s.wrRushAttempts; });
  if (k[2].wrRushAttempts > 0)
    patterns("WR Rush Ave:", "0.00", [](const KindSums& s) { return Ratio(s.wrRushYards, s.wrRushAttempts); });
  empty();
  // The return yards are divided by the interceptions thrown, not by the two counts of
  // interceptions caught that follow.
  patterns("Int ave:", "##.#", [](const KindSums& s) { return Ratio(s.interceptionYards, s.interceptionsThrown); });
  numbers("DB Ints:", [](const KindSums& s) { return s.backInterceptions; });
  numbers("Other Ints:", [](const KindSums& s) { return s.otherInterceptions; });
  empty();
  numbers("Fumbles:", [](const KindSums& s) { return s.fumbles; });
  numbers("Punts:", [](const KindSums& s) { return s.punts; });
  numbers("Fumble TD:", [](const KindSums& s) { return s.fumbleTouchdowns; });
  empty();
  out.push_back("Computer FDs:" + Number(league.firstDowns));
  out.push_back("Penalty:" + Number(league.penalties) + "/" + Number(league.penaltyYards));
  empty();

  static const char* const kDepthNames[] = {"Screen ", "Short  ", "Medium ", "Long   ", "Bomb   "};
  for (int d = 1; d <= 5; ++d) {  // 76-80
    const double plays = tallies.CalledDepthPlays[d], att = tallies.CalledDepthAttempts[d],
                 comp = tallies.CalledDepthCompletions[d], ints = tallies.CalledDepthInterceptions[d],
                 yards = tallies.CalledDepthYards[d];
    // Rates stay 0 until at least one attempt is counted, although they are taken over the plays:
    // 50 plays with 45 attempts, 27 completions and 350 yards give 54.0 percent and 7.0 yards per
    // play.
    const bool any = att >= 1;
    // The spare blanks in front are there for Right to cut: with 50 plays, three of the seven
    // before Tot go and ten characters stay. A count of more than six digits would cut into the
    // label.
    out.push_back(kDepthNames[d - 1] + Right("       Tot" + Number(plays), 10) +
                  Right("       Att" + Number(att), 10) + Right("  Comp" + Number(comp), 10) +
                  Right("      C Ave" + PatternText(any ? Ratio(100 * comp, plays) : 0, "#0.0"), 12) +
                  Right("      I Ave" + PatternText(any ? Ratio(100 * ints, plays) : 0, "#0.0"), 12) +
                  Right("       /Play" + PatternText(any ? Ratio(yards, plays) : 0, "#0.0"), 15));
  }
  empty();
  for (int d = 1; d <= 5; ++d) {  // 82-86
    const double plays = tallies.ThrownDepthPlays[d], att = tallies.ThrownDepthAttempts[d],
                 comp = tallies.ThrownDepthCompletions[d], ints = tallies.ThrownDepthInterceptions[d],
                 yards = tallies.ThrownDepthYards[d];
    // Yards per completion need a test of their own below, since a depth can have attempts and no
    // completion.
    const bool any = att >= 1;
    out.push_back(kDepthNames[d - 1] + Right("       Tot" + Number(plays), 10) +
                  Right("       Att" + Number(att), 10) + Right("  Comp" + Number(comp), 10) +
                  Right("      C Ave" + PatternText(any ? Ratio(100 * comp, plays) : 0, "#0.0"), 12) +
                  Right("       I Ave" + PatternText(any ? Ratio(100 * ints, plays) : 0, "#0.0"), 12) +
                  Right("       /Comp" + PatternText(comp >= 1 ? Ratio(yards, comp) : 0, "#0.0"), 15) +
                  Right("       /Att" + PatternText(any ? Ratio(yards, plays) : 0, "#0.0"), 15));
  }
  return out;
}

}  // namespace tolvane
