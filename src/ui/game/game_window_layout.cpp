/*
 * Builds the game window's widgets in code and ties their signals to the window's commands.
 * BuildPlayBox makes the call frames as pages of one stack, which ShowFrame turns, and lets the
 * two option builders fill the spare columns of the offense and defense grids. Choices live in
 * state_, not in the widgets: handlers pass them to the state, and many then call SyncControls so
 * that the controls follow it. Areas must exist before Install can fill them. Numbered controls
 * are stored from index 1, but the option checks and setting options are indexed by enum value.
 */
#include "ui/game/turn_light.hpp"
#include "ui/game/game_window.hpp"

// The game window's layout: its areas, menus, call frames, option controls, narration
// panel and odds.

#include <algorithm>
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
#include <QScrollBar>
#include <QStackedWidget>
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
#include "ui/common/game_thread.hpp"
#include "ui/common/media.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/scaling.hpp"
#include "ui/common/stored_colour.hpp"
#include "ui/common/window_host.hpp"
#include "ui/game/audible_window.hpp"
#include "ui/game/game_window_port.hpp"
#include "ui/game/matchup_window.hpp"
#include "ui/game/quick_sub_window.hpp"

namespace tolvane::ui {

namespace {

// The position here, not the number in the caption, decides what a button calls: entry k - 1
// labels button k, and its click passes k. "21 Sweep L" is entry 6, so it stands on OffCommand7
// and sends 7. Moving an entry therefore puts its caption on another call.
const char* const kOffenseCaptions[kOffenseButtons] = {
    "11 Dive",       "12 Draw",         "13 Trap Left",    "14 Trap Right",  "15 Off Tkle L",  "16 Off Tkle R",
    "21 Sweep L",    "22 Sweep R",      "23 Pitch L",      "24 Pitch R",     "25 Stretch",     "26 QB Bootleg",
    "31 Sho Cross",  "32 Short Slant",  "33 Short Hitch",  "34 Short Out",   "35 Short Flat",  "36 Screen",
    "41 Med Cross",  "42 Med Slant",    "43 Med Hitch",    "44 Med Out",     "45 Med Straight", "46 Med Seam",
    "47 Med Isolate", "51 Long Cross",  "52 Long Slant",   "53 Long Hitch",  "54 Long Out",    "55 Lg Straight",
    "61 Bomb Post",  "62 Bomb Fly"};
// Runs parallel to kQuickTips: both are read with the same k - 1, so an entry moved in one must
// move in the other.
const char* const kQuickCaptions[kQuickButtons] = {"Inside Run", "Outside Run", "Short Pass", "Medium Pass",
                                                   "Long Pass"};
const char* const kQuickTips[kQuickButtons] = {
    "Computer selects an inside run.", "Computer selects an outside run.", "Computer selects a short pass.",
    "Computer selects a medium pass.", "Computer selects a long pass."};
// The fifteen entries fill rows 0 to 7 of column 0 and rows 0 to 6 of column 1, which leaves cell
// (7, 1) for the button back to the offense. A sixteenth would land on that button.
const char* const kSpecialPlayCaptions[kSpecialPlayButtons] = {
    "48 Corner Fade",  "63 Hail Mary",      "64 Flea Flicker", "65 End Around",         "66 Reverse",
    "72 Over The Top", "73 Quarterback Kneel", "74 Delayed Draw", "75 Double Reverse", "76 Trick Pass",
    "77 Quarterback Option", "78 Shovel Pass", "79 Hook And Ladder", "80 Direct Snap", "81 Take Safety"};

}  // namespace

// ---- Layout ----

QWidget* GameWindow::Area(const char* name, const QString& accessible) {
  // The box belongs to the window until a layout or scroll area takes it over. Its layout is made
  // here because Install adds to area->layout() without checking that there is one.
  auto* area = new QGroupBox(this);
  area->setObjectName(name);
  area->setAccessibleName(accessible);
  auto* layout = new QVBoxLayout(area);
  layout->setContentsMargins(2, 2, 2, 2);
  return area;
}

// Hands the widget over to the area, which then owns and deletes it. A null on either side does
// nothing, so a view that was not made leaves its area empty.
void GameWindow::Install(QWidget* area, QWidget* widget) {
  if (area == nullptr || widget == nullptr) return;
  widget->setParent(area);
  area->layout()->addWidget(widget);
  // Qt hides a widget when it gets a new parent, so it has to be shown again here. A caller that
  // wants it hidden must hide it after Install, as BuildAnalysis does.
  widget->show();
}

void GameWindow::InstallScoreboard(QWidget* scoreboard) { Install(scoreboardArea_, scoreboard); }
void GameWindow::InstallFieldView(QWidget* field) { Install(fieldArea_, field); }
// Takes slots 1 and 2 and ignores other numbers, which would otherwise index sideAreas_ wrongly.
// The width is set only when the area sits in a scroll area.
void GameWindow::InstallSidePane(int slot, QWidget* pane) {
  if (slot != 1 && slot != 2) return;
  Install(sideAreas_[slot], pane);
  // The pane is as wide as its tables ask, within reason: the field keeps the rest.
  QWidget* viewport = sideAreas_[slot]->parentWidget();
  // QScrollArea puts its widget inside a viewport, so the scroll area is the area's grandparent,
  // not its parent. If the area stands elsewhere the cast gives null and the widths stay as they
  // are.
  auto* scroll = viewport != nullptr ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
  if (scroll == nullptr || pane == nullptr) return;
  // A pane asking for less than 2500 twips still gets 2500, and one asking for more than 3400 is
  // held at 3400; between the two its own hint counts.
  const int wanted = std::clamp(pane->sizeHint().width(), TwipsToPixels(2500), TwipsToPixels(3400));
  sideAreas_[slot]->setMinimumWidth(wanted);
  // The bar's width is added on top, so that a vertical scroll bar takes its room beside the pane
  // instead of covering the pane's right edge.
  scroll->setMinimumWidth(wanted + scroll->verticalScrollBar()->sizeHint().width());
}

// Common maker for the window's push buttons. The accessible name comes from the caption, so a
// button made with an empty caption, to be labelled later, needs its accessible name set by the
// caller.
QPushButton* GameWindow::Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  // An ampersand only marks the shortcut letter for Qt, so it is dropped here: "&CPU" is announced
  // as "CPU".
  b->setAccessibleName(QString(caption).remove('&'));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);  // the call list keeps the keyboard
  return b;
}

