#include "core/data/files.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "core/data/files_internal.hpp"

namespace tolvane {

using namespace files_detail;

// ---- FileTransaction ----------------------------------------------------------------

// The thread of a batch's transaction that writes its files written out while the games go
// on: files are written in the order handed over, each under a ticket that rises by one,
// so a file is written once the tickets written reach its own. What a write throws is kept
// with its ticket, to be thrown where the file is read or committed.
//
// Waking the thread costs the game's thread about as much as writing a box file itself, so
// the thread is woken only once a quarter of its queue is taken, or when someone waits for
// a file or for room, and then writes all that is queued.
//
// A file written is handed on to be flushed to the disk by threads of their own, so that
// the commit finds most files on the disk already and only names them: a flush waits for
// the disk, mostly, and the flushes of a season take as long as its plays when the commit
// waits for them all at its end. A file whose flush failed, or was not reached before the
// commit, is flushed by the commit, which tells its error.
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
    StopFlushing();
    {
      const std::lock_guard lock(openMutex_);
      openStopping_ = true;
    }
    openWake_.notify_one();
    if (opener_.joinable()) opener_.join();
    for (const int fd : opened_) ::close(fd);
  }

  // An unnamed file of `folder` opened ahead, or -1 when none is ready: the caller opens
  // one itself. Files of another folder opened ahead are closed.
  int TakeUnnamed(const fs::path& folder) {
    std::unique_lock lock(openMutex_);
    if (folder != openFolder_) {
      for (const int fd : opened_) ::close(fd);
      opened_.clear();
      openFolder_ = folder;
      openFailed_ = false;
    }
    if (!opener_.joinable() && !openFailed_) {
      try {
        opener_ = std::thread([this] { OpenAhead(); });
      } catch (const std::system_error&) {
        // No thread to be had: the caller opens every file itself.
        openFailed_ = true;
      }
    }
    int fd = -1;
    if (!opened_.empty()) {
      fd = opened_.back();
      opened_.pop_back();
    }
    openWake_.notify_one();
    return fd;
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

  // Ends the flushing: the files not yet taken by a flushing thread are left to the commit,
  // and those being flushed are waited for. Called once every file is written.
  void StopFlushing() {
    {
      std::unique_lock lock(flushMutex_);
      flushStopping_ = true;
      for (const Flush& f : flushQueue_) ::close(f.fd);
      flushQueue_.clear();
      flushWake_.notify_all();
    }
    for (std::thread& t : flushers_) t.join();
    flushers_.clear();
  }

  // Whether the file written under `ticket` is on the disk, flushed since it was written.
  // Valid once StopFlushing has returned.
  bool Flushed(std::uint64_t ticket) const {
    return ticket < flushed_.size() && flushed_[static_cast<std::size_t>(ticket)] != 0;
  }

 private:
  struct Job {
    std::uint64_t ticket;
    int fd;
    fs::path path;
    Bytes bytes;
  };
  struct Flush {
    std::uint64_t ticket;
    int fd;  // a handle of its own, closed once flushed
  };
  // As many flushes at once as let the file system gather them into few journal commits.
  static constexpr int kFlushers = 4;
  static constexpr std::size_t kMostWaitingFlushes = 64;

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
          HandToFlush(job.ticket, job.fd);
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

  // On the writer's thread: `fd`, just written, to be flushed on a handle of its own, which
  // outlives the file's own handle should the transaction drop the file meanwhile. The
  // flush is left to the commit when no handle or thread can be had, or when many flushes
  // wait already: each waiting flush holds a handle, and the batch's files take nearly all
  // the process may open.
  void HandToFlush(std::uint64_t ticket, int fd) {
    const std::lock_guard lock(flushMutex_);
    if (flushStopping_ || flushQueue_.size() >= kMostWaitingFlushes) return;
    if (flushers_.empty()) {
      try {
        for (int i = 0; i < kFlushers; ++i) flushers_.emplace_back([this] { FlushRun(); });
      } catch (const std::system_error&) {
        // Those started flush; with none, every flush is left to the commit.
        if (flushers_.empty()) {
          flushStopping_ = true;
          return;
        }
      }
    }
    const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return;
    flushQueue_.push_back(Flush{ticket, own});
    flushWake_.notify_one();
  }

  void FlushRun() {
    std::unique_lock lock(flushMutex_);
    for (;;) {
      flushWake_.wait(lock, [&] { return flushStopping_ || !flushQueue_.empty(); });
      if (flushStopping_) return;
      const Flush f = flushQueue_.front();
      flushQueue_.pop_front();
      lock.unlock();
      const bool done = ::fdatasync(f.fd) == 0;
      ::close(f.fd);
      lock.lock();
      if (done) {
        if (flushed_.size() <= f.ticket) flushed_.resize(static_cast<std::size_t>(f.ticket) + 1, 0);
        flushed_[static_cast<std::size_t>(f.ticket)] = 1;
      }
    }
  }

  // Keeps kOpenedAhead unnamed files of the folder asked for last open; stops trying once
  // one cannot be opened there, leaving the error to the caller's own open.
  void OpenAhead() {
    std::unique_lock lock(openMutex_);
    for (;;) {
      openWake_.wait(lock, [&] { return openStopping_ || (!openFailed_ && opened_.size() < kOpenedAhead); });
      if (openStopping_) return;
      const fs::path folder = openFolder_;
      lock.unlock();
      const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
      lock.lock();
      if (fd < 0) openFailed_ = true;
      else if (folder != openFolder_ || openStopping_) ::close(fd);
      else opened_.push_back(fd);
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
  // The flushing threads, started with the first file written; the writer's thread alone
  // starts them, and they are joined once it has stopped.
  std::mutex flushMutex_;
  std::condition_variable flushWake_;
  std::deque<Flush> flushQueue_;
  std::vector<char> flushed_;  // by ticket: flushed since written
  bool flushStopping_ = false;
  std::vector<std::thread> flushers_;
  // The unnamed files opened ahead, by a thread started with the first asked for.
  static constexpr std::size_t kOpenedAhead = 16;
  std::mutex openMutex_;
  std::condition_variable openWake_;
  fs::path openFolder_;
  std::vector<int> opened_;
  bool openFailed_ = false;
  bool openStopping_ = false;
  std::thread opener_;
  std::thread thread_;  // last: started once the rest is in place
};

FileTransaction::FileTransaction() : outer_(Active()) {
  if (fileAccess != FileAccess::Free)
    throw FileError("A file transaction cannot open while games are set up and played side by side");
  heldFiles = this;
}

ReadingThrough::ReadingThrough(FileTransaction* open) : before_(FileTransaction::Active()) {
  if (before_ != nullptr && before_ != open)
    throw std::logic_error("A thread with a transaction of its own reads through another");
  if (fileAccess != FileAccess::Free) throw std::logic_error("A thread that reads beside others reads through again");
  heldFiles = open;
  fileAccess = FileAccess::ReadOnly;
}

ReadingThrough::~ReadingThrough() {
  heldFiles = before_;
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
  heldFiles = outer_;
}

// A transaction is the only holder of a thread's files.
FileTransaction* FileTransaction::Active() { return static_cast<FileTransaction*>(heldFiles); }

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

void FileTransaction::FinishFlushes() {
  if (writer_) writer_->StopFlushing();
}

bool FileTransaction::FlushedEarly(const Spilled& spilled) const {
  return writer_ && spilled.ticket() != Spilled::kWritten && spilled.ticket() != Spilled::kToWrite &&
         writer_->Flushed(spilled.ticket());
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
  // The writer opens them ahead: opening one waits while the file system commits its
  // journal, which the flushes make it do often.
  int fd = writer_ ? writer_->TakeUnnamed(key.parent_path()) : -1;
  if (fd < 0) fd = ::open(key.parent_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0644);
  // A folder whose file system has no unnamed files, or a process out of handles: the
  // file is held in memory, as any transaction holds its files, and written at the commit.
  if (fd < 0) return std::nullopt;
  // The batch's writer takes the bytes, without a copy, once they are kept (Keep).
  if (writer_) return Spilled(fd, bytes.size(), Spilled::kToWrite);
  Spilled out(fd, bytes.size(), Spilled::kWritten);
  WriteHalves(fd, key, bytes);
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

}  // namespace tolvane
