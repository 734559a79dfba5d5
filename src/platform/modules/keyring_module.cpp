// The keyring module: the desktop keyring through QtKeychain.
#include <QCoreApplication>
#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "platform/mail/keyring.hpp"

namespace tolvane {

namespace {

// Runs a keyring job to its end; Unreachable when there is no application loop to run it in.
KeyringAnswer Run(QKeychain::Job& job) {
  if (QCoreApplication::instance() == nullptr) return KeyringAnswer::Unreachable;
  // The callers keep their jobs on the stack, while QtKeychain by default deletes a job once it
  // has finished.
  job.setAutoDelete(false);
  job.setInsecureFallback(false);  // never a plain settings file
  QEventLoop loop;
  // Connected before start(), so the end of the job cannot be missed. While the loop runs, the
  // program's other events are handled too, and callers may be re-entered.
  QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
  job.start();
  loop.exec();
  switch (job.error()) {
    case QKeychain::NoError: return KeyringAnswer::Done;
    case QKeychain::EntryNotFound: return KeyringAnswer::NotFound;
    // A locked keyring, a refusal and a missing service all end here; only a missing entry is told
    // apart.
    default: return KeyringAnswer::Unreachable;
  }
}

class QtKeyring : public Keyring {
 public:
  KeyringAnswer Read(const std::string& service, const std::string& key, std::string& password) override {
    QKeychain::ReadPasswordJob job(QString::fromStdString(service));
    job.setKey(QString::fromStdString(key));
    const KeyringAnswer answer = Run(job);
    // `password` is left untouched unless the read succeeded.
    if (answer == KeyringAnswer::Done) password = job.textData().toStdString();
    return answer;
  }

  KeyringAnswer Write(const std::string& service, const std::string& key, const std::string& password) override {
    QKeychain::WritePasswordJob job(QString::fromStdString(service));
    job.setKey(QString::fromStdString(key));
    job.setTextData(QString::fromStdString(password));
    return Run(job);
  }

  KeyringAnswer Remove(const std::string& service, const std::string& key) override {
    QKeychain::DeletePasswordJob job(QString::fromStdString(service));
    job.setKey(QString::fromStdString(key));
    return Run(job);
  }
};

}  // namespace

}  // namespace tolvane

// The cast to Keyring* comes before the one to void*, so the pointer may be turned back into a
// Keyring* only. The static object belongs to the module and must not be deleted.
extern "C" __attribute__((visibility("default"))) void* TolvaneKeyring() {
  static tolvane::QtKeyring keyring;
  return static_cast<tolvane::Keyring*>(&keyring);
}
