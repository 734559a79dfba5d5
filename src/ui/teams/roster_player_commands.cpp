// The roster screen's "&Player" and "R&oster" commands that change who is on the team and
// its season figures, the "&Edit Roster" pages and the photos, with the windows they open:
// the player editor (MODIFYPLAYER), the slot picker in trade mode (ONETEAM), the roster
// grid editor (FBEDITGRID) and the photo window (FBPHOTOS).
#include <exception>

#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/teams/player_moves.hpp"
#include "ui/archive/player_cards_window.hpp"
#include "ui/career/draft_board_window.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/teams/player_editor_window.hpp"
#include "ui/teams/player_photos_window.hpp"
#include "ui/teams/roster_grid_editor_window.hpp"
#include "ui/teams/roster_window.hpp"
#include "ui/teams/slot_picker_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kNotInGame = "This option is not available during a game";
constexpr const char* kInvalidChoice = "Invalid Choice!";

// Ties a menu action's name to the grid page it opens. Connecting and enabling both walk this
// table, so a page added here gets both.
struct EditPage {
  const char* control;
  GridPage page;
};
constexpr EditPage kEditPages[] = {{"EDITGENERAL", GridPage::General}, {"EDITRATINGS", GridPage::Ratings},
                                   {"EDITOFFENSE", GridPage::Offense}, {"EDITPASSING", GridPage::Passing},
                                   {"EDITDEFENSE", GridPage::Defense}, {"EDITRETURNS", GridPage::Returns},
                                   {"EDITKICKING", GridPage::Kicking}};

}  // namespace

// Binds each menu action, looked up by its name, to its handler. A new command needs a line here
// and, if it changes the team, one in EnablePlayerCommands.
void RosterWindow::ConnectPlayerCommands() {
  const std::pair<const char*, void (RosterWindow::*)()> commands[] = {
      {"CREATEPLAYER", &RosterWindow::CreatePlayer_Click},
      {"MODIFYPLAYERMENU", &RosterWindow::ModifyPlayer_Click},
      {"RELEASEPLAYER", &RosterWindow::ReleasePlayer_Click},
      {"ERASEPLAYER", &RosterWindow::ErasePlayer_Click},
      {"TRADEPLAYER", &RosterWindow::TradePlayer_Click},
      {"RELEASEALLPLAYERS", &RosterWindow::ReleaseAllPlayers_Click},
      {"RESETALLSTATS", &RosterWindow::ResetStats_Click},
      {"WEEKOFF", &RosterWindow::WeekOff_Click},
      {"RESETSALARIES", &RosterWindow::ResetSalaries_Click},
      {"PLAYERPHOTOS", &RosterWindow::PlayerPhotos_Click},
      {"PRINTCARDS", &RosterWindow::PrintCards_Click},
      {"DRAFTPLAYER", &RosterWindow::DraftPlayer_Click}};
  for (const auto& [control, run] : commands) connect(Action(control), &QAction::triggered, this, run);
  // Each handler carries its own copy of the page, as it runs long after this loop has ended.
  for (const EditPage& e : kEditPages)
    connect(Action(e.control), &QAction::triggered, this, [this, page = e.page] { EditRoster_Click(page); });
}

void RosterWindow::EnablePlayerCommands(bool game) {
  // A league open for viewing only takes no change: these commands write or change the team.
  const bool viewing = ViewingOnly(state_);
  const bool off = game || viewing;
  // All five depend on the player editor being registered, also the ones that do not open it, such
  // as releasing and trading.
  for (const char* control : {"CREATEPLAYER", "RELEASEPLAYER", "TRADEPLAYER", "MODIFYPLAYERMENU", "ERASEPLAYER"})
    Action(control)->setEnabled(!off && windows_.Has("MODIFYPLAYER"));
  for (const EditPage& e : kEditPages) Action(e.control)->setEnabled(!off && windows_.Has("FBEDITGRID"));
  // These stay enabled over a game; releasing all, resetting the statistics and the week off then
  // answer with a message from their own handlers.
  for (const char* control : {"RELEASEALLPLAYERS", "RESETALLSTATS", "WEEKOFF", "RESETSALARIES"})
    Action(control)->setEnabled(!viewing);
  Action("PLAYERPHOTOS")->setEnabled(!viewing && windows_.Has("FBPHOTOS"));
  // Printing cards changes nothing.
  Action("PRINTCARDS")->setEnabled(windows_.Has("FBPrintPlayerCards"));
}

