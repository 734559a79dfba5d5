/*
 * Builds the fixed-width text rows of a player's game log: one row per game and one for the
 * season. PlayerCardGameLog finds the team's games in SCORES, takes a box file number and a side
 * from each, reads the player's line out of that box file and has Line lay it out; the season row
 * goes through the same layout. Nothing is cached, so each call reads the files again.
 */
#include "core/results/game_log.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/data/files.hpp"
#include "core/data/passer_rating.hpp"
#include "core/results/box_file.hpp"
#include "core/data/state.hpp"
#include "core/results/team_stat_lists.hpp"

namespace tolvane {

namespace {

constexpr std::size_t kBoxRecordLength = 100;

// The width is a minimum: a longer number is written whole and pushes the later columns right.
std::string Num(long value, int width) {
  char s[32];
  std::snprintf(s, sizeof s, "%*ld", width, value);
  return s;
}

std::string Dec(double value, int width) {
  char s[32];
  std::snprintf(s, sizeof s, "%*.1f", width, value);
  return s;
}

// Yards per try to one decimal, rounded half up; 0 with no tries.
double Average(long yards, long count) {
  if (count == 0) return 0;
  // A half goes towards plus infinity: 1 yard in 4 tries gives 0.3, -1 yard in 4 gives -0.2.
  return std::floor(static_cast<double>(yards) / count * 10 + 0.5) / 10;
}

// Only the passing row uses `rating`. The season variants shift a blank between columns without
// changing the width while drops and sacks stay within three digits, so both kinds of row fit one
// heading.
std::string Line(const StatLineRecord& s, GameLogTab tab, bool season, double rating) {
  switch (tab) {
    case GameLogTab::Run:
      return Num(s.RushAttempts, 4) + Num(s.RushYards, 5) + Dec(Average(s.RushYards, s.RushAttempts), 6) +
             Num(s.RushLong, 4) + Num(s.RushTouchdowns, 4);
    case GameLogTab::Rec:
      return Num(s.Receptions, 4) + (season ? " " + Num(s.Drops, 3) : Num(s.Drops, 4)) + Num(s.ReceivingYards, 5) +
             Dec(Average(s.ReceivingYards, s.Receptions), 6) + Num(s.ReceivingLong, 4) +
             Num(s.ReceivingTouchdowns, 4);
    case GameLogTab::Pass:
      return Num(s.PassAttempts, 4) + Num(s.PassCompletions, 4) + Num(s.PassYards, 5) +
             Num(s.InterceptionsThrown, 3) + " " + Num(s.PassTouchdowns, 3) + (season ? "" : " ") +
             Num(s.TimesSacked, season ? 4 : 3) + Dec(rating, 6);
    case GameLogTab::Def:
      return Num(s.Tackles, 4) + "  " + Num(s.Stuffs, 4) + "  " + Num(s.Sacks, 4) + "  " + Num(s.Interceptions, 4) +
             "  " + Num(s.Deflections, 4);
  }
  return {};
}

}  // namespace

const char* GameLogHeading(GameLogTab tab) {
  switch (tab) {
    case GameLogTab::Run: return " Run  Yds   Ave  Lg  TD";
    case GameLogTab::Rec: return " Rec  Dp  Yds   Ave  Lg  TD";
    case GameLogTab::Pass: return " Att Cmp  Yds  I  TD  Sk  Rate";
    case GameLogTab::Def: break;
  }
  return "Tackle Stuff Sack  Int  PassDf";
}

std::string GameLogLine(const StatLineRecord& s, GameLogTab tab) {
  const double rating =
      LinePasserRating(s.PassAttempts, s.PassCompletions, s.PassYards, s.PassTouchdowns, s.InterceptionsThrown);
  // A rating below zero is shown as 0.0; SeasonLogLine prints the one it is given unchanged.
  return Line(s, tab, false, std::max(rating, 0.0));
}

std::string SeasonLogLine(const StatLineRecord& s, GameLogTab tab, double passerRating) {
  return Line(s, tab, true, passerRating);
}

std::vector<GameScoreRecord> LeagueGameScores(const League& state) {
  const Bytes scores = ReadWholeFile(state.LeagueFile("SCORES"));
  // Rounded to the nearest whole record, so a trailing piece of at least half a record still
  // counts as one.
  const long records = std::lround(static_cast<double>(scores.size()) / kScoresRecordLength);
  std::vector<GameScoreRecord> all;
  for (long i = 1; i <= records; ++i) all.push_back(RecordAt<GameScoreRecord>(scores, kScoresRecordLength, i));
  return all;
}

std::vector<GameScoreRecord> TeamGameScores(const League& state, int team) {
  const std::vector<GameScoreRecord> all = LeagueGameScores(state);
  std::vector<GameScoreRecord> games;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (all[i].Team != team) continue;
    GameScoreRecord r = all[i];
    // Two records in a row belong to one game, so the box number comes from the position in the
    // whole file: indexes 4 and 5 both give 3. It must be set before the other teams' records are
    // lost from the count.
    r.BoxNumber = static_cast<Integer>(i / 2 + 1);
    games.push_back(r);
  }
  return games;
}

PlayerGameLog PlayerCardGameLog(const League& state, int team, int player, int gamesPlayed, GameLogTab tab,
                                const StatLineRecord& season) {
  PlayerGameLog log;
  log.heading = GameLogHeading(tab);
  // A box file holds the lines of roster entries 1..75 only: the draft's free agent has none.
  if (player < 1 || player > kMaxRosterPlayers) return log;
  const int games = std::max(gamesPlayed, 0);
  const std::vector<GameScoreRecord> scores = TeamGameScores(state, team);
  for (int g = 1; g <= games; ++g) {
    if (g > static_cast<int>(scores.size())) {
      // An empty row keeps one row per game played when SCORES holds fewer games for the team.
      log.games.emplace_back();
      continue;
    }
    const GameScoreRecord& r = scores[static_cast<std::size_t>(g - 1)];
    const auto line = ReadBoxStatLine(state.LeagueFile(BoxFileName(r.BoxNumber)), r.HomeTeam == team, player);
    // A game without a box file gets a row of zeros.
    log.games.push_back(GameLogLine(line.value_or(StatLineRecord{}), tab));
  }
  log.totals = SeasonLogLine(season, tab, tab == GameLogTab::Pass ? LeadersPasserRating(season) : 0);
  return log;
}

// Visitors 1..75 are records 441..515 and home players 516..590. The blocks adjoin, so visitor 76
// would read home player 1; callers must check the range first.
long BoxStatLineRecord(bool home, int player) { return (home ? 515 : 440) + player; }

std::optional<StatLineRecord> ReadBoxStatLine(const std::filesystem::path& boxFile, bool home, int player) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(boxFile, ec)) return std::nullopt;
  const Bytes data = ReadWholeFile(boxFile);
  return RecordAt<StatLineRecord>(data, kBoxRecordLength, BoxStatLineRecord(home, player));
}

}  // namespace tolvane
