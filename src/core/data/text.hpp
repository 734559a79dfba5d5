#pragma once
// Texts of the league files are single-byte Windows-1252; windows and terminals use
// UTF-8. These convert at that boundary.

#include <string>
#include <string_view>

namespace tolvane {

std::string Cp1252ToUtf8(std::string_view s);
// Characters Windows-1252 cannot hold become '?'.
std::string Utf8ToCp1252(std::string_view s);

// Trailing blanks removed (the file texts' trim).
std::string TrimRight(std::string_view s);
std::string Trim(std::string_view s);
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

}  // namespace tolvane
