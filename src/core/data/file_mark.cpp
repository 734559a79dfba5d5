/*
 * Pairs a file's change stamp with its identity on the disk, taken only when the file was not
 * staged; both forms of Holds test the two in the same order.
 */
#include "core/data/file_mark.hpp"

namespace tolvane {

FileMark FileMark::Of(const fs::path& path) {
  FileMark mark;
  mark.change_ = FileChangeWatch(path);
  if (!mark.change_.first().staged) mark.disk_ = DiskIdentityOf(path);
  mark.path_ = path.native();
  mark.taken_ = true;
  return mark;
}

bool FileMark::Holds(const fs::path& path) const {
  if (!taken_ || path_ != path.native() || !change_.Unchanged(path)) return false;
  // An identity not settled when the mark was taken fails here even if equal, before the disk is
  // looked at.
  return change_.first().staged || (disk_.settled && DiskIdentityOf(path) == disk_);
}

bool FileMark::Holds(const fs::path& path, const DiskIdentity& now) const {
  if (!taken_ || path_ != path.native() || !change_.Unchanged(path)) return false;
  return change_.first().staged || (disk_.settled && now == disk_);
}

}  // namespace tolvane
