#include "core/data/season_files.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/record_in_place.hpp"
#include "core/data/stamped_follower.hpp"

namespace tolvane {

namespace {

constexpr const char* kScheduleFile = "SKED";
constexpr const char* kRecordsFile = "RECORDS";
constexpr const char* kPlayoffsFile = "PLAYOFFS";

// Whole part of (length / recordLength + 0.75): a trailing quarter record counts.
int CountWithQuarter(std::size_t length, std::size_t recordLength) {
  return static_cast<int>(length / recordLength + (4 * (length % recordLength) >= recordLength ? 1 : 0));
}

bool TeamIsNamed(const League& state, int team) {
  return team >= 1 && team <= kMaxTeams && !state.league.TeamCities[team].empty();
}

void EraseGamesOfFreeTeams(League& state) {
  for (ScheduleGameRecord& game : state.league.Schedule)
    if (!TeamIsNamed(state, game.HomeTeam) || !TeamIsNamed(state, game.VisitorTeam))
      game.Status = ScheduleStatus::Erased;
}

enum class ScheduleLayout { Current, Old };

bool IsStatusLetter(ScheduleStatus status) {
  return status == ScheduleStatus::Unplayed || status == ScheduleStatus::Next || status == ScheduleStatus::Played ||
         status == ScheduleStatus::Erased;
}

// Which layout a SKED has, told by its length and by what its records hold rather than by
// one field: a current file has its format number in most of its records, an older one a
// game status letter at the start of every 15 bytes. A file that is neither is refused,
// naming the first record that fits no layout, so that nothing is converted on a guess.
ScheduleLayout ScheduleLayoutOf(std::span<const Byte> data, const fs::path& path) {
  if (data.empty()) return ScheduleLayout::Current;
  const int records = CountWithQuarter(data.size(), kScheduleRecordLength);
  int current = 0;
  for (int g = 1; g <= records; ++g)
    current += RecordAt<ScheduleGameRecord>(data, kScheduleRecordLength, g).FormatVersion == kScheduleFormatVersion;
  if (current > 0 && 2 * current >= records) return ScheduleLayout::Current;

  const int oldRecords = static_cast<int>(data.size() / kOldScheduleRecordLength);
  const std::string refused = path.string() + " is not a schedule (" + std::to_string(data.size()) + " bytes, " +
                              std::to_string(current) + " of " + std::to_string(records) +
                              " records in the current layout): ";
  if (oldRecords == 0) throw FileError(refused + "too short for a game of the older layout");
  for (int g = 1; g <= oldRecords; ++g)
    if (!IsStatusLetter(RecordAt<OldScheduleGameRecord>(data, kOldScheduleRecordLength, g).Status))
      throw FileError(refused + "record " + std::to_string(g) + " of the older layout has no game status");
  return ScheduleLayout::Old;
}

}  // namespace

void LoadSchedule(League& state) {
  const fs::path path = state.LeagueFile(kScheduleFile);
  Bytes data = ReadWholeFile(path);
  auto& league = state.league;

  if (ScheduleLayoutOf(data, path) == ScheduleLayout::Old) {
    const int count = CountWithQuarter(data.size(), kOldScheduleRecordLength);
    if (count > 0) {
      Bytes converted;
      converted.reserve(static_cast<std::size_t>(count) * kScheduleRecordLength);
      for (int g = 1; g <= count; ++g) {
        const auto old = RecordAt<OldScheduleGameRecord>(data, kOldScheduleRecordLength, g);
        ScheduleGameRecord game;
        game.FormatVersion = kScheduleFormatVersion;
        game.Week = old.Week;
        game.HomeTeam = old.HomeTeam;
        game.HomeCoach = old.HomeCoach;
        game.VisitorTeam = old.VisitorTeam;
        game.VisitorCoach = old.VisitorCoach;
        game.Score = old.Score;
        game.Status = old.Status;
        Bytes rec = EncodeRecord(game, kScheduleRecordLength);
        converted.insert(converted.end(), rec.begin(), rec.end());
      }
      WriteWholeFile(path, converted);
      data = std::move(converted);
    }
  }

  const int count = CountWithQuarter(data.size(), kScheduleRecordLength);
  league.Schedule.clear();
  for (int g = 1; g <= count; ++g) {
    league.Schedule.push_back(RecordAt<ScheduleGameRecord>(data, kScheduleRecordLength, g));
    // A game of a free team number goes at the next save, as the team has left the league;
    // one of a number no team can have is named, not dropped unseen.
    const ScheduleGameRecord& game = league.Schedule[g];
    for (const int team : {int(game.VisitorTeam), int(game.HomeTeam)})
      if (team < 1 || team > kMaxTeams)
        RecordStartupProblem(state, path,
                             "game " + std::to_string(g) + " of week " + std::to_string(game.Week) + " names team " +
                                 std::to_string(team) + ", which is no team number (1 to 192); it is dropped at the "
                                 "next save of the schedule");
  }
  league.ScheduleCount = count;
  EraseGamesOfFreeTeams(state);
}

bool ScheduleGameIsSaved(const ScheduleGameRecord& game) {
  // Played, unplayed or marked: every save of the schedule asks this of each game.
  const ScheduleStatus status = game.Status;
  const bool kept =
      status == ScheduleStatus::Played || status == ScheduleStatus::Unplayed || status == ScheduleStatus::Next;
  return kept && game.Week >= 1 && game.Week <= kMaxScheduleWeek;
}

std::string ScheduleGameFault(const League& state, int entry) {
  const std::string where = "SKED game " + std::to_string(entry) + ": ";
  if (entry < 1 || entry > static_cast<int>(state.league.Schedule.size())) return where + "there is no such game";
  const ScheduleGameRecord& game = state.league.Schedule[entry];
  if (game.Week < 1 || game.Week > kMaxScheduleWeek)
    return where + "week " + std::to_string(game.Week) + " is not a week of the season (1 to " +
           std::to_string(kMaxScheduleWeek) + ")";
  for (int team : {int(game.VisitorTeam), int(game.HomeTeam)})
    if (!TeamIsNamed(state, team)) return where + "team " + std::to_string(team) + " is not a team of the league";
  if (game.VisitorTeam == game.HomeTeam) return where + "team " + std::to_string(game.HomeTeam) + " cannot play itself";
  return {};
}

int SaveSchedule(League& state) {
  auto& league = state.league;
  if (league.ScheduleCount > league.Schedule.size()) league.ScheduleCount = league.Schedule.size();
  for (int g = 1; g <= league.ScheduleCount; ++g) league.Schedule[g].FormatVersion = kScheduleFormatVersion;
  EraseGamesOfFreeTeams(state);

  // Week by week, each week's games in schedule order. An unattended run saves the schedule
  // twice a game, so the games are sorted into their weeks in one pass rather than the
  // schedule being walked once per week.
  std::array<std::vector<int>, kMaxScheduleWeek + 1> byWeek;
  int written = 0;
  for (int g = 1; g <= league.ScheduleCount; ++g) {
    const ScheduleGameRecord& game = league.Schedule[g];
    if (!ScheduleGameIsSaved(game)) continue;
    byWeek[game.Week].push_back(g);
    ++written;
  }
  Bytes out;
  out.reserve(static_cast<std::size_t>(written) * kScheduleRecordLength);
  for (const std::vector<int>& games : byWeek) {
    for (int g : games) {
      const Bytes rec = EncodeRecord(league.Schedule[g], kScheduleRecordLength);
      out.insert(out.end(), rec.begin(), rec.end());
    }
  }
  WriteWholeFile(state.LeagueFile(kScheduleFile), std::move(out));
  return written;
}

bool ScheduleInFileOrder(const League& state) {
  const auto& league = state.league;
  if (league.ScheduleCount != league.Schedule.size()) return false;
  // The end of every game asks this of the whole schedule (1,536 games in the largest
  // league), once before its entry changes and once after. What each entry was found to be
  // is kept with the schedule's change stamp, and only the entries changed since are looked
  // at again, with those after them (an entry is out of order by the one before it).
  std::array<bool, 256> named{};
  static_assert(kMaxTeams < named.size(), "a team number is a byte");
  for (int team = 1; team <= kMaxTeams; ++team) named[team] = TeamIsNamed(state, team);
  struct Kept {
    StampedFollower<ScheduleGameRecord> follower;
    std::array<bool, 256> named{};
    std::vector<bool> faulty;  // entry g at [g - 1]: not kept as it is, or in an earlier week than g - 1
    int faults = 0;
  };
  thread_local Kept kept;
  const StampedList1<ScheduleGameRecord>& schedule = league.Schedule;
  const int n = schedule.size();
  auto faultAt = [&](int g) {
    const ScheduleGameRecord& game = schedule[g];
    return !ScheduleGameIsSaved(game) || game.FormatVersion != kScheduleFormatVersion || !named[game.HomeTeam] ||
           !named[game.VisitorTeam] || (g > 1 && game.Week < schedule[g - 1].Week);
  };
  auto recheck = [&](int g) {
    const bool now = faultAt(g);
    if (now != kept.faulty[static_cast<std::size_t>(g - 1)]) {
      kept.faulty[static_cast<std::size_t>(g - 1)] = now;
      kept.faults += now ? 1 : -1;
    }
  };
  kept.follower.Follow(
      schedule, kept.named != named || kept.faulty.size() != static_cast<std::size_t>(n),
      [&] {
        kept.named = named;
        kept.faulty.assign(static_cast<std::size_t>(n), false);
        kept.faults = 0;
        for (int g = 1; g <= n; ++g) recheck(g);
      },
      [&](int g) {
        recheck(g);
        if (g < n) recheck(g + 1);
      });
  return kept.faults == 0;
}

bool SaveScheduleGame(League& state, int entry, const ScheduleGameRecord& before) {
  // Without the answer from before the change, the schedule is looked over as it is now.
  return SaveScheduleGame(state, entry, before, false);
}

bool SaveScheduleGame(League& state, int entry, const ScheduleGameRecord& before, bool inFileOrderBefore) {
  const auto& league = state.league;
  FileTransaction* saving = FileTransaction::Active();
  if (saving && entry >= 1 && entry <= league.ScheduleCount && (inFileOrderBefore || ScheduleInFileOrder(state))) {
    const fs::path path = state.LeagueFile(kScheduleFile);
    RecordFile file(path, kScheduleRecordLength);
    // The file must hold this schedule, as far as one look can tell: a record for every
    // game and the game as it was at its place.
    if (file.byteLength() == static_cast<std::size_t>(league.ScheduleCount) * kScheduleRecordLength &&
        file.readRaw(entry) == EncodeRecord(before, kScheduleRecordLength)) {
      file.write(entry, league.Schedule[entry]);
      return true;
    }
  }
  SaveSchedule(state);
  return false;
}

// The record book's file as last read, and what each of its entries decoded to.
struct RecordBookReading {
  Bytes data;
  Arr<LeagueRecordEntry, 1, kLeagueRecordEntries> entries;
};

void LoadRecords(League& state) {
  // The book is read at the start of every game. Each entry is read where the league keeps
  // it; those past the file's end (a book that was never saved holds none) are the one
  // blank entry, decoded once.
  Bytes data = ReadWholeFile(state.LeagueFile(kRecordsFile));
  const std::size_t held = (data.size() + kRecordsRecordLength - 1) / kRecordsRecordLength;
  const LeagueRecordEntry blank = DecodeRecord<LeagueRecordEntry>({});
  if (!state.recordBookReading) state.recordBookReading = std::make_shared<RecordBookReading>();
  RecordBookReading& last = *state.recordBookReading;
  // A game changes a few entries at most: an entry whose bytes are those read last time,
  // and which still holds what they decoded to then, is what decoding them again makes.
  // The file read before is let go first, so a reading cut short claims nothing.
  const Bytes before = std::move(last.data);
  last.data.clear();
  const bool sameLength = before.size() == data.size();
  for (int k = 1; k <= kLeagueRecordEntries; ++k) {
    LeagueRecordEntry& entry = state.league.LeagueRecords[k];
    const std::size_t at = static_cast<std::size_t>(k - 1) * kRecordsRecordLength;
    if (static_cast<std::size_t>(k) > held) {
      entry = blank;
      continue;
    }
    const std::size_t length = std::min(kRecordsRecordLength, data.size() - at);
    if (sameLength && std::memcmp(data.data() + at, before.data() + at, length) == 0 &&
        entry == last.entries[k])
      continue;
    ReadInPlace(data, at, entry);
    last.entries[k] = entry;
  }
  last.data = std::move(data);
}

void SaveRecords(const League& state) {
  // Every entry written in its place of one buffer, field by field with each field's place
  // fixed when compiling (the book is saved after every game); what a record leaves of its
  // length stays zeros.
  Bytes out(kRecordsRecordLength * kLeagueRecordEntries, 0);
  const std::span<Byte> file(out);
  for (int k = 1; k <= kLeagueRecordEntries; ++k)
    WriteInPlace(state.league.LeagueRecords[k], file.subspan((k - 1) * kRecordsRecordLength, kRecordsRecordLength));
  // Most games set no record: a book the file already holds is not written again.
  const fs::path path = state.LeagueFile(kRecordsFile);
  {
    const FileView held(path);
    if (std::ranges::equal(held.bytes(), out)) return;
  }
  WriteWholeFile(path, std::move(out));
}

void LoadPlayoffs(League& state) {
  Bytes data = ReadWholeFile(state.LeagueFile(kPlayoffsFile));
  state.league.PlayoffBracket = RecordAt<PlayoffsRecord>(data, kPlayoffsRecordLength, 1);
}

void SavePlayoffs(const League& state) {
  const fs::path path = state.LeagueFile(kPlayoffsFile);
  // Keep whatever else the file's first record holds beyond the bracket.
  Bytes data = ReadWholeFile(path);
  data.resize(std::max(data.size(), kPlayoffsRecordLength), 0);
  EncodeRecord(state.league.PlayoffBracket, std::span<Byte>(data).subspan(0, kPlayoffsRecordLength));
  WriteWholeFile(path, data);
}

}  // namespace tolvane
