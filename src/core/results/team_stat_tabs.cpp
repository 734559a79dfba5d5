/*
 * Turns a team's season statistics into the printed lines of one tab, and fetches its game scores
 * and box scores. TeamStatTabLines switches the statistics kind to the season and has
 * BuildTeamStatLists refill game.statLists and the totals in game.stats; the chosen tab then
 * prints a heading, a row per player and, where it has one, a total row. Kicking and punting have
 * no list, so those tabs walk the roster themselves. LoadGameScores and GameBoxScore read the
 * league's files instead, the second starting from a score record like those the first collects.
 */
#include "core/results/team_stat_tabs.hpp"

#include <algorithm>

#include "core/data/files.hpp"
#include "core/data/lineups.hpp"
#include "core/data/number_patterns.hpp"
#include "core/data/numbers.hpp"
#include "core/data/passer_rating.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/reports/team_report_sections.hpp"
#include "core/results/game_log.hpp"
#include "core/results/team_stat_lists.hpp"

namespace tolvane {

namespace {

// A column of a tab: the value through its pattern, right-aligned in its width.
class TabLine {
 public:
  explicit TabLine(PrintedText& out) : out_(out) {}
  // Returns itself so that the columns of a row can be chained; the calls run left to right, which
  // sets their order on the line.
  TabLine& operator()(double value, const char* pattern, int width) {
    out_.Field(PatternText(value, pattern), width);
    return *this;
  }

 private:
  PrintedText& out_;
};

// A shown ratio rounded half up to one decimal, and the plain one; both 0 over nothing.
double Rounded(double numerator, double divisor) { return RoundedTenth(Quotient(numerator, divisor)); }

// Cuts a long name and fills a short one with blanks, so the result is exactly width characters
// and the columns after it line up.
std::string ShortNameField(const PlayerRecord& p, std::size_t width) {
  std::string name = p.ShortName.substr(0, width);
  name.resize(width, ' ');
  return name;
}

// List positions run from 1 to count, best first. The callback receives the player number stored
// there, not the position.
template <class Each>
void ForListed(const PlayerList& list, int count, Each each) {
  for (int k = 1; k <= count; ++k) each(static_cast<int>(list[k]));
}

}  // namespace

std::vector<std::string> TeamStatTabLines(Game& game, int slot, int team, TeamStatTab tab) {
  SlotState& ts = game.teamSlots;
  // This has to come before the build, which reads the kind from here. The game is left with the
  // season kind, lists and totals after the call.
  ts.ReportStatKind = StatKind::Season;
  BuildTeamStatLists(game, slot, team);
  const TeamStatLists& l = game.statLists;
  GameStats& g = game.stats;
  auto line = [&](int p) -> const StatLineRecord& { return ts.PlayerStats(StatKind::Season, slot, p); };
  auto name = [&](int p) { return ShortNameField(ts.Players(slot, p), 10); };
  const int count = std::min<int>(ts.PlayerCounts[slot], kMaxPlayers);

  PrintedText out;
  TabLine c(out);
  switch (tab) {
    case TeamStatTab::Run:
      out.Text("Rushing").Tab(12).Text("Att  Yds  Ave 10  FD Lg TD").EndLine();
      ForListed(l.RushersList, l.RushersListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Text(" ");
        // Player ratios are rounded before the pattern sees them: 9 yards on 4 attempts are 2.25
        // and show as 2.3.
        c(s.RushAttempts, "##0", 3)(s.RushYards, "###0", 5)(Rounded(s.RushYards, s.RushAttempts), "#0.0", 5);
        c(s.Rushes10Plus, "##0", 3)(s.RushFirstDowns, "##0", 4)(s.RushLong, "#0", 3)(s.RushTouchdowns, "#0", 3);
        out.EndLine();
      });
      out.Text("TOTAL").Tab(12);
      // A total above 999 would not fit the three-digit column, so the row keeps its label and
      // leaves the figures out.
      if (g.RushAttemptsBySlot[slot] <= 999) {
        c(g.RushAttemptsBySlot[slot], "##0", 3)(g.RushYardsBySlot[slot], "###0", 5);
        // The total passes the plain quotient, leaving the rounding to the pattern, unlike the
        // rows above.
        c(Quotient(g.RushYardsBySlot[slot], g.RushAttemptsBySlot[slot]), "#0.0", 5);
        c(g.Runs10PlusBySlot[slot], "##0", 3)(g.RushingFirstDownsBySlot[slot], "##0", 4);
        c(g.LongestRunBySlot[slot], "#0", 3)(g.RushingTouchdownsBySlot[slot], "#0", 3);
      }
      out.EndLine();
      break;

    case TeamStatTab::Rec:
      out.Text("Receiving").Tab(13).Text(" Rec Dp  Yds  Ave 25 FD Lg TD").EndLine();
      ForListed(l.ReceiversList, l.ReceiversListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Tab(13);
        c(s.Receptions, "###", 4)(s.Drops, "#0", 3)(s.ReceivingYards, "###0", 5);
        c(Rounded(s.ReceivingYards, s.Receptions), "##0.0", 5)(s.Receptions25Plus, "#0", 3);
        c(s.ReceivingFirstDowns, "#0", 3)(s.ReceivingLong, "#0", 3)(s.ReceivingTouchdowns, "#0", 3);
        out.EndLine();
      });
      out.Tab(13);
      c(g.ReceptionsBySlot[slot], "###", 4)(g.DroppedPassesBySlot[slot], "#0", 3)(g.ReceivingYardsBySlot[slot], "###0", 5);
      c(g.ReceptionsBySlot[slot] < 1 ? 0.0 : double(g.ReceivingYardsBySlot[slot]) / g.ReceptionsBySlot[slot], "##0.0", 5);
      c(g.Receptions25PlusBySlot[slot], "#0", 3)(g.ReceivingFirstDownsBySlot[slot], "#0", 3);
      c(g.LongestReceptionBySlot[slot], "#0", 3)(g.ReceivingTouchdownsBySlot[slot], "#0", 3);
      out.EndLine();
      break;

