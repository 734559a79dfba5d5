#include "core/data/league_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/data/files.hpp"

namespace tolvane {

namespace {

// The holder's line in the lock file, "<program> <process>", shown as "<program> (process
// <process>)"; anything unreadable shows as "another program".
std::string HolderText(int fd) {
  char buffer[200] = {};
  const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
  std::string line = n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : std::string();
  if (const std::size_t end = line.find('\n'); end != std::string::npos) line.resize(end);
  const std::size_t blank = line.rfind(' ');
  if (blank == std::string::npos || blank == 0) return "another program";
  std::string name = line.substr(0, blank);
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  const std::string pid = line.substr(blank + 1);
  if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) return "another program";
  return name + " (process " + pid + ")";
}

}  // namespace

LeagueLock::~LeagueLock() {
  // Closing the file releases the lock; the file stays, so a waiting program never locks
  // a file that has just been removed.
  ::close(fd_);
  ::close(folderFd_);
}

LeagueLockResult TryLockLeague(const std::filesystem::path& folder, std::string_view programName) {
  LeagueLockResult result;
  const std::filesystem::path file = FindFile(folder, kLockFileName);
  // Never through a link: the lock file is truncated and written below, and a link would
  // have that done to whatever it points at.
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    const int err = errno;
    if (err == ELOOP) {
      result.message = "The league in " + folder.string() + " cannot be locked: " + file.string() +
                       " is a link, not a lock file";
      return result;
    }
    // Named with its lock file: a league whose folder can be written may still hold a lock
    // file another user left read-only.
    result.notWritable = err == EACCES || err == EPERM || err == EROFS;
    result.message =
        "The league in " + folder.string() + " cannot be written: " + file.string() + ": " + std::strerror(err);
    return result;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
    // A device, a pipe or a file with other names elsewhere is not this league's own lock.
    const bool plain = S_ISREG(st.st_mode);
    result.message = "The league in " + folder.string() + " cannot be locked: " + file.string() +
                     (plain ? " has other names (a hard link), not a lock file of its own" : " is not a plain file");
    ::close(fd);
    return result;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK)
      result.message = "This league is in use by " + HolderText(fd) + ": " + folder.string();
    else
      result.message = "The league in " + folder.string() + " cannot be locked: " + std::strerror(err);
    ::close(fd);
    return result;
  }
  // The folder is locked as well: the lock file may be deleted under its holder, and a
  // second program would then lock a new one. (Programs that lock the file alone are still
  // kept out by the file's lock.)
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0 || ::flock(folderFd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    if (err == EWOULDBLOCK)
      result.message = "This league is in use by " + HolderText(fd) + ": " + folder.string();
    else
      result.message = "The league in " + folder.string() + " cannot be locked: " + std::strerror(err);
    if (folderFd >= 0) ::close(folderFd);
    ::close(fd);
    return result;
  }
  const std::string line = std::string(programName) + " " + std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size())) {
    result.message =
        "The league in " + folder.string() + " cannot be written: " + file.string() + ": " + std::strerror(errno);
    ::close(folderFd);
    ::close(fd);
    return result;
  }
  result.lock = std::make_unique<LeagueLock>(folder, fd, folderFd);
  return result;
}

OpenedLeague OpenLeagueForWriting(const std::filesystem::path& folder, std::string_view programName) {
  OpenedLeague opened;
  LeagueLockResult locked = TryLockLeague(folder, programName);
  if (!locked.lock) {
    opened.message = std::move(locked.message);
    opened.notWritable = locked.notWritable;
    return opened;
  }
  try {
    opened.recovery = RecoverFolder(folder, &opened.removedTemporaries);
  } catch (const FileError& e) {
    opened.message = e.what();
    return opened;
  }
  opened.lock = std::move(locked.lock);
  return opened;
}

namespace {

std::filesystem::path SameFolderForm(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::path form = std::filesystem::weakly_canonical(folder, ec);
  if (ec) form = std::filesystem::absolute(folder, ec).lexically_normal();
  if (!form.has_filename() && form.has_parent_path() && form != form.root_path()) form = form.parent_path();
  return form;
}

}  // namespace

bool ProgramLeagueHold::Holds(const std::filesystem::path& folder) const {
  const std::filesystem::path wanted = SameFolderForm(folder);
  for (const auto& lock : locks_)
    if (SameFolderForm(lock->folder()) == wanted) return true;
  return false;
}

bool ProgramLeagueHold::Hold(const std::filesystem::path& folder, std::string& why) {
  if (Holds(folder)) return true;
  OpenedLeague opened = OpenLeagueForWriting(folder, programName_);
  lastRefusalNotWritable_ = opened.notWritable;
  if (!opened.lock) {
    why = std::move(opened.message);
    return false;
  }
  if (opened.recovery.finishedCommit) finishedSaves_.push_back(folder);
  if (std::string notice = RemovedTemporariesNotice(folder, opened.removedTemporaries); !notice.empty()) notices_.push_back(std::move(notice));
  locks_.push_back(std::move(opened.lock));
  return true;
}

void ProgramLeagueHold::KeepOnly(const std::filesystem::path& folder) {
  const std::filesystem::path kept = SameFolderForm(folder);
  std::erase_if(locks_, [&](const std::unique_ptr<LeagueLock>& lock) { return SameFolderForm(lock->folder()) != kept; });
}

}  // namespace tolvane
