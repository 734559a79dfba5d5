#pragma once
// The desktop keyring, as the keyring module (libtolvane_keyring.so, QtKeychain) gives it:
// opened at the first mail that needs a password, so a start loads none of it.

#include <string>

namespace tolvane {

enum class KeyringAnswer {
  Done,
  NotFound,     // the keyring holds no entry under the key
  Unreachable,  // no keyring, or no running application to reach it
};

class Keyring {
 public:
  virtual ~Keyring() = default;
  // The password kept under `key` of `service` into `password`.
  virtual KeyringAnswer Read(const std::string& service, const std::string& key, std::string& password) = 0;
  virtual KeyringAnswer Write(const std::string& service, const std::string& key, const std::string& password) = 0;
  virtual KeyringAnswer Remove(const std::string& service, const std::string& key) = 0;
};

inline constexpr const char* kKeyringModule = "libtolvane_keyring.so";
inline constexpr const char* kKeyringModuleEntry = "TolvaneKeyring";

}  // namespace tolvane
