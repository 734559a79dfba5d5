/*
 * Keeps the loop draft's progress and its picks in the league folder and moves the draft from one
 * pick to the next. The progress is a text log: LoopDraftLogText writes it and
 * ReadLoopDraftLogText takes it back by position, so the two must keep the same order of items.
 * LoadLoopDraftLog chooses the file and falls back to a new start, with a message when a log is
 * refused. The picks are fixed-length records added at the end of their own file, which
 * ReadLoopDraftPicks loads and LoopDraftPicksReport prints. AdvanceLoopDraftPick changes the state
 * in memory; saving it takes a separate call of UpdateDraftLog.
 */
#include "core/career/loop_draft_log.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

#include "core/data/files.hpp"
#include "core/data/plain_files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/data/text_lines.hpp"

namespace tolvane {

namespace {

// Larger than any log the draft writes by far: a file of this size is no log of it.
constexpr std::size_t kLargestLoopDraftLog = 64 * 1024;
// The board writes the first 19,500 bytes of its state record.
constexpr std::size_t kBoardRecordBytes = 19500;

// The range is tested before the array is read, so any number from a file may be passed. A city of
// blanks counts as no team, as in LoopDraftTeams.
bool Named(const Arr<std::string, 1, kMaxTeams>& teamCities, long team) {
  return team >= 1 && team <= kMaxTeams && !TrimRight(teamCities[static_cast<int>(team)]).empty();
}

// One value of the log with the line it stands on.
struct LogItem {
  // Blanks inside quotes are kept; an unquoted text is trimmed.
  std::string text;
  // Lets WholeValue refuse a number that stands in quotes.
  bool quoted = false;
  int line = 0;
};

// Flattens the log into one run of items, so the reader counts items and a value may stand on
// another line than the writer put it. The line number is kept for messages.
std::vector<LogItem> LogItems(std::string_view text) {
  std::vector<LogItem> items;
  const std::vector<std::string> lines = SplitTextLines(text);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    const std::string& line = lines[l];
    // Blank lines give no items but still count, so the numbers match what an editor shows.
    if (TrimRight(line).empty()) continue;
    // Items separated by commas; a text in double quotes may hold a comma.
    std::size_t i = 0;
    // The end of the line is included so that a comma at the end yields one more, empty item:
    // "3,1," gives 3, 1 and an empty text. Setting i to one past the size ends the loop.
    while (i <= line.size()) {
      while (i < line.size() && line[i] == ' ') ++i;
      LogItem item;
      item.line = static_cast<int>(l) + 1;
      if (i < line.size() && line[i] == '"') {
        const std::size_t close = line.find('"', i + 1);
        // A text without its closing quote runs to the end of the line.
        const std::size_t end = close == std::string::npos ? line.size() : close;
        item.text = line.substr(i + 1, end - i - 1);
        item.quoted = true;
        i = close == std::string::npos ? line.size() : close + 1;
        // Whatever stands between the closing quote and the next comma is dropped.
        const std::size_t comma = line.find(',', i);
        i = comma == std::string::npos ? line.size() + 1 : comma + 1;
      } else {
        const std::size_t comma = line.find(',', i);
        const std::size_t end = comma == std::string::npos ? line.size() : comma;
        item.text = Trim(std::string_view(line).substr(i, end - i));
        i = comma == std::string::npos ? line.size() + 1 : comma + 1;
      }
      items.push_back(std::move(item));
    }
  }
  return items;
}

// A whole number written as the log writes it (digits, a minus sign when negative).
std::optional<long> WholeValue(const LogItem& item) {
  // Accepts -3 but not +3, 3.0 or 3x: the parse has to use up the whole text, and a number too
  // large for a long is refused as well.
  if (item.quoted || item.text.empty()) return std::nullopt;
  long value = 0;
  const char* first = item.text.data();
  const char* last = first + item.text.size();
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc{} || end != last) return std::nullopt;
  return value;
}

