#include "ui/game/play_analysis_window.hpp"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>
#include <exception>

#include "core/data/files.hpp"
#include "core/data/text.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"

namespace tolvane::ui {

namespace {

constexpr const char* kPlayAnalysisTitle = "Tolvane Football Play Analysis";

QStringList Items(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << FromFileText(s);
  return list;
}

template <class W>
W* Named(W* w, const char* object, const QString& accessible) {
  w->setObjectName(object);
  w->setAccessibleName(accessible);
  return w;
}

QComboBox* Combo(const char* object, const QString& accessible, const QStringList& items, QWidget* parent) {
  auto* c = Named(new QComboBox(parent), object, accessible);
  c->addItems(items);
  return c;
}

QListWidget* List(const char* object, const QString& accessible, const QStringList& items, QWidget* parent) {
  auto* l = Named(new QListWidget(parent), object, accessible);
  l->addItems(items);
  return l;
}

// A caption over its control.
QWidget* Captioned(const QString& caption, QWidget* control, QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* layout = new QVBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(1);
  layout->addWidget(PlainLabel(caption, box));
  layout->addWidget(control);
  return box;
}

}  // namespace

PlayAnalysisWindow::PlayAnalysisWindow(ProgramState& state, QWidget* parent)
    : QDialog(parent), state_(state), board_(std::make_unique<PlayAnalysisBoard>(state)) {
  setObjectName("FBGAMEBOARD");
  setWindowTitle(kPlayAnalysisTitle);
  setAccessibleName("Play analysis");
  setFont(ArialFont(8.25));
  Build();
}

PlayAnalysisWindow::~PlayAnalysisWindow() = default;

void PlayAnalysisWindow::Build() {
  auto* layout = new QVBoxLayout(this);

  // ---- Offense ----
  auto* offense = Named(new QGroupBox("Offense", this), "OffenseFrame", "Offense");
  auto* o = new QGridLayout(offense);
  teamOffense_ = Combo("TeamListOffense", "Offensive Team", {}, offense);
  oplat_ = List("OplatList", "Offensive platoon", Items(AnalysisOffensePlatoons()), offense);
  oplayers_ = List("OPlist", "Ballcarrier or receiver", {}, offense);
  offenseList_ = List("OffenseList", "Offensive call", Items(AnalysisOffenseItems()), offense);
  offenseList_->setFlow(QListView::TopToBottom);
  offenseList_->setWrapping(true);
  offenseList_->setResizeMode(QListView::Adjust);
  offenseList_->setMinimumWidth(420);
  QStringList temperatures;
  for (int t = kAnalysisLowestTemperature; t <= kAnalysisHighestTemperature; ++t) temperatures << QString::number(t);
  temperature_ = Combo("GameTempList", "Temperature", temperatures, offense);
  precipitation_ = Combo("PrecipList", "Precipitation", Items(AnalysisPrecipitationItems()), offense);
  wind_ = Combo("WindList", "Wind", Items(AnalysisWindItems()), offense);
  QStringList yards;
  for (int y = 1; y <= 80; ++y) yards << QString::number(y);
  yardsToGoal_ = Combo("YardsToGoalList", "Yards To Goal", yards, offense);
  o->addWidget(Captioned("Offensive Team", teamOffense_, offense), 0, 0, 1, 2);
  o->addWidget(Captioned("Platoon", oplat_, offense), 1, 0);
  o->addWidget(Captioned("Ballcarrier/Receiver", oplayers_, offense), 1, 1);
  o->addWidget(offenseList_, 0, 2, 2, 1);
  auto* weather = new QWidget(offense);
  auto* w = new QVBoxLayout(weather);
  w->setContentsMargins(0, 0, 0, 0);
  w->addWidget(Captioned("Temp", temperature_, weather));
  w->addWidget(Captioned("Precip", precipitation_, weather));
  w->addWidget(Captioned("Wind", wind_, weather));
  w->addWidget(Captioned("Yards To Goal", yardsToGoal_, weather));
  o->addWidget(weather, 0, 3, 2, 1);

  auto* optionFrame = Named(new QGroupBox("Offensive Options", offense), "OptionsFrame", "Offensive Options");
  auto* of = new QGridLayout(optionFrame);
  struct OptionBoxSpec {
    AnalysisOption option;
    const char* object;
    const char* caption;
  };
  const OptionBoxSpec specs[] = {
      {AnalysisOption::Motion, "MotionCheck", "Motion"},
      {AnalysisOption::PlayFake, "PlayFakeCheck", "Play Fake"},
      {AnalysisOption::Rollout, "RolloutCheck", "QB Roll"},
      {AnalysisOption::Shotgun, "ShotgunCheck", "Shotgun"},
      {AnalysisOption::RunCounter, "CounterCheck", "Run Counter"},
      {AnalysisOption::NoScramble, "NoScrambleCheck", "No Scramble"},
      {AnalysisOption::HeadOutOfBounds, "HeadOBCheck", "Head OB"},
      {AnalysisOption::StayInBounds, "StayInBoundsCheck", "Stay In"},
      {AnalysisOption::MaxProtect, "MaxProtectCheck", "Max Protect"},
      {AnalysisOption::NoDumpOff, "NoDumpOffCheck", "No Dump-off"},
      {AnalysisOption::RunSafe, "RunSafeCheck", "Run Safe"},
  };
  int cell = 0;
  for (const OptionBoxSpec& choice : specs) {
    auto* box = Named(new QCheckBox(choice.caption, optionFrame), choice.object, choice.caption);
    options_[static_cast<int>(choice.option)] = box;
    of->addWidget(box, cell / 4, cell % 4);
    ++cell;
    const AnalysisOption option = choice.option;
    connect(box, &QCheckBox::clicked, this, [this, option](bool on) {
      board_->SetOption(option, on);
      RefreshOptionBoxes();
      DisplayGrid();
    });
  }
  for (int k = 1; k <= 2; ++k) {
    auto* box = Named(new QCheckBox("RB Wide", optionFrame), k == 1 ? "RbWideCheck1" : "RbWideCheck2",
                      QString("RB Wide %1").arg(k));
    rbWide_[k - 1] = box;
    box->hide();
    of->addWidget(box, cell / 4, cell % 4);
    ++cell;
    connect(box, &QCheckBox::clicked, this, [this, k](bool on) {
      board_->SetRbWide(k, on);
      DisplayGrid();
    });
  }
  strong_ = Named(new QPushButton("Strong-R", optionFrame), "StrongCommand", "Strong side");
  of->addWidget(strong_, 3, 1);
  connect(strong_, &QPushButton::clicked, this, [this] {
    board_->ToggleStrongSide();
    strong_->setText("Strong-" + FromFileText(board_->StrongSide()));
    DisplayGrid();
  });
  formations_ = Combo("SpecialFormationsList", "Special Formations", Items(AnalysisFormationItems()), optionFrame);
  of->addWidget(Captioned("Special Formations", formations_, optionFrame), 3, 2, 1, 2);
  home_ = Named(new QCheckBox("Offense @ Home", optionFrame), "HomeTeamCheck", "Offense @ Home");
  of->addWidget(home_, 4, 0, 1, 2);
  o->addWidget(optionFrame, 2, 0, 1, 4);
  layout->addWidget(offense);

  // ---- Defense, grid and exit ----
  auto* lower = new QHBoxLayout;
  auto* defense = Named(new QGroupBox("Defense", this), "DefenseFrame", "Defense");
  auto* d = new QGridLayout(defense);
  teamDefense_ = Combo("TeamListDefense", "Defensive Team", {}, defense);
  dplat_ = List("DplatList", "Defensive platoon", Items(AnalysisDefensePlatoons()), defense);
  defenseList_ = List("DefenseList", "Defensive call", Items(AnalysisDefenseItems()), defense);
  coverList_ = List("CoverList", "Coverage Matchups", {}, defense);
  coverList_->setSelectionMode(QAbstractItemView::NoSelection);
  coverList_->setMinimumWidth(300);
  d->addWidget(Captioned("Defensive Team", teamDefense_, defense), 0, 0, 1, 2);
  d->addWidget(Captioned("Platoon", dplat_, defense), 1, 0);
  d->addWidget(defenseList_, 1, 1);
  d->addWidget(Captioned("Coverage Matchups", coverList_, defense), 0, 2, 2, 1);

  auto* pass = Named(new QGroupBox("Pass Coverage", defense), "PassCoverageFrame", "Pass Coverage");
  auto* p = new QVBoxLayout(pass);
  coverage_ = List("CoverageList", "Coverage", {"Zone", "Man"}, pass);
  coverage_->setMaximumHeight(44);
  depth_ = Combo("DepthList", "Depth", Items(AnalysisDepthItems()), pass);
  spread_ = Combo("PassspreadList", "Coverage Spread", Items(AnalysisSpreadItems()), pass);
  swapCorners_ = Named(new QCheckBox("Swap Corners", pass), "SwapCornersCheck", "Swap Corners");
  p->addWidget(coverage_);
  p->addWidget(Captioned("Depth", depth_, pass));
  p->addWidget(Captioned("Coverage Spread", spread_, pass));
  p->addWidget(swapCorners_);
  d->addWidget(pass, 2, 0);

  auto* blitzers = Named(new QGroupBox("Blitzers", defense), "BlitzFrame", "Blitzers");
  auto* b = new QVBoxLayout(blitzers);
  for (int k = 1; k <= kBlitzBoxes; ++k) {
    auto* box = new QCheckBox(blitzers);
    box->setObjectName(QString("BlitzCheck%1").arg(k));
    box->setAccessibleName(QString("Blitzer %1").arg(k));
    box->hide();
    blitz_[k - 1] = box;
    b->addWidget(box);
    connect(box, &QCheckBox::clicked, this, [this, k] {
      board_->ToggleBlitz(k);
      RefreshBlitzBoxes();
      DisplayGrid();
    });
  }
  b->addStretch();
  d->addWidget(blitzers, 2, 1);

  auto* keys = new QWidget(defense);
  auto* k = new QVBoxLayout(keys);
  k->setContentsMargins(0, 0, 0, 0);
  line_ = Combo("DefLineList", "Def Line", Items(AnalysisLineItems()), keys);
  style_ = Combo("StyleList", "Style", Items(AnalysisStyleItems()), keys);
  key_ = Combo("KeyList", "Run Key", {}, keys);
  doubles_[0] = Combo("DoubleList1", "1st Double", {}, keys);
  doubles_[1] = Combo("DoubleList2", "2nd Double", {}, keys);
  k->addWidget(Captioned("Def Line", line_, keys));
  k->addWidget(Captioned("Style", style_, keys));
  k->addWidget(Captioned("Run Key (if aplicable)", key_, keys));
  k->addWidget(Captioned("1st Double (if aplicable)", doubles_[0], keys));
  k->addWidget(Captioned("2nd Double (if aplicable)", doubles_[1], keys));
  d->addWidget(keys, 2, 2);
  lower->addWidget(defense, 1);

  auto* right = new QVBoxLayout;
  grid_ = Named(new QTableWidget(8, 2, this), "Grid", "Analysis result");
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setFixedSize(260, 8 * 24 + 4);
  for (int r = 0; r < 8; ++r) grid_->setRowHeight(r, 24);
  grid_->setColumnWidth(0, static_cast<int>(std::nearbyint(0.66 * 256)));
  grid_->setColumnWidth(1, static_cast<int>(std::nearbyint(0.32 * 256)));
  invalid_ = PlainLabel("Invalid Play Call Combination!", this);
  invalid_->setObjectName("InvalidPicture");
  invalid_->setAccessibleName("Invalid Play Call Combination!");
  invalid_->setAlignment(Qt::AlignCenter);
  invalid_->setStyleSheet("background: red; color: white; font-weight: bold; padding: 8px;");
  auto* exit = Named(new QPushButton("E&xit", this), "Command1", "Exit");
  connect(exit, &QPushButton::clicked, this, &PlayAnalysisWindow::reject);
  right->addWidget(grid_);
  right->addWidget(invalid_);
  right->addStretch();
  right->addWidget(exit);
  lower->addLayout(right);
  layout->addLayout(lower);

  // ---- Handlers ----
  connect(teamOffense_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || index >= static_cast<int>(teamOrder_.size())) return;
    Guarded([&] { board_->ChooseOffenseTeam(teamOrder_[index]); });
    RefreshOffenseLists();
    RefreshCoverage();
    DisplayGrid();
  });
  connect(teamDefense_, &QComboBox::activated, this, [this](int index) {
    if (index < 0 || index >= static_cast<int>(teamOrder_.size())) return;
    Guarded([&] { board_->ChooseDefenseTeam(teamOrder_[index]); });
    dplat_->setCurrentRow(0);
    RefreshBlitzBoxes();
    RefreshCoverage();
    DisplayGrid();
  });
  connect(oplat_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    board_->ChooseOffensePlatoon(row + 1);
    RefreshOffenseLists();
    RefreshCoverage();
    DisplayGrid();
  });
  connect(dplat_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    board_->ChooseDefensePlatoon(row + 1);
    RefreshBlitzBoxes();
    RefreshCoverage();
    DisplayGrid();
  });
  connect(oplayers_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    board_->ChooseBallCarrier(row + 1);
    DisplayGrid();
  });
  connect(offenseList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    const std::string message = board_->ChooseOffenseCall(ToFileText(item->text()));
    if (!message.empty()) {
      state_.messages->MessageBox(message, kFadeTitle, MessageIcon::Exclamation);
      return;
    }
    DisplayGrid();
  });
  connect(defenseList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_) return;
    filling_ = true;
    board_->ChooseDefenseCall(row);
    key_->setCurrentIndex(0);
    doubles_[0]->setCurrentIndex(0);
    doubles_[1]->setCurrentIndex(0);
    if (row == 2) coverage_->setCurrentRow(1);
    filling_ = false;
    key_->setEnabled(board_->KeyListEnabled());
    for (QComboBox* c : doubles_) c->setEnabled(board_->DoubleListsEnabled());
    DisplayGrid();
  });
  connect(coverage_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (filling_ || row < 0) return;
    board_->ChooseCoverage(row == 1);
    for (QComboBox* c : doubles_) {
      c->setCurrentIndex(0);
      c->setEnabled(board_->DoubleListsEnabled());
    }
    DisplayGrid();
  });
  auto combo = [this](QComboBox* c, auto choose) {
    connect(c, &QComboBox::currentIndexChanged, this, [this, choose](int index) {
      if (filling_ || index < 0) return;
      choose(index);
      DisplayGrid();
    });
  };
  combo(temperature_, [this](int i) { board_->ChooseTemperature(kAnalysisLowestTemperature + i); });
  combo(precipitation_, [this](int i) { board_->ChoosePrecipitation(i); });
  combo(wind_, [this](int i) { board_->ChooseWind(i); });
  combo(yardsToGoal_, [this](int i) { board_->ChooseYardsToGoal(i + 1); });
  combo(formations_, [this](int i) { board_->ChooseFormation(i); });
  combo(depth_, [this](int i) { board_->ChooseDepth(i); });
  combo(spread_, [this](int i) { board_->ChooseSpread(i); });
  combo(line_, [this](int i) { board_->ChooseLine(i); });
  combo(style_, [this](int i) { board_->ChooseStyle(i); });
  combo(key_, [this](int i) { board_->ChooseKey(i); });
  combo(doubles_[0], [this](int i) { board_->ChooseDouble(1, i); });
  combo(doubles_[1], [this](int i) { board_->ChooseDouble(2, i); });
  connect(home_, &QCheckBox::clicked, this, [this](bool on) {
    board_->SetOffenseAtHome(on);
    DisplayGrid();
  });
  connect(swapCorners_, &QCheckBox::clicked, this, [this](bool on) {
    board_->SetSwapCorners(on);
    RefreshCoverage();
    DisplayGrid();
  });
}

