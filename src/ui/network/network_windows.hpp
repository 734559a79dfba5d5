#pragma once
// The windows of a head-to-head game's link: the host's (FbInternetHost), the choice of the
// caller's team before a game (FBINTERNETCALL), the client's (FbInternetClient) and the chat
// (FbInternetChat).

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QWidget>

#include "core/data/state.hpp"
#include "ui/network/internet_session.hpp"

namespace tolvane::ui {

class InternetHostWindow : public QDialog {
  Q_OBJECT
 public:
  InternetHostWindow(ProgramState& state, InternetSession& session, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // the cancel button: Decline Call

 private:
  void Waiting();
  void Named(const QString& name);
  void AcceptCall();
  void DeclineCall();

  ProgramState& state_;
  InternetSession& session_;
  QLabel* messageLabel_;
  QLabel* screenNameLabel_;
  QPushButton* accept_;
  QPushButton* decline_;
};

class InternetCallWindow : public QDialog {
  Q_OBJECT
 public:
  InternetCallWindow(ProgramState& state, InternetSession& session, MessageService& messages,
                     QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
  // No way out but a choice while the caller is linked: every game the host starts goes to
  // it.
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void Choose(int clientSlot);
  // The caller left before the choice: the game is played here, and the user is told why.
  void PlayHere();

  ProgramState& state_;
  InternetSession& session_;
  MessageService& messages_;
  QPushButton* command1_;
  QPushButton* command2_;
};

class InternetClientWindow : public QDialog {
  Q_OBJECT
 public:
  InternetClientWindow(ProgramState& state, InternetSession& session, QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* e) override;
  void reject() override;  // the cancel button: Cancel

 private:
  void Connect();
  void Cancel();

  ProgramState& state_;
  InternetSession& session_;
  QLabel* messageLabel_;
  QLabel* screenNameLabel_;
  QComboBox* ipList_;
  QLineEdit* ipText_;
  QPushButton* connect_;
  QPushButton* cancel_;
};

class InternetChatWindow : public QDialog {
  Q_OBJECT
 public:
  InternetChatWindow(InternetSession& session, QWidget* parent = nullptr);
  QStringListModel& Lines() { return lines_; }

 private:
  void Send();
  void AddLine(const QString& line);

  InternetSession& session_;
  QStringListModel lines_;
  QListView* chatList_;
  QLineEdit* chatText_;
};

}  // namespace tolvane::ui
