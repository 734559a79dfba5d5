#include "core/data/files.hpp"
#include "core/data/plain_files.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "core/data/files_internal.hpp"
#include "core/data/league_file_sizes.hpp"

namespace tolvane {

using namespace files_detail;

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

namespace files_detail {

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace files_detail

namespace {

// `folder / name`, made from one text: a copy of the folder's path and the name appended to
// it would each take the parts of the path apart again, and a league file is looked up
// some twenty times a game.
fs::path Joined(const fs::path& folder, std::string_view name) {
  const std::string& text = folder.native();
  if (text.empty() || (!name.empty() && name.front() == '/')) return fs::path(name);
  std::string joined;
  joined.reserve(text.size() + 1 + name.size());
  joined.append(text);
  // A folder that ends in a separator takes the name straight after it.
  if (text.back() != '/') joined.push_back('/');
  joined.append(name);
  return fs::path(std::move(joined));
}

}  // namespace

namespace {

// The names of a folder as a listing found them, in the order the folder gave them, kept
// while the folder stays as it was: a name the folder does not hold as spelled (a record
// book never saved) is looked for at every game start. Any name put in, taken out or
// renamed moves the folder's change times, so a listing is reused only while the folder's
// identity is the one taken before it was made, and only when that identity was settled
// (DiskIdentity): a change within the same tick of the clock would not move the times.
struct FolderListing {
  std::string folder;  // as the caller spelled it
  DiskIdentity identity;
  std::vector<std::string> names;
};

// The names of `folder`, from its last listing when the folder is as it was then. A listing
// cut short by an error (or of a folder that cannot be listed) gives what it found and is
// not kept.
const std::vector<std::string>& FolderNames(const fs::path& folder) {
  // A few folders at most are looked in (the league's and the program's); each thread keeps
  // its own listings.
  constexpr std::size_t kKeptFolders = 4;
  thread_local std::vector<FolderListing> kept;
  const DiskIdentity now = DiskIdentityOf(folder);
  auto it = std::find_if(kept.begin(), kept.end(), [&](const FolderListing& l) { return l.folder == folder.native(); });
  if (it != kept.end() && it->identity.settled && it->identity.exists && it->identity == now) return it->names;
  if (it != kept.end()) kept.erase(it);
  FolderListing listing{folder.native(), now, {}};
  std::error_code ec;
  for (fs::directory_iterator entry(folder, ec), end; !ec && entry != end; entry.increment(ec))
    listing.names.push_back(entry->path().filename().string());
  if (ec) {
    thread_local std::vector<std::string> partial;
    partial = std::move(listing.names);
    return partial;
  }
  if (kept.size() >= kKeptFolders) kept.erase(kept.begin());
  kept.push_back(std::move(listing));
  return kept.back().names;
}

}  // namespace

namespace {

// The path of `name` in `folder` as spelled, kept from an earlier look: taking a path's
// text apart into its parts costs more than the rest of a look, and the league's files are
// looked up by the same few names at every game. What the spelling finds is asked again
// at every look; only the path made of it is kept.
const fs::path& SpelledPath(const fs::path& folder, std::string_view name) {
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  struct FolderPaths {
    std::string folder;  // as the caller spelled it
    std::unordered_map<std::string, fs::path, NameHash, std::equal_to<>> byName;
  };
  // A few folders at most, and the names of one folder (a box file per game among them)
  // are let go once there are many.
  constexpr std::size_t kKeptFolders = 4;
  constexpr std::size_t kKeptNames = 1024;
  thread_local std::vector<FolderPaths> kept;
  auto it = std::find_if(kept.begin(), kept.end(), [&](const FolderPaths& f) { return f.folder == folder.native(); });
  if (it == kept.end()) {
    if (kept.size() >= kKeptFolders) kept.erase(kept.begin());
    kept.push_back(FolderPaths{folder.native(), {}});
    it = kept.end() - 1;
  }
  if (const auto found = it->byName.find(name); found != it->byName.end()) return found->second;
  if (it->byName.size() >= kKeptNames) it->byName.clear();
  return it->byName.emplace(std::string(name), Joined(folder, name)).first->second;
}

}  // namespace

namespace files_detail {

constinit thread_local HeldFiles* heldFiles = nullptr;
constinit thread_local FileAccess fileAccess = FileAccess::Free;

namespace {

// Throws when the thread may not read: the files may be half written by another thread.
void RefuseReadWhileShut(const fs::path& path) {
  if (fileAccess == FileAccess::None)
    throw FileError("Cannot read " + path.string() + " while games are played side by side");
}

}  // namespace

// Throws when the thread reads beside others: a write now would change what they read.
void RefuseWriteWhileReadingThrough(const fs::path& path) {
  if (fileAccess != FileAccess::Free)
    throw FileError("Cannot write " + path.string() + " while games are set up and played side by side");
}

const Bytes* Staged(const fs::path& path) {
  RefuseReadWhileShut(path);
  return heldFiles ? heldFiles->Find(path) : nullptr;
}

// The length of a staged file, which a file written out by its batch tells without being
// read back; nothing when no transaction of this thread holds the file.
std::optional<std::size_t> StagedLength(const fs::path& path) {
  RefuseReadWhileShut(path);
  return heldFiles ? heldFiles->StagedLength(path) : std::nullopt;
}

// Whether a transaction of this thread holds the file, whatever its length.
bool HeldStaged(const fs::path& path) {
  RefuseReadWhileShut(path);
  const HeldFiles* held = heldFiles;
  return held != nullptr && WithNormalKey(path, [held](const std::string& key) { return held->HoldsNormal(key); });
}

bool HeldStagedNormal(const std::string& key) { return heldFiles != nullptr && heldFiles->HoldsNormal(key); }

}  // namespace files_detail

namespace {

// The path of `name` in `folder` (FindFile), where `onDisk(path)` tells whether the file is
// on the disk as spelled.
template <class OnDisk>
fs::path FindFileWith(const fs::path& folder, std::string_view name, const OnDisk& onDisk) {
  const fs::path& exact = SpelledPath(folder, name);
  // A file this thread has staged exists for it, on the disk or not yet, and is the one
  // meant: the name was looked up when it was staged. (The games of an unattended run are
  // saved together, so their new box files are not on disk yet; the folder is not listed
  // again for each.)
  if (HeldStaged(exact)) return exact;
  if (onDisk(exact)) return exact;
  for (const std::string& candidate : FolderNames(folder))
    if (SameNameIgnoringCase(candidate, name)) return folder / candidate;
  return exact;
}

}  // namespace

fs::path FindFile(const fs::path& folder, std::string_view name, std::optional<DiskIdentity>& seen) {
  return FindFileWith(folder, name, [&seen](const fs::path& exact) {
    const DiskIdentity identity = DiskIdentityOf(exact);
    if (identity.exists) seen = identity;
    return identity.exists;
  });
}

fs::path FindFile(const fs::path& folder, std::string_view name) {
  return FindFileWith(folder, name, [](const fs::path& exact) {
    std::error_code ec;
    return fs::exists(exact, ec);
  });
}

namespace files_detail {

int OpenToRead(const fs::path& path) {
  // Opened without waiting: a pipe put where a league file belongs would hold the open until
  // some other program wrote into it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    if (errno != ENOENT) throw FileError("Cannot read " + path.string() + ": " + ErrnoText());
    return fd;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const std::string why = ErrnoText();
    ::close(fd);
    throw FileError("Cannot read " + path.string() + ": " + why);
  }
  if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) {
    ::close(fd);
    throw FileError(path.string() + " is a pipe, not a plain file; it is not read");
  }
  // Reads of anything else wait as reads do.
  if (!S_ISREG(st.st_mode)) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

}  // namespace files_detail

namespace {

// Reads from `fd` into `out` until it is full or the file ends; the bytes read.
std::size_t ReadInto(int fd, const fs::path& path, Byte* out, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd, out + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const std::string why = ErrnoText();
      ::close(fd);
      throw FileError("Cannot read " + path.string() + ": " + why);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return done;
}

// The length the file system tells of an open file: a regular file's size, else 0.
std::size_t ToldLength(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) ? static_cast<std::size_t>(st.st_size) : 0;
}

// A file whose name has a largest length (LargestFileRead) and that is longer is refused,
// by name, before it is read: a league folder may hold a schedule of a gigabyte that
// another program unpacked there. Closes `fd` and throws FileError.
void RefuseOversized(int fd, const fs::path& path, std::size_t length) {
  const std::optional<std::size_t> largest = LargestFileRead(path.filename().native());
  if (!largest || length <= *largest) return;
  ::close(fd);
  throw FileError(path.string() + " is too large to be read: " + std::to_string(length) +
                  " bytes or more, where a file of its name holds at most " + std::to_string(*largest));
}

// What is left to read of an open file once its told length (`read` bytes) was read: empty
// but for a file that grew meanwhile or told no length, which is read on to its end.
Bytes ReadRest(int fd, const fs::path& path, std::size_t read) {
  Bytes rest;
  Byte buffer[65536];
  while (const std::size_t n = ReadInto(fd, path, buffer, sizeof buffer)) {
    rest.insert(rest.end(), buffer, buffer + n);
    RefuseOversized(fd, path, read + rest.size());
  }
  return rest;
}

}  // namespace

