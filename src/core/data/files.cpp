#include "core/data/files.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <functional>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "core/data/league_file_sizes.hpp"
#include "core/data/numbers.hpp"

namespace tolvane {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

std::string ErrnoText() { return std::strerror(errno); }

thread_local FileTransaction* activeTransaction = nullptr;
// What the thread may do with files: anything, read beside others (ReadingThrough) and
// write nothing, or nothing at all (FilesShut).
enum class FileAccess { Free, ReadOnly, None };
thread_local FileAccess fileAccess = FileAccess::Free;

// Throws when the thread reads beside others: a write now would change what they read.
void RefuseWriteWhileReadingThrough(const fs::path& path) {
  if (fileAccess != FileAccess::Free)
    throw FileError("Cannot write " + path.string() + " while games are set up and played side by side");
}

// Throws when the thread may not read: the files may be half written by another thread.
void RefuseReadWhileShut(const fs::path& path) {
  if (fileAccess == FileAccess::None)
    throw FileError("Cannot read " + path.string() + " while games are played side by side");
}

const Bytes* Staged(const fs::path& path) {
  RefuseReadWhileShut(path);
  return activeTransaction ? activeTransaction->Find(path) : nullptr;
}

// The length of a staged file, which a file written out by its batch tells without being
// read back; nothing when no transaction of this thread holds the file.
std::optional<std::size_t> StagedLength(const fs::path& path) {
  RefuseReadWhileShut(path);
  return activeTransaction ? activeTransaction->StagedLength(path) : std::nullopt;
}


// Whether a transaction of this thread holds the file, whatever its length.
bool HeldStaged(const fs::path& path);

}  // namespace

namespace {
const Bytes* Staged(const fs::path& path);
}  // namespace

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

fs::path FindFile(const fs::path& folder, std::string_view name) {
  const fs::path& exact = SpelledPath(folder, name);
  // A file this thread has staged exists for it, on the disk or not yet, and is the one
  // meant: the name was looked up when it was staged. (The games of an unattended run are
  // saved together, so their new box files are not on disk yet; the folder is not listed
  // again for each.)
  if (HeldStaged(exact)) return exact;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  for (const std::string& candidate : FolderNames(folder))
    if (SameNameIgnoringCase(candidate, name)) return folder / candidate;
  return exact;
}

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

// Opens a file to read: -1 when there is none; throws FileError when it cannot be opened.
int OpenToRead(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && errno != ENOENT) throw FileError("Cannot read " + path.string() + ": " + ErrnoText());
  return fd;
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

// What a temporary file is when WriteTemporary returns: on the disk, or written, its
// writing to the disk begun, and left for the caller to flush (FlushFiles) with the other
// files of its commit.
enum class Flush { Now, Later };

// A new temporary file's name beside `path`: named after it, this process and a counter,
// so that no two writers ever share one.
fs::path TemporaryName(const fs::path& path) {
  fs::path tmp = path;
  tmp += "." + std::to_string(ProcessId()) + "-" + std::to_string(++temporaryCounter) + std::string(kTemporarySuffix);
  return tmp;
}

