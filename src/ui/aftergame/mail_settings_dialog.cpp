/*
 * Keeps the user's mail settings and hands out senders that use them. The settings file in the
 * program folder joins the two halves: the dialog's Save writes it, and the sender factory from
 * DesktopMailServices reads it at each call, so a change applies to the next mail. With no
 * settings kept, the factory opens the dialog and reads again, and gives nullptr if there are
 * still none. The password is no part of the form; the sender gets it through a
 * KeyringPasswordSource.
 */
#include "ui/aftergame/mail_settings_dialog.hpp"

#include <QComboBox>
#include <algorithm>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "core/data/files.hpp"
#include "platform/mail/mail_password.hpp"
#include "platform/zip_archive.hpp"
#include "ui/common/message_service.hpp"
#include "ui/common/window_host.hpp"

namespace tolvane::ui {

namespace {

// The two tables run in parallel: row k of the combo box shows caption k and stands for
// kSecurities[k]. Reorder or extend them together, along with the count of 3 in showEvent.
constexpr MailSecurity kSecurities[] = {MailSecurity::StartTls, MailSecurity::ImplicitTls, MailSecurity::None};
constexpr const char* kSecurityCaptions[] = {"STARTTLS (usually port 587)", "TLS (usually port 465)",
                                             "None (a server on this machine only)"};
constexpr const char* kMailSettingsDialogTitle = "Mail Settings";

}  // namespace

MailSettingsDialog::MailSettingsDialog(const ProgramState& state, MessageService& messages, QWidget* parent)
    : QDialog(parent), state_(state), messages_(messages) {
  setObjectName("MAILSETUP");
  setWindowTitle(kMailSettingsDialogTitle);
  setAccessibleName(kMailSettingsDialogTitle);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  // Makes the three text fields alike, each limited to 200 characters. They stay empty until
  // showEvent loads the kept settings.
  auto line = [this](const char* name, const char* accessible) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(name);
    edit->setAccessibleName(accessible);
    edit->setMaxLength(200);
    return edit;
  };
  server_ = line("ServerText", "Mail server");
  form->addRow("&Server:", server_);
  port_ = new QSpinBox(this);
  port_->setObjectName("PortText");
  port_->setAccessibleName("Port");
  // The spin box holds the port to this range, so Save needs no check of its own for it.
  port_->setRange(1, 65535);
  form->addRow("&Port:", port_);
  security_ = new QComboBox(this);
  security_->setObjectName("SecurityCombo");
  security_->setAccessibleName("Security");
  for (const char* caption : kSecurityCaptions) security_->addItem(caption);
  form->addRow("S&ecurity:", security_);
  user_ = line("UserText", "User name");
  form->addRow("&User name:", user_);
  sender_ = line("SenderText", "Sender address");
  form->addRow("Sen&der address:", sender_);
  layout->addLayout(form);
  auto* note = new QLabel(
      "The password is asked for at the first sign-on and kept in the desktop keyring; without a keyring it "
      "is asked for at each sign-on. It is never written to a file.",
      this);
  note->setObjectName("PasswordNote");
  note->setWordWrap(true);
  layout->addWidget(note);
  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton("&Ok", QDialogButtonBox::AcceptRole);
  ok->setObjectName("OkCommand");
  ok->setAccessibleName("Ok");
  ok->setDefault(true);
  QPushButton* cancel = buttons->addButton("&Cancel", QDialogButtonBox::RejectRole);
  cancel->setObjectName("CancelCommand");
  cancel->setAccessibleName("Cancel");
  // A refused Save leaves the dialog open with the entries as typed, ready for correction. Since
  // hide() sets no result code, Saved() is what tells how the showing ended.
  connect(ok, &QPushButton::clicked, this, [this] {
    if (Save()) hide();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::hide);
  layout->addWidget(buttons);
  resize(460, 260);
}

// The settings are read again at each showing, so edits dropped with Cancel do not come back. With
// no settings kept, the fields show the defaults of MailSettings.
void MailSettingsDialog::showEvent(QShowEvent* e) {
  saved_ = false;
  const MailSettings settings = ReadMailSettings(state_.setup.ProgramFolder).value_or(MailSettings{});
  server_->setText(QString::fromStdString(settings.server));
  port_->setValue(settings.port);
  for (int k = 0; k < 3; ++k)
    if (kSecurities[k] == settings.security) security_->setCurrentIndex(k);
  user_->setText(QString::fromStdString(settings.userName));
  sender_->setText(QString::fromStdString(settings.sender));
  QDialog::showEvent(e);
}

// Works in a fixed order: check everything, write the file, then forget an outdated password. A
// failed check or write returns early, with saved_ still false and the kept password untouched.
bool MailSettingsDialog::Save() {
  MailSettings settings;
  settings.server = server_->text().trimmed().toStdString();
  settings.port = port_->value();
  // A combo box without a selection reports index -1; max turns that into 0, which is StartTls.
  settings.security = kSecurities[std::max(0, security_->currentIndex())];
  settings.userName = user_->text().trimmed().toStdString();
  settings.sender = sender_->text().trimmed().toStdString();
  // Only a bare host is accepted. An entry of blanks is empty after trimming, and one with a
  // scheme prefix or a whole mail address is caught by the slash or the at sign.
  if (settings.server.empty() || settings.server.find_first_of(" /\\@") != std::string::npos) {
    messages_.Inform("Please give the name or address of your mail server.", kMailSettingsDialogTitle, MessageIcon::Exclamation);
    return false;
  }
  try {
    CheckHeaderText(settings.userName);
    CheckMailAddress(settings.sender);
  } catch (const MailError& e) {
    messages_.Inform(QString("Please check the user name and the sender address: ") + e.what(), kMailSettingsDialogTitle,
                     MessageIcon::Exclamation);
    return false;
  }
  // This must come before the write, which replaces the old settings. They are needed below to see
  // what changed and to name the password to forget.
  const std::optional<MailSettings> before = ReadMailSettings(state_.setup.ProgramFolder);
  try {
    WriteMailSettings(state_.setup.ProgramFolder, settings);
  } catch (const FileError& e) {
    messages_.Inform(QString("The mail settings cannot be kept: ") + e.what(), kMailSettingsDialogTitle, MessageIcon::Exclamation);
    return false;
  }
  // The port counts as well: going from 587 to 465 on the same server drops the password. A change
  // of security or sender address alone keeps it, and a first save has nothing to forget.
  if (before && (before->server != settings.server || before->port != settings.port ||
                 before->userName != settings.userName))
    ForgetMailPassword(*before);
  saved_ = true;
  return true;
}

// The sender factory keeps plain pointers to the state and the window host, so both must outlive
// the returned services. The parent is held in a QPointer, which turns null if the widget is
// destroyed; later boxes then simply have no parent.
MailServices DesktopMailServices(const ProgramState& state, WindowHost& windows, QWidget* parent) {
  MailServices services;
  const ProgramState* s = &state;
  WindowHost* w = &windows;
  QPointer<QWidget> owner = parent;
  services.sender = [s, w, owner]() -> std::unique_ptr<MailSender> {
    std::optional<MailSettings> settings = ReadMailSettings(s->setup.ProgramFolder);
    if (!settings && w->Has("MAILSETUP")) {
      w->Open("MAILSETUP", Modality::Modal);
      // The second read counts on the modal Open coming back only after the dialog is closed. If
      // the user cancelled, there is still nothing to read.
      settings = ReadMailSettings(s->setup.ProgramFolder);
    }
    if (!settings) return nullptr;
    PasswordSource ask = [owner](const MailSettings& m) -> std::optional<std::string> {
      bool ok = false;
      const QString password = QInputDialog::getText(
          owner, kMailSettingsDialogTitle, QString::fromStdString("Password of " + m.userName + " at " + m.server + ":"),
          QLineEdit::Password, QString(), &ok);
      // Cancel gives nullopt, which keeps it apart from an empty password confirmed with Ok.
      if (!ok) return std::nullopt;
      return password.toStdString();
    };
    auto tell = [owner](const std::string& problem) {
      QMessageBox box(QMessageBox::Warning, kMailSettingsDialogTitle, QString::fromStdString(problem), QMessageBox::Ok,
                      owner);
      // Without this Qt guesses the format, and a problem text containing tags could be rendered
      // as rich text instead of being shown literally.
      box.setTextFormat(Qt::PlainText);
      RunModalDialog(box);
    };
    return std::make_unique<SmtpMailSender>(*settings, KeyringPasswordSource(std::move(ask), std::move(tell)));
  };
  services.zip = [] { return std::make_unique<LibzipService>(); };
  return services;
}

}  // namespace tolvane::ui
