#pragma once
// The ten-minute score ticker: scheduled games write their score three times a quarter
// into TICKER (league folder), and the coach of another game of the same week can look
// at them at the same point of his game.

#include <string>

#include "core/data/record.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr std::size_t kTickerSlotLength = 200;
inline constexpr int kMaxTickerRecords = 30000;

struct TickerRecord {
  Byte Week = 0;
  Byte TimeSlot = 0;  // 1 about 10:00 left, 2 about 5:00, 3 end of the quarter
  Byte Quarter = 0;
  std::string ClockText;
  std::string ScoreText;
  std::string LastScoringLine;
  Byte HomeTeam = 0;
  Byte VisitorTeam = 0;
  Byte TimeSlotCopy = 0;
  Integer ScheduleGame = 0;
  bool operator==(const TickerRecord&) const = default;
};

template <class R>
  requires std::same_as<R, TickerRecord>
struct RecordLayout<R> {
  static constexpr const char* name = "TickerRecord";
  static constexpr std::size_t size = 133;
  static constexpr auto fields = std::make_tuple(
      field("Week", 0, 1, &R::Week), field("TimeSlot", 1, 1, &R::TimeSlot), field("Quarter", 2, 1, &R::Quarter),
      field("ClockText", 3, 5, &R::ClockText), field("ScoreText", 8, 40, &R::ScoreText),
      field("LastScoringLine", 48, 80, &R::LastScoringLine), field("HomeTeam", 128, 1, &R::HomeTeam),
      field("VisitorTeam", 129, 1, &R::VisitorTeam), field("TimeSlotCopy", 130, 1, &R::TimeSlotCopy),
      field("ScheduleGame", 131, 2, &R::ScheduleGame));
};

// Appends at most one entry for the current game; file errors are thrown as FileError.
void WriteTickerEntry(ProgramState& state);
// The same from inside a play, where a file that cannot be written costs only the entry.
void WriteTickerEntryQuietly(ProgramState& state);
// Shows, one after another, the entries of the other games of the week at this point.
void ShowScoreTicker(ProgramState& state);

}  // namespace tolvane
