#include "core/league/game_exchange.hpp"

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

#include "core/data/directory.hpp"
#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/season_files.hpp"
#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/game/game_setup.hpp"
#include "core/results/big_games.hpp"
#include "core/results/box_file.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/end_of_game.hpp"
#include "core/results/game_leaders.hpp"
#include "core/results/game_scores.hpp"
#include "core/results/playoff_results.hpp"
#include "core/results/record_book.hpp"
#include "core/results/short_records.hpp"

namespace tolvane {

namespace {

constexpr const char* kScoresFile = "SCORES";
constexpr int kVisitor = 1;
constexpr int kHome = 2;

std::string City(const League& state, int team) {
  return team >= 1 && team <= kMaxTeams ? TrimRight(state.league.TeamCities[team]) : std::string();
}

// ---- adding one game's team counters ----

template <class T>
void AddTo(T& field, double amount) {
  if constexpr (std::is_floating_point_v<T>) {
    field = static_cast<T>(field + amount);
  } else {
    const double sum = static_cast<double>(field) + amount;
    field = static_cast<T>(std::clamp(sum, static_cast<double>(std::numeric_limits<T>::min()),
                                      static_cast<double>(std::numeric_limits<T>::max())));
  }
}

template <class T>
void Season(Scoped<T>& season, const Scoped<T>& game) {
  AddTo(season[StatKind::Season], static_cast<double>(game[StatKind::Game]));
}

template <class T, int N>
void Season(ScopedBy<T, N>& season, const ScopedBy<T, N>& game) {
  for (int i = 1; i <= N; ++i) AddTo(season(i, StatKind::Season), static_cast<double>(game(i, StatKind::Game)));
}

// The counters a game played here adds into the season as it goes, play by play: an
// imported game adds them from its own team-extras record. (The others, the points by
// period, fourth downs, challenges, first downs and possession, go in with the season
// totals, as at the end of a game played here.)
void AddPlayByPlayCounters(TeamMiscRecord& m, const TeamMiscRecord& own, const TeamMiscRecord& opp) {
  Season(m.RunPlays, own.RunPlays);
  Season(m.PassPlays, own.PassPlays);
  Season(m.RunsByType, own.RunsByType);
  Season(m.RunsBySide, own.RunsBySide);
  Season(m.DefensiveStyleUse, own.DefensiveStyleUse);
  Season(m.PassesByDepth, own.PassesByDepth);
  Season(m.PassesByRoute, own.PassesByRoute);
  for (int down = 1; down <= 3; ++down) {
    for (int distance = 1; distance <= 5; ++distance) {
      AddTo(m.RunCallsBySituation(down, distance, StatKind::Season),
            own.RunCallsBySituation(down, distance, StatKind::Game));
      AddTo(m.PassCallsBySituation(down, distance, StatKind::Season),
            own.PassCallsBySituation(down, distance, StatKind::Game));
    }
  }
  Season(m.OffensiveFormationUse, own.OffensiveFormationUse);
  Season(m.DefensiveFormationUse, own.DefensiveFormationUse);
  for (Scoped<Integer> TeamMiscRecord::*f :
       {&TeamMiscRecord::BasicDefenseCalls, &TeamMiscRecord::RunDefenseCalls, &TeamMiscRecord::PassDefenseCalls,
        &TeamMiscRecord::PreventDefenseCalls, &TeamMiscRecord::BasicBlitzes, &TeamMiscRecord::PassBlitzes,
        &TeamMiscRecord::RunBlitzes, &TeamMiscRecord::GoalLineDefenseCalls, &TeamMiscRecord::ManCoverage,
        &TeamMiscRecord::ZoneCoverage, &TeamMiscRecord::TightCoverage, &TeamMiscRecord::ShortCoverage,
        &TeamMiscRecord::NormalCoverage, &TeamMiscRecord::DeepCoverage, &TeamMiscRecord::VeryDeepCoverage})
    Season(m.*f, own.*f);
  for (int k = 1; k <= 3; ++k) {
    AddTo(m.SpareGameCounters(StatKind::Season, k), own.SpareGameCounters(StatKind::Game, k));
    AddTo(m.OppSpareGameCounters(StatKind::Season, k), opp.SpareGameCounters(StatKind::Game, k));
  }
  Season(m.FumblesLost, own.FumblesLost);
  AddTo(m.OppFumblesLost[StatKind::Season], opp.FumblesLost[StatKind::Game]);
}

// The game column of one per-scope counter of the team extras.
template <class T>
void CopyGameColumn(Scoped<T>& to, const Scoped<T>& from) {
  to[StatKind::Game] = from[StatKind::Game];
}
template <class T, int N>
void CopyGameColumn(ScopedBy<T, N>& to, const ScopedBy<T, N>& from) {
  for (int i = 1; i <= N; ++i) to(i, StatKind::Game) = from(i, StatKind::Game);
}
template <class T, int N1, int N2>
void CopyGameColumn(ScopedGrid<T, N1, N2>& to, const ScopedGrid<T, N1, N2>& from) {
  for (int i = 1; i <= N1; ++i)
    for (int j = 1; j <= N2; ++j) to(i, j, StatKind::Game) = from(i, j, StatKind::Game);
}
template <class T, int N>
void CopyGameColumn(ScopeFirst<T, N>& to, const ScopeFirst<T, N>& from) {
  for (int k = 1; k <= N; ++k) to(StatKind::Game, k) = from(StatKind::Game, k);
}
template <class T>
void CopyGameColumn(T&, const T&) {}  // a field with no game column

// The team-extras record keeps the counters of the team's last game in its game column,
// which the season totals also take from: the league's team takes the imported game's
// whole game column, as the team of the machine that played it keeps it, with the time of
// possession of the box team record.
void TakeGameScope(TeamMiscRecord& m, const TeamMiscRecord& game, double possessionSeconds) {
  std::apply([&](const auto&... f) { (CopyGameColumn(m.*(f.member), game.*(f.member)), ...); },
             RecordLayout<TeamMiscRecord>::fields);
  m.PossessionSeconds[StatKind::Game] = possessionSeconds;
}

// A game line no game can have: the import adds nothing of it to the season.
bool PlausibleGameLine(const StatLineRecord& g) {
  return g.RushLong < 100 && g.ReceivingLong < 100 && g.PassLong < 100 && g.RushAttempts < 100 &&
         g.Receptions < 100 && g.PassAttempts < 100 && g.ExtraPointAttempts < 20 && g.FieldGoalAttempts < 20 &&
         g.KickReturns < 20 && g.Fumbles < 20 && g.Interceptions < 20;
}

template <class T, class U>
void AddColumn(T& season, U game) {
  AddTo(season, static_cast<double>(game));
}

void AddSplits(SlotState& t, int slot, int p) {
  const PassSplitsRecord& gp = t.PassSplits(StatKind::Game, slot, p);
  const RushReceiveSplitsRecord& gr = t.RushReceiveSplits(StatKind::Game, slot, p);
  PassSplitsRecord& sp = t.PassSplits(StatKind::Season, slot, p);
  RushReceiveSplitsRecord& sr = t.RushReceiveSplits(StatKind::Season, slot, p);
  for (int j = 1; j <= 10; ++j) {
    AddColumn(sp.Attempts[j], gp.Attempts[j]);
    AddColumn(sp.Completions[j], gp.Completions[j]);
    AddColumn(sp.Yards[j], gp.Yards[j]);
    AddColumn(sp.Touchdowns[j], gp.Touchdowns[j]);
    AddColumn(sp.Interceptions[j], gp.Interceptions[j]);
    AddColumn(sp.Sacks[j], gp.Sacks[j]);
    AddColumn(sr.Targets[j], gr.Targets[j]);
    AddColumn(sr.Receptions[j], gr.Receptions[j]);
    AddColumn(sr.ReceivingYards[j], gr.ReceivingYards[j]);
    AddColumn(sr.ReceivingTouchdowns[j], gr.ReceivingTouchdowns[j]);
    AddColumn(sr.RushAttempts[j], gr.RushAttempts[j]);
    AddColumn(sr.RushYards[j], gr.RushYards[j]);
    AddColumn(sr.RushTouchdowns[j], gr.RushTouchdowns[j]);
    AddColumn(sr.RushGains[j], gr.RushGains[j]);
  }
}

// Step 12 of an import: the players' game lines into their season lines and splits.
void AddPlayerLines(Game& state, const PlayoffsRecord& bracket) {
  SlotState& t = state.teamSlots;
  // A playoff bracket that keeps no season totals leaves the season lines alone, as for a
  // game played here.
  const bool keepSeason = !state.switches.PlayoffGame || bracket.KeepSeasonStats == 1;
  for (int slot = 1; slot <= kSlots; ++slot) {
    for (int p = 1; p <= t.PlayerCounts[slot]; ++p) {
      PlayerRecord& player = t.Players(slot, p);
      const StatLineRecord& game = t.PlayerStats(StatKind::Game, slot, p);
      if (player.TeamNumber != t.SlotTeamNumbers[slot] || !PlausibleGameLine(game)) continue;
      if (game.InjuryGamesOut > 0) {
        // The game line holds the games he still misses after the game, which the season
        // line of a player hurt here keeps too.
        player.InjuryGames = game.InjuryGamesOut;
        t.PlayerStats(StatKind::Season, slot, p).InjuryGamesOut = game.InjuryGamesOut;
      } else if (player.InjuryGames > 0) {
        --player.InjuryGames;
      }
      if (!keepSeason) continue;
      MergeGameLine(t.PlayerStats(StatKind::Season, slot, p), game);
      if (KeepsSplitLine(game)) AddSplits(t, slot, p);
    }
  }
}

void AddNetworkColumns(Game& state) {
  const PerSlot<int>& score = state.situation.ScoreBySlot;
  for (int slot = 1; slot <= kSlots; ++slot) {
    TeamMiscRecord& m = state.teamSlots.TeamMiscs[slot];
    const int own = score[slot], other = score[3 - slot];
    Byte& column = own == other ? m.InternetTies : (own > other ? m.InternetWins : m.InternetLosses);
    AddTo(column, 1.0);
  }
}

void ClearStandingsAbove100(TeamMiscRecord& m) {
  for (Byte* b : {&m.HomeWins, &m.HomeLosses, &m.HomeTies, &m.DivisionWins, &m.DivisionLosses, &m.DivisionTies,
                  &m.ConferenceWins, &m.ConferenceLosses, &m.ConferenceTies, &m.InternetWins, &m.InternetLosses,
                  &m.InternetTies})
    if (*b > 100) *b = 0;
}

// The two score records of the imported game, appended to SCORES.
void AppendScoreRecords(const League& league, Game& state, int gameNumber, int week) {
  const fs::path path = league.LeagueFile(kScoresFile);
  Bytes data = ReadWholeFile(path);
  // A score file cut short keeps what it holds: the game goes after its cut-off records.
  std::size_t length = ScoresAppendLength(data.size());
  for (int slot = 1; slot <= kSlots; ++slot) {
    GameScoreRecord r = GameScoreOf(state, league.league, slot, gameNumber);
    r.ImportedMark = "Y";
    r.Week = static_cast<Byte>(std::clamp(week, 0, 255));
    r.NetworkGame = state.switches.InternetGamePlayed ? "Y" : "N";
    const long record = NextShortRecord(length, kScoresRecordLength);
    const std::size_t start = static_cast<std::size_t>(record - 1) * kScoresRecordLength;
    const Bytes bytes = EncodeRecord(r, RecordLayout<GameScoreRecord>::size);
    data.resize(std::max(data.size(), start + bytes.size()), 0);
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
    length = data.size();
    state.stats.GameResult = r;
  }
  WriteWholeFile(path, data);
}

// ---- checks before anything is written ----

struct Refusal {
  std::string detail;
  explicit operator bool() const { return !detail.empty(); }
};

// What of the loaded game does not fit this league; empty when it all does.
Refusal CheckAgainstLeague(const League& league, const Game& state) {
  const SlotState& t = state.teamSlots;
  const GameSwitches& sw = state.switches;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int n = t.SlotTeamNumbers[slot];
    if (n < 1 || n > kMaxTeams) return {"team number " + std::to_string(n) + " is not a team number (1 to 192)"};
    if (City(league, n).empty()) return {"team number " + std::to_string(n) + " is no team of this league"};
  }
  if (t.SlotTeamNumbers[kVisitor] == t.SlotTeamNumbers[kHome]) return {"both sides are the same team"};
  if (!IsLeagueGame(sw.GameType)) return {"the game is no league game"};
  const int week = state.box.BoxGameState.Week;
  if (sw.ScheduleGame && sw.ScheduleGameIndex != 0) {
    const int entry = sw.ScheduleGameIndex;
    if (entry < 1 || entry > static_cast<int>(league.league.Schedule.size()))
      return {"schedule entry " + std::to_string(entry) + " is not in the schedule of this league"};
    const ScheduleGameRecord& game = league.league.Schedule[entry];
    if (game.VisitorTeam != t.SlotTeamNumbers[kVisitor] || game.HomeTeam != t.SlotTeamNumbers[kHome])
      return {"schedule entry " + std::to_string(entry) + " is another game of this league"};
    if (game.Week != week)
      return {"the game was played in week " + std::to_string(week) + ", its schedule entry " +
              std::to_string(entry) + " is in week " + std::to_string(game.Week)};
  } else if (!sw.PlayoffGame) {
    // A league game outside the schedule is one the two teams have on it.
    const int a = t.SlotTeamNumbers[kVisitor], b = t.SlotTeamNumbers[kHome];
    bool meet = false;
    for (const ScheduleGameRecord& game : league.league.Schedule)
      meet = meet || (game.VisitorTeam == a && game.HomeTeam == b) || (game.VisitorTeam == b && game.HomeTeam == a);
    if (!meet)
      return {"teams " + std::to_string(a) + " and " + std::to_string(b) + " have no game in the schedule of this league"};
  }
  if (sw.PlayoffGame) {
    const int g = sw.PlayoffGameNumber;
    if (g < 1 || g > kPlayoffGames) return {"playoff game " + std::to_string(g) + " (1 to 15)"};
    const PlayoffsRecord& bracket = league.league.PlayoffBracket;
    const int a = t.SlotTeamNumbers[kVisitor], b = t.SlotTeamNumbers[kHome];
    if (!((bracket.VisitorTeams[g] == a && bracket.HomeTeams[g] == b) ||
          (bracket.VisitorTeams[g] == b && bracket.HomeTeams[g] == a)))
      return {"playoff game " + std::to_string(g) + " of this league's bracket is another game"};
  }
  const PerSlot<int>& score = state.situation.ScoreBySlot;
  if (score[kVisitor] < 0 || score[kVisitor] > 255 || score[kHome] < 0 || score[kHome] > 255)
    return {"a score out of range"};
  return {};
}

// ---- whether the file tells one true game ----

// The longest time of possession a team can have in one game: well past any game with
// overtime periods, far short of what a changed byte gives.
constexpr long kLongestPossessionSeconds = 6L * 60 * 60;

// A team total of the box that the players' game lines of its side add up to.
struct TotalOfLines {
  const char* what;
  PerSlot<int> GameStats::*total;
  int (*line)(const StatLineRecord&);
};

const TotalOfLines kTotalsOfLines[] = {
    {"rushes", &GameStats::RushAttemptsBySlot, [](const StatLineRecord& l) { return int(l.RushAttempts); }},
    {"rushing yards", &GameStats::RushYardsBySlot, [](const StatLineRecord& l) { return int(l.RushYards); }},
    {"rushing touchdowns", &GameStats::RushingTouchdownsBySlot,
     [](const StatLineRecord& l) { return int(l.RushTouchdowns); }},
    {"passes", &GameStats::PassAttemptsBySlot, [](const StatLineRecord& l) { return int(l.PassAttempts); }},
    {"completions", &GameStats::PassCompletionsBySlot, [](const StatLineRecord& l) { return int(l.PassCompletions); }},
    {"passing yards", &GameStats::PassYardsBySlot, [](const StatLineRecord& l) { return int(l.PassYards); }},
    {"touchdown passes", &GameStats::TouchdownPassesBySlot, [](const StatLineRecord& l) { return int(l.PassTouchdowns); }},
    {"interceptions thrown", &GameStats::InterceptionsThrownBySlot,
     [](const StatLineRecord& l) { return int(l.InterceptionsThrown); }},
    {"extra points tried", &GameStats::ExtraPointAttemptsBySlot,
     [](const StatLineRecord& l) { return int(l.ExtraPointAttempts); }},
    {"extra points made", &GameStats::ExtraPointsMadeBySlot, [](const StatLineRecord& l) { return int(l.ExtraPointsMade); }},
    {"field goals tried", &GameStats::FieldGoalAttemptsBySlot,
     [](const StatLineRecord& l) { return int(l.FieldGoalAttempts); }},
    {"field goals made", &GameStats::FieldGoalsMadeBySlot, [](const StatLineRecord& l) { return int(l.FieldGoalsMade); }},
    {"punts", &GameStats::PuntsBySlot, [](const StatLineRecord& l) { return int(l.Punts); }},
    {"punting yards", &GameStats::PuntYardsBySlot, [](const StatLineRecord& l) { return int(l.PuntYards); }},
    // Kick returns are left out: the returner's line counts a return the team's total does
    // not on some kickoffs, so a game played here can differ by one.
    {"punt returns", &GameStats::PuntReturnsBySlot, [](const StatLineRecord& l) { return int(l.PuntReturns); }},
    {"punt return yards", &GameStats::PuntReturnYardsBySlot, [](const StatLineRecord& l) { return int(l.PuntReturnYards); }},
};

// The running score a line of the scoring summary was closed with (the visitors' points,
// "-", the home points, after the line's 74 characters of text and a blank); none for a
// line left open, as a touchdown's whose try never came.
std::optional<std::pair<int, int>> RunningScore(const std::string& line) {
  constexpr std::size_t kScoreAt = 75;
  if (line.size() <= kScoreAt) return std::nullopt;
  const std::string text = Trim(line.substr(kScoreAt));
  const std::size_t dash = text.find('-');
  auto number = [](const std::string& digits) -> std::optional<int> {
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    return std::stoi(digits);
  };
  if (dash == std::string::npos) return std::nullopt;
  const std::optional<int> visitors = number(text.substr(0, dash));
  const std::optional<int> home = number(text.substr(dash + 1));
  if (!visitors || !home) return std::nullopt;
  return std::make_pair(*visitors, *home);
}

// The final score against the scoring plays: the running score of the summary never falls
// and never passes the final score, and the last score closed is the final one (a
// touchdown left open at the end, without its try, may add its points). A box keeps the
// first 30 lines of the summary; with all 30 kept, later scores may be missing.
std::optional<std::string> ScoringPlaysDisagree(const Game& state) {
  constexpr int kKeptLines = 30;
  const GameStats& g = state.stats;
  const int visitors = state.situation.ScoreBySlot[kVisitor];
  const int home = state.situation.ScoreBySlot[kHome];
  const int lines = std::min(static_cast<int>(g.ScoringLineCount), static_cast<int>(g.ScoringSummaryLines.size()));
  std::pair<int, int> last{0, 0};
  bool lastOpen = false;
  for (int i = 1; i <= lines; ++i) {
    const std::optional<std::pair<int, int>> score = RunningScore(g.ScoringSummaryLines[i]);
    lastOpen = !score;
    if (!score) continue;
    if (score->first < last.first || score->second < last.second || score->first > visitors || score->second > home)
      return "scoring play " + std::to_string(i) + " makes the score " + std::to_string(score->first) + "-" +
             std::to_string(score->second) + ", the game ended " + std::to_string(visitors) + "-" +
             std::to_string(home);
    last = *score;
  }
  const int missing = visitors + home - last.first - last.second;
  const bool explained = missing == 0 || lines >= kKeptLines || (lastOpen && missing > 0 && missing <= 8);
  if (!explained)
    return "the game ended " + std::to_string(visitors) + "-" + std::to_string(home) +
           ", its scoring plays add up to " + std::to_string(last.first) + "-" + std::to_string(last.second);
  return std::nullopt;
}

// What of the loaded game contradicts itself: the final score, the points by period and
// the scoring plays (in the current layout, the older one keeps none), the team totals and the players' lines, counters no game can reach. A file changed after
// the game was played (one byte turning a loss into a win) fails here; empty when it is
// one game throughout.
Refusal CheckSelfConsistent(const Game& state, BoxLayout layout) {
  const SlotState& t = state.teamSlots;
  const Situation& sit = state.situation;
  const GameStats& g = state.stats;
  constexpr int kPeriodsInFile = 5;  // the box keeps the quarters and one overtime period
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string side = slot == kVisitor ? "the visitors" : "the home team";
    const std::string sides = slot == kVisitor ? "the visitors'" : "the home team's";
    int byPeriods = 0;
    for (int p = 1; p <= kPeriodsInFile; ++p) byPeriods += sit.ScoreByQuarter(slot, p);
    const int final = sit.ScoreBySlot[slot];
    // Points of a second or third overtime period are not kept by period.
    if (sit.Quarter <= kPeriodsInFile ? byPeriods != final : byPeriods > final)
      return {side + " scored " + std::to_string(final) + " points, their points by period add up to " +
              std::to_string(byPeriods)};
    // The time of possession the season takes is the box team record's.
    const long long possession = state.box.BoxTeamHeaders[slot].PossessionSeconds;
    if (possession < 0 || possession > kLongestPossessionSeconds)
      return {sides + " time of possession, " + std::to_string(possession) + " seconds, is not one a game can have"};
    // The older layout keeps no scoring summary.
    if (slot == kHome && layout == BoxLayout::Current)
      if (const std::optional<std::string> scoring = ScoringPlaysDisagree(state)) return {*scoring};
    for (const TotalOfLines& c : kTotalsOfLines) {
      long long lines = 0;
      for (int p = 1; p <= kMaxPlayers; ++p) lines += c.line(t.PlayerStats(StatKind::Game, slot, p));
      const int total = (g.*c.total)[slot];
      if (lines != total)
        return {sides + " " + c.what + " are " + std::to_string(total) + ", their players' lines add up to " +
                std::to_string(lines)};
    }
  }
  return {};
}

