#include "core/data/file_mark.hpp"

namespace tolvane {

FileMark FileMark::Of(const fs::path& path) {
  FileMark mark;
  const FileChangeLook now = LookForChange(path);
  mark.stamp_ = now.stamp;
  mark.staged_ = now.staged;
  if (!mark.staged_) mark.disk_ = DiskIdentityOf(path);
  mark.path_ = path.native();
  mark.taken_ = true;
  return mark;
}

bool FileMark::Holds(const fs::path& path) const {
  if (!taken_ || path_ != path.native()) return false;
  const FileChangeLook now = LookForChange(path);
  if (now.stamp != stamp_ || now.staged != staged_) return false;
  return staged_ || (disk_.settled && DiskIdentityOf(path) == disk_);
}

}  // namespace tolvane
