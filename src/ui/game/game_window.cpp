#include "ui/game/game_window.hpp"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPixmap>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <cctype>
#include <exception>
#include <functional>

#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/display/side_panes.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_options.hpp"
#include "core/game/playbox.hpp"
#include "core/gamescreen/game_over.hpp"
#include "core/gamescreen/matchup.hpp"
#include "core/gamescreen/play_calling.hpp"
#include "core/gamescreen/quick_substitution.hpp"
#include "core/narration/play_by_play.hpp"
#include "core/results/box_score_text.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/field/play_animation_player.hpp"
#include "ui/field/side_tabs.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/media.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/audible_window.hpp"
#include "ui/game/matchup_window.hpp"
#include "ui/game/quick_sub_window.hpp"

namespace tolvane::ui {

namespace {

const char* const kOffenseCaptions[kOffenseButtons] = {
    "11 Dive",       "12 Draw",         "13 Trap Left",    "14 Trap Right",  "15 Off Tkle L",  "16 Off Tkle R",
    "21 Sweep L",    "22 Sweep R",      "23 Pitch L",      "24 Pitch R",     "25 Stretch",     "26 QB Bootleg",
    "31 Sho Cross",  "32 Short Slant",  "33 Short Hitch",  "34 Short Out",   "35 Short Flat",  "36 Screen",
    "41 Med Cross",  "42 Med Slant",    "43 Med Hitch",    "44 Med Out",     "45 Med Straight", "46 Med Seam",
    "47 Med Isolate", "51 Long Cross",  "52 Long Slant",   "53 Long Hitch",  "54 Long Out",    "55 Lg Straight",
    "61 Bomb Post",  "62 Bomb Fly"};
const char* const kQuickCaptions[kQuickButtons] = {"Inside Run", "Outside Run", "Short Pass", "Medium Pass",
                                                   "Long Pass"};
const char* const kQuickTips[kQuickButtons] = {
    "Computer selects an inside run.", "Computer selects an outside run.", "Computer selects a short pass.",
    "Computer selects a medium pass.", "Computer selects a long pass."};
const char* const kSpecialPlayCaptions[kSpecialPlayButtons] = {
    "48 Corner Fade",  "63 Hail Mary",      "64 Flea Flicker", "65 End Around",         "66 Reverse",
    "72 Over The Top", "73 Quarterback Kneel", "74 Delayed Draw", "75 Double Reverse", "76 Trick Pass",
    "77 Quarterback Option", "78 Shovel Pass", "79 Hook And Ladder", "80 Direct Snap", "81 Take Safety"};

QString Caption(const std::string& item) { return FromFileText(item).replace('&', "&&"); }

std::string DownWord(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(down) + "th";
  }
}

}  // namespace

GameWindow::GameWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QMainWindow(parent), state_(state), windows_(windows), messages_(messages) {
  setWindowFlag(Qt::Window);
  setObjectName("GAMEFORM");
  setAccessibleName("Game");
  setWindowTitle("Tolvane Football");
  setWindowIcon(ArtPicture("icon"));

  // The engine's display, and its play routines when nobody else installed any.
  state_.display = this;
  // The replay's frame sounds and its closing crowd or whistle go where the engine's go.
  lineSound_ = [this](int code) {
    PlayGameSound(state_.setup.Settings, state_.narrationRng, *state_.sounds, *state_.waits, code);
  };
  if (state_.playRoutines == nullptr) state_.playRoutines = &routines_;

  BuildMenus();
  auto* central = new QWidget(this);
  central->setObjectName("GameArea");
  auto* grid = new QGridLayout(central);
  grid->setContentsMargins(4, 4, 4, 4);

  scoreboardArea_ = Area("Picture1", "Scoreboard");
  auto* statusLayout = new QHBoxLayout;
  statusLabel_ = PlainLabel(QString(), scoreboardArea_);
  statusLabel_->setObjectName("StatusLabel");
  statusLabel_->setAccessibleName("Game status");
  statusLabel_->setFont(ArialFont(10, true));
  statusLayout->addWidget(statusLabel_, 1);
  for (int slot = 1; slot <= 2; ++slot) {
    auto* timeout = new ClickableLabel(QString(), scoreboardArea_);
    timeout->setObjectName(QString("TimeoutLabel%1").arg(slot));
    timeout->setAccessibleName(slot == 1 ? "Visitor timeouts" : "Home timeouts");
    timeout->setCursor(Qt::PointingHandCursor);
    connect(timeout, &ClickableLabel::clicked, this, &GameWindow::TimeoutCommand);
    timeoutLabels_[slot] = timeout;
    statusLayout->addWidget(timeout);
  }
  playClockLabel_ = PlainLabel(QString(), scoreboardArea_);
  playClockLabel_->setObjectName("PlayClockLabel");
  playClockLabel_->setAccessibleName("Play clock");
  playClockLabel_->setFont(ArialFont(14, true));
  playClockLabel_->hide();
  statusLayout->addWidget(playClockLabel_);
  static_cast<QVBoxLayout*>(scoreboardArea_->layout())->addLayout(statusLayout);

  fieldArea_ = Area("FieldPicture", "Field");
  fieldArea_->setMinimumSize(TwipsSize(6000, 3000));
  for (int slot = 1; slot <= 2; ++slot) {
    sideAreas_[slot] = Area(slot == 1 ? "SidePane1" : "SidePane2", slot == 1 ? "Visitor side pane" : "Home side pane");
    sideAreas_[slot]->setMinimumWidth(TwipsToPixels(2500));
  }

  BuildAnalysis(sideAreas_[2]);

  grid->addWidget(scoreboardArea_, 0, 0, 1, 3);
  grid->addWidget(sideAreas_[1], 1, 0, 2, 1);
  grid->addWidget(fieldArea_, 1, 1);
  grid->addWidget(sideAreas_[2], 1, 2, 2, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildPlayBox(), 3);
  bottom->addWidget(BuildNarrationPanel(), 2);
  grid->addLayout(bottom, 2, 1);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);
  setCentralWidget(central);

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &GameWindow::Timer1_Timer);
  timer1_->start();
  resize(TwipsSize(15000, 10500));
}

GameWindow::~GameWindow() {
  if (state_.display == this) state_.display = &state_.silentDisplay;
  if (state_.playRoutines == &routines_) state_.playRoutines = nullptr;
}

// ---- Layout ----

QWidget* GameWindow::Area(const char* name, const QString& accessible) {
  auto* area = new QGroupBox(this);
  area->setObjectName(name);
  area->setAccessibleName(accessible);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(2, 2, 2, 2);
  return area;
}

void GameWindow::Install(QWidget* area, QWidget* widget) {
  if (area == nullptr || widget == nullptr) return;
  widget->setParent(area);
  area->layout()->addWidget(widget);
  widget->show();
}

void GameWindow::InstallScoreboard(QWidget* scoreboard) { Install(scoreboardArea_, scoreboard); }
void GameWindow::InstallFieldView(QWidget* field) { Install(fieldArea_, field); }
void GameWindow::InstallSidePane(int slot, QWidget* pane) {
  if (slot == 1 || slot == 2) Install(sideAreas_[slot], pane);
}

QPushButton* GameWindow::Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  b->setAccessibleName(QString(caption).remove('&'));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);  // the call list keeps the keyboard
  return b;
}

QComboBox* GameWindow::CallListBox(const QString& name, const QString& accessibleName,
                                   const std::vector<std::string>& items, QWidget* parent) {
  auto* box = new QComboBox(parent);
  box->setObjectName(name);
  box->setAccessibleName(accessibleName);
  box->setFocusPolicy(Qt::NoFocus);
  for (const std::string& item : items) box->addItem(QString::fromStdString(item));
  return box;
}