// Players of the game beyond the league team's roster; checked with the team loaded.
Refusal CheckPlayers(const Game& state, int slot, int boxPlayerCount) {
  const SlotState& t = state.teamSlots;
  const int roster = t.PlayerCounts[slot];
  if (boxPlayerCount > roster)
    return {"the game has " + std::to_string(boxPlayerCount) + " players of team " +
            std::to_string(t.SlotTeamNumbers[slot]) + ", its roster " + std::to_string(roster)};
  const StatLineRecord empty{};
  for (int p = roster + 1; p <= kMaxPlayers; ++p)
    if (!(t.PlayerStats(StatKind::Game, slot, p) == empty))
      return {"player " + std::to_string(p) + " of team " + std::to_string(t.SlotTeamNumbers[slot]) +
              " is not on its roster"};
  return {};
}

// Whether the league has recorded this game already: its schedule entry played, or a
// pair of score records with the same teams, points and week.
bool AlreadyRecorded(const League& league, const Game& state, int week) {
  const SlotState& t = state.teamSlots;
  const GameSwitches& sw = state.switches;
  const LeagueTables& tables = league.league;
  if (sw.ScheduleGame && sw.ScheduleGameIndex >= 1 &&
      sw.ScheduleGameIndex <= static_cast<int>(tables.Schedule.size()) &&
      ScheduleStatusAnyCase(tables.Schedule[sw.ScheduleGameIndex].Status) == ScheduleStatus::Played)
    return true;
  if (sw.PlayoffGame && tables.PlayoffBracket.Winners[sw.PlayoffGameNumber] != 0) return true;
  const Bytes scores = ReadWholeFile(league.LeagueFile(kScoresFile));
  const long records = static_cast<long>(scores.size() / kScoresRecordLength) + 1;
  for (long k = 1; k <= records; ++k) {
    const GameScoreRecord r = RecordAt<GameScoreRecord>(scores, kScoresRecordLength, k);
    if (r.Side != 1 || r.Team != t.SlotTeamNumbers[kVisitor] || r.Opponent != t.SlotTeamNumbers[kHome]) continue;
    if (r.Points == state.situation.ScoreBySlot[kVisitor] && r.OppPoints == state.situation.ScoreBySlot[kHome] &&
        r.Week == week)
      return true;
  }
  return false;
}

