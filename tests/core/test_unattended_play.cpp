// Unattended play of scheduled games: a game between two computer coaches played to its
// end without a window, and the autoplay chain over a sample league with stand-in plays
// and the real end of game: marking, the order of the games, the two messages, pause,
// cancel, and the hand-over of games that need a window.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/data/season_files.hpp"
#include "core/data/text.hpp"
#include "core/game/engine_routines.hpp"
#include "core/results/end_of_game.hpp"
#include "core/season/autoplay_display.hpp"
#include "core/season/computer_game.hpp"
#include "core/season/unattended_play.hpp"
#include "support/game_doubles.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

// Stand-in plays that remember whether any of them ran as a shown game.
class WatchingRoutines : public test::StandInRoutines {
 public:
  void RunPlay(ProgramState& state) override {
    if (Shown(state)) ++shownPlays;
    StandInRoutines::RunPlay(state);
  }
  int shownPlays = 0;
};

TEST(QuickGameTest, PlaysTheWholeGameWithoutDisplay) {
  test::TempFolder dir;
  auto state = test::TwoTeamState();
  WatchingRoutines routines;
  state->setup.ProgramFolder = dir.path();
  state->setup.LeagueFolder = dir.path();
  state->setup.ComputerGameSpeed = GameSpeed::Instant;
  state->playRoutines = &routines;
  state->situation.CoachTypes[1] = CoachKind::Human;  // the schedule's letters do not matter here
  ScheduleGameRecord entry;
  entry.Week = 7;
  state->league.Schedule.push_back(entry);
  state->league.ScheduleCount = 1;
  state->switches.ScheduleGameIndex = 1;

  QuickAutoLoadAndPlay(*state);

  EXPECT_TRUE(state->switches.GameOver);
  EXPECT_EQ(routines.finishCalls, 1);
  EXPECT_GT(routines.plays, 50);
  EXPECT_EQ(routines.shownPlays, 0);
  EXPECT_TRUE(state->switches.NoDisplayMode);
  EXPECT_TRUE(state->switches.ScheduleGame);
  EXPECT_TRUE(state->switches.GameStarted);
  EXPECT_EQ(state->situation.CoachTypes[1], CoachKind::Computer);
  EXPECT_TRUE(routines.savedFiles.empty());
}

// ---- The chain ----

// Stand-in plays ending each game with the real end of game, which marks the schedule
// entry played and saves the league; they remember the entries in the order played.
class ChainRoutines : public WatchingRoutines {
 public:
  void FinishGame(ProgramState& state) override {
    ++finishCalls;
    const FinishGameResult r = tolvane::FinishGame(state, "09-12-2004");
    if (r.processed) played.push_back(state.switches.ScheduleGameIndex);
  }
  std::vector<int> played;
};

// Plays that never let the end of game mark the entry.
class NeverFinishing : public test::StandInRoutines {};

struct AutoplayChainTest : ::testing::Test {
  test::SampleLeague league{4, 3};  // one division of four: 12 games in weeks 1..6
  ProgramState& s = *league.state;
  ChainRoutines routines;
  AutoplayChain chain{s};

  AutoplayChainTest() {
    s.playRoutines = &routines;
    s.setup.ComputerGameSpeed = GameSpeed::Instant;
    s.leagueRng.SetFixedSeed(true);
    chain.Activate();
  }
  const std::vector<SilentMessages::Shown>& Shown() const { return s.silentMessages.shown; }
  ScheduleGameRecord& Game(int entry) { return s.league.Schedule[entry]; }
  // The first entry of a week.
  int EntryOfWeek(int week) {
    for (int g = 1; g <= s.league.Schedule.size(); ++g)
      if (Game(g).Week == week) return g;
    ADD_FAILURE() << "no game in week " << week;
    return 0;
  }
  // The schedule as saved.
  List1<ScheduleGameRecord> SavedSchedule() {
    League fresh;
    fresh.setup.LeagueFolder = s.setup.LeagueFolder;
    fresh.league.TeamCities = s.league.TeamCities;
    LoadSchedule(fresh);
    return fresh.league.Schedule;
  }
  int Count(const List1<ScheduleGameRecord>& schedule, const char* status) {
    int n = 0;
    for (const ScheduleGameRecord& g : schedule) n += g.Status == ParseScheduleStatus(status);
    return n;
  }
};

TEST_F(AutoplayChainTest, ActivationShowsTheEarliestWeekStillToPlay) {
  ASSERT_EQ(s.league.Schedule.size(), 12);
  EXPECT_EQ(chain.Week(), 1);
  EXPECT_FALSE(chain.StartedByTimer());

  for (ScheduleGameRecord& g : s.league.Schedule)
    if (g.Week <= 2) g.Status = ScheduleStatus::Played;
  SaveSchedule(s);
  s.switches.PlayoffGame = true;
  s.switches.AutoplayContinue = true;
  s.rules.TickerRule = true;
  chain.Activate();
  EXPECT_EQ(chain.Week(), 3);
  EXPECT_FALSE(s.switches.PlayoffGame);
  EXPECT_FALSE(s.switches.AutoplayContinue);
  EXPECT_TRUE(chain.TickerOn());

  // Every game played: the last week. No game at all: week 1.
  for (ScheduleGameRecord& g : s.league.Schedule) g.Status = ScheduleStatus::Played;
  SaveSchedule(s);
  chain.Activate();
  EXPECT_EQ(chain.Week(), 6);
  s.league.Schedule.clear();
  s.league.ScheduleCount = 0;
  SaveSchedule(s);
  chain.Activate();
  EXPECT_EQ(chain.Week(), 1);
}

