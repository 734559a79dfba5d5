/*
 * Places records in fixed-size slots of a file whose last record may end before its slot does.
 * NextShortRecord turns the file length into a slot number, AppendShortRecords works out all its
 * numbers before writing, and single and joined writes alike go through WriteShortRecord.
 */
#include "core/results/short_records.hpp"

#include <algorithm>
#include <cassert>

#include "core/data/numbers.hpp"

namespace tolvane {

long NextShortRecord(std::size_t fileLength, std::size_t slotLength) {
  // With 100-byte slots a file of 295 bytes gives 3.95, so the next record is 4; this holds while
  // a record fills more than half its slot.
  return static_cast<long>(RoundHalfEven(static_cast<double>(fileLength) / static_cast<double>(slotLength) + 1));
}

void WriteShortRecord(const std::filesystem::path& path, std::size_t slotLength, long record,
                      std::span<const Byte> bytes) {
  if (record < 1) throw FileError("Bad record number in " + path.string());
  const std::size_t start = static_cast<std::size_t>(record - 1) * slotLength;
  if (FileTransaction* saving = FileTransaction::Active()) {
    saving->WriteAt(path, start, bytes);
    return;
  }
  Bytes data = ReadWholeFile(path);
  data.resize(std::max(data.size(), start + bytes.size()), 0);
  std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
  WriteWholeFile(path, data);
}

void AppendShortRecords(const std::filesystem::path& path, std::size_t slotLength, std::size_t fileLength,
                        std::span<const Bytes> records, std::span<long> numbers) {
  assert(numbers.size() == records.size());
  if (records.empty()) return;
  std::size_t length = fileLength;
  bool consecutive = true;
  for (std::size_t i = 0; i < records.size(); ++i) {
    numbers[i] = NextShortRecord(length, slotLength);
    length = std::max(length, static_cast<std::size_t>(numbers[i] - 1) * slotLength + records[i].size());
    // A gap in the numbers or a record longer than its slot rules out one joined piece.
    if (i > 0 && (numbers[i] != numbers[i - 1] + 1 || records[i - 1].size() > slotLength)) consecutive = false;
  }
  if (!consecutive) {
    for (std::size_t i = 0; i < records.size(); ++i) WriteShortRecord(path, slotLength, numbers[i], records[i]);
    return;
  }
  const long first = numbers.front();
  // The last record counts only its own size: three of 95 bytes in 100-byte slots make 295.
  Bytes piece(static_cast<std::size_t>(numbers.back() - first) * slotLength + records.back().size(), 0);
  for (std::size_t i = 0; i < records.size(); ++i)
    std::copy(records[i].begin(), records[i].end(),
              piece.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(numbers[i] - first) * slotLength));
  WriteShortRecord(path, slotLength, first, piece);
}

}  // namespace tolvane