constexpr const char* kParksFileName = "FBPARKS";

std::string InvalidText(const std::string& name) { return name + " is an invalid file!"; }

// ---- one game ----

// One game file loaded and recorded through a game of its own: the program's game, and
// whatever an earlier file left, play no part in it.
struct OneImport {
  League& league;
  GameImportResult& result;
  const fs::path& file;
  std::unique_ptr<Game> game = std::make_unique<Game>();

  void Refuse(GameImportStatus status, const std::string& message, const std::string& detail) {
    result.status = status;
    result.message = message;
    result.detail = detail;
  }

  void Run() {
    League& l = league;
    Game& s = *game;
    SlotState& t = s.teamSlots;
    GameSwitches& sw = s.switches;
    const std::string& name = result.fileName;

    // The file, read once: its length tells its layout.
    Bytes bytes;
    try {
      RequirePlainFile(file);
      // Larger than the current layout is no game file: refused before it is read.
      std::error_code ec;
      const std::uintmax_t length = fs::file_size(file, ec);
      if (!ec && length > kBoxFileBytes)
        return Refuse(GameImportStatus::Invalid, InvalidText(name),
                      std::to_string(length) + " bytes, a game file holds at most " + std::to_string(kBoxFileBytes));
      bytes = ReadWholeFile(file);
    } catch (const FileError& e) {
      return Refuse(GameImportStatus::Invalid, InvalidText(name), e.what());
    }
    if (bytes.size() < kMinimumGameFileBytes)
      return Refuse(GameImportStatus::Invalid, InvalidText(name),
                    std::to_string(bytes.size()) + " bytes, a game file holds at least " +
                        std::to_string(kMinimumGameFileBytes));
    const BoxLayout layout = bytes.size() < kCurrentGameFileBytes ? BoxLayout::Older : BoxLayout::Current;

    sw.ResumingGame = false;
    const BoxLoadResult loaded = LoadBoxBytes(s, bytes, layout, name);
    if (!loaded.ok) return Refuse(GameImportStatus::Invalid, InvalidText(name), loaded.detail);
    LoadSchedule(l);
    // The bracket as its file holds it: checked against the game, and its rule on season
    // statistics applies to the team saves below.
    if (sw.PlayoffGame) LoadPlayoffs(l);
    if (const Refusal r = CheckSelfConsistent(s, layout)) return Refuse(GameImportStatus::Invalid, InvalidText(name), r.detail);
    if (const Refusal r = CheckAgainstLeague(l, s)) return Refuse(GameImportStatus::Invalid, InvalidText(name), r.detail);

    const int week = s.box.BoxGameState.Week;
    if (AlreadyRecorded(l, s, week)) {
      const std::string question = name + ": " + City(l, t.SlotTeamNumbers[kVisitor]) + " " +
                                   NumberText(s.situation.ScoreBySlot[kVisitor]) + " " +
                                   City(l, t.SlotTeamNumbers[kHome]) + " " +
                                   NumberText(s.situation.ScoreBySlot[kHome]) +
                                   " has been recorded in this league already. Count it again?";
      if (!l.messages->AskYesNo(question, "Game already recorded", false))
        return Refuse(GameImportStatus::AlreadyRecorded, "", "the league has recorded this game already");
    }

    // Everything below is staged, and written together once every step has succeeded.
    const PerSlot<TeamMiscRecord> imported = t.TeamMiscs;
    const PerSlot<BoxTeamRecord> headers = s.box.BoxTeamHeaders;
    s.box.ImportedGameTeamStats = imported;
    const List1<ScheduleGameRecord> scheduleBefore = l.league.Schedule;
    const auto recordsBefore = l.league.LeagueRecords;
    const PlayoffsRecord bracketBefore = l.league.PlayoffBracket;
    std::string step;
    try {
      FileTransaction saving;
      step = "Game scores";
      const int n = NextGameNumber(l);

      // 8. Both teams of the league, each given its game counters.
      for (int slot = 1; slot <= kSlots; ++slot) {
        step = "Team " + std::to_string(t.SlotTeamNumbers[slot]);
        LoadTeam(l, s, slot, t.SlotTeamNumbers[slot]);
        if (const Refusal r = CheckPlayers(s, slot, headers[slot].PlayerCount)) {
          RestoreTables(scheduleBefore, recordsBefore, bracketBefore);
          return Refuse(GameImportStatus::Invalid, InvalidText(name), r.detail);
        }
      }
      for (int slot = 1; slot <= kSlots; ++slot) {
        TeamMiscRecord& m = t.TeamMiscs[slot];
        AddPlayByPlayCounters(m, imported[slot], imported[3 - slot]);
        TakeGameScope(m, imported[slot], headers[slot].PossessionSeconds);
        // 9.
        ClearStandingsAbove100(m);
      }
      // 10, 11, 13: standings by the league's own grouping, as for a game played here; the
      // import's own game has no network host (HostSlot 0).
      CountStandings(s, GroupingOfGame(s, l.league));
      // 12.
      AddPlayerLines(s, l.league.PlayoffBracket);
      // 14.
      s.weather.WeatherText = s.box.BoxGameState.WeatherText;
      step = "Game scores";
      AppendScoreRecords(l, s, n, week);
      // 15.
      if (sw.InternetGamePlayed) AddNetworkColumns(s);
      // 16.
      AddSeasonTotals(s);
      // 17.
      for (int slot = 1; slot <= kSlots; ++slot) {
        step = "Team " + std::to_string(t.SlotTeamNumbers[slot]);
        SaveTeam(l, s, slot, t.SlotTeamNumbers[slot]);
      }
      // 18.
      if (sw.ScheduleGame && sw.ScheduleGameIndex > 0) {
        step = "Schedule";
        ScheduleGameRecord& entry = l.league.Schedule[sw.ScheduleGameIndex];
        EnterScheduleResult(s, entry, s.situation.ScoreBySlot[kVisitor], s.situation.ScoreBySlot[kHome], n);
        SaveSchedule(l);
      }
      // 19.
      if (sw.PlayoffGame) {
        step = "Playoff bracket";
        EnterPlayoffResult(l.league.PlayoffBracket, sw.PlayoffGameNumber, s.situation.ScoreBySlot[kVisitor],
                           s.situation.ScoreBySlot[kHome]);
        SavePlayoffs(l);
      }
      // 20.
      const std::string today = TodayText();
      step = "Big games";
      SaveBigGames(l, s, today);
      step = "Record book";
      UpdateRecordBook(s, l.league, today);
      SaveRecords(l);
      // 22. The box file, in the current layout, under the new number, printed as the
      // machine that played the game printed it: a finished game, ended as its header
      // says, in its wind, at the home team's stadium of this program's table, marked a network game
      // when it was one (the file does not say which side hosted it; the mark needs only
      // that one did; the standings above have counted it already).
      step = "Stadium";
      ReadBoxHeaderEnding(s);
      sw.GameOver = true;
      // The situation record keeps the wind text blank-filled; no wind text ends in a blank.
      s.weather.WindText = std::string(TrimmedRight(s.weather.WindText));
      if (sw.InternetGamePlayed) sw.HostSlot = kHome;
      s.weather.ParkNumber = HomeParkNumber(t.SlotTeams[kHome].ParkNumber);
      s.weather.GamePark =
          RecordFile(l.ProgramFile(kParksFileName), kParkRecordLength).read<ParkRecord>(s.weather.ParkNumber);
      step = "Box score " + BoxFileName(n);
      s.box.GameFileName = BoxFileName(n);
      s.box.ImportingGames = true;
      SaveBoxScore(l, s, l.LeagueFile(s.box.GameFileName), today);
      s.box.ImportingGames = false;
      step = "Saving the game";
      saving.Commit();
      result.gameNumber = n;
    } catch (const CommitUnfinished& e) {
      // Past the point of no return the game is in the league's journal: the next program
      // that writes to the league puts it in place. The game file stays until then.
      s.box.ImportingGames = false;
      return Refuse(GameImportStatus::NotSaved,
                    "The game " + name + " could not be put in place; it is put in place when the league is next "
                    "opened to write to it.",
                    step + ": " + e.what());
    } catch (const std::exception& e) {
      s.box.ImportingGames = false;
      RestoreTables(scheduleBefore, recordsBefore, bracketBefore);
      return Refuse(GameImportStatus::NotSaved,
                    "The game " + name + " could not be imported; the league is as it was.", step + ": " + e.what());
    }
    result.status = GameImportStatus::Imported;

    // 21. Only a game saved in every file gives up its game file.
    try {
      RemoveFile(file);
    } catch (const FileError& e) {
      result.sourceKept = true;
      result.detail = e.what();
    }
  }

