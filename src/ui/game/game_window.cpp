#include "ui/game/game_window.hpp"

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

#include "core/data/files.hpp"
#include "core/data/setup.hpp"
#include "core/data/text.hpp"
#include "core/display/side_panes.hpp"
#include "core/game/dispatcher.hpp"
#include "core/game/game_common.hpp"
#include "core/game/play_options.hpp"
#include "core/game/playbox.hpp"
#include "core/gamescreen/game_over.hpp"
#include "core/network/host_messages.hpp"
#include "ui/game/turn_light.hpp"
#include "core/gamescreen/matchup.hpp"
#include "core/gamescreen/play_calling.hpp"
#include "core/gamescreen/quick_substitution.hpp"
#include "core/narration/play_by_play.hpp"
#include "core/reports/scouting_report.hpp"
#include "core/results/box_score_text.hpp"
#include "ui/reports/report_viewer.hpp"
#include "ui/common/clickable_label.hpp"
#include "ui/field/field_widgets.hpp"
#include "ui/field/play_animation_player.hpp"
#include "ui/field/side_tabs.hpp"
#include "ui/teams/player_card_window.hpp"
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

bool gamesOnTheirThread = true;

}  // namespace

void SetGamesOnTheirThread(bool on) { gamesOnTheirThread = on; }
bool GamesOnTheirThread() { return gamesOnTheirThread; }

QString GameWindow::CallCaption(const std::string& item) { return FromFileText(item).replace('&', "&&"); }

