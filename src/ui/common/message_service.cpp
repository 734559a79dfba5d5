/*
 * Shows message boxes and delivers the button pressed. Show blocks until the box closes, ShowOver
 * returns at once and answers through a callback, and AskFromGame builds on ShowOver to make the
 * game thread wait for its answer. Show and ShowOver both record the request in history_ and let
 * script_, if set, answer in place of a box. MessageBox and AskYesNo pick the route by asking
 * GameThread::Here() which thread they run on.
 */
#include "ui/common/message_service.hpp"

#include <QApplication>
#include <memory>

#include "ui/common/game_thread.hpp"
#include "ui/common/qt_text.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
  }
  // Reached for None and also for a value outside the listed ones.
  return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton MessageService::Show(const MessageRequest& request) {
  history_.push_back(request);
  // The request is recorded before this, so history_ includes scripted answers, and no widget is
  // created for them.
  if (script_) return script_(request);
  // The box stands over the modal window that is up (the report viewer, a week's report),
  // so that window stays in sight behind it rather than sinking below the main window.
  // Otherwise a game in progress owns it: closing it brings the game window back, not
  // the main window.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr && gameParent_ != nullptr && gameParent_->isVisible()) owner = gameParent_;
  if (owner == nullptr) owner = parent_;
  QMessageBox box(ToQtIcon(request.icon), request.title, request.text, request.buttons, owner);
  box.setTextFormat(Qt::PlainText);
  if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
  const int pressed = RunModalDialog(box);
  // The clicked button decides; the dialog's result is used only when no button counts as clicked.
  if (auto* clicked = box.clickedButton()) return box.standardButton(clicked);
  return static_cast<QMessageBox::StandardButton>(pressed);
}

void MessageService::ShowOver(const MessageRequest& request, QWidget* parent,
                              std::function<void(QMessageBox::StandardButton)> answered) {
  history_.push_back(request);
  if (script_) {
    // A scripted answer reaches the callback before ShowOver returns, so callers must be ready for
    // it that early.
    const QMessageBox::StandardButton answer = script_(request);
    if (answered) answered(answer);
    return;
  }
  auto* box = new QMessageBox(ToQtIcon(request.icon), request.title, request.text, request.buttons,
                              parent != nullptr ? parent : parent_.data());
  box->setTextFormat(Qt::PlainText);
  // The box outlives this function and deletes itself when closed, which is why it is created on
  // the heap.
  box->setAttribute(Qt::WA_DeleteOnClose);
  if (request.defaultButton != QMessageBox::NoButton) box->setDefaultButton(request.defaultButton);
  QObject::connect(box, &QMessageBox::finished, box, [box, answered](int result) {
    QMessageBox::StandardButton answer = static_cast<QMessageBox::StandardButton>(result);
    if (auto* clicked = box->clickedButton()) answer = box->standardButton(clicked);
    if (answered) answered(answer);
  });
  // Unlike exec(), open() starts no nested event loop, so the window thread goes on with its main
  // loop.
  box->open();
}

QMessageBox::StandardButton MessageService::AskFromGame(const MessageRequest& request) {
  // Meant for a game's thread only; both callers test Here() first.
  GameThread* game = GameThread::Here();
  // The box may outlive a game stopped meanwhile: the answer is kept where both can reach it.
  auto answer = std::make_shared<QMessageBox::StandardButton>(QMessageBox::NoButton);
  // request may be captured by reference because it is read only while ShowOver runs, and the game
  // thread waits for that. The inner callback runs later and so holds answer and done by value.
  game->AwaitWindow([this, &request, answer](std::function<void()> done) {
    ShowOver(request, gameParent_, [answer, done](QMessageBox::StandardButton pressed) {
      *answer = pressed;
      done();
    });
  });
  // Reached only when an answer came: if the game is stopped first, AwaitWindow throws
  // GameStopped.
  return *answer;
}

void MessageService::Inform(const QString& text, const QString& title, MessageIcon icon) {
  Show({text, title, icon, QMessageBox::Ok, QMessageBox::Ok});
}

bool MessageService::Ask(const QString& text, const QString& title, MessageIcon icon) {
  // Any result other than Yes counts as no.
  return Show({text, title, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) == QMessageBox::Yes;
}

void MessageService::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  if (GameThread::Here() != nullptr) {
    AskFromGame({FromFileText(text), FromFileText(title), icon, QMessageBox::Ok, QMessageBox::Ok});
    return;
  }
  Inform(FromFileText(text), FromFileText(title), icon);
}

bool MessageService::AskYesNo(const std::string& text, const std::string& title, bool) {
  if (GameThread::Here() != nullptr)
    return AskFromGame({FromFileText(text), FromFileText(title), MessageIcon::Question,
                        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) == QMessageBox::Yes;
  return Ask(FromFileText(text), FromFileText(title));
}

MessageService::Script AlwaysAnswer(QMessageBox::StandardButton answer) {
  return [answer](const MessageRequest& request) {
    // An answer the box does not offer is replaced by its default button, or by Ok if it has none.
    // AlwaysAnswer(No) thus gives No to a Yes/No question and Ok to a message from Inform.
    if (request.buttons.testFlag(answer)) return answer;
    return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
  };
}

}  // namespace tolvane::ui
