/*
 * Registers a factory with the window host for each archive window under its form name. The
 * factories hold the program state by reference and the host and player list by pointer, so all
 * three must outlive them.
 */
#include "ui/archive/archive_windows.hpp"

#include "ui/archive/add_encyclopedia_window.hpp"
#include "ui/archive/encyclopedia_window.hpp"
#include "ui/archive/player_cards_window.hpp"
#include "ui/archive/player_database_window.hpp"
#include "ui/archive/website_window.hpp"

namespace tolvane::ui {

void RegisterArchiveWindows(WindowHost& host, ProgramState& state, PlayerDatabase& database) {
  WindowHost* windows = &host;
  PlayerDatabase* list = &database;
  // The encyclopedia and the player database share one list, so a search in the encyclopedia
  // replaces what the other window works on.
  host.Register("FBENCYCLOPEDIA", [&state, windows, list](QWidget* parent) {
    return new EncyclopediaWindow(state, windows, *list, parent);
  });
  host.Register("FBDATABASE", [&state, windows, list](QWidget* parent) {
    return new PlayerDatabaseWindow(state, windows, *list, parent);
  });
  host.Register("FBPrintPlayerCards", [&state](QWidget* parent) { return new PlayerCardsWindow(state, parent); });
  host.Register("ADDENCYCLOPEDIA", [&state](QWidget* parent) { return new AddEncyclopediaWindow(state, parent); });
  host.Register("FBCREATEWEBSITE", [&state](QWidget* parent) { return new WebsiteWindow(state, parent); });
}

}  // namespace tolvane::ui
