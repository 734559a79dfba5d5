#include "core/data/file_mark.hpp"

namespace tolvane {

namespace {

bool StagedNow(const fs::path& path) {
  FileTransaction* open = FileTransaction::Active();
  return open != nullptr && open->StagedLength(path).has_value();
}

}  // namespace

FileMark FileMark::Of(const fs::path& path) {
  FileMark mark;
  mark.stamp_ = FileChangeStamp(path);
  mark.staged_ = StagedNow(path);
  if (!mark.staged_) mark.disk_ = DiskIdentityOf(path);
  mark.path_ = path.native();
  mark.taken_ = true;
  return mark;
}

bool FileMark::Holds(const fs::path& path) const {
  if (!taken_ || path_ != path.native() || FileChangeStamp(path) != stamp_) return false;
  const bool staged = StagedNow(path);
  if (staged != staged_) return false;
  return staged || (disk_.settled && DiskIdentityOf(path) == disk_);
}

}  // namespace tolvane
