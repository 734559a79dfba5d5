// The program's state in its two lifetimes: a new game drops everything of the last one and
// keeps the league, the ports the front end installed and the generator's place; a game's
// own run settings come before the preferences.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "core/data/state.hpp"
#include "support/offense_words.hpp"

namespace tolvane {
namespace {

class NoRoutines : public PlayRoutines {
 public:
  void RunPlay(ProgramState&) override {}
  void RunKickoff(ProgramState&) override {}
  void RunPunt(ProgramState&) override {}
  void RunFieldGoal(ProgramState&) override {}
  void RunExtraPointTry(ProgramState&) override {}
  void CallOffensePlay(Game&, const RulesState&, Random&) override {}
  void CallDefensePlay(Game&, Random&) override {}
  void StartPlayLogEntry(Game&) override {}
  void UpdatePlayStats(ProgramState&) override {}
  void FinishGame(ProgramState&) override {}
  void SaveBoxScore(const League&, Game&, const std::filesystem::path&) override {}
  int PlayCount(const Game&) const override { return 0; }
  int PlayLogCount(const Game&) const override { return 0; }
  void AddPlayLogRow(Game&) override {}
  std::string PlayLogText(const Game&, int, PlayLogColumn) const override { return {}; }
  void SetPlayLogText(Game&, int, PlayLogColumn, std::string_view) override {}
  std::string LatestScoringSummaryLine(const Game&) const override { return {}; }
  void AddTeamGameTotal(Game&, TeamGameTotal, int, int) override {}
};

TEST(ProgramState, ANewGameDropsTheLastGameAndKeepsTheLeagueThePortsAndTheGenerator) {
  auto s = std::make_unique<ProgramState>();
  // The league and the program.
  s->setup.LeagueFolder = "/leagues/North";
  s->league.TeamCities[4] = "Lakeport";
  s->rules.TickerRule = true;
  s->tallies.ChallengeablePlayCount = 12;
  SilentGameDisplay display;
  SilentGameDecisions decisions;
  NoRoutines routines;
  s->display = &display;
  s->decisions = &decisions;
  s->playRoutines = &routines;
  s->leagueRng.Seed(41);
  s->leagueRng.RandomNumber(6);
  // A game played some way.
  s->teamSlots.SlotTeams[2].City = "Rivertown";
  s->teamSlots.Players(1, 7).FullName = "Hollis,Dan";
  s->teamSlots.OutOfGameFlags(2, 3) = 1;
  s->situation.ScoreBySlot[1] = 24;
  s->situation.Quarter = 4;
  s->situation.CoachTypes.fill(CoachKind::Computer);
  s->calls.PlayCall = OffenseCall::Dive;
  s->lastPlay.PlayYards = 17;
  s->switches.GameOver = true;
  s->switches.AutoplayContinue = true;
  s->switches.ScheduleIndex = 3;
  s->stats.StepFailures.push_back("Weather: no stadium");
  s->flow.LeagueRunAdjustment = 0.4;
  s->weather.SnowLevel = 2;
  s->narration.PbpLineCount = 9;
  s->narration.PlayTextLines[3] = "Hollis drops back and throws deep down the right sideline";
  s->narration.PlayPhrases[17] = "a wobbling pass that hangs in the air";
  s->narration.LineBallSpots[2] = 35;
  s->narration.GameFilmLines.resize(2);
  s->narration.GameFilmLines[2][26] = "Defense: 4-3, cover two";
  s->narration.PasserName = "Hollis";
  s->narration.NicePass = true;
  s->narration.InnerIndex = 4;
  s->run.Instant = true;
  s->run.OwnRoutines = std::make_shared<NoRoutines>();
  Random next = s->leagueRng;

  s->NewGame();

  const ProgramState fresh;
  EXPECT_EQ(s->teamSlots.SlotTeams[2], TeamRecord{});
  EXPECT_EQ(s->teamSlots.Players(1, 7), PlayerRecord{});
  EXPECT_EQ(s->teamSlots.OutOfGameFlags(2, 3), 0);
  EXPECT_EQ(s->situation.ScoreBySlot[1], 0);
  EXPECT_EQ(s->situation.Quarter, fresh.situation.Quarter);
  EXPECT_EQ(s->situation.CoachTypes[1], fresh.situation.CoachTypes[1]);
  EXPECT_EQ(s->calls.PlayCall, OffenseCall::None);
  EXPECT_EQ(s->lastPlay.PlayYards, 0);
  EXPECT_FALSE(s->switches.GameOver);
  EXPECT_FALSE(s->switches.AutoplayContinue);
  EXPECT_EQ(s->switches.ScheduleIndex, 0);
  EXPECT_TRUE(s->stats.StepFailures.empty());
  EXPECT_EQ(s->flow.LeagueRunAdjustment, 0);
  EXPECT_EQ(s->weather.SnowLevel, 0);
  EXPECT_TRUE(s->narration == fresh.narration);
  EXPECT_FALSE(s->run.Instant.has_value());
  EXPECT_EQ(s->run.OwnRoutines, nullptr);

  EXPECT_EQ(s->setup.LeagueFolder, "/leagues/North");
  EXPECT_EQ(s->league.TeamCities[4], "Lakeport");
  EXPECT_TRUE(s->rules.TickerRule);
  EXPECT_EQ(s->tallies.ChallengeablePlayCount, 12);
  EXPECT_EQ(s->display, &display);
  EXPECT_EQ(s->decisions, &decisions);
  EXPECT_EQ(s->waits, &s->silentWaits);
  EXPECT_EQ(s->messages, &s->silentMessages);
  EXPECT_EQ(s->GameRoutines(), &routines);
  // The generator goes on where it was: a new game does not start its sequence again.
  // The league's generator goes on where it stood but for the one draw that seeded the
  // new game's generators, which start from it.
  Random game(next.SeedDraw());
  game.SeedDraw();  // the narration's seed
  for (int k = 0; k < 5; ++k) EXPECT_EQ(s->RandomNumber(1000), game.RandomNumber(1000));
  for (int k = 0; k < 5; ++k) EXPECT_EQ(s->leagueRng.RandomNumber(1000), next.RandomNumber(1000));
}

// A new game builds the narration from its members' own initialisers, without clearing it
// first: every member must have one, or it would keep whatever its room held, as a member
// added without an initialiser would here.
TEST(ProgramState, TheNarrationOfANewGameIsSetWhollyByItsInitialisers) {
  for (const unsigned char leftOver : {0x01, 0xA5, 0xFF}) {
    auto room = std::make_unique<unsigned char[]>(sizeof(NarrationState) + alignof(NarrationState));
    void* at = room.get();
    std::size_t space = sizeof(NarrationState) + alignof(NarrationState);
    ASSERT_NE(std::align(alignof(NarrationState), sizeof(NarrationState), at, space), nullptr);
    std::memset(at, leftOver, sizeof(NarrationState));
    NarrationState* built = ::new (at) NarrationState;
    EXPECT_TRUE(*built == NarrationState{}) << "room held " << int{leftOver};
    std::destroy_at(built);
  }
}

TEST(ProgramState, AGamesOwnRunSettingsComeBeforeThePreferencesAndTheInstalledRoutinesBeforeItsOwn) {
  struct Case {
    GameSpeed speed;
    bool ticker;
    std::optional<bool> instant;
    std::optional<bool> writesTicker;
    bool expectInstant;
    bool expectTicker;
  };
  const Case cases[] = {
      {GameSpeed::Instant, true, std::nullopt, std::nullopt, true, true},  // the preferences as they stand
      {GameSpeed::Regular, false, std::nullopt, std::nullopt, false, false},
      {GameSpeed::Regular, true, true, false, true, false},  // a computer exhibition's own
      {GameSpeed::Instant, false, false, true, false, true},
  };
  for (const Case& c : cases) {
    ProgramState s;
    s.setup.ComputerGameSpeed = c.speed;
    s.rules.TickerRule = c.ticker;
    s.run.Instant = c.instant;
    s.run.Ticker = c.writesTicker;
    EXPECT_EQ(InstantComputerGame(s.setup, s.run), c.expectInstant) << static_cast<int>(c.speed);
    EXPECT_EQ(s.GameWritesTicker(), c.expectTicker) << c.ticker;
  }

  ProgramState s;
  EXPECT_EQ(s.GameRoutines(), nullptr);
  auto own = std::make_shared<NoRoutines>();
  s.run.OwnRoutines = own;
  EXPECT_EQ(s.GameRoutines(), own.get());
  NoRoutines installed;
  s.playRoutines = &installed;
  EXPECT_EQ(s.GameRoutines(), &installed);
}

}  // namespace
}  // namespace tolvane
