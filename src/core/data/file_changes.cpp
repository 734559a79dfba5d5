#include "core/data/files.hpp"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/data/files_internal.hpp"

namespace tolvane {

using namespace files_detail;

namespace files_detail {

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

}  // namespace files_detail

// ---- What this process changed ---------------------------------------------------------
// Every change a read of a file can see, made through the routines of files.hpp, moves the
// file's stamp on: a reader that kept what it read knows it by one look-up.
namespace {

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

std::uint64_t StampOfKey(const std::string& key) {
  ChangeStamps& s = Stamps();
  const std::lock_guard lock(s.mutex);
  const auto it = s.byFile.find(key);
  return std::max(it == s.byFile.end() ? 0 : it->second, s.allFiles);
}

}  // namespace

namespace files_detail {

void NoteChangeOfKey(const std::string& key) {
  ChangeStamps& s = Stamps();
  const std::lock_guard lock(s.mutex);
  s.byFile[key] = ++s.last;
}

void NoteChange(const fs::path& path) { WithNormalKey(path, NoteChangeOfKey); }

// A change no list of files names: a journal of another commit finished, a folder recovered.
void NoteChangeOfEveryFile() {
  ChangeStamps& s = Stamps();
  const std::lock_guard lock(s.mutex);
  s.allFiles = ++s.last;
}

}  // namespace files_detail

std::uint64_t FileChangeStamp(const fs::path& path) { return WithNormalKey(path, StampOfKey); }

FileChangeLook LookForChange(const fs::path& path) {
  return WithNormalKey(path, [](const std::string& key) {
    FileChangeLook look;
    look.stamp = StampOfKey(key);
    look.staged = HeldStagedNormal(key);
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
  first_.staged = HeldStagedNormal(key);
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
  return HeldStagedNormal(path.native()) == first_.staged;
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

}  // namespace tolvane
