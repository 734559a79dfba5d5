// The loop draft, the season rollover and the encyclopedia's add, killed and failed at each
// step of their file writes (the file layer's fault injection, TOLVANE_FILE_FAULT, in a
// program of their own: this test program run again for one of the DISABLED_ children
// below). After each stop the league is checked as the next program that writes finds it,
// then a run resumes and finishes, and the league is checked again: no pick made twice, no
// half entry, no step made twice, every injury healed or none.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/archive/encyclopedia_file.hpp"
#include "core/career/loop_draft_log.hpp"
#include "core/career/loop_draft_pick.hpp"
#include "core/career/rookie_names.hpp"
#include "core/data/directory.hpp"
#include "core/data/files.hpp"
#include "core/data/startup.hpp"
#include "core/data/text.hpp"
#include "core/league/career_rollover.hpp"
#include "support/loop_draft_fixture.hpp"
#include "support/sample_league.hpp"
#include "support/temp_folder.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace rollover_kill_test {

constexpr const char* kFolderVariable = "TOLVANE_KILL_TEST_FOLDER";
constexpr int kStopped = 3;  // a child whose run stopped on a failure

struct Ended {
  bool killed = false;
  int code = -1;
};

// This test program again, running only the child `test`, on the program folder `folder`,
// with `fault` (none: no fault).
Ended RunChild(const std::string& test, const fs::path& folder, const std::string& fault) {
  const std::string self = fs::read_symlink("/proc/self/exe").string();
  const std::string filter = "--gtest_filter=DISABLED_RolloverKillChild." + test;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (fault.empty()) ::unsetenv("TOLVANE_FILE_FAULT");
    else ::setenv("TOLVANE_FILE_FAULT", fault.c_str(), 1);
    ::setenv(kFolderVariable, folder.c_str(), 1);
    const std::string out = (folder.parent_path() / "child.out").string();
    if (std::FILE* f = std::freopen(out.c_str(), "w", stdout)) (void)f;
    std::vector<char*> argv{const_cast<char*>(self.c_str()), const_cast<char*>("--gtest_also_run_disabled_tests"),
                            const_cast<char*>(filter.c_str()), nullptr};
    ::execv(self.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  Ended e;
  e.killed = WIFSIGNALED(status);
  if (WIFEXITED(status)) e.code = WEXITSTATUS(status);
  return e;
}

// The program folder as start-up leaves it, its league the current one.
std::unique_ptr<ProgramState> OpenProgram(const fs::path& folder) {
  auto state = std::make_unique<ProgramState>();
  state->setup.ProgramFolder = folder;
  if (RunStartupLoaders(*state) != StartupOutcome::Ready) throw std::runtime_error("start-up stopped");
  // The league is the folder of the program folder that holds a team directory.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_directory() && fs::exists(entry.path() / "CITY")) state->setup.LeagueFolder = entry.path();
  LoadCities(*state);
  return state;
}

// A child's program folder, from its parent; the league put right as the next program that
// writes puts it right.
std::unique_ptr<ProgramState> OpenChildProgram() {
  const char* folder = std::getenv(kFolderVariable);
  if (folder == nullptr) std::_Exit(126);
  auto state = OpenProgram(folder);
  RecoverFolder(state->setup.LeagueFolder);
  return state;
}

void Restore(const fs::path& pristine, const fs::path& work) {
  fs::remove_all(work);
  fs::copy(pristine, work, fs::copy_options::recursive);
}

// The steps to stop at: every one of the first `each`, then every `stride`-th.
bool StepTried(int n, int each, int stride) { return n <= each || n % stride == 0; }

// ---- The children -------------------------------------------------------------------------

// The loop draft from its log to its end, all general managers computer.
TEST(DISABLED_RolloverKillChild, Draft) {
  auto state = OpenChildProgram();
  LoopDraftState draft;
  if (LoadLoopDraftLog(*state, draft).start != LoopDraftLogStart::Saved) std::_Exit(125);
  test::PlainDraftPool pool;
  pool.LoadAgents(*state);
  auto scratch = std::make_unique<Game>();
  LoopDraftPickContext context;
  // The team on the clock, as the window takes it from the order when it opens.
  if (draft.LoopDraftPick >= 1 && draft.LoopDraftPick <= kMaxTeams)
    context.draftingTeam = static_cast<int>(draft.DraftPickOrder[static_cast<int>(draft.LoopDraftPick)]);
  const LoopDraftPickResult r = RunLoopDraftPick(*state, draft, *scratch, pool, context);
  std::_Exit(r.stop == LoopDraftStop::Finished ? 0 : r.stop == LoopDraftStop::PickFailed ? kStopped : 124);
}

CareerSteps EveryRolloverStep() {
  return CareerSteps{.encyclopedia = true, .resetStats = true, .age = true, .retire = false, .releasePercent = 20,
                     .rookies = 50};
}

// The rollover with every step but the retirements (whose players leave the league).
TEST(DISABLED_RolloverKillChild, Rollover) {
  auto state = OpenChildProgram();
  state->leagueRng.Seed(11);
  state->leagueRng.SetFixedSeed(true);
  auto names = std::make_unique<RookieNameLists>();
  LoadNames(*names);
  SilentProgress progress;
  const CareerOutcome out =
      RunCareerTools(*state, *state, EveryRolloverStep(), *names, progress, CareerEncyclopediaAppend());
  std::_Exit(out.ok() ? 0 : kStopped);
}

// Three entries added to the encyclopedia of the program folder.
TEST(DISABLED_RolloverKillChild, EncyclopediaAdd) {
  const char* folder = std::getenv(kFolderVariable);
  if (folder == nullptr) std::_Exit(126);
  Bytes entries;
  for (const char* name : {"Second,Two", "Third,Three", "Fourth,Four"}) AppendEntry(entries, test::FreeAgent(name, "QB"));
  try {
    AppendEncyclopediaEntries(fs::path(folder) / kEncyclopediaFile, entries);
  } catch (const FileError&) {
    std::_Exit(kStopped);
  }
  std::_Exit(0);
}

// ---- The encyclopedia's add ---------------------------------------------------------------

std::vector<std::string> EncyclopediaNames(const fs::path& file) {
  const Bytes bytes = ReadWholeFile(file);
  const std::uint64_t length = EncyclopediaReadLength(file, bytes.size());
  std::vector<std::string> names;
  for (std::int64_t e = 1; e <= WholeEncyclopediaEntries(length); ++e)
    names.push_back(TrimRight(EntryAt(bytes, static_cast<int>(e)).Player.FullName));
  return names;
}

TEST(EncyclopediaAddKilled, TheFileHoldsTheAddWholeOrNotAtAll) {
  test::TempFolder dir;
  const fs::path pristine = dir.path() / "pristine";
  const fs::path work = dir.path() / "work";
  fs::create_directories(pristine);
  AppendEncyclopediaEntries(pristine / kEncyclopediaFile, EncodeEntry(test::FreeAgent("First,One", "QB")));
  const std::vector<std::string> before{"First,One"};
  const std::vector<std::string> after{"First,One", "Second,Two", "Third,Three", "Fourth,Four"};
  for (const char* kind : {"kill", "fail"}) {
    for (int n = 1;; ++n) {
      SCOPED_TRACE(std::string(kind) + " at step " + std::to_string(n));
      Restore(pristine, work);
      const fs::path file = work / kEncyclopediaFile;
      const Ended e = RunChild("EncyclopediaAdd", work, std::string(kind) + ":" + std::to_string(n));
      ASSERT_TRUE(e.killed || e.code == 0 || e.code == kStopped) << e.code;
      // What every reader sees: the add whole or not at all.
      const std::vector<std::string> seen = EncyclopediaNames(file);
      EXPECT_TRUE(seen == before || seen == after) << seen.size();
      if (e.code == kStopped) { EXPECT_EQ(seen, before); }
      // The next add goes after the last whole entry, the one cut off undone.
      AppendEncyclopediaEntries(file, EncodeEntry(test::FreeAgent("Next,One", "K")));
      std::vector<std::string> expected = seen;
      expected.push_back("Next,One");
      EXPECT_EQ(EncyclopediaNames(file), expected);
      EXPECT_EQ(FileLength(file), expected.size() * 700 - 5);
      EXPECT_FALSE(fs::exists(EncyclopediaAddRecordPath(file)));
      if (!e.killed && e.code == 0) break;
      ASSERT_LT(n, 50);
    }
  }
}

TEST(EncyclopediaAddKilled, ADamagedAddRecordStopsTheAddAndIsNamed) {
  test::TempFolder dir;
  const fs::path file = dir.path() / kEncyclopediaFile;
  AppendEncyclopediaEntries(file, EncodeEntry(test::FreeAgent("First,One", "QB")));
  std::ofstream(EncyclopediaAddRecordPath(file)) << "TOLVANE ENCYCLOPEDIA ADD 1\n12x\n";
  const Bytes before = ReadWholeFile(file);
  try {
    AppendEncyclopediaEntries(file, EncodeEntry(test::FreeAgent("Second,Two", "QB")));
    ADD_FAILURE() << "added past a damaged record";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find(EncyclopediaAddRecordPath(file).string()), std::string::npos) << e.what();
  }
  EXPECT_EQ(ReadWholeFile(file), before);
}