  void RestoreTables(const List1<ScheduleGameRecord>& schedule,
                     const Arr<LeagueRecordEntry, 1, kLeagueRecordEntries>& records, const PlayoffsRecord& bracket) {
    league.league.Schedule = schedule;
    league.league.LeagueRecords = records;
    league.league.PlayoffBracket = bracket;
  }
};

}  // namespace

// ---- the league's finished games ----

std::vector<FinishedGame> FinishedGames(const League& state) {
  const Bytes scores = ReadWholeFile(state.LeagueFile(kScoresFile));
  const int count = static_cast<int>(Int(static_cast<double>(scores.size()) / 80.0 + 0.5));
  std::vector<FinishedGame> games;
  for (int g = 1; g <= count; ++g) {
    const GameScoreRecord r = RecordAt<GameScoreRecord>(scores, kScoresRecordLength, 2L * g - 1);
    games.push_back({g, r.Team, r.Opponent, r.Points, r.OppPoints, r.Week});
  }
  return games;
}

std::string ExportListLine(const League& state, const FinishedGame& game) {
  return City(state, game.visitor) + " " + std::to_string(game.visitorPoints) + "  " + City(state, game.home) + " " +
         std::to_string(game.homePoints);
}

std::string GameScoreText(const League& state, const FinishedGame& game) {
  return City(state, game.visitor) + " " + std::to_string(game.visitorPoints) + " " + City(state, game.home) + " " +
         std::to_string(game.homePoints) + " ";
}

