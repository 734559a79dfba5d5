#include "core/data/files.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/data/files_internal.hpp"
#include "core/data/league_lock.hpp"

namespace tolvane {

using namespace files_detail;

namespace {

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
// Those marked `onDisk` were flushed since they were written, and are not flushed again.
void FlushFiles(const std::vector<fs::path>& paths, const std::vector<int>& fds, const std::vector<char>& onDisk,
                const fs::path& folder) {
  ForEachFileSideBySide(fds.size(), [&](std::size_t i) {
    if (onDisk[i]) return;
    if (::fdatasync(fds[i]) != 0) throw FileError("Cannot write " + paths[i].string() + ": " + ErrnoText());
  });
  SyncFolder(folder);
}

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
         " cannot be read: the last save of this league was cut off while its files were being put in place, and "
         "which of them are in place is not known, so the league may be part old and part new. Nothing is written "
         "to the league while the journal is there. Put back the whole league folder from a copy made before that "
         "save; removing the journal alone would leave the league torn, and its unfinished files would be removed "
         "by the next program that writes to the league.";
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
  FinishFlushes();
  std::vector<std::pair<fs::path, Bytes>> files;
  std::vector<int> unnamed;  // for each of `files`: the handle of the file written out, or -1
  std::vector<char> onDisk;  // for each of `files`: written out and flushed since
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
    onDisk.push_back(out != spilled.end() && FlushedEarly(out->second));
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
    FlushFiles(written, flushed, onDisk, folder);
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

RecoveryReport RecoverFolder(const fs::path& folder) { return RecoverFolder(folder, nullptr); }

RecoveryReport RecoverFolder(const fs::path& folder, std::vector<std::string>* removedNames) {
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
    if (removedNames) removedNames->push_back(tmp.filename().string());
  }
  return report;
}

std::string RemovedTemporariesNotice(const fs::path& folder, const std::vector<std::string>& removedNames) {
  if (removedNames.empty()) return {};
  std::string text = std::to_string(removedNames.size()) + " temporary file" +
                     (removedNames.size() == 1 ? " was" : "s were") + " removed from " + folder.string() + " (";
  constexpr std::size_t kNamed = 5;
  for (std::size_t i = 0; i < removedNames.size() && i < kNamed; ++i) text += (i > 0 ? ", " : "") + removedNames[i];
  if (removedNames.size() > kNamed) text += " and " + std::to_string(removedNames.size() - kNamed) + " more";
  return text + "): they belonged to a save cut off before it was complete, which was not made; the league is as it "
                "was before that save.";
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

}  // namespace tolvane