void GameWindow::BuildMenus() {
  auto add = [this](QMenu* menu, const char* name, const QString& caption, void (GameWindow::*slot)()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    if (slot != nullptr)
      connect(a, &QAction::triggered, this, slot);
    else
      a->setEnabled(false);
    return a;
  };
  // Windows of other parts of the game open when the program has them.
  auto form = [this](QMenu* menu, const char* name, const QString& caption, const char* formName, Modality modality) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    a->setEnabled(windows_.Has(formName));
    connect(a, &QAction::triggered, this, [this, formName, modality] {
      if (windows_.Has(formName)) windows_.Open(formName, modality);
    });
    return a;
  };
  QMenu* lineups = menuBar()->addMenu("Lineups");
  lineups->setObjectName("LineupsMenu");
  // The roster screen over the game, on the visitor's or the home team's line-ups.
  visitorLineup_ = add(lineups, "VisitorLineup", "Visitor Lineup", nullptr);
  homeLineup_ = add(lineups, "HomeLineup", "Home Lineup", nullptr);
  for (auto [action, slot] : {std::pair{visitorLineup_, 1}, std::pair{homeLineup_, 2}}) {
    action->setEnabled(windows_.Has("ROSTERFORM"));
    connect(action, &QAction::triggered, this, [this, slot] { LineupCommand(slot); });
  }
  QMenu* reports = menuBar()->addMenu("Reports");
  reports->setObjectName("ReportsMenu");
  add(reports, "BoxScoreReport", "Box Score", &GameWindow::BoxScoreView);
  add(reports, "PbpReport", "Play-By-Play", &GameWindow::PbpView);
  add(reports, "ScoutReport", "Scout", nullptr);  // the scouting report is not written yet
  add(reports, "GameInjuryReport", "Injuries", &GameWindow::InjuryView);
  QMenu* options = menuBar()->addMenu("Options");
  options->setObjectName("OptionsMenu");
  add(options, "GamePrefCommand", "Game Preferences", &GameWindow::SetupCommand);
  add(options, "AudibleOptions", "Audibles", &GameWindow::AudibleCommand)->setEnabled(windows_.Has("FBAUDIBLE"));
  add(options, "MatchupOption", "Match-Ups", &GameWindow::MatchCommand)->setEnabled(windows_.Has("FBMATCH"));
  add(options, "PlayClockOff", "Pause Clock", &GameWindow::PauseClockCommand);
  add(options, "ResetDisplayOption", "Reset Display", &GameWindow::ScreenResetCommand);
  QMenu* internet = menuBar()->addMenu("Internet");
  internet->setObjectName("InternetMenu");
  form(internet, "ChatDuringGame", "Chat", "FbInternetChat", Modality::Modeless);
  form(internet, "LiveGamereportsMenu", "View Live Game Reports", "FBInternetLiveUpdates", Modality::Modeless);
  form(internet, "InternetSetup", "Internet Setup", "FBInternetSettings", Modality::Modeless);
  form(internet, "LeagueAddressBookGameForm", "League Address Book", "FBADDRESSBOOK", Modality::Modeless);
  verifyTeamData_ = add(internet, "VerifyTeamData", "Verify Team Data", nullptr);  // network games come later
  verifyTeamData_->setVisible(false);
}

QWidget* GameWindow::BuildPlayBox() {
  playBox_ = new QGroupBox(this);
  playBox_->setObjectName("MainPlayBox");
  playBox_->setAccessibleName("Play calling");
  auto* outer = new QHBoxLayout(playBox_);

  list1_ = new QListWidget(playBox_);
  list1_->setObjectName("List1");
  list1_->setAccessibleName("Call list");
  list1_->setFont(CourierNewFont(9));
  list1_->setMaximumWidth(TwipsToPixels(3000));
  list1_->installEventFilter(this);
  outer->addWidget(list1_);

  auto* stack = new QWidget(playBox_);
  auto* frames = new QGridLayout(stack);
  frames->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(stack, 1);
  auto frame = [&](const char* name, const QString& accessible) {
    auto* f = new QWidget(stack);
    f->setObjectName(name);
    f->setAccessibleName(accessible);
    f->hide();
    frames->addWidget(f, 0, 0);
    return f;
  };

  // Offence.
  offenseFrame_ = frame("OffenseFrame", "Offense calls");
  {
    auto* g = new QGridLayout(offenseFrame_);
    for (int k = 1; k <= kOffenseButtons; ++k) {
      QPushButton* b = Button(QString("OffCommand%1").arg(k), kOffenseCaptions[k - 1], offenseFrame_);
      connect(b, &QPushButton::clicked, this, [this, k] {
        FbPlayCallingBoxCommand(k);
        FocusCallList();
      });
      g->addWidget(b, (k - 1) % 8, (k - 1) / 8);
    }
    for (int k = 1; k <= kQuickButtons; ++k) {
      QPushButton* b = Button(QString("QuickCommand%1").arg(k), kQuickCaptions[k - 1], offenseFrame_);
      SetPlainToolTip(b, kQuickTips[k - 1]);
      connect(b, &QPushButton::clicked, this, [this, k] { QuickCommand(k); });
      g->addWidget(b, k - 1, 4);
    }
    QPushButton* trick = Button("TrickCommand", "Special Plays", offenseFrame_);
    connect(trick, &QPushButton::clicked, this, [this] {
      if (!CallerGuards()) return;
      ShowFrame(specialOffenseFrame_);
    });
    g->addWidget(trick, 5, 4);
    QPushButton* punt = Button("PuntCommand", "Punt", offenseFrame_);
    connect(punt, &QPushButton::clicked, this, &GameWindow::PuntCommand);
    g->addWidget(punt, 6, 4);
    fgCommand_ = Button("FgCommand", "Field Goal", offenseFrame_);
    connect(fgCommand_, &QPushButton::clicked, this, &GameWindow::FieldGoalCommand);
    g->addWidget(fgCommand_, 7, 4);
    offenseComputer_ = Button("OffenseComputerCommand", "&CPU", offenseFrame_);
    offenseComputer_->setAccessibleName("Computer calls the offense");
    connect(offenseComputer_, &QPushButton::clicked, this, &GameWindow::ComputerCallCommand);
    g->addWidget(offenseComputer_, 8, 4);
    paceLabels_[2] = new ClickableLabel(QString(), offenseFrame_);
    paceLabels_[2]->setObjectName("PaceLabel2");
    paceLabels_[2]->setAccessibleName("Offense pace");
    g->addWidget(paceLabels_[2], 8, 0, 1, 2);
    qbPhoto_ = new QLabel(offenseFrame_);
    qbPhoto_->setObjectName("QBPhoto");
    qbPhoto_->setAccessibleName("Quarterback photo");
    qbPhoto_->setTextFormat(Qt::PlainText);
    qbPhoto_->hide();
    g->addWidget(qbPhoto_, 8, 2, 1, 2);
    BuildOffenseOptions(g);
  }

  specialOffenseFrame_ = frame("SpecialOffenseFrame", "Special plays");
  {
    auto* g = new QGridLayout(specialOffenseFrame_);
    for (int k = 1; k <= kSpecialPlayButtons; ++k) {
      QPushButton* b =
          Button(QString("SpecialOffenseCommand%1").arg(k), kSpecialPlayCaptions[k - 1], specialOffenseFrame_);
      connect(b, &QPushButton::clicked, this, [this, k] { SpecialOffenseCommand(k); });
      g->addWidget(b, (k - 1) % 8, (k - 1) / 8);
    }
    QPushButton* back = Button("CancellSpecialCommand", "< Back To Offense", specialOffenseFrame_);
    connect(back, &QPushButton::clicked, this, [this] { ShowFrame(offenseFrame_); });
    g->addWidget(back, 7, 1);
  }

  offPlayerFrame_ = frame("OffPlayerFrame", "Ball carrier");
  {
    auto* g = new QVBoxLayout(offPlayerFrame_);
    for (int k = 1; k <= 6; ++k) {
      offPlayerCommands_[k] = Button(QString("OffPlayerCommand%1").arg(k), QString(), offPlayerFrame_);
      offPlayerCommands_[k]->setAccessibleName(QString("Ball carrier %1").arg(k));
      connect(offPlayerCommands_[k], &QPushButton::clicked, this, [this, k] { FbPlayCallingBoxCommand(k); });
      g->addWidget(offPlayerCommands_[k]);
    }
    QPushButton* back = Button("CancelOffPlayer", "< Back To Offense", offPlayerFrame_);
    connect(back, &QPushButton::clicked, this, [this] {
      ShowFrame(offenseFrame_);
      PlayPhase& phase = state_.situation.PlayCallMode;
      if (phase == PlayPhase::OffensePlayer) phase = PlayPhase::Offense;
      if (phase == PlayPhase::ExtraPointOffensePlayer) phase = PlayPhase::ExtraPointOffense;
    });
    g->addWidget(back);
  }

  defenseFrame_ = frame("DefenseFrame", "Defense calls");
  {
    auto* g = new QGridLayout(defenseFrame_);
    for (int k = 1; k <= 15; ++k) {
      defCommands_[k] = Button(QString("DefCommand%1").arg(k), QString(), defenseFrame_);
      defCommands_[k]->setAccessibleName(QString("Defense call %1").arg(k));
      connect(defCommands_[k], &QPushButton::clicked, this, [this, k] { DefCommand(k); });
      g->addWidget(defCommands_[k], (k - 1) % 8, (k - 1) / 8);
    }
    defenseComputer_ = Button("DefenseComputerCommand", "&CPU", defenseFrame_);
    defenseComputer_->setAccessibleName("Computer calls the defense");
    connect(defenseComputer_, &QPushButton::clicked, this, &GameWindow::ComputerCallCommand);
    g->addWidget(defenseComputer_, 7, 1);
    paceLabels_[1] = new ClickableLabel(QString(), defenseFrame_);
    paceLabels_[1]->setObjectName("PaceLabel1");
    paceLabels_[1]->setAccessibleName("Defense pace");
    g->addWidget(paceLabels_[1], 8, 0, 1, 2);
    BuildDefenseOptions(g);
  }
  for (int k = 1; k <= 2; ++k)
    connect(paceLabels_[k], &ClickableLabel::clicked, this, [this, k] {
      if (!windows_.Has("PACEFORM") || !CallerGuards()) return;
      // The pace window may change the pace of the side whose label was clicked.
      state_.flow.PaceEditSlot = k == 1 ? state_.situation.DefenseSlot : state_.situation.OffenseSlot;
      list1_->hide();
      windows_.Open("PACEFORM", Modality::Modal);
      state_.flow.PaceEditSlot = 0;
      list1_->show();
      SetPlaybox(state_);
    });

  defPlayerFrame_ = frame("DefPlayerFrame", "Keyed or doubled player");
  {
    auto* g = new QVBoxLayout(defPlayerFrame_);
    g->addWidget(PlainLabel("Choose Keyed / Doubled Player", defPlayerFrame_));
    for (int k = 1; k <= 8; ++k) {
      keyDoubleCommands_[k] = Button(QString("KeyDoubleCommand%1").arg(k), QString(), defPlayerFrame_);
      keyDoubleCommands_[k]->setAccessibleName(QString("Keyed or doubled player %1").arg(k));
      connect(keyDoubleCommands_[k], &QPushButton::clicked, this, [this, k] { KeyDoubleCommand(k); });
      g->addWidget(keyDoubleCommands_[k]);
    }
    auto* box = new QGroupBox("Options", defPlayerFrame_);
    box->setObjectName("OptionsFrame");
    auto* bl = new QHBoxLayout(box);
    for (int k = 1; k <= 3; ++k) {
      keyDoubleOptions_[k] = new QRadioButton(box);
      keyDoubleOptions_[k]->setObjectName(QString("Option%1").arg(k));
      keyDoubleOptions_[k]->setAccessibleName(QString("Key or double option %1").arg(k));
      keyDoubleOptions_[k]->setFocusPolicy(Qt::NoFocus);
      bl->addWidget(keyDoubleOptions_[k]);
    }
    g->addWidget(box);
    QPushButton* back = Button("BackToDefenseCommand", "< Back To Defense", defPlayerFrame_);
    connect(back, &QPushButton::clicked, this, &GameWindow::BackToDefenseCommand);
    g->addWidget(back);
  }

  specialTeamsFrame_ = frame("SpecialTeamsFrame", "Special teams calls");
  {
    auto* g = new QVBoxLayout(specialTeamsFrame_);
    g->addWidget(PlainLabel("Special Teams", specialTeamsFrame_));
    specialPicture_ = new QLabel(specialTeamsFrame_);
    specialPicture_->setObjectName("FieldGoalImage");
    specialPicture_->setAccessibleName("Kick picture");
    specialPicture_->setTextFormat(Qt::PlainText);
    g->addWidget(specialPicture_);
    for (int k = 1; k <= 7; ++k) {
      specialCommands_[k] = Button(QString("SpecialCommand%1").arg(k), QString(), specialTeamsFrame_);
      specialCommands_[k]->setAccessibleName(QString("Special teams call %1").arg(k));
      connect(specialCommands_[k], &QPushButton::clicked, this, [this, k] { FbPlayCallingBoxCommand(k); });
      g->addWidget(specialCommands_[k]);
    }
    g->addStretch(1);
  }
  return playBox_;
}

