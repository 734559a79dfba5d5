// The on-disk layouts: telling offsets and sizes, the order of array elements, texts,
// and a byte-exact round trip of every record.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>
#include <random>
#include <string>

#include "core/data/league_records.hpp"
#include "core/data/player_records.hpp"
#include "core/data/record_in_place.hpp"
#include "core/data/roster_entries.hpp"
#include "core/data/team_records.hpp"
#include "core/data/rules_state.hpp"

namespace tolvane {
namespace {

template <class R>
std::size_t OffsetOf(std::string_view name) {
  return FieldPlace<R>(name).first;
}

TEST(RecordLayouts, SizesOfEveryRecord) {
  EXPECT_EQ(RecordSize<PlayerRecord>, 100u);
  EXPECT_EQ(RecordSize<StatLineRecord>, 100u);
  EXPECT_EQ(RecordSize<PassSplitsRecord>, 90u);
  EXPECT_EQ(RecordSize<RushReceiveSplitsRecord>, 100u);
  EXPECT_EQ(RecordSize<PlayerExtraRecord>, 55u);
  EXPECT_EQ(RecordSize<DepthRankRecord>, 95u);
  EXPECT_EQ(RecordSize<TeamRecord>, 420u);
  EXPECT_EQ(RecordSize<TeamMiscRecord>, 1000u);
  EXPECT_EQ(RecordSize<CoachProgramRecord>, 1481u);
  EXPECT_EQ(RecordSize<SettingsRecord>, 225u);
  EXPECT_EQ(RecordSize<ParkRecord>, 65u);
  EXPECT_EQ(RecordSize<ScheduleGameRecord>, 345u);
  EXPECT_EQ(RecordSize<OldScheduleGameRecord>, 15u);
  EXPECT_EQ(RecordSize<LeagueRecordEntry>, 27u);
  EXPECT_EQ(RecordSize<PlayoffsRecord>, 98u);
  EXPECT_EQ(RecordSize<CityRecord>, 15u);
  EXPECT_EQ(RecordSize<RulesRecord>, 2019u);
}

TEST(RecordLayouts, TellingOffsets) {
  EXPECT_EQ(OffsetOf<PlayerRecord>("Salary"), 96u);
  EXPECT_EQ(OffsetOf<PlayerRecord>("KickReturnAdjust"), 89u);
  EXPECT_EQ(OffsetOf<PlayerRecord>("OffenseSlots"), 65u);
  EXPECT_EQ(OffsetOf<StatLineRecord>("SeasonYear"), 91u);
  EXPECT_EQ(OffsetOf<StatLineRecord>("ForcedFumbles"), 98u);
  EXPECT_EQ(OffsetOf<TeamRecord>("BaseYear"), 56u);
  EXPECT_EQ(OffsetOf<TeamRecord>("FormatVersion"), 416u);
  EXPECT_EQ(OffsetOf<TeamRecord>("ParkNumber"), 418u);
  EXPECT_EQ(OffsetOf<TeamMiscRecord>("PossessionSeconds"), 631u);
  EXPECT_EQ(OffsetOf<TeamMiscRecord>("FormatVersion"), 670u);
  EXPECT_EQ(OffsetOf<CoachProgramRecord>("Password"), 973u);
  EXPECT_EQ(OffsetOf<CoachProgramRecord>("TeamNumber"), 1352u);
  EXPECT_EQ(OffsetOf<SettingsRecord>("ScreenName"), 145u);
  EXPECT_EQ(OffsetOf<ScheduleGameRecord>("BoxNumber"), 213u);
  EXPECT_EQ(OffsetOf<PlayoffsRecord>("KeepSeasonStats"), 97u);
}

TEST(RecordLayouts, NumbersAreLittleEndianAtTheirOffsets) {
  PlayerRecord p;
  p.Salary = 0x01020304;
  p.KickReturnAdjust = -2;
  Bytes b = EncodeRecord(p);
  ASSERT_EQ(b.size(), 100u);
  EXPECT_EQ(b[96], 0x04);
  EXPECT_EQ(b[97], 0x03);
  EXPECT_EQ(b[98], 0x02);
  EXPECT_EQ(b[99], 0x01);
  EXPECT_EQ(b[89], 0xFE);
  EXPECT_EQ(b[90], 0xFF);
}

TEST(RecordLayouts, DoubleAtAnOddOffset) {
  TeamMiscRecord m;
  m.PossessionSeconds[StatKind::Season] = 1800.5;
  m.PossessionSeconds[StatKind::Game] = -1.0;
  Bytes b = EncodeRecord(m);
  double season = 0, game = 0;
  std::memcpy(&season, &b[631], 8);
  std::memcpy(&game, &b[639], 8);
  EXPECT_EQ(season, 1800.5);
  EXPECT_EQ(game, -1.0);
}

TEST(RecordLayouts, TwoAndThreeIndexArraysStoreTheFirstIndexFastest) {
  TeamMiscRecord m;
  m.RunsByType(1, StatKind::Season) = 11;
  m.RunsByType(7, StatKind::Season) = 72;
  m.RunsByType(1, StatKind::Game) = 13;
  m.RunCallsBySituation(2, 1, StatKind::Season) = 212;
  m.RunCallsBySituation(1, 2, StatKind::Season) = 122;
  m.RunCallsBySituation(1, 1, StatKind::Game) = 113;
  m.SpareGameCounters(StatKind::Game, 1) = 31;  // the scope is the first index here
  m.SpareGameCounters(StatKind::Season, 2) = 22;
  Bytes b = EncodeRecord(m);
  auto integerAt = [&](std::size_t off) { return static_cast<int>(static_cast<Integer>(b[off] | (b[off + 1] << 8))); };
  EXPECT_EQ(integerAt(75), 11);            // (1,2)
  EXPECT_EQ(integerAt(75 + 6 * 2), 72);    // (7,2)
  EXPECT_EQ(integerAt(75 + 7 * 2), 13);    // (1,3)
  EXPECT_EQ(integerAt(351 + 1 * 2), 212);  // (2,1,2)
  EXPECT_EQ(integerAt(351 + 3 * 2), 122);  // (1,2,2)
  EXPECT_EQ(integerAt(351 + 15 * 2), 113); // (1,1,3)
  EXPECT_EQ(b[615 + 1], 31);               // (3,1)
  EXPECT_EQ(b[615 + 2], 22);               // (2,2)
  EXPECT_EQ(DecodeRecord<TeamMiscRecord>(b), m);
}

TEST(RecordLayouts, TextsArePaddedCutAndTrimmed) {
  PlayerRecord p;
  p.ShortName = "Smith";
  p.FullName = "Abcdefghijklmnopqrstuvwxyz";  // 26 letters into 20
  Bytes b = EncodeRecord(p);
  EXPECT_EQ(std::string(b.begin() + 30, b.begin() + 40), "Smith     ");
  EXPECT_EQ(std::string(b.begin() + 10, b.begin() + 30), "Abcdefghijklmnopqrst");
  PlayerRecord back = DecodeRecord<PlayerRecord>(b);
  EXPECT_EQ(back.ShortName, "Smith");
  EXPECT_EQ(back.FullName, "Abcdefghijklmnopqrst");
  // Zero bytes of a record that was never written read as an empty text.
  EXPECT_EQ(DecodeRecord<PlayerRecord>(Bytes(100, 0)).ShortName, "");
}

// A text is read up to its last byte that is neither a blank nor a zero, whatever mix
// of the two pads it and wherever the padding starts against the words it is scanned in;
// read again into the text that held the previous field, it holds nothing of that one.
TEST(RecordLayouts, TextsLoseExactlyTheirTrailingBlanksAndZeros) {
  const Byte kinds[] = {' ', 0, 'x', 0xA0, 0x80, 0x01, '!', '@', 0x60};
  std::uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return seed >> 8;
  };
  std::string reused = "a text longer than most fields of the rounds below, so it starts on the heap";
  for (int round = 0; round < 3000; ++round) {
    const std::size_t width = 1 + next() % 90;
    Bytes field(width);
    // Mostly padding towards the end, as the files hold it.
    const std::size_t textEnd = next() % (width + 1);
    for (std::size_t i = 0; i < width; ++i)
      field[i] = i < textEnd ? kinds[next() % std::size(kinds)] : (next() % 2 ? Byte{' '} : Byte{0});
    std::size_t expected = width;
    while (expected > 0 && (field[expected - 1] == ' ' || field[expected - 1] == 0)) --expected;
    std::string read;
    Codec<std::string>::read(field.data(), width, read);
    ASSERT_EQ(read, std::string(field.begin(), field.begin() + static_cast<std::ptrdiff_t>(expected)))
        << "width " << width << ", round " << round;
    Codec<std::string>::read(field.data(), width, reused);
    ASSERT_EQ(reused, read) << "width " << width << ", round " << round;
  }
}

// Every byte value survives a decode and encode, for every layout.
template <class R>
void ExpectByteExactRoundTrip() {
  Bytes original(RecordSize<R>);
  for (std::size_t i = 0; i < original.size(); ++i) original[i] = static_cast<Byte>('A' + (i * 7) % 26);
  R r = DecodeRecord<R>(original);
  EXPECT_EQ(EncodeRecord(r), original) << RecordLayout<R>::name;
}

TEST(RecordLayouts, EveryLayoutRoundTripsByteForByte) {
  ExpectByteExactRoundTrip<PlayerRecord>();
  ExpectByteExactRoundTrip<StatLineRecord>();
  ExpectByteExactRoundTrip<PassSplitsRecord>();
  ExpectByteExactRoundTrip<RushReceiveSplitsRecord>();
  ExpectByteExactRoundTrip<PlayerExtraRecord>();
  ExpectByteExactRoundTrip<DepthRankRecord>();
  ExpectByteExactRoundTrip<TeamRecord>();
  ExpectByteExactRoundTrip<TeamMiscRecord>();
  ExpectByteExactRoundTrip<CoachProgramRecord>();
  ExpectByteExactRoundTrip<SettingsRecord>();
  ExpectByteExactRoundTrip<ParkRecord>();
  ExpectByteExactRoundTrip<ScheduleGameRecord>();
  ExpectByteExactRoundTrip<OldScheduleGameRecord>();
  ExpectByteExactRoundTrip<LeagueRecordEntry>();
  ExpectByteExactRoundTrip<PlayoffsRecord>();
  ExpectByteExactRoundTrip<RulesRecord>();
}

TEST(PlayerEntries, SevenRecordsInTheirSlots) {
  PlayerEntry e;
  e.Player.ShortName = "Jones";
  e.RealLine.RushYards = 1234;
  e.SeasonLine.RushYards = 56;
  e.PassSplits.Attempts[1] = 9;
  e.RushReceiveSplits.RushGains[7] = 3;
  e.Extra.PhotoFile = "Jones_Ed.JPEG";
  e.DepthRanks.TightEndRank = 10;
  Bytes b = EncodeEntry(e);
  ASSERT_EQ(b.size(), 700u);
  EXPECT_EQ(std::string(b.begin() + 30, b.begin() + 35), "Jones");
  EXPECT_EQ(b[106] | (b[107] << 8), 1234);
  EXPECT_EQ(b[206] | (b[207] << 8), 56);
  EXPECT_EQ(b[300], 9);
  EXPECT_EQ(b[400 + 96], 3);
  EXPECT_EQ(b[604], 10);
  // The unused tails of records 4, 6 and 7 are zeros.
  for (std::size_t i : {390u, 399u, 555u, 599u, 695u, 699u}) EXPECT_EQ(b[i], 0) << i;
  EXPECT_EQ(EntryAt(b, 1), e);
}

TEST(PlayerEntries, OlderThreeRecordLayout) {
  Bytes data(600, 0);
  PlayerEntry e;
  e.Player.ShortName = "Second";
  e.RealLine.PassYards = 3000;
  e.SeasonLine.PassYards = 200;
  EncodeRecord(e.Player, std::span<Byte>(data).subspan(300, 100));
  EncodeRecord(e.RealLine, std::span<Byte>(data).subspan(400, 100));
  EncodeRecord(e.SeasonLine, std::span<Byte>(data).subspan(500, 100));
  EXPECT_EQ(OldEntryAt(data, 2), e);
}

// A team's load reads each entry straight into the slot that held another player: it
// must give what EntryAt and OldEntryAt give, whatever the slot held, also for a last entry
// that the file cuts short and for entries whose texts are all blank or zeros (a text the
// slot held must not outlive a blank one read over it).
TEST(PlayerEntries, ReadInPlaceGivesWhatTheEntryReadersGive) {
  auto pattern = [](std::size_t size, int step, int start) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<Byte>((i * step + start) & 0xFF);
    return b;
  };
  const Bytes before = pattern(700, 53, 5);  // what the slot held: every field set
  constexpr int kPattern = -1;
  struct Case {
    const char* what;
    std::size_t entryBytes;
    std::size_t fileBytes;  // two entries, the second one cut short when under 2 * entryBytes
    int fill;               // every byte of the file, or kPattern
  } cases[] = {
      {"whole entries", kEntryBytes, 1400, kPattern},
      {"a last entry cut in its season line", kEntryBytes, 700 + 250, kPattern},
      {"a last entry cut in its extras", kEntryBytes, 700 + 530, kPattern},
      {"older entries", kOldEntryBytes, 600, kPattern},
      {"an older last entry cut in its real line", kOldEntryBytes, 300 + 150, kPattern},
      {"entries of blanks", kEntryBytes, 1400, ' '},
      {"entries of zeros", kEntryBytes, 1400, 0},
      {"older entries of blanks", kOldEntryBytes, 600, ' '},
  };
  for (const Case& c : cases) {
    const Bytes file = c.fill == kPattern ? pattern(c.fileBytes, 37, 11) : Bytes(c.fileBytes, static_cast<Byte>(c.fill));
    for (int p = 1; p <= 2; ++p) {
      PlayerEntry slot = EntryAt(before, 1);
      ReadEntryPlayer(file, c.entryBytes, p, slot.Player);
      ReadEntryRest(file, c.entryBytes, p,
                    {slot.RealLine, slot.SeasonLine, slot.PassSplits, slot.RushReceiveSplits, slot.Extra,
                     slot.DepthRanks});
      const PlayerEntry expected = c.entryBytes == kEntryBytes ? EntryAt(file, p) : OldEntryAt(file, p);
      EXPECT_EQ(slot, expected) << c.what << ", entry " << p;
    }
  }
}

