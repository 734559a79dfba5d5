#pragma once
// Files of the program and league folders: names found without regard to case,
// random-access files of fixed-length records, whole-file rewrites that never leave a
// half-written file behind, and the comma-separated text lines of the settings files.

#include <chrono>
#include <cstdint>
#include <ctime>
#include <exception>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/data/record.hpp"

namespace tolvane {

namespace fs = std::filesystem;

struct FileError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A commit that failed past its point of no return: its files are named in the folder's
// journal, and the next program that opens the folder for writing puts them in place. The
// change is made, not lost.
struct CommitUnfinished : FileError {
  using FileError::FileError;
};

// The path of `name` inside `folder`: an existing file whose name matches without regard
// to case, or folder/name as spelled when there is none (so it can be created).
fs::path FindFile(const fs::path& folder, std::string_view name);
struct DiskIdentity;
// The same, telling in `seen` the identity the look at the disk found for the file it
// names (DiskIdentityOf); `seen` is left as it was when the file was found otherwise
// (staged, or in the folder's listing under another spelling).
fs::path FindFile(const fs::path& folder, std::string_view name, std::optional<DiskIdentity>& seen);

// Whole file contents; a missing file reads as empty. Throws FileError when it exists but
// cannot be read.
Bytes ReadWholeFile(const fs::path& path);

// A file's contents as every read sees it, to read in place: the bytes staged in the open
// transaction without a copy, or else the file read from the disk and held by the view.
// A missing file is empty. Throws FileError as ReadWholeFile. A view of staged bytes
// holds until the next write of a file in the transaction or its end, so a reader takes
// what it needs before it writes.
class FileView {
 public:
  explicit FileView(const fs::path& path);
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  std::span<const Byte> bytes() const { return bytes_; }

 private:
  std::unique_ptr<Byte[]> fromDisk_;  // read into as it is, without being cleared first
  std::span<const Byte> bytes_;
};

// Whether `path` is a plain file itself: not a link (to whatever it points at), a folder, a
// device or a pipe. Files that come into a league from outside are taken only when they are.
bool IsPlainFile(const fs::path& path);
// Throws FileError naming `path` when it is there but no plain file of its own.
void RequirePlainFile(const fs::path& path);

std::size_t FileLength(const fs::path& path);  // 0 when missing
// Whether the file is there as every read sees it: staged in the open transaction or on disk.
bool FileExists(const fs::path& path);

// Replaces the file with `bytes`: written to a temporary file of its own beside it,
// flushed, renamed over the old one, and the folder flushed. Inside a FileTransaction the
// file is only staged. Throws FileError.
void WriteWholeFile(const fs::path& path, std::span<const Byte> bytes);
void WriteWholeFile(const fs::path& path, std::string_view text);
// The same for contents the caller gives up: a transaction keeps them without a copy.
void WriteWholeFile(const fs::path& path, Bytes&& bytes);
// The same, but nothing is written when the file already holds exactly `bytes`: loaders
// that complete or repair a file write only when there is something to change.
void WriteWholeFileIfChanged(const fs::path& path, std::span<const Byte> bytes);
void WriteWholeFileIfChanged(const fs::path& path, std::string_view text);

// Temporary files end in this; a file of this name is never a league's data.
inline constexpr std::string_view kTemporarySuffix = ".tmp~";
bool IsTemporaryFileName(std::string_view name);

// Flushes a folder's list of names to the disk, so renames inside it survive a power cut.
void SyncFolder(const fs::path& folder);

// ---- Several files as one unit ----------------------------------------------------------
// While a FileTransaction is open on a thread, whole-file writes and record writes of that
// thread are held in memory and every read of the thread sees them. Commit puts them on
// disk as one unit: each file goes to a temporary file of its own, a journal naming them
// is flushed (the point of no return), the temporaries are renamed over their files, and
// the journal is removed. Killed before the journal is in place, the folder holds the old
// files; killed after, RecoverFolder finishes the renames. A transaction that is dropped
// without Commit writes nothing, which is also how a view-only session reads a league
// without touching it.
//
// Commit flushes the files it writes, each by itself, and their folder, never the whole
// file system: the flushes wait only for this program's files. A caller that wants fewer
// flushes keeps one transaction open over several units of work and commits it when it
// likes; every guarantee above holds for whatever the commit holds.
//
// A transaction opened while another is open on the same thread is nested: its reads see
// the outer one's files, its Commit hands its files to the outer one, and dropping it
// leaves the outer one as it was.
//
// A SaveBatch's transaction does not keep the big files staged whole in memory (the box
// file of every game of a season): each is written at once to an unnamed file of its
// folder, which the kernel drops should the program end before the commit, and is held
// by its handle; the commit gives it its temporary name. The folder gains no name before
// the commit, and every read sees the file as before. The bytes are written by a thread of
// the batch while the games go on; a read of such a file, and the commit, wait for its
// write, and a write that failed fails the commit (or the read) with its error.
namespace files_detail {

// The writes held for a thread, as the file routines see them: every read of the thread
// finds them first, and a whole-file write or a removal goes to them rather than the disk.
// A FileTransaction holds them; the file routines know it only as this, so the
// transaction is built on the file routines and not the reverse.
class HeldFiles {
 public:
  virtual const Bytes* Find(const fs::path& path) = 0;
  virtual void Stage(const fs::path& path, Bytes bytes) = 0;
  virtual void StageRemoval(const fs::path& path) = 0;
  virtual bool RemovedNormal(const std::string& key) const = 0;
  virtual std::optional<std::size_t> StagedLength(const fs::path& path) = 0;
  virtual bool HoldsNormal(const std::string& key) const = 0;