namespace files_detail {

Bytes ReadFromDisk(const fs::path& path) {
  const int fd = OpenToRead(path);
  if (fd < 0) return {};
  // Read straight into a buffer of the file's length (the rosters at every game start, the
  // league's tables after every save), not through a buffer of its own and a growing copy.
  const std::size_t expected = ToldLength(fd);
  RefuseOversized(fd, path, expected);
  Bytes data(expected);
  data.resize(ReadInto(fd, path, data.data(), expected));
  if (data.size() == expected) {
    const Bytes rest = ReadRest(fd, path, data.size());
    data.insert(data.end(), rest.begin(), rest.end());
  }
  ::close(fd);
  return data;
}

// Whether the file on disk holds exactly `bytes`, compared piece by piece as it is read:
// a commit leaves alone the files it would not change, and most differ in their length or
// early on. Throws FileError as ReadFromDisk.
bool DiskHolds(const fs::path& path, std::span<const Byte> bytes) {
  const int fd = OpenToRead(path);
  if (fd < 0) return false;
  const std::size_t told = ToldLength(fd);
  if (told != 0 && told != bytes.size()) {
    ::close(fd);
    return false;
  }
  Byte buffer[65536];
  std::size_t done = 0;
  bool same = true;
  while (const std::size_t n = ReadInto(fd, path, buffer, sizeof buffer)) {
    if (n > bytes.size() - done || std::memcmp(buffer, bytes.data() + done, n) != 0) {
      same = false;
      break;
    }
    done += n;
  }
  ::close(fd);
  return same && done == bytes.size();
}

}  // namespace files_detail

