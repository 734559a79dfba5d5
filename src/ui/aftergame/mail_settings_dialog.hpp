#pragma once
// The mail settings (form MAILSETUP): the user's mail server, port, security, user name
// and sender address, given once and kept in the program folder. The password is never
// typed here: the first sign-on asks for it and the desktop keyring keeps it; without a
// keyring it is asked at each sign-on.
//
// Also the program's mail service: the sender of one mail with these settings, which
// opens this dialog first while there are none.

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/data/state.hpp"
#include "core/data/zip_service.hpp"
#include "core/network/mail.hpp"
#include "platform/mail/smtp_mail.hpp"

class QComboBox;
class QLineEdit;
class QSpinBox;

namespace tolvane::ui {

class MessageService;
class WindowHost;

class MailSettingsDialog : public QDialog {
  Q_OBJECT
 public:
  MailSettingsDialog(const ProgramState& state, MessageService& messages, QWidget* parent = nullptr);

  // "&Ok": checks the settings and keeps them; a changed server or user name forgets
  // the password the keyring kept for the old ones. False when refused (the user is told).
  bool Save();
  // Whether the last showing ended with the settings kept.
  bool Saved() const { return saved_; }

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  const ProgramState& state_;
  MessageService& messages_;
  QLineEdit* server_ = nullptr;
  QSpinBox* port_ = nullptr;
  QComboBox* security_ = nullptr;
  QLineEdit* user_ = nullptr;
  QLineEdit* sender_ = nullptr;
  bool saved_ = false;
};

// Where the windows get the mail service and the zip archiver from.
struct MailServices {
  // The sender for one mail; nullptr when the user gave no settings (nothing is sent).
  std::function<std::unique_ptr<MailSender>()> sender;
  std::function<std::unique_ptr<ZipService>()> zip;
};

// The program's own: settings from the program folder (asked through MAILSETUP while there
// are none), the password from the keyring or asked in a password box, zips by libzip.
MailServices DesktopMailServices(const ProgramState& state, WindowHost& windows, QWidget* parent);

}  // namespace tolvane::ui
