/*
 * Runs a dialog that edits one side, offence or defence, of a team's coach program. The
 * constructor creates and wires the controls; a showing then runs Form_Activate, which refills the
 * lists and loads a starting situation. Down, distance and field zone together pick a situation,
 * time and score a special case; their handlers store the new index before ResetSituation or
 * RESETSPECIAL copies the program into the controls. Edits go the other way, from a control's
 * handler into Program(). Code that sets a control runs the same handlers, so filling_ mutes them
 * while the lists are refilled.
 */
#include "ui/coaching/coach_program_window.hpp"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QShowEvent>
#include <algorithm>
#include <exception>

#include "core/data/default_programs.hpp"
#include "core/data/team_load.hpp"
#include "core/data/text.hpp"
#include "core/season/league_teams.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kGlobalNote =
    "Decrease (<) or Increase (>) for all down, distance and yard line situations.";
constexpr const char* kDefaultTip = "Load default settings based on team personel.";

// Takes the height before the width, the reverse of TwipsSize, so the two numbers at a call must
// not be swapped. The size is fixed in twips and scaled to pixels.
QListWidget* MakeList(const QString& name, const QString& accessible, QWidget* parent, int heightTwips,
                      int widthTwips) {
  auto* list = new QListWidget(parent);
  list->setObjectName(name);
  list->setAccessibleName(accessible);
  list->setFixedSize(TwipsSize(widthTwips, heightTwips));
  return list;
}

// Clears first because Form_Activate refills the lists at each showing; otherwise the entries
// would double. The order of the entries matters, since the row number is what the handlers store
// as the code.
void Fill(QListWidget* list, const std::vector<std::string_view>& entries) {
  list->clear();
  for (std::string_view e : entries) list->addItem(FromFileText(e));
}

// The slider itself enforces the range: with top at 100, setValue(120) leaves it at 100 and
// reports 100. The range is set before the caller connects the change handler, so building a bar
// stores nothing.
QSlider* MakeBar(const QString& name, const QString& accessible, int top, QWidget* parent) {
  auto* bar = new QSlider(Qt::Horizontal, parent);
  bar->setObjectName(name);
  bar->setAccessibleName(accessible);
  bar->setRange(0, top);
  bar->setFixedWidth(TwipsToPixels(2000));
  return bar;
}

}  // namespace

