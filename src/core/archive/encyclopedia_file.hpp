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
// An add writes all its entries in one write at the end of the last whole entry; a write
// that fails cuts the file back to its former length, so no half entry is left to shift
// the entries after it. A file that ends in a cut-off entry (a copy cut short) is read up
// to its last whole entry, and the next add starts there.

#include <filesystem>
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

// Whole entries in a file of `length` bytes (one short of its last 5 bytes counts whole).
int WholeEncyclopediaEntries(std::size_t length);
// Whether a file of `length` bytes ends in part of an entry that was cut off.
bool EndsInCutOffEntry(std::size_t length);
// The first record of the next entry added to a file of `length` bytes.
long NextEncyclopediaRecord(std::size_t length);

// Entry e (from 1) of the file's bytes.
inline PlayerEntry EncyclopediaEntry(std::span<const Byte> bytes, int e) { return EntryAt(bytes, e); }

// Adds `entries` (whole 700-byte entries, as EncodeEntry writes them) at the end of the
// file, which is made when missing; nothing for none. Throws FileError naming the file and
// the reason, the file then as long as before.
void AppendEncyclopediaEntries(const fs::path& file, std::span<const Byte> entries);

// The erase: the file is removed (a missing one is no error). Throws FileError.
void EraseEncyclopedia(const fs::path& file);

}  // namespace tolvane