TEST(EncyclopediaAddKilled, AFileOfMoreThanATerabyteTakesItsEntryAtTheEnd) {
  test::TempFolder dir;
  const fs::path file = dir.path() / kEncyclopediaFile;
  // 1.5 TB of whole entries, as a file with holes: most file systems keep it in a few blocks.
  const std::uint64_t entries = 1500ull * 1000 * 1000 * 1000 / 700;
  const std::uint64_t length = entries * 700 - 5;
  {
    std::ofstream(file).put('\0');
    std::error_code ec;
    fs::resize_file(file, length, ec);
    if (ec) {
      GTEST_SKIP() << "this file system takes no file of " << length << " bytes: " << ec.message();
    }
  }
  const std::uint64_t start = AppendEncyclopediaEntries(file, EncodeEntry(test::FreeAgent("Late,One", "QB")));
  EXPECT_EQ(start, entries * 700);
  EXPECT_EQ(fs::file_size(file), length + 700);
  EXPECT_EQ(NextEncyclopediaRecord(fs::file_size(file)), static_cast<std::int64_t>(entries + 1) * 7 + 1);
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(start));
  Bytes record(100);
  in.read(reinterpret_cast<char*>(record.data()), 100);
  EXPECT_EQ(TrimRight(DecodeRecord<PlayerRecord>(record).FullName), "Late,One");
  fs::remove(file);
}

