/*
 * Small checks and actions behind main-menu commands: whether there are games to export, the zip
 * marker file, and the state of the network game. Connection is read from the two switches that
 * disconnecting clears.
 */
#include "core/season/main_menu_commands.hpp"

#include <fstream>

#include "core/data/files.hpp"
#include "core/data/game_score_record.hpp"

namespace tolvane {

bool LeagueHasGamesToExport(const fs::path& leagueFolder) {
  return FileLength(FindFile(leagueFolder, "SCORES")) >= kScoresRecordLength;
}

bool EnsureZipMarker(const fs::path& programFolder) {
  // Appending makes the file when missing and leaves an existing one as it is.
  std::ofstream out(FindFile(programFolder, "GAMEPSECS"), std::ios::binary | std::ios::app);
  // False when the stream could not be opened.
  return static_cast<bool>(out);
}

bool ConnectedToOpponent(const GameSwitches& sw) { return sw.InternetHost || sw.InternetClient; }

void DisconnectFromOpponent(GameSwitches& sw, GameFlow& flow) {
  flow.MyTurnToCall = true;
  sw.InternetHost = false;
  sw.InternetClient = false;
  // The slots are cleared together with the host and client switches so that no network side stays
  // assigned.
  sw.HostSlot = 0;
  sw.ClientSlot = 0;
}

std::string OwnAddressText(const std::string& address) {
  std::string text = "Your current IP address is ";
  text += address;
  return text;
}

}  // namespace tolvane