GameWindow::GameWindow(ProgramState& state, WindowHost& windows, MessageService& messages, QWidget* parent)
    : QMainWindow(parent), state_(state), windows_(windows), messages_(messages) {
  setWindowFlag(Qt::Window);
  setObjectName("GAMEFORM");
  setAccessibleName("Game");
  setWindowTitle("Tolvane Football");
  setWindowIcon(ArtPicture("icon"));

  // The engine's display, and its play routines when nobody else installed any.
  port_ = std::make_unique<GameWindowPort>(*this);
  state_.display = port_.get();
  if (gamesOnTheirThread) {
    gameThread_ = new GameThread(this);
    connect(gameThread_, &GameThread::taskFinished, this, &GameWindow::GameTaskFinished);
    connect(gameThread_, &GameThread::taskFailed, this, &GameWindow::GameTaskFailed);
  }
  messages_.SetGameParent(this);
  // Every window of the game that closes gives the keyboard back to the call list.
  qApp->installEventFilter(this);
  // The penalty window is read beside the narration of the play that drew the flag.
  connect(&windows_, &WindowHost::WindowOpening, this, [this](const QString& form, QWidget*, Modality) {
    if (form == "REFEREE" && narration_ != nullptr) narration_->show();
  });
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
  // The ticker of the league's other games; a click shows the live game reports.
  liveUpdateLabel_ = new ClickableLabel(QString(), scoreboardArea_);
  liveUpdateLabel_->setObjectName("LiveUpdateLabel");
  liveUpdateLabel_->setAccessibleName("Live game report");
  liveUpdateLabel_->setTextFormat(Qt::PlainText);
  liveUpdateLabel_->setStyleSheet("color: #000080;");
  liveUpdateLabel_->setCursor(Qt::PointingHandCursor);
  liveUpdateLabel_->hide();
  connect(liveUpdateLabel_, &ClickableLabel::clicked, this, [this] {
    if (windows_.Has("FBInternetLiveUpdates")) windows_.Open("FBInternetLiveUpdates", Modality::Modeless);
  });
  static_cast<QVBoxLayout*>(scoreboardArea_->layout())->addWidget(liveUpdateLabel_);

  fieldArea_ = Area("FieldPicture", "Field");
  fieldArea_->setMinimumSize(TwipsSize(6000, 3000));
  for (int slot = 1; slot <= 2; ++slot) {
    sideAreas_[slot] = Area(slot == 1 ? "SidePane1" : "SidePane2", slot == 1 ? "Visitor side pane" : "Home side pane");
    sideAreas_[slot]->setMinimumWidth(TwipsToPixels(2500));
  }

  BuildAnalysis(sideAreas_[2]);

  // The field between the side panes; the call box and the narration beside it take the
  // whole width below, so that both stay whole on a 1024 by 768 screen.
  grid->addWidget(scoreboardArea_, 0, 0, 1, 3);
  // The side panes scroll on their own rather than set the height of the field's row.
  auto sideScroll = [this](QWidget* pane) {
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(pane->objectName() + "Scroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(pane);
    // The pane's own least width counts: the layout's hint alone knows nothing of it, and a
    // narrower scroll area would cut the pane's tables.
    scroll->setMinimumWidth(std::max(pane->minimumWidth(), pane->minimumSizeHint().width()) +
                            scroll->verticalScrollBar()->sizeHint().width());
    return scroll;
  };
  grid->addWidget(sideScroll(sideAreas_[1]), 1, 0);
  grid->addWidget(fieldArea_, 1, 1);
  grid->addWidget(sideScroll(sideAreas_[2]), 1, 2);
  // Below, the call frames take the room they ask; beside them the narration of the last
  // play stands over the call list, so that whichever frame shows, the list's entries and
  // the narration keep their width, and a narrow frame leaves them more.
  bottomRow_ = new QHBoxLayout;
  bottomRow_->addWidget(BuildPlayBox(), 0);
  auto* beside = new QVBoxLayout;
  beside->addWidget(BuildNarrationPanel(), 2);
  beside->addWidget(list1_, 1);
  bottomRow_->addLayout(beside, 1);
  grid->addLayout(bottomRow_, 2, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setRowStretch(1, 1);
  // On a screen smaller than the window's least size the window scrolls instead of growing
  // past the screen; it follows the user's size and maximise.
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("GameScroll");
  scroll->setAccessibleName("Game");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setWidget(central);
  setCentralWidget(scroll);
  gameScroll_ = scroll;

  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, &GameWindow::Timer1_Timer);
  timer1_->start();
  QSize size = TwipsSize(15000, 10500);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    size = size.boundedTo(screen->availableGeometry().size());
  resize(size);
}

GameWindow::~GameWindow() {
  // The game stops at its next wait before anything it reaches goes.
  if (gameThread_ != nullptr) gameThread_->Stop();
  delete gameThread_;
  gameThread_ = nullptr;
  // A game abandoned while the game thread waited for this window is dropped now.
  if (abandoned_) DropAbandonedGame();
  if (state_.display == port_.get()) state_.display = &state_.silentDisplay;
  if (state_.playRoutines == &routines_) state_.playRoutines = nullptr;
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
    // The boxes stay hidden behind the list, which shows each candidate with his check.
    blitzChecks_[k]->setText(FromFileText(f.BlitzBoxTexts[k]));
    blitzChecks_[k]->setChecked(f.BlitzCandidateChecks[k] == 1);
    if (k <= entries) {
      auto* item = new QListWidgetItem(FromFileText(f.BlitzBoxTexts[k]), blitzList_);
      item->setFlags(Qt::ItemIsEnabled);
      item->setCheckState(f.BlitzCandidateChecks[k] == 1 ? Qt::Checked : Qt::Unchecked);
    }
  }
  syncing_ = false;
}

