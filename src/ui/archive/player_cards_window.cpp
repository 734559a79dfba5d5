/*
 * Shows one team's roster as a list of tick boxes and prints cards for the ticked players.
 * SetRoster has to come before the window is shown, because showing it fills the title and list
 * from the slot and player numbers stored there. List rows and stored numbers keep the same order,
 * and that is how a tick is traced back to a player. Printing asks first, lays all the cards out
 * on the first sheet's printer, then sends each sheet as its own document. The chosen card size is
 * kept in the program's setup.
 */
#include "ui/archive/player_cards_window.hpp"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "ui/archive/card_printing.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/printing.hpp"
#include "platform/print/printer_service.hpp"
#include "ui/common/waits.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kNothingTicked = "No players have been selected to print!";
constexpr const char* kPrintingComplete = "Printing Complete!";
constexpr const char* kCardsCaption = "Print Player Cards";

}  // namespace

PlayerCardsWindow::PlayerCardsWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), state_(state),
      printers_([this](int) { return SystemPrinter(); }) {
  PrepareLeagueDialog(*this, "FBPrintPlayerCards", kCardsCaption);
  auto* layout = new QVBoxLayout(this);
  teamLabel_ = LeagueLabel(this, "TeamLabel", "");
  teamLabel_->setAccessibleName("Team");
  teamLabel_->setFrameShape(QFrame::Box);
  QFont labelFont = ArialFont(12, true);
  teamLabel_->setFont(labelFont);
  layout->addWidget(teamLabel_, 0, Qt::AlignHCenter);
  list_ = new QListWidget(this);
  list_->setObjectName("PlayerList");
  list_->setAccessibleName("Players");
  // Four columns of names, as many as fit.
  list_->setFlow(QListView::TopToBottom);
  // Names run down a column and wrap into the next; Adjust lays them out again when the window
  // changes size.
  list_->setWrapping(true);
  list_->setResizeMode(QListView::Adjust);
  list_->setUniformItemSizes(true);
  // The ticks are the selection, so highlighting rows as well is turned off.
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  layout->addWidget(list_, 1);
  QLabel* instruction = LeagueLabel(this, "Label1", "Select Player Cards To Print. Click 'Print Cards' When Finished.");
  instruction->setAlignment(Qt::AlignCenter);
  layout->addWidget(instruction);

  auto* selection = new QHBoxLayout;
  selectAll_ = LeagueButton(this, "SelectAllCommand", "Select All Players");
  unselect_ = LeagueButton(this, "UnselectCommand", "Unselect All Players");
  invert_ = LeagueButton(this, "InvertCommand", "Invert Selections");
  for (QPushButton* b : {selectAll_, unselect_, invert_}) selection->addWidget(b);
  layout->addLayout(selection);

  auto* bottom = new QHBoxLayout;
  auto* frame = new QGroupBox("Card Preferences", this);
  frame->setObjectName("Frame1");
  auto* frameLayout = new QVBoxLayout(frame);
  small_ = new QRadioButton("Small ( 2 x 3.5 - Avery 8376)", frame);
  small_->setObjectName("CardOption0");
  small_->setAccessibleName("Small cards");
  large_ = new QRadioButton("Large ( 5.5 x 4.25 - Avery 8387)", frame);
  large_->setObjectName("CardOption1");
  large_->setAccessibleName("Large cards");
  // Only a starting state: Activate sets the button from the saved setup at every showing.
  large_->setChecked(true);
  zlist_ = new QComboBox(frame);
  zlist_->setObjectName("Zlist");
  zlist_->setAccessibleName("Statistics");
  frameLayout->addWidget(small_);
  frameLayout->addWidget(large_);
  frameLayout->addWidget(zlist_);
  bottom->addWidget(frame);
  auto* commands = new QVBoxLayout;
  print_ = LeagueButton(this, "PrintCommand", "Print Cards");
  exit_ = LeagueButton(this, "Command1", "E&xit");
  commands->addWidget(print_);
  commands->addWidget(exit_);
  commands->addStretch();
  bottom->addLayout(commands);
  bottom->addStretch();
  layout->addLayout(bottom);
  resize(760, 560);

  connect(selectAll_, &QPushButton::clicked, this, &PlayerCardsWindow::SelectAllCommand_Click);
  connect(unselect_, &QPushButton::clicked, this, &PlayerCardsWindow::UnselectCommand_Click);
  connect(invert_, &QPushButton::clicked, this, &PlayerCardsWindow::InvertCommand_Click);
  // Uses clicked and not toggled, because setChecked in Activate raises no click. Merely showing
  // the window therefore does not save the setup.
  connect(small_, &QRadioButton::clicked, this, [this] { CardOption_Click(0); });
  connect(large_, &QRadioButton::clicked, this, [this] { CardOption_Click(1); });
  connect(print_, &QPushButton::clicked, this, &PlayerCardsWindow::PrintCommand_Click);
  connect(exit_, &QPushButton::clicked, this, &PlayerCardsWindow::Command1_Click);
}

