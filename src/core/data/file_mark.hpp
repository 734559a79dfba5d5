#pragma once
// Whether a file a reader kept what it read of may have changed since.

#include <cstdint>
#include <string>

#include "core/data/files.hpp"

namespace tolvane {

// What tells a reader that kept what it read of a file whether a read now would give the
// same: the file's change stamp, whether the open transaction held it, and, for a file on
// the disk, its identity there. Taken before the contents are read, so that a change made
// while they are read shows at the next look. Staged contents change only with the stamp,
// so a file the transaction holds needs no look at the disk; a file on the disk may also
// be changed by another program, which its identity tells once it was settled.
class FileMark {
 public:
  FileMark() = default;  // holds for no file
  static FileMark Of(const fs::path& path);
  // Whether a read of `path`, spelled as when the mark was taken, gives what it gave then.
  bool Holds(const fs::path& path) const;
  // The same, with the file's identity on the disk as a look just made found it.
  bool Holds(const fs::path& path, const DiskIdentity& now) const;
  // Whether the file was there when the mark was taken: staged, or on the disk.
  bool Present() const { return taken_ && (change_.first().staged || disk_.exists); }

 private:
  bool taken_ = false;
  std::string path_;
  FileChangeWatch change_;
  DiskIdentity disk_;
};

}  // namespace tolvane
