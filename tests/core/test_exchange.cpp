// Games, coaches and teams exchanged between two copies of a league: a game exported from
// one copy and imported into the other gives the second exactly what the first has (also
// from the older box layout); crafted game and coach files are refused with the league
// untouched; coach files travel by roster position without passwords; a team comes over
// from another league folder, which stays as it was; the zip list and the mail's
// recipients.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iostream>
#include <random>
#include <tuple>
#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>

#include "core/data/team_password.hpp"
#include "core/data/files.hpp"
#include "core/data/league_lock.hpp"
#include "core/data/lineups.hpp"
#include "core/data/team_load.hpp"
#include "core/data/team_save.hpp"
#include "core/data/text.hpp"
#include "core/league/coach_exchange.hpp"
#include "core/league/game_exchange.hpp"
#include "core/league/team_import.hpp"
#include "core/data/directory.hpp"
#include "core/data/season_files.hpp"
#include "core/league/league_zip.hpp"
#include "core/results/box_file.hpp"
#include "core/game/engine_routines.hpp"
#include "core/season/computer_game.hpp"
#include "core/season/schedule_editor.hpp"
#include "core/season/unattended_play.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

using ExchangeSnapshot = std::map<std::string, Bytes>;

ExchangeSnapshot FilesOf(const fs::path& folder) {
  ExchangeSnapshot s;
  for (const fs::directory_entry& e : fs::directory_iterator(folder))
    if (e.is_regular_file()) s[e.path().filename().string()] = ReadWholeFile(e.path());
  return s;
}

std::vector<std::string> Differences(const ExchangeSnapshot& a, const ExchangeSnapshot& b) {
  std::vector<std::string> d;
  for (const auto& [name, bytes] : a)
    if (!b.contains(name) || b.at(name) != bytes) d.push_back(name);
  for (const auto& [name, bytes] : b)
    if (!a.contains(name)) d.push_back(name);
  return d;
}

struct LoadedTeam {
  TeamRecord team;
  TeamMiscRecord misc;
  std::vector<StatLineRecord> season;
  std::vector<PassSplitsRecord> pass;
  std::vector<RushReceiveSplitsRecord> run;
  std::vector<int> injuries;
};

LoadedTeam Load(ProgramState& s, int team) {
  FileTransaction lookOnly;
  LoadTeam(s, s, 1, team);
  LoadedTeam t;
  t.team = s.teamSlots.SlotTeams[1];
  t.misc = s.teamSlots.TeamMiscs[1];
  for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p) {
    t.season.push_back(s.teamSlots.PlayerStats(StatKind::Season, 1, p));
    t.pass.push_back(s.teamSlots.PassSplits(StatKind::Season, 1, p));
    t.run.push_back(s.teamSlots.RushReceiveSplits(StatKind::Season, 1, p));
    t.injuries.push_back(s.teamSlots.Players(1, p).InjuryGames);
  }
  return t;
}

void ExpectSameSeason(const LoadedTeam& a, const LoadedTeam& b) {
  EXPECT_EQ(a.team, b.team);
  ASSERT_EQ(a.season.size(), b.season.size());
  for (std::size_t p = 0; p < a.season.size(); ++p) {
    EXPECT_EQ(a.season[p], b.season[p]) << "player " << p + 1 << " differs at " << [&] {
      const Bytes x = EncodeRecord(a.season[p], 100), y = EncodeRecord(b.season[p], 100);
      std::string at;
      for (std::size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i]) at += " " + std::to_string(i);
      return at;
    }();
    EXPECT_EQ(a.pass[p], b.pass[p]) << "player " << p + 1;
    EXPECT_EQ(a.run[p], b.run[p]) << "player " << p + 1;
    EXPECT_EQ(a.injuries[p], b.injuries[p]) << "player " << p + 1;
  }
  const TeamMiscRecord& x = a.misc;
  const TeamMiscRecord& y = b.misc;
  EXPECT_EQ(x.HomeWins, y.HomeWins);
  EXPECT_EQ(x.HomeLosses, y.HomeLosses);
  EXPECT_EQ(x.HomeTies, y.HomeTies);
  EXPECT_EQ(x.DivisionWins + x.DivisionLosses + x.DivisionTies, y.DivisionWins + y.DivisionLosses + y.DivisionTies);
  EXPECT_EQ(x.ConferenceWins + x.ConferenceLosses + x.ConferenceTies,
            y.ConferenceWins + y.ConferenceLosses + y.ConferenceTies);
  EXPECT_EQ(x.RunPlays[StatKind::Season], y.RunPlays[StatKind::Season]);
  EXPECT_EQ(x.PassPlays[StatKind::Season], y.PassPlays[StatKind::Season]);
  EXPECT_EQ(x.RushFirstDowns[StatKind::Season], y.RushFirstDowns[StatKind::Season]);
  EXPECT_EQ(x.FourthDownAttempts[StatKind::Season], y.FourthDownAttempts[StatKind::Season]);
  EXPECT_DOUBLE_EQ(x.PossessionSeconds[StatKind::Season], y.PossessionSeconds[StatKind::Season]);
  for (int q = 1; q <= 5; ++q)
    EXPECT_EQ(x.PointsByPeriod(q, StatKind::Season), y.PointsByPeriod(q, StatKind::Season)) << "period " << q;
}

// The game file in the older layout: the header as now, the team extras, game lines and
// splits at their older places (the printed texts are left out; the import reads none).
// The older fine print holds 220 play-log rows, so a longer game keeps its first 220.
Bytes OlderLayout(const Bytes& current) {
  constexpr int kOlderPlayLogRows = 220;
  Bytes old(kOldBoxFileBytes, 0);
  auto move = [&](std::size_t from, std::size_t to, std::size_t n) {
    std::copy_n(current.begin() + static_cast<std::ptrdiff_t>(from), n, old.begin() + static_cast<std::ptrdiff_t>(to));
  };
  move(0, 0, 400);               // game header, team headers, situation
  const std::span<Byte> situation(old.data() + 300, 100);
  BoxStateRecord state = DecodeRecord<BoxStateRecord>(situation);
  state.PlayLogLines = std::min<Byte>(state.PlayLogLines, kOlderPlayLogRows);
  EncodeRecord(state, situation);
  move(42000, 28000, 2000);      // team extras, record 43 -> 29 of 1000 bytes
  move(44000, 30000, 15000);     // game lines, record 441 -> 301 of 100 bytes
  // Split lines, record 238 -> 181 of 250 bytes: the older writer began at its first
  // slot and blanked the slot before it, over the end of the game lines.
  move(59250, 45000, 14750);
  std::fill_n(old.begin() + 44750, 250, Byte{' '});
  return old;
}

// Two copies of one sample league; the first plays a game between teams 1 and 2, and its
// box file is exported into a third folder. The game is drawn from a fixed seed, so a
// failure comes back on every run (when it was chosen, this seed's game had team 2's
// quarterback sacked without a throw; the sack has a test of its own below).
struct TwoCopies {
  static constexpr std::uint64_t kGameSeed = 183;
  test::SampleLeague first{4, 7};
  test::SampleLeague second{4, 7};
  test::TempFolder exchange;
  ProgramState& a = *first.state;
  ProgramState& b = *second.state;
  fs::path gameFile;