// Whole entries of random bytes, read into a slot and written back from it, move what the
// records' own decoder and encoder move, record by record and field by field: the splits,
// which go as one copy, as much as the player's record and the texts of the extras. A slot
// read again and again keeps nothing of the entry before.
TEST(PlayerEntries, RandomEntriesReadAndWrittenAsTheRecordsCodeThem) {
  std::mt19937 rng(17);
  const Byte kinds[] = {' ', 0, 'x', 0xA0, 0x80, 0x01, 0xFF, 0x7F};
  PlayerEntry slot = EntryAt(Bytes(kEntryBytes, 'q'), 1);
  for (int round = 0; round < 2000; ++round) {
    Bytes file(kEntryBytes);
    for (Byte& b : file) b = rng() % 3 == 0 ? kinds[rng() % std::size(kinds)] : static_cast<Byte>(rng());
    ReadEntryPlayer(file, kEntryBytes, 1, slot.Player);
    ReadEntryRest(file, kEntryBytes, 1,
                  {slot.RealLine, slot.SeasonLine, slot.PassSplits, slot.RushReceiveSplits, slot.Extra,
                   slot.DepthRanks});
    const PlayerEntry decoded = EntryAt(file, 1);
    ASSERT_TRUE(slot == decoded) << "round " << round;

    const Bytes before = {1, 2, 3};  // what the file held before the entry stays as it was
    Bytes written = before;
    AppendEntry(written, PlayerEntryRefs{slot.Player, slot.RealLine, slot.SeasonLine, slot.PassSplits,
                                         slot.RushReceiveSplits, slot.Extra, slot.DepthRanks});
    Bytes expected = before;
    auto encoded = [&](const auto& r) {
      Bytes b = EncodeRecord(r);
      b.resize(kEntrySlot, 0);  // a record under 100 bytes leaves zeros to the end of its slot
      expected.insert(expected.end(), b.begin(), b.end());
    };
    encoded(decoded.Player);
    encoded(decoded.RealLine);
    encoded(decoded.SeasonLine);
    encoded(decoded.PassSplits);
    encoded(decoded.RushReceiveSplits);
    encoded(decoded.Extra);
    encoded(decoded.DepthRanks);
    ASSERT_EQ(written, expected) << "round " << round;
  }
}

