// The mail service against a real SMTP server started on a loopback port for each test.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "core/data/address_book_record.hpp"
#include "core/data/files.hpp"
#include "core/gamescreen/game_over_mail.hpp"
#include "core/network/address_book.hpp"
#include "platform/mail/smtp_mail.hpp"
#include "support/league_game_fixture.hpp"
#include "support/smtp_server.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

using test::FreePort;
using test::SmtpServer;

// Gives the value of the first line with this header name, or an empty text. `at` counts in the
// message with CR LF put in front, hence the - 2: when "\r\nTo: " is found at 30, the value starts
// at 30 + 6 - 2 = 34.
std::string HeaderOf(const std::string& message, const std::string& name) {
  const std::string key = "\r\n" + name + ": ";
  const std::size_t at = ("\r\n" + message).find(key);
  if (at == std::string::npos) return "";
  const std::size_t start = at + key.size() - 2;
  return message.substr(start, message.find("\r\n", start) - start);
}

std::string BodyOf(const std::string& message) { return message.substr(message.find("\r\n\r\n") + 4); }

class SmtpMailTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(out.path());
    if (!server.Start(out.path())) GTEST_SKIP() << "no SMTP server for the test: install python3-aiosmtpd";
    settings.server = "127.0.0.1";
    settings.port = server.port();
    settings.security = MailSecurity::None;
    settings.sender = "coach@example.org";
    s.box.GameFileName = "BOX2.BOX";
    // The last three bytes are not readable text, so handling the file as text on its way into the
    // attachment would show.
    WriteWholeFile(game.league() / "BOX2.BOX", std::string_view("saved game bytes \x01\x02\xff"));
  }
  void WriteBook(int statistician) {
    AddressBookRecord book;
    const char* names[] = {"", "Al", "Bea Member", "Cy Member", "Stat Member"};
    const char* emails[] = {"", "al@example.org", "bea@example.org", "c@x.io", "stats@example.org"};
    for (int k = 1; k <= 4; ++k) {
      book.MemberInUse[k] = 1;
      book.MemberNames[k] = names[k];
      book.MemberEmails[k] = emails[k];
      book.AutoReport[k] = k == 4 ? 0 : 1;
    }
    book.StatisticianMember = static_cast<Byte>(statistician);
    Bytes record = EncodeRecord(AddressBookRecord{});
    const Bytes second = EncodeRecord(book);
    record.insert(record.end(), second.begin(), second.end());
    RecordFile(game.league() / kAddressBookFile, kAddressBookRecordLength).writeRaw(1, record);
  }

  test::TempFolder out;
  // Declared after `out`, so it is destroyed before the folder it was started on.
  SmtpServer server;
  MailSettings settings;
  test::LeagueGameFixture game;
  ProgramState& s = game.s;
};

// The archiver of the test: the file's bytes under a fixed header, enough to recognise.
struct CopyZip : ZipService {
  // Only the first file is copied. The eight characters in front tell the archive from the bare
  // game file, so attaching the wrong one would fail the test.
  void CreateArchive(const fs::path& archive, std::span<const fs::path> files) override {
    const Bytes data = ReadWholeFile(files.front());
    WriteWholeFile(archive, std::string("PK-fake:") + std::string(data.begin(), data.end()));
  }
  // Mailing only creates an archive; a call to either of the other two methods ends in an error
  // instead of passing unnoticed.
  std::vector<std::string> ListMembers(const fs::path&) override { throw ZipError("not used by the mail"); }
  ZipExtract ExtractMember(const fs::path&, std::string_view, const fs::path&) override {
    throw ZipError("not used by the mail");
  }
};