// Leaves the lists empty and the bars at 0, and reads nothing from the program, because the slot
// may still change before the first showing. The widgets have Qt parents, which own and delete
// them, so the pointers kept as members need no cleanup.
CoachProgramWindow::CoachProgramWindow(ProgramState& state, ProgramSide side, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state),
      side_(side) {
  const bool offense = side == ProgramSide::Offense;
  setObjectName(offense ? "PROGRAMOFFENSE" : "PROGRAMDEFENSE");
  setAccessibleName(offense ? "Computer Offense" : "Computer Defense");
  setFont(ArialFont(8.25));
  if (parent != nullptr) setWindowIcon(parent->windowIcon());

  auto* top = new QGridLayout(this);
  // Ties the dialog to the size its layout asks for, so the user cannot resize it.
  top->setSizeConstraint(QLayout::SetFixedSize);

  // Down and distance.
  auto* situation = new QGroupBox("Down and Distance", this);
  situation->setObjectName("SituationFrame");
  auto* sLayout = new QHBoxLayout(situation);
  downList_ = MakeList("DOWNLIST", "Down", situation, 1350, 1300);
  toGoList_ = MakeList("TOGOLIST", "Yards to go", situation, 1350, 1700);
  yardLineList_ = MakeList("YARDLINELIST", "Yard line", situation, 1350, 1800);
  for (QListWidget* l : {downList_, toGoList_, yardLineList_}) sLayout->addWidget(l);
  top->addWidget(situation, 0, 0);

  // Play weights.
  auto* plays = new QGroupBox("Play Call Breakdown", this);
  plays->setObjectName("PlayFrame");
  auto* pLayout = new QGridLayout(plays);
  const auto playNames = PlayLabels(side);
  // Play k has its bar at playBars_[k], its share at pctLabels_[k] and its weight under index k in
  // the program. The handler captures k by value, so the push order and the number passed on must
  // stay the same.
  for (int k = 0; k < PlayCount(side); ++k) {
    const QString name = FromFileText(playNames[static_cast<std::size_t>(k)]);
    auto* bar = MakeBar(QString("PLAYSCROLL%1").arg(k), name + " weight", PlayWeightLimit(side), plays);
    auto* pct = PlainLabel("0", plays);
    pct->setObjectName(QString("PCTLABEL%1").arg(k));
    pct->setAccessibleName(name + " percentage");
    pct->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    pct->setMinimumWidth(TwipsToPixels(450));
    pLayout->addWidget(PlainLabel(name, plays), k, 0);
    pLayout->addWidget(bar, k, 1);
    pLayout->addWidget(pct, k, 2);
    connect(bar, &QSlider::valueChanged, this, [this, k](int v) { PLAYSCROLL_Change(k, v); });
    playBars_.push_back(bar);
    pctLabels_.push_back(pct);
  }
  // The defence window never creates these two labels and their pointers stay null, so code that
  // uses them must check the side first. The plays fill rows 0 to PlayCount(side) - 1, which makes
  // PlayCount(side) the first free row.
  if (offense) {
    runLabel_ = PlainLabel("Run:0%", plays);
    runLabel_->setObjectName("RUNLABEL");
    runLabel_->setAccessibleName("Run percentage");
    passLabel_ = PlainLabel("Pass:0%", plays);
    passLabel_->setObjectName("PASSLABEL");
    passLabel_->setAccessibleName("Pass percentage");
    pLayout->addWidget(runLabel_, PlayCount(side), 0);
    pLayout->addWidget(passLabel_, PlayCount(side), 1);
  }
  top->addWidget(plays, 1, 0);

  // Platoon of the situation.
  auto* platoon = new QGroupBox(offense ? "Offensive Platoon" : "Defensive Platoon", this);
  platoon->setObjectName("PlatoonFrame");
  auto* plLayout = new QVBoxLayout(platoon);
  platoonList_ = MakeList("PLATOONLIST", "Platoon", platoon, offense ? 3300 : 3750, 2600);
  plLayout->addWidget(platoonList_);
  top->addWidget(platoon, 0, 1, 2, 1);

  // Options.
  auto* options = new QGroupBox(offense ? "Offensive Options" : "Defensive Options", this);
  options->setObjectName("OptionFrame");
  auto* oLayout = new QGridLayout(options);
  const auto optionNames = OptionLabels(side);
  for (std::size_t i = 0; i < optionNames.size(); ++i) {
    // The option number follows the program's own counting, from 0 in offence and from 1 in
    // defence. The first defence option is thus OPTIONSCROLL1 and reaches its handler as 1, yet
    // sits at optionBars_[0]; OptionScroll and OptionLabel take off that one again.
    const int k = offense ? static_cast<int>(i) : static_cast<int>(i) + 1;
    const QString name = FromFileText(optionNames[i]);
    auto* bar = MakeBar(QString("OPTIONSCROLL%1").arg(k), name, 100, options);
    auto* value = PlainLabel(offense ? "0%" : "0", options);
    value->setObjectName(QString("OPTIONLABEL%1").arg(k));
    value->setAccessibleName(name + " value");
    value->setMinimumWidth(TwipsToPixels(450));
    oLayout->addWidget(PlainLabel(name, options), static_cast<int>(i), 0);
    oLayout->addWidget(bar, static_cast<int>(i), 1);
    oLayout->addWidget(value, static_cast<int>(i), 2);
    connect(bar, &QSlider::valueChanged, this, [this, k](int v) { OPTIONSCROLL_Change(k, v); });
    optionBars_.push_back(bar);
    optionLabels_.push_back(value);
  }
  top->addWidget(options, 2, 0);

  // Special adjustments.
  auto* special = new QGroupBox("Special Adjustments", this);
  special->setObjectName("SpecialFrame");
  auto* spLayout = new QGridLayout(special);
  timeList_ = MakeList("TIMELIST", "When game time is", special, offense ? 3500 : 3950, 2000);
  scoreList_ = MakeList("SCORELIST", "And score is", special, offense ? 3500 : 3950, 1500);
  platoonAdjust_ = MakeList("PLATOONADJUST", "Switch platoon to", special, offense ? 3500 : 3950, 2400);
  runAdjust_ = MakeList("RUNADJUST", "Play adjustment", special, offense ? 3500 : 3950, 2400);
  // The captions and specialLists are matched by position, so a change of order in one needs the
  // same change in the other.
  const char* captions[4] = {"When Game Time Is:", offense ? "And Score Is:" : "And The Score Is:",
                             offense ? "Switch Platoon to:" : "Change Platoon To:", "Play Adjustment"};
  QListWidget* specialLists[4] = {timeList_, scoreList_, platoonAdjust_, runAdjust_};
  for (int i = 0; i < 4; ++i) {
    spLayout->addWidget(PlainLabel(captions[i], special), 0, i);
    spLayout->addWidget(specialLists[i], 1, i);
  }
  top->addWidget(special, 2, 1);

  // Global adjustments.
  auto* global = new QGroupBox("Global Adjustments", this);
  global->setObjectName("GlobalFrame");
  auto* gLayout = new QGridLayout(global);
  // Defence options are kept per situation and so can be adjusted everywhere like the plays;
  // offence options hold one value for the whole program and get no buttons here. Item numbers
  // start at 1 and run through the plays first: with n play names, play 0 is item 1 and defence
  // option 1 is item n + 1.
  std::vector<std::string_view> items = playNames;
  if (!offense) items.insert(items.end(), optionNames.begin(), optionNames.end());
  const int rows = offense ? 4 : 7;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int item = static_cast<int>(i) + 1;
    const QString name = FromFileText(items[i]);
    auto* minus = new QPushButton("<", global);
    minus->setObjectName(QString("MinusCommand%1").arg(item));
    minus->setAccessibleName("Decrease " + name + " everywhere");
    auto* plus = new QPushButton(">", global);
    plus->setObjectName(QString("PlusCommand%1").arg(item));
    plus->setAccessibleName("Increase " + name + " everywhere");
    for (QPushButton* b : {minus, plus}) {
      // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
      // press one of these and change the weights of the whole program.
      b->setAutoDefault(false);
      b->setFixedWidth(TwipsToPixels(300));
    }
    connect(minus, &QPushButton::clicked, this, [this, item] { MinusCommand_Click(item); });
    connect(plus, &QPushButton::clicked, this, [this, item] { PlusCommand_Click(item); });
    // Fills downwards, then starts a new group of three columns for minus, name and plus. In
    // offence, with four rows, i = 5 gives row 1 and columns 3 to 5; in defence, with seven rows,
    // it gives row 5 and columns 0 to 2.
    const int row = static_cast<int>(i) % rows, col = static_cast<int>(i) / rows * 3;
    gLayout->addWidget(minus, row, col);
    gLayout->addWidget(PlainLabel(name, global), row, col + 1);
    gLayout->addWidget(plus, row, col + 2);
  }
  auto* note = PlainLabel(kGlobalNote, global);
  note->setWordWrap(true);
  // Row number rows is the first one below the buttons, and nine columns are the width of three
  // button groups.
  gLayout->addWidget(note, rows, 0, 1, 9);
  top->addWidget(global, 3, 0);

  // Import, defaults, Ok.
  auto* bottom = new QVBoxLayout;
  bottom->addWidget(PlainLabel(offense ? "Import Offense From:" : "Import Defensive Coach From:", this));
  teamList_ = new QComboBox(this);
  teamList_->setObjectName("TeamList");
  teamList_->setAccessibleName(offense ? "Import offense from" : "Import defensive coach from");
  // The activated signal comes from a user's pick and not from setCurrentIndex, so refilling the
  // box in Form_Activate starts no import. It also comes when the same team is picked again, which
  // allows a repeated import.
  connect(teamList_, &QComboBox::activated, this, &CoachProgramWindow::TeamList_Click);
  bottom->addWidget(teamList_);
  defaults_ = new QPushButton(offense ? "&Default Offense" : "&Default Defense", this);
  defaults_->setObjectName("Command2");
  defaults_->setAccessibleName(offense ? "Default Offense" : "Default Defense");
  SetPlainToolTip(defaults_, kDefaultTip);
  defaults_->setAutoDefault(false);
  connect(defaults_, &QPushButton::clicked, this, &CoachProgramWindow::Command2_Click);
  bottom->addWidget(defaults_);
  ok_ = new QPushButton("&Ok", this);
  ok_->setObjectName("Command1");
  ok_->setAccessibleName("Ok");
  // In offence Ok is the default button and Enter presses it. In defence neither Ok nor the other
  // buttons are default or auto-default, so Enter does not close the window.
  ok_->setAutoDefault(offense);
  ok_->setDefault(offense);
  connect(ok_, &QPushButton::clicked, this, &CoachProgramWindow::Command1_Click);
  bottom->addWidget(ok_);
  bottom->addStretch();
  top->addLayout(bottom, 3, 1);

  // Unlike a click signal, currentRowChanged also reports changes by keyboard and by code. The
  // handlers must therefore cope with rows set by the window itself, and with -1 when nothing is
  // selected.
  connect(downList_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::DOWNLIST_Click);
  connect(toGoList_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::TOGOLIST_Click);
  connect(yardLineList_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::YARDLINELIST_Click);
  connect(timeList_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::TIMELIST_Click);
  connect(scoreList_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::SCORELIST_Click);
  connect(platoonList_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::PLATOONLIST_Click);
  connect(platoonAdjust_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::PLATOONADJUST_Click);
  connect(runAdjust_, &QListWidget::currentRowChanged, this, &CoachProgramWindow::RUNADJUST_Click);
}

