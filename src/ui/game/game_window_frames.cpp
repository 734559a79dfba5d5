#include "ui/game/game_window.hpp"

// The game window's call box: the frames shown for each call, the call list beside them
// and the turn of the machine whose call is due.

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

// ---- Showing the frames ----

void GameWindow::ShowFrame(QWidget* frame) {
  // The frames take turns in one stack. Only the frame shown claims its room, so a narrow
  // frame leaves the narration and the call list beside it more.
  frameStack_->setCurrentWidget(frame != nullptr ? frame : noFrame_);
  for (int k = 0; k < frameStack_->count(); ++k) {
    QWidget* page = frameStack_->widget(k);
    const QSizePolicy::Policy policy = page == frameStack_->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
    page->setSizePolicy(policy, QSizePolicy::Preferred);
  }
  frameStack_->updateGeometry();
  frameStack_->currentWidget()->show();
  SettleCallBox();
}

void GameWindow::SettleCallBox() {
  // The frame shown gets its room at once, not at the next turn of the event loop.
  if (gameScroll_ != nullptr && gameScroll_->widget()->layout() != nullptr) gameScroll_->widget()->layout()->activate();
  playBox_->layout()->activate();
}

void GameWindow::AnimatePlay(const Game&) {
  const bool before = playAnimating_;
  playAnimating_ = true;
  if (state_.setup.Settings.FieldView == 1 && animationView_) {
    CallerClock clock;
    PlayAnimationPlayer player(*animationView_, state_, state_.narrationRng, clock, lineSound_);
    player.Play();
  }
  playAnimating_ = before;
  UpdateGameDisplay(state_);
}

void GameWindow::AnimatePlayFromGame(GameThread& thread) {
  bool before = false;
  HorizontalFieldView* view = nullptr;
  thread.OnWindow([&] {
    before = playAnimating_;
    playAnimating_ = true;
    if (state_.setup.Settings.FieldView == 1) view = animationView_;
  });
  if (view != nullptr) {
    // The frames, their draws of the generator and the pauses on the game thread; each
    // step drawn on the window thread.
    CallerClock clock;
    PlayAnimationPlayer player(*view, state_, state_.narrationRng, clock, lineSound_);
    player.Play();
  }
  thread.OnWindow([&] {
    playAnimating_ = before;
    UpdateGameDisplay(state_);
  });
}

QString GameWindow::ShownFrame() const {
  for (QWidget* f : {offenseFrame_, specialOffenseFrame_, offPlayerFrame_, defenseFrame_, defPlayerFrame_,
                     specialTeamsFrame_})
    if (!f->isHidden()) return f->objectName();
  return QString();
}

void GameWindow::UpdateTurnLight() {
  state_.flow.MyTurnToCall = MyTurnToCall(state_.switches, state_.situation);
  ShowTurnLight();
}

void GameWindow::ShowTurnLight() {
  const bool green = state_.flow.MyTurnToCall;
  messageShape_->show();
  narration_->setProperty("turnGreen", green);
  narration_->setStyleSheet(QString("QGroupBox#MainPbpPicture { border: 3px solid %1; }").arg(green ? "limegreen" : "red"));
  SetTurnLight(messageShape_, green);
  messageShape_->repaint();
}

void GameWindow::SetFbPlayCallingBox(const Game& game) {
  const std::vector<std::string>& menu = game.flow.PlayMenu;
  list1_->clear();
  int widest = 0;
  for (const std::string& item : menu) {
    list1_->addItem(FromFileText(item));
    QListWidgetItem* added = list1_->item(list1_->count() - 1);
    added->setToolTip(added->text().trimmed());
    widest = std::max(widest, list1_->fontMetrics().horizontalAdvance(added->text()));
  }
  if (list1_->count() > 0) list1_->setCurrentRow(list1_->count() - 1);
  // The list is at least as wide as its widest entry.
  const int chrome = 2 * list1_->frameWidth() + list1_->verticalScrollBar()->sizeHint().width() + 8;
  list1_->setMinimumWidth(std::min(widest + chrome, TwipsToPixels(5000)));
  // The narration beside the call box stays up, readable, until the next play starts.
  ShowFrame(nullptr);
  const PlayPhase& phase = game.situation.PlayCallMode;
  switch (FrameOfPhase(phase)) {
    case CallFrame::Offense: ShowFrame(offenseFrame_); break;
    case CallFrame::OffPlayer:
      for (std::size_t k = 0; k < menu.size() && k + 1 < offPlayerCommands_.size(); ++k)
        offPlayerCommands_[k + 1]->setText(CallCaption(menu[k]));
      ShowFrame(offPlayerFrame_);
      break;
    case CallFrame::Defense: {
      for (std::size_t k = 0; k < menu.size() && k + 1 < defCommands_.size(); ++k)
        defCommands_[k + 1]->setText(CallCaption(menu[k]));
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
        specialCommands_[k + 1]->setText(CallCaption(menu[k]));
        specialCommands_[k + 1]->show();
      }
      specialPicture_->setPixmap(
          ArtPicture(phase == PlayPhase::Punt || phase == PlayPhase::PuntReturn ? "punt" : "fieldgoal"));
      ShowFrame(specialTeamsFrame_);
      break;
    default: break;
  }
  // The light turns once the call's frame stands: whoever looks at its change sees the
  // frame it belongs to.
  UpdateTurnLight();
  RefreshStatus();
  FocusCallList();
}

void GameWindow::FocusCallList() {
  if (list1_->count() > 0 && list1_->isVisible()) list1_->setFocus();
}

bool GameWindow::OwnsWindow(const QWidget* window) const {
  for (const QWidget* w = window->parentWidget(); w != nullptr; w = w->parentWidget())
    if (w == this) return true;
  return false;
}

void GameWindow::RegainFocus() {
  regainPending_ = false;
  if (!isVisible() || abandoned_) return;
  // Another window of the game (or one it opened) is still up over the game: it keeps the
  // keyboard until it closes in turn.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != nullptr && modal != this) return;
  raise();
  activateWindow();
  FocusCallList();
}

}  // namespace tolvane::ui
