/*
 * Binds six form names to factories on the given host; no window is built here, only later when
 * the host asks a factory for one.
 */
#include "ui/exchange/exchange_windows.hpp"

#include "ui/exchange/export_coaches_window.hpp"
#include "ui/exchange/export_games_window.hpp"
#include "ui/exchange/import_coaches_window.hpp"
#include "ui/exchange/import_games_window.hpp"
#include "ui/exchange/import_team_window.hpp"
#include "ui/exchange/zip_league_files_window.hpp"

namespace tolvane::ui {

void RegisterExchangeWindows(WindowHost& host, ProgramState& state, MailServices mail) {
  // The factories outlive this call, so they hold the state's address, and the state must live as
  // long as the host can still make windows. `mail` is copied into the one factory that uses it.
  ProgramState* s = &state;
  host.Register("EXPORTGAMESFORM", [s](QWidget* parent) { return new ExportGamesWindow(*s, parent); });
  host.Register("IMPORTGAMESFORM", [s](QWidget* parent) { return new ImportGamesWindow(*s, parent); });
  host.Register("EXPORTCOACHESFORM", [s](QWidget* parent) { return new ExportCoachesWindow(*s, parent); });
  host.Register("IMPORTCOACHESFORM", [s](QWidget* parent) { return new ImportCoachesWindow(*s, parent); });
  host.Register("IMPORTTEAMFORM", [s](QWidget* parent) { return new ImportTeamWindow(*s, parent); });
  host.Register("FBZIPLEAGUEFILES",
                [s, mail](QWidget* parent) { return new ZipLeagueFilesWindow(*s, mail, parent); });
}

}  // namespace tolvane::ui
