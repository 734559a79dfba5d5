#pragma once
// What the source files behind files.hpp share among themselves, and nothing else uses:
// files.cpp (reads, temporary files, write steps, the files held for the thread), file_changes.cpp (normal paths and change
// stamps), file_transaction.cpp (the transaction), file_commit.cpp (the commit
// and its journal) and file_records.cpp (records and comma-separated lines).

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "core/data/files.hpp"

namespace tolvane::files_detail {

// ---- files.cpp --------------------------------------------------------------------------

std::string ErrnoText();

// Opens a file to read: -1 when there is none; throws FileError when it cannot be opened or
// is a pipe (which would keep the read waiting).
int OpenToRead(const fs::path& path);

Bytes ReadFromDisk(const fs::path& path);
bool DiskHolds(const fs::path& path, std::span<const Byte> bytes);

// What a temporary file is when WriteTemporary returns: on the disk, or written, its
// writing to the disk begun, and left for the caller to flush (FlushFiles) with the other
// files of its commit.
enum class Flush { Now, Later };

void WriteHalves(int fd, const fs::path& path, std::span<const Byte> bytes);
void StartWriteBack(int fd);
fs::path WriteTemporary(const fs::path& path, std::span<const Byte> bytes, Flush flush = Flush::Now,
                        int* held = nullptr);
bool CanNameUnnamedFiles();
fs::path NameUnnamed(const fs::path& path, int fd, Flush flush);
void RenameOver(const fs::path& from, const fs::path& to);
void WriteThrough(const fs::path& path, std::span<const Byte> bytes, int unnamed = -1);

bool FaultPlanned();

// The files held for this thread (its innermost FileTransaction), if any, and what the
// thread may do with files: anything, read beside others (ReadingThrough) and write
// nothing, or nothing at all (FilesShut). The transaction and its readers set them.
enum class FileAccess { Free, ReadOnly, None };
extern constinit thread_local HeldFiles* heldFiles;
extern constinit thread_local FileAccess fileAccess;

void RefuseWriteWhileReadingThrough(const fs::path& path);
const Bytes* Staged(const fs::path& path);
std::optional<std::size_t> StagedLength(const fs::path& path);
bool HeldStaged(const fs::path& path);
// Whether the files held for this thread hold the file of `key`, a path in its normal form.
bool HeldStagedNormal(const std::string& key);

// ---- file_changes.cpp -------------------------------------------------------------------

bool IsPlainAbsolute(const std::string& text);
fs::path NormalPath(const fs::path& path);

// Calls `f` with the key of `path` among staged files and change stamps: the text of its
// normal form. The league's own paths are in their normal form already and are their own
// key, passed without a copy: every read and write of a file looks its key up.
template <class F>
decltype(auto) WithNormalKey(const fs::path& path, F&& f) {
  if (IsPlainAbsolute(path.native())) return f(path.native());
  return f(fs::absolute(path).lexically_normal().native());
}

void NoteChangeOfKey(const std::string& key);
void NoteChange(const fs::path& path);
void NoteChangeOfEveryFile();

}  // namespace tolvane::files_detail
