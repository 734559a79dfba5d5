#include "core/season/unattended_play.hpp"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <exception>
#include <optional>
#include <tuple>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/game/game_start.hpp"
#include "core/game/play_flags.hpp"
#include "core/game/playbox.hpp"
#include "core/game/weather.hpp"
#include "core/results/end_of_game.hpp"
#include "core/season/game_pool.hpp"
#include "core/season/league_teams.hpp"

namespace tolvane {

namespace {

bool ValidEntry(const League& state, int entry) {
  return entry >= 1 && entry <= state.league.Schedule.size();
}

std::string GameName(const League& state, int entry) {
  if (!ValidEntry(state, entry)) return "The game";
  const ScheduleGameRecord& game = state.league.Schedule[entry];
  return "Week " + std::to_string(game.Week) + ", " + CityName(state, game.VisitorTeam) + " @ " +
         CityName(state, game.HomeTeam);
}

// Saves the schedule; a failure is told the user. False when it could not be saved.
bool SaveScheduleTelling(League& state) {
  try {
    SaveSchedule(state);
    return true;
  } catch (const std::exception& e) {
    state.messages->MessageBox(std::string("The schedule could not be saved:\n") + e.what(), kAutoplayTitle,
                               MessageIcon::Exclamation);
    return false;
  }
}

// Whether two texts are the same: the lengths first, the letters only when both have some.
// Kept in line in the comparison of a game, which does it for eight texts.
[[gnu::always_inline]] inline bool SameText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size()) == 0);
}

// Whether two games of the schedule are the same, as the record's own comparison tells.
// The chain asks it of the whole schedule at every game it starts (1,536 games in the
// largest league), where the record's comparison costs a call for every text, most of them
// empty; here the small fields go first and each text is compared in line.
bool SameGame(const ScheduleGameRecord& a, const ScheduleGameRecord& b) {
  // Every member of the record is a field of its table, and each is compared below.
  static_assert(std::tuple_size_v<decltype(RecordLayout<ScheduleGameRecord>::fields)> == 15,
                "a field added to the schedule's record is compared here too");
  return a.Status == b.Status && a.Week == b.Week && a.HomeTeam == b.HomeTeam && a.HomeCoach == b.HomeCoach &&
         a.VisitorTeam == b.VisitorTeam && a.VisitorCoach == b.VisitorCoach && a.FormatVersion == b.FormatVersion &&
         a.BoxNumber == b.BoxNumber && SameText(a.Score, b.Score) &&
         SameText(a.RushingLeaderLine, b.RushingLeaderLine) && SameText(a.ReceivingLeaderLine, b.ReceivingLeaderLine) &&
         SameText(a.PassingLeaderLine, b.PassingLeaderLine) && SameText(a.SpareLine, b.SpareLine) &&
         SameText(a.StarLine, b.StarLine) && SameText(a.SpareText, b.SpareText);
}

bool SameSchedule(const List1<ScheduleGameRecord>& a, const List1<ScheduleGameRecord>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameGame);
}

}  // namespace

void StartQuickGame(ProgramState& state, SlotsLoaded loaded) {
  GameSwitches& w = state.switches;
  w.ComputerOnlyGame = true;
  w.NoDisplayMode = true;
  w.ScheduleGame = true;
  state.flow.GamePbpSpeed = 0;
  state.situation.CoachTypes[1] = CoachKind::Computer;
  state.situation.CoachTypes[2] = CoachKind::Computer;
  InitAutoplayGame(state, loaded);
}

void QuickAutoLoadAndPlay(ProgramState& state, SlotsLoaded loaded) {
  StartQuickGame(state, loaded);
  SetPlaybox(state);
  state.switches.GameStarted = true;
}

// ---- Games side by side ----