// Items are added before the caller connects anything, and the callers listen to activated, which
// Qt sends for a user's choice and not when code changes the entry. Handlers on these boxes
// therefore need no syncing_ guard.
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
  // A null slot gives a disabled entry; the caller can connect and enable it afterwards, as the
  // two line-up entries do. The action is returned so that callers can change its state further.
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
    // Whether the entry is enabled is settled once, while the menu is built, so the windows must
    // be registered before BuildMenus runs. The handler asks again before it opens anything.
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
  // LineupCommand needs a slot number, which the plain member pointer taken by add cannot carry.
  // So both entries are made without a slot and get a lambda here, with 1 for the visitor and 2
  // for the home team.
  for (auto [action, slot] : {std::pair{visitorLineup_, 1}, std::pair{homeLineup_, 2}}) {
    action->setEnabled(windows_.Has("ROSTERFORM"));
    connect(action, &QAction::triggered, this, [this, slot] { LineupCommand(slot); });
  }
  QMenu* reports = menuBar()->addMenu("Reports");
  reports->setObjectName("ReportsMenu");
  add(reports, "BoxScoreReport", "Box Score", &GameWindow::BoxScoreView);
  add(reports, "PbpReport", "Play-By-Play", &GameWindow::PbpView);
  add(reports, "ScoutReport", "Scout", &GameWindow::ScoutCommand);
  add(reports, "GameInjuryReport", "Injuries", &GameWindow::InjuryView);
  QMenu* options = menuBar()->addMenu("Options");
  options->setObjectName("OptionsMenu");
  add(options, "GamePrefCommand", "Game Preferences", &GameWindow::SetupCommand);
  // add leaves an entry with a slot enabled, so the result of Has is applied on top: without a
  // registered window the entry stays visible but grey. Match-Ups works the same way.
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
  verifyTeamData_ = add(internet, "VerifyTeamData", "Verify Team Data", &GameWindow::VerifyTeamDataCommand);
  verifyTeamData_->setEnabled(windows_.Has("FbVerifyTeamDataForm"));
  // Starts hidden even when its window is registered; the member is kept so that the entry can be
  // shown later.
  verifyTeamData_->setVisible(false);
}

