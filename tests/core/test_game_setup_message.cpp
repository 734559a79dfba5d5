// GAME-COMING: the host's game packed into its 160,860 bytes at the places the other
// machine reads them, and the client's game made from it.
#include <gtest/gtest.h>

#include <string>

#include "core/gamescreen/internet_game_setup.hpp"
#include "core/network/game_messages.hpp"
#include "core/network/game_setup_message.hpp"
#include "support/sample_league.hpp"

namespace tolvane {
namespace {

// Cuts n bytes from offset at as text, padding included, so that the checks also cover the spaces
// that fill a field. The caller keeps at + n within the message.
std::string SetupText(const Bytes& b, std::size_t at, std::size_t n) {
  return std::string(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// A game of the sample league resumed in the third quarter, with a password and contact
// data on both teams and a visitor cut to 40 players.
struct ResumedNetworkGame : ::testing::Test {
  // The league must be declared before host, because members are built in this order and host
  // refers to the state the league owns.
  test::SampleLeague league{2, 5};
  ProgramState& host = *league.state;

  // The game is made new and the teams are loaded first; the changes that follow would otherwise
  // be overwritten.
  void SetUp() override {
    host.NewGame();
    test::LoadLeagueTeam(host, 1, 1);
    test::LoadLeagueTeam(host, 2, 2);
    SlotState& ts = host.teamSlots;
    // Slot 1 keeps 40 players; the rest of its entries are empty.
    for (int p = 41; p <= kMaxPlayers; ++p) {
      // A cut player has to vanish from every per-player table, since the message carries all of
      // them and the tests expect empty records in his place.
      ts.Players(1, p) = PlayerRecord{};
      for (StatKind k : {StatKind::RealLife, StatKind::Season, StatKind::Game}) ts.PlayerStats(k, 1, p) = {};
      ts.PassSplits(StatKind::Season, 1, p) = {};
      ts.PassSplits(StatKind::Game, 1, p) = {};
      ts.RushReceiveSplits(StatKind::Season, 1, p) = {};
      ts.RushReceiveSplits(StatKind::Game, 1, p) = {};
      ts.PlayerExtras(1, p) = {};
      ts.DepthRanks(1, p) = {};
      for (int k = 1; k <= kLineups; ++k)
        for (int place = 1; place <= kLineupPlaces; ++place) {
          // A line-up place that still names a cut player is set to 0, which means nobody.
          if (ts.OffenseLineups(k, place, 1) == p) ts.OffenseLineups(k, place, 1) = 0;
          if (ts.DefenseLineups(k, place, 1) == p) ts.DefenseLineups(k, place, 1) = 0;
        }
    }
    // The count is lowered before the position codes are read again, so that they are made from
    // the shortened roster.
    ts.PlayerCounts[1] = 40;
    ReadPositionCodes(ts, 1);
    for (int slot = 1; slot <= 2; ++slot) {
      // The texts are distinctive enough to be searched for in the whole message afterwards.
      ts.CoachPrograms[slot].Password = "secret" + std::to_string(slot);
      ts.CoachPrograms[slot].PasswordSet = 1;
      ts.CoachPrograms[slot].PasswordHash.text = "$argon2id$v=19$hash";
      ts.SlotTeams[slot].ContactAddress = "12 Main Street";
      ts.SlotTeams[slot].ContactCity = "Riverton";
      ts.SlotTeams[slot].ContactState = "OH";
      ts.SlotTeams[slot].ContactZip = "43001";
      ts.SlotTeams[slot].ContactPhone = "555-0100";
      ts.SlotTeams[slot].ContactEmail = "coach@example.org";
      ts.SlotTeams[slot].ContactValid = 1;
      ts.TeamMiscs[slot].LogoFile = "Logo" + std::to_string(slot) + ".gif";
    }
    // Number 120 lies above the 75 player places of a team, so it can name nobody.
    ts.OffenseLineups(3, 4, 2) = 120;  // a stray entry
    Situation& s = host.situation;
    s.Quarter = 3;
    s.QuarterClock = 900;
    s.PlayCallMode = PlayPhase::Kickoff;
    s.OffenseSlot = 2;
    s.DefenseSlot = 1;
    // A negative distance, to show how the sender treats a value below the field's range.
    s.YardsToGoal = -3;
    // The totals agree with the periods set below: 3 + 7 = 10 and 7 + 7 = 14.
    s.ScoreBySlot[1] = 10;
    s.ScoreBySlot[2] = 14;
    s.ScoreByQuarter(1, 1) = 3;
    s.ScoreByQuarter(1, 2) = 7;
    s.ScoreByQuarter(2, 1) = 7;
    s.ScoreByQuarter(2, 2) = 7;
    host.stats.ScoringSummaryLines.clear();
    for (const char* line : {"1st  Q VIS FG 34 yds", "1st  Q HOM TD run 3 yds", "2nd  Q VIS TD pass 12"})
      host.stats.ScoringSummaryLines.push_back(line);
    host.stats.ScoringLineCount = 3;
    host.stats.RushAttemptsBySlot[1] = 14;
    host.stats.RushYardsBySlot[1] = 301;
    // Negative yards and, further down, a negative temperature show that these fields keep their
    // sign on the way.
    host.stats.PassYardsBySlot[2] = -7;
    host.weather.WeatherMonth = 4;  // November
    host.weather.WindText = "10-15 NW";
    host.weather.WeatherText = "Light Rain";
    host.weather.Temperature = -4;
    host.weather.RainLevel = 1;
    host.switches.ClientSlot = 1;
    host.switches.HostSlot = 2;
    host.switches.GameStarted = true;
  }
};

// The offsets are an agreement between two machines, so they are written here as plain numbers and
// not taken from the builder. A change to one of them would break the exchange even if building
// and reading still matched each other.
TEST_F(ResumedNetworkGame, GameComingHoldsTheGameAtItsPlaces) {
  const SlotState& ts = host.teamSlots;
  const Bytes m = BuildGameSetupMessage(host, true);
  ASSERT_EQ(m.size(), 160860u);
  EXPECT_EQ(SetupText(m, 0, 20), "GAME-COMING         ");
  EXPECT_EQ(m[20], 1);  // client slot
  EXPECT_EQ(m[21], 2);  // host slot
  EXPECT_EQ(SetupText(m, 22, 7), "YES    ");
  EXPECT_EQ(m[35], 3);  // quarter
  // Numbers of two bytes have the low byte first: 0x84 is 132 and 3 * 256 is 768, together the 900
  // seconds of the clock.
  EXPECT_EQ(m[36], 0x84);
  EXPECT_EQ(m[37], 0x03);
  // Text fields are filled with spaces to their full width, here 7 letters and 23 spaces.
  EXPECT_EQ(SetupText(m, 40, 30), "KICKOFF" + std::string(23, ' '));
  EXPECT_EQ(m[72], 3);  // scoring lines
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(SetupText(m, 73 + 80 * static_cast<std::size_t>(i), 80), host.stats.ScoringSummaryLines[i] + std::string(80 - host.stats.ScoringSummaryLines[i].size(), ' '));
  // A place beyond the last scoring line holds spaces.
  EXPECT_EQ(SetupText(m, 73 + 80 * 4, 80), std::string(80, ' '));
  EXPECT_EQ(m[3366], 0) << "a negative distance to the goal goes out as 0";
  // Building the message also corrects the host's own value, so both machines go on from the same
  // distance.
  EXPECT_EQ(host.situation.YardsToGoal, 0);
  EXPECT_EQ(m[3411], 10);  // score of slot 1
  EXPECT_EQ(m[3412], 14);
  // Each slot has seven bytes, one for each period: the offset is 7 * (slot - 1) + (period - 1).
  EXPECT_EQ(m[3413 + 1], 7);  // slot 1, period 2
  EXPECT_EQ(m[3413 + 7], 7);  // slot 2, period 1
  // The game counts months from August as 1, while the message carries the calendar month: 4 + 7 =
  // 11.
  EXPECT_EQ(m[3428], 11);     // November
  // The slot changes fastest, then the place, then the line-up: two bytes for each place and 22
  // for each line-up. Line-up 3, place 4 of slot 2 is therefore at 3429 + 1 + 6 + 44 = 3480, where
  // the stray entry was.
  for (int s = 1; s <= 2; ++s)
    for (int k = 1; k <= 7; ++k)
      for (int p = 1; p <= 11; ++p)
        EXPECT_EQ(m[3429 + (s - 1) + 2 * (p - 1) + 22 * (k - 1)], ts.OffenseLineups(k, p, s)) << s << k << p;
  EXPECT_EQ(m[3429 + 1 + 2 * 3 + 22 * 2], 0) << "line-up entry 120 goes out as 0";
  EXPECT_EQ(ts.OffenseLineups(3, 4, 2), 0) << "and is 0 on the host afterwards";
  EXPECT_EQ(m[3777], 14);  // rushing attempts of slot 1
  EXPECT_EQ(m[3779] | m[3780] << 8, 301);
  // The two bytes are turned into a signed 16-bit number before comparing; without the cast -7
  // would read as 65529.
  EXPECT_EQ(static_cast<std::int16_t>(m[3787] | m[3788] << 8), 0);
  EXPECT_EQ(static_cast<std::int16_t>(m[3789] | m[3790] << 8), -7);
  EXPECT_EQ(static_cast<std::int16_t>(m[4291] | m[4292] << 8), -4);
  EXPECT_EQ(SetupText(m, 4313, 25), "Logo1.gif" + std::string(16, ' '));
  EXPECT_EQ(SetupText(m, 4338, 25), "Logo2.gif" + std::string(16, ' '));

  // Each team takes 75 blocks of 1000 bytes from 10860 on, so slot 2 starts at 85860 and its last
  // block ends at 160860, the size of the message. The player's record fills the first 100 bytes
  // of his block; first, middle and last players are checked.
  for (int s = 1; s <= 2; ++s)
    for (int p : {1, 17, 40}) {
      const std::size_t at = 10860 + 75000 * static_cast<std::size_t>(s - 1) + 1000 * static_cast<std::size_t>(p - 1);
      EXPECT_TRUE(std::equal(m.begin() + static_cast<std::ptrdiff_t>(at), m.begin() + static_cast<std::ptrdiff_t>(at + 100),
                             EncodeRecord(ts.Players(s, p)).begin()))
          << s << " " << p;
    }
  // Places without a player carry encoded empty records, so they are compared with those and not
  // assumed to be zero bytes.
  const Bytes emptyPlayer = EncodeRecord(PlayerRecord{});
  const Bytes emptyLine = EncodeRecord(StatLineRecord{});
  for (int p = 41; p <= 75; ++p) {
    const std::size_t at = 10860 + 1000 * static_cast<std::size_t>(p - 1);
    EXPECT_TRUE(std::equal(emptyPlayer.begin(), emptyPlayer.end(), m.begin() + static_cast<std::ptrdiff_t>(at))) << p;
    EXPECT_TRUE(std::equal(emptyLine.begin(), emptyLine.end(), m.begin() + static_cast<std::ptrdiff_t>(at + 100))) << p;
  }

  // The passwords, their flags and hashes and the contact data stay on the host.
  for (auto [from, to] : {std::pair{7993, 8005}, {9493, 9505}, {10336, 10435}, {10756, 10855}})
    for (int i = from; i <= to; ++i) EXPECT_EQ(m[static_cast<std::size_t>(i)], ' ') << i;
  // The whole message is searched as well, in case one of the texts is copied to a place other
  // than its own field.
  const std::string all(m.begin(), m.end());
  for (const char* secret : {"secret1", "secret2", "argon2id", "Main Street", "coach@example.org", "555-0100"})
    EXPECT_EQ(all.find(secret), std::string::npos) << secret;
  // The blanks belong to the message alone; the host's own records keep their values.
  EXPECT_EQ(ts.CoachPrograms[1].Password, "secret1");
  EXPECT_EQ(ts.SlotTeams[2].ContactEmail, "coach@example.org");
}

// Goes the full way: the host builds, ReadGameSetupMessage decodes into records, and IntGameSetup
// turns those into the client's running game. Both stages are compared with the host.
TEST_F(ResumedNetworkGame, TheClientReadsBackEveryFieldTheHostSent) {
  const Bytes m = BuildGameSetupMessage(host, true);
  std::string error;
  const std::unique_ptr<GameSetupMessage> read = ReadGameSetupMessage(m, error);
  ASSERT_TRUE(read) << error;
  const SlotState& ts = host.teamSlots;
  for (int s = 1; s <= 2; ++s) {
    // The expected records are copies of the host's with the fields that are not sent emptied;
    // everything else in them must come back equal.
    TeamRecord team = ts.SlotTeams[s];
    team.ContactAddress = team.ContactCity = team.ContactState = team.ContactZip = team.ContactPhone =
        team.ContactEmail = "";
    team.ContactValid = 0;
    EXPECT_EQ(read->teams[s], team);
    EXPECT_EQ(read->teamMiscs[s], ts.TeamMiscs[s]);
    CoachProgramRecord coach = ts.CoachPrograms[s];
    coach.Password = "";
    coach.PasswordSet = 0;
    coach.PasswordHash = {};
    EXPECT_EQ(read->coachPrograms[s], coach);
    // All 75 places are compared, so for slot 1 this includes the empty ones from 41 on.
    for (int p = 1; p <= 75; ++p) {
      const SetupPlayerBlock& b = read->players(s, p);
      EXPECT_EQ(b.Player, ts.Players(s, p));
      EXPECT_EQ(b.RealLine, ts.PlayerStats(StatKind::RealLife, s, p));
      EXPECT_EQ(b.SeasonLine, ts.PlayerStats(StatKind::Season, s, p));
      EXPECT_EQ(b.GameLine, ts.PlayerStats(StatKind::Game, s, p));
      EXPECT_EQ(b.GamePassSplits, ts.PassSplits(StatKind::Game, s, p));
      EXPECT_EQ(b.SeasonRushReceiveSplits, ts.RushReceiveSplits(StatKind::Season, s, p));
      EXPECT_EQ(b.Extra, ts.PlayerExtras(s, p));
      EXPECT_EQ(b.DepthRanks, ts.DepthRanks(s, p));
    }
  }

  // The client's game is the host's.
  test::SampleLeague clientLeague{2, 9};
  // The client starts from a league of its own, so matching values must have come out of the
  // message.
  ProgramState& client = *clientLeague.state;
  IntGameSetup(client, *read);
  const Situation& hs = host.situation;
  const Situation& cs = client.situation;
  EXPECT_EQ(cs.Quarter, 3);
  EXPECT_EQ(cs.QuarterClock, 900);
  EXPECT_EQ(cs.PlayCallMode, PlayPhase::Kickoff);
  EXPECT_EQ(cs.OffenseSlot, 2);
  EXPECT_EQ(cs.ScoreBySlot, hs.ScoreBySlot);
  EXPECT_EQ(cs.ScoreByQuarter, hs.ScoreByQuarter);
  EXPECT_EQ(client.stats.ScoringLineCount, 3);
  EXPECT_EQ(client.stats.ScoringSummaryLines, host.stats.ScoringSummaryLines);
  EXPECT_EQ(client.stats.RushYardsBySlot, host.stats.RushYardsBySlot);
  EXPECT_EQ(client.stats.PassYardsBySlot, host.stats.PassYardsBySlot);
  // The slots keep their meaning on both machines, but the roles do not: this side becomes the
  // client and must not also count as host.
  EXPECT_EQ(client.switches.ClientSlot, 1);
  EXPECT_EQ(client.switches.HostSlot, 2);
  EXPECT_TRUE(client.switches.InternetClient);
  EXPECT_FALSE(client.switches.InternetHost);
  EXPECT_TRUE(client.switches.InternetGameReady);
  // Each side of a network game has a person behind it, so neither coach may be left as a
  // computer.
  EXPECT_EQ(cs.CoachTypes[1], CoachKind::Human);
  EXPECT_EQ(cs.CoachTypes[2], CoachKind::Human);
  EXPECT_EQ(client.weather.WeatherMonth, 4);
  EXPECT_EQ(client.weather.Temperature, -4);
  EXPECT_EQ(client.weather.WindText, "10-15 NW");
  EXPECT_EQ(client.teamSlots.PlayerCounts[1], 40);
  // The line-ups match in full because building the message had already set the stray entry to 0
  // on the host.
  EXPECT_EQ(client.teamSlots.OffenseLineups, ts.OffenseLineups);
  EXPECT_EQ(client.teamSlots.DefenseLineups, ts.DefenseLineups);
  EXPECT_EQ(client.teamSlots.KickReturners, ts.KickReturners);
  EXPECT_EQ(client.teamSlots.Punters, ts.Punters);
  EXPECT_EQ(client.teamSlots.SlotTeams[2].City, ts.SlotTeams[2].City);
  EXPECT_EQ(client.teamSlots.PlayerLastNames(2, 1), ts.PlayerLastNames(2, 1));
  EXPECT_EQ(client.teamSlots.SlotTeams[1].ContactEmail, "");
  EXPECT_EQ(client.teamSlots.CoachPrograms[1].PasswordSet, 0);
}

// Counts that are too large and unusable file names are corrected and the game goes on, whereas
// values without which the game has no meaning make the reader return nothing.
TEST(GameSetupMessage, WhatThePeerCannotMeanIsPutInRangeOrRefused) {
  test::SampleLeague league{2, 3};
  ProgramState& host = *league.state;
  host.NewGame();
  test::LoadLeagueTeam(host, 1, 1);
  test::LoadLeagueTeam(host, 2, 2);
  host.switches.ClientSlot = 2;
  host.switches.HostSlot = 1;
  // An accepted message is the base for every case, so each result comes from the bytes changed in
  // its copy.
  const Bytes good = BuildGameSetupMessage(host, false);
  std::string error;
  ASSERT_TRUE(ReadGameSetupMessage(good, error)) << error;

  {  // 60 scoring lines claimed, 150 players, a logo that leads out of its folder
    Bytes m = good;
    // There is room for 40 scoring lines and 75 players, so the claimed 60 and 150 are cut to
    // those limits. Otherwise later loops would run past the ends of the tables.
    m[72] = 60;
    m[32] = 150;
    const std::string logo = "../../.bashrc";
    std::copy(logo.begin(), logo.end(), m.begin() + 4313);
    const std::string end = "/etc/passwd";
    std::copy(end.begin(), end.end(), m.begin() + 5020 + 830);
    const auto read = ReadGameSetupMessage(m, error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->game.ScoringLineCount, 40);
    EXPECT_EQ(read->game.PlayerCounts[2], 75);
    // A name that contains a path is replaced by an empty one, so the client looks for no file
    // outside its folder.
    EXPECT_EQ(read->game.LogoFiles[1], "");
    EXPECT_EQ(read->teamMiscs[1].EndZoneFiles[1], "");
  }
  struct Refused {
    std::size_t at;
    Byte value;
  };
  // A slot must be 1 or 2, and host and client must differ: the client has slot 2 here, so a host
  // slot of 2 is refused too. A quarter of 0 and a phase text that begins with Z are no better.
  for (const Refused r : {Refused{20, 3}, Refused{21, 2}, Refused{3362, 0}, Refused{35, 0}, Refused{40, 'Z'}}) {
    Bytes m = good;
    m[r.at] = r.value;
    EXPECT_FALSE(ReadGameSetupMessage(m, error)) << r.at;
  }
  // One byte less than the full 160860 is already too short.
  EXPECT_FALSE(ReadGameSetupMessage(std::span<const Byte>(good).first(160859), error));
}

// Covers three steps of the set-up, first by direct calls and then partly through a whole message:
// the season's length by year, the games a player counts as having played, and the ratings of a
// line-up.
TEST(IntGameSetup, SeasonLengthsRealGamesAndPlatoonRatings) {
  EXPECT_EQ(SetupSeasonGames(1939), 16);
  EXPECT_EQ(SetupSeasonGames(1961), 12);
  EXPECT_EQ(SetupSeasonGames(1962), 14);
  EXPECT_EQ(SetupSeasonGames(1977), 14);
  EXPECT_EQ(SetupSeasonGames(2004), 16);
  struct Case {
    int durability, season, real, games;
  };
  // With no real games, durability decides: 5 gives the full season, 1 gives half of it, and 0
  // gives the same 12 of 16 as durability 3. Real games are used when there are some, but raised
  // to at least 6, so 3 becomes 6 and 11 stays.
  for (const Case c : {Case{5, 16, 0, 16}, Case{4, 14, 0, 13}, Case{3, 16, 0, 12}, Case{2, 12, 0, 6},
                       Case{1, 12, 0, 6}, Case{1, 16, 0, 8}, Case{0, 16, 0, 12}, Case{5, 16, 3, 6}, Case{1, 16, 11, 11}})
    EXPECT_EQ(SetupRealGames(c.durability, c.season, c.real), c.games) << c.durability << " " << c.season << " " << c.real;

  // Through the whole set-up: durability 1 in a 12-game season and no real games counted.
  test::SampleLeague league{2, 3};
  ProgramState& host = *league.state;
  host.NewGame();
  test::LoadLeagueTeam(host, 1, 1);
  test::LoadLeagueTeam(host, 2, 2);
  host.switches.ClientSlot = 1;
  host.switches.HostSlot = 2;
  // A base year of 1950 means a season of 12 games, on which the expected numbers below rest.
  host.teamSlots.SlotTeams[2].BaseYear = 1950;
  host.teamSlots.Players(2, 5).Durability = 1;
  host.teamSlots.PlayerStats(StatKind::RealLife, 2, 5).Games = 0;
  host.teamSlots.Players(2, 6).Durability = 5;
  host.teamSlots.PlayerStats(StatKind::RealLife, 2, 6).Games = 3;
  std::string error;
  const auto read = ReadGameSetupMessage(BuildGameSetupMessage(host, true), error);
  ASSERT_TRUE(read) << error;
  test::SampleLeague clientLeague{2, 4};
  ProgramState& client = *clientLeague.state;
  IntGameSetup(client, *read);
  EXPECT_EQ(client.teamSlots.SeasonGames[2], 12);
  EXPECT_EQ(client.teamSlots.RealGamesByPlayer(2, 5), 6);
  // A zero in the real-life line is replaced by the worked-out 6, but a real count of 3 stays in
  // the line although the player is rated on 6 games.
  EXPECT_EQ(client.teamSlots.PlayerStats(StatKind::RealLife, 2, 5).Games, 6);
  EXPECT_EQ(client.teamSlots.RealGamesByPlayer(2, 6), 6);
  EXPECT_EQ(client.teamSlots.PlayerStats(StatKind::RealLife, 2, 6).Games, 3);

  // The platoon ratings, on a line-up of a few players.
  Game game;
  SlotState& ts = game.teamSlots;
  // Fills in only what the offensive ratings read: a position and the two block values.
  const auto put = [&](int p, const char* offense, int run, int pass) {
    ts.Players(1, p).OffensePosition = offense;
    ts.Players(1, p).RunBlock = static_cast<Byte>(run);
    ts.Players(1, p).PassBlock = static_cast<Byte>(pass);
  };
  put(1, "G", 7, 5);
  // Place 7 is a tackle's. The offense rounds down: 0.7 * 7 = 4.9 gives 4 and 0.7 * 5 = 3.5 gives
  // 3.
  ts.OffenseLineups(1, 7, 1) = 1;  // a guard at tackle: 0.7 of each, cut down
  RateSetupPlatoons(game, 1);
  EXPECT_EQ(ts.OffenseRunRatings(1, 1), 4);
  EXPECT_EQ(ts.OffensePassRatings(1, 1), 3);
  put(2, "G", 6, 9);
  ts.OffenseLineups(1, 8, 1) = 2;  // a guard at guard: in full
  // The run block of 2 less 2 would be 0 and is raised to 1. His pass block of 9 is not counted at
  // this place.
  put(3, "G-T", 2, 9);
  ts.OffenseLineups(1, 5, 1) = 3;  // a lineman at tight end: his run block less 2, at least 1
  put(4, "TE", 5, 9);
  ts.OffenseLineups(1, 4, 1) = 4;  // a receiver: his run block in full
  put(5, "QB", 9, 9);
  ts.OffenseLineups(1, 6, 1) = 5;  // the quarterback adds nothing
  // The ratings are worked out anew on each call. If they were added to the old ones, the first
  // guard's 4 would count twice and the sum would be 20 instead of 16.
  RateSetupPlatoons(game, 1);
  EXPECT_EQ(ts.OffenseRunRatings(1, 1), 4 + 6 + 1 + 5);
  EXPECT_EQ(ts.OffensePassRatings(1, 1), 3 + 9);
  // The defense rounds to the nearest, unlike the offense: a pass rush of 1 gives 0.7 and so still
  // counts as 1.
  ts.Players(1, 6).DefensePosition = "CB";
  ts.Players(1, 6).RunDefense = 5;
  ts.Players(1, 6).PassDefense = 5;
  ts.Players(1, 6).PassRush = 1;
  ts.DefenseLineups(1, 1, 1) = 6;  // a corner at end: 0.7 of each, to the nearest (3.5 -> 4)
  ts.Players(1, 7).DefensePosition = "DE";
  ts.Players(1, 7).RunDefense = 8;
  ts.Players(1, 7).PassDefense = 2;
  ts.Players(1, 7).PassRush = 9;
  ts.DefenseLineups(1, 2, 1) = 7;
  RateSetupPlatoons(game, 1);
  EXPECT_EQ(ts.DefenseRunRatings(1, 1), 4 + 8);
  EXPECT_EQ(ts.DefensePassRatings(1, 1), 4 + 2);
  EXPECT_EQ(ts.DefenseRushRatings(1, 1), 1 + 9);
  // The total is the sum of the three ratings before it: 12 against the run, 6 against the pass
  // and 10 for the rush make 28.
  EXPECT_EQ(ts.DefenseTotalRatings(1, 1), 12 + 6 + 10);
}

}  // namespace
}  // namespace tolvane
