#include "core/season/schedule_generator.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "core/data/directory.hpp"
#include "core/data/numbers.hpp"
#include "core/data/season_files.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

// The first round of each division table: every pair of the group meets once. The second
// round repeats it in the weeks after it, with home and visitor exchanged.
constexpr DivisionTableGame kRoundOf2[] = {{1, 1, 2}};
constexpr DivisionTableGame kRoundOf3[] = {{1, 1, 2}, {2, 1, 3}, {3, 2, 3}};
constexpr DivisionTableGame kRoundOf4[] = {{1, 1, 2}, {1, 3, 4}, {2, 1, 3}, {2, 2, 4}, {3, 1, 4}, {3, 2, 3}};
constexpr DivisionTableGame kRoundOf5[] = {{1, 1, 2}, {1, 3, 4}, {2, 1, 5}, {2, 2, 3}, {3, 1, 4},
                                           {3, 2, 5}, {4, 1, 3}, {4, 4, 5}, {5, 2, 4}, {5, 3, 5}};
constexpr DivisionTableGame kRoundOf6[] = {{1, 1, 2}, {1, 3, 4}, {1, 5, 6}, {2, 1, 6}, {2, 2, 4},
                                           {2, 3, 5}, {3, 1, 4}, {3, 2, 5}, {3, 3, 6}, {4, 1, 3},
                                           {4, 2, 6}, {4, 4, 5}, {5, 1, 5}, {5, 2, 3}, {5, 4, 6}};
constexpr DivisionTableGame kRoundOf8[] = {
    {1, 1, 2}, {1, 3, 4}, {1, 5, 6}, {1, 7, 8}, {2, 1, 3}, {2, 2, 5}, {2, 4, 7}, {2, 6, 8}, {3, 1, 4}, {3, 2, 3},
    {3, 5, 8}, {3, 6, 7}, {4, 1, 8}, {4, 2, 7}, {4, 3, 6}, {4, 4, 5}, {5, 1, 5}, {5, 2, 6}, {5, 3, 7}, {5, 4, 8},
    {6, 1, 7}, {6, 2, 8}, {6, 3, 5}, {6, 4, 6}, {7, 1, 6}, {7, 2, 4}, {7, 3, 8}, {7, 5, 7}};

std::span<const DivisionTableGame> FirstRound(int tableSize) {
  switch (tableSize) {
    case 2: return kRoundOf2;
    case 3: return kRoundOf3;
    case 4: return kRoundOf4;
    case 5: return kRoundOf5;
    case 6: return kRoundOf6;
    case 8: return kRoundOf8;
    default: return {};
  }
}

// Whole number at the start of a typed text: blanks are skipped, a sign may lead, and
// text that does not begin with a digit reads as 0.
int LeadingNumber(std::string_view text, std::size_t boxLength) {
  text = text.substr(0, std::min(text.size(), boxLength));
  std::string compact;
  for (char c : text)
    if (c != ' ' && c != '\t') compact += c;
  std::size_t i = 0;
  bool negative = false;
  if (i < compact.size() && (compact[i] == '-' || compact[i] == '+')) negative = compact[i++] == '-';
  int value = 0;
  for (; i < compact.size() && compact[i] >= '0' && compact[i] <= '9'; ++i)
    value = std::min(value * 10 + (compact[i] - '0'), 1000000);
  return negative ? -value : value;
}

// A game while the schedule is built: numbers only. The passes make and drop thousands of
// games; the schedule's records are made once, from the games of the last pass.
struct PlannedGame {
  int Week;
  int Home;
  int Visitor;
};

class ScheduleBuilder {
 public:
  ScheduleBuilder(League& state, const ScheduleInputs& inputs)
      : rng_(state.leagueRng),
        inputs_(inputs),
        homeGameCap_(static_cast<int>(Int(inputs.Games / 2.0 + 0.5))),
        occupied_(OccupiedTeams(state)),
        timesMet_(static_cast<std::size_t>((kMaxTeams + 1) * (kMaxTeams + 1)), 0) {
    for (int n = 0; n <= kMaxTeams; ++n) division_[n] = DivisionOfTeam(n);
    if (inputs_.DivisionGames != 0) PlanDivisionalGames();
  }

  int TeamCount() const { return static_cast<int>(occupied_.size()); }