 protected:
  ~HeldFiles() = default;
};

}  // namespace files_detail

class FileTransaction final : public files_detail::HeldFiles {
 public:
  FileTransaction();
  ~FileTransaction();
  FileTransaction(const FileTransaction&) = delete;
  FileTransaction& operator=(const FileTransaction&) = delete;

  // Throws FileError; on a failure before the journal is in place nothing has changed on
  // disk and the staged files are dropped; after it, CommitUnfinished. Every staged file
  // must lie in one folder.
  void Commit();
  bool empty() const { return files_.empty(); }
  std::vector<fs::path> stagedFiles() const;

  // The innermost open transaction of this thread, or null.
  static FileTransaction* Active();
  // The staged contents of `path` in this transaction or an outer one; null when none. A
  // file written out is read back into memory first (throws FileError when it cannot be).
  const Bytes* Find(const fs::path& path) override;
  void Stage(const fs::path& path, Bytes bytes) override;
  // The contents of `path` staged in this transaction, to change in place: staged first,
  // from an outer transaction or the disk, when it is not.
  Bytes& StagedForChange(const fs::path& path);
  // Puts `bytes` at `offset` of the file as this transaction sees it, extending it with
  // zeros when it is shorter. A file an outer transaction holds is changed there in place,
  // with what was there kept to be put back should this transaction be dropped, so a
  // record written into a big file costs the record, not a copy of the file.
  void WriteAt(const fs::path& path, std::size_t offset, std::span<const Byte> bytes);

  // Stages the removal of `path`: every read sees it missing at once, and the commit
  // removes it together with the other files. A later write of the file stages it again.
  void StageRemoval(const fs::path& path) override;
  // Whether the innermost transaction that holds the file of `key` (normal) holds its removal.
  bool RemovedNormal(const std::string& key) const override;

