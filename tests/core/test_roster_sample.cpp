// The league's sample before a game keeps what it read of each roster and reads a roster
// again only once its file may have changed. Whichever way a roster changes (staged in a
// transaction, changed in place in an outer one, dropped, committed, written outside a
// transaction, replaced or cut short by another program, another league opened), the kept
// sample must sum, bit for bit, what reading every roster afresh sums.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/data/files.hpp"
#include "core/game/engine_routines.hpp"
#include "core/game/game_start.hpp"
#include "core/season/schedule_editor.hpp"
#include "core/season/unattended_play.hpp"
#include "support/sample_league.hpp"
#include "support/test_league.hpp"

namespace tolvane {
namespace {

constexpr std::size_t kLineLength = 100;  // a roster record
constexpr std::size_t kEntryLength = 700;  // a player's seven records

// The sample with every roster drawn, so that each is summed.
LeagueSample SampleEveryRoster(League& league) {
  Random rng;
  for (int n = 1; n <= kMaxTeams; ++n) rng.ScriptNumber(1, 4);
  return SampleRosters(league, rng);
}

// The same sample with nothing kept: every roster read afresh.
LeagueSample SampleAfresh(League& league) {
  std::shared_ptr<RosterSample> kept = std::exchange(league.rosterSample, nullptr);
  const LeagueSample fresh = SampleEveryRoster(league);
  league.rosterSample = std::move(kept);
  return fresh;
}

std::array<std::uint64_t, 12> Bits(const LeagueSample& s) {
  std::array<std::uint64_t, 12> out{};
  const double figures[] = {s.carries,   s.rushYards,        s.expRushYards,  s.passes,
                            s.completions, s.expCompletions, s.passYards,     s.expPassYards,
                            s.interceptions, s.expInterceptions, s.sacks,     s.expSacks};
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = std::bit_cast<std::uint64_t>(figures[i]);
  return out;
}

// The kept sample against a fresh one, bit for bit; the kept sums, to see a change by.
LeagueSample ExpectKeptIsFresh(League& league, const std::string& when) {
  const LeagueSample kept = SampleEveryRoster(league);
  const LeagueSample fresh = SampleAfresh(league);
  EXPECT_EQ(Bits(kept), Bits(fresh)) << when << ": kept " << kept.rushYards << " rushing yards, read afresh "
                                     << fresh.rushYards;
  return kept;
}

// The season line of a roster's first player, where the sample reads it.
StatLineRecord FirstSeasonLine(std::span<const Byte> roster) { return RecordAt<StatLineRecord>(roster, kLineLength, 3); }

Bytes WithFirstSeasonRushYards(Bytes roster, int yards) {
  StatLineRecord season = FirstSeasonLine(roster);
  season.RushYards = static_cast<Integer>(yards);
  EncodeRecord(season, std::span<Byte>(roster).subspan(2 * kLineLength, kLineLength));
  return roster;
}

// A record write of the season line, as the end of a game makes it.
void WriteFirstSeasonRushYards(const fs::path& roster, int yards) {
  RecordFile file(roster, kLineLength);
  StatLineRecord season = file.read<StatLineRecord>(3);
  season.RushYards = static_cast<Integer>(yards);
  file.write(3, season);
}

// A whole-file write of the roster with the season line changed.
void StageFirstSeasonRushYards(const fs::path& roster, int yards) {
  WriteWholeFile(roster, WithFirstSeasonRushYards(ReadWholeFile(roster), yards));
}

constexpr int kTeams = 6;

// A season played as in real life: each player's season line a copy of his real-life line,
// so that every figure the sample sums is there, with `extraYards` more rushing yards. (The
// sample leagues' real-life lines add up to the same league whatever their seed.)
void PlaySeasonAsInRealLife(const League& league, int extraYards) {
  for (int team = 1; team <= kTeams; ++team) {
    const fs::path path = test::RosterPath(league.setup.LeagueFolder, team);
    Bytes roster = ReadWholeFile(path);
    for (std::size_t entry = 0; entry + kEntryLength <= roster.size(); entry += kEntryLength) {
      StatLineRecord season = RecordAt<StatLineRecord>(roster, kLineLength, static_cast<long>(entry / kLineLength) + 2);
      season.RushYards = static_cast<Integer>(season.RushYards + extraYards);
      EncodeRecord(season, std::span<Byte>(roster).subspan(entry + 2 * kLineLength, kLineLength));
    }
    WriteWholeFile(path, roster);
  }
}

struct RosterSampleTest : ::testing::Test {
  test::SampleLeague league{kTeams, 3};
  ProgramState& s = *league.state;