// A place where one job plays its games: a program state of its own, with a copy of the
// league as the batch found it, silent ports, and the installed play routines. The ends of
// its games are applied elsewhere; what its games told the user is held for that.
struct AutoplayChain::SideBySide {
  // The seats and the games are made by the jobs that first use them, each on its own
  // thread.
  explicit SideBySide(int jobs)
      : pool(jobs),
        seats(static_cast<std::size_t>(jobs)),
        seatBatch(static_cast<std::size_t>(jobs), 0),
        scratch(static_cast<std::size_t>(jobs)) {}
  GamePool pool;
  std::vector<std::unique_ptr<ProgramState>> seats;
  // The league as the batch found it, which the seats copy (with more than one job).
  League snapshot;
  // The batches counted, and the one each seat was last brought up to (each touched only
  // by its own job's thread while a batch runs).
  unsigned batch = 0;
  std::vector<unsigned> seatBatch;
  // Where each job makes ahead what the end of a game it played can make without the league.
  std::vector<std::unique_ptr<Game>> scratch;
  // The games of the batch between their start and their end, kept from batch to batch.
  std::vector<std::unique_ptr<Game>> games;
  // What the seats' games read of the rosters of the league folder, kept for them all.
  std::shared_ptr<RosterSample> rosterSample;
  fs::path rosterFolder;
  // The seeds of the batch's games, drawn in schedule order (but the first's, drawn at
  // "Play"), for the jobs that set the games up.
  std::vector<GameSeed> seeds;
  struct Played {
    RunTallies tallies;
    std::vector<SilentMessages::Shown> told;
    std::string failure;  // why the game could not be set up or played; empty when it was
  };
  std::vector<Played> played;
};

namespace {

// Makes ahead what the end of the game just played in `seat` can make without the league
// (PlayRoutines::PrepareGameEnd). What cannot be made is left to the end, which makes it
// again and tells what fails there.
void PrepareEnd(ProgramState& seat, Game& scratch) {
  if (!seat.switches.GameOver) return;
  try {
    if (PlayRoutines* routines = seat.GameRoutines()) routines->PrepareGameEnd(seat, scratch);
  } catch (const std::exception&) {
    seat.box.Prepared.reset();
  }
}

void AddTallies(RunTallies& to, const RunTallies& from) {
  for (int d = 1; d <= 5; ++d) {
    to.CalledDepthPlays[d] += from.CalledDepthPlays[d];
    to.CalledDepthYards[d] += from.CalledDepthYards[d];
    to.CalledDepthAttempts[d] += from.CalledDepthAttempts[d];
    to.CalledDepthCompletions[d] += from.CalledDepthCompletions[d];
    to.CalledDepthInterceptions[d] += from.CalledDepthInterceptions[d];
    to.ThrownDepthPlays[d] += from.ThrownDepthPlays[d];
    to.ThrownDepthYards[d] += from.ThrownDepthYards[d];
    to.ThrownDepthAttempts[d] += from.ThrownDepthAttempts[d];
    to.ThrownDepthCompletions[d] += from.ThrownDepthCompletions[d];
    to.ThrownDepthInterceptions[d] += from.ThrownDepthInterceptions[d];
  }
  to.ChallengeablePlayCount += from.ChallengeablePlayCount;
}

}  // namespace

// ---- The window ----

AutoplayChain::AutoplayChain(ProgramState& state) : state_(state) { jobs_ = AllCoresJobs(); }

AutoplayChain::~AutoplayChain() = default;

void AutoplayChain::SetJobs(int jobs) {
  freeCoresOnly_ = jobs <= 0;
  jobs = jobs <= 0 ? AllCoresJobs() : jobs;
  if (jobs == jobs_) return;
  jobs_ = jobs;
  sideBySide_.reset();
}

void AutoplayChain::KeepSavedSchedule() {
  const List1<ScheduleGameRecord>& schedule = state_.league.Schedule;
  savedScheduleCount_ = state_.league.ScheduleCount;
  savedScheduleStamp_ = state_.league.Schedule.lastChange();
  if (savedSchedule_.size() != schedule.size()) {
    savedSchedule_ = schedule;
    return;
  }
  // The copy outlives its use, so only the entries that differ are copied again.
  for (int g = 1; g <= schedule.size(); ++g)
    if (!SameGame(savedSchedule_[g], schedule[g])) savedSchedule_[g] = schedule[g];
}

