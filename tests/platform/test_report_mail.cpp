// The report viewer's mail to the league's members through the mail service, against real
// servers started on loopback ports: the message as it arrives, and every way it fails.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/data/state.hpp"
#include "core/data/text_lines.hpp"
#include "core/network/address_book.hpp"
#include "core/network/report_mail.hpp"
#include "platform/mail/smtp_mail.hpp"
#include "support/smtp_server.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

using test::SmtpServer;

// Distinctive enough to be searched for in messages and files; the tests hand it out only through
// the password callback in Mail.
constexpr const char* kPassword = "Pw-7f3kq9-not-anywhere";

// Gives the rest of the first line that starts with the name and a colon, or an empty text when
// there is none. The CR LF put in front lets the very first header match too. With "Subject: Hi"
// at the start, the key of 11 characters is found at 0, so the value begins at 0 + 11 - 2 = 9.
// Case counts, and a folded header gives only its first line.
std::string ReportHeader(const std::string& message, const std::string& name) {
  const std::string key = "\r\n" + name + ": ";
  const std::size_t at = ("\r\n" + message).find(key);
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size() - 2;
  return message.substr(start, message.find("\r\n", start) - start);
}

// The headers end at the first blank line, so the body starts four characters after the CR LF CR
// LF found there. The message must have such a line.
std::string ReportBody(const std::string& message) { return message.substr(message.find("\r\n\r\n") + 4); }

// Whether any file under `folder` holds `text`.
bool AnyFileHolds(const fs::path& folder, const std::string& text) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const Bytes b = ReadWholeFile(entry.path());
    if (std::string(b.begin(), b.end()).find(text) != std::string::npos) return true;
  }
  return false;
}

// A test sets the port, and whatever else it changes in the settings, before it calls Mail,
// because the sender is built from them inside the sign-on callback.
class ReportMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.setup.ProgramFolder = dir.path() / "program";
    // The league folder lies inside the program folder, so one search of the program folder covers
    // both.
    s.setup.LeagueFolder = dir.path() / "program" / "My League";
    fs::create_directories(s.setup.LeagueFolder);
    fs::create_directories(out);
    settings.server = "127.0.0.1";
    settings.security = MailSecurity::None;
    settings.sender = "keeper@example.org";
    AddressBookRecord book;
    const char* names[] = {"", "Al Member", "B", "Cy Member", "Di Member"};
    const char* emails[] = {"", "al@example.org", "b@example.org", "cy@example.org", "di@example.org"};
    // Members count from 1, hence the empty entry 0 in both arrays. Member 2 has an address and
    // the flag but a one-letter name, and member 3 has AutoReport 0; the sending test expects
    // neither among the recipients.
    for (int k = 1; k <= 4; ++k) {
      book.MemberInUse[k] = 1;
      book.MemberNames[k] = names[k];
      book.MemberEmails[k] = emails[k];
      book.AutoReport[k] = k == 3 ? 0 : 1;
    }
    // One write stores two records, a default one and then the filled one, so the members stand
    // only in the second.
    Bytes record = EncodeRecord(AddressBookRecord{});
    const Bytes second = EncodeRecord(book);
    record.insert(record.end(), second.begin(), second.end());
    RecordFile(s.setup.LeagueFolder / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
  }

  ReportMailOutcome Mail(const std::vector<std::string>& report) {
    const fs::path file = s.setup.ProgramFolder / "TEMPQVF.TXT";
    WriteTextLines(file, report);
    ReportMailService service;
    service.signOn = [this]() -> std::unique_ptr<MailSender> {
      return std::make_unique<SmtpMailSender>(settings, [](const MailSettings&) -> std::optional<std::string> {
        return std::string(kPassword);
      });
    };
    return MailReportToMembers(s, file, service);
  }
  std::string LastTold() const {
    return s.silentMessages.shown.empty() ? std::string() : s.silentMessages.shown.back().text;
  }
  void ExpectUnableToSend() {
    ASSERT_FALSE(s.silentMessages.shown.empty());
    EXPECT_EQ(LastTold().rfind("Unable to send report!", 0), 0u) << LastTold();
    EXPECT_EQ(s.silentMessages.shown.back().title, "Unable to send report!");
    EXPECT_EQ(LastTold().find(kPassword), std::string::npos);
  }

  test::TempFolder dir;
  // Needs `dir` declared before it, as `s` needs `owned`. It lies beside the program folder, so
  // what the server writes down is not part of the password search.
  fs::path out = dir.path() / "server";
  std::unique_ptr<ProgramState> owned = std::make_unique<ProgramState>();
  ProgramState& s = *owned;
  MailSettings settings;
};