QPushButton* PlayerCardsWindow::Button(const QString& control) const {
  for (QPushButton* b : {selectAll_, unselect_, invert_, print_, exit_})
    if (b->objectName() == control) return b;
  return nullptr;
}

// Stores the roster without touching the list, which is filled at the next showing.
void PlayerCardsWindow::SetRoster(int slot, std::vector<int> players) {
  slot_ = slot;
  cardPlayers_ = std::move(players);
}

void PlayerCardsWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Rebuilds the list, so ticks do not last from one showing to the next.
  Activate();
}

void PlayerCardsWindow::Activate() {
  // The statistics line is never kept: "Real Statistics" at every showing.
  zlist_->clear();
  zlist_->addItems({"Real Statistics", "Computer Statistics"});
  zlist_->setCurrentIndex(0);
  // Read before the card size below is used, so the buttons follow the setup as loaded.
  LoadSetup(state_);
  const QString city = FromFileText(Trim(state_.teamSlots.SlotTeams[slot_].City));
  teamLabel_->setText("  " + city + " Player Cards  ");
  setWindowTitle("Print player cards for " + city);
  SettingsRecord& s = state_.setup.Settings;
  // A value beyond the two sizes counts as large: 7 becomes 1. The correction is in memory and
  // reaches the file with the next save.
  if (s.PlayerCardSize > 1) s.PlayerCardSize = 1;
  (s.PlayerCardSize == 0 ? small_ : large_)->setChecked(true);
  DisplayRoster();
}

void PlayerCardsWindow::DisplayRoster() {
  list_->clear();
  // One row for each player number, in the same order; sorting or skipping rows here would make
  // TickedPlayers return the wrong players.
  for (int p : cardPlayers_) {
    auto* item = new QListWidgetItem(FromFileText(TrimRight(state_.teamSlots.Players(slot_, p).FullName)), list_);
    // Leaves out the selectable and editable flags, so a row can be ticked and nothing else.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  // Four columns across the list.
  const int width = std::max(120, list_->viewport()->width() / 4 - 4);
  list_->setGridSize(QSize(width, list_->fontMetrics().height() + 6));
}

void PlayerCardsWindow::SelectAllCommand_Click() {
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Checked);
}

void PlayerCardsWindow::UnselectCommand_Click() {
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(Qt::Unchecked);
}

void PlayerCardsWindow::InvertCommand_Click() {
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
}

void PlayerCardsWindow::CardOption_Click(int index) {
  // Stored before the save is tried, so a failed save does not undo the choice.
  state_.setup.Settings.PlayerCardSize = static_cast<Byte>(index == 0 ? 0 : 1);
  try {
    SaveSetup(state_);
  } catch (const FileError& e) {
    // The choice holds for this run all the same.
    state_.messages->MessageBox(std::string("The preferences cannot be saved: ") + e.what(), kCardsCaption,
                                MessageIcon::Exclamation);
  }
}