// ---- Line-up, platoon and option controls ----

void GameWindow::BuildOffenseOptions(QGridLayout* g) {
  QWidget* frame = offenseFrame_;
  for (int k = 0; k < kCallOptions; ++k) {
    const auto option = static_cast<CallOption>(k);
    static const char* const kNames[kCallOptions] = {
        "RunSafeCheck", "MotionCheck",       "PlayFakeCheck",     "RolloutCheck",    "ShotgunCheck",  "CounterCheck",
        "NoScrambleCheck", "HeadOBCheck", "StayInBoundsCheck", "MaxProtectCheck", "NoDumpOffCheck"};
    auto* box = new QCheckBox(QString::fromStdString(CallOptionCaption(option)), frame);
    box->setObjectName(kNames[k]);
    box->setAccessibleName(QString::fromStdString(CallOptionCaption(option)));
    box->setFocusPolicy(Qt::NoFocus);
    connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
      if (syncing_) return;
      SetCallOption(state_, *state_.display, option, on);
      SyncControls();
    });
    optionChecks_[k] = box;
    g->addWidget(box, k % 6, 5 + k / 6);
  }
  strongCommand_ = Button("StrongCommand", "Strong L/R", frame);
  strongCommand_->setAccessibleName("Strong side left or right");
  connect(strongCommand_, &QPushButton::clicked, this, [this] {
    if (!MyTurn()) return;
    ToggleStrongSide(state_, *state_.display);
    FocusCallList();
  });
  g->addWidget(strongCommand_, 5, 6);
  formationsList_ = CallListBox("SpecialFormationsList", "Special formations", SpecialFormationItems(), frame);
  connect(formationsList_, &QComboBox::activated, this, [this](int index) {
    if (MyTurn()) ChooseFormation(state_, *state_.display, index);
    SyncControls();
    FocusCallList();
  });
  g->addWidget(formationsList_, 6, 5, 1, 2);
  for (int back = 1; back <= 2; ++back) {
    auto* box = new QCheckBox(frame);
    box->setObjectName(QString("RbWideCheck%1").arg(back));
    box->setAccessibleName(QString("Running back %1 split wide").arg(back));
    box->setFocusPolicy(Qt::NoFocus);
    box->hide();
    connect(box, &QCheckBox::toggled, this, [this, back](bool wide) {
      if (syncing_) return;
      if (MyTurn()) SetBackSplitWide(state_, *state_.display, back, wide);
      SyncControls();
    });
    rbWideChecks_[back] = box;
    g->addWidget(box, 7, 4 + back);
  }
  offensePlatoonList_ = CallListBox("OffensePlatoonList", "Offensive platoon", PlatoonListItems(true), frame);
  connect(offensePlatoonList_, &QComboBox::activated, this, &GameWindow::OffensePlatoonList_Click);
  g->addWidget(offensePlatoonList_, 8, 5, 1, 2);
}

