#pragma once
// The saved state of a league's current draft: the board's options, the draft order of up
// to 50 rounds of up to 192 picks, which picks are made, the kind of general manager of
// every team and the text of every pick made. Two files of the league folder hold it,
// DraftLog (one record) and DraftLogText (one record per round); the draft board, the
// draft order window and the general-manager window share one copy in memory.

#include <filesystem>
#include <string>
#include <string_view>

#include "core/data/arrays.hpp"
#include "core/data/player_records.hpp"
#include "core/data/record.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr int kDraftRounds = 50;
inline constexpr int kDraftPicks = 192;
inline constexpr int kDraftTextRounds = 75;  // every text record is written, though 50 are used
inline constexpr std::size_t kDraftLogRecordLength = 30000;
inline constexpr std::size_t kDraftLogTextRecordLength = 5000;
inline constexpr std::size_t kPickTextWidth = 25;
inline constexpr Byte kDraftSetupMark = 99;
inline constexpr const char* kDraftLogFile = "DraftLog";
inline constexpr const char* kDraftLogTextFile = "DraftLogText";

enum class DraftModeKind : Byte { Manual = 1, RoundByRound = 2 };
enum class DraftPause : Byte { AfterEachPick = 1, AfterEachRound = 2, AfterDraft = 3 };
enum class DraftOrderStyle : Byte { Loop = 1, Standard = 2 };

struct DraftLogRecord {
  Byte PositionFilter = 0;  // the board's position filter, 0 "Quarterbacks" .. 20 "All Players"
  Byte DraftMode = 0;       // 1 manual, 2 round by round (anything else shows as 2)
  Byte Rounds = 0;          // 1..50; 0 no round
  Byte OrderStyle = 0;      // 1 loop, 2 standard (0 as 2)
  Byte PauseMode = 0;       // 1 each pick, 2 each round, 3 the draft (0 or above 3 as 3)
  Byte ResetByte = 0;
  Byte SpareByte = 0;
  Arr2<Byte, 1, kDraftRounds, 1, kDraftPicks> DraftOrder;  // (round, pick): team number, 0 none
  Arr2<Byte, 1, kDraftRounds, 1, kDraftPicks> PicksMade;   // (round, pick): 1 made
  Arr<Byte, 1, kMaxTeams> GeneralManagers;                 // 0 human, 1 computer
  Byte SetupMark = 0;
  Arr<Byte, 1, 100> SpareText;
  bool operator==(const DraftLogRecord&) const = default;
};

template <class R>
  requires std::same_as<R, DraftLogRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "DraftLogRecord";
  static constexpr std::size_t size = 19500;
  static constexpr auto fields = std::make_tuple(
      field("PositionFilter", 0, 1, &R::PositionFilter), field("DraftMode", 1, 1, &R::DraftMode),
      field("Rounds", 2, 1, &R::Rounds), field("OrderStyle", 3, 1, &R::OrderStyle),
      field("PauseMode", 4, 1, &R::PauseMode), field("ResetByte", 5, 1, &R::ResetByte),
      field("SpareByte", 6, 1, &R::SpareByte), field("DraftOrder", 7, 9600, &R::DraftOrder),
      field("PicksMade", 9607, 9600, &R::PicksMade), field("GeneralManagers", 19207, 192, &R::GeneralManagers),
      field("SetupMark", 19399, 1, &R::SetupMark), field("SpareText", 19400, 100, &R::SpareText));
};

struct DraftLogTextRecord {
  Arr<std::string, 1, kDraftPicks> PickTexts;  // 25 characters each
  Arr<Byte, 1, 100> SpareText;
  bool operator==(const DraftLogTextRecord&) const = default;
};

template <class R>
  requires std::same_as<R, DraftLogTextRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "DraftLogTextRecord";
  static constexpr std::size_t size = 4900;
  static constexpr auto fields =
      std::make_tuple(field("PickTexts", 0, 4800, &R::PickTexts), field("SpareText", 4800, 100, &R::SpareText));
};

// The draft log in memory with the cell on the clock. Every pick text is 25 characters
// (blanks when cleared), as the file holds it.
struct DraftState {
  DraftState();
  DraftLogRecord log;                                      // DraftLog
  Arr<DraftLogTextRecord, 1, kDraftTextRounds> pickTexts;  // DraftPickTexts, by round
  int DraftingTeam = 0;
  int CurrentRound = 0;
  int CurrentPick = 0;
  // DraftLog held the loop draft's text log when it was read (a file shorter than the
  // record, not empty): the first save must be allowed by the user, lest it go.
  bool olderLoopDraftLog = false;
};

// Reads DraftLog and DraftLogText of the league folder into `state` (the cell on the clock
// stays), with the first-use set-up (a log without its set-up mark starts with filter 0)
// and the repairs of a log from another league: more than 50 rounds read as 50, a filter
// above 20 as 20, a manager byte above 1 as 1. Missing files read as all zero and are not
// created. Throws FileError.
void LoadDraftLog(const League& league, DraftState& state);
// Writes record 1 of DraftLog and records 1..75 of DraftLogText, in place, as one unit.
// Throws FileError.
void SaveDraftLog(const League& league, const DraftState& state);
// Record 1 of DraftLog alone, for the order and manager windows (the texts stay).
void LoadDraftLogRecord(const League& league, DraftState& state);
void SaveDraftLogRecord(const League& league, const DraftState& state);

// Whether a DraftLog of `length` bytes is the loop draft's text log rather than the board's.
bool IsOlderLoopDraftLog(std::size_t length);

// The text of a pick: the team's name, ": ", the player's short name, a blank and his
// position codes joined by blanks, cut or padded to 25 characters ("Rivertown: Smith QB K").
std::string PickText(std::string_view teamName, const PlayerRecord& player);
// The text stored for (round, pick); 25 blanks for a cleared one.
const std::string& StoredPickText(const DraftState& state, int round, int pick);
void SetPickText(DraftState& state, int round, int pick, std::string text);

}  // namespace tolvane