std::vector<int> PlayerCardsWindow::TickedPlayers() const {
  std::vector<int> ticked;
  // Bounded by both lengths, since SetRoster can replace the numbers while the list still shows
  // the former roster.
  for (int i = 0; i < list_->count() && i < static_cast<int>(cardPlayers_.size()); ++i)
    if (list_->item(i)->checkState() == Qt::Checked) ticked.push_back(cardPlayers_[static_cast<std::size_t>(i)]);
  return ticked;
}

void PlayerCardsWindow::PrintCommand_Click() {
  // Ticks are counted here for the question and read again in PrintCards; the question is asked in
  // between, so they are not passed along.
  const std::vector<int> ticked = TickedPlayers();
  if (ticked.empty()) {
    state_.messages->MessageBox(kNothingTicked, kNothingTicked, MessageIcon::None);
    return;
  }
  const CardSize size = small_->isChecked() ? CardSize::Small : CardSize::Large;
  const std::string question = "Print " + std::to_string(ticked.size()) + " " +
                               (size == CardSize::Large ? "large" : "small") + " cards?";
  if (!state_.messages->AskYesNo(question, question, false)) return;
  std::string failure;
  {
    // The inner block ends the hourglass before the result message opens.
    HourglassPointer hourglass;
    failure = PrintCards(size);
  }
  if (failure.empty())
    state_.messages->MessageBox(kPrintingComplete, kPrintingComplete, MessageIcon::None);
  else
    state_.messages->MessageBox("The player cards could not be printed: " + failure, kCardsCaption,
                                MessageIcon::Exclamation);
}

std::string PlayerCardsWindow::PrintCards(CardSize size) {
  // Index 1 is "Computer Statistics" in the list Activate fills; any other index prints the
  // real-life line.
  const StatKind kind = zlist_->currentIndex() == 1 ? StatKind::Season : StatKind::RealLife;
  const std::vector<PrintedCard> players = PrintedCardsOf(state_.teamSlots, slot_, TickedPlayers(), kind);
  if (players.empty()) return {};
  const QImage football = ArtPicture("card-football").toImage();
  const QImage banner = ArtPicture("menu-logo").toImage();
  // The layout is measured on the first sheet's printer; every sheet is a document of its own.
  std::unique_ptr<QPagedPaintDevice> first = printers_ ? printers_(1) : nullptr;
  // SystemPrinter leaves its reason in printersProblem_; the general text serves when there is
  // none.
  if (first == nullptr) return printersProblem_.empty() ? "no printer is installed" : printersProblem_;
  // The layout needs the printable size in the right orientation, so the page is prepared before
  // anything is measured.
  const TwipSize page = PreparePrinterPage(*first, CardSheetOrientation(size));
  // Keeps a reference to the first printer, so the layout has to be finished before the loop below
  // moves that printer away and lets it go.
  const PrinterCardMeasures measures(*first);
  const std::vector<CardSheet> sheets =
      LayOutPlayerCards(size, players, CardTeamOf(state_.teamSlots, slot_), page, state_.setup.PhotoFolder, measures);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    // Sheet 1 reuses the printer the layout was measured on, and index 1 asks the factory for
    // sheet 2. Each device is destroyed at the end of its turn, before the next is requested.
    std::unique_ptr<QPagedPaintDevice> printer = i == 0 ? std::move(first) : printers_(static_cast<int>(i) + 1);
    if (printer == nullptr) return "no printer for sheet " + std::to_string(i + 1);
    PreparePrinterPage(*printer, sheets[i].orientation);
    const std::string why = PrintCardSheet(*printer, sheets[i], football, banner);
    // Stops at the first failure with a text such as "sheet 2: the printer did not take the job".
    // Sheets before it have already been sent.
    if (!why.empty()) return "sheet " + std::to_string(i + 1) + ": " + why;
  }
  return {};
}

std::unique_ptr<QPagedPaintDevice> PlayerCardsWindow::SystemPrinter() {
  // Cleared first, so that a reason from an earlier attempt is not reported for this one.
  printersProblem_.clear();
  PrinterService* printers = Printers(printersProblem_);
  return printers != nullptr ? printers->DefaultPrinter() : nullptr;
}

void PlayerCardsWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