TEST_F(SmtpMailTest, BoxScoreArrivesByteForByte) {
  WriteBook(4);
  SmtpMailSender mail(settings, nullptr);
  ASSERT_EQ(SendBoxScoreMail(s, s, false, mail), MailOutcome::Sent);
  ASSERT_TRUE(server.Has(1));
  const std::string message = server.Message(1);
  EXPECT_EQ(HeaderOf(message, "Subject"), "Riverton 27 Lakeport 17");
  EXPECT_EQ(HeaderOf(message, "From"), "coach@example.org");
  EXPECT_EQ(server.Recipients(1), (std::vector<std::string>{"bea@example.org"}));
  // The body as built, blanks and line breaks and all; the transport ends the last line.
  const std::string body = BoxScoreMail(s, s.addressBook, BoxScoreMailLines(s, false)).body;
  EXPECT_EQ(BodyOf(message), body + "\r\n");
  EXPECT_TRUE(body.starts_with("\r\n"));
  EXPECT_TRUE(body.ends_with("Game" + std::string(12, ' ')));
}

TEST_F(SmtpMailTest, StatisticianGetsTheArchiveAttached) {
  WriteBook(4);
  SmtpMailSender mail(settings, nullptr);
  CopyZip zip;
  ASSERT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::Sent);
  // The archive is 8 + 17 + 3 = 28 bytes, which base64 turns into 40 characters ending in two
  // equals signs, so it can be looked for as one line.
  const std::string message = server.Message(1);
  // StatisticianMember picks him out by number; his AutoReport of 0 does not matter here.
  EXPECT_EQ(server.Recipients(1), std::vector<std::string>{"stats@example.org"});
  EXPECT_EQ(HeaderOf(message, "Subject"), "Riverton 27 Lakeport 17 .xbx game file");
  EXPECT_NE(message.find("\r\n\r\nAttached please find the following .xbx file in zipped format:\r\n"
                         "Riverton 27 Lakeport 17    \r\n--"),
            std::string::npos);
  EXPECT_NE(message.find("Content-Disposition: attachment; filename=\"Riverton 27 Lakeport 17.zip\""),
            std::string::npos);
  // "PK-fake:saved game bytes \x01\x02\xff" in base64.
  EXPECT_NE(message.find("\r\nUEstZmFrZTpzYXZlZCBnYW1lIGJ5dGVzIAEC/w==\r\n"), std::string::npos);
}

TEST_F(SmtpMailTest, AttachmentNamesFromLeagueDataPassTheSanitiser) {
  WriteBook(4);
  // The two dots, the slash, the quote and the backslash each become an underscore, giving
  // "___Rive_r_ton". The slash would otherwise lead out of the league folder, and the quote would
  // end the file name in the header early.
  s.teamSlots.SlotTeams[1].City = "../Rive\"r\\ton";
  SmtpMailSender mail(settings, nullptr);
  CopyZip zip;
  ASSERT_EQ(SendStatisticianMail(s, s, mail, zip), MailOutcome::Sent);
  EXPECT_TRUE(fs::exists(game.league() / "___Rive_r_ton 27 Lakeport 17.zip"));
  EXPECT_NE(server.Message(1).find("filename=\"___Rive_r_ton 27 Lakeport 17.zip\""), std::string::npos);
}

TEST_F(SmtpMailTest, LineBreaksFromLeagueDataNeverReachTheServer) {
  SmtpMailSender mail(settings, nullptr);
  MailMessage m;
  m.subject = "Riverton 27 Lakeport 17";
  m.body = "text";
  struct Case {
    std::string subject;
    std::string to;
  };
  // Each case has one fault, so the other field cannot be the reason for the error. The subjects
  // carry an added header line and a control character; the recipients carry an added command, a
  // second address in angle brackets, no @, two of them, or nothing.
  const Case cases[] = {{"Title\r\nBcc: victim@example.org", "a@example.org"},
                        {"Title\x07", "a@example.org"},
                        {"Title", "a@example.org\r\nRCPT TO:<victim@example.org>"},
                        {"Title", "a@example.org>, <b@example.org"},
                        {"Title", "no address"},
                        {"Title", "a@b@example.org"},
                        {"Title", ""}};
  for (const Case& c : cases) {
    m.subject = c.subject;
    m.recipients = {c.to};
    EXPECT_THROW(mail.Send(m), MailError) << c.subject << " / " << c.to;
  }
  // Subject and recipient are good again, so only the line feed without a carriage return can
  // cause the refusal.
  m.subject = "Title";
  m.recipients = {"a@example.org"};
  m.body = "one\nbare line feed";
  EXPECT_THROW(mail.Send(m), MailError);
  EXPECT_FALSE(server.Has(1));
}

