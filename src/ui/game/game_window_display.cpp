/*
 * Turns the engine's display calls into label texts, widget visibility and Qt signals. Each status
 * refresh ends in GameDisplayChanged, and the formation calls emit signals of their own;
 * InstallFieldDisplay connects these to the scoreboard, side tabs, cover grid and field view,
 * which then read the program state themselves. A new play is told by StartPlayByPlay, then
 * narration lines, then FinishPlayByPlay. Between the first and the last, playAnimating_ blocks
 * redisplays and newPlayShowing_ holds back the side tabs' text. RegisterGameWindow ties it
 * together by building the game window and its field display in one factory.
 */
#include "ui/game/game_window.hpp"

// What the game window shows of the game when the engine asks: the status line, the call
// controls' captions, the narration panel, the field display and the game's windows.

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

// Only 1 to 3 have an ending of their own; a down of 4 falls to the default and gives "4th".
std::string StatusDownWord(int down) {
  switch (down) {
    case 1: return "1st";
    case 2: return "2nd";
    case 3: return "3rd";
    default: return std::to_string(down) + "th";
  }
}

}  // namespace

// ---- The engine's display ----

void GameWindow::RefreshStatus() {
  const Situation& s = state_.situation;
  const SlotState& t = state_.teamSlots;
  // Indexes SlotTeams without a check, which is why the branches below test ValidSlot before they
  // name the offence or defence.
  auto team = [&](int slot) { return FromFileText(Trim(t.SlotTeams[slot].City)); };
  QString text = QString("%1 %2  -  %3 %4    Qtr %5  %6")
                     .arg(team(1))
                     .arg(s.ScoreBySlot[1])
                     .arg(team(2))
                     .arg(s.ScoreBySlot[2])
                     .arg(s.Quarter)
                     .arg(QString::fromStdString(ClockText(s.QuarterClock)));
  const PlayPhase phase = s.PlayCallMode;
  const bool kickoff = phase == PlayPhase::Kickoff || phase == PlayPhase::KickReturn;
  const bool tryForPoint = phase == PlayPhase::ExtraPoint || phase == PlayPhase::ExtraPointOffense ||
                           phase == PlayPhase::ExtraPointDefense || phase == PlayPhase::ExtraPointOffensePlayer;
  // A kickoff and a try have no down: the status names them (at a kickoff the offence is
  // the receiving team, DefenseSlot the kicking team).
  if (ValidSlot(s.DefenseSlot) && kickoff) {
    text += QString("    %1 kicks off").arg(team(s.DefenseSlot));
  } else if (ValidSlot(s.OffenseSlot) && tryForPoint) {
    text += QString("    %1 try for the extra point").arg(team(s.OffenseSlot));
  } else if (ValidSlot(s.OffenseSlot) && phase != PlayPhase::None && s.YardsToGo > 0) {
    // YardsToGoal counts down towards the opponent's goal line, so 70 reads "own 30", 35 reads
    // "opp 35" and exactly 50 reads plain "50".
    const int ytg = s.YardsToGoal;
    const QString spot = ytg > 50 ? QString("own %1").arg(100 - ytg) : ytg < 50 ? QString("opp %1").arg(ytg) : "50";
    // Once the line to gain is on or past the goal line the distance is "Goal": 10 to go with 8 to
    // the goal gives "1st & Goal on opp 8", while 3 to go from there gives "3".
    const QString distance = s.YardsToGo >= ytg ? QString("Goal") : QString::number(s.YardsToGo);
    text += QString("    %1 ball, %2 & %3 on %4")
                .arg(team(s.OffenseSlot), QString::fromStdString(StatusDownWord(s.Down)), distance, spot);
  }
  statusLabel_->setText(text);
  statusLabel_->setAccessibleDescription(text);
  for (int slot = 1; slot <= 2; ++slot) timeoutLabels_[slot]->setText(QString("TO: %1").arg(s.TimeoutsLeft[slot]));
  Q_EMIT GameDisplayChanged();  // the scoreboard and side panes follow
}

