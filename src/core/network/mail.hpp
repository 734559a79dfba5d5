#pragma once
// A mail as the game hands it to the platform's mail service: subject, body, recipients
// and at most one attached file. The service checks every text it puts on the wire; the
// engine never talks to a mail server itself.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tolvane {

struct MailMessage {
  std::string subject;                  // Windows-1252, one line
  std::string body;                     // Windows-1252, lines ended by CR LF
  std::vector<std::string> recipients;  // plain addresses, in order
  std::filesystem::path attachment;     // empty: none
  std::string attachmentName;           // the name the recipient sees
};

struct MailError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class MailSender {
 public:
  virtual ~MailSender() = default;
  // Signs on, sends and signs off. Throws MailError when the mail did not go out.
  virtual void Send(const MailMessage& message) = 0;
};

}  // namespace tolvane
