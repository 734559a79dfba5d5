/*
 * Shows one game message, either until the coach confirms it or, when MessageBoxClosesItself says
 * so, for a pause that depends on the play-by-play speed. showEvent picks the mode and the text at
 * each showing, so one box can be reused, and both ways out end in Ok.
 */
#include "ui/game/game_message_box.hpp"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/game/game_setup.hpp"
#include "ui/common/fonts.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/waits.hpp"

namespace tolvane::ui {

GameMessageBox::GameMessageBox(GameMessageParts game, QWidget* parent) : QDialog(parent), game_(game) {
  setObjectName("MSGZORL");
  setWindowTitle("Message Box");
  setAccessibleName("Game message");
  auto* layout = new QVBoxLayout(this);
  label_ = PlainLabel(QString(), this);
  label_->setObjectName("Label1");
  label_->setAccessibleName("Message");
  label_->setAlignment(Qt::AlignCenter);
  label_->setWordWrap(true);
  label_->setFont(ArialFont(12, true));
  label_->setMinimumHeight(60);
  layout->addWidget(label_, 1);
  ok_ = new QPushButton("&Ok", this);
  ok_->setObjectName("Command1");
  ok_->setAccessibleName("Ok");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &GameMessageBox::Ok);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  resize(420, 150);
}

void GameMessageBox::showEvent(QShowEvent* e) {
  automatic_ = MessageBoxClosesItself(game_.coachTypes, game_.switches);
  ok_->setVisible(!automatic_);
  const QString text = FromFileText(game_.text);
  setWindowTitle(text.toUpper());
  label_->setText(text);
  // Numbers this showing for the timer below. If showing 1 is closed early and the box reopens as
  // 2, the first timer finds 2 and leaves the new message alone.
  const int showing = ++shown_;
  QDialog::showEvent(e);
  if (automatic_) {
    const Milliseconds pause(MessageBoxPauseMilliseconds(game_.pbpSpeed));
    // The box may be destroyed during the pause; the guarded pointer then reads null.
    QPointer<GameMessageBox> self = this;
    AfterPause(this, pause, [self, showing] {
      if (self != nullptr && self->shown_ == showing && self->isVisible()) self->Ok();
    });
  }
}

void GameMessageBox::keyPressEvent(QKeyEvent* e) {
  // Plain O works like the button, but not while the box closes itself.
  if (!automatic_ && (e->key() == Qt::Key_O) && e->modifiers() == Qt::NoModifier) {
    Ok();
    return;
  }
  QDialog::keyPressEvent(e);
}

void GameMessageBox::Ok() { hide(); }

}  // namespace tolvane::ui
