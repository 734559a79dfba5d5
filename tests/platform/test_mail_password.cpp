// The mail password: from the keyring when there is one, otherwise asked at each sign-on.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/data/files.hpp"
#include "platform/mail/mail_password.hpp"
#include "platform/program_module.hpp"
#include "support/temp_folder.hpp"

namespace tolvane {
namespace {

TEST(MailPasswordTest, WithoutAKeyringTheUserIsAskedEveryTime) {
  // The keyring module lies beside the programs.
  SetProgramModuleFolder(TOLVANE_PROGRAMS_DIR);
  MailSettings settings;
  settings.server = "mail.example.org";
  settings.userName = "coach";
  int asked = 0;
  const PasswordSource source = KeyringPasswordSource([&](const MailSettings&) -> std::optional<std::string> {
    ++asked;
    return "secret";
  });
  // No running application: the keyring cannot be reached.
  ASSERT_EQ(QCoreApplication::instance(), nullptr);
  EXPECT_EQ(source(settings), "secret");
  EXPECT_EQ(source(settings), "secret");
  EXPECT_EQ(asked, 2);

  // A keyring service that is not running answers the same way. A session that has one
  // keeps the password there; it is forgotten again so the test leaves nothing behind.
  int argc = 1;
  char name[] = "platform_tests";
  char* argv[] = {name, nullptr};
  QCoreApplication app(argc, argv);
  const std::optional<std::string> got = source(settings);
  EXPECT_EQ(got, "secret");
  EXPECT_GE(asked, 2);
  EXPECT_LE(asked, 3);
  ForgetMailPassword(settings);
}

TEST(MailPasswordTest, WithoutTheKeyringModuleTheUserIsToldAndAsked) {
  test::TempFolder empty;
  SetProgramModuleFolder(empty.path());
  MailSettings settings;
  settings.server = "mail.example.org";
  settings.userName = "coach";
  std::vector<std::string> told;
  int asked = 0;
  const PasswordSource source = KeyringPasswordSource(
      [&](const MailSettings&) -> std::optional<std::string> {
        ++asked;
        return "secret";
      },
      [&](const std::string& problem) { told.push_back(problem); });
  EXPECT_EQ(source(settings), "secret");
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(told.size(), 1u);
  EXPECT_NE(told[0].find("libtolvane_keyring.so"), std::string::npos) << told[0];
  ForgetMailPassword(settings);  // nothing to forget, and no failure
  SetProgramModuleFolder(TOLVANE_PROGRAMS_DIR);
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

TEST(MailSettingsTest, KeptWithoutThePassword) {
  test::TempFolder dir;
  EXPECT_FALSE(ReadMailSettings(dir.path()).has_value());
  const struct {
    MailSecurity security;
    const char* word;
  } cases[] = {{MailSecurity::StartTls, "STARTTLS"}, {MailSecurity::ImplicitTls, "TLS"}, {MailSecurity::None, "NONE"}};
  for (const auto& c : cases) {
    MailSettings settings{"mail.example.org", 465, c.security, "coach", "coach@example.org"};
    WriteMailSettings(dir.path(), settings);
    const Bytes bytes = ReadWholeFile(dir.path() / kMailSettingsFile);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              std::string("\"mail.example.org\",465,\"") + c.word + "\",\"coach\",\"coach@example.org\"\r\n");
    const std::optional<MailSettings> back = ReadMailSettings(dir.path());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->server, "mail.example.org");
    EXPECT_EQ(back->port, 465);
    EXPECT_EQ(back->security, c.security);
    EXPECT_EQ(back->userName, "coach");
    EXPECT_EQ(back->sender, "coach@example.org");
  }
  // An unknown security word is read as the safe default.
  WriteWholeFile(dir.path() / kMailSettingsFile, std::string_view("\"m.example.org\",25,\"PLAIN\",\"\",\"a@b.org\"\r\n"));
  EXPECT_EQ(ReadMailSettings(dir.path())->security, MailSecurity::StartTls);
}

}  // namespace
}  // namespace tolvane