// Gives the refusals found while reading the items one wording, with the file and line in it.
class LogRefusal {
 public:
  LogRefusal(const std::filesystem::path& file) : file_(file) {}
  std::string Message(int line, std::string_view what) const {
    return "The loop draft log " + file_.string() + " cannot be used: line " + std::to_string(line) + " " +
           std::string(what) + ". The draft starts anew; the file stays as it is until the draft window closes.";
  }

 private:
  // A reference, not a copy: the path has to outlive this object.
  const std::filesystem::path& file_;
};

}  // namespace

// Writes round, pick and rounds, the spare number, eight texts, and then for each place in the
// order a team number and its general manager on lines of their own.
std::string LoopDraftLogText(const LoopDraftState& draft) {
  CsvLineWriter out;
  out.number(draft.LoopDraftRound).number(draft.LoopDraftPick).number(draft.LoopDraftRounds).endLine();
  out.number(draft.LoopDraftSpare).endLine();
  auto yes = [](bool on) { return on ? "Y" : "N"; };
  out.text(yes(draft.UseDraftOrder))
      .text(yes(draft.PauseAfterRound))
      .text(yes(draft.AnnounceComputerPicks))
      .text(yes(draft.LoopDraft));
  // These hold places: the reader steps over four items here, so leaving them out would make it
  // take the first team numbers as texts.
  for (int k = 0; k < 4; ++k) out.text("");
  out.endLine();
  for (int i = 1; i <= kMaxTeams; ++i) {
    const Long team = draft.DraftPickOrder[i];
    // General managers are filed by team number, not by place in the order. A number out of range
    // looks up entry 0, so the array is not overrun.
    const int managed = team >= 0 && team <= kMaxTeams ? team : 0;
    out.number(team).endLine();
    out.number(static_cast<Long>(draft.LoopDraftManagers[managed])).endLine();
  }
  return out.str();
}

// Resets the three counters; the order, the general managers and the switches stay as they are.
void StartLoopDraftAnew(LoopDraftState& draft) {
  draft.LoopDraftRound = 1;
  draft.LoopDraftPick = 1;
  draft.LoopDraftRounds = 1;
}

