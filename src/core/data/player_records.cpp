/*
 * Moves players between the byte image of a roster or free-agent file and their typed records, and
 * counts the entries such an image holds. Entry p starts at (p - 1) times the entry length, and
 * each record in it sits at a multiple of 100 bytes. Reading goes either by value, through EntryAt
 * and OldEntryAt, or straight into the caller's records, through ReadEntryPlayer and
 * ReadEntryRest. The entry writers all end in WriteEntryOverZeros, so the written order of the
 * records is set there alone.
 */
#include "core/data/player_records.hpp"

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/record_in_place.hpp"
#include "core/data/roster_entries.hpp"

namespace tolvane {

namespace {

template <class R>
R Sub(std::span<const Byte> data, std::size_t start) {
  if (start >= data.size()) return DecodeRecord<R>({});
  // Stops at the record's own size, so a 90-byte pass-splits record leaves the rest of its slot
  // unread, or at the end of the data if that comes sooner.
  const std::size_t n = std::min(RecordSize<R>, data.size() - start);
  return DecodeRecord<R>(data.subspan(start, n));
}

}  // namespace

// The identity record comes first in both layouts, so only the entry length decides where it is: p
// = 3 starts at byte 1400 with 700-byte entries and at 600 with 300-byte ones.
void ReadEntryPlayer(std::span<const Byte> data, std::size_t entryBytes, int p, PlayerRecord& player) {
  ReadInPlace(data, static_cast<std::size_t>(p - 1) * entryBytes, player);
}

void ReadEntryRest(std::span<const Byte> data, std::size_t entryBytes, int p, const PlayerEntryPlaces& places) {
  const std::size_t base = static_cast<std::size_t>(p - 1) * entryBytes;
  // The base test must precede the subtraction, which is unsigned and would wrap for an entry past
  // the end.
  if (entryBytes == kEntryBytes && base < data.size() && data.size() - base >= kEntryBytes) {
    // A whole entry, as all but a last one cut short are: its records are read without
    // each being checked against the end of the file.
    const Byte* entry = data.data() + base;
    ReadWholeInPlace(entry + kEntrySlot, places.RealLine);
    ReadWholeInPlace(entry + 2 * kEntrySlot, places.SeasonLine);
    ReadWholeInPlace(entry + 3 * kEntrySlot, places.PassSplits);
    ReadWholeInPlace(entry + 4 * kEntrySlot, places.RushReceiveSplits);
    ReadWholeInPlace(entry + 5 * kEntrySlot, places.Extra);
    ReadWholeInPlace(entry + 6 * kEntrySlot, places.DepthRanks);
    return;
  }
  ReadInPlace(data, base + kEntrySlot, places.RealLine);
  ReadInPlace(data, base + 2 * kEntrySlot, places.SeasonLine);
  if (entryBytes == kOldEntryBytes) {
    // An older entry has no splits, extras or ranks of its own.
    places.PassSplits = {};
    places.RushReceiveSplits = {};
    places.Extra = {};
    places.DepthRanks = {};
    return;
  }
  ReadInPlace(data, base + 3 * kEntrySlot, places.PassSplits);
  ReadInPlace(data, base + 4 * kEntrySlot, places.RushReceiveSplits);
  ReadInPlace(data, base + 5 * kEntrySlot, places.Extra);
  ReadInPlace(data, base + 6 * kEntrySlot, places.DepthRanks);
}

PlayerEntry EntryAt(std::span<const Byte> data, int p) {
  const std::size_t base = static_cast<std::size_t>(p - 1) * kEntryBytes;
  PlayerEntry e;
  e.Player = Sub<PlayerRecord>(data, base);
  e.RealLine = Sub<StatLineRecord>(data, base + 100);
  e.SeasonLine = Sub<StatLineRecord>(data, base + 200);
  e.PassSplits = Sub<PassSplitsRecord>(data, base + 300);
  e.RushReceiveSplits = Sub<RushReceiveSplitsRecord>(data, base + 400);
  e.Extra = Sub<PlayerExtraRecord>(data, base + 500);
  e.DepthRanks = Sub<DepthRankRecord>(data, base + 600);
  return e;
}

PlayerEntry OldEntryAt(std::span<const Byte> data, int p) {
  const std::size_t base = static_cast<std::size_t>(p - 1) * kOldEntryBytes;
  PlayerEntry e;
  e.Player = Sub<PlayerRecord>(data, base);
  e.RealLine = Sub<StatLineRecord>(data, base + 100);
  e.SeasonLine = Sub<StatLineRecord>(data, base + 200);
  return e;
}

void AppendEntry(Bytes& out, const PlayerEntry& e) {
  AppendEntry(out, PlayerEntryRefs{e.Player, e.RealLine, e.SeasonLine, e.PassSplits, e.RushReceiveSplits, e.Extra,
                                   e.DepthRanks});
}

// `at` must span at least 700 bytes; with fewer, the later subspan calls are undefined.
void WriteEntryOverZeros(std::span<Byte> at, const PlayerEntryRefs& e) {
  WriteInPlace(e.Player, at.subspan(0, kEntrySlot));
  WriteInPlace(e.RealLine, at.subspan(kEntrySlot, kEntrySlot));
  WriteInPlace(e.SeasonLine, at.subspan(2 * kEntrySlot, kEntrySlot));
  WriteInPlace(e.PassSplits, at.subspan(3 * kEntrySlot, kEntrySlot));
  WriteInPlace(e.RushReceiveSplits, at.subspan(4 * kEntrySlot, kEntrySlot));
  WriteInPlace(e.Extra, at.subspan(5 * kEntrySlot, kEntrySlot));
  WriteInPlace(e.DepthRanks, at.subspan(6 * kEntrySlot, kEntrySlot));
}

void AppendEntry(Bytes& out, const PlayerEntryRefs& e) {
  const std::size_t base = out.size();
  out.resize(base + kEntryBytes, 0);
  // The span is taken after the resize, since growing may move the bytes.
  WriteEntryOverZeros(std::span<Byte>(out).subspan(base, kEntryBytes), e);
}

namespace {

PlayerEntryRefs SlotEntryRefs(const SlotState& ts, int slot, int p) {
  // Only the real-life and season lines are gathered; the current game's line has no place in an
  // entry.
  return PlayerEntryRefs{ts.Players(slot, p), ts.PlayerStats(StatKind::RealLife, slot, p),
                         ts.PlayerStats(StatKind::Season, slot, p), ts.PassSplits(StatKind::Season, slot, p),
                         ts.RushReceiveSplits(StatKind::Season, slot, p), ts.PlayerExtras(slot, p),
                         ts.DepthRanks(slot, p)};
}

}  // namespace

void AppendSlotEntry(Bytes& out, const SlotState& ts, int slot, int p) { AppendEntry(out, SlotEntryRefs(ts, slot, p)); }

void WriteSlotEntryOverZeros(std::span<Byte> at, const SlotState& ts, int slot, int p) {
  WriteEntryOverZeros(at, SlotEntryRefs(ts, slot, p));
}

Bytes EncodeEntry(const PlayerEntry& e) {
  Bytes out;
  AppendEntry(out, e);
  return out;
}

int RosterEntryCount(std::size_t length, std::size_t entryBytes) {
  // length / entryBytes rounded to the nearest whole number, halves to even.
  std::size_t n = length / entryBytes;
  const std::size_t rest = length % entryBytes;
  // With 700-byte entries, 1050 bytes give n = 1 and rest = 350, an exact half with n odd, so 2;
  // 1750 bytes give n = 2 with the same rest and stay at 2.
  if (2 * rest > entryBytes || (2 * rest == entryBytes && n % 2 == 1)) ++n;
  return static_cast<int>(std::min<std::size_t>(n, kMaxRosterPlayers));
}

// In whole numbers: 770 bytes leave 70, and 10 * 70 reaches 700, so the count is 2; 769 bytes
// leave 69 and count 1. Unlike the roster count it has no upper limit.
int AgentEntryCount(std::size_t length, std::size_t entryBytes) {
  // Whole part of (length / entryBytes + 0.9): a trailing tenth of an entry counts.
  return static_cast<int>(length / entryBytes + (10 * (length % entryBytes) >= entryBytes ? 1 : 0));
}

// A released player, team 255, counts as empty here too, even with a name and positions.
bool IsEmptyRosterEntry(const PlayerRecord& p) {
  return p.TeamNumber == 0 || p.TeamNumber == 255 || p.ShortName.empty() ||
         (p.OffensePosition.empty() && p.DefensePosition.empty() && p.SpecialPosition.empty());
}

}  // namespace tolvane
