#pragma once
// The encyclopedia file FBEncyclopedia: past player-seasons of any number of leagues, one
// roster entry each (seven 100-byte records: the player, his real-life line, his
// league-season line, pass splits, run and catch splits, extras, depth-chart ranks), with
// no header and no index. Entries are only ever added at the end; the only way to remove
// them is to erase the whole file.
//
// Entry e takes records 7e - 6 to 7e. The last entry of the file ends 5 bytes short of a
// whole record (its depth-chart ranks take 95 bytes), so k entries make 700 k - 5 bytes.
// Entries are dated by the real-life line's year byte (season - 1850).
//
// An add writes all its entries in one write at the end of the last whole entry. Before a
// byte of it is written, a record of the add (the file's name with ".add" after it: the
// length before the add and where it goes) is put in place beside the file, and it goes
// once the entries are on the disk. An add cut off in between, by a failure or a kill, is
// undone by the next add, which cuts the file back to its length before; every reader
// leaves such an add out meanwhile. So the file holds the season whole or not at all. A
// file that ends in a cut-off entry (a copy cut short) is read up to its last whole entry,
// and the next add starts there. Lengths and places are 64-bit.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>

#include "core/data/files.hpp"
#include "core/data/player_records.hpp"
#include "core/data/state.hpp"

namespace tolvane {

inline constexpr const char* kEncyclopediaFile = "FBEncyclopedia";
inline constexpr std::size_t kEncyclopediaTail = 5;  // the bytes the last entry leaves out

// Where the encyclopedia lies: in the program folder, or, when the program folder cannot
// be written (a shared installation), in the folder of the user's own that reports go
// through.
fs::path EncyclopediaPath(const League& league);

// The record of an add in progress, beside the file.
inline constexpr const char* kEncyclopediaAddSuffix = ".add";
fs::path EncyclopediaAddRecordPath(const fs::path& file);

// Whole entries in a file of `length` bytes (one short of its last 5 bytes counts whole).
std::int64_t WholeEncyclopediaEntries(std::uint64_t length);
// Whether a file of `length` bytes ends in part of an entry that was cut off.
bool EndsInCutOffEntry(std::uint64_t length);
// The first record of the next entry added to a file of `length` bytes.
std::int64_t NextEncyclopediaRecord(std::uint64_t length);

// Entry e (from 1) of the file's bytes.
inline PlayerEntry EncyclopediaEntry(std::span<const Byte> bytes, int e) { return EntryAt(bytes, e); }

// How much of the file, `length` bytes long, a reader takes: all of it, or its length before
// an add that was cut off. Throws FileError when the add's record cannot be read.
std::uint64_t EncyclopediaReadLength(const fs::path& file, std::uint64_t length);

// Where the next add goes, once an add cut off before is undone (as the next add would):
// the end of the last whole entry. 0 for a missing file. Throws FileError.
std::uint64_t EncyclopediaAddStart(const fs::path& file);
// Whether the file holds `entries` (as AppendEncyclopediaEntries gets them) at `start`,
// with no add in progress. Throws FileError when the file cannot be read.
bool EncyclopediaHolds(const fs::path& file, std::uint64_t start, std::span<const Byte> entries);

// Adds `entries` (whole 700-byte entries, as EncodeEntry writes them) at the end of the
// file, which is made when missing; nothing for none. `beginning` is told where they go
// once the add's record is in place, before they are written. Returns that place. Throws
// FileError naming the file and the reason, the file then as long as before (also when
// `beginning` throws).
std::uint64_t AppendEncyclopediaEntries(const fs::path& file, std::span<const Byte> entries,
                                        const std::function<void(std::uint64_t start)>& beginning = {});

// The erase: the file is removed, with the record of an add cut off (a missing one is no
// error). Throws FileError.
void EraseEncyclopedia(const fs::path& file);

}  // namespace tolvane
