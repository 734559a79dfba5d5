#include "core/results/game_scores.hpp"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <optional>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "core/data/file_mark.hpp"
#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/stamped_follower.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"
#include "core/results/box_file.hpp"
#include "core/results/short_records.hpp"

namespace tolvane {

namespace {

constexpr const char* kScoresFile = "SCORES";
constexpr std::size_t kScoreBytes = RecordLayout<GameScoreRecord>::size;
constexpr auto kBoxNumberAt = FieldPlace<GameScoreRecord>("BoxNumber");
static_assert(kBoxNumberAt.second == sizeof(Integer));

// Whether `name` is `upper` (capitals and signs) spelt in any case.
bool SameLetters(std::string_view name, std::string_view upper) {
  for (std::size_t i = 0; i < upper.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(name[i])) != upper[i]) return false;
  return true;
}


// Places `bytes` at slot `record` of the file held in memory.
void PutAt(Bytes& data, long record, std::span<const Byte> bytes) {
  const std::size_t start = static_cast<std::size_t>(record - 1) * kScoresRecordLength;
  data.resize(std::max(data.size(), start + bytes.size()), 0);
  std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
}

// The box numbers of a league folder, listed again only when the folder has changed: a
// long run numbers a game every few milliseconds, and between two saves of the run the
// folder stays as it is. Any file put in, taken out or renamed moves the folder's change
// times. A change made within the same tick of the file system's clock as the last one
// would not move them, so a listing is reused only when the folder's contents had been
// unchanged for longer than that tick before it was made. The look at the folder also
// tells `check` whether it is one.
const std::vector<int>& BoxNumbersOnDisk(const fs::path& folder, FolderCheck& check) {
  struct Listing {
    bool reusable = false;
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};
    std::vector<int> numbers;
  };
  thread_local Listing last;
  auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
  struct stat now {};
  const bool looked = ::stat(folder.c_str(), &now) == 0;
  check.Note(folder, looked && S_ISDIR(now.st_mode));
  if (!looked) {
    last.reusable = false;
    last.numbers = BoxNumbersInFolder(folder);  // a missing folder holds none; any other fault is reported
    return last.numbers;
  }
  if (last.reusable && last.device == now.st_dev && last.inode == now.st_ino && same(last.modified, now.st_mtim) &&
      same(last.changed, now.st_ctim))
    return last.numbers;
  timespec clock{};
  ::clock_gettime(CLOCK_REALTIME, &clock);
  last.reusable = false;
  last.numbers = BoxNumbersInFolder(folder);
  last.device = now.st_dev;
  last.inode = now.st_ino;
  last.modified = now.st_mtim;
  last.changed = now.st_ctim;
  last.reusable = TimeSettled(now.st_mtim, clock);
  return last.numbers;
}

// One past the highest game number the score file held: its complete pairs plus one, and
// past the box number of every record. Only the box number of each record is read, where
// it stands; bytes past the end of the file read as zeros, as in a whole record.
int ScanRecords(std::span<const Byte> scores) {
  // A cut-off last game counts as one: the next game is placed after it.
  int next = static_cast<int>((ScoresAppendLength(scores.size()) + 2) / kScoresGameLength) + 1;
  // A number once given is never given again: a score file cut short must not make the
  // next game take the number, and overwrite the box file, of an earlier one.
  const std::size_t records = scores.size() / kScoresRecordLength + 1;
  for (std::size_t k = 0; k < records; ++k) {
    const std::size_t at = k * kScoresRecordLength + kBoxNumberAt.first;
    Byte field[sizeof(Integer)] = {};
    if (at < scores.size()) std::memcpy(field, scores.data() + at, std::min(sizeof field, scores.size() - at));
    Integer boxNumber = 0;
    std::memcpy(&boxNumber, field, sizeof boxNumber);
    next = std::max(next, boxNumber + 1);
  }
  return next;
}

// The last scan of a score file, kept while the file stays as it was: the file grows by two
// records a game, to 120 KB by the end of the largest league's season, and is scanned at
// every game. A game's own two records are added to what was kept as they are written
// (NoteRecordsAdded); any other change of the file moves its stamp or identity and brings
// a new scan.
struct KeptScan {
  bool valid = false;
  FileMark file;
  std::size_t length = 0;
  int next = 1;
};
thread_local KeptScan keptScan;

bool ScanStillHolds(const fs::path& path) { return keptScan.valid && keptScan.file.Holds(path); }

int RecordsNext(const fs::path& path) {
  if (ScanStillHolds(path)) return keptScan.next;
  keptScan.file = FileMark::Of(path);
  const FileView scoresView(path);
  keptScan.valid = true;
  keptScan.length = scoresView.bytes().size();
  keptScan.next = ScanRecords(scoresView.bytes());
  return keptScan.next;
}

