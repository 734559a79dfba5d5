#pragma once
// A finished league game between two sample teams of a temporary league folder: both
// teams are written into the league with their season so far, loaded into the slots the
// way a game loads them, and given the game of BoxFixture (Riverton 27, Lakeport 17):
// each of BoxFixture's players is a sample player of the same role, with his game line,
// and the team counters, line score, scoring summary, play log and weather are the
// fixture's. The game is the second entry of a three-game schedule, week 1.

#include <memory>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/season_files.hpp"
#include "core/data/state.hpp"
#include "core/data/team_load.hpp"
#include "support/box_fixture.hpp"
#include "support/sample_roster.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane::test {

inline constexpr int kFixtureScheduleEntry = 2;

// BoxFixture's player k of each side is sample player kVisitorRoles[k - 1] (or
// kHomeRoles): quarterback, backs, receivers, kicker, punter, then the defence.
inline constexpr int kVisitorRoles[14] = {1, 3, 4, 9, 7, 12, 46, 47, 24, 31, 37, 41, 25, 2};
inline constexpr int kHomeRoles[12] = {1, 3, 5, 9, 46, 47, 24, 31, 33, 37, 41, 25};

struct LeagueGameFixture {
  TempFolder folder;
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  int visitor;
  int home;

  // Season lines the teams bring into the game, by slot and roster index.
  PerSlotPlayer<StatLineRecord> seasonBefore;
  PerSlotPlayer<StatLineRecord> gameLines;

  explicit LeagueGameFixture(int visitorNumber = 3, int homeNumber = 5) : visitor(visitorNumber), home(homeNumber) {
    s.setup.ProgramFolder = folder.path();
    s.setup.LeagueFolder = folder.path();
    s.rules.LeagueSeasonGames = 16;
    WriteSampleTeam(visitor, "Riverton", "RIV", 5, 3, 1);
    WriteSampleTeam(home, "Lakeport", "LAK", 6, 3, 0);
    WriteSchedule();
    Load(1, visitor);
    Load(2, home);
    PlayBoxGame();
  }

  const fs::path& league() const { return folder.path(); }

  // A season line for a player who has played eight games: his real-life season scaled.
  static StatLineRecord SeasonSoFar(const StatLineRecord& real, int p) {
    StatLineRecord s;
    s.Games = 8;
    s.SeasonYear = real.SeasonYear;
    s.RushAttempts = static_cast<Integer>(real.RushAttempts / 2);
    s.RushYards = static_cast<Integer>(real.RushYards / 2);
    s.RushLong = static_cast<Integer>(real.RushLong / 2);
    s.Receptions = static_cast<Byte>(real.Receptions / 2);
    s.ReceivingYards = static_cast<Integer>(real.ReceivingYards / 2);
    s.ReceivingLong = static_cast<Integer>(real.ReceivingLong);
    s.PassAttempts = static_cast<Integer>(real.PassAttempts / 2);
    s.PassCompletions = static_cast<Integer>(real.PassCompletions / 2);
    s.PassYards = static_cast<Integer>(real.PassYards / 2);
    s.PassLong = static_cast<Integer>(real.PassLong / 3);
    s.Tackles = static_cast<Byte>(real.Tackles / 2);
    s.Sacks = static_cast<Byte>(real.Sacks / 2);
    s.Punts = static_cast<Byte>(real.Punts / 2);
    s.PuntYards = static_cast<Integer>(real.PuntYards / 2);
    s.KickReturns = static_cast<Byte>(real.KickReturns / 2);
    s.KickReturnYards = static_cast<Integer>(real.KickReturnYards / 2);
    s.FieldGoalAttempts = static_cast<Byte>(real.FieldGoalAttempts / 2);
    s.FieldGoalsMade = static_cast<Byte>(real.FieldGoalsMade / 2);
    s.ForcedFumbles = static_cast<Byte>(p % 3);
    s.Fumbles = static_cast<Byte>(p % 2);
    return s;
  }

  void WriteSampleTeam(int number, const std::string& city, const std::string& abbreviation, int wins, int losses,
                       int ties) {
    TestTeam t = MakeTestTeam(number, city);
    t.team.Abbreviation = abbreviation;
    t.team.Wins = static_cast<Byte>(wins);
    t.team.Losses = static_cast<Byte>(losses);
    t.team.Ties = static_cast<Byte>(ties);
    t.team.PointsFor = 200;
    t.team.PointsAgainst = 150;
    t.misc.HomeWins = 3;
    t.misc.DivisionWins = 2;
    t.misc.ConferenceLosses = 1;
    t.players = SampleRoster(number);
    for (std::size_t i = 0; i < t.players.size(); ++i) {
      PlayerEntry& e = t.players[i];
      e.Player.Salary = 800;
      e.SeasonLine = SeasonSoFar(e.RealLine, static_cast<int>(i + 1));
    }
    // A receiver hurt before the game heals one game when the team is saved.
    t.players[9].Player.InjuryGames = 3;
    WriteTeam(league(), t);
    WriteCity(league(), number, city);
    s.league.TeamCities[number] = city;
  }

