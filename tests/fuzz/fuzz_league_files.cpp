// Fuzz target: the league's record files as any bytes (the city names CITY, the stadium
// table FBPARKS, the game scores SCORES, the record book RECORDS, the playoff bracket
// PLAYOFFS, the big games BIGGAME and the free agents AGENTS), through the loaders, the
// views that read them and the roster tools that rewrite or add to the free agents.
#include "core/career/rookie_names.hpp"
#include "core/career/rookies.hpp"
#include "core/data/directory.hpp"
#include "core/data/legacy_files.hpp"
#include "core/data/season_files.hpp"
#include "core/league/league_tools.hpp"
#include "core/league/team_batch.hpp"
#include "core/results/big_games.hpp"
#include "core/results/game_log.hpp"
#include "core/results/game_scores.hpp"
#include "core/season/player_database.hpp"
#include "fuzz_input.hpp"
#include "support/big_game_records.hpp"
#include "fuzz_sample_league.hpp"

namespace tolvane::fuzz {

namespace {

constexpr const char* kFiles[] = {"CITY", "FBPARKS", "SCORES", "RECORDS", "PLAYOFFS", "BIGGAME", "AGENTS"};
constexpr std::size_t kFileCount = std::size(kFiles);

const RookieNameLists& RookieNames() {
  static const RookieNameLists names = [] {
    RookieNameLists n;
    LoadNames(n);
    return n;
  }();
  return names;
}

}  // namespace

std::vector<Bytes> Seeds() {
  FuzzSampleLeague league{4, 3};
  const ProgramState& s = *league.state;
  auto file = [&](const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec) ? ReadWholeFile(path) : Bytes{};
  };
  // Two games' scores, both sides of each, and two big games.
  Bytes scores;
  for (int game = 1; game <= 2; ++game)
    for (int side = 1; side <= 2; ++side) {
      GameScoreRecord r;
      r.Team = static_cast<Byte>(side == 1 ? 1 : 2);
      r.Opponent = static_cast<Byte>(side == 1 ? 2 : 1);
      r.HomeTeam = 2;
      r.Points = 21;
      r.OppPoints = 17;
      r.Side = static_cast<Byte>(side);
      r.BoxNumber = static_cast<Integer>(game);
      r.Week = static_cast<Byte>(game);
      const Bytes rec = EncodeRecord(r, kScoresRecordLength);
      scores.insert(scores.end(), rec.begin(), rec.end());
    }
  Bytes bigGames;
  for (const BigGameRecord& r : {test::BigGameOf("Walter Payton", 275, BigGameChartCategoryList()[0].key),
                                 test::BigGameOf("Barry Sanders", 237, BigGameChartCategoryList()[0].key)}) {
    const Bytes rec = EncodeRecord(r, kBigGameSlotLength);
    bigGames.insert(bigGames.end(), rec.begin(), rec.end());
  }
  const fs::path f = s.setup.LeagueFolder;
  return {JoinFiles({file(f / "CITY"), file(s.setup.ProgramFolder / "FBPARKS"), scores, file(f / "RECORDS"),
                     file(f / "PLAYOFFS"), bigGames, file(f / "AGENTS")}),
          Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  fuzz::MemoryLeague league;
  ProgramState& s = league.state;
  const auto files = fuzz::SplitInput(data, size, fuzz::kFileCount);
  for (std::size_t i = 0; i < fuzz::kFileCount; ++i) league.Put(fuzz::kFiles[i], files[i]);
  s.league = LeagueTables{};

  LoadCities(s);
  LoadParks(s);
  LoadRecords(s);
  LoadPlayoffs(s);
  NextGameNumber(s);
  for (int team = 1; team <= 2; ++team) TeamGameScores(s, team);
  const std::vector<BigGameRecord> bigGames = ReadBigGames(fuzz::EmptyFolder());
  for (const BigGameChartCategory& category : BigGameChartCategoryList())
    BigGameChartLines(RankBigGames(bigGames, category), category, "25");
  // The free agents as the player database reads them, then in the layout an older
  // league's conversion gives them.
  BuildPlayerDatabase(s);
  ConvertAgentsFile(s);
  BuildPlayerDatabase(s);
  // The roster tools on those agents, without teams (whose loads the team target covers):
  // salaries for the agents without one, then rookies added after them; read once more.
  s.league.TeamCities = {};
  s.rng.Seed(1);
  SilentProgress progress;
  ResetSalary(s, progress);
  RandomRookies(s, fuzz::RookieNames(), 3);
  BuildPlayerDatabase(s);
  return 0;
}