TEST_F(AutoplayChainTest, TheWindowsMarkingCommands) {
  const int a = EntryOfWeek(2);
  const int played = EntryOfWeek(3);
  Game(played).Status = ScheduleStatus::Played;

  chain.ClickStatus(a);
  EXPECT_EQ(Game(a).Status, ScheduleStatus::Next);
  chain.ClickCoach(a, GameSide::Home);
  EXPECT_EQ(Game(a).HomeCoach, CoachKind::Human);
  chain.ClickStatus(a);
  EXPECT_EQ(Game(a).Status, ScheduleStatus::Unplayed);
  chain.ClickStatus(played);
  EXPECT_EQ(Game(played).Status, ScheduleStatus::Played);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "This game has already been played!");
  EXPECT_EQ(Shown()[0].title, "Game Played");
  chain.ClickCoach(played, GameSide::Visitor);
  EXPECT_EQ(Game(played).VisitorCoach, CoachKind::Computer);

  // The week commands work on the week shown, the others on the whole schedule.
  chain.NextWeek();
  chain.NextWeek();
  ASSERT_EQ(chain.Week(), 3);
  chain.SelectWeek();
  EXPECT_EQ(Count(s.league.Schedule, "N"), 1);  // week 3's other game
  chain.SelectAll();
  EXPECT_EQ(Count(s.league.Schedule, "N"), 11);
  EXPECT_EQ(Game(played).Status, ScheduleStatus::Played);
  chain.UnselectWeek();
  EXPECT_EQ(Count(s.league.Schedule, "N"), 10);
  chain.UnselectAll();
  EXPECT_EQ(Count(s.league.Schedule, "N"), 0);

  for (int step = 0; step < 60; ++step) chain.NextWeek();
  EXPECT_EQ(chain.Week(), 50);
  for (int step = 0; step < 60; ++step) chain.PreviousWeek();
  EXPECT_EQ(chain.Week(), 1);

  // The ticker switch holds for this window's games; the rules file is not written.
  const auto rulesBefore = ReadWholeFile(s.LeagueFile("RULES"));
  chain.SetTicker(true);
  EXPECT_TRUE(s.rules.TickerRule);
  chain.SetTicker(false);
  EXPECT_FALSE(s.rules.TickerRule);
  EXPECT_FALSE(chain.TickerOn());
  EXPECT_EQ(ReadWholeFile(s.LeagueFile("RULES")), rulesBefore);
}

TEST_F(AutoplayChainTest, MarkedGamesArePlayedLowestIndexFirst) {
  // Play with nothing marked, right after opening.
  EXPECT_EQ(chain.Play().outcome, AutoplayOutcome::NoGamesMarked);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "No games are marked to play");
  EXPECT_EQ(Shown()[0].title, "No games are marked to play");
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_FALSE(s.switches.AutoplayContinue);

  // Weeks 5 and 3 marked, the later week first; the chain goes by the index.
  const int week5 = EntryOfWeek(5);
  const int week3 = EntryOfWeek(3);
  ASSERT_LT(week3, week5);
  chain.ClickStatus(week5);
  chain.ClickStatus(week3);
  s.silentMessages.shown.clear();

  AutoplayStep step = chain.Play();
  EXPECT_EQ(step.outcome, AutoplayOutcome::GamePlayed);
  EXPECT_EQ(step.entry, week3);
  EXPECT_TRUE(s.switches.AutoplayContinue);  // the next tick starts the next game
  EXPECT_EQ(chain.Week(), 3);  // the window follows the chain
  step = chain.Tick();
  EXPECT_EQ(step.entry, week5);
  EXPECT_TRUE(chain.StartedByTimer());
  EXPECT_EQ(chain.Week(), 5);
  step = chain.Tick();
  EXPECT_EQ(step.outcome, AutoplayOutcome::AllPlayed);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text, "All requested games have been played.");
  EXPECT_EQ(Shown()[0].title, "All requested games have been played.");
  EXPECT_FALSE(s.switches.AutoplayContinue);
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_EQ(chain.Tick().outcome, AutoplayOutcome::Nothing);

  EXPECT_EQ(routines.played, (std::vector<int>{week3, week5}));
  EXPECT_EQ(routines.shownPlays, 0);
  const auto saved = SavedSchedule();
  EXPECT_EQ(Count(saved, "P"), 2);
  EXPECT_EQ(Count(saved, "N"), 0);
  for (int entry : {week3, week5}) {
    EXPECT_EQ(Game(entry).Status, ScheduleStatus::Played);
    EXPECT_FALSE(Game(entry).Score.empty());
    EXPECT_GT(Game(entry).BoxNumber, 0);
  }

  // Once the timer has started games, Play with nothing marked ends the chain with the
  // second message instead of the first.
  s.silentMessages.shown.clear();
  EXPECT_EQ(chain.Play().outcome, AutoplayOutcome::AllPlayed);
  EXPECT_EQ(Shown().back().text, "All requested games have been played.");
  chain.Activate();
  EXPECT_EQ(chain.Play().outcome, AutoplayOutcome::NoGamesMarked);
}