namespace {

std::atomic<unsigned long> temporaryCounter{0};

// This process's id, asked of the system once rather than for every temporary file a commit
// names; a child made by fork asks again.
std::atomic<pid_t> processId{0};

pid_t ProcessId() {
  pid_t id = processId.load(std::memory_order_relaxed);
  if (id != 0) return id;
  static const bool forgottenInChildren = [] {
    return ::pthread_atfork(nullptr, nullptr, [] { processId.store(0, std::memory_order_relaxed); }) == 0;
  }();
  id = ::getpid();
  // Kept only where a child would forget it.
  if (forgottenInChildren) processId.store(id, std::memory_order_relaxed);
  return id;
}

// A new temporary file's name beside `path`: named after it, this process and a counter,
// so that no two writers ever share one.
fs::path TemporaryName(const fs::path& path) {
  fs::path tmp = path;
  tmp += "." + std::to_string(ProcessId()) + "-" + std::to_string(++temporaryCounter) + std::string(kTemporarySuffix);
  return tmp;
}

}  // namespace

namespace files_detail {

// Writes all of `bytes` to the open file `fd`, the contents of `path`, with a write step
// halfway. Throws FileError. With no fault planned the step counts nothing, and the file
// goes in one write instead of two.
void WriteHalves(int fd, const fs::path& path, std::span<const Byte> bytes) {
  auto fail = [&](const std::string& why) { throw FileError("Cannot write " + path.string() + ": " + why); };
  const std::size_t half = bytes.size() / 2;
  std::size_t done = 0;
  bool halfStepTaken = !FaultPlanned();
  while (done < bytes.size()) {
    if (!halfStepTaken && done >= half) {
      halfStepTaken = true;
      FileWriteStep(path);  // its error names the file already
    }
    const std::size_t chunk = halfStepTaken ? bytes.size() - done : half - done;
    ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail(ErrnoText());
    }
    done += static_cast<std::size_t>(n);
  }
}

// Starts putting the file of `fd` on the disk without waiting for it, so that the flush of
// the commit that holds it finds it written or on its way.
void StartWriteBack(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

// Writes `bytes` to a new temporary file beside `path` (TemporaryName). Returns its path.
// A file left to flush later is kept open, its handle put in `held`.
fs::path WriteTemporary(const fs::path& path, std::span<const Byte> bytes, Flush flush, int* held) {
  const fs::path tmp = TemporaryName(path);
  FileWriteStep(path);
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + path.string() + ": " + ErrnoText());
  auto fail = [&](const std::string& why) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw FileError("Cannot write " + path.string() + ": " + why);
  };
  try {
    WriteHalves(fd, path, bytes);
  } catch (const FileError&) {
    ::close(fd);
    ::unlink(tmp.c_str());
    throw;
  }
  if (flush == Flush::Now && ::fsync(fd) != 0) fail(ErrnoText());
  if (flush == Flush::Later && held != nullptr) {
    StartWriteBack(fd);
    *held = fd;
    return tmp;
  }
  if (::close(fd) != 0) {
    std::string why = ErrnoText();
    ::unlink(tmp.c_str());
    throw FileError("Cannot write " + path.string() + ": " + why);
  }
  return tmp;
}