TEST_F(SmtpMailTest, ARefusedConnectionIsToldAsTheGamesFailure) {
  WriteBook(4);
  // The server from SetUp still runs, but on another port. The MailError must come out as a Failed
  // result and a shown message, not as an exception.
  settings.port = FreePort();
  SmtpMailSender mail(settings, nullptr);
  EXPECT_EQ(SendBoxScoreMail(s, s, false, mail), MailOutcome::Failed);
  EXPECT_EQ(s.silentMessages.shown.back().text, "Unable to send boxscore!");
  EXPECT_FALSE(MailButtons(s).boxScore);
}

TEST_F(SmtpMailTest, UnencryptedMailOnlyToThisMachine) {
  MailMessage m{"Title", "text", {"a@example.org"}, {}, {}};
  settings.server = "mail.example.org";
  EXPECT_THROW(SmtpMailSender(settings, nullptr).Send(m), MailError);
  settings.server = "127.0.0.1/../x";
  EXPECT_THROW(SmtpMailSender(settings, nullptr).Send(m), MailError);
  settings.server = "127.mail.example.invalid";
  // The text is compared because a failed lookup or connection would also throw MailError; only
  // this text shows that the rule on unencrypted mail stopped it.
  try {
    SmtpMailSender(settings, nullptr).Send(m);
    ADD_FAILURE() << "mail without encryption went to " << settings.server;
  } catch (const MailError& e) {
    EXPECT_STREQ(e.what(), "Mail without encryption goes only to a server on this machine");
  }

  // A server that cannot start TLS gets nothing when TLS is asked for.
  settings.server = "127.0.0.1";
  settings.security = MailSecurity::StartTls;
  EXPECT_THROW(SmtpMailSender(settings, nullptr).Send(m), MailError);
  EXPECT_FALSE(server.Has(1));
}

// Whether a server is on this machine is told by the addresses its name resolves to, not by
// how the name begins: a name that only reads like a loopback address gets nothing in clear.
TEST(MailServerPlace, OnlyNamesThatResolveToThisMachineAloneAreLocal) {
  const struct {
    const char* host;
    bool local;
  } cases[] = {{"127.0.0.1", true},          {"127.1.2.3", true},          {"localhost", true},
               {"::1", true},                {"[::1]", true},              {"127.example.invalid", false},
               {"127.0.0.1.invalid", false}, {"10.0.0.1", false},          {"0.0.0.0", false},
               {"::ffff:10.0.0.1", false},   {"mail.example.invalid", false}, {"", false}};
  for (const auto& c : cases) EXPECT_EQ(!ThisMachineAddresses(c.host).empty(), c.local) << c.host;
  EXPECT_EQ(ThisMachineAddresses("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
}

TEST_F(SmtpMailTest, ThePasswordIsAskedAtSignOnAndAMissingOneSendsNothing) {
  settings.userName = "coach";
  int asked = 0;
  // An empty optional stands for no password given. Send must then give up without asking again,
  // which the count of 1 checks.
  SmtpMailSender mail(settings, [&](const MailSettings& given) -> std::optional<std::string> {
    ++asked;
    EXPECT_EQ(given.userName, "coach");
    return std::nullopt;
  });
  MailMessage m{"Title", "text", {"a@example.org"}, {}, {}};
  EXPECT_THROW(mail.Send(m), MailError);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(server.Has(1));
}

}  // namespace
}  // namespace tolvane
