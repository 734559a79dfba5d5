// Fuzz target: the commit journal LEAGUE.JNL as any bytes, found by start-up's recovery in
// a folder that holds a file and two temporaries of an interrupted commit. Whatever the
// journal says, recovery leaves no journal and no temporary behind, and nothing outside
// the folder is touched (the folder's files are all it could rename).
#include <cstdlib>
#include <fstream>
#include <string>

#include "fuzz_input.hpp"

namespace tolvane::fuzz {

namespace {

Bytes BytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

void Put(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::vector<Bytes> Seeds() {
  return {BytesOf("TOLVANE JOURNAL 1\nSKED.1.tmp~\tSKED\nSCORES.2.tmp~\tSCORES\nEND 2\n"),
          BytesOf("TOLVANE JOURNAL 1\nSKED.1.tmp~\tSKED\nEND 1\n"), BytesOf("TOLVANE JOURNAL 1\nEND 0\n"),
          BytesOf("TOLVANE JOURNAL 1\nSKED.1.tmp~\tSKED\nEND 2\n"), Bytes{}};
}

}  // namespace tolvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tolvane;
  namespace fs = std::filesystem;
  // Recovery works on the disk, not through a transaction.
  const fs::path folder = fuzz::RunFolder("journal");
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  fuzz::Put(folder / "SKED", "old schedule");
  fuzz::Put(folder / "SKED.1.tmp~", "new schedule");
  fuzz::Put(folder / "SCORES.2.tmp~", "new scores");
  fuzz::Put(folder / std::string(kJournalFileName), std::string_view(reinterpret_cast<const char*>(data), size));

  try {
    RecoverFolder(folder);
  } catch (const FileError&) {
    // A rename the journal asks for that the folder refuses is reported to the caller.
    return 0;
  }
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (IsTemporaryFileName(name) || name == kJournalFileName) std::abort();  // recovery left its work half done
  }
  return 0;
}