// The trimmed short name from the slot, for questions and titles. It reads the record as it is
// now, so callers fetch it before they remove the player.
QString RosterWindow::PlayerName(int player) const {
  return FromFileText(Trim(state_.teamSlots.Players(slot_, player).ShortName));
}

// ---- one player ----------------------------------------------------------------------------

void RosterWindow::CreatePlayer_Click() {
  SlotState& ts = state_.teamSlots;
  // Counted before the editor is loaded, so a full team never gets as far as preparing a new
  // player.
  if (TeamPlayerCount(ts, slot_, TeamOfSlot()) >= kMaxPlayers) {
    messages_.Inform("This team is full!", "75 players!");
    return;
  }
  // The window is loaded first so that it can be given its slot before OpenModal shows it. A
  // window of another class casts to null, and the command then does nothing.
  auto* editor = qobject_cast<PlayerEditorWindow*>(windows_.Load("MODIFYPLAYER"));
  if (editor == nullptr) return;
  editor->PrepareCreate(slot_);
  OpenModal("MODIFYPLAYER");
}

void RosterWindow::ModifyPlayer_Click() {
  if (selectedPlayer_ <= 0) {
    messages_.Inform("You must first select a player to modify", "Modify Player");
    return;
  }
  auto* editor = qobject_cast<PlayerEditorWindow*>(windows_.Load("MODIFYPLAYER"));
  if (editor == nullptr) return;
  // Kept aside because OpenModal ends with Form_Activate. The same player is then chosen again by
  // number, as his row may have changed with his data.
  const int player = selectedPlayer_;
  editor->PrepareModify(slot_, player);
  OpenModal("MODIFYPLAYER");
  Grid_Click(model_->RowOf(player));
}

void RosterWindow::TradePlayer_Click() {
  if (selectedPlayer_ <= 0) {
    messages_.Inform("You must select a player to trade", "Trade a player");
    ShowRosterCountAndPayroll();
    return;
  }
  // Created once and reused, with this window as its owner. The connection belongs in the same
  // block; made on every trade, it would refresh the screen once more for each earlier one.
  if (tradePicker_ == nullptr) {
    tradePicker_ = new SlotPickerWindow(state_, messages_, this);
    connect(tradePicker_, &QDialog::finished, this, [this] { Form_Activate(); });
  }
  // The number and the name are copied into the task, so the trade concerns the player chosen now
  // even if the selection changes while the picker is open.
  const int player = selectedPlayer_;
  const QString name = PlayerName(player);
  SlotPickerTask task;
  task.caption = "Choose a new team for " + name;
  task.commandCaption = "&Trade Player";
  // Runs for the team picked and returns true only when the trade was made; a refusal, a "no" and
  // a failed write all return false.
  task.act = [this, player, name](int target) {
    // Reasons that rule the team out are told before the user is asked to confirm.
    const TradeResult refusal = TradeRefusal(state_, state_, slot_, target);
    if (!refusal.message.empty()) {
      messages_.Inform(FromFileText(refusal.message), FromFileText(refusal.title));
      return false;
    }
    const QString question =
        "Trade " + name + " to " + FromFileText(Trim(state_.league.TeamCities[target])) + "?";
    if (!messages_.Ask(question, question)) return false;
    try {
      const TradeResult result = TradePlayer(state_, state_, slot_, player, target);
      // The trade itself can still decline after the confirmation, and may do so without a text; a
      // message is shown only when there is one.
      if (!result.traded && !result.message.empty())
        messages_.Inform(FromFileText(result.message), FromFileText(result.title));
      return result.traded;
    } catch (const std::exception& e) {
      messages_.Inform(FromFileText(std::string("The trade could not be written: ") + e.what()), "Trade Player",
                       MessageIcon::Critical);
      return false;
    }
  };
  tradePicker_->Pick(std::move(task));
  ShowRosterCountAndPayroll();
}