  TwoCopies() {
    ComputerGameRequest request;
    request.Visitor = 1;
    request.Home = 2;
    request.LeagueGame = true;
    a.leagueRng.Seed(kGameSeed);
    a.leagueRng.SetFixedSeed(true);  // the game's own reseeding from the clock is held off
    const ComputerGameOutcome played = PlayComputerGame(a, request);
    if (!played.Played) throw std::runtime_error(played.Refusal);
    const ExportOutcome exported = ExportGames(a, {1}, exchange.path());
    if (!exported.ok() || exported.written.size() != 1) throw std::runtime_error(exported.failure);
    gameFile = exported.written.front();
  }
};

TEST(GameExchange, ExportNamesTheFileByTheScoreLineAndNeverReplacesAnother) {
  TwoCopies c;
  const std::string name = c.gameFile.filename().string();
  EXPECT_EQ(name.substr(name.size() - 4), ".XBX");
  EXPECT_EQ(ReadWholeFile(c.gameFile), ReadWholeFile(c.a.LeagueFile("BOX1.BOX")));
  // A second export of the same game lands beside the first.
  const ExportOutcome again = ExportGames(c.a, {1}, c.exchange.path());
  ASSERT_TRUE(again.ok()) << again.failure;
  EXPECT_NE(again.written.front(), c.gameFile);
  EXPECT_EQ(again.written.front().parent_path(), c.exchange.path());
  EXPECT_EQ(GameFilesIn(c.exchange.path()).size(), 2u);
  // A game without a box file stops the export with a failure.
  EXPECT_FALSE(ExportGames(c.a, {5}, c.exchange.path()).ok());
}

TEST(GameExchange, ImportGivesTheSecondCopyExactlyTheGameInEitherLayout) {
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "older layout" : "current layout");
    TwoCopies c;
    if (older) WriteWholeFile(c.gameFile, OlderLayout(ReadWholeFile(c.gameFile)));
    // The program's game holds team 3 in slot 1 with a change not saved, and a schedule
    // game of its own: the import records through a game of its own and leaves both.
    LoadTeam(c.b, c.b, 1, 3);
    c.b.teamSlots.SlotTeamNumbers[1] = 3;
    c.b.teamSlots.Players(1, 1).RushingUsage = 7;
    c.b.switches.ScheduleGame = true;
    c.b.switches.ScheduleGameIndex = 5;
    const int players = c.b.teamSlots.PlayerCounts[1];
    const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);

    const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
    ASSERT_EQ(out.games.size(), 1u);
    ASSERT_EQ(out.games[0].status, GameImportStatus::Imported) << out.games[0].message << out.games[0].detail;
    EXPECT_EQ(out.games[0].gameNumber, 1);
    EXPECT_FALSE(fs::exists(c.gameFile));
    EXPECT_EQ(c.b.teamSlots.SlotTeamNumbers[1], 3);
    EXPECT_EQ(c.b.teamSlots.PlayerCounts[1], players);
    EXPECT_EQ(c.b.teamSlots.Players(1, 1).RushingUsage, 7);
    EXPECT_TRUE(c.b.switches.ScheduleGame);
    EXPECT_EQ(c.b.switches.ScheduleGameIndex, 5);

    for (int team : {1, 2}) {
      SCOPED_TRACE("team " + std::to_string(team));
      ExpectSameSeason(Load(c.a, team), Load(c.b, team));
    }
    // Two score records, marked imported, and the game's own box file.
    const Bytes scores = ReadWholeFile(c.b.LeagueFile("SCORES"));
    const auto visitor = RecordAt<GameScoreRecord>(scores, kScoresRecordLength, 1);
    const auto home = RecordAt<GameScoreRecord>(scores, kScoresRecordLength, 2);
    EXPECT_EQ(FinishedGames(c.b).size(), 1u);
    EXPECT_EQ(visitor.Team, 1);
    EXPECT_EQ(home.Team, 2);
    EXPECT_EQ(visitor.ImportedMark, "Y");
    EXPECT_EQ(home.BoxNumber, 1);
    EXPECT_EQ(FileLength(c.b.LeagueFile("BOX1.BOX")), kBoxFileBytes);
    ProgramState shown;
    ASSERT_TRUE(LoadBoxScore(shown, c.b.LeagueFile("BOX1.BOX")).ok);
    EXPECT_EQ(shown.situation.ScoreBySlot[1], visitor.Points);
    EXPECT_EQ(shown.situation.ScoreBySlot[2], home.Points);
    // Teams 3 and 4 did not play.
    const ExchangeSnapshot after = FilesOf(c.b.setup.LeagueFolder);
    EXPECT_EQ(before.at("FB3.3"), after.at("FB3.3"));
    EXPECT_EQ(before.at("FB3.4"), after.at("FB3.4"));
  }
}

// The game file with one more sack: the last player of team 2 (slot 2) who neither ran,
// threw nor was thrown at was sacked once, as a passer who never got a throw away. The
// sack is on his game line and in a split line of his own after the others. Gives his
// roster position.
int AddSackOfAPasserWhoNeverThrew(Bytes& bytes) {
  constexpr std::size_t kGameLines = 44000, kSplitLines = 59000;
  auto gameLine = [&](int p) { return std::span<Byte>(bytes.data() + kGameLines + 100 * (75 + p - 1), 100); };
  auto splitLine = [&](int i) { return std::span<Byte>(bytes.data() + kSplitLines + 250 * (i - 1), 250); };
  const int roster = DecodeRecord<BoxTeamRecord>(std::span<Byte>(bytes.data() + 200, 100)).PlayerCount;
  int sacked = roster;
  while (sacked >= 1 && KeepsSplitLine(DecodeRecord<StatLineRecord>(gameLine(sacked)))) --sacked;
  if (sacked < 1) throw std::runtime_error("every player of team 2 has a split line");
  StatLineRecord line = DecodeRecord<StatLineRecord>(gameLine(sacked));
  line.TimesSacked = 1;
  EncodeRecord(line, gameLine(sacked));
  int next = 2;  // the first slot stays blank
  while (next <= 60 && (splitLine(next)[0] == 1 || splitLine(next)[0] == 2)) ++next;
  if (next > 60) throw std::runtime_error("no free split line");
  CombinedSplitsRecord splits;
  splits.TeamSlot = 2;
  splits.PlayerIndex = static_cast<Byte>(sacked);
  splits.PassSacks[2] = 1;
  EncodeRecord(splits, splitLine(next).first(RecordSize<CombinedSplitsRecord>));
  return sacked;
}

// Scheduled games exported from one copy of a league and imported into another copy, made
// before they were played, give the second copy the first one's schedule byte for byte:
// played, with the score, the leaders and the box number the end of the game wrote there.
TEST(GameExchange, ImportedScheduledGamesGiveTheScheduleThePlayedGamesWrote) {
  test::SampleLeague first{4, 7};
  test::SampleLeague second{4, 7};
  test::TempFolder exchange;
  ProgramState& a = *first.state;
  ProgramState& b = *second.state;
  EngineRoutines routines;
  a.playRoutines = &routines;
  a.setup.ComputerGameSpeed = GameSpeed::Instant;
  a.leagueRng.Seed(11);
  a.leagueRng.SetFixedSeed(true);
  auto playNext = [&](int games) {
    AutoplayChain chain(a);
    chain.Activate();
    std::vector<int> entries;
    for (int g = 1; g <= a.league.Schedule.size() && static_cast<int>(entries.size()) < games; ++g)
      if (a.league.Schedule[g].Status == ScheduleStatus::Unplayed) entries.push_back(g);
    MarkGames(a, entries);
    RunAutoplayChain(chain, a);
  };
  playNext(2);
  for (const fs::directory_entry& e : fs::directory_iterator(a.setup.LeagueFolder))
    if (e.is_regular_file() && !e.is_symlink())
      fs::copy_file(e.path(), b.setup.LeagueFolder / e.path().filename(), fs::copy_options::overwrite_existing);
  playNext(2);
  ASSERT_EQ(FinishedGames(a).size(), 4u);

  const ExportOutcome exported = ExportGames(a, {3, 4}, exchange.path());
  ASSERT_TRUE(exported.ok()) << exported.failure;
  std::vector<std::string> inGameOrder;
  for (const fs::path& file : exported.written) inGameOrder.push_back(file.filename().string());
  const GameImportOutcome out = ImportGames(b, exchange.path(), inGameOrder);
  ASSERT_EQ(out.imported(), 2);
  const Bytes want = ReadWholeFile(a.LeagueFile("SKED"));
  const Bytes got = ReadWholeFile(b.LeagueFile("SKED"));
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t entry = 0; entry < want.size() / kScheduleRecordLength; ++entry) {
    const auto at = [&](const Bytes& bytes) {
      return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(entry * kScheduleRecordLength),
                         bytes.begin() + static_cast<std::ptrdiff_t>((entry + 1) * kScheduleRecordLength));
    };
    EXPECT_EQ(at(got), at(want)) << "schedule entry " << entry + 1;
  }
}