// The Game passed in is not read; the text comes from state_.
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
  // Must follow the change to LineupTabs: the refresh emits GameDisplayChanged, whose handler
  // rebuilds the side panes from the settings.
  RefreshStatus();
  PbpRedisplayCommand(1);
}

void GameWindow::PbpRedisplayCommand(int step) {
  // Not while a play is told or the game thread works on the game.
  if (playAnimating_ || GameWorking()) return;
  // The text goes out through state_.display, so a display has to be set before this can be
  // called.
  RedisplayPlayByPlay(state_, *state_.display, step);
  if (state_.situation.PlayCount >= 1) narrationHeader_->setText("Replay");
}

// Fills the side tabs with the play that PbpShownPlay points to. The newPlay choice is kept in
// tabsNewPlay_ so that SetPbpLabel can later rebuild the same play in the same layout.
void GameWindow::ShowTabPlayByPlay(bool newPlay) {
  const NarrationState& n = state_.narration;
  const int play = n.PbpShownPlay;
  tabsNewPlay_ = newPlay;
  tabPbpLines_.clear();
  for (const std::string& line : TabPlayLines(n, play)) tabPbpLines_ << FromFileText(line);
  if (newPlay && play >= 1 && play <= n.GameFilmLines.size()) {
    // The film keeps the defence's summary below a separator; below a new play the tabs
    // print it after an empty line.
    const auto& film = n.GameFilmLines[play];
    QString summary;
    // Stops one short of kFilmLinesKept because the summary is read from the row after the
    // separator, at line + 1.
    for (int line = 1; line < kFilmLinesKept; ++line)
      if (Trim(film[line]) == ".....") {
        const qsizetype at = tabPbpLines_.indexOf(" .....");
        if (at >= 0) tabPbpLines_ = tabPbpLines_.mid(0, at);
        summary = FromFileText(Trim(film[line + 1]));
        break;
      }
    // Runs with or without a separator in the film; without one the summary is empty and the tabs
    // just end in two blank-looking lines.
    tabPbpLines_ << QString() << " " + summary;
  }
  Q_EMIT TabPlayByPlayChanged(tabPbpLines_);
}

// Nothing is drawn here. The two signals reach refreshView in InstallFieldDisplay, which redraws
// from the program state, so the Game argument goes unread.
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

// These labels go by side of the ball, 1 for the defence and 2 for the offence, unlike
// timeoutLabels_, which goes by team slot.
void GameWindow::SetPaceLabels(const std::string& defence, const std::string& offence) {
  paceLabels_[1]->setText(FromFileText(defence));
  paceLabels_[2]->setText(FromFileText(offence));
}

void GameWindow::ShowQuarterbackPhoto(const std::filesystem::path& file) {
  // An empty path and a file that cannot be loaded both end as a null pixmap, which clears and
  // hides the label so that an earlier photo does not stay up.
  const QPixmap photo = file.empty() ? QPixmap() : QPixmap(QString::fromStdString(file.string()));
  qbPhoto_->setPixmap(photo.isNull() ? QPixmap() : photo.scaledToHeight(TwipsToPixels(1000)));
  qbPhoto_->setVisible(!photo.isNull());
}

