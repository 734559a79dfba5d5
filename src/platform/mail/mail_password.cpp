#include "platform/mail/mail_password.hpp"

#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace tolvane {

namespace {

const QString kService = QStringLiteral("Tolvane Football mail");

QString KeyOf(const MailSettings& settings) {
  return QString::fromStdString(settings.userName + "@" + settings.server + ":" + std::to_string(settings.port));
}

// Runs a keyring job to its end; false when there is no application loop to run it in.
bool Run(QKeychain::Job& job) {
  if (QCoreApplication::instance() == nullptr) return false;
  job.setAutoDelete(false);
  job.setInsecureFallback(false);  // never a plain settings file
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  return true;
}

}  // namespace

PasswordSource KeyringPasswordSource(PasswordSource ask) {
  return [ask = std::move(ask)](const MailSettings& settings) -> std::optional<std::string> {
    QKeychain::ReadPasswordJob read(kService);
    read.setKey(KeyOf(settings));
    const bool ran = Run(read);
    if (ran && read.error() == QKeychain::NoError) return read.textData().toStdString();
    std::optional<std::string> given = ask ? ask(settings) : std::nullopt;
    if (given && ran && read.error() == QKeychain::EntryNotFound) {
      QKeychain::WritePasswordJob write(kService);
      write.setKey(KeyOf(settings));
      write.setTextData(QString::fromStdString(*given));
      Run(write);  // a keyring that refuses to keep it only means asking again next time
    }
    return given;
  };
}

void ForgetMailPassword(const MailSettings& settings) {
  QKeychain::DeletePasswordJob job(kService);
  job.setKey(KeyOf(settings));
  Run(job);
}

}  // namespace tolvane
