/*
 * Turns SCORES records and box files into the text lines of one week's report. The records come in
 * pairs, the visitor's first, so loops over them step by two. BuildWeekReport writes the score
 * lines first, then loads both teams of each game into a scratch Game, reads the box file into it
 * and puts the players' game lines through the five QualifiesFor tests. A line that passes is
 * formatted at once by the matching Standout function and held in its section's list until the
 * last game is done, because a section runs across games.
 */
#include "core/results/week_report.hpp"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "core/data/exchange_sorts.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/printed_text.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"
#include "core/results/game_log.hpp"

namespace tolvane {

namespace {

constexpr std::size_t kStandoutNameWidth = 16;

// Trimming lets a blank-padded position field match a short code. The match is otherwise exact,
// case included, so a combined position such as "RB-WR" must be listed itself; "RB" and "WR" do
// not cover it.
bool WeekPositionIn(const std::string& position, std::initializer_list<std::string_view> codes) {
  const std::string_view p = Trimmed(position);
  return std::find(codes.begin(), codes.end(), p) != codes.end();
}

bool WeekOffensivePosition(const PlayerRecord& p) {
  return WeekPositionIn(p.OffensePosition, {"QB", "RB", "WR", "TE", "RB-WR", "QB-WR", "QB-RB"});
}

// A box holding a number greater than 0 that the player's figure reaches.
bool WeekMinimumMet(const WeekReportMinimums& m, WeekMinimum which, long value) {
  return m[which] > 0 && value >= m[which];
}

// A number as text, cut to its first `n` characters.
std::string WeekFirstChars(long long n, std::size_t count) { return std::to_string(n).substr(0, count); }

// The printed value (a leading blank when not negative) with blanks in front, cut to its
// last `width` characters.
std::string WeekRightAligned(long long n, std::size_t width) {
  // With width 3, 7 becomes " 7" and then "  7", while 120 becomes " 120" and loses its leading
  // blank to give "120". The padding guarantees at least `width` characters, so the subtraction
  // below cannot wrap around.
  std::string text = NumberText(n);
  if (text.size() < width) text.insert(0, width - text.size(), ' ');
  return text.substr(text.size() - width);
}

// Resizing pads a short text with blanks and also cuts a long one, so the result has exactly
// `width` characters.
std::string WeekPadded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// One standout and the figure its section is ordered by.
struct WeekStandout {
  std::string line;
  // Yards for rushing, receiving and passing; the two sections that are not sorted pass 0.
  long sortValue = 0;
};

}  // namespace

// The values are matched to WeekMinimum by position alone, so the fourth, 10, is the one for
// Receptions. Reordering either list without the other shifts the minimums.
WeekReportMinimums DesignWeekMinimums() {
  return WeekReportMinimums{{35, 100, 3, 10, 150, 3, 300, 30, 4, 15, 2, 3, 4, 150, 100}};
}

// Marking weeks in an array indexed by week number removes duplicates and gives ascending order
// without a sort. Index 0 stays unused, and weeks outside the range are dropped before they can
// index the array.
std::vector<int> WeeksWithGames(const League& league) {
  const std::vector<GameScoreRecord> records = LeagueGameScores(league);
  std::array<bool, kWeekReportLastWeek + 1> marked{};
  for (std::size_t i = 0; i < records.size(); i += 2) {
    const int week = records[i].Week;
    if (week >= 1 && week <= kWeekReportLastWeek) marked[static_cast<std::size_t>(week)] = true;
  }
  std::vector<int> weeks;
  for (int w = 1; w <= kWeekReportLastWeek; ++w)
    if (marked[static_cast<std::size_t>(w)]) weeks.push_back(w);
  return weeks;
}

// NumberText supplies the blank in front of a week that is not negative.
std::string WeekEntryText(int week) { return NumberText(week) + "-Week"; }

std::vector<std::string> WeekScoreLines(const League& league, const GameScoreRecord& visitor) {
  // A team number outside the league prints as an empty city, and the range test keeps it from
  // indexing TeamCities.
  const auto city = [&](int team) {
    return team >= 1 && team <= kMaxTeams ? TrimRight(league.league.TeamCities[team]) : std::string();
  };
  PrintedText out;
  out.Text(" ").Text(city(visitor.Team)).NumberItem(visitor.Points).Text(" ").Text(city(visitor.Opponent));
  out.NumberItem(visitor.OppPoints).Tab(45).NumberItem(visitor.Temperature).Tab(49);
  out.Text(WeekPadded(visitor.WindText, 6));
  // A game without weather ends after its wind.
  if (UpperCase(Trim(visitor.WeatherText)) != "NONE") out.Text(WeekPadded(visitor.WeatherText, 15));
  out.EndLine();
  return out.TakeLines();
}

// " Short(ABB)" is 11 characters and gets 5 blanks. A 12-letter name with a 3-letter abbreviation
// makes 18, so its last letter and the closing parenthesis are cut off. The fixed width is what
// lines up the figures that follow.
std::string StandoutNamePart(const std::string& shortName, const std::string& abbreviation) {
  return WeekPadded(" " + Trim(shortName) + "(" + Trim(abbreviation) + ")", kStandoutNameWidth);
}

// The touchdowns have two blanks in front, one added here and one from NumberText: 20 attempts for
// 105 yards and 2 touchdowns give " 20-105  2 TD" after the name.
std::string RushingStandout(const std::string& name, const StatLineRecord& s) {
  std::string line = name + " " + WeekFirstChars(s.RushAttempts, 3) + "-" + WeekFirstChars(s.RushYards, 3);
  if (s.RushTouchdowns != 0) line += " " + NumberText(s.RushTouchdowns) + " TD";
  return line;
}

// No separating blank is added, since right alignment fills the columns: 8 catches for 120 yards
// give "  8-120".
std::string ReceivingStandout(const std::string& name, const StatLineRecord& s) {
  std::string line = name + WeekRightAligned(s.Receptions, 3) + "-" + WeekRightAligned(s.ReceivingYards, 3);
  if (s.ReceivingTouchdowns != 0) line += " " + NumberText(s.ReceivingTouchdowns) + " TD";
  return line;
}

// Attempts come before completions. 22 of 35 for 301 yards with 3 touchdowns and 1 interception
// gives " 35-22-301   3 TD  1 Int" after the name.
std::string PassingStandout(const std::string& name, const StatLineRecord& s) {
  std::string line = name + " " + WeekRightAligned(s.PassAttempts, 2) + "-" + WeekRightAligned(s.PassCompletions, 2) +
                     "-" + WeekRightAligned(s.PassYards, 3) + " ";
  if (s.PassTouchdowns != 0) line += " " + WeekRightAligned(s.PassTouchdowns, 2) + " TD";
  if (s.InterceptionsThrown != 0) line += " " + WeekRightAligned(s.InterceptionsThrown, 2) + " Int";
  return line;
}

// Figures of zero are left out, so one interception and 9 tackles give "  1 Int 9 Tk" after the
// name.
std::string DefensiveStandout(const std::string& name, const StatLineRecord& s) {
  std::string line = name + " ";
  if (s.Interceptions != 0) line += " " + std::to_string(s.Interceptions) + " Int";
  if (s.Sacks != 0) line += " " + std::to_string(s.Sacks) + " Sk";
  if (s.Tackles != 0) line += " " + std::to_string(s.Tackles) + " Tk";
  return line;
}

// Each piece ends with a blank instead of starting with one, so the first piece relies on the
// padding of the name part to stand apart. A touchdown count directly follows the yards of its own
// kind of return, which is all that tells the two "TD" figures apart.
std::string SpecialTeamsStandout(const std::string& name, const StatLineRecord& s) {
  std::string line = name;
  if (s.FieldGoalsMade != 0)
    line += std::to_string(s.FieldGoalsMade) + "-" + std::to_string(s.FieldGoalAttempts) + " FG ";
  if (s.KickReturnYards > 0)
    line += std::to_string(s.KickReturns) + "-" + std::to_string(s.KickReturnYards) + " Kick Ret ";
  if (s.KickReturnTouchdowns != 0) line += NumberText(s.KickReturnTouchdowns) + " TD ";
  if (s.PuntReturnYards > 0)
    line += std::to_string(s.PuntReturns) + "-" + std::to_string(s.PuntReturnYards) + " Punt Ret ";
  if (s.PuntReturnTouchdowns != 0) line += NumberText(s.PuntReturnTouchdowns) + " TD ";
  return line;
}

// The upper limits are tested first and reject a line whatever the minimums say: 554 yards can
// pass, 555 cannot. After that one minimum is enough, so with the design values 12 attempts for
// 110 yards qualify on yards alone.
bool QualifiesForRushing(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m) {
  if (!WeekOffensivePosition(p) || s.RushTouchdowns > 11 || s.RushYards > 554) return false;
  return WeekMinimumMet(m, WeekMinimum::RushAttempts, s.RushAttempts) ||
         WeekMinimumMet(m, WeekMinimum::RushYards, s.RushYards) ||
         WeekMinimumMet(m, WeekMinimum::RushTouchdowns, s.RushTouchdowns);
}

// Works like the rushing test, with a limit on catches as well: 31 can qualify, 32 cannot.
bool QualifiesForReceiving(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m) {
  if (!WeekOffensivePosition(p) || s.Receptions > 31 || s.ReceivingTouchdowns > 11 || s.ReceivingYards > 554)
    return false;
  return WeekMinimumMet(m, WeekMinimum::Receptions, s.Receptions) ||
         WeekMinimumMet(m, WeekMinimum::ReceivingYards, s.ReceivingYards) ||
         WeekMinimumMet(m, WeekMinimum::ReceivingTouchdowns, s.ReceivingTouchdowns);
}

// The position test admits all the offensive codes, not just quarterbacks, so a running back with
// enough passing yards is listed too.
bool QualifiesForPassing(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m) {
  if (!WeekOffensivePosition(p) || s.PassTouchdowns > 31 || s.PassYards > 799) return false;
  return WeekMinimumMet(m, WeekMinimum::PassYards, s.PassYards) ||
         WeekMinimumMet(m, WeekMinimum::PassCompletions, s.PassCompletions) ||
         WeekMinimumMet(m, WeekMinimum::PassTouchdowns, s.PassTouchdowns);
}

// This reads DefensePosition, a different field from the one the offensive tests use, so one
// player can appear in both kinds of section.
bool QualifiesForDefense(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m) {
  if (!WeekPositionIn(p.DefensePosition, {"DT", "DE", "DL", "DE-LB", "LB", "OLB", "ILB", "DB", "S", "CB"}))
    return false;
  if (s.Sacks > 11 || s.Interceptions > 11 || s.Tackles > 31) return false;
  return WeekMinimumMet(m, WeekMinimum::Tackles, s.Tackles) ||
         WeekMinimumMet(m, WeekMinimum::Interceptions, s.Interceptions) ||
         WeekMinimumMet(m, WeekMinimum::Sacks, s.Sacks);
}

// The limit applies to field goals attempted, but the minimum to field goals made. Return
// touchdowns are printed for a player who qualifies but do not qualify him themselves.
bool QualifiesForSpecialTeams(const PlayerRecord& p, const StatLineRecord& s, const WeekReportMinimums& m) {
  if (!WeekPositionIn(p.SpecialPosition, {"K", "P", "ALL", "K-P", "RET", "KR", "PR"})) return false;
  if (s.FieldGoalAttempts > 31 || s.KickReturns > 31 || s.PuntReturns > 31) return false;
  return WeekMinimumMet(m, WeekMinimum::FieldGoals, s.FieldGoalsMade) ||
         WeekMinimumMet(m, WeekMinimum::KickReturnYards, s.KickReturnYards) ||
         WeekMinimumMet(m, WeekMinimum::PuntReturnYards, s.PuntReturnYards);
}

WeekReport BuildWeekReport(League& league, int week, const std::string& entryText, const WeekReportMinimums& minimums) {
  const std::vector<GameScoreRecord> records = LeagueGameScores(league);
  WeekReport report;
  std::vector<std::string>& out = report.lines;
  out.push_back(" " + entryText);
  out.push_back("");
  out.push_back(" Game Scores");
  // The scores get a pass of their own before any team or box file is loaded, so a game that is
  // skipped further down still has its score line.
  for (std::size_t i = 0; i < records.size(); i += 2) {
    if (records[i].Week != week) continue;
    for (std::string& line : WeekScoreLines(league, records[i])) out.push_back(std::move(line));
  }

  std::vector<WeekStandout> rushing, receiving, passing, defense, special;
  for (std::size_t i = 0; i < records.size(); i += 2) {
    const GameScoreRecord& g = records[i];
    if (g.Week != week) continue;
    // The number counts record pairs in the whole file, not within the week: index 6 is game 4.
    const int gameNumber = static_cast<int>(i / 2 + 1);
    // Each game is replayed into a game of its own: a box file that is missing leaves its
    // players without a line rather than with the last game's.
    auto game = std::make_unique<Game>();
    // The leading 0 is a filler that lets slots 1 and 2 index the array directly.
    const int teams[3] = {0, g.Team, g.Opponent};
    try {
      for (int slot = 1; slot <= 2; ++slot) {
        // Throwing here sends a bad team number down the same path as a failed load, and does so
        // before the number is narrowed to a Byte.
        if (teams[slot] < 1 || teams[slot] > kMaxTeams)
          throw FileError("team number " + std::to_string(teams[slot]) + " is out of range");
        LoadTeam(league, *game, slot, teams[slot]);
        game->teamSlots.SlotTeamNumbers[slot] = static_cast<Byte>(teams[slot]);
      }
    } catch (const FileError& e) {
      report.problems.push_back("Game " + std::to_string(gameNumber) + ": its teams cannot be loaded (" + e.what() +
                                ")");
      continue;
    }
    const std::string boxName = BoxFileName(g.BoxNumber);
    const fs::path box = league.LeagueFile(boxName);
    // With an error_code, exists returns false instead of throwing, so a path that cannot be
    // examined counts as a missing box file and adds nothing to the problems.
    std::error_code ec;
    if (g.BoxNumber <= 0 || !fs::exists(box, ec)) continue;
    const BoxLoadResult loaded =
        g.BoxFormat == kCurrentBoxFormat ? LoadBoxScore(*game, box) : LoadOldBoxScore(*game, box);
    if (!loaded.ok) {
      report.problems.push_back(loaded.message + (loaded.detail.empty() ? "" : " (" + loaded.detail + ")"));
      continue;
    }
    const SlotState& t = game->teamSlots;
    for (int slot = 1; slot <= 2; ++slot) {
      for (int p = 1; p <= kMaxPlayers; ++p) {
        const PlayerRecord& player = t.Players(slot, p);
        // Only roster places that carry the slot's own team number are considered.
        if (player.TeamNumber != teams[slot]) continue;
        const StatLineRecord& s = t.PlayerStats(StatKind::Game, slot, p);
        // The name and figures are built into strings of their own here, because the scratch game
        // is destroyed at the end of this pass of the loop.
        const std::string name = StandoutNamePart(player.ShortName, t.SlotTeams[slot].Abbreviation);
        if (QualifiesForRushing(player, s, minimums)) rushing.push_back({RushingStandout(name, s), s.RushYards});
        if (QualifiesForReceiving(player, s, minimums))
          receiving.push_back({ReceivingStandout(name, s), s.ReceivingYards});
        if (QualifiesForPassing(player, s, minimums)) passing.push_back({PassingStandout(name, s), s.PassYards});
        if (QualifiesForDefense(player, s, minimums)) defense.push_back({DefensiveStandout(name, s), 0});
        if (QualifiesForSpecialTeams(player, s, minimums)) special.push_back({SpecialTeamsStandout(name, s), 0});
      }
    }
  }

  // Only the three yardage sections are sorted. The other two stay in the order found: by game,
  // then the visitor before the opponent, then by roster place.
  const auto byValue = [](const WeekStandout& e) { return e.sortValue; };
  ExchangeSortForward(rushing, byValue);
  ExchangeSortForward(receiving, byValue);
  ExchangeSortForward(passing, byValue);
  const auto section = [&](const char* heading, const std::vector<WeekStandout>& lines) {
    out.push_back("");
    out.push_back(heading);
    for (const WeekStandout& e : lines) out.push_back(e.line);
  };
  section(" Rushing Leaders", rushing);
  section(" Receiving Leaders", receiving);
  section(" Passing Leaders", passing);
  section(" Defensive Standouts", defense);
  section(" Special Teams", special);
  return report;
}

}  // namespace tolvane