// Builds the whole play-calling box and returns it for the caller to place. The offense and
// defense frames must be stored in their members before their option builders are called, because
// those use them as parents.
QWidget* GameWindow::BuildPlayBox() {
  playBox_ = new QGroupBox(this);
  playBox_->setObjectName("MainPlayBox");
  playBox_->setAccessibleName("Play calling");
  auto* outer = new QHBoxLayout(playBox_);
  outer->setContentsMargins(2, 2, 2, 2);
  outer->setSpacing(4);

  // The call list stands beside the box, under the narration (the window lays it out).
  list1_ = new QListWidget(this);
  list1_->setObjectName("List1");
  list1_->setAccessibleName("Call list");
  list1_->setFont(CourierNewFont(9));
  list1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Lets the window's eventFilter see the list's events before the list handles them, key presses
  // included.
  list1_->installEventFilter(this);

  frameStack_ = new QStackedWidget(playBox_);
  frameStack_->setObjectName("CallFrames");
  // An empty page, added first because QStackedWidget shows its first page until told otherwise.
  // The box thus opens with no calls on offer.
  noFrame_ = new QWidget(frameStack_);
  noFrame_->setObjectName("NoCallFrame");
  frameStack_->addWidget(noFrame_);
  outer->addWidget(frameStack_, 1);
  // The frames' controls sit close together, so that the widest frame fits a 1024-pixel
  // screen beside the narration and the call list.
  auto tight = [](QLayout* layout) {
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
  };
  // Each frame becomes a page of the stack as soon as it is made. Controls placed in it are
  // visible only while ShowFrame has that page in front.
  auto frame = [&](const char* name, const QString& accessible) {
    auto* f = new QWidget(frameStack_);
    f->setObjectName(name);
    f->setAccessibleName(accessible);
    frameStack_->addWidget(f);
    return f;
  };

  // Offence.
  offenseFrame_ = frame("OffenseFrame", "Offense calls");
  {
    auto* g = new QGridLayout(offenseFrame_);
    tight(g);
    // Buttons run down the columns, eight to each: button 9 gives row 8 % 8 = 0 and column 8 / 8 =
    // 1, so it heads the second column. The 32 captions fill columns 0 to 3, and column 4 is left
    // for the quick calls.
    for (int k = 1; k <= kOffenseButtons; ++k) {
      QPushButton* b = Button(QString("OffCommand%1").arg(k), kOffenseCaptions[k - 1], offenseFrame_);
      connect(b, &QPushButton::clicked, this, [this, k] {
        // The offense, ball carrier and special teams frames all send their button number to this
        // same command. A 3 may mean the third play, carrier or kick, so the number alone does not
        // identify the call.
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
    // Turns only the page and leaves PlayCallMode alone, which is why the button back from the
    // special plays has no phase to restore. If CallerGuards refuses, the offense page stays in
    // front.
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
    // This button and the defense's share the shortcut letter C. They do not clash, because their
    // frames are pages of one stack and Qt ignores the shortcuts of hidden widgets.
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
    // Plain text keeps Qt from reading a text set on the label, such as a name in place of a
    // photo, as markup.
    qbPhoto_->setTextFormat(Qt::PlainText);
    qbPhoto_->hide();
    g->addWidget(qbPhoto_, 8, 2, 1, 2);
    BuildOffenseOptions(g);
  }

  specialOffenseFrame_ = frame("SpecialOffenseFrame", "Special plays");
  {
    auto* g = new QGridLayout(specialOffenseFrame_);
    tight(g);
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
    tight(g);
    for (int k = 1; k <= 6; ++k) {
      offPlayerCommands_[k] = Button(QString("OffPlayerCommand%1").arg(k), QString(), offPlayerFrame_);
      offPlayerCommands_[k]->setAccessibleName(QString("Ball carrier %1").arg(k));
      connect(offPlayerCommands_[k], &QPushButton::clicked, this, [this, k] { FbPlayCallingBoxCommand(k); });
      g->addWidget(offPlayerCommands_[k]);
    }
    QPushButton* back = Button("CancelOffPlayer", "< Back To Offense", offPlayerFrame_);
    // Page and phase must go back together. If only the page turned, PlayCallMode would still say
    // that a ball carrier is being chosen while the play buttons are on show.
    connect(back, &QPushButton::clicked, this, [this] {
      ShowFrame(offenseFrame_);
      // A reference, so the assignments below change the game state itself. Each player phase
      // returns to its own play phase, which keeps an extra point attempt from turning into an
      // ordinary down; other phases are left as they are.
      PlayPhase& phase = state_.situation.PlayCallMode;
      if (phase == PlayPhase::OffensePlayer) phase = PlayPhase::Offense;
      if (phase == PlayPhase::ExtraPointOffensePlayer) phase = PlayPhase::ExtraPointOffense;
    });
    g->addWidget(back);
  }

  defenseFrame_ = frame("DefenseFrame", "Defense calls");
  {
    auto* g = new QGridLayout(defenseFrame_);
    tight(g);
    // Same column order as the offense: button 15 lands at row 14 % 8 = 6, column 1, so cell (7,
    // 1) is free for the CPU button. The captions are empty here because they are set later.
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
  // Stands after both frames because it needs both labels: 1 is the defense's and 2 the offense's.
  for (int k = 1; k <= 2; ++k)
    connect(paceLabels_[k], &ClickableLabel::clicked, this, [this, k] {
      // All three conditions are checked before anything is changed, so a refused click leaves the
      // call list visible and PaceEditSlot untouched.
      if (!windows_.Has("PACEFORM") || Busy() || !CallerGuards()) return;
      // The pace window may change the pace of the side whose label was clicked.
      state_.flow.PaceEditSlot = k == 1 ? state_.situation.DefenseSlot : state_.situation.OffenseSlot;
      list1_->hide();
      // The callback undoes what the click set up: it clears the slot to 0, brings the list back
      // and runs SetPlaybox again so that the box is set from the current state. Leaving the slot
      // set would keep a side marked for editing.
      OpenOverGame("PACEFORM", [this] {
        state_.flow.PaceEditSlot = 0;
        list1_->show();
        RunGame([this] { SetPlaybox(state_); });
      });
    });

  defPlayerFrame_ = frame("DefPlayerFrame", "Keyed or doubled player");
  {
    auto* g = new QVBoxLayout(defPlayerFrame_);
    tight(g);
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
    // The three radio buttons share this group box as parent, and Qt makes such siblings exclude
    // one another. Moving one to another parent would let two be checked at once.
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
    tight(g);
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
    // Takes up the spare height, so the picture and buttons stay together at the top instead of
    // spreading out.
    g->addStretch(1);
  }
  return playBox_;
}

// ---- Line-up, platoon and option controls ----

void GameWindow::BuildOffenseOptions(QGridLayout* g) {
  QWidget* frame = offenseFrame_;
  for (int k = 0; k < kCallOptions; ++k) {
    const auto option = static_cast<CallOption>(k);
    // Read by the enum's numeric value, so the names must keep the order of CallOption. A new
    // option needs an entry here too, or its box would be named from a null pointer.
    static const char* const kNames[kCallOptions] = {
        "RunSafeCheck", "MotionCheck",       "PlayFakeCheck",     "RolloutCheck",    "ShotgunCheck",  "CounterCheck",
        "NoScrambleCheck", "HeadOBCheck", "StayInBoundsCheck", "MaxProtectCheck", "NoDumpOffCheck"};
    auto* box = new QCheckBox(QString::fromStdString(CallOptionCaption(option)), frame);
    box->setObjectName(kNames[k]);
    box->setAccessibleName(QString::fromStdString(CallOptionCaption(option)));
    box->setFocusPolicy(Qt::NoFocus);
    connect(box, &QCheckBox::toggled, this, [this, option](bool on) {
      // toggled also fires when code sets the box, unlike clicked. Without this test, updating the
      // boxes from the state would write back into the state and call SyncControls again from
      // inside itself.
      if (syncing_) return;
      SetCallOption(state_, *state_.display, option, on);
      SyncControls();
    });
    optionChecks_[k] = box;
    // Six to a column: option 5 is at row 5 of column 5, and option 6 starts column 6 at row 0.
    // The eleven options end at row 4 there, so the strong side button takes row 5.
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
  // The position in the list is passed on as it is, counted from 0, so the order of
  // SpecialFormationItems carries meaning. SyncControls runs even when it is not the user's turn,
  // because Qt has already changed the entry shown.
  connect(formationsList_, &QComboBox::activated, this, [this](int index) {
    if (MyTurn()) ChooseFormation(state_, *state_.display, index);
    SyncControls();
    FocusCallList();
  });
  g->addWidget(formationsList_, 6, 5, 1, 2);
  // Made hidden and without text, to be labelled and shown once there is a back to name. Backs 1
  // and 2 go to columns 5 and 6 of row 7, from 4 + back.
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

// Fills columns 2 to 5 of the defense grid, right of the two columns of calls, and needs
// defenseFrame_ to be set.
void GameWindow::BuildDefenseOptions(QGridLayout* g) {
  QWidget* frame = defenseFrame_;
  // Describes one box of radio buttons; rows is the number of grid rows it spans. In column 2 the
  // spans 0 to 3, 4 to 6 and 7 to 8 follow on without overlap. In column 3 rows 7 and 8 stay free
  // for the spread list and the swap button.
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
    // A reference to the member's own vector, so the buttons added below are kept. They are
    // appended in caption order: vector index 0 holds the button that reports choice 1.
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
      // Settings are counted from 1 in the state, captions from 0. The index and the setting are
      // captured by value because the click comes long after this loop has ended.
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
  // One check for each of eight candidates, hidden until there is someone to show. clicked is
  // used, so setting a box from code does not toggle a candidate and no syncing_ test is needed.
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
  blitzList_->setMaximumWidth(TwipsToPixels(2800));
  connect(blitzList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    // List rows count from 0 and candidates from 1, so clicking the top row toggles candidate 1.
    // The list and the checks act on the same candidates.
    if (MyTurn()) ToggleBlitzCandidate(state_, blitzList_->row(item) + 1);
    SyncControls();
    FocusCallList();
  });
  g->addWidget(blitzList_, 0, 5, 5, 1);
  // Starts empty, since the possible spies depend on the players on the field and not on a fixed
  // list. The handler passes on the position in the list, counted from 0.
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

// Builds the panel from top to bottom: heading with light, scrolling lines, then the buttons. It
// is returned for the caller to place.
QWidget* GameWindow::BuildNarrationPanel() {
  narration_ = new QGroupBox(this);
  narration_->setObjectName("MainPbpPicture");
  narration_->setAccessibleName("Narration");
  auto* v = new QVBoxLayout(narration_);
  narrationHeader_ = PlainLabel("Play-By-Play", narration_);
  narrationHeader_->setObjectName("PBPheaderLabel");
  narrationHeader_->setAccessibleName("Defensive call");
  narrationHeader_->setFont(ArialFont(10, true));
  // The turn light stands beside the heading, small enough to keep its row's height.
  messageShape_ = MakeTurnLight("MessageShape", narration_);
  messageShape_->setTextFormat(Qt::PlainText);
  messageShape_->setFixedSize(14, 14);
  SetTurnLight(messageShape_, true);
  auto* heading = new QHBoxLayout;
  heading->addWidget(messageShape_);
  heading->addWidget(narrationHeader_, 1);
  v->addLayout(heading);
  // The lines of a play, one label each; the flag stands beside the line where it flew.
  auto* scroll = new QScrollArea(narration_);
  scroll->setObjectName("PbpTextShape");
  scroll->setAccessibleName("Play-by-play panel");
  // Makes the inner widget follow the viewport's width, which the word wrap of the lines depends
  // on; otherwise the widget would keep its own size.
  scroll->setWidgetResizable(true);
  scroll->setFocusPolicy(Qt::NoFocus);
  // A line longer than the panel is wide goes on in the next row rather than past the edge.
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pbpPicture_ = new QWidget(scroll);
  pbpPicture_->setObjectName("PbpPicture");
  pbpPicture_->setAccessibleName("Play-by-play lines");
  auto* lines = new QVBoxLayout(pbpPicture_);
  lines->setSpacing(TwipsToPixels(10));
  lines->setContentsMargins(2, 2, 2, 2);
  // Labels are numbered from 1 to kPbpLabels, so pbpLabels_ needs one element more than that. They
  // start hidden, and a hidden label takes no room in the layout, so a short play leaves no gaps.
  for (int label = 1; label <= kPbpLabels; ++label) {
    QLabel* l = PlainLabel(QString(), pbpPicture_);
    l->setObjectName(QString("PBPlabel%1").arg(label));
    l->setAccessibleName(QString("Play-by-play line %1").arg(label));
    l->setWordWrap(true);
    // Keeps a line one row high even while its text is empty, so the lines below it do not move
    // up.
    l->setMinimumHeight(l->fontMetrics().height());
    l->hide();
    l->installEventFilter(this);  // the flag follows its line
    pbpLabels_[static_cast<std::size_t>(label)] = l;
    lines->addWidget(l);
  }
  lines->addStretch(1);
  // Belongs to no layout, because it has to be placed by hand next to a line. It is made after the
  // line labels, so Qt draws it on top of them.
  flagLabel_ = PlainLabel("FLAG", pbpPicture_);
  flagLabel_->setObjectName("FlagLabel");
  flagLabel_->setAccessibleName("Penalty flag");
  flagLabel_->setStyleSheet("background: yellow; color: black;");
  flagLabel_->hide();
  // Set only now because QScrollArea expects the widget's layout to be in place already; a layout
  // added afterwards can leave the widget invisible.
  scroll->setWidget(pbpPicture_);
  v->addWidget(scroll, 1);
  // Two by two, so that the panel stays narrow beside the call box.
  auto* buttons = new QGridLayout;
  previousCommand_ = Button("PreviousCommand", "< Previous", narration_);
  connect(previousCommand_, &QPushButton::clicked, this, [this] { PageCommand(-1); });
  nextCommand_ = Button("NextCommand", "Next >", narration_);
  connect(nextCommand_, &QPushButton::clicked, this, [this] { PageCommand(1); });
  QPushButton* toggle = Button("ToggleCommand", "PBP", narration_);
  // Brings the panel back under the heading "Replay" with the lines it already holds. The flag is
  // hidden first, so it does not show at the place it had before.
  connect(toggle, &QPushButton::clicked, this, [this] {
    narrationHeader_->setText("Replay");
    flagLabel_->hide();
    narration_->show();
  });
  QPushButton* hidePbp = Button("HidePbpCommand", "Continue", narration_);
  // The animation mark is cleared as well as the panel hidden, so the window does not go on
  // counting a play as running. The keyboard then returns to the call list.
  connect(hidePbp, &QPushButton::clicked, this, [this] {
    playAnimating_ = false;
    narration_->hide();
    FocusCallList();
  });
  buttons->addWidget(previousCommand_, 0, 0);
  buttons->addWidget(nextCommand_, 0, 1);
  buttons->addWidget(toggle, 1, 0);
  buttons->addWidget(hidePbp, 1, 1);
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
  // Starts with no rows; the two columns are fixed and the rows depend on the play.
  analysisGrid_ = new QTableWidget(0, 2, box);
  analysisGrid_->setObjectName("Grid1");
  analysisGrid_->setAccessibleName("Play odds");
  analysisGrid_->horizontalHeader()->hide();
  analysisGrid_->verticalHeader()->hide();
  analysisGrid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  analysisGrid_->setSelectionMode(QAbstractItemView::NoSelection);
  analysisGrid_->setFocusPolicy(Qt::NoFocus);
  // Column 1 is as wide as its longest entry and column 0 takes the rest. The resize modes still
  // work although the header is hidden.
  analysisGrid_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  analysisGrid_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  v->addWidget(offenseAnalysis_);
  v->addWidget(defenseAnalysis_);
  v->addWidget(analysisGrid_, 1);
  Install(area, box);
  // Has to follow Install, which shows what it installs. The box stays out of sight until there
  // are odds to show.
  box->hide();
  analysis_ = box;
}

}  // namespace tolvane::ui
