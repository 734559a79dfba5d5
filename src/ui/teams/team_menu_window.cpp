/*
 * Shows the league's team numbers in nine lists, keeps one chosen number in team_ and runs the
 * menu's commands on it. A press, a key or a tab change ends in TeamList_Click or SetPage, which
 * set team_; each command but "Exit" first passes through Refused and then loads, edits, erases or
 * moves the team through the core functions. RemakeTeamList redraws the names from the shared
 * program state. While code itself changes lists and tabs, rebuilding_ keeps their signals from
 * counting as a user's choice. The editor and the slot picker report back by their finished
 * signals, so those commands end in EditorClosed and PickerClosed.
 */
#include "ui/teams/team_menu_window.hpp"

#include <QAbstractListModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/data/startup.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/exchange/import_team_window.hpp"
#include "ui/league/controls.hpp"
#include "ui/league/league_paths.hpp"
#include "ui/teams/player_card_window.hpp"
#include "ui/teams/roster_window.hpp"

namespace tolvane::ui {

// One list of the menu: the directory names of a run of team numbers, a free number as an
// empty row.
class TeamSlotModel : public QAbstractListModel {
 public:
  TeamSlotModel(const League& league, QObject* parent) : QAbstractListModel(parent), league_(league) {}

  // The reset makes the view read all rows anew, but it also drops the view's selection and
  // current row without a signal. RemakeTeamList therefore sets the chosen row again after each
  // call.
  void ShowTeams(int first, int count) {
    beginResetModel();
    first_ = first;
    count_ = count;
    endResetModel();
  }
  // Gives 0, the value for "no team", for a row outside the run. With first_ 13 and count_ 12, row
  // 0 is team 13, row 11 is team 24 and row 12 gives 0.
  int TeamOfRow(int row) const { return row >= 0 && row < count_ ? first_ + row : 0; }
  // The inverse of TeamOfRow: with the run 13 to 24, team 24 gives row 11, while team 25 or 0
  // gives an invalid index.
  QModelIndex IndexOfTeam(int team) const {
    return team >= first_ && team < first_ + count_ ? index(team - first_) : QModelIndex();
  }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : count_; }
  // The name is read from the league at each call, so nothing here goes stale. A free number shows
  // as an empty row, and only the accessible text tells its number, since a screen reader would
  // otherwise have nothing to say.
  QVariant data(const QModelIndex& index, int role) const override {
    const int team = TeamOfRow(index.row());
    if (!index.isValid() || team == 0) return {};
    const std::string name = TrimRight(league_.league.TeamCities[team]);
    if (role == Qt::DisplayRole) return FromFileText(name);
    if (role == Qt::AccessibleTextRole)
      return Trim(name).empty() ? QString("Free number %1").arg(team) : FromFileText(name);
    return {};
  }

 private:
  const League& league_;
  int first_ = 0;
  int count_ = 0;
};

namespace {

constexpr const char* kTeamMenuCaption = "Organize Teams and Rosters";

// One command button: its name is also the key by which Button() finds it, so a name changed here
// must change in Form_Activate too, which uses the pointer found without a null check.
struct MenuCommandButton {
  const char* name;
  const char* caption;
  const char* tip;
  void (TeamMenuWindow::*run)();
};
constexpr MenuCommandButton kMenuCommands[] = {
    {"TEAMROSTER", "&View Roster", "Manage a team roster.", &TeamMenuWindow::TEAMROSTER_Click},
    {"MODIFYTEAM", "&Modify Team", "Modify an existing team", &TeamMenuWindow::MODIFYTEAM_Click},
    {"CREATETEAM", "&Create New Team", "Create a new team.", &TeamMenuWindow::CREATETEAM_Click},
    {"ERASETEAM", "&Erase Team", "Erase an existing team", &TeamMenuWindow::ERASETEAM_Click},
    {"RELOCATETEAM", "&Relocate Team", "Move an existing team", &TeamMenuWindow::RELOCATETEAM_Click},
    {"IMPORTCommand", "&Import Team", "Import a team from a different directory.", &TeamMenuWindow::IMPORTCommand_Click},
    {"EXITTEAMMENU", "E&xit", "Exit team menu.", &TeamMenuWindow::EXITTEAMMENU_Click},
};

// Where list k (1..9) stands: the top row holds lists 1, 2, 3, 7 and 9, the bottom row
// 4, 5, 6 and 8, so that each division of the first conferences stands over its partner.
struct ListPlace {
  int row;
  int column;
};
// Indexed by k - 1: list 4 takes entry 3, {1, 0}, and so stands in the bottom row under list 1.
constexpr ListPlace kListPlaces[kTeamMenuLists] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                                   {1, 2}, {0, 3}, {1, 3}, {0, 4}};

