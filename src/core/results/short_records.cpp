#include "core/results/short_records.hpp"

#include <algorithm>

#include "core/data/numbers.hpp"

namespace tolvane {

long NextShortRecord(std::size_t fileLength, std::size_t slotLength) {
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

}  // namespace tolvane
