#pragma once
// A team's password, which guards its coach-program editors inside the program (it does not
// protect the league files). The coach record keeps only a salted hash of it (Argon2id, by
// libsodium) in its tail and a blank password field; the typed text is never stored, shown
// or logged. A team whose file was written by an older copy still holds its password in the
// clear: it stays protected, is checked against that text, and gets the hash (and a blank
// field) at its next save.

#include <stdexcept>
#include <string_view>

#include "core/data/team_records.hpp"

namespace tolvane {

inline constexpr std::size_t kTeamPasswordLength = 12;

struct PasswordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Whether the team's coach programs are protected (PasswordSet 1).
inline bool TeamProtected(const CoachProgramRecord& program) { return program.PasswordSet == 1; }

// Protects the team with `typed`, trimmed on both sides and cut to 12 characters: its hash
// is kept and the clear field blanked. Throws PasswordError when the hash cannot be made
// (the record is then unchanged).
void SetTeamPassword(CoachProgramRecord& program, std::string_view typed);

// The team uses no password: field, hash and protection byte emptied.
void ClearTeamPassword(CoachProgramRecord& program);

// Whether `typed`, trimmed on both sides (and cut to 12 characters, as the box takes no
// more), is the team's password: checked against the hash, or against the trimmed clear
// text of a file not yet saved with a hash. Letter case counts.
bool TeamPasswordMatches(const CoachProgramRecord& program, std::string_view typed);

// A clear password of an older file replaced by its hash, the field blanked; true when the
// record changed. Throws PasswordError when the hash cannot be made.
bool HashClearPassword(CoachProgramRecord& program);

}  // namespace tolvane