void RosterWindow::ReleasePlayer_Click() {
  if (selectedPlayer_ <= 0) {
    messages_.Inform("You must highlight a player to release.", "Erase Player");
    ShowRosterCountAndPayroll();
    return;
  }
  // Read before the release, since the error message below still needs the name afterwards.
  const QString name = PlayerName(selectedPlayer_);
  if (!messages_.Ask("Are you sure you want to release " + name, "Release " + name, MessageIcon::Critical)) {
    ShowRosterCountAndPayroll();
    return;
  }
  try {
    // The selection is dropped only for a release that succeeded. When it returns false or throws,
    // the player stays selected.
    if (ReleasePlayer(state_, state_, slot_, selectedPlayer_)) selectedPlayer_ = 0;
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The free agents could not be written: ") + e.what()), "Release " + name,
                     MessageIcon::Critical);
  }
  // Reached after a failure as well, so the screen shows what the slot really holds.
  Form_Activate();
}

void RosterWindow::ErasePlayer_Click() {
  if (selectedPlayer_ <= 0) {
    messages_.Inform("You must highlight a player to erase.", "Erase Player");
  } else {
    const QString name = PlayerName(selectedPlayer_);
    if (messages_.Ask("Are you sure you want to erase " + name, "Release " + name, MessageIcon::Critical)) {
      // Works on the team slots alone. The selection is cleared at once, because its number no
      // longer stands for the player who was chosen.
      ErasePlayer(state_.teamSlots, slot_, selectedPlayer_);
      selectedPlayer_ = 0;
      Form_Activate();
    }
  }
  ShowRosterCountAndPayroll();
}

// ---- the whole roster ----------------------------------------------------------------------

void RosterWindow::ReleaseAllPlayers_Click() {
  if (InGameContext()) return messages_.Inform(kNotInGame, kInvalidChoice);
  const QString title = "Release All Players?";
  if (!messages_.Ask("Release ALL players to become free agents?", title, MessageIcon::Critical)) return;
  // Asked twice because the command empties the whole roster; a "no" to either question leaves
  // everything as it was.
  if (!messages_.Ask("Please confirm releasing all players!", title, MessageIcon::Critical)) return;
  try {
    ReleaseAllPlayers(state_, state_, slot_);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The players could not be released: ") + e.what()), title,
                     MessageIcon::Critical);
  }
  // Cleared after a failure too, as the roster may no longer be the one the selection was made in.
  selectedPlayer_ = 0;
  Form_Activate();
}

void RosterWindow::DraftPlayer_Click() {
  // The draft starts only from slot 1 and outside a game; both cases give the same message.
  if (InGameContext() || slot_ != 1) return messages_.Inform(kNotInGame, kInvalidChoice);
  auto* board = qobject_cast<DraftBoardWindow*>(windows_.Load("FBdraft"));
  if (board == nullptr) return;
  // Remembered before the draft opens, so that the same team is read back into the slot
  // afterwards.
  const int team = TeamOfSlot();
  try {
    board->PrepareFromRoster(team);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The draft could not be opened: ") + e.what()), "Draft Player",
                     MessageIcon::Critical);
    return;
  }
  // Opened directly and not through OpenModal, which would refresh the screen at once, before the
  // slot has been read again.
  windows_.Open("FBdraft", Modality::Modal, Lifetime::Kept, this);
  // The team as the draft left it on its files.
  try {
    LoadTeam(state_, state_, slot_, team);
    // Not reached when the load throws; the slot then keeps the team number it had.
    state_.teamSlots.SlotTeamNumbers[slot_] = team;
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(e.what()), "Draft Player", MessageIcon::Critical);
  }
  selectedPlayer_ = 0;
  Form_Activate();
}