  // One pass from an empty schedule; returns the number of games it made.
  int BuildPass() {
    ++passNumber_;
    // Only the teams and weeks of the last pass's games were counted: clearing them clears all.
    for (const PlannedGame& game : games_) {
      Met(game.Home, game.Visitor) = 0;
      Met(game.Visitor, game.Home) = 0;
      unsigned char* plays = WeekRow(game.Week);
      plays[game.Home] = 0;
      plays[game.Visitor] = 0;
      gamesPerTeam_[game.Home] = 0;
      gamesPerTeam_[game.Visitor] = 0;
      homeGamesPerTeam_[game.Home] = 0;
      homeGamesPerTeam_[game.Visitor] = 0;
    }
    games_.clear();

    for (const PlannedGame& game : divisionGames_) UpdateGame(game.Week, game.Home, game.Visitor);
    SetBalanceByeTeams();
    EvenOutHomeGames();
    SettleHomeGameCap();
    return static_cast<int>(games_.size());
  }

  int PassNumber() const { return passNumber_; }
  // The games of the last pass, in the order they were made.
  const std::vector<PlannedGame>& Games() const { return games_; }

 private:
  // The division games are the same in every pass: the occupied teams of each block of
  // numbers in their table's order. A table week beyond the season would give the game no
  // week, and the schedule file would drop it: such a game is not made, and counts as
  // missing. An empty table position (a group of seven) makes no game either.
  void PlanDivisionalGames() {
    Arr<bool, 0, kMaxTeams> occupied;
    for (int n : occupied_) occupied[n] = true;
    for (int block = 1; block <= 18; ++block) {
      const int first = block <= 6 ? 8 * (block - 1) + 1 : 49 + 12 * (block - 7);
      const int last = block <= 6 ? 8 * block : 60 + 12 * (block - 7);
      Arr<int, 1, 8> teams;  // a block's occupied teams; only groups up to 8 have tables
      int count = 0;
      for (int n = first; n <= last; ++n)
        if (occupied[n]) {
          ++count;
          if (count <= teams.High) teams[count] = n;
        }
      for (const DivisionTableGame& g : DivisionTable(count, inputs_.DivisionGames)) {
        if (g.Week > inputs_.Weeks) continue;
        const int home = teams[g.Home];
        const int visitor = teams[g.Visitor];
        if (home != 0 && visitor != 0) divisionGames_.push_back({g.Week, home, visitor});
      }
    }
  }

  void UpdateGame(int week, int home, int visitor) {
    games_.push_back({week, home, visitor});
    unsigned char* plays = WeekRow(week);
    plays[home] = 1;
    plays[visitor] = 1;
    ++Met(home, visitor);
    ++Met(visitor, home);
    ++gamesPerTeam_[home];
    ++gamesPerTeam_[visitor];
    ++homeGamesPerTeam_[home];
  }

  void SetBalanceByeTeams() {
    for (int week = 1; week <= inputs_.Weeks; ++week) {
      const unsigned char* plays = WeekRow(week);
      int* idle = idle_.data();
      long k = 0;
      for (int n : occupied_) {
        idle[k] = n;
        k += plays[n] ^ 1;
      }
      if (k < 2) continue;  // every draw of this week would do nothing
      // The week's draws depend on nothing the pairing changes: two positions a draw.
      rng_.RandomNumbers(k, pairDraws_);
      // Late in a week most draws hit a team that already has its game. A position never
      // becomes idle again, so a group of draws none of which has both positions idle at
      // its start pairs nobody, and is passed over with one test.
      stillIdle_.assign(static_cast<std::size_t>(k) + 1, 1);  // by position; [0] unused
      const long* draws = pairDraws_.data();
      const unsigned char* still = stillIdle_.data();
      for (int group = 0; group < kPairingDraws; group += kDrawsAGroup) {
        const long* first = draws + 2 * group;
        unsigned char pairable = 0;
#pragma GCC unroll 8
        for (int i = 0; i < 2 * kDrawsAGroup; i += 2) pairable |= still[first[i]] & still[first[i + 1]];
        if (pairable == 0) continue;
        for (int i = 0; i < 2 * kDrawsAGroup; i += 2) TryPairing(week, first[i], first[i + 1]);
      }
    }
  }

  // The draw of positions a and b of the week's idle teams.
  void TryPairing(int week, long a, long b) {
    const auto posA = static_cast<std::size_t>(a);
    const auto posB = static_cast<std::size_t>(b);
    if ((stillIdle_[posA] & stillIdle_[posB]) == 0 || a == b) return;
    int host = idle_[posA - 1];
    int visitor = idle_[posB - 1];
    // The team with fewer home games hosts; on equal counts the first drawn.
    if (homeGamesPerTeam_[host] > homeGamesPerTeam_[visitor]) std::swap(host, visitor);
    if (gamesPerTeam_[host] >= inputs_.Games || gamesPerTeam_[visitor] >= inputs_.Games) return;
    if (homeGamesPerTeam_[host] > homeGameCap_) return;
    if (division_[host] == division_[visitor]) return;
    // A rematch only when many passes have already fallen short.
    if (Met(host, visitor) > 0 && passNumber_ < 49) return;
    UpdateGame(week, host, visitor);
    stillIdle_[posA] = 0;
    stillIdle_[posB] = 0;
  }