bool AutoplayChain::ScheduleUnchanged() const {
  // The copy was the schedule at savedScheduleStamp_, and since then it has taken only
  // games of the schedule; a game of the schedule not reached since is the copy's still.
  const StampedList1<ScheduleGameRecord>& schedule = state_.league.Schedule;
  if (savedSchedule_.size() != schedule.size()) return false;
  if (schedule.lastChange() == savedScheduleStamp_) return true;
  if (schedule.wholeChangedSince(savedScheduleStamp_)) return SameSchedule(savedSchedule_, schedule);
  bool same = true;
  schedule.forItemsChangedSince(savedScheduleStamp_,
                                [&](int g) { same = same && SameGame(savedSchedule_[g], schedule[g]); });
  return same;
}

void AutoplayChain::KeepGameEntry(int entry) {
  // The copy was the schedule when the game started. A game's end that writes its result
  // in place changes only its own entry; one that saves the schedule whole may also set
  // other entries right (the games of a team that is gone erased, old formats brought up
  // to date). After an erasure the schedule is out of file order and the copy is taken
  // whole; a format brought up to date, which nothing sets back, the next game's
  // comparison finds.
  const List1<ScheduleGameRecord>& schedule = state_.league.Schedule;
  if (savedSchedule_.size() != schedule.size() || !ScheduleInFileOrder(state_)) {
    KeepSavedSchedule();
  } else {
    savedSchedule_[entry] = schedule[entry];
    savedScheduleCount_ = state_.league.ScheduleCount;
  }
  savedScheduleValid_ = true;
}

void AutoplayChain::Activate() {
  savedScheduleValid_ = false;
  GameSwitches& w = state_.switches;
  w.PlayoffGame = false;
  startedByTimer_ = false;
  w.AutoplayContinue = false;
  try {
    LoadSchedule(state_);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The schedule could not be read:\n") + e.what(), kAutoplayTitle,
                                MessageIcon::Exclamation);
  }
  week_ = FirstWeekToPlay(state_);
}

void AutoplayChain::ClickStatus(int entry) { ToggleGameMark(state_, entry); }

void AutoplayChain::ClickCoach(int entry, GameSide side) { ToggleAutoplayCoach(state_, entry, side); }

void AutoplayChain::SelectWeek() { MarkGames(state_, WeekGames(state_, week_)); }

void AutoplayChain::UnselectWeek() { UnmarkGames(state_, WeekGames(state_, week_)); }

void AutoplayChain::SelectAll() { MarkGames(state_, AllScheduleGames(state_)); }

void AutoplayChain::UnselectAll() { UnmarkGames(state_, AllScheduleGames(state_)); }

void AutoplayChain::NextWeek() { week_ = NextScheduleWeek(week_); }

void AutoplayChain::PreviousWeek() { week_ = PreviousScheduleWeek(week_); }

void AutoplayChain::SetTicker(bool on) { state_.rules.TickerRule = on; }

bool AutoplayChain::TickerOn() const { return state_.rules.TickerRule; }

AutoplayStep AutoplayChain::Stop(int entry, const std::string& why) {
  savedScheduleValid_ = false;
  GameSwitches& w = state_.switches;
  w.AutoplayContinue = false;
  w.GameInProgress = false;
  w.GameStarted = false;
  w.ScheduleGame = false;
  w.ComputerOnlyGame = false;
  w.NoDisplayMode = false;
  if (!why.empty()) state_.messages->MessageBox(why, kAutoplayTitle, MessageIcon::Exclamation);
  return {AutoplayOutcome::Stopped, entry};
}