// ---- The loop draft -----------------------------------------------------------------------

constexpr int kDraftTeams = 4;
constexpr int kDraftRounds = 2;

struct DraftLook {
  std::vector<LoopDraftPickRecord> picks;
  long round = 0, pick = 0;
  std::set<std::string> taken;                // agents marked taken in AGENTS
  std::map<int, std::vector<std::string>> drafted;  // agents on each roster
};

DraftLook LookAtDraft(const fs::path& programFolder) {
  auto state = OpenProgram(programFolder);
  RecoverFolder(state->setup.LeagueFolder);
  DraftLook look;
  look.picks = ReadLoopDraftPicks(*state);
  LoopDraftState draft;
  LoadLoopDraftLog(*state, draft);
  look.round = draft.LoopDraftRound;
  look.pick = draft.LoopDraftPick;
  const Bytes agents = ReadWholeFile(state->LeagueFile("AGENTS"));
  for (int a = 1; a <= AgentEntryCount(agents.size()); ++a) {
    const PlayerRecord p = EntryAt(agents, a).Player;
    if (p.TeamNumber != 255) look.taken.insert(TrimRight(p.FullName));
  }
  for (int t = 1; t <= kDraftTeams; ++t)
    for (const PlayerEntry& e : test::ReadRoster(state->setup.LeagueFolder, t))
      if (TrimRight(e.Player.FullName).starts_with("Agent,") && e.Player.TeamNumber == t)
        look.drafted[t].push_back(TrimRight(e.Player.FullName));
  return look;
}