// Serves both a redisplay and a new play. Only a new play sets playAnimating_, which then stays
// set until FinishPlayByPlay or HidePlayByPlay clears it; without one of those calls
// PbpRedisplayCommand would go on refusing.
void GameWindow::StartPlayByPlay(const std::string& header, bool newPlay) {
  newPlayShowing_ = newPlay;
  tabPbpLines_.clear();
  Q_EMIT TabPlayByPlayChanged(tabPbpLines_);
  flagLabel_->hide();
  flagLine_ = 0;
  narrationHeader_->setText(FromFileText(header));
  narrationHeader_->setAccessibleDescription(narrationHeader_->text());
  narration_->show();
  // A redisplay empties all labels but the last, and leaves fonts, colours, call frames and the
  // paging buttons as they are.
  if (!newPlay) {
    for (int label = 1; label < kPbpLabels; ++label) pbpLabels_[static_cast<std::size_t>(label)]->clear();
    return;
  }
  playAnimating_ = true;
  // No call is taken while the play is told: the call frames go until the next call.
  ShowFrame(nullptr);
  previousCommand_->hide();
  nextCommand_->hide();
  narrationHeader_->setStyleSheet("color: red;");
  const SettingsRecord& settings = state_.setup.Settings;
  // On a screen of at most 7,200 twips only the last label may be bold.
  const bool smallScreen = screen() != nullptr && screen()->geometry().height() * kTwipsPerPixel <= 7200;
  // Equal colours would make the text vanish into its background, so in that case the labels keep
  // the palette they have.
  const bool coloured = settings.PbpForeColor != settings.PbpBackColor;
  for (int label = 1; label <= kPbpLabels; ++label) {
    QLabel* l = pbpLabels_[static_cast<std::size_t>(label)];
    l->clear();
    const bool bold = settings.PbpFontBold != 0 && !(smallScreen && label < kPbpLabels);
    // The stored size is an offset from 8: a PbpFontSize of 2 gives a size of 10.
    l->setFont(ArialFont(settings.PbpFontSize + 8, bold));
    l->setMinimumHeight(l->fontMetrics().height());  // an empty line keeps its row
    if (coloured) {
      // A label does not normally paint its own background, so without this the Window colour set
      // below would not show.
      l->setAutoFillBackground(true);
      QPalette palette = l->palette();
      palette.setColor(QPalette::WindowText, StoredColour(settings.PbpForeColor));
      palette.setColor(QPalette::Window, StoredColour(settings.PbpBackColor));
      l->setPalette(palette);
    }
  }
  ArrangePbpLabels();
}

// Writes one line and, for a penalty-style flag, sets flagLabel_ just behind its text. The range
// test guards the index into pbpLabels_, and the third argument is unused.
void GameWindow::ShowNarrationLine(int label, const std::string& text, int, bool flag) {
  SetPbpLabelText(label, text);
  if (flag && label >= 1 && label <= kPbpLabels) {
    QLabel* l = pbpLabels_[static_cast<std::size_t>(label)];
    // The new text may have left a layout change waiting for the event loop; applying it now makes
    // the x and y read below current.
    pbpPicture_->layout()->activate();
    // The label's left edge, plus the width of its text, plus a gap: an edge at 10, a text 200
    // pixels wide and a gap of 10 put the flag at 220. The position is relative to the parent, so
    // flagLabel_ must share the label's parent.
    const int x = l->x() + l->fontMetrics().horizontalAdvance(l->text()) + TwipsToPixels(150);
    // The font comes before adjustSize, which measures the flag's text in it.
    flagLabel_->setFont(l->font());
    flagLabel_->adjustSize();
    flagLabel_->move(x, l->y());
    flagLine_ = label;
    flagLabel_->raise();
    flagLabel_->show();
  }
}

// While a new play is being told the tabs are left alone, since FinishPlayByPlay fills them at the
// end. Empty tabs mean there is no shown play to rebuild.
void GameWindow::SetPbpLabel(int label, const std::string& text) {
  SetPbpLabelText(label, text);
  // A line told after the play (a foul on the return, a review) reaches the tabs too.
  if (!newPlayShowing_ && !tabPbpLines_.isEmpty()) ShowTabPlayByPlay(tabsNewPlay_);
}