void PlayAnalysisWindow::Guarded(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& e) {
    state_.messages->MessageBox(e.what(), kPlayAnalysisTitle, MessageIcon::Exclamation);
  }
}

void PlayAnalysisWindow::showEvent(QShowEvent* event) {
  StartAfresh();
  QDialog::showEvent(event);
}

void PlayAnalysisWindow::StartAfresh() {
  filling_ = true;
  board_ = std::make_unique<PlayAnalysisBoard>(state_);
  // The option boxes keep their ticks between showings, all but "Shotgun".
  options_[static_cast<int>(AnalysisOption::Shotgun)]->setChecked(false);
  for (int i = 0; i < kAnalysisOptions; ++i)
    if (options_[i]->isChecked()) board_->SetOption(static_cast<AnalysisOption>(i), true);
  for (int k = 1; k <= 2; ++k) board_->SetRbWide(k, rbWide_[k - 1]->isChecked());
  strong_->setText("Strong-" + FromFileText(board_->StrongSide()));

  teamOrder_ = AnalysisTeamOrder(state_.league);
  for (QComboBox* c : {teamOffense_, teamDefense_}) {
    c->clear();
    for (int n : teamOrder_) c->addItem(FromFileText(Trim(state_.league.TeamCities[n])));
    c->setCurrentIndex(-1);
  }
  yardsToGoal_->setCurrentIndex(79);
  temperature_->setCurrentIndex(70 - kAnalysisLowestTemperature);
  for (QComboBox* c : {precipitation_, wind_, formations_, line_, style_, depth_, spread_}) c->setCurrentIndex(0);
  coverage_->setCurrentRow(0);
  oplat_->setCurrentRow(-1);
  dplat_->setCurrentRow(-1);
  defenseList_->setCurrentRow(-1);
  offenseList_->setCurrentRow(0);
  oplayers_->clear();
  coverList_->clear();
  swapCorners_->setChecked(false);
  home_->setChecked(false);
  for (QComboBox* c : {key_, doubles_[0], doubles_[1]}) {
    c->clear();
    c->setEnabled(false);
  }
  for (QCheckBox* b : blitz_) b->hide();
  filling_ = false;
  DisplayGrid();
}

