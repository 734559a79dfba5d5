#pragma once
// The loop draft's files in the league folder: its text log (the draft's state between
// runs: round, pick, rounds, switches, the order and the general managers of the teams in
// it) and DRAFT.TXT, one 80-byte record per pick made with the order, in the order made,
// with the picks report built from it.
//
// The log keeps a name of its own. Older copies kept it as DRAFTLOG, which is also the
// name of the draft board's state record where file names ignore case, so whichever
// draft wrote last destroyed the other's state. A league whose DRAFTLOG still holds the
// loop draft's text is read from there once, while the own file is missing; a DRAFTLOG
// in the board's record form is never read as text.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/career/loop_draft_state.hpp"
#include "core/data/record.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr std::string_view kLoopDraftLogFile = "LOOPDRAFT.LOG";
inline constexpr std::string_view kLegacyDraftLogFile = "DRAFTLOG";
inline constexpr std::string_view kDraftPicksFile = "DRAFT.TXT";
inline constexpr int kLoopDraftLogLines = 387;
inline constexpr long kMostLoopDraftRounds = 50;
// A log shorter than this holds no draft: the draft starts anew.
inline constexpr std::size_t kShortestLoopDraftLog = 10;

// The 387 lines of the log, each ended by CR LF: round, pick and rounds; the spare number;
// the four switches and four empty texts; then for every place i of the order its team
// and that team's general manager (the spare entry 0 for an empty place).
std::string LoopDraftLogText(const LoopDraftState& draft);

// How the reading of the log ended.
enum class LoopDraftLogStart {
  Saved,    // the saved draft was taken
  New,      // no log, or one too short to hold a draft: round 1, pick 1, one round
  Refused,  // a damaged log, or one of another league: started anew, the file left alone
};
struct LoopDraftLogReading {
  LoopDraftLogStart start = LoopDraftLogStart::New;
  std::filesystem::path file;  // the file read (none when there was none)
  std::string message;         // why a log was refused, naming the file and the line
};

// Takes the log's text into `draft` when every value lies in its range: an order entry
// 0..192 naming a team of `teamCities` (or 0), a general manager 0 or 1, rounds up to 50,
// a pick up to the number of teams; round, pick and rounds below 1 read as 1. Entries past
// the end of the text keep their values. A refused text changes nothing in `draft`.
LoopDraftLogReading ReadLoopDraftLogText(std::string_view text, const Arr<std::string, 1, kMaxTeams>& teamCities,
                                         LoopDraftState& draft, const std::filesystem::path& file);

// A new draft: round 1, pick 1, one round; the order, the general managers and the
// switches keep what they hold.
void StartLoopDraftAnew(LoopDraftState& draft);

// Whether the bytes are the loop draft's text log rather than the draft board's record:
// a text of printable characters and line ends, shorter than the board's record.
bool IsLoopDraftLogText(std::span<const Byte> bytes);

// Reads the league's log into `draft` (the own file, or the older DRAFTLOG in the text form
// while the own file is missing); a new or refused log starts the draft anew. A league
// without any log (a new one, or one whose log the league tools deleted with its teams or
// players) starts without an order too. Throws FileError when a file cannot be read.
LoopDraftLogReading LoadLoopDraftLog(const League& league, LoopDraftState& draft);

// Writes `draft` into the league's own log file (a whole-file rewrite). Throws FileError.
void UpdateDraftLog(const League& league, const LoopDraftState& draft);

// ---- DRAFT.TXT ---------------------------------------------------------------------

inline constexpr std::size_t kDraftPickRecordLength = 80;

struct LoopDraftPickRecord {
  Byte Round = 0;
  Byte Pick = 0;
  std::string TeamName;         // the team directory's name, 15 characters
  std::string PlayerName;       // FullName, 20 characters
  std::string OffensePosition;  // codes of 5 characters and a blank
  std::string DefensePosition;
  std::string SpecialPosition;
  Byte TeamNumber = 0;
  Arr<Byte, 1, 18> Spare{};
  bool operator==(const LoopDraftPickRecord&) const = default;
};

template <class R>
  requires std::same_as<R, LoopDraftPickRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "LoopDraftPickRecord";
  static constexpr std::size_t size = 74;
  static constexpr auto fields = std::make_tuple(
      field("Round", 0, 1, &R::Round), field("Pick", 1, 1, &R::Pick), field("TeamName", 2, 15, &R::TeamName),
      field("PlayerName", 17, 20, &R::PlayerName), field("OffensePosition", 37, 6, &R::OffensePosition),
      field("DefensePosition", 43, 6, &R::DefensePosition), field("SpecialPosition", 49, 6, &R::SpecialPosition),
      field("TeamNumber", 55, 1, &R::TeamNumber), field("Spare", 56, 18, &R::Spare));
};

// The record of a pick: round and pick before the advance, the drafting team, the player.
LoopDraftPickRecord MakeLoopDraftPickRecord(long round, long pick, int team, const std::string& teamName,
                                            const PlayerRecord& player);

// Writes the record one after the last of DRAFT.TXT (inside the open transaction, when
// there is one). Throws FileError.
void AppendLoopDraftPick(const League& league, const LoopDraftPickRecord& record);

// The records of DRAFT.TXT in file order; a missing file has none. Throws FileError.
std::vector<LoopDraftPickRecord> ReadLoopDraftPicks(const League& league);

// The picks report: every pick of the teams shown (all with `allTeams`, else only
// `draftingTeam`), a line of one blank between rounds when all teams are shown in a league
// of more than one team.
std::vector<std::string> LoopDraftPicksReport(const std::vector<LoopDraftPickRecord>& picks, bool allTeams,
                                              int draftingTeam, int teamCount);

// ---- The order --------------------------------------------------------------------

// The named teams in team-number order.
std::vector<int> LoopDraftTeams(const Arr<std::string, 1, kMaxTeams>& teamCities);

// The next pick: straight, each round in the order; looped, every even round reversed, so
// the team at each turn picks twice running.
void AdvanceLoopDraftPick(LoopDraftState& draft, int teamCount);

}  // namespace tolvane