// ---- export ----

std::string ExportFileName(const League& state, int gameNumber) {
  const fs::path box = state.LeagueFile(BoxFileName(gameNumber));
  std::error_code ec;
  if (!fs::is_regular_file(box, ec)) throw FileError("There is no box file " + box.string());
  const Bytes bytes = ReadWholeFile(box);
  const BoxGameRecord header = RecordAt<BoxGameRecord>(bytes, 100, 1);
  std::string line = Trim(header.ScoreLine.substr(0, std::min<std::size_t>(20, header.ScoreLine.size())));
  if (line.empty()) line = "GAME " + std::to_string(gameNumber);
  return SafeFileName(line + std::string(kGameFileExtension));
}

namespace {

// `name` in `folder`, or the first of "<stem> (2)<ext>", "<stem> (3)<ext>" ... not taken.
fs::path FreeNameIn(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path path = FileInsideFolder(folder, name);
  if (!fs::exists(path, ec)) return path;
  const fs::path plain(name);
  const std::string stem = plain.stem().string(), ext = plain.extension().string();
  for (int k = 2;; ++k) {
    path = FileInsideFolder(folder, SafeFileName(stem + " (" + std::to_string(k) + ")" + ext));
    if (!fs::exists(path, ec)) return path;
  }
}

}  // namespace

