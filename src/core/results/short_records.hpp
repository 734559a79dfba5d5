#pragma once
// SCORES and BIGGAME keep each record in a slot a little longer than the record, and the
// bytes after it are never written: the last record of the file ends short of its slot,
// and the next record's number follows from the file's length.

#include <filesystem>
#include <span>

#include "core/data/files.hpp"

namespace tolvane {

// Record number `record` (from 1) in slots of `slotLength` bytes, L being the file's
// length in bytes now: L / slotLength + 1 rounded to the nearest whole number.
long NextShortRecord(std::size_t fileLength, std::size_t slotLength);

// Writes `bytes` at the start of slot `record`, leaving the rest of the slot as it is
// (absent past the end of the file). Inside an open transaction only those bytes are put
// into the file it holds, so a file that grows all season is not copied for each record;
// otherwise the file is rewritten whole, so a failure leaves it as it was. Throws FileError.
void WriteShortRecord(const std::filesystem::path& path, std::size_t slotLength, long record,
                      std::span<const Byte> bytes);

// Appends `records` one after another, each where NextShortRecord puts it by the file's
// length as the records before it left it (`fileLength` before the first), as
// WriteShortRecord would write them one at a time; their numbers go into `numbers`. Records
// in consecutive slots (as all are once the first is placed, each ending short of its slot)
// are written as one piece: the bytes between them lie past the end of the file, zeros
// either way, and a file held by a transaction is looked up once rather than for each.
void AppendShortRecords(const std::filesystem::path& path, std::size_t slotLength, std::size_t fileLength,
                        std::span<const Bytes> records, std::span<long> numbers);

}  // namespace tolvane