  // Ten sweeps that turn round games between groups whose host has more home games than
  // its visitor. Division games keep their table's home team.
  void EvenOutHomeGames() {
    for (int sweep = 1; sweep <= 10; ++sweep) {
      for (PlannedGame& game : games_) {
        const int home = game.Home;
        const int visitor = game.Visitor;
        if (division_[home] == division_[visitor]) continue;
        if (homeGamesPerTeam_[home] <= homeGamesPerTeam_[visitor]) continue;
        game.Home = visitor;
        game.Visitor = home;
        --homeGamesPerTeam_[home];
        ++homeGamesPerTeam_[visitor];
      }
    }
  }

  // The pairing lets a host reach one game over the cap, and turning single games round
  // can only pass that game on. A team still over the cap (or, when its division table
  // alone gives it more, over that) hands one home game down a chain of games between
  // groups, each host to its visitor, to a team below the cap: every team between keeps
  // its count.
  void SettleHomeGameCap() {
    Arr<int, 0, kMaxTeams> divisionHome;
    for (const PlannedGame& game : games_)
      if (division_[game.Home] == division_[game.Visitor]) ++divisionHome[game.Home];
    for (int team : occupied_) {
      const int limit = std::max(homeGameCap_, divisionHome[team]);
      while (homeGamesPerTeam_[team] > limit && PassHomeGameOn(team)) {
      }
    }
  }

  // Breadth-first over games between groups from `team` as host; turns round the chain of
  // games that ends at the first team below the cap. False when there is none.
  bool PassHomeGameOn(int team) {
    const int count = static_cast<int>(games_.size());
    Arr<int, 0, kMaxTeams> reachedBy;  // game number (1..) that reached the team; 0 = not reached
    std::vector<int> queue{team};
    reachedBy[team] = -1;
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const int host = queue[next];
      for (int g = 1; g <= count; ++g) {
        const PlannedGame& game = games_[static_cast<std::size_t>(g - 1)];
        const int visitor = game.Visitor;
        if (game.Home != host || reachedBy[visitor] != 0) continue;
        if (division_[host] == division_[visitor]) continue;
        reachedBy[visitor] = g;
        if (homeGamesPerTeam_[visitor] < homeGameCap_) {
          for (int t = visitor; t != team;) {
            PlannedGame& turned = games_[static_cast<std::size_t>(reachedBy[t] - 1)];
            const int oldHome = turned.Home;
            std::swap(turned.Home, turned.Visitor);
            --homeGamesPerTeam_[oldHome];
            ++homeGamesPerTeam_[t];
            t = oldHome;
          }
          return true;
        }
        queue.push_back(visitor);
      }
    }
    return false;
  }

  int& Met(int a, int b) { return timesMet_[static_cast<std::size_t>(a * (kMaxTeams + 1) + b)]; }
  // The builder's team numbers come from the league's occupied teams and its weeks from
  // the capped inputs, so its own counters are plain arrays without index checks.
  static constexpr int kTeamSlots = kMaxTeams + 1;  // team numbers 0..kMaxTeams
  unsigned char* WeekRow(int week) { return playsInWeek_.data() + static_cast<std::size_t>(week * kTeamSlots); }

  Random& rng_;
  const ScheduleInputs inputs_;
  const int homeGameCap_;
  const std::vector<int> occupied_;
  std::array<int, kTeamSlots> division_{};  // the division of each team number (0 for none)
  std::vector<PlannedGame> divisionGames_;
  int passNumber_ = 0;
  std::vector<PlannedGame> games_;
  static constexpr int kDrawsAGroup = 8;
  static_assert(kPairingDraws % kDrawsAGroup == 0);
  std::array<int, kTeamSlots> idle_{};  // the week's teams without a game: position p is idle_[p - 1]
  std::vector<unsigned char> stillIdle_;  // by position: 1 until the team is given its game
  std::vector<long> pairDraws_ = std::vector<long>(2 * kPairingDraws);
  // Whether a team has its game in a week: one row of team numbers a week (row 0 unused).
  std::vector<unsigned char> playsInWeek_ =
      std::vector<unsigned char>(static_cast<std::size_t>((kMaxGeneratedWeeks + 1) * kTeamSlots));
  std::vector<int> timesMet_;
  std::array<int, kTeamSlots> gamesPerTeam_{};
  std::array<int, kTeamSlots> homeGamesPerTeam_{};
};

}  // namespace