// The league plays through the engine's routines, computer games at the instant speed, its
// generator seeded.
void PlayThroughTheEngine(ProgramState& s, EngineRoutines& routines, std::uint64_t seed) {
  s.playRoutines = &routines;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  s.leagueRng.Seed(seed);
  s.leagueRng.SetFixedSeed(true);
}

// A game of the chain starts once, at its kickoff: it plays exactly like the same league
// game started on its own in a program that played nothing before, given only the
// generator's place.
TEST(ChainedGameTest, PlaysLikeTheSameGameStartedAloneFromTheGeneratorsPlace) {
  test::SampleLeague chained(4, 3);
  ProgramState& c = *chained.state;
  EngineRoutines chainRoutines;
  PlayThroughTheEngine(c, chainRoutines, 23);
  AutoplayChain chain{c};
  chain.Activate();
  chain.ClickStatus(1);
  const ScheduleGameRecord game = c.league.Schedule[1];
  const Random where = c.leagueRng;
  const AutoplayStep step = chain.Play();
  ASSERT_EQ(step.outcome, AutoplayOutcome::GamePlayed);
  ASSERT_EQ(step.entry, 1);
  ASSERT_TRUE(c.stats.StepFailures.empty());
  std::vector<std::string> summary;
  for (int line = 1; line <= c.stats.ScoringLineCount; ++line) summary.push_back(c.stats.ScoringSummaryLines[line]);

  test::SampleLeague fresh(4, 3);
  ProgramState& f = *fresh.state;
  EngineRoutines aloneRoutines;
  f.playRoutines = &aloneRoutines;
  f.leagueRng = where;
  const ComputerGameOutcome alone = PlayComputerGame(f, {game.VisitorTeam, game.HomeTeam, true});
  ASSERT_TRUE(alone.Played) << alone.Refusal;
  EXPECT_TRUE(alone.StepFailures.empty());
  EXPECT_EQ(summary, alone.ScoringSummary);
  EXPECT_EQ(c.situation.ScoreBySlot[1], alone.VisitorPoints);
  EXPECT_EQ(c.situation.ScoreBySlot[2], alone.HomePoints);
  EXPECT_EQ(c.leagueRng.DrawCount() - where.DrawCount(), f.leagueRng.DrawCount() - where.DrawCount());
  // The weather is drawn once, for the month the home team has reached.
  EXPECT_EQ(c.weather.WeatherMonth, f.weather.WeatherMonth);
  EXPECT_EQ(c.weather.Temperature, f.weather.Temperature);
  EXPECT_EQ(c.weather.WindSpeed, f.weather.WindSpeed);
  EXPECT_EQ(c.weather.WeatherText, f.weather.WeatherText);
}

// The engine's routines with the end files of each game made ahead, the box file dated
// `aheadDate`; the games whose files were made ahead are counted.
class PreparingRoutines : public EngineRoutines {
 public:
  explicit PreparingRoutines(std::string aheadDate) : aheadDate_(std::move(aheadDate)) {}
  void FinishGame(ProgramState& state) override { tolvane::FinishGame(state, kEndDate); }
  void PrepareGameEnd(ProgramState& state, Game& scratch) override {
    PrepareEndFilesAhead(state, state, scratch, aheadDate_);
    if (state.box.Prepared) ++prepared;
  }
  static constexpr const char* kEndDate = "10-02-2005";
  std::atomic<int> prepared{0};

 private:
  std::string aheadDate_;
};

std::map<std::string, std::string> LeagueFiles(const ProgramState& s) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(s.setup.LeagueFolder)) {
    const std::string name = entry.path().filename().string();
    if (name == "LEAGUE.LCK") continue;
    const Bytes bytes = ReadWholeFile(entry.path());
    files[name] = std::string(bytes.begin(), bytes.end());
  }
  return files;
}