  void WriteSchedule() {
    auto game = [](int week, int v, int h, const char* status) {
      ScheduleGameRecord g;
      g.Status = ParseScheduleStatus(status);
      g.Week = static_cast<Byte>(week);
      g.VisitorTeam = static_cast<Byte>(v);
      g.HomeTeam = static_cast<Byte>(h);
      g.VisitorCoach = CoachKind::Computer;
      g.HomeCoach = CoachKind::Computer;
      g.FormatVersion = kScheduleFormatVersion;
      return g;
    };
    Bytes sked;
    for (const ScheduleGameRecord& g :
         {game(1, home, visitor, "P"), game(1, visitor, home, "N"), game(2, home, visitor, "U")}) {
      Bytes rec = EncodeRecord(g, kScheduleRecordLength);
      sked.insert(sked.end(), rec.begin(), rec.end());
    }
    WriteWholeFile(league() / "SKED", sked);
    LoadSchedule(s);
  }

  void Load(int slot, int number) {
    s.teamSlots.SlotTeamNumbers[slot] = number;
    LoadTeam(s, s, slot, number);
    for (int p = 1; p <= kMaxPlayers; ++p) seasonBefore(slot, p) = s.teamSlots.PlayerStats(StatKind::Season, slot, p);
  }

  // The game as it stands when its last play is over.
  void PlayBoxGame() {
    BoxFixture box;
    SlotState& t = s.teamSlots;
    for (int slot = 1; slot <= kSlots; ++slot) {
      const int count = slot == 1 ? 14 : 12;
      for (int k = 1; k <= count; ++k) {
        const int p = slot == 1 ? kVisitorRoles[k - 1] : kHomeRoles[k - 1];
        StatLineRecord line = box.s.teamSlots.PlayerStats(StatKind::Game, slot, k);
        line.Games = 1;
        t.PlayerStats(StatKind::Game, slot, p) = line;
        t.PassSplits(StatKind::Game, slot, p) = box.s.teamSlots.PassSplits(StatKind::Game, slot, k);
        t.RushReceiveSplits(StatKind::Game, slot, p) = box.s.teamSlots.RushReceiveSplits(StatKind::Game, slot, k);
        t.OutOfGameFlags(slot, p) = box.s.teamSlots.OutOfGameFlags(slot, k);
      }
      for (int p = 1; p <= kMaxPlayers; ++p) gameLines(slot, p) = t.PlayerStats(StatKind::Game, slot, p);
      TeamMiscRecord& m = t.TeamMiscs[slot];
      const TeamMiscRecord& from = box.s.teamSlots.TeamMiscs[slot];
      m.PossessionSeconds[StatKind::Game] = from.PossessionSeconds[StatKind::Game];
      m.ChallengesMade[StatKind::Game] = from.ChallengesMade[StatKind::Game];
      m.RushFirstDowns[StatKind::Game] = from.RushFirstDowns[StatKind::Game];
      m.DefensiveFormationUse(3, StatKind::Game) = from.DefensiveFormationUse(3, StatKind::Game);
    }
    // The linebacker hurt in the game, and the backup quarterback released during it:
    // his line counts for nobody.
    t.Players(1, 24).InjuryGames = 2;
    t.Players(1, 2).TeamNumber = 255;

    s.stats = box.s.stats;
    s.stats.PlayerOfGameName.clear();
    s.situation = box.s.situation;
    s.weather = box.s.weather;
    s.flow.StartingTimeouts = box.s.flow.StartingTimeouts;
    s.flow.TwoMinuteWarningsGiven = box.s.flow.TwoMinuteWarningsGiven;
    s.flow.CoinTossWinnerSlot = box.s.flow.CoinTossWinnerSlot;
    s.flow.OpeningKickerSlot = box.s.flow.OpeningKickerSlot;
    s.flow.OpeningReceiverSlot = box.s.flow.OpeningReceiverSlot;
    s.calls.PlayCall = box.s.calls.PlayCall;
    s.calls.DefenseCall = box.s.calls.DefenseCall;

    GameSwitches& sw = s.switches;
    sw.GameType = GameKind::League;
    sw.GameInProgress = true;
    sw.GameStarted = true;
    sw.GameOver = true;
    sw.GameDoneProcessed = false;
    sw.ScheduleGame = true;
    sw.ScheduleGameIndex = kFixtureScheduleEntry;
    sw.ComputerOnlyGame = true;
    sw.ScheduleIndex = 0;
    s.rules.TickerRule = false;
  }

  // The roster file's entries of a team as saved.
  std::vector<PlayerEntry> Roster(int number) const { return ReadRoster(league(), number); }
  TeamRecord TeamFile(int number) const {
    return RecordFile(league() / "TEAMS", kTeamsRecordLength).read<TeamRecord>(number);
  }
  TeamMiscRecord MiscFile(int number) const {
    return RecordFile(league() / "TEAMMISC", kTeamMiscRecordLength).read<TeamMiscRecord>(number);
  }
};

}  // namespace tolvane::test
