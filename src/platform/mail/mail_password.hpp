#pragma once
// The mail server's password: kept in the desktop keyring when there is one, otherwise
// asked for at every sign-on. Never written to a file or shown in a message.

#include <functional>
#include <optional>
#include <string>

#include "platform/mail/smtp_mail.hpp"

namespace tolvane {

// A PasswordSource: the keyring's entry for the settings' user and server; when the
// keyring holds none, `ask` is asked and a given password is put in the keyring; when
// there is no keyring (or no running application to reach it), `ask` is asked every time.
// The keyring is the keyring module's: when it cannot be opened `tellProblem` hears why,
// before `ask` is asked.
PasswordSource KeyringPasswordSource(PasswordSource ask, std::function<void(const std::string&)> tellProblem = {});

// Removes the keyring's entry for these settings (the user changed server or password).
void ForgetMailPassword(const MailSettings& settings);

}  // namespace tolvane
