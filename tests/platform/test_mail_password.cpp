// The mail password: from the keyring when there is one, otherwise asked at each sign-on.

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/mail/mail_password.hpp"

namespace tolvane {
namespace {

TEST(MailPasswordTest, WithoutAKeyringTheUserIsAskedEveryTime) {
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

}  // namespace
}  // namespace tolvane
