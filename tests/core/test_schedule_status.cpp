// The status letters of schedule entries: read into a status, kept, and written back as the
// bytes they were, the letters this program does not know included.
#include <gtest/gtest.h>

#include "core/data/league_records.hpp"
#include "core/data/schedule_status.hpp"
#include "core/data/season_files.hpp"

namespace tolvane {
namespace {

struct StatusLetterCase {
  Byte stored;             // the byte in the file
  ScheduleStatus status;   // what the program reads
  const char* letter;      // the letter it shows and writes
  Byte written;            // the byte it writes back
  ScheduleStatus anyCase;  // the status with the letter counted in either case
  bool saved;              // whether a save of the schedule keeps the game
};

const ScheduleStatus kUnknownX = static_cast<ScheduleStatus>('X');
const ScheduleStatus kLowerP = static_cast<ScheduleStatus>('p');
const ScheduleStatus kLowerU = static_cast<ScheduleStatus>('u');

const StatusLetterCase kStatusLetters[] = {
    {'U', ScheduleStatus::Unplayed, "U", 'U', ScheduleStatus::Unplayed, true},
    {'N', ScheduleStatus::Next, "N", 'N', ScheduleStatus::Next, true},
    {'P', ScheduleStatus::Played, "P", 'P', ScheduleStatus::Played, true},
    {'E', ScheduleStatus::Erased, "E", 'E', ScheduleStatus::Erased, false},
    {'p', kLowerP, "p", 'p', ScheduleStatus::Played, false},  // a lowercase letter is no status of a save
    {'u', kLowerU, "u", 'u', ScheduleStatus::Unplayed, false},
    {'X', kUnknownX, "X", 'X', kUnknownX, false},
    {0xE9, static_cast<ScheduleStatus>(0xE9), "\xE9", 0xE9, static_cast<ScheduleStatus>(0xE9), false},
    {' ', ScheduleStatus::Unset, "", ' ', ScheduleStatus::Unset, false},
    {0, ScheduleStatus::Unset, "", ' ', ScheduleStatus::Unset, false},  // a record never written: blank
};

TEST(ScheduleStatus, LettersAreReadKeptAndWrittenInBothLayouts) {
  const std::size_t at = FieldPlace<ScheduleGameRecord>("Status").first;
  const std::size_t oldAt = FieldPlace<OldScheduleGameRecord>("Status").first;
  for (const StatusLetterCase& c : kStatusLetters) {
    Bytes bytes = EncodeRecord(ScheduleGameRecord{});
    bytes[at] = c.stored;
    ScheduleGameRecord game = DecodeRecord<ScheduleGameRecord>(bytes);
    EXPECT_EQ(game.Status, c.status) << int{c.stored};
    EXPECT_EQ(ScheduleStatusLetter(game.Status), c.letter) << int{c.stored};
    EXPECT_EQ(ParseScheduleStatus(c.letter), c.status) << int{c.stored};
    EXPECT_EQ(ScheduleStatusAnyCase(game.Status), c.anyCase) << int{c.stored};

    const Bytes again = EncodeRecord(game);
    bytes[at] = c.written;
    EXPECT_EQ(again, bytes) << int{c.stored};

    game.Week = 1;
    EXPECT_EQ(ScheduleGameIsSaved(game), c.saved) << int{c.stored};

    Bytes old = EncodeRecord(OldScheduleGameRecord{});
    old[oldAt] = c.stored;
    const OldScheduleGameRecord oldGame = DecodeRecord<OldScheduleGameRecord>(old);
    EXPECT_EQ(oldGame.Status, c.status) << int{c.stored};
    old[oldAt] = c.written;
    EXPECT_EQ(EncodeRecord(oldGame), old) << int{c.stored};
  }
  // A longer text counts by its first letter, as the one-byte field would keep it.
  EXPECT_EQ(ParseScheduleStatus("PU"), ScheduleStatus::Played);
}

}  // namespace
}  // namespace tolvane
