#include "ui/common/message_service.hpp"

#include <QApplication>

#include "ui/common/qt_text.hpp"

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
  return QMessageBox::NoIcon;
}

}  // namespace

QMessageBox::StandardButton MessageService::Show(const MessageRequest& request) {
  history_.push_back(request);
  if (script_) return script_(request);
  // The box stands over the modal window that is up (the report viewer, a week's report),
  // so that window stays in sight behind it rather than sinking below the main window.
  QWidget* owner = QApplication::activeModalWidget();
  if (owner == nullptr) owner = parent_;
  QMessageBox box(ToQtIcon(request.icon), request.title, request.text, request.buttons, owner);
  box.setTextFormat(Qt::PlainText);
  if (request.defaultButton != QMessageBox::NoButton) box.setDefaultButton(request.defaultButton);
  const int pressed = box.exec();
  if (auto* clicked = box.clickedButton()) return box.standardButton(clicked);
  return static_cast<QMessageBox::StandardButton>(pressed);
}

void MessageService::Inform(const QString& text, const QString& title, MessageIcon icon) {
  Show({text, title, icon, QMessageBox::Ok, QMessageBox::Ok});
}

bool MessageService::Ask(const QString& text, const QString& title, MessageIcon icon) {
  return Show({text, title, icon, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes}) == QMessageBox::Yes;
}

void MessageService::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  Inform(FromFileText(text), FromFileText(title), icon);
}

bool MessageService::AskYesNo(const std::string& text, const std::string& title, bool) {
  return Ask(FromFileText(text), FromFileText(title));
}

MessageService::Script AlwaysAnswer(QMessageBox::StandardButton answer) {
  return [answer](const MessageRequest& request) {
    if (request.buttons.testFlag(answer)) return answer;
    return request.defaultButton != QMessageBox::NoButton ? request.defaultButton : QMessageBox::Ok;
  };
}

}  // namespace tolvane::ui