AutoplayStep AutoplayChain::Play() {
  // 1. Every game of the chain is a new game; "Play" ends a pause.
  state_.NewGame();
  paused_ = false;
  stoppedByObserver_ = false;
  GameSwitches& w = state_.switches;
  SlotState& t = state_.teamSlots;
  Situation& s = state_.situation;
  w.GameInProgress = true;

  // 2. The marks and coach letters are kept; no game starts whose result could not be.
  // The game before in the chain has just saved the schedule; unchanged, it stands.
  const bool scheduleStands = startedByTimer_ && savedScheduleValid_ &&
                              savedScheduleCount_ == state_.league.ScheduleCount && ScheduleUnchanged();
  savedScheduleValid_ = false;
  if (!scheduleStands) {
    if (!SaveScheduleTelling(state_)) return Stop(0, "");
    KeepSavedSchedule();
  } else {
    savedScheduleStamp_ = state_.league.Schedule.lastChange();
  }

  // 4.
  if (!startedByTimer_ && NextMarkedGame(state_) == 0) {
    state_.messages->MessageBox(kNoGamesMarkedText, kNoGamesMarkedText, MessageIcon::None);
    w.GameInProgress = false;
    return {AutoplayOutcome::NoGamesMarked, 0};
  }

  // 5.
  w.AutoplayContinue = true;
  w.ScheduleGame = false;

  // 6-7. The marked game with the lowest index.
  const int entry = NextMarkedGame(state_);
  if (entry == 0) {
    w.AutoplayContinue = false;
    state_.messages->MessageBox(kAllGamesPlayedText, kAllGamesPlayedText, MessageIcon::None);
    w.GameInProgress = false;
    w.GameStarted = false;
    return {AutoplayOutcome::AllPlayed, 0};
  }
  // A damaged or hostile entry is not played: its result could not be booked.
  if (const std::string fault = ScheduleGameFault(state_, entry); !fault.empty()) {
    w.GameInProgress = false;
    return Stop(entry, fault + "; no further game is started.");
  }
  w.ScheduleGameIndex = entry;
  const ScheduleGameRecord game = state_.league.Schedule[entry];

  // 8. The visitor is always slot 1, the home team slot 2.
  w.ScheduleGame = true;
  t.SlotTeamNumbers[1] = game.VisitorTeam;
  t.SlotTeamNumbers[2] = game.HomeTeam;
  w.AutoplayContinue = false;

  // 9-11. The stored letters stay as they are; two computer coaches at the instant speed
  // play without display.
  s.CoachTypes[1] = CoachKindAnyCase(game.VisitorCoach);
  s.CoachTypes[2] = CoachKindAnyCase(game.HomeCoach);
  if (BothComputer(s) && state_.setup.ComputerGameSpeed == GameSpeed::Instant)
    w.ComputerOnlyGame = true;

  // 12. A game with display starts now, before its teams are loaded, and measures its
  // league environment once they are; games without display start once, at their kickoff,
  // and are played together with the games beside them.
  w.GameType = GameKind::League;
  w.RefreshNews = false;
  if (w.ComputerOnlyGame) return PlayBatch(BatchFrom(entry));
  InitializeGame(state_);

  // 13.
  try {
    LoadGameTeams(state_, state_);
  } catch (const std::exception& e) {
    return Stop(entry, GameName(state_, entry) + " could not be played:\n" + e.what());
  }
  SetLeagueEnvironment(state_, state_);

  // 14-16. A game with display: the home team's stadium gives the weather, the narration
  // runs at the preferred speed, and the chain stops while the game's windows take over.
  const int park = t.SlotTeams[2].ParkNumber;
  state_.weather.ParkNumber = park <= 0 ? 1 : park;
  try {
    SetWeather(state_, state_);
  } catch (const std::exception& e) {
    // Without the stadium table the game is played in the weather it has.
    RecordStartupProblem(state_, state_.ProgramFile("FBPARKS"),
                         std::string(e.what()) + "; the game is played in the weather it has");
  }
  state_.flow.GamePbpSpeed = state_.setup.PbpSpeed;
  try {
    LoadRecords(state_);
  } catch (const std::exception& e) {
    // The record book is read again at the kickoff.
    RecordStartupProblem(state_, state_.LeagueFile("RECORDS"), std::string(e.what()) + "; read again at the kickoff");
  }
  return {AutoplayOutcome::HandedOver, entry};
}

