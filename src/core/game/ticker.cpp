/*
 * Keeps a shared table of the scores of scheduled games and shows it to the coach of another game.
 * Writing adds a fixed-length record when the quarter clock stands in one of three windows;
 * showing reads the whole table in file order and filters it by week, quarter and window. Both
 * directions take the week from the schedule and the record count from the file length, so the
 * slot length and the rounding must stay common to them.
 */
#include "core/game/ticker.hpp"

#include <algorithm>
#include <exception>
#include <fstream>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

namespace {

constexpr const char* kTickerFile = "TICKER";

// Rounds up, because the last record ends after its 133 bytes and leaves its slot short: 333 bytes
// give 1.665 + 0.9 = 2.565, so 2 records, and an empty file gives 0.
int TickerCount(std::size_t length) {
  return static_cast<int>(Int(static_cast<double>(length) / kTickerSlotLength + 0.9));
}

// An index outside the schedule gives week 0 instead of reading past the table.
int ScheduleWeek(const ProgramState& state) {
  const int index = state.switches.ScheduleGameIndex;
  const auto& schedule = state.league.Schedule;
  return index >= 1 && index <= schedule.size() ? schedule[index].Week : 0;
}

std::string QuarterSuffix(int quarter) {
  switch (quarter) {
    case 1: return " in the 1st";
    case 2: return " in the 2nd";
    case 3: return " in the 3rd";
    case 4: return " in the 4th";
    default: return " in the OT";
  }
}

}  // namespace

void WriteTickerEntry(ProgramState& state) {
  if (!state.switches.ScheduleGame) return;
  const fs::path path = state.LeagueFile(kTickerFile);
  const int count = TickerCount(FileLength(path));

  const int q = state.situation.QuarterClock;
  int slot = 0;
  // A window is tried only once the clock has reached its lower end, and each try draws its own
  // random upper end. At 700 two draws are made and both fail; below 300 none is made. Reordering
  // these tests would change the game's sequence of random numbers.
  if (q >= 600 && q <= 630 + state.RandomNumber(45))
    slot = 1;
  else if (q >= 300 && q <= 330 + state.RandomNumber(45))
    slot = 2;
  else if (q >= 0 && q <= 30)
    slot = 3;
  if (slot == 0) return;

  // With 30000 records in the table, the last one is overwritten instead of the file growing.
  const int number = std::min(count + 1, kMaxTickerRecords);
  const SlotState& t = state.teamSlots;
  const Situation& s = state.situation;
  TickerRecord r;
  r.Week = static_cast<Byte>(ScheduleWeek(state));
  r.TimeSlot = r.TimeSlotCopy = static_cast<Byte>(slot);
  r.Quarter = static_cast<Byte>(std::clamp(s.Quarter, 0, 255));
  r.HomeTeam = static_cast<Byte>(t.SlotTeamNumbers[2]);
  r.VisitorTeam = static_cast<Byte>(t.SlotTeamNumbers[1]);
  r.ScheduleGame = static_cast<Integer>(state.switches.ScheduleGameIndex);
  r.ScoreText = TrimRight(t.SlotTeams[1].City) + " " + std::to_string(s.ScoreBySlot[1]) + " " +
                TrimRight(t.SlotTeams[2].City) + " " + std::to_string(s.ScoreBySlot[2]);
  r.ClockText = ClockText(q);
  if (state.GameRoutines() != nullptr) r.LastScoringLine = state.GameRoutines()->LatestScoringSummaryLine(state);

  // Only the record's own 133 bytes are written; the rest of its 200-byte slot is left as is.
  // Inside a save (an unattended run keeps its games in one) the record goes where every
  // read of the run sees it, and reaches the disk with the save.
  const Bytes bytes = EncodeRecord(r);
  const std::size_t offset = static_cast<std::size_t>(number - 1) * kTickerSlotLength;
  if (FileTransaction* open = FileTransaction::Active()) {
    open->WriteAt(path, offset, bytes);
    return;
  }
  // Opening for reading and writing does not create a file, so an absent table is first made
  // empty.
  if (!fs::exists(path)) WriteWholeFile(path, std::string_view());
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Tested after the close, because buffered bytes may fail only when they are flushed there.
  if (!file) throw FileError("Cannot write " + path.string());
}

void WriteTickerEntryQuietly(ProgramState& state) {
  try {
    WriteTickerEntry(state);
  } catch (const std::exception& e) {
    RecordStepFailure(state, "Ticker entry", e.what());
  }
}

void ShowScoreTicker(ProgramState& state) {
  const Bytes data = ReadWholeFile(state.LeagueFile(kTickerFile));
  const int count = TickerCount(data.size());
  const int q = state.situation.QuarterClock;
  // There is no upper limit here, unlike in the writer: at 450 the entries of slot 2 are shown.
  const int slot = q >= 600 ? 1 : q >= 300 ? 2 : 3;
  const int week = ScheduleWeek(state);
  const SlotState& t = state.teamSlots;
  int lastShown = -1;
  TickerRecord previous;
  for (int n = 1; n <= count; ++n) {
    const TickerRecord r = RecordAt<TickerRecord>(data, kTickerSlotLength, n);
    // Compares with the neighbour in the file, whether or not that one was shown, so previous is
    // updated before the filters below.
    const bool repeat = n > 1 && r.TimeSlotCopy == previous.TimeSlotCopy &&
                        (r.LastScoringLine == previous.LastScoringLine || r.HomeTeam == previous.HomeTeam);
    previous = r;
    if (r.Week != week || r.Quarter != state.situation.Quarter || r.TimeSlotCopy != slot) continue;
    const int home = r.HomeTeam, visitor = r.VisitorTeam;
    if (home == t.SlotTeamNumbers[1] || home == t.SlotTeamNumbers[2] || visitor == t.SlotTeamNumbers[1] ||
        visitor == t.SlotTeamNumbers[2])
      continue;
    if (r.ScheduleGame == lastShown || repeat || r.ClockText.rfind("15:00", 0) == 0) continue;
    const std::string& line = r.LastScoringLine;
    // A long line keeps its end: of 80 characters the first is dropped.
    state.decisions->TickerEntry(r.ScoreText, line.size() > 79 ? line.substr(line.size() - 79) : line,
                                 r.ClockText + QuarterSuffix(r.Quarter));
    lastShown = r.ScheduleGame;
  }
}

}  // namespace tolvane