ScheduleInputs ReadScheduleInputs(std::string_view games, std::string_view weeks, std::string_view division) {
  return CapScheduleInputs({LeadingNumber(games, 2), LeadingNumber(weeks, 2), LeadingNumber(division, 1)});
}

ScheduleInputs CapScheduleInputs(ScheduleInputs inputs) {
  inputs.Games = std::clamp(inputs.Games, 0, kMaxScheduleGamesPerTeam);
  inputs.Weeks = std::clamp(inputs.Weeks, 0, kMaxGeneratedWeeks);
  inputs.DivisionGames = std::max(inputs.DivisionGames, 0);
  return inputs;
}

std::vector<DivisionTableGame> DivisionTable(int teams, int divisionGames) {
  std::vector<DivisionTableGame> table;
  if (divisionGames == 0 || teams < 2 || teams > 8) return table;
  const std::span<const DivisionTableGame> round = FirstRound(teams == 7 ? 8 : teams);
  table.assign(round.begin(), round.end());
  if (divisionGames != 1) {
    const int roundWeeks = round.back().Week;
    for (const DivisionTableGame& g : round) table.push_back({g.Week + roundWeeks, g.Visitor, g.Home});
  }
  return table;
}

ScheduleOutcome Schedule2002(League& state, ScheduleInputs inputs, const ScheduleProgress& progress) {
  inputs = CapScheduleInputs(inputs);
  state.leagueRng.SeedFromClock();

  ScheduleBuilder builder(state, inputs);
  ScheduleOutcome outcome;
  // Whole games: with an odd number of teams times games one team is a game short, and
  // the schedule is full without it.
  outcome.TargetGames = builder.TeamCount() * inputs.Games / 2;

  int made = 0;
  do {
    made = builder.BuildPass();
    if (progress) progress(builder.PassNumber());
  } while (builder.PassNumber() < kSchedulePasses && made < outcome.TargetGames);
  outcome.Passes = builder.PassNumber();

  // Shuffle the weeks, so that division weeks do not all come first.
  const int weeks = inputs.Weeks;
  Arr<bool, 1, kMaxGeneratedWeeks> used;
  for (int w = 1; w <= weeks; ++w) {
    int x = 0;
    int draws = 0;
    do {
      x = static_cast<int>(state.leagueRng.RandomNumber(weeks));
    } while (used[x] && ++draws < kWeekShuffleDraws);
    // Draws that keep hitting used numbers give way to the lowest number still free.
    if (used[x])
      for (x = 1; used[x]; ++x) {
      }
    used[x] = true;
    outcome.NewWeekNumbers[w] = x;
  }
  // The schedule's records, made once from the last pass, with the weeks' new numbers.
  std::vector<ScheduleGameRecord>& schedule = state.league.Schedule.raw();
  schedule.clear();
  schedule.reserve(builder.Games().size());
  for (const PlannedGame& planned : builder.Games()) {
    ScheduleGameRecord& game = schedule.emplace_back();
    const int k = planned.Week;
    game.Status = ScheduleStatus::Unplayed;
    game.Week = static_cast<Byte>(k >= 1 && k <= weeks ? outcome.NewWeekNumbers[k] : 0);
    game.HomeTeam = static_cast<Byte>(planned.Home);
    game.VisitorTeam = static_cast<Byte>(planned.Visitor);
    game.HomeCoach = CoachKind::Computer;
    game.VisitorCoach = CoachKind::Computer;
  }
  state.league.ScheduleCount = state.league.Schedule.size();

  // Count what the schedule file will keep, so the report never promises more.
  outcome.GamesMade = 0;
  for (const ScheduleGameRecord& game : state.league.Schedule)
    if (ScheduleGameIsSaved(game)) ++outcome.GamesMade;
  outcome.MissingGames = std::max(outcome.TargetGames - outcome.GamesMade, 0);
  outcome.Complete = outcome.MissingGames == 0;
  outcome.Message = outcome.Complete ? kScheduleCompleteText
                                     : "Schedule is missing " + TrimmedNumber(outcome.MissingGames) + " Games";
  return outcome;
}

}  // namespace tolvane
