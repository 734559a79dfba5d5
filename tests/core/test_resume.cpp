// Resuming a halted game from the autosave the engine wrote after a play.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/game/autosave.hpp"
#include "core/game/engine_routines.hpp"
#include "core/results/end_of_game.hpp"
#include "core/season/resume.hpp"
#include "support/league_game_fixture.hpp"
#include "support/phase_words.hpp"
#include "support/step_failures.hpp"

namespace tolvane {
namespace {

TEST(ResumedPhaseTest, InterruptedPhaseMapsToTheResumedOne) {
  const std::pair<const char*, const char*> cases[] = {{"DEFENSE", "OFFENSE"},
                                                       {"PUNT", "OFFENSE"},
                                                       {"PUNTRETURN", "OFFENSE"},
                                                       {"KICKRETURN", "KICKOFF"},
                                                       {"EXTRAPOINTOFFENSE", "EXTRAPOINT"},
                                                       {"EXTRAPOINTDEFENSE", "EXTRAPOINT"},
                                                       {"EXTRAPOINTOFFEN", "EXTRAPOINT"},
                                                       {"EXTRAPOINTDEFEN", "EXTRAPOINT"},
                                                       {"OFFENSE", "OFFENSE"},
                                                       {"KICKOFF", "KICKOFF"},
                                                       {"FIELDGOAL", "FIELDGOAL"},
                                                       {"DEFENSE        ", "OFFENSE"},
                                                       {"EXTRAPOINTOFFPL", "EXTRAPOINT"},
                                                       {"OFFPLAYER", "OFFPLAYER"}};
  for (const auto& [saved, resumed] : cases) {
    const std::optional<PlayPhase> phase = ParsePlayPhase(saved);
    ASSERT_TRUE(phase.has_value()) << saved;
    EXPECT_EQ(PlayPhaseWord(ResumedPhase(*phase)), resumed) << saved;
  }
}

TEST(ResumedPhaseTest, EveryPhaseWordReadsBackAndNoOtherWordDoes) {
  for (int k = static_cast<int>(PlayPhase::None); k <= static_cast<int>(PlayPhase::ExtraPointOffensePlayer); ++k) {
    const PlayPhase phase = static_cast<PlayPhase>(k);
    const std::string word(PlayPhaseWord(phase));
    EXPECT_EQ(ParsePlayPhase(word), phase) << word;
    EXPECT_EQ(ParsePlayPhase(word.substr(0, 15) + "   "), phase) << word;
  }
  for (const char* word : {"PUNTANGLE", "offense", "EXTRA", "EXTRAPOINTOFF", " OFFENSE", "KICKOFFX"})
    EXPECT_FALSE(ParsePlayPhase(word).has_value()) << word;
}

// A league game of the schedule halted in the third quarter while the defence was calling.
class ResumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SlotState& t = s.teamSlots;
    // The season as the league files hold it: a back with 40 yards in one split column,
    // and team counters.
    std::vector<PlayerEntry> roster = game.Roster(game.visitor);
    for (int p = 1; p <= static_cast<int>(roster.size()); ++p) {
      if (TrimRight(roster[static_cast<std::size_t>(p - 1)].Player.OffensePosition) == "RB") {
        back = p;
        break;
      }
    }
    ASSERT_GT(back, 0);
    roster[static_cast<std::size_t>(back - 1)].RushReceiveSplits.RushYards[4] = 40;
    Bytes bytes;
    for (const PlayerEntry& e : roster) AppendEntry(bytes, e);
    WriteWholeFile(test::RosterPath(game.league(), game.visitor), bytes);
    RecordFile misc(game.league() / "TEAMMISC", kTeamMiscRecordLength);
    TeamMiscRecord season = misc.read<TeamMiscRecord>(game.visitor);
    season.RunPlays[StatKind::Season] = 100;
    season.RushFirstDowns[StatKind::Season] = 50;
    season.ChallengesMade[StatKind::Season] = 4;
    misc.write(game.visitor, season);

    // The game so far: 15 yards in that column, its counters, a linebacker hurt.
    t.RushReceiveSplits(StatKind::Game, 1, back).RushYards[4] = 15;
    t.TeamMiscs[1].RunPlays[StatKind::Season] = 130;
    t.TeamMiscs[1].RunPlays[StatKind::Game] = 30;
    t.TeamMiscs[1].RushFirstDowns[StatKind::Season] = 57;
    t.TeamMiscs[1].RushFirstDowns[StatKind::Game] = 7;
    t.TeamMiscs[1].ChallengesMade[StatKind::Game] = 1;
    t.PlayerStats(StatKind::Game, 1, 24).InjuryGamesOut = 3;
    t.OutOfGameFlags(1, 24) = 1;
    hurt = TrimRight(t.Players(1, 24).ShortName);
    s.switches.GameOver = false;
    s.switches.ComputerOnlyGame = false;
    s.situation.CoachTypes[1] = CoachKind::Human;
    s.situation.CoachTypes[2] = CoachKind::Computer;
    s.situation.PlayCallMode = PlayPhase::Defense;
    s.situation.Quarter = 3;
    s.situation.QuarterClock = 400;
    s.playRoutines = &routines;
    // Two plays: the second keeps the first as "Previous Play.HAL".
    SaveHaltedGame(s);
    SaveHaltedGame(s);
    playLogRows = s.stats.PlayLogCount;
  }