// Whether unnamed files written out by a batch can be given a name: through the handle's
// name under /proc.
bool CanNameUnnamedFiles() {
  static const bool can = ::access("/proc/self/fd", X_OK) == 0;
  return can;
}

// Gives the unnamed file `fd`, written for `path`, the name of a new temporary file beside
// it (TemporaryName), as WriteTemporary would have written it. Returns its path.
fs::path NameUnnamed(const fs::path& path, int fd, Flush flush) {
  const fs::path tmp = TemporaryName(path);
  FileWriteStep(path);
  if (flush == Flush::Now && ::fsync(fd) != 0) throw FileError("Cannot write " + path.string() + ": " + ErrnoText());
  if (flush == Flush::Later) StartWriteBack(fd);
  const std::string handle = "/proc/self/fd/" + std::to_string(fd);
  if (::linkat(AT_FDCWD, handle.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) != 0)
    throw FileError("Cannot write " + path.string() + ": " + ErrnoText());
  return tmp;
}

void RenameOver(const fs::path& from, const fs::path& to) {
  FileWriteStep(to);
  if (::rename(from.c_str(), to.c_str()) != 0) throw FileError("Cannot replace " + to.string() + ": " + ErrnoText());
}

}  // namespace files_detail

Bytes ReadWholeFile(const fs::path& path) {
  if (const Bytes* staged = Staged(path)) return *staged;
  return ReadFromDisk(path);
}

FileView::FileView(const fs::path& path) {
  if (const Bytes* staged = Staged(path)) {
    bytes_ = *staged;
    return;
  }
  // Read from the disk straight into a buffer of the file's length, left uncleared: a roster
  // is read at every game start that does not find it staged, and a view is only read.
  const int fd = OpenToRead(path);
  if (fd < 0) return;
  const std::size_t expected = ToldLength(fd);
  RefuseOversized(fd, path, expected);
  fromDisk_.reset(new Byte[expected]);
  std::size_t size = ReadInto(fd, path, fromDisk_.get(), expected);
  if (size == expected) {
    if (const Bytes rest = ReadRest(fd, path, size); !rest.empty()) {
      std::unique_ptr<Byte[]> whole(new Byte[size + rest.size()]);
      std::copy_n(fromDisk_.get(), size, whole.get());
      std::copy(rest.begin(), rest.end(), whole.get() + size);
      fromDisk_ = std::move(whole);
      size += rest.size();
    }
  }
  ::close(fd);
  bytes_ = std::span<const Byte>(fromDisk_.get(), size);
}

bool IsPlainFile(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

namespace {

// What lies at `path` in words, for a refusal: "a link", "a pipe", "a folder", ...
std::string KindOfFile(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return "a link";
  if (S_ISFIFO(st.st_mode)) return "a pipe";
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISREG(st.st_mode)) return "a plain file";
  return "no plain file";
}

}  // namespace

void RequirePlainFile(const fs::path& path) { RequirePlainFile(path, "it is not taken"); }

void RequirePlainFile(const fs::path& path, std::string_view refusal) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return;
  throw FileError(path.string() + " is " + KindOfFile(st) + ", not a plain file; " + std::string(refusal));
}

void RequirePlainFolder(const fs::path& path, std::string_view refusal) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return;
  throw FileError(path.string() + " is " + KindOfFile(st) + ", not a folder; " + std::string(refusal));
}

std::size_t FileLength(const fs::path& path) {
  if (const std::optional<std::size_t> staged = StagedLength(path)) return *staged;
  std::error_code ec;
  auto n = fs::file_size(path, ec);
  return ec ? 0 : static_cast<std::size_t>(n);
}

bool FileExists(const fs::path& path) {
  std::error_code ec;
  if (HeldStaged(path))
    return !WithNormalKey(path, [](const std::string& key) { return heldFiles->RemovedNormal(key); });
  return fs::exists(path, ec);
}