// The number of rows the minimum height of a list leaves room for; a longer list scrolls.
constexpr int kTallestList = 12;

}  // namespace

TeamMenuWindow::TeamMenuWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      windows_(windows),
      messages_(messages) {
  PrepareLeagueDialog(*this, "TEAMMENU", kTeamMenuCaption);
  setFont(ArialFont(8.25));
  auto* layout = new QVBoxLayout(this);

  auto* top = new QHBoxLayout;
  top->addWidget(LeagueLabel(this, "LeagueNameLabel", "League Name"));
  leagueName_ = LeagueText(this, "LeagueNameText", "League name", kLeagueNameLength);
  leagueName_->setMinimumWidth(QFontMetrics(font()).horizontalAdvance(QString(kLeagueNameLength, 'x')));
  top->addWidget(leagueName_);
  top->addStretch(1);
  layout->addLayout(top);

  tabs_ = new QTabBar(this);
  tabs_->setObjectName("DivisionTabs");
  tabs_->setAccessibleName("Division pages");
  tabs_->addTab("Divisions 1-9");
  tabs_->addTab("Divisions 10-18");
  tabs_->setExpanding(false);
  layout->addWidget(tabs_);

  auto* body = new QHBoxLayout;
  auto* grid = new QGridLayout;
  const QFont listFont = ArialFont(8.25);
  for (int k = 1; k <= kTeamMenuLists; ++k) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(0);
    // Each cell holds the name boxes of both pages, one above the other, over a single list.
    // RemakeTeamList hides the box of the page not shown, while its text stays available to
    // SaveNames.
    for (int division : {DivisionOfList(0, k), DivisionOfList(1, k)}) {
      QLineEdit* box = LeagueText(this, QString("DivLabel%1").arg(division), QString("Name of division %1").arg(division),
                                  kDivisionNameLength);
      box->setFont(ArialFont(9, true, true));
      QPalette p = box->palette();
      p.setColor(QPalette::Base, Qt::black);
      p.setColor(QPalette::Text, Qt::white);
      p.setColor(QPalette::PlaceholderText, Qt::gray);
      box->setPalette(p);
      box->setPlaceholderText(QString("Division %1").arg(division));
      // Typing stores the name in the league at once, so that RemakeTeamList, which refills the
      // boxes from there, does not undo it. textEdited comes only from the user, not from setText,
      // so a refill does not write back.
      connect(box, &QLineEdit::textEdited, this, [this, division](const QString& text) {
        state_.league.DivisionNames[division] = Trim(ToFileText(text));
      });
      divisionBoxes_[static_cast<std::size_t>(division - 1)] = box;
      cell->addWidget(box);
    }
    auto* model = new TeamSlotModel(state_, this);
    auto* list = new QListView(this);
    list->setObjectName(QString("TeamList%1").arg(k));
    list->setModel(model);
    list->setFont(listFont);
    list->setUniformItemSizes(true);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The rows show as stripes, so that a free number can be seen and chosen.
    list->setAlternatingRowColors(true);
    // A passing run of twelve rows: sizeHintForRow(0) gives -1 for a list without rows, and the
    // height below would come out wrong. RemakeTeamList puts the real teams in later.
    model->ShowTeams(1, kTallestList);
    list->setMinimumHeight(list->sizeHintForRow(0) * kTallestList + 2 * list->frameWidth());
    list->setMinimumWidth(QFontMetrics(listFont).horizontalAdvance(QString(15, 'x')));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A choice is made by the mouse press already, as by a click or the keys.
    connect(list, &QListView::pressed, this, [this, k](const QModelIndex& i) { TeamList_Click(k, i.row()); });
    connect(list, &QListView::clicked, this, [this, k](const QModelIndex& i) { TeamList_Click(k, i.row()); });
    connect(list, &QListView::doubleClicked, this, [this, k](const QModelIndex& i) { TeamList_DblClick(k, i.row()); });
    // Catches moves by the keys, which send neither pressed nor clicked. A mouse press may reach
    // TeamList_Click more than once this way, which is harmless because choosing the same number
    // again changes nothing.
    connect(list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this, k](const QModelIndex& i) {
      if (!rebuilding_ && i.isValid()) TeamList_Click(k, i.row());
    });
    cell->addWidget(list, 1);
    const ListPlace place = kListPlaces[k - 1];
    grid->addLayout(cell, place.row, place.column);
    lists_[static_cast<std::size_t>(k - 1)] = list;
    models_[static_cast<std::size_t>(k - 1)] = model;
  }
  body->addLayout(grid, 1);

  auto* commands = new QVBoxLayout;
  for (const MenuCommandButton& c : kMenuCommands) {
    QPushButton* button = LeagueButton(this, c.name, c.caption);
    SetPlainToolTip(button, c.tip);
    connect(button, &QPushButton::clicked, this, c.run);
    commands->addWidget(button);
  }
  commands->addStretch(1);
  body->addLayout(commands);
  layout->addLayout(body, 1);

  folder_ = LeagueLabel(this, "FolderLabel", "");
  folder_->setAccessibleName("League folder");
  folder_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(folder_);

  // Connected after the tabs are added and the lists exist: the first addTab already emits
  // currentChanged, and SetPage would then reach lists that are still null.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int page) {
    if (!rebuilding_) SetPage(page);
  });

  // The picker and the editor are made once and shown again for each command, so their finished
  // signals are connected only here.
  picker_ = new SlotPickerWindow(state_, messages_, this);
  connect(picker_, &QDialog::finished, this, &TeamMenuWindow::PickerClosed);
  editor_ = new TeamEditorWindow(state_, messages_, this);
  connect(editor_, &QDialog::finished, this, &TeamMenuWindow::EditorClosed);
}