  RosterSampleTest() { PlaySeasonAsInRealLife(s, 0); }

  fs::path Roster(int team) const { return test::RosterPath(s.setup.LeagueFolder, team); }
};

// The sample's sums worked out the plain way, player by player and roster by roster, from
// the real-life and season lines of each roster's players.
LeagueSample PlainSums(const std::vector<std::vector<std::pair<StatLineRecord, StatLineRecord>>>& rosters) {
  LeagueSample sum;
  for (const auto& roster : rosters)
    for (const auto& [real, season] : roster) {
      const double d = season.PassAttempts >= 1 && real.PassAttempts >= 1
                           ? static_cast<double>(season.PassAttempts) / real.PassAttempts
                           : 0;
      sum.carries += season.RushAttempts;
      sum.rushYards += season.RushYards;
      if (real.RushAttempts >= 1)
        sum.expRushYards += static_cast<double>(season.RushAttempts) * real.RushYards / real.RushAttempts;
      sum.passes += season.PassAttempts;
      sum.completions += season.PassCompletions;
      sum.expCompletions += real.PassCompletions * d;
      sum.passYards += season.PassYards;
      if (real.PassCompletions >= 1)
        sum.expPassYards += static_cast<double>(season.PassCompletions) * real.PassYards / real.PassCompletions;
      sum.interceptions += season.InterceptionsThrown;
      sum.expInterceptions += real.InterceptionsThrown * d;
      sum.sacks += season.TimesSacked;
      sum.expSacks += real.TimesSacked * d;
    }
  return sum;
}

// The sample keeps what it sums of a roster in a form of its own; over rosters of every
// kind of line it must still sum, bit for bit, what adding the players one by one sums.
TEST_F(RosterSampleTest, TheSumsAreThoseOfAddingEveryPlayerInTurn) {
  std::mt19937 gen(2024);
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
  // A figure as lines hold them: mostly none or small, with the edges of the guards (a
  // divisor of 0, 1 or below zero), losses, and the extremes of the field's width.
  auto integer = [&] {
    switch (pick(0, 9)) {
      case 0: case 1: case 2: return 0;
      case 3: return pick(-1, 1);
      case 4: return pick(-40, -1);
      case 5: return pick(-32768, 32767);
      default: return pick(1, 400);
    }
  };
  auto byte = [&] { return pick(0, 3) == 0 ? pick(0, 255) : pick(0, 4); };
  auto line = [&] {
    StatLineRecord l;
    if (pick(0, 3) == 0) return l;  // a line with nothing on it
    l.RushAttempts = static_cast<Integer>(integer());
    l.RushYards = static_cast<Integer>(integer());
    l.PassAttempts = static_cast<Integer>(integer());
    l.PassCompletions = static_cast<Integer>(integer());
    l.PassYards = static_cast<Integer>(integer());
    l.InterceptionsThrown = static_cast<Byte>(byte());
    l.TimesSacked = static_cast<Byte>(byte());
    return l;
  };
  for (int round = 1; round <= 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<std::vector<std::pair<StatLineRecord, StatLineRecord>>> rosters(kTeams);
    for (int team = 1; team <= kTeams; ++team) {
      auto& players = rosters[static_cast<std::size_t>(team - 1)];
      const int count = pick(0, 5) == 0 ? pick(0, 2) : pick(40, kMaxPlayers);
      Bytes roster(static_cast<std::size_t>(count) * kEntryLength, 0);
      for (int p = 0; p < count; ++p) {
        players.emplace_back(line(), line());
        const std::size_t entry = static_cast<std::size_t>(p) * kEntryLength;
        EncodeRecord(players.back().first, std::span<Byte>(roster).subspan(entry + kLineLength, kLineLength));
        EncodeRecord(players.back().second, std::span<Byte>(roster).subspan(entry + 2 * kLineLength, kLineLength));
      }
      WriteWholeFile(Roster(team), roster);
    }
    EXPECT_EQ(Bits(SampleEveryRoster(s)), Bits(PlainSums(rosters)));
  }
}

TEST_F(RosterSampleTest, TheKeptSampleFollowsEveryChangeMadeThroughTheFileRoutines) {
  struct Route {
    const char* name;
    std::function<void(const std::function<double(const char*)>& check)> run;
  };
  const fs::path roster = Roster(2);
  // Each route changes the rushing yards the sample sums and checks, after each step, that
  // the kept sample is a fresh one; `check` gives the summed yards to see the step by.
  const Route routes[] = {
      {"a batch of games staging and changing a roster",
       [&](const auto& check) {
         FileTransaction batch;
         const double before = check("batch opened");
         WriteFirstSeasonRushYards(roster, 101);  // staged from the disk
         const double written = check("a record staged");
         EXPECT_NE(written, before);
         WriteFirstSeasonRushYards(roster, 102);  // changed where it is staged
         EXPECT_NE(check("a staged record changed"), written);
         StageFirstSeasonRushYards(roster, 103);  // staged whole over what was staged
         const double staged = check("staged whole");
         {
           FileTransaction game;
           WriteFirstSeasonRushYards(roster, 104);  // changed in place in the batch
           EXPECT_NE(check("a game's record in the batch's roster"), staged);
           game.Commit();
         }
         const double committed = check("the game committed to the batch");
         {
           FileTransaction game;
           WriteFirstSeasonRushYards(roster, 105);
           EXPECT_NE(check("a record of a game then dropped"), committed);
         }
         EXPECT_EQ(check("the game dropped: its change put back"), committed);
         {
           FileTransaction game;
           StageFirstSeasonRushYards(roster, 106);  // staged whole over the batch's
           EXPECT_NE(check("staged whole by a game then dropped"), committed);
         }
         EXPECT_EQ(check("the game dropped: the batch's roster again"), committed);
         batch.Commit();
         EXPECT_EQ(check("the batch committed"), committed);
       }},
      {"a save batch saving its games",
       [&](const auto& check) {
         SaveBatch batch(std::chrono::hours(1));
         const double before = check("batch opened");
         {
           FileTransaction game;
           WriteFirstSeasonRushYards(roster, 201);
           game.Commit();
         }
         const double played = check("a game in the batch");
         EXPECT_NE(played, before);
         batch.Save();
         EXPECT_EQ(check("saved"), played);
         WriteFirstSeasonRushYards(roster, 202);
         EXPECT_NE(check("the next game's record"), played);
       }},
      {"a transaction dropped without a commit",
       [&](const auto& check) {
         const double before = check("before");
         {
           FileTransaction lookOnly;
           StageFirstSeasonRushYards(roster, 301);
           EXPECT_NE(check("staged"), before);
         }
         EXPECT_EQ(check("dropped: the disk's roster again"), before);
       }},
      {"writes outside a transaction",
       [&](const auto& check) {
         const double before = check("before");
         StageFirstSeasonRushYards(roster, 401);  // replaced through a temporary file
         const double replaced = check("replaced whole");
         EXPECT_NE(replaced, before);
         WriteFirstSeasonRushYards(roster, 402);  // a record written in place
         const double written = check("a record written");
         EXPECT_NE(written, replaced);
         const Bytes kept = ReadWholeFile(roster);
         RemoveFile(roster);
         EXPECT_NE(check("removed: no players"), written);
         WriteWholeFile(roster, kept);
         EXPECT_EQ(check("written again"), written);
       }},
  };
  for (const Route& route : routes) {
    SCOPED_TRACE(route.name);
    route.run([&](const char* when) { return ExpectKeptIsFresh(s, when).rushYards; });
  }
}

TEST_F(RosterSampleTest, TheKeptSampleSeesWhatAnotherProgramDidToTheFiles) {
  struct Change {
    const char* name;
    int team;
    std::function<void(const fs::path&)> make;
  };
  const Change changes[] = {
      {"figures rewritten in place, the length kept", 1,
       [](const fs::path& p) {
         std::fstream file(p, std::ios::in | std::ios::out | std::ios::binary);
         file.seekp(static_cast<std::streamoff>(2 * kLineLength));
         const Bytes line = EncodeRecord(StatLineRecord{}, kLineLength);
         file.write(reinterpret_cast<const char*>(line.data()), static_cast<std::streamsize>(line.size()));
       }},
      {"replaced by a copy", 2,
       [](const fs::path& p) {
         const fs::path copy = p.string() + ".copy";
         {
           const Bytes changed = WithFirstSeasonRushYards(ReadWholeFile(p), 555);
           std::ofstream out(copy, std::ios::binary);
           out.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
         }
         fs::rename(copy, p);
       }},
      {"cut short inside a player's entry", 3,
       [](const fs::path& p) { fs::resize_file(p, 2 * kEntryLength + 250); }},
      {"cut to nothing", 4, [](const fs::path& p) { fs::resize_file(p, 0); }},
      {"deleted", 5, [](const fs::path& p) { fs::remove(p); }},
      {"a deleted roster put back under another spelling", 5,
       [](const fs::path& p) {
         const Bytes changed = WithFirstSeasonRushYards(ReadWholeFile(p.parent_path() / "FB3.6"), 909);
         std::ofstream out(p.parent_path() / "fb3.5", std::ios::binary);
         out.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
       }},
      {"renamed to another spelling and changed", 1,
       [](const fs::path& p) {
         const Bytes changed = WithFirstSeasonRushYards(ReadWholeFile(p), 606);
         fs::remove(p);
         std::ofstream out(p.parent_path() / "Fb3.1", std::ios::binary);
         out.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
       }},
  };
  // The files were written a moment ago, and a change within the file system's grain of
  // time may keep the change time; the kept sample trusts a file's identity only once its
  // last change lies further back than that, so the rosters are left to settle first.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  LeagueSample before = ExpectKeptIsFresh(s, "settled");
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    c.make(Roster(c.team));
    const LeagueSample after = ExpectKeptIsFresh(s, c.name);
    EXPECT_NE(Bits(after), Bits(before));
    before = after;
  }