namespace files_detail {

// `unnamed`, when given, is a file written out for `path` that holds `bytes` already.
void WriteThrough(const fs::path& path, std::span<const Byte> bytes, int unnamed) {
  RefuseWriteWhileReadingThrough(path);
  const fs::path tmp = unnamed >= 0 ? NameUnnamed(path, unnamed, Flush::Now) : WriteTemporary(path, bytes);
  try {
    RenameOver(tmp, path);
  } catch (...) {
    ::unlink(tmp.c_str());
    throw;
  }
  NoteChange(path);
  SyncFolder(path.parent_path());
}

}  // namespace files_detail

void WriteWholeFile(const fs::path& path, std::span<const Byte> bytes) {
  if (heldFiles) {
    heldFiles->Stage(path, Bytes(bytes.begin(), bytes.end()));
    return;
  }
  WriteThrough(path, bytes);
}

void WriteWholeFile(const fs::path& path, Bytes&& bytes) {
  if (heldFiles) {
    heldFiles->Stage(path, std::move(bytes));
    return;
  }
  WriteThrough(path, bytes);
}

void WriteWholeFile(const fs::path& path, std::string_view text) {
  WriteWholeFile(path, std::span<const Byte>(reinterpret_cast<const Byte*>(text.data()), text.size()));
}

void WriteWholeFileIfChanged(const fs::path& path, std::span<const Byte> bytes) {
  if (FileExists(path)) {
    const Bytes now = ReadWholeFile(path);
    if (std::equal(now.begin(), now.end(), bytes.begin(), bytes.end())) return;
  }
  WriteWholeFile(path, bytes);
}

void WriteWholeFileIfChanged(const fs::path& path, std::string_view text) {
  WriteWholeFileIfChanged(path, std::span<const Byte>(reinterpret_cast<const Byte*>(text.data()), text.size()));
}

bool IsTemporaryFileName(std::string_view name) {
  return name.size() > kTemporarySuffix.size() && name.substr(name.size() - kTemporarySuffix.size()) == kTemporarySuffix;
}

void SyncFolder(const fs::path& folder) {
  const fs::path dir = folder.empty() ? fs::path(".") : folder;
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw FileError("Cannot open the folder " + dir.string() + ": " + ErrnoText());
  const int rc = ::fsync(fd);
  const std::string why = rc != 0 ? ErrnoText() : "";
  ::close(fd);
  // Some file systems cannot flush a folder; what they hold is as safe as they make it.
  if (rc != 0 && errno != EINVAL && errno != EROFS) throw FileError("Cannot flush the folder " + dir.string() + ": " + why);
}

// ---- Fault injection ----------------------------------------------------------------

namespace {

struct FaultPlan {
  enum class Kind { None, Kill, Fail } kind = Kind::None;
  unsigned long at = 0;
};

FaultPlan ReadFaultPlan() {
  FaultPlan plan;
  const char* text = std::getenv("TOLVANE_FILE_FAULT");
  if (!text) return plan;
  const std::string_view t(text);
  const std::size_t colon = t.find(':');
  if (colon == std::string_view::npos) return plan;
  const std::string_view kind = t.substr(0, colon);
  plan.at = std::strtoul(std::string(t.substr(colon + 1)).c_str(), nullptr, 10);
  if (kind == "kill") plan.kind = FaultPlan::Kind::Kill;
  if (kind == "fail") plan.kind = FaultPlan::Kind::Fail;
  return plan;
}

const FaultPlan& PlannedFault() {
  static const FaultPlan plan = ReadFaultPlan();
  return plan;
}

}  // namespace

namespace files_detail {

// Whether a fault is planned for the file write steps (FileWriteStep).
bool FaultPlanned() { return PlannedFault().kind != FaultPlan::Kind::None; }

}  // namespace files_detail

void FileWriteStep(const fs::path& file) {
  const FaultPlan& plan = PlannedFault();
  if (plan.kind == FaultPlan::Kind::None) return;
  static std::atomic<unsigned long> steps{0};
  if (++steps != plan.at) return;
  if (plan.kind == FaultPlan::Kind::Kill) ::kill(::getpid(), SIGKILL);
  throw FileError("Cannot write " + file.string() + ": " + std::strerror(ENOSPC));
}

void RemoveFile(const fs::path& path) {
  RefuseWriteWhileReadingThrough(path);
  NoteChange(path);
  std::error_code ec;
  fs::remove(path, ec);
  if (ec && fs::exists(path)) throw FileError("Cannot delete " + path.string());
}

void RemoveFileWithTransaction(const fs::path& path) {
  if (!heldFiles) return RemoveFile(path);
  heldFiles->StageRemoval(path);
}

void DeleteTempFile(const fs::path& folder) { RemoveFile(FindFile(folder, "TEMPQVF")); }

}  // namespace tolvane