// Reading a record into the place that keeps it and writing it from there move the same
// bytes as DecodeRecord and EncodeRecord, whatever the place held, for records of numbers,
// arrays of numbers and texts alike.
template <class R>
void ExpectInPlaceMovesTheSameBytes(const char* what) {
  auto pattern = [](std::size_t size, int step, int start) {
    Bytes b(size);
    for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<Byte>((i * step + start) & 0xFF);
    return b;
  };
  // Figures and texts everywhere, then blank texts read over texts that were set.
  for (const Bytes& file : {pattern(RecordSize<R>, 37, 11), Bytes(RecordSize<R>, ' ')}) {
    R place = DecodeRecord<R>(pattern(RecordSize<R>, 53, 5));  // every field set to something else
    ReadInPlace(file, 0, place);
    EXPECT_EQ(EncodeRecord(place), EncodeRecord(DecodeRecord<R>(file))) << what;
    Bytes written(RecordSize<R>, 0);
    WriteInPlace(place, written);
    EXPECT_EQ(written, EncodeRecord(place)) << what;
  }
}

TEST(PlayerEntries, InPlaceReadsAndWritesMoveTheSameBytes) {
  ExpectInPlaceMovesTheSameBytes<PlayerRecord>("player");
  ExpectInPlaceMovesTheSameBytes<StatLineRecord>("stat line");
  ExpectInPlaceMovesTheSameBytes<PassSplitsRecord>("pass splits");
  ExpectInPlaceMovesTheSameBytes<RushReceiveSplitsRecord>("rush and receive splits");
  ExpectInPlaceMovesTheSameBytes<PlayerExtraRecord>("player extras");
  ExpectInPlaceMovesTheSameBytes<DepthRankRecord>("depth ranks");
  ExpectInPlaceMovesTheSameBytes<TeamRecord>("team");
  ExpectInPlaceMovesTheSameBytes<TeamMiscRecord>("team extras");
  ExpectInPlaceMovesTheSameBytes<CoachProgramRecord>("coach program");
  ExpectInPlaceMovesTheSameBytes<LeagueRecordEntry>("record book entry");
}