  // The length of `path` as staged here or in an outer transaction, without reading a file
  // written out back in; nothing when none holds it.
  std::optional<std::size_t> StagedLength(const fs::path& path) override;
  // Whether this transaction or an outer one holds the file of `key`, a path in its normal
  // form.
  bool HoldsNormal(const std::string& key) const override;
  // How many staged files this transaction holds written out rather than in memory.
  std::size_t writtenOut() const { return spilled_.size(); }
  // Waits until the files this transaction hands to its writer are on their handles.
  // Throws the error of the first write that failed (a FileError naming the file).
  void FinishWrites();
  // For tests: the writer takes no file until something waits for one (a read, a file
  // staged again, a full queue, the commit), so a test can act while writes are pending.
  void HoldWrites();

 private:
  friend class SaveBatch;
  class Writer;
  // A staged file written out to an unnamed file of its folder: the handle, closed when
  // the file is dropped, the length, and how its bytes reach the handle.
  class Spilled {
   public:
    // The bytes are written on the spot (0), are still to be handed to the writer, or
    // were handed to it under a ticket: whatever uses the handle waits for that first.
    static constexpr std::uint64_t kWritten = 0;
    static constexpr std::uint64_t kToWrite = ~std::uint64_t{0};
    Spilled(int fd, std::size_t size, std::uint64_t ticket) : fd_(fd), size_(size), ticket_(ticket) {}
    Spilled(Spilled&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)), size_(other.size_), ticket_(other.ticket_) {}
    Spilled& operator=(Spilled&&) = delete;
    ~Spilled();
    int fd() const { return fd_; }
    std::size_t size() const { return size_; }
    std::uint64_t ticket() const { return ticket_; }
    void setTicket(std::uint64_t ticket) { ticket_ = ticket; }

   private:
    int fd_;
    std::size_t size_;
    std::uint64_t ticket_;
  };
  // Files of at least this many bytes are written out, by a transaction that may.
  static constexpr std::size_t kWrittenOutFrom = 64 * 1024;

  const Bytes* FindNormal(const std::string& key);
  // The bytes of the file at `place` of files_, read back into memory if it was written out.
  Bytes& HeldBytes(std::size_t place);
  // `bytes` written out for `key` when this transaction writes such a file out; `more` is
  // the number of handles taken besides its own. Throws FileError when the write fails.
  std::optional<Spilled> WriteOut(const fs::path& key, const Bytes& bytes, std::size_t more);
  // Stages the file of `key` (normal) as `bytes`, or as written out when `spilled` is given
  // (the bytes then go to the writer when it is to write them).
  void Keep(const fs::path& key, Bytes bytes, std::optional<Spilled> spilled);
  // Waits for the write of a file written out by the writer; throws its error when it failed.
  void AwaitWrite(const Spilled& spilled);
  // Ends the flushes the writer began for the files it wrote; once ended, FlushedEarly
  // tells which files are on the disk already. Called after FinishWrites, by the commit.
  void FinishFlushes();
  bool FlushedEarly(const Spilled& spilled) const;
  // What a change in place made to a file of `owner` (this transaction or an outer one)
  // replaced.
  struct Undo {
    FileTransaction* owner;
    std::size_t place;      // in owner->files_
    std::size_t offset;
    std::size_t oldSize;
    Bytes oldBytes;         // what stood at offset, up to oldSize
  };
  FileTransaction* outer_;
  std::vector<std::pair<fs::path, Bytes>> files_;  // in the order first staged
  std::unordered_map<std::string, std::size_t> index_;  // normal path -> place in files_
  std::vector<Undo> undo_;  // in the order made; put back last first when dropped
  // The places of files_ whose removal is staged (their bytes are empty).
  std::unordered_set<std::size_t> removed_;
  // The files written out, by place in files_ (whose bytes are then empty), and how many
  // may be: none but in a SaveBatch.
  std::unordered_map<std::size_t, Spilled> spilled_;
  std::size_t spillHandles_ = 0;
  // Files read back into memory, by place: read while the transaction is open, such a file
  // is likely to be read again, and stays in memory when staged again.
  std::unordered_set<std::size_t> readBack_;
  // Held by a read that may bring a written-out file back into memory: threads reading
  // through the transaction (ReadingThrough) do that side by side.
  std::mutex readBackMutex_;
  // The thread that writes the files written out, in a SaveBatch's transaction; none when
  // they are written on the spot. Last, so that it is stopped and joined before any handle
  // of spilled_ is closed.
  std::unique_ptr<Writer> writer_;
};

