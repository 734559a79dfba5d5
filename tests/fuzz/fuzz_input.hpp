#pragma once
// What the fuzz targets share: a league folder that lives only in memory for one input (a
// transaction never committed, over an empty folder made once) read by a state made once
// per process, the input cut into the files it stands for, and the seeds each target
// starts from.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/state.hpp"

namespace tolvane::fuzz {

// Files of one input are separated by this; a target that reads several files takes
// them in its own order.
inline constexpr std::string_view kFileSeparator = "\n--next-file--\n";

// The files of one input, each a view of its bytes (empty past the last one given).
inline std::vector<std::span<const Byte>> SplitInput(const std::uint8_t* data, std::size_t size, std::size_t files) {
  std::vector<std::span<const Byte>> out;
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (out.size() + 1 < files) {
    const std::size_t at = rest.find(kFileSeparator);
    if (at == std::string_view::npos) break;
    out.emplace_back(reinterpret_cast<const Byte*>(rest.data()), at);
    rest.remove_prefix(at + kFileSeparator.size());
  }
  out.emplace_back(reinterpret_cast<const Byte*>(rest.data()), rest.size());
  out.resize(files);
  return out;
}

inline Bytes JoinFiles(const std::vector<Bytes>& files) {
  Bytes out;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) out.insert(out.end(), kFileSeparator.begin(), kFileSeparator.end());
    out.insert(out.end(), files[i].begin(), files[i].end());
  }
  return out;
}

// An empty folder for the whole run, removed at its end; nothing is ever written into it.
inline const std::filesystem::path& EmptyFolder() {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("tolvane-fuzz-" + std::to_string(::getpid()));
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Folder folder;
  return folder.path;
}

// Another folder of the run, beside the empty one and removed at the run's end, for what a
// target needs on the disk itself; `name` tells the targets' folders apart.
inline std::filesystem::path RunFolder(std::string_view name) {
  struct Folder {
    std::filesystem::path path;
    explicit Folder(std::filesystem::path p) : path(std::move(p)) { std::filesystem::create_directories(path); }
    ~Folder() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  // One target asks for one name; the folder is made on the first call.
  static const Folder folder(EmptyFolder().parent_path() / (EmptyFolder().filename().string() + "-" + std::string(name)));
  return folder.path;
}

// The program state of the fuzz target, made once per process: a whole ProgramState costs
// many times what one file's load does. Its folders are the empty folder; each input resets
// what its loaders read or write before it starts.
inline ProgramState& ProcessState() {
  static const std::unique_ptr<ProgramState> state = [] {
    auto s = std::make_unique<ProgramState>();
    s->setup.ProgramFolder = EmptyFolder();
    s->setup.LeagueFolder = EmptyFolder();
    return s;
  }();
  return *state;
}

// The league of one input: its files staged in a transaction that is never committed, over
// the empty folder, and read by the process's state.
struct MemoryLeague {
  FileTransaction files;  // never committed
  ProgramState& state = ProcessState();
  // What the loaders tell is kept by the state: dropped before each input, so that it does
  // not grow over the run (and the leak check of each input finds nothing left over).
  MemoryLeague() {
    state.startupProblems.clear();
    state.silentMessages.shown.clear();
  }
  void Put(std::string_view name, std::span<const Byte> bytes) { WriteWholeFile(EmptyFolder() / std::string(name), bytes); }
};

// The seed inputs of the target in this program.
std::vector<Bytes> Seeds();

}  // namespace tolvane::fuzz