void GameWindow::BuildDefenseOptions(QGridLayout* g) {
  QWidget* frame = defenseFrame_;
  struct Group {
    DefenseSetting setting;
    const char* frameName;
    const char* title;
    const char* optionName;
    int row, column, rows;
  };
  static const Group kGroups[] = {
      {DefenseSetting::Line, "DefLineFrame", "Line", "DefLineOption", 0, 2, 4},
      {DefenseSetting::Style, "StyleFrame", "Style", "StyleOption", 4, 2, 3},
      {DefenseSetting::Coverage, "CoverageFrame", "Coverage", "CoverageOption", 7, 2, 2},
      {DefenseSetting::Depth, "DepthFrame", "Depth", "DepthOption", 0, 3, 4},
      {DefenseSetting::Spread, "SpreadFrame", "Spread", "SpreadOption", 4, 3, 3},
  };
  for (const Group& group : kGroups) {
    auto* box = new QGroupBox(group.title, frame);
    box->setObjectName(group.frameName);
    box->setAccessibleName(QString(group.title) + " options");
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    auto* buttons = new QButtonGroup(box);
    const std::vector<std::string>& captions = DefenseSettingCaptions(group.setting);
    std::vector<QRadioButton*>& options = settingOptions_[static_cast<int>(group.setting)];
    for (std::size_t k = 0; k < captions.size(); ++k) {
      auto* option = new QRadioButton(QString::fromStdString(captions[k]), box);
      option->setObjectName(QString("%1%2").arg(group.optionName).arg(k + 1));
      option->setAccessibleName(QString(group.title) + " " + QString::fromStdString(captions[k]));
      option->setFocusPolicy(Qt::NoFocus);
      buttons->addButton(option);
      layout->addWidget(option);
      options.push_back(option);
      const DefenseSetting setting = group.setting;
      const int index = static_cast<int>(k) + 1;
      connect(option, &QRadioButton::clicked, this, [this, setting, index] {
        // The line shift answers at any time; the other settings only to the side calling.
        if (setting == DefenseSetting::Line || (!Busy() && CallerGuards())) ChooseDefenseSetting(state_, *state_.display, setting, index);
        SyncControls();
        FocusCallList();
      });
    }
    g->addWidget(box, group.row, group.column, group.rows, 1);
  }
  passSpreadList_ = CallListBox("PassspreadList", "Pass coverage spread", PassSpreadItems(), frame);
  connect(passSpreadList_, &QComboBox::activated, this, [this](int entry) {
    if (MyTurn()) ChoosePassSpreadItem(state_, *state_.display, entry);
    SyncControls();
    FocusCallList();
  });
  g->addWidget(passSpreadList_, 7, 3);
  swapCommand_ = Button("SwapCommand", "Swap CB's", frame);
  swapCommand_->setAccessibleName("Swap the cornerbacks");
  connect(swapCommand_, &QPushButton::clicked, this, [this] {
    if (Busy() || !CallerGuards()) return;
    SwapCornerbacks(state_, *state_.display);
    FocusCallList();
  });
  g->addWidget(swapCommand_, 8, 3);
  for (int k = 1; k <= 8; ++k) {
    auto* box = new QCheckBox(frame);
    box->setObjectName(QString("BlitzCheck%1").arg(k));
    box->setAccessibleName(QString("Blitz candidate %1").arg(k));
    box->setFocusPolicy(Qt::NoFocus);
    box->hide();
    connect(box, &QCheckBox::clicked, this, [this, k] {
      // What the candidate checks hold decides, not the box.
      if (MyTurn()) ToggleBlitzCandidate(state_, k);
      SyncControls();
      FocusCallList();
    });
    blitzChecks_[k] = box;
    g->addWidget(box, k - 1, 4);
  }
  blitzList_ = new QListWidget(frame);
  blitzList_->setObjectName("BlitzList");
  blitzList_->setAccessibleName("Blitz candidates");
  blitzList_->setFocusPolicy(Qt::NoFocus);
  blitzList_->setMaximumWidth(TwipsToPixels(2200));
  connect(blitzList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (MyTurn()) ToggleBlitzCandidate(state_, blitzList_->row(item) + 1);
    SyncControls();
    FocusCallList();
  });
  g->addWidget(blitzList_, 0, 5, 5, 1);
  spyList_ = CallListBox("QBspyList", "Quarterback spy", {}, frame);
  connect(spyList_, &QComboBox::activated, this, [this](int entry) {
    if (!Busy() && CallerGuards()) ChooseSpy(state_, entry);
    SyncControls();
    FocusCallList();
  });
  g->addWidget(spyList_, 5, 5);
  defensePlatoonList_ = CallListBox("DefensePlatoonList", "Defensive platoon", PlatoonListItems(false), frame);
  connect(defensePlatoonList_, &QComboBox::activated, this, &GameWindow::DefensePlatoonList_Click);
  g->addWidget(defensePlatoonList_, 6, 5);
}

void GameWindow::SyncControls() {
  if (optionChecks_[0] == nullptr) return;
  syncing_ = true;
  const Calls& c = state_.calls;
  const Situation& s = state_.situation;
  const GameFlow& f = state_.flow;
  for (int k = 0; k < kCallOptions; ++k) optionChecks_[k]->setChecked(CallOptionOn(c, static_cast<CallOption>(k)));
  formationsList_->setCurrentIndex(std::clamp(s.SpecialFormation, 0, formationsList_->count() - 1));
  for (int back = 1; back <= 2; ++back) {
    rbWideChecks_[back]->setText(FromFileText(f.SplitWideTexts[back]));
    rbWideChecks_[back]->setVisible(!f.SplitWideTexts[back].empty());
    rbWideChecks_[back]->setChecked(c.RbWideFlags[back] == 1);
  }
  offensePlatoonList_->setCurrentIndex(std::clamp(s.OffenseLineupNumber, 1, kLineups) - 1);
  defensePlatoonList_->setCurrentIndex(std::clamp(s.DefenseLineupNumber, 1, kLineups) - 1);
  for (int k = 0; k < 5; ++k) {
    const int selected = DefenseSettingIndex(c, static_cast<DefenseSetting>(k));
    std::vector<QRadioButton*>& options = settingOptions_[k];
    // An exclusive group cannot be left empty by setChecked(false).
    for (QRadioButton* option : options) option->group()->setExclusive(false);
    for (std::size_t i = 0; i < options.size(); ++i) options[i]->setChecked(static_cast<int>(i) + 1 == selected);
    for (QRadioButton* option : options) option->group()->setExclusive(true);
  }
  passSpreadList_->setCurrentIndex(std::max(0, DefenseSettingIndex(c, DefenseSetting::Spread) - 1));
  spyList_->clear();
  for (const std::string& text : f.QBSpyListTexts) spyList_->addItem(FromFileText(text));
  if (spyList_->count() == 0) spyList_->addItem("None");
  spyList_->setCurrentIndex(std::clamp(f.QBSpySelected, 0, spyList_->count() - 1));
  blitzList_->clear();
  int entries = 0;
  for (int k = 1; k <= 8; ++k)
    if (!f.BlitzBoxTexts[k].empty()) entries = k;
  for (int k = 1; k <= 8; ++k) {
    blitzChecks_[k]->setText(FromFileText(f.BlitzBoxTexts[k]));
    blitzChecks_[k]->setVisible(!f.BlitzBoxTexts[k].empty());
    blitzChecks_[k]->setChecked(f.BlitzCandidateChecks[k] == 1);
    if (k <= entries) blitzList_->addItem(FromFileText(f.BlitzBoxTexts[k]));
  }
  syncing_ = false;
}

void GameWindow::RecaptionDefense() {
  const std::array<std::string, 15> captions = DefenseButtonCaptions(state_);
  for (int k = 1; k <= 15; ++k) defCommands_[k]->setText(Caption(captions[k - 1]));
}

void GameWindow::OffensePlatoonList_Click(int row) {
  if (CallerGuards()) {
    PlatoonListClicked(state_, state_.rules, state_.rng, *state_.display, row + 1);
    if (IsDefensePhase(state_.situation.PlayCallMode)) RecaptionDefense();
  }
  SyncControls();
  const GameSwitches& w = state_.switches;
  if (!w.InternetHost && !w.InternetClient) FocusCallList();
}

void GameWindow::DefensePlatoonList_Click(int row) {
  if (CallerGuards()) {
    PlatoonListClicked(state_, state_.rules, state_.rng, *state_.display, row + 1);
    if (IsDefensePhase(state_.situation.PlayCallMode)) RecaptionDefense();
  }
  SyncControls();
  const GameSwitches& w = state_.switches;
  if (!w.InternetHost && !w.InternetClient) FocusCallList();
}

void GameWindow::MarkerClicked(bool offense, int place) {
  if (Busy() || !MyTurn()) return;
  const LineupSide side = offense ? LineupSide::Offense : LineupSide::Defense;
  if (!QuickSubAllowed(state_, *state_.display, *state_.messages, side)) return;
  auto* window = qobject_cast<QuickSubWindow*>(windows_.Load("QUICKSUB"));
  if (window == nullptr) return;
  const Situation& s = state_.situation;
  window->SetPlace({offense ? s.OffenseSlot : s.DefenseSlot, side, place});
  // The offence's substitution stops the play clock; the defence's lets it run on.
  if (offense) list1_->hide();
  windows_.Open("QUICKSUB", Modality::Modal);
  if (offense) list1_->show();
  AfterQuickSub(state_, state_.rules, state_.rng, *state_.display, side);
  if (!offense && IsDefensePhase(s.PlayCallMode)) RecaptionDefense();
  SyncControls();
  RefreshStatus();
  FocusCallList();
}