// Every game of a season played here passes the import's checks (its score, periods,
// scoring plays and totals add up), whatever its scoring: none is refused as forged.
TEST(GameExchange, EveryGameOfASeasonPlayedHereIsTakenAsTrue) {
  test::SampleLeague first{4, 9};
  test::SampleLeague second{4, 9};
  test::TempFolder exchange;
  ProgramState& a = *first.state;
  ProgramState& b = *second.state;
  EngineRoutines routines;
  a.playRoutines = &routines;
  a.setup.ComputerGameSpeed = GameSpeed::Instant;
  a.leagueRng.Seed(29);
  a.leagueRng.SetFixedSeed(true);
  AutoplayChain chain(a);
  chain.Activate();
  std::vector<int> entries;
  for (int g = 1; g <= a.league.Schedule.size(); ++g)
    if (a.league.Schedule[g].Status == ScheduleStatus::Unplayed) entries.push_back(g);
  MarkGames(a, entries);
  RunAutoplayChain(chain, a);
  const int games = static_cast<int>(entries.size());
  ASSERT_GT(games, 10);
  std::vector<int> numbers;
  for (int n = 1; n <= games; ++n) numbers.push_back(n);
  const ExportOutcome exported = ExportGames(a, numbers, exchange.path());
  ASSERT_TRUE(exported.ok()) << exported.failure;
  std::vector<std::string> names;
  for (const fs::path& file : exported.written) names.push_back(file.filename().string());
  const GameImportOutcome out = ImportGames(b, exchange.path(), names);
  for (const auto& game : out.games)
    EXPECT_EQ(game.status, GameImportStatus::Imported) << game.message << ": " << game.detail;
  EXPECT_EQ(out.imported(), games);
}

// A sack counts in the passer's splits although it is no pass attempt: the import adds it
// to his season splits for a passer who never got a throw away too.
TEST(GameExchange, ASackOfAPasserWhoNeverThrewReachesHisSeasonSplits) {
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "older layout" : "current layout");
    TwoCopies c;
    Bytes bytes = ReadWholeFile(c.gameFile);
    const int sacked = AddSackOfAPasserWhoNeverThrew(bytes);
    WriteWholeFile(c.gameFile, older ? OlderLayout(bytes) : bytes);
    const LoadedTeam before = Load(c.b, 2);

    const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
    ASSERT_EQ(out.games.size(), 1u);
    ASSERT_EQ(out.games[0].status, GameImportStatus::Imported) << out.games[0].message << out.games[0].detail;
    const LoadedTeam after = Load(c.b, 2);
    const std::size_t p = static_cast<std::size_t>(sacked - 1);
    PassSplitsRecord expected = before.pass[p];
    ++expected.Sacks[2];
    EXPECT_EQ(after.pass[p], expected) << "player " << sacked;
    EXPECT_EQ(after.season[p].TimesSacked, before.season[p].TimesSacked + 1);
  }
}

TEST(GameExchange, CraftedGameFilesAreRefusedWithTheLeagueUntouched) {
  TwoCopies c;
  const Bytes good = ReadWholeFile(c.gameFile);
  auto withTeamHeader = [&](int slot, auto change) {
    Bytes b = good;
    const std::span<Byte> at(b.data() + 100 * slot, 100);
    BoxTeamRecord r = DecodeRecord<BoxTeamRecord>(at);
    change(r);
    EncodeRecord(r, at);
    return b;
  };
  auto withSituation = [&](auto change) {
    Bytes b = good;
    const std::span<Byte> at(b.data() + 300, 100);
    BoxStateRecord r = DecodeRecord<BoxStateRecord>(at);
    change(r);
    EncodeRecord(r, at);
    return b;
  };
  auto withGameLine = [&](int slot, int player) {
    Bytes b = good;
    const std::span<Byte> at(b.data() + 44000 + 100 * ((slot - 1) * 75 + player - 1), 100);
    StatLineRecord r;
    r.Games = 1;
    r.Tackles = 3;
    EncodeRecord(r, at);
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const std::vector<Case> cases = {
      {"team 0", withTeamHeader(1, [](BoxTeamRecord& r) { r.TeamNumber = 0; })},
      {"team 200", withTeamHeader(2, [](BoxTeamRecord& r) { r.TeamNumber = 200; })},
      {"a free team number", withTeamHeader(2, [](BoxTeamRecord& r) { r.TeamNumber = 9; })},
      {"the same team twice", withTeamHeader(2, [](BoxTeamRecord& r) { r.TeamNumber = 1; })},
      {"99 players", withTeamHeader(1, [](BoxTeamRecord& r) { r.PlayerCount = 99; })},
      {"a player beyond the roster", withGameLine(2, 75)},
      {"schedule entry 999", withSituation([](BoxStateRecord& r) {
         r.ScheduledGame = "Y";
         r.ScheduleGame = 999;
       })},
      {"a schedule entry of other teams", withSituation([](BoxStateRecord& r) {
         r.ScheduledGame = "Y";
         r.ScheduleGame = 1;
       })},
      {"an exhibition", withSituation([](BoxStateRecord& r) { r.GameKind = "E"; })},
      {"cut to 73999 bytes", Bytes(good.begin(), good.begin() + 73999)},
      {"cut to 59999 bytes", Bytes(good.begin(), good.begin() + 59999)},
  };
  // The schedule's first entry must not be the game of teams 1 and 2 for that case to bite.
  LoadSchedule(c.b);
  ASSERT_FALSE(c.b.league.Schedule.empty());
  const ScheduleGameRecord& first = c.b.league.Schedule[1];
  const bool firstIsThisGame = first.VisitorTeam == 1 && first.HomeTeam == 2;

  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  for (const Case& k : cases) {
    if (firstIsThisGame && std::string(k.what) == "a schedule entry of other teams") continue;
    SCOPED_TRACE(k.what);
    const fs::path file = c.exchange.path() / "CRAFTED.XBX";
    WriteWholeFile(file, k.bytes);
    const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {"CRAFTED.XBX"});
    ASSERT_EQ(out.games.size(), 1u);
    EXPECT_EQ(out.games[0].status, GameImportStatus::Invalid);
    EXPECT_EQ(out.games[0].message, "CRAFTED.XBX is an invalid file!");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  }
  // A name that leaves the folder is refused too.
  EXPECT_EQ(ImportGames(c.b, c.exchange.path(), {"../CRAFTED.XBX"}).games[0].status, GameImportStatus::Invalid);
}