void RosterWindow::WeekOff_Click() {
  // Over a game the command only explains itself, and the slot the game is using stays unchanged.
  if (InGameContext()) return messages_.Inform(kNotInGame, kInvalidChoice);
  if (!messages_.Ask("Rest all players for one week?", "Rest all players one week?")) return;
  RestOneWeek(state_.teamSlots, slot_);
  Refresh();
}

void RosterWindow::ResetSalaries_Click() {
  // Salaries are reset only while the salary cap rule is on; this is tested before the question,
  // so nobody confirms in vain.
  if (!state_.rules.UseSalaryCap) return messages_.Inform("Salary cap not in use!", "Salary cap not in use");
  if (!messages_.Ask("Reset all salaries?", "Reset ALL player salaries?", MessageIcon::Critical)) return;
  ResetSalaries(state_, slot_);
  Refresh();
}

void RosterWindow::ResetStats_Click() {
  if (InGameContext()) return messages_.Inform(kNotInGame, kInvalidChoice);
  const QString question = "Reset all team and player stats?";
  if (!messages_.Ask(question, question)) return;
  try {
    ResetTeamStatistics(state_, state_, slot_);
  } catch (const std::exception& e) {
    messages_.Inform(FromFileText(std::string("The statistics could not be reset: ") + e.what()), question,
                     MessageIcon::Critical);
  }
  // Runs after a failed reset too, so the figures shown are those now in the slot.
  Form_Activate();
}

void RosterWindow::PlayerPhotos_Click() {
  auto* photos = qobject_cast<PlayerPhotosWindow*>(windows_.Load("FBPHOTOS"));
  if (photos == nullptr) return;
  // The slot is set on every opening, since the window may have been used for the other team
  // before.
  photos->SetSlot(slot_);
  OpenModal("FBPHOTOS");
}

void RosterWindow::PrintCards_Click() {
  auto* cards = qobject_cast<PlayerCardsWindow*>(windows_.Load("FBPrintPlayerCards"));
  if (cards == nullptr) return;
  // The players of the grid as it lists them.
  cards->SetRoster(slot_, model_->Players());
  OpenModal("FBPrintPlayerCards");
}

void RosterWindow::EditRoster_Click(GridPage page) {
  // The menu entries are already disabled over a game, so this guard returns without a message.
  if (InGameContext()) return;
  auto* editor = qobject_cast<RosterGridEditorWindow*>(windows_.Load("FBEDITGRID"));
  if (editor == nullptr) return;
  // The players go over in the order of the grid, so the editor's rows match the screen. Edit
  // fills the window before it is shown, and the refresh after OpenModal picks up pages stored on
  // a change of tab even if the user then cancels.
  editor->Edit(slot_, model_->Players(), rosterTabs_->tabText(rosterTabs_->currentIndex()), page);
  OpenModal("FBEDITGRID");
}

// Registers how each window is made, not the window itself. The factories keep references to state
// and messages, so both must live as long as the host can still create windows.
void RegisterPlayerMaintenanceWindows(WindowHost& host, ProgramState& state, MessageService& messages) {
  host.Register("MODIFYPLAYER",
                [&state, &messages](QWidget* parent) { return new PlayerEditorWindow(state, messages, parent); });
  host.Register("FBEDITGRID", [&state](QWidget* parent) { return new RosterGridEditorWindow(state, parent); });
  host.Register("FBPHOTOS",
                [&state, &messages](QWidget* parent) { return new PlayerPhotosWindow(state, messages, parent); });
}

}  // namespace tolvane::ui