QPushButton* TeamMenuWindow::Button(const QString& control) const { return findChild<QPushButton*>(control); }

// A spontaneous show event comes from the window system, as when a minimized window is restored.
// Activating then would overwrite a league name typed but not yet saved.
void TeamMenuWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

void TeamMenuWindow::Form_Activate() {
  folder_->setText(PathText(state_.setup.LeagueFolder));
  leagueName_->setText(FromFileText(TrimRight(state_.rules.LeagueName)));
  // The windows it opens that are not part of the program yet leave their commands disabled.
  Button("TEAMROSTER")->setEnabled(windows_.Has("ROSTERFORM"));
  // A league open for viewing only shows its teams and rosters; nothing of it is changed.
  const bool writable = !ViewingOnly(state_);
  Button("IMPORTCommand")->setEnabled(writable && windows_.Has("IMPORTTEAMFORM"));
  for (const char* command : {"MODIFYTEAM", "CREATETEAM", "ERASETEAM", "RELOCATETEAM"})
    Button(command)->setEnabled(writable);
  leagueName_->setReadOnly(!writable);
  for (QLineEdit* box : divisionBoxes_) box->setReadOnly(!writable);
  RemakeTeamList();
}

// Refills the lists and division boxes of the page shown and keeps the choice. The league name is
// left alone, because what is typed there reaches the state only through SaveNames.
void TeamMenuWindow::RemakeTeamList() {
  rebuilding_ = true;
  for (int k = 1; k <= kTeamMenuLists; ++k) {
    const int division = DivisionOfList(page_, k);
    TeamSlotModel* model = models_[static_cast<std::size_t>(k - 1)];
    QListView* list = TeamList(k);
    model->ShowTeams(FirstTeamOfDivision(division), SlotsOfDivision(division));
    list->setAccessibleName(QString("Teams of division %1").arg(division));
    // The choice stays shown across a return from another window.
    const QModelIndex chosen = model->IndexOfTeam(team_);
    if (chosen.isValid()) list->selectionModel()->setCurrentIndex(chosen, QItemSelectionModel::ClearAndSelect);
  }
  for (int d = 1; d <= kDivisions; ++d) {
    QLineEdit* box = DivisionBox(d);
    box->setText(FromFileText(TrimRight(state_.league.DivisionNames[d])));
    // True when the division and the page belong to the same half: on page 0, division 4 shows and
    // 13 is hidden; on page 1 it is the other way round.
    box->setVisible((d > kTeamMenuLists) == (page_ == 1));
  }
  // Still under rebuilding_: the tab's currentChanged would otherwise call SetPage, which drops
  // the choice.
  tabs_->setCurrentIndex(page_);
  rebuilding_ = false;
}