// The files the threads of the games make ahead (box files, rosters) are the ones the ends
// would make: a season played by several jobs leaves the same files as one played by one
// job, whose ends make them all. A box file made ahead for a day other than the end's is
// made again.
TEST(ChainedGameTest, FilesMadeAheadAreTheOnesTheEndsWouldMake) {
  auto season = [](int jobs, const std::string& aheadDate, int* prepared) {
    test::SampleLeague league(4, 3);
    ProgramState& s = *league.state;
    PreparingRoutines routines(aheadDate);
    PlayThroughTheEngine(s, routines, 31);
    AutoplayChain chain{s};
    chain.SetJobs(jobs);
    chain.Activate();
    chain.SelectAll();
    std::vector<std::string> failures;
    const AutoplayStep last = RunAutoplayChain(chain, s, [&](const AutoplayStep& step) {
      if (step.outcome != AutoplayOutcome::GamePlayed) failures.push_back("game " + std::to_string(step.entry));
      for (const std::string& f : s.stats.FinishGameFailures) failures.push_back(f);
    });
    EXPECT_EQ(last.outcome, AutoplayOutcome::AllPlayed);
    EXPECT_EQ(failures, std::vector<std::string>{});
    *prepared = routines.prepared;
    return LeagueFiles(s);
  };
  int none = 0;
  const std::map<std::string, std::string> oneJob = season(1, PreparingRoutines::kEndDate, &none);
  EXPECT_EQ(none, 0);
  ASSERT_TRUE(oneJob.count("BOX1.BOX"));
  for (const std::string& aheadDate : {std::string(PreparingRoutines::kEndDate), std::string("01-01-1999")}) {
    SCOPED_TRACE(aheadDate);
    int prepared = 0;
    const std::map<std::string, std::string> twoJobs = season(2, aheadDate, &prepared);
    EXPECT_GT(prepared, 0);
    ASSERT_EQ(twoJobs.size(), oneJob.size());
    for (const auto& [name, bytes] : oneJob) EXPECT_TRUE(twoJobs.at(name) == bytes) << name;
  }
  // All cores, each week on as many of them as are free: the same files again.
  int anyPrepared = 0;
  const std::map<std::string, std::string> allCores = season(0, PreparingRoutines::kEndDate, &anyPrepared);
  EXPECT_TRUE(allCores == oneJob);
}

// A league that writes the ten-minute ticker writes it during the plays of its games, into
// the files the run saves: each game of the chain adds its entries, and no write is
// refused, however many games the chain may play at once.
TEST(ChainedGameTest, AChainOfTickerGamesWritesTheTicker) {
  test::SampleLeague league(4, 3);
  ProgramState& s = *league.state;
  EngineRoutines routines;
  PlayThroughTheEngine(s, routines, 29);
  s.rules.TickerRule = true;
  const fs::path ticker = s.LeagueFile("TICKER");
  const std::size_t before = FileLength(ticker);
  AutoplayChain chain{s};
  chain.SetJobs(4);
  chain.Activate();
  chain.SelectWeek();
  std::vector<std::string> failures;
  int played = 0;
  const AutoplayStep last = RunAutoplayChain(chain, s, [&](const AutoplayStep& step) {
    if (step.outcome == AutoplayOutcome::GamePlayed) ++played;
    for (const std::string& f : s.stats.StepFailures) failures.push_back(f);
  });
  EXPECT_EQ(last.outcome, AutoplayOutcome::AllPlayed);
  EXPECT_EQ(played, 2);
  EXPECT_EQ(failures, std::vector<std::string>{});
  EXPECT_GT(FileLength(ticker), before);
}