// Looks the slot up on each call, so handlers follow a later SetSlot. A reference taken from it
// stays with the old slot and should not be kept across a slot change.
CoachProgramRecord& CoachProgramWindow::Program() { return state_.teamSlots.CoachPrograms[slot_]; }

// Accepts the option number of the side and returns null outside its range. In defence option 8 is
// index 7, while option 0 becomes -1 and yields null.
QSlider* CoachProgramWindow::OptionScroll(int option) const {
  const int i = side_ == ProgramSide::Offense ? option : option - 1;
  return i >= 0 && i < static_cast<int>(optionBars_.size()) ? optionBars_[static_cast<std::size_t>(i)] : nullptr;
}

QLabel* CoachProgramWindow::OptionLabel(int option) const {
  const int i = side_ == ProgramSide::Offense ? option : option - 1;
  return i >= 0 && i < static_cast<int>(optionLabels_.size()) ? optionLabels_[static_cast<std::size_t>(i)] : nullptr;
}

// Searches by the object name given in the constructor, with case respected; an unknown name
// yields null.
QListWidget* CoachProgramWindow::List(const QString& name) const {
  for (QListWidget* l : {downList_, toGoList_, yardLineList_, platoonList_, timeList_, scoreList_, platoonAdjust_,
                         runAdjust_})
    if (l->objectName() == name) return l;
  return nullptr;
}