// Texts read in place end where DecodeRecord ends them, wherever in their fields that is:
// files of more or less padding, blanks and zeros mixed, so that the texts end at every
// place against the words their fields are read in, and some hold nothing at all.
template <class R>
void ExpectInPlaceReadsOfTextsEndingAnywhere(const char* what, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const Byte kinds[] = {' ', 0, 'x', 0xA0, 0x80, 0x01, '!', '@', 0x60};
  for (int round = 0; round < 3000; ++round) {
    const unsigned padding = 1 + rng() % 9;  // in ten bytes, this many are padding
    Bytes file(RecordSize<R>);
    for (Byte& b : file)
      b = rng() % 10 < padding ? (rng() % 2 ? Byte{' '} : Byte{0}) : kinds[rng() % std::size(kinds)];
    R place = DecodeRecord<R>(Bytes(RecordSize<R>, 'q'));  // texts set to something else
    ReadInPlace(file, 0, place);
    ASSERT_TRUE(place == DecodeRecord<R>(file)) << what << ", round " << round;
  }
}

TEST(PlayerEntries, InPlaceReadsOfTextsEndingAnywhere) {
  ExpectInPlaceReadsOfTextsEndingAnywhere<PlayerRecord>("player", 1);
  ExpectInPlaceReadsOfTextsEndingAnywhere<PlayerExtraRecord>("player extras", 2);
  ExpectInPlaceReadsOfTextsEndingAnywhere<DepthRankRecord>("depth ranks", 3);
  ExpectInPlaceReadsOfTextsEndingAnywhere<TeamRecord>("team", 4);
  ExpectInPlaceReadsOfTextsEndingAnywhere<CoachProgramRecord>("coach program", 5);
  ExpectInPlaceReadsOfTextsEndingAnywhere<LeagueRecordEntry>("record book entry", 6);
}