TEST_F(ReportMailTest, OneMessageReachesEveryMemberWithTheReportAsWritten) {
  SmtpServer server;
  if (!server.Start(out)) GTEST_SKIP() << "no SMTP server for the test: install python3-aiosmtpd";
  settings.port = server.port();
  // SMTP ends a message at a line holding a single dot, so a sender that did not double leading
  // dots would lose the report from the fourth line on.
  const std::vector<std::string> report = {" 5-Week", "", " Game Scores", ".", ".ROSTER", "..two dots", " end"};
  EXPECT_EQ(Mail(report), ReportMailOutcome::Sent);
  ASSERT_TRUE(server.Has(1));
  EXPECT_FALSE(server.Has(2));
  EXPECT_EQ(server.Recipients(1),
            (std::vector<std::string>{"al@example.org", "di@example.org"}));
  const std::string message = server.Message(1);
  EXPECT_EQ(ReportHeader(message, "Subject"), "Tolvane Football Report");
  // The value stops at the comma because the header is folded there and ReportHeader reads one
  // line; Recipients gives the whole list.
  EXPECT_EQ(ReportHeader(message, "To"), "al@example.org,");
  // Every line after a CR LF, the lines that begin with a dot as written, 12 blanks at the
  // end; the service ends the text with its own CR LF.
  EXPECT_EQ(ReportBody(message),
            "\r\n 5-Week\r\n\r\n Game Scores\r\n.\r\n.ROSTER\r\n..two dots\r\n end" + std::string(12, ' ') + "\r\n");
  EXPECT_EQ(message.find("Content-Disposition"), std::string::npos);
  EXPECT_TRUE(s.silentMessages.shown.empty());

  // An empty report: 12 blanks.
  EXPECT_EQ(Mail({}), ReportMailOutcome::Sent);
  ASSERT_TRUE(server.Has(2));
  EXPECT_EQ(ReportBody(server.Message(2)), std::string(12, ' ') + "\r\n");
}

TEST_F(ReportMailTest, ARefusedConnectionIsUnableToSend) {
  settings.port = test::FreePort();
  EXPECT_EQ(Mail({"line"}), ReportMailOutcome::Failed);
  ExpectUnableToSend();
}

TEST_F(ReportMailTest, ARefusedSignOnIsUnableToSendAndThePasswordIsKeptNowhere) {
  const char* python = std::getenv("AIOSMTPD_PYTHON");
  if (python == nullptr || *python == '\0') GTEST_SKIP() << "no python3 for the test server";
  const int port = test::FreePort();
  const std::string heard = (out / "heard.txt").string();
  const std::string script = std::string(TOLVANE_SMTP_SINK_DIR) + "/refusing_auth_smtp.py";
  const pid_t pid = ::fork();
  // The child becomes the Python server. If that cannot be started it leaves at once with 127, so
  // it never goes on to run the tests a second time.
  if (pid == 0) {
    ::execl(python, python, script.c_str(), std::to_string(port).c_str(), heard.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // Waits at most 200 times 50 ms, or 10 seconds, for the script to listen. Mailing sooner would
  // test a refused connection instead of a refused sign-on.
  for (int i = 0; i < 200 && !test::Accepts(port); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  settings.port = port;
  settings.userName = "keeper";
  // Kept and checked only after the child is stopped and waited for, so its record is read once it
  // has ended.
  const ReportMailOutcome outcome = Mail({"line"});
  ::kill(pid, SIGTERM);
  ::waitpid(pid, nullptr, 0);
  EXPECT_EQ(outcome, ReportMailOutcome::Failed);
  ExpectUnableToSend();
  // The server was asked to sign on, and nothing was sent.
  const Bytes lines = ReadWholeFile(heard);
  const std::string text(lines.begin(), lines.end());
  EXPECT_NE(text.find("AUTH"), std::string::npos) << text;
  EXPECT_EQ(text.find("DATA"), std::string::npos) << text;
  // Neither the program's folder, its settings, nor the league's hold the password.
  WriteMailSettings(s.setup.ProgramFolder, settings);
  EXPECT_FALSE(AnyFileHolds(s.setup.ProgramFolder, kPassword));
  for (const auto& told : s.silentMessages.shown) EXPECT_EQ(told.text.find(kPassword), std::string::npos);
}

TEST_F(ReportMailTest, AServerWhoseCertificateDoesNotVerifyGetsNothing) {
  if (std::system("command -v openssl >/dev/null 2>&1") != 0) GTEST_SKIP() << "no openssl to make a certificate";
  const fs::path key = dir.path() / "key.pem", cert = dir.path() / "cert.pem";
  // The certificate is self-signed, so no authority vouches for it, and -nodes leaves the key
  // without a passphrase for the server to ask for.
  const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout '" +
                           key.string() + "' -out '" + cert.string() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(make.c_str()), 0);
  SmtpServer server;
  if (!server.Start(out, {"--smtpscert", cert.string(), "--smtpskey", key.string()}))
    GTEST_SKIP() << "no SMTP server for the test: install python3-aiosmtpd";
  settings.port = server.port();
  // Here TLS starts with the connection itself, before any SMTP command, so a refused certificate
  // stops the mail before its text or addresses are sent.
  settings.security = MailSecurity::ImplicitTls;
  EXPECT_EQ(Mail({"line"}), ReportMailOutcome::Failed);
  ExpectUnableToSend();
  // Refused for the certificate, not for a connection that never came.
  EXPECT_NE(LastTold().find("certificate"), std::string::npos) << LastTold();
  EXPECT_FALSE(server.Has(1));
}

}  // namespace
}  // namespace tolvane