// ---- Reading beside the writing thread ----------------------------------------------------
// A thread that sets up and plays games beside the league's thread reads the league's files
// as that thread sees them: through its open transaction (none: from the disk). While any
// such reader is open, no thread writes a file; the league's thread, which waits for the
// readers or reads beside them, opens one too. Opened on a thread whose own transaction
// is none or `open`; every write of a file, and a transaction opened, on the thread refuse
// with a FileError until it closes.
class ReadingThrough {
 public:
  explicit ReadingThrough(FileTransaction* open);
  ~ReadingThrough();
  ReadingThrough(const ReadingThrough&) = delete;
  ReadingThrough& operator=(const ReadingThrough&) = delete;

 private:
  FileTransaction* before_;
};

// A thread that plays games while the league's thread writes: every read and write of a
// file on it is refused with a FileError until it closes, as what it would read could be
// half written.
class FilesShut {
 public:
  FilesShut();
  ~FilesShut();
  FilesShut(const FilesShut&) = delete;
  FilesShut& operator=(const FilesShut&) = delete;
};

// Many units of work (games), one commit: a transaction kept open across them, put on disk
// when Save is called or, at a Checkpoint, once `interval` has passed since the last save.
// Each unit committed into it (a nested transaction) is whole or absent, and so is the
// batch on disk: a kill or a power cut costs at most the units since the last save, and
// leaves the files consistent. Dropped without Save, the batch writes nothing since its
// last save.
//
// The batch writes its big files out as they come (see FileTransaction), holding at most
// `spillHandles` of them open, by default a few hundred fewer than the process may open;
// a batch that holds that many is saved at its next Checkpoint, and one that may hold
// none keeps every file in memory. Its writer thread holds at most `writeQueue` bytes not
// yet written (or one file, when a file is bigger); a game that would pass it waits.
class SaveBatch {
 public:
  static constexpr std::size_t kWriteQueue = 4 * 1024 * 1024;
  explicit SaveBatch(std::chrono::steady_clock::duration interval,
                     std::optional<std::size_t> spillHandles = std::nullopt,
                     std::size_t writeQueue = kWriteQueue);
  SaveBatch(const SaveBatch&) = delete;
  SaveBatch& operator=(const SaveBatch&) = delete;

  // Saves when the interval has passed; true when it did. Throws FileError as Save.
  bool Checkpoint();
  // Puts everything held on disk as one commit. Throws FileError; then nothing held since
  // the last save has been written, and the batch is empty.
  void Save();

 private:
  void Reopen();
  std::chrono::steady_clock::duration interval_;
  std::chrono::steady_clock::time_point lastSave_;
  std::size_t spillHandles_;
  std::size_t writeQueue_;
  std::optional<FileTransaction> open_;
};

// The journal of a commit in progress, in the folder of its files.
inline constexpr std::string_view kJournalFileName = "LEAGUE.JNL";

struct RecoveryReport {
  bool finishedCommit = false;  // a journal was found and its renames finished
  int temporariesRemoved = 0;
};
// What start-up does in a folder before writing into it: a commit cut short after its
// journal was in place is finished, and leftover temporary files are removed. Only the
// program holding the folder's lock may call it. Throws FileError; a journal that cannot
// be read is kept, with every temporary file, and named: nothing may write to the folder
// while it is there, lest the save it names be lost for good.
RecoveryReport RecoverFolder(const fs::path& folder);

// For a session that only looks: the commit a run cut short after its journal was in
// place, staged in the open transaction as the next writer will finish it, so that every
// read sees the league as it will be (a played game with its box file). True when there
// was one. Throws FileError, naming the journal, when it cannot be read.
bool ReadThroughPendingCommit(const fs::path& folder);

