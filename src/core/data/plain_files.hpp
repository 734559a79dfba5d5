#pragma once
// Refusals of what lies under a name the program writes (or reads from elsewhere) when it is
// not what the name should be: a link (to whatever it points at), a pipe, a device, a folder
// where a file goes or a file where a folder goes. The lock file is asked so before it is
// written; so are the website's folder and pages, saved reports, the encyclopedia and the
// draft's record of picks, so nothing goes through a link and no pipe holds a write waiting.

#include <filesystem>
#include <string_view>

namespace tolvane {

// Throws FileError naming `path` and what it is ("... is a link, not a plain file; " and
// `refusal`, which says what is not done) when it is there but no plain file of its own.
void RequirePlainFile(const std::filesystem::path& path, std::string_view refusal);
// The same for a folder the program writes into: a link (to a folder too), a file or a pipe
// under its name is refused.
void RequirePlainFolder(const std::filesystem::path& path, std::string_view refusal);

}  // namespace tolvane