TEST_F(AutoplayChainTest, PauseBetweenGamesThenPlayGoesOn) {
  chain.SelectAll();
  ASSERT_EQ(chain.Play().outcome, AutoplayOutcome::GamePlayed);
  chain.Pause();
  EXPECT_TRUE(chain.Paused());
  EXPECT_FALSE(s.switches.AutoplayContinue);
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_EQ(chain.Tick().outcome, AutoplayOutcome::Nothing);
  // "Play" played the first week, its two games side by side.
  EXPECT_EQ(routines.played, (std::vector<int>{1, 2}));
  EXPECT_EQ(Count(SavedSchedule(), "N"), 10);  // the marks stay, saved

  // A request left over while paused starts nothing.
  s.switches.AutoplayContinue = true;
  EXPECT_EQ(chain.Tick().outcome, AutoplayOutcome::Nothing);
  EXPECT_FALSE(s.switches.AutoplayContinue);

  const AutoplayStep step = chain.Play();
  EXPECT_EQ(step.outcome, AutoplayOutcome::GamePlayed);
  EXPECT_EQ(step.entry, 4);  // the last game of the second week
  EXPECT_EQ(routines.played, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(chain.Paused());
  EXPECT_TRUE(Shown().empty());
}

TEST_F(AutoplayChainTest, CancelUnmarksEveryWeekAndSaves) {
  chain.SelectAll();
  for (int step = 0; step < 3; ++step) chain.NextWeek();  // week 4 shown
  chain.Cancel();
  EXPECT_EQ(Count(s.league.Schedule, "N"), 0);
  EXPECT_EQ(Count(SavedSchedule(), "N"), 0);
  EXPECT_EQ(Count(SavedSchedule(), "U"), 12);
  EXPECT_TRUE(s.switches.RefreshNews);
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_TRUE(routines.played.empty());
}

TEST_F(AutoplayChainTest, AHumanCoachStopsTheChainAndHandsOver) {
  const int first = 1, human = 2, after = 3;
  for (int g : {first, human, after}) chain.ClickStatus(g);
  Game(first).VisitorCoach = ParseCoachKind("c");  // letters count in either case, and are stored as they were
  Game(first).HomeCoach = ParseCoachKind("c");
  chain.ClickCoach(human, GameSide::Home);
  s.setup.PbpSpeed = 7;

  std::vector<AutoplayStep> steps;
  const AutoplayStep last = RunAutoplayChain(chain, s, [&](const AutoplayStep& st) { steps.push_back(st); });
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].outcome, AutoplayOutcome::GamePlayed);
  EXPECT_EQ(steps[0].entry, first);
  EXPECT_EQ(last.outcome, AutoplayOutcome::HandedOver);
  EXPECT_EQ(last.entry, human);
  EXPECT_EQ(routines.played, std::vector<int>{first});
  EXPECT_EQ(CoachKindLetter(Game(first).VisitorCoach), "c");
  EXPECT_EQ(Game(first).Status, ScheduleStatus::Played);

  // The game is set up for its windows, and nothing of it has been played.
  const GameSwitches& w = s.switches;
  EXPECT_FALSE(w.AutoplayContinue);
  EXPECT_TRUE(w.GameInProgress);
  EXPECT_FALSE(w.GameStarted);
  EXPECT_TRUE(w.ScheduleGame);
  EXPECT_FALSE(w.ComputerOnlyGame);
  EXPECT_EQ(w.ScheduleGameIndex, human);
  EXPECT_EQ(w.GameType, GameKind::League);
  EXPECT_EQ(s.situation.CoachTypes[1], CoachKind::Computer);
  EXPECT_EQ(s.situation.CoachTypes[2], CoachKind::Human);
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[1], Game(human).VisitorTeam);
  EXPECT_EQ(s.teamSlots.SlotTeamNumbers[2], Game(human).HomeTeam);
  EXPECT_EQ(s.teamSlots.SlotTeams[2].City, s.league.TeamCities[Game(human).HomeTeam]);
  EXPECT_GT(s.teamSlots.OffenseLineups(1, 6, 1), 0);  // line-ups filled
  EXPECT_EQ(s.flow.GamePbpSpeed, 7);
  EXPECT_EQ(s.flow.WeatherDrawn, 1);
  const int playsBefore = routines.plays;
  EXPECT_EQ(Game(human).Status, ScheduleStatus::Next);
  EXPECT_EQ(Game(after).Status, ScheduleStatus::Next);
  EXPECT_EQ(Count(SavedSchedule(), "N"), 2);  // kept for the next opening

  s.switches.NoDisplayMode = true;
  EXPECT_TRUE(BeginHandedOverGame(s, s.setup));
  EXPECT_FALSE(s.switches.NoDisplayMode);
  EXPECT_EQ(routines.plays, playsBefore);
}

TEST_F(AutoplayChainTest, ComputerCoachesAtRegularSpeedAreHandedOver) {
  s.setup.ComputerGameSpeed = GameSpeed::Regular;
  chain.ClickStatus(4);
  const AutoplayStep step = chain.Play();
  EXPECT_EQ(step.outcome, AutoplayOutcome::HandedOver);
  EXPECT_EQ(step.entry, 4);
  EXPECT_FALSE(s.switches.ComputerOnlyGame);
  EXPECT_EQ(routines.plays, 0);
  EXPECT_TRUE(BeginHandedOverGame(s, s.setup));

  // The instant speed plays it at once.
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  EXPECT_EQ(chain.Play().outcome, AutoplayOutcome::GamePlayed);
}

TEST_F(AutoplayChainTest, AGameThatDoesNotFinishStopsTheChain) {
  NeverFinishing never;
  s.playRoutines = &never;
  chain.SelectAll();
  const AutoplayStep step = RunAutoplayChain(chain, s);
  EXPECT_EQ(step.outcome, AutoplayOutcome::Stopped);
  EXPECT_EQ(step.entry, 1);
  EXPECT_EQ(never.finishCalls, 1);
  EXPECT_FALSE(s.switches.AutoplayContinue);
  EXPECT_FALSE(s.switches.GameInProgress);
  EXPECT_EQ(Game(1).Status, ScheduleStatus::Next);
  ASSERT_FALSE(Shown().empty());
  EXPECT_NE(Shown().back().text.find("did not finish"), std::string::npos);
  EXPECT_EQ(Shown().back().title, "Autoplay Schedule");
}