int CoachProgramWindow::EntryOfTeam(int team) const {
  const auto at = std::find(teams_.begin(), teams_.end(), team);
  return at == teams_.end() ? -1 : static_cast<int>(at - teams_.begin());
}

// Spontaneous show events come from the window system, for example when a minimised window is
// restored. Skipping them keeps the user's selected situation instead of jumping back to the
// starting one.
void CoachProgramWindow::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!e->spontaneous()) Form_Activate();
}

// QDialog sends both Esc and the title bar's close button here. Nothing is undone on this way out,
// because the edits are already in the program.
void CoachProgramWindow::reject() { Command1_Click(); }

// Passing -1 is what protects the stored code: PLATOONADJUST_Click and RUNADJUST_Click return on a
// negative row before they write.
void CoachProgramWindow::Select(QListWidget* list, int row) {
  // A code beyond the list's end selects nothing and is left as stored.
  list->setCurrentRow(row < list->count() ? row : -1);
}

// Slots count from 1, and the clamp keeps slot_ usable as an index. Call it while the window is
// hidden: Program() switches at once, but the controls show the new slot only after the next
// Form_Activate.
void CoachProgramWindow::SetSlot(int slot) { slot_ = std::clamp(slot, 1, kSlots); }

// Everything between raising and lowering filling_ changes controls without touching the program.
// The index fields must all be set before it is lowered, since the two calls at the end read them.
void CoachProgramWindow::Form_Activate() {
  const bool offense = side_ == ProgramSide::Offense;
  setWindowTitle(FromFileText(TrimRight(state_.teamSlots.SlotTeams[slot_].City)) +
                 (offense ? " Computer Offense" : " Computer Defense"));

  filling_ = true;
  // An import loads its source team into the other slot, which would replace a team there during a
  // game.
  teamList_->setEnabled(!state_.switches.GameInProgress);
  teamList_->clear();
  // Box entries and teams_ are filled in the same order, because TeamList_Click turns an entry
  // number into a team number through teams_.
  teams_ = TeamsByName(state_);
  for (int team : teams_) teamList_->addItem(FromFileText(TrimRight(CityName(state_, team))));
  teamList_->setCurrentIndex(-1);

  Fill(downList_, DownClassLabels());
  Fill(toGoList_, ToGoClassLabels());
  Fill(yardLineList_, FieldZoneLabels(side_));
  Fill(timeList_, TimeClassLabels());
  Fill(scoreList_, ScoreClassLabels(side_));
  Fill(platoonList_, PlatoonLabels(side_));
  Fill(platoonAdjust_, SpecialPlatoonLabels(side_));
  Fill(runAdjust_, SpecialPlayLabels(side_));

  // The starting view is the first entry of each list except distance, which starts at its fourth
  // entry, row 3. These values match the members' initial ones.
  down_ = 0, toGo_ = 3, zone_ = 0, time_ = 0, score_ = 0;
  downList_->setCurrentRow(down_);
  toGoList_->setCurrentRow(toGo_);
  yardLineList_->setCurrentRow(zone_);
  timeList_->setCurrentRow(time_);
  scoreList_->setCurrentRow(score_);
  filling_ = false;
  RESETSPECIAL();
  ResetSituation();
}