// ---- Whether a file changed ----------------------------------------------------------------
// A number that moves on whenever this process changes what a read of `path` sees through
// the routines above: the file staged, changed in place, put back or dropped with a
// transaction, committed, written or removed outside one, or its folder recovered. The
// same number at two times means nothing here changed the file between them; a file on
// the disk may still have been changed by another program, which its DiskIdentity tells.
std::uint64_t FileChangeStamp(const fs::path& path);
// The change stamp of `path` and whether the open transaction holds it, the path put in its
// normal form once for both: what a reader that kept a file asks at every look.
struct FileChangeLook {
  std::uint64_t stamp = 0;
  bool staged = false;
};
FileChangeLook LookForChange(const fs::path& path);
// LookForChange for one file a reader looks at again and again (FileMark): the first look
// keeps where the file's stamp lies, so that a later look of the path, spelled the same,
// finds it without a look-up. Which transactions hold the file changes only with its stamp
// in the thread that took the look; in another thread the transactions are asked. Every
// routine that makes a transaction take up or let go of a file must therefore move the
// file's stamp (NoteChangeOfKey), as staging, changing in place, committing and dropping do.
class FileChangeWatch {
 public:
  FileChangeWatch() = default;
  explicit FileChangeWatch(const fs::path& path);  // takes the first look
  const FileChangeLook& first() const { return first_; }
  // Whether LookForChange(path), spelled as at the first look, gives what it gave then.
  bool Unchanged(const fs::path& path) const;

 private:
  FileChangeLook first_;
  const std::uint64_t* stamp_ = nullptr;  // the file's stamp; null when the path is not its own key
  std::uint64_t thread_ = 0;              // the thread that took the first look
};

// Which file lies at a path and when it last changed, as one stat tells. Two equal
// identities, the first of them settled, mean the same file unchanged in between: any write
// or replacement gives a new change time. A file changed shortly before its identity was
// taken is not settled, as a second change within the file system's grain of time would
// keep the change time it had; nor is one whose stat failed for another reason than its
// absence. A missing file is settled: it cannot appear without the next stat seeing it.
struct DiskIdentity {
  bool exists = false;
  bool settled = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modifiedSeconds = 0;
  std::int64_t modifiedNanoseconds = 0;
  std::int64_t changedSeconds = 0;
  std::int64_t changedNanoseconds = 0;
  bool operator==(const DiskIdentity&) const = default;
};
DiskIdentity DiskIdentityOf(const fs::path& path);

// Whether a file's or folder's time `time`, read at `now`, lies far enough back that any
// later change must be given another time: further back than the grain of the file
// system's clock, which a time with a fraction of a second shows to be fine.
bool TimeSettled(const timespec& time, const timespec& now);

// ---- Fault injection for tests ------------------------------------------------------------
// With TOLVANE_FILE_FAULT set to "kill:N" the process is killed at the N-th step of a file
// write (counted from 1 over the whole run: a temporary file begun or half written, a
// rename, a journal put in place or removed); with "fail:N" that step fails as on a full
// disk. Unset, the steps cost one comparison.
void FileWriteStep(const fs::path& file);

// Removes a file that may be missing; throws FileError only when it exists and stays.
void RemoveFile(const fs::path& path);
// The same as part of the open transaction, when there is one: the file reads as missing
// at once and leaves the disk with the commit, together with the files written, or not at
// all. Without a transaction it is RemoveFile.
void RemoveFileWithTransaction(const fs::path& path);

// Removes the message scratch file TEMPQVF of `folder` (the network senders' record
// buffer), whatever the case of its name; a missing one is no error.
void DeleteTempFile(const fs::path& folder);

// A random-access file of fixed-length records, numbered from 1. A record beyond the end
// reads as zeros; writing beyond the end extends the file with zeros.
class RecordFile {
 public:
  RecordFile(fs::path path, std::size_t recordLength);