QWidget* GameWindow::BuildNarrationPanel() {
  narration_ = new QGroupBox(this);
  narration_->setObjectName("MainPbpPicture");
  narration_->setAccessibleName("Narration");
  auto* v = new QVBoxLayout(narration_);
  narrationHeader_ = PlainLabel("Play-By-Play", narration_);
  narrationHeader_->setObjectName("PBPheaderLabel");
  narrationHeader_->setAccessibleName("Defensive call");
  narrationHeader_->setFont(ArialFont(10, true));
  v->addWidget(narrationHeader_);
  // The lines of a play, one label each; the flag stands beside the line where it flew.
  auto* scroll = new QScrollArea(narration_);
  scroll->setObjectName("PbpTextShape");
  scroll->setAccessibleName("Play-by-play panel");
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  pbpPicture_ = new QWidget(scroll);
  pbpPicture_->setObjectName("PbpPicture");
  pbpPicture_->setAccessibleName("Play-by-play lines");
  auto* lines = new QVBoxLayout(pbpPicture_);
  lines->setSpacing(TwipsToPixels(10));
  lines->setContentsMargins(2, 2, 2, 2);
  for (int label = 1; label <= kPbpLabels; ++label) {
    QLabel* l = PlainLabel(QString(), pbpPicture_);
    l->setObjectName(QString("PBPlabel%1").arg(label));
    l->setAccessibleName(QString("Play-by-play line %1").arg(label));
    l->setMinimumHeight(l->fontMetrics().height());
    l->hide();
    pbpLabels_[static_cast<std::size_t>(label)] = l;
    lines->addWidget(l);
  }
  lines->addStretch(1);
  flagLabel_ = PlainLabel("FLAG", pbpPicture_);
  flagLabel_->setObjectName("FlagLabel");
  flagLabel_->setAccessibleName("Penalty flag");
  flagLabel_->setStyleSheet("background: yellow; color: black;");
  flagLabel_->hide();
  scroll->setWidget(pbpPicture_);
  v->addWidget(scroll, 1);
  auto* buttons = new QHBoxLayout;
  previousCommand_ = Button("PreviousCommand", "< Previous", narration_);
  connect(previousCommand_, &QPushButton::clicked, this, [this] { PageCommand(-1); });
  nextCommand_ = Button("NextCommand", "Next >", narration_);
  connect(nextCommand_, &QPushButton::clicked, this, [this] { PageCommand(1); });
  QPushButton* toggle = Button("ToggleCommand", "PBP", narration_);
  connect(toggle, &QPushButton::clicked, this, [this] {
    narrationHeader_->setText("Replay");
    flagLabel_->hide();
    narration_->show();
  });
  QPushButton* hidePbp = Button("HidePbpCommand", "Continue", narration_);
  connect(hidePbp, &QPushButton::clicked, this, [this] {
    playAnimating_ = false;
    narration_->hide();
    FocusCallList();
  });
  buttons->addWidget(previousCommand_);
  buttons->addWidget(nextCommand_);
  buttons->addWidget(toggle);
  buttons->addStretch(1);
  buttons->addWidget(hidePbp);
  v->addLayout(buttons);
  return narration_;
}

// The odds of the play on show: both sides' calls above, the grid of the play's kind below.
void GameWindow::BuildAnalysis(QWidget* area) {
  auto* box = new QGroupBox(area);
  box->setObjectName("AnalysisPicture1");
  box->setAccessibleName("Play analysis");
  auto* v = new QVBoxLayout(box);
  offenseAnalysis_ = PlainLabel(QString(), box);
  offenseAnalysis_->setObjectName("OffenseLabel1");
  offenseAnalysis_->setAccessibleName("Offensive call");
  defenseAnalysis_ = PlainLabel(QString(), box);
  defenseAnalysis_->setObjectName("DefenseLabel1");
  defenseAnalysis_->setAccessibleName("Defensive call");
  analysisGrid_ = new QTableWidget(0, 2, box);
  analysisGrid_->setObjectName("Grid1");
  analysisGrid_->setAccessibleName("Play odds");
  analysisGrid_->horizontalHeader()->hide();
  analysisGrid_->verticalHeader()->hide();
  analysisGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  analysisGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  analysisGrid_->setFocusPolicy(Qt::NoFocus);
  analysisGrid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  analysisGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  v->addWidget(offenseAnalysis_);
  v->addWidget(defenseAnalysis_);
  v->addWidget(analysisGrid_, 1);
  Install(area, box);
  box->hide();
  analysis_ = box;
}

void GameWindow::ShowAnalysis() {
  const PlayAnalysis a = AnalyzePlay(state_, state_.narration.PbpShownPlay);
  auto lines = [](const std::string& caption, const std::vector<std::string>& rest) {
    QStringList out{FromFileText(caption)};
    for (const std::string& line : rest) out << FromFileText(line);
    return out.join('\n');
  };
  offenseAnalysis_->setText(lines(a.offenseCaption, a.offenseLines));
  defenseAnalysis_->setText(lines(a.defenseCaption, a.defenseLines));
  analysisGrid_->setRowCount(static_cast<int>(a.rows.size()) + 1);
  auto put = [this](int row, const std::string& label, const std::string& value) {
    analysisGrid_->setItem(row, 0, new QTableWidgetItem(FromFileText(label)));
    auto* item = new QTableWidgetItem(FromFileText(value));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    analysisGrid_->setItem(row, 1, item);
  };
  int row = 0;
  for (const auto& [label, value] : a.rows) put(row++, label, value);
  put(row, "Result", a.result);
  analysis_->show();
}

QString GameWindow::AnalysisText(int row, int column) const {
  const QTableWidgetItem* item = analysisGrid_->item(row, column);
  return item == nullptr ? QString() : item->text();
}

void GameWindow::PageCommand(int step) {
  if (playAnimating_) return;
  flagLabel_->hide();
  PagePlayByPlay(state_, *state_.display, step);
}

// Labels are shown down to the last one with a text, so that a short play leaves no gap.
void GameWindow::ArrangePbpLabels() {
  int last = 0;
  for (int label = 1; label <= kPbpLabels; ++label)
    if (!pbpLabels_[static_cast<std::size_t>(label)]->text().isEmpty()) last = label;
  for (int label = 1; label <= kPbpLabels; ++label) pbpLabels_[static_cast<std::size_t>(label)]->setVisible(label <= last);
}

void GameWindow::SetPbpLabelText(int label, const std::string& text) {
  if (label < 1 || label > kPbpLabels) return;
  pbpLabels_[static_cast<std::size_t>(label)]->setText(FromFileText(TrimRight(text)));
  ArrangePbpLabels();
}

// ---- Activation and closing ----

bool GameWindow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && isVisible()) QTimer::singleShot(0, this, &GameWindow::Form_Activate);
  return QMainWindow::event(e);
}

void GameWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The first showing starts the game once the window is on the screen.
  QTimer::singleShot(0, this, &GameWindow::Form_Activate);
}

void GameWindow::Form_Activate() {
  if (activating_ || abandoned_ || !isVisible()) return;
  activating_ = true;
  GameSwitches& w = state_.switches;
  const bool network = w.InternetHost || w.InternetClient;
  offenseComputer_->setEnabled(!network);
  defenseComputer_->setEnabled(!network);
  verifyTeamData_->setVisible(w.InternetClient);
  visitorLineup_->setText(FromFileText(Trim(state_.teamSlots.SlotTeams[1].City)) + " Lineups");
  homeLineup_->setText(FromFileText(Trim(state_.teamSlots.SlotTeams[2].City)) + " Lineups");
  firstCodeKey_.clear();
  // A launcher may have lent the engine its own routines only for the time it ran.
  if (state_.playRoutines == nullptr) state_.playRoutines = &routines_;
  state_.display = this;
  if (!w.GameStarted) {
    for (int label = 1; label <= kPbpLabels; ++label) pbpLabels_[static_cast<std::size_t>(label)]->clear();
    ArrangePbpLabels();
    flagLabel_->hide();
  }
  try {
    ActivateGame(state_);
  } catch (const std::exception& e) {
    RecordStepFailure(state_, "Game window", e.what());
    messages_.Inform("The game cannot go on:\n" + QString::fromLocal8Bit(e.what()), "Tolvane Football",
                     MessageIcon::Exclamation);
  }
  RefreshStatus();
  activating_ = false;
}

