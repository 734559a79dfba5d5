#pragma once
// Whether a folder is there, looked at once for a piece of work.

#include <filesystem>
#include <string>

namespace tolvane {

// Whether a folder is there, asked of the disk once for the steps of one piece of work
// that each make sure of it before touching its files: the loads of a game's two teams,
// or the numbering and the saves at its end. Within such a piece nothing is expected to
// take the folder away; the next piece looks again.
class FolderCheck {
 public:
  // Whether `folder` is a folder, as the first ask (or a look noted) found it.
  bool IsFolder(const std::filesystem::path& folder);
  // Takes what a stat of `folder` just made for another purpose told: a folder or not.
  void Note(const std::filesystem::path& folder, bool isFolder);

 private:
  std::string folder_;  // as the caller spelled it; empty before the first look
  bool looked_ = false;
  bool isFolder_ = false;
};

}  // namespace tolvane