  const fs::path& path() const { return path_; }
  std::size_t recordLength() const { return length_; }
  std::size_t byteLength() const { return FileLength(path_); }

  Bytes readRaw(long record) const;
  // Record `record` where it is held: the bytes this thread has staged, or read from the
  // disk into `scratch`. The view holds what the file has of the record, the record's
  // length at most; it may end early or be empty, where the file ends.
  std::span<const Byte> viewRaw(long record, Bytes& scratch) const;
  void writeRaw(long record, std::span<const Byte> bytes);  // bytes.size() <= recordLength

  template <class R>
  R read(long record) const {
    Bytes b = readRaw(record);
    return DecodeRecord<R>(b);
  }
  template <class R>
  void write(long record, const R& r) {
    Bytes b = EncodeRecord(r, length_);
    writeRaw(record, b);
  }

 private:
  fs::path path_;
  std::size_t length_;
};

// A record file read several times in a row (the two teams of a game): opened at the first
// read from the disk and kept open for the reads after it, while nothing in this process
// changes the file (its change stamp), and closed with the object. Each read sees what a
// read through the RecordFile sees: the bytes staged first, else the disk.
class KeptOpenRecordFile {
 public:
  explicit KeptOpenRecordFile(const RecordFile& file) : file_(file) {}
  ~KeptOpenRecordFile();
  KeptOpenRecordFile(const KeptOpenRecordFile&) = delete;
  KeptOpenRecordFile& operator=(const KeptOpenRecordFile&) = delete;

  const RecordFile& file() const { return file_; }
  // As RecordFile::viewRaw.
  std::span<const Byte> viewRaw(long record, Bytes& scratch);

 private:
  void Close();
  const RecordFile& file_;
  int fd_ = -1;
  bool open_ = false;  // fd_ is the file as of watch_
  FileChangeWatch watch_;
};

// Records of a whole file held in memory: record n (from 1) of `data`, zeros past its end.
template <class R>
R RecordAt(std::span<const Byte> data, std::size_t recordLength, long record) {
  const std::size_t start = static_cast<std::size_t>(record - 1) * recordLength;
  if (start >= data.size()) return DecodeRecord<R>({});
  const std::size_t n = std::min(RecordLayout<R>::size, data.size() - start);
  return DecodeRecord<R>(data.subspan(start, n));
}

// ---- comma-separated text lines ------------------------------------------------------
// Items separated by commas, texts in double quotes, numbers bare, lines ended by CR LF.
// Readers take the items in order, as a stream that does not care where lines end.

class CsvLineWriter {
 public:
  CsvLineWriter& text(std::string_view s);
  CsvLineWriter& number(long long n);
  CsvLineWriter& endLine();
  const std::string& str() const { return out_; }

 private:
  void separate();
  std::string out_;
  bool lineStarted_ = false;
};

struct CsvItem {
  std::string text;     // the item without its quotes
  bool quoted = false;
};

class CsvItemReader {
 public:
  explicit CsvItemReader(std::string_view content);
  bool atEnd() const { return pos_ >= items_.size(); }
  std::size_t remaining() const { return items_.size() - pos_; }
  // The next item as a text; "" past the end.
  std::string text();
  // The next item as a number (the leading number of the text, 0 when there is none).
  long long number();
  double real();

 private:
  std::vector<CsvItem> items_;
  std::size_t pos_ = 0;
};

// The leading number of a text, as a line-format number reader and a typed box take it:
// blanks (and other white space) are skipped, then decimal digits with an optional sign,
// decimal part and exponent; 0 for a blank or non-numeric text ("inf", "nan" and "0x10" are
// texts).
double LeadingNumber(std::string_view s);
// A number typed into a box and stored as a whole number: its leading number, halves to
// the even neighbour (15.5 and 16.5 both store as 16).
long long TypedWholeNumber(std::string_view s);

}  // namespace tolvane
