#include "core/league/career_rollover.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/archive/encyclopedia_add.hpp"
#include "core/archive/encyclopedia_file.hpp"
#include "core/career/aging.hpp"
#include "core/career/career_walk.hpp"
#include "core/career/retirements.hpp"
#include "core/career/rookies.hpp"
#include "core/data/season_files.hpp"
#include "core/league/league_tools.hpp"
#include "core/league/stats_reset.hpp"

namespace tolvane {

namespace {

constexpr const char* kRookieStep = "Random Rookies";

// A league tool's failures as the one message that stops the run.
std::string CareerStepFailureText(const char* step, const ToolReport& report) {
  std::string text = step;
  text += ":";
  for (const std::string& f : report.failures) text += "\n" + f;
  return text;
}

CareerProgress StepProgress(ToolProgress& progress, const char* step) {
  return [&progress, step](int done, int total) { progress.Step(step, done, total); };
}

constexpr int kSteps = 6;
constexpr const char* kStepNames[kSteps + 1] = {"",
                                                kEncyclopediaStep,
                                                kResetStep,
                                                "Age All Players One Year",
                                                "Random Retirements",
                                                "Random Free Agency",
                                                kRookieStep};

// What a run not finished has done: the steps, where its encyclopedia add began when that
// step was under way, and the length of SCORES when it was written (a season played since
// makes it another).
struct RolloverRecord {
  std::uint64_t scoresLength = 0;
  std::array<bool, kSteps + 1> chosen{};
  std::array<bool, kSteps + 1> done{};
  std::optional<std::uint64_t> encyclopediaBegun;
};

std::string RolloverRecordText(const RolloverRecord& r) {
  CsvLineWriter w;
  w.text("ROLLOVER").number(1).endLine();
  w.number(static_cast<long long>(r.scoresLength)).endLine();
  for (int s = 1; s <= kSteps; ++s) w.number(r.chosen[s] ? 1 : 0);
  w.endLine();
  for (int s = 1; s <= kSteps; ++s) w.number(r.done[s] ? 1 : 0);
  w.endLine();
  w.number(r.encyclopediaBegun ? 1 : 0).number(static_cast<long long>(r.encyclopediaBegun.value_or(0))).endLine();
  return w.str();
}

std::string DamagedRecordText(const fs::path& file) {
  return "The record " + file.string() +
         " of a career tools run that stopped cannot be read, so the steps that run did are not known; nothing "
         "is run while it is there. Remove it to run the steps chosen anew, leaving out those the stopped run "
         "did (a season already in the encyclopedia, players already one year older).";
}

// The record of a run not finished; nothing when there is none or it belongs to a season
// played since. Throws FileError naming the file when it cannot be read.
std::optional<RolloverRecord> ReadRolloverRecord(const League& league) {
  const fs::path file = league.LeagueFile(kRolloverRecordFile);
  if (!FileExists(file)) return std::nullopt;
  RequirePlainFile(file);
  if (FileLength(file) > 1024) throw FileError(DamagedRecordText(file));
  const Bytes bytes = ReadWholeFile(file);
  CsvItemReader in(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (in.remaining() != 17 || in.text() != "ROLLOVER" || in.number() != 1) throw FileError(DamagedRecordText(file));
  RolloverRecord r;
  const long long scores = in.number();
  if (scores < 0) throw FileError(DamagedRecordText(file));
  r.scoresLength = static_cast<std::uint64_t>(scores);
  for (auto* flags : {&r.chosen, &r.done})
    for (int s = 1; s <= kSteps; ++s) {
      const long long d = in.number();
      if (d != 0 && d != 1) throw FileError(DamagedRecordText(file));
      (*flags)[s] = d == 1;
    }
  const long long begun = in.number();
  const long long start = in.number();
  if ((begun != 0 && begun != 1) || start < 0) throw FileError(DamagedRecordText(file));
  if (begun == 1) r.encyclopediaBegun = static_cast<std::uint64_t>(start);
  if (r.scoresLength != FileLength(league.LeagueFile("SCORES"))) return std::nullopt;
  return r;
}

// A step's message: the step named first.
std::string StepFailure(int step, const std::string& what) {
  const std::string name = kStepNames[step];
  return what.starts_with(name) ? what : name + ": " + what;
}

}  // namespace

EncyclopediaAppend CareerEncyclopediaAppend() {
  return [](League& league, ToolProgress& progress, const CareerEncPlace& place) {
    ToolReport report;
    try {
      CareerEnc(league, EncyclopediaPath(league),
                [&progress](int done, int total) { progress.Step(kEncyclopediaStep, done, total); }, place);
    } catch (const std::exception& e) {
      report.failures.push_back(e.what());
    }
    return report;
  };
}

CareerOutcome RunCareerTools(League& league, Game& game, const CareerSteps& steps, const RookieNameLists& names,
                             ToolProgress& progress, const EncyclopediaAppend& encyclopedia) {
  CareerOutcome outcome;
  league.leagueRng.SeedFromClock();
  game.switches.RefreshNews = true;
  const bool chosen[kSteps + 1] = {false,       steps.encyclopedia,        steps.resetStats, steps.age,
                                   steps.retire, steps.releasePercent > 0, steps.rookies > 0};
  if (std::none_of(chosen + 1, chosen + kSteps + 1, [](bool c) { return c; })) return outcome;

  const fs::path recordFile = league.LeagueFile(kRolloverRecordFile);
  RolloverRecord record;
  try {
    record = ReadRolloverRecord(league).value_or(RolloverRecord{});
  } catch (const std::exception& e) {
    outcome.failure = e.what();
    return outcome;
  }
  // The run goes on with the steps of a run that stopped: once every step chosen by either
  // is done, the run is finished.
  bool finishes = true;
  for (int s = 1; s <= kSteps; ++s) {
    if (chosen[s] && record.done[s]) outcome.skipped.push_back(kStepNames[s]);
    if (record.chosen[s] && !record.done[s] && !chosen[s]) finishes = false;
    record.chosen[s] = record.chosen[s] || chosen[s];
  }
  // Step `s` recorded as done: in the open unit of the step, or by itself for the
  // encyclopedia's. The last step is recorded too: stopped once its files are in place
  // (its commit finished by the next program that opens the league), the run is known to
  // be through, and a run resumed then makes no step again.
  auto recordDone = [&](int s) {
    record.done[s] = true;
    record.encyclopediaBegun.reset();
    record.scoresLength = FileLength(league.LeagueFile("SCORES"));
    WriteWholeFile(recordFile, RolloverRecordText(record));
  };
  // Steps 2 to 6: the step's work and its record, one commit.
  auto runUnit = [&](int s, const std::function<void()>& work) {
    try {
      FileTransaction unit;
      work();
      recordDone(s);
      unit.Commit();
      return true;
    } catch (const std::exception& e) {
      outcome.failure = StepFailure(s, e.what());
      return false;
    }
  };

  // 1. The season as it ended; a failure here keeps the statistics from being reset.
  if (chosen[1] && !record.done[1]) {
    if (!encyclopedia) {
      outcome.failure = std::string(kEncyclopediaStep) + ": the encyclopedia cannot be written yet.";
      return outcome;
    }
    std::optional<Bytes> recordBefore;
    try {
      if (FileExists(recordFile)) recordBefore = ReadWholeFile(recordFile);
    } catch (const std::exception& e) {
      outcome.failure = StepFailure(1, e.what());
      return outcome;
    }
    bool recorded = false;
    CareerEncPlace place;
    place.begunAt = record.encyclopediaBegun;
    place.beginning = [&](std::uint64_t start) {
      RolloverRecord begun = record;
      begun.encyclopediaBegun = start;
      begun.scoresLength = FileLength(league.LeagueFile("SCORES"));
      recorded = true;
      WriteWholeFile(recordFile, RolloverRecordText(begun));
    };
    const ToolReport report = encyclopedia(league, progress, place);
    if (!report.ok()) {
      outcome.failure = CareerStepFailureText(kEncyclopediaStep, report);
      // The add was undone: the league's record is put back as it was.
      try {
        if (recorded && recordBefore) WriteWholeFile(recordFile, *recordBefore);
        else if (recorded) RemoveFile(recordFile);
      } catch (const std::exception& e) {
        outcome.failure += std::string("\n") + e.what();
      }
      return outcome;
    }
    try {
      recordDone(1);
    } catch (const std::exception& e) {
      outcome.failure = StepFailure(1, std::string("the season is in the encyclopedia, but ") + e.what());
      return outcome;
    }
  }
  // 2. The reset and the healing of every team together.
  if (chosen[2] && !record.done[2]) {
    const bool done = runUnit(2, [&] {
      ToolReport report = ResetStats(league, progress);
      // The split lines the slots read from the statistics file went with it.
      game.teamSlots.PlayerGameLogTable.fill(CombinedSplitsRecord{});
      if (report.ok()) report = WeeksOff(league, 99, progress);
      if (!report.ok()) throw CareerStepError(CareerStepFailureText(kResetStep, report));
    });
    if (!done) {
      try {
        LoadSchedule(league);  // the schedule in memory as the disk holds it
      } catch (const std::exception& e) {
        outcome.failure += std::string("\n") + e.what();
      }
      return outcome;
    }
  }
  // 3.
  if (chosen[3] && !record.done[3] &&
      !runUnit(3, [&] { AgePlayers(league, StepProgress(progress, kStepNames[3])); }))
    return outcome;
  // 4. The change lines of a step not written go with it.
  if (chosen[4] && !record.done[4]) {
    const std::size_t changesBefore = outcome.changes.size();
    if (!runUnit(4, [&] { RetirePlayers(league, outcome.changes, StepProgress(progress, kStepNames[4])); })) {
      outcome.changes.resize(changesBefore);
      return outcome;
    }
  }
  // 5.
  if (chosen[5] && !record.done[5]) {
    const std::size_t changesBefore = outcome.changes.size();
    if (!runUnit(5, [&] {
          FreeAgents(league, steps.releasePercent, outcome.changes, StepProgress(progress, kStepNames[5]));
        })) {
      league.agents = FreeAgentPool{};
      outcome.changes.resize(changesBefore);
      return outcome;
    }
  }
  // 6.
  if (chosen[6] && !record.done[6]) {
    const bool done = runUnit(6, [&] { RandomRookies(league, names, steps.rookies); });
    league.agents = FreeAgentPool{};
    if (!done) return outcome;
    progress.Step(kRookieStep, 1, 1);
  }
  // Every step of the run in place, and recorded so: the record goes.
  if (finishes) {
    try {
      if (FileExists(recordFile)) RemoveFileWithTransaction(recordFile);
    } catch (const std::exception& e) {
      outcome.failure = std::string("Every step is done, but the record of the run cannot be removed: ") + e.what();
    }
  }
  return outcome;
}

}  // namespace tolvane