// What a league that took imported games must still hold together: every game of SCORES has
// its box file, which tells the same score, and every team's standings and points are those
// of its games. Empty when it does; else the first thing that does not.
std::string LeagueDisagreement(ProgramState& s) {
  std::map<int, std::array<int, 5>> byTeam;  // wins, losses, ties, points for, against
  for (const FinishedGame& g : FinishedGames(s)) {
    ProgramState box;
    const fs::path file = s.LeagueFile(BoxFileName(g.number));
    if (!LoadBoxScore(box, file).ok) return "game " + std::to_string(g.number) + " has no box file that loads";
    if (box.situation.ScoreBySlot[1] != g.visitorPoints || box.situation.ScoreBySlot[2] != g.homePoints)
      return "game " + std::to_string(g.number) + ": its box file tells another score";
    for (const auto& [team, own, other] :
         {std::tuple{g.visitor, g.visitorPoints, g.homePoints}, std::tuple{g.home, g.homePoints, g.visitorPoints}}) {
      std::array<int, 5>& r = byTeam[team];
      ++r[own > other ? 0 : own < other ? 1 : 2];
      r[3] += own;
      r[4] += other;
    }
  }
  for (const auto& [team, r] : byTeam) {
    const TeamRecord t = RecordFile(s.LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(team);
    // A count of games is kept in a byte: the same game imported hundreds of times fills it.
    auto games = [](int n) { return std::min(n, 255); };
    if (t.Wins != games(r[0]) || t.Losses != games(r[1]) || t.Ties != games(r[2]) || t.PointsFor != r[3] ||
        t.PointsAgainst != r[4])
      return "team " + std::to_string(team) + "'s standings are not those of its games: " + std::to_string(t.Wins) +
             "-" + std::to_string(t.Losses) + "-" + std::to_string(t.Ties) + " " + std::to_string(t.PointsFor) + ":" +
             std::to_string(t.PointsAgainst) + " against " + std::to_string(r[0]) + "-" + std::to_string(r[1]) + "-" +
             std::to_string(r[2]) + " " + std::to_string(r[3]) + ":" + std::to_string(r[4]);
  }
  return {};
}

// A game file is checked for truth before anything is written: one changed in any of the
// ways a hand or a bad disk changes it is refused, naming what does not add up, and the
// league stays byte for byte as it was.
TEST(GameExchange, ForgedGameFilesAreRefusedByWhatDoesNotAddUp) {
  TwoCopies c;
  const Bytes good = ReadWholeFile(c.gameFile);
  auto withTeamHeader = [&](int slot, auto change) {
    Bytes b = good;
    const std::span<Byte> at(b.data() + 100 * slot, 100);
    BoxTeamRecord r = DecodeRecord<BoxTeamRecord>(at);
    change(r);
    EncodeRecord(r, at);
    return b;
  };
  auto withSituation = [&](auto change) {
    Bytes b = good;
    const std::span<Byte> at(b.data() + 300, 100);
    BoxStateRecord r = DecodeRecord<BoxStateRecord>(at);
    change(r);
    EncodeRecord(r, at);
    return b;
  };
  LoadSchedule(c.b);
  int entry = 0;
  for (int g = 1; g <= c.b.league.Schedule.size() && entry == 0; ++g)
    if (c.b.league.Schedule[g].VisitorTeam == 1 && c.b.league.Schedule[g].HomeTeam == 2) entry = g;
  ASSERT_NE(entry, 0) << "the schedule has no game of team 1 at team 2";
  const int week = c.b.league.Schedule[entry].Week;
  struct Case {
    const char* what;
    Bytes bytes;
    const char* told;
  };
  const std::vector<Case> cases = {
      {"a changed final score", withTeamHeader(1, [](BoxTeamRecord& r) { r.Points = static_cast<Byte>(r.Points + 1); }),
       "points by period add up to"},
      {"a loss made a 255-point win", withTeamHeader(1, [](BoxTeamRecord& r) { r.Points = 255; }),
       "points by period add up to"},
      {"a changed final score with its period",
       withTeamHeader(1, [](BoxTeamRecord& r) {
         r.Points = static_cast<Byte>(r.Points + 3);
         r.PointsByPeriod[4] = static_cast<Byte>(r.PointsByPeriod[4] + 3);
       }),
       "its scoring plays add up to"},
      {"a loss made a win, period and all",
       withTeamHeader(2, [](BoxTeamRecord& r) {
         r.Points = static_cast<Byte>(r.Points + 40);
         r.PointsByPeriod[1] = static_cast<Byte>(r.PointsByPeriod[1] + 40);
       }),
       "its scoring plays add up to"},
      {"quarter scores above the final",
       withTeamHeader(2, [](BoxTeamRecord& r) { r.PointsByPeriod[2] = static_cast<Byte>(r.PointsByPeriod[2] + 7); }),
       "points by period add up to"},
      {"rushing yards off by one", withTeamHeader(2, [](BoxTeamRecord& r) { ++r.RushYards; }),
       "rushing yards are"},
      {"passes off by one", withTeamHeader(1, [](BoxTeamRecord& r) { ++r.PassAttempts; }), "passes are"},
      {"possession of 2^31 seconds", withTeamHeader(1, [](BoxTeamRecord& r) { r.PossessionSeconds = 2147483647; }),
       "time of possession"},
      {"negative possession", withTeamHeader(2, [](BoxTeamRecord& r) { r.PossessionSeconds = -2147483647 - 1; }),
       "time of possession"},
      {"another week", withSituation([&](BoxStateRecord& r) {
         r.ScheduledGame = "Y";
         r.ScheduleGame = static_cast<Integer>(entry);
         r.Week = static_cast<Byte>(week + 1);
       }),
       "is in week"},
  };
  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const fs::path file = c.exchange.path() / "FORGED.XBX";
    WriteWholeFile(file, k.bytes);
    const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {"FORGED.XBX"});
    ASSERT_EQ(out.games.size(), 1u);
    EXPECT_EQ(out.games[0].status, GameImportStatus::Invalid);
    EXPECT_EQ(out.games[0].message, "FORGED.XBX is an invalid file!");
    EXPECT_NE(out.games[0].detail.find(k.told), std::string::npos) << out.games[0].detail;
    EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  }

  // A league game of two teams the schedule never brings together.
  for (ScheduleGameRecord& game : c.b.league.Schedule)
    if ((game.VisitorTeam == 1 && game.HomeTeam == 2) || (game.VisitorTeam == 2 && game.HomeTeam == 1))
      game.Status = ScheduleStatus::Erased;
  SaveSchedule(c.b);
  const ExchangeSnapshot unscheduled = FilesOf(c.b.setup.LeagueFolder);
  const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
  ASSERT_EQ(out.games.size(), 1u);
  EXPECT_EQ(out.games[0].status, GameImportStatus::Invalid);
  EXPECT_EQ(out.games[0].detail, "teams 1 and 2 have no game in the schedule of this league");
  EXPECT_EQ(Differences(unscheduled, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
}

// Game files with bytes changed at random where a game keeps its numbers: each is refused,
// or leaves a league whose games, box files and standings agree.
TEST(GameExchange, MutatedGameFilesAreRefusedOrLeaveALeagueThatAddsUp) {
  TwoCopies c;
  // The keeper counts a game again when asked: every file that passes goes in.
  struct CountAgain : SilentMessages {
    bool AskYesNo(const std::string&, const std::string&, bool) override { return true; }
  } countAgain;
  c.b.messages = &countAgain;
  const Bytes good = ReadWholeFile(c.gameFile);
  ASSERT_EQ(good.size(), kBoxFileBytes);
  std::mt19937 rng(63);
  // The team and situation records, the players' game lines and their split lines.
  const std::pair<std::size_t, std::size_t> regions[] = {{100, 400}, {44000, 59000}, {59000, 74000}};
  int imported = 0, refused = 0;
  for (int trial = 1; trial <= 1000; ++trial) {
    Bytes bytes = good;
    const int changes = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < changes; ++k) {
      const auto& [from, to] = regions[rng() % 3];
      bytes[from + rng() % (to - from)] = static_cast<Byte>(rng());
    }
    WriteWholeFile(c.exchange.path() / "MUTATED.XBX", bytes);
    const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {"MUTATED.XBX"});
    ASSERT_EQ(out.games.size(), 1u);
    if (out.games[0].status != GameImportStatus::Imported) {
      ++refused;
      continue;
    }
    ++imported;
    const std::string disagreement = LeagueDisagreement(c.b);
    ASSERT_EQ(disagreement, "") << "trial " << trial;
  }
  EXPECT_GT(refused, 0);
  EXPECT_GT(imported, 0);
  std::cout << imported << " mutated game files imported, " << refused << " refused\n";
  c.b.messages = &c.b.silentMessages;
}

