#include "core/archive/encyclopedia_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tolvane {

namespace encyclopedia_file {

std::string CannotWrite(const fs::path& file, int error) {
  return "Cannot write " + file.string() + ": " + std::strerror(error);
}

// Writes all of `bytes` at `offset`; the errno of a failure, 0 when written.
int WriteAt(int fd, std::span<const Byte> bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

bool FolderWritable(const fs::path& folder) { return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0; }

}  // namespace encyclopedia_file


fs::path EncyclopediaPath(const League& league) {
  const fs::path inProgram = league.ProgramFile(kEncyclopediaFile);
  if (encyclopedia_file::FolderWritable(league.setup.ProgramFolder) || league.setup.ReportFolder.empty()) return inProgram;
  return FindFile(league.setup.ReportFolder, kEncyclopediaFile);
}

int WholeEncyclopediaEntries(std::size_t length) {
  return static_cast<int>((length + kEncyclopediaTail) / kEntryBytes);
}

bool EndsInCutOffEntry(std::size_t length) {
  const std::size_t whole = static_cast<std::size_t>(WholeEncyclopediaEntries(length)) * kEntryBytes;
  // k whole entries take 700 k - 5 bytes, or 700 k when the last one was written out whole.
  return length > whole;
}

long NextEncyclopediaRecord(std::size_t length) {
  return static_cast<long>(WholeEncyclopediaEntries(length)) * 7 + 1;
}

void AppendEncyclopediaEntries(const fs::path& file, std::span<const Byte> entries) {
  if (entries.size() < kEntryBytes) return;
  std::error_code ec;
  const bool existed = fs::exists(fs::symlink_status(file, ec));
  if (existed) RequirePlainFile(file);
  const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) throw FileError(encyclopedia_file::CannotWrite(file, errno));
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    throw FileError(encyclopedia_file::CannotWrite(file, error));
  }
  const auto former = static_cast<std::size_t>(st.st_size);
  const auto start = static_cast<off_t>(static_cast<std::size_t>(WholeEncyclopediaEntries(former)) * kEntryBytes);
  // The last entry leaves its last 5 bytes out, as every entry of the file before it did.
  const std::span<const Byte> bytes = entries.first(entries.size() - kEntryBytes + (kEntryBytes - kEncyclopediaTail));
  const std::size_t half = bytes.size() / 2;
  int error = 0;
  try {
    FileWriteStep(file);
    error = encyclopedia_file::WriteAt(fd, bytes.first(half), start);
    if (error == 0) {
      FileWriteStep(file);
      error = encyclopedia_file::WriteAt(fd, bytes.subspan(half), start + static_cast<off_t>(half));
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
  } catch (const FileError&) {
    error = ENOSPC;  // a full disk, as the fault injection plays it
  }
  if (error != 0) {
    // The file as it was: no part of an entry stays behind.
    if (!existed) {
      ::close(fd);
      ::unlink(file.c_str());
    } else {
      const bool cut = ::ftruncate(fd, static_cast<off_t>(former)) == 0;
      ::close(fd);
      if (!cut) throw FileError(encyclopedia_file::CannotWrite(file, error) + "; the file could not be cut back to its former length");
    }
    throw FileError(encyclopedia_file::CannotWrite(file, error));
  }
  if (::close(fd) != 0) throw FileError(encyclopedia_file::CannotWrite(file, errno));
  if (!existed) SyncFolder(file.parent_path());
}

void EraseEncyclopedia(const fs::path& file) { RemoveFile(file); }

}  // namespace tolvane
