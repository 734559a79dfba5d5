#pragma once
// The play tests write a pass outcome in their tables as one letter: "C" caught, "X"
// incomplete, "I" intercepted, "K" sacked, "R" the passer's scramble, "S" the dump-off to the
// outlet receiver, " " an interception a penalty took away, "" none.

#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/game_state.hpp"

namespace tolvane {

namespace test {

inline constexpr std::pair<Pass, std::string_view> kPassLetters[] = {
    {Pass::None, ""},         {Pass::Complete, "C"}, {Pass::Incomplete, "X"}, {Pass::Intercepted, "I"},
    {Pass::Sack, "K"},        {Pass::Scramble, "R"}, {Pass::DumpOff, "S"},    {Pass::Nullified, " "}};

inline Pass PassOf(std::string_view letter) {
  for (const auto& [pass, l] : kPassLetters)
    if (l == letter) return pass;
  throw std::invalid_argument("no pass outcome \"" + std::string(letter) + "\"");
}

inline std::string PassLetter(Pass pass) {
  for (const auto& [p, letter] : kPassLetters)
    if (p == pass) return std::string(letter);
  return "?";
}

}  // namespace test

// A failed expectation names the outcome by its letter.
inline void PrintTo(Pass pass, std::ostream* out) { *out << '"' << test::PassLetter(pass) << '"'; }

}  // namespace tolvane