// Loads the selected situation into the controls. The handlers are live here and write to
// SelectedSituation(), so down_, toGo_ and zone_ must already name the situation being shown;
// otherwise its values would land in the one just left.
void CoachProgramWindow::ResetSituation() {
  CoachProgramRecord& c = Program();
  const int s = SelectedSituation();
  if (side_ == ProgramSide::Offense)
    for (int k = 0; k < kOffenseOptions; ++k) optionBars_[static_cast<std::size_t>(k)]->setValue(OffenseOption(c, k));
  // Setting a bar runs its change handler when the shown value differs from the bar's
  // previous one, so a weight beyond the bar's range is stored at the range's end then.
  for (int k = 0; k < PlayCount(side_); ++k)
    playBars_[static_cast<std::size_t>(k)]->setValue(PlayWeight(c, side_, k, s));
  const int platoons = platoonList_->count();
  // This is a reference into the program, so an unknown platoon is replaced in the record itself
  // and not just on screen: with five entries in the list, a stored 7 becomes 0. Select, by
  // contrast, keeps such codes.
  Byte& platoon = SituationPlatoon(c, side_, s);
  if (platoon >= platoons) platoon = 0;
  platoonList_->setCurrentRow(platoon);
  if (side_ == ProgramSide::Defense)
    for (int k = 1; k <= kDefenseOptions; ++k) OptionScroll(k)->setValue(DefenseOption(c, k, s));
  // A bar whose value does not move runs no handler, so the shares and the option texts are
  // brought up to date here in any case. The texts come from the bars and thus show the limited
  // values.
  ShowShares();
  for (std::size_t i = 0; i < optionBars_.size(); ++i) {
    const QString v = QString::number(optionBars_[i]->value());
    optionLabels_[i]->setText(side_ == ProgramSide::Offense ? v + "%" : v);
  }
}

// Needs time_ and score_ to be set first, for the same reason as the situation indexes in
// ResetSituation: a row that changes is written back to the selected special case.
void CoachProgramWindow::RESETSPECIAL() {
  CoachProgramRecord& c = Program();
  const int special = SelectedSpecial();
  Select(platoonAdjust_, SpecialPlatoon(c, side_, special));
  Select(runAdjust_, SpecialPlay(c, side_, special));
}

// Takes the weights from the bars, not from the record, so the percentages match what the user
// sees. They must be passed in play order, as the results are read back by the same index.
void CoachProgramWindow::ShowShares() {
  std::vector<int> weights;
  for (QSlider* bar : playBars_) weights.push_back(bar->value());
  const WeightShares shares = ShareOfWeights(side_, weights);
  for (std::size_t k = 0; k < pctLabels_.size(); ++k) pctLabels_[k]->setText(QString::number(shares.percents[k]));
  if (side_ == ProgramSide::Offense) {
    runLabel_->setText(QString("Run:%1%").arg(shares.run));
    passLabel_->setText(QString("Pass:%1%").arg(shares.pass));
  }
}

// The negative row is ignored because it means no selection, not a down. down_ changes before the
// reload so that the bars' handlers write to the new situation.
void CoachProgramWindow::DOWNLIST_Click(int row) {
  if (filling_ || row < 0) return;
  down_ = row;
  ResetSituation();
}

void CoachProgramWindow::TOGOLIST_Click(int row) {
  if (filling_ || row < 0) return;
  toGo_ = row;
  ResetSituation();
}

void CoachProgramWindow::YARDLINELIST_Click(int row) {
  if (filling_ || row < 0) return;
  zone_ = row;
  ResetSituation();
}