std::vector<int> AutoplayChain::BatchFrom(int first) const {
  std::vector<int> entries{first};
  // A league that writes the ticker writes it during the plays: one game at a time.
  if (state_.rules.TickerRule) return entries;
  const List1<ScheduleGameRecord>& schedule = state_.league.Schedule;
  const int week = schedule[first].Week;
  std::vector<bool> playing(kMaxTeams + 1, false);
  auto mark = [&](const ScheduleGameRecord& g) {
    playing[static_cast<std::size_t>(g.VisitorTeam)] = playing[static_cast<std::size_t>(g.HomeTeam)] = true;
  };
  mark(schedule[first]);
  for (int g = first + 1; g <= schedule.size(); ++g) {
    const ScheduleGameRecord& game = schedule[g];
    if (game.Status != ScheduleStatus::Next) continue;
    if (game.Week != week || !ScheduleGameFault(state_, g).empty()) break;
    if (CoachKindAnyCase(game.VisitorCoach) != CoachKind::Computer ||
        CoachKindAnyCase(game.HomeCoach) != CoachKind::Computer)
      break;
    if (playing[static_cast<std::size_t>(game.VisitorTeam)] || playing[static_cast<std::size_t>(game.HomeTeam)]) break;
    mark(game);
    entries.push_back(g);
  }
  return entries;
}

void AutoplayChain::PrepareQuickGame(Game& game, int entry, const ScheduleGameRecord& record) {
  GameSwitches& w = game.switches;
  // A game played without windows is this machine's alone, on a linked host too.
  w.InternetHost = false;
  w.GameInProgress = true;
  w.ScheduleGameIndex = entry;
  w.ScheduleGame = true;
  game.teamSlots.SlotTeamNumbers[1] = record.VisitorTeam;
  game.teamSlots.SlotTeamNumbers[2] = record.HomeTeam;
  game.situation.CoachTypes[1] = CoachKindAnyCase(record.VisitorCoach);
  game.situation.CoachTypes[2] = CoachKindAnyCase(record.HomeCoach);
  w.ComputerOnlyGame = true;
  w.GameType = GameKind::League;
  w.RefreshNews = false;
}

void AutoplayChain::LoadQuickGame(ProgramState& seat) {
  LoadGameTeams(seat, seat);
  // 17. A game without display: the chain asks for the next game when this one is done.
  seat.switches.AutoplayContinue = true;
  // The slots were made new with the game and only LoadGameTeams has written them since.
  StartQuickGame(seat, SlotsLoaded::IntoNewGame);
  seat.run.FinishElsewhere = true;
}

