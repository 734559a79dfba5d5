/*
 * Refreshes the resumable save of a game in progress and cleans up after a finished exhibition.
 * Each save first copies the file already on disk, which still holds the earlier state, and only
 * then overwrites it. Saving and removal build the same name through HaltedGameFileName, and their
 * failures are recorded rather than thrown.
 */
#include "core/game/autosave.hpp"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "core/data/files.hpp"
#include "core/data/numbers.hpp"
#include "core/data/text.hpp"
#include "core/game/game_common.hpp"

namespace tolvane {

std::string HaltedGameFileName(const Game& state) {
  const SlotState& t = state.teamSlots;
  return SafeFileName(TrimRight(t.SlotTeams[1].Abbreviation) + " @ " + TrimRight(t.SlotTeams[2].Abbreviation) +
                      ".HAL");
}

namespace {

void CopyFile(const fs::path& from, const fs::path& to) {
  const Bytes bytes = ReadWholeFile(from);
  WriteWholeFile(to, bytes);
}

// Holds SavingHaltedGame true for its own lifetime, so an exception cannot leave the switch set.
struct SavingMark {
  explicit SavingMark(GameSwitches& s) : switches(s) { switches.SavingHaltedGame = true; }
  ~SavingMark() { switches.SavingHaltedGame = false; }
  GameSwitches& switches;
};

}  // namespace

void SaveHaltedGame(ProgramState& state) {
  const Situation& s = state.situation;
  if (state.switches.InternetClient || state.switches.NoDisplayMode) return;
  if (BothComputer(s)) return;
  // Without a league folder there is nowhere the game belongs.
  if (state.GameRoutines() == nullptr || state.setup.LeagueFolder.empty()) return;
  SavingMark saving(state.switches);
  try {
    const fs::path file = FileInsideFolder(state.setup.LeagueFolder, HaltedGameFileName(state));
    state.box.GameFileName = file.filename().string();
    if (!FileExists(file)) WriteWholeFile(file, std::string_view());
    const std::size_t length = FileLength(file);
    // A file created just above has length 0, so the first save makes no copies.
    if (length > 100) {
      CopyFile(file, state.LeagueFile("Previous Play.HAL"));
      // Later plays in the last 40 seconds overwrite this copy, leaving the latest one.
      if (s.QuarterClock <= 40) CopyFile(file, state.LeagueFile("Quarter" + NumberText(s.Quarter) + ".HAL"));
    }
    // Must follow the copies, which need the old contents.
    state.GameRoutines()->SaveBoxScore(state, state, file);
  } catch (const std::exception& e) {
    // The play goes on; the next play saves again.
    RecordStepFailure(state, "Autosave", e.what());
  }
}

void RemoveFinishedExhibitionSaves(ProgramState& state) {
  const GameSwitches& w = state.switches;
  if (!w.GameOver || w.GameType != GameKind::Exhibition || state.setup.LeagueFolder.empty()) return;
  std::vector<std::string> names{HaltedGameFileName(state), "Previous Play.HAL"};
  // Covers overtime too: a game ended in period 6 gives names for 1 to 6.
  for (int quarter = 1; quarter <= std::max(4, state.situation.Quarter); ++quarter)
    names.push_back("Quarter" + NumberText(quarter) + ".HAL");
  for (const std::string& name : names) {
    // Caught per file, so one failure does not keep the others.
    try {
      RemoveFile(FileInsideFolder(state.setup.LeagueFolder, name));
    } catch (const std::exception& e) {
      RecordStepFailure(state, "Removing " + name, e.what());
    }
  }
}

}  // namespace tolvane