  // A roster changed again at once, within the grain of time, is read again too.
  const fs::path roster = Roster(6);
  for (int yards : {701, 702, 703}) {
    const Bytes changed = WithFirstSeasonRushYards(ReadWholeFile(roster), yards);
    std::fstream file(roster, std::ios::in | std::ios::out | std::ios::binary);
    file.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
    file.close();
    ExpectKeptIsFresh(s, "rewritten in place at once");
  }
}

TEST_F(RosterSampleTest, AFolderRecoveredAfterACommitCutShortIsReadAgain) {
  const fs::path roster = Roster(4);
  const double before = ExpectKeptIsFresh(s, "before").rushYards;
  // A commit killed after its journal was in place: the temporary holds the new roster.
  const std::string temporary = roster.filename().string() + ".1-1" + std::string(kTemporarySuffix);
  {
    const Bytes changed = WithFirstSeasonRushYards(ReadWholeFile(roster), 808);
    std::ofstream out(s.setup.LeagueFolder / temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(changed.data()), static_cast<std::streamsize>(changed.size()));
    std::ofstream journal(s.setup.LeagueFolder / std::string(kJournalFileName), std::ios::binary);
    journal << "TOLVANE JOURNAL 1\n" << temporary << "\t" << roster.filename().string() << "\nEND 1\n";
  }
  EXPECT_TRUE(RecoverFolder(s.setup.LeagueFolder).finishedCommit);
  EXPECT_NE(ExpectKeptIsFresh(s, "recovered").rushYards, before);
}

TEST_F(RosterSampleTest, AnotherLeagueIsSampledFromItsOwnRosters) {
  test::SampleLeague other{kTeams, 4};  // other rosters under the same team numbers
  PlaySeasonAsInRealLife(*other.state, 3);
  const LeagueSample here = ExpectKeptIsFresh(s, "this league");
  const fs::path folder = s.setup.LeagueFolder;
  s.setup.LeagueFolder = other.state->setup.LeagueFolder;
  const LeagueSample there = ExpectKeptIsFresh(s, "the other league opened");
  EXPECT_NE(Bits(there), Bits(here));
  s.setup.LeagueFolder = folder;
  EXPECT_EQ(Bits(ExpectKeptIsFresh(s, "this league again")), Bits(here));
  // The other program's league keeps a sample of its own.
  ExpectKeptIsFresh(*other.state, "the other program");
  EXPECT_NE(other.state->rosterSample, s.rosterSample);

  // Rosters left to settle are trusted as kept: then only the folder tells the leagues apart.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  EXPECT_EQ(Bits(ExpectKeptIsFresh(s, "this league, settled")), Bits(here));
  s.setup.LeagueFolder = other.state->setup.LeagueFolder;
  EXPECT_EQ(Bits(ExpectKeptIsFresh(s, "the other league opened, settled")), Bits(there));
  s.setup.LeagueFolder = folder;
  EXPECT_EQ(Bits(ExpectKeptIsFresh(s, "this league again, settled")), Bits(here));
}

TEST_F(RosterSampleTest, ASampleSharedByGamesSetUpSideBySideSumsWhatEachWouldReadAfresh) {
  const LeagueSample fresh = SampleAfresh(s);
  const std::shared_ptr<RosterSample> shared = NewRosterSample(s.setup.LeagueFolder);
  constexpr int kThreads = 4;
  std::vector<std::unique_ptr<League>> seats;
  for (int t = 0; t < kThreads; ++t) {
    seats.push_back(std::make_unique<League>(static_cast<const League&>(s)));
    seats.back()->rosterSample = shared;
  }
  auto sampleSideBySide = [&](const LeagueSample& expected, const std::string& when) {
    std::vector<std::array<std::uint64_t, 12>> sums(kThreads * 8);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        League& seat = *seats[static_cast<std::size_t>(t)];
        for (int k = 0; k < 8; ++k) sums[static_cast<std::size_t>(t * 8 + k)] = Bits(SampleEveryRoster(seat));
      });
    for (std::thread& thread : threads) thread.join();
    for (const auto& sum : sums) EXPECT_EQ(sum, Bits(expected)) << when;
  };
  sampleSideBySide(fresh, "read first by any of them");
  // A roster written between the batches is read again, once, for them all.
  StageFirstSeasonRushYards(Roster(2), 909);
  const LeagueSample changed = SampleAfresh(s);
  EXPECT_NE(Bits(changed), Bits(fresh));
  sampleSideBySide(changed, "after a roster changed");
  // The league's own sample is not the shared one.
  EXPECT_NE(s.rosterSample, shared);
}

TEST_F(RosterSampleTest, ARunOfGamesIsSampledAsIfEveryRosterWereReadAfresh) {
  EngineRoutines engine;
  s.playRoutines = &engine;
  s.setup.ComputerGameSpeed = GameSpeed::Instant;
  s.leagueRng.Seed(17);
  s.leagueRng.SetFixedSeed(true);
  AutoplayChain chain(s);
  chain.Activate();
  MarkGames(s, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  int games = 0;
  double last = ExpectKeptIsFresh(s, "before the run").rushYards;
  const AutoplayStep step = RunAutoplayChain(chain, s, [&](const AutoplayStep& played) {
    if (played.outcome != AutoplayOutcome::GamePlayed) return;
    ++games;
    const double now = ExpectKeptIsFresh(s, "after game " + std::to_string(games)).rushYards;
    EXPECT_NE(now, last) << "game " << games << " changed no season line the sample sums";
    last = now;
  });
  EXPECT_EQ(games, 12);
  EXPECT_NE(step.outcome, AutoplayOutcome::Stopped);
  EXPECT_EQ(last, ExpectKeptIsFresh(s, "saved").rushYards);
}

}  // namespace
}  // namespace tolvane