// A game file larger than the box layout is refused by name before it is read: a file of
// 4 GB neither fills the memory nor reaches the league.
TEST(GameExchange, AGameFileLargerThanItsLayoutIsRefusedBeforeItIsRead) {
  TwoCopies c;
  const fs::path huge = c.exchange.path() / "HUGE.XBX";
  { std::ofstream(huge).put('\0'); }
  fs::resize_file(huge, 4ull * 1024 * 1024 * 1024);  // sparse: no disk is used
  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {"HUGE.XBX"});
  ASSERT_EQ(out.games.size(), 1u);
  EXPECT_EQ(out.games[0].status, GameImportStatus::Invalid);
  EXPECT_EQ(out.games[0].message, "HUGE.XBX is an invalid file!");
  EXPECT_EQ(out.games[0].detail, "4294967296 bytes, a game file holds at most 74000");
  EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  EXPECT_LT(usage.ru_maxrss, 1024 * 1024) << "kilobytes";  // well below a gigabyte
}

TEST(GameExchange, ALeagueFileThatCannotBeWrittenLeavesTheLeagueAndTheGameFile) {
  TwoCopies c;
  // A folder where the league keeps its scores: it can be neither read nor replaced.
  const fs::path scores = c.b.LeagueFile("SCORES");
  fs::remove(scores);
  fs::create_directory(scores);
  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
  ASSERT_EQ(out.games.size(), 1u);
  EXPECT_EQ(out.games[0].status, GameImportStatus::NotSaved);
  EXPECT_TRUE(fs::exists(c.gameFile));
  EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  EXPECT_FALSE(fs::exists(c.b.LeagueFile("BOX1.BOX")));
}

TEST(GameExchange, ALeagueHeldByAnotherProgramIsNotTouched) {
  TwoCopies c;
  struct Refusing : LeagueHold {
    bool Hold(const fs::path& folder, std::string& why) override {
      why = "This league is in use by tolvane-cli (process 4242)";
      return false;
    }
    void KeepOnly(const fs::path&) override {}
  } refusing;
  c.b.leagueHold = &refusing;
  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
  c.b.leagueHold = nullptr;
  EXPECT_FALSE(out.held);
  EXPECT_TRUE(out.games.empty());
  EXPECT_TRUE(fs::exists(c.gameFile));
  EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  EXPECT_EQ(c.b.silentMessages.shown.back().title, "League in use");
}

TEST(GameExchange, AGameRecordedAlreadyIsCountedAgainOnlyWhenTheUserSaysSo) {
  TwoCopies c;
  const fs::path copy = c.exchange.path() / "COPY.XBX";
  fs::copy_file(c.gameFile, copy);
  ASSERT_EQ(ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()}).imported(), 1);
  const ExchangeSnapshot once = FilesOf(c.b.setup.LeagueFolder);

  // Unattended, the silent answer is no.
  GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {"COPY.XBX"});
  EXPECT_EQ(out.games[0].status, GameImportStatus::AlreadyRecorded);
  EXPECT_TRUE(fs::exists(copy));
  EXPECT_EQ(Differences(once, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});

  // The game played again from the first copy's file is found in the scores too.
  struct Yes : SilentMessages {
    bool AskYesNo(const std::string& text, const std::string& title, bool) override {
      SilentMessages::AskYesNo(text, title, true);
      return true;
    }
  } yes;
  c.b.messages = &yes;
  out = ImportGames(c.b, c.exchange.path(), {"COPY.XBX"});
  c.b.messages = &c.b.silentMessages;
  EXPECT_EQ(out.games[0].status, GameImportStatus::Imported);
  EXPECT_EQ(out.games[0].gameNumber, 2);
  EXPECT_EQ(FinishedGames(c.b).size(), 2u);
}

// The game file of the first copy turned into bracket game `game`.
void MakePlayoffGame(const fs::path& file, int game) {
  Bytes b = ReadWholeFile(file);
  const std::span<Byte> at(b.data() + 300, 100);
  BoxStateRecord r = DecodeRecord<BoxStateRecord>(at);
  r.PlayoffGame = "Y";
  r.PlayoffGameNumber = static_cast<Byte>(game);
  r.ScheduledGame = "N";
  EncodeRecord(r, at);
  WriteWholeFile(file, b);
}

TEST(GameExchange, APlayoffGameGoesIntoTheBracketOnceAndOnlyIntoItsOwnGame) {
  TwoCopies c;
  {
    PlayoffsRecord& bracket = c.b.league.PlayoffBracket;
    bracket = PlayoffsRecord{};
    bracket.VisitorTeams[1] = 1;
    bracket.HomeTeams[1] = 2;
    bracket.VisitorTeams[2] = 3;
    bracket.HomeTeams[2] = 4;
    bracket.KeepSeasonStats = 1;
    SavePlayoffs(c.b);
  }
  const fs::path copy = c.exchange.path() / "AGAIN.XBX";
  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  for (const int wrong : {0, 2}) {
    SCOPED_TRACE("bracket game " + std::to_string(wrong));
    MakePlayoffGame(c.gameFile, wrong);
    const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
    EXPECT_EQ(out.games[0].status, GameImportStatus::Invalid);
    EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  }
  MakePlayoffGame(c.gameFile, 1);
  fs::copy_file(c.gameFile, copy);
  const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {c.gameFile.filename().string()});
  ASSERT_EQ(out.games[0].status, GameImportStatus::Imported) << out.games[0].detail;

  League fresh;
  fresh.setup.LeagueFolder = c.b.setup.LeagueFolder;
  LoadPlayoffs(fresh);
  const PlayoffsRecord& bracket = fresh.league.PlayoffBracket;
  const FinishedGame game = FinishedGames(c.b).front();
  const int winner = game.homePoints > game.visitorPoints ? 2 : 1;
  EXPECT_EQ(bracket.Winners[1], winner);
  EXPECT_EQ(bracket.VisitorScores[1], game.visitorPoints);
  EXPECT_EQ(bracket.HomeScores[1], game.homePoints);
  EXPECT_EQ(bracket.HomeTeams[9], winner);
  // No playoff game runs once the import is over.
  EXPECT_FALSE(c.b.switches.PlayoffGame);
  EXPECT_FALSE(c.b.switches.ScheduleGame);
  // The same game once more: the bracket has its winner, so it is not counted again.
  EXPECT_EQ(ImportGames(c.b, c.exchange.path(), {"AGAIN.XBX"}).games[0].status, GameImportStatus::AlreadyRecorded);
}

