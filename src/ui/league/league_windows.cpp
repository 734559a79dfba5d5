#include "ui/league/league_windows.hpp"

#include <memory>

#include "platform/zip_archive.hpp"
#include "ui/league/backup_window.hpp"
#include "ui/league/blank_league_window.hpp"
#include "ui/league/copy_league_window.hpp"
#include "ui/league/install_season_window.hpp"
#include "ui/league/league_folder_window.hpp"
#include "ui/league/league_model_window.hpp"
#include "ui/league/league_tools_window.hpp"
#include "ui/league/notebook_window.hpp"
#include "ui/league/record_book_window.hpp"
#include "ui/league/rules_window.hpp"

namespace tolvane::ui {

void RegisterLeagueWindows(WindowHost& host, ProgramState& state) {
  host.Register("SETUPFORM", [&state](QWidget* parent) { return new LeagueFolderWindow(state, parent); });
  host.Register("BLANKLEAGUE", [&state](QWidget* parent) { return new BlankLeagueWindow(state, parent); });
  host.Register("INSTALLSEASONForm", [&state](QWidget* parent) {
    return new InstallSeasonWindow(state, std::make_unique<LibzipService>(), parent);
  });
  host.Register("FBCOPYDATABASE", [&state](QWidget* parent) { return new CopyLeagueWindow(state, parent); });
  host.Register("BACKUPLEAGUEFORM", [&state](QWidget* parent) { return new BackupWindow(state, parent); });
  host.Register("FBEDITRECORDS", [&state](QWidget* parent) { return new RecordBookWindow(state, parent); });
  host.Register("FBLEAGUENOTEBOOK", [&state](QWidget* parent) { return new NotebookWindow(state, parent); });
  host.Register("RULESMENU", [&state](QWidget* parent) { return new RulesWindow(state, parent); });
  host.Register("FBLEAGUETOOLS", [&state](QWidget* parent) { return new LeagueToolsWindow(state, parent); });
  host.Register("FBMODEL", [&state](QWidget* parent) { return new LeagueModelWindow(state, parent); });
}

}  // namespace tolvane::ui