// The league after `k` picks: each in DRAFT.TXT once, in the order's turn, its agent taken and
// on the drafting team's roster, and the log at the next pick.
void ExpectDraftAfter(const DraftLook& look, const std::vector<LoopDraftPickRecord>& order, std::size_t k) {
  ASSERT_EQ(look.picks.size(), k);
  std::set<std::string> names;
  std::map<int, std::vector<std::string>> byTeam;
  for (std::size_t i = 0; i < k; ++i) {
    EXPECT_EQ(look.picks[i].Round, order[i].Round) << i;
    EXPECT_EQ(look.picks[i].Pick, order[i].Pick) << i;
    EXPECT_EQ(look.picks[i].TeamNumber, order[i].TeamNumber) << i;
    const std::string name = TrimRight(look.picks[i].PlayerName);
    EXPECT_TRUE(names.insert(name).second) << name << " drafted twice";
    byTeam[look.picks[i].TeamNumber].push_back(name);
  }
  EXPECT_EQ(look.taken, names);
  for (int t = 1; t <= kDraftTeams; ++t) {
    std::vector<std::string> want = byTeam[t];
    std::vector<std::string> have = look.drafted.count(t) ? look.drafted.at(t) : std::vector<std::string>{};
    std::sort(want.begin(), want.end());
    std::sort(have.begin(), have.end());
    EXPECT_EQ(have, want) << "team " << t;
  }
  if (k < order.size()) {
    EXPECT_EQ(look.round, order[k].Round);
    EXPECT_EQ(look.pick, order[k].Pick);
  } else {
    EXPECT_EQ(look.round, kDraftRounds + 1);
  }
}

TEST(LoopDraftKilled, AKilledOrFailedDraftGoesOnAtTheNextPick) {
  test::TempFolder dir;
  const fs::path pristine = dir.path() / "pristine";
  const fs::path work = dir.path() / "work";
  {
    fs::create_directories(pristine);
    auto state = test::OpenSampleLeague(pristine, kDraftTeams, 5);
    test::WriteAgents(*state, test::FreeAgents(20));
    LoopDraftState draft;
    for (int i = 1; i <= kDraftTeams; ++i) {
      draft.DraftPickOrder[i] = kDraftTeams + 1 - i;
      draft.LoopDraftManagers[i] = GeneralManager::Computer;
    }
    draft.UseDraftOrder = true;
    draft.LoopDraft = true;
    draft.LoopDraftRounds = kDraftRounds;
    UpdateDraftLog(*state, draft);
  }
  // The draft without a fault: every pick in its turn.
  Restore(pristine, work);
  ASSERT_EQ(RunChild("Draft", work, "").code, 0);
  const std::vector<LoopDraftPickRecord> order = LookAtDraft(work).picks;
  ASSERT_EQ(order.size(), static_cast<std::size_t>(kDraftTeams * kDraftRounds));

  for (const char* kind : {"kill", "fail"}) {
    for (int n = 1;; ++n) {
      if (!StepTried(n, 30, std::string(kind) == "kill" ? 3 : 5)) continue;
      SCOPED_TRACE(std::string(kind) + " at step " + std::to_string(n));
      Restore(pristine, work);
      const Ended e = RunChild("Draft", work, std::string(kind) + ":" + std::to_string(n));
      ASSERT_TRUE(e.killed || e.code == 0 || e.code == kStopped) << e.code;
      if (!e.killed && e.code == 0) break;  // past the last step
      const DraftLook stopped = LookAtDraft(work);
      ExpectDraftAfter(stopped, order, stopped.picks.size());
      const Ended resumed = RunChild("Draft", work, "");
      ASSERT_EQ(resumed.code, 0);
      ExpectDraftAfter(LookAtDraft(work), order, order.size());
      if (HasFailure()) return;
      ASSERT_LT(n, 2000);
    }
  }
}

// ---- The rollover -------------------------------------------------------------------------

struct LeagueLook {
  std::set<int> baseYears;
  int injured = 0;
  int rostered = 0;  // players on the rosters
  int players = 0;   // on the rosters and in AGENTS
  bool recordLeft = false;
  std::vector<std::string> encyclopedia;
};