LoopDraftLogReading ReadLoopDraftLogText(std::string_view text, const Arr<std::string, 1, kMaxTeams>& teamCities,
                                         LoopDraftState& draft, const std::filesystem::path& file) {
  LoopDraftLogReading reading;
  reading.file = file;
  // Too short to be a log, so the draft starts anew without a message.
  if (text.size() < kShortestLoopDraftLog) {
    StartLoopDraftAnew(draft);
    return reading;
  }
  const int teamCount = static_cast<int>(LoopDraftTeams(teamCities).size());
  const std::vector<LogItem> items = LogItems(text);
  const LogRefusal refusal(file);
  // Values are read into a copy, so a log refused halfway leaves none of its order, managers or
  // switches in the draft.
  LoopDraftState read = draft;
  std::size_t next = 0;
  // Resets the caller's draft, not the copy, and returns the finished reading, so each failed test
  // can leave with one statement.
  auto refuse = [&](int line, std::string_view what) {
    StartLoopDraftAnew(draft);
    reading.start = LoopDraftLogStart::Refused;
    reading.message = refusal.Message(line, what);
    return reading;
  };
  auto lastLine = [&] { return items.empty() ? 1 : items.back().line; };

  // Line 1: round, pick, rounds; line 2: the spare number.
  long* numbers[] = {&read.LoopDraftRound, &read.LoopDraftPick, &read.LoopDraftRounds, &read.LoopDraftSpare};
  for (long* number : numbers) {
    if (next >= items.size()) return refuse(lastLine(), "ends before the draft's round, pick and rounds");
    const std::optional<long> v = WholeValue(items[next]);
    if (!v) return refuse(items[next].line, "holds \"" + items[next].text + "\" where a number belongs");
    *number = *v;
    ++next;
  }
  // The loop above has read four items, so indexes 1 and 2 exist here.
  const int roundsLine = items[2].line;
  // Numbers below 1 are raised, not refused: 0,0,0 reads as round 1, pick 1 of 1 round.
  read.LoopDraftRound = std::max(read.LoopDraftRound, 1L);
  read.LoopDraftPick = std::max(read.LoopDraftPick, 1L);
  read.LoopDraftRounds = std::max(read.LoopDraftRounds, 1L);
  if (read.LoopDraftRounds > kMostLoopDraftRounds)
    return refuse(roundsLine, "holds " + std::to_string(read.LoopDraftRounds) + " rounds; a draft has at most 50");
  // With 12 teams pick 13 is refused. In a league without teams the limit is still 1, so the pick
  // raised above passes.
  if (read.LoopDraftPick > std::max(teamCount, 1))
    return refuse(items[1].line, "holds pick " + std::to_string(read.LoopDraftPick) + ", but the league has " +
                                     std::to_string(teamCount) + " teams");

  // Line 3: the four switches, then four empty texts.
  std::string switches[4];
  // All eight items must be present, though the last four are passed over unread.
  for (int k = 0; k < 8; ++k) {
    if (next >= items.size()) return refuse(lastLine(), "ends before the draft's switches");
    if (k < 4) switches[k] = items[next].text;
    ++next;
  }
  // An unexpected text leaves the pause after a round on and the other three switches off, because
  // the pause is compared with "N" and the others with "Y".
  read.UseDraftOrder = switches[0] == "Y";
  read.PauseAfterRound = switches[1] != "N";
  read.AnnounceComputerPicks = switches[2] == "Y";
  read.LoopDraft = switches[3] == "Y";

  // The order and the general managers; entries past the end keep their values.
  for (int i = 1; i <= kMaxTeams && next < items.size(); ++i) {
    const LogItem& teamItem = items[next++];
    const std::optional<long> team = WholeValue(teamItem);
    if (!team || *team < 0 || *team > kMaxTeams)
      return refuse(teamItem.line, "holds \"" + teamItem.text + "\" in the draft order, where a team number 0 to 192 belongs");
    // 0 is accepted as an empty place; any other number must belong to a team with a city.
    if (*team != 0 && !Named(teamCities, *team))
      return refuse(teamItem.line, "puts team " + std::to_string(*team) + " in the draft order, which this league does not have");
    read.DraftPickOrder[i] = static_cast<Long>(*team);
    // A log that stops after a team number is accepted, and that team keeps its general manager.
    if (next >= items.size()) break;
    const LogItem& kindItem = items[next++];
    const std::optional<long> kind = WholeValue(kindItem);
    if (!kind || (*kind != 0 && *kind != 1))
      return refuse(kindItem.line, "holds \"" + kindItem.text + "\" as a general manager, where 0 or 1 belongs");
    // Stored under the team just read; if a team stands in the order twice, its last entry counts.
    read.LoopDraftManagers[static_cast<int>(*team)] = *kind == 1 ? GeneralManager::Computer : GeneralManager::Human;
  }
  // The one place where the log's values reach the caller's draft, after all tests have passed.
  draft = read;
  reading.start = LoopDraftLogStart::Saved;
  return reading;
}

// Tells a text log from the board's binary record: one byte outside printable ASCII, tab and line
// ends, such as a zero, is enough to say no.
bool IsLoopDraftLogText(std::span<const Byte> bytes) {
  if (bytes.empty() || bytes.size() >= kBoardRecordBytes) return false;
  return std::all_of(bytes.begin(), bytes.end(),
                     [](Byte b) { return (b >= 0x20 && b < 0x7F) || b == '\r' || b == '\n' || b == '\t'; });
}

