#pragma once
// One program at a time writes to a league: whoever writes holds the league folder's lock
// for as long as it runs. The lock is the operating system's, on the file LEAGUE.LCK, so
// it goes with its holder however that ends (a crash, a kill, a power cut); the file also
// names the holder, for the message the second program shows.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/files.hpp"

namespace tolvane {

inline constexpr std::string_view kLockFileName = "LEAGUE.LCK";

class LeagueLock {
 public:
  // Takes over `fd`, an open file of `folder` that this process has locked, and
  // `folderFd`, the folder itself, locked too: a lock file deleted under a running holder
  // must not let a second program in.
  LeagueLock(std::filesystem::path folder, int fd, int folderFd)
      : folder_(std::move(folder)), fd_(fd), folderFd_(folderFd) {}
  ~LeagueLock();
  LeagueLock(const LeagueLock&) = delete;
  LeagueLock& operator=(const LeagueLock&) = delete;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
  int fd_;
  int folderFd_;
};

struct LeagueLockResult {
  std::unique_ptr<LeagueLock> lock;  // null when the league could not be locked
  std::string message;                // why not, naming the folder and the holder
  // The lock file could not be opened for writing because this user may not write there
  // (permissions, a read-only file system): the league can only be viewed.
  bool notWritable = false;
};

// Takes the lock of `folder` for the program `programName` (shown to a second program),
// or tells why it cannot: "This league is in use by tolvane-cli (process 4242)", or the
// folder cannot be written, with its lock file and the reason.
LeagueLockResult TryLockLeague(const std::filesystem::path& folder, std::string_view programName);

// The start of every session that writes to a league: its lock taken, then a save that an
// interrupted run left half done finished or dropped, and leftover temporary files removed.
// On failure `lock` is null and `message` says why, naming the folder.
struct OpenedLeague {
  std::unique_ptr<LeagueLock> lock;
  std::string message;
  bool notWritable = false;  // as LeagueLockResult::notWritable
  RecoveryReport recovery;
  std::vector<std::string> removedTemporaries;  // by name
};

// RecoverFolder, naming the temporary files it removes in `removedNames`.
RecoveryReport RecoverFolder(const std::filesystem::path& folder, std::vector<std::string>* removedNames);
// The temporary files a recovery removed, told to the user (the first few by name) with
// what that means; empty when it removed none.
std::string RemovedTemporariesNotice(const std::filesystem::path& folder, const std::vector<std::string>& removedNames);
OpenedLeague OpenLeagueForWriting(const std::filesystem::path& folder, std::string_view programName);

// A program's hold on the leagues it writes to. A program that writes installs one in its
// state; a league about to become current is held first, so that a second program is
// refused before anything of that league is loaded or written.
class LeagueHold {
 public:
  virtual ~LeagueHold() = default;
  // True when `folder` is this program's to write (held already, or locked and put right
  // now); otherwise false with `why` naming the folder and its holder.
  virtual bool Hold(const std::filesystem::path& folder, std::string& why) = 0;
  // Lets go of every league but `folder`.
  virtual void KeepOnly(const std::filesystem::path& folder) = 0;
  // Whether the last Hold that failed failed because the league cannot be written by this
  // user at all, rather than because another program has it or its files are damaged.
  virtual bool LastRefusalNotWritable() const { return false; }
};

// The hold of a program on the leagues it opens, each locked with OpenLeagueForWriting.
class ProgramLeagueHold : public LeagueHold {
 public:
  explicit ProgramLeagueHold(std::string programName) : programName_(std::move(programName)) {}
  bool Hold(const std::filesystem::path& folder, std::string& why) override;
  void KeepOnly(const std::filesystem::path& folder) override;
  bool LastRefusalNotWritable() const override { return lastRefusalNotWritable_; }
  bool Holds(const std::filesystem::path& folder) const;
  // The folders whose interrupted save was finished when they were held.
  const std::vector<std::filesystem::path>& FinishedSaves() const { return finishedSaves_; }
  // The temporary files the recoveries of the leagues held removed, to tell the user.
  const std::vector<std::string>& RemovedTemporaries() const { return notices_; }

 private:
  std::string programName_;
  std::vector<std::unique_ptr<LeagueLock>> locks_;
  std::vector<std::filesystem::path> finishedSaves_;
  std::vector<std::string> notices_;
  bool lastRefusalNotWritable_ = false;
};

}  // namespace tolvane