// A row without a team leaves the earlier choice as it was.
void TeamMenuWindow::TeamList_Click(int list, int row) {
  const int team = TeamOfListRow(page_, list, row);
  if (team == 0) return;
  team_ = team;
  // One choice: the other lists let go of theirs.
  rebuilding_ = true;
  for (int k = 1; k <= kTeamMenuLists; ++k)
    if (k != list) TeamList(k)->selectionModel()->clear();
  rebuilding_ = false;
}

void TeamMenuWindow::TeamList_DblClick(int list, int row) {
  TeamList_Click(list, row);
  state_.agents.AgentsLoaded = false;
  TEAMCHOSEN();
}

// Any value but 1 means the first page. The choice goes before the lists are remade, so that
// RemakeTeamList finds nothing to select.
void TeamMenuWindow::SetPage(int page) {
  page_ = page == 1 ? 1 : 0;
  team_ = 0;
  for (QListView* list : lists_) list->selectionModel()->clear();
  RemakeTeamList();
}

void TeamMenuWindow::ForgetChoice() {
  team_ = 0;
  rebuilding_ = true;
  for (QListView* list : lists_) list->selectionModel()->clear();
  rebuilding_ = false;
  state_.switches.RefreshNews = true;
  RemakeTeamList();
}

bool TeamMenuWindow::Refused(TeamMenuCommand command) {
  const std::optional<TeamMenuRefusal> refusal = RefuseTeamMenuCommand(state_, command, team_);
  if (refusal) Tell(refusal->text, refusal->title);
  return refusal.has_value();
}

void TeamMenuWindow::Tell(const std::string& text, const std::string& title) {
  messages_.Inform(FromFileText(text), FromFileText(title));
}

// ---- the commands -----------------------------------------------------------------------

void TeamMenuWindow::TEAMCHOSEN() {
  // From here on slot 1 is replaced, so both tests come first. The slot's team number is set only
  // after LoadTeam succeeded; after a failure the message is told and no window opens.
  if (Refused(TeamMenuCommand::OpenRoster) || !windows_.Has("ROSTERFORM")) return;
  // Nothing of a team loaded before stays in the slots the roster screen shows.
  MakeSlotsNew(state_.teamSlots);
  try {
    LoadTeam(state_, state_, 1, team_);
  } catch (const std::exception& e) {
    Tell(e.what(), "Teams Menu");
    return;
  }
  state_.teamSlots.SlotTeamNumbers[1] = team_;
  state_.switches.GameInProgress = false;
  // The switches must stand before the window opens, and the caller mode goes back to None once
  // Open has returned.
  state_.switches.FormCallerMode = WindowContext::Roster;
  state_.switches.RosterSlot = 1;
  windows_.Open("ROSTERFORM", Modality::Modal);
  state_.switches.FormCallerMode = WindowContext::None;
  RemakeTeamList();
}

void TeamMenuWindow::TEAMROSTER_Click() {
  if (!Refused(TeamMenuCommand::ViewRoster)) TEAMCHOSEN();
}

void TeamMenuWindow::MODIFYTEAM_Click() {
  if (Refused(TeamMenuCommand::Modify)) return;
  try {
    LoadTeam(state_, state_, 1, team_);
  } catch (const std::exception& e) {
    Tell(e.what(), "Modify Team");
    return;
  }
  state_.teamSlots.SlotTeamNumbers[1] = team_;
  // Edit does not wait for the user: the saving happens in EditorClosed. It relies on team_ being
  // unchanged, which holds because the editor is modal over this window.
  editor_->Edit(state_, 1, team_, TeamEditorMode::Edit);
}

void TeamMenuWindow::CREATETEAM_Click() {
  if (Refused(TeamMenuCommand::Create)) return;
  editor_->Edit(state_, 1, team_, TeamEditorMode::Create);
}