    case TeamStatTab::Pass: {
      out.Text("Passing").Tab(13).Text("Att Cmp    C%  Yds  Ave    I%   TD%  Rate").EndLine();
      ForListed(l.PassersList, l.PassersListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Tab(13);
        c(s.PassAttempts, "##0", 3)(s.PassCompletions, "##0", 4);
        c(Rounded(100.0 * s.PassCompletions, s.PassAttempts), "##0.0", 6)(s.PassYards, "###0", 5);
        // The average is per completion, not per attempt: 240 yards on 20 completions give 12.0
        // whatever the attempts.
        c(Rounded(s.PassYards, s.PassCompletions), "#0.0", 5);
        c(Rounded(100.0 * s.InterceptionsThrown, s.PassAttempts), "##0.0", 6);
        c(Rounded(100.0 * s.PassTouchdowns, s.PassAttempts), "##0.0", 6);
        c(ComputeRosterPasserRating(game, StatKind::Season, slot, p), "##0.0", 6);
        out.EndLine();
      });
      // The interceptions thrown are counted again from the team's own players.
      int interceptions = 0;
      for (int p = 1; p <= count; ++p)
        if (ts.Players(slot, p).TeamNumber == team) interceptions += line(p).InterceptionsThrown;
      // Replaces the figure the build took from the team record, both for the rates of this tab
      // and for later readers of game.stats.
      g.InterceptionsThrownBySlot[slot] = interceptions;
      const double a = g.PassAttemptsBySlot[slot], cm = g.PassCompletionsBySlot[slot], y = g.PassYardsBySlot[slot];
      const double t = g.TouchdownPassesBySlot[slot], i = interceptions;
      if (a > 999) {
        out.EndLine();
        break;
      }
      auto share = [&](double n) { return a < 1 ? 0.0 : 100 * n / a; };
      out.Tab(13);
      c(a, "##0", 3)(cm, "##0", 4)(share(cm), "##0.0", 6)(y, "###0", 5)(cm < 1 ? 0.0 : y / cm, "#0.0", 5);
      c(share(i), "##0.0", 6)(share(t), "##0.0", 6);
      c(PasserRating(PassingFigures{a, cm, y, t, i}, PasserRatingScale::HundredSixths), "##0.0", 6);
      out.EndLine();
      break;
    }

    case TeamStatTab::Kick:
      out.Tab(14).Text("XP%  FGA FGM   FG%    40+   50+   Lg   Pts").EndLine();
      for (int p = 1; p <= count; ++p) {
        const StatLineRecord& s = line(p);
        // Either kind of attempt earns a row, so a kicker with extra points only shows 0.0 in the
        // field goal percentages. Rows follow roster order.
        if (ts.Players(slot, p).TeamNumber != team || (s.ExtraPointAttempts <= 0 && s.FieldGoalAttempts <= 0)) continue;
        out.Text(name(p)).Tab(11);
        c(Rounded(100.0 * s.ExtraPointsMade, s.ExtraPointAttempts), "##0.0", 6)(s.FieldGoalAttempts, "#0", 5);
        c(s.FieldGoalsMade, "#0", 4)(Rounded(100.0 * s.FieldGoalsMade, s.FieldGoalAttempts), "##0.0", 6);
        c(Rounded(100.0 * s.FieldGoalsMade40Plus, s.FieldGoalAttempts40Plus), "##0.0", 7);
        c(Rounded(100.0 * s.FieldGoalsMade50Plus, s.FieldGoalAttempts50Plus), "##0.0", 6);
        // Points are one per extra point and three per field goal: 30 and 20 make 90.
        c(s.FieldGoalLong, "#0", 5)(s.ExtraPointsMade + 3 * s.FieldGoalsMade, "##0", 6);
        out.EndLine();
      }
      break;

    case TeamStatTab::Punt:
      out.Tab(14).Text("Punts Yards  Lg TB BK 20   Ret  Yds    Net   Gross").EndLine();
      for (int p = 1; p <= count; ++p) {
        const StatLineRecord& s = line(p);
        // A player with blocked punts but no other punt counted still gets a row; his averages
        // divide by 0 punts and so show 0.0.
        if (ts.Players(slot, p).TeamNumber != team || (s.Punts <= 0 && s.PuntsBlocked <= 0)) continue;
        out.Text(name(p)).Tab(14);
        c(s.Punts, "##0", 4)(s.PuntYards, "###0", 7)(s.PuntLong, "#0", 4)(s.PuntTouchbacks, "#0", 3);
        c(s.PuntsBlocked, "#0", 3)(s.PuntsInside20, "#0", 3)(s.PuntReturnsAllowed, "#0", 6);
        c(s.PuntReturnYardsAllowed, "##0", 5);
        // Net takes off the return yards and 20 for each touchback: 40 punts for 1800 yards, with
        // 200 returned and 5 touchbacks, leave 1500, or 37.5 a punt against a gross 45.0. Starting
        // from a double lets the result go below zero whatever the field types.
        c(Rounded(double(s.PuntYards) - s.PuntReturnYardsAllowed - 20.0 * s.PuntTouchbacks, s.Punts), "#0.0", 7);
        c(Rounded(s.PuntYards, s.Punts), "#0.0", 8);
        out.EndLine();
      }
      break;

    case TeamStatTab::KickReturns:
      out.Line("Kick Returns  No Yards  Ave   Lg TD");
      ForListed(l.KickReturnersList, l.KickReturnersListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Tab(14);
        c(s.KickReturns, "##0", 3)(s.KickReturnYards, "###0", 6)(Quotient(s.KickReturnYards, s.KickReturns), "##0.0", 6);
        c(s.KickReturnLong, "##0", 4)(s.KickReturnTouchdowns, "#0", 3);
        out.EndLine();
      });
      out.Text("Total").Tab(14);
      // Returns and yards come from the season team record, while the longest return and the
      // touchdowns are gathered from the players, so the rows need not add up to the total.
      c(g.KickReturnsBySlot[slot], "##0", 3)(g.KickReturnYardsBySlot[slot], "###0", 6);
      c(Quotient(g.KickReturnYardsBySlot[slot], g.KickReturnsBySlot[slot]), "##0.0", 6);
      c(g.LongestKickReturnBySlot[slot], "##0", 4)(g.KickReturnTouchdownsBySlot[slot], "#0", 3);
      out.EndLine();
      break;

    case TeamStatTab::PuntReturns:
      out.Text("Punt Ret").Tab(13).Text(" No FC Yards  Ave  Lg TD").EndLine();
      ForListed(l.PuntReturnersList, l.PuntReturnersListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Tab(13);
        c(s.PuntReturns, "#0", 3)(s.FairCatches, "#0", 3)(s.PuntReturnYards, "###0", 6);
        c(Quotient(s.PuntReturnYards, s.PuntReturns), "##0.0", 5)(s.PuntReturnLong, "##0", 4);
        c(s.PuntReturnTouchdowns, "#0", 3);
        out.EndLine();
      });
      out.Text("Total").Tab(13);
      // Fair catches are summed over the players' lines, including those of players without a
      // return, who get no row above.
      c(g.PuntReturnsBySlot[slot], "#0", 3)(g.FairCatchesBySlot[slot], "#0", 3)(g.PuntReturnYardsBySlot[slot], "###0", 6);
      c(Quotient(g.PuntReturnYardsBySlot[slot], g.PuntReturnsBySlot[slot]), "##0.0", 5);
      c(g.LongestPuntReturnBySlot[slot], "##0", 4)(g.PuntReturnTouchdownsBySlot[slot], "#0", 3);
      out.EndLine();
      break;

    case TeamStatTab::Tackles:
      out.Text("Tackles").Tab(13).Text("Tkl Sk Df Hu St").EndLine();
      // Tackles, sacks, deflections or hurries bring a player onto this list; stuffs alone do not,
      // though they count in the totals.
      ForListed(l.TacklersList, l.TacklersListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Tab(13);
        c(s.Tackles, "##0", 3)(s.Sacks, "#0", 3)(s.Deflections, "#0", 3)(s.Hurries, "#0", 3)(s.Stuffs, "#0", 3);
        out.EndLine();
      });
      out.Text("Totals").Tab(12);
      if (g.TacklesBySlot[slot] <= 999) {
        out.Tab(13);
        c(g.TacklesBySlot[slot], "##0", 3)(g.SacksBySlot[slot], "#0", 3)(g.PassDeflectionsBySlot[slot], "#0", 3);
        c(g.HurriesBySlot[slot], "#0", 3)(g.StuffsBySlot[slot], "#0", 3);
      }
      out.EndLine();
      break;

    case TeamStatTab::Interceptions:
      out.Text("Int").Tab(13).Text("No Yds  Ave  Lg TD").EndLine();
      ForListed(l.InterceptorsList, l.InterceptorsListCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(ShortNameField(ts.Players(slot, p), 9)).Tab(13);
        c(s.Interceptions, "#0", 2)(s.InterceptionYards, "##0", 4)(Rounded(s.InterceptionYards, s.Interceptions), "##0.0", 5);
        c(s.InterceptionLong, "##0", 4)(s.InterceptionTouchdowns, "#0", 3);
        out.EndLine();
      });
      // The team's average is 0 exactly when it has no interception, as the return lines have it.
      out.Text("Totals").Tab(13);
      c(g.InterceptionsBySlot[slot], "#0", 2)(g.InterceptionReturnYardsBySlot[slot], "##0", 4);
      c(Quotient(g.InterceptionReturnYardsBySlot[slot], g.InterceptionsBySlot[slot]), "##0.0", 5);
      c(g.LongestInterceptionReturnBySlot[slot], "##0", 4)(g.InterceptionTouchdownsBySlot[slot], "#0", 3);
      out.EndLine();
      break;

    case TeamStatTab::Fumbles:
      out.Text("Fumbles").Tab(13).Text("No Rec TD").EndLine();
      // ListEntryCount is the fumblers' count. A player who only recovered fumbles has no row, but
      // his recoveries are in the total.
      ForListed(l.FumblersList, l.ListEntryCount, [&](int p) {
        const StatLineRecord& s = line(p);
        out.Text(name(p)).Tab(13);
        c(s.Fumbles, "#0", 2);
        out.Spc(2).Text(PatternText(s.FumblesRecovered, "#0")).Spc(2).Text(PatternText(s.FumbleTouchdowns, "0"));
        out.EndLine();
      });
      out.Text("Total").Tab(14).Text(PatternText(g.FumblesBySlot[slot], "#0"));
      c(g.FumblesRecoveredBySlot[slot], "#0", 3)(g.FumbleTouchdownsBySlot[slot], "0", 3);
      break;
  }
  return out.TakeLines();
}

