#pragma once
// The mail service: a message sent over SMTP with libcurl. TLS unless the server is this
// machine's own loopback test server: STARTTLS on the submission port, or TLS from the
// first byte. The password is asked for at each sign-on and never kept here.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/network/mail.hpp"

namespace tolvane {

enum class MailSecurity {
  StartTls,     // plain connection upgraded by STARTTLS, which must succeed (port 587)
  ImplicitTls,  // TLS from the first byte (port 465)
  None,         // no encryption: refused unless the server is on the loopback address
};

struct MailSettings {
  std::string server;  // host name or IP address
  int port = 587;
  MailSecurity security = MailSecurity::StartTls;
  std::string userName;  // empty: the server takes mail without signing in
  std::string sender;    // the From address
};

// The settings as the user gave them once, kept in the program folder's MAILSETUP (one
// comma-separated line: server, port, security "STARTTLS"/"TLS"/"NONE", user, sender; no
// password). std::nullopt until the user has given them (the first sign-on asks).
// Writing throws FileError.
inline constexpr const char* kMailSettingsFile = "MAILSETUP";
std::optional<MailSettings> ReadMailSettings(const std::filesystem::path& programFolder);
void WriteMailSettings(const std::filesystem::path& programFolder, const MailSettings& settings);

// Where the password of a sign-on comes from (the keyring, or the user asked each time).
// std::nullopt: the user gave none, and the mail is not sent.
using PasswordSource = std::function<std::optional<std::string>(const MailSettings&)>;

// A mail header or address built from league data must stay one line of printable text.
// Throws MailError for a line break, any other control character, or an address that is
// not one plain "local@domain".
void CheckMailAddress(const std::string& address);
void CheckHeaderText(const std::string& text);

// The whole message as it goes on the wire after the SMTP envelope: headers, then the
// body (text/plain, windows-1252, 8bit), or a multipart/mixed with the attachment in
// base64. `date` is the Date header's value; `boundary` separates the parts.
std::string ComposeMail(const MailSettings& settings, const MailMessage& message, const std::string& date,
                        const std::string& boundary);

// The addresses `host` (a name or an address, IPv6 in brackets or not) resolves to, when
// it resolves and every one of them lies on this machine (loopback); empty otherwise. Mail
// without encryption goes only there, and only to the addresses checked.
std::vector<std::string> ThisMachineAddresses(const std::string& host);

class SmtpMailSender : public MailSender {
 public:
  SmtpMailSender(MailSettings settings, PasswordSource password);
  // Throws MailError with the reason (refused connection, sign-on refused, a recipient
  // refused, an unsafe header or address).
  void Send(const MailMessage& message) override;

 private:
  MailSettings settings_;
  PasswordSource password_;
};

}  // namespace tolvane