// A schedule entry or a team the league cannot book a result for is not played: the chain
// stops on it, says why, naming the file and the record, and no file but the schedule
// (which keeps the marks) changes. A team that cannot be loaded fails its game alone: the
// other game of its week, played beside it, is kept, and the chain stops after the week
// naming the schedule game that failed.
TEST(AutoplayRefusals, AGameThatCannotBeBookedIsNotPlayed) {
  enum class Damage { TeamAgainstItself, Week0, Week255, EmptyRoster };
  for (const Damage damage : {Damage::TeamAgainstItself, Damage::Week0, Damage::Week255, Damage::EmptyRoster}) {
    test::SampleLeague league{4, 3};
    ProgramState& s = *league.state;
    ChainRoutines routines;
    s.playRoutines = &routines;
    s.setup.ComputerGameSpeed = GameSpeed::Instant;
    AutoplayChain chain{s};
    chain.Activate();
    ScheduleGameRecord& entry = s.league.Schedule[1];
    const fs::path roster = s.setup.LeagueFolder / ("FB3." + std::to_string(entry.HomeTeam));
    std::string told;
    switch (damage) {
      case Damage::TeamAgainstItself:
        entry.VisitorTeam = entry.HomeTeam;
        told = "SKED game 1: team " + std::to_string(entry.HomeTeam) + " cannot play itself";
        break;
      case Damage::Week0:
      case Damage::Week255:
        entry.Week = damage == Damage::Week0 ? 0 : 255;
        told = "SKED game 1: week " + std::to_string(entry.Week) + " is not a week of the season (1 to 30)";
        break;
      case Damage::EmptyRoster:
        WriteWholeFile(roster, std::string_view());
        told = roster.string() + " holds no players";
        break;
    }
    std::map<std::string, Bytes> before;
    for (const auto& e : fs::directory_iterator(s.setup.LeagueFolder))
      if (e.is_regular_file() && e.path().filename() != "SKED")
        before[e.path().filename().string()] = ReadWholeFile(e.path());

    chain.SelectAll();
    const AutoplayStep step = RunAutoplayChain(chain, s);
    EXPECT_EQ(step.outcome, AutoplayOutcome::Stopped) << told;
    EXPECT_EQ(step.entry, 1) << told;
    ASSERT_FALSE(s.silentMessages.shown.empty()) << told;
    EXPECT_NE(s.silentMessages.shown.back().text.find(told), std::string::npos) << s.silentMessages.shown.back().text;
    if (damage == Damage::EmptyRoster) {
      ASSERT_EQ(s.league.Schedule[2].Week, s.league.Schedule[1].Week);
      EXPECT_EQ(routines.played, std::vector<int>{2});
      EXPECT_EQ(s.league.Schedule[1].Status, ScheduleStatus::Next);
      EXPECT_EQ(s.league.Schedule[2].Status, ScheduleStatus::Played);
      EXPECT_EQ(s.silentMessages.shown.back().text.rfind("Schedule game 1 (Week 1, ", 0), 0u)
          << s.silentMessages.shown.back().text;
      continue;
    }
    EXPECT_TRUE(routines.played.empty()) << told;
    EXPECT_EQ(routines.plays, 0) << told;
    std::map<std::string, Bytes> after;
    for (const auto& e : fs::directory_iterator(s.setup.LeagueFolder))
      if (e.is_regular_file() && e.path().filename() != "SKED")
        after[e.path().filename().string()] = ReadWholeFile(e.path());
    EXPECT_EQ(after, before) << told;
  }
}

TEST_F(AutoplayChainTest, NoGameStartsWhenTheMarksCannotBeSaved) {
  chain.SelectAll();
  s.setup.LeagueFolder = s.setup.LeagueFolder / "gone";
  const AutoplayStep step = chain.Play();
  EXPECT_EQ(step.outcome, AutoplayOutcome::Stopped);
  EXPECT_TRUE(routines.played.empty());
  EXPECT_EQ(routines.plays, 0);
  EXPECT_FALSE(s.switches.GameInProgress);
  ASSERT_EQ(Shown().size(), 1u);
  EXPECT_EQ(Shown()[0].text.rfind("The schedule could not be saved:", 0), 0u);
}

