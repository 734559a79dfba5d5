/*
 * Reads the league folder afresh on every call and keeps no list between calls. Picking a game and
 * deleting one both look the name up in that fresh list first, so a name whose file has gone since
 * the window showed it is turned down before any state or disk change. Both ways of deleting ask
 * first and remove nothing unless the answer is Yes.
 */
#include "core/gamescreen/resume_choices.hpp"

#include <algorithm>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text.hpp"

namespace tolvane {

namespace {

bool IsHaltedGameName(const std::string& name) { return UpperCase(name).find(".HAL") != std::string::npos; }

bool Listed(const fs::path& leagueFolder, const std::string& name) {
  const std::vector<std::string> names = ListHaltedGames(leagueFolder);
  return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::vector<std::string> ListHaltedGames(const std::filesystem::path& leagueFolder) {
  std::vector<std::string> names;
  std::error_code ec;
  // The error_code forms keep a missing folder from throwing: the loop does not start and the list
  // comes back empty.
  for (fs::directory_iterator it(leagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (IsHaltedGameName(name) && it->is_regular_file(ec)) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool PickHaltedGame(Game& state, const fs::path& leagueFolder, const std::string& name) {
  if (!Listed(leagueFolder, name)) return false;
  state.box.GameFileName = name;
  return true;
}

bool DeleteHaltedGame(League& state, const std::string& name) {
  if (name.empty() || !Listed(state.setup.LeagueFolder, name)) return false;
  const std::string question = "Delete " + name;
  if (!state.messages->AskYesNo(question, question, false)) return false;
  RemoveFile(FileInsideFolder(state.setup.LeagueFolder, name));
  return true;
}

int ClearHaltedGames(League& state) {
  if (!state.messages->AskYesNo("Clear All Saved Games?", "Clear All Saved Games?", false)) return 0;
  int deleted = 0;
  // The list is complete before the first removal, so deleting cannot disturb the folder walk.
  for (const std::string& name : ListHaltedGames(state.setup.LeagueFolder)) {
    RemoveFile(FileInsideFolder(state.setup.LeagueFolder, name));
    ++deleted;
  }
  return deleted;
}

}  // namespace tolvane
