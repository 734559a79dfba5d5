#include "core/archive/encyclopedia_file.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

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

// Reads all of `length` bytes at `offset`; false when the file ends first or cannot be read.
bool ReadAt(int fd, Byte* into, std::size_t length, off_t offset) {
  std::size_t done = 0;
  while (done < length) {
    const ssize_t n = ::pread(fd, into + done, length - done, offset + static_cast<off_t>(done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool FolderWritable(const fs::path& folder) { return !folder.empty() && ::access(folder.c_str(), W_OK | X_OK) == 0; }

constexpr std::string_view kAddHeader = "TOLVANE ENCYCLOPEDIA ADD 1";

// What the record of an add in progress holds: the file's length before the add, and the
// bytes the add puts at `start`.
struct AddRecord {
  std::uint64_t former = 0;
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

std::string AddRecordText(const AddRecord& r) {
  return std::string(kAddHeader) + "\n" + std::to_string(r.former) + "\n" + std::to_string(r.start) + "\n" +
         std::to_string(r.end) + "\n";
}

std::optional<AddRecord> ParseAddRecord(const Bytes& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find('\n', from);
    if (end == std::string::npos) return std::nullopt;
    lines.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  if (lines.size() != 4 || lines[0] != kAddHeader) return std::nullopt;
  std::uint64_t values[3] = {};
  for (int i = 0; i < 3; ++i) {
    const std::string& l = lines[static_cast<std::size_t>(i) + 1];
    const auto [end, ec] = std::from_chars(l.data(), l.data() + l.size(), values[i]);
    if (ec != std::errc() || end != l.data() + l.size() || l.empty()) return std::nullopt;
  }
  AddRecord r{values[0], values[1], values[2]};
  if (r.start < r.former && r.former - r.start >= kEntryBytes) return std::nullopt;
  if (r.end < r.start) return std::nullopt;
  return r;
}

std::string DamagedAddRecordText(const fs::path& record, const fs::path& file) {
  return "The record " + record.string() + " of an add to the encyclopedia " + file.string() +
         " cannot be read: nothing is added to the encyclopedia while it is there. An add that was cut off may "
         "have left part of a season at the end of the encyclopedia; remove the record to keep the encyclopedia "
         "as it is, or put back a copy of the encyclopedia from before that add and then remove the record.";
}

// The record of an add in progress, when there is one. Throws FileError when it is there
// but no plain file, or cannot be read.
std::optional<AddRecord> ReadAddRecord(const fs::path& file) {
  const fs::path record = EncyclopediaAddRecordPath(file);
  struct stat st {};
  if (::lstat(record.c_str(), &st) != 0) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError("Cannot read " + record.string() + ": " + std::strerror(errno));
  }
  RequirePlainFile(record);
  if (st.st_size > 4096) throw FileError(DamagedAddRecordText(record, file));
  const std::optional<AddRecord> r = ParseAddRecord(ReadWholeFile(record));
  if (!r) throw FileError(DamagedAddRecordText(record, file));
  return r;
}

// Puts the record in place whole: a temporary of its own, flushed, renamed over it, the
// folder flushed. Throws FileError, leaving no temporary.
void WriteAddRecord(const fs::path& record, const AddRecord& r) {
  const std::string text = AddRecordText(r);
  fs::path tmp = record;
  tmp += "." + std::to_string(::getpid()) + std::string(kTemporarySuffix);
  FileWriteStep(record);
  ::unlink(tmp.c_str());
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) throw FileError(CannotWrite(record, errno));
  int error = WriteAt(fd, std::span<const Byte>(reinterpret_cast<const Byte*>(text.data()), text.size()), 0);
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(tmp.c_str());
    throw FileError(CannotWrite(record, error));
  }
  try {
    FileWriteStep(record);
  } catch (const FileError&) {
    ::unlink(tmp.c_str());
    throw;
  }
  if (::rename(tmp.c_str(), record.c_str()) != 0) {
    error = errno;
    ::unlink(tmp.c_str());
    throw FileError(CannotWrite(record, error));
  }
  SyncFolder(record.parent_path());
}

void RemoveAddRecord(const fs::path& record) {
  FileWriteStep(record);
  if (::unlink(record.c_str()) != 0 && errno != ENOENT)
    throw FileError("Cannot delete " + record.string() + ": " + std::strerror(errno));
  SyncFolder(record.parent_path());
}

// The encyclopedia opened for the add, held against other programs adding at the same time.
struct OpenEncyclopedia {
  int fd = -1;
  bool existed = false;
  ~OpenEncyclopedia() {
    if (fd >= 0) ::close(fd);  // also lets go of the hold
  }
};

void Open(const fs::path& file, OpenEncyclopedia& open) {
  std::error_code ec;
  open.existed = fs::exists(fs::symlink_status(file, ec));
  if (open.existed) RequirePlainFile(file);
  open.fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (open.fd < 0) throw FileError(CannotWrite(file, errno));
  while (::flock(open.fd, LOCK_EX) != 0)
    if (errno != EINTR) throw FileError(CannotWrite(file, errno));
}

std::uint64_t LengthOf(int fd, const fs::path& file) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw FileError(CannotWrite(file, errno));
  return static_cast<std::uint64_t>(st.st_size);
}

// An add cut off before it was finished is undone: the file is cut back to its former
// length and the record goes.
void FinishAdd(const fs::path& file, int fd) {
  const std::optional<AddRecord> r = ReadAddRecord(file);
  if (!r) return;
  if (LengthOf(fd, file) > r->former) {
    if (::ftruncate(fd, static_cast<off_t>(r->former)) != 0 || ::fsync(fd) != 0)
      throw FileError("Cannot cut " + file.string() + " back to its length before an unfinished add: " +
                      std::strerror(errno));
  }
  RemoveAddRecord(EncyclopediaAddRecordPath(file));
}

}  // namespace encyclopedia_file