void GameWindow::RecaptionDefense() {
  const std::array<std::string, 15> captions = DefenseButtonCaptions(state_);
  for (int k = 1; k <= 15; ++k) defCommands_[k]->setText(CallCaption(captions[k - 1]));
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
  if (!QuickSubAllowed(state_, *state_.display, *state_.messages, side)) {
    FocusCallList();
    return;
  }
  auto* window = qobject_cast<QuickSubWindow*>(windows_.Load("QUICKSUB"));
  if (window == nullptr) return;
  const Situation& s = state_.situation;
  window->SetPlace({offense ? s.OffenseSlot : s.DefenseSlot, side, place});
  // The offence's substitution stops the play clock; the defence's lets it run on.
  if (offense) list1_->hide();
  OpenOverGame("QUICKSUB", [this, offense, side] {
    if (offense) list1_->show();
    AfterQuickSub(state_, state_.rules, state_.rng, *state_.display, side);
    SendSubstitutedLineup(state_, state_.playReports, side);
    if (!offense && IsDefensePhase(state_.situation.PlayCallMode)) RecaptionDefense();
    SyncControls();
    RefreshStatus();
    FocusCallList();
  });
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
  if (playAnimating_ || GameWorking()) return;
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
  QLabel* line = pbpLabels_[static_cast<std::size_t>(label)];
  line->setText(FromFileText(TrimRight(text)));
  line->setAccessibleDescription(line->text());  // read out as it changes
  ArrangePbpLabels();
  // The line just told stays in view as the play goes on below the panel's height.
  if (auto* lines = narration_->findChild<QScrollArea*>("PbpTextShape"); lines != nullptr && !line->text().isEmpty()) {
    pbpPicture_->layout()->activate();
    lines->ensureWidgetVisible(line, 0, 0);
  }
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
  firstCodeKey_.clear();
  // While the game thread works on the game (a network client's game on the host's
  // messages) the window leaves the game alone: the task draws what it changes.
  if (GameWorking()) {
    activating_ = false;
    return;
  }
  // A launcher may have lent the engine its own routines only for the time it ran.
  if (state_.playRoutines == nullptr) state_.playRoutines = &routines_;
  state_.display = port_.get();
  if (!w.GameStarted) {
    for (int label = 1; label <= kPbpLabels; ++label) pbpLabels_[static_cast<std::size_t>(label)]->clear();
    ArrangePbpLabels();
    flagLabel_->hide();
    // The odds of the last game's last play are not this game's.
    offenseAnalysis_->clear();
    defenseAnalysis_->clear();
    analysisGrid_->clearContents();
    analysisGrid_->setRowCount(0);
  }
  if (gameThread_ != nullptr) {
    RunGame(
        [this, opening = std::exchange(openingStep_, {})] {
          if (opening) opening();
          ActivateGame(state_);
        },
        [this] { activating_ = false; });
    if (!GameWorking()) activating_ = false;
    return;
  }
  try {
    if (openingStep_) std::exchange(openingStep_, {})();
    ActivateGame(state_);
  } catch (const std::exception& e) {
    RecordStepFailure(state_, "Game window", e.what());
    messages_.Inform("The game cannot go on:\n" + QString::fromLocal8Bit(e.what()), "Tolvane Football",
                     MessageIcon::Exclamation);
  }
  RefreshStatus();
  activating_ = false;
  NoteGameEnd();
}

// ---- The game thread ----

bool GameWindow::GameWorking() const { return gameThread_ != nullptr && gameThread_->Running(); }

void GameWindow::RunGame(std::function<void()> task, std::function<void()> after) {
  if (gameThread_ == nullptr) {
    task();
    if (after) after();
    NoteGameEnd();
    return;
  }
  if (GameWorking() || abandoned_) return;
  turnBeforeTask_ = state_.flow.MyTurnToCall;
  afterTask_ = std::move(after);
  if (!gameThread_->Post(std::move(task))) afterTask_ = {};
}

void GameWindow::GameTaskFinished() {
  // Another task took the game meanwhile (a network client's next message): the window
  // reads nothing of the game while it works, and comes here again when it ends.
  if (GameWorking()) return;
  if (afterTask_) std::exchange(afterTask_, {})();
  // A call sent to the other machine turns the light red until its answer comes; the
  // client's call frame goes whole, as between the plays of a local game, until the host's
  // next play box opens the next call.
  const GameSwitches& w = state_.switches;
  if ((w.InternetClient || w.InternetHost) && w.GameInProgress && !abandoned_) {
    if (w.InternetClient && turnBeforeTask_ && !state_.flow.MyTurnToCall) ShowFrame(nullptr);
    ShowTurnLight();
  }
  if (!abandoned_ && state_.switches.GameInProgress && isVisible()) RefreshStatus();
  NoteGameEnd();
}

void GameWindow::GameTaskFailed(const QString& what) {
  afterTask_ = {};
  activating_ = false;
  playAnimating_ = false;
  RecordStepFailure(state_, "Game window", what.toStdString());
  // The game cannot go on: it is dropped, the league stays as it was written last.
  abandoned_ = true;
  timer1_->stop();
  DropAbandonedGame();
  messages_.ShowOver({"The game cannot go on:\n" + what, "Tolvane Football", MessageIcon::Exclamation, QMessageBox::Ok,
                      QMessageBox::Ok},
                     this, [self = QPointer<GameWindow>(this)](QMessageBox::StandardButton) {
                       if (self == nullptr) return;
                       self->setAttribute(Qt::WA_DeleteOnClose);
                       self->close();
                     });
}