TEST(GameExchange, ImportsWithAnInvalidFileBetweenTakeConsecutiveNumbers) {
  TwoCopies c;
  // A second game of the first copy, teams 3 and 4.
  ComputerGameRequest request;
  request.Visitor = 3;
  request.Home = 4;
  request.LeagueGame = true;
  ASSERT_TRUE(PlayComputerGame(c.a, request).Played);
  const ExportOutcome second = ExportGames(c.a, {2}, c.exchange.path());
  ASSERT_TRUE(second.ok());
  WriteWholeFile(c.exchange.path() / "SHORT.XBX", Bytes(59999, 1));
  const GameImportOutcome out = ImportGames(
      c.b, c.exchange.path(),
      {c.gameFile.filename().string(), "SHORT.XBX", second.written.front().filename().string()});
  ASSERT_EQ(out.games.size(), 3u);
  EXPECT_EQ(out.games[0].gameNumber, 1);
  EXPECT_EQ(out.games[1].status, GameImportStatus::Invalid);
  EXPECT_EQ(out.games[2].gameNumber, 2);
  EXPECT_TRUE(fs::exists(c.exchange.path() / "SHORT.XBX"));
  EXPECT_EQ(c.b.silentMessages.shown.back().text, kImportCompleteText);
}

// ---- coach files ----

TEST(CoachExchange, ProgramAndUsageTravelByRosterPositionWithoutThePassword) {
  test::SampleLeague first{4, 3};
  test::SampleLeague second{4, 3};
  test::TempFolder exchange;
  ProgramState& a = *first.state;
  ProgramState& b = *second.state;

  // The first copy's team 2: a changed program and usage, and a password.
  {
    LoadTeam(a, a, 1, 2);
    BuildLineups(a, 1);
    CoachProgramRecord& program = a.teamSlots.CoachPrograms[1];
    program.OffensePlayWeights[7] = 77;
    program.ShotgunPct = 42;
    program.Password = "SECRETPW";
    program.PasswordSet = 1;
    a.teamSlots.Players(1, 3).RushingUsage = 9;
    a.teamSlots.Players(1, 5).Status = 99;
    a.teamSlots.DepthRanks(1, 4).WideReceiverRank = 6;
    SaveTeam(a, a, 1, 2);
  }
  // The second copy's team 2 keeps its own password.
  {
    LoadTeam(b, b, 1, 2);
    b.teamSlots.CoachPrograms[1].Password = "OWNPW";
    b.teamSlots.CoachPrograms[1].PasswordSet = 1;
    SaveTeam(b, b, 1, 2);
  }
  const CoachExportOutcome exported = ExportCoaches(a, {2}, exchange.path());
  ASSERT_TRUE(exported.ok()) << exported.failure;
  ASSERT_EQ(exported.written.size(), 1u);
  const Bytes file = ReadWholeFile(exported.written.front());
  EXPECT_EQ(file.size(), kCoachFileBytes);
  EXPECT_EQ(std::string(file.begin(), file.end()).find("SECRETPW"), std::string::npos);

  // The second copy's team 2 is protected: its password is asked for.
  SilentCoachImportQuestions questions;
  questions.password = "OWNPW";
  const auto results = ImportCoaches(b, exchange.path(), CoachFilesIn(exchange.path()), questions);
  EXPECT_EQ(questions.asked, std::vector<std::string>{"password of team 2"});
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].imported) << results[0].failure;
  EXPECT_EQ(results[0].team, 2);
  EXPECT_TRUE(CoachFilesIn(exchange.path()).empty());

  auto loaded = [](ProgramState& s) {
    FileTransaction lookOnly;
    LoadTeam(s, s, 1, 2);
    BuildLineups(s, 1);
    return std::make_pair(s.teamSlots.CoachPrograms[1], UsageBlockOf(s, 1));
  };
  auto [programA, usageA] = loaded(a);
  auto [programB, usageB] = loaded(b);
  EXPECT_EQ(usageA, usageB);
  EXPECT_TRUE(TeamPasswordMatches(programB, "OWNPW"));
  EXPECT_EQ(programB.PasswordSet, 1);
  EXPECT_EQ(programB.ShotgunPct, 42);
  programA.Password = programB.Password;
  programA.PasswordHash = programB.PasswordHash;
  EXPECT_EQ(programA, programB);
}

TEST(CoachExchange, AFileNamingNoTeamOfTheLeagueIsRefusedAndKept) {
  test::SampleLeague league{4, 3};
  test::TempFolder exchange;
  ProgramState& s = *league.state;
  const CoachExportOutcome exported = ExportCoaches(s, {1}, exchange.path());
  ASSERT_TRUE(exported.ok());
  const Bytes good = ReadWholeFile(exported.written.front());
  fs::remove(exported.written.front());
  struct Case {
    const char* name;
    Bytes bytes;
  };
  auto team = [&](int n) {
    Bytes b = good;
    b[1352] = static_cast<Byte>(n);
    return b;
  };
  const std::vector<Case> cases = {{"ZERO.COA", team(0)},
                                   {"FREE.COA", team(9)},
                                   {"BEYOND.COA", team(200)},
                                   {"SHORT.COA", Bytes(good.begin(), good.begin() + 3000)}};
  const ExchangeSnapshot before = FilesOf(s.setup.LeagueFolder);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    WriteWholeFile(exchange.path() / k.name, k.bytes);
    SilentCoachImportQuestions questions;
    const auto results = ImportCoaches(s, exchange.path(), {k.name}, questions);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].imported);
    EXPECT_FALSE(results[0].failure.empty());
    EXPECT_TRUE(fs::exists(exchange.path() / k.name));
  }
  EXPECT_EQ(Differences(before, FilesOf(s.setup.LeagueFolder)), std::vector<std::string>{});
}