TeamGames LoadGameScores(const League& league, int team) {
  TeamGames games;
  // With a file length of 0 no record is read, and both records and lines come back empty.
  if (FileLength(league.LeagueFile("SCORES")) == 0) return games;
  games.records = TeamGameScores(league, team);
  for (const GameScoreRecord& r : games.records) {
    const int opponent = r.Opponent;
    // An opponent number outside 1 to kMaxTeams gets an empty name instead of an index outside the
    // city table.
    const std::string name = opponent >= 1 && opponent <= kMaxTeams ? league.league.TeamCities[opponent] : "";
    // One line per record in the same order, so a line and its record share an index.
    games.lines.push_back(GameScoreLine(r, name));
  }
  return games;
}

BoxScoreText GameBoxScore(const League& league, const GameScoreRecord& game) {
  // The form picks both the file name and the way the file is read, so both uses must take the
  // same one.
  const BoxTextForm form = BoxTextFormOf(game.BoxFormat);
  BoxScoreText text = ReadBoxScoreText(league.LeagueFile(BoxTextFileName(game.BoxNumber, form)), form);
  // Text that is not available goes back unformatted, with the flag left for the caller to test.
  if (text.available) text.lines = TeamReportBoxScoreLines(std::move(text.lines));
  return text;
}

}  // namespace tolvane