// A wide spare text told blank from all its words at once: a single character anywhere in
// it, of any bits beside the blank's, among blanks, zeros or both, still ends the text there.
TEST(PlayerEntries, InPlaceReadsOfOneCharacterAnywhereInASpareText) {
  const Byte characters[] = {'x', 0xA0, 0x80, 0x01, 0x60, '!'};
  const Byte padding[][2] = {{' ', ' '}, {0, 0}, {' ', 0}};
  const std::size_t start = OffsetOf<DepthRankRecord>("SpareText");
  for (const auto& pad : padding) {
    for (const Byte c : characters) {
      for (std::size_t at = start; at < RecordSize<DepthRankRecord>; ++at) {
        Bytes file(RecordSize<DepthRankRecord>);
        for (std::size_t i = 0; i < file.size(); ++i) file[i] = pad[i % 2];
        file[at] = c;
        DepthRankRecord place = DecodeRecord<DepthRankRecord>(Bytes(RecordSize<DepthRankRecord>, 'q'));
        ReadInPlace(file, 0, place);
        ASSERT_EQ(place.SpareText, DecodeRecord<DepthRankRecord>(file).SpareText) << "at " << at;
        ASSERT_EQ(place.SpareText.size(), at - start + 1) << "at " << at;
      }
    }
  }
}

