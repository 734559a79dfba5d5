/*
 * Shows the card of one player and refreshes it as the user steps through players, statistics
 * pages and log views. The setters store who is to be shown; a showing then runs Form_Activate,
 * which fills the player list, picks the opening tabs and ends in DisplayPlayer. Clicks on the
 * list or the tabs go straight to DisplayPlayer, which redraws identity, photo, statistics and
 * game log from the stored slot and player. While a game is at work on its own thread, both
 * refreshes return at once and leave the card as it was.
 */
#include "ui/teams/player_card_window.hpp"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "core/data/file_names.hpp"
#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "core/results/game_log.hpp"
#include "ui/common/controls.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/teams/player_search_window.hpp"
#include "ui/teams/roster_window.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kCardCaption = "Player Stats";
// Indexed by the log tab's position, so the order must match the captions Run, Rec, Pass, Def
// added in the constructor.
constexpr GameLogTab kCardLogViews[4] = {GameLogTab::Run, GameLogTab::Rec, GameLogTab::Pass, GameLogTab::Def};
// With the heading and one spare row this gives the 22 rows the log grid is created with.
constexpr int kLogLabelRows = 20;

// Builds a one-column grid in which each cell holds a whole line of text; the fixed-pitch font
// keeps the figures inside the lines aligned. Both scroll bars are off, so ShowPanel has to size
// the grid to its contents or text would be cut. It stays hidden until ShowPanel fills it.
QTableWidget* PanelGrid(const QString& name, const QString& accessible, QWidget* parent) {
  auto* grid = new QTableWidget(0, 1, parent);
  grid->setObjectName(name);
  grid->setAccessibleName(accessible);
  grid->setFont(CourierNewFont(9));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  grid->setWordWrap(false);
  grid->setShowGrid(false);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  grid->hide();
  return grid;
}

QLabel* NamedLabel(const QString& name, const QString& accessible, QWidget* parent) {
  QLabel* label = PlainLabel("", parent);
  label->setObjectName(name);
  label->setAccessibleName(accessible);
  return label;
}

}  // namespace