// A chained game saves the schedule again only when something changed it after the game
// before saved it; a change that cannot be saved stops the chain before the next game.
TEST(AutoplayChainSaves, AScheduleChangedBetweenChainedGamesIsSavedFirst) {
  struct Case {
    const char* what;
    std::function<void(AutoplayChain&, ProgramState&)> change;
    bool saved;
  };
  const std::vector<Case> cases = {
      {"nothing", [](AutoplayChain&, ProgramState&) {}, false},
      {"a mark from the window", [](AutoplayChain& c, ProgramState&) { c.ClickStatus(12); }, true},
      {"a coach letter", [](AutoplayChain& c, ProgramState&) { c.ClickCoach(11, GameSide::Home); }, true},
      {"an entry edited elsewhere",
       [](AutoplayChain&, ProgramState& st) { st.league.Schedule[10].VisitorCoach = CoachKind::Human; }, true},
      {"the count of entries", [](AutoplayChain&, ProgramState& st) { --st.league.ScheduleCount; }, true},
      // However the schedule is reached, a change is found, and only a change.
      {"an entry reached and left as it was",
       [](AutoplayChain&, ProgramState& st) { st.league.Schedule[10].VisitorCoach = st.league.Schedule[10].VisitorCoach; },
       false},
      {"a game the chain played, edited", [](AutoplayChain&, ProgramState& st) { st.league.Schedule[2].Score = "0-0"; },
       true},
      {"an entry edited while walking the schedule",
       [](AutoplayChain&, ProgramState& st) {
         int k = 0;
         for (ScheduleGameRecord& g : st.league.Schedule)
           if (++k == 9) g.HomeCoach = CoachKind::Human;
       },
       true},
      {"the schedule walked and left as it was",
       [](AutoplayChain&, ProgramState& st) {
         for (ScheduleGameRecord& g : st.league.Schedule) g.Week = g.Week;
       },
       false},
      {"an entry edited in the list itself",
       [](AutoplayChain&, ProgramState& st) { st.league.Schedule.raw()[9].SpareText = "moved"; }, true},
      {"an entry added", [](AutoplayChain&, ProgramState& st) {
         const ScheduleGameRecord last = std::as_const(st.league.Schedule)[12];
         st.league.Schedule.push_back(last);
       }, true},
      {"the same schedule put in its place",
       [](AutoplayChain&, ProgramState& st) {
         const List1<ScheduleGameRecord> same = st.league.Schedule;
         st.league.Schedule = same;
       },
       false},
      {"another schedule put in its place",
       [](AutoplayChain&, ProgramState& st) {
         List1<ScheduleGameRecord> other = st.league.Schedule;
         other[7].Week = 2;
         st.league.Schedule = other;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::SampleLeague league{4, 3};
    ProgramState& s = *league.state;
    ChainRoutines routines;
    s.playRoutines = &routines;
    s.setup.ComputerGameSpeed = GameSpeed::Instant;
    s.leagueRng.SetFixedSeed(true);
    AutoplayChain chain{s};
    chain.Activate();
    // Games of weeks 1 and 2: one game each time, as no other game of their weeks is marked.
    chain.ClickStatus(1);
    chain.ClickStatus(3);
    ASSERT_EQ(chain.Play().outcome, AutoplayOutcome::GamePlayed);
    ASSERT_EQ(chain.Tick().outcome, AutoplayOutcome::GamePlayed);  // the timer's chain goes on
    chain.ClickStatus(2);
    ASSERT_EQ(chain.Play().outcome, AutoplayOutcome::GamePlayed);
    chain.ClickStatus(4);
    chain.ClickStatus(5);  // left for the next tick
    ASSERT_EQ(chain.Play().outcome, AutoplayOutcome::GamePlayed);
    s.switches.AutoplayContinue = true;
    s.silentMessages.shown.clear();

    c.change(chain, s);
    // The folder gone, any save fails: the message tells which save came first.
    s.setup.LeagueFolder = s.setup.LeagueFolder / "gone";
    const int finishes = routines.finishCalls;
    EXPECT_EQ(chain.Tick().outcome, AutoplayOutcome::Stopped);
    ASSERT_FALSE(s.silentMessages.shown.empty());
    const bool scheduleMessage = s.silentMessages.shown[0].text.rfind("The schedule could not be saved:", 0) == 0;
    EXPECT_EQ(scheduleMessage, c.saved) << s.silentMessages.shown[0].text;
    if (c.saved) { EXPECT_EQ(routines.finishCalls, finishes); }
  }
}

TEST_F(AutoplayChainTest, TheBoxScoreOfAPlayedGame) {
  std::vector<std::string> lines;
  EXPECT_FALSE(AutoplayBoxScore(s, 1, lines));
  EXPECT_EQ(Shown().back().text, "This game has not been played!");
  EXPECT_EQ(Shown().back().title, "This game has not been played!");

  chain.ClickStatus(1);
  ASSERT_EQ(chain.Play().outcome, AutoplayOutcome::GamePlayed);
  ASSERT_TRUE(AutoplayBoxScore(s, 1, lines));
  ASSERT_GT(lines.size(), 10u);
  std::string all;
  for (const std::string& line : lines) {
    EXPECT_NE(TrimRight(line), "ENDBOX");
    EXPECT_NE(UpperCase(line.substr(0, 4)), "GAME");
    all += line + "\n";
  }
  EXPECT_NE(all.find(s.league.TeamCities[Game(1).HomeTeam]), std::string::npos) << all;

  Game(1).BoxNumber = 0;
  EXPECT_FALSE(AutoplayBoxScore(s, 1, lines));
  EXPECT_EQ(Shown().back().text, "Unable to find box score file!");
}

TEST_F(AutoplayChainTest, TheWholeScheduleInOneRun) {
  chain.SelectAll();
  int games = 0;
  const AutoplayStep last = RunAutoplayChain(chain, s, [&](const AutoplayStep&) { ++games; });
  EXPECT_EQ(last.outcome, AutoplayOutcome::AllPlayed);
  EXPECT_EQ(games, 12);
  EXPECT_EQ(routines.played, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(Count(SavedSchedule(), "P"), 12);
  EXPECT_EQ(chain.Week(), 6);
  // Each team of the division has played its six games.
  for (int n = 1; n <= kMaxTeams; ++n) {
    if (s.league.TeamCities[n].empty()) continue;
    const TeamRecord t = RecordFile(s.LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(n);
    EXPECT_EQ(t.Wins + t.Losses + t.Ties, 6) << "team " << n;
  }
}

}  // namespace
}  // namespace tolvane

// ---- What the window shows ----

namespace tolvane {
namespace {

TEST(AutoplayDisplay, TheWeeksGrid) {
  ProgramState s;
  s.league.TeamCities[1] = "Ashbourne";
  s.league.TeamCities[2] = "Kettlewood";
  auto add = [&](int week, const char* status, const char* score) {
    ScheduleGameRecord g;
    g.Week = static_cast<Byte>(week);
    g.Status = ParseScheduleStatus(status);
    g.Score = score;
    g.VisitorTeam = 1;
    g.HomeTeam = 2;
    g.VisitorCoach = CoachKind::Computer;
    g.HomeCoach = CoachKind::Human;
    g.RushingLeaderLine = "ASH Ames 18-87";
    g.StarLine = "Star: Ames";
    s.league.Schedule.push_back(g);
  };
  add(3, "P", "21-17");
  add(3, "N", "");
  add(4, "U", "");
  add(3, "E", "");
  add(3, "U", "");
  s.league.ScheduleCount = s.league.Schedule.size();

  EXPECT_EQ(AutoplayWeekCaption(5), "Week: 5");
  EXPECT_TRUE(AutoplayGridRows(s, 5).empty());

  s.rules.TickerRule = false;
  auto rows = AutoplayGridRows(s, 3);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].Entry, 1);
  EXPECT_EQ(rows[0].Status, "Played 21-17");
  EXPECT_EQ(rows[0].Rushing, "ASH Ames 18-87");
  EXPECT_EQ(rows[0].Misc, "Star: Ames");
  EXPECT_EQ(rows[1].Status, "Play Next");
  EXPECT_EQ(rows[2].Entry, 5);
  EXPECT_EQ(rows[2].Status, "Unplayed");
  EXPECT_EQ(rows[2].Visitor, "Ashbourne");
  EXPECT_EQ(rows[2].VisitorCoach, "C");
  EXPECT_EQ(rows[2].Home, "Kettlewood");
  EXPECT_EQ(rows[2].HomeCoach, "H");

  // The ticker hides the results of played games only.
  s.rules.TickerRule = true;
  rows = AutoplayGridRows(s, 3);
  EXPECT_EQ(rows[0].Status, "Played");
  for (const std::string* cell : {&rows[0].Rushing, &rows[0].Receiving, &rows[0].Passing, &rows[0].Misc})
    EXPECT_EQ(*cell, std::string(29, '*'));
  EXPECT_EQ(rows[1].Rushing, "ASH Ames 18-87");
}

TEST(AutoplayDisplay, StandingsByTab) {
  test::SampleLeague league{4, 3};  // teams 1..4, division 1
  ProgramState& s = *league.state;
  s.league.TeamCities[97] = "Farhaven";  // division 11
  RecordFile teams(s.LeagueFile("TEAMS"), kTeamsRecordLength);
  auto setRecord = [&](int n, int w, int l, int t) {
    TeamRecord r = teams.read<TeamRecord>(n);
    r.Wins = static_cast<Byte>(w), r.Losses = static_cast<Byte>(l), r.Ties = static_cast<Byte>(t);
    teams.write(n, r);
  };
  setRecord(1, 2, 3, 0);
  setRecord(2, 4, 1, 0);
  setRecord(3, 21, 5, 0);  // 26 games: a long season still shows its figures
  setRecord(4, 2, 2, 1);
  setRecord(97, 1, 0, 0);
  s.league.DivisionNames[1] = "North";
  s.league.DivisionNames[11] = "";
  s.rules.RulesYear = 2004;
  s.rules.TickerRule = false;

  auto groups = AutoplayStandings(s, 0);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Heading, "North  ");
  std::vector<int> order;
  for (const auto& row : groups[0].Rows) order.push_back(row.Team);
  EXPECT_EQ(order, (std::vector<int>{3, 2, 4, 1}));  // the key of 21-5 still ranks it first
  EXPECT_EQ(groups[0].Rows[0].Wins, "21");
  EXPECT_EQ(groups[0].Rows[0].Losses, "5");
  EXPECT_EQ(groups[0].Rows[1].Name, s.league.TeamCities[2] + "  ");
  EXPECT_EQ(groups[0].Rows[1].Wins, "4");
  EXPECT_EQ(groups[0].Rows[2].Ties, "1");

  // Division 11 is on the second tab and the third.
  groups = AutoplayStandings(s, 1);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Division, 11);
  groups = AutoplayStandings(s, 2);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Division, 11);
  EXPECT_EQ(groups[0].Heading, "  Division  ");
  EXPECT_EQ(s.league.DivisionNames[11], "  Division");

  // The last two divisions have a tab of their own.
  s.league.TeamCities[181] = "Lastport";  // division 18
  groups = AutoplayStandings(s, 3);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].Division, 18);
  EXPECT_EQ(groups[0].Rows[0].Team, 181);
  s.league.TeamCities[181] = "";

  // The ticker keeps team-number order and hides the figures.
  s.rules.TickerRule = true;
  groups = AutoplayStandings(s, 0);
  order.clear();
  for (const auto& row : groups[0].Rows) {
    order.push_back(row.Team);
    EXPECT_TRUE(row.Wins.empty() && row.Losses.empty() && row.Ties.empty());
  }
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
}  // namespace tolvane
