#include "core/data/team_password.hpp"

#include <sodium.h>

#include <string>

#include "core/data/text.hpp"

namespace tolvane {

namespace {

void StartSodium() {
  // Safe to call again and from any thread; 1 says it had been started already.
  if (sodium_init() < 0) throw PasswordError("The password library could not be started.");
}

std::string Typed(std::string_view typed) {
  std::string text = Trim(typed);
  if (text.size() > kTeamPasswordLength) text.resize(kTeamPasswordLength);
  return text;
}

// The cost of a hash: slow on purpose, against guessing. The fuzzing build, which saves a
// team with a clear password in nearly every input, hashes at the least cost the library
// takes: the same calls and the same stored form, which its check reads back.
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
constexpr unsigned long long kHashOps = crypto_pwhash_OPSLIMIT_MIN;
constexpr std::size_t kHashMemory = crypto_pwhash_MEMLIMIT_MIN;
#else
constexpr unsigned long long kHashOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr std::size_t kHashMemory = crypto_pwhash_MEMLIMIT_INTERACTIVE;
#endif

std::string HashOf(const std::string& text) {
  StartSodium();
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, text.data(), text.size(), kHashOps, kHashMemory) != 0)
    throw PasswordError("The password could not be stored: not enough memory.");
  return std::string(hash);
}

}  // namespace

void SetTeamPassword(CoachProgramRecord& program, std::string_view typed) {
  std::string text = Typed(typed);
  std::string hash = HashOf(text);
  sodium_memzero(text.data(), text.size());
  program.PasswordHash.text = std::move(hash);
  program.Password.clear();
  program.PasswordSet = 1;
}

void ClearTeamPassword(CoachProgramRecord& program) {
  program.Password.clear();
  program.PasswordHash.text.clear();
  program.PasswordSet = 0;
}

bool TeamPasswordMatches(const CoachProgramRecord& program, std::string_view typed) {
  std::string text = Typed(typed);
  bool matches = false;
  if (!program.PasswordHash.text.empty()) {
    StartSodium();
    matches = crypto_pwhash_str_verify(program.PasswordHash.text.c_str(), text.data(), text.size()) == 0;
  } else {
    const std::string stored = Trim(program.Password);
    matches = stored.size() == text.size() && sodium_memcmp(stored.data(), text.data(), text.size()) == 0;
  }
  sodium_memzero(text.data(), text.size());
  return matches;
}

bool HashClearPassword(CoachProgramRecord& program) {
  if (Trim(program.Password).empty()) {
    // Nothing in the clear; a field of blanks is left blank.
    if (program.Password.empty()) return false;
    program.Password.clear();
    return true;
  }
  std::string text = Typed(program.Password);
  program.PasswordHash.text = HashOf(text);
  sodium_memzero(text.data(), text.size());
  program.Password.clear();
  return true;
}

}  // namespace tolvane
