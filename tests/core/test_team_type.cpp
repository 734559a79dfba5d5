// The team-type letter of a team record: read into a type, kept, and written back as the
// byte it was; the repair at a load makes any letter but "P", "D" or "C" a professional team.
#include <gtest/gtest.h>

#include "core/data/team_records.hpp"
#include "core/data/team_repairs.hpp"
#include "core/data/team_type.hpp"

namespace tolvane {
namespace {

struct TypeLetterCase {
  Byte stored;          // the byte in the file
  TeamType type;        // what the program reads
  const char* letter;   // the letter it writes
  Byte written;         // the byte it writes back
  TeamType repaired;    // the type after the repair of a load
};

const TeamType kUnknownQ = static_cast<TeamType>('Q');
const TeamType kLowerC = static_cast<TeamType>('c');
const TeamType kLowerD = static_cast<TeamType>('d');

const TypeLetterCase kTypeLetters[] = {
    {'P', TeamType::Pro, "P", 'P', TeamType::Pro},
    {'D', TeamType::Draft, "D", 'D', TeamType::Draft},
    {'C', TeamType::College, "C", 'C', TeamType::College},
    {'c', kLowerC, "c", 'c', TeamType::Pro},  // a lowercase letter is no known type
    {'d', kLowerD, "d", 'd', TeamType::Pro},
    {'Q', kUnknownQ, "Q", 'Q', TeamType::Pro},
    {0xC7, static_cast<TeamType>(0xC7), "\xC7", 0xC7, TeamType::Pro},
    {' ', TeamType::Unset, "", ' ', TeamType::Pro},
    {0, TeamType::Unset, "", ' ', TeamType::Pro},  // a record never written: blank
};

TEST(TeamType, LettersAreReadKeptWrittenAndRepaired) {
  const std::size_t at = FieldPlace<TeamRecord>("TeamKind").first;
  for (const TypeLetterCase& c : kTypeLetters) {
    Bytes bytes = EncodeRecord(TeamRecord{});
    bytes[at] = c.stored;
    const TeamRecord team = DecodeRecord<TeamRecord>(bytes);
    EXPECT_EQ(team.TeamKind, c.type) << int{c.stored};
    EXPECT_EQ(TeamTypeLetter(team.TeamKind), c.letter) << int{c.stored};
    EXPECT_EQ(ParseTeamType(c.letter), c.type) << int{c.stored};

    const Bytes again = EncodeRecord(team);
    bytes[at] = c.written;
    EXPECT_EQ(again, bytes) << int{c.stored};

    auto state = std::make_unique<ProgramState>();
    state->league.TeamCities[4] = "Springfield";
    state->teamSlots.SlotTeams[1] = team;
    ValidateTeamRecord(state->teamSlots, state->league, 1, 4);
    EXPECT_EQ(state->teamSlots.SlotTeams[1].TeamKind, c.repaired) << int{c.stored};
  }
  // A longer text counts by its first letter, as the one-byte field would keep it.
  EXPECT_EQ(ParseTeamType("DP"), TeamType::Draft);
}

}  // namespace
}  // namespace tolvane
