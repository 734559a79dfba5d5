#include "core/results/end_of_game.hpp"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/results/big_games.hpp"
#include "core/results/box_file.hpp"
#include "core/results/box_score_text.hpp"
#include "core/results/game_leaders.hpp"
#include "core/results/game_scores.hpp"
#include "core/results/play_reports.hpp"
#include "core/results/playoff_results.hpp"
#include "core/results/record_book.hpp"

namespace tolvane {

namespace {

constexpr int kVisitor = 1;
constexpr int kHome = 2;

// Adds to a counter of a team or statistics record; a whole-number field stops at what
// it can hold, so a long season never wraps around. Kept in line: the season lines take
// some sixty of these for every player of both teams at every game's end.
template <class T>
[[gnu::always_inline]] inline void AddTo(T& field, long long amount) {
  if constexpr (std::is_floating_point_v<T>) {
    field = static_cast<T>(field + amount);
  } else {
    const long long sum = static_cast<long long>(field) + amount;
    field = static_cast<T>(std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
}

template <class T>
void AddTo(T& field, double amount) requires std::is_floating_point_v<T> {
  field += amount;
}

// A game figure added to its season figure, as a whole number; kept in line like AddTo.
// Adding nothing leaves the season figure as it is, and most of a player's game figures
// are nothing (a lineman's line holds a few tackles), so those are passed over.
template <class T, class U>
[[gnu::always_inline]] inline void AddGame(T& season, U game) {
  if (game != 0) AddTo(season, static_cast<long long>(game));
}

// A figure counted only while the season figure is below 240.
template <class T, class U>
void AddBelow240(T& season, U game) {
  if (game != 0 && season < 240) AddTo(season, static_cast<long long>(game));
}

template <class T, class U>
void KeepLonger(T& season, U game) {
  if (game > season) season = static_cast<T>(game);
}

// Whether any byte of a line from place From up to place To is set, read a word at a time
// (the last word reaching back over the one before it). The bytes between its fields may
// hold anything: a set byte only means the figures there are looked at one by one.
template <std::size_t From, std::size_t To>
[[gnu::always_inline]] inline bool AnyBytesSet(const StatLineRecord& line) {
  static_assert(From < To && To - From >= sizeof(std::uint64_t) && To <= sizeof(StatLineRecord));
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&line) + From;
  std::uint64_t any = 0;
  for (std::size_t at = 0; at + sizeof any < To - From; at += sizeof any) {
    std::uint64_t word;
    std::memcpy(&word, p + at, sizeof word);
    any |= word;
  }
  std::uint64_t last;
  std::memcpy(&last, p + (To - From - sizeof last), sizeof last);
  return (any | last) != 0;
}

// Runs one step that touches files; a failure is noted and the next steps still run.
// `what` names the step in the note: a text, or what makes it (a team's label), which is
// then made only for a step that fails, not for every step of every game.
class StepRunner {
 public:
  explicit StepRunner(FinishGameResult& result) : result_(result) {}
  template <class What, class F>
  bool Run(const What& what, F&& step) {
    try {
      step();
      return true;
    } catch (const GameStopped&) {
      throw;
    } catch (const std::exception& e) {
      result_.failures.push_back(Named(what) + ": " + e.what());
    } catch (...) {
      result_.failures.push_back(Named(what) + ": unknown error");
    }
    return false;
  }

 private:
  template <class What>
  static std::string Named(const What& what) {
    if constexpr (std::is_invocable_v<const What&>)
      return what();
    else
      return std::string(what);
  }

  FinishGameResult& result_;
};

std::string TeamLabel(const Game& state, int slot) {
  const std::string city = TrimRight(state.teamSlots.SlotTeams[slot].City);
  return "Team " + std::to_string(state.teamSlots.SlotTeamNumbers[slot]) + (city.empty() ? "" : " " + city);
}

bool ScheduleEntryInHand(const Game& state) {
  return state.switches.ScheduleGame && state.switches.ScheduleGameIndex > 0;
}

// What the end of a game changes in the league's tables in memory, kept so that a save
// that does not go through leaves them as the files still have them.
// The schedule is kept whole only when its save may change more than the game's own entry.
struct LeagueTablesBefore {
  std::optional<List1<ScheduleGameRecord>> schedule;
  int scheduleEntry = 0;
  ScheduleGameRecord scheduleGame;  // entry scheduleEntry as it was
  int scheduleCount;
  // Only the record book's entries the game takes, as they were: the whole book is two
  // hundred entries of three texts each, and a game takes a few or none.
  ReplacedRecordEntries records;
  PlayoffsRecord bracket;

  explicit LeagueTablesBefore(const LeagueTables& l) : scheduleCount(l.ScheduleCount), bracket(l.PlayoffBracket) {}
  bool inFileOrder = false;  // whether the schedule was in file order, asked once a game
  void KeepScheduleGame(const League& state, int entry) {
    inFileOrder = ScheduleInFileOrder(state);
    if (!inFileOrder) schedule = state.league.Schedule;
    scheduleEntry = entry;
    scheduleGame = state.league.Schedule[entry];
  }
  void Restore(LeagueTables& l) const {
    if (schedule) l.Schedule = *schedule;
    else if (scheduleEntry >= 1 && scheduleEntry <= l.Schedule.size()) l.Schedule[scheduleEntry] = scheduleGame;
    l.ScheduleCount = scheduleCount;
    for (auto it = records.rbegin(); it != records.rend(); ++it) l.LeagueRecords[it->first] = it->second;
    l.PlayoffBracket = bracket;
  }
};

}  // namespace

namespace {

// Every record of a table made again where it stands, as a default record is: assigning a
// default record costs a call for each of its texts, some two thousand of them in the two
// slots' tables. Making a record cannot throw, so none is left taken apart.
template <class Table>
void MakeRecordsNew(Table& table) {
  using R = typename decltype(table.items)::value_type;
  static_assert(std::is_nothrow_default_constructible_v<R>);
  for (R& r : table.items) {
    std::destroy_at(&r);
    std::construct_at(&r);
  }
}

}  // namespace

void ReleaseTeams(SlotState& t) {
  MakeRecordsNew(t.PlayerGameLogTable.lines);
  MakeRecordsNew(t.Players);
  // Numbers only: each place takes a new line's bytes whole, not field by field.
  static_assert(std::is_trivially_copyable_v<StatLineRecord>);
  const StatLineRecord blank{};
  for (StatLineRecord& line : t.PlayerStats.lines.items) std::memcpy(&line, &blank, sizeof line);
  MakeRecordsNew(t.SlotTeams);
}

// ---- The league's layout ----

void EnterScheduleResult(const Game& state, ScheduleGameRecord& entry, int visitorPoints, int homePoints,
                         int boxNumber) {
  entry.Status = ScheduleStatus::Played;
  // The field holds five characters: "14-19"; a score of three digits loses its last.
  entry.Score = (std::to_string(visitorPoints) + "-" + std::to_string(homePoints)).substr(0, 5);
  GameLeaders2005(state, entry);
  entry.BoxNumber = static_cast<Integer>(std::clamp(boxNumber, 0, 32767));
}

GameGrouping GroupingOfGame(const Game& state, const LeagueTables& tables) {
  const SlotState& t = state.teamSlots;
  const int visitorDivision = DivisionOfTeam(t.SlotTeamNumbers[kVisitor]);
  const int homeDivision = DivisionOfTeam(t.SlotTeamNumbers[kHome]);
  GameGrouping g;
  if (visitorDivision == 0 || homeDivision == 0) return g;
  g.divisional = visitorDivision == homeDivision;
  const int visitorConference = ConferenceOfDivision(visitorDivision);
  g.conference = g.divisional || (visitorConference != 0 && visitorConference == ConferenceOfDivision(homeDivision));
  if (!g.conference && t.SlotTeams[kVisitor].TeamKind == TeamType::College) {
    const std::string& a = tables.DivisionNames[visitorDivision];
    const std::string& b = tables.DivisionNames[homeDivision];
    g.conference = a.substr(0, 7) == b.substr(0, 7);
  }
  return g;
}

// ---- Season lines ----

void MergeGameLine(StatLineRecord& s, const StatLineRecord& g) {
  if (g.Games != 0) AddTo(s.Games, 1LL);

  KeepLonger(s.RushLong, g.RushLong);
  KeepLonger(s.ReceivingLong, g.ReceivingLong);
  KeepLonger(s.PassLong, g.PassLong);
  KeepLonger(s.InterceptionLong, g.InterceptionLong);
  KeepLonger(s.PuntReturnLong, g.PuntReturnLong);
  KeepLonger(s.KickReturnLong, g.KickReturnLong);
  KeepLonger(s.FieldGoalLong, g.FieldGoalLong);
  KeepLonger(s.PuntLong, g.PuntLong);

  if (s.ForcedFumbles > 30) s.ForcedFumbles = 0;
  // Every figure below is a sum, and adding nothing leaves a figure as it is: the line of a
  // player who dressed but did nothing (a fifth of the players) is not added up.
  if (g == StatLineRecord{}) return;

  AddBelow240(s.Receptions, g.Receptions);
  AddBelow240(s.PuntReturns, g.PuntReturns);
  AddBelow240(s.KickReturns, g.KickReturns);
  AddBelow240(s.Punts, g.Punts);
  AddBelow240(s.Tackles, g.Tackles);

  AddTo(s.ForcedFumbles, static_cast<long long>(g.ForcedFumbles));

  // The sums by the groups of figures that lie together in the line: most players' lines
  // hold a group or two (a lineman's tackles, a receiver's catches), and a group of nothing
  // is passed over whole.
  using L = StatLineRecord;
  if (AnyBytesSet<offsetof(L, Fumbles), offsetof(L, Targets)>(g)) {
    AddGame(s.Fumbles, g.Fumbles);
    AddGame(s.FumblesRecovered, g.FumblesRecovered);
    AddGame(s.FumbleTouchdowns, g.FumbleTouchdowns);
    AddGame(s.RushAttempts, g.RushAttempts);
    AddGame(s.RushYards, g.RushYards);
    AddGame(s.Rushes10Plus, g.Rushes10Plus);
    AddGame(s.RushFirstDowns, g.RushFirstDowns);
    AddGame(s.RushTouchdowns, g.RushTouchdowns);
  }
  if (AnyBytesSet<offsetof(L, Targets), offsetof(L, PassAttempts)>(g)) {
    AddGame(s.ReceivingYards, g.ReceivingYards);
    AddGame(s.ReceivingTouchdowns, g.ReceivingTouchdowns);
    AddGame(s.ReceivingFirstDowns, g.ReceivingFirstDowns);
    AddGame(s.Receptions25Plus, g.Receptions25Plus);
    AddGame(s.Targets, g.Targets);
    AddGame(s.RunAfterCatchYards, g.RunAfterCatchYards);
    AddGame(s.Drops, g.Drops);
  }
  if (AnyBytesSet<offsetof(L, PassAttempts), offsetof(L, Tackles)>(g)) {
    AddGame(s.PassAttempts, g.PassAttempts);
    AddGame(s.PassCompletions, g.PassCompletions);
    AddGame(s.PassYards, g.PassYards);
    AddGame(s.InterceptionsThrown, g.InterceptionsThrown);
    AddGame(s.PassTouchdowns, g.PassTouchdowns);
    AddGame(s.TimesSacked, g.TimesSacked);
    AddGame(s.BadPasses, g.BadPasses);
    AddGame(s.Passes25Plus, g.Passes25Plus);
  }
  if (AnyBytesSet<offsetof(L, Tackles), offsetof(L, KickReturns)>(g)) {
    AddGame(s.Interceptions, g.Interceptions);
    AddGame(s.InterceptionYards, g.InterceptionYards);
    AddGame(s.InterceptionTouchdowns, g.InterceptionTouchdowns);
    AddGame(s.Sacks, g.Sacks);
    AddGame(s.SackYards, g.SackYards);
    AddGame(s.Safeties, g.Safeties);
    AddGame(s.Stuffs, g.Stuffs);
    AddGame(s.StuffYards, g.StuffYards);
    AddGame(s.Deflections, g.Deflections);
    AddGame(s.Hurries, g.Hurries);
  }
  if (AnyBytesSet<offsetof(L, KickReturns), offsetof(L, ExtraPointAttempts)>(g)) {
    AddGame(s.FairCatches, g.FairCatches);
    AddGame(s.PuntReturnYards, g.PuntReturnYards);
    AddGame(s.PuntReturnTouchdowns, g.PuntReturnTouchdowns);
    AddGame(s.KickReturnTouchdowns, g.KickReturnTouchdowns);
    AddGame(s.KickReturnYards, g.KickReturnYards);
  }
  if (AnyBytesSet<offsetof(L, ExtraPointAttempts), offsetof(L, Punts)>(g)) {
    AddGame(s.ExtraPointAttempts, g.ExtraPointAttempts);
    AddGame(s.ExtraPointsMade, g.ExtraPointsMade);
    AddGame(s.FieldGoalAttempts, g.FieldGoalAttempts);
    AddGame(s.FieldGoalsMade, g.FieldGoalsMade);
    AddGame(s.FieldGoalsMade40Plus, g.FieldGoalsMade40Plus);
    AddGame(s.FieldGoalsMade50Plus, g.FieldGoalsMade50Plus);
    AddGame(s.FieldGoalAttempts40Plus, g.FieldGoalAttempts40Plus);
    AddGame(s.FieldGoalAttempts50Plus, g.FieldGoalAttempts50Plus);
  }
  if (AnyBytesSet<offsetof(L, Punts), offsetof(L, InjuryGamesOut)>(g)) {
    AddGame(s.PuntYards, g.PuntYards);
    AddGame(s.PuntTouchbacks, g.PuntTouchbacks);
    AddGame(s.PuntsBlocked, g.PuntsBlocked);
    AddGame(s.PuntReturnsAllowed, g.PuntReturnsAllowed);
    AddGame(s.PuntReturnYardsAllowed, g.PuntReturnYardsAllowed);
    AddGame(s.PuntsInside20, g.PuntsInside20);
    AddGame(s.TwoPointConversions, g.TwoPointConversions);
  }
  // Injury games, the season year and the spare fields are not game figures.
}

void MergeSeasonLines(Game& state, const LeagueTables& tables) {
  // A playoff bracket that keeps no season totals leaves the season lines alone.
  if (state.switches.PlayoffGame && tables.PlayoffBracket.KeepSeasonStats != 1) return;
  SlotState& t = state.teamSlots;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const int count = std::min<int>(t.PlayerCounts[slot], kMaxPlayers);
    for (int p = 1; p <= count; ++p) {
      if (t.Players(slot, p).TeamNumber != t.SlotTeamNumbers[slot]) continue;
      MergeGameLine(t.PlayerStats(StatKind::Season, slot, p), t.PlayerStats(StatKind::Game, slot, p));
    }
  }
}

// ---- Standings ----

void CountStandings(Game& state, const GameGrouping& grouping) {
  SlotState& t = state.teamSlots;
  const Situation& s = state.situation;
  TeamRecord& visitor = t.SlotTeams[kVisitor];
  TeamRecord& home = t.SlotTeams[kHome];
  TeamMiscRecord& visitorMisc = t.TeamMiscs[kVisitor];
  TeamMiscRecord& homeMisc = t.TeamMiscs[kHome];
  const bool network = state.switches.HostSlot > 0;
  auto one = [](auto& field) { AddTo(field, 1LL); };

  if (s.ScoreBySlot[kHome] == s.ScoreBySlot[kVisitor]) {
    one(visitor.Ties);
    one(home.Ties);
    one(homeMisc.HomeTies);
    if (grouping.divisional) {
      one(visitorMisc.DivisionTies);
      one(homeMisc.DivisionTies);
    }
    if (grouping.conference) {
      one(visitorMisc.ConferenceTies);
      one(homeMisc.ConferenceTies);
    }
    if (network) {
      one(visitorMisc.InternetTies);
      one(homeMisc.InternetTies);
    }
    return;
  }

  const bool homeWon = s.ScoreBySlot[kHome] > s.ScoreBySlot[kVisitor];
  TeamRecord& winner = homeWon ? home : visitor;
  TeamRecord& loser = homeWon ? visitor : home;
  TeamMiscRecord& winnerMisc = homeWon ? homeMisc : visitorMisc;
  TeamMiscRecord& loserMisc = homeWon ? visitorMisc : homeMisc;
  one(winner.Wins);
  one(loser.Losses);
  // Only the home team keeps a record by venue.
  one(homeWon ? homeMisc.HomeWins : homeMisc.HomeLosses);
  if (grouping.divisional) {
    one(winnerMisc.DivisionWins);
    one(loserMisc.DivisionLosses);
  }
  if (grouping.conference) {
    one(winnerMisc.ConferenceWins);
    one(loserMisc.ConferenceLosses);
  }
  if (network) {
    one(winnerMisc.InternetWins);
    one(loserMisc.InternetLosses);
  }
}

// ---- Season totals ----

void AddSeasonTotals(Game& state) {
  SlotState& t = state.teamSlots;
  const GameStats& g = state.stats;
  const Situation& s = state.situation;
  for (int own = 1; own <= kSlots; ++own) {
    const int opp = 3 - own;
    TeamRecord& r = t.SlotTeams[own];
    auto both = [&](Integer& ownField, Integer& oppField, const PerSlot<int>& counter) {
      AddTo(ownField, static_cast<long long>(counter[own]));
      AddTo(oppField, static_cast<long long>(counter[opp]));
    };
    both(r.ThirdDownConversions, r.OppThirdDownConversions, g.ThirdDownConversionsBySlot);
    both(r.ThirdDownAttempts, r.OppThirdDownAttempts, g.ThirdDownAttemptsBySlot);
    both(r.SackYardsLost, r.OppSackYardsLost, g.SackYardsLostBySlot);
    both(r.Penalties, r.OppPenalties, g.PenaltiesBySlot);
    both(r.PenaltyYards, r.OppPenaltyYards, g.PenaltyYardsBySlot);
    both(r.PointsFor, r.PointsAgainst, s.ScoreBySlot);
    both(r.Fumbles, r.OppFumbles, g.FumblesBySlot);
    both(r.RushAttempts, r.OppRushAttempts, g.RushAttemptsBySlot);
    both(r.RushYards, r.OppRushYards, g.RushYardsBySlot);
    both(r.RushTouchdowns, r.OppRushTouchdowns, g.RushingTouchdownsBySlot);
    both(r.PassAttempts, r.OppPassAttempts, g.PassAttemptsBySlot);
    both(r.PassCompletions, r.OppPassCompletions, g.PassCompletionsBySlot);
    both(r.PassYards, r.OppPassYards, g.PassYardsBySlot);
    both(r.TimesSacked, r.OppTimesSacked, g.TimesSackedBySlot);
    both(r.InterceptionsThrown, r.OppInterceptionsThrown, g.InterceptionsThrownBySlot);
    both(r.PassTouchdowns, r.OppPassTouchdowns, g.TouchdownPassesBySlot);
    both(r.Safeties, r.OppSafeties, g.SafetiesBySlot);
    both(r.Turnovers, r.OppTurnovers, g.TurnoversBySlot);
    both(r.FirstDowns, r.OppFirstDowns, g.FirstDownsBySlot);
    both(r.PuntReturns, r.OppPuntReturns, g.PuntReturnsBySlot);
    both(r.PuntReturnYards, r.OppPuntReturnYards, g.PuntReturnYardsBySlot);
    both(r.KickReturns, r.OppKickReturns, g.KickReturnsBySlot);
    both(r.KickReturnYards, r.OppKickReturnYards, g.KickReturnYardsBySlot);
    both(r.ExtraPointAttempts, r.OppExtraPointAttempts, g.ExtraPointAttemptsBySlot);
    both(r.ExtraPointsMade, r.OppExtraPointsMade, g.ExtraPointsMadeBySlot);
    both(r.FieldGoalAttempts, r.OppFieldGoalAttempts, g.FieldGoalAttemptsBySlot);
    both(r.FieldGoalsMade, r.OppFieldGoalsMade, g.FieldGoalsMadeBySlot);
    both(r.Punts, r.OppPunts, g.PuntsBySlot);
    both(r.PuntYards, r.OppPuntYards, g.PuntYardsBySlot);

    TeamMiscRecord& m = t.TeamMiscs[own];
    const TeamMiscRecord& o = t.TeamMiscs[opp];
    for (int period = 1; period <= 6; ++period) {
      const int points = s.ScoreByQuarter(own, period);
      const int against = s.ScoreByQuarter(opp, period);
      AddTo(m.PointsByPeriod(period, StatKind::Season), static_cast<long long>(points));
      m.PointsByPeriod(period, StatKind::Game) = static_cast<Integer>(std::clamp(points, -32768, 32767));
      AddTo(m.OppPointsByPeriod(period, StatKind::Season), static_cast<long long>(against));
      m.OppPointsByPeriod(period, StatKind::Game) = static_cast<Integer>(std::clamp(against, -32768, 32767));
    }
    m.FourthDownAttempts[StatKind::Game] =
        static_cast<Integer>(std::clamp(g.FourthDownAttemptsBySlot[own], -32768, 32767));
    m.FourthDownConversions[StatKind::Game] =
        static_cast<Integer>(std::clamp(g.FourthDownConversionsBySlot[own], -32768, 32767));
    AddTo(m.FourthDownAttempts[StatKind::Season], static_cast<long long>(g.FourthDownAttemptsBySlot[own]));
    AddTo(m.FourthDownConversions[StatKind::Season], static_cast<long long>(g.FourthDownConversionsBySlot[own]));
    AddTo(m.OppFourthDownAttempts[StatKind::Season], static_cast<long long>(g.FourthDownAttemptsBySlot[opp]));
    AddTo(m.OppFourthDownConversions[StatKind::Season], static_cast<long long>(g.FourthDownConversionsBySlot[opp]));

    AddTo(m.ChallengesMade[StatKind::Season], static_cast<long long>(m.ChallengesMade[StatKind::Game]));
    AddTo(m.ChallengesWon[StatKind::Season], static_cast<long long>(m.ChallengesWon[StatKind::Game]));

    AddTo(m.RushFirstDowns[StatKind::Season], static_cast<long long>(m.RushFirstDowns[StatKind::Game]));
    AddTo(m.PassFirstDowns[StatKind::Season], static_cast<long long>(m.PassFirstDowns[StatKind::Game]));
    AddTo(m.PenaltyFirstDowns[StatKind::Season], static_cast<long long>(m.PenaltyFirstDowns[StatKind::Game]));
    AddTo(m.OppRushFirstDowns[StatKind::Season], static_cast<long long>(o.RushFirstDowns[StatKind::Game]));
    AddTo(m.OppPassFirstDowns[StatKind::Season], static_cast<long long>(o.PassFirstDowns[StatKind::Game]));
    AddTo(m.OppPenaltyFirstDowns[StatKind::Season], static_cast<long long>(o.PenaltyFirstDowns[StatKind::Game]));
    m.OppRushFirstDowns[StatKind::Game] = o.RushFirstDowns[StatKind::Game];
    m.OppPassFirstDowns[StatKind::Game] = o.PassFirstDowns[StatKind::Game];
    m.OppPenaltyFirstDowns[StatKind::Game] = o.PenaltyFirstDowns[StatKind::Game];

    AddTo(m.PossessionSeconds[StatKind::Season], m.PossessionSeconds[StatKind::Game]);
    AddTo(m.OppPossessionSeconds[StatKind::Season], o.PossessionSeconds[StatKind::Game]);
  }
}

// ---- The end of the game ----

namespace {

// Where the end of a league game writes the league's files. The end itself writes them;
// the files made ahead on a copy of the game do only what the copy must show of them.
struct LeagueGameEndSteps {
  std::function<void(Game&)> recordBook;      // the record book, which caps the lines it reads
  std::function<void(Game&)> scores;          // the game-score records of both teams
  std::function<void(Game&, int slot)> team;  // the team of a slot, readied and saved
};

// The game over, and its player of the game chosen.
void CloseGame(Game& g) {
  g.switches.GameOver = true;
  if (g.switches.ScheduleIndex < 1) g.switches.ScheduleIndex = 1;
  ChoosePlayerOfGame(g);
}

// The end's changes to a league game, in its order: the season lines, the record book, the
// standings, the scores, the season totals and both teams. FinishGame runs it on the game
// and PrepareEndFilesAhead on a copy, so the files made ahead are the end's own.
void EndLeagueGame(Game& g, const LeagueTables& league, const LeagueGameEndSteps& steps) {
  MergeSeasonLines(g, league);
  steps.recordBook(g);
  CountStandings(g, GroupingOfGame(g, league));
  steps.scores(g);
  AddSeasonTotals(g);
  for (int slot = 1; slot <= kSlots; ++slot) steps.team(g, slot);
}

}  // namespace

std::string FinishGameResult::Summary() const {
  std::string text = "Game " + std::to_string(gameNumber);
  if (!processed) return text + ": already processed";
  if (failures.empty()) return text + ": saved";
  text += ": NOT ALL SAVED";
  for (const std::string& f : failures) text += "; " + f;
  return text;
}

FinishGameResult FinishGame(ProgramState& state, std::string_view dateText) {
  GameSwitches& sw = state.switches;
  SlotState& t = state.teamSlots;
  Situation& sit = state.situation;
  FinishGameResult result;
  StepRunner steps(result);
  const std::string today = dateText.empty() ? TodayText() : std::string(dateText);

  // 1. The network host tells the client; the game-over window sizes itself by HostSlot.
  sw.InternetGamePlayed = sw.InternetHost;
  if (sw.InternetHost) steps.Run("Network", [&] { SendGameDone(state, state.playReports); });
  state.lastPlay.ChallengeSituation = Review::None;

  // 2. Once per game, even when a step below fails.
  if (sw.GameDoneProcessed) return result;
  sw.GameDoneProcessed = true;
  result.processed = true;
  state.stats.FinishGameFailures.clear();

  const int visitorPoints = sit.ScoreBySlot[kVisitor];
  const int homePoints = sit.ScoreBySlot[kHome];
  const bool league = IsLeagueGame(sw.GameType);

  // The game goes into the league's files as one unit: every file is staged, and written
  // only when every step has succeeded; otherwise no file is changed.
  LeagueTablesBefore tablesBefore(state.league);
  std::optional<FileTransaction> saving;
  saving.emplace();
  bool saveFailed = false;
  auto fileStep = [&](const auto& what, auto&& step) {
    if (!steps.Run(what, step)) saveFailed = true;
  };

  // The game's number, taken once: the schedule entry below names it, and it must not see
  // its own entry as a number already given.
  int gameNumber = 1;
  // The league folder is looked at once for the numbering and the saves of both teams.
  FolderCheck leagueFolder;
  fileStep("Game scores", [&] { gameNumber = NextGameNumber(state, leagueFolder); });

  // A score the league's files cannot hold is not booked at all: SCORES and the bracket
  // keep a byte for it.
  for (const int points : {visitorPoints, homePoints})
    if (points < 0 || points > 255)
      fileStep("Game scores", [&] {
        throw FileError("a score of " + std::to_string(points) + " points does not fit " +
                        state.LeagueFile("SCORES").string() + " (0 to 255)");
      });

  // 3. The playoff bracket: scores, winner, and the winner into his next game.
  if (sw.PlayoffGame) {
    fileStep("Playoff bracket", [&] {
      LoadPlayoffs(state);
      PlayoffsRecord& bracket = state.league.PlayoffBracket;
      const int g = sw.PlayoffGameNumber;
      // A game the bracket does not hold is reported, not entered as won by nobody.
      if (g < 1 || g > kPlayoffGames || bracket.HomeTeams[g] == 0 || bracket.VisitorTeams[g] == 0)
        throw std::runtime_error("the bracket holds no game " + std::to_string(g) + " between two teams");
      EnterPlayoffResult(bracket, g, visitorPoints, homePoints);
      SavePlayoffs(state);
    });
  }

  // 4. The schedule entry: played, score, leaders, box number.
  if (ScheduleEntryInHand(state)) {
    const int entry = sw.ScheduleGameIndex;
    fileStep("Schedule", [&] {
      if (entry > static_cast<int>(state.league.Schedule.size()))
        throw FileError("there is no schedule entry " + std::to_string(entry));
      tablesBefore.KeepScheduleGame(state, entry);
      ScheduleGameRecord& game = state.league.Schedule[entry];
      // Only a game that writes its box file names one.
      EnterScheduleResult(state, game, visitorPoints, homePoints, league ? gameNumber : 0);
      SaveScheduleGame(state, entry, tablesBefore.scheduleGame, tablesBefore.inFileOrder);
    });
  }

  // 5. The field and scoreboard once more.
  if (!state.GameWritesTicker()) {
    steps.Run("Game display", [&] {
      state.display->DrawDefenseFormation(state);
      state.display->DrawOffenseFormation(state);
      state.display->UpdateGameDisplay(state);
    });
  }

  // 6.
  steps.Run("Game display", [&] { state.display->ClearCallList(); });
  // 7.
  CloseGame(state);

  // 8.
  result.gameNumber = gameNumber;
  const int n = result.gameNumber;

  // 9. A league game goes into the season.
  bool scoresWritten = false;
  if (league) {
    // 9.1 to 9.8; each team is saved once per game: the save heals one game of every injury.
    TeamSaveFiles teamFiles(leagueFolder);
    EndLeagueGame(state, state.league,
                  {.recordBook =
                       [&](Game&) {
                         UpdateRecordBook(state, state.league, today, &tablesBefore.records);
                         fileStep("Big games", [&] { SaveBigGames(state, state, today); });
                         fileStep("Record book", [&] { SaveRecords(state); });
                       },
                   .scores =
                       [&](Game&) {
                         scoresWritten = steps.Run("Game scores", [&] { SaveGameScores(state, state, n); });
                         if (!scoresWritten) saveFailed = true;
                       },
                   .team =
                       [&](Game&, int slot) {
                         fileStep([&] { return TeamLabel(state, slot); },
                                  [&] { SaveTeam(state, state, slot, t.SlotTeamNumbers[slot], teamFiles); });
                       }});

    // 10. The box file, named by the game number its records carry.
    if (scoresWritten) {
      state.box.GameFileName = BoxFileName(n);
      result.boxWritten = steps.Run([&] { return "Box score " + state.box.GameFileName; }, [&] {
        // The number was free under every spelling of its name: the folder was listed for it.
        SaveBoxScore(state, state, state.setup.LeagueFolder / state.box.GameFileName, today);
      });
      if (!result.boxWritten) saveFailed = true;
    }
  }

  // A commit that fails past its journal's point of no return has saved the game: the next
  // program that writes to the league puts it in place.
  bool unfinished = false;
  if (!saveFailed)
    saveFailed = !steps.Run("Saving the game", [&] {
      try {
        saving->Commit();
      } catch (const CommitUnfinished&) {
        unfinished = true;
        throw;
      }
    });
  saving.reset();
  if (saveFailed && !unfinished) {
    result.boxWritten = false;
    result.savedNothing = true;
    state.box.GameFileName.clear();
    tablesBefore.Restore(state.league);
  }

  // What could not be saved is told before the game-over window, and kept for the
  // report of an unattended run.
  if (!result.failures.empty()) {
    std::string text = result.savedNothing ? "The results of this game could not be saved; the league is as it was "
                                             "before the game:"
                       : unfinished ? "The results of this game could not be put in place; they are kept and are put "
                                      "in place when the league is next opened to write to it:"
                                    : "The results of this game could not all be saved:";
    for (const std::string& f : result.failures) text += "\n" + f;
    state.messages->MessageBox(text, "Unable to save game results!", MessageIcon::Exclamation);
  }

  // 11. The game-over window works on the game lines still loaded.
  t.ReportStatKind = StatKind::Game;
  steps.Run("Game display", [&] {
    state.display->ShowCallList(false);
    if (!sw.ComputerOnlyGame) state.display->ShowGameOverWindow(state);
    state.display->ShowCallList(true);
  });
  state.stats.FinishGameFailures = result.failures;
  state.stats.FinishedGameNumber = league && scoresWritten && !result.savedNothing ? n : 0;

  // 12. The teams are released; the next game loads its own.
  if (!state.run.KeepTeamsAtEnd) ReleaseTeams(t);
  return result;
}

void PrepareEndFilesAhead(const League& league, Game& game, Game& scratch, std::string_view dateText) {
  game.box.Prepared.reset();
  const GameSwitches& sw = game.switches;
  if (!IsLeagueGame(sw.GameType) || sw.PlayoffGame || sw.InternetHost || sw.HostSlot > 0 || sw.GameDoneProcessed ||
      !ScheduleEntryInHand(game))
    return;
  const std::string today = dateText.empty() ? TodayText() : std::string(dateText);
  scratch = game;
  // FinishGame's changes to the game before it writes the box file, in its order: its
  // switches, the player of the game, then the league game's end it shares with FinishGame.
  // Its steps that only read the game (the schedule entry, the record book's comparisons,
  // the big games) or only write the league's files have no part here.
  Game& g = scratch;
  GameSwitches& w = g.switches;
  w.InternetGamePlayed = w.InternetHost;
  g.lastPlay.ChallengeSituation = Review::None;
  w.GameDoneProcessed = true;
  g.stats.FinishGameFailures.clear();
  CloseGame(g);
  PerSlot<std::optional<Bytes>> rosters;
  EndLeagueGame(g, league.league,
                {.recordBook = [](Game& copy) { CapBookLines(copy); },
                 // The score records give the box file its week; the game's number is not in it.
                 .scores = [&league](Game& copy) { copy.stats.GameResult = GameScoreOf(copy, league.league, kHome, 0); },
                 .team =
                     [&rosters](Game& copy, int slot) {
                       ReadyTeamForSave(copy, slot, copy.teamSlots.SlotTeamNumbers[slot]);
                       rosters[slot] = RosterBytes(copy, slot);
                     }});
  auto made = std::make_shared<PreparedEndFiles>(MakeBoxScore(league, g, today));
  made->rosters = std::move(rosters);
  for (int slot = 1; slot <= kSlots; ++slot) made->rosterTeams[slot] = g.teamSlots.SlotTeamNumbers[slot];
  game.box.Prepared = std::move(made);
}

}  // namespace tolvane