void GameWindow::NoteGameEnd() {
  if (endSignalled_ || GameWorking()) return;
  const GameSwitches& w = state_.switches;
  if (abandoned_) {
    if (!dropped_) return;
  } else if ((w.GameInProgress && !w.GameOver) || isVisible()) {
    return;
  }
  endSignalled_ = true;
  Q_EMIT gameEnded();
}

void GameWindow::DropAbandonedGame() {
  if (dropped_) return;
  dropped_ = true;
  AbandonGame(state_);
  NoteGameEnd();
}

void GameWindow::closeEvent(QCloseEvent* e) {
  if (abandoned_ || !isVisible()) {
    QMainWindow::closeEvent(e);
    return;
  }
  // The window stays until the question is answered; the game goes on meanwhile.
  e->ignore();
  if (askingToEnd_) return;
  askingToEnd_ = true;
  MessageRequest ask{"Are you sure?", "End The Game In Progress?", MessageIcon::Exclamation,
                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
  QPointer<GameWindow> self = this;
  messages_.ShowOver(ask, this, [self](QMessageBox::StandardButton answer) {
    if (self == nullptr) return;
    self->askingToEnd_ = false;
    // Once the close box's own close is over: a close cannot start inside another.
    if (answer == QMessageBox::Yes) QTimer::singleShot(0, self, [self] {
        if (self != nullptr) self->AbandonFromCloseBox();
      });
  });
}

void GameWindow::AbandonFromCloseBox() {
  if (abandoned_) return;
  abandoned_ = true;
  timer1_->stop();
  // The game stops at its next wait; only then is it dropped.
  auto drop = [self = QPointer<GameWindow>(this)] {
    if (self != nullptr) self->DropAbandonedGame();
  };
  if (gameThread_ != nullptr) gameThread_->Stop(drop);
  else drop();
  // The next game starts with a new window.
  setAttribute(Qt::WA_DeleteOnClose);
  close();
}

// ---- Guards and the common path ----

bool GameWindow::Busy() const {
  return GameWorking() || playAnimating_ || state_.flow.EngineBusy > 0 || QApplication::overrideCursor() != nullptr;
}

bool GameWindow::CallerGuards() {
  const GameSwitches& w = state_.switches;
  // A network host calls nothing before its client has set the game up (GAMEREADY).
  if (!state_.flow.MyTurnToCall || (w.InternetHost && w.HostSlot != 0 && !w.InternetGameReady)) {
    list1_->clearSelection();
    return false;
  }
  return true;
}

// Every call the window makes goes through here: a first key typed towards a code is
// forgotten once a call is made, so the next key starts a new code.
void GameWindow::HandOverCall() {
  if (state_.situation.PlayChoice >= 1) firstCodeKey_.clear();
  RunGame([this] { PlayCalled(state_); });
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
  if (state_.situation.PlayChoice >= 1) firstCodeKey_.clear();
  RunGame([this] { PlayCalled(state_); }, [this] { FocusCallList(); });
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
  RunGame([this] { ComputerCall(state_); }, [this] {
    if (!state_.switches.GameOver) FocusCallList();
  });
}

void GameWindow::FieldGoalCommand() {
  if (Busy() || !CallerGuards()) return;
  RunGame([this] { FieldGoalCalled(state_); });
}

void GameWindow::PuntCommand() {
  if (Busy() || !CallerGuards()) return;
  RunGame([this] { PuntButton(state_); });
}

void GameWindow::TimeoutCommand() {
  if (Busy()) return;
  RunGame([this] { CallTimeout(state_); }, [this] { RefreshStatus(); });
}

// ---- Keyed or doubled player ----

void GameWindow::SetKeyDoubleOptions() {
  const KeyDoubleStep step = KeyDoubleOptions(state_);
  for (int k = 1; k <= 8; ++k) {
    keyDoubleCommands_[k]->setText(CallCaption(step.captions[k]));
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
  if (e->type() == QEvent::Hide && watched != this && watched->isWidgetType() && !regainPending_) {
    auto* w = static_cast<QWidget*>(watched);
    const Qt::WindowType type = w->windowType();
    if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip && OwnsWindow(w)) {
      regainPending_ = true;
      QTimer::singleShot(0, this, &GameWindow::RegainFocus);
    }
  }
  if (e->type() == QEvent::Move && flagLine_ >= 1 && flagLine_ <= kPbpLabels &&
      watched == pbpLabels_[static_cast<std::size_t>(flagLine_)])
    flagLabel_->move(flagLabel_->x(), pbpLabels_[static_cast<std::size_t>(flagLine_)]->y());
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
      RunGame([this] { SetPlaybox(state_); });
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
      if (windows_.Has("GAMESETUP")) OpenOverGame("GAMESETUP", {});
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
  // The first key of a code is only kept; a completed code may call the play, and goes to
  // the engine on the game thread.
  if (CodeKeyOnlyWaits(state_, firstCodeKey_, key)) {
    PlayCodeKey(state_, firstCodeKey_, key);
    return;
  }
  auto followUp = std::make_shared<KeyFollowUp>(KeyFollowUp{});
  RunGame([this, followUp, key] { *followUp = PlayCodeKey(state_, firstCodeKey_, key); },
          [this, followUp] {
            if (*followUp == KeyFollowUp::PlatoonChanged && IsDefensePhase(state_.situation.PlayCallMode))
              RecaptionDefense();
            if (*followUp == KeyFollowUp::PlatoonChanged || *followUp == KeyFollowUp::BlitzerChecked) SyncControls();
            RefreshStatus();
          });
}

// ---- Reports and options ----

void GameWindow::ShowReport(const QString& title, const std::vector<std::string>& lines, const std::string& kind) {
  // Beside the game, which goes on: the play list stays up.
  ShowReportLines(windows_, state_, lines, kind, title.toStdString(), Modality::Modeless, this);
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

void GameWindow::ScoutCommand() {
  if (GameWorking() || AtOpeningKickoff(state_, state_.rules) || !CallerGuards() || PlayClockTooShort(state_)) return;
  const Situation& s = state_.situation;
  // The season's tendencies of the defence when the offence calls, and the other way round.
  const int slot = s.PlayCallMode == PlayPhase::Defense ? s.OffenseSlot : s.DefenseSlot;
  if (!ValidSlot(slot)) return;
  state_.teamSlots.ReportStatKind = StatKind::Season;
  try {
    ShowHandedOffReportOverGame(windows_, WriteScoutingReport(state_.teamSlots, state_, slot), this);
  } catch (const FileError& e) {
    messages_.Inform(QString("The scouting report could not be written:\n") + FromFileText(e.what()), "Scout",
                     MessageIcon::Exclamation);
  }
}

void GameWindow::InjuryView() {
  ShowReport("Injuries", GameInjuryReport(state_), "");
}

void GameWindow::SetupCommand() {
  const PlayPhase& phase = state_.situation.PlayCallMode;
  if (phase != PlayPhase::Offense && phase != PlayPhase::Defense && phase != PlayPhase::ExtraPoint &&
      phase != PlayPhase::Punt && phase != PlayPhase::Kickoff)
    return;
  if (Busy() || !CallerGuards() || !windows_.Has("GAMESETUP")) return;
  list1_->hide();
  OpenOverGame("GAMESETUP", [this] {
    list1_->show();
    Q_EMIT PreferencesClosed();
    const GameSwitches& w = state_.switches;
    if (!w.InternetHost && !w.InternetClient && state_.situation.PlayCallMode == PlayPhase::Defense)
      state_.situation.PlayCallMode = PlayPhase::Offense;
    RunGame(
        [this] {
          SetPlaybox(state_);
          RedrawGame(state_, *state_.display);
        },
        [this] { FocusCallList(); });
  });
}

void GameWindow::OpenOverGame(const QString& form, std::function<void()> then) {
  if (gameThread_ == nullptr) {
    windows_.Open(form, Modality::Modal, Lifetime::Kept, this);
    if (then) then();
    return;
  }
  QPointer<GameWindow> self = this;
  windows_.OpenOver(form, this, [self, then = std::move(then)] {
    if (self != nullptr && then) then();
  });
}

void GameWindow::AudibleCommand() {
  if (AtOpeningKickoff(state_, state_.rules) || state_.situation.PlayCallMode != PlayPhase::Offense) return;
  if (!CallerGuards() || PlayClockTooShort(state_)) return;
  if (state_.rules.LeagueRules.AllowAudibles == 0) {
    messages_.Inform("Audibles are not allowed in this league", "Audibles are not allowed in this league");
    return;
  }
  if (!windows_.Has("FBAUDIBLE") || Busy()) return;
  list1_->hide();
  OpenOverGame("FBAUDIBLE", [this] {
    list1_->show();
    FocusCallList();
  });
}

void GameWindow::MatchCommand() {
  if (Busy() || !CallerGuards() || !MatchupMayOpen(state_) || !windows_.Has("FBMATCH")) return;
  list1_->hide();
  OpenOverGame("FBMATCH", [this] {
    list1_->show();
    FocusCallList();
  });
}

void GameWindow::ScreenResetCommand() {
  if (GameWorking()) return;
  FocusCallList();
  RedrawGame(state_, *state_.display);
}

void GameWindow::PauseClockCommand() { playClockLabel_->hide(); }

void GameWindow::LineupCommand(int slot) {
  GameSwitches& sw = state_.switches;
  if ((sw.InternetHost || sw.InternetClient) && !state_.flow.MyTurnToCall) return;
  if (GameWorking() || !windows_.Has("ROSTERFORM") || slot < 1 || slot > kSlots) return;
  sw.FormCallerMode = WindowContext::GameLineup;
  sw.RosterSlot = slot;
  sw.RosterSide = slot == state_.situation.OffenseSlot ? PlatoonSide::Offense : PlatoonSide::Defense;
  sw.LineupEditOpen = true;
  // The visitor's editor stops the play clock (the call list goes while it is up); the
  // home team's lets it run on.
  const bool hideList = slot == 1 && !list1_->isHidden();
  if (hideList) list1_->hide();
  windows_.Open("ROSTERFORM", Modality::Modal, Lifetime::Kept, this);
  if (hideList) list1_->show();
  sw.LineupEditOpen = false;
  // Also when a game routine hid the screen without its closing steps.
  sw.FormCallerMode = WindowContext::Game;
  DrawOffenseFormation(state_);
  DrawDefenseFormation(state_);
  UpdateGameDisplay(state_);
  FocusCallList();
}

void GameWindow::VerifyTeamDataCommand() {
  const GameSwitches& sw = state_.switches;
  // While the other machine must call, the check waits.
  if ((sw.InternetHost || sw.InternetClient) && !state_.flow.MyTurnToCall) {
    QApplication::beep();
    return;
  }
  // The check reads the game's team slots: not while the engine works on them.
  if (GameWorking() || !windows_.Has("FbVerifyTeamDataForm")) return;
  windows_.Open("FbVerifyTeamDataForm", Modality::Modal, Lifetime::Kept, this);
}

void GameWindow::LineupGrid_Click(int slot, int place) {
  if (Busy() || !state_.flow.MyTurnToCall || slot < 1 || slot > kSlots || place < 1 || place > kLineupPlaces) return;
  // With the play clock at 9 seconds or less there is no time for a look.
  if (state_.flow.PlayClockOn && !playClockLabel_->isHidden() && state_.flow.PlayClockSeconds <= 9) return;
  auto* card = qobject_cast<PlayerCardWindow*>(windows_.Load("PLAYERFORM"));
  if (card == nullptr) return;
  const Situation& s = state_.situation;
  const SlotState& ts = state_.teamSlots;
  // The side's current line-up; a number outside 1..7 is the first.
  const auto platoon = [](int number) { return number >= 1 && number <= kLineups ? number : 1; };
  const int player = slot == s.OffenseSlot ? ts.OffenseLineups(platoon(s.OffenseLineupNumber), place, slot)
                                           : ts.DefenseLineups(platoon(s.DefenseLineupNumber), place, slot);
  if (player < 1 || player > kMaxPlayers) return;
  state_.switches.GameInProgress = true;
  list1_->hide();
  card->SetPlayer(slot, player);
  card->SetGameWorking([self = QPointer<GameWindow>(this)] { return self != nullptr && self->GameWorking(); });
  windows_.Open("PLAYERFORM", Modality::Modeless, Lifetime::Kept, this);
  list1_->show();
}

// ---- Play clock ----

void GameWindow::Timer1_Timer() {
  if (GameWorking()) return;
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
  RunGame([this, expiry] { AnswerExpiredClock(state_, expiry); }, [this] { RefreshStatus(); });
}

void GameWindow::ShowLiveUpdate(const QString& text) {
  liveUpdateLabel_->setText(text);
  liveUpdateLabel_->setVisible(!text.isEmpty());
}

}  // namespace tolvane::ui
