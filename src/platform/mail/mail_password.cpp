/*
 * Supplies mail passwords from the desktop keyring, falling back on a question to the user, and
 * removes a kept one on request. Storing, reading and removing use the same service name and key,
 * so a change to either would leave passwords already kept out of reach.
 */
#include "platform/mail/mail_password.hpp"

#include <utility>

#include "platform/mail/keyring.hpp"
#include "platform/program_module.hpp"

namespace tolvane {

namespace {

constexpr const char* kService = "Tolvane Football mail";

// User u on server s at port 587 gives "u@s:587", so changing any of the three looks for a
// different entry.
std::string KeyOf(const MailSettings& settings) {
  return settings.userName + "@" + settings.server + ":" + std::to_string(settings.port);
}

}  // namespace

PasswordSource KeyringPasswordSource(PasswordSource ask, std::function<void(const std::string&)> tellProblem) {
  return [ask = std::move(ask), tellProblem = std::move(tellProblem)](const MailSettings& settings) -> std::optional<std::string> {
    const ModuleService<Keyring> keyring = OpenModuleService<Keyring>(kKeyringModule, kKeyringModuleEntry);
    if (keyring.service == nullptr && tellProblem)
      tellProblem("The mail password cannot be kept in the keyring: " + keyring.problem + ".");
    std::string kept;
    const KeyringAnswer read =
        keyring.service != nullptr ? keyring.service->Read(kService, KeyOf(settings), kept) : KeyringAnswer::Unreachable;
    if (read == KeyringAnswer::Done) return kept;
    // Reached for NotFound and Unreachable alike. NotFound can only come from a loaded service, so
    // the write below needs no null test.
    std::optional<std::string> given = ask ? ask(settings) : std::nullopt;
    // A keyring that refuses to keep it only means asking again next time.
    if (given && read == KeyringAnswer::NotFound) keyring.service->Write(kService, KeyOf(settings), *given);
    return given;
  };
}

void ForgetMailPassword(const MailSettings& settings) {
  const ModuleService<Keyring> keyring = OpenModuleService<Keyring>(kKeyringModule, kKeyringModuleEntry);
  // Without the keyring module nothing can have been kept.
  if (keyring.service != nullptr) keyring.service->Remove(kService, KeyOf(settings));
}

}  // namespace tolvane