void PlayAnalysisWindow::RefreshOffenseLists() {
  filling_ = true;
  const std::vector<std::string> lines = board_->OffensePlayerLines();
  oplayers_->clear();
  for (QComboBox* c : {key_, doubles_[0], doubles_[1]}) {
    c->clear();
    c->addItem("None");
  }
  for (const std::string& line : lines) {
    oplayers_->addItem(FromFileText(line));
    for (QComboBox* c : {key_, doubles_[0], doubles_[1]}) c->addItem(FromFileText(line));
  }
  key_->addItem("Run Stuff");
  oplat_->setCurrentRow(board_->BoardGame().situation.OffenseLineupNumber - 1);
  oplayers_->setCurrentRow(-1);
  const auto captions = board_->RbWideCaptions();
  for (int k = 0; k < 2; ++k) {
    rbWide_[k]->setVisible(!captions[k].empty());
    rbWide_[k]->setText(FromFileText(captions[k]));
  }
  filling_ = false;
}

void PlayAnalysisWindow::RefreshBlitzBoxes() {
  const auto boxes = board_->BlitzBoxes();
  for (int k = 0; k < kBlitzBoxes; ++k) {
    blitz_[k]->setVisible(boxes[k].shown);
    blitz_[k]->setText(FromFileText(boxes[k].caption));
    blitz_[k]->setChecked(boxes[k].marked);
  }
}

void PlayAnalysisWindow::RefreshCoverage() {
  coverList_->clear();
  for (const std::string& line : board_->CoverageLines()) coverList_->addItem(FromFileText(line));
}

void PlayAnalysisWindow::RefreshOptionBoxes() {
  for (int i = 0; i < kAnalysisOptions; ++i) options_[i]->setChecked(board_->Option(static_cast<AnalysisOption>(i)));
}

void PlayAnalysisWindow::DisplayGrid() {
  grid_->clearContents();
  const AnalysisGrid result = board_->Analyse();
  invalid_->setVisible(!result.valid);
  for (int r = 0; r < static_cast<int>(result.rows.size()); ++r) {
    grid_->setItem(r, 0, new QTableWidgetItem(FromFileText(result.rows[r].first)));
    auto* value = new QTableWidgetItem(FromFileText(result.rows[r].second));
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid_->setItem(r, 1, value);
  }
}

}  // namespace tolvane::ui