void GameWindow::closeEvent(QCloseEvent* e) {
  if (abandoned_ || !isVisible()) {
    QMainWindow::closeEvent(e);
    return;
  }
  MessageRequest ask{"Are you sure?", "End The Game In Progress?", MessageIcon::Exclamation,
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
  if (messages_.Show(ask) != QMessageBox::Yes) {
    e->ignore();
    return;
  }
  abandoned_ = true;
  timer1_->stop();
  AbandonGame(state_);
  // The next game starts with a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  e->accept();
}

// ---- Showing the frames ----

void GameWindow::ShowFrame(QWidget* frame) {
  for (QWidget* f : {offenseFrame_, specialOffenseFrame_, offPlayerFrame_, defenseFrame_, defPlayerFrame_,
                     specialTeamsFrame_})
    f->setVisible(f == frame);
}

void GameWindow::AnimatePlay(const Game&) {
  const bool before = playAnimating_;
  playAnimating_ = true;
  if (state_.setup.Settings.FieldView == 1 && animationView_) {
    PlayAnimationPlayer player(*animationView_, state_, state_.narrationRng, ProgramClock(), lineSound_);
    player.Play();
  }
  playAnimating_ = before;
  UpdateGameDisplay(state_);
}

QString GameWindow::ShownFrame() const {
  for (QWidget* f : {offenseFrame_, specialOffenseFrame_, offPlayerFrame_, defenseFrame_, defPlayerFrame_,
                     specialTeamsFrame_})
    if (!f->isHidden()) return f->objectName();
  return QString();
}

void GameWindow::SetFbPlayCallingBox(const Game& game) {
  const std::vector<std::string>& menu = game.flow.PlayMenu;
  list1_->clear();
  for (const std::string& item : menu) list1_->addItem(FromFileText(item));
  if (list1_->count() > 0) list1_->setCurrentRow(list1_->count() - 1);
  ShowFrame(nullptr);
  if (!playAnimating_ && state_.setup.Settings.AlwaysClickToHidePbp == 0) narration_->hide();
  const PlayPhase& phase = game.situation.PlayCallMode;
  switch (FrameOfPhase(phase)) {
    case CallFrame::Offense: ShowFrame(offenseFrame_); break;
    case CallFrame::OffPlayer:
      for (std::size_t k = 0; k < menu.size() && k + 1 < offPlayerCommands_.size(); ++k)
        offPlayerCommands_[k + 1]->setText(Caption(menu[k]));
      ShowFrame(offPlayerFrame_);
      break;
    case CallFrame::Defense: {
      for (std::size_t k = 0; k < menu.size() && k + 1 < defCommands_.size(); ++k)
        defCommands_[k + 1]->setText(Caption(menu[k]));
      const GameSwitches& w = game.switches;
      const int offense = game.situation.OffenseSlot;
      const bool offenseMachine =
          (w.InternetHost && w.HostSlot == offense) || (w.InternetClient && w.ClientSlot == offense);
      if (!offenseMachine) ShowFrame(defenseFrame_);
      break;
    }
    case CallFrame::SpecialTeams:
      for (int k = 1; k <= 7; ++k) specialCommands_[k]->hide();
      for (std::size_t k = 0; k < menu.size() && k + 1 < specialCommands_.size(); ++k) {
        specialCommands_[k + 1]->setText(Caption(menu[k]));
        specialCommands_[k + 1]->show();
      }
      specialPicture_->setPixmap(
          ArtPicture(phase == PlayPhase::Punt || phase == PlayPhase::PuntReturn ? "punt" : "fieldgoal"));
      ShowFrame(specialTeamsFrame_);
      break;
    default: break;
  }
  RefreshStatus();
  FocusCallList();
}

void GameWindow::FocusCallList() {
  if (list1_->count() > 0 && list1_->isVisible()) list1_->setFocus();
}

// ---- Guards and the common path ----

bool GameWindow::Busy() const {
  return playAnimating_ || state_.flow.EngineBusy > 0 || QApplication::overrideCursor() != nullptr;
}

bool GameWindow::CallerGuards() {
  if (!state_.flow.MyTurnToCall) {
    list1_->clearSelection();
    return false;
  }
  return true;
}

// Every call the window makes goes through here: a first key typed towards a code is
// forgotten once a call is made, so the next key starts a new code.
void GameWindow::HandOverCall() {
  if (state_.situation.PlayChoice >= 1) firstCodeKey_.clear();
  PlayCalled(state_);
}

void GameWindow::FbPlayCallingBoxCommand(int index) {
  if (Busy() || !CallerGuards()) return;
  Situation& s = state_.situation;
  s.PlayChoice = IsOffensePhase(s.PlayCallMode) ? OffenseButtonChoice(index) : index;
  list1_->clearSelection();
  HandOverCall();
}

void GameWindow::QuickCommand(int button) {
  if (Busy() || windows_.ModalOpen() || !CallerGuards()) return;
  state_.situation.PlayChoice = QuickButtonChoice(button);
  HandOverCall();
  FocusCallList();
}

void GameWindow::SpecialOffenseCommand(int button) {
  specialOffenseFrame_->hide();
  state_.situation.PlayChoice = SpecialPlayChoice(button);
  HandOverCall();
}

void GameWindow::DefCommand(int button) {
  if (Busy() || !CallerGuards()) return;
  Calls& c = state_.calls;
  doublesChosen_ = 0;
  ClearKeyDouble(state_);
  list1_->clear();
  keyDoubleOptions_[1]->setChecked(true);
  state_.situation.PlayChoice = button;
  bool step = true;
  if (button == 2) {
    c.DefenseCall = DefensivePlay::Key;
  } else if (button == 3) {
    c.DefenseCall = DefensivePlay::Double;
    c.CoverageType = Coverage::Man;
  } else if (button == 4) {
    c.DefenseCall = DefensivePlay::Run;
  } else if (button == 5 && c.CoverageType == Coverage::Man) {
    c.DefenseCall = DefensivePlay::Pass;
  } else {
    step = false;
  }
  if (step) {
    SetKeyDoubleOptions();
    ShowFrame(defPlayerFrame_);
    return;
  }
  HandOverCall();
}

void GameWindow::ComputerCallCommand() {
  if (Busy()) return;
  ComputerCall(state_);
  if (!state_.switches.GameOver) FocusCallList();
}

void GameWindow::FieldGoalCommand() {
  if (Busy() || !CallerGuards()) return;
  FieldGoalCalled(state_);
}

void GameWindow::PuntCommand() {
  if (Busy() || !CallerGuards()) return;
  PuntButton(state_);
}

void GameWindow::TimeoutCommand() {
  if (Busy()) return;
  CallTimeout(state_);
  RefreshStatus();
}

// ---- Keyed or doubled player ----

void GameWindow::SetKeyDoubleOptions() {
  const KeyDoubleStep step = KeyDoubleOptions(state_);
  for (int k = 1; k <= 8; ++k) {
    keyDoubleCommands_[k]->setText(Caption(step.captions[k]));
    keyDoubleCommands_[k]->setVisible(k < 8 || step.button8Shown);
  }
  keyDoubleOptions_[1]->setText(QString::fromStdString(step.option1));
  keyDoubleOptions_[2]->setText("Double 2");
  keyDoubleOptions_[3]->setText("Triple 1");
  keyDoubleOptions_[2]->setVisible(step.option2Shown);
  keyDoubleOptions_[3]->setVisible(step.option3Shown);
  if (!keyDoubleOptions_[2]->isVisibleTo(defPlayerFrame_) && !keyDoubleOptions_[3]->isVisibleTo(defPlayerFrame_))
    keyDoubleOptions_[1]->setChecked(true);
}

void GameWindow::KeyDoubleCommand(int button) {
  keyDoubleChoice_ = button;
  KeyDoubleCalled();
}

void GameWindow::KeyDoubleCalled() {
  KeyDoubleMode mode = KeyDoubleMode::Double1;
  if (keyDoubleOptions_[2]->isChecked()) mode = KeyDoubleMode::Double2;
  if (keyDoubleOptions_[3]->isChecked()) mode = KeyDoubleMode::Triple1;
  if (KeyDoubleAnswer(state_, *state_.messages, keyDoubleChoice_, mode, doublesChosen_) != KeyDoubleOutcome::Complete)
    return;
  defPlayerFrame_->hide();
  HandOverCall();
}

void GameWindow::BackToDefenseCommand() {
  ClearKeyDouble(state_);
  doublesChosen_ = 0;
  ShowFrame(defenseFrame_);
}

// ---- Keys ----

bool GameWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == list1_ && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
      List1_KeyPress(QChar(), true);
      return true;
    }
    const QString text = key->text();
    if (text.size() == 1 && text[0].isPrint()) {
      List1_KeyPress(text[0]);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

void GameWindow::List1_KeyPress(QChar typed, bool escape) {
  if (list1_->isHidden() || list1_->count() == 0 || Busy() || windows_.ModalOpen()) return;
  if (!CallerGuards()) return;
  Situation& s = state_.situation;
  const char key = typed.toLatin1();
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));

  if (!defPlayerFrame_->isHidden()) {
    keyDoubleChoice_ = key >= '0' && key <= '9' ? key - '0' : 0;
    KeyDoubleCalled();
    return;
  }
  if (escape) {
    if (s.PlayCallMode == PlayPhase::OffensePlayer || s.PlayCallMode == PlayPhase::Punt) {
      s.PlayCallMode = state_.lastPlay.SafetyFlag ? PlayPhase::Punt : PlayPhase::Offense;
      SetPlaybox(state_);
    }
    return;
  }
  switch (upper) {
    case 'T':
    case '+': TimeoutCommand(); return;
    case 'R':
      flagLabel_->hide();
      narration_->show();
      return;
    case 'G':
      if (windows_.Has("GAMESETUP")) windows_.Open("GAMESETUP", Modality::Modal);
      return;
    case 'B': BoxScoreView(); return;
    case 'M': MatchCommand(); return;
    case 'S': PbpView(); return;
    case 'A': AudibleCommand(); return;
    case 'C': ComputerCallCommand(); return;
    default: break;
  }

  // With the defence frame up, the calls that need a keyed or doubled player open that
  // step. A pending first key is completed instead, so that option and platoon codes
  // ending in these digits ("04", "92", "P3") can still be typed.
  if (IsDefensePhase(s.PlayCallMode) && !defenseFrame_->isHidden() && firstCodeKey_.empty()) {
    Calls& c = state_.calls;
    bool step = true;
    if (key == '2') {
      c.DefenseCall = DefensivePlay::Key;
    } else if (key == '3') {
      c.DefenseCall = DefensivePlay::Double;
      c.CoverageType = Coverage::Man;
    } else if (key == '4') {
      c.DefenseCall = DefensivePlay::Run;
    } else if (key == '5' && c.CoverageType == Coverage::Man) {
      c.DefenseCall = DefensivePlay::Pass;
    } else {
      step = false;
    }
    if (step) {
      SetKeyDoubleOptions();
      ShowFrame(defPlayerFrame_);
      return;
    }
  }
  const KeyFollowUp followUp = PlayCodeKey(state_, firstCodeKey_, key);
  if (followUp == KeyFollowUp::PlatoonChanged && IsDefensePhase(state_.situation.PlayCallMode)) RecaptionDefense();
  if (followUp == KeyFollowUp::PlatoonChanged || followUp == KeyFollowUp::BlitzerChecked) SyncControls();
  RefreshStatus();
}

