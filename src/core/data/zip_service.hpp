#pragma once
// Zip archives of league files, as the league-folder tools see them. The engine knows only
// this interface; the platform's libzip adapter implements it. Members are plain league
// files: an archive member is only ever written as <folder>/<bare name>, and a stored
// name with a folder part or ".." is never extracted.

#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

namespace fs = std::filesystem;

struct ZipError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A member larger than a league file of its name can be (LargestLeagueFile): not unpacked.
struct ZipMemberTooLarge : ZipError {
  using ZipError::ZipError;
};

enum class ZipExtract {
  Extracted,  // written into the folder
  Missing,    // no member of that name
  Refused,    // only a member with a folder part or ".." carries that name
};

class ZipService {
 public:
  virtual ~ZipService() = default;
  // Writes `archive` anew, holding each file under its bare name. Throws ZipError.
  virtual void CreateArchive(const fs::path& archive, std::span<const fs::path> files) = 0;
  // The stored member names, in archive order. Throws ZipError.
  virtual std::vector<std::string> ListMembers(const fs::path& archive) = 0;
  // Extracts the member whose stored name is `name` without regard to case into `folder`,
  // replacing a file there of the same name in any case. Throws ZipError when the archive
  // cannot be read or the file cannot be written, ZipMemberTooLarge when the member is
  // larger than a league file of its name can be.
  virtual ZipExtract ExtractMember(const fs::path& archive, std::string_view name, const fs::path& folder) = 0;
};

// A stored member name that is a plain file name: not empty, no folder part (either
// slash), not "." or "..", no drive colon.
inline bool IsBareMemberName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("/\\:") == std::string_view::npos;
}

}  // namespace tolvane