// A file named for one team that carries another's number, and a team protected by a
// password, are applied only when the user says so or gives the password; refused, the file
// stays and the league is as it was.
TEST(CoachExchange, AFileNamedForAnotherTeamAndAProtectedTeamAreAskedFirst) {
  test::SampleLeague league{4, 3};
  test::TempFolder exchange;
  ProgramState& s = *league.state;
  ASSERT_TRUE(ExportCoaches(s, {1, 2}, exchange.path()).ok());
  const std::string named3 = CoachFileName(s, 3);
  fs::rename(exchange.path() / CoachFileName(s, 1), exchange.path() / named3);  // team 1's coaching
  {
    RecordFile coaches(s.LeagueFile("COACHES"), kCoachesRecordLength);
    CoachProgramRecord program = coaches.read<CoachProgramRecord>(2);
    SetTeamPassword(program, "OWNPW");
    coaches.write(2, program);
  }
  const ExchangeSnapshot before = FilesOf(s.setup.LeagueFolder);
  struct Case {
    bool applyToOtherTeam;
    std::string password;
  };
  for (const Case& c : {Case{false, ""}, Case{false, "nope"}}) {
    SilentCoachImportQuestions questions;
    questions.applyToOtherTeam = c.applyToOtherTeam;
    questions.password = c.password;
    const auto results = ImportCoaches(s, exchange.path(), CoachFilesIn(exchange.path()), questions);
    ASSERT_EQ(results.size(), 2u);
    for (const CoachImportResult& r : results) EXPECT_FALSE(r.imported) << r.fileName;
    const auto& named = results[0].fileName == named3 ? results[0] : results[1];
    const auto& guarded = results[0].fileName == named3 ? results[1] : results[0];
    EXPECT_EQ(named.team, 1);
    EXPECT_NE(named.failure.find("not the team its name names"), std::string::npos) << named.failure;
    EXPECT_EQ(guarded.team, 2);
    EXPECT_NE(guarded.failure.find("protected by a password"), std::string::npos) << guarded.failure;
    EXPECT_EQ(questions.asked.size(), 2u);
    EXPECT_EQ(CoachFilesIn(exchange.path()).size(), 2u);
    EXPECT_EQ(Differences(before, FilesOf(s.setup.LeagueFolder)), std::vector<std::string>{});
  }
  SilentCoachImportQuestions yes;
  yes.applyToOtherTeam = true;
  yes.password = "OWNPW";
  const auto results = ImportCoaches(s, exchange.path(), CoachFilesIn(exchange.path()), yes);
  ASSERT_EQ(results.size(), 2u);
  for (const CoachImportResult& r : results) EXPECT_TRUE(r.imported) << r.fileName << ": " << r.failure;
  EXPECT_TRUE(CoachFilesIn(exchange.path()).empty());
  // The password stays the team's own.
  EXPECT_TRUE(TeamPasswordMatches(
      RecordFile(s.LeagueFile("COACHES"), kCoachesRecordLength).read<CoachProgramRecord>(2), "OWNPW"));

  // Names as the export makes them, in any letters, agree with the number.
  const std::string name1 = CoachFileName(s, 1);
  const std::string stem1 = name1.substr(0, name1.size() - 4);
  EXPECT_TRUE(CoachFileNamesTeam(s, name1, 1));
  EXPECT_TRUE(CoachFileNamesTeam(s, LowerCase(name1), 1));
  EXPECT_TRUE(CoachFileNamesTeam(s, stem1 + " (2).COA", 1));
  EXPECT_FALSE(CoachFileNamesTeam(s, stem1 + " (x).COA", 1));
  EXPECT_FALSE(CoachFileNamesTeam(s, name1, 2));
}

// Export and import load their teams into a game of their own: team 3 stays in the
// program's slot 1 with its change unsaved.
TEST(CoachExchange, ExportAndImportLeaveTheTeamInTheGameSlotAlone) {
  test::SampleLeague league{4, 3};
  test::TempFolder exchange;
  ProgramState& s = *league.state;
  LoadTeam(s, s, 1, 3);
  s.teamSlots.Players(1, 1).RushingUsage = 7;
  const SlotState& ts = s.teamSlots;
  const int players = ts.PlayerCounts[1];
  const std::string first = ts.Players(1, 1).FullName;
  const CoachProgramRecord coach = ts.CoachPrograms[1];
  auto slotUnchanged = [&] {
    EXPECT_EQ(ts.PlayerCounts[1], players);
    EXPECT_EQ(ts.Players(1, 1).FullName, first);
    EXPECT_EQ(ts.Players(1, 1).RushingUsage, 7);
    EXPECT_EQ(ts.CoachPrograms[1], coach);
  };

  ASSERT_TRUE(ExportCoaches(s, {1, 2}, exchange.path()).ok());
  slotUnchanged();
  SilentCoachImportQuestions questions;
  const auto results = ImportCoaches(s, exchange.path(), CoachFilesIn(exchange.path()), questions);
  ASSERT_EQ(results.size(), 2u);
  for (const CoachImportResult& r : results) EXPECT_TRUE(r.imported) << r.failure;
  slotUnchanged();
  EXPECT_NE(test::ReadRoster(s.setup.LeagueFolder, 3).front().Player.RushingUsage, 7);
}

TEST(CoachExchange, TwoTeamsOfOneNameGetTwoFiles) {
  test::SampleLeague league{4, 3};
  test::TempFolder exchange;
  ProgramState& s = *league.state;
  s.league.TeamCities[2] = s.league.TeamCities[1];
  const CoachExportOutcome exported = ExportCoaches(s, {1, 2}, exchange.path());
  ASSERT_TRUE(exported.ok());
  ASSERT_EQ(exported.written.size(), 2u);
  EXPECT_NE(exported.written[0], exported.written[1]);
  EXPECT_EQ(ReadWholeFile(exported.written[1])[1352], 2);
}

// ---- a team from another league ----

TEST(TeamImport, TeamSevenOfAnotherLeagueBecomesTwelveHereAndTheOtherLeagueStays) {
  test::SampleLeague other{8, 5};
  test::SampleLeague here{8, 6};
  ProgramState& s = *here.state;
  ASSERT_TRUE(TrimRight(s.league.TeamCities[12]).empty());
  const fs::path source = other.state->setup.LeagueFolder;
  const ExchangeSnapshot sourceBefore = FilesOf(source);
  const std::vector<FolderTeam> listed = TeamsInFolder(s, source);
  ASSERT_EQ(listed.size(), 8u);
  EXPECT_EQ(listed[6].number, 7);
  const std::string name = listed[6].name;

  // Refusals first: a taken number, no number, no team chosen.
  EXPECT_EQ(ImportTeam(s, source, 7, 3).failure, kTargetTakenText);
  EXPECT_EQ(ImportTeam(s, source, 7, 0).failure, kNoTargetText);
  EXPECT_EQ(ImportTeam(s, source, 9, 12).failure, kNoTeamChosenText);

  // Team 3 sits in the program's slot 1 with a change not saved; the import leaves it there.
  LoadTeam(s, s, 1, 3);
  s.teamSlots.Players(1, 1).RushingUsage = 7;
  const std::string slotPlayer = s.teamSlots.Players(1, 1).FullName;
  const TeamImportOutcome out = ImportTeam(s, source, 7, 12);
  ASSERT_TRUE(out.imported) << out.failure;
  EXPECT_EQ(s.teamSlots.Players(1, 1).FullName, slotPlayer);
  EXPECT_EQ(s.teamSlots.Players(1, 1).RushingUsage, 7);
  EXPECT_EQ(Differences(sourceBefore, FilesOf(source)), std::vector<std::string>{});
  EXPECT_EQ(TrimRight(s.league.TeamCities[12]), name);
  ProgramState fresh;
  fresh.setup = s.setup;
  LoadCities(fresh);
  EXPECT_EQ(TrimRight(fresh.league.TeamCities[12]), name);

  const LoadedTeam original = Load(*other.state, 7);
  const LoadedTeam copied = Load(s, 12);
  EXPECT_EQ(original.season.size(), copied.season.size());
  EXPECT_EQ(original.season, copied.season);
  EXPECT_EQ(original.team, copied.team);
  const Bytes roster = ReadWholeFile(s.LeagueFile("FB3.12"));
  ASSERT_FALSE(roster.empty());
  {
    FileTransaction lookOnly;
    LoadTeam(s, s, 1, 12);
  }
  for (int p = 1; p <= s.teamSlots.PlayerCounts[1]; ++p) EXPECT_EQ(s.teamSlots.Players(1, p).TeamNumber, 12);
}

// ---- the league files' archive and mail ----