// Time is no part of the situation index, so just the two special lists are reloaded.
void CoachProgramWindow::TIMELIST_Click(int row) {
  if (filling_ || row < 0) return;
  time_ = row;
  RESETSPECIAL();
}

void CoachProgramWindow::SCORELIST_Click(int row) {
  if (filling_ || row < 0) return;
  score_ = row;
  RESETSPECIAL();
}

// Also runs when ResetSituation selects the stored platoon, in which case it writes back the value
// just read.
void CoachProgramWindow::PLATOONLIST_Click(int row) {
  if (filling_ || row < 0) return;
  SituationPlatoon(Program(), side_, SelectedSituation()) = static_cast<Byte>(row);
}

void CoachProgramWindow::PLATOONADJUST_Click(int row) {
  if (filling_ || row < 0) return;
  SpecialPlatoon(Program(), side_, SelectedSpecial()) = static_cast<Byte>(row);
}

void CoachProgramWindow::RUNADJUST_Click(int row) {
  if (filling_ || row < 0) return;
  SpecialPlay(Program(), side_, SelectedSpecial()) = static_cast<Byte>(row);
}

// Stores one play's weight for the selected situation. The shares of all plays are then worked out
// again, since raising one weight can lower the others' percentages.
void CoachProgramWindow::PLAYSCROLL_Change(int play, int value) {
  if (filling_) return;
  PlayWeight(Program(), side_, play, SelectedSituation()) = static_cast<Byte>(value);
  ShowShares();
}

// An offence option is written once for the whole program, whatever situation is selected; a
// defence option goes to the selected situation alone. The percent sign follows the same split and
// must agree with ResetSituation.
void CoachProgramWindow::OPTIONSCROLL_Change(int option, int value) {
  if (filling_) return;
  if (side_ == ProgramSide::Offense) {
    OffenseOption(Program(), option) = static_cast<Byte>(value);
    OptionLabel(option)->setText(QString::number(value) + "%");
  } else {
    DefenseOption(Program(), option, SelectedSituation()) = static_cast<Byte>(value);
    OptionLabel(option)->setText(QString::number(value));
  }
}

// The adjustment works on the record behind the controls' back. Without the reload the bars would
// keep their old positions, and the next drag would start from an outdated weight.
void CoachProgramWindow::PlusCommand_Click(int item) {
  AdjustAllSituations(Program(), side_, item, +1);
  ResetSituation();
}

void CoachProgramWindow::MinusCommand_Click(int item) {
  AdjustAllSituations(Program(), side_, item, -1);
  ResetSituation();
}

// Replaces the program's side at once, without a question, and then reloads the selected situation
// from the rebuilt record.
void CoachProgramWindow::Command2_Click() {
  if (side_ == ProgramSide::Offense)
    BuildDefaultOffenseProgram(state_.teamSlots, slot_);
  else
    BuildDefaultDefenseProgram(state_.teamSlots, slot_);
  ResetSituation();
}

// The team is loaded before the question because the question quotes the city from the loaded
// record. Whatever the answer, the other slot holds the source team afterwards: 2 when slot 1 is
// edited, otherwise 1.
void CoachProgramWindow::TeamList_Click(int entry) {
  if (entry < 0 || entry >= static_cast<int>(teams_.size())) return;
  SlotState& ts = state_.teamSlots;
  // The source team is loaded into the other slot, which serves as scratch; it arrives
  // checked by the loader, so a damaged program arrives as that team's default.
  const int scratch = slot_ == 1 ? 2 : 1;
  // A failed load ends here with a message, before anything is copied, so the edited program stays
  // as it was.
  try {
    LoadTeam(state_, state_, scratch, teams_[static_cast<std::size_t>(entry)]);
  } catch (const std::exception& e) {
    state_.messages->MessageBox(std::string("The team could not be read:\n") + e.what(), "Import",
                                MessageIcon::Exclamation);
    return;
  }

  const std::string question = std::string(side_ == ProgramSide::Offense ? "Import offense from " : "Import defense from ") +
                               Trim(ts.SlotTeams[scratch].City) + "?";
  if (!state_.messages->AskYesNo(question, question, false)) return;
  // Passing side_ limits the copy to this window's half of the program.
  CopyProgramHalf(ts.CoachPrograms[scratch], Program(), side_);
  ResetSituation();
}

// Hides without destroying, so the window can be shown again; Form_Activate then starts it afresh.
void CoachProgramWindow::Command1_Click() { hide(); }

}  // namespace tolvane::ui