PlayerCardWindow::PlayerCardWindow(ProgramState& state, WindowHost& windows, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      windows_(windows),
      redraw_(std::make_unique<StateGameRedraw>(state)) {
  setObjectName("PLAYERFORM");
  setWindowTitle(kCardCaption);
  setAccessibleName("Player card");
  setFont(ArialFont(8.25));

  // Everything but the button scrolls when the screen is smaller than the card.
  auto* outer = new QVBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  // Lets the body grow with the window; without it the body would keep its own size and the
  // stretch factors below would have no effect.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* body = new QWidget(scroll);
  scroll->setWidget(body);
  outer->addWidget(scroll, 1);
  auto* layout = new QGridLayout(body);
  layout->setContentsMargins(0, 0, 0, 0);

  // Identity: the name in the team's colours, the codes, roles, year and team; the photo.
  nameLabel_ = NamedLabel("NAMELABEL", "Player name", body);
  nameLabel_->setFont(ArialFont(18, true));
  nameLabel_->setFrameShape(QFrame::Box);
  // Without this the label would not paint the team's background colour that ShowIdentity puts
  // into its palette.
  nameLabel_->setAutoFillBackground(true);
  nameLabel_->setMargin(4);
  positionLabel_ = NamedLabel("positionlABEL", "Positions", body);
  specialLabel_ = NamedLabel("SpecialLabel", "Specialist roles", body);
  specialLabel_->setFont(ArialFont(8.25, false, true));
  yearLabel_ = NamedLabel("YearLabel", "Season", body);
  cityLabel_ = NamedLabel("CITYLabel", "Team", body);
  cityLabel_->setFont(ArialFont(9.75, true));
  nicknameLabel_ = NamedLabel("NICKNAMELabel", "Nickname", body);
  nicknameLabel_->setFont(ArialFont(9.75, true));
  auto* identity = new QVBoxLayout;
  identity->addWidget(nameLabel_);
  auto* codes = new QHBoxLayout;
  for (QLabel* l : {positionLabel_, specialLabel_, yearLabel_, cityLabel_, nicknameLabel_}) codes->addWidget(l);
  codes->addStretch(1);
  identity->addLayout(codes);

  // The photo in its black frame (Label1 behind Image1).
  auto* photoFrame = NamedLabel("Label1", "Photo frame", body);
  photoFrame->setStyleSheet("background-color: black;");
  photoFrame->setFixedSize(96, 120);
  // The photo is a child of the black frame, inset by 3 pixels a side: 96 - 6 = 90 wide and 120 -
  // 6 = 114 high. ShowPhoto finds the frame as this label's parent, so the parent must not change.
  image1_ = NamedLabel("Image1", "Photo", photoFrame);
  image1_->setScaledContents(true);
  image1_->setGeometry(3, 3, 90, 114);
  photoFrame->hide();

  // Ratings in three frames.
  auto* offense = new QGroupBox("Offense", body);
  offense->setObjectName("Frame1");
  // AddRating casts the frame's layout to a grid, so each frame needs its QGridLayout before the
  // first rating is added.
  offense->setLayout(new QGridLayout);
  AddRating(offense, "Run Block:", "BKRLabel");
  AddRating(offense, "Pass Block:", "BKPLabel");
  AddRating(offense, "Run Style:", "STYLELabel");
  AddRating(offense, "Short:", "SHORTLabel");
  AddRating(offense, "Breakaway:", "BREAKAWAYLabel");
  AddRating(offense, "QB Pressure:", "PRESSURELabel");
  AddRating(offense, "QB Audible:", "AUDIBLELabel");
  auto* defense = new QGroupBox("Defense", body);
  defense->setObjectName("Frame2");
  defense->setLayout(new QGridLayout);
  AddRating(defense, "Run:", "RUNLabel");
  AddRating(defense, "Pass:", "PASSLabel");
  AddRating(defense, "Rush:", "RUSHLabel");
  // The empty caption leaves the left cell free and would also leave the accessible name empty,
  // which is why that name is set separately below.
  QLabel* total = AddRating(defense, "", "TOTlabel");
  total->setFrameShape(QFrame::Box);
  total->setAccessibleName("Defense total");
  auto* misc = new QGroupBox("Misc", body);
  misc->setObjectName("Frame3");
  misc->setLayout(new QGridLayout);
  AddRating(misc, "Age:", "AGELabel");
  AddRating(misc, "Durability:", "DURABLabel");
  AddRating(misc, "Kick Distance:", "KOAVlabel");
  AddRating(misc, "Kick Ret Allow:", "KOALLabel");
  AddRating(misc, "Salary:", "SALARYLabel");
  AddRating(misc, "Games:", "GAMElabel");

  // Statistics pages: four panel grids, or the three play-analysis grids.
  statTab_ = new QTabBar(body);
  statTab_->setObjectName("STATtab");
  statTab_->setAccessibleName("Statistics pages");
  for (int page = 0; page < kCardPages; ++page) statTab_->addTab(CardPageCaption(static_cast<CardPage>(page)));
  // Connected after the tabs are added, because adding the first tab to an empty bar emits
  // currentChanged. An earlier connection would run DisplayPlayer while the grids are still null.
  connect(statTab_, &QTabBar::currentChanged, this, &PlayerCardWindow::STATtab_Click);
  statPages_ = new QStackedWidget(body);
  auto* statPage = new QWidget(statPages_);
  auto* statLayout = new QVBoxLayout(statPage);
  statLayout->setContentsMargins(0, 0, 0, 0);
  for (int k = 0; k < 4; ++k)
    statGrids_[static_cast<std::size_t>(k)] =
        PanelGrid(QString("STATgrid%1").arg(k), QString("Statistics panel %1").arg(k), statPage);
  // Panel 0 stands at the bottom of the page, below 1 to 3; the array index stays the engine's
  // panel number, not the position on screen.
  for (int k : {1, 2, 3, 0}) statLayout->addWidget(statGrids_[static_cast<std::size_t>(k)]);
  statLayout->addStretch(1);
  auto* analPage = new QWidget(statPages_);
  // Rushing and receiving side by side, passing below them.
  auto* analLayout = new QGridLayout(analPage);
  analLayout->setContentsMargins(0, 0, 0, 0);
  const char* analNames[3] = {"Rushing by run call", "Receiving by pass depth", "Passing by pass call"};
  for (int k = 0; k < 3; ++k)
    analGrids_[static_cast<std::size_t>(k)] = PanelGrid(QString("AnalGrid%1").arg(k + 1), analNames[k], analPage);
  // The array counts from 0 but the control names from 1: AnalGrid1 is analGrids_[0], and
  // AnalysisGrid(1) returns it.
  analLayout->addWidget(analGrids_[0], 0, 0, Qt::AlignLeft | Qt::AlignTop);
  analLayout->addWidget(analGrids_[1], 0, 1, Qt::AlignLeft | Qt::AlignTop);
  analLayout->addWidget(analGrids_[2], 1, 0, 1, 2, Qt::AlignLeft | Qt::AlignTop);
  // The empty third column and third row take the spare space, so the three grids stay together at
  // the top left.
  analLayout->setColumnStretch(2, 1);
  analLayout->setRowStretch(2, 1);
  statPages_->addWidget(statPage);
  statPages_->addWidget(analPage);

  // The game log.
  logTab_ = new QTabBar(body);
  logTab_->setObjectName("SSTab1");
  logTab_->setAccessibleName("Game Logs");
  for (const char* view : {"Run", "Rec", "Pass", "Def"}) logTab_->addTab(view);
  // Connected after the tabs for the same reason as the statistics tabs; the log grid does not
  // exist yet at this point.
  connect(logTab_, &QTabBar::currentChanged, this, &PlayerCardWindow::SSTab1_Click);
  logGrid_ = new QTableWidget(22, 2, body);
  logGrid_->setObjectName("LogGrid");
  logGrid_->setAccessibleName("Game log");
  logGrid_->setFont(CourierNewFont(9));
  logGrid_->horizontalHeader()->hide();
  logGrid_->verticalHeader()->hide();
  logGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  logGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  logGrid_->setWordWrap(false);
  logGrid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Set as the default height so that rows added later by setRowCount get it too.
  logGrid_->verticalHeader()->setDefaultSectionSize(logGrid_->fontMetrics().height() + 2);
  auto* logTitle = PlainLabel("Game Logs", body);
  logTitle->setObjectName("GameLogsCaption");

  playerList_ = new QListWidget(body);
  playerList_->setObjectName("PlayerList");
  playerList_->setAccessibleName("Players of the roster");
  // itemClicked fires for the user's clicks alone, so clearing, filling or selecting a row from
  // code does not redraw the card.
  connect(playerList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { PlayerList_Click(playerList_->row(item)); });

  ok_ = CommandButton("Command1", "&Ok", this);
  connect(ok_, &QPushButton::clicked, this, &PlayerCardWindow::Command1_Click);

  // Left: identity, ratings, statistics; right: the photo, the list and the game log.
  layout->addLayout(identity, 0, 0, 1, 3);
  layout->addWidget(photoFrame, 0, 3, Qt::AlignRight | Qt::AlignTop);
  layout->addWidget(offense, 1, 0);
  layout->addWidget(defense, 1, 1);
  layout->addWidget(misc, 1, 2);
  layout->addWidget(playerList_, 1, 3);
  layout->addWidget(statTab_, 2, 0, 1, 3);
  // The pages span rows 3 and 4, and the log beside them spans 2 to 4; row 4 has the only row
  // stretch, so extra height goes to these two.
  layout->addWidget(statPages_, 3, 0, 2, 3);
  auto* logBox = new QVBoxLayout;
  logBox->addWidget(logTitle);
  logBox->addWidget(logTab_);
  logBox->addWidget(logGrid_, 1);
  layout->addLayout(logBox, 2, 3, 3, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);
  layout->setColumnStretch(2, 1);
  layout->setColumnStretch(3, 0);
  layout->setRowStretch(4, 1);
  outer->addWidget(ok_, 0, Qt::AlignRight);
  resize(1000, 700);
}

// Appends one caption and value pair below the rows already in the frame, so the order of the
// calls is the order on screen. The caption without its colon becomes the value's accessible name.
QLabel* PlayerCardWindow::AddRating(QWidget* frame, const char* caption, const char* control) {
  auto* grid = static_cast<QGridLayout*>(frame->layout());
  const int row = grid->rowCount();
  QLabel* value = NamedLabel(control, QString(caption).remove(':'), frame);
  // Room for an eight-digit figure with separators, so the frames do not change width as the user
  // steps between players.
  value->setMinimumWidth(value->fontMetrics().horizontalAdvance("00,000,000"));
  if (caption[0] != '\0') grid->addWidget(PlainLabel(caption, frame), row, 0);
  grid->addWidget(value, row, 1);
  // The key is the control name exactly as written, and the lookup is case-sensitive: "TOTlabel"
  // and "TOTLabel" are different keys.
  ratings_.insert(control, value);
  return value;
}

QLabel* PlayerCardWindow::RatingLabel(const QString& control) const { return ratings_.value(control, nullptr); }

QStringList PlayerCardWindow::GridLines(const QTableWidget* grid, int column) {
  QStringList lines;
  for (int row = 0; row < grid->rowCount(); ++row) {
    const QTableWidgetItem* item = grid->item(row, column);
    // A cell without an item still adds an empty line, so a line's index stays equal to its row.
    lines << (item == nullptr ? QString() : item->text());
  }
  return lines;
}

// Stores the choice without drawing; it shows at the next activation. A slot other than 2 becomes
// 1, and the entry is held within 0 to kMaxPlayers: 80 becomes 75, and -3 becomes 0, which means
// no player. Any earlier free agent is dropped.
void PlayerCardWindow::SetPlayer(int slot, int player) {
  slot_ = slot == 2 ? 2 : 1;
  player_ = std::clamp(player, 0, kMaxPlayers);
  agent_.reset();
}

void PlayerCardWindow::SetFreeAgent(int slot, const PlayerEntry& agent) {
  slot_ = slot == 2 ? 2 : 1;
  player_ = kFreeAgentEntry;
  // The card keeps its own copy of the entry, because later tab clicks build the player from it
  // again.
  agent_ = agent;
}

void PlayerCardWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

// The modeless card over a game is set up again whenever the user comes back to it.
void PlayerCardWindow::changeEvent(QEvent* e) {
  // ActivationChange arrives both when the window gains and when it loses the focus;
  // isActiveWindow() picks out the gain. A modal card is left out, since its showing has already
  // set it up.
  QDialog::changeEvent(e);
  if (e->type() == QEvent::ActivationChange && isActiveWindow() && isVisible() && !isModal() &&
      state_.switches.GameInProgress)
    Form_Activate();
}

// Escape and the close box take the same way out as "&Ok", so the game beneath is redrawn then
// too.
void PlayerCardWindow::reject() { Command1_Click(); }

// Gives null when the roster screen has not been created, so callers must have a fallback: an
// empty list and the Skill tab in Form_Activate.
const RosterTabModel* PlayerCardWindow::RosterModel() const {
  const auto* roster = qobject_cast<RosterWindow*>(windows_.Find("ROSTERFORM"));
  return roster == nullptr ? nullptr : roster->Model();
}

CardPlayer PlayerCardWindow::CurrentPlayer() const {
  // The free agent has to be tested first, because his entry number lies above kMaxPlayers and the
  // range check below would turn him into an empty player. An agent number without a stored agent
  // does end up there.
  if (player_ == kFreeAgentEntry && agent_) return CardPlayerOfAgent(*agent_);
  if (player_ < 1 || player_ > kMaxPlayers) return CardPlayer{};
  return CardPlayerOfSlot(state_.teamSlots, slot_, player_);
}

void PlayerCardWindow::Form_Activate() {
  if (GameWorking()) return;
  const SlotState& ts = state_.teamSlots;
  // 2. The roster screen's players, whichever window opened the card.
  playerList_->clear();
  // listed_ runs parallel to the list widget, line for line, so the two are cleared together and
  // filled together.
  listed_.clear();
  const RosterTabModel* roster = RosterModel();
  if (roster != nullptr) {
    for (int p : roster->Players()) {
      // Skipped entries get neither a list line nor a listed_ element, so a clicked line still
      // finds its player.
      if (p < 1 || p > kMaxPlayers) continue;
      listed_.push_back(p);
      playerList_->addItem(FromFileText(CardListLine(ts, roster->Slot(), p)));
    }
  }
  // 3. The log's 20 labelled rows until the player's games are known; the panels hidden.
  logGrid_->clearContents();
  logGrid_->setRowCount(kLogLabelRows + 2);
  logGrid_->setItem(0, 0, ReadOnlyCell("Wk"));
  for (int row = 1; row <= kLogLabelRows; ++row) logGrid_->setItem(row, 0, ReadOnlyCell(QString::number(row)));
  // This includes panel 0, which the hiding loop in DisplayPlayer leaves out.
  for (QTableWidget* grid : statGrids_) grid->hide();

  const CardPlayer p = CurrentPlayer();
  // 4. The team, or "Free Agent".
  if (player_ < 1 || player_ > kMaxPlayers) {
    cityLabel_->setText("Free Agent");
    nicknameLabel_->clear();
  } else {
    const TeamRecord& team = ts.SlotTeams[slot_];
    const std::string city = TrimRight(team.City);
    const std::string nickname = TrimRight(team.Nickname);
    cityLabel_->setText(FromFileText(city));
    // When both names are equal, the nickname label stays empty so that the name does not appear
    // twice.
    nicknameLabel_->setText(nickname == city ? QString() : FromFileText(nickname));
  }
  if (parentWidget() != nullptr) setWindowIcon(parentWidget()->windowIcon());
  // 6.-8. Roles and season year; the codes follow in DisplayPlayer.
  specialLabel_->setText(FromFileText(CardSpecialRoles(p.records.Player)));
  // The record holds the year as an offset from 1850: 135 is shown as 1985.
  yearLabel_->setText(QString::number(p.records.RealLine.SeasonYear + 1850));
  // 9.-10. The pages, without a refresh of their own.
  {
    // Both tab handlers call DisplayPlayer. Unblocked, the first index change would draw the card
    // with the log tab still at its old view, and the call at the end would draw it again.
    const QSignalBlocker statBlock(statTab_);
    const QSignalBlocker logBlock(logTab_);
    statTab_->setCurrentIndex(static_cast<int>(CardOpeningPage(p.records.Player)));
    // Without a roster screen the log view is chosen as if its Skill tab were open.
    const RosterTab tab = roster != nullptr ? roster->Tab() : RosterTab::Skill;
    logTab_->setCurrentIndex(CardOpeningLogView(tab, p.records.Player));
  }
  DisplayPlayer();
}

void PlayerCardWindow::PlayerList_Click(int line) {
  // Also covers row -1, which the list gives for an item it does not hold.
  if (line < 0 || line >= static_cast<int>(listed_.size())) return;
  // For calls that do not come from a click; setCurrentRow emits no itemClicked, so this does not
  // call itself again.
  if (playerList_->currentRow() != line) playerList_->setCurrentRow(line);
  player_ = listed_[static_cast<std::size_t>(line)];
  agent_.reset();
  DisplayPlayer();
}

void PlayerCardWindow::STATtab_Click(int) { DisplayPlayer(); }
void PlayerCardWindow::SSTab1_Click(int) { DisplayPlayer(); }

// Redraws what depends on the player or on the chosen tabs. It reads the tab positions itself, so
// a handler has nothing to pass on, and Form_Activate must set both tabs before calling it.
void PlayerCardWindow::DisplayPlayer() {
  if (GameWorking()) return;
  for (int k = 1; k <= 3; ++k) statGrids_[static_cast<std::size_t>(k)]->hide();
  ShowIdentity();
  ShowPhoto();
  // The statistics page, or the play analysis.
  const CardPlayer p = CurrentPlayer();
  // The clamp turns -1, the index of a tab bar without a current tab, into the first page before
  // the cast.
  const auto page = static_cast<CardPage>(std::clamp(statTab_->currentIndex(), 0, kCardPages - 1));
  if (page == CardPage::PlayAnalysis) {
    statPages_->setCurrentIndex(1);
    const auto panels = CardPlayAnalysisPanels(p);
    for (std::size_t k = 0; k < panels.size(); ++k) ShowPanel(analGrids_[k], panels[k]);
  } else {
    statPages_->setCurrentIndex(0);
    // The engine gets the game flag as well as the page, so the same page can differ during a
    // game. A panel that comes back without lines is hidden and takes no space, unlike the
    // play-analysis grids, which are shown each time.
    const CardPanels panels = CardStatisticsPanels(page, p, state_.switches.GameInProgress);
    for (std::size_t k = 0; k < panels.size(); ++k) {
      if (panels[k].lines.empty())
        statGrids_[k]->hide();
      else
        ShowPanel(statGrids_[k], panels[k]);
    }
  }
  ShowGameLog();
}

// Fills a grid with one line per row and then fixes its size to the text, since it has no scroll
// bars to reach what does not fit.
void PlayerCardWindow::ShowPanel(QTableWidget* grid, const CardPanel& panel) {
  grid->clearContents();
  grid->setRowCount(static_cast<int>(panel.lines.size()));
  int widest = 0;
  for (std::size_t row = 0; row < panel.lines.size(); ++row) {
    const QString text = FromFileText(panel.lines[row]);
    grid->setItem(static_cast<int>(row), 0, ReadOnlyCell(text));
    // The widest line is measured with the grid's own font, the one the cells are drawn in.
    widest = std::max(widest, grid->fontMetrics().horizontalAdvance(text));
  }
  const int rowHeight = grid->fontMetrics().height() + 4;
  grid->verticalHeader()->setMinimumSectionSize(rowHeight);
  for (int row = 0; row < grid->rowCount(); ++row) grid->setRowHeight(row, rowHeight);
  grid->setColumnWidth(0, widest + 12);
  // With a font height of 15 and a frame of 1, twelve lines need 12 * 19 + 2 = 230 pixels. A
  // widest line of 400 makes the column 412 and the grid 414 wide.
  grid->setFixedHeight(grid->verticalHeader()->length() + 2 * grid->frameWidth());
  grid->setFixedWidth(widest + 12 + 2 * grid->frameWidth());
  grid->show();
}

void PlayerCardWindow::ShowIdentity() {
  const SlotState& ts = state_.teamSlots;
  const CardPlayer p = CurrentPlayer();
  const PlayerRecord& r = p.records.Player;
  // The name: the team's home colours, or white on red for the free agent.
  QPalette palette = nameLabel_->palette();
  if (player_ == kFreeAgentEntry) {
    nameLabel_->setText(FromFileText(CardNameText(p, false)));
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
  } else {
    // The second argument tells the engine whether this team uses player numbers; a free agent has
    // no team, so his call passes false.
    nameLabel_->setText(FromFileText(CardNameText(p, TeamUsesNumbers(ts, slot_))));
    setWindowTitle(FromFileText(CardCaption(p)));
    const TeamMiscRecord& misc = ts.TeamMiscs[slot_];
    palette.setColor(QPalette::Window, StoredColour(misc.HomeBackColor));
    palette.setColor(QPalette::WindowText, StoredColour(misc.HomeForeColor));
  }
  nameLabel_->setPalette(palette);
  positionLabel_->setText(FromFileText(CardPositionsText(r)));

  // The lookup gives null for an unknown name and the result is used unchecked, so each name below
  // must match one passed to AddRating, letter case included. TOTlabel is not a stored rating but
  // the sum of the three defense figures: 4, 3 and 5 show 12.
  const auto set = [this](const char* control, const QString& text) { ratings_.value(control)->setText(text); };
  set("RUNLabel", QString::number(r.RunDefense));
  set("PASSLabel", QString::number(r.PassDefense));
  set("RUSHLabel", QString::number(r.PassRush));
  set("TOTlabel", QString::number(r.RunDefense + r.PassDefense + r.PassRush));
  set("DURABLabel", QString::number(r.Durability));
  set("KOAVlabel", QString::number(r.KickoffDistance));
  set("KOALLabel", QString::number(r.KickReturnAdjust));
  set("PRESSURELabel", QString::number(r.Pressure));
  set("AUDIBLELabel", QString::number(r.Audible));
  set("AGELabel", QString::number(r.Age));
  set("BKRLabel", QString::number(r.RunBlock));
  set("BKPLabel", QString::number(r.PassBlock));
  set("SHORTLabel", QString::number(r.ShortYardage));
  set("BREAKAWAYLabel", QString::number(r.Breakaway));
  set("STYLELabel", FromFileText(CardRunStyle(r)));
  set("SALARYLabel", FromFileText(CardSalaryText(r)));
  set("GAMElabel", FromFileText(CardGamesText(p)));
}

void PlayerCardWindow::ShowPhoto() {
  QWidget* frame = image1_->parentWidget();
  // Hidden and cleared first, so that each early return below leaves no photo of the previous
  // player on the card.
  frame->hide();
  image1_->clear();
  // Only a roster player's photo, and only a plain picture name inside the photo folder.
  if (player_ < 1 || player_ > kMaxPlayers) return;
  const std::string name = TrimRight(state_.teamSlots.PlayerExtras(slot_, player_).PhotoFile);
  if (!IsBareFileName(name)) return;
  const std::filesystem::path folder = state_.setup.PhotoFolder;
  const std::filesystem::path file = FindFile(folder, name);
  // This tests the path that FindFile returned, before the file is opened, and not just the name
  // in the record.
  if (!LiesInsideFolder(folder, file)) return;
  const QPixmap photo = LoadPictureFile(file, 1);
  // A picture that could not be loaded gives a null pixmap; the frame then stays hidden instead of
  // showing an empty black box.
  if (photo.isNull()) return;
  image1_->setPixmap(photo);
  frame->show();
}

void PlayerCardWindow::ShowGameLog() {
  const SlotState& ts = state_.teamSlots;
  const GameLogTab view = kCardLogViews[std::clamp(logTab_->currentIndex(), 0, 3)];
  logGrid_->clearContents();
  // The heading can be set before the row count because clearContents keeps the rows, and each
  // path through here leaves at least the heading row.
  logGrid_->setItem(0, 0, ReadOnlyCell("Wk"));
  logGrid_->setItem(0, 1, ReadOnlyCell(GameLogHeading(view)));
  // The draft's free agent has no games of a team: the heading alone.
  if (player_ < 1 || player_ > kMaxPlayers) {
    logGrid_->setRowCount(1);
    FitLogWidth();
    return;
  }
  const int team = ts.SlotTeamNumbers[slot_];
  // A negative count is taken as 0, which leaves the heading and the totals row.
  const int games = std::max(0, ts.SlotGamesPlayed[slot_]);
  PlayerGameLog log;
  try {
    log = PlayerCardGameLog(state_, team, player_, games, view, ts.PlayerStats(StatKind::Season, slot_, player_));
  } catch (const std::exception& e) {
    // The card shows no message box: the log says what went wrong instead.
    logGrid_->setRowCount(2);
    logGrid_->setItem(1, 1, ReadOnlyCell(FromFileText(std::string("The game log could not be read: ") + e.what())));
    return;
  }
  // Row 0 is the heading, rows 1 to games hold the games and the last row the totals: 12 games
  // need 14 rows, with the totals in row 13. The count must be set before the cells, as the grid
  // takes no item outside its rows.
  logGrid_->setRowCount(games + 2);
  for (int g = 1; g <= games; ++g) {
    logGrid_->setItem(g, 0, ReadOnlyCell(QString::number(g)));
    // log.games counts from 0, so game 1 is element 0; it must hold at least as many entries as
    // the slot has games played.
    logGrid_->setItem(g, 1, ReadOnlyCell(FromFileText(log.games[static_cast<std::size_t>(g - 1)])));
  }
  logGrid_->setItem(games + 1, 0, ReadOnlyCell(" T"));
  logGrid_->setItem(games + 1, 1, ReadOnlyCell(FromFileText(log.totals)));
  FitLogWidth();
}

// The log shows its widest line without a scroll bar across.
void PlayerCardWindow::FitLogWidth() {
  // The columns must be fitted first, because the sum below reads their new widths.
  logGrid_->resizeColumnToContents(0);
  logGrid_->resizeColumnToContents(1);
  // The vertical scroll bar's width is always included, so its appearance in a long log does not
  // cover the end of the lines.
  const int width = logGrid_->columnWidth(0) + logGrid_->columnWidth(1) + 2 * logGrid_->frameWidth() +
                    logGrid_->verticalScrollBar()->sizeHint().width();
  // The log's layout column has no stretch, so this minimum is what secures its width beside the
  // statistics.
  logGrid_->setMinimumWidth(width);
}

void PlayerCardWindow::Command1_Click() {
  // Hidden before the redraw, so that the game is drawn with the card already gone.
  hide();
  // A game at work redraws itself when its step ends.
  if (!GameWorking()) RedrawGameBeneath(*redraw_);
}

// The factories run later, when the host needs a window, and hold references to host and state, as
// the player card itself does; both must outlive the registrations and the windows.
void RegisterPlayerCardWindows(WindowHost& host, ProgramState& state) {
  host.Register("PLAYERFORM", [&host, &state](QWidget* parent) { return new PlayerCardWindow(state, host, parent); });
  host.Register("searchform", [&host, &state](QWidget* parent) { return new PlayerSearchWindow(state, host, parent); });
}

}  // namespace tolvane::ui
