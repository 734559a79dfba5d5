/*
 * Builds the player editing dialog and moves text between its boxes and a team slot in memory.
 * PrepareModify or PrepareCreate has to come first, since they set the slot, the player and the
 * mode that loading and saving rely on. Values travel as one PlayerEditorValues: Show writes it to
 * the boxes, Values reads it back, and saving or projecting works on that copy. The checked radio
 * button selects the statistics line. Saving and cancelling both hide the dialog and clear
 * loaded_, so the same object can be prepared again.
 */
#include "ui/teams/player_editor_window.hpp"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/league/controls.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kExitText = "Exit without saving?";
// The editor widens to show the projection tools.
constexpr int kNarrowWidth = 850;
constexpr int kWideWidth = 1010;

QGroupBox* Group(QWidget* parent, const char* name, const QString& caption) {
  auto* g = new QGroupBox(caption, parent);
  g->setObjectName(name);
  g->setAccessibleName(caption);
  return g;
}

}  // namespace

PlayerEditorWindow::PlayerEditorWindow(ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      messages_(messages) {
  PrepareLeagueDialog(*this, "MODIFYPLAYER", "Modify Player");
  // Set before any box is made, because the box widths below are measured with the dialog's font.
  setFont(ArialFont(8.25));
  setSizeGripEnabled(true);

  auto* outer = new QHBoxLayout(this);
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("EditorScroll");
  scroll->setAccessibleName("Player's values");
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto* page = new QWidget(scroll);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(4, 4, 4, 4);

  // "General Information" and "Ratings" side by side, the statistics kind beside them.
  auto* top = new QHBoxLayout;
  QGroupBox* general = Group(page, "GeneralFrame", "General Information");
  QGroupBox* ratings = Group(page, "RatingsFrame", "Ratings");
  auto* generalGrid = new QGridLayout(general);
  auto* ratingsGrid = new QGridLayout(ratings);
  // Box i belongs to PlayerField value i, an order that Box, Show and Values share. The enum order
  // also picks the frame: RunBlock and whatever follows it are ratings, the rest is general
  // information.
  for (int i = 0; i < kPlayerFieldCount; ++i) {
    const auto field = static_cast<PlayerField>(i);
    const bool isRating = field >= PlayerField::RunBlock;
    QWidget* owner = isRating ? static_cast<QWidget*>(ratings) : general;
    const QString label = PlayerFieldLabel(field);
    // Width 8 marks an ordinary field: it passes 0 to LeagueText and is sized for six letters,
    // while the two names are sized for 20 and 10.
    const int width = field == PlayerField::FullName ? 20 : field == PlayerField::ShortName ? 10 : 8;
    QLineEdit* box = LeagueText(owner, QString("Field%1").arg(i), label, width == 8 ? 0 : width);
    box->setFixedWidth(QFontMetrics(font()).horizontalAdvance(QString(width == 8 ? 6 : width, 'n')) + 12);
    boxes_[i] = box;
    QGridLayout* grid = isRating ? ratingsGrid : generalGrid;
    const int row = isRating ? i - static_cast<int>(PlayerField::RunBlock) : i;
    // Ratings fill two label and box pairs a row: the fourth has row 3, so its label goes to grid
    // row 1, column 2 and its box to column 3.
    const int column = isRating ? (row % 2) * 2 : 0;
    const int gridRow = isRating ? row / 2 : row;
    grid->addWidget(LeagueLabel(owner, QString("Label%1").arg(i), label), gridRow, column);
    grid->addWidget(box, gridRow, column + 1);
  }
  top->addWidget(general);
  top->addStretch(0);
  auto* right = new QVBoxLayout;
  right->addWidget(ratings);
  QGroupBox* statType = Group(page, "StatTypeFrame", "Stat Type");
  auto* typeLayout = new QHBoxLayout(statType);
  realLife_ = new QRadioButton("Real Life", statType);
  realLife_->setObjectName("Option1");
  realLife_->setAccessibleName("Real Life");
  season_ = new QRadioButton("Computer Season", statType);
  season_->setObjectName("Option2");
  season_->setAccessibleName("Computer Season");
  // Checked before the toggled signals are connected, so building the dialog loads nothing.
  realLife_->setChecked(true);
  typeLayout->addWidget(realLife_);
  typeLayout->addWidget(season_);
  typeLayout->addStretch(1);
  right->addWidget(statType);
  right->addStretch(1);
  top->addLayout(right);
  top->addStretch(1);
  layout->addLayout(top);

  // The statistics line, group by group, each with its column heads.
  auto* statsGrid = new QGridLayout;
  // Runs on across the groups without a reset, so kEditorStatFields must list its entries group by
  // group in table order. If the first group counts 5, the second starts at entry 5. The counts
  // together must reach kEditorStatCount, or Show and Values would meet null boxes.
  int field = 0;
  for (int g = 0; g < kEditorStatGroups; ++g) {
    const EditorStatGroup& group = kEditorStatGroupTable[g];
    QGroupBox* box = Group(page, group.caption, group.caption);
    box->setToolTip(group.heads);
    auto* row = new QGridLayout(box);
    row->setContentsMargins(4, 2, 4, 2);
    row->setVerticalSpacing(0);
    // Each box under its column head.
    const QString prefix = QString(group.caption) + " ";
    for (int k = 0; k < group.count; ++k, ++field) {
      const EditorStatField& f = kEditorStatFields[field];
      QString head = f.label;
      // The group's caption is dropped from the head: in a group "Rushing", a label "Rushing
      // Yards" would read "Yards". The accessible name keeps the full label.
      if (head.startsWith(prefix)) head = head.mid(prefix.size());
      QLabel* caption = LeagueLabel(box, QString("Head%1").arg(f.name), head);
      caption->setAccessibleName(f.label);
      row->addWidget(caption, 0, k);
      QLineEdit* edit = LeagueText(box, f.name, f.label, 6);
      edit->setFixedWidth(QFontMetrics(font()).horizontalAdvance("0000") + 10);
      stats_[field] = edit;
      row->addWidget(edit, 1, k);
    }
    row->setColumnStretch(group.count, 1);
    statsGrid->addWidget(box, g / 2, g % 2);
  }
  layout->addLayout(statsGrid);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  QPushButton* save = LeagueButton(page, "SAVECommand", "&Save");
  QPushButton* cancel = LeagueButton(page, "CANCELCommand", "&Cancel");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  scroll->setWidget(page);
  outer->addWidget(scroll, 1);

  // The projection tools: six rows of "+" and "-".
  projectionFrame_ = new QGroupBox("Projection Tools", this);
  projectionFrame_->setObjectName("ProjectionFrame");
  projectionFrame_->setAccessibleName("Projection Tools");
  auto* tools = new QGridLayout(projectionFrame_);
  for (int r = 0; r < kProjectionRows; ++r) {
    const QString label = ProjectionRowLabel(r);
    tools->addWidget(LeagueLabel(projectionFrame_, QString("ProjectionLabel%1").arg(r), label), r, 0);
    adds_[r] = LeagueButton(projectionFrame_, QString("AddCommand%1").arg(r), "+");
    adds_[r]->setAccessibleName(label + " up ten per cent");
    subtracts_[r] = LeagueButton(projectionFrame_, QString("SubtractCommand%1").arg(r), "-");
    subtracts_[r]->setAccessibleName(label + " down ten per cent");
    for (QPushButton* b : {adds_[r], subtracts_[r]}) b->setFixedWidth(QFontMetrics(font()).horizontalAdvance("+") + 24);
    tools->addWidget(adds_[r], r, 1);
    tools->addWidget(subtracts_[r], r, 2);
    connect(adds_[r], &QPushButton::clicked, this, [this, r] { Projection_Click(r, true); });
    connect(subtracts_[r], &QPushButton::clicked, this, [this, r] { Projection_Click(r, false); });
  }
  tools->setRowStretch(kProjectionRows, 1);
  projectionFrame_->hide();
  outer->addWidget(projectionFrame_);

  // One choice toggles both buttons, one off and one on. Acting on the "on" signal alone gives one
  // reload per change.
  connect(realLife_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) StatKind_Click(StatKind::RealLife);
  });
  connect(season_, &QRadioButton::toggled, this, [this](bool on) {
    if (on) StatKind_Click(StatKind::Season);
  });
  connect(save, &QPushButton::clicked, this, [this] { Save_Click(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
  resize(kNarrowWidth, 700);
}

QLineEdit* PlayerEditorWindow::StatBox(std::string_view name) const {
  const int i = EditorStatIndex(name);
  return i < 0 ? nullptr : stats_[i];
}

void PlayerEditorWindow::SetProjectionToolsOn(bool on) {
  projectionOn_ = on;
  projectionFrame_->setVisible(on);
  resize(on ? kWideWidth : kNarrowWidth, height());
}

// setChecked emits toggled at once, which would call StatKind_Click and reload the boxes.
// choosing_ makes that nested call return, so the caller alone decides when to load.
void PlayerEditorWindow::Choose(StatKind kind) {
  choosing_ = true;
  (kind == StatKind::Season ? season_ : realLife_)->setChecked(true);
  choosing_ = false;
}

// Chooses the kind before loading, because LoadStats reads the slot, the player and the radio
// buttons. While loaded_ is still set, the boxes keep their text.
void PlayerEditorWindow::PrepareModify(int slot, int player) {
  slot_ = slot;
  player_ = player;
  create_ = false;
  setWindowTitle("Modify Player");
  setAccessibleName("Modify Player");
  Choose(StatKind::RealLife);
  if (!loaded_) LoadStats();
}

// Player 0 stands for no entry yet; the real number is taken in Save_Click. The boxes are filled
// whatever loaded_ says.
void PlayerEditorWindow::PrepareCreate(int slot) {
  slot_ = slot;
  player_ = 0;
  create_ = true;
  setWindowTitle("Create A New Player");
  setAccessibleName("Create A New Player");
  Choose(StatKind::RealLife);
  Show(NewPlayerValues());
  loaded_ = true;
}

void PlayerEditorWindow::LoadStats() {
  loaded_ = true;
  // A new player has no line to show: either kind starts him blank.
  if (create_ || player_ < 1) return Show(NewPlayerValues());
  Show(LoadEditorValues(state_.teamSlots, slot_, player_, Kind()));
}

void PlayerEditorWindow::StatKind_Click(StatKind kind) {
  if (choosing_) return;
  Choose(kind);
  LoadStats();
}

void PlayerEditorWindow::Show(const PlayerEditorValues& values) {
  for (int i = 0; i < kPlayerFieldCount; ++i) boxes_[i]->setText(FromFileText(values.fields[i]));
  for (int i = 0; i < kEditorStatCount; ++i) stats_[i]->setText(FromFileText(values.stats[i]));
}

PlayerEditorValues PlayerEditorWindow::Values() const {
  PlayerEditorValues values;
  for (int i = 0; i < kPlayerFieldCount; ++i) values.fields[i] = ToFileText(boxes_[i]->text());
  for (int i = 0; i < kEditorStatCount; ++i) values.stats[i] = ToFileText(stats_[i]->text());
  return values;
}

bool PlayerEditorWindow::Save_Click() {
  // Not const, because CheckEditorValues may correct the values in place.
  PlayerEditorValues values = Values();
  const std::string message = CheckEditorValues(values);
  // The silent corrections show whatever the outcome.
  Show(values);
  if (!message.empty()) {
    messages_.Inform(FromFileText(message), "Data entry error!", MessageIcon::Critical);
    return false;
  }
  SlotState& ts = state_.teamSlots;
  int player = player_;
  // An entry is taken only once the checks have passed, so a rejected form uses up none. A result
  // of 0 means the team has no room, and the dialog stays open with its text intact.
  if (create_) {
    player = TakeNewPlayerEntry(ts, slot_, ts.SlotTeamNumbers[slot_]);
    if (player == 0) {
      messages_.Inform("This team is full!", "75 players!");
      return false;
    }
    player_ = player;
  }
  StoreEditorValues(ts, slot_, player, Kind(), values);
  // Makes the next PrepareModify read the slot again instead of keeping these boxes.
  loaded_ = false;
  hide();
  return true;
}

bool PlayerEditorWindow::Cancel_Click() {
  if (!messages_.Ask(kExitText, kExitText)) return false;
  loaded_ = false;
  hide();
  return true;
}

// QDialog calls this for the Escape key, which therefore asks the same question as the button.
void PlayerEditorWindow::reject() { Cancel_Click(); }

// A visible window ignores the event, so Qt does not close it by itself and Cancel_Click alone
// decides whether it hides. A window already hidden goes to QDialog without a question.
void PlayerEditorWindow::closeEvent(QCloseEvent* e) {
  if (!isVisible()) return QDialog::closeEvent(e);
  e->ignore();
  Cancel_Click();
}

// Works from the text now in the boxes, so clicks build on each other and "-" does not undo "+":
// by the factors alone 100 goes to 110 and then to 99. The slot is untouched until Save_Click.
void PlayerEditorWindow::Projection_Click(int row, bool add) {
  PlayerEditorValues values = Values();
  ProjectStatistics(values, row, add ? 1.1 : 0.9, state_.rng);
  Show(values);
}

}  // namespace tolvane::ui