class RecordingZip : public ZipService {
 public:
  void CreateArchive(const fs::path& archive, std::span<const fs::path> files) override {
    path = archive;
    members.clear();
    for (const fs::path& f : files) members.push_back(f.filename().string());
    WriteWholeFile(archive, std::string("zip"));
  }
  std::vector<std::string> ListMembers(const fs::path&) override { return members; }
  ZipExtract ExtractMember(const fs::path&, std::string_view, const fs::path&) override { return ZipExtract::Missing; }
  fs::path path;
  std::vector<std::string> members;
};

TEST(LeagueZip, ArchiveNamesStayPlainFilesOfTheLeagueFolder) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {{"  LeagueFile.zip ", "LeagueFile.zip"}, {"Week3", "Week3.zip"}, {"BACKUP.ZIP", "BACKUP.ZIP"},
               {"x.Zip", "x.Zip"},  {"../../etc/evil", "_._.._etc_evil.zip"}, {"   ", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::string name = ArchiveFileName(c.typed);
    if (std::string(c.name).empty()) {
      EXPECT_TRUE(name.empty());
      continue;
    }
    EXPECT_EQ(name.find('/'), std::string::npos);
    EXPECT_EQ(UpperCase(name.substr(name.size() - 4)), ".ZIP");
    if (std::string(c.typed).find('/') == std::string::npos) { EXPECT_EQ(name, c.name); }
  }
}

TEST(LeagueZip, GroupsPackTheirFilesInOrderAndTheMailNamesThem) {
  TwoCopies c;
  // The draft board's two files go with the players and teams.
  WriteWholeFile(c.a.LeagueFile("DraftLog"), std::string(19500, '\0'));
  WriteWholeFile(c.a.LeagueFile("DraftLogText"), std::string(4900, ' '));
  RecordingZip zip;
  LeagueFileChoice choice;
  choice.groups = {LeagueFileGroup::BoxScores, LeagueFileGroup::Schedule, LeagueFileGroup::PlayersAndTeams};
  choice.games = {1};
  const fs::path archive = PackLeagueFiles(c.a, ArchiveFileName("Week1"), choice, zip);
  EXPECT_EQ(archive, c.a.setup.LeagueFolder / "Week1.zip");
  ASSERT_GE(zip.members.size(), 8u);
  EXPECT_EQ(zip.members.front(), "FB3.1");
  EXPECT_EQ(zip.members[3], "FB3.4");
  EXPECT_EQ(zip.members.back(), "BOX1.BOX");
  EXPECT_EQ(zip.members[zip.members.size() - 2], "SKED");
  EXPECT_NE(std::find(zip.members.begin(), zip.members.end(), "SCORES"), zip.members.end());
  for (const char* draft : {"DraftLog", "DraftLogText"})
    EXPECT_NE(std::find(zip.members.begin(), zip.members.end(), draft), zip.members.end()) << draft;
  EXPECT_EQ(LeagueFilesMailText(choice),
            "The attached zipped league files include:\r\n\r\nPlayers\r\nTeams\r\nScores\r\nSKED\r\nBoxscore files\r\n");
  // No group: an empty archive.
  PackLeagueFiles(c.a, "None.zip", LeagueFileChoice{}, zip);
  EXPECT_TRUE(zip.members.empty());
}

// A link never travels: a league file that is a link stays out of the archive and is
// named, and a game or coach file that is a link is neither listed nor imported, whatever
// it points at.
TEST(LeagueZip, LinksInTheLeagueOrAmongTheGameFilesAreLeftOut) {
  TwoCopies c;
  test::TempFolder elsewhere;
  const fs::path secret = elsewhere.path() / "secret";
  WriteWholeFile(secret, std::string(80000, 's'));
  const fs::path sked = c.a.LeagueFile("SKED");
  RemoveFile(sked);
  fs::create_symlink(secret, sked);
  RecordingZip zip;
  LeagueFileChoice choice;
  choice.groups = {LeagueFileGroup::Schedule, LeagueFileGroup::PlayersAndTeams};
  std::vector<std::string> skipped;
  PackLeagueFiles(c.a, "Week1.zip", choice, zip, &skipped);
  EXPECT_EQ(std::find(zip.members.begin(), zip.members.end(), "SKED"), zip.members.end());
  EXPECT_NE(std::find(zip.members.begin(), zip.members.end(), "FB3.1"), zip.members.end());
  EXPECT_EQ(skipped, std::vector<std::string>{"SKED"});

  // A game file and a coach file that are links to files elsewhere.
  const fs::path linkedGame = c.exchange.path() / "LINKED.XBX";
  fs::create_symlink(c.gameFile, linkedGame);
  fs::create_symlink(secret, c.exchange.path() / "LINKED.COA");
  EXPECT_EQ(GameFilesIn(c.exchange.path()), std::vector<std::string>{c.gameFile.filename().string()});
  EXPECT_TRUE(CoachFilesIn(c.exchange.path()).empty());
  const ExchangeSnapshot before = FilesOf(c.b.setup.LeagueFolder);
  const GameImportOutcome out = ImportGames(c.b, c.exchange.path(), {"LINKED.XBX"});
  ASSERT_EQ(out.games.size(), 1u);
  EXPECT_EQ(out.games[0].status, GameImportStatus::Invalid);
  EXPECT_NE(out.games[0].detail.find("is a link"), std::string::npos) << out.games[0].detail;
  SilentCoachImportQuestions questions;
  const std::vector<CoachImportResult> coaches = ImportCoaches(c.b, c.exchange.path(), {"LINKED.COA"}, questions);
  ASSERT_EQ(coaches.size(), 1u);
  EXPECT_FALSE(coaches[0].imported);
  EXPECT_NE(coaches[0].failure.find("LINKED.COA"), std::string::npos) << coaches[0].failure;
  EXPECT_EQ(Differences(before, FilesOf(c.b.setup.LeagueFolder)), std::vector<std::string>{});
  EXPECT_TRUE(fs::exists(c.gameFile));
}

TEST(LeagueZip, RecipientsAreTheMembersWithReportsAndPlainAddresses) {
  AddressBookRecord book;
  book.LeagueName = "Tolvane\r\nBcc: x@y.z";
  auto member = [&](int k, const char* name, const char* address, bool reports) {
    book.MemberInUse[k] = 1;
    book.MemberNames[k] = name;
    book.MemberEmails[k] = address;
    book.AutoReport[k] = reports ? 1 : 0;
  };
  EXPECT_FALSE(AddressBookHasMembers(book));
  member(1, "Ann", "ann@example.org", true);
  member(2, "Bob", "bob@example.org", false);
  member(3, "Cy", "cy@example.org", true);             // name too short
  member(4, "Dee", "a@b.c", true);                      // address too short
  member(5, "Eve", "eve@example.org\r\nRCPT TO:<x@y.z>", true);
  member(6, "Fay", "fay@example.org>, x@y.z", true);
  member(7, "Gus", "gus@example.org   ", true);
  book.MemberInUse[8] = 0;
  book.MemberEmails[8] = "hal@example.org";
  book.AutoReport[8] = 1;
  EXPECT_TRUE(AddressBookHasMembers(book));
  EXPECT_EQ(LeagueFileRecipients(book),
            (std::vector<std::string>{"ann@example.org", "gus@example.org"}));
  const MailMessage mail = LeagueFilesMail(book, LeagueFileChoice{}, "/league/LeagueFile.zip");
  EXPECT_EQ(mail.subject.find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(mail.subject.substr(mail.subject.size() - 13), " League Files");
  EXPECT_EQ(mail.attachmentName, "LeagueFile.zip");
  EXPECT_EQ(mail.body.substr(mail.body.size() - 7), std::string(7, ' '));
}

}  // namespace
}  // namespace tolvane