fs::path EncyclopediaPath(const League& league) {
  const fs::path inProgram = league.ProgramFile(kEncyclopediaFile);
  if (encyclopedia_file::FolderWritable(league.setup.ProgramFolder) || league.setup.ReportFolder.empty()) return inProgram;
  return FindFile(league.setup.ReportFolder, kEncyclopediaFile);
}

fs::path EncyclopediaAddRecordPath(const fs::path& file) {
  fs::path record = file;
  record += kEncyclopediaAddSuffix;
  return record;
}

std::int64_t WholeEncyclopediaEntries(std::uint64_t length) {
  return static_cast<std::int64_t>((length + kEncyclopediaTail) / kEntryBytes);
}

bool EndsInCutOffEntry(std::uint64_t length) {
  const std::uint64_t whole = static_cast<std::uint64_t>(WholeEncyclopediaEntries(length)) * kEntryBytes;
  // k whole entries take 700 k - 5 bytes, or 700 k when the last one was written out whole.
  return length > whole;
}

std::int64_t NextEncyclopediaRecord(std::uint64_t length) { return WholeEncyclopediaEntries(length) * 7 + 1; }

std::uint64_t EncyclopediaReadLength(const fs::path& file, std::uint64_t length) {
  const std::optional<encyclopedia_file::AddRecord> r = encyclopedia_file::ReadAddRecord(file);
  return r && r->former < length ? r->former : length;
}

std::uint64_t EncyclopediaAddStart(const fs::path& file) {
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) {
    // Nothing to undo but a record left beside a file that is gone.
    if (encyclopedia_file::ReadAddRecord(file)) encyclopedia_file::RemoveAddRecord(EncyclopediaAddRecordPath(file));
    return 0;
  }
  encyclopedia_file::OpenEncyclopedia open;
  encyclopedia_file::Open(file, open);
  encyclopedia_file::FinishAdd(file, open.fd);
  return static_cast<std::uint64_t>(WholeEncyclopediaEntries(encyclopedia_file::LengthOf(open.fd, file))) * kEntryBytes;
}

bool EncyclopediaHolds(const fs::path& file, std::uint64_t start, std::span<const Byte> entries) {
  if (entries.size() < kEntryBytes) return true;
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(file, ec))) return false;
  RequirePlainFile(file);
  if (encyclopedia_file::ReadAddRecord(file)) return false;  // an add not finished holds nothing
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) throw FileError("Cannot read " + file.string() + ": " + std::strerror(errno));
  const std::size_t length = entries.size() - kEncyclopediaTail;
  Bytes held(length);
  const bool read = encyclopedia_file::ReadAt(fd, held.data(), length, static_cast<off_t>(start));
  ::close(fd);
  return read && std::equal(held.begin(), held.end(), entries.begin());
}

std::uint64_t AppendEncyclopediaEntries(const fs::path& file, std::span<const Byte> entries,
                                        const std::function<void(std::uint64_t start)>& beginning) {
  using namespace encyclopedia_file;
  if (entries.size() < kEntryBytes) return 0;
  OpenEncyclopedia open;
  Open(file, open);
  FinishAdd(file, open.fd);
  const std::uint64_t former = LengthOf(open.fd, file);
  const std::uint64_t start = static_cast<std::uint64_t>(WholeEncyclopediaEntries(former)) * kEntryBytes;
  // The last entry leaves its last 5 bytes out, as every entry of the file before it did.
  const std::span<const Byte> bytes = entries.first(entries.size() - kEncyclopediaTail);
  const fs::path record = EncyclopediaAddRecordPath(file);
  // The record of the add is in place before a byte of it is written: cut off at any point
  // after, the add is undone by the next one (and every reader leaves it out meanwhile).
  const std::size_t half = bytes.size() / 2;
  int error = 0;
  std::string failure;
  try {
    WriteAddRecord(record, AddRecord{former, start, start + bytes.size()});
    if (beginning) beginning(start);
    FileWriteStep(file);
    error = WriteAt(open.fd, bytes.first(half), static_cast<off_t>(start));
    if (error == 0) {
      FileWriteStep(file);
      error = WriteAt(open.fd, bytes.subspan(half), static_cast<off_t>(start + half));
    }
    if (error == 0 && ::fsync(open.fd) != 0) error = errno;
    if (error != 0) failure = CannotWrite(file, error);
  } catch (const FileError& e) {
    failure = e.what();
  }
  if (!failure.empty()) {
    // The file as it was: no part of an entry stays behind. Should that fail, the record
    // stays, and the next add (or reader) leaves the part out.
    try {
      FinishAdd(file, open.fd);
      if (!open.existed && LengthOf(open.fd, file) == 0) {
        ::unlink(file.c_str());
        SyncFolder(file.parent_path());
      }
    } catch (const FileError& e) {
      failure += std::string("; ") + e.what();
    }
    throw FileError(failure);
  }
  RemoveAddRecord(record);
  return start;
}

void EraseEncyclopedia(const fs::path& file) {
  RemoveFile(file);
  RemoveFile(EncyclopediaAddRecordPath(file));
}

}  // namespace tolvane