// After records `added` were written at the end of the score file, of which the kept scan
// held (`heldBefore`) just before: the kept scan takes them in. Records written over the
// old end of the file drop it.
void NoteRecordsAdded(const fs::path& path, bool heldBefore, std::span<const std::pair<long, Integer>> added) {
  if (!heldBefore) {
    keptScan.valid = false;
    return;
  }
  int next = keptScan.next;
  for (const auto& [record, boxNumber] : added) {
    if (static_cast<std::size_t>(record - 1) * kScoresRecordLength < keptScan.length) {
      keptScan.valid = false;
      return;
    }
    next = std::max(next, boxNumber + 1);
  }
  keptScan.file = FileMark::Of(path);
  const std::size_t length = FileLength(path);
  next = std::max(next, static_cast<int>(Int(static_cast<double>(length) / (2 * kScoresRecordLength) + 0.5)) + 1);
  keptScan.length = length;
  keptScan.next = next;
}

// One past the highest box number the schedule's entries name (1 for none). The entries'
// numbers are kept with the schedule's change stamp, and only the entries changed since are
// read again: the schedule of the largest league holds 1,536 games, each a record of its
// own, and is asked at every game.
int ScheduleNext(const StampedList1<ScheduleGameRecord>& schedule) {
  struct Kept {
    StampedFollower<ScheduleGameRecord> follower;
    std::vector<Integer> numbers;  // entry g's box number at [g - 1]
    Integer highest = 0;           // the highest of them and 0, while highestHolds
    bool highestHolds = false;
  };
  thread_local Kept kept;
  const std::size_t n = static_cast<std::size_t>(schedule.size());
  kept.follower.Follow(
      schedule, kept.numbers.size() != n,
      [&] {
        kept.numbers.resize(n);
        for (std::size_t k = 0; k < n; ++k) kept.numbers[k] = schedule.raw()[k].BoxNumber;
        kept.highestHolds = false;
      },
      [&](int g) {
        Integer& number = kept.numbers[static_cast<std::size_t>(g - 1)];
        const Integer before = number;
        number = schedule[g].BoxNumber;
        // A number raised to the highest or past it is the highest; the highest lowered
        // may leave another one the highest, so the numbers are swept again.
        if (number >= kept.highest) kept.highest = number;
        else if (before == kept.highest) kept.highestHolds = false;
      });
  if (!kept.highestHolds) {
    // In the numbers' own width, a sweep the compiler does several numbers at a time.
    Integer highest = 0;
    for (const Integer number : kept.numbers) highest = std::max(highest, number);
    kept.highest = highest;
    kept.highestHolds = true;
  }
  return kept.highest + 1;
}

}  // namespace

int NextGameNumber(const League& state) {
  FolderCheck leagueFolder;
  return NextGameNumber(state, leagueFolder);
}

int NextGameNumber(const League& state, FolderCheck& leagueFolder) {
  int next = RecordsNext(state.LeagueFile(kScoresFile));
  next = std::max(next, ScheduleNext(state.league.Schedule));
  // Box files the records do not name (a score file cut short, a copy put in by hand)
  // still hold their numbers. The folder is listed once for every spelling of the name,
  // and the listing holds every box file on disk as the folder stands now, so the disk is
  // not asked again for each number; a box file of this run not yet on disk is found
  // where it is staged (one staged empty, as a file of no length, only by its listing).
  const std::vector<int>& onDisk = BoxNumbersOnDisk(state.setup.LeagueFolder, leagueFolder);
  FileTransaction* const saving = FileTransaction::Active();
  auto taken = [&](int n) {
    if (std::binary_search(onDisk.begin(), onDisk.end(), n)) return true;
    if (!saving) return false;
    // By its length: a box file written out by the batch is not read back for this.
    const std::optional<std::size_t> staged = saving->StagedLength(state.setup.LeagueFolder / BoxFileName(n));
    return staged && *staged > 0;
  };
  while (next < 32767 && taken(next)) ++next;
  return next;
}