// The log under its own name comes first; the older name is tried only when that file does not
// exist, and then only if its content is text.
LoopDraftLogReading LoadLoopDraftLog(const League& league, LoopDraftState& draft) {
  const std::filesystem::path own = league.LeagueFile(kLoopDraftLogFile);
  std::filesystem::path file = own;
  if (!FileExists(own)) {
    // An older league keeps the text under DRAFTLOG, where the board's record may stand too.
    const std::filesystem::path legacy = league.LeagueFile(kLegacyDraftLogFile);
    // An empty path stands for "no log found" from here on.
    file.clear();
    // The length is looked at before reading, so a full board record is turned away without
    // loading it.
    if (FileExists(legacy) && FileLength(legacy) < kBoardRecordBytes) {
      const Bytes bytes = ReadWholeFile(legacy);
      if (IsLoopDraftLogText(bytes)) file = legacy;
    }
  }
  if (file.empty()) {
    StartLoopDraftAnew(draft);
    // The order is emptied only when neither file exists; beside a board record under the older
    // name the present order is kept.
    if (!FileExists(own) && !FileExists(league.LeagueFile(kLegacyDraftLogFile))) draft.DraftPickOrder.fill(0);
    return {};
  }
  // Comes before the length and the read, because reading a pipe could wait without end.
  RequirePlainFile(file);
  // Judged by length, so an oversized file is not loaded; exactly 64 KB is still read.
  if (FileLength(file) > kLargestLoopDraftLog) {
    StartLoopDraftAnew(draft);
    return {LoopDraftLogStart::Refused, file,
            "The loop draft log " + file.string() +
                " cannot be used: it is far larger than a draft's log. The draft starts anew; the file stays as it "
                "is until the draft window closes."};
  }
  const Bytes bytes = ReadWholeFile(file);
  // A view into bytes, which stays alive until the reading is done.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return ReadLoopDraftLogText(text, league.league.TeamCities, draft, file);
}

// Saves under the draft's own file name, even when the log was read from the older one; from then
// on LoadLoopDraftLog finds this file first.
void UpdateDraftLog(const League& league, const LoopDraftState& draft) {
  WriteWholeFile(league.LeagueFile(kLoopDraftLogFile), LoopDraftLogText(draft));
}

// ---- DRAFT.TXT -------------------------------------------------------------------------

LoopDraftPickRecord MakeLoopDraftPickRecord(long round, long pick, int team, const std::string& teamName,
                                            const PlayerRecord& player) {
  LoopDraftPickRecord r;
  // Clamped because the record holds a single byte: round 300 is stored as 255, where a plain
  // conversion would give 44.
  r.Round = static_cast<Byte>(std::clamp(round, 0L, 255L));
  r.Pick = static_cast<Byte>(std::clamp(pick, 0L, 255L));
  r.TeamName = teamName;
  r.PlayerName = player.FullName;
  r.OffensePosition = player.OffensePosition;
  r.DefensePosition = player.DefensePosition;
  r.SpecialPosition = player.SpecialPosition;
  r.TeamNumber = static_cast<Byte>(std::clamp(team, 0, 255));
  return r;
}

void AppendLoopDraftPick(const League& league, const LoopDraftPickRecord& record) {
  // Never added through a link (which would copy what it points at into the league) or to
  // a pipe (whose read would wait for a writer).
  RequirePlainFile(league.LeagueFile(kDraftPicksFile), "the pick is not recorded");
  RecordFile picks(league.LeagueFile(kDraftPicksFile), kDraftPickRecordLength);
  const double length = static_cast<double>(picks.byteLength());
  // Record numbers start at 1, so a file of three records gets number 4. A broken tail of less
  // than half a record is written over; a longer one keeps its number.
  const long number = static_cast<long>(RoundHalfEven(length / kDraftPickRecordLength + 1));
  picks.write(number, record);
}

