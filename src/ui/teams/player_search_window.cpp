/*
 * Searches the teams given by SearchTeams for players matching four text filters and lists the
 * hits. SearchCommand_Click takes a copy of the filter and the team list, then SearchNextTeam
 * handles one team and queues itself for the next. FinishSearch is the single way out, whether the
 * teams run out, one cannot be read or the user cancels. hits_ and the rows of model_ grow
 * together, so a row number is also an index into hits_. A double click uses that index to load
 * the player's team into slot 1 and open the card window.
 */
#include "ui/teams/player_search_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <exception>

#include "core/data/team_load.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/teams/player_card_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kSearchCaption = "Player Search";

QLineEdit* FilterField(const char* name, const char* accessible, int length, QWidget* parent) {
  auto* field = new QLineEdit(parent);
  field->setObjectName(name);
  field->setAccessibleName(accessible);
  field->setMaxLength(length);
  return field;
}

}  // namespace

PlayerSearchWindow::PlayerSearchWindow(ProgramState& state, WindowHost& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state), windows_(windows) {
  setObjectName("searchform");
  setWindowTitle(kSearchCaption);
  setAccessibleName(kSearchCaption);
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* frame = new QGroupBox("Search Filter", this);
  frame->setObjectName("Frame1");
  auto* filters = new QGridLayout(frame);
  name_ = FilterField("NAMEText", "Name", 20, frame);
  offense_ = FilterField("OFFENSEText", "Offense", 5, frame);
  defense_ = FilterField("DEFENSEText", "Defense", 5, frame);
  special_ = FilterField("SPECIALText", "Special", 5, frame);
  filters->addWidget(PlainLabel("Name", frame), 0, 0);
  filters->addWidget(name_, 1, 0);
  filters->addWidget(PlainLabel("Offense", frame), 0, 1);
  filters->addWidget(offense_, 1, 1);
  filters->addWidget(PlainLabel("Defense", frame), 0, 2);
  filters->addWidget(defense_, 1, 2);
  filters->addWidget(PlainLabel("Special", frame), 0, 3);
  filters->addWidget(special_, 1, 3);
  filters->setColumnStretch(0, 3);

  model_ = new QStringListModel(this);
  list_ = new QListView(this);
  list_->setObjectName("List1");
  list_->setAccessibleName("Players found");
  list_->setModel(model_);
  // Each hit is a single string, so a fixed-width face is what keeps padded text in line from row
  // to row.
  list_->setFont(CourierNewFont(9));
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setUniformItemSizes(true);  // thousands of hits stay quick to show
  connect(list_, &QListView::doubleClicked, this, [this](const QModelIndex& i) { List_DblClick(i.row()); });

  found_ = PlainLabel("Players Found", this);
  found_->setObjectName("FOUNDLabel");
  found_->setAccessibleName("Players found count");
  auto* hint = PlainLabel("Double click to view ratings and statistics.", this);
  hint->setObjectName("HintLabel");
  progress_ = new QProgressBar(this);
  progress_->setObjectName("ProgressBar");
  progress_->setAccessibleName("Teams searched");
  progress_->setTextVisible(false);
  progress_->hide();

  search_ = CommandButton("SEARCHCommand", "&Search", this);
  search_->setDefault(true);  // the Enter key
  search_->setAutoDefault(true);
  connect(search_, &QPushButton::clicked, this, &PlayerSearchWindow::SearchCommand_Click);
  clear_ = CommandButton("CLEARCommand", "Cl&ear Filter", this);
  connect(clear_, &QPushButton::clicked, this, &PlayerSearchWindow::ClearFilter_Click);
  cancel_ = CommandButton("CANCELCommand", "&Cancel", this);
  connect(cancel_, &QPushButton::clicked, this, &PlayerSearchWindow::CancelCommand_Click);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(search_);
  buttons->addWidget(clear_);
  buttons->addStretch(1);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  layout->addWidget(found_);
  layout->addWidget(progress_);
  layout->addWidget(list_, 1);
  layout->addWidget(hint);
  resize(520, 560);
}

// Escape and the close box arrive here, so leaving that way also ends a running search.
void PlayerSearchWindow::reject() { CancelCommand_Click(); }

void PlayerSearchWindow::SetInputsEnabled(bool enabled) {
  // The Cancel button is left out, so it still works during a search. QWidget* is spelled out
  // because the listed members are of different widget types and no common type would be deduced.
  for (QWidget* w : std::initializer_list<QWidget*>{name_, offense_, defense_, special_, search_, clear_, list_})
    w->setEnabled(enabled);
}