  // The program started afresh on the same league.
  std::unique_ptr<ProgramState> Fresh() {
    auto r = std::make_unique<ProgramState>();
    r->setup.ProgramFolder = game.league();
    r->setup.LeagueFolder = game.league();
    r->playRoutines = &routines;
    r->league.TeamCities = s.league.TeamCities;  // the team directory the start-up reads
    return r;
  }

  test::LeagueGameFixture game;
  ProgramState& s = game.s;
  EngineRoutines routines;
  int back = 0;
  int playLogRows = 0;
  std::string hurt;
};

TEST_F(ResumeTest, TheHaltedGameGoesOnWithSeasonAndGameFiguresMerged) {
  ASSERT_GE(FileLength(game.league() / "RIV @ LAK.HAL"), kFewestHaltedGameBytes);
  auto r = Fresh();
  ASSERT_EQ(ResumeHaltedGame(*r, "RIV @ LAK.HAL"), ResumeOutcome::Resumed) << r->silentMessages.shown.size();
  const SlotState& t = r->teamSlots;
  const GameSwitches& sw = r->switches;
  EXPECT_TRUE(sw.GameInProgress);
  EXPECT_TRUE(sw.GameStarted);
  EXPECT_FALSE(sw.GameOver);
  EXPECT_TRUE(sw.RefreshNews);
  EXPECT_EQ(t.SlotTeamNumbers[1], game.visitor);
  EXPECT_EQ(TrimRight(t.SlotTeams[2].City), "Lakeport");

  // 40 season yards and 15 in the halted part: 55 for the season, 15 for the game.
  EXPECT_EQ(t.RushReceiveSplits(StatKind::Season, 1, back).RushYards[4], 55);
  EXPECT_EQ(t.RushReceiveSplits(StatKind::Game, 1, back).RushYards[4], 15);

  // Tendencies: season as loaded plus the game; first downs: the game's, season as stored;
  // other counters as loaded.
  EXPECT_EQ(t.TeamMiscs[1].RunPlays[StatKind::Season], 130);
  EXPECT_EQ(t.TeamMiscs[1].RunPlays[StatKind::Game], 30);
  EXPECT_EQ(t.TeamMiscs[1].RushFirstDowns[StatKind::Season], 50);
  EXPECT_EQ(t.TeamMiscs[1].RushFirstDowns[StatKind::Game], 7);
  EXPECT_EQ(t.TeamMiscs[1].ChallengesMade[StatKind::Season], 4);

  // The phase, the schedule link, the injuries.
  EXPECT_EQ(r->situation.PlayCallMode, PlayPhase::Offense);
  EXPECT_EQ(r->situation.Quarter, 3);
  EXPECT_EQ(r->situation.QuarterClock, 400);
  EXPECT_TRUE(sw.ScheduleGame);
  EXPECT_EQ(sw.ScheduleGameIndex, test::kFixtureScheduleEntry);
  EXPECT_EQ(t.Players(1, 24).InjuryGames, 2);
  EXPECT_EQ(t.OutOfGameFlags(1, 24), 0);
  EXPECT_NE(r->stats.InjuryList.find(hurt + "(RIV-2)"), std::string::npos) << r->stats.InjuryList;
  // The game's own autosave adds no play-log row.
  EXPECT_EQ(r->stats.PlayLogCount, playLogRows);
}

TEST_F(ResumeTest, ThePreviousPlayCopyAddsARowToThePlayLog) {
  auto r = Fresh();
  ASSERT_EQ(ResumeHaltedGame(*r, "Previous Play.HAL"), ResumeOutcome::Resumed);
  EXPECT_EQ(r->stats.PlayLogCount, playLogRows + 1);
  EXPECT_EQ(TrimRight(r->stats.PlayLog[r->stats.PlayLogCount].ResultText), "Game Resumed-Prev Play");
}

