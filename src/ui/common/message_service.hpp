#pragma once
// The one door for message boxes and questions, for the windows and for the engine alike.
// Every box shows its texts as plain text: names in them come from exchanged league files.
// Tests install a script that answers instead of the user; every request is kept.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "core/data/messages.hpp"

namespace tolvane::ui {

struct MessageRequest {
  QString text;
  QString title;
  MessageIcon icon = MessageIcon::None;
  QMessageBox::StandardButtons buttons = QMessageBox::Ok;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class MessageService : public Messages {
 public:
  // Answers a request in place of the user; runs without any box on the screen.
  using Script = std::function<QMessageBox::StandardButton(const MessageRequest&)>;

  explicit MessageService(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }

  // Shows the box modal and returns the button pressed (Esc gives the escape button). The
  // caller waits for the answer in the program's modal run (RunModalDialog); a window that
  // can take the answer later asks through ShowOver.
  QMessageBox::StandardButton Show(const MessageRequest& request);
  // Shows the box modal to `parent` without an event loop of its own; `answered` gets the
  // button pressed (at once when a script answers).
  void ShowOver(const MessageRequest& request, QWidget* parent,
                std::function<void(QMessageBox::StandardButton)> answered);
  void Inform(const QString& text, const QString& title, MessageIcon icon = MessageIcon::None);
  // A Yes/No question; true for "Yes".
  bool Ask(const QString& text, const QString& title, MessageIcon icon = MessageIcon::Question);

  // The engine's side: league texts in Windows-1252. On a game's thread the box opens over
  // the game's window (SetGameParent) and the game thread waits for the answer.
  void MessageBox(const std::string& text, const std::string& title, MessageIcon icon) override;
  bool AskYesNo(const std::string& text, const std::string& title, bool silentAnswer) override;

  void SetGameParent(QWidget* parent) { gameParent_ = parent; }
  void SetScript(Script script) { script_ = std::move(script); }
  const std::vector<MessageRequest>& History() const { return history_; }
  void ClearHistory() { history_.clear(); }

 private:
  // The engine's question from its game thread, answered on the window thread.
  QMessageBox::StandardButton AskFromGame(const MessageRequest& request);
  QPointer<QWidget> parent_;
  QPointer<QWidget> gameParent_;
  Script script_;
  std::vector<MessageRequest> history_;
};

// A script that answers every question with `answer` and every message with its only button.
MessageService::Script AlwaysAnswer(QMessageBox::StandardButton answer);

}  // namespace tolvane::ui