void TeamMenuWindow::EditorClosed() {
  // The editor's colours and pictures are in the records also after "Cancel": an edited
  // team is saved whichever way its editor closed. A new team is saved by the editor alone.
  if (editor_->Mode() == TeamEditorMode::Edit) {
    try {
      SaveEditedTeam(state_, state_, 1, team_);
    } catch (const std::exception& e) {
      Tell(std::string("The team could not be saved: ") + e.what(), "Modify Team");
    }
  }
  state_.switches.RefreshNews = true;
  RemakeTeamList();
}

void TeamMenuWindow::ERASETEAM_Click() {
  if (Refused(TeamMenuCommand::Erase)) return;
  // Both questions need the name, so it is read while the team still exists. A "no" to either one,
  // or a false from EraseTeam, leaves the choice standing.
  const std::string name = TrimRight(state_.league.TeamCities[team_]);
  if (!messages_.Ask(FromFileText(FirstEraseQuestion(name)), kEraseTitle, MessageIcon::Critical)) return;
  if (!messages_.Ask(FromFileText(SecondEraseQuestion(name)), kEraseTitle, MessageIcon::Critical)) return;
  try {
    if (!EraseTeam(state_, team_)) return;
  } catch (const std::exception& e) {
    Tell(std::string("The team could not be erased: ") + e.what(), kEraseTitle);
    return;
  }
  ForgetChoice();
}

void TeamMenuWindow::RELOCATETEAM_Click() {
  if (Refused(TeamMenuCommand::Relocate)) return;
  // Cleared for each showing, so that a picker closed without a move is not taken for the move of
  // an earlier one.
  moved_ = false;
  const int from = team_;
  SlotPickerTask task;
  task.caption = FromFileText(RelocationCaption(state_, from));
  task.commandCaption = "&Relocate Team";
  // Holds the source number by value, so the move does not depend on team_. The result goes to the
  // picker as the return value and to PickerClosed through moved_.
  task.act = [this, from](int target) {
    const RelocationOutcome out = RelocateTeam(state_, from, target);
    if (!out.failure.empty()) Tell(out.failure, out.title);
    moved_ = out.moved;
    return out.moved;
  };
  picker_->Pick(std::move(task));
}

// After a move the old number no longer holds the team, so the choice is dropped; otherwise it
// stays and only the lists are redrawn.
void TeamMenuWindow::PickerClosed() {
  if (moved_) {
    moved_ = false;
    ForgetChoice();
  } else {
    RemakeTeamList();
  }
}

void TeamMenuWindow::IMPORTCommand_Click() {
  if (Refused(TeamMenuCommand::Import)) return;
  auto* import = qobject_cast<ImportTeamWindow*>(windows_.Load("IMPORTTEAMFORM"));
  if (import == nullptr) return;
  import->SetImportTarget(team_);
  windows_.Open("IMPORTTEAMFORM", Modality::Modal);
  RemakeTeamList();
}

void TeamMenuWindow::EXITTEAMMENU_Click() { reject(); }

// QDialog sends Escape and the close box here as well, so the names are saved on each of these
// ways out. A failed save is told, and the window closes all the same.
void TeamMenuWindow::reject() {
  if (!ViewingOnly(state_)) SaveNames();
  QDialog::reject();
}

bool TeamMenuWindow::SaveNames() {
  Arr<std::string, 1, kDivisions> names;
  // Takes the boxes of both pages, the hidden ones included, so names typed before a page change
  // are saved too.
  for (int d = 1; d <= kDivisions; ++d) names[d] = ToFileText(DivisionBox(d)->text());
  try {
    if (!SaveTeamMenuNames(state_, ToFileText(leagueName_->text()), names)) return false;
  } catch (const std::exception& e) {
    Tell(std::string("The league and division names could not be saved: ") + e.what(), kTeamMenuCaption);
    return false;
  }
  state_.switches.RefreshNews = true;
  return true;
}

void RegisterTeamWindows(WindowHost& host, ProgramState& state, MessageService& messages) {
  // The factory keeps references to the host, the state and the messages, so all three must
  // outlive its last use.
  host.Register("TEAMMENU", [&host, &state, &messages](QWidget* parent) {
    return new TeamMenuWindow(state, host, messages, parent);
  });
  RegisterRosterWindows(host, state, messages);
  RegisterPlayerCardWindows(host, state);
}

}  // namespace tolvane::ui