TEST_F(ResumeTest, AResumedScheduledGameIsRecordedWhenItEnds) {
  auto r = Fresh();
  ASSERT_EQ(ResumeHaltedGame(*r, "RIV @ LAK.HAL"), ResumeOutcome::Resumed);
  r->switches.GameOver = true;
  const FinishGameResult done = FinishGame(*r, "09-14-2025");
  EXPECT_TRUE(done.ok()) << done.Summary();
  auto check = Fresh();
  LoadSchedule(*check);
  EXPECT_EQ(check->league.Schedule[test::kFixtureScheduleEntry].Status, ScheduleStatus::Played);
}

TEST_F(ResumeTest, AStadiumThatCannotBeReadIsRecordedWithTheResumedGame) {
  // A stadium table that cannot be read: a folder where the file should be.
  fs::remove(game.league() / "FBPARKS");
  fs::create_directory(game.league() / "FBPARKS");
  auto r = Fresh();
  ASSERT_EQ(ResumeHaltedGame(*r, "RIV @ LAK.HAL"), ResumeOutcome::Resumed);
  ASSERT_EQ(r->stats.StepFailures.size(), 1u);
  EXPECT_EQ(r->stats.StepFailures[0].rfind("Quarter 3, 6:40, ", 0), 0u) << r->stats.StepFailures[0];
  EXPECT_NE(r->stats.StepFailures[0].find("Stadium of the resumed game: "), std::string::npos)
      << r->stats.StepFailures[0];
  test::AcceptStepFailures();
}

// The phase sits in the game header as its word, cut to the header's 15 characters.
TEST_F(ResumeTest, TheSavedPhaseIsItsWordAndAnUnknownWordIsRefused) {
  constexpr std::size_t kPhaseAt = 20, kPhaseLength = 15;
  auto phaseWord = [&](const fs::path& file) {
    const Bytes bytes = ReadWholeFile(file);
    return TrimRight(std::string(bytes.begin() + kPhaseAt, bytes.begin() + kPhaseAt + kPhaseLength));
  };
  EXPECT_EQ(phaseWord(game.league() / "RIV @ LAK.HAL"), "DEFENSE");

  // The offence choosing its ball carrier on a try: saved cut short, resumed at the try.
  s.situation.PlayCallMode = PlayPhase::ExtraPointOffensePlayer;
  SaveHaltedGame(s);
  EXPECT_EQ(phaseWord(game.league() / "RIV @ LAK.HAL"), "EXTRAPOINTOFFPL");
  auto r = Fresh();
  ASSERT_EQ(ResumeHaltedGame(*r, "RIV @ LAK.HAL"), ResumeOutcome::Resumed);
  EXPECT_EQ(r->situation.PlayCallMode, PlayPhase::ExtraPoint);

  // A phase the game does not know could not be played on.
  Bytes odd = ReadWholeFile(game.league() / "RIV @ LAK.HAL");
  const std::string word = "PUNTANGLE      ";
  std::copy(word.begin(), word.end(), odd.begin() + kPhaseAt);
  WriteWholeFile(game.league() / "Odd.HAL", odd);
  auto again = Fresh();
  EXPECT_EQ(ResumeHaltedGame(*again, "Odd.HAL"), ResumeOutcome::Refused);
  ASSERT_FALSE(again->silentMessages.shown.empty());
  EXPECT_EQ(again->silentMessages.shown.back().text, "The game file Odd.HAL is corrupt!");
  EXPECT_FALSE(again->switches.GameStarted);
  EXPECT_FALSE(again->switches.ResumingGame);
}

TEST_F(ResumeTest, AFileShorterThanAWholeGameIsRefused) {
  const Bytes whole = ReadWholeFile(game.league() / "RIV @ LAK.HAL");
  WriteWholeFile(game.league() / "Short.HAL", std::span<const Byte>(whole.data(), kFewestHaltedGameBytes - 1));
  auto r = Fresh();
  EXPECT_EQ(ResumeHaltedGame(*r, "Short.HAL"), ResumeOutcome::Refused);
  ASSERT_FALSE(r->silentMessages.shown.empty());
  EXPECT_EQ(r->silentMessages.shown.back().text, "The game file Short.HAL is corrupt!");
  EXPECT_FALSE(r->switches.GameStarted);
  EXPECT_FALSE(r->switches.GameInProgress);
  EXPECT_TRUE(r->switches.RefreshNews);

  // The length check lets 55000 bytes through; the reader then finds no whole game in it.
  WriteWholeFile(game.league() / "Short.HAL", std::span<const Byte>(whole.data(), kFewestHaltedGameBytes));
  auto again = Fresh();
  EXPECT_EQ(ResumeHaltedGame(*again, "Short.HAL"), ResumeOutcome::Refused);
  EXPECT_FALSE(again->switches.GameInProgress);
  EXPECT_FALSE(again->switches.GameStarted);
  EXPECT_EQ(ResumeHaltedGame(*again, "../RIV @ LAK.HAL"), ResumeOutcome::Refused);
}

}  // namespace
}  // namespace tolvane
