#pragma once
// Texts of the league files are single-byte Windows-1252; windows and terminals use
// UTF-8. These convert at that boundary.

#include <cstddef>
#include <string>
#include <string_view>

namespace tolvane {

std::string Cp1252ToUtf8(std::string_view s);
// Characters Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view s);

// Trailing blanks removed (the file texts' trim).
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);
// The text cut or filled with blanks to `width` characters.
std::string Padded(std::string_view s, std::size_t width);
// The same trims read where the text stands, for a text looked at rather than kept.
constexpr std::string_view TrimmedRight(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}
constexpr std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  return TrimmedRight(s);
}
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Why the contents of a text file (settings, rules, divisions) are no text: the first
// control character other than a tab, a line break or the old end-of-file mark, as "a byte
// 0 at 12". Empty for text.
std::string TextFileFault(std::string_view contents);

}  // namespace tolvane