// Ends what StartPlayByPlay began for a new play. The tabs are filled before newPlayShowing_ is
// cleared because that flag chooses their layout, and playAnimating_ goes last so that redisplays
// stay refused until the analysis and the paging buttons are back.
void GameWindow::FinishPlayByPlay() {
  ShowTabPlayByPlay(newPlayShowing_);
  newPlayShowing_ = false;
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

// Clears playAnimating_ as well, so a telling broken off before FinishPlayByPlay does not leave
// redisplays blocked.
void GameWindow::HidePlayByPlay() {
  playAnimating_ = false;
  narration_->hide();
}

void GameWindow::ShowGameOverWindow(Game&) {
  if (windows_.Has("GAMEDONEFORM")) {
    // When this window is available the function returns at once, so ExitGameOver is not called
    // from here as well.
    windows_.Open("GAMEDONEFORM", Modality::Modal, Lifetime::Kept, this);
    return;
  }
  // Until the game-over window exists, its Exit stands in for it: the playoff news, and
  // the program back to no game in progress.
  ExitGameOver(state_);
}

// Builds the scoreboard, side tabs, cover grid and field view, hands them to the window and wires
// them to its signals. The lambdas hold window and state by reference, so both must live as long
// as the widgets and connections.
void InstallFieldDisplay(GameWindow& window, ProgramState& state) {
  auto* board = new ScoreboardWidget;
  window.InstallScoreboard(board);
  const std::array<SideTabWidget*, 2> tabs{new SideTabWidget(1), new SideTabWidget(2)};
  for (SideTabWidget* tab : tabs) {
    tab->setMinimumWidth(TwipsToPixels(2700));
    window.InstallSidePane(tab->Slot(), tab);
    // tabBarClicked fires on the user's clicks only, so a page changed by the program does not
    // come back through LineupTab_Click and save the setup again.
    QObject::connect(tab, &QTabWidget::tabBarClicked, &window,
                     [&window, slot = tab->Slot()](int index) { window.LineupTab_Click(slot, index); });
    tab->SetLineupClick([&window, slot = tab->Slot()](int place) { window.LineupGrid_Click(slot, place); });
    tab->SetPbpPaging([&window](int step) { window.PbpRedisplayCommand(step); });
    QObject::connect(&window, &GameWindow::TabPlayByPlayChanged, tab, &SideTabWidget::SetPbpLines);
  }
  // A click on a team's name on the scoreboard: that team's line-ups.
  board->SetNameClick([&window](int slot) { window.LineupCommand(slot); });
  auto* cover = new CoverGridWidget;
  cover->setFixedHeight(TwipsToPixels(1800));
  window.InstallSidePane(2, cover);
  // The view the preferences choose: the vertical 13-yard window or the whole field.
  QWidget* view = nullptr;
  // Stays null when the horizontal view is chosen; applyStyle tests it for that reason.
  VerticalFieldView* vertical = nullptr;
  std::function<void()> refreshView;
  const MarkerClick click = [&window](bool offense, int place) { window.MarkerClicked(offense, place); };
  // The setting is read once, when the display is built, so the kind of view stays fixed for this
  // window. Only the horizontal view is given to SetAnimationView, and AnimatePlay runs its player
  // only when FieldView is 1 and such a view is set.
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
  // With view as the context object Qt drops the connection when the view is destroyed, so the
  // captured vertical pointer is not used after that.
  QObject::connect(&window, &GameWindow::PreferencesClosed, view, applyStyle);
  QObject::connect(&window, &GameWindow::GameDisplayChanged, board, [board, tabs, cover, applyStyle, &state, &window] {
    // The scoreboard is refreshed first because the window title and both side tabs below take
    // their data from its Shown().
    board->Refresh(state);
    if (!board->Shown().caption.empty())
      window.setWindowTitle(FromFileText(board->Shown().caption));
    // Without display the scoreboard and title are still kept current; only the marker style, side
    // tabs and cover grid are skipped.
    if (state.switches.NoDisplayMode) return;
    if (!state.switches.GameStarted) applyStyle();
    // Built once per refresh and shared, so both tabs and the cover grid show the same moment of
    // the game.
    const display::SidePanes panes = display::BuildSidePanes(state, state.setup.Settings);
    for (SideTabWidget* tab : tabs) tab->Refresh(panes, board->Shown(), state.setup.Settings.ScreenTabFont);
    cover->Refresh(panes);
  });
  // Either formation signal redraws the whole view, so offence and defence need no separate
  // drawing paths.
  QObject::connect(&window, &GameWindow::OffenseFormationChanged, view, refreshView);
  QObject::connect(&window, &GameWindow::DefenseFormationChanged, view, refreshView);
}

// The factories may run long after this function returns and hold only pointers, so the state, the
// host and the message service must outlive the registrations.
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
    // The connections are made only once the window is constructed, so a signal emitted inside its
    // constructor would not reach these widgets; a later refresh is what fills them.
    InstallFieldDisplay(*window, *s);
    return window;
  });
}

}  // namespace tolvane::ui