// ---- Reports and options ----

void GameWindow::ShowReport(const QString& title, const std::vector<std::string>& lines, const std::string& kind) {
  // Beside the game, which goes on: the play list stays up.
  ShowReportLines(windows_, state_, lines, kind, title.toStdString(), Modality::Modeless);
}

void GameWindow::BoxScoreView() {
  if (AtOpeningKickoff(state_, state_.rules) || !CallerGuards() || PlayClockTooShort(state_)) return;
  state_.teamSlots.ReportStatKind = StatKind::Game;
  ShowReport("Box Score", BoxScoreLines(state_, state_.setup.BoxStyle), "BOXSCORE");
}

void GameWindow::PbpView() {
  if (AtOpeningKickoff(state_, state_.rules) || !CallerGuards() || PlayClockTooShort(state_)) return;
  ShowReport("Play-By-Play", FinePrintLines(state_), "FINEPRINT");
}

void GameWindow::InjuryView() {
  ShowReport("Injuries", GameInjuryReport(state_), "");
}

void GameWindow::SetupCommand() {
  const PlayPhase& phase = state_.situation.PlayCallMode;
  if (phase != PlayPhase::Offense && phase != PlayPhase::Defense && phase != PlayPhase::ExtraPoint &&
      phase != PlayPhase::Punt && phase != PlayPhase::Kickoff)
    return;
  if (!CallerGuards() || !windows_.Has("GAMESETUP")) return;
  list1_->hide();
  windows_.Open("GAMESETUP", Modality::Modal);
  list1_->show();
  Q_EMIT PreferencesClosed();
  const GameSwitches& w = state_.switches;
  if (!w.InternetHost && !w.InternetClient && state_.situation.PlayCallMode == PlayPhase::Defense)
    state_.situation.PlayCallMode = PlayPhase::Offense;
  SetPlaybox(state_);
  RedrawGame(state_, *state_.display);
  FocusCallList();
}

void GameWindow::AudibleCommand() {
  if (AtOpeningKickoff(state_, state_.rules) || state_.situation.PlayCallMode != PlayPhase::Offense) return;
  if (!CallerGuards() || PlayClockTooShort(state_)) return;
  if (state_.rules.LeagueRules.AllowAudibles == 0) {
    messages_.Inform("Audibles are not allowed in this league", "Audibles are not allowed in this league");
    return;
  }
  if (!windows_.Has("FBAUDIBLE")) return;
  list1_->hide();
  windows_.Open("FBAUDIBLE", Modality::Modal);
  list1_->show();
  FocusCallList();
}

void GameWindow::MatchCommand() {
  if (!CallerGuards() || !MatchupMayOpen(state_) || !windows_.Has("FBMATCH")) return;
  list1_->hide();
  windows_.Open("FBMATCH", Modality::Modal);
  list1_->show();
  FocusCallList();
}

void GameWindow::ScreenResetCommand() {
  FocusCallList();
  RedrawGame(state_, *state_.display);
}

void GameWindow::PauseClockCommand() { playClockLabel_->hide(); }

void GameWindow::LineupCommand(int slot) {
  GameSwitches& sw = state_.switches;
  if ((sw.InternetHost || sw.InternetClient) && !state_.flow.MyTurnToCall) return;
  if (!windows_.Has("ROSTERFORM") || slot < 1 || slot > kSlots) return;
  sw.FormCallerMode = WindowContext::GameLineup;
  sw.RosterSlot = slot;
  sw.RosterSide = slot == state_.situation.OffenseSlot ? PlatoonSide::Offense : PlatoonSide::Defense;
  sw.LineupEditOpen = true;
  windows_.Open("ROSTERFORM", Modality::Modal);
  sw.LineupEditOpen = false;
  // Also when a game routine hid the screen without its closing steps.
  sw.FormCallerMode = WindowContext::Game;
  DrawOffenseFormation(state_);
  DrawDefenseFormation(state_);
  UpdateGameDisplay(state_);
}

// ---- Play clock ----

void GameWindow::Timer1_Timer() {
  // The clock runs on behind the match-up window, the defence's quick substitution and the
  // roster screen, and closes them in time; every other window opened from here stops it.
  auto* matchup = qobject_cast<MatchupWindow*>(windows_.Find("FBMATCH"));
  QWidget* quickSub = windows_.Find("QUICKSUB");
  QWidget* roster = windows_.Find("ROSTERFORM");
  const bool matchupUp = matchup != nullptr && matchup->isVisible();
  const bool quickSubUp = quickSub != nullptr && quickSub->isVisible() && !list1_->isHidden();
  const bool rosterUp = state_.switches.LineupEditOpen && roster != nullptr && roster->isVisible();
  if ((list1_->isHidden() && !matchupUp) || list1_->count() == 0) return;
  if (playClockLabel_->isHidden() || !state_.flow.PlayClockOn) return;
  if (windows_.ModalOpen() && !matchupUp && !quickSubUp && !rosterUp) return;
  if (!state_.flow.MyTurnToCall || Busy()) return;
  const ClockExpiry expiry = PlayClockTick(state_);
  playClockLabel_->setText(QString::fromStdString(state_.flow.PlayClockText));
  if (matchupUp) {
    matchup->SetPlayClockText(QString::fromStdString(state_.flow.PlayClockText));
    if (MatchupMustClose(state_)) matchup->hide();
  }
  if (quickSubUp && state_.flow.PlayClockSeconds < 5) quickSub->hide();
  if (expiry == ClockExpiry::None) return;
  // The game needs its window back: the roster screen goes without its closing steps, the
  // line-up changes made so far staying with the team.
  if (rosterUp) roster->hide();
  firstCodeKey_.clear();
  if (expiry == ClockExpiry::BasicDefense) {
    // The defence's time is up: the report it opened beside the game closes.
    if (QWidget* viewer = windows_.Find("STATREPORT")) viewer->hide();
  }
  ShowFrame(nullptr);
  AnswerExpiredClock(state_, expiry);
  RefreshStatus();
}

// ---- The engine's display ----

void GameWindow::RefreshStatus() {
  const Situation& s = state_.situation;
  const SlotState& t = state_.teamSlots;
  auto team = [&](int slot) { return FromFileText(Trim(t.SlotTeams[slot].City)); };
  QString text = QString("%1 %2  -  %3 %4    Qtr %5  %6")
                     .arg(team(1))
                     .arg(s.ScoreBySlot[1])
                     .arg(team(2))
                     .arg(s.ScoreBySlot[2])
                     .arg(s.Quarter)
                     .arg(QString::fromStdString(ClockText(s.QuarterClock)));
  if (ValidSlot(s.OffenseSlot) && s.PlayCallMode != PlayPhase::None) {
    const int ytg = s.YardsToGoal;
    const QString spot = ytg > 50 ? QString("own %1").arg(100 - ytg) : ytg < 50 ? QString("opp %1").arg(ytg) : "50";
    const QString distance = s.YardsToGo >= ytg ? QString("Goal") : QString::number(s.YardsToGo);
    text += QString("    %1 ball, %2 & %3 on %4")
                .arg(team(s.OffenseSlot), QString::fromStdString(DownWord(s.Down)), distance, spot);
  }
  statusLabel_->setText(text);
  for (int slot = 1; slot <= 2; ++slot) timeoutLabels_[slot]->setText(QString("TO: %1").arg(s.TimeoutsLeft[slot]));
  Q_EMIT GameDisplayChanged();  // the scoreboard and side panes follow
}

void GameWindow::UpdateGameDisplay(const Game&) { RefreshStatus(); }

