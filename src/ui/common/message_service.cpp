#include "ui/common/qt_messages.hpp"

#include <QMessageBox>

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

void QtMessages::MessageBox(const std::string& text, const std::string& title, MessageIcon icon) {
  QMessageBox box(ToQtIcon(icon), FromFileText(title), FromFileText(text), QMessageBox::Ok, parent_);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

bool QtMessages::AskYesNo(const std::string& text, const std::string& title, bool) {
  QMessageBox box(QMessageBox::Question, FromFileText(title), FromFileText(text),
                  QMessageBox::Yes | QMessageBox::No, parent_);
  box.setTextFormat(Qt::PlainText);
  return box.exec() == QMessageBox::Yes;
}

}  // namespace tolvane::ui