void PlayerSearchWindow::SearchCommand_Click() {
  if (Searching()) return;
  // 1. The list is emptied.
  hits_.clear();
  model_->setStringList({});
  filter_ = {ToFileText(name_->text()), ToFileText(offense_->text()), ToFileText(defense_->text()),
             ToFileText(special_->text())};
  teams_ = SearchTeams(state_);
  nextTeam_ = 0;
  // One Game serves as the work area for every team of the search and is released in FinishSearch.
  scratch_ = std::make_unique<Game>();
  // With no teams the range is 0 to 0, which Qt draws as a busy bar until the first turn finishes
  // the search.
  progress_->setRange(0, static_cast<int>(teams_.size()));
  progress_->setValue(0);
  progress_->show();
  found_->setText(PlayersFoundText(0).c_str());
  SetInputsEnabled(false);
  // The zero timer lets this handler return first, so the emptied list and the bar can be painted.
  // Passing this as context drops the call if the window is destroyed.
  QTimer::singleShot(0, this, &PlayerSearchWindow::SearchNextTeam);
}

// 2. One team a turn of the event loop, so the window keeps painting and can be cancelled.
void PlayerSearchWindow::SearchNextTeam() {
  // A turn queued before a cancel still arrives, and ends here.
  if (!Searching()) return;
  // Three teams take four turns; the last finds none left and reports no failure.
  if (nextTeam_ >= teams_.size()) return FinishSearch({});
  const int team = teams_[nextTeam_++];
  try {
    std::vector<PlayerSearchHit> more = SearchTeamPlayers(state_, *scratch_, team, filter_);
    // Appended, so the list stays where the user has scrolled it.
    int row = model_->rowCount();
    // With 40 rows listed and 3 new hits, rows 40 to 42 are added.
    model_->insertRows(row, static_cast<int>(more.size()));
    for (PlayerSearchHit& hit : more) {
      // The line is read before the hit is moved into hits_, since a moved-from string has no
      // dependable content.
      model_->setData(model_->index(row++), FromFileText(hit.line));
      hits_.push_back(std::move(hit));
    }
  } catch (const std::exception& e) {
    // One unreadable team ends the search; hits from earlier teams stay listed and usable.
    return FinishSearch(FromFileText("Team " + std::to_string(team) + " could not be read: " + e.what()));
  }
  progress_->setValue(static_cast<int>(nextTeam_));
  found_->setText(FromFileText(PlayersFoundText(hits_.size())));
  QTimer::singleShot(0, this, &PlayerSearchWindow::SearchNextTeam);
}

void PlayerSearchWindow::FinishSearch(const QString& failure) {
  scratch_.reset();
  progress_->hide();
  SetInputsEnabled(true);
  // 3. The count of what was found, also when a team stopped the search.
  found_->setText(FromFileText(PlayersFoundText(hits_.size())));
  if (!failure.isEmpty())
    state_.messages->MessageBox(ToFileText(failure) + "\nThe list holds the players found before it.",
                                kSearchCaption, MessageIcon::Exclamation);
  // Sent for each ending, a cancel included, and after the inputs are enabled again.
  Q_EMIT SearchFinished();
}

// Empties the boxes only; the hits already listed stay.
void PlayerSearchWindow::ClearFilter_Click() {
  for (QLineEdit* field : {name_, offense_, defense_, special_}) field->clear();
}

void PlayerSearchWindow::CancelCommand_Click() {
  if (Searching()) FinishSearch({});
  hide();
}

void PlayerSearchWindow::List_DblClick(int line) {
  if (Searching() || line < 0 || line >= static_cast<int>(hits_.size())) return;
  const PlayerSearchHit hit = hits_[static_cast<std::size_t>(line)];
  // Fetched and checked before the team is loaded, so without a card window slot 1 keeps its
  // present team.
  auto* card = qobject_cast<PlayerCardWindow*>(windows_.Load("PLAYERFORM"));
  if (card == nullptr) return;
  try {
    LoadTeam(state_, state_, 1, hit.team);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team could not be read: ") + e.what(), kSearchCaption,
                                MessageIcon::Exclamation);
    return;
  }
  // Set only after a successful load, so the number follows the team just read into the slot. The
  // card gets its player before it opens.
  state_.teamSlots.SlotTeamNumbers[1] = hit.team;
  card->SetPlayer(1, hit.player);
  windows_.Open("PLAYERFORM", Modality::Modal);
}

}  // namespace tolvane::ui
