#pragma once
// Coach files: a team's computer-coach program with its usage settings (usage levels,
// active status, formation places, kicking jobs and depth ranks), sent from one copy of a
// league to another as "<team name>.COA" and applied there by roster position. A coach
// file never carries the team's password, and an import never replaces the receiving
// team's password or its password mark.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/record.hpp"
#include "core/data/state.hpp"

namespace tolvane {

namespace fs = std::filesystem;

inline constexpr std::size_t kCoachFileRecordLength = 2500;
inline constexpr std::size_t kUsageBlockBytes = 1685;
inline constexpr std::size_t kCoachFileBytes = kCoachFileRecordLength + kUsageBlockBytes;
inline constexpr std::string_view kCoachFileExtension = ".COA";

// The 1685-byte usage block of the team in slot `slot` (loaded, line-ups built).
Bytes UsageBlockOf(const Game& state, int slot);
// Applies a usage block by roster position to the team in slot `slot`: ranks, usage
// levels, status, formation places and kicking jobs of players 1..PlayerCounts.
void ApplyUsageBlock(Game& state, int slot, std::span<const Byte> block);

// "<team name>.COA", made a safe file name.
std::string CoachFileName(const League& state, int team);

struct CoachExportOutcome {
  std::vector<fs::path> written;
  std::string failure;  // empty when every team was exported
  bool ok() const { return failure.empty(); }
};

// Writes one coach file per team of `teams` (ascending) into `folder`. A name used by an
// earlier team of the same export, or by a file already in the folder, gets " (2)",
// " (3)" ... before its extension. Stops at the first failure. The teams are loaded into a
// game of the export's own; the program's slots are not touched.
CoachExportOutcome ExportCoaches(League& state, const std::vector<int>& teams, const fs::path& folder);

// The coach files of `folder` (names ending ".COA" in any case), sorted by name.
std::vector<std::string> CoachFilesIn(const fs::path& folder);

struct CoachImportResult {
  std::string fileName;
  int team = 0;
  bool imported = false;
  std::string failure;  // why the file was refused or not saved; the file stays
};

// What the import asks before it applies a file, as the coach editors ask: the desktop
// program's dialogs, or SilentCoachImportQuestions.
class CoachImportQuestions {
 public:
  virtual ~CoachImportQuestions() = default;
  // The file `fileName` is named for another team than team `team` (`teamName`), whose
  // number it carries: whether to apply it to that team all the same.
  virtual bool ApplyToOtherTeam(const std::string& fileName, int team, const std::string& teamName) = 0;
  // Team `team` is protected by a password: asks for it and tells whether what was typed is
  // it (`matches` checks a typed text). False when the user gives none.
  virtual bool PasswordGiven(int team, const std::string& teamName,
                             const std::function<bool(std::string_view typed)>& matches) = 0;
};

// Answers without a user: a file named for another team is applied only when
// `applyToOtherTeam` says so, and `password` is typed for every protected team (none when
// empty). Each question is kept in `asked`.
class SilentCoachImportQuestions : public CoachImportQuestions {
 public:
  bool applyToOtherTeam = false;
  std::string password;
  std::vector<std::string> asked;

  bool ApplyToOtherTeam(const std::string& fileName, int team, const std::string&) override {
    asked.push_back(fileName + " for team " + std::to_string(team));
    return applyToOtherTeam;
  }
  bool PasswordGiven(int team, const std::string&, const std::function<bool(std::string_view)>& matches) override {
    asked.push_back("password of team " + std::to_string(team));
    return !password.empty() && matches(password);
  }
};

// Whether the name of coach file `fileName` is that of team `team`'s file as the export
// names it ("<team name>.COA", or with " (2)" ... of a second team of the name), letter
// case aside.
bool CoachFileNamesTeam(const League& state, const std::string& fileName, int team);

// Imports every coach file `names` of `folder` in order into the team whose number it
// carries; each file is removed once its team is saved. A file too short, or naming no
// team of this league, is refused and kept; so is one named for another team than its
// number unless `questions` says to apply it, and one for a protected team unless its
// password is given. The others still go in. The teams are loaded and saved through a game
// of the import's own; the program's slots are not touched.
std::vector<CoachImportResult> ImportCoaches(League& state, const fs::path& folder,
                                             const std::vector<std::string>& names, CoachImportQuestions& questions);

}  // namespace tolvane