// Texts written in place of every length, from none to past the widest field: each field
// comes out as EncodeRecord writes it (the characters, then blanks; a text too long cut at
// the width), whatever the bytes under it held.
template <class R>
void ExpectTextsOfEveryLengthWrittenAsEncoded(const char* what, std::initializer_list<std::string R::*> texts) {
  for (std::size_t n = 0; n <= 95; ++n) {
    std::string text(n, ' ');
    for (std::size_t i = 0; i < n; ++i) text[i] = static_cast<char>('A' + (i * 7 + n) % 26);
    R r{};
    for (std::string R::*t : texts) r.*t = text;
    Bytes written(RecordSize<R>, 0xEE);
    WriteInPlace(r, written);
    EXPECT_EQ(written, EncodeRecord(r)) << what << ", texts of " << n << " characters";
  }
}

TEST(PlayerEntries, InPlaceWritesOfTextsOfEveryLength) {
  ExpectTextsOfEveryLengthWrittenAsEncoded<PlayerRecord>(
      "player", {&PlayerRecord::RushingStyle, &PlayerRecord::FullName, &PlayerRecord::ShortName,
                 &PlayerRecord::OffensePosition, &PlayerRecord::DefensePosition, &PlayerRecord::SpecialPosition});
  ExpectTextsOfEveryLengthWrittenAsEncoded<PlayerExtraRecord>(
      "player extras", {&PlayerExtraRecord::TeamAbbreviation, &PlayerExtraRecord::ContractText,
                        &PlayerExtraRecord::Spare54});
  ExpectTextsOfEveryLengthWrittenAsEncoded<DepthRankRecord>("depth ranks", {&DepthRankRecord::SpareText});
  ExpectTextsOfEveryLengthWrittenAsEncoded<LeagueRecordEntry>(
      "record book entry", {&LeagueRecordEntry::Holder, &LeagueRecordEntry::TeamCode, &LeagueRecordEntry::When});
}

TEST(PlayerEntries, EntryCounts) {
  struct Case {
    std::size_t length;
    int roster;
    int agents;
  } cases[] = {
      {0, 0, 0},
      {700 * 75, 75, 75},
      {700 * 80, 75, 80},
      {700 * 3 + 351, 4, 4},      // more than half of an entry counts for a roster
      {700 * 3 + 350, 4, 4},      // exactly half: to the even count
      {700 * 4 + 350, 4, 5},
      {700 * 3 + 70, 3, 4},       // a tenth of an entry counts for AGENTS
      {700 * 3 + 69, 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RosterEntryCount(c.length), c.roster) << c.length;
    EXPECT_EQ(AgentEntryCount(c.length), c.agents) << c.length;
  }
  EXPECT_EQ(AgentEntryCount(300 * 2 + 30, kOldEntryBytes), 3);
  EXPECT_EQ(AgentEntryCount(300 * 2 + 29, kOldEntryBytes), 2);
}

TEST(PlayerEntries, EmptyEntries) {
  PlayerRecord p;
  p.TeamNumber = 5;
  p.ShortName = "Ames";
  p.OffensePosition = "QB";
  EXPECT_FALSE(IsEmptyRosterEntry(p));
  for (Byte team : {Byte{0}, Byte{255}}) {
    PlayerRecord q = p;
    q.TeamNumber = team;
    EXPECT_TRUE(IsEmptyRosterEntry(q));
  }
  PlayerRecord noName = p;
  noName.ShortName = "";
  EXPECT_TRUE(IsEmptyRosterEntry(noName));
  PlayerRecord noPosition = p;
  noPosition.OffensePosition = "";
  EXPECT_TRUE(IsEmptyRosterEntry(noPosition));
}

}  // namespace
}  // namespace tolvane