std::vector<LoopDraftPickRecord> ReadLoopDraftPicks(const League& league) {
  const std::filesystem::path file = league.LeagueFile(kDraftPicksFile);
  RequirePlainFile(file);
  const Bytes bytes = ReadWholeFile(file);
  // Adding one half before cutting to a whole number counts a tail of more than half a record as a
  // pick, in step with the numbering in AppendLoopDraftPick.
  const long n = Int(static_cast<double>(bytes.size()) / kDraftPickRecordLength + 0.5);
  std::vector<LoopDraftPickRecord> picks;
  picks.reserve(static_cast<std::size_t>(n));
  for (long r = 1; r <= n; ++r) picks.push_back(RecordAt<LoopDraftPickRecord>(bytes, kDraftPickRecordLength, r));
  return picks;
}

std::vector<std::string> LoopDraftPicksReport(const std::vector<LoopDraftPickRecord>& picks, bool allTeams,
                                              int draftingTeam, int teamCount) {
  std::vector<std::string> lines;
  // A number below 10 gets one more blank, which lines it up with those of two digits.
  auto printed = [](long n) { return (n < 10 ? " " : "") + NumberText(n) + " " + " "; };
  for (std::size_t i = 0; i < picks.size(); ++i) {
    const LoopDraftPickRecord& r = picks[i];
    // A line of one blank parts the rounds. The round is compared with the previous record,
    // whether or not that one was printed, and the first record has none before it.
    if (allTeams && teamCount > 1 && i > 0 && r.Round != picks[i - 1].Round) lines.emplace_back(" ");
    // The full report leaves out records whose team number is not a real one; with drafting team 0
    // a single team's report stays empty.
    const bool shown = allTeams ? r.TeamNumber >= 1 && r.TeamNumber <= kMaxTeams : r.TeamNumber == draftingTeam &&
                                                                                          draftingTeam != 0;
    if (!shown) continue;
    std::string line = printed(r.Round) + printed(r.Pick) + Padded(r.TeamName, 15) + " " + Padded(r.PlayerName, 20) + " ";
    // A blank code takes no room, so the codes after it move left.
    for (const std::string* code : {&r.OffensePosition, &r.DefensePosition, &r.SpecialPosition})
      if (!TrimRight(*code).empty()) line += Padded(*code, 6) + " ";
    lines.push_back(std::move(line));
  }
  return lines;
}

// ---- The order -------------------------------------------------------------------------

std::vector<int> LoopDraftTeams(const Arr<std::string, 1, kMaxTeams>& teamCities) {
  // Holds team numbers in rising order, not places: with cities at 1 and 4 the result is 1, 4 and
  // the team count is 2.
  std::vector<int> teams;
  for (int n = 1; n <= kMaxTeams; ++n)
    if (!TrimRight(teamCities[n]).empty()) teams.push_back(n);
  return teams;
}

// Moves on by one pick in one of two orders. It does not compare the round with the number of
// rounds, so the caller must notice the end of the draft.
void AdvanceLoopDraftPick(LoopDraftState& draft, int teamCount) {
  long& round = draft.LoopDraftRound;
  long& pick = draft.LoopDraftPick;
  // Straight order: each round runs from pick 1 up. With 4 teams, round 1 pick 4 is followed by
  // round 2 pick 1.
  if (!draft.LoopDraft) {
    if (pick >= teamCount) {
      ++round;
      pick = 1;
    } else {
      ++pick;
    }
    return;
  }
  // The last digit decides whether the round is even. Odd rounds count up and even rounds count
  // down, so with 3 teams the picks run 1, 2, 3, then 3, 2, 1, then 1 again.
  const bool evenRound = round % 10 == 0 || round % 10 == 2 || round % 10 == 4 || round % 10 == 6 || round % 10 == 8;
  if (!evenRound) {
    if (pick >= teamCount) ++round;  // the pick stays at the turn
    else ++pick;
  } else {
    // At pick 1 only the round moves on, so the same team opens the next, odd round.
    if (pick <= 1) ++round;
    else --pick;
  }
}

}  // namespace tolvane