ExportOutcome ExportGames(const League& state, const std::vector<int>& games, const fs::path& folder) {
  ExportOutcome out;
  std::vector<int> sorted = games;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (int g : sorted) {
    try {
      const std::string name = ExportFileName(state, g);
      const Bytes bytes = ReadWholeFile(state.LeagueFile(BoxFileName(g)));
      const fs::path target = FreeNameIn(folder, name);
      WriteWholeFile(target, bytes);
      out.written.push_back(target);
    } catch (const std::exception& e) {
      out.failure = "Game " + std::to_string(g) + ": " + e.what();
      break;
    }
  }
  return out;
}

// ---- import ----

int GameImportOutcome::imported() const {
  return static_cast<int>(
      std::count_if(games.begin(), games.end(), [](const GameImportResult& r) { return r.status == GameImportStatus::Imported; }));
}

std::vector<std::string> GameFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
    if (!IsPlainFile(e.path())) continue;
    const std::string name = e.path().filename().string();
    if (name.size() > kGameFileExtension.size() &&
        UpperCase(name.substr(name.size() - kGameFileExtension.size())) == kGameFileExtension)
      names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

GameImportOutcome ImportGames(League& state, const fs::path& folder, const std::vector<std::string>& names) {
  GameImportOutcome out;
  if (names.empty()) {
    state.messages->MessageBox(kNoGamesChosenText, kNoGamesChosenText, MessageIcon::Exclamation);
    return out;
  }
  if (!HoldLeague(state, state.setup.LeagueFolder)) {
    out.held = false;
    return out;
  }
  LoadRecords(state);
  for (const std::string& raw : names) {
    GameImportResult result;
    result.fileName = TrimRight(raw);
    fs::path file;
    try {
      file = FileInsideFolder(folder, result.fileName);
    } catch (const FileError& e) {
      result.message = InvalidText(result.fileName);
      result.detail = e.what();
    }
    if (!file.empty()) {
      // A league file that cannot be read before the save began is told like one that
      // cannot be written: nothing of the game is written.
      try {
        OneImport{state, result, file}.Run();
      } catch (const std::exception& e) {
        result.status = GameImportStatus::NotSaved;
        result.message = "The game " + result.fileName + " could not be imported; the league is as it was.";
        result.detail = e.what();
      }
    }
    if (!result.message.empty()) {
      const std::string text = result.detail.empty() ? result.message : result.message + "\n" + result.detail;
      state.messages->MessageBox(text, result.message, MessageIcon::Exclamation);
    } else if (result.sourceKept) {
      state.messages->MessageBox(result.fileName + " was imported but could not be removed:\n" + result.detail,
                                 "Import Games", MessageIcon::Exclamation);
    }
    out.games.push_back(std::move(result));
  }
  state.messages->MessageBox(kImportCompleteText, kImportCompleteText, MessageIcon::Information);
  return out;
}

}  // namespace tolvane