AutoplayStep AutoplayChain::PlayBatch(const std::vector<int>& entries) {
  const int count = static_cast<int>(entries.size());
  // The games of the batch are local ones; a linked host's mark waits for the next game.
  struct LinkKept {
    Game& game;
    bool linkedHost = game.switches.InternetHost;
    ~LinkKept() { game.switches.InternetHost = linkedHost; }
  } linkKept{state_};
  // Routines that keep something of their own play one game at a time; the games and their
  // order are the same either way.
  const PlayRoutines* routines = state_.GameRoutines();
  const int jobs = routines != nullptr && routines->PlaysSideBySide() ? jobs_ : 1;
  if (!sideBySide_ || sideBySide_->pool.jobs() != jobs) sideBySide_ = std::make_unique<SideBySide>(jobs);
  SideBySide& side = *sideBySide_;
  // On all cores, the batch plays on those free now: with more, this thread, which applies
  // the ends, and the threads of the games would wait for cores the other programs hold.
  const int batchJobs = freeCoresOnly_ && jobs > 1 ? FreeCoresJobs(jobs) : jobs;
  side.pool.Limit(batchJobs);
  // The games are kept between their steps in games of the batch, which the jobs make as
  // they first need them.
  if (static_cast<int>(side.games.size()) < count) side.games.resize(static_cast<std::size_t>(count));
  side.played.assign(static_cast<std::size_t>(count), {});
  Game& held = state_;

  // Each game gets its generator here, in schedule order: the next draw of the league's; the
  // first game's was drawn when "Play" made it. The rest of each game is set up by the job
  // that loads it, in a game made new, as this thread would have made it.
  const bool writesTicker = state_.GameWritesTicker();
  const Random firstRng = state_.rng;
  const Random firstNarrationRng = state_.narrationRng;
  side.seeds.resize(static_cast<std::size_t>(count));
  for (int i = 1; i < count; ++i) side.seeds[static_cast<std::size_t>(i)] = DrawGameSeed(state_.leagueRng);
  // The record book as the league keeps it, which the ends of the games bring up to date.
  // A book that cannot be read is told by each game, which reads it again at its start.
  try {
    LoadRecords(state_);
  } catch (const FileError&) {
  }

  // Each job works in a state of its own, on a copy of the league as the batch found it.
  // The copy is taken here once, while nothing writes the league, and each job brings its
  // state up to it when it first takes a game of the batch: a job that takes none (its
  // thread not given a core while the others play the batch) costs nothing and holds no
  // one up.
  std::vector<std::unique_ptr<ProgramState>>& seats = side.seats;
  if (batchJobs > 1) {
    side.snapshot = static_cast<const League&>(state_);
    side.snapshot.rosterSample.reset();
    side.snapshot.recordBookReading.reset();
  }
  ++side.batch;
  if (!side.rosterSample || side.rosterFolder.native() != state_.setup.LeagueFolder.native()) {
    side.rosterFolder = state_.setup.LeagueFolder;
    side.rosterSample = NewRosterSample(side.rosterFolder);
  }
  PlayRoutines* const playRoutines = state_.playRoutines;
  auto readySeat = [&](int job) {
    if (side.seatBatch[static_cast<std::size_t>(job)] == side.batch) return;
    side.seatBatch[static_cast<std::size_t>(job)] = side.batch;
    std::unique_ptr<ProgramState>& made = seats[static_cast<std::size_t>(job)];
    if (!made) made = std::make_unique<ProgramState>();
    ProgramState& seat = *made;
    // What a seat keeps of the record book it read stays its own from batch to batch; what
    // the games read of the rosters is kept for all the seats.
    std::shared_ptr<RecordBookReading> recordBookReading = std::move(seat.recordBookReading);
    // One job alone copies the league itself: nothing writes it before its games are loaded.
    static_cast<League&>(seat) = batchJobs > 1 ? side.snapshot : static_cast<const League&>(state_);
    seat.rosterSample = side.rosterSample;
    seat.recordBookReading = std::move(recordBookReading);
    seat.messages = &seat.silentMessages;
    seat.leagueHold = nullptr;
    seat.playRoutines = playRoutines;
  };

  // Takes game i through `step` in the state of `job`: what the step tells and counts is
  // kept with the game, and what it throws is the game's failure. The game is brought into
  // the state from where it is kept, or for its first step set up there anew.
  auto inSeat = [&](int i, int job, const auto& step, bool setUp = false) {
    const std::size_t at = static_cast<std::size_t>(i);
    SideBySide::Played& played = side.played[at];
    readySeat(job);
    ProgramState& seat = *seats[static_cast<std::size_t>(job)];
    Game& game = seat;
    if (!setUp) {
      game = std::move(*side.games[at]);
    } else {
      // The teams are loaded next, before anything reads the slots.
      RenewGameForLoad(game);
      if (i == 0) {
        game.rng = firstRng;
        game.narrationRng = firstNarrationRng;
      } else {
        SeedGameGenerators(side.seeds[at], game);
      }
      PrepareQuickGame(game, entries[at], seat.league.Schedule[entries[at]]);
    }
    seat.tallies = RunTallies{};
    seat.silentMessages.shown.clear();
    try {
      step(seat);
    } catch (const std::exception& e) {
      played.failure = e.what();
    }
    AddTallies(played.tallies, seat.tallies);
    for (SilentMessages::Shown& told : seat.silentMessages.shown) played.told.push_back(std::move(told));
    if (!side.games[at]) side.games[at] = std::make_unique<Game>();
    *side.games[at] = std::move(game);
  };

  // The loads, side by side: each reads the league's files as this thread sees them, and
  // the league as the batch found it, while nothing writes either.
  FileTransaction* const open = FileTransaction::Active();
  side.pool.Run(count, [&](int i, int job) {
    inSeat(
        i, job,
        [open](ProgramState& seat) {
          const ReadingThrough reading(open);
          LoadQuickGame(seat);
        },
        true);
  });

  // The plays, side by side, which read no file; and here, alongside them, the end of each
  // game as soon as it and the games before it are played, in schedule order: this thread
  // alone writes the league and its files.
  const std::unique_ptr<std::atomic<bool>[]> playedOut(new std::atomic<bool>[static_cast<std::size_t>(count)]());
  // With several jobs, each of the pool's threads makes ahead what the end of its game can
  // make without the league, leaving this thread less to do at each end; a game this thread
  // plays itself, it would only make twice.
  const bool prepareEnds = batchJobs > 1 && !writesTicker;
  auto play = [&](int i, int job) {
    if (side.played[static_cast<std::size_t>(i)].failure.empty()) {
      inSeat(i, job, [&, writesTicker, job](ProgramState& seat) {
        std::optional<FilesShut> shut;
        if (!writesTicker) shut.emplace();
        SetPlaybox(seat);
        if (prepareEnds && job != 0) {
          std::unique_ptr<Game>& scratch = side.scratch[static_cast<std::size_t>(job)];
          if (!scratch) scratch = std::make_unique<Game>();
          PrepareEnd(seat, *scratch);
        }
      });
    }
    playedOut[static_cast<std::size_t>(i)].store(true, std::memory_order_release);
  };

  std::vector<std::string> failed;
  AutoplayStep last{AutoplayOutcome::GamePlayed, entries.front()};
  bool stopped = false;
  int next = 0;  // the next game whose end is to be applied
  auto finishNext = [&] {
    if (stopped || next >= count || !playedOut[static_cast<std::size_t>(next)].load(std::memory_order_acquire))
      return false;
    const int i = next++;
    const int entry = entries[static_cast<std::size_t>(i)];
    SideBySide::Played& played = side.played[static_cast<std::size_t>(i)];
    held = std::move(*side.games[static_cast<std::size_t>(i)]);
    for (const SilentMessages::Shown& told : played.told) state_.messages->MessageBox(told.text, told.title, told.icon);
    if (!played.failure.empty()) {
      failed.push_back("Schedule game " + std::to_string(entry) + " (" + GameName(state_, entry) +
                       ") could not be played:\n" + played.failure);
      if (last.outcome != AutoplayOutcome::Stopped) last = {AutoplayOutcome::Stopped, entry};
      return true;
    }
    AddTallies(state_.tallies, played.tallies);
    const AutoplayStep step = FinishQuickGame(entry);
    if (step.outcome != AutoplayOutcome::GamePlayed) {
      // Results that could not be saved stop the chain; no further end is applied on them.
      if (last.outcome != AutoplayOutcome::Stopped) last = step;
      stopped = true;
      return true;
    }
    if (last.outcome != AutoplayOutcome::Stopped) last = step;
    if (observer_ && !observer_(step)) {
      stoppedByObserver_ = true;
      stopped = true;
      last = {AutoplayOutcome::Stopped, entry};
    }
    return true;
  };
  if (writesTicker) {
    // The ticker is written during the plays, into the league's files: the games are
    // played here, where the files are open, each followed by its end.
    for (int i = 0; i < count; ++i) {
      play(i, 0);
      while (finishNext()) {
      }
    }
  } else {
    side.pool.RunAlongside(count, play, finishNext);
  }
  // Each end left its teams to the next game moved in over them; the last game's are
  // released here, as an end releases them.
  ReleaseTeams(state_.teamSlots);

  if (stoppedByObserver_) return last;
  if (!failed.empty()) {
    std::string text;
    for (const std::string& f : failed) text += (text.empty() ? "" : "\n") + f;
    return Stop(last.entry, text + "\nNo further game is started.");
  }
  if (last.outcome == AutoplayOutcome::Stopped) savedScheduleValid_ = false;
  return last;
}

