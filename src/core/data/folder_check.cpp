/*
 * Keeps only the last folder's answer; another spelling asks the disk again.
 */
#include "core/data/folder_check.hpp"

#include <system_error>

namespace tolvane {

bool FolderCheck::IsFolder(const std::filesystem::path& folder) {
  if (looked_ && folder_ == folder.native()) return isFolder_;
  // With `ec`, a failed look gives false instead of throwing.
  std::error_code ec;
  Note(folder, std::filesystem::is_directory(folder, ec));
  return isFolder_;
}

void FolderCheck::Note(const std::filesystem::path& folder, bool isFolder) {
  folder_ = folder.native();
  looked_ = true;
  isFolder_ = isFolder;
}

}  // namespace tolvane