LeagueLook LookAtLeague(const fs::path& programFolder) {
  auto state = OpenProgram(programFolder);
  RecoverFolder(state->setup.LeagueFolder);
  LeagueLook look;
  for (int t : NamedTeams(*state)) {
    look.baseYears.insert(RecordFile(state->LeagueFile("TEAMS"), kTeamsRecordLength).read<TeamRecord>(t).BaseYear);
    for (const PlayerEntry& e : test::ReadRoster(state->setup.LeagueFolder, t)) {
      if (TrimRight(e.Player.FullName).empty()) continue;
      ++look.players;
      ++look.rostered;
      if (e.Player.InjuryGames > 0) ++look.injured;
    }
  }
  const Bytes agents = ReadWholeFile(state->LeagueFile("AGENTS"));
  for (int a = 1; a <= AgentEntryCount(agents.size()); ++a)
    if (!TrimRight(EntryAt(agents, a).Player.FullName).empty()) ++look.players;
  look.recordLeft = fs::exists(state->LeagueFile(kRolloverRecordFile));
  look.encyclopedia = EncyclopediaNames(EncyclopediaPath(*state));
  return look;
}

// Stopped at any write step, the last step's too (a kill once its files are in place, a
// failure of its commit past the point of no return), a resumed run makes no step again.
TEST(RolloverKilled, AKilledOrFailedRolloverResumesAtTheNextStep) {
  test::TempFolder dir;
  const fs::path pristine = dir.path() / "pristine";
  const fs::path work = dir.path() / "work";
  {
    fs::create_directories(pristine);
    auto state = test::OpenSampleLeague(pristine, 3, 5);
    // Injuries to heal on every team, and a season already in the encyclopedia.
    for (int t : NamedTeams(*state)) {
      LoadTeam(*state, *state, 1, t);
      for (int p = 1; p <= 4; ++p) state->teamSlots.Players(1, p).InjuryGames = static_cast<Byte>(3 + p);
      SaveTeam(*state, *state, 1, t);
    }
    AppendEncyclopediaEntries(EncyclopediaPath(*state), EncodeEntry(test::FreeAgent("Earlier,Season", "QB")));
  }
  const LeagueLook before = LookAtLeague(pristine);
  ASSERT_EQ(before.baseYears.size(), 1u);
  const int year = *before.baseYears.begin();
  ASSERT_GT(before.injured, 0);

  // The rollover without a fault.
  Restore(pristine, work);
  ASSERT_EQ(RunChild("Rollover", work, "").code, 0);
  const LeagueLook done = LookAtLeague(work);
  ASSERT_GT(done.encyclopedia.size(), before.encyclopedia.size());
  EXPECT_EQ(done.baseYears, std::set<int>{year + 1});
  EXPECT_EQ(done.injured, 0);
  // Free agency takes its players from the rosters into a new pool; the rookies join them.
  EXPECT_EQ(done.players, before.rostered + 50);
  EXPECT_FALSE(done.recordLeft);

  for (const char* kind : {"kill", "fail"}) {
    for (int n = 1;; ++n) {
      if (!StepTried(n, 12, std::string(kind) == "kill" ? 2 : 3)) continue;
      SCOPED_TRACE(std::string(kind) + " at step " + std::to_string(n));
      Restore(pristine, work);
      const Ended e = RunChild("Rollover", work, std::string(kind) + ":" + std::to_string(n));
      ASSERT_TRUE(e.killed || e.code == 0 || e.code == kStopped) << e.code;
      if (!e.killed && e.code == 0) break;
      // Stopped: each step whole or not made.
      const LeagueLook stopped = LookAtLeague(work);
      EXPECT_TRUE(stopped.encyclopedia == before.encyclopedia || stopped.encyclopedia == done.encyclopedia)
          << stopped.encyclopedia.size();
      EXPECT_TRUE(stopped.injured == before.injured || stopped.injured == 0) << stopped.injured;
      EXPECT_TRUE(stopped.baseYears == std::set<int>{year} || stopped.baseYears == std::set<int>{year + 1});
      // Resumed: every step made once.
      ASSERT_EQ(RunChild("Rollover", work, "").code, 0);
      const LeagueLook resumed = LookAtLeague(work);
      EXPECT_EQ(resumed.encyclopedia, done.encyclopedia);
      EXPECT_EQ(resumed.baseYears, std::set<int>{year + 1});
      EXPECT_EQ(resumed.injured, 0);
      EXPECT_EQ(resumed.players, before.rostered + 50);
      EXPECT_FALSE(resumed.recordLeft);
      if (HasFailure()) return;
      ASSERT_LT(n, 3000);
    }
  }
}

}  // namespace rollover_kill_test
}  // namespace tolvane