// Whether a fault is planned for the file write steps (FileWriteStep).
bool FaultPlanned();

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
fs::path WriteTemporary(const fs::path& path, std::span<const Byte> bytes, Flush flush = Flush::Now,
                        int* held = nullptr) {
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

// Runs step(i) for every i of 0..count-1, a commit's files side by side: each step waits
// for the disk, and the file system serves waits that come together at once (one journal
// commit for many flushes). Returns once every step has run; then throws the error of the
// first file (by i) whose step failed. With a fault planned for the write steps
// (FileWriteStep) the steps run one after the other, in order, so that the N-th step is
// the same file at every run.
void ForEachFileSideBySide(std::size_t count, const std::function<void(std::size_t)>& step) {
  // The steps wait for the disk rather than compute: as many threads as it takes to give
  // the file system a good number of waits at once, whatever the processors.
  constexpr std::size_t kFilesPerThread = 32;
  constexpr std::size_t kMostThreads = 8;
  const std::size_t threads = FaultPlanned() ? 1 : std::min(kMostThreads, (count + kFilesPerThread - 1) / kFilesPerThread);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) step(i);
    return;
  }
  std::vector<std::exception_ptr> errors(count);
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i; (i = next.fetch_add(1)) < count;) {
      try {
        step(i);
      } catch (...) {
        // Carried to the caller, which throws the first.
        errors[i] = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

// Puts the temporary files of a commit on the disk, each through its handle (`fds`, in
// the order of `paths`), then their names in `folder`: only the files of the commit are
// flushed, not the whole file system. Their writing began as each was written, so the
// flushes mostly wait for what is already under way.
void FlushFiles(const std::vector<fs::path>& paths, const std::vector<int>& fds, const fs::path& folder) {
  ForEachFileSideBySide(fds.size(), [&](std::size_t i) {
    if (::fdatasync(fds[i]) != 0) throw FileError("Cannot write " + paths[i].string() + ": " + ErrnoText());
  });
  SyncFolder(folder);
}

void RenameOver(const fs::path& from, const fs::path& to) {
  FileWriteStep(to);
  if (::rename(from.c_str(), to.c_str()) != 0) throw FileError("Cannot replace " + to.string() + ": " + ErrnoText());
}

// Whether an absolute path is already in its normal form: no empty, "." or ".." part and
// no trailing separator. The league's own paths are, and a transaction looks them up for
// every read and write of a file.
bool IsPlainAbsolute(const std::string& text) {
  if (text.size() < 2 || text.front() != '/' || text.back() == '/') return false;
  std::size_t start = 1;
  while (start <= text.size()) {
    std::size_t end = text.find('/', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view part(text.data() + start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

fs::path NormalPath(const fs::path& path) {
  if (IsPlainAbsolute(path.native())) return path;
  return fs::absolute(path).lexically_normal();
}

// Calls `f` with the key of `path` among staged files and change stamps: the text of its
// normal form. The league's own paths are in their normal form already and are their own
// key, passed without a copy: every read and write of a file looks its key up.
template <class F>
decltype(auto) WithNormalKey(const fs::path& path, F&& f) {
  if (IsPlainAbsolute(path.native())) return f(path.native());
  return f(fs::absolute(path).lexically_normal().native());
}

bool HeldStaged(const fs::path& path) {
  RefuseReadWhileShut(path);
  const FileTransaction* open = activeTransaction;
  return open != nullptr && WithNormalKey(path, [open](const std::string& key) { return open->HoldsNormal(key); });
}

// ---- What this process changed ---------------------------------------------------------
// Every change a read of a file can see, made through the routines of this file, moves the
// file's stamp on: a reader that kept what it read knows it by one look-up.
struct ChangeStamps {
  std::mutex mutex;
  std::uint64_t last = 0;      // the stamp handed out last
  std::uint64_t allFiles = 0;  // the stamp of the last change to whole folders
  std::unordered_map<std::string, std::uint64_t> byFile;  // normal path -> stamp of its last change
};

ChangeStamps& Stamps() {
  // Never destroyed: a transaction dropped while the program ends still notes its files.
  static ChangeStamps* const stamps = new ChangeStamps;
  return *stamps;
}

void NoteChangeOfKey(const std::string& key) {
  ChangeStamps& s = Stamps();
  const std::lock_guard lock(s.mutex);
  s.byFile[key] = ++s.last;
}

void NoteChange(const fs::path& path) { WithNormalKey(path, NoteChangeOfKey); }

std::uint64_t StampOfKey(const std::string& key) {
  ChangeStamps& s = Stamps();
  const std::lock_guard lock(s.mutex);
  const auto it = s.byFile.find(key);
  return std::max(it == s.byFile.end() ? 0 : it->second, s.allFiles);
}

// A change no list of files names: a journal of another commit finished, a folder recovered.
void NoteChangeOfEveryFile() {
  ChangeStamps& s = Stamps();
  const std::lock_guard lock(s.mutex);
  s.allFiles = ++s.last;
}

}  // namespace

std::uint64_t FileChangeStamp(const fs::path& path) { return WithNormalKey(path, StampOfKey); }

FileChangeLook LookForChange(const fs::path& path) {
  return WithNormalKey(path, [](const std::string& key) {
    FileChangeLook look;
    look.stamp = StampOfKey(key);
    const FileTransaction* open = FileTransaction::Active();
    look.staged = open != nullptr && open->HoldsNormal(key);
    return look;
  });
}

namespace {

std::atomic<std::uint64_t> lastThreadSerial{0};
thread_local std::uint64_t threadSerial = 0;  // given at the thread's first watch

std::uint64_t ThreadSerial() {
  if (threadSerial == 0) threadSerial = ++lastThreadSerial;
  return threadSerial;
}

}  // namespace

FileChangeWatch::FileChangeWatch(const fs::path& path) : thread_(ThreadSerial()) {
  if (!IsPlainAbsolute(path.native())) {
    // Its key depends on the working folder: each look puts it in its normal form again.
    first_ = LookForChange(path);
    return;
  }
  const std::string& key = path.native();
  {
    ChangeStamps& s = Stamps();
    const std::lock_guard lock(s.mutex);
    // An entry is never removed, and one of 0 reads as a file without one.
    const auto it = s.byFile.try_emplace(key, 0).first;
    stamp_ = &it->second;
    first_.stamp = std::max(it->second, s.allFiles);
  }
  const FileTransaction* open = FileTransaction::Active();
  first_.staged = open != nullptr && open->HoldsNormal(key);
}

bool FileChangeWatch::Unchanged(const fs::path& path) const {
  if (!stamp_) {
    const FileChangeLook now = LookForChange(path);
    return now.stamp == first_.stamp && now.staged == first_.staged;
  }
  {
    ChangeStamps& s = Stamps();
    const std::lock_guard lock(s.mutex);
    if (std::max(*stamp_, s.allFiles) != first_.stamp) return false;
  }
  // Every file a transaction of this thread takes up or lets go moves the file's stamp.
  if (thread_ == ThreadSerial()) return true;
  const FileTransaction* open = FileTransaction::Active();
  return (open != nullptr && open->HoldsNormal(path.native())) == first_.staged;
}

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

void RequirePlainFile(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return;
  throw FileError(path.string() + (S_ISLNK(st.st_mode) ? " is a link, not a plain file; it is not taken"
                                                       : " is not a plain file; it is not taken"));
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
    return !WithNormalKey(path, [](const std::string& key) { return activeTransaction->RemovedNormal(key); });
  return fs::exists(path, ec);
}

namespace {

// `unnamed`, when given, is a file written out for `path` that holds `bytes` already.
void WriteThrough(const fs::path& path, std::span<const Byte> bytes, int unnamed = -1) {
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

}  // namespace

void WriteWholeFile(const fs::path& path, std::span<const Byte> bytes) {
  if (activeTransaction) {
    activeTransaction->Stage(path, Bytes(bytes.begin(), bytes.end()));
    return;
  }
  WriteThrough(path, bytes);
}

void WriteWholeFile(const fs::path& path, Bytes&& bytes) {
  if (activeTransaction) {
    activeTransaction->Stage(path, std::move(bytes));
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

// ---- FileTransaction ----------------------------------------------------------------

// The thread of a batch's transaction that writes its files written out while the games go
// on: files are written in the order handed over, each under a ticket that rises by one,
// so a file is written once the tickets written reach its own. What a write throws is kept
// with its ticket, to be thrown where the file is read or committed.
//
// Waking the thread costs the game's thread about as much as writing a box file itself, so
// the thread is woken only once a quarter of its queue is taken, or when someone waits for
// a file or for room, and then writes all that is queued.
class FileTransaction::Writer {
 public:
  explicit Writer(std::size_t queueBytes)
      : capacity_(queueBytes), wakeAt_(std::max<std::size_t>(queueBytes / 4, 1)), thread_([this] { Run(); }) {}
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // The file being written is finished; those still queued are not written, their
  // transaction being dropped with them.
  ~Writer() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
  }

  // Hands over `bytes` to be written to the unnamed file `fd` of `path`; returns its
  // ticket. Waits while the queue holds as many bytes as it may.
  std::uint64_t Write(int fd, const fs::path& path, Bytes bytes) {
    std::unique_lock lock(mutex_);
    const std::size_t size = bytes.size();
    if (queuedBytes_ != 0 && queuedBytes_ + size > capacity_) {
      Press();
      written_.wait(lock, [&] { return queuedBytes_ == 0 || queuedBytes_ + size <= capacity_; });
    }
    queuedBytes_ += size;
    queue_.push_back(Job{++lastTicket_, fd, path, std::move(bytes)});
    const std::uint64_t ticket = lastTicket_;
    if (!writing_ && !held_ && queuedBytes_ >= wakeAt_) {
      writing_ = true;
      wake_.notify_one();
    }
    return ticket;
  }

  // Waits until the file of `ticket` is written or failed; its error, if any.
  std::exception_ptr Wait(std::uint64_t ticket) {
    std::unique_lock lock(mutex_);
    WaitFor(lock, ticket);
    for (const auto& [failed, error] : failures_)
      if (failed == ticket) return error;
    return nullptr;
  }

  // Waits until every file handed over is written or failed; the error of the first that
  // failed, if any.
  std::exception_ptr WaitAll() {
    std::unique_lock lock(mutex_);
    WaitFor(lock, lastTicket_);
    return failures_.empty() ? nullptr : failures_.front().second;
  }

  void Hold() {
    const std::lock_guard lock(mutex_);
    held_ = true;
  }

 private:
  struct Job {
    std::uint64_t ticket;
    int fd;
    fs::path path;
    Bytes bytes;
  };

  // Someone waits: the thread writes what is queued, held or not.
  void Press() {
    held_ = false;
    if (writing_) return;
    writing_ = true;
    wake_.notify_one();
  }

  void WaitFor(std::unique_lock<std::mutex>& lock, std::uint64_t ticket) {
    if (writtenTicket_ >= ticket) return;
    Press();
    written_.wait(lock, [&] { return writtenTicket_ >= ticket; });
  }

  void Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || writing_; });
      if (stopping_) return;
      while (!queue_.empty() && !stopping_) {
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::exception_ptr error;
        try {
          WriteHalves(job.fd, job.path, job.bytes);
          // On its way to the disk while the games go on: the commit's flush finds it there.
          StartWriteBack(job.fd);
        } catch (...) {
          // Carried to the reader or the commit of the file, which throws it.
          error = std::current_exception();
        }
        const std::size_t size = job.bytes.size();
        job.bytes = Bytes();
        lock.lock();
        if (error) failures_.emplace_back(job.ticket, error);
        queuedBytes_ -= size;
        writtenTicket_ = job.ticket;
        written_.notify_all();
      }
      writing_ = false;
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;     // to the writer: write what is queued, or stop
  std::condition_variable written_;  // from the writer: a file written, room in the queue
  std::deque<Job> queue_;
  std::size_t queuedBytes_ = 0;  // of the files queued and the one being written
  const std::size_t capacity_;
  const std::size_t wakeAt_;
  std::uint64_t lastTicket_ = 0;
  std::uint64_t writtenTicket_ = 0;
  std::vector<std::pair<std::uint64_t, std::exception_ptr>> failures_;  // in ticket order
  bool writing_ = false;  // woken, or to be: writes until the queue is empty
  bool held_ = false;
  bool stopping_ = false;
  std::thread thread_;  // last: started once the rest is in place
};

FileTransaction::FileTransaction() : outer_(activeTransaction) {
  if (fileAccess != FileAccess::Free)
    throw FileError("A file transaction cannot open while games are set up and played side by side");
  activeTransaction = this;
}

ReadingThrough::ReadingThrough(FileTransaction* open) : before_(activeTransaction) {
  if (before_ != nullptr && before_ != open)
    throw std::logic_error("A thread with a transaction of its own reads through another");
  if (fileAccess != FileAccess::Free) throw std::logic_error("A thread that reads beside others reads through again");
  activeTransaction = open;
  fileAccess = FileAccess::ReadOnly;
}

ReadingThrough::~ReadingThrough() {
  activeTransaction = before_;
  fileAccess = FileAccess::Free;
}

FilesShut::FilesShut() {
  if (fileAccess != FileAccess::Free) throw std::logic_error("A thread that reads beside others shuts its files");
  fileAccess = FileAccess::None;
}

FilesShut::~FilesShut() { fileAccess = FileAccess::Free; }

FileTransaction::~FileTransaction() {
  // Dropped: the files of outer transactions changed in place get back what they held, and
  // those staged here read again as the outer transaction or the disk holds them.
  for (const auto& file : files_) NoteChangeOfKey(file.first.native());
  for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
    NoteChangeOfKey(it->owner->files_[it->place].first.native());
    Bytes& data = it->owner->files_[it->place].second;
    std::copy(it->oldBytes.begin(), it->oldBytes.end(), data.begin() + static_cast<std::ptrdiff_t>(it->offset));
    data.resize(it->oldSize);
  }
  activeTransaction = outer_;
}

FileTransaction* FileTransaction::Active() { return activeTransaction; }

FileTransaction::Spilled::~Spilled() {
  if (fd_ >= 0) ::close(fd_);
}

void FileTransaction::AwaitWrite(const Spilled& spilled) {
  if (spilled.ticket() == Spilled::kWritten || spilled.ticket() == Spilled::kToWrite) return;
  if (const std::exception_ptr error = writer_->Wait(spilled.ticket())) std::rethrow_exception(error);
}

void FileTransaction::FinishWrites() {
  if (!writer_) return;
  if (const std::exception_ptr error = writer_->WaitAll()) std::rethrow_exception(error);
}

void FileTransaction::HoldWrites() {
  if (writer_) writer_->Hold();
}

const Bytes* FileTransaction::Find(const fs::path& path) {
  // Every read of a file asks this first.
  return WithNormalKey(path, [this](const std::string& key) { return FindNormal(key); });
}

const Bytes* FileTransaction::FindNormal(const std::string& key) {
  if (const auto it = index_.find(key); it != index_.end()) return &HeldBytes(it->second);
  return outer_ ? outer_->FindNormal(key) : nullptr;
}

std::optional<std::size_t> FileTransaction::StagedLength(const fs::path& path) {
  return WithNormalKey(path, [this](const std::string& key) -> std::optional<std::size_t> {
    for (const FileTransaction* t = this; t; t = t->outer_) {
      const auto it = t->index_.find(key);
      if (it == t->index_.end()) continue;
      if (!t->spilled_.empty())
        if (const auto out = t->spilled_.find(it->second); out != t->spilled_.end()) return out->second.size();
      return t->files_[it->second].second.size();
    }
    return std::nullopt;
  });
}

bool FileTransaction::HoldsNormal(const std::string& key) const {
  for (const FileTransaction* t = this; t; t = t->outer_)
    if (t->index_.count(key)) return true;
  return false;
}

Bytes& FileTransaction::HeldBytes(std::size_t place) {
  Bytes& bytes = files_[place].second;
  const std::lock_guard lock(readBackMutex_);
  if (spilled_.empty()) return bytes;
  const auto out = spilled_.find(place);
  if (out == spilled_.end()) return bytes;
  const fs::path& path = files_[place].first;
  AwaitWrite(out->second);
  Bytes back(out->second.size());
  std::size_t done = 0;
  while (done < back.size()) {
    const ssize_t n = ::pread(out->second.fd(), back.data() + done, back.size() - done, static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw FileError("Cannot read " + path.string() + ": " + ErrnoText());
    if (n == 0) throw FileError("Cannot read " + path.string() + ": it ended after " + std::to_string(done) + " bytes");
    done += static_cast<std::size_t>(n);
  }
  bytes = std::move(back);
  spilled_.erase(out);
  readBack_.insert(place);
  return bytes;
}

std::optional<FileTransaction::Spilled> FileTransaction::WriteOut(const fs::path& key, const Bytes& bytes,
                                                                  std::size_t more) {
  if (bytes.size() < kWrittenOutFrom || spilled_.size() + more >= spillHandles_ || !CanNameUnnamedFiles())
    return std::nullopt;
  if (!readBack_.empty())
    if (const auto it = index_.find(key.string()); it != index_.end() && readBack_.count(it->second)) return std::nullopt;
  FileWriteStep(key);
  const int fd = ::open(key.parent_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
  // A folder whose file system has no unnamed files, or a process out of handles: the
  // file is held in memory, as any transaction holds its files, and written at the commit.
  if (fd < 0) return std::nullopt;
  // The batch's writer takes the bytes, without a copy, once they are kept (Keep).
  if (writer_) return Spilled(fd, bytes.size(), Spilled::kToWrite);
  Spilled out(fd, bytes.size(), Spilled::kWritten);
  WriteHalves(fd, key, bytes);
  StartWriteBack(fd);
  return out;
}

void FileTransaction::Keep(const fs::path& key, Bytes bytes, std::optional<Spilled> spilled) {
  const auto [it, added] = index_.try_emplace(key.string(), files_.size());
  if (added) files_.emplace_back(key, Bytes());
  const std::size_t place = it->second;
  if (!spilled_.empty()) {
    if (const auto old = spilled_.find(place); old != spilled_.end()) {
      // Its handle is closed once its write is over. An error of that write stays with the
      // writer, for the commit.
      if (old->second.ticket() != Spilled::kWritten && old->second.ticket() != Spilled::kToWrite)
        writer_->Wait(old->second.ticket());
      spilled_.erase(old);
    }
  }
  removed_.erase(place);
  if (!spilled) {
    files_[place].second = std::move(bytes);
    return;
  }
  if (spilled->ticket() == Spilled::kToWrite) spilled->setTicket(writer_->Write(spilled->fd(), key, std::move(bytes)));
  files_[place].second = Bytes();
  spilled_.emplace(place, std::move(*spilled));
}

void FileTransaction::Stage(const fs::path& path, Bytes bytes) {
  RefuseWriteWhileReadingThrough(path);
  const fs::path key = NormalPath(path);
  NoteChangeOfKey(key.native());
  std::optional<Spilled> spilled = WriteOut(key, bytes, 0);
  Keep(key, std::move(bytes), std::move(spilled));
}

void FileTransaction::StageRemoval(const fs::path& path) {
  RefuseWriteWhileReadingThrough(path);
  const fs::path key = NormalPath(path);
  NoteChangeOfKey(key.native());
  Keep(key, Bytes(), std::nullopt);
  removed_.insert(index_.at(key.string()));
}

bool FileTransaction::RemovedNormal(const std::string& key) const {
  for (const FileTransaction* t = this; t; t = t->outer_)
    if (const auto it = t->index_.find(key); it != t->index_.end()) return t->removed_.count(it->second) != 0;
  return false;
}

Bytes& FileTransaction::StagedForChange(const fs::path& path) {
  RefuseWriteWhileReadingThrough(path);
  const fs::path key = NormalPath(path);
  // Handed out to be changed: the change follows before anything reads the file again.
  NoteChangeOfKey(key.native());
  if (const auto it = index_.find(key.string()); it != index_.end()) {
    removed_.erase(it->second);  // written again after its removal: it starts empty
    return HeldBytes(it->second);
  }
  const Bytes* outer = outer_ ? outer_->FindNormal(key.string()) : nullptr;
  Bytes bytes = outer ? *outer : ReadFromDisk(path);
  index_.emplace(key.string(), files_.size());
  files_.emplace_back(key, std::move(bytes));
  return files_.back().second;
}

void FileTransaction::WriteAt(const fs::path& path, std::size_t offset, std::span<const Byte> bytes) {
  RefuseWriteWhileReadingThrough(path);
  const std::string key = WithNormalKey(path, [](const std::string& k) { return k; });
  NoteChangeOfKey(key);
  Bytes* data = nullptr;
  if (const auto it = index_.find(key); it != index_.end()) {
    removed_.erase(it->second);  // written again after its removal: it starts empty
    data = &HeldBytes(it->second);
  }
  for (FileTransaction* t = outer_; !data && t; t = t->outer_) {
    const auto it = t->index_.find(key);
    if (it == t->index_.end()) continue;
    // A file an outer transaction removes is written here afresh, from nothing.
    if (t->removed_.count(it->second)) break;
    data = &t->HeldBytes(it->second);
    const std::size_t oldEnd = std::min(data->size(), offset + bytes.size());
    Bytes old;
    if (offset < oldEnd)
      old.assign(data->begin() + static_cast<std::ptrdiff_t>(offset), data->begin() + static_cast<std::ptrdiff_t>(oldEnd));
    undo_.push_back(Undo{t, it->second, offset, data->size(), std::move(old)});
  }
  if (!data) data = &StagedForChange(path);  // read from the disk
  if (data->size() < offset + bytes.size()) data->resize(offset + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), data->begin() + static_cast<std::ptrdiff_t>(offset));
}

std::vector<fs::path> FileTransaction::stagedFiles() const {
  std::vector<fs::path> out;
  for (const auto& file : files_) out.push_back(file.first);
  return out;
}

// ---- SaveBatch -----------------------------------------------------------------------

namespace {

// Handles a batch may hold by default: a few hundred fewer than the process may open, for
// the files, folders and connections of everything else.
std::size_t DefaultSpillHandles() {
  constexpr rlim_t kKeptFree = 256;
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  const rlim_t soft = std::min<rlim_t>(limit.rlim_cur, 65536);
  return soft > kKeptFree ? static_cast<std::size_t>(soft - kKeptFree) : 0;
}

}  // namespace

SaveBatch::SaveBatch(std::chrono::steady_clock::duration interval, std::optional<std::size_t> spillHandles,
                     std::size_t writeQueue)
    : interval_(interval),
      lastSave_(std::chrono::steady_clock::now()),
      spillHandles_(spillHandles ? *spillHandles : DefaultSpillHandles()),
      writeQueue_(writeQueue) {
  Reopen();
}

void SaveBatch::Reopen() {
  open_.reset();
  open_.emplace();
  // Only a batch inside no other transaction writes its files out: its commit is the one
  // that puts them on disk.
  if (open_->outer_) return;
  open_->spillHandles_ = spillHandles_;
  // Its files are written by a thread of their own, but for the kill and fault tests, which
  // count the steps of every write as the game's thread takes them.
  if (spillHandles_ > 0 && !FaultPlanned()) open_->writer_ = std::make_unique<FileTransaction::Writer>(writeQueue_);
}

bool SaveBatch::Checkpoint() {
  // A batch that holds as many files written out as it may is saved before it holds more
  // in memory.
  const bool handlesTaken = spillHandles_ > 0 && open_->spilled_.size() >= spillHandles_;
  if (!handlesTaken && std::chrono::steady_clock::now() - lastSave_ < interval_) return false;
  Save();
  return true;
}

void SaveBatch::Save() {
  // The next units go into a fresh transaction, whether this commit succeeds or not.
  struct Reopening {
    SaveBatch& batch;
    ~Reopening() { batch.Reopen(); }
  } reopen{*this};
  lastSave_ = std::chrono::steady_clock::now();
  open_->Commit();
}

namespace {

constexpr std::string_view kJournalHeader = "TOLVANE JOURNAL 1";

struct JournalEntry {
  std::string temporary;  // file names inside the journal's folder; no temporary: the
  std::string target;     // target is removed
};

// A name the journal may hold: a plain file name of the folder.
bool PlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string JournalText(const std::vector<JournalEntry>& entries) {
  std::string text = std::string(kJournalHeader) + "\n";
  for (const JournalEntry& e : entries) text += e.temporary + "\t" + e.target + "\n";
  text += "END " + std::to_string(entries.size()) + "\n";
  return text;
}

// The entries of a journal; nothing when it is damaged or incomplete.
std::optional<std::vector<JournalEntry>> ParseJournal(const Bytes& bytes) {
  std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) return std::nullopt;  // every line ends, the last one too
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  if (lines.size() < 2 || lines.front() != kJournalHeader) return std::nullopt;
  std::vector<JournalEntry> entries;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    if (tab == std::string::npos) return std::nullopt;
    JournalEntry e{lines[i].substr(0, tab), lines[i].substr(tab + 1)};
    const bool removal = e.temporary.empty();
    if ((!removal && (!PlainName(e.temporary) || !IsTemporaryFileName(e.temporary))) || !PlainName(e.target) ||
        IsTemporaryFileName(e.target) || e.target == kJournalFileName)
      return std::nullopt;
    entries.push_back(std::move(e));
  }
  if (lines.back() != "END " + std::to_string(entries.size())) return std::nullopt;
  return entries;
}

// Past the point of no return: every temporary still there replaces its file, then the
// journal goes.
void FinishJournal(const fs::path& folder, const std::vector<JournalEntry>& entries, const fs::path& journal) {
  std::error_code ec;
  for (const JournalEntry& e : entries) {
    if (e.temporary.empty()) {
      const fs::path gone = folder / e.target;
      FileWriteStep(gone);
      if (::unlink(gone.c_str()) != 0 && errno != ENOENT)
        throw FileError("Cannot delete " + gone.string() + ": " + ErrnoText());
      continue;
    }
    const fs::path tmp = folder / e.temporary;
    if (fs::exists(tmp, ec)) RenameOver(tmp, folder / e.target);
  }
  SyncFolder(folder);
  FileWriteStep(journal);
  if (::unlink(journal.c_str()) != 0 && errno != ENOENT)
    throw FileError("Cannot remove " + journal.string() + ": " + ErrnoText());
}

std::string DamagedJournalText(const fs::path& journal) {
  return "The journal " + journal.string() +
         " cannot be read: the last save of this league was cut off and cannot be finished. Nothing is written to "
         "the league while the journal is there; remove it to give up that save.";
}

}  // namespace

void FileTransaction::Commit() {
  if (outer_) {
    // The files the outer transaction writes out are written first: a write that fails
    // leaves both transactions as they were. (Only an outermost transaction writes files
    // out, so this one holds all of its files in memory. A batch's writer writes them
    // later, and a write of it that fails fails the batch's commit.)
    std::vector<std::optional<Spilled>> writtenOut;
    writtenOut.reserve(files_.size());
    std::size_t handles = 0;
    for (const auto& [path, bytes] : files_) {
      NoteChangeOfKey(path.native());
      writtenOut.push_back(outer_->WriteOut(path, bytes, handles));
      if (writtenOut.back()) ++handles;
    }
    for (std::size_t i = 0; i < files_.size(); ++i) {
      outer_->Keep(files_[i].first, std::move(files_[i].second), std::move(writtenOut[i]));
      if (removed_.count(i)) outer_->removed_.insert(outer_->index_.at(files_[i].first.string()));
    }
    files_.clear();
    index_.clear();
    removed_.clear();
    // The changes made in place now belong to the outer transaction, to be put back if it
    // is dropped; those to its own files need nothing, as its files go when it is dropped.
    for (Undo& u : undo_)
      if (u.owner != outer_) outer_->undo_.push_back(std::move(u));
    undo_.clear();
    return;
  }
  // Whatever happens below, the staged files are gone from the transaction: each reads from
  // the disk again, what the commit put there or, should it fail, what was there.
  for (const auto& file : files_) NoteChangeOfKey(file.first.native());
  std::vector<std::pair<fs::path, Bytes>> staged = std::move(files_);
  std::unordered_map<std::size_t, Spilled> spilled = std::move(spilled_);
  const std::unordered_set<std::size_t> removed = std::move(removed_);
  files_.clear();
  index_.clear();
  spilled_.clear();
  readBack_.clear();
  removed_.clear();
  // Every file written out is on its handle before any is named; a write that failed
  // fails the commit before anything is written.
  FinishWrites();
  std::vector<std::pair<fs::path, Bytes>> files;
  std::vector<int> unnamed;  // for each of `files`: the handle of the file written out, or -1
  std::error_code ec;
  std::vector<fs::path> removals;  // files on the disk whose removal is staged
  for (std::size_t place = 0; place < staged.size(); ++place) {
    auto& file = staged[place];
    if (removed.count(place)) {
      struct stat st {};
      if (::lstat(file.first.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) throw FileError("Cannot delete " + file.first.string() + ": " + std::strerror(EISDIR));
        removals.push_back(file.first);
      }
      continue;
    }
    const auto out = spilled.find(place);
    if (out == spilled.end()) {
      // A file that already holds what is staged is left alone.
      if (fs::exists(file.first, ec) && DiskHolds(file.first, file.second)) continue;
    } else if (fs::is_directory(file.first, ec)) {
      // One written out is named either way, its bytes being on the disk already; but a
      // folder in its place is told here, before anything is written, as the comparison
      // tells it for the others.
      throw FileError("Cannot write " + file.first.string() + ": " + std::strerror(EISDIR));
    }
    files.push_back(std::move(file));
    unnamed.push_back(out == spilled.end() ? -1 : out->second.fd());
  }
  if (files.empty() && removals.empty()) return;
  const fs::path folder = files.empty() ? removals.front().parent_path() : files.front().first.parent_path();
  for (const auto& file : files)
    if (file.first.parent_path() != folder)
      throw FileError("Cannot write " + file.first.string() + " together with the files of " + folder.string());
  for (const fs::path& gone : removals)
    if (gone.parent_path() != folder)
      throw FileError("Cannot delete " + gone.string() + " together with the files of " + folder.string());
  if (files.empty() && removals.size() == 1) {
    // One removal needs no journal either.
    FileWriteStep(removals.front());
    if (::unlink(removals.front().c_str()) != 0 && errno != ENOENT)
      throw FileError("Cannot delete " + removals.front().string() + ": " + ErrnoText());
    SyncFolder(folder);
    return;
  }
  if (files.size() == 1 && removals.empty()) {
    // One file needs no journal: its rename is the unit.
    WriteThrough(files.front().first, files.front().second, unnamed.front());
    return;
  }

  // A commit of this program that failed past its point of no return is finished first,
  // so that its journal is not replaced by this one's.
  const fs::path journal = folder / std::string(kJournalFileName);
  if (fs::exists(journal, ec)) {
    const std::optional<std::vector<JournalEntry>> pending = ParseJournal(ReadFromDisk(journal));
    if (!pending) throw FileError(DamagedJournalText(journal));
    NoteChangeOfEveryFile();
    FinishJournal(folder, *pending, journal);
  }

  // Before the journal is in place a failure leaves every file as it was.
  std::vector<fs::path> written(files.size());  // empty for a file not written (yet)
  std::vector<JournalEntry> entries;
  // The handles of the temporaries until they are flushed; those this commit opened are
  // closed again (the handles of files written out belong to their transaction).
  std::vector<int> flushed(files.size(), -1);
  std::vector<char> opened(files.size(), 0);
  struct Closing {
    const std::vector<int>& fds;
    const std::vector<char>& opened;
    ~Closing() {
      for (std::size_t i = 0; i < fds.size(); ++i)
        if (opened[i]) ::close(fds[i]);
    }
  } closing{flushed, opened};
  try {
    // The temporaries reach the disk, each flushed by itself, before the journal names them.
    ForEachFileSideBySide(files.size(), [&](std::size_t i) {
      const auto& [path, bytes] = files[i];
      int fd = unnamed[i];
      if (fd >= 0) {
        written[i] = NameUnnamed(path, fd, Flush::Later);
      } else {
        fs::path tmp = WriteTemporary(path, bytes, Flush::Later, &fd);
        flushed[i] = fd;
        opened[i] = 1;
        written[i] = std::move(tmp);
      }
      flushed[i] = fd;
    });
    for (std::size_t i = 0; i < files.size(); ++i)
      entries.push_back({written[i].filename().string(), files[i].first.filename().string()});
    for (const fs::path& gone : removals) entries.push_back({std::string(), gone.filename().string()});
    FlushFiles(written, flushed, folder);
    const std::string text = JournalText(entries);
    written.push_back(
        WriteTemporary(journal, std::span<const Byte>(reinterpret_cast<const Byte*>(text.data()), text.size())));
    RenameOver(written.back(), journal);
    written.pop_back();
    SyncFolder(folder);
  } catch (...) {
    for (const fs::path& tmp : written)
      if (!tmp.empty()) ::unlink(tmp.c_str());
    ::unlink(journal.c_str());
    throw;
  }
  try {
    FinishJournal(folder, entries, journal);
  } catch (const FileError& e) {
    throw CommitUnfinished(std::string(e.what()) + "; the change is finished when the league is next opened");
  }
}

RecoveryReport RecoverFolder(const fs::path& folder) {
  RecoveryReport report;
  NoteChangeOfEveryFile();
  const fs::path journal = FindFile(folder, kJournalFileName);
  std::error_code ec;
  if (fs::exists(journal, ec)) {
    const std::optional<std::vector<JournalEntry>> entries = ParseJournal(ReadFromDisk(journal));
    // A journal is put in place whole, by a rename; one that does not read back is damaged,
    // and the files it named may be the only copy of a save: it stays, with them.
    if (!entries) throw FileError(DamagedJournalText(journal));
    FinishJournal(folder, *entries, journal);
    report.finishedCommit = true;
  }
  std::vector<fs::path> leftovers;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (IsTemporaryFileName(it->path().filename().string()) && it->is_regular_file(ec)) leftovers.push_back(it->path());
  if (ec) throw FileError("Cannot list " + folder.string() + ": " + ec.message());
  for (const fs::path& tmp : leftovers) {
    RemoveFile(tmp);
    ++report.temporariesRemoved;
  }
  return report;
}

bool ReadThroughPendingCommit(const fs::path& folder) {
  FileTransaction* open = FileTransaction::Active();
  const fs::path journal = FindFile(folder, kJournalFileName);
  std::error_code ec;
  if (open == nullptr || !fs::exists(journal, ec)) return false;
  const std::optional<std::vector<JournalEntry>> entries = ParseJournal(ReadFromDisk(journal));
  if (!entries) throw FileError(DamagedJournalText(journal));
  for (const JournalEntry& e : *entries) {
    if (e.temporary.empty()) {
      open->StageRemoval(folder / e.target);
      continue;
    }
    // A temporary already renamed has put its file in place.
    const fs::path tmp = folder / e.temporary;
    if (fs::exists(tmp, ec)) open->Stage(folder / e.target, ReadFromDisk(tmp));
  }
  return true;
}

// ---- Disk identity ------------------------------------------------------------------

namespace {

std::int64_t Nanoseconds(const timespec& t) {
  return static_cast<std::int64_t>(t.tv_sec) * 1'000'000'000 + static_cast<std::int64_t>(t.tv_nsec);
}

}  // namespace

bool TimeSettled(const timespec& time, const timespec& now) {
  // A time with a fraction of a second comes from a file system that keeps fine times,
  // whose clock moves on at every tick of the system's (a few milliseconds at most); a
  // whole second may be the grain itself, two seconds for the modification times of FAT.
  constexpr std::int64_t kFineGrainMargin = 100'000'000;
  constexpr std::int64_t kWholeGrainMargin = 2'000'000'000;
  return Nanoseconds(time) + (time.tv_nsec != 0 ? kFineGrainMargin : kWholeGrainMargin) < Nanoseconds(now);
}

DiskIdentity DiskIdentityOf(const fs::path& path) {
  DiskIdentity id;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    id.settled = errno == ENOENT || errno == ENOTDIR;
    return id;
  }
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  id.exists = true;
  id.device = static_cast<std::uint64_t>(st.st_dev);
  id.inode = static_cast<std::uint64_t>(st.st_ino);
  id.size = static_cast<std::int64_t>(st.st_size);
  id.modifiedSeconds = st.st_mtim.tv_sec;
  id.modifiedNanoseconds = st.st_mtim.tv_nsec;
  id.changedSeconds = st.st_ctim.tv_sec;
  id.changedNanoseconds = st.st_ctim.tv_nsec;
  // The change time cannot be set by hand; the modification time can, so only the change
  // time tells how recent the last change is.
  id.settled = TimeSettled(st.st_ctim, now);
  return id;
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

bool FaultPlanned() { return PlannedFault().kind != FaultPlan::Kind::None; }

}  // namespace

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
  if (!activeTransaction) return RemoveFile(path);
  activeTransaction->StageRemoval(path);
}

void DeleteTempFile(const fs::path& folder) { RemoveFile(FindFile(folder, "TEMPQVF")); }

// ---- RecordFile ------------------------------------------------------------------

RecordFile::RecordFile(fs::path path, std::size_t recordLength) : path_(std::move(path)), length_(recordLength) {}

std::span<const Byte> RecordFile::viewRaw(long record, Bytes& scratch) const {
  if (record < 1) return {};
  const std::size_t start = static_cast<std::size_t>(record - 1) * length_;
  // A file this thread has staged is read where it is held, without a copy of the record.
  if (const Bytes* staged = Staged(path_)) {
    if (start >= staged->size()) return {};
    return std::span<const Byte>(*staged).subspan(start, std::min(length_, staged->size() - start));
  }
  int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return {};
    throw FileError("Cannot read " + path_.string() + ": " + ErrnoText());
  }
  scratch.assign(length_, 0);
  std::size_t done = 0;
  while (done < length_) {
    ssize_t n = ::pread(fd, scratch.data() + done, length_ - done, static_cast<off_t>(start + done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = ErrnoText();
      ::close(fd);
      throw FileError("Cannot read " + path_.string() + ": " + why);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return std::span<const Byte>(scratch).first(done);
}

Bytes RecordFile::readRaw(long record) const {
  Bytes scratch;
  const std::span<const Byte> view = viewRaw(record, scratch);
  // Read from the disk, the record is already in `scratch`, zeros where the file ends.
  if (!view.empty() && view.data() == scratch.data()) return scratch;
  Bytes out(length_, 0);
  std::copy(view.begin(), view.end(), out.begin());
  return out;
}

void RecordFile::writeRaw(long record, std::span<const Byte> bytes) {
  RefuseWriteWhileReadingThrough(path_);
  if (record < 1) throw FileError("Bad record number in " + path_.string());
  // The record's length of `bytes`, a shorter record made up with zeros in a copy of its own.
  std::span<const Byte> slot = bytes.first(std::min(bytes.size(), length_));
  Bytes padded;
  if (slot.size() < length_) {
    padded.assign(length_, 0);
    std::copy(slot.begin(), slot.end(), padded.begin());
    slot = padded;
  }
  if (FileTransaction* transaction = FileTransaction::Active()) {
    transaction->WriteAt(path_, static_cast<std::size_t>(record - 1) * length_, slot);
    return;
  }
  NoteChange(path_);
  int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw FileError("Cannot write " + path_.string() + ": " + ErrnoText());
  const off_t start = static_cast<off_t>(record - 1) * static_cast<off_t>(length_);
  std::size_t done = 0;
  while (done < length_) {
    ssize_t n = ::pwrite(fd, slot.data() + done, length_ - done, start + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      std::string why = ErrnoText();
      ::close(fd);
      throw FileError("Cannot write " + path_.string() + ": " + why);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::close(fd) != 0) throw FileError("Cannot write " + path_.string() + ": " + ErrnoText());
}

// ---- comma-separated text lines ------------------------------------------------------

void CsvLineWriter::separate() {
  if (lineStarted_) out_ += ',';
  lineStarted_ = true;
}

CsvLineWriter& CsvLineWriter::text(std::string_view s) {
  separate();
  out_ += '"';
  // A double quote cannot be stored inside a quoted item; it is dropped.
  for (char c : s)
    if (c != '"') out_ += c;
  out_ += '"';
  return *this;
}

CsvLineWriter& CsvLineWriter::number(long long n) {
  separate();
  out_ += std::to_string(n);
  return *this;
}

CsvLineWriter& CsvLineWriter::endLine() {
  out_ += "\r\n";
  lineStarted_ = false;
  return *this;
}

CsvItemReader::CsvItemReader(std::string_view s) {
  std::size_t i = 0;
  const std::size_t n = s.size();
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  auto isEnd = [](char c) { return c == '\r' || c == '\n'; };
  while (i < n) {
    while (i < n && (isBlank(s[i]) || isEnd(s[i]))) ++i;
    if (i >= n) break;
    CsvItem item;
    if (s[i] == '"') {
      item.quoted = true;
      ++i;
      std::size_t start = i;
      while (i < n && s[i] != '"' && !isEnd(s[i])) ++i;
      item.text.assign(s.substr(start, i - start));
      if (i < n && s[i] == '"') ++i;
      // Skip anything up to the separator.
      while (i < n && s[i] != ',' && !isEnd(s[i])) ++i;
    } else {
      std::size_t start = i;
      while (i < n && s[i] != ',' && !isEnd(s[i])) ++i;
      std::size_t end = i;
      while (end > start && isBlank(s[end - 1])) --end;
      item.text.assign(s.substr(start, end - start));
    }
    if (i < n && s[i] == ',') {
      ++i;
      // A comma right before the end of a line leaves one empty item.
      std::size_t j = i;
      while (j < n && isBlank(s[j])) ++j;
      if (j >= n || isEnd(s[j])) {
        items_.push_back(std::move(item));
        items_.push_back(CsvItem{});
        i = j;
        continue;
      }
    }
    items_.push_back(std::move(item));
  }
}

std::string CsvItemReader::text() {
  if (pos_ >= items_.size()) return {};
  return items_[pos_++].text;
}

double LeadingNumber(std::string_view s) {
  std::size_t at = 0;
  auto digitsFrom = [&s](std::size_t from) {
    std::size_t end = from;
    while (end < s.size() && s[end] >= '0' && s[end] <= '9') ++end;
    return end;
  };
  while (at < s.size() && std::isspace(static_cast<unsigned char>(s[at]))) ++at;
  std::string number;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) number += s[at++];
  std::size_t end = digitsFrom(at);
  bool digits = end > at;
  number += s.substr(at, end - at);
  if (end < s.size() && s[end] == '.') {
    const std::size_t decimals = digitsFrom(end + 1);
    digits = digits || decimals > end + 1;
    number += s.substr(end, decimals - end);
    end = decimals;
  }
  // Only decimal digits make a number: "inf", "nan" and "0x10" are texts.
  if (!digits) return 0;
  if (end < s.size() && (s[end] == 'e' || s[end] == 'E' || s[end] == 'd' || s[end] == 'D')) {
    std::size_t exponent = end + 1;
    std::string sign;
    if (exponent < s.size() && (s[exponent] == '+' || s[exponent] == '-')) sign = s[exponent++];
    const std::size_t last = digitsFrom(exponent);
    if (last > exponent) number += "e" + sign + std::string(s.substr(exponent, last - exponent));
  }
  const double v = std::strtod(number.c_str(), nullptr);
  // Beyond any number a file or a box holds: a text.
  return std::isfinite(v) ? v : 0;
}

long long TypedWholeNumber(std::string_view s) { return RoundHalfEven(LeadingNumber(s)); }

long long CsvItemReader::number() {
  const double v = real();
  // "nan", "inf" and numbers beyond any field read as 0.
  if (!(v >= -9.0e18 && v <= 9.0e18)) return 0;
  return static_cast<long long>(v);
}

double CsvItemReader::real() {
  if (pos_ >= items_.size()) return 0;
  return LeadingNumber(items_[pos_++].text);
}

}  // namespace tolvane