AutoplayStep AutoplayChain::FinishQuickGame(int entry) {
  GameSwitches& w = state_.switches;
  state_.run.FinishElsewhere = false;
  state_.run.KeepTeamsAtEnd = true;
  try {
    SetPlaybox(state_);
    w.GameStarted = true;
  } catch (const std::exception& e) {
    return Stop(entry, GameName(state_, entry) + " could not be played:\n" + e.what());
  }
  // The window follows the chain to the week of the game just played.
  if (ValidEntry(state_, entry)) week_ = state_.league.Schedule[entry].Week;
  // Results that could not be saved have been told; the next game is not started on them.
  if (!state_.stats.FinishGameFailures.empty()) return Stop(entry, "");
  // A game that never reached its end would be started again at every tick.
  if (!w.GameOver || !ValidEntry(state_, entry) || state_.league.Schedule[entry].Status != ScheduleStatus::Played)
    return Stop(entry, GameName(state_, entry) + " did not finish; no further game is started.");
  KeepGameEntry(entry);
  return {AutoplayOutcome::GamePlayed, entry};
}

AutoplayStep AutoplayChain::Tick() {
  GameSwitches& w = state_.switches;
  if (!w.AutoplayContinue) return {};
  w.AutoplayContinue = false;
  if (paused_) return {};
  startedByTimer_ = true;
  return Play();
}