void GameWindow::LineupTab_Click(int slot, int tab) {
  if (slot != 1 && slot != 2) return;
  state_.setup.Settings.LineupTabs[slot] = static_cast<Byte>(tab);
  try {
    SaveSetup(state_);
  } catch (const std::exception& e) {
    // The page stays chosen for this session; only remembering it failed.
    messages_.Inform(QString("The chosen page could not be saved:\n") + FromFileText(e.what()), "Tolvane Football",
                     MessageIcon::Exclamation);
  }
  RefreshStatus();
}

void GameWindow::DrawOffenseFormation(const Game&) { Q_EMIT OffenseFormationChanged(); }
void GameWindow::DrawDefenseFormation(const Game&) { Q_EMIT DefenseFormationChanged(); }

void GameWindow::SetFieldGoalButton(bool enabled, const std::string& caption) {
  fgCommand_->setEnabled(enabled);
  fgCommand_->setText(FromFileText(caption));
}

void GameWindow::SetPlayClock(bool shown, const std::string& text) {
  playClockLabel_->setText(FromFileText(text));
  playClockLabel_->setVisible(shown);
}

void GameWindow::SetPaceLabels(const std::string& defence, const std::string& offence) {
  paceLabels_[1]->setText(FromFileText(defence));
  paceLabels_[2]->setText(FromFileText(offence));
}

void GameWindow::ShowQuarterbackPhoto(const std::filesystem::path& file) {
  const QPixmap photo = file.empty() ? QPixmap() : QPixmap(QString::fromStdString(file.string()));
  qbPhoto_->setPixmap(photo.isNull() ? QPixmap() : photo.scaledToHeight(TwipsToPixels(1000)));
  qbPhoto_->setVisible(!photo.isNull());
}

void GameWindow::StartPlayByPlay(const std::string& header, bool newPlay) {
  flagLabel_->hide();
  narrationHeader_->setText(FromFileText(header));
  narration_->show();
  if (!newPlay) {
    for (int label = 1; label < kPbpLabels; ++label) pbpLabels_[static_cast<std::size_t>(label)]->clear();
    return;
  }
  playAnimating_ = true;
  previousCommand_->hide();
  nextCommand_->hide();
  narrationHeader_->setStyleSheet("color: red;");
  const SettingsRecord& settings = state_.setup.Settings;
  // On a screen of at most 7,200 twips only the last label may be bold.
  const bool smallScreen = screen() != nullptr && screen()->geometry().height() * kTwipsPerPixel <= 7200;
  const bool coloured = settings.PbpForeColor != settings.PbpBackColor;
  for (int label = 1; label <= kPbpLabels; ++label) {
    QLabel* l = pbpLabels_[static_cast<std::size_t>(label)];
    l->clear();
    const bool bold = settings.PbpFontBold != 0 && !(smallScreen && label < kPbpLabels);
    l->setFont(ArialFont(settings.PbpFontSize + 8, bold));
    l->setMinimumHeight(l->fontMetrics().height());  // an empty line keeps its row
    if (coloured) {
      l->setAutoFillBackground(true);
      QPalette palette = l->palette();
      palette.setColor(QPalette::WindowText, StoredColour(settings.PbpForeColor));
      palette.setColor(QPalette::Window, StoredColour(settings.PbpBackColor));
      l->setPalette(palette);
    }
  }
  ArrangePbpLabels();
}

void GameWindow::ShowNarrationLine(int label, const std::string& text, int, bool flag) {
  SetPbpLabelText(label, text);
  if (flag && label >= 1 && label <= kPbpLabels) {
    QLabel* l = pbpLabels_[static_cast<std::size_t>(label)];
    pbpPicture_->layout()->activate();
    const int x = l->x() + l->fontMetrics().horizontalAdvance(l->text()) + TwipsToPixels(150);
    flagLabel_->setFont(l->font());
    flagLabel_->adjustSize();
    flagLabel_->move(x, l->y());
    flagLabel_->raise();
    flagLabel_->show();
  }
}

void GameWindow::SetPbpLabel(int label, const std::string& text) { SetPbpLabelText(label, text); }

void GameWindow::FinishPlayByPlay() {
  ShowAnalysis();
  narrationHeader_->setStyleSheet(QString());
  previousCommand_->show();
  nextCommand_->show();
  playAnimating_ = false;
}

void GameWindow::HideGameWindow() { hide(); }

void GameWindow::ReturnFromZoom(Game&) {
  if (windows_.Has("GAMESETUP")) windows_.Open("GAMESETUP", Modality::Modal);
  show();
}

void GameWindow::ClearCallList() { list1_->clear(); }
void GameWindow::ShowCallList(bool shown) { list1_->setVisible(shown); }

void GameWindow::ShowGameOverWindow(Game&) {
  if (windows_.Has("GAMEDONEFORM")) {
    windows_.Open("GAMEDONEFORM", Modality::Modal);
    return;
  }
  // Until the game-over window exists, its Exit stands in for it: the playoff news, and
  // the program back to no game in progress.
  ExitGameOver(state_);
}

void InstallFieldDisplay(GameWindow& window, ProgramState& state) {
  auto* board = new ScoreboardWidget;
  window.InstallScoreboard(board);
  const std::array<SideTabWidget*, 2> tabs{new SideTabWidget(1), new SideTabWidget(2)};
  for (SideTabWidget* tab : tabs) {
    tab->setMinimumWidth(TwipsToPixels(2700));
    window.InstallSidePane(tab->Slot(), tab);
    QObject::connect(tab, &QTabWidget::tabBarClicked, &window,
                     [&window, slot = tab->Slot()](int index) { window.LineupTab_Click(slot, index); });
  }
  auto* cover = new CoverGridWidget;
  cover->setFixedHeight(TwipsToPixels(1800));
  window.InstallSidePane(2, cover);
  // The view the preferences choose: the vertical 13-yard window or the whole field.
  QWidget* view = nullptr;
  VerticalFieldView* vertical = nullptr;
  std::function<void()> refreshView;
  const MarkerClick click = [&window](bool offense, int place) { window.MarkerClicked(offense, place); };
  if (state.setup.Settings.FieldView == 1) {
    auto* horizontal = new HorizontalFieldView;
    refreshView = [horizontal, &state] { horizontal->Refresh(state); };
    horizontal->SetMarkerClick(click);
    window.SetAnimationView(horizontal);
    view = horizontal;
  } else {
    vertical = new VerticalFieldView;
    refreshView = [vertical, &state] { vertical->Refresh(state); };
    vertical->SetMarkerClick(click);
    view = vertical;
  }
  view->setMinimumSize(TwipsToPixels(5000), TwipsToPixels(4000));
  window.InstallFieldView(view);
  // The marker style of the vertical view: when the window loads, when the preferences
  // opened from it close, and at every display before the kickoff.
  auto applyStyle = [vertical, &state] {
    if (vertical != nullptr && display::MarkerStyleApplies(state))
      vertical->SetMarkerStyle(display::MarkerStyleOf(state.setup.Settings));
  };
  applyStyle();
  QObject::connect(&window, &GameWindow::PreferencesClosed, view, applyStyle);
  QObject::connect(&window, &GameWindow::GameDisplayChanged, board, [board, tabs, cover, applyStyle, &state, &window] {
    board->Refresh(state);
    if (!board->Shown().caption.empty())
      window.setWindowTitle(FromFileText(board->Shown().caption));
    if (state.switches.NoDisplayMode) return;
    if (!state.switches.GameStarted) applyStyle();
    const display::SidePanes panes = display::BuildSidePanes(state, state.setup.Settings);
    for (SideTabWidget* tab : tabs) tab->Refresh(panes, board->Shown(), state.setup.Settings.ScreenTabFont);
    cover->Refresh(panes);
  });
  QObject::connect(&window, &GameWindow::OffenseFormationChanged, view, refreshView);
  QObject::connect(&window, &GameWindow::DefenseFormationChanged, view, refreshView);
}

void RegisterGameWindow(WindowHost& windows, ProgramState& state, MessageService& messages) {
  ProgramState* s = &state;
  WindowHost* w = &windows;
  MessageService* m = &messages;
  // The coach's windows of a game, opened from the game window.
  windows.Register("QUICKSUB", [s](QWidget* parent) { return new QuickSubWindow(*s, parent); });
  windows.Register("FBAUDIBLE", [s](QWidget* parent) { return new AudibleWindow(*s, parent); });
  windows.Register("FBMATCH", [s](QWidget* parent) { return new MatchupWindow(*s, parent); });
  windows.Register("GAMEFORM", [s, w, m](QWidget* parent) {
    auto* window = new GameWindow(*s, *w, *m, parent);
    InstallFieldDisplay(*window, *s);
    return window;
  });
}

}  // namespace tolvane::ui