std::vector<int> BoxNumbersInFolder(const fs::path& folder) {
  // Read with readdir: a league folder holds thousands of files by the end of a season,
  // and this runs once a game, so no name is copied unless it is a box file's.
  std::vector<int> numbers;
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) {
    // A folder not made yet holds no box file.
    if (errno == ENOENT) return numbers;
    throw FileError("Cannot list " + folder.string() + ": " + std::strerror(errno));
  }
  for (;;) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (!entry) break;
    const std::string_view name(entry->d_name);
    // BOX<1 to 5 digits>.BOX in any case.
    if (name.size() < 8 || name.size() > 12) continue;
    if (!SameLetters(name.substr(0, 3), "BOX") || !SameLetters(name.substr(name.size() - 4), ".BOX")) continue;
    const std::string_view digits = name.substr(3, name.size() - 7);
    int n = 0;
    bool allDigits = true;
    for (const char c : digits) {
      if (c < '0' || c > '9') {
        allDigits = false;
        break;
      }
      n = n * 10 + (c - '0');
    }
    if (allDigits) numbers.push_back(n);
  }
  const int readError = errno;
  ::closedir(dir);
  if (readError != 0) throw FileError("Cannot list " + folder.string() + ": " + std::strerror(readError));
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

GameScoreRecord GameScoreOf(const Game& state, const LeagueTables& tables, int slot, int gameNumber) {
  const SlotState& t = state.teamSlots;
  const GameSwitches& sw = state.switches;
  const int other = 3 - slot;
  const TeamRecord& team = t.SlotTeams[slot];
  const TeamRecord& home = t.SlotTeams[2];

  GameScoreRecord r;
  r.Team = ClampedByte(t.SlotTeamNumbers[slot]);
  r.Opponent = ClampedByte(t.SlotTeamNumbers[other]);
  r.HomeTeam = ClampedByte(t.SlotTeamNumbers[2]);
  r.Points = ClampedByte(state.situation.ScoreBySlot[slot]);
  r.OppPoints = ClampedByte(state.situation.ScoreBySlot[other]);
  r.Side = ClampedByte(slot);
  r.Temperature = static_cast<Integer>(std::clamp(state.weather.Temperature, -32768, 32767));
  r.WindText = TrimRight(state.weather.WindText.substr(0, 6));
  r.WeatherText = TrimRight(state.weather.WeatherText.substr(0, 15));
  r.WinsAfter = team.Wins;
  r.LossesAfter = team.Losses;
  r.TiesAfter = team.Ties;
  r.ImportedMark.clear();  // a blank: written at the end of a game, not imported
  r.BoxNumber = static_cast<Integer>(std::clamp(gameNumber, 0, 32767));
  r.BoxFormat = kCurrentBoxFormat;
  const int entry = sw.ScheduleGameIndex;
  if (sw.ScheduleGame && entry >= 1 && entry <= static_cast<int>(tables.Schedule.size()))
    r.Week = tables.Schedule[entry].Week;
  else
    r.Week = ClampedByte(home.Wins + home.Losses + home.Ties);
  r.NetworkGame = sw.HostSlot > 0 || sw.InternetHost ? "Y" : "N";
  return r;
}

GameScorePlaces SaveGameScores(const League& league, Game& game, int gameNumber) {
  const fs::path path = league.LeagueFile(kScoresFile);
  // Both records are saved together; the file, which grows all season, is not copied.
  const bool heldBefore = ScanStillHolds(path);
  FileTransaction saving;
  Bytes records[kSlots];
  Integer boxNumbers[kSlots];
  for (int slot = 1; slot <= kSlots; ++slot) {
    game.stats.GameResult = GameScoreOf(game, league.league, slot, gameNumber);
    records[slot - 1] = EncodeRecord(game.stats.GameResult, kScoreBytes);
    boxNumbers[slot - 1] = game.stats.GameResult.BoxNumber;
  }
  // Each record ends two bytes short of its slot, so the length gives the next free one;
  // the length is asked once, and the two go in together.
  long numbers[kSlots];
  // A score file cut short keeps what it holds: the game goes after its cut-off records.
  AppendShortRecords(path, kScoresRecordLength, ScoresAppendLength(FileLength(path)), records, numbers);
  GameScorePlaces places;
  places.visitor = numbers[0];
  places.home = numbers[1];
  const std::pair<long, Integer> added[kSlots] = {{numbers[0], boxNumbers[0]}, {numbers[1], boxNumbers[1]}};
  saving.Commit();
  NoteRecordsAdded(path, heldBefore, added);
  return places;
}

void SetGameScoreBoxNumber(const League& state, const GameScorePlaces& places, int boxNumber) {
  const fs::path path = state.LeagueFile(kScoresFile);
  Bytes data = ReadWholeFile(path);
  for (long record : {places.visitor, places.home}) {
    if (record < 1) continue;
    GameScoreRecord r = RecordAt<GameScoreRecord>(data, kScoresRecordLength, record);
    r.BoxNumber = static_cast<Integer>(std::clamp(boxNumber, 0, 32767));
    PutAt(data, record, EncodeRecord(r, kScoreBytes));
  }
  WriteWholeFile(path, data);
}

}  // namespace tolvane