void AutoplayChain::Pause() {
  GameSwitches& w = state_.switches;
  w.ScheduleGame = false;
  w.ComputerOnlyGame = false;
  w.NoDisplayMode = false;
  w.AutoplayContinue = false;
  paused_ = true;
  w.GameInProgress = false;
  w.SavingHaltedGame = false;
  w.ScenarioGame = false;
  w.PlayoffGame = false;
  w.GameStarted = false;
  SaveScheduleTelling(state_);
}

void AutoplayChain::Cancel() {
  GameSwitches& w = state_.switches;
  w.NoDisplayMode = false;
  w.RefreshNews = true;
  w.GameInProgress = false;
  w.AutoplayContinue = false;
  UnselectAll();
  SaveScheduleTelling(state_);
}

bool BeginHandedOverGame(Game& state, const SetupState& setup) {
  GameSwitches& w = state.switches;
  w.NoDisplayMode = false;
  w.ComputerOnlyGame = false;
  const PerSlot<CoachKind>& coach = state.situation.CoachTypes;
  return coach[1] == CoachKind::Human || coach[2] == CoachKind::Human ||
         (coach[1] == CoachKind::Computer && coach[2] == CoachKind::Computer &&
          setup.ComputerGameSpeed == GameSpeed::Regular);
}

bool AutoplaySaves::Save(bool always) {
  try {
    if (always) batch_.Save();
    else if (!batch_.Checkpoint()) return true;
    unsaved_ = 0;
    return true;
  } catch (const FileError& e) {
    // Past the journal's point of no return the games are kept: the next program that
    // writes to the league puts them in place.
    const bool kept = dynamic_cast<const CommitUnfinished*>(&e) != nullptr;
    const std::string text =
        "The results of the last " + std::to_string(unsaved_) +
        (kept ? " games could not be put in place; they are kept and are put in place when the league is next "
                "opened to write to it:\n"
              : " games could not be saved; the league is as it was before them:\n") +
        e.what();
    unsaved_ = 0;
    state_.stats.FinishGameFailures.push_back(e.what());
    state_.messages->MessageBox(text, "Unable to save game results!", MessageIcon::Exclamation);
    return false;
  }
}

AutoplayStep RunAutoplayChain(AutoplayChain& chain, ProgramState& state,
                              const std::function<void(const AutoplayStep&)>& afterGame) {
  AutoplaySaves saves(state);
  // A save that fails loses the games it held, and ends the chain.
  auto save = [&](bool always, AutoplayStep& step) {
    if (saves.Save(always)) return true;
    step.outcome = AutoplayOutcome::Stopped;
    if (afterGame) afterGame(step);
    return false;
  };
  // Every game played is told as its end is applied, and the save comes due between games.
  chain.SetGameObserver([&](const AutoplayStep& played) {
    saves.GamePlayed();
    if (afterGame) afterGame(played);
    AutoplayStep step = played;
    return save(false, step);
  });
  struct Unobserve {
    AutoplayChain& chain;
    ~Unobserve() { chain.SetGameObserver({}); }
  } unobserve{chain};
  AutoplayStep step = chain.Play();
  // Every batch played leaves fewer marked games, so the schedule bounds the chain.
  const int bound = state.league.Schedule.size() + 1;
  for (int ticks = 0; step.outcome == AutoplayOutcome::GamePlayed; ++ticks) {
    if (ticks >= bound) break;
    step = chain.Tick();
  }
  // A save that failed has been told and has ended the chain.
  if (chain.StoppedByObserver()) return step;
  if (afterGame && (step.outcome == AutoplayOutcome::HandedOver || step.outcome == AutoplayOutcome::Stopped))
    afterGame(step);
  if (!save(true, step)) return step;
  return step;
}

}  // namespace tolvane
